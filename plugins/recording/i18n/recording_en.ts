<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SettingsRecording</name>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Tone interval: %n second</numerusform>
            <numerusform>Tone interval: %n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
