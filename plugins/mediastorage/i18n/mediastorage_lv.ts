<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Iepriekšējais mēnesis</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Nākamais mēnesis</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Tagad pēdējā diena. Tā pati vēlreiz nozīmē vienu dienu.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Nospiediet pirmo dienu, tad pēdējo.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Notīrīt meklēšanu</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Darbības</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importēt no faila(-iem)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportēt CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importēt sarunas</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Skaņas faili (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Saglabāt sarakstu</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Izklājlapas (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Ieraksti</translation>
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
        <translation>Slēpt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Notīrīt kļūmes</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Nerādīt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopēt kļūdu</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Atšifrēt vai vaicāt modelim…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Ieraksti</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Nosauciet šo sarunu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kā šī saruna saucas. Tā ienāca ar tā faila nosaukumu, no kura tika importēta.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kā šī saruna saucas. Tā ienāca ar tās lietotnes nosaukumu, kurā tika dzirdēta.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Tiek rādīts blakus nosaukumam, kas šai sarunai jau ir. Atstājiet tukšu, ja nav vajadzīgs.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzēt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Atskaņot</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Audio vairs netiek glabāts: to izdzēsa glabāšanas kārtula.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Šo ierakstu neizdevās atvērt: fails nav tur, kur norāda bibliotēka, vai kaut kas cits to ir pārrakstījis.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Šī saruna pašlaik tiek ierakstīta. To varēs atskaņot, kad ierakstīšana beigsies.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Saglabāt šī ieraksta kopiju · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Aizvērt šo sarunu</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Atskaņošanas ātrums</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kuru balsi klausīties</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nav saruna?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Ieraksts tiek izdzēsts. No šī brīža lietotne %1 vairs netiks ierakstīta; „Iestatījumi“ → „Tveršana“ uzskaita izņēmumus un ļauj tos noņemt no saraksta. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Dzēst šo ierakstu?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Tiek izdzēsts arī audio. Nekas par sarunu netiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Viens zvans</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Visi zvani</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Ienākošie</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Izejošie</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Tvertie</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importētie</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Paturētie</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferences</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Veids</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Ierakstīšanas laikā disks piepildījās: ierakstīšana apstājās pie %1, un ierakstītais ir saglabāts. Atbrīvojiet vietu, lai ierakstītu vēlreiz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Importēta %n saruna.</numerusform>
            <numerusform>Importētas %n sarunas.</numerusform>
            <numerusform>Importētas %n sarunas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n failu neizdevās nolasīt kā ierakstu.</numerusform>
            <numerusform>%n failus neizdevās nolasīt kā ierakstus.</numerusform>
            <numerusform>%n failus neizdevās nolasīt kā ierakstus.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Sarakstu neizdevās ierakstīt failā %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Ierakstus nevar uzskaitīt: datubāze neatvērās. Tālrunis joprojām ieraksta, un faili ir tur, kur norāda iestatījumi.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Meklētajam nekas neatbilst.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Vēl nekas nav ierakstīts. Zvana laikā nospiediet „Ierakstīt“ vai iestatījumos lieciet tālrunim ierakstīt katru zvanu.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopija netika saglabāta: var rakstīt tikai failā šajā datorā.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopija netika saglabāta: failu %1 neizdevās ierakstīt.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Saglabāt ierakstu</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Skaņas faili (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Ielādē…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Rādīt vecākas sarunas</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>Dalībnieki: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>audio izdzēsts</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>ieraksta</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Vairs nepaturēt</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Paturēt šo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nav saruna</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Dzēst šo ierakstu</translation>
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
        <translation>Es</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Viņi</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Jebkurā laikā</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šodien</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Vakar</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Pēdējās 7 dienas</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Izvēlēties datumus…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Jebkura kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Jebkura birka vai zīme</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Atzīme</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>padevās pēc %n mēģinājuma</numerusform>
            <numerusform>padevās pēc %n mēģinājumiem</numerusform>
            <numerusform>padevās pēc %n mēģinājumiem</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>padevās</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>klausās</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>gaida</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Saraksts tika saglabāts failā %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopija tika saglabāta failā %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%2. gada %1</translation>
    </message>
</context>
</TS>
