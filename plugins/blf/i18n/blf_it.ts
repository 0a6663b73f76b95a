<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Un tasto compone il suo numero con una sola pressione. Un tasto che osserva la sua linea mostra anche una spia: verde quando la linea è libera, ambra mentre squilla, rossa durante una chiamata e grigia quando il centralino non lo comunica.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Ancora nessun tasto. Aggiungine uno, e accanto al pannello di composizione comparirà una colonna di tasti.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
</context>
</TS>
