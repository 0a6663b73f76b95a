<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ĉi tiu konversacio ankoraŭ estas surbendigata</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>La sono de ĉi tiu konversacio ne plu estas ĉi tie</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Neniu rekonilo estas ankoraŭ agordita. Aldonu unu en la agordoj, sub „Transskribado“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (defaŭlta)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>La transskribo ne estis konservita: nur dosiero en ĉi tiu komputilo povas esti skribita.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>La transskribo ne estis konservita: %1 ne povis esti skribita.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Aŭskultante ĝin…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Ĉi tiu konversacio ne estis transskribita. Agordu rekonilon en la agordoj, poste premu „Transskribi“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>La rekonilo aŭdis nenion en ĉi tiu konversacio. Kutime tio estas silento, voko tro mallonga por aŭdi, aŭ la malĝusta lingvo — provu alian rekonilon el la supra listo.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopii ĉi tiun linion</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopii la tutan transskribon</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribi</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Ĉi tiu konversacio estas transskribata nun</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Sendi ĉi tiun konversacion al la rekonilo</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Uzi ĉi tiun transskribon</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Igi ĉi tiun la transskribo, kiun la serĉo kaj la resumoj uzas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Konservi kiel…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Forigi ĉi tiun transskribon</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Kiel teksto</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Kiel subtekstoj (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Kiel subtekstoj (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Fonto (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Konservi la transskribon</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstaj dosieroj (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtekstoj (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datumdosieroj (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Ĉu forigi ĉi tiun transskribon?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>La konversacio kaj ĝia sono restas netuŝitaj. Kion la rekonilo faris el ĝi, foriras, kaj ankaŭ ĝia propra respondo apud la dosiero.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>La transskribo estis konservita kiel %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Ĉi tiu konversacio ankoraŭ ne estis transskribita. Premu „Transskribi“ por skribigi ĝin.</translation>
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
        <translation>defaŭlte</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Premu por ŝanĝi</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Konversacio estas transskribata, kiam vi petas tion en la fenestro de surbendigaĵoj — aŭ memstare, se vi ŝaltis prilaboradon sub „Prilaborado“. Rekonilo en via propra maŝino kostas nenion por ruli; unu en la nubo fakturas po minuto da sono.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Rekoniloj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Nenio estas ankoraŭ agordita. Whisper-servilo en via propra maŝino tenas ĉiun konversacion en la konstruaĵo; OpenAI bezonas ŝlosilon kaj retkonekton.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transskribas surbendigitajn konversaciojn</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Aŭskultas dum konversacio okazas</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>malŝaltita</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transskribado</translation>
    </message>
</context>
</TS>
