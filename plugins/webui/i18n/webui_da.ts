<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>OpenInBrowserAct</name>
    <message>
        <source>Open in a browser</source>
        <translation>Åbn i en browser</translation>
    </message>
</context>
</TS>
