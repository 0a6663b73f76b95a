<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Luna anterioară</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Luna următoare</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Acum ultima zi. Aceeași zi din nou înseamnă o singură zi.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Apăsați prima zi, apoi ultima.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Golește căutarea</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Acțiuni</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importă din fișier(e)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importă conversații</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Fișiere de sunet (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Salvează lista</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Foi de calcul (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Înregistrări</translation>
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
        <translation>Ascunde</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Arată</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Golește eșecurile</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Copiază eroarea</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transcrie sau întreabă un model…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Înregistrări</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Denumiți această conversație</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Cum se numește această conversație. A sosit cu numele fișierului din care a fost adusă.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Cum se numește această conversație. A sosit cu numele aplicației în care a fost auzită.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Afișat lângă numele pe care îl are deja această conversație. Lăsați câmpul gol pentru niciunul.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redă</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Sunetul nu mai este păstrat: o regulă de păstrare l-a șters.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Această înregistrare nu a putut fi deschisă: fișierul nu se află unde spune biblioteca sau altceva a scris peste el.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Această conversație se înregistrează acum. Poate fi redată după oprirea înregistrării.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Salvează o copie a acestei înregistrări · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Închide această conversație</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Viteza de redare</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Ce voce să ascultați</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nu este o conversație?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Înregistrarea dispare. %1 nu mai este înregistrat de acum înainte; Setări → Captură listează ce este exclus și îl scoate din listă. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Ștergeți această înregistrare?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Dispare și sunetul. Nu se păstrează nimic despre conversație. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Un apel</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Toate apelurile</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Primite</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Efectuate</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturate</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importate</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Păstrate</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferințe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Discul s-a umplut în timpul unei înregistrări: aceasta s-a oprit la %1, iar ce s-a înregistrat este păstrat. Eliberați spațiu pentru a înregistra din nou.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n conversație importată.</numerusform>
            <numerusform>%n conversații importate.</numerusform>
            <numerusform>%n de conversații importate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n fișier nu a putut fi citit ca înregistrare.</numerusform>
            <numerusform>%n fișiere nu au putut fi citite ca înregistrare.</numerusform>
            <numerusform>%n de fișiere nu au putut fi citite ca înregistrare.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Lista nu a putut fi scrisă în %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Înregistrările nu pot fi listate: baza de date nu s-a deschis. Telefonul înregistrează în continuare, iar fișierele se află unde spun setările.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nimic nu se potrivește cu ce căutați.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Încă nu s-a înregistrat nimic. Apăsați Înregistrează în timpul unui apel sau setați telefonul să înregistreze fiecare apel în Setări.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Copia nu a fost salvată: se poate scrie numai un fișier de pe acest calculator.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Copia nu a fost salvată: %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salvează înregistrarea</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Fișiere de sunet (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Se preia…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Arată conversațiile mai vechi</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 persoane</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>sunet șters</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>se înregistrează</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Nu o mai păstra</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Păstreaz-o pe aceasta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nu este o conversație</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Șterge această înregistrare</translation>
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
        <translation>Eu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Ambele</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Oricând</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimele 7 zile</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Alege datele…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Perioadă</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Orice categorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Orice etichetă sau semnal</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcaj</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>a renunțat după %n încercare</numerusform>
            <numerusform>a renunțat după %n încercări</numerusform>
            <numerusform>a renunțat după %n de încercări</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>a renunțat</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>ascultă</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>în așteptare</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Lista a fost salvată ca %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Copia a fost salvată ca %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
