<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Non ci sono ancora linee.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>La registrazione inizia quando si risponde alla chiamata e mai prima, quindi gli squilli e i numeri che componi non sono nel file.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Consenso</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>In molti paesi — gran parte dell&apos;Europa e diversi stati americani — registrare una conversazione senza avvisare l&apos;altra parte è contro la legge. La decisione spetta a te.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Il segnale acustico incluso</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Se non scegli nulla, il telefono riproduce un breve segnale acustico.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Intervallo del tono: %n secondo</numerusform>
            <numerusform>Intervallo del tono: %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Mantieni l&apos;avviso nella registrazione</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>L&apos;annuncio e il tono vengono riprodotti alle persone nella chiamata. Attiva questa opzione e saranno anche nel file.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferenze</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Un file per ogni persona</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Una chiamata è un unico file stereo: tu su un canale e tutti gli altri sull&apos;altro. In una conferenza il secondo canale è un mix, quindi un file in più per ogni persona è ciò che permette a una trascrizione di dire chi ha detto cosa.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservazione</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Periodo di conservazione</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limite di spazio</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>File per persona</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Soglia di spazio su disco</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Una registrazione che hai scelto di conservare non viene mai eliminata da nessuna di queste regole, e conta comunque ai fini del limite. Un&apos;ora di conversazione occupa circa 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Scegli l&apos;annuncio</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>File audio (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
</TS>
