<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Následující měsíc</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Teď poslední den. Stejný den znovu znamená jediný den.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Stiskněte první den, pak poslední.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Akce</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importovat ze souborů</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importovat rozhovory</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvukové soubory (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Uložit seznam</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabulky (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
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
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Vymazat selhání</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopírovat chybu</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Přepsat nebo se zeptat modelu…</translation>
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
        <translation>Pojmenovat tento rozhovor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Jak se tento rozhovor jmenuje. Přišel pojmenovaný podle souboru, ze kterého byl importován.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Jak se tento rozhovor jmenuje. Přišel pojmenovaný podle aplikace, ve které byl zaslechnut.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Zobrazí se vedle názvu, který tento rozhovor už má. Nechcete-li žádný, nechte pole prázdné.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Zvuk se už neuchovává: smazalo ho pravidlo uchovávání.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Tuto nahrávku nelze otevřít: soubor není tam, kde ho knihovna uvádí, nebo ho něco jiného přepsalo.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Tento rozhovor se právě nahrává. Přehrát ho půjde, až nahrávání skončí.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Uložit kopii této nahrávky · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Zavřít tento rozhovor</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Který hlas poslouchat</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Není to rozhovor?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Nahrávka zmizí. %1 se od této chvíle přestane nahrávat; Nastavení → Zachytávání uvádí, co je vyloučeno, a odtud to lze ze seznamu zase odebrat. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Smazat tuto nahrávku?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Zmizí i zvuk. Z rozhovoru se nic neuchová. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Jeden hovor</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Všechny hovory</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Příchozí</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Odchozí</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Zachycené</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importované</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Ponechané</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Během nahrávání se zaplnil disk: nahrávání se zastavilo v %1 a to, co se nahrálo, zůstává. Chcete-li znovu nahrávat, uvolněte místo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Importován %n rozhovor.</numerusform>
            <numerusform>Importovány %n rozhovory.</numerusform>
            <numerusform>Importováno %n rozhovorů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n soubor nelze přečíst jako nahrávku.</numerusform>
            <numerusform>%n soubory nelze přečíst jako nahrávku.</numerusform>
            <numerusform>%n souborů nelze přečíst jako nahrávku.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Seznam se nepodařilo zapsat do %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Nahrávky nelze vypsat: databázi se nepodařilo otevřít. Telefon dál nahrává a soubory jsou tam, kde uvádí nastavení.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Tomu, co hledáte, nic neodpovídá.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Zatím se nic nenahrálo. Během hovoru stiskněte Nahrávat, nebo v Nastavení nastavte nahrávání každého hovoru.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopie nebyla uložena: zapisovat lze jen do souboru na tomto počítači.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopie nebyla uložena: %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Uložit nahrávku</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Zvukové soubory (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Zobrazit starší rozhovory</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>Osob: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>zvuk smazán</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>nahrává se</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Přestat ponechávat</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Ponechat tuto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Není to rozhovor</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Smazat tuto nahrávku</translation>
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
        <translation>Já</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Protistrana</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Obě strany</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kdykoli</translation>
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
        <translation>Posledních 7 dní</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Zvolit data…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Libovolná kategorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Libovolný štítek nebo signál</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Značka</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>vzdáno po %n pokusu</numerusform>
            <numerusform>vzdáno po %n pokusech</numerusform>
            <numerusform>vzdáno po %n pokusech</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>vzdáno</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>poslech</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeká se</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Seznam byl uložen jako %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopie byla uložena jako %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
