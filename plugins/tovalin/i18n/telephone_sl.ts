<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Sprejmi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Vklopi mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nadaljuj snemanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Začasno ustavi snemanje</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Preveži…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Združi s klicem: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Združi vse</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdruži</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Kliči z linije %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Način »Ne moti« je vklopljen — vsak dohodni klic je zavrnjen. Kliknite, da ga izklopite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne moti: zavrni vsak dohodni klic</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Začasno ustavljeno</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Poslušanje</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenca</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Želite posneti ta klic?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Tega ne</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Prevezal: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Zvonjenje pri %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Prevezovanje na %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vas drži na čakanju</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nadaljuj snemanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Začasno ustavi snemanje</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Sprejmi</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Vklopi mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Prekini vse</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Preveži…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Združi s klicem: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Združi vse</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdruži</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Skrij številčnico</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Številčnica</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ne med zadržanim klicem.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Poskušaj še naprej</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Nehaj poskušati</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tipke ne delujejo, dokler vas druga stran drži na čakanju.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Vaš mikrofon je izklopljen.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Prekliči prevezavo</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Dohodni klic</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Zadrži in sprejmi</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Prekini in sprejmi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V klicu: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Počisti številko</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Prikaži zadnje klice</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skrij zadnje klice</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skrij tipke za izbiranje</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Prikaži tipke za izbiranje</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nobene zvočne naprave ni bilo mogoče odpreti: klici so tukaj brez zvoka.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Kmalu bo nov poskus.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ta telefon še ni nastavljen. Odprite Nastavitve in dodajte svoj račun.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Kliči z linije %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne moti</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Način »Ne moti« je vklopljen — vsak dohodni klic je zavrnjen. Kliknite, da ga izklopite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne moti: zavrni vsak dohodni klic</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Poveže se, takoj ko bo na voljo omrežje.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Neodgovorjeni</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Zavrnjeni</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Dohodni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Odhodni</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Vsi klici</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Dohodni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Odhodni</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Neodgovorjen</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Ni odgovora</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Zavrnjen</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Zaseden ali zavrnjen</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Sprejet drugje</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ni uspel</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Sprejela centrala</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Samodejno sprejet</translation>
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
        <translation>Včeraj, %1</translation>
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
            <numerusform>%n poskus</numerusform>
            <numerusform>%n poskusa</numerusform>
            <numerusform>%n poskusi</numerusform>
            <numerusform>%n poskusov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — te linije ni več; klic gre prek trenutne</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Zgodovine klicev ni mogoče odpreti, zato nedavnih klicev ni mogoče prikazati. Telefon deluje kot običajno.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Noben klic se ne ujema z vpisanim.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Klicev te vrste še ni.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Klicev še ni. Vsak klic, ki ga opravite ali sprejmete, bo naveden tukaj.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Prikaži starejše klice</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Dodaj med stike</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Poslušaj posnetek</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Izbriši ta klic</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Želite izbrisati ta klic?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Klic (%1) bo odstranjen iz zgodovine in ga ni mogoče vrniti. Posnetek klica, če obstaja, ostane v knjižnici.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Računi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Računov še ni. Dodajte tistega, ki vam ga je dal ponudnik ali skrbnik.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Uporabi ta račun</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini povezavo</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Na tem računalniku ni bilo mogoče odpreti nobene zvočne naprave, zato so klici brez zvoka: nič, kar rečete, se ne pošlje, in nič, kar reče druga stran, se ne sliši. Priključite napravo in znova zaženite telefon.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Dokler ta mikrofon ni znova priključen, se uporablja sistemski mikrofon.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Recite kaj — to se premika, ko vas mikrofon sliši.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Glasnost</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Zvočniki</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne med klicem</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Preizkusi</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Dokler ti zvočniki niso znova priključeni, se uporabljajo sistemski zvočniki</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ton zvonjenja</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Zvoni z lastnim zvokom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Izberite ton zvonjenja</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Zvočne datoteke (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Enako kot zvočniki</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Zvonjenje gre v zvočnike, dokler ta naprava ni znova priključena.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Drugi zvoki</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Toni za zasedeno številko, končan klic in klic, sprejet namesto vas.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Sprememba katere koli od teh nastavitev začne veljati takoj, med klicem in zunaj njega.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Nazaj na sistemske naprave, ton zvonjenja, s katerim je prišel telefon, in začetne glasnosti</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzete</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Zvočni formati</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Ponujeni v tem vrstnem redu. Druga stran izbere med tem, kar ponudite.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>širokopasovno</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Ti se dogovorijo ob začetku klica, zato sprememba velja od naslednjega klica.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Čakajoči klic</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Kaj se zgodi, ko vas nekdo kliče, medtem ko ste že v klicu. Interkomski poziv z vaše centrale vedno pride skozi — tako klic, opravljen s plošče CTI, doseže ta telefon.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Samodejno klicanje</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Ko klic ne uspe, kartica ponudi, da kliče znova, dokler ne uspe.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Čakanje med poskusi: %n sekunda</numerusform>
            <numerusform>Čakanje med poskusi: %n sekundi</numerusform>
            <numerusform>Čakanje med poskusi: %n sekunde</numerusform>
            <numerusform>Čakanje med poskusi: %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Odnehaj po: %n minuti</numerusform>
            <numerusform>Odnehaj po: %n minutah</numerusform>
            <numerusform>Odnehaj po: %n minutah</numerusform>
            <numerusform>Odnehaj po: %n minutah</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Dnevnik klicev je dokaz, zato se iz njega nič ne odstrani, razen če to določite tukaj.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Obdobje hrambe</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Počisti zgodovino klicev</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Izbriše vse klice naenkrat, ne glede na zgornje obdobje.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Želite počistiti zgodovino klicev?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Vsi klici se izbrišejo. Nič drugega ni prizadeto.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Računi</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Naprave</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Klici</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Stiki in klici</translation>
    </message>
</context>
</TS>
