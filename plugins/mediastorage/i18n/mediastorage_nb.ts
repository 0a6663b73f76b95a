<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Neste måned</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nå den siste dagen. Den samme igjen gir én enkelt dag.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Trykk på den første dagen, så den siste.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tøm søket</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Handlinger</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importer fra fil(er)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksporter til CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importer samtaler</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Lydfiler (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Lagre listen</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Regneark (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Opptak</translation>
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
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Fjern feilene</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopier feilen</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transkriber eller spør en modell…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Opptak</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Gi denne samtalen et navn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Hva denne samtalen heter. Den kom med navnet på filen den ble hentet inn fra.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Hva denne samtalen heter. Den kom med navnet på programmet den ble hørt i.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Vises ved siden av navnet denne samtalen allerede har. La det stå tomt for ingen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Lyden oppbevares ikke lenger: en regel for lagringstid slettet den.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Dette opptaket kunne ikke åpnes: filen er ikke der biblioteket sier den er, eller noe annet har skrevet over den.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Denne samtalen tas opp nå. Den kan spilles av når opptaket stopper.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Lagre en kopi av dette opptaket · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Lukk denne samtalen</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Hvor fort den skal spilles av</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Hvilken stemme du vil lytte til</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ikke en samtale?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Opptaket forsvinner. %1 tas ikke lenger opp fra nå av; Innstillinger → Oppfanging viser hva som er utelatt, og tar det av listen igjen. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Slette dette opptaket?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Lyden forsvinner også. Ingenting om samtalen tas vare på. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Ett anrop</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle anrop</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Innkommende</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Oppfanget</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importert</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Beholdt</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferanser</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Disken ble full under et opptak: det stoppet ved %1, og det som ble tatt opp, er tatt vare på. Frigjør litt plass for å ta opp igjen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n samtale importert.</numerusform>
            <numerusform>%n samtaler importert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n fil kunne ikke leses som et opptak.</numerusform>
            <numerusform>%n filer kunne ikke leses som et opptak.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Listen kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Opptakene kan ikke vises: databasen ville ikke åpne seg. Telefonen tar fortsatt opp, og filene er der innstillingene sier.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ingenting passer med det du leter etter.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Ingenting er tatt opp ennå. Trykk på Ta opp under et anrop, eller still inn telefonen til å ta opp alle anrop i Innstillinger.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopien ble ikke lagret: bare en fil på denne datamaskinen kan skrives.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopien ble ikke lagret: %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Lagre opptaket</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Lydfiler (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Henter…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Vis eldre samtaler</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 personer</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>lyd slettet</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>tar opp</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Slutt å beholde den</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Behold denne</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ikke en samtale</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Slett dette opptaket</translation>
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
        <translation>Meg</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Dem</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Begge</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Når som helst</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Siste 7 dager</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Velg datoer…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Tidsrom</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Alle kategorier</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Alle etiketter og flagg</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Merke</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>ga opp etter %n forsøk</numerusform>
            <numerusform>ga opp etter %n forsøk</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>ga opp</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>lytter</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>venter</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Listen ble lagret som %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopien ble lagret som %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
