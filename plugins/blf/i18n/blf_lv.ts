<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Pogas</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Pogas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Poga sastāda savu numuru ar vienu nospiedienu. Pogai, kas uzrauga savu līniju, ir arī lampiņa: zaļa, kad līnija ir brīva, dzeltena, kamēr zvana, sarkana zvana laikā un pelēka, ja centrāle neziņo.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Pogu vēl nav. Pievienojiet kādu, un blakus numura sastādītājam parādīsies panelis.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
</context>
</TS>
