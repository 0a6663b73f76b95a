<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Prethodni mesec</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Sledeći mesec</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Sada poslednji dan. Isti dan ponovo znači jedan dan.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Pritisnite prvi dan, pa poslednji.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Obriši pretragu</translation>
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
        <translation>Sačuvaj spisak</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabele (*.csv)</translation>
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
        <translation>Snimci</translation>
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
        <translation>Ukloni neuspele</translation>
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
        <translation>Kopiraj grešku</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transkribuj ili pitaj model…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Snimci</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Dajte naziv ovom razgovoru</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kako se ovaj razgovor zove. Stigao je sa nazivom datoteke iz koje je uvezen.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kako se ovaj razgovor zove. Stigao je sa nazivom programa u kome je čut.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Prikazuje se pored naziva koji ovaj razgovor već ima. Ostavite prazno ako ne želite ništa.</translation>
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
        <translation>Pusti</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvuk se više ne čuva: obrisalo ga je pravilo čuvanja.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Ovaj snimak nije mogao da se otvori: datoteka nije tamo gde biblioteka kaže ili je nešto drugo presnimilo.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ovaj razgovor se upravo snima. Moći će da se pusti kada snimanje prestane.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Sačuvaj kopiju ovog snimka · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zatvori ovaj razgovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Brzina puštanja</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Koji glas da slušate</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nije razgovor?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Snimak nestaje. %1 se od sada više ne snima; Podešavanja → Zahvat navode šta je isključeno i mogu da ga uklone sa spiska. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Obrisati ovaj snimak?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Nestaje i zvuk. Ništa o razgovoru se ne čuva. Brisanje ne može da se opozove.</translation>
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
        <translation>Zahvaćeni</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Uvezeni</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Zadržani</translation>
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
        <translation>Disk se napunio tokom snimanja: snimanje je stalo na %1, a ono što je snimljeno se čuva. Oslobodite prostor da biste ponovo snimali.</translation>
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
            <numerusform>%n datoteka nije mogla da se pročita kao snimak.</numerusform>
            <numerusform>%n datoteke nisu mogle da se pročitaju kao snimak.</numerusform>
            <numerusform>%n datoteka nije moglo da se pročita kao snimak.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Spisak nije mogao da se upiše u %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Snimci ne mogu da se izlistaju: baza podataka nije htela da se otvori. Telefon i dalje snima, a datoteke su tamo gde podešavanja kažu.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ništa ne odgovara onome što tražite.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Još ništa nije snimljeno. Pritisnite „Snimi“ tokom poziva ili podesite telefon da snima svaki poziv u podešavanjima.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopija nije sačuvana: može da se upiše samo datoteka na ovom računaru.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopija nije sačuvana: %1 nije moglo da se upiše.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Sačuvaj snimak</translation>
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
        <translation>Učitavanje…</translation>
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
        <translation>Učesnika: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvuk obrisan</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>snima se</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Ne zadržavaj ga više</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Zadrži ovaj</translation>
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
        <translation>Obriši ovaj snimak</translation>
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
        <translation>Sagovornik</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obe strane</translation>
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
        <translation>Juče</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Poslednjih 7 dana</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Izaberite datume…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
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
        <translation>Bilo koja oznaka ili zastavica</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Oznaka</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>odustato posle %n pokušaja</numerusform>
            <numerusform>odustato posle %n pokušaja</numerusform>
            <numerusform>odustato posle %n pokušaja</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>odustato</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>sluša se</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeka</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Spisak je sačuvan kao %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopija je sačuvana kao %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
