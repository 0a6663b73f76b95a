<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Tangkapan</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Merekam %1 — tekan untuk berhenti</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
