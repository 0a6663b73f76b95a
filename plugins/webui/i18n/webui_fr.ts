<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>OpenInBrowserAct</name>
    <message>
        <source>Open in a browser</source>
        <translation>Ouvrir dans un navigateur</translation>
    </message>
</context>
</TS>
