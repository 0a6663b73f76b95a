<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>After a pause</source>
        <translation>Nach einer Pause</translation>
    </message>
</context>
</TS>
