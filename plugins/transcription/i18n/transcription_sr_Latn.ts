<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ovaj razgovor se još snima</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Zvuk ovog razgovora više ne postoji</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Još nije podešen nijedan prepoznavač. Dodajte ga u podešavanjima, odeljak „Transkripcija“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (podrazumevani)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Transkript nije sačuvan: može da se upiše samo datoteka na ovom računaru.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Transkript nije sačuvan: %1 nije moglo da se upiše.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Sluša se…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Za ovaj razgovor nema transkripta. Podesite prepoznavač u podešavanjima, pa pritisnite „Transkribuj“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Prepoznavač ništa nije čuo u ovom razgovoru. Obično je u pitanju tišina, poziv prekratak da bi se čuo ili pogrešan jezik — probajte drugi prepoznavač sa spiska iznad.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj ovaj red</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiraj ceo transkript</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribuj</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Za ovaj razgovor se upravo pravi transkript</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Pošalji ovaj razgovor prepoznavaču</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Koristi ovaj transkript</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Neka pretraga i sažeci koriste ovaj transkript</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Sačuvaj kao…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Obriši ovaj transkript</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Kao tekst</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Kao titlovi (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Kao titlovi (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Izvor (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Sačuvaj transkript</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstualne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Titlovi (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datoteke sa podacima (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Obrisati ovaj transkript?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Razgovor i njegov zvuk ostaju netaknuti. Nestaje ono što je prepoznavač napravio od njega, a s tim i njegov sopstveni odgovor pored datoteke.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Transkript je sačuvan kao %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Ovaj razgovor još nije transkribovan. Pritisnite „Transkribuj“ da bi bio zapisan.</translation>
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
        <translation>podrazumevano</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Pritisnite da promenite</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Transkript razgovora pravi se kada ga zatražite u prozoru snimaka — ili sam, ako ste uključili obradu pod „Obrada“. Rad prepoznavača na vašem računaru ništa ne košta; onaj u oblaku naplaćuje po minutu zvuka.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Prepoznavači</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Još ništa nije podešeno. Whisper server na vašem računaru drži svaki razgovor u kući; OpenAI zahteva ključ i internet vezu.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Pravi transkripte snimljenih razgovora</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Sluša dok razgovor traje</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>isključen</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
</context>
</TS>
