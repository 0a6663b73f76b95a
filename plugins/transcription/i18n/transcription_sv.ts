<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Den här konversationen spelas fortfarande in</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Ljudet från den här konversationen finns inte kvar</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Ingen taligenkännare är inställd än. Lägg till en i Inställningar, under Transkription.</translation>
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
        <translation>Transkriptionen sparades inte: bara en fil på den här datorn kan skrivas.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Transkriptionen sparades inte: %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Lyssnar på den…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Den här konversationen har inte transkriberats. Ställ in en taligenkännare i inställningarna och tryck sedan på Transkribera.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Taligenkännaren hörde ingenting i den här konversationen. Det beror oftast på tystnad, ett samtal som är för kort att höra, eller fel språk – prova en annan taligenkännare i listan ovan.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiera den här raden</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiera hela transkriptionen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribera</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Den här konversationen transkriberas just nu</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Skicka den här konversationen till taligenkännaren</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Använd den här transkriptionen</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Gör detta till den transkription som sökningen och sammanfattningarna använder</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spara som…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Ta bort den här transkriptionen</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Som text</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Som undertexter (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Som undertexter (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Källa (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Spara transkriptionen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Undertexter (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datafiler (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Ta bort den här transkriptionen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Konversationen och dess ljud lämnas orörda. Det som taligenkännaren gjorde av den försvinner, och likaså dess eget svar bredvid filen.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Transkriptionen sparades som %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Den här konversationen har inte transkriberats än. Tryck på Transkribera för att få den nedskriven.</translation>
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
        <translation>Tryck för att ändra</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>En konversation transkriberas när du ber om det i inspelningsfönstret – eller av sig själv, om du har slagit på bearbetning under Bearbetning. En taligenkännare på din egen dator kostar ingenting att köra; en i molnet tar betalt per minut ljud.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Taligenkännare</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Ingenting är inställt än. En Whisper-server på din egen dator håller varje konversation inom huset; OpenAI behöver en nyckel och en internetanslutning.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transkriberar inspelade konversationer</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Lyssnar medan en konversation pågår</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>av</translation>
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
