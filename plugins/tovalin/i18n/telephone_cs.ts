<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Zavolat</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Přidržet</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zrušit ztlumení</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovat v nahrávání</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastavit nahrávání</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Přepojit…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojit s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojit vše</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělit</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Volat z %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Je zapnuto Nerušit — každý příchozí hovor se odmítá. Kliknutím to vypnete.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nerušit: odmítat každý příchozí hovor</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Poslech</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Nahrávat tento hovor?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Tento ne</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Přepojil(a) %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Vyzvání %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Přepojování na %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vás přidržuje</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovat v nahrávání</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastavit nahrávání</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zrušit ztlumení</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Přidržet</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Zavěsit vše</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Přepojit…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojit s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojit vše</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělit</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Skrýt klávesnici</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ne, dokud je hovor přidržený.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Zkoušet dál</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Přestat zkoušet</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Dokud vás protistrana přidržuje, klávesy nikam nevedou.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Váš mikrofon je vypnutý.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Zrušit přepojení</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Příchozí hovor</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Přidržet a přijmout</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Ukončit a přijmout</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V hovoru s %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Přidržet</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zavolat</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Zavolat</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Vymazat číslo</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Zobrazit poslední hovory</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skrýt poslední hovory</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skrýt klávesy pro vytáčení</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Zobrazit klávesy pro vytáčení</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nepodařilo se otevřít žádné zvukové zařízení: hovory jsou tu bez zvuku.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Brzy se to zkusí znovu.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Tento telefon ještě není nastavený. Otevřete Nastavení a přidejte svůj účet.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Volat z %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nerušit</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Je zapnuto Nerušit — každý příchozí hovor se odmítá. Kliknutím to vypnete.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nerušit: odmítat každý příchozí hovor</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Připojí se, jakmile bude k dispozici síť.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Zmeškané</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Odmítnuté</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Příchozí</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Odchozí</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Všechny hovory</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Příchozí</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Odchozí</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Zmeškaný</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Bez odpovědi</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odmítnutý</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Obsazeno nebo odmítnuto</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Přijato jinde</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Neuskutečnil se</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Přijala ústředna</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Přijato automaticky</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Včera, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n pokus</numerusform>
            <numerusform>%n pokusy</numerusform>
            <numerusform>%n pokusů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — tato linka už neexistuje; hovor půjde přes současnou</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Historii hovorů nelze otevřít, proto nelze zobrazit poslední hovory. Telefon funguje jako obvykle.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Tomu, co jste napsali, neodpovídají žádné hovory.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Zatím žádné hovory tohoto druhu.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Zatím žádné hovory. Každý hovor, který uskutečníte nebo přijmete, se zobrazí zde.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Zobrazit starší hovory</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Přidat do kontaktů</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Poslechnout nahrávku</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Smazat tento hovor</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zavolat</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Smazat tento hovor?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Hovor s %1 zmizí z historie a nelze ho vrátit. Jeho nahrávka, pokud existuje, zůstane v knihovně.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Zatím žádné účty. Přidejte ten, který vám dal váš poskytovatel nebo správce.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Používat tento účet</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Na tomto počítači se nepodařilo otevřít žádné zvukové zařízení, proto jsou hovory bez zvuku: nic, co řeknete, se neodesílá, a nic, co říká druhá strana, není slyšet. Připojte nějaké a spusťte telefon znovu.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Dokud tento mikrofon znovu nepřipojíte, používá se systémový.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Řekněte něco — tohle se pohne, když vás mikrofon uslyší.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne během hovoru</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Vyzkoušet</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Dokud tyto reproduktory znovu nepřipojíte, používají se systémové</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Vyzváněcí tón</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Vyzvánět vlastním zvukem</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Zvolit vyzváněcí tón</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Zvukové soubory (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Stejné jako reproduktory</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Dokud toto zařízení znovu nepřipojíte, vyzvánění jde do reproduktorů.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Další zvuky</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tóny pro obsazené číslo, ukončený hovor a hovor přijatý za vás.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Změna kterékoli z těchto hodnot se projeví okamžitě, během hovoru i mimo něj.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Zpět na systémová zařízení, vyzváněcí tón dodaný s telefonem a původní hlasitosti</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Zvukové formáty</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Nabízejí se v tomto pořadí. Druhá strana si vybírá z toho, co nabídnete.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>širokopásmový</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Dohodnou se na začátku hovoru, takže změna platí od vašeho příštího hovoru.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Čekající hovor</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Co se stane, když někdo volá, zatímco už máte hovor. Interkomové volání z vaší vlastní ústředny projde vždy — takto se k tomuto telefonu dostane hovor zahájený z panelu CTI.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatické vytáčení</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Když se hovor nepodaří spojit, karta nabídne vytáčet dál, dokud se to nepodaří.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Čekat mezi pokusy: %n sekundu</numerusform>
            <numerusform>Čekat mezi pokusy: %n sekundy</numerusform>
            <numerusform>Čekat mezi pokusy: %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Vzdát to po: %n minutě</numerusform>
            <numerusform>Vzdát to po: %n minutách</numerusform>
            <numerusform>Vzdát to po: %n minutách</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Záznam hovorů je doklad, proto se z něj nic neodstraňuje, pokud to zde neurčíte.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Doba uchovávání</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Vymazat historii hovorů</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Smaže najednou všechny hovory bez ohledu na dobu uvedenou výše.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Vymazat historii hovorů?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Smažou se všechny hovory. Nic jiného se nezmění.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Hovory</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakty a hovory</translation>
    </message>
</context>
</TS>
