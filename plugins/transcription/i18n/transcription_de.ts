<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Dieses Gespräch wird noch aufgenommen</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Der Ton dieses Gesprächs ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Noch ist kein Spracherkenner eingerichtet. Fügen Sie einen in den Einstellungen unter „Transkription“ hinzu.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Das Transkript wurde nicht gespeichert: Nur eine Datei auf diesem Computer kann geschrieben werden.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Das Transkript wurde nicht gespeichert: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Wird angehört…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Dieses Gespräch wurde nicht transkribiert. Richten Sie in den Einstellungen einen Spracherkenner ein und drücken Sie dann „Transkribieren“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Der Spracherkenner hat in diesem Gespräch nichts gehört. Meist liegt das an Stille, einem zu kurzen Anruf oder der falschen Sprache – versuchen Sie einen anderen Spracherkenner aus der Liste oben.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Diese Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Ganzes Transkript kopieren</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Dieses Gespräch wird gerade transkribiert</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Dieses Gespräch an den Spracherkenner senden</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Diese Transkription verwenden</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Diese Transkription für die Suche und die Zusammenfassungen verwenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Diese Transkription löschen</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Als Text</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Als Untertitel (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Als Untertitel (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Quelle (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Transkript speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Untertitel (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datendateien (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Diese Transkription löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Das Gespräch und sein Ton bleiben unberührt. Was der Spracherkenner daraus gemacht hat, wird gelöscht, ebenso seine eigene Antwort neben der Datei.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Das Transkript wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Dieses Gespräch wurde noch nicht transkribiert. Drücken Sie „Transkribieren“, um es niederschreiben zu lassen.</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>by default</source>
        <translation>standardmäßig</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Zum Ändern drücken</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Ein Gespräch wird transkribiert, wenn Sie es im Aufnahmefenster anfordern – oder von selbst, wenn Sie unter „Verarbeitung“ die automatische Verarbeitung eingeschaltet haben. Ein Spracherkenner auf Ihrem eigenen Rechner kostet nichts im Betrieb; einer in der Cloud berechnet jede Minute Audio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Spracherkenner</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Noch ist nichts eingerichtet. Ein Whisper-Server auf Ihrem eigenen Rechner hält jedes Gespräch im Haus; OpenAI braucht einen Schlüssel und eine Internetverbindung.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transkribiert aufgenommene Gespräche</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Hört zu, während ein Gespräch läuft</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
</context>
</TS>
