<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Ta imot</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Opphev demping</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Fortsett opptaket</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sett opptaket på pause</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Sett over…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå sammen med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå sammen alle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Del opp</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring fra %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Ikke forstyrr er på — alle innkommende anrop avvises. Klikk for å slå det av.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ikke forstyrr: avvis alle innkommende anrop</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Lytter</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferanse</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Ta opp dette anropet?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ikke dette</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Satt over av %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Ringer til %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Setter over til %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>har satt deg på vent</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Fortsett opptaket</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sett opptaket på pause</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ta imot</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Opphev demping</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Legg på alle</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Sett over…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå sammen med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå sammen alle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Del opp</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Skjul tastaturet</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ikke mens anropet er på vent.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Fortsett å prøve</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Slutt å prøve</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tastene går ingen steder mens du er satt på vent.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Mikrofonen din er av.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Ta tilbake</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Innkommende anrop</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Sett på vent og ta imot</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Avslutt og ta imot</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>I samtale med %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Tøm nummeret</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Vis de siste anropene</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skjul de siste anropene</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skjul nummertastene</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Vis nummertastene</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Ingen lydenhet kunne åpnes: anrop er stille her.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Prøver igjen snart.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Denne telefonen er ikke satt opp ennå. Åpne Innstillinger for å legge til kontoen din.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring fra %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ikke forstyrr</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Ikke forstyrr er på — alle innkommende anrop avvises. Klikk for å slå det av.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ikke forstyrr: avvis alle innkommende anrop</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Den kobler til så snart det finnes et nettverk.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Tapte</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Avviste</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Innkommende</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle anrop</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Innkommende</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Tapt</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Intet svar</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Avvist</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Opptatt eller avvist</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Besvart et annet sted</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gikk ikke gjennom</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Besvart av sentralen</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Tatt imot automatisk</translation>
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
        <translation>I går, %1</translation>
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
            <numerusform>%n forsøk</numerusform>
            <numerusform>%n forsøk</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — denne linjen finnes ikke lenger; anropet går ut på den gjeldende</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Anropshistorikken kan ikke åpnes, så nylige anrop kan ikke vises. Telefonen virker som vanlig.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Ingen anrop passer med det du skrev.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ingen anrop av den typen ennå.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ingen anrop ennå. Alle anrop du ringer eller tar imot, vises her.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tøm søket</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Vis tidligere anrop</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Legg til i kontakter</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Lytt til opptaket</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Slett dette anropet</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Slette dette anropet?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Anropet til %1 forsvinner fra historikken og kan ikke hentes tilbake. Et opptak av det, hvis det finnes, blir værende i biblioteket.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Kontoer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ingen kontoer ennå. Legg til den leverandøren eller administratoren din ga deg.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Bruk denne kontoen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Ingen lydenhet kunne åpnes på denne datamaskinen, så anrop er stille: ingenting du sier, sendes, og ingenting den andre siden sier, høres. Koble til en og start telefonen på nytt.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Systemets mikrofon brukes til denne kobles til igjen.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Si noe — denne beveger seg når mikrofonen hører deg.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Høyttalere</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ikke mens et anrop er oppe</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Systemets høyttalere brukes til disse kobles til igjen</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ringetone</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Ring med en egen lyd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Velg en ringetone</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Lydfiler (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Samme som høyttalerne</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Ringingen går til høyttalerne til denne enheten kobles til igjen.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Andre lyder</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonene for et opptatt nummer, et anrop som er avsluttet, og et anrop som er tatt imot for deg.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Endringer i noen av disse trer i kraft med en gang, både under og utenfor et anrop.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Tilbake til systemets egne enheter, ringetonen telefonen fulgte med, og volumene den startet med</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Lydformater</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Tilbys i denne rekkefølgen. Den andre enden velger blant det du tilbyr.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>bredbånd</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Disse avtales når et anrop starter, så en endring gjelder fra neste anrop.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Samtale venter</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Hva som skjer når noen ringer mens du allerede er i en samtale. En intercom-oppkalling fra din egen sentral kommer alltid gjennom — det er slik et anrop som ringes fra et CTI-panel, når fram til denne telefonen.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatisk oppringing</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Når et anrop ikke kommer gjennom, tilbyr kortet å fortsette å ringe til det gjør det.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Vent mellom forsøk: %n sekund</numerusform>
            <numerusform>Vent mellom forsøk: %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Gi opp etter: %n minutt</numerusform>
            <numerusform>Gi opp etter: %n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>En anropslogg er dokumentasjon, så ingenting fjernes fra den med mindre du sier det her.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Lagringstid</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Tøm anropshistorikken</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Sletter alle anrop på én gang, uansett hva tidsrommet ovenfor sier.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Tømme anropshistorikken?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Alle anrop slettes. Ingenting annet berøres.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Kontoer</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrop</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakter og anrop</translation>
    </message>
</context>
</TS>
