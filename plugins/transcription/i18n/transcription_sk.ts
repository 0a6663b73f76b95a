<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Tento rozhovor sa stále nahráva</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Zvuk tohto rozhovoru tu už nie je</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Zatiaľ nie je nastavený žiadny rozpoznávač. Pridajte ho v Nastaveniach, v sekcii Prepis.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predvolený)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Prepis sa neuložil: zapisovať sa dá len do súboru na tomto počítači.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Prepis sa neuložil: %1 sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Počúva sa…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Tento rozhovor nebol prepísaný. Nastavte v nastaveniach rozpoznávač a potom stlačte Prepísať.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Rozpoznávač v tomto rozhovore nič nepočul. Zvyčajne je to ticho, príliš krátky hovor alebo nesprávny jazyk — skúste iný rozpoznávač zo zoznamu vyššie.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopírovať tento riadok</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopírovať celý prepis</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Tento rozhovor sa práve prepisuje</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Poslať tento rozhovor rozpoznávaču</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Použiť tento prepis</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Urobiť z tohto prepis, ktorý používa vyhľadávanie a zhrnutia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložiť ako…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Odstrániť tento prepis</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Ako text</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Ako titulky (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Ako titulky (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Zdroj (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Uložiť prepis</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové súbory (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Titulky (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Dátové súbory (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Odstrániť tento prepis?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Rozhovor a jeho zvuk zostanú nedotknuté. To, čo z neho urobil rozpoznávač, zmizne, a s tým aj jeho vlastná odpoveď vedľa súboru.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Prepis sa uložil ako %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Tento rozhovor ešte nebol prepísaný. Stlačte Prepísať a nechajte ho spísať.</translation>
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
        <translation>predvolene</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Stlačením zmeníte</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Rozhovor sa prepíše, keď o to požiadate v okne nahrávok — alebo sám, ak ste zapli spracovanie v sekcii Spracovanie. Rozpoznávač na vašom vlastnom počítači nič nestojí; taký v cloude si účtuje za minútu zvuku.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Rozpoznávače</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Zatiaľ nie je nič nastavené. Server Whisper na vašom vlastnom počítači udrží každý rozhovor v budove; OpenAI potrebuje kľúč a pripojenie k internetu.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Prepisuje nahraté rozhovory</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Počúva počas rozhovoru</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>vypnutý</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
</context>
</TS>
