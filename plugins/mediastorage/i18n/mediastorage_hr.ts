<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Prethodni mjesec</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Sljedeći mjesec</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Sada posljednji dan. Isti dan još jednom znači jedan dan.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Pritisnite prvi dan, a zatim posljednji.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Radnje</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Uvezi iz datoteka</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvezi u CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Uvezi razgovore</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvučne datoteke (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Spremi popis</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Proračunske tablice (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Snimke</translation>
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
        <translation>Sakrij</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Očisti neuspjele</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopiraj pogrešku</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transkribiraj ili pitaj model…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Snimke</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Imenujte ovaj razgovor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kako se ovaj razgovor zove. Stigao je s nazivom datoteke iz koje je uvezen.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kako se ovaj razgovor zove. Stigao je s nazivom aplikacije u kojoj je čut.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Prikazuje se pokraj naziva koji ovaj razgovor već ima. Ostavite prazno ako ne želite ništa.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduciraj</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvuk se više ne čuva: izbrisalo ga je pravilo čuvanja.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Ova se snimka nije mogla otvoriti: datoteka nije ondje gdje knjižnica kaže ili ju je nešto drugo prebrisalo.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ovaj se razgovor upravo snima. Moći će se reproducirati kad snimanje završi.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Spremi kopiju ove snimke · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zatvori ovaj razgovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Brzina reprodukcije</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Koji glas slušati</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nije razgovor?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Snimka nestaje. %1 se od sada više ne snima; Postavke → Hvatanje navode što je izuzeto i mogu to ukloniti s popisa. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Izbrisati ovu snimku?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Nestaje i zvuk. Ništa o razgovoru ne ostaje. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Jedan poziv</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Svi pozivi</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Dolazni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odlazni</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Uhvaćeni</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Uvezeni</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Trajno čuvani</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencije</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Disk se napunio tijekom snimanja: snimanje se zaustavilo na %1, a snimljeno je sačuvano. Oslobodite prostor da biste ponovno snimali.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Uvezen je %n razgovor.</numerusform>
            <numerusform>Uvezena su %n razgovora.</numerusform>
            <numerusform>Uvezeno je %n razgovora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n datoteka nije se mogla pročitati kao snimka.</numerusform>
            <numerusform>%n datoteke nisu se mogle pročitati kao snimka.</numerusform>
            <numerusform>%n datoteka nije se moglo pročitati kao snimka.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Popis se nije mogao zapisati u %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Snimke se ne mogu navesti: baza podataka se nije htjela otvoriti. Telefon i dalje snima, a datoteke su ondje gdje kažu postavke.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ništa ne odgovara onome što tražite.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Još ništa nije snimljeno. Pritisnite Snimaj tijekom poziva ili u Postavkama postavite telefon da snima svaki poziv.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopija nije spremljena: može se zapisati samo datoteka na ovom računalu.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopija nije spremljena: %1 se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Spremi snimku</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvučne datoteke (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Dohvaćanje…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Prikaži starije razgovore</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>Osoba: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvuk izbrisan</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>snimanje</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Prestani trajno čuvati</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Trajno čuvaj ovaj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nije razgovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Izbriši ovu snimku</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Oni</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Oboje</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bilo kada</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Jučer</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Posljednjih 7 dana</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Odaberi datume…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Razdoblje</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Bilo koja kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Bilo koja oznaka ili znak</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Obilježje</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>odustao nakon %n pokušaja</numerusform>
            <numerusform>odustao nakon %n pokušaja</numerusform>
            <numerusform>odustao nakon %n pokušaja</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>odustao</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>sluša</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeka</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Popis je spremljen kao %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopija je spremljena kao %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
