<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkribavimas</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Šis pokalbis vis dar įrašomas</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Šio pokalbio garso čia nebėra</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Atpažintuvas dar nenustatytas. Pridėkite jį nustatymų skyriuje „Transkribavimas“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (numatytasis)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Transkripcija neišsaugota: įrašyti galima tik failą šiame kompiuteryje.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Transkripcija neišsaugota: nepavyko įrašyti %1.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Klausomasi…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Šis pokalbis netranskribuotas. Nustatymuose nustatykite atpažintuvą, tada paspauskite „Transkribuoti“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Atpažintuvas šiame pokalbyje nieko neišgirdo. Paprastai tai tyla, per trumpas skambutis arba ne ta kalba — išbandykite kitą atpažintuvą iš aukščiau esančio sąrašo.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopijuoti šią eilutę</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopijuoti visą transkripciją</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribuoti</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Šis pokalbis dabar transkribuojamas</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Siųsti šį pokalbį atpažintuvui</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Naudoti šią transkripciją</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Padaryti šią transkripciją ta, kurią naudoja paieška ir santraukos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Išsaugoti kaip…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Ištrinti šią transkripciją</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Kaip tekstą</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Kaip subtitrus (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Kaip subtitrus (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Šaltinis (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Išsaugoti transkripciją</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstiniai failai (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtitrai (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Duomenų failai (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Ištrinti šią transkripciją?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Pokalbis ir jo garsas nepaliečiami. Tai, ką iš jo sukūrė atpažintuvas, dingsta, kaip ir jo paties atsakymas šalia failo.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Transkripcija išsaugota kaip %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Šis pokalbis dar netranskribuotas. Paspauskite „Transkribuoti“, kad jis būtų užrašytas.</translation>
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
        <translation>numatytasis</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Paspauskite, kad pakeistumėte</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribavimas</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Pokalbis transkribuojamas, kai to paprašote įrašų lange — arba savaime, jei skyriuje „Apdorojimas“ įjungėte apdorojimą. Atpažintuvas jūsų kompiuteryje nieko nekainuoja; debesyje veikiantis ima mokestį už garso minutę.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Atpažintuvai</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Kol kas niekas nenustatyta. Whisper serveris jūsų kompiuteryje laiko kiekvieną pokalbį pastato viduje; OpenAI reikia rakto ir interneto ryšio.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transkribuoja įrašytus pokalbius</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Klausosi pokalbiui vykstant</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>išjungtas</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkribavimas</translation>
    </message>
</context>
</TS>
