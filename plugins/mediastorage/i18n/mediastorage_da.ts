<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Måneden før</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Måneden efter</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nu den sidste dag. Den samme igen er en enkelt dag.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Tryk på den første dag og derefter den sidste.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Ryd søgningen</translation>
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
        <translation>Importér fra fil(er)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportér til CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importér samtaler</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Lydfiler (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Gem listen</translation>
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
        <translation>Optagelser</translation>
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
        <translation>Ryd fejl</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopiér fejlen</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transskribér eller spørg en model…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Optagelser</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Giv denne samtale et navn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Hvad denne samtale hedder. Den kom ind med navnet på den fil, den blev hentet ind fra.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Hvad denne samtale hedder. Den kom ind med navnet på det program, den blev hørt i.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Vises ved siden af det navn, samtalen allerede har. Lad feltet stå tomt for intet.</translation>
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
        <translation>Afspil</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Lyden gemmes ikke længere: en regel for opbevaringstid har slettet den.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Denne optagelse kunne ikke åbnes: filen er ikke der, hvor biblioteket siger, eller noget andet har skrevet hen over den.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Denne samtale optages nu. Den kan afspilles, når optagelsen stopper.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Gem en kopi af denne optagelse · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Luk denne samtale</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Hvor hurtigt den skal afspilles</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Hvilken stemme der skal lyttes til</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ikke en samtale?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Optagelsen forsvinder. %1 optages ikke længere fra nu af; Indstillinger → Opfangning viser, hvad der er udelukket, og fjerner det fra listen igen. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Slet denne optagelse?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Lyden forsvinder også. Intet om samtalen bevares. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Ét opkald</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle opkald</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Indgående</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Udgående</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Opfanget</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importeret</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Bevaret</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Disken blev fuld under en optagelse: den stoppede ved %1, og det, der blev optaget, er bevaret. Frigør noget plads for at optage igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n samtale importeret.</numerusform>
            <numerusform>%n samtaler importeret.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n fil kunne ikke læses som en optagelse.</numerusform>
            <numerusform>%n filer kunne ikke læses som en optagelse.</numerusform>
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
        <translation>Optagelserne kan ikke vises: databasen ville ikke åbne. Telefonen optager stadig, og filerne er der, hvor indstillingerne siger.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Intet passer til det, du leder efter.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Der er intet optaget endnu. Tryk på Optag under et opkald, eller indstil telefonen til at optage alle opkald i Indstillinger.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopien blev ikke gemt: kun en fil på denne computer kan skrives.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopien blev ikke gemt: %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Gem optagelsen</translation>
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
        <translation>Vis ældre samtaler</translation>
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
        <translation>optager</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Stop med at bevare den</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Bevar denne</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ikke en samtale</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Slet denne optagelse</translation>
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
        <translation>Mig</translation>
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
        <translation>Alle datoer</translation>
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
        <translation>Seneste 7 dage</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Vælg datoer…</translation>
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
        <translation>Alle kategorier</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Alle mærker og flag</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>opgav efter %n forsøg</numerusform>
            <numerusform>opgav efter %n forsøg</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>opgav</translation>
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
        <translation>Listen blev gemt som %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopien blev gemt som %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
