<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Această conversație încă se înregistrează</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Sunetul acestei conversații nu mai există</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Niciun motor de recunoaștere nu este încă configurat. Adăugați unul în Setări, la Transcriere.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (implicit)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Transcrierea nu a fost salvată: se poate scrie numai un fișier de pe acest calculator.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Transcrierea nu a fost salvată: %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Se ascultă…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Această conversație nu a fost transcrisă. Configurați un motor de recunoaștere în setări, apoi apăsați Transcrie.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Motorul de recunoaștere nu a auzit nimic în această conversație. De obicei este vorba de liniște, un apel prea scurt pentru a fi auzit sau limba greșită — încercați un alt motor de recunoaștere din lista de mai sus.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiază acest rând</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copiază toată transcrierea</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrie</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Această conversație se transcrie acum</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Trimite această conversație motorului de recunoaștere</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Folosește această transcriere</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Fă din aceasta transcrierea folosită de căutare și de rezumate</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvează ca…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Șterge această transcriere</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Ca text</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Ca subtitrări (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Ca subtitrări (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Sursă (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Salvează transcrierea</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtitrări (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Fișiere de date (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Ștergeți această transcriere?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Conversația și sunetul ei rămân neatinse. Dispare ce a făcut motorul de recunoaștere din ea și, odată cu aceasta, propriul său răspuns de lângă fișier.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Transcrierea a fost salvată ca %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Această conversație nu a fost încă transcrisă. Apăsați Transcrie pentru a o pune în scris.</translation>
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
        <translation>implicit</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Apăsați pentru a schimba</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>O conversație este transcrisă când cereți acest lucru în fereastra înregistrărilor — sau singură, dacă ați activat procesarea la Procesare. Un motor de recunoaștere pe propriul calculator nu costă nimic să ruleze; unul în cloud se plătește pe minut de audio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Motoare de recunoaștere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Încă nu este nimic configurat. Un server Whisper pe propriul calculator păstrează fiecare conversație în clădire; OpenAI are nevoie de o cheie și de o conexiune la internet.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transcrie conversațiile înregistrate</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Ascultă în timp ce are loc o conversație</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>dezactivat</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transcriere</translation>
    </message>
</context>
</TS>
