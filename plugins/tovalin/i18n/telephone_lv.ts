<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Zvanīt</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Atsākt</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Aizturēt</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ieslēgt mikrofonu</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Izslēgt mikrofonu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ierakstīt</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Atsākt ierakstīšanu</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauzēt ierakstīšanu</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Pārsūtīt…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Apvienot ar %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Apvienot visus</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Sadalīt</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Zvans no %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Režīms „Netraucēt“ ir ieslēgts — visi ienākošie zvani tiek atteikti. Noklikšķiniet, lai to izslēgtu.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Netraucēt: atteikt visus ienākošos zvanus</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Pauzēts</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Klausās</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Ierakstīt šo zvanu?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ierakstīt</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ne šo</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Pārsūtīja %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Zvana %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Pārsūta uz %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>jūs aiztur</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Atsākt ierakstīšanu</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauzēt ierakstīšanu</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ieslēgt mikrofonu</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Izslēgt mikrofonu</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Atsākt</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Aizturēt</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Beigt visus</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Pārsūtīt…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Apvienot ar %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Apvienot visus</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Sadalīt</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Slēpt tastatūru</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatūra</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ne tad, kad zvans ir aizturēts.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Turpināt mēģināt</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Pārtraukt mēģināt</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Kamēr otra puse jūs aiztur, taustiņi nekur nenonāk.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Jūsu mikrofons ir izslēgts.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Atcelt pārsūtīšanu</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Ienākošs zvans</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Aizturēt un atbildēt</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Beigt un atbildēt</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Saruna ar %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Atsākt</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Aizturēt</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zvanīt</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Zvanīt</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Notīrīt numuru</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Rādīt pēdējos zvanus</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Slēpt pēdējos zvanus</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Slēpt numura taustiņus</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Rādīt numura taustiņus</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nevienu skaņas ierīci neizdevās atvērt: zvani šeit ir bez skaņas.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Drīz mēģinās vēlreiz.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Šis tālrunis vēl nav iestatīts. Atveriet iestatījumus, lai pievienotu savu kontu.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Zvans no %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Netraucēt</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Režīms „Netraucēt“ ir ieslēgts — visi ienākošie zvani tiek atteikti. Noklikšķiniet, lai to izslēgtu.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Netraucēt: atteikt visus ienākošos zvanus</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Vairāk</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Savienojums tiks izveidots, tiklīdz būs tīkls.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Neatbildētie</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Noraidītie</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Ienākošie</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Izejošie</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Visi zvani</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Ienākošs</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Izejošs</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Neatbildēts</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Neatbildēja</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Noraidīts</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Aizņemts vai noraidīts</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Atbildēja cits</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Neizdevās savienot</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Atbildēja centrāle</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Atbildēts automātiski</translation>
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
        <translation>Vakar, %1</translation>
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
            <numerusform>%n mēģinājums</numerusform>
            <numerusform>%n mēģinājumi</numerusform>
            <numerusform>%n mēģinājumu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — šīs līnijas vairs nav; zvans tiek veikts no pašreizējās</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Zvanu vēsturi nevar atvērt, tāpēc pēdējos zvanus nevar parādīt. Tālrunis darbojas kā parasti.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Ierakstītajam neatbilst neviens zvans.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Šāda veida zvanu vēl nav.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Zvanu vēl nav. Šeit būs uzskaitīts katrs zvans, ko veicat vai saņemat.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Notīrīt meklēšanu</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Rādīt agrākos zvanus</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Pievienot kontaktiem</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Noklausīties ierakstu</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Dzēst šo zvanu</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zvanīt</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Dzēst šo zvanu?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Zvans uz %1 tiks izņemts no vēstures, un to nevarēs atgūt. Tā ieraksts, ja tāds ir, paliek bibliotēkā.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Kontu vēl nav. Pievienojiet to, ko jums izsniedza pakalpojumu sniedzējs vai administrators.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Izmantot šo kontu</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Atvienot</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Savienot</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Šajā datorā neizdevās atvērt nevienu skaņas ierīci, tāpēc zvani ir bez skaņas: nekas no jūsu teiktā netiek nosūtīts un nekas no otras puses teiktā nav dzirdams. Pievienojiet ierīci un palaidiet tālruni vēlreiz.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofons</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Kamēr šis nav atkal pievienots, tiek izmantots sistēmas mikrofons.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Pasakiet kaut ko — šis kustas, kad mikrofons jūs dzird.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Skaļums</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Skaļruņi</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne zvana laikā</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Pārbaudīt</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Kamēr šie nav atkal pievienoti, tiek izmantoti sistēmas skaļruņi</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Zvana signāls</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Zvanīt ar savu skaņu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Izvēlieties zvana signālu</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Skaņas faili (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Tāpat kā skaļruņi</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Kamēr šī ierīce nav atkal pievienota, zvana signāls skan skaļruņos.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Citas skaņas</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Toņi aizņemtam numuram, beigušamies zvanam un zvanam, uz kuru atbildēts jūsu vietā.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Jebkura no šiem iestatījumiem maiņa stājas spēkā uzreiz — gan zvana laikā, gan ārpus tā.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Atpakaļ pie sistēmas ierīcēm, tālruņa sākotnējā zvana signāla un sākotnējiem skaļumiem</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Audio formāti</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Piedāvāti šādā secībā. Otra puse izvēlas no tā, ko piedāvājat.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>platjoslas</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Par tiem vienojas zvana sākumā, tāpēc izmaiņas stājas spēkā no nākamā zvana.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Zvana gaidīšana</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Kas notiek, ja kāds zvana, kamēr jau esat zvanā. Iekšējā sakaru izsaukums no jūsu pašu centrāles vienmēr tiek cauri — tā šo tālruni sasniedz zvans, kas veikts no CTI paneļa.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automātiskā zvanīšana</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Ja zvans nevar savienoties, kartīte piedāvā turpināt zvanīt, līdz izdodas.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Gaidīt starp mēģinājumiem: %n sekundi</numerusform>
            <numerusform>Gaidīt starp mēģinājumiem: %n sekundes</numerusform>
            <numerusform>Gaidīt starp mēģinājumiem: %n sekunžu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Padoties pēc: %n minūtes</numerusform>
            <numerusform>Padoties pēc: %n minūtēm</numerusform>
            <numerusform>Padoties pēc: %n minūtēm</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Zvanu žurnāls ir pierādījums, tāpēc no tā nekas netiek izņemts, ja vien jūs to šeit nenorādāt.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Glabāšanas periods</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Notīrīt zvanu vēsturi</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Dzēš visus zvanus uzreiz, neatkarīgi no augstāk norādītā perioda.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Notīrīt zvanu vēsturi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Visi zvani tiek dzēsti. Nekas cits netiek ietekmēts.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Ierīces</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Zvani</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakti un zvani</translation>
    </message>
</context>
</TS>
