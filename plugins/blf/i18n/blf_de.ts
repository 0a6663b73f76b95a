<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Eine Taste wählt ihre Nummer mit einem Druck. Eine Taste, die ihre Leitung beobachtet, zeigt außerdem eine Lampe: grün, wenn die Leitung frei ist, gelb, während es klingelt, rot während eines Gesprächs und grau, wenn die Telefonanlage nichts meldet.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Noch keine Tasten. Fügen Sie eine hinzu, dann erscheint neben dem Wählfeld ein Bedienfeld.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
</context>
</TS>
