<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Helista</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Vasta</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Ootele</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Tühista vaigistus</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Vaigista</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Jätka salvestamist</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Peata salvestamine</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Suuna…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Ühenda kõnega %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Ühenda kõik</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Eralda</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Helista liinilt %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Mitte segada“ on sees — kõigist sissetulevatest kõnedest keeldutakse. Klõpsake väljalülitamiseks.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Mitte segada: keeldu kõigist sissetulevatest kõnedest</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Peatatud</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Kuulamine</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konverents</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Kas salvestada see kõne?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Mitte seda</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Suunas: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>%1 heliseb…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Suunamine: %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>hoiab teid ootel</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Jätka salvestamist</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Peata salvestamine</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vasta</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Lükka tagasi</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Tühista vaigistus</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Vaigista</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Ootele</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Lõpeta kõik</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Suuna…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Ühenda kõnega %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Ühenda kõik</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Eralda</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Peida klahvistik</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klahvistik</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Mitte siis, kui kõne on ootel.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Proovi edasi</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Lõpeta proovimine</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Klahvid ei jõua kuhugi, kuni teid ootel hoitakse.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Teie mikrofon on välja lülitatud.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Tühista suunamine</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Sissetulev kõne</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Pane ootele ja vasta</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Lõpeta ja vasta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Kõnes: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Ootele</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Lükka tagasi</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Helista</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Helista</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Tühjenda number</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Näita viimaseid kõnesid</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Peida viimased kõned</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Peida valimisklahvid</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Näita valimisklahve</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Ühtegi heliseadet ei saanud avada: kõned on siin hääletud.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Proovin varsti uuesti.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>See telefon pole veel seadistatud. Avage seaded, et lisada oma konto.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Helista liinilt %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Mitte segada</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Mitte segada“ on sees — kõigist sissetulevatest kõnedest keeldutakse. Klõpsake väljalülitamiseks.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Mitte segada: keeldu kõigist sissetulevatest kõnedest</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Rohkem</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>See ühendub niipea, kui võrk on olemas.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Vastamata</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Tagasi lükatud</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Sissetulevad</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Väljuvad</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Kõik kõned</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Sissetulev</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Väljuv</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Vastamata</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Ei vastatud</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Tagasi lükatud</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Hõivatud või tagasi lükatud</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Vastati mujal</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ei läinud läbi</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Keskjaam vastas</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Vastati automaatselt</translation>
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
        <translation>Eile, %1</translation>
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
            <numerusform>%n katse</numerusform>
            <numerusform>%n katset</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — seda liini pole enam; kõne läheb välja praeguselt liinilt</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Kõneajalugu ei saa avada, seega ei saa viimaseid kõnesid näidata. Telefon töötab tavapäraselt.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Sisestatule ei vasta ükski kõne.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Sellist liiki kõnesid veel pole.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Kõnesid veel pole. Iga tehtud või vastu võetud kõne on siin loetletud.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tühjenda otsing</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Näita varasemaid kõnesid</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Lisa kontaktidesse</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Kuula salvestist</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Kustuta see kõne</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Helista</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Kas kustutada see kõne?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Kõne numbriga %1 eemaldatakse ajaloost ja seda ei saa tagasi tuua. Selle salvestis, kui see on olemas, jääb kogusse.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Kontod</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Kontosid veel pole. Lisage see, mille teie teenusepakkuja või administraator teile andis.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Kasuta seda kontot</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkesta ühendus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ühenda</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Liiguta alla</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Selles arvutis ei saanud ühtegi heliseadet avada, seega on kõned hääletud: midagi teie öeldust ei saadeta ja midagi teise poole öeldust ei kuule. Ühendage seade ja käivitage telefon uuesti.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Kasutusel on teie süsteemi mikrofon, kuni see uuesti ühendatakse.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Öelge midagi — see liigub, kui mikrofon teid kuuleb.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Helitugevus</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Kõlarid</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Mitte kõne ajal</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Kasutusel on teie süsteemi kõlarid, kuni need uuesti ühendatakse</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Helin</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Helise oma heliga</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Valige helin</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Helifailid (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Sama mis kõlarid</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Helin läheb teie kõlaritesse, kuni see seade uuesti ühendatakse.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Muud helid</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Toonid hõivatud numbri, lõppenud kõne ja teie eest vastatud kõne jaoks.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Nende muutmine rakendub kohe, nii kõne ajal kui ka väljaspool seda.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Tagasi süsteemi enda seadmete, telefoniga kaasa tulnud helina ja algsete helitugevuste juurde</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeseaded</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Helivormingud</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Pakutakse selles järjekorras. Teine pool valib pakutu hulgast.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>lairiba</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Liiguta alla</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Need lepitakse kokku kõne alguses, seega rakendub muudatus teie järgmisest kõnest.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Koputus</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Mis juhtub, kui keegi helistab ajal, kui olete juba kõnes. Teie enda keskjaama sisekõne tuleb alati läbi — nii jõuab CTI-paneelilt tehtud kõne selle telefonini.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automaatne valimine</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Kui kõne ei lähe läbi, pakub kaart valimist jätkata, kuni see õnnestub.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Oota katsete vahel: %n sekund</numerusform>
            <numerusform>Oota katsete vahel: %n sekundit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Loobu pärast: %n minut</numerusform>
            <numerusform>Loobu pärast: %n minutit</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Kõnelogi on tõend, seega ei eemaldata sellest midagi, kui te seda siin ei ütle.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Säilitusaeg</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Tühjenda kõneajalugu</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Kustutab kõik kõned korraga, sõltumata ülaltoodud ajast.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Kas tühjendada kõneajalugu?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Kõik kõned kustutatakse. Midagi muud see ei mõjuta.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Kontod</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Seadmed</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Kõned</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontaktid ja kõned</translation>
    </message>
</context>
</TS>
