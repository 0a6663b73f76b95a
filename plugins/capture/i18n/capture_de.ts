<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Mitschnitt</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Aufnahme %1 – zum Beenden drücken</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Ein Gespräch aufnehmen, das in einer anderen Anwendung stattfindet</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Diese Version kann auf diesem System noch keine anderen Anwendungen aufnehmen.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Schalten Sie dies in den Einstellungen ein, um ein Gespräch aufzunehmen, das in einer anderen Anwendung stattfindet.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Das Telefon belegt die Soundkarte. Der Mitschnitt wartet darauf.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Wartet auf ein Gespräch in einer anderen Anwendung.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Bereit. Drücken Sie „Aufnehmen“, wenn ein Gespräch beginnt.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Andere Anwendung</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Mitschnitt</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Zum Umbenennen drücken</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Dieses Gespräch aufnehmen</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Mitschnitt · wartet auf ein Gespräch</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Mitschnitt · bereit</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Zum Umbenennen drücken</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Dieses Gespräch aufnehmen</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Diese Aufnahme benennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Unter diesem Namen wird die Aufnahme aufgeführt. Er lässt sich später im Aufnahmefenster ändern.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Andere Anwendung</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Die Gegenseite</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Mitschnitt</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Diese Version kann auf diesem System noch keine anderen Anwendungen aufnehmen.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Tonmitschnitt erlauben</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Mich erinnern, die anderen über die Aufnahme zu informieren</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatischer Start</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Was geschieht, wenn in einer anderen Anwendung ein Gespräch zu hören ist. Nachfragen kostet nichts: Die Sekunden, bevor Sie antworten, sind bereits gesichert.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Diese Version kann auf diesem System noch nicht erkennen, wann ein Gespräch beginnt. Aufnahmen, die Sie selbst starten, funktionieren wie gewohnt.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Aufgenommen wird alles, was der Computer abspielt, nicht nur das Gespräch. Dieses Telefon kann eine Aufnahme nicht in die Besprechung eines anderen ansagen, daher liegt es bei Ihnen, Bescheid zu sagen.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Vor dem Beginn: %n Sekunde</numerusform>
            <numerusform>Vor dem Beginn: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunden, die von vor dem Beginn einer Aufnahme behalten werden, damit nichts verloren geht, während das Gespräch erkannt wird.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Darstellung im Fenster</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Darstellung am unteren Rand</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Der obere Balken bewegt sich, wenn Sie sprechen, der untere, wenn etwas abgespielt wird.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Anwendungen mit eigener Einstellung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Die Einstellung für %1 löschen?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 folgt wieder dem Standard.</translation>
    </message>
</context>
</TS>
