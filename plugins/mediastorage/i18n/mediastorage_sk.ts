<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Predchádzajúci mesiac</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Nasledujúci mesiac</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Teraz posledný deň. Ten istý ešte raz znamená jediný deň.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Stlačte prvý deň, potom posledný.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Akcie</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importovať zo súborov</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovať do CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importovať rozhovory</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvukové súbory (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Uložiť zoznam</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabuľky (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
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
        <translation>Skryť</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Vymazať zlyhania</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopírovať chybu</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Prepísať alebo sa opýtať modelu…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Pomenujte tento rozhovor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Ako sa tento rozhovor volá. Prišiel pomenovaný podľa súboru, z ktorého bol importovaný.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Ako sa tento rozhovor volá. Prišiel pomenovaný podľa aplikácie, v ktorej bol počuť.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Zobrazí sa vedľa názvu, ktorý tento rozhovor už má. Ak nechcete žiadny, nechajte prázdne.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvuk sa už neuchováva: odstránilo ho pravidlo uchovávania.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Túto nahrávku sa nepodarilo otvoriť: súbor nie je tam, kde knižnica uvádza, alebo ho niečo iné prepísalo.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Tento rozhovor sa práve nahráva. Prehrať sa dá, keď sa nahrávanie zastaví.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Uložiť kópiu tejto nahrávky · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zavrieť tento rozhovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Ako rýchlo prehrávať</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Ktorý hlas počúvať</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nie je to rozhovor?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Nahrávka zmizne. %1 sa odteraz prestane nahrávať; Nastavenia → Zachytávanie uvádza, čo je vylúčené, a dá sa to zo zoznamu zase vyradiť. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Odstrániť túto nahrávku?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Zmizne aj zvuk. Z rozhovoru sa nič nezachová. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Jeden hovor</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Všetky hovory</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Prichádzajúce</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odchádzajúce</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Zachytené</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importované</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Uchované</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Počas nahrávania sa zaplnil disk: nahrávanie sa zastavilo v %1 a to, čo sa nahralo, sa zachovalo. Ak chcete znova nahrávať, uvoľnite miesto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Importoval sa %n rozhovor.</numerusform>
            <numerusform>Importovali sa %n rozhovory.</numerusform>
            <numerusform>Importovalo sa %n rozhovorov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n súbor sa nepodarilo prečítať ako nahrávku.</numerusform>
            <numerusform>%n súbory sa nepodarilo prečítať ako nahrávku.</numerusform>
            <numerusform>%n súborov sa nepodarilo prečítať ako nahrávku.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Zoznam sa nepodarilo zapísať do %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Nahrávky sa nedajú vypísať: databáza sa neotvorila. Telefón stále nahráva a súbory sú tam, kde uvádzajú nastavenia.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Tomu, čo hľadáte, nič nezodpovedá.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Zatiaľ sa nič nenahralo. Počas hovoru stlačte Nahrávať alebo v Nastaveniach nastavte, aby telefón nahrával každý hovor.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kópia sa neuložila: zapisovať sa dá len do súboru na tomto počítači.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kópia sa neuložila: %1 sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Uložiť nahrávku</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvukové súbory (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Načítava sa…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Zobraziť staršie rozhovory</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>Účastníci: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvuk odstránený</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>nahráva sa</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Prestať uchovávať</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Uchovať tento</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nie je to rozhovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Odstrániť túto nahrávku</translation>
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
        <translation>Druhá strana</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obe strany</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kedykoľvek</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Včera</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Posledných 7 dní</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Vybrať dátumy…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Obdobie</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Akákoľvek kategória</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Akýkoľvek štítok alebo signál</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Značka</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>vzdané po %n pokuse</numerusform>
            <numerusform>vzdané po %n pokusoch</numerusform>
            <numerusform>vzdané po %n pokusoch</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>vzdané</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>počúva sa</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čaká</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Zoznam sa uložil ako %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kópia sa uložila ako %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
