<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Prejšnji mesec</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Naslednji mesec</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Zdaj še zadnji dan. Isti dan še enkrat pomeni en sam dan.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Pritisnite prvi dan, nato zadnjega.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Dejanja</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Uvozi iz datotek</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Uvozi pogovore</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvočne datoteke (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Shrani seznam</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Preglednice (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrij</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Počisti neuspehe</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Opusti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopiraj napako</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Prepiši ali vprašaj model…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Poimenujte ta pogovor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Ime tega pogovora. Ob prihodu je dobil ime po datoteki, iz katere je bil uvožen.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Ime tega pogovora. Ob prihodu je dobil ime po aplikaciji, v kateri je bil slišan.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Prikazano ob imenu, ki ga ta pogovor že ima. Pustite prazno, če ne želite ničesar.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Premor</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Predvajaj</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvok ni več shranjen: izbrisalo ga je pravilo hrambe.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Tega posnetka ni bilo mogoče odpreti: datoteke ni tam, kjer pravi knjižnica, ali pa jo je nekaj drugega prepisalo.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ta pogovor se zdaj snema. Predvajate ga lahko, ko se snemanje ustavi.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Shrani kopijo tega posnetka · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zapri ta pogovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Hitrost predvajanja</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kateri glas poslušati</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>To ni pogovor?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Posnetek izgine. %1 se od zdaj ne snema več; Nastavitve → Zajem navaja, kaj je izključeno, in ga lahko odstrani s seznama. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Želite izbrisati ta posnetek?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Izbriše se tudi zvok. O pogovoru se nič ne ohrani. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>En klic</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Vsi klici</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Dohodni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odhodni</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Zajeti</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Uvoženi</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Pripeti</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Med snemanjem se je disk napolnil: snemanje se je ustavilo pri %1, posneto pa je shranjeno. Sprostite nekaj prostora, da boste lahko znova snemali.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Uvožen je %n pogovor.</numerusform>
            <numerusform>Uvožena sta %n pogovora.</numerusform>
            <numerusform>Uvoženi so %n pogovori.</numerusform>
            <numerusform>Uvoženih je %n pogovorov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n datoteke ni bilo mogoče prebrati kot posnetek.</numerusform>
            <numerusform>%n datotek ni bilo mogoče prebrati kot posnetek.</numerusform>
            <numerusform>%n datotek ni bilo mogoče prebrati kot posnetek.</numerusform>
            <numerusform>%n datotek ni bilo mogoče prebrati kot posnetek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Seznama ni bilo mogoče zapisati v %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Posnetkov ni mogoče prikazati: zbirke podatkov ni bilo mogoče odpreti. Telefon še vedno snema, datoteke pa so tam, kjer pravijo nastavitve.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nič se ne ujema s tem, kar iščete.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Posneto še ni nič. Med klicem pritisnite Snemaj ali v Nastavitvah nastavite, naj telefon snema vsak klic.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopija ni bila shranjena: zapisati je mogoče le datoteko na tem računalniku.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopija ni bila shranjena: %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Shrani posnetek</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvočne datoteke (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Pridobivanje…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Prikaži starejše pogovore</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>oseb: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvok izbrisan</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>snemanje</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Odpni</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Pripni</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ni pogovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Izbriši ta posnetek</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Jaz</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Druga stran</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obe strani</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kadarkoli</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Včeraj</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Zadnjih 7 dni</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Izberi datume…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Obdobje</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Katera koli kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Katera koli oznaka ali opozorilni znak</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Označba</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>opuščeno po %n poskusu</numerusform>
            <numerusform>opuščeno po %n poskusih</numerusform>
            <numerusform>opuščeno po %n poskusih</numerusform>
            <numerusform>opuščeno po %n poskusih</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>opuščeno</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>poslušanje</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čakanje</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Seznam je bil shranjen kot %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopija je bila shranjena kot %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
