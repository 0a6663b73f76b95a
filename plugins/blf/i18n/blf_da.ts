<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>En knap ringer op til sit nummer med ét tryk. En knap, der overvåger sin linje, viser også en lampe: grøn, når linjen er ledig, gul, mens den ringer, rød under et opkald og grå, når centralen ikke vil oplyse det.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Ingen knapper endnu. Tilføj en, så vises et panel ved siden af nummerfeltet.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
</context>
</TS>
