<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Tālruni neizdevās palaist.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Pilns ziņojums ir šeit: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kopsavilkums</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Īsumā</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Darbības</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitāte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tēmas</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Pieminēts</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Brīdinājuma zīmes</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tulkojums</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Jautājums</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Ieteikumi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Cits</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>jebkurš no tiem</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Tikai tad, ja visi šie nosacījumi ir patiesi</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kā</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Kurš</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Cik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vērtība</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Dzēst šo nosacījumu</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Pievienot nosacījumu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Darbība</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Uzvedne</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Birka</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ieslēgta</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>atšifrēt to</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>vaicāt modelim</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>pievienot tai birku</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>apstāties un vairs nepildīt kārtulas</translation>
    </message>
    <message>
        <source>is</source>
        <translation>ir</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>satur</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>ir vismaz</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>ir ne vairāk kā</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>tāda ir</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>tādas nav</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorija</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>birkas</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>brīdinājuma zīmes</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>virziens</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>konts</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>ilgums sekundēs</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numurs</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>runātā valoda</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>stunda, kurā tā sākās</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>no kurienes tā nāca</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Ienākošs zvans · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Ienākošs zvans</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Noraidīt</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Notiek ierakstīšana: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Pasakiet pārējiem, ka ierakstāt sarunu. Šis tālrunis to nevar paziņot jūsu vietā.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Savienots</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Savienojas…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Atvienojas…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nav savienots</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Bezsaistē</translation>
    </message>
    <message>
        <source>free</source>
        <translation>brīva</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>zvana</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>sarunā</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>līnija nav reģistrēta</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>vaicā centrālei</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrālē nav tāda numura</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrāle neziņos par šo līniju</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>centrāle neatbild</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serveris noraidīja šo lietotājvārdu vai paroli.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Serveris atteica šim kontam. Pārbaudiet paroli un to, vai kontam ir atļauts reģistrēties no šejienes.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serveris nepazīst šo kontu.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Neizdevās sasniegt serveri. Pārbaudiet adresi, portu un tīklu.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Neizdevās atrast šo servera adresi. Pārbaudiet, vai tajā nav drukas kļūdu.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serveris īslaicīgi nav pieejams.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Servera sertifikātu neizdevās pārbaudīt. Ja servera administrators to izveidoja pats, servera iestatījumos noņemiet atzīmi „Pārbaudīt sertifikātu“.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Kaut kas šajos iestatījumos nav derīgs.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Šī konta paroli neizdevās nolasīt no atslēgu saišķa. Atbloķējiet to un savienojieties vēlreiz.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serveris atteica savienojumu nezināma iemesla dēļ.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (un vēl %n konts)</numerusform>
            <numerusform>%1: %2 (un vēl %n konti)</numerusform>
            <numerusform>%1: %2 (un vēl %n kontu)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Līnija %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Zvana…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Skan zvans…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Ienākošs zvans</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Aizturēts</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Aiztur otra puse</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferencē</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Sarunā</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Pārsūtīts</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Aizņemts</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Noraidīts</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Atbildēja cits</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Neatbildēja</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Neatbildēts zvans</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nav pieejams</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Šeit nav tāda numura</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nav atļauts</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nav kopīga audio formāta</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serveris to nevarēja savienot</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nevarēja sazvanīt</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Nav mikrofona vai skaļruņu</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Neizdevās savienot</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Zvans beidzies</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 ir aizņemts. Jūs atkal esat zvanā.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Numura %1 nav. Jūs atkal esat zvanā.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 neatbildēja. Jūs atkal esat zvanā.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Jūsu serveris tā arī nepaziņoja, kas notika ar šo pārsūtīšanu, un tā ir servera kļūda. Zvans ir atkal pie jums, un pārsūtīšana vēl var izdoties.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Pārsūtīšana neizdevās. Jūs atkal esat zvanā.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>gaida līniju</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>nākamais mēģinājums pēc %n sekundes</numerusform>
            <numerusform>nākamais mēģinājums pēc %n sekundēm</numerusform>
            <numerusform>nākamais mēģinājums pēc %n sekundēm</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>%1. mēģinājums · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nav tīkla</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Gaida, kamēr tiks atbloķēts atslēgu saišķis</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Dzirdama saruna</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne tagad</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ierakstīt</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Vienmēr ierakstīt šo lietotni</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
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
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zvanīt</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Zvanam atbild banerī, un to vada paziņojumu apgabalā.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Zvanam atbild un to vada joslā gar ekrāna malu.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Zvanam atbild un to vada tālruņa logā.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Zvans pēc %n s…</numerusform>
            <numerusform>Zvans pēc %n s…</numerusform>
            <numerusform>Zvans pēc %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Netraucēt — ienākošie zvani tiek atteikti</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izslēgt</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Vairāk</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1“ nav limits, ko var saglabāt. Ierakstiet skaitli, kas lielāks par 0, vai atstājiet lauku tukšu, ja limits nav vajadzīgs; limits paliek iepriekšējais.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>Pievienot izvēlnei?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Šis tālrunis ir viens fails, un darbvirsma to nepalaidīs ar dubultklikšķi. Ieraksts lietotņu izvēlnē ļauj to atrast turpat, kur atrodat citas programmas.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>To vēlāk var mainīt iestatījumu sadaļā „Palaišana“.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Ceļš ir starpliktuvē</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Šomēnes nekas nav apstrādāts.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limits ir sasniegts, tāpēc kārtulas ir apturētas līdz nākamajam mēnesim. Jūs joprojām varat pieprasīt lietas pats.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Lietotne</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Galvenais logs, iestatījumi, ikonas u. c.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pogas</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Pogas blakus numura sastādītājam un to lampiņas</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tveršana</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Sarunas ierakstīšana, kas notiek citā lietotnē</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP trase, mediju statistika un skaitītāji</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalogs</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adrešu grāmata</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrācija</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Lokālā API un tīmekļa āķi</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Mediju krātuve</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Sarunu bibliotēka un cik ilgi tās glabā</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Uzvednes un kārtulas, kas tās iedarbina</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflieris</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Notiekošas sarunas klausīšanās un ieteikumi</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Zvanu ierakstīšana un otras puses informēšana par to</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Tālrunis</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, konti, zvani, numura sastādītājs un zvanu vēsture</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokālā datubāze</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Datubāze, ko izmanto kā lokālo krātuvi</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Vārdnīcas</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorijas, birkas un brīdinājuma zīmes — kodi, uz kuriem norāda viss pārējais</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Atšifrēšana</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Atpazinēji, rinda, kas tos darbina, un to veidotie atšifrējumi</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Pārlūka saskarne</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Dažas funkcijas lokālā pārlūkā</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Šajā logā nav numura sastādītāja. Modulis, kas to attēlo, ir izslēgts.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Veids</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adrese atšifrējumiem</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Piemēram: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adrese suflierim</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Ja tukšs, to izsecina no blakus esošās adreses.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflierim šis lauks ir jāaizpilda.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Atslēga</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Pārbaudīt</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modelis atšifrējumiem</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Šis modelis atbild ar vārdiem bez laikiem: atšifrējumu var izlasīt, bet tas nav sadalīts rindās un atskaņojot nekas netiek izcelts.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modelis suflierim</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Ja tukšs, modeļa nosaukums netiek sūtīts. Šis piegādātājs publicē %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Ja tukšs, modeļa nosaukums netiek sūtīts.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Noklusējums atšifrējumiem</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Izmantot kā noklusējumu</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Noklusējums suflierim</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Slēpt papildu iestatījumus</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Papildu iestatījumi</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Atbildes limits</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Konteksta limits</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Vienlaicīgi pieprasījumi</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Augšupielādes limits</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Garuma limits</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pauze starp replikām</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Darba režīms</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Pieprasīt JSON kā parametru</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Vaicāt, kad katrs vārds ir pateikts</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Sūtīt abas puses atsevišķi</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Vaicāt, kurš runā</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Rakstīt skaitļus ar cipariem</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Operāciju adrese</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Beigt repliku pēc</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Apvienot īsas replikas</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Garākā replika</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Cik lielā mērā modelis drīkst mainīt formulējumu. Nulle nozīmē vienu un to pašu atbildi uz to pašu sarunu katru reizi — tieši to vajag kopsavilkumam, ko kāds varētu pārbaudīt. Atstājiet tukšu modelim, kas šo vērtību nepieņem.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Lielākais apjoms, ko modelis drīkst uzrakstīt vienā atbildē. Atstājiet tukšu, ja modelim jāizlemj pašam.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Lielākais apjoms, ko modelis drīkst uzrakstīt vienā atbildē. Šis pakalpojumu sniedzējs to pieprasa, tāpēc lauku nevar atstāt tukšu.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Cik daudz, pēc šī tālruņa domām, modelis spēj izlasīt vienā reizē. Modelim tas netiek paziņots: līdz šim apjomam tiek saīsināta gara saruna.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Cik pieprasījumu šis tālrunis vienlaikus sūtīs.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Lielākais fails, ko šis tālrunis nosūtīs, baitos. Ieraksts, kas to pārsniedz, tiek noraidīts pirms augšupielādes, nevis pēc tās.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Garākais ieraksts, ko šis tālrunis nosūtīs, sekundēs. Nulle liek tālrunim to noteikt pašam: dažiem modeļiem ir savs limits, un garāks ieraksts tiek augšupielādēts pa daļām.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Šis ir paša tālruņa iestatījums. Ja atpazinējs atdod vārdus ar runātāju pie katra, bet bez replikām, kādam jāizlemj, cik gara klusuma pauze beidz repliku, un šis ir tas skaitlis milisekundēs.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Pakalpojumu sniedzēja paša apzīmējums tam, cik rūpīgi strādāt. Atstājiet tukšu, lai izmantotu konta iestatījumu.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Ar tiem atšifrējums seko skaņai. Bez tiem rindu joprojām var izlasīt, bet atskaņojot nekas netiek izcelts.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Šeit ierakstītā zvanā abi cilvēki ir divos kanālos, un, tos nošķirot, atpazinējs uzzina, kurš ko teica. Izslēdziet to serverim, kas apgalvo, ka to spēj, bet nespēj.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kurš teica kuru rindu. Ja abas puses jau pienāk kā divi kanāli, šādi tiek nosaukti cilvēki vienā no tiem.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Summas, datumi un tālruņu numuri tiek atdoti tā, kā tos raksta, nevis izrunāti vārdiem, kā tie teikti. Izslēdziet to, lai katrs vārds paliktu, kā izrunāts.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Tikai personiskā konta IAM marķierim, kas nepieder nevienai mapei. Servisa konta API atslēgā mape jau ir iekļauta, tāpēc šo var atstāt tukšu. Ja tā ir iestatīta, modeļa nosaukums bez mapes tiek papildināts ar to.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adrese, kurā par nodotu atpazīšanu vaicā, līdz tā ir pabeigta. Yandex adrese, ja vien jūsu izvietojumam nav citas.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Ja tik ilgi nav jaunu vārdu, suflieris beidz repliku: tā ir vienīgā robeža atpazinējam, kas pats robežas neatzīmē, un drošības rezerve tam, kas tās atzīmē un tad apstājas. Ja tukšs, tiek izmantots sufliera paša īsākais noklusējums.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Daži atpazinēji sadala vienu teikumu vairākās īsās replikās. Īsa replika gaida tik ilgi, lai redzētu, vai nākamā pieder pie tās, un abas tiek rādītas kā viena. Ja tukšs, katra tiek rādīta, tiklīdz pienāk.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Atpazinējs, kas pats nosaka frāzes, var sapludināt kopā vairākas sapulces minūtes. Pēc tik daudziem vārdiem suflieris beidz repliku nākamajā pauzē. Ja tukšs, tiek gaidīts atpazinējs, lai cik ilgi tas aizņemtu.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Reģions</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 šo vērtību nepieņem, tāpēc nekas netiek sūtīts.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Divburtu valodas kods pēc ISO 639-1. Atstājiet tukšu, un atpazinējs izlems pats — tas ir pareizi, ja vien jūsu zvani nav valodā, ko tas pastāvīgi sadzird nepareizi.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Papildu parametri</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Viens nosaukums = vērtība katrā rindā — piemēram, top_p = 0.9 —, ko nodod modelim nemainītu. Atstājiet tukšu, ja vien izmantotā servera dokumentācijā nav kas norādīts.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Viens nosaukums = vērtība katrā rindā — piemēram, vad_filter = true —, ko nodod atpazinējam nemainītu. Atstājiet tukšu, ja vien izmantotā servera dokumentācijā nav kas norādīts.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Gaidīšana, minūtes</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Atstājiet tukšu, un gaidīšanas laiks tiks aprēķināts pēc katra ieraksta garuma — tā vajadzētu darīt gandrīz katrā instalācijā. Iestatiet to, ja zināt, ka jūsu dators ir lēnāks.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena par minūti</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Cik šis atpazinējs iekasē par tiešraides audio minūti, pēc tā cenrāža. Suflieris rāda, cik sesija izmaksājusi, un apstājas pie mēneša griestiem, ko iestatāt sadaļā „Suflieris“; ja šeit nekā nav, tas norāda, ka summa ir aptuvena, nevis rāda to.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena ievadei, par miljonu</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena izvadei, par miljonu</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Atstājiet tos tukšus modelim jūsu paša datorā: tā darbināšana neko nemaksā, un šī mēneša izmaksas to arī parādīs. Cenas ir pakalpojumu sniedzēja noteiktās — nokopējiet tās no tā cenrāža.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Šomēnes: %1 tokeni, %n pieprasījumā, bez maksas.</numerusform>
            <numerusform>Šomēnes: %1 tokeni, %n pieprasījumos, bez maksas.</numerusform>
            <numerusform>Šomēnes: %1 tokeni, %n pieprasījumos, bez maksas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Šomēnes: %1, %n pieprasījumā.</numerusform>
            <numerusform>Šomēnes: %1, %n pieprasījumos.</numerusform>
            <numerusform>Šomēnes: %1, %n pieprasījumos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Zvana %1. Izejot zvans tiks noraidīts.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Jums ir zvans ar %1. Izejot zvans tiks beigts.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Notiek tveršana: %1. Izejot ierakstīšana tiks apturēta.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Iziet no tālruņa?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Iziet</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Savienojums vēl nav izveidots, tāpēc šo zvanu nevarēja veikt.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nav ieslēgtas nevienas līnijas, no kuras zvanīt.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Šim taustiņam nav piešķirts numurs.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Notiek tik daudz zvanu, cik šis tālrunis spēj uzturēt.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Šo zvanu nevarēja veikt.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disks ir pilns: ierakstīšana apturēta. Ierakstītais ir saglabāts bibliotēkā.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Ierakstīšanu neizdevās sākt.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Netiek ierakstīts: diskā ir brīvi %1, bet ierakstīšanai vajag vairāk nekā %2. Atbrīvojiet vietu vai samaziniet diska vietas slieksni Iestatījumos.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Kopēt numuru</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Pārskats</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Izskats</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Palaišana</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Īsinājumtaustiņi</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduļi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par programmu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Zvanu vēsture</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Zvani un to vadība</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Jauns zvans</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Zvana beigas</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Zvana stāvokļa maiņa</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Šai versijai nav atjauninājumu adreses, tāpēc tā nekad nevaicā. Tīmekļa vietnē publicētajām versijām tāda ir.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Meklē…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Jums ir jaunākā versija.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Pieejama versija %1. Nekas netiek lejupielādēts, kamēr to nepieprasāt.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Pieejama versija %1. Šī kopija instalēta no pakotnes, tāpēc jaunā versija tiek instalēta tāpat.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Lejupielādē versiju %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versija %1 ir gatava. Tālrunis tiks aizvērts un palaists no jauna.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Neviens atjauninājumu serveris neatbildēja.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Vēl nav pārbaudīts.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Tīmekļa vietne: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentācija: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Valsts</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nav norādīta</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Noteikt automātiski</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tas palīdz mums izvēlēties labāko atjauninājumu serveri un paver ceļu uz valodas un runas pakalpojumiem, kas izvietoti jūsu valstī.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atjauninājumi</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Šis dators ir tiešsaistē, tātad nesasniedzami bija paši serveri. Varētu palīdzēt, ja augstāk norādīsiet, kurā valstī ir šis tālrunis: iespējams, jums tuvāk ir kāds cits serveris.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Pēdējā pārbaude: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Meklēt atjauninājumus</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lejupielādēt</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Iegūt pakotni</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalēt un restartēt</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Jaunā versija ir lejupielādēta. Instalēšana restartē tālruni, tāpēc tā gaida jūs: nospiediet augstāk esošo pogu, kad nekas nenotiek.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Kas mainīts</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Meklēt atjauninājumus automātiski</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Reizi dienā un neilgi pēc tālruņa palaišanas. Tas vaicā serverim vienu nelielu failu, un nekas netiek lejupielādēts vai instalēts bez jūsu ziņas.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrija</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Sūta atskaiti…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Sūtīt telemetriju tagad</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temats</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Ziņojums</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adrese atbildei</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Abi ir neobligāti. Bez adreses nav iespējams atbildēt.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Pievienot žurnālu</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sūta…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Izveidots ar</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Katrs tiek izmantots saskaņā ar blakus norādīto licenci. Ja komponents piedāvā vairākas, izmantota ir nosauktā.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Izkārtojums</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Katrā izkārtojumā ir tie paši logi; atšķiras tikai to novietojums. Lai to mainītu, tālrunis aizveras un atveras no jauna.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Lietot un restartēt tālruni</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne zvana laikā.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Mainīt izkārtojumu?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartēt</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Tālrunis aizvērsies un atvērsies no jauna izkārtojumā „%1“. Nekas no jūsu iestatītā netiks zaudēts.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekrāns</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Josla atrodas gar šī displeja augšmalu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Tikai saskarnei. Valoda, kurā runā zvanā, ir atsevišķs iestatījums, un tā ir norādīta pie atšifrējumiem.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motīvs</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Abi stājas spēkā uzreiz — gan zvana laikā, gan ārpus tā.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikonas</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Biezums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Attēli uz zvana pogām. Gaumes jautājums: abi biezumi ir tie paši zīmējumi, un izmērs maina to, cik lieli tie tiek zīmēti, nevis to, kurš zīmējums tiek izmantots.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Zvana kartīte</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kartīte var rādīt, ko tā dzird, abos virzienos.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Ienākošie zvani</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Tikai tad, ja tālrunis jau nav jūsu priekšā. Zvana signāls un ikonas krāsa pieder tālrunim, nevis paziņojumam, un tie darbojas neatkarīgi no šī iestatījuma.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Pēc zvana</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Beidzies zvans uzreiz pazūd, un tastatūra atgriežas nekavējoties.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Beidzies zvans paliek ekrānā %n sekundi — pietiekami ilgi, lai izlasītu, kā tas beidzās —, un tad atgriežas tastatūra.</numerusform>
            <numerusform>Beidzies zvans paliek ekrānā %n sekundes — pietiekami ilgi, lai izlasītu, kā tas beidzās —, un tad atgriežas tastatūra.</numerusform>
            <numerusform>Beidzies zvans paliek ekrānā %n sekunžu — pietiekami ilgi, lai izlasītu, kā tas beidzās —, un tad atgriežas tastatūra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nosaukums (neobligāts)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Servera adrese</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Slēpt servera iestatījumus</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Servera iestatījumi</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Autentifikācijas lietotājs</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Pārbaudīt sertifikātu</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Noņemiet atzīmi tikai serverim, kura administrators sertifikātu izveidoja pats. Savienojums paliek šifrēts, taču jebkurš starp jums un serveri varētu uzdoties par to.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Zvanu šifrēšana</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifrē šī konta zvanu skaņu (SRTP). Ar „Obligāta“ tiek atteikts zvans, ko serveris nešifrēs.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Izejošais starpniekserveris</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Reģistrators</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Atkārtota reģistrācija, sekundes</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tastatūras toņi</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Atbildēšana</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Atbildēt automātiski</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Vispirms zvanīt, sekundes</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>No 1 līdz %1 sekundēm. Atstājiet aizturi tukšu, lai atbildētu uzreiz, bez zvanīšanas. Zvans, kas pienāk, kamēr jau esat zvanā, vienmēr zvana un gaida jūs.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Dzēst šo kontu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsts, un tā parole tiks izņemta no vietas, kur šis tālrunis to glabāja. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Sākt no jauna?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Visas kategorijas, birkas, brīdinājuma zīmes un norādes tiks izņemtas — gan jūsu rakstītās, gan jūsu mainītās —, un to vietā nāks tās, kas bija programmā sākotnēji. Tas, kurā kategorijā jūsu sarunas jau ir iedalītas, kādas birkas un brīdinājuma zīmes tām ir, paliek neskarts, taču jūsu pievienotais kods vairs nebūs sarakstos. Atjaunošanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Dzēst šo ierakstu?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Sarunām jau ir %1, tāpēc tas tiek paslēpts, nevis izmests: tas vairs netiek piedāvāts un netiek dots modeļiem, bet sarunas, kurām tas ir, to joprojām rāda. Ieslēdziet „Rādīt dzēstos“, lai to atkal atrastu.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsts. Nekas uz to vēl neatsaucas, tāpēc nekas cits nemainās. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Visas uzvednes un kārtulas tiks izņemtas — gan jūsu rakstītās, gan jūsu mainītās —, un to vietā nāks tās, kas bija programmā sākotnēji. Jūsu valodas modeļi, vārdnīcas un viss, ko modeļi jau uzrakstījuši, paliek neskarts. Atjaunošanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Uzraksts</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Rādīt, vai šī līnija ir aizņemta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Vispirms izvēlieties līniju: tālrunis par šo numuru vaicā tās līnijas centrālei, tāpēc tam jāzina, kurai.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Dzēst šo pogu?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Poga un tas, ko tā uzrauga, tiks dzēsti. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Notīrīt žurnālu?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Viss līdz šim pierakstītais pazudīs, un to nevarēs atgūt. Ja to notīra pirms problēmas atkārtošanas, failu ir viegli lasīt; ja pēc tam — pierādījumi tiek izmesti.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Izslēgt %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izslēgt</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Šiem tas ir vajadzīgs, un tie izslēgsies kopā ar to: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Šie turpinās darboties, bet bez tā spēs mazāk: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Tas, ko tie jau saglabājuši, paliek savā vietā. Ieslēdzot tos atkal, tas atgriežas.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Dzēst šo uzvedni?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsta. Tā bija iekļauta programmā un vairs neatgriezīsies — ja vēlaties to tikai novākt no ceļa, izslēdziet to. Tas, ko tā jau uzrakstījusi, tiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsta. Tas, ko tā jau uzrakstījusi, tiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Dzēst šo atpazinēju?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Dzēst šo modeli?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsts, un tā atslēga tiks izņemta no vietas, kur šis tālrunis to glabāja. Tā veidotie atšifrējumi tiek saglabāti. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsts, un tā atslēga tiks izņemta no vietas, kur šis tālrunis to glabāja. Tas, ko tas jau uzrakstījis, tiek saglabāts. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Dzēst šo kārtulu?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsta. Tā bija iekļauta programmā un vairs neatgriezīsies — ja vēlaties tikai to apturēt, izslēdziet to. Sarunas, ar kurām tā jau darbojusies, saglabā tās paveikto. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsta. Sarunas, ar kurām tā jau darbojusies, saglabā tās paveikto. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Tā tiek glabāta šī datora atslēgu saišķī, nekad iestatījumu failā.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Šī darbvirsma nepiedāvā atslēgu saišķi, tāpēc tā tiek glabāta šifrētā failā šajā datorā. To nevar nolasīt cits dators vai cita instalācija — tomēr atslēgu saišķis būtu drošāks, jo to var aizslēgt.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Jūsu sistēmas atslēgu saišķis ir aizslēgts, tāpēc to nevar saglabāt. Atbloķējiet to un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>To, ko šis dators saglabājis, nevar nolasīt: to ierakstīja cita instalācija. Ierakstiet to vēlreiz, lai saglabātu no jauna.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Šajā datorā nav, kur to glabāt, tāpēc to nevar saglabāt. Jums tā būs jāieraksta katru reizi.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atbildēt uz zvanu</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt zvanu</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Aizturēt vai atsākt</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Izslēgt mikrofonu</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Rādīt vai slēpt tālruni</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Novietot tālruni priekšplānā</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nekas</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Baneris pie paziņojumu apgabala</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasisks</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvaniņš</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Maigs</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitāls</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Uzstājīgs</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 vairs nav pieejams, tāpēc tālrunis zvana ar savu skaņu. Izvēlieties to vēlreiz vai kādu no pieciem.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 ir mape, nevis skaņa.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 nevar nolasīt — pārbaudiet, kam ir atļauts to atvērt.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nav WAV fails. Tālrunis atskaņo WAV; MP3 vai M4A vispirms jāpārvērš.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 ir WAV, ko tālrunis nevar atskaņot. Tas atskaņo 16 bitu vai telefona kvalitātes WAV, mono vai stereo, ar jebkuru iztveršanas frekvenci.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 nav skaņas.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Šī darbvirsmas sesija neļauj lietotnei pārņemt taustiņu no pārējās sistēmas, tāpēc tas darbojas tikai tad, kad tālrunis ir fokusā.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Šo kombināciju jau izmanto cita lietotne. Izvēlieties citu.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Šai tastatūrai nav tāda taustiņa.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Turiet nospiestu arī Ctrl, Alt vai Super — atsevišķu taustiņu jūs vairs nevarētu izmantot rakstīšanai.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Šī tastatūra nevar radīt tādu kombināciju.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vienmēr</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n gads</numerusform>
            <numerusform>%n gadi</numerusform>
            <numerusform>%n gadu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mēnesis</numerusform>
            <numerusform>%n mēneši</numerusform>
            <numerusform>%n mēnešu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienas</numerusform>
            <numerusform>%n dienu</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Atbildēt „aizņemts“</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Zvanīt otrajam zvanam</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limita</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuāli</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Jautāt katram zvanam</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Katru zvanu</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Izvēlētās līnijas</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Ziņojums</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Signāls ik pēc dažām sekundēm</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Man ir viņu piekrišana</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nekas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Zems</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vidējs</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Augsts</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pildītas</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontūras</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Divi līmeņi</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Slīdošas joslas</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vilnis</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrs</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Ziemeļblāzma</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Oreols</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stabiņi</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Parasts</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Liels</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tikai kļūdas</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Kļūdas un brīdinājumi</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Parastais</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detalizēts</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Viss, ar SIP ziņojumiem</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tukšs</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 baiti</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Tāpat kā šim datoram</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Gaišs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumšs</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligāta</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ja serveris to atbalsta</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Šim kontam nepieciešams lietotājvārds.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Šim kontam nepieciešama servera adrese.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Ports ir skaitlis no 1 līdz 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Atkārtota reģistrācija notiek ar intervālu no 30 sekundēm līdz 24 stundām.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Kontā nevar ievietot rindiņu pārtraukumus, tabulācijas un citas vadības rakstzīmes.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Audio straume</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kā SIP INFO ziņojumi</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Audio straumē (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Tiks noņemts, kad beigsies tā zvans</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Netiek izmantots</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nav savienots</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanāls</numerusform>
            <numerusform>%1 · %2 kHz · %n kanāli</numerusform>
            <numerusform>%1 · %2 kHz · %n kanālu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistēmas noklusējums</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nav pievienota)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n izmaiņa stāsies spēkā, kad beigsies jūsu zvani.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā, kad beigsies jūsu zvani.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā, kad beigsies jūsu zvani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n izmaiņa stāsies spēkā nākamajā zvanā.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā zvanā.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā zvanā.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n izmaiņa stāsies spēkā nākamajā lietotnes palaišanas reizē.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā lietotnes palaišanas reizē.</numerusform>
            <numerusform>%n izmaiņas stāsies spēkā nākamajā lietotnes palaišanas reizē.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Autentifikācijas lietotājs</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Servera adrese</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Reģistrators</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Izejošais starpniekserveris</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1: garāks par 256 baitiem.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Reģistrators ir resursdatora nosaukums, piemēram, sip.example.com, vai IP adrese, un, ja norādāt portu, tas seko aiz kola.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Izejošais starpniekserveris ir resursdatora nosaukums vai IP adrese ar neobligātu portu, vai tā sip: adrese.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Servera adrese ir resursdatora nosaukums, piemēram, sip.example.com, vai IP adrese, un nekas vairāk.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nav tīkla</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Paliek pie vecā servera, līdz atslēgu saišķis tiek atbloķēts un vecā parole izdzēsta</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Zvani</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Citu lietotņu tveršana</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Atšifrēšana</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Ieraksti</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Lietotne</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pievienot kontu</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Konts ir SIP līnija, ko jums izsniedza pakalpojumu sniedzējs vai uzņēmums: serveris, lietotājvārds un parole. Kamēr neviena nav reģistrēta, tālrunis nevar ne veikt, ne saņemt zvanus, un katrs tālāk minētais solis gaida uz to. Iestatījumi, sadaļa „Konti“.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Nospiediet „Pievienot“ lapas augšā un aizpildiet serveri, lietotājvārdu un paroli. Punkts blakus līnijai kļūst zaļš, kad tā ir reģistrējusies; ja tā nenotiek, pie līnijas redzama servera atbilde.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Veikt zvanu</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Viens izejošs zvans apstiprina trīs lietas uzreiz: ka konts ir reģistrēts, ka izmantotais mikrofons ir tas, kuru domājāt, un ka otra puse jūs dzird.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Ierakstiet vai ielīmējiet numuru laukā tālruņa augšā — drošākais ir pilns starptautiskais formāts — un nospiediet zaļo taustiņu. Kartītē, kas aizstāj tastatūru, zvanu aiztur, izslēdz mikrofonu, pārsūta un beidz.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atbildēt uz zvanu</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Ienākošs zvans tiek piedāvāts kartītē, kurā redzams zvanītājs. Ja logs nav jūsu priekšā, tas pats piedāvājums pienāk kā paziņojums ar pogu „Atbildēt“.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Šim nekas nav jāiestata. Vērts iestatīt to, kā tālrunis paziņo par zvanu — ar paziņojumu, logu priekšplānā vai ne ar vienu no tiem — lapā „Izskats“, sadaļā „Ienākošie zvani“.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Ierakstīt zvanu</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Ieraksts ir tas, ar ko strādā viss pārējais šajā sarakstā: to atšifrē, apkopo, tam pievieno birkas un tajā meklē. Iestatījumi, sadaļa „Ierakstīšana“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Notiekoša zvana kartītē nospiediet „Ierakstīt“. Pirmais vadības elements tajā lapā nosaka, kas notiek bez jautāšanas — katrs zvans, jautājums pie katra vai tikai jūsu izvēlētās līnijas —, un pārējais ir tas, ko otrai pusei pasaka pirms ierakstīšanas sākuma.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Ieslēgt tveršanu</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Sarunas Zoom, Teams vai pārlūkā nav šī tālruņa zvani, taču tas tās var ierakstīt tāpat: to, ko dators atskaņo, vienā kanālā, jūsu mikrofonu — otrā. Nekas cits tajā lapā nedarbojas, kamēr tas nav ieslēgts. Iestatījumi, sadaļa „Tveršana“.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Atzīmējiet „Atļaut skaņas tveršanu“. Zem tā: vai tveršana sākas pati, cik sekunžu pirms sākuma tiek saglabāts un kuras lietotnes nekad netiek ierakstītas.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Tvert sarunu</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Tverta saruna tiek saglabāta, atšifrēta un apstrādāta tieši tāpat kā paša tālruņa zvans. Skaņa ir sliktāka, jo tā salikta no divām operētājsistēmas ierīcēm, nevis ņemta no zvana iekšienes.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Sāciet sapulci citā lietotnē. Tveršana var sākties pati vai gaidīt „Ierakstīt“ joslā zem numura sastādītāja. Darba laikā josla zīmē abus kanālus, tāpēc jūs redzat, kā pienāk katra puse.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dot sarunai nosaukumu</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Tverta saruna tiek iedalīta pēc lietotnes, kurā tā dzirdēta, un tas neko nesaka par tās saturu. Nosaukums ir tas, ko vēlāk rāda saraksts un meklēšana.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Atveriet ierakstu logu, atrodiet sarunu un tās rindā nospiediet „Pārdēvēt“. Ierakstītais aizstāj lietotnes nosaukumu, nevis stāv tam blakus.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Pievienot atpazinēju</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Atpazinējs pārvērš ierakstītu runu tekstā. Tas var darboties šajā datorā vai jūsu tīklā — tad audio paliek, kur ir, — vai arī tas var būt pakalpojums citur. Iestatījumi, sadaļa „Atšifrēšana“.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Pievienojiet to tajā lapā: tā veidu, adresi un, ja tas ir pakalpojums, atslēgu. „Pārbaudīt“ parāda, vai tas atbild, pirms uz to paļaujaties. Zvanos runātā valoda ir atsevišķs iestatījums, nošķirts no saskarnes valodas.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Atšifrēt sarunu</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Atšifrējumu lasa meklēšanas lauks, un tas tiek dots valodas modelim. Bez tā ierakstu var tikai atskaņot.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Atveriet sarunu ierakstu logā un nospiediet „Atšifrēt“ vai lieciet to darīt ar katru ierakstu, tiklīdz tas pienāk. Tas aizņem minūtes, nevis sekundes, un josla virs saraksta rāda, kas notiek.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Atļaut sufliera darbu</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Viena atzīme nosaka, vai suflieri vispār var palaist, un nekas cits tajā lapā nedarbojas, kamēr tā nav ieslēgta. Tā ir atsevišķa atzīme, jo suflieris sūta otras puses teikto atpazinējam runāšanas laikā, un par to maksā pa minūtēm. Iestatījumi, sadaļa „Suflieris“.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Atzīmējiet „Atļaut izmantot suflieri“. Zem tā: kurš atpazinējs klausās, kuram modelim vaicā un cik katrs no tiem drīkst iztērēt mēnesī.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Sākt sufliera darbu</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflieris klausās zvanu tā laikā un pieraksta teikto, katru pusi savā kolonnā. Ja uzvedne kaut ko vaicā modelim, atbilde parādās blakus vārdiem — tieši tāpēc to vērts turēt atvērtu intervijas vai sarežģītas sarunas laikā.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Zvana laikā nospiediet „Sākt“ sufliera logā. Tas ir tumšs, kamēr nav sarunas, atpazinēja, kas var klausīties, un uzvednes, kas nosaka, ko darīt ar dzirdēto, un logs norāda, kā no tā trūkst.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Pievienot modeli</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Valodas modelis izlasa atšifrējumu un uzraksta, kas sarunā iznāca: kopsavilkumu, veicamos darbus, apspriestās tēmas un visu, ko vērts aplūkot vēlreiz. Iestatījumi, sadaļa „Apstrāde“.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Pievienojiet modeli tāpat kā atpazinēju un iestatiet griestus tam, ko tas drīkst iztērēt. Tas, ko tam vaicā, ir uzvedne, un uzvednes, kas iekļautas šajā tālrunī, ir tajā pašā lapā.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Apstrādāt atšifrējumu</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Modeļa uzrakstītais tiek glabāts blakus ierakstam, un to var lasīt, kopēt un eksportēt. Tieši tas padara garu sarunu vērtu atvēršanai arī pēc gada.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Atveriet sarunu, kurai ir atšifrējums, nospiediet pogu „AI“ virs tā un izvēlieties uzvedni — vai lieciet tam notikt, tiklīdz katrs atšifrējums ir pabeigts. Atbildes atrodas tajā pašā sarakstā, kur atšifrējums.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Meklēt teikto</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Lauks virs saraksta lasa atšifrējumus, kā arī nosaukumus un numurus, tāpēc pietiek ar vārdu, ko kāds teica martā, lai atrastu zvanu, kurā tas teikts.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Rakstiet laukā virs saraksta. Vadīklas blakus tam sašaurina atlikušo — pēc veida, perioda, kategorijas un atzīmes —, un tās darbojas kopā ar meklēšanu, nevis tās vietā.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksportēt ierakstu</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Sarunu var saglabāt kā audio failu, lai to nosūtītu tālāk vai glabātu vietā, ko šis tālrunis nepārvalda. Kopija sarakstā paliek savā vietā, un uz to joprojām attiecas glabāšanas kārtulas.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Atveriet sarunu, atskaņotājā nospiediet „Saglabāt kopiju“ un izvēlieties, kur saglabāt failu.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksportēt kopsavilkumu</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Modeļa uzrakstīto var saglabāt kā atsevišķu failu. Parasti tieši to nosūta tālāk, nevis ierakstu.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Atveriet vajadzīgo atbildi blakus atšifrējumam un nospiediet „Saglabāt kā“. Tiek saglabāts teksts tieši tāds, kāds tas ir ekrānā.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Palaist kopā ar datoru</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Tālrunis, kas nedarbojas, nezvana. Automātiskā palaišana to palaiž, kad piesakāties, un tas var sākt darbu bez loga, paziņojumu apgabalā. Iestatījumi, sadaļa „Palaišana“.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Atzīmējiet „Palaist tālruni, kad piesakos“ un arī otro lodziņu, ja tam jāsāk darbs bez loga. Nekas cits datorā netiek mainīts.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Uzturēt to atjauninātu</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Tālrunis reizi dienā pārbauda, vai ir jauna versija, un paziņo, ja tāda ir. Nekas netiek lejupielādēts vai instalēts, kamēr jūs to nepasakāt. Iestatījumi, sadaļa „Par programmu“.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Atzīme ir lapā „Par programmu“ zem „Atjauninājumi“, blakus versija un poga, kas pārbauda tūlīt.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Sūtīt paplašināto atskaiti</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Paplašinātā atskaite papildus norāda, cik zvanu un tveršanu šis tālrunis apstrādājis un pie kāda veida centrāles tas reģistrējas. Tajā nav neviena numura, vārda vai teiktā. Tā mums parāda, kurām sistēmām jāturpina darboties. Iestatījumi, sadaļa „Par programmu“.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Trīs līmeņi ir tajā lapā, un blakus tiem pilns saraksts ar to, ko katrs sūta. To var mainīt jebkurā laikā, abos virzienos.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Pastāstiet, ko domājat</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Tas, kas nav kārtībā, kā trūkst un kas jums traucēja, nonāk pie cilvēkiem, kas veido tālruni. Tas ir īsākais ceļš no kļūdas līdz labojumam.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Veidlapa ir lapas „Par programmu“ apakšā: temats, ziņojums un, ja vēlaties atbildi, adrese. Līdzi tiek nosūtīta versija un sistēmas veids, bet žurnāls — tikai tad, ja to pievienojat.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Ieslēgt %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 ir izslēgts, tāpēc nekas šajā grupā nedarbojas un nekas no tā netiek ieskaitīts augstāk. Iestatījumi, sadaļa „Moduļi“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Atzīmējiet to lapā „Moduļi“. Tas stājas spēkā uzreiz — tālrunis nav jārestartē —, un soļi, ko tas ienes, parādās šeit.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentācija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Atvērt vietni %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Pārskats</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n paveikts</numerusform>
            <numerusform>%n paveikti</numerusform>
            <numerusform>%n paveikti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n atlicis</numerusform>
            <numerusform>%n atlikuši</numerusform>
            <numerusform>%n atlikuši</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Viss ir iestatīts. Šeit nekas negaida uz jums.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Nospiediet rindu, lai izlasītu, kam tā paredzēta, un atvērtu vietu, kur to iestata.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Atvērt</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Darbojas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Gaida citu</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Atkarīgs pats no sevis</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nepalaidās</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Spraudņa fails ir pazudis</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduļi</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Viss, ko šis tālrunis dara, ir viens no šiem. Izslēgšana stājas spēkā uzreiz un atstāj savā vietā to, ko modulis jau saglabājis.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Īsinājumtaustiņi</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Nospiediet taustiņu…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nav iestatīts</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Visur</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Šai kombinācijai jau piešķirts cits īsinājumtaustiņš.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Noklikšķiniet uz īsinājumtaustiņa un nospiediet kombināciju; vēlreiz noklikšķinot — vai nospiežot Escape — tas tiek notīrīts. „Visur“ pārņem kombināciju no pārējās darbvirsmas.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automātiskā palaišana</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Palaist tālruni, kad piesakos</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Palaist minimizētu, bez loga</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Tālrunis, kas palaižas kopā ar sesiju, pieņem zvanus no brīža, kad apsēžaties.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Aizvēršana</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Turpināt tālruņa darbu, kad logs ir aizvērts</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Aizvērts logs nav nolikta klausule: zvani joprojām pienāk, un ikona paziņojumu apgabalā atgriež logu. Izslēdziet šo, un loga aizvēršana izies no programmas.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Aizvērts logs nav nolikta klausule: zvani joprojām pienāk, un tālrunis gaida minimizēts uzdevumjoslā. Izslēdziet šo, un loga aizvēršana izies no programmas.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Zvanu saites</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Šis tālrunis atver tel:, callto: un sip: saites.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Tālruņu numurus tīmekļa lapās atver %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nekas šajā datorā neatver tālruņu numurus tīmekļa lapās.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Atvērt zvanu saites ar šo tālruni</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Zvanīt uzreiz, nenospiežot „Zvanīt“</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Noklikšķināts numurs nonāk numura sastādītājā un gaida tur. Ieslēdziet šo, lai tam zvanītu, tiklīdz tas pienāk.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Lietotņu izvēlne</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Rādīt tālruni lietotņu izvēlnē</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Ieraksts palaiž šo failu no vietas, kur tas ir tagad. Ja to pārvietosiet, tālrunis nākamajā palaišanas reizē ierakstu izlabos; ja to izdzēsīsiet, darbvirsma to vairs nepiedāvās.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kā tālrunim izskatīties?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Katrā izkārtojumā tie paši logi — atšķiras tikai to novietojums.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>To var mainīt jebkurā laikā iestatījumu sadaļā „Izskats“.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Paturēt šo</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Izmantot šo un restartēt</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompakts</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Viens logs</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Divi logi</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Malas josla</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Tikai paziņojumu apgabals</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Vairāki logi</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Datubāzi nevar nolasīt</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Sākt no jauna</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Šī tālruņa datubāzi izveidoja cita versija, un šī versija to nevar nolasīt. To nav iespējams pārnest.

Sākot no jauna, tiek izveidota tukša datubāze. Jaunākas versijas izveidota datubāze tiek saglabāta ar citu nosaukumu mapē %1, lai tā versija to varētu atkal izmantot; jebkura cita tiek iztukšota kopā ar visiem kontaktiem un visiem zvaniem vēsturē, un to nevar atsaukt. Pašus zvanus tas neietekmē.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Dažus iestatījumus neizdevās nolasīt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Iestatījumu failu neizdevās nolasīt pilnībā: tas var būt bojāts, vai arī to ierakstīja jaunāka tālruņa versija. Nolasītais tiek izmantots, bet pārējais ir kā jaunam tālrunim.

Fails tādā veidā, kāds tas bija, saglabāts kā %1 mapē %2. Lai pie tā atgrieztos, izejiet no tālruņa un pārdēvējiet to par settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Pieejama jauna versija</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atjaunināt tagad</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Iegūt pakotni</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versija %1 ir gatava instalēšanai. Tālrunis tiks restartēts jaunajā versijā.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Pieejama versija %1. Šī versija instalēta no pakotnes, tāpēc jaunā tiek instalēta tāpat kā šī.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Zvanu neizdevās ierakstīt vēsturē</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Tālruņa datus neizdevās ierakstīt — visticamāk, disks ir pilns. Zvans tiek paturēts kopā ar tā ilgumu un to, kā tas beidzās, un tiks ierakstīts vēsturē, tiklīdz būs vieta.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Iestatījumus neizdevās saglabāt</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Disks, kurā glabājas iestatījumi, ir pilns. Izmaiņas tiek izmantotas, bet vēl nav saglabātas: tās tiks saglabātas, tiklīdz būs vieta, un zudīs, ja tālrunis apstāsies pirms tam.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Iestatījumu failu neizdevās ierakstīt. Izmaiņas tiek izmantotas, bet vēl nav saglabātas: tālrunis mēģina vēlreiz ik pēc dažām sekundēm, un tās zudīs, ja tas apstāsies pirms tam.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Šī tālruņa datubāzi nevar nolasīt: fails ir bojāts vai tā nemaz nav datubāze.

Sākot no jauna, tās vietā tiek izveidota tukša: pazūd visas kontaktpersonas un visi vēstures zvani, un to nevar atsaukt. Pašus zvanus tas neietekmē.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Palaiž…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Skaņas un SIP steku neizdevās palaist, tāpēc šis tālrunis nevar veikt zvanus: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Iziet</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Logi</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Neviena līnija vēl nav reģistrēta.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Neviens konts nav ieslēgts, tāpēc nav līnijas, no kuras zvanīt.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Šai rindai nav numura, uz kuru atzvanīt.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Notiek tik daudz zvanu, cik šis tālrunis spēj uzturēt.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Konta, no kura šis zvans būtu veikts, vairs nav.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kods</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Mazie burti, cipari un defises. Tieši to glabā viss pārējais, tāpēc to vairs nevar brīvi mainīt, tiklīdz uz to atsaucas kāda saruna.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kods: %1 — nemaināms, jo sarunas uz to jau atsaucas. Augstāk esošo nosaukumu var brīvi mainīt.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Ko pasaka modelim</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ko tas nozīmē</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Tiek nosūtīts vārds vārdā pirms uzvednes. Iztukšojiet to, un nekas tamlīdzīgs netiek sūtīts; izdzēsiet ierakstu, un tā vietā tiek sūtīts programmas sākotnējais teksts.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Šis teikums tiek dots modelim kopā ar nosaukumu, tāpēc rakstiet to, kas padarītu atbildi pareizu, nevis to, kā ieraksts saucas.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Nopietnība</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ko gadījums saņem, ja modelis nenorāda citādi.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Dzēsts</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Dzēsts ieraksts vairs netiek piedāvāts un netiek dots modeļiem. Sarunas, kurām tas jau ir, to joprojām rāda.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Šis ieraksts bija iekļauts programmā, un tā nosaukums ir tulkots. Mainot vārdus šeit, tie kļūst jūsu, un tie vairs neseko saskarnes valodai.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Sūta vienmēr</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Sūta arī paplašinātajā režīmā</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nesūta nekad, nevienā režīmā</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Ziņošana</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Paplašināta</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Pamata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Izslēgta</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Kas tiek paziņots</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Šī programma mums sūta nelielu atskaiti par sevi, lai mēs zinātu, kurām versijām un sistēmām jāturpina darboties. Šeit ir precīzi norādīts, ko tas nozīmē, un to jebkurā laikā var mainīt iestatījumu sadaļā „Par programmu“.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Izlasiet līdz beigām, lai turpinātu.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Turpināt</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Rezultāts</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Par ko kļūst atbilde. Vienas rindas kopsavilkums nonāk sarunu sarakstā blakus zvanītājam; kategorija iedala sarunu; birkas un brīdinājuma zīmes nonāk savās vārdnīcās un filtros.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Atbildes forma</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma nosaka, ko modelim prasa un kā atbilde tiek attēlota. Vārdi, kādos to prasa, ir rinda „%1“ sadaļā „Vārdnīcas“ → „Norādes“.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma nosaka, ko modelim prasa un kā atbilde tiek attēlota. Mainiet to, un tā pati uzvedne atgriežas kā rindkopa, saraksts vai tabula.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Sūtīt arī</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Pievieno pēc formas pašas vārdiem un teikuma par valodu, tādā secībā, kādā tie uzskaitīti. Uzrakstiet savus sadaļā „Vārdnīcas“ → „Norādes“ — „atbildi īsi“, „nekad nemini cenu“ —, un katra uzvedne, pie kuras to atzīmējat, to pateiks.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Atpazinējs</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Neviens no šeit esošajiem atpazinējiem nespēj klausīties sarunu tās laikā. Pievienojiet kādu sadaļā „Atšifrēšana“ un nospiediet „Pārbaudīt“ — neviens nedarbojas, kamēr tam nav adreses vai atslēgas.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kad replika beigusies</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Seši no atpazinējiem norāda, kur replika beidzas, un četri nenorāda. Ja atpazinējam pašam atbildes nav, tiek izmantota pauze, tāpēc šo ir vērts atstāt ieslēgtu.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Atpazīt arī manu pusi</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Otra sesija tajā pašā atpazinējā, par divkāršu cenu. Jūsu vārdi nonāk kolonnā un tajā, ko pasaka modelim, bet par tiem modelim nekad nejautā.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Loma — kas ir modelis</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Uzvedne</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Atstājiet tukšu, un modelim nekas netiek prasīts — vārdi tiek rādīti, tiklīdz pienāk, un jāmaksā ir tikai par atpazinēju.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Var izmantot: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Atbildes valoda</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Valodas kods</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ieslēgta</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Papildu parametri</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Viens nosaukums = vērtība katrā rindā — piemēram, temperature = 0.7. Šīs vērtības šai uzvednei aizstāj paša modeļa vērtības.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Priekšskatījums</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dublēt</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kopsavilkums</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Vienas rindas kopsavilkums</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Veicamie darbi</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Novērtējums</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Brīdinājuma zīmes</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tēmas</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Vārdi un numuri</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tulkojums</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Jautājums par zvanu</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Kaut kas savs</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Tiešsaistes suflieris</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Rindkopa</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Darāmo darbu saraksts</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kodi no vārdnīcas</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Vērtējums ar pamatojumu</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kritēriji, vērtēti pa vienam</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Gadījumi ar vārdiem un brīdi</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Atbilde ar tās pamatojumu</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Jūsu veidots JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Tā, kurā runāts</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Šīs programmas valoda</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Vienmēr viena valoda</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Atcelt atsaukšanu</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Atlasīt visu</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Numurs vai adrese</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Pārsūtīt tagad</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Vispirms pajautāt</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Vai nodot to jau esošam zvanam</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Beigt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Pārsūtīt: %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Pārsūtīt: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Notiek ierakstīšana. Zvana %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Tiek ierakstīta %n saruna</numerusform>
            <numerusform>Tiek ierakstītas %n sarunas</numerusform>
            <numerusform>Tiek ierakstītas %n sarunas</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Ierakstīšana: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Tveršana: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Zvana %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Aizturēts: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Saruna ar %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Tālrunis ir izslēgts</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Neviens konts nav iestatīts</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nav savienojuma: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Savienojas…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>Savienota %n līnija; %1 nav</numerusform>
            <numerusform>Savienotas %n līnijas; %1 nav</numerusform>
            <numerusform>Savienotas %n līnijas; %1 nav</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>Savienota %n līnija</numerusform>
            <numerusform>Savienotas %n līnijas</numerusform>
            <numerusform>Savienotas %n līnijas</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Beigt tvert: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Sākt tveršanu</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Cita lietotne</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Sastādīt numuru…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Slēpt tālruni</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Rādīt tālruni</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakti…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Zvanu vēsture…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Iestatījumi…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atbildēt</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Noraidīt</translation>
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
        <source>Hang up</source>
        <translation>Beigt zvanu</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Tālrunis joprojām darbojas</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Zvani joprojām pienāk. Šeit esošā ikona atgriež logu, un „Iestatījumi“ → „Palaišana“ to izslēdz.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Atvērt sadaļu</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nekas nav atvērts. Izvēlieties sadaļu no saraksta zem tālruņa.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nekas nav atvērts. Izvēlieties sadaļu ar pogu cilņu galā.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nekas nav atvērts. Izvēlieties sadaļu tālruņa izvēlnē paziņojumu apgabalā.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nekas nav atvērts. Atveriet logu ar pogām uz tālruņa.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Izslēgta</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Sapulce lietotnē %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>zema</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>vidēja</translation>
    </message>
    <message>
        <source>high</source>
        <translation>augsta</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/p</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>atbilst</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>vāji</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>neatbilst</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Neviens valodas modelis vēl nav iestatīts. Pievienojiet to iestatījumu sadaļā „Apstrāde“.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Visas uzvednes ir izslēgtas. Ieslēdziet kādu iestatījumu sadaļā „Apstrāde“.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>atbilde</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Valodas modelis</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 atbildēja, bet ne tādā veidā, kā prasa šī uzvedne. Sadaļā „Iestatījumi“ → „Apstrāde“ izvēlieties modeli, kas prot atbildēt JSON formātā.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Tas, kas atnāca no %1, nebija valodas modeļa atbilde: tā adrese, iespējams, ved citur. Pārbaudiet adresi sadaļā „Iestatījumi“ → „Apstrāde“; vairumam pakalpojumu tā beidzas ar /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 neatbildēja: %2. Pārbaudiet tā adresi, atslēgu un modeli sadaļā „Iestatījumi“ → „Apstrāde“.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>ienākošs</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>izejošs</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>šis tālrunis</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>cita lietotne</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Ja %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> un </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faila nosaukums:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Faila tips:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>atšifrē</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>vaicā modelim</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>Notiek %n atšifrēšana</numerusform>
            <numerusform>Notiek %n atšifrēšanas</numerusform>
            <numerusform>Notiek %n atšifrēšanu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>Tiek veidota %n atbilde</numerusform>
            <numerusform>Tiek veidotas %n atbildes</numerusform>
            <numerusform>Tiek veidotas %n atbildes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n neizdevās</numerusform>
            <numerusform>%n neizdevās</numerusform>
            <numerusform>%n neizdevās</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Nepieciešams modulis „%1”, kas neizdevās</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Nepieciešams modulis „%1”, kas nav instalēts</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Nepieciešams modulis „%1”, kas nedarbojas</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>To neizdevās palaist</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Nav moduļa ar nosaukumu „%1”</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflieris ir izslēgts. „Iestatījumi“ → „Suflieris“.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Neviens no šeit esošajiem atpazinējiem nespēj klausīties, kamēr kāds runā. „Iestatījumi“ → „Atšifrēšana“.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nav ko palaist. „Iestatījumi“ → „Suflieris“ un pievienojiet palīgu.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Gaida, kamēr uz zvanu atbildēs.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 klausās, %2 vaicā</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (aptuveni)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Šī mēneša limits modeļiem ir izlietots. Vārdi turpina nākt; ieteikumi ir apstājušies.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Šī mēneša limits atpazinējiem ir izlietots. Šis suflieris apstājās pēdējās replikas beigās.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Atpazinējs nesāka klausīties. Pārbaudiet tā tiešraides adresi un modeli sadaļā „Iestatījumi“ → „Atšifrēšana“.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Atpazinējs, ko nosauc šī uzvedne, tagad nevar klausīties: tas ir izslēgts vai nespēj klausīties, kamēr kāds runā. Izvēlieties citu uzvednē sadaļā „Iestatījumi“ → „Suflieris“.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Neviens no šeit esošajiem atpazinējiem nespēj klausīties sarunu tās laikā. Pievienojiet kādu sadaļā „Iestatījumi“ → „Atšifrēšana“.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Vispirms jāinformē otra puse. Sāciet ierakstīt šo sarunu vai mainiet to, kas sadaļā „Iestatījumi“ → „Ierakstīšana“ teikts par piekrišanu.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Šoreiz ieteikums nepienāca. Vārdi joprojām pienāk.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Šīs sarunas bibliotēkā vairs nav. Izvēlieties citu.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Šajā failā nav skaņas, ko šis tālrunis spētu nolasīt. Tas pieņem mp3 un wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Viena telpa, tāpēc suflieris visu dzird kā otru pusi.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Teikts</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [trūkst %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Atbildēts</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Atslēgu pakalpojumam %1 neizdevās saglabāt atslēgu saišķī, tāpēc pakalpojumam atslēgas nav.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (jūsu datorā)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (jūsu datorā)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (jūsu datorā)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>Saderīgs ar OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Saderīgs ar OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Vaicā…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Atbildēja un piedāvā %n modeli.</numerusform>
            <numerusform>Atbildēja un piedāvā %n modeļus.</numerusform>
            <numerusform>Atbildēja un piedāvā %n modeļu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Atbildēja. Šim atpazinējam nav izvēlama modeļa.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Atbildēja. Tas neuzskaita savus modeļus — ierakstiet nosaukumu.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nekas neatbildēja.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Atteikts: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Sarunas %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kad</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Virziens</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Sarunas biedrs</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konts</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundes</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Brīdinājuma zīmes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Kopsavilkums</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>ienākošs</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>izejošs</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kods sastāv no mazajiem burtiem, cipariem un defisēm — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Šim kodam jau atbilst cits ieraksts šajā sarakstā.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Lietotnes palaišanas fakts, versija un saskarnes valoda</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operētājsistēmas versija, lokalizācija, valsts un laika josla</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Zvanu un tverto sarunu skaitītāji</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Pievienotās programmatūras centrāles ražotājs un versija, nekad adrese</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Cik pārskata soļu ir paveikti un izvēlētais izkārtojums</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numuri, kuriem zvanījāt vai no kuriem jums zvanīja</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Konti, paroles vai jebkas no atslēgu saišķa</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakti, sarunas, atšifrējumi vai ieraksti</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Jebkas, ko ierakstījāt, un jebkādi privāti dati šajā datorā</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Katra instalācija izveido sev vienu nejaušu identifikatoru, lai atskaites no vienas programmas kopijas varētu atpazīt kā vienas. Tas nav atvasināts ne no kā, kas attiecas uz jums vai jūsu datoru, un tas nevienu nenosauc — taču, tā kā tas saglabājas, atskaites, kurās tas ir, var savstarpēji sasaistīt. Tāpēc tās ir pseidonīmas, nevis anonīmas, un mēs labāk to pasakām, nekā sauktu tās par anonīmām un kļūdītos.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Pamata atskaites pamats ir leģitīmās intereses: zināt, kuras versijas tiek izmantotas, ir tas, kas ļauj labojumam sasniegt cilvēkus, kam tas vajadzīgs. Viss, ko pievieno paplašinātā atskaite, ir tur tāpēc, ka jūs to izvēlējāties, un to šeit var mainīt jebkurā laikā.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Žurnāla beigas, aptuveni %1 kB, un pēdējā avārijas atskaite, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Žurnāla beigas, aptuveni %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Vēl ne — uz paziņojumu vēl nav atbildēts.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Pieņēma %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Neviens resursdators to nepieņēma.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Paldies — jūsu ziņojums ir nosūtīts.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Ziņojumu pašlaik neizdevās nosūtīt. Nekas nav zaudēts — mēģiniet vēlreiz pēc brīža.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Izlemj atpazinējs</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Pēc pauzes</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Tikai tad, kad es prasu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Noklusējums</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nav tāda aizstājēja kā {{%1}}. Pieejamie ir norādīti zem lauka.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopija)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>tiešraide</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Neviens atpazinējs nav iestatīts, vai izvēlētais ir izslēgts. „Iestatījumi“ → „Atšifrēšana“.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Šīs sarunas skaņas vairs nav, tāpēc nav ko sūtīt.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>To neizdevās ievietot rindā. Iespējams, ierakstu datubāzē nevar rakstīt.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jūs</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Viņi</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Atpazinējs</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 nevarēja atšifrēt šo sarunu: %2. Pārbaudiet tā adresi, atslēgu un modeli sadaļā „Iestatījumi“ → „Atšifrēšana“.</translation>
    </message>
</context>
</TS>
