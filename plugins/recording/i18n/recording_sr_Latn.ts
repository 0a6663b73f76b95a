<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linije</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Još nema linija.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Snimanje počinje kada se neko javi na poziv, nikada ranije, pa zvonjenje i brojevi koje birate nisu u datoteci.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Saglasnost</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Na mnogim mestima — u većem delu Evrope i u nekoliko američkih država — snimanje razgovora bez obaveštavanja sagovornika protivno je zakonu. Ova odluka je vaša.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Isporučeni zvučni signal</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Izaberi…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Ako ništa nije izabrano, telefon pušta kratak zvučni signal.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Razmak između tonova: %n sekunda</numerusform>
            <numerusform>Razmak između tonova: %n sekunde</numerusform>
            <numerusform>Razmak između tonova: %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Zadrži obaveštenje u snimku</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Najava i ton puštaju se učesnicima u pozivu. Uključite ovo i biće i u datoteci.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencije</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Datoteka za svaku osobu</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Poziv je jedna stereo datoteka: vi na jednom kanalu, a svi ostali na drugom. U konferenciji je drugi kanal mešavina, pa tek dodatna datoteka za svaku osobu omogućava transkriptu da kaže ko je šta rekao.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Čuvanje</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Period čuvanja</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Ograničenje skladišta</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Datoteke po osobi</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Prag prostora na disku</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Snimak koji ste zakačili ne briše nijedno od ovih podešavanja, a ipak se uračunava u ograničenje. Sat razgovora zauzima oko 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Izaberite najavu</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Zvučne datoteke (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
</TS>
