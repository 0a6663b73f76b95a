<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
