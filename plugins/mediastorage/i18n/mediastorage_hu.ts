<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Előző hónap</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Következő hónap</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Most az utolsó nap. Ugyanaz még egyszer egyetlen nap.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Nyomja meg az első, majd az utolsó napot.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>A keresés törlése</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Műveletek</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importálás fájl(ok)ból</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Beszélgetések importálása</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Hangfájlok (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>A lista mentése</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Táblázatok (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Felvételek</translation>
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
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Hibák törlése</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>A hiba másolása</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Átírás vagy modell kérdezése…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Felvételek</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>A beszélgetés elnevezése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>A beszélgetés neve. Annak a fájlnak a nevét kapta, amelyből importálták.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>A beszélgetés neve. Annak az alkalmazásnak a nevét kapta, amelyben elhangzott.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>A beszélgetés meglévő neve mellett jelenik meg. Hagyja üresen, ha nem kér ilyet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>A hang már nincs megőrizve: egy megőrzési szabály törölte.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>A felvétel nem nyitható meg: a fájl nincs ott, ahol a könyvtár szerint lennie kell, vagy valami felülírta.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Erről a beszélgetésről most készül felvétel. A felvétel leállása után lejátszható.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Másolat mentése erről a felvételről · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>A beszélgetés bezárása</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Lejátszási sebesség</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Melyik hangot hallgassa</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Nem beszélgetés?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>A felvétel törlődik. A(z) %1 mostantól nem kerül felvételre; a Beállítások → Rögzítés sorolja fel a kizártakat, és ott le is veheti a listáról. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Törli ezt a felvételt?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>A hang is törlődik. A beszélgetésből semmi sem marad meg. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Egy hívás</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Minden hívás</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Bejövő</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Kimenő</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Rögzített</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importált</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Megtartott</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferenciák</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>A lemez felvétel közben megtelt: a felvétel itt állt le: %1, és ami rögzült, megmaradt. Szabadítson fel helyet az újabb felvételhez.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n beszélgetés importálva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n fájl nem olvasható be felvételként.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>A lista nem írható ide: %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>A felvételek nem listázhatók: az adatbázis nem nyílt meg. A telefon továbbra is készít felvételt, és a fájlok ott vannak, ahol a beállítások szerint lenniük kell.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Semmi sem felel meg annak, amit keres.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Még nem készült felvétel. Nyomja meg a Felvétel gombot hívás közben, vagy állítsa be a Beállításokban, hogy a telefon minden hívásról felvételt készítsen.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>A másolat nem lett mentve: csak ezen a számítógépen lévő fájl írható.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>A másolat nem lett mentve: a(z) %1 nem írható.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>A felvétel mentése</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Hangfájlok (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Betöltés…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Régebbi beszélgetések megjelenítése</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 személy</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>hang törölve</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>felvétel</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Megtartás megszüntetése</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Ez maradjon meg</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Nem beszélgetés</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>A felvétel törlése</translation>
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
        <translation>Én</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ők</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Mindkettő</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bármikor</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Tegnap</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Az elmúlt 7 nap</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Dátumok kiválasztása…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Bármely kategória</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Bármely címke vagy intő jel</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Jelölés</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>%n kísérlet után feladta</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>feladta</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>figyel</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>várakozik</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>A lista mentve: %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>A másolat mentve: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%2. %1</translation>
    </message>
</context>
</TS>
