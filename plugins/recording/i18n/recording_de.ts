<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Leitungen</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Es gibt noch keine Leitungen.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Die Aufnahme beginnt, wenn der Anruf angenommen wird, und nie früher; das Klingeln und die gewählten Nummern sind daher nicht in der Datei.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Einwilligung</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>An vielen Orten – in den meisten Ländern Europas und in mehreren US-Bundesstaaten – ist es verboten, ein Gespräch aufzunehmen, ohne die Gegenseite zu informieren. Diese Entscheidung liegt bei Ihnen.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Der mitgelieferte Signalton</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Ist nichts gewählt, spielt das Telefon einen kurzen Signalton.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Tonabstand: %n Sekunde</numerusform>
            <numerusform>Tonabstand: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Hinweis in der Aufnahme behalten</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Die Ansage und der Ton werden den Personen im Anruf vorgespielt. Schalten Sie dies ein, sind sie auch in der Datei.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferenzen</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Eine Datei pro Person</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Ein Anruf ist eine Stereodatei: Sie auf einem Kanal und alle anderen auf dem anderen. In einer Konferenz ist der zweite Kanal eine Mischung, daher kann ein Transkript erst mit einer zusätzlichen Datei pro Person sagen, wer was gesagt hat.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Aufbewahrung</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Aufbewahrungsdauer</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Speicherlimit</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Dateien pro Person</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Mindestplatz auf dem Datenträger</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Eine Aufnahme, die Sie behalten, wird durch keine dieser Einstellungen gelöscht und zählt trotzdem zum Limit. Eine Stunde Gespräch sind etwa 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Ansage wählen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
</TS>
