<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Бутони</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Бутони</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Бутонът набира номера си с едно натискане. Бутон, който наблюдава линията си, показва и индикатор: зелен, когато линията е свободна, кехлибарен, докато звъни, червен по време на разговор, и сив, когато централата не съобщава.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Все още няма бутони. Добавете един и до панела за набиране ще се появи панел.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Премести нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Премести надолу</translation>
    </message>
</context>
</TS>
