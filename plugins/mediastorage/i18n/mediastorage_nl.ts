<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>De maand ervoor</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>De maand erna</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nu de laatste dag. Dezelfde nog een keer is één dag.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Druk op de eerste dag, en dan op de laatste.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>De zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Acties</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importeren uit bestand(en)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Gesprekken importeren</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Geluidsbestanden (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>De lijst opslaan</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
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
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Mislukte taken wissen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>De foutmelding kopiëren</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transcriberen of een model vragen…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Geef dit gesprek een naam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Hoe dit gesprek heet. Het kreeg bij binnenkomst de naam van het bestand waaruit het is geïmporteerd.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Hoe dit gesprek heet. Het kreeg bij binnenkomst de naam van de toepassing waarin het werd gehoord.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Getoond naast de naam die dit gesprek al heeft. Laat het leeg voor geen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Het geluid wordt niet meer bewaard: een bewaarregel heeft het verwijderd.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Deze opname kon niet worden geopend: het bestand staat niet waar de bibliotheek zegt, of iets anders heeft het overschreven.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Dit gesprek wordt nu opgenomen. Het kan worden afgespeeld zodra de opname stopt.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Een kopie van deze opname opslaan · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Dit gesprek sluiten</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Hoe snel het moet worden afgespeeld</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Naar welke stem je wilt luisteren</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Geen gesprek?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>De opname verdwijnt. %1 wordt vanaf nu niet meer opgenomen; Instellingen → Vastleggen toont wat is uitgesloten en haalt het weer van de lijst. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Deze opname verwijderen?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Het geluid verdwijnt ook. Er wordt niets over het gesprek bewaard. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Eén oproep</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle oproepen</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Vastgelegd</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Geïmporteerd</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Bewaard</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferenties</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>De schijf raakte vol tijdens een opname: die stopte bij %1, en wat is opgenomen blijft bewaard. Maak ruimte vrij om weer op te nemen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n gesprek geïmporteerd.</numerusform>
            <numerusform>%n gesprekken geïmporteerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n bestand kon niet als opname worden gelezen.</numerusform>
            <numerusform>%n bestanden konden niet als opname worden gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>De lijst kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>De opnamen kunnen niet worden weergegeven: de database wilde niet openen. De telefoon neemt nog steeds op, en de bestanden staan waar de instellingen zeggen.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Niets komt overeen met wat je zoekt.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Er is nog niets opgenomen. Druk tijdens een oproep op Opnemen, of stel de telefoon in Instellingen zo in dat hij elke oproep opneemt.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>De kopie is niet opgeslagen: alleen een bestand op deze computer kan worden geschreven.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>De kopie is niet opgeslagen: %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>De opname opslaan</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Geluidsbestanden (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Ophalen…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Oudere gesprekken tonen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 personen</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>geluid verwijderd</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>opname</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Niet meer bewaren</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Deze bewaren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Geen gesprek</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Deze opname verwijderen</translation>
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
        <translation>Ik</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>De ander</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Laatste 7 dagen</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Datums kiezen…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Elke categorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Elk label of signaal</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>opgegeven na %n poging</numerusform>
            <numerusform>opgegeven na %n pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>opgegeven</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>luistert</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wacht</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>De lijst is opgeslagen als %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>De kopie is opgeslagen als %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
