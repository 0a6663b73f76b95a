<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Przycisk wybiera swój numer jednym naciśnięciem. Przycisk, który obserwuje swoją linię, pokazuje też lampkę: zieloną, gdy linia jest wolna, bursztynową, gdy dzwoni, czerwoną w trakcie rozmowy i szarą, gdy centrala nie podaje stanu.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Nie ma jeszcze przycisków. Dodaj przycisk, a obok panelu wybierania pojawi się panel.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
</context>
</TS>
