<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Atšifrēšana</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Šī saruna joprojām tiek ierakstīta</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Šīs sarunas skaņas vairs nav</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Neviens atpazinējs vēl nav iestatīts. Pievienojiet to iestatījumu sadaļā „Atšifrēšana“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (noklusējums)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Atšifrējums netika saglabāts: var rakstīt tikai failā šajā datorā.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Atšifrējums netika saglabāts: failu %1 neizdevās ierakstīt.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Klausās…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Šī saruna nav atšifrēta. Iestatījumos iestatiet atpazinēju, tad nospiediet „Atšifrēt“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Atpazinējs šajā sarunā neko nesadzirdēja. Parasti tas ir klusums, pārāk īss zvans vai nepareiza valoda — izmēģiniet citu atpazinēju no augstāk esošā saraksta.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopēt šo rindu</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopēt visu atšifrējumu</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Atšifrēt</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Šī saruna pašlaik tiek atšifrēta</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Sūtīt šo sarunu atpazinējam</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Izmantot šo atšifrējumu</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Padarīt šo par atšifrējumu, ko izmanto meklēšana un kopsavilkumi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Saglabāt kā…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Dzēst šo atšifrējumu</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Kā tekstu</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Kā subtitrus (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Kā subtitrus (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Avots (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Saglabāt atšifrējumu</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Teksta faili (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtitri (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datu faili (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Dzēst šo atšifrējumu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Saruna un tās skaņa paliek neskartas. Tas, ko atpazinējs no tās izveidoja, tiek izdzēsts, tāpat kā tā paša atbilde blakus failam.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Atšifrējums tika saglabāts failā %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Šī saruna vēl nav atšifrēta. Nospiediet „Atšifrēt“, lai to pierakstītu.</translation>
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
        <translation>pēc noklusējuma</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Nospiediet, lai mainītu</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Atšifrēšana</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Saruna tiek atšifrēta, kad to pieprasāt ierakstu logā — vai pati, ja sadaļā „Apstrāde“ esat ieslēdzis apstrādi. Atpazinēja darbināšana jūsu paša datorā neko nemaksā; mākonī esošs atpazinējs iekasē maksu par katru audio minūti.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Atpazinēji</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Nekas vēl nav iestatīts. Whisper serveris jūsu paša datorā patur katru sarunu uz vietas; OpenAI vajag atslēgu un interneta savienojumu.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Atšifrē ierakstītas sarunas</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Klausās sarunas laikā</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>izslēgts</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Atšifrēšana</translation>
    </message>
</context>
</TS>
