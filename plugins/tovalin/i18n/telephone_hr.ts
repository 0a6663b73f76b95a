<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Nazovi</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Javi se</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Uključi mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nastavi snimanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauziraj snimanje</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Prespoji…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spoji s: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spoji sve</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdvoji</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Poziv od: %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Uključeno je Ne ometaj — svaki se dolazni poziv odbija. Kliknite da isključite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne ometaj: odbij svaki dolazni poziv</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Pauzirano</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Sluša se</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferencija</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Snimati ovaj poziv?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimaj</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ne ovaj</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Prespojio: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Zvoni %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Prespajanje na %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>drži vas na čekanju</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nastavi snimanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauziraj snimanje</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Javi se</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Uključi mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Prekini sve</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Prespoji…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spoji s: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spoji sve</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdvoji</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Sakrij tipkovnicu</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tipkovnica</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ne dok je poziv na čekanju.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Pokušavaj i dalje</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Prestani pokušavati</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tipke ne stižu nikamo dok vas drže na čekanju.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Vaš je mikrofon isključen.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Otkaži prespajanje</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Dolazni poziv</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Zadrži i javi se</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Završi i javi se</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>U pozivu s: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Nazovi</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Nazovi</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Očisti broj</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Prikaži posljednje pozive</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Sakrij posljednje pozive</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Sakrij tipke za biranje</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Prikaži tipke za biranje</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nijedan zvučni uređaj nije se mogao otvoriti: pozivi su ovdje bez zvuka.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Uskoro novi pokušaj.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ovaj telefon još nije postavljen. Otvorite Postavke i dodajte svoj račun.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Poziv od: %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne ometaj</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Uključeno je Ne ometaj — svaki se dolazni poziv odbija. Kliknite da isključite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne ometaj: odbij svaki dolazni poziv</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Povezat će se čim bude mreže.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Propušteni</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Odbijeni</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Dolazni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Odlazni</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Svi pozivi</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Dolazni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Odlazni</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Propušten</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Bez odgovora</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odbijen</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Zauzeto ili odbijeno</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Javio se netko drugi</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nije uspio</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Javila se centrala</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Automatski javljen</translation>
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
        <translation>Jučer, %1</translation>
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
            <numerusform>%n pokušaj</numerusform>
            <numerusform>%n pokušaja</numerusform>
            <numerusform>%n pokušaja</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — ove linije više nema; poziv ide preko trenutne</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Povijest poziva ne može se otvoriti, pa se nedavni pozivi ne mogu prikazati. Telefon radi kao i obično.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Nijedan poziv ne odgovara onome što ste upisali.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Još nema takvih poziva.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Još nema poziva. Svaki poziv koji uputite ili primite bit će naveden ovdje.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Prikaži ranije pozive</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Dodaj u kontakte</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Poslušaj snimku</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Izbriši ovaj poziv</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Nazovi</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Izbrisati ovaj poziv?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Poziv prema %1 uklanja se iz povijesti i ne može se vratiti. Njegova snimka, ako postoji, ostaje u knjižnici.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Još nema računa. Dodajte onaj koji vam je dao pružatelj usluge ili administrator.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Koristi ovaj račun</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini vezu</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Na ovom se računalu nije mogao otvoriti nijedan zvučni uređaj, pa su pozivi bez zvuka: ništa što kažete ne šalje se i ništa što kaže druga strana ne čuje se. Priključite uređaj i ponovno pokrenite telefon.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Mikrofon sustava koristi se dok se ovaj ponovno ne priključi.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Recite nešto — ovo se pomiče kad vas mikrofon čuje.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Glasnoća</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Zvučnici</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne dok je poziv u tijeku</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Isprobaj</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Zvučnici sustava koriste se dok se ovi ponovno ne priključe</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Melodija zvona</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Zvoni vlastitim zvukom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Odaberite melodiju zvona</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Zvučne datoteke (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Isto kao zvučnici</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Zvono ide na vaše zvučnike dok se ovaj uređaj ponovno ne priključi.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Ostali zvukovi</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonovi za zauzet broj, završen poziv i poziv na koji se telefon javio umjesto vas.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Promjena bilo čega od ovoga djeluje odmah, i tijekom poziva i izvan njega.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Natrag na uređaje sustava, melodiju zvona s kojom je telefon stigao i početne glasnoće</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati zadano</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Audioformati</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Nude se ovim redom. Druga strana bira između onoga što ponudite.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>širokopojasni</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Dogovaraju se na početku poziva, pa promjena vrijedi od vašeg sljedećeg poziva.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Poziv na čekanju</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Što se događa kad netko zove dok ste već u pozivu. Interfonski poziv s vaše centrale uvijek prolazi — tako poziv upućen s CTI ploče stiže do ovog telefona.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatsko biranje</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Kad poziv ne može proći, kartica nudi da nastavi birati dok ne prođe.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Čekanje između pokušaja: %n sekunda</numerusform>
            <numerusform>Čekanje između pokušaja: %n sekunde</numerusform>
            <numerusform>Čekanje između pokušaja: %n sekundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Odustani nakon: %n minute</numerusform>
            <numerusform>Odustani nakon: %n minute</numerusform>
            <numerusform>Odustani nakon: %n minuta</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Popis poziva je dokaz, pa se iz njega ništa ne uklanja osim ako to ovdje ne odredite.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Razdoblje čuvanja</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Očisti povijest poziva</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Briše sve pozive odjednom, bez obzira na gore navedeno razdoblje.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Očistiti povijest poziva?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Brišu se svi pozivi. Ništa drugo nije pogođeno.</translation>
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
        <translation>Uređaji</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Pozivi</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakti i pozivi</translation>
    </message>
</context>
</TS>
