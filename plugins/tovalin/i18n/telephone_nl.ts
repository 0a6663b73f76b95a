<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Wacht</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Opname hervatten</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Opname pauzeren</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Doorverbinden…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Samenvoegen met %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Alles samenvoegen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Bellen vanaf %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Niet storen staat aan — elke inkomende oproep wordt geweigerd. Klik om het uit te schakelen.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Niet storen: elke inkomende oproep weigeren</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Luistert mee</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Deze oproep opnemen?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Deze niet</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Doorverbonden door %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>%1 wordt gebeld…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Doorverbinden naar %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>heeft je in de wacht gezet</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Opname hervatten</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Opname pauzeren</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Wacht</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Alles ophangen</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Doorverbinden…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Samenvoegen met %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Alles samenvoegen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Toetsenblok verbergen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenblok</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Niet terwijl de oproep in de wacht staat.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Blijven proberen</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Stoppen met proberen</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Toetsen komen nergens aan zolang je in de wacht staat.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Je microfoon staat uit.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Terugnemen</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Inkomende oproep</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>In de wacht zetten en aannemen</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Beëindigen en aannemen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>In gesprek met %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Wacht</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Het nummer wissen</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>De laatste oproepen tonen</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>De laatste oproepen verbergen</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>De kiestoetsen verbergen</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>De kiestoetsen tonen</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Er kon geen geluidsapparaat worden geopend: oproepen zijn hier stil.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Straks wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Deze telefoon is nog niet ingesteld. Open Instellingen om je account toe te voegen.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Bellen vanaf %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Niet storen staat aan — elke inkomende oproep wordt geweigerd. Klik om het uit te schakelen.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Niet storen: elke inkomende oproep weigeren</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Hij maakt verbinding zodra er een netwerk is.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle oproepen</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Niet aangenomen</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Bezet of geweigerd</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Elders aangenomen</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Niet doorgekomen</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Aangenomen door de centrale</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Automatisch aangenomen</translation>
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
        <translation>Gisteren, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n poging</numerusform>
            <numerusform>%n pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — deze lijn bestaat niet meer; de oproep gaat via de huidige</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>De oproepgeschiedenis kan niet worden geopend, dus recente oproepen kunnen niet worden getoond. De telefoon werkt gewoon.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Geen oproepen komen overeen met wat je typte.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Nog geen oproepen van die soort.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Nog geen oproepen. Elke oproep die je doet of aanneemt, komt hier te staan.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>De zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Eerdere oproepen tonen</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Aan contacten toevoegen</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>De opname beluisteren</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Deze oproep verwijderen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Deze oproep verwijderen?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>De oproep naar %1 verdwijnt uit de geschiedenis en kan niet worden teruggehaald. Een opname ervan, als die er is, blijft in de bibliotheek.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Nog geen accounts. Voeg het account toe dat je aanbieder of beheerder je heeft gegeven.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Dit account gebruiken</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Op deze computer kon geen geluidsapparaat worden geopend, dus oproepen zijn stil: niets wat je zegt wordt verstuurd en niets wat de andere kant zegt wordt gehoord. Sluit er een aan en start de telefoon opnieuw.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>De microfoon van je systeem wordt gebruikt tot deze weer is aangesloten.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Zeg iets — dit beweegt wanneer de microfoon je hoort.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Luidsprekers</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Niet tijdens een oproep</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>De luidsprekers van je systeem worden gebruikt tot deze weer zijn aangesloten</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Bellen met een eigen geluid</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Een beltoon kiezen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Geluidsbestanden (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Zoals de luidsprekers</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>De beltoon gaat naar je luidsprekers tot dit apparaat weer is aangesloten.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Andere geluiden</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>De tonen voor een bezet nummer, een beëindigde oproep en een oproep die voor je is aangenomen.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Het wijzigen van een van deze werkt meteen, tijdens een oproep en daarbuiten.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Terug naar de eigen apparaten van het systeem, de beltoon waarmee de telefoon geleverd werd, en de volumes waarmee hij begon</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Audioformaten</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Aangeboden in deze volgorde. De andere kant kiest uit wat je aanbiedt.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>breedband</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Deze worden afgesproken als een oproep begint, dus een wijziging geldt vanaf je volgende oproep.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Wisselgesprek</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Wat er gebeurt als iemand belt terwijl je al in gesprek bent. Een intercomoproep van je eigen centrale komt altijd door — zo bereikt een oproep die vanuit een CTI-paneel is gedaan deze telefoon.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatisch kiezen</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Als een oproep niet doorkomt, biedt de kaart aan om te blijven kiezen tot het lukt.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Wachten tussen pogingen: %n seconde</numerusform>
            <numerusform>Wachten tussen pogingen: %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Opgeven na: %n minuut</numerusform>
            <numerusform>Opgeven na: %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Een oproeplogboek is bewijs, dus er wordt niets uit verwijderd tenzij je dat hier zegt.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Bewaartermijn</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>De oproepgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Verwijdert alle oproepen in één keer, wat de termijn hierboven ook zegt.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>De oproepgeschiedenis wissen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Elke oproep wordt verwijderd. Verder verandert er niets.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Oproepen</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contacten en oproepen</translation>
    </message>
</context>
</TS>
