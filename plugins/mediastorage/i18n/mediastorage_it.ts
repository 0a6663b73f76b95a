<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Il mese prima</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Il mese dopo</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Ora l&apos;ultimo giorno. Premere di nuovo lo stesso giorno indica un giorno solo.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Premi il primo giorno, poi l&apos;ultimo.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importa da file</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importa conversazioni</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>File audio (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Salva l&apos;elenco</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Fogli di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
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
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Cancella gli errori</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Copia l&apos;errore</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Trascrivi o chiedi a un modello…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Dai un nome a questa conversazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Il nome di questa conversazione. È arrivata con il nome del file da cui è stata importata.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Il nome di questa conversazione. È arrivata con il nome dell&apos;applicazione in cui è stata rilevata.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Mostrato accanto al nome che questa conversazione ha già. Lascia vuoto per non mostrare nulla.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>L&apos;audio non è più conservato: l&apos;ha eliminato una regola di conservazione.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Impossibile aprire questa registrazione: il file non è dove la libreria dice che sia, oppure qualcos&apos;altro l&apos;ha sovrascritto.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Questa conversazione è in registrazione ora. Si potrà riprodurre quando la registrazione si ferma.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Salva una copia di questa registrazione · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Chiudi questa conversazione</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Quale voce ascoltare</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Non è una conversazione?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>La registrazione viene eliminata. Da ora in poi %1 non verrà più registrata; Impostazioni → Cattura elenca ciò che è escluso e permette di toglierlo dall&apos;elenco. L&apos;eliminazione non si può annullare.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Eliminare questa registrazione?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Viene eliminato anche l&apos;audio. Non resta nulla della conversazione. L&apos;eliminazione non si può annullare.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Una chiamata</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tutte le chiamate</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Catturate</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importate</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservate</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferenze</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Il disco si è riempito durante una registrazione: si è fermata a %1, e ciò che è stato registrato viene conservato. Libera un po&apos; di spazio per registrare di nuovo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n conversazione importata.</numerusform>
            <numerusform>%n conversazioni importate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n file come registrazione.</numerusform>
            <numerusform>Non è stato possibile leggere %n file come registrazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Impossibile scrivere l&apos;elenco in %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Impossibile elencare le registrazioni: il database non si è aperto. Il telefono registra comunque, e i file sono dove indicano le impostazioni.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nulla corrisponde a ciò che cerchi.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Non è stato ancora registrato nulla. Premi Registra durante una chiamata, o imposta nelle Impostazioni la registrazione di ogni chiamata.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>La copia non è stata salvata: si può scrivere solo un file su questo computer.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>La copia non è stata salvata: impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salva la registrazione</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>File audio (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Mostra le conversazioni precedenti</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 persone</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>audio eliminato</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>in registrazione</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Non conservarla più</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Conserva questa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Non è una conversazione</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Elimina questa registrazione</translation>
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
        <translation>Io</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Loro</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualsiasi data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Scegli le date…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Qualsiasi categoria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Qualsiasi etichetta o segnale</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Contrassegno</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>abbandonata dopo %n tentativo</numerusform>
            <numerusform>abbandonata dopo %n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>abbandonata</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>in ascolto</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>L&apos;elenco è stato salvato come %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>La copia è stata salvata come %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
