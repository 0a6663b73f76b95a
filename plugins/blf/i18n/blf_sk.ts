<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tlačidlá</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tlačidlá</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Tlačidlo vytočí svoje číslo jedným stlačením. Tlačidlo, ktoré sleduje svoju linku, ukazuje aj kontrolku: zelenú, keď je linka voľná, oranžovú, keď zvoní, červenú počas hovoru a sivú, keď to ústredňa neoznámi.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Zatiaľ žiadne tlačidlá. Pridajte nejaké a vedľa číselníka sa objaví panel.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť vyššie</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nižšie</translation>
    </message>
</context>
</TS>
