<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
