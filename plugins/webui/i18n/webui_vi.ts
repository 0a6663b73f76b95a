<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>OpenInBrowserAct</name>
    <message>
        <source>Open in a browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
</context>
</TS>
