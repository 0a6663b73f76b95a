<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkribeerimine</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Seda vestlust salvestatakse endiselt</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Selle vestluse heli pole enam siin</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Ühtegi kõnetuvastajat pole veel seadistatud. Lisage see seadetes, jaotises „Transkribeerimine“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (vaikimisi)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Transkriptsiooni ei salvestatud: kirjutada saab ainult selle arvuti faili.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Transkriptsiooni ei salvestatud: faili %1 ei saanud kirjutada.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Kuulan…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Seda vestlust pole transkribeeritud. Seadistage seadetes kõnetuvastaja, seejärel vajutage „Transkribeeri“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Kõnetuvastaja ei kuulnud selles vestluses midagi. Tavaliselt on põhjus vaikus, kuulmiseks liiga lühike kõne või vale keel — proovige ülalolevast loendist mõnda teist kõnetuvastajat.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopeeri see rida</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopeeri kogu transkriptsioon</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribeeri</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Seda vestlust transkribeeritakse praegu</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Saada see vestlus kõnetuvastajale</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Kasuta seda transkriptsiooni</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Tee sellest transkriptsioon, mida otsing ja kokkuvõtted kasutavad</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvesta nimega…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Kustuta see transkriptsioon</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Tekstina</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Subtiitritena (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Subtiitritena (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Lähteandmed (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Salvesta transkriptsioon</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstifailid (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtiitrid (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Andmefailid (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Kas kustutada see transkriptsioon?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Vestlus ja selle heli jäävad puutumata. Kaob see, mille kõnetuvastaja sellest tegi, ja ka tema enda vastus faili kõrval.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Transkriptsioon salvestati faili %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Seda vestlust pole veel transkribeeritud. Vajutage „Transkribeeri“, et see kirja panna.</translation>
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
        <translation>vaikimisi</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Vajutage muutmiseks</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribeerimine</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Vestlus transkribeeritakse, kui seda salvestiste aknas palute — või iseenesest, kui olete jaotises „Töötlus“ töötluse sisse lülitanud. Teie oma masinas olev kõnetuvastaja ei maksa käitamiseks midagi; pilves olev võtab tasu heliminutite eest.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Kõnetuvastajad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Midagi pole veel seadistatud. Whisperi server teie oma masinas hoiab iga vestluse majas; OpenAI vajab võtit ja internetiühendust.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transkribeerib salvestatud vestlusi</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Kuulab vestluse toimumise ajal</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>väljas</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkribeerimine</translation>
    </message>
</context>
</TS>
