<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>OpenInBrowserAct</name>
    <message>
        <source>Open in a browser</source>
        <translation>Відкрити в браузері</translation>
    </message>
</context>
</TS>
