<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>OpenInBrowserAct</name>
    <message>
        <source>Open in a browser</source>
        <translation>Otvori u pregledaču</translation>
    </message>
</context>
</TS>
