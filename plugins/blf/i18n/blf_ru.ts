<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Кнопка набирает свой номер одним нажатием. Кнопка, которая следит за своей линией, показывает ещё и индикатор: зелёный, когда линия свободна, жёлтый, пока она звонит, красный во время разговора и серый, когда АТС не сообщает её состояние.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Кнопок пока нет. Добавьте кнопку, и рядом с панелью набора появится панель.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
</context>
</TS>
