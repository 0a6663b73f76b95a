<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Una tecla marca su número con una sola pulsación. Una tecla que vigila su línea muestra además un piloto: verde cuando la línea está libre, ámbar mientras suena, rojo durante una llamada y gris cuando la centralita no informa.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Todavía no hay teclas. Añada una y aparecerá un panel junto al marcador.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
</context>
</TS>
