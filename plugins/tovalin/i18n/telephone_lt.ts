<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Skambinti</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Atsiliepti</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sulaikyti</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Įjungti mikrofoną</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Nutildyti</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Tęsti įrašymą</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pristabdyti įrašymą</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Perduoti…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Sujungti su %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Sujungti visus</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Atskirti</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Skambutis iš %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Įjungta „Netrukdyti“ — kiekvienas įeinantis skambutis atmetamas. Spustelėkite, kad išjungtumėte.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Netrukdyti: atmesti kiekvieną įeinantį skambutį</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Pristabdyta</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Klausomasi</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferencija</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Įrašyti šį skambutį?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Šio ne</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Perdavė %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Skambinama %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Perduodama %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>sulaikė jus</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Tęsti įrašymą</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pristabdyti įrašymą</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atsiliepti</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Įjungti mikrofoną</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Nutildyti</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sulaikyti</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Baigti visus</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Perduoti…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Sujungti su %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Sujungti visus</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Atskirti</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Slėpti klaviatūrą</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klaviatūra</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ne tada, kai skambutis sulaikytas.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Bandyti toliau</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Nebebandyti</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Kol jus sulaikę, klavišai niekur nepatenka.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Jūsų mikrofonas išjungtas.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Atšaukti perdavimą</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Įeinantis skambutis</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Sulaikyti ir atsiliepti</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Baigti ir atsiliepti</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Kalbama su %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sulaikyti</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Skambinti</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Skambinti</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Išvalyti numerį</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Rodyti paskutinius skambučius</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Slėpti paskutinius skambučius</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Slėpti rinkimo klavišus</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Rodyti rinkimo klavišus</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nepavyko atverti nė vieno garso įrenginio: skambučiai čia tylūs.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Netrukus bandoma dar kartą.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Šis telefonas dar nenustatytas. Atverkite nustatymus ir pridėkite savo paskyrą.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Skambutis iš %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Netrukdyti</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Įjungta „Netrukdyti“ — kiekvienas įeinantis skambutis atmetamas. Spustelėkite, kad išjungtumėte.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Netrukdyti: atmesti kiekvieną įeinantį skambutį</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daugiau</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Prisijungs, kai tik bus tinklas.</translation>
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
        <translation>Praleisti</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Įeinantys</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Išeinantys</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Visi skambučiai</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Įeinantis</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Išeinantis</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Praleistas</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Neatsiliepė</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Atmestas</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Užimta arba atmestas</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Atsiliepta kitur</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nepavyko prisiskambinti</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Atsiliepė stotis</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Atsiliepta automatiškai</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min. %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Vakar, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>MMMM d &apos;d.&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n bandymas</numerusform>
            <numerusform>%n bandymai</numerusform>
            <numerusform>%n bandymų</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — šios linijos nebėra; skambinama dabartine linija</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Skambučių istorijos nepavyko atverti, todėl paskutinių skambučių parodyti negalima. Telefonas veikia kaip įprasta.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Nėra skambučių, atitinkančių tai, ką įvedėte.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Tokių skambučių dar nėra.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Skambučių dar nėra. Čia bus išvardytas kiekvienas jūsų atliktas ar priimtas skambutis.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Išvalyti paiešką</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Rodyti ankstesnius skambučius</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Pridėti prie kontaktų</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Klausytis įrašo</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Ištrinti šį skambutį</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Skambinti</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Ištrinti šį skambutį?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Skambutis %1 pašalinamas iš istorijos, ir jo nebeįmanoma susigrąžinti. Jo įrašas, jei yra, lieka bibliotekoje.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Paskyros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Paskyrų dar nėra. Pridėkite tą, kurią jums suteikė teikėjas ar administratorius.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Naudoti šią paskyrą</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Šiame kompiuteryje nepavyko atverti nė vieno garso įrenginio, todėl skambučiai tylūs: niekas, ką sakote, nesiunčiama, ir nieko, ką sako kita pusė, negirdėti. Prijunkite įrenginį ir vėl paleiskite telefoną.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofonas</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Kol šis neprijungtas iš naujo, naudojamas jūsų sistemos mikrofonas.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Pasakykite ką nors — tai juda, kai mikrofonas jus girdi.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Garsumas</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Garsiakalbiai</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne skambučio metu</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Išbandyti</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Kol šie neprijungti iš naujo, naudojami jūsų sistemos garsiakalbiai</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Skambučio melodija</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Skambėti savo garsu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Sustabdyti</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Pasirinkite skambučio melodiją</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Garso failai (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Kaip garsiakalbiai</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Kol šis įrenginys neprijungtas iš naujo, skambutis skamba jūsų garsiakalbiuose.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Kiti garsai</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Užimto numerio, pasibaigusio skambučio ir už jus atsiliepto skambučio tonai.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Bet kurio iš jų pakeitimas įsigalioja iš karto — ir skambučio metu, ir be jo.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Grąžinti sistemos įrenginius, su telefonu pateiktą skambučio melodiją ir pradinius garsumus</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Garso formatai</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Siūlomi šia tvarka. Kita pusė renkasi iš to, ką siūlote.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>plačiajuostis</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Dėl jų susitariama skambučio pradžioje, todėl pakeitimas taikomas nuo kito skambučio.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Laukiantis skambutis</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Kas vyksta, kai kas nors skambina, kai jau kalbate. Vidinio ryšio kvietimas iš jūsų stoties visada praeina — taip šį telefoną pasiekia skambutis, atliktas iš CTI skydelio.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatinis rinkimas</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Kai skambutis neprisiskambina, kortelė pasiūlo rinkti numerį tol, kol pavyks.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Laukti tarp bandymų: %n sekundę</numerusform>
            <numerusform>Laukti tarp bandymų: %n sekundes</numerusform>
            <numerusform>Laukti tarp bandymų: %n sekundžių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Nebebandyti po: %n minutės</numerusform>
            <numerusform>Nebebandyti po: %n minučių</numerusform>
            <numerusform>Nebebandyti po: %n minučių</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Skambučių žurnalas yra įrodymas, todėl iš jo niekas nepašalinama, nebent čia taip nurodysite.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Saugojimo laikotarpis</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Išvalyti skambučių istoriją</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Ištrina visus skambučius iš karto, kad ir kas nurodyta aukščiau esančiame laikotarpyje.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Išvalyti skambučių istoriją?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Ištrinamas kiekvienas skambutis. Niekas kita nepaveikiama.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Paskyros</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Įrenginiai</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Skambučiai</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontaktai ir skambučiai</translation>
    </message>
</context>
</TS>
