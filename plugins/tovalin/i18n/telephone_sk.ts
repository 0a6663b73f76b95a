<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Volať</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržať</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zapnúť mikrofón</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stlmiť</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovať v nahrávaní</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Prepojiť…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojiť s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojiť všetky</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdeliť</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Hovor od %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Nerušiť je zapnuté — každý prichádzajúci hovor sa odmieta. Kliknutím to vypnete.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nerušiť: odmietať každý prichádzajúci hovor</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Pozastavené</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Počúva sa</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferencia</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Nahrať tento hovor?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Tento nie</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Prepojenie: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Zvonenie: %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Prepája sa na %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vás podržal</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovať v nahrávaní</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zapnúť mikrofón</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stlmiť</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržať</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Zavesiť všetky</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Prepojiť…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojiť s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojiť všetky</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdeliť</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Skryť klávesnicu</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klávesnica</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Nie počas podržania hovoru.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Skúšať ďalej</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Prestať skúšať</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Kým vás držia, klávesy nikam nejdú.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Váš mikrofón je vypnutý.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Zrušiť prepojenie</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Prichádzajúci hovor</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Podržať a prijať</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Ukončiť a prijať</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V hovore s %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržať</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Volať</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Volať</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Vymazať číslo</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Zobraziť posledné hovory</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skryť posledné hovory</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skryť klávesy na vytáčanie</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Zobraziť klávesy na vytáčanie</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nepodarilo sa otvoriť žiadne zvukové zariadenie: hovory sú tu nemé.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Čoskoro sa to skúsi znova.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Tento telefón ešte nie je nastavený. Otvorte Nastavenia a pridajte svoj účet.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Hovor od %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nerušiť</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Nerušiť je zapnuté — každý prichádzajúci hovor sa odmieta. Kliknutím to vypnete.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nerušiť: odmietať každý prichádzajúci hovor</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Viac</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Pripojí sa, hneď ako bude sieť.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>História</translation>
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
        <translation>Odmietnuté</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Prichádzajúce</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Odchádzajúce</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Všetky hovory</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Prichádzajúci</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Odchádzajúci</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Zmeškaný</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Bez odpovede</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odmietnutý</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Obsadené alebo odmietnuté</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Prijatý inde</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nepodarilo sa spojiť</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Prijala ústredňa</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Prijatý automaticky</translation>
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
            <numerusform>%n pokusov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — táto linka už neexistuje; hovor pôjde cez aktuálnu</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Históriu hovorov sa nedá otvoriť, takže posledné hovory sa nedajú zobraziť. Telefón funguje ako obvykle.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Tomu, čo ste zadali, nezodpovedajú žiadne hovory.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Zatiaľ žiadne hovory tohto druhu.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Zatiaľ žiadne hovory. Každý hovor, ktorý uskutočníte alebo prijmete, sa tu zobrazí.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Zobraziť staršie hovory</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Pridať do kontaktov</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Vypočuť nahrávku</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Odstrániť tento hovor</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Volať</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Odstrániť tento hovor?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Hovor s %1 zmizne z histórie a nedá sa vrátiť. Jeho nahrávka, ak existuje, zostane v knižnici.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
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
        <translation>Pridať</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Zatiaľ žiadne účty. Pridajte ten, ktorý vám dal váš poskytovateľ alebo správca.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Používať tento účet</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť vyššie</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nižšie</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Na tomto počítači sa nepodarilo otvoriť žiadne zvukové zariadenie, takže hovory sú nemé: nič, čo poviete, sa neodošle a nič, čo povie druhá strana, nebude počuť. Pripojte nejaké a spustite telefón znova.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofón</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Kým tento nepripojíte späť, používa sa systémový mikrofón.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Povedzte niečo — toto sa pohne, keď vás mikrofón počuje.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Nie počas hovoru</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Otestovať</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Kým tieto nepripojíte späť, používajú sa systémové reproduktory</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Vyzváňací tón</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Zvoniť vlastným zvukom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Vyberte vyzváňací tón</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Zvukové súbory (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Rovnaké ako reproduktory</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Kým toto zariadenie nepripojíte späť, zvonenie ide do reproduktorov.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Ďalšie zvuky</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tóny pre obsadené číslo, skončený hovor a hovor prijatý za vás.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Zmena ktoréhokoľvek z nich sa prejaví hneď, v hovore aj mimo neho.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Späť na vlastné zariadenia systému, vyzváňací tón, s ktorým telefón prišiel, a hlasitosti, s ktorými začínal</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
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
        <translation>Ponúkajú sa v tomto poradí. Druhá strana si vyberie z toho, čo ponúknete.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>širokopásmový</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť vyššie</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nižšie</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Dohodnú sa pri začiatku hovoru, takže zmena platí od vášho ďalšieho hovoru.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Čakajúci hovor</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Čo sa stane, keď niekto zavolá, kým už ste v hovore. Hlásenie (intercom) z vašej vlastnej ústredne prejde vždy — takto sa k tomuto telefónu dostane hovor uskutočnený z panela CTI.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatické vytáčanie</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Keď sa hovor nedá spojiť, karta ponúkne vytáčať ďalej, kým sa to nepodarí.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Čakanie medzi pokusmi: %n sekunda</numerusform>
            <numerusform>Čakanie medzi pokusmi: %n sekundy</numerusform>
            <numerusform>Čakanie medzi pokusmi: %n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Vzdať to po: %n minúte</numerusform>
            <numerusform>Vzdať to po: %n minútach</numerusform>
            <numerusform>Vzdať to po: %n minútach</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Záznam hovorov je dôkaz, preto sa z neho nič neodstráni, pokiaľ to tu nepoviete.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Doba uchovávania</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Vymazať históriu hovorov</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Odstráni naraz všetky hovory bez ohľadu na dobu uvedenú vyššie.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Vymazať históriu hovorov?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Všetky hovory sa odstránia. Nič iné to neovplyvní.</translation>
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
        <translation>Zariadenia</translation>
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
