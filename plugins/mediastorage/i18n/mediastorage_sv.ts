<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Månaden före</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Månaden efter</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nu den sista dagen. Samma dag igen ger en enda dag.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Tryck på den första dagen, sedan den sista.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Rensa sökningen</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Åtgärder</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importera från fil(er)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importera konversationer</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Ljudfiler (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Spara listan</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Kalkylblad (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Inspelningar</translation>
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
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Rensa misslyckade</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopiera felet</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transkribera eller fråga en modell…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Inspelningar</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Namnge den här konversationen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Vad den här konversationen heter. Den fick namn efter filen den hämtades in från.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Vad den här konversationen heter. Den fick namn efter programmet den hördes i.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Visas bredvid det namn som konversationen redan har. Lämna tomt för inget.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Ljudet sparas inte längre: en lagringsregel tog bort det.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Den här inspelningen kunde inte öppnas: filen finns inte där biblioteket säger, eller så har något annat skrivit över den.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Den här konversationen spelas in just nu. Den kan spelas upp när inspelningen har stoppats.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Spara en kopia av den här inspelningen · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Stäng den här konversationen</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Hur snabbt den ska spelas upp</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Vilken röst du vill lyssna på</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Inte en konversation?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Inspelningen försvinner. %1 spelas inte in längre från och med nu; Inställningar → Upptagning visar vad som är undantaget och tar bort det från listan igen. Borttagningen kan inte ångras.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Ta bort den här inspelningen?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Ljudet försvinner också. Ingenting om konversationen sparas. Borttagningen kan inte ångras.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Ett samtal</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alla samtal</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Inkommande</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Upptagna</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importerade</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behållna</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferenser</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Disken blev full under en inspelning: den stoppades vid %1, och det som spelades in finns kvar. Frigör lite utrymme för att spela in igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n konversation importerades.</numerusform>
            <numerusform>%n konversationer importerades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n fil kunde inte läsas som en inspelning.</numerusform>
            <numerusform>%n filer kunde inte läsas som en inspelning.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Listan kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Inspelningarna kan inte listas: databasen ville inte öppnas. Telefonen spelar fortfarande in, och filerna finns där inställningarna säger.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ingenting stämmer med det du letar efter.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Ingenting har spelats in än. Tryck på Spela in under ett samtal, eller ställ in telefonen att spela in varje samtal i Inställningar.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopian sparades inte: bara en fil på den här datorn kan skrivas.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopian sparades inte: %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Spara inspelningen</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Ljudfiler (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Hämtar…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Visa äldre konversationer</translation>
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
        <translation>ljudet borttaget</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>spelar in</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Sluta behålla den</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Behåll den här</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Inte en konversation</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Ta bort den här inspelningen</translation>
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
        <translation>Jag</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Båda</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>När som helst</translation>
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
        <translation>Senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Välj datum…</translation>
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
        <translation>Alla kategorier</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Alla taggar och flaggor</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>gav upp efter %n försök</numerusform>
            <numerusform>gav upp efter %n försök</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>gav upp</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>lyssnar</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Listan sparades som %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopian sparades som %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
