<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Eelmine kuu</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Järgmine kuu</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nüüd viimane päev. Sama päev uuesti tähendab üht päeva.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Vajutage esimest päeva, seejärel viimast.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tühjenda otsing</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Toimingud</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Impordi failist (failidest)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Ekspordi CSV-na</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Impordi vestlusi</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Helifailid (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Salvesta loend</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Arvutustabelid (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Salvestised</translation>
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
        <translation>Peida</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näita</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Tühjenda nurjumised</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sulge teade</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopeeri viga</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transkribeeri või küsi mudelilt…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Salvestised</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Vestluse nimi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Selle vestluse nimi. See saabus nimega, mis tuli failist, kust see toodi.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Selle vestluse nimi. See saabus nimega, mis tuli rakendusest, milles see kuuldi.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Näidatakse vestluse olemasoleva nime kõrval. Jätke tühjaks, kui seda pole vaja.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Esita</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Heli pole enam säilitatud: säilitusreegel kustutas selle.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Seda salvestist ei saanud avada: fail pole seal, kus kogu ütleb, või on midagi muud selle üle kirjutanud.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Seda vestlust salvestatakse praegu. Seda saab esitada, kui salvestamine lõpeb.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Salvesta sellest salvestisest koopia · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Sulge see vestlus</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Esitamise kiirus</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Millist häält kuulata</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Pole vestlus?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Salvestis kaob. Rakendust %1 ei salvestata edaspidi; Seaded → Püüdmine loetleb välistatud rakendused ja võimaldab need loendist eemaldada. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Kas kustutada see salvestis?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Ka heli kaob. Vestlusest ei säilitata midagi. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Üks kõne</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Kõik kõned</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Sissetulevad</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Väljuvad</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Püütud</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Imporditud</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Säilitatud</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konverentsid</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Ketas sai salvestamise ajal täis: salvestamine peatus kohal %1 ja salvestatu on alles. Uuesti salvestamiseks vabastage ruumi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n vestlus imporditud.</numerusform>
            <numerusform>%n vestlust imporditud.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n faili ei saanud salvestisena lugeda.</numerusform>
            <numerusform>%n faili ei saanud salvestisena lugeda.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Loendit ei saanud kirjutada faili %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Salvestisi ei saa loetleda: andmebaas ei avanenud. Telefon salvestab endiselt ja failid on seal, kus seaded ütlevad.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Otsitavale ei vasta miski.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Midagi pole veel salvestatud. Vajutage kõne ajal „Salvesta“ või seadistage telefon seadetes iga kõnet salvestama.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Koopiat ei salvestatud: kirjutada saab ainult selle arvuti faili.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Koopiat ei salvestatud: faili %1 ei saanud kirjutada.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salvesta salvestis</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Helifailid (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Toomine…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Näita vanemaid vestlusi</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 inimest</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>heli kustutatud</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>salvestamisel</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Lõpeta säilitamine</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Säilita see</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Pole vestlus</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Kustuta see salvestis</translation>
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
        <translation>Mina</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Teine pool</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Mõlemad</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Igal ajal</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Täna</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Eile</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Viimased 7 päeva</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Vali kuupäevad…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Ajavahemik</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Iga kategooria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Iga silt või märk</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Märk</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>loobus pärast %n katset</numerusform>
            <numerusform>loobus pärast %n katset</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>loobus</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>kuulab</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ootab</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Loend salvestati faili %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Koopia salvestati faili %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
