<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Pozovi</translation>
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
        <translation>Isključi mikrofon</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimi</translation>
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
        <translation>Prebaci…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spoji sa: %1</translation>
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
        <translation>„Ne uznemiravaj“ je uključeno — svaki dolazni poziv se odbija. Kliknite da ga isključite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne uznemiravaj: odbij svaki dolazni poziv</translation>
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
        <translation>Sluša</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferencija</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Snimiti ovaj poziv?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ne ovaj</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Prebacio: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Zvoni: %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Prebacivanje na %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vas je stavio na čekanje</translation>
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
        <translation>Isključi mikrofon</translation>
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
        <translation>Prebaci…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spoji sa: %1</translation>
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
        <translation>Sakrij tastaturu</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatura</translation>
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
        <translation>Prestani da pokušavaš</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tasteri ne deluju dok vas sagovornik drži na čekanju.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Mikrofon vam je isključen.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Otkaži prebacivanje</translation>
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
        <translation>U razgovoru sa: %1</translation>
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
        <translation>Istorija</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pozovi</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Pozovi</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Obriši broj</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Prikaži poslednje pozive</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Sakrij poslednje pozive</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Sakrij tastere za biranje</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Prikaži tastere za biranje</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nijedan zvučni uređaj nije mogao da se otvori: pozivi su ovde bez zvuka.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Uskoro ponovni pokušaj.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ovaj telefon još nije podešen. Otvorite podešavanja da biste dodali nalog.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Poziv od: %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne uznemiravaj</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Ne uznemiravaj“ je uključeno — svaki dolazni poziv se odbija. Kliknite da ga isključite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne uznemiravaj: odbij svaki dolazni poziv</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Još</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Povezaće se čim bude mreže.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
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
        <translation>Javio se neko drugi</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Poziv nije prošao</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Javila se centrala</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Javljeno automatski</translation>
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
        <translation>Juče, %1</translation>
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
        <translation>%1 — ova linija više ne postoji; poziv ide preko trenutne</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Istorija poziva ne može da se otvori, pa nedavni pozivi ne mogu da se prikažu. Telefon radi kao i obično.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Nijedan poziv ne odgovara onome što ste uneli.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Još nema poziva te vrste.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Još nema poziva. Svaki poziv koji uputite ili primite biće naveden ovde.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Obriši pretragu</translation>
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
        <translation>Preslušaj snimak</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Obriši ovaj poziv</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pozovi</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Obrisati ovaj poziv?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Poziv ka %1 uklanja se iz istorije i ne može da se vrati. Njegov snimak, ako postoji, ostaje u biblioteci.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Nalozi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Još nema naloga. Dodajte onaj koji vam je dao dobavljač ili administrator.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Koristi ovaj nalog</translation>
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
        <translation>Pomeri nagore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomeri nadole</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Nijedan zvučni uređaj na ovom računaru nije mogao da se otvori, pa su pozivi bez zvuka: ništa što kažete se ne šalje i ništa što druga strana kaže se ne čuje. Priključite uređaj i ponovo pokrenite telefon.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Koristi se sistemski mikrofon dok se ovaj ponovo ne priključi.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Kažite nešto — ovo se pomera kada vas mikrofon čuje.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Jačina</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Zvučnici</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne dok je poziv u toku</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Proveri</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Koriste se sistemski zvučnici dok se ovi ponovo ne priključe</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Melodija zvona</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Zvoni sopstvenim zvukom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Izaberite melodiju zvona</translation>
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
        <translation>Zvono ide na zvučnike dok se ovaj uređaj ponovo ne priključi.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Ostali zvukovi</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonovi za zauzet broj, završen poziv i poziv na koji se telefon javio umesto vas.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Svaka izmena ovde deluje odmah, i tokom poziva i van njega.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Nazad na sistemske uređaje, melodiju zvona koja je došla uz telefon i početne jačine zvuka</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Audio formati</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Nude se ovim redom. Druga strana bira između ponuđenih.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>širokopojasni</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomeri nagore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomeri nadole</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Dogovaraju se na početku poziva, pa izmena važi od sledećeg poziva.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Poziv na čekanju</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Šta se dešava kada neko zove dok ste već u razgovoru. Interkom poziv vaše centrale uvek prolazi — tako poziv upućen sa CTI panela stiže do ovog telefona.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatsko biranje</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Kada poziv ne može da prođe, kartica nudi da se bira sve dok ne prođe.</translation>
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
            <numerusform>Odustani posle: %n minut</numerusform>
            <numerusform>Odustani posle: %n minuta</numerusform>
            <numerusform>Odustani posle: %n minuta</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Evidencija poziva je dokaz, pa se iz nje ništa ne uklanja osim ako to ovde ne kažete.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Period čuvanja</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Očisti istoriju poziva</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Briše sve pozive odjednom, bez obzira na period iznad.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Očistiti istoriju poziva?</translation>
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
        <translation>Nalozi</translation>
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
