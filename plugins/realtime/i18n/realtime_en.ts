<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SettingsRealtime</name>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcript and suggestions: %n pixel</numerusform>
            <numerusform>Transcript and suggestions: %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>The repeated line: %n pixel</numerusform>
            <numerusform>The repeated line: %n pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · about %n reply</numerusform>
            <numerusform>%1 · about %n replies</numerusform>
        </translation>
    </message>
</context>
</TS>
