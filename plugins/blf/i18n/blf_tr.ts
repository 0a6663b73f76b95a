<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Bir düğme, tek basışta numarasını arar. Hattını izleyen bir düğme ayrıca bir lamba gösterir: hat boştayken yeşil, çalarken turuncu, görüşme sırasında kırmızı, santral bildirmediğinde gri.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Henüz düğme yok. Bir tane ekleyin; çeviricinin yanında bir panel belirir.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
</context>
</TS>
