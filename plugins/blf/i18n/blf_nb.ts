<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>En knapp ringer nummeret sitt med ett trykk. En knapp som overvåker linjen sin, viser også en lampe: grønn når linjen er ledig, gul mens den ringer, rød under en samtale, og grå når sentralen ikke vil si det.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Ingen knapper ennå. Legg til en, så dukker det opp et panel ved siden av nummerfeltet.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
</context>
</TS>
