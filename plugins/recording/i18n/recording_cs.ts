<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linky</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Zatím nejsou žádné linky.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Nahrávání začíná při přijetí hovoru a nikdy dřív, takže vyzvánění ani čísla, která vytáčíte, v souboru nejsou.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Souhlas</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Na mnoha místech — ve většině Evropy a v několika amerických státech — je nahrávání rozhovoru bez vědomí druhé strany protizákonné. Rozhodnutí je na vás.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Dodaná zvonkohra</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Zvolit…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Když není nic zvoleno, telefon přehraje krátkou zvonkohru.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Interval tónu: %n sekunda</numerusform>
            <numerusform>Interval tónu: %n sekundy</numerusform>
            <numerusform>Interval tónu: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Ponechat ohlášení v nahrávce</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Ohlášení a tón se přehrávají účastníkům hovoru. Když to zapnete, budou i v souboru.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Samostatný soubor pro každého účastníka</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Hovor je jeden stereo soubor: vy na jednom kanálu a všichni ostatní na druhém. V konferenci je druhý kanál směs, proto teprve další soubor pro každého účastníka umožní, aby přepis uvedl, kdo co řekl.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Uchovávání</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Doba uchovávání</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limit úložiště</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Soubory jednotlivých účastníků</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Práh volného místa na disku</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Nahrávku, kterou jste ponechali, žádné z těchto pravidel nikdy nesmaže a do limitu se stále započítává. Hodina rozhovoru má asi 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Zvolit ohlášení</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Zvukové soubory (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
</TS>
