<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon ei saanud käivituda.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Kogu tekst on failis %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kokkuvõte</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Lühidalt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tegevused</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvaliteet</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teemad</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mainitud</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Ohumärgid</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tõlge</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Küsimus</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Soovitused</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>ükskõik milline neist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Ainult siis, kui kõik need on tõesed</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kuidas</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Milline</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Mitu</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Kustuta see tingimus</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Lisa tingimus</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tegevus</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Viip</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Silt</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Lubatud</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkribeeri see</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>küsi mudelilt</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>pane sellele silt</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>peatu ja ära käivita rohkem reegleid</translation>
    </message>
    <message>
        <source>is</source>
        <translation>on</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ei ole</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>sisaldab</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>on vähemalt</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>on kõige rohkem</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>üks on olemas</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>ühtegi pole</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategooria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>sildid</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>ohumärgid</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>suund</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>konto</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>pikkus sekundites</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>kõneldav keel</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>alguse tund</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>kust see tuli</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Sissetulev kõne · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Sissetulev kõne</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vasta</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Lükka tagasi</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Salvestamine: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Öelge teistele, et salvestate. See telefon ei saa seda teie eest teatada.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Ühendatud</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ühendamine…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Ühenduse katkestamine…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Pole ühendatud</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguta</translation>
    </message>
    <message>
        <source>free</source>
        <translation>vaba</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>heliseb</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>kõnes</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>liin pole registreeritud</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>keskjaamalt küsimine</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>keskjaamal pole sellist numbrit</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>keskjaam ei teata selle liini olekut</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>keskjaam ei vasta</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Server lükkas selle kasutajanime või parooli tagasi.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Server keeldus sellest kontost. Kontrollige parooli ja seda, kas kontol on lubatud siit registreeruda.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Server ei tunne seda kontot.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Serveriga ei saadud ühendust. Kontrollige aadressi, porti ja oma võrku.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Seda serveri aadressi ei leitud. Kontrollige, kas selles pole trükivigu.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Server pole ajutiselt saadaval.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Serveri sertifikaati ei saanud kontrollida. Kui serveri administraator on selle ise teinud, eemaldage serveri seadetes linnuke valikult „Kontrolli sertifikaati“.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Midagi nendes seadetes pole kehtiv.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Selle konto parooli ei saanud võtmehoidjast lugeda. Avage võtmehoidja lukk ja ühendage uuesti.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Server keeldus ühendusest teadmata põhjusel.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (ja veel %n konto)</numerusform>
            <numerusform>%1: %2 (ja veel %n kontot)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Liin %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Helistamine…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Heliseb…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Sissetulev kõne</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Ootel</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Teise poole ootel</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konverentsis</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Kõnes</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Suunatud</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Hõivatud</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Tagasi lükatud</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Vastati mujal</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ei vastatud</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Vastamata kõne</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Sellist numbrit siin pole</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Pole lubatud</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ühist helivormingut pole</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Server ei saanud seda ühendada</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ei saadud kätte</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Mikrofoni või kõlareid pole</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ei läinud läbi</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Kõne lõppes</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 on hõivatud. Olete tagasi kõnes.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Numbrit %1 pole olemas. Olete tagasi kõnes.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 ei vastanud. Olete tagasi kõnes.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Teie server ei teatanud, mis selle suunamisega juhtus, mis on viga serveri poolel. Kõne on tagasi teie käes ja suunamine võib siiski õnnestuda.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Suunamine ei õnnestunud. Olete tagasi kõnes.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>liini ootamine</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>uus katse %n sekundi pärast</numerusform>
            <numerusform>uus katse %n sekundi pärast</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Katse %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Võrku pole</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Oodatakse võtmehoidja luku avamist</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Kuuldi vestlust</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Mitte praegu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Salvesta alati see rakendus</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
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
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Helista</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Kõnele vastatakse teavitusaknast ja seda juhitakse teavitusalast.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Kõnele vastatakse ja seda juhitakse ekraani serva ribalt.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Kõnele vastatakse ja seda juhitakse telefoni aknas.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Helistamine %n s pärast…</numerusform>
            <numerusform>Helistamine %n s pärast…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Mitte segada — sissetulevatest kõnedest keeldutakse</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Lülita välja</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Rohkem</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1“ ei ole piirang, mida saab kasutada. Sisestage arv, mis on suurem kui 0, või jätke väli piirangu puudumiseks tühjaks; piirang jääb endiseks.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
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
        <translation>Kas lisada menüüsse?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>See telefon on üks fail ja töölaud ei käivita seda topeltklõpsuga. Kirje rakenduste menüüs võimaldab selle leida sealt, kust leiate oma teised programmid.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Seda saate hiljem muuta seadetes, jaotises „Käivitamine“.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Asukoht on lõikelaual</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Sel kuul pole midagi töödeldud.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Piirang on täis, seega on reeglid peatatud kuni kuu vahetumiseni. Ise saate endiselt päringuid teha.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Rakendus</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Peaaken, seaded, ikoonid jms</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Nupud</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Nupud numbrivalija kõrval ja nende tuled</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Teises rakenduses toimuva vestluse salvestamine</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP-jälg, meediastatistika ja loendurid</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Aadressiraamat</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Aadressiraamat</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integratsioon</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Kohalik API ja webhookid</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Meediasalvestus</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Vestluste kogu ja nende säilitamise aeg</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Töötlus</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Viibad ja neid käivitavad reeglid</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflöör</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Käimasoleva vestluse kuulamine ja soovitamine</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Kõnede salvestamine ja sellest teisele poolele teatamine</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, kontod, kõned, numbrivalija ja kõneajalugu</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Kohalik andmebaas</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Kohaliku andmehoidlana kasutatav andmebaas</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Sõnastikud</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategooriad, sildid ja ohumärgid — koodid, millele kõik muu viitab</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribeerimine</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Kõnetuvastajad, neid juhtiv järjekord ja nende loodud transkriptsioonid</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Brauseriliides</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Mõned funktsioonid kohalikus brauseris</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Selles aknas pole numbrivalijat. Moodul, mis selle kuvab, on välja lülitatud.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Liik</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Transkriptsioonide aadress</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Näiteks: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Suflööri aadress</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Tühja välja korral tuletatakse see kõrvalolevast aadressist.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflöör vajab, et see oleks täidetud.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Võti</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Transkriptsioonide mudel</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mudel</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>See mudel vastab sõnadega ilma ajatempliteta: transkriptsiooni saab lugeda, kuid see pole ridadeks jaotatud ja esitamise ajal ei tõsteta midagi esile.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Suflööri mudel</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Tühja välja korral mudeli nime ei saadeta. See teenusepakkuja avaldab: %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Tühja välja korral mudeli nime ei saadeta.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Vaikimisi transkriptsioonide jaoks</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Kasuta vaikimisi</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Vaikimisi suflööri jaoks</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Lubatud</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Peida täpsemad seaded</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Täpsemad seaded</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Vastuse piirang</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Konteksti piirang</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Korraga päringuid</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Üleslaadimise piirang</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Pikkuse piirang</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Kõnevooru vahe</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Tööpunkt</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Küsi JSON-it parameetrina</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Küsi, millal iga sõna öeldi</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Saada kaks poolt eraldi</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Küsi, kes räägib</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Kirjuta arvud numbritega</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Toimingute aadress</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Lõpeta repliik pärast</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Ühenda lühikesed repliigid ajavahemikus</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Pikim repliik</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Kui palju võib mudel oma sõnastust varieerida. Null annab samale vestlusele iga kord sama vastuse, mida vajab kokkuvõte, mida keegi võib kontrollida. Jätke tühjaks mudeli puhul, mis seda ei võta.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Kõige rohkem, mida mudel võib ühes vastuses kirjutada. Jätke tühjaks mudeli puhul, mis peaks ise otsustama.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Kõige rohkem, mida mudel võib ühes vastuses kirjutada. See teenusepakkuja nõuab seda, seega ei saa seda tühjaks jätta.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kui palju teksti mudel selle telefoni hinnangul korraga lugeda suudab. Mudelile seda ei öelda: selle järgi lühendatakse pikk vestlus mahtuvaks.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Mitu päringut võib sel telefonil korraga pooleli olla.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Suurim fail, mille see telefon saadab, baitides. Sellest suurem salvestis lükatakse tagasi enne üleslaadimist, mitte pärast.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Pikim salvestis, mille see telefon saadab, sekundites. Null palub telefonil selle ise välja arvutada: mõnel mudelil on oma piirang ja pikem salvestis saadetakse tükkidena.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>See on telefoni enda seade. Kõnetuvastaja, mis tagastab sõnad koos kõnelejaga, kuid ilma kõnevoorudeta, jätab kellegi otsustada, kui pikk vaikus ühe vooru lõpetab, ja see on see arv millisekundites.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Teenusepakkuja enda termin selle kohta, kui põhjalikult töötada. Jätke tühjaks, et kasutada konto seadet.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Transkriptsioon järgib nende abil heli. Ilma nendeta saab rida siiski lugeda, kuid esitamise ajal ei tõsteta midagi esile.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Siin salvestatud kõnes on kaks inimest kahes kanalis ja nende lahus hoidmine ütleb kõnetuvastajale, kes mida ütles. Lülitage see välja serveri puhul, mis väidab, et oskab seda, kuid ei oska.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kes millise rea ütles. Kui kaks poolt saabuvad juba kahe kanalina, nimetab see inimesed ühe kanali sees.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Summad, kuupäevad ja telefoninumbrid tulevad tagasi nii, nagu neid kirjutatakse, mitte sõnadega välja kirjutatuna, nagu need öeldi. Lülitage see välja, et hoida iga sõna nii, nagu see räägiti.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Ainult isikliku konto IAM-tokeni jaoks, mis ei kuulu ühtegi kausta. Teenuskonto API-võti kannab juba oma kausta, seega võib see jääda tühjaks. Kui see on määratud, täiendatakse kaustata mudeli nimi selle kaustaga.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Kuhu üle antud tuvastuse kohta päritakse, kuni see on valmis. Yandexi enda aadress, kui teie juurutusel pole teist.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Kui nii kaua pole uusi sõnu tulnud, lõpetab suflöör repliigi: see on ainus piir kõnetuvastaja puhul, mis ise piire ei märgi, ja tagavara sellisele, mis märgib ja siis lakkab. Tühja välja korral kasutatakse suflööri enda lühemat vaikeväärtust.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Mõned kõnetuvastajad lõikavad ühe lause mitmeks lühikeseks repliigiks. Lühike repliik ootab nii kaua, et näha, kas järgmine kuulub sellega kokku, ja need kaks näidatakse ühena. Tühja välja korral näidatakse igaüht saabumisel.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Kõnetuvastaja, mis ise fraasid määrab, võib koosoleku mitu minutit kokku liita. Pärast nii mitut sõna lõpetab suflöör repliigi järgmisel pausil. Tühja välja korral oodatakse kõnetuvastajat nii kaua, kui kulub.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Piirkond</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 ei võta seda, seega midagi ei saadeta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Kahetäheline keelekood ISO 639-1 järgi. Jätke tühjaks ja kõnetuvastaja otsustab ise — see on õige, välja arvatud juhul, kui teie kõned on keeles, mida see pidevalt valesti kuuleb.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Lisad</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Üks nimi = väärtus rea kohta — näiteks top_p = 0.9 — antakse mudelile edasi nii, nagu see on. Jätke tühjaks, kui teie kasutatava serveri dokumentatsioon ei kirjelda midagi.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Üks nimi = väärtus rea kohta — näiteks vad_filter = true — antakse kõnetuvastajale edasi nii, nagu see on. Jätke tühjaks, kui teie kasutatava serveri dokumentatsioon ei kirjelda midagi.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Ooteaeg, minutites</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Jätke see tühjaks ja ooteaeg arvutatakse iga salvestise pikkuse järgi, mida peaaegu iga paigaldus peakski tegema. Määrake see siis, kui teate, et teie masin on sellest aeglasem.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Minuti hind</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Kui palju see kõnetuvastaja minuti reaalajas heli eest küsib, tema enda hinnakirja järgi. Suflöör näitab, kui palju seanss on maksnud, ja peatub jaotises „Suflöör“ määratud kuupiirangu juures; kui siin midagi pole, ütleb see, et summa on hinnang, selle asemel et seda näidata.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Sisendi hind miljoni kohta</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Väljundi hind miljoni kohta</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Jätke need tühjaks oma masinas töötava mudeli puhul: selle käitamine ei maksa midagi ja selle kuu kulu ütleb seda. Hinnad on teenusepakkuja omad — kopeerige need tema hinnakirjast.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Sel kuul: %1 tokenit, %n päringuga, tasuta.</numerusform>
            <numerusform>Sel kuul: %1 tokenit, %n päringuga, tasuta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Sel kuul: %1, %n päringuga.</numerusform>
            <numerusform>Sel kuul: %1, %n päringuga.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 helistab. Väljumine keeldub kõnest.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Olete kõnes kasutajaga %1. Väljumine lõpetab kõne.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Püütakse vestlust: %1. Väljumine peatab salvestamise.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Kas väljuda telefonist?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Välju</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Veel pole ühendatud, seega ei saanud seda kõnet teha.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Ükski liin pole sisse lülitatud, millelt helistada.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Sellel klahvil pole numbrit.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Käimas on juba nii palju kõnesid, kui see telefon korraga suudab hallata.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Seda kõnet ei saanud teha.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Ketas on täis: salvestamine peatus. Salvestatu on kogus alles.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Salvestamine ei käivitunud.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Ei salvestata: kettal on vaba %1, aga salvestamiseks on vaja rohkem kui %2. Vabasta ruumi või alanda seadetes kettaruumi läve.</translation>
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
        <translation>Kopeeri number</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Ülevaade</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Välimus</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Käivitamine</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kiirklahvid</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moodulid</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontaktid</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Kõneajalugu</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Kõned ja nende juhtimine</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Kontod</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Uus kõne</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Kõne lõppemine</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Kõne oleku muutumine</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Selles järgus pole uuenduste aadressi, seega ei küsi see kunagi. Veebisaidil avaldatud järkudel on see olemas.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Otsimine…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Teil on uusim versioon.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Saadaval on versioon %1. Midagi ei laadita alla enne, kui seda palute.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Saadaval on versioon %1. See koopia paigaldati paketist, seega paigaldatakse ka uus samal viisil.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Versiooni %1 allalaadimine…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versioon %1 on valmis. Telefon suletakse ja käivitatakse uuesti.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ükski uuendusserver ei vastanud.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Pole veel kontrollitud.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Veebisait: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentatsioon: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Riik</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Määramata</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Tuvasta automaatselt</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>See aitab meil valida parima uuendusserveri ja avab tee teie riigis majutatud keele- ja kõneteenustele.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uuendused</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>See arvuti on võrgus, seega ei saadud ühendust serveritega endiga. Ülal märgitud riik, kus see telefon asub, võib aidata: teile lähemal võib olla mõni server.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Viimati kontrollitud %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hangi pakett</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Paigalda ja taaskäivita</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Uus versioon on alla laaditud. Selle paigaldamine taaskäivitab telefoni, seega see ootab teid: vajutage ülalolevat nuppu, kui midagi pole pooleli.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Mis muutus</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Otsi uuendusi automaatselt</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Kord päevas ja vahetult pärast telefoni käivitumist. See küsib serverilt ühe väikese faili ning midagi ei laadita alla ega paigaldata ilma teie loata.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemeetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Aruande saatmine…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Saada telemeetria kohe</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Sõnum</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Teie nimi</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Aadress vastuse jaoks</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Mõlemad on valikulised. Ilma aadressita pole võimalik vastata.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Lisa logi</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Saatmine…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Kasutatud komponendid</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Igaüht kasutatakse selle kõrval oleva litsentsi alusel. Kui komponent pakub mitut, on nimetatud see, mis on valitud.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Paigutus</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Igas paigutuses on samad aknad; erineb see, kus need asuvad. Selle muutmiseks telefon suletakse ja avatakse uuesti.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Rakenda ja taaskäivita telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Mitte siis, kui kõne on pooleli.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Kas muuta paigutust?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Taaskäivita</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon suletakse ja avatakse uuesti paigutuses „%1“. Midagi teie seadistatust ei lähe kaotsi.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekraan</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Riba asub selle ekraani ülaserval.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Ainult liides. Kõnes räägitav keel on eraldi seade ja see saabub koos transkriptsioonidega.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Mõlemad rakenduvad kohe, nii kõne ajal kui ka väljaspool seda.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoonid</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Joonepaksus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Pildid kõnenuppudel. Maitse asi: mõlemad joonepaksused on samad joonistused ja suurus muudab seda, kui suurelt need joonistatakse, mitte seda, milline joonistus valitakse.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Kõnekaart</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kaart võib näidata, mida see kuuleb, mõlemas suunas.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Sissetulevad kõned</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Ainult siis, kui telefon pole juba teie ees. Helin ja ikooni värv kuuluvad telefonile, mitte teavitusele, ja need toimuvad sõltumata sellest, mida siin on märgitud.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Pärast kõnet</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Lõppenud kõne kaob kohe ja klahvistik tuleb otsekohe tagasi.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Lõppenud kõne jääb ekraanile %n sekundiks, piisavalt kauaks, et lugeda, kuidas see lõppes, ja seejärel tuleb klahvistik tagasi.</numerusform>
            <numerusform>Lõppenud kõne jääb ekraanile %n sekundiks, piisavalt kauaks, et lugeda, kuidas see lõppes, ja seejärel tuleb klahvistik tagasi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nimi (valikuline)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveri aadress</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Peida serveri seaded</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serveri seaded</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Autentimiskasutaja</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Kontrolli sertifikaati</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Eemaldage linnuke ainult serveri puhul, mille administraator on sertifikaadi ise teinud. Ühendus jääb krüptituks, kuid igaüks teie ja serveri vahel võiks end serverina esitada.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Kõnede krüptimine</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Krüptib selle konto kõnede heli (SRTP). „Nõutud“ keeldub kõnest, mida server ei krüpti.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Väljuv proksi</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registreerimisserver</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Taasregistreerimine, sekundites</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Klahvitoonid</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Vastamine</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Vasta automaatselt</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Helise enne, sekundites</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>1 kuni %1 sekundit. Jätke viivitus tühjaks, et vastata kohe, ilma helisemata. Kõne, mis saabub ajal, kui olete juba kõnes, heliseb alati ja ootab teid.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Kas kustutada see konto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse ja selle parool eemaldatakse sealt, kus see telefon seda hoidis. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Kas alustada otsast?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Kõik kategooriad, sildid, ohumärgid ja juhised kaovad — nii teie kirjutatud kui ka teie muudetud — ja nende asemele tulevad programmiga kaasa tulnud. See, mille alla teie vestlused on juba liigitatud, millega sildistatud ja märgistatud, jääb puutumata, kuid teie lisatud koodi loendites enam ei ole. Taastamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Kas kustutada see kirje?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Vestlustel on juba %1, seega see peidetakse, mitte ei visata ära: seda enam ei pakuta ega anta mudelitele ning vestlused, millel see on, näitavad seda edasi. Selle uuesti leidmiseks lülitage sisse „Näita kustutatuid“.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. Miski ei viita sellele veel, seega midagi muud ei muutu. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Kõik viibad ja kõik reeglid kaovad — nii teie kirjutatud kui ka teie muudetud — ja nende asemele tulevad programmiga kaasa tulnud. Teie keelemudelid, sõnastikud ja kõik, mida mudelid on juba kirjutanud, jäävad puutumata. Taastamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Liin</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Silt</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Näita, kas see liin on hõivatud</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Valige kõigepealt liin: telefon küsib selle numbri kohta selle liini keskjaamalt, seega peab ta teadma, milliselt.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Kas kustutada see nupp?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Nupp ja see, mida see jälgib, kustutatakse. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Kas tühjendada logi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Kõik seni üles kirjutatu kaob ja seda ei saa tagasi tuua. Tühjendamine enne probleemi taasesitamist teeb faili loetavaks; tühjendamine pärast viskab tõendid ära.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Kas lülitada %1 välja?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Lülita välja</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Need vajavad seda ja lülituvad koos sellega välja: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Need töötavad edasi ja teevad ilma selleta vähem: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>See, mida need on juba salvestanud, jääb oma kohale. Uuesti sisselülitamine toob selle tagasi.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Kas kustutada see viip?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. See tuli programmiga kaasa ega tule tagasi — kui soovite selle ainult eest ära saada, lülitage see hoopis välja. See, mida see on juba kirjutanud, säilib. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. See, mida see on juba kirjutanud, säilib. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Kas kustutada see kõnetuvastaja?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Kas kustutada see mudel?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse ja selle võti eemaldatakse sealt, kus see telefon seda hoidis. Selle tehtud transkriptsioonid säilivad. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse ja selle võti eemaldatakse sealt, kus see telefon seda hoidis. See, mida see on juba kirjutanud, säilib. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Kas kustutada see reegel?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. See tuli programmiga kaasa ega tule tagasi — kui soovite ainult, et see lakkaks, lülitage see hoopis välja. Vestlused, mille puhul see on juba toiminud, säilitavad selle, mida see tegi. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. Vestlused, mille puhul see on juba toiminud, säilitavad selle, mida see tegi. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Seda hoitakse selle arvuti võtmehoidjas, mitte kunagi seadete failis.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Sellel töölaual pole võtmehoidjat, seega hoitakse seda selles arvutis krüptitud failis. Seda ei saa lugeda teine masin ega teine paigaldus — ja võtmehoidja oleks siiski turvalisem, sest võtmehoidja saab lukustada.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Teie süsteemi võtmehoidja on lukus, seega ei saa seda salvestada. Avage lukk ja proovige uuesti.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Seda, mida see arvuti on hoidnud, ei saa lugeda: selle kirjutas teine paigaldus. Sisestage see uuesti, et see uuesti talletada.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Selles arvutis pole kohta, kus seda hoida, seega ei saa seda salvestada. Peate selle iga kord sisestama.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Vasta kõnele</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Ootele või jätka</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Vaigista mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Näita või peida telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Too telefon esiplaanile</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Mitte midagi</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Teavitusaken teavitusala juures</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassikaline</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Kell</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Pehme</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaalne</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Pealetükkiv</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>Faili %1 pole enam olemas, seega heliseb telefon oma heliga. Valige see uuesti või valige üks viiest.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 on kaust, mitte heli.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Faili %1 ei saa lugeda — kontrollige, kellel on lubatud seda avada.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 ei ole WAV-fail. Telefon esitab WAV-faile; MP3 või M4A tuleb esmalt teisendada.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 on WAV, mida telefon ei saa esitada. See esitab 16-bitist või telefonikvaliteediga WAV-i, mono või stereo, mis tahes diskreetimissagedusega.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>Failis %1 pole heli.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>See töölauaseanss ei lase rakendusel klahvi ülejäänud töölaualt endale võtta, seega töötab see ainult siis, kui telefon on fookuses.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Teine rakendus kasutab juba seda kombinatsiooni. Valige mõni teine.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Sellel klaviatuuril pole sellist klahvi.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Hoidke all ka Ctrl, Alt või Super — ainuüksi klahvi ei saaks te enam trükkida.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Seda kombinatsiooni ei saa see klaviatuur tekitada.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alati</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n aasta</numerusform>
            <numerusform>%n aastat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n kuu</numerusform>
            <numerusform>%n kuud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n päev</numerusform>
            <numerusform>%n päeva</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Vasta „hõivatud“</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Lase teisel kõnel heliseda</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Piiranguta</translation>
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
        <translation>Käsitsi</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Küsi iga kõne puhul</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Iga kõne</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Valitud liinid</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Teadaanne</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Toon iga paari sekundi järel</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mul on nende nõusolek</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Üldse mitte midagi</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Madal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskmine</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Kõrge</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Täidetud</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontuur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Kaks taset</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Liuguvad ribad</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Laine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Virmalised</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Püstid</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Tavaline</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Suur</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Ainult vead</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Vead ja hoiatused</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Tavapärane</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Üksikasjalik</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Kõik, koos SIP-sõnumitega</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tühi</translation>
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
        <translation>Sama mis selles arvutis</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hele</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tume</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Nõutud</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Kui server seda toetab</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>See konto vajab kasutajanime.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>See konto vajab serveri aadressi.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port on arv vahemikus 1 kuni 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Taasregistreerimise vahe on 30 sekundist 24 tunnini.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Reavahetusi, tabeldusmärke ja muid juhtmärke ei saa kontosse panna.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Helivoog</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>SIP INFO sõnumitena</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Helivoos (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Lahkub, kui sellel olev kõne lõpeb</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Pole kasutusel</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Pole ühendatud</translation>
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
            <numerusform>%1 · %2 kHz · %n kanal</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Süsteemi vaikeseade</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (pole ühendatud)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n muudatus rakendub, kui teie kõned lõpevad.</numerusform>
            <numerusform>%n muudatust rakendub, kui teie kõned lõpevad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n muudatus rakendub teie järgmisele kõnele.</numerusform>
            <numerusform>%n muudatust rakendub teie järgmisele kõnele.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n muudatus rakendub rakenduse järgmisel käivitamisel.</numerusform>
            <numerusform>%n muudatust rakendub rakenduse järgmisel käivitamisel.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Autentimiskasutaja</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Serveri aadress</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registreerimisserver</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Väljuv proksi</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 on pikem kui 256 baiti.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registreerimisserver on hostinimi, näiteks sip.example.com, või IP-aadress, soovi korral pordiga pärast koolonit.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Väljuv proksi on hostinimi või IP-aadress koos valikulise pordiga või selle sip:-aadress.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Serveri aadress on hostinimi, näiteks sip.example.com, või IP-aadress, mitte midagi enamat.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Võrku pole</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Jääb vana serveri juurde, kuni võtmehoidja lukk avatakse ja see on vana parooli kustutanud</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Kõned</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Teiste rakenduste püüdmine</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribeerimine</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Töötlus</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Salvestised</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Rakendus</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Lisa konto</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Konto on SIP-liin, mille teie teenusepakkuja või ettevõte teile andis: server, kasutajanimi ja parool. Kuni ükski pole registreeritud, ei saa telefon kõnesid teha ega vastu võtta ning iga allpool olev samm ootab seda. Seaded, jaotis „Kontod“.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Vajutage selle lehe ülaosas „Lisa“ ning täitke server, kasutajanimi ja parool. Täpp liini kõrval muutub roheliseks, kui liin on registreeritud; kui ei muutu, näitab liin, mida server vastas.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Tee kõne</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Üks väljuv kõne kinnitab korraga kolme asja: et konto on registreeritud, et kasutusel on just see mikrofon, mida mõtlesite, ja et teine pool kuuleb teid.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Sisestage või kleepige number telefoni ülaosas olevale väljale — täielik rahvusvaheline kuju on kõige kindlam — ja vajutage rohelist klahvi. Klahvistiku asemele ilmuval kaardil pannakse kõne ootele, vaigistatakse, suunatakse ja lõpetatakse.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Vasta kõnele</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Sissetulevat kõnet pakutakse kaardil, mis nimetab helistaja. Kui aken pole teie ees, saabub sama pakkumine teavitusena, millel on nupp „Vasta“.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Selle jaoks pole midagi seadistada. Seadistada tasub seda, kuidas telefon kõnest teada annab — teavitusega, akna esiplaanile toomisega või mitte kuidagi —, lehel „Välimus“, jaotises „Sissetulevad kõned“.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Salvesta kõne</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Salvestis on see, millega ülejäänud loend töötab: see transkribeeritakse, sellest tehakse kokkuvõte, see sildistatakse ja selles otsitakse. Seaded, jaotis „Salvestamine“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Vajutage käimasoleva kõne kaardil „Salvesta“. Selle lehe esimene juhtelement määrab, mis juhtub küsimata — iga kõne, küsimus iga kõne puhul või ainult teie valitud liinid —, ja ülejäänu on see, mida teisele poolele enne salvestamise algust öeldakse.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Lülita püüdmine sisse</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Zoomis, Teamsis või brauseris peetavad vestlused pole selle telefoni kõned, kuid see saab neid sellegipoolest salvestada: arvuti esitatav heli ühes kanalis, teie mikrofon teises. Miski muu sellel lehel ei mõju enne, kui see on sisse lülitatud. Seaded, jaotis „Püüdmine“.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Märkige „Luba heli püüdmine“. Selle all: kas püüdmine algab iseenesest, mitu sekundit enne algust säilitatakse ja milliseid rakendusi ei salvestata kunagi.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Püüa vestlus</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Püütud vestlus salvestatakse, transkribeeritakse ja töödeldakse täpselt nagu selle telefoni enda kõne. Heli on kehvem, sest see pannakse kokku operatsioonisüsteemi kahest seadmest, mitte ei võeta kõne seest.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Alustage koosolekut teises rakenduses. Püüdmine võib alata iseenesest või oodata nuppu „Salvesta“ numbrivalija all oleval ribal. Riba joonistab töö ajal mõlemat kanalit, nii et iga poole saabumist on näha.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Anna vestlusele nimi</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Püütud vestlus liigitatakse rakenduse järgi, milles see kuuldi, mis ei ütle midagi selle sisu kohta. Nimi on see, mida loend ja otsing hiljem näitavad.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Avage salvestiste aken, leidke vestlus ja vajutage selle real „Nimeta ümber“. Sisestatu asendab rakenduse nime, mitte ei seisa selle kõrval.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Lisa kõnetuvastaja</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Kõnetuvastaja muudab salvestatud kõne tekstiks. See võib töötada selles masinas või teie oma võrgus, mis hoiab heli seal, kus see on, või olla teenus mujal. Seaded, jaotis „Transkribeerimine“.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Lisage see sellel lehel: selle tüüp, aadress ja teenuse puhul võti. „Testi“ teatab, kas see vastab, enne kui sellele tuginete. Kõnedes räägitav keel on eraldi seade, liidese keelest sõltumatu.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkribeeri vestlus</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkriptsioon on see, mida otsingukast loeb ja mis antakse keelemudelile. Ilma selleta saab salvestist ainult esitada.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Avage vestlus salvestiste aknas ja vajutage „Transkribeeri“ või laske seda teha iga salvestisega selle saabumisel. See võtab minuteid, mitte sekundeid, ja loendi kohal olev riba näitab, mis on pooleli.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Luba suflöör</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Üks linnuke otsustab, kas suflööri saab üldse käivitada, ja miski muu sellel lehel ei mõju enne, kui see on sees. See on eraldi linnuke, sest suflöör saadab teise poole öeldu kõnetuvastajale rääkimise ajal ja selle eest võetakse tasu minuti kaupa. Seaded, jaotis „Suflöör“.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Märkige „Luba suflööri kasutamine“. Selle all: milline kõnetuvastaja kuulab, milliselt mudelilt küsitakse ja kui palju kumbki võib kuus kulutada.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Alusta suflööriga</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflöör kuulab kõnet selle toimumise ajal ja kirjutab öeldu üles, kumbki pool oma veerus. Kui viip küsib mudelilt midagi, saabub vastus sõnade kõrvale — mis teebki selle avatuna hoidmise väärtuslikuks intervjuu või raske vestluse ajal.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Vajutage kõne ajal suflööri aknas „Alusta“. See on tume, kuni on olemas vestlus, kõnetuvastaja, mis saab kuulata, ja viip, mis ütleb, mida kuuldavaga teha, ning aken ütleb, mis neist puudub.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Lisa mudel</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Keelemudel loeb transkriptsiooni ja kirjutab, mis vestlusest välja tuli: kokkuvõtte, tegevuspunktid, käsitletud teemad ja kõik, mis väärib teist pilku. Seaded, jaotis „Töötlus“.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Lisage mudel samamoodi nagu kõnetuvastaja ja määrake ülempiir, kui palju see võib kulutada. Seda, mida mudelilt küsitakse, nimetatakse viibaks ja telefoniga kaasas olevad viibad on samal lehel.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Töötle transkriptsiooni</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>See, mida mudel kirjutab, hoitakse salvestise kõrval ning seda saab lugeda, kopeerida ja eksportida. See teeb ka pika vestluse avamise aasta pärast väärtuslikuks.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Avage vestlus, millel on transkriptsioon, vajutage selle kohal olevat AI-nuppu ja valige viip — või laske sel juhtuda iga transkriptsiooni valmimisel. Vastused on samas loendis kui transkriptsioon.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Otsi öeldut</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Loendi kohal olev kast loeb nii transkriptsioone kui ka nimesid ja numbreid, nii et märtsis kellegi öeldud sõnast piisab, et leida kõne, milles see öeldi.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Kirjutage loendi kohal olevasse kasti. Selle kõrval olevad juhtelemendid kitsendavad ülejäänut — tüübi, ajavahemiku, kategooria ja märgi järgi — ning töötavad koos otsinguga, mitte selle asemel.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Ekspordi salvestis</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Vestluse saab salvestada helifailina, et see edasi saata või hoida kuskil, mida see telefon ei halda. Koopia loendis jääb oma kohale ja säilitusreeglid kehtivad sellele endiselt.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Avage vestlus ja vajutage mängijas „Salvesta koopia“, seejärel valige, kuhu fail läheb.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Ekspordi kokkuvõte</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Mudeli kirjutatu saab salvestada eraldi failina. Tavaliselt saadetaksegi edasi just see, mitte salvestis.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Avage soovitud vastus transkriptsiooni kõrval ja vajutage „Salvesta nimega“. Välja kirjutatakse tekst täpselt nii, nagu see ekraanil on.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Käivita koos arvutiga</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, mis ei tööta, ei helise. Automaatkäivitus käivitab selle sisselogimisel ja see võib käivituda ilma aknata, teavitusalas. Seaded, jaotis „Käivitamine“.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Märkige „Käivita telefon sisselogimisel“ ja ka teine kast, kui see peaks käivituma ilma aknata. Midagi muud arvutis ei muudeta.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Hoia ajakohasena</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon kontrollib uut versiooni kord päevas ja teatab, kui see on olemas. Midagi ei laadita alla ega paigaldata enne, kui seda ütlete. Seaded, jaotis „Teave“.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Linnuke on lehel „Teave“ jaotises „Uuendused“, selle kõrval versioon ja nupp, mis kontrollib kohe.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Saada laiendatud aruanne</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Laiendatud aruanne lisab, mitu kõnet ja püüdmist see telefon on käsitlenud ja millise keskjaama tüübi juures see registreerub. See ei sisalda ühtegi numbrit, nime ega midagi öeldust. See ütleb meile, milliseid süsteeme töös hoida. Seaded, jaotis „Teave“.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Kolm taset on sellel lehel, nende kõrval täielik loend sellest, mida igaüks saadab. Seda saab muuta igal ajal, mõlemas suunas.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Jaga oma arvamust</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>See, mis on valesti, mis puudub ja mis teid takistas, jõuab inimesteni, kes telefoni teevad. See on lühim tee veast parandusteni.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Vorm on lehe „Teave“ allosas: teema, sõnum ja, kui soovite vastust, aadress. Koos sellega saadetakse versioon ja süsteemi tüüp ning logi ainult siis, kui selle lisate.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Lülita sisse: %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 on välja lülitatud, seega ei kehti selles rühmas miski ja midagi sellest ei loeta ülal kokku. Seaded, jaotis „Moodulid“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Märkige see lehel „Moodulid“. See rakendub kohe — telefoni pole vaja taaskäivitada — ja sellega kaasnevad sammud ilmuvad siia.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentatsioon</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Mine saidile %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ülevaade</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n tehtud</numerusform>
            <numerusform>%n tehtud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n jäänud</numerusform>
            <numerusform>%n jäänud</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Kõik on seadistatud. Miski siin ei oota teid.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Vajutage real, et lugeda, milleks see on, ja avada koht, kus seda seadistatakse.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Mine sinna</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Töötab</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Ootab teist</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Sõltub iseendast</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Ei käivitunud</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Teadmata</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Pistikprogrammi fail on kadunud</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moodulid</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Kõik, mida see telefon teeb, on üks neist. Ühe väljalülitamine rakendub kohe ja jätab selle, mida see on juba salvestanud, oma kohale.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Kiirklahvid</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Vajutage klahvi…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Määramata</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Kõikjal</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Sellel kombinatsioonil on juba teine kiirklahv.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klõpsake kiirklahvil ja vajutage kombinatsiooni; uuesti klõpsamine — või klahvi Escape vajutamine — tühjendab selle. „Kõikjal“ võtab kombinatsiooni ülejäänud töölaualt.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeseaded</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automaatkäivitus</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Käivita telefon sisselogimisel</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Käivita minimeeritult, ilma aknata</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Seansiga koos käivituv telefon võtab kõnesid vastu hetkest, mil istute arvuti taha.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Sulgemine</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Hoia telefon töös, kui aken suletakse</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Suletud aken pole lõpetatud kõne: kõned saabuvad endiselt ja teavitusala ikoon toob akna tagasi. Lülitage see välja ja akna sulgemine väljub programmist.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Suletud aken pole lõpetatud kõne: kõned saabuvad endiselt ja telefon ootab minimeerituna tegumiribal. Lülitage see välja ja akna sulgemine väljub programmist.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Kõnelingid</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>See telefon avab lingid tel:, callto: ja sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Veebilehtede telefoninumbrid avab %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Miski selles arvutis ei ava veebilehtede telefoninumbreid.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Ava kõnelingid selle telefoniga</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Helista kohe, ilma „Helista“ vajutamata</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Klõpsatud number saabub numbrivalijasse ja ootab seal. Lülitage see sisse, et helistada kohe, kui see saabub.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Rakenduste menüü</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Näita telefoni rakenduste menüüs</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Kirje käivitab selle faili sealt, kus see praegu asub. Teisaldage see ja telefon parandab kirje järgmisel käivitamisel; kustutage see ja teie töölaud lõpetab selle pakkumise.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Milline peaks telefon välja nägema?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Igas paigutuses samad aknad — erineb see, kus need asuvad.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Seda saab igal ajal muuta seadetes, jaotises „Välimus“.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Jäta see</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Kasuta seda ja taaskäivita</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompaktne</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Üks aken</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Kaks akent</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Servariba</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Ainult teavitusala</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Mitu akent</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Andmebaasi ei saa lugeda</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Alusta otsast</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Selle telefoni andmebaasi tegi teine versioon ja see versioon ei saa seda lugeda. Seda pole võimalik üle tuua.

Otsast alustamine loob tühja andmebaasi. Uuema versiooni tehtud andmebaas säilitatakse ümbernimetatuna kaustas %1, et see versioon saaks seda uuesti kasutada; iga muu tühjendatakse koos kõigi kontaktide ja kõigi ajaloos olevate kõnedega ning seda ei saa tagasi võtta. Kõnesid endid see ei mõjuta.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Mõnda seadet ei saanud lugeda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Seadete faili ei saanud tervikuna lugeda: see võib olla kahjustatud või selle kirjutas telefoni uuem versioon. Loetud osa on kasutusel ja ülejäänu on nagu uuel telefonil.

Fail endisel kujul on säilitatud nimega %1 kaustas %2. Selle juurde naasmiseks väljuge telefonist ja nimetage see ümber nimeks settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Saadaval on uus versioon</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Uuenda kohe</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hangi pakett</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versioon %1 on paigaldamiseks valmis. Telefon taaskäivitub uues versioonis.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Saadaval on versioon %1. See järk on paigaldatud paketist, seega paigaldatakse uus samal viisil kui see.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Kõnet ei saanud ajalukku kirjutada</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Telefoni andmeid ei saanud kirjutada, tõenäoliselt seetõttu, et ketas on täis. Kõne hoitakse alles koos selle kestuse ja lõppemise viisiga ning kirjutatakse ajalukku niipea, kui ruumi on.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Seadeid ei saanud salvestada</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Seadeid hoidev ketas on täis. Muudatused on kasutusel, kuid pole veel salvestatud: need salvestatakse niipea, kui ruumi on, ja lähevad kaotsi, kui telefon enne seda peatub.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Seadete faili ei saanud kirjutada. Muudatused on kasutusel, kuid pole veel salvestatud: telefon proovib iga paari sekundi järel uuesti ja need lähevad kaotsi, kui see enne peatub.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Selle telefoni andmebaasi ei saa lugeda: fail on rikutud või see pole üldse andmebaas.

Otsast alustamine teeb selle asemele tühja: kõik kontaktid ja kõik ajaloo kõned kaovad ning seda ei saa tagasi võtta. Kõnesid endid see ei mõjuta.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Käivitumine…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Heli- ja SIP-pinu ei käivitunud, seega ei saa see telefon kõnesid teha: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Välju</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Aknad</translation>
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
        <translation>Ükski liin pole veel registreeritud.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Ükski konto pole sisse lülitatud, seega pole liini, millelt helistada.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Sellel real pole numbrit, millele tagasi helistada.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Käimas on juba nii palju kõnesid, kui see telefon korraga suudab hallata.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Kontot, millelt see oleks helistanud, pole enam olemas.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kood</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Väiketähed, numbrid ja sidekriipsud. Seda hoiab kõik muu, seega ei saa seda enam vabalt muuta hetkest, mil mõni vestlus sellele viitab.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kood: %1 — fikseeritud, sest vestlused juba viitavad sellele. Ülalolevat nime saab vabalt muuta.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Mida mudelile öeldakse</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Mida see tähendab</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Saadetakse sõna-sõnalt viiba ette. Tühjendage see ja midagi sellist ei saadeta; kustutage kirje ja selle asemel saadetakse programmiga kaasa tulnu.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>See lause antakse mudelile koos nimega, seega kirjutage, mis teeks vastuse õigeks, mitte seda, mis on kirje nimi.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Raskusaste</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Mida esinemine saab, kui mudel ei ütle teisiti.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Kustutatud</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Kustutatud kirjet enam ei pakuta ega anta mudelitele. Vestlused, millel see juba on, näitavad seda edasi.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>See kirje tuli programmiga kaasa ja selle nimi on tõlgitud. Siinsete sõnade muutmine teeb need teie omaks ja need ei järgi enam liidese keelt.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Saadetakse alati</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Saadetakse ka laiendatud režiimis</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Ei saadeta kunagi, üheski režiimis</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Aruandlus</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Laiendatud</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Põhiline</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Keelatud</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Mida teatatakse</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>See programm saadab meile endast väikese aruande, et teaksime, milliseid versioone ja süsteeme töös hoida. Siin on täpselt, mida see tähendab, ja seda saate igal ajal muuta seadetes, jaotises „Teave“.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Jätkamiseks lugege lõpuni.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Toodab</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Milleks vastus muutub. Üherealine kokkuvõte läheb vestluste loendisse helistaja kõrvale; kategooria liigitab vestluse; sildid ja ohumärgid lähevad oma sõnastikesse ja filtritesse.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Vastuse kuju</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Kuju määrab, mida mudelilt küsitakse ja kuidas vastus kuvatakse. Sõnad, millega küsitakse, on rida „%1“ jaotises Sõnastikud → Juhised.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Kuju määrab, mida mudelilt küsitakse ja kuidas vastus kuvatakse. Muutke seda ja sama viip tuleb tagasi lõigu, loendi või tabelina.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Saada ka</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Lisatakse pärast kuju enda sõnu ja keelt puudutavat lauset, loetletud järjekorras. Kirjutage oma jaotises Sõnastikud → Juhised — „vasta lühidalt“, „ära kunagi nimeta hinda“ — ja iga viip, millel selle märgite, ütleb seda.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Kõnetuvastaja</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Ükski siinne kõnetuvastaja ei suuda vestlust selle toimumise ajal kuulata. Lisage üks jaotises „Transkribeerimine“ ja vajutage „Testi“ — ükski neist ei tööta enne, kui sellel on aadress või võti.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kui repliik on lõppenud</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Kuus kõnetuvastajat ütlevad, kus repliik lõpeb, ja neli ei ütle. Kõnetuvastaja enda vastus langeb tagasi pausile, kus tal seda pole, mistõttu tasub just see sisse jätta.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Tuvasta ka minu pool</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Teine seanss samal kõnetuvastajal, kahekordse hinnaga. Teie sõnad lähevad veergu ja sellesse, mida mudelile öeldakse, kuid nende kohta ei küsita kunagi.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Roll — mis mudel on</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Viip</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Jätke see tühjaks ja mudelilt ei küsita midagi — sõnad näidatakse saabumisel ja ainus, mille eest makstakse, on kõnetuvastaja.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Kasutada saate: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Vastuse keel</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Keelekood</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mudel</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Lubatud</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Lisad</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Üks nimi = väärtus rea kohta — näiteks temperature = 0.7. Need on selle viiba puhul ülimuslikud mudeli enda väärtuste ees.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Tee koopia</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Kokkuvõte</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Üherealine kokkuvõte</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tegevuspunktid</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Hinnang</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Ohumärgid</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teemad</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nimed ja numbrid</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tõlge</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Küsimus kõne kohta</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Oma valik</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Reaalajas suflöör</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Lõik</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Tegemist vajavate asjade loend</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Koodid sõnastikust</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Hinne koos põhjendustega</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Ükshaaval hinnatud kriteeriumid</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Esinemised koos sõnade ja hetkega</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Vastus koos sellega, millele see tugineb</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Omaenda kujuga JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Mis tahes keel, mida räägiti</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Selle programmi keel</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Alati üks keel</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Tee uuesti</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Vali kõik</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Number või aadress</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Suuna kohe</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Küsi enne</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Või anna see üle juba olemasolevale kõnele</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Suuna: %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Suuna: %1</translation>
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
        <translation>Salvestamine. %1 helistab</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Salvestatakse %n vestlust</numerusform>
            <numerusform>Salvestatakse %n vestlust</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Salvestamine: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Püüdmine: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 helistab</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Ootel: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Kõnes: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon on välja lülitatud</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Ühtegi kontot pole seadistatud</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Pole ühendatud: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ühendamine…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n liin ühendatud; %1 mitte</numerusform>
            <numerusform>%n liini ühendatud; %1 mitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n liin ühendatud</numerusform>
            <numerusform>%n liini ühendatud</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Lõpeta püüdmine: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Alusta püüdmist</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Teine rakendus</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Vali number…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Peida telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Näita telefoni</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontaktid…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Kõneajalugu…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Seaded…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vasta</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Keeldu</translation>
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
        <source>Hang up</source>
        <translation>Lõpeta kõne</translation>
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
        <translation>Seaded</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon töötab endiselt</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Kõned saabuvad endiselt. Siinne ikoon toob akna tagasi ja Seaded → Käivitamine lülitab selle välja.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Ava jaotis</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Midagi pole avatud. Valige jaotis telefoni all olevast loendist.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Midagi pole avatud. Valige jaotis sakkide lõpus oleva nupu kaudu.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Midagi pole avatud. Valige jaotis telefoni menüüst teavitusalas.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Midagi pole avatud. Avage aken telefoni nuppude abil.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Koosolek rakenduses %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>madal</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>keskmine</translation>
    </message>
    <message>
        <source>high</source>
        <translation>kõrge</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>pole kohaldatav</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>läbitud</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>nõrk</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>läbikukkunud</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Ühtegi keelemudelit pole veel seadistatud. Lisage see seadetes, jaotises „Töötlus“.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Kõik viibad on välja lülitatud. Lülitage üks sisse seadetes, jaotises „Töötlus“.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>vastus</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Keelemudel</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 vastas, kuid mitte sellisel kujul, nagu see päring nõuab. Valige jaotises Seaded → Töötlus mudel, mis oskab vastata JSON-is.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>See, mis tuli teenusest %1, ei olnud keelemudeli vastus: selle aadress võib viia mujale. Kontrollige aadressi jaotises Seaded → Töötlus; enamikul teenustel lõpeb see osaga /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 ei vastanud: %2. Kontrollige selle aadressi, võtit ja mudelit jaotises Seaded → Töötlus.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>sissetulev</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>väljuv</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>see telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>teine rakendus</translation>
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
        <translation>Kui %1, siis %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> ja </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Otsi kaustast:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faili nimi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Failitüüp:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkribeerimine</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>mudelilt küsimine</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transkribeerimine pooleli</numerusform>
            <numerusform>%n transkribeerimist pooleli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n vastus tulekul</numerusform>
            <numerusform>%n vastust tulekul</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n ebaõnnestus</numerusform>
            <numerusform>%n ebaõnnestus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Vajab moodulit „%1“, mis nurjus</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Vajab moodulit „%1“, mis pole paigaldatud</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Vajab moodulit „%1“, mis ei tööta</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Seda ei õnnestunud käivitada</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Moodulit nimega „%1“ pole</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Teadmata</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflöör on välja lülitatud. Seaded → Suflöör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Ükski siinne kõnetuvastaja ei suuda kuulata, kui keegi räägib. Seaded → Transkribeerimine.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Pole midagi käivitada. Seaded → Suflöör ja lisage abiline.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Ootan, et kõnele vastataks.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 kuulab, %2 küsib</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (hinnanguline)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Selle kuu mudelite eelarve on ära kasutatud. Sõnad tulevad edasi; soovitamine on peatunud.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Selle kuu kõnetuvastajate eelarve on ära kasutatud. See suflöör peatus viimase repliigi lõpus.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Kõnetuvastaja ei alustanud kuulamist. Kontrollige selle reaalajas aadressi ja mudelit jaotises Seaded → Transkribeerimine.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Kõnetuvastaja, mille see viip nimetab, ei saa praegu kuulata: see on välja lülitatud või ei suuda kuulata, kui keegi räägib. Valige viibale teine jaotises Seaded → Suflöör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Ükski siinne kõnetuvastaja ei suuda vestlust selle toimumise ajal kuulata. Lisage üks jaotises Seaded → Transkribeerimine.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Teisele poolele tuleb kõigepealt teatada. Alustage selle vestluse salvestamist või muutke seda, mida Seaded → Salvestamine nõusoleku kohta ütleb.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Seekord soovitust ei tulnud. Sõnad saabuvad endiselt.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Seda vestlust pole enam kogus. Valige mõni teine.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Selles failis pole heli, mida see telefon lugeda suudaks. See võtab mp3- ja wav-faile.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Üks ruum, seega kuuleb suflöör kõike teise poolena.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Öeldud</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 s puudu]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Vastatud</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Teenuse %1 võtit ei saanud võtmehoidjas hoida, seega teenusel pole võtit.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (teie oma masinas)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (teie oma masinas)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (teie oma masinas)</translation>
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
        <translation>OpenAI-ühilduv (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>OpenAI-ühilduv (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Küsimine…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Vastas ja pakub %n mudelit.</numerusform>
            <numerusform>Vastas ja pakub %n mudelit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Vastas. Sellel kõnetuvastajal pole mudelit, mida valida.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Vastas. See ei loetle oma mudeleid — sisestage nimi.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Miski ei vastanud.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Keeldus: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Vestlused %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Millal</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Suund</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Vestluspartner</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundid</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Ohumärgid</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Kokkuvõte</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>sissetulev</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>väljuv</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kood koosneb väiketähtedest, numbritest ja sidekriipsudest — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Selles loendis on juba teine kirje selle koodiga.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Rakenduse käivitamise fakt, versioon ja liidese keel</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operatsioonisüsteemi versioon, lokaat, riik ja ajavöönd</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Kõnede ja püütud vestluste loendurid</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Ühendatud tarkvarakeskjaama tootja ja versioon, mitte kunagi aadress</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Mitu ülevaate sammu on tehtud ja valitud paigutus</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numbrid, millele helistasite või millelt teile helistati</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Kontod, paroolid või midagi võtmehoidjast</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontaktid, vestlused, transkriptsioonid või salvestised</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Midagi, mida sisestasite, ega privaatseid andmeid selles arvutis</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Iga paigaldus loob endale ühe juhusliku identifikaatori, et sama programmikoopia aruandeid saaks ühena ära tunda. See pole tuletatud millestki teie ega teie arvuti kohta ega nimeta kedagi — kuid kuna see püsib, saab selle kantud aruandeid omavahel siduda. See teeb need pseudonüümseks, mitte anonüümseks, ja me ütleme seda pigem välja, kui nimetame neid anonüümseks ja eksime.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Põhiaruande aluseks on õigustatud huvi: teadmine, milliseid versioone kasutatakse, võimaldab parandusel jõuda nendeni, kes seda vajavad. Kõik, mida laiendatud aruanne lisab, on seal, sest teie selle valisite, ja seda saate siin igal ajal muuta.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Logi lõpp, umbes %1 kB, ja viimane krahhiaruanne, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Logi lõpp, umbes %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Veel mitte — teatele pole vastatud.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Vastu võtnud: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ükski host ei võtnud seda vastu.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Aitäh — teie sõnum on saadetud.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Sõnumit ei saanud praegu saata. Midagi ei läinud kaotsi — proovige veidi aja pärast uuesti.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Kõnetuvastaja otsustab</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Pärast pausi</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Ainult siis, kui küsin</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Sellist kohatäitjat nagu {{%1}} pole. Olemasolevad on kasti all.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (koopia)</translation>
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
        <translation>reaalajas</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Ühtegi kõnetuvastajat pole seadistatud või valitu on välja lülitatud. Seaded → Transkribeerimine.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Selle vestluse heli pole enam siin, seega pole midagi saata.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Seda ei saanud järjekorda panna. Salvestiste andmebaasi ei pruugi saada kirjutada.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Teie</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Teine pool</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Kõnetuvastaja</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 ei suutnud seda vestlust transkribeerida: %2. Kontrollige selle aadressi, võtit ja mudelit jaotises Seaded → Transkribeerimine.</translation>
    </message>
</context>
</TS>
