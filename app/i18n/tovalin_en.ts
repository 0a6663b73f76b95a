<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transcription under way</numerusform>
            <numerusform>%n transcriptions under way</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n answer under way</numerusform>
            <numerusform>%n answers under way</numerusform>
        </translation>
    </message>
</context>
</TS>
