<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Painikkeet</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Painikkeet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Painike valitsee numeronsa yhdellä painalluksella. Linjaansa seuraavassa painikkeessa on myös merkkivalo: vihreä, kun linja on vapaa, keltainen, kun se soi, punainen puhelun aikana ja harmaa, kun vaihde ei kerro tilaa.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Ei vielä painikkeita. Lisää sellainen, niin numeronvalitsimen viereen ilmestyy paneeli.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
</context>
</TS>
