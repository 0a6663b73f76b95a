<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Tlačítko jedním stiskem vytočí své číslo. Tlačítko, které sleduje svou linku, má také kontrolku: zelenou, když je linka volná, oranžovou, když vyzvání, červenou během hovoru a šedou, když to ústředna nechce sdělit.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Zatím žádná tlačítka. Přidejte nějaké a vedle číselníku se objeví panel.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
</context>
</TS>
