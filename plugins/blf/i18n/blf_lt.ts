<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Mygtukai</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Mygtukai</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Mygtukas vienu paspaudimu renka savo numerį. Mygtukas, kuris stebi savo liniją, dar rodo lemputę: žalią, kai linija laisva, gintarinę, kol skamba, raudoną per skambutį ir pilką, kai stotis nepraneša.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Mygtukų dar nėra. Pridėkite vieną, ir šalia numerio rinkiklio atsiras skydelis.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
</context>
</TS>
