<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Denne samtale optages stadig</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Lyden fra denne samtale er her ikke længere</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Der er endnu ikke sat en talegenkender op. Tilføj en i Indstillinger under Transskription.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standard)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Transskriptionen blev ikke gemt: kun en fil på denne computer kan skrives.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Transskriptionen blev ikke gemt: %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Lytter til den…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Denne samtale er ikke blevet transskriberet. Sæt en talegenkender op i indstillingerne, og tryk så på Transskribér.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Talegenkenderen hørte intet i denne samtale. Det skyldes som regel stilhed, et opkald, der var for kort til at høre, eller det forkerte sprog — prøv en anden talegenkender fra listen ovenfor.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiér denne linje</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiér hele transskriptionen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribér</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Denne samtale transskriberes nu</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Send denne samtale til talegenkenderen</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Brug denne transskription</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Gør denne til den transskription, som søgningen og resuméerne bruger</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Gem som…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Slet denne transskription</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Som tekst</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Som undertekster (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Som undertekster (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Kilde (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Gem transskriptionen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Undertekster (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datafiler (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Slet denne transskription?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Samtalen og dens lyd berøres ikke. Det, talegenkenderen lavede ud af den, forsvinder, og det samme gør dens eget svar ved siden af filen.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Transskriptionen blev gemt som %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Denne samtale er endnu ikke blevet transskriberet. Tryk på Transskribér for at få den skrevet ned.</translation>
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
        <translation>som standard</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Tryk for at ændre</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>En samtale transskriberes, når du beder om det i optagelsesvinduet — eller af sig selv, hvis du har slået behandling til under Behandling. En talegenkender på din egen maskine koster intet at køre; en i skyen tager betaling pr. minut lyd.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Talegenkendere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Intet er sat op endnu. En Whisper-server på din egen maskine holder alle samtaler i huset; OpenAI kræver en nøgle og en internetforbindelse.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transskriberer optagne samtaler</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Lytter, mens en samtale foregår</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>fra</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
</context>
</TS>
