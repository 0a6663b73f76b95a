<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefonen kunne ikke starte.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Det hele står i %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Kort fortalt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Emner</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Nævnt</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mærker</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Røde flag</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Oversættelse</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Forslag</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>en hvilken som helst af dem</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Kun hvis alle disse er opfyldt</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Hvad</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Hvordan</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Hvilken</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Hvor mange</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Slet denne betingelse</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Tilføj en betingelse</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transskribér den</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>spørg en model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>sæt et mærke på den</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>stop, og kør ikke flere regler</translation>
    </message>
    <message>
        <source>is</source>
        <translation>er</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>er ikke</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>indeholder</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>er mindst</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>er højst</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>der er en</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>der er ingen</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorien</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>mærkerne</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>de røde flag</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>retningen</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>kontoen</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>længden i sekunder</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>nummeret</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>det talte sprog</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>timen, den begyndte</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>hvor den kom fra</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Indgående opkald · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Indgående opkald</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Besvar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Afvis</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Optager %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Fortæl de andre, at du optager. Denne telefon kan ikke meddele det for dig.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Forbinder…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Afbryder…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>free</source>
        <translation>ledig</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>ringer</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>i et opkald</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linjen er ikke registreret</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>spørger centralen</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centralen har ikke dette nummer</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centralen vil ikke oplyse om denne linje</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>intet svar fra centralen</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serveren afviste dette brugernavn eller denne adgangskode.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Serveren afviste denne konto. Kontrollér adgangskoden, og om kontoen må registrere sig herfra.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serveren kender ikke denne konto.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Serveren kunne ikke nås. Kontrollér adressen, porten og dit netværk.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Serveradressen blev ikke fundet. Kontrollér den for tastefejl.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serveren er midlertidigt utilgængelig.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Serverens certifikat kunne ikke bekræftes. Hvis serverens administrator selv har lavet det, så fjern fluebenet ved Bekræft certifikatet under Serverindstillinger.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Noget i disse indstillinger er ikke gyldigt.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Adgangskoden til denne konto kunne ikke læses fra nøgleringen. Lås den op, og forbind igen.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serveren afviste forbindelsen af en ukendt grund.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (og %n anden konto)</numerusform>
            <numerusform>%1: %2 (og %n andre konti)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linje %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Ringer op…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Ringer…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Indgående opkald</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>På vent</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>På vent hos dem</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>I konference</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>I et opkald</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Viderestillet</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Afvist</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Besvaret andetsteds</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Intet svar</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Ubesvaret opkald</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ikke tilgængelig</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Nummeret findes ikke her</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Ikke tilladt</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Intet fælles lydformat</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serveren kunne ikke stille det igennem</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Kunne ikke nås</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Ingen mikrofon eller højttalere</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gik ikke igennem</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Opkald afsluttet</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 er optaget. Du er tilbage i opkaldet.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 findes ikke. Du er tilbage i opkaldet.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 svarede ikke. Du er tilbage i opkaldet.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Din server oplyste aldrig, hvad der skete med denne viderestilling, hvilket er en fejl i dens ende. Opkaldet er tilbage hos dig, og viderestillingen kan stadig gå igennem.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Viderestillingen gik ikke igennem. Du er tilbage i opkaldet.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>venter på linjen</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>næste forsøg om %n sekund</numerusform>
            <numerusform>næste forsøg om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Forsøg %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Intet netværk</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Venter på, at nøgleringen bliver låst op</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Der blev hørt en samtale</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Optag altid dette program</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring op</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Opkaldet besvares fra banneret og styres fra meddelelsesområdet.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Opkaldet besvares og styres på bjælken langs skærmens kant.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Opkaldet besvares og styres i telefonens vindue.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Ringer op om %n s…</numerusform>
            <numerusform>Ringer op om %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Forstyr ikke — indgående opkald afvises</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå fra</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>»%1« er ikke en grænse, der kan bruges her. Skriv et tal over 0, eller lad feltet stå tomt for ingen grænse; grænsen forbliver, som den var.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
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
        <translation>Føj til menuen?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Denne telefon er én fil, og et skrivebord starter den ikke ved et dobbeltklik. En post i programmenuen er det, der lader dig finde den der, hvor du finder dine andre programmer.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Du kan ændre dette senere i Indstillinger under Opstart.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Stien er kopieret til udklipsholderen</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Intet er blevet behandlet i denne måned.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Grænsen er nået, så reglerne er stoppet, indtil måneden skifter. Du kan stadig selv bede om ting.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Hovedvindue, indstillinger, ikoner osv.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Knapperne ved siden af nummerfeltet og lamperne på dem</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opfangning</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Optagelse af en samtale, der foregår i et andet program</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosticering</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP-sporingen, mediestatistikken og tællerne</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adressebog</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adressebogen</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Det lokale API og webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Mediearkiv</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Biblioteket med samtaler, og hvor længe de gemmes</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompter og de regler, der udløser dem</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufflør</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Lytter til en igangværende samtale og kommer med forslag</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Optagelse af opkald og besked til modparten om det</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, konti, opkald, nummerfeltet og opkaldshistorikken</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokal database</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Databasen, der bruges som lokalt lager</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Kodelister</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorier, mærker og røde flag — de koder, alt andet henviser til</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Talegenkendere, køen, der driver dem, og de transskriptioner, de laver</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Browsergrænseflade</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Nogle funktioner i en lokal browser</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Der er intet nummerfelt i dette vindue. Modulet, der tegner det, er slået fra.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresse til transskriptioner</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>For eksempel: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresse til suffløren</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Tomt udledes af adressen ved siden af.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>En sufflør kræver, at dette er udfyldt.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nøgle</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model til transskriptioner</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Denne model svarer med ordene uden tider: transskriptionen kan læses, men den er ikke opdelt i linjer, og intet lyser op, mens den afspilles.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model til suffløren</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Tomt sender intet modelnavn. Denne leverandør udgiver %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Tomt sender intet modelnavn.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Standard for transskriptioner</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Brug som standard</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Standard for suffløren</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Skjul avancerede indstillinger</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Avancerede indstillinger</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Grænse for svar</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Grænse for kontekst</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Forespørgsler ad gangen</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Grænse for upload</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Grænse for længde</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pause mellem replikker</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Driftspunkt</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Bed om JSON som parameter</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Spørg, hvornår hvert ord blev sagt</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Send de to sider hver for sig</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Spørg, hvem der taler</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Skriv tal med cifre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresse til operationer</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Afslut en replik efter</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Saml korte replikker inden for</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Længste replik</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Hvor meget modellen må variere sine formuleringer. Nul giver det samme svar på den samme samtale hver gang, hvilket er, hvad et resumé, som nogen måske kontrollerer, kræver. Lad feltet stå tomt for en model, der ikke tager imod en værdi.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Det meste, modellen må skrive i ét svar. Lad feltet stå tomt for en model, der selv skal bestemme.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Det meste, modellen må skrive i ét svar. Denne udbyder kræver det, så feltet kan ikke stå tomt.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Hvor meget denne telefon regner med, at modellen kan læse på én gang. Modellen får intet at vide om det: det er det, en lang samtale foldes sammen til at passe i.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Hvor mange forespørgsler denne telefon har i gang på samme tid.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Den største fil, denne telefon sender, i byte. En optagelse over den afvises før uploaden i stedet for efter den.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Den længste optagelse, denne telefon sender, i sekunder. Nul beder telefonen om selv at regne det ud: nogle modeller har deres egen grænse, og en længere optagelse sendes i stykker.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Denne er telefonens egen. En talegenkender, der returnerer ord med en taler på hvert og ingen replikker, overlader det til nogen at afgøre, hvor lang en stilhed skal være for at afslutte en replik, og dette er det tal, i millisekunder.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Udbyderens eget ord for, hvor hårdt den skal arbejde. Lad feltet stå tomt for at bruge det, kontoen er indstillet til.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Transskriptionen følger lyden med disse. Uden dem kan en linje stadig læses, men intet lyser op, mens den afspilles.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Et opkald, der optages her, har de to personer på to kanaler, og at holde dem adskilt er det, der fortæller talegenkenderen, hvem der sagde hvad. Slå det fra for en server, der siger, at den kan dette, men ikke kan.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Hvem der sagde hvilken linje. Hvor de to sider allerede kommer som to kanaler, er det dette, der navngiver personerne inden for den ene af dem.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Beløb, datoer og telefonnumre kommer tilbage, som de skrives, i stedet for stavet ud, som de blev sagt. Slå det fra for at beholde hvert ord, som det blev udtalt.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Kun til et IAM-token for en personlig konto, som ikke hører til nogen mappe. En tjenestekontos API-nøgle har allerede sin egen, så dette kan stå tomt. Hvor det er angivet, udfyldes et modelnavn uden mappe med den.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Hvor en overdraget genkendelse forespørges, indtil den er færdig. Yandex&apos; egen adresse, medmindre din installation har en anden.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Efter så lang tid uden nye ord afslutter suffløren replikken: den eneste grænse, der findes for en talegenkender, der ikke selv markerer nogen, og en sikring for en, der markerer dem og så holder op. Tomt bruger sufflørens egen, kortere standard.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Nogle talegenkendere deler én sætning op i flere korte replikker. En kort replik venter så længe for at se, om den næste hører sammen med den, og de to vises som én. Tomt viser hver, efterhånden som den kommer.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>En talegenkender, der selv bestemmer sine sætninger, kan slå flere minutter af et møde sammen. Efter så mange ord afslutter suffløren replikken ved næste pause. Tomt venter på talegenkenderen, uanset hvor længe det tager.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 tager ikke imod denne, så intet sendes.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>En sprogkode på to bogstaver som i ISO 639-1. Lad feltet stå tomt, så bestemmer talegenkenderen, hvilket er det rigtige, medmindre dine opkald er på et sprog, den bliver ved med at høre forkert.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ét navn = værdi pr. linje — f.eks. top_p = 0.9 — sendes til modellen, som det står. Lad feltet stå tomt, medmindre serveren, du bruger, dokumenterer noget.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ét navn = værdi pr. linje — f.eks. vad_filter = true — sendes til talegenkenderen, som det står. Lad feltet stå tomt, medmindre serveren, du bruger, dokumenterer noget.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Ventetid, minutter</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Lad dette stå tomt, så beregnes ventetiden ud fra længden af hver optagelse, hvilket er, hvad næsten enhver installation bør gøre. Angiv det, hvor du ved, at din egen maskine er langsommere end det.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Pris pr. minut</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Hvad denne talegenkender tager for et minuts direkte lyd ifølge sin egen prisliste. Suffløren viser, hvad en session har kostet, og stopper ved det månedlige loft, du angiver under Sufflør; uden noget her siger den, at tallet er et skøn, i stedet for at vise et.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Pris ind, pr. million</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Pris ud, pr. million</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Lad disse stå tomme for en model på din egen maskine: den koster intet at køre, og oversigten over denne måneds forbrug vil sige det. Priserne er udbyderens egne — kopiér dem fra dens prisliste.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Denne måned: %1 tokens fordelt på %n forespørgsel, uden beregning.</numerusform>
            <numerusform>Denne måned: %1 tokens fordelt på %n forespørgsler, uden beregning.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Denne måned: %1 fordelt på %n forespørgsel.</numerusform>
            <numerusform>Denne måned: %1 fordelt på %n forespørgsler.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 ringer. Hvis du afslutter, afvises opkaldet.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Du er i et opkald med %1. Hvis du afslutter, lægges der på.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>%1 bliver opfanget. Hvis du afslutter, stopper optagelsen.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Afslut telefonen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Endnu ikke forbundet, så opkaldet kunne ikke foretages.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Ingen linje er slået til at ringe fra.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Den tast har intet nummer.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Der er så mange opkald i gang, som denne telefon kan bære.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Opkaldet kunne ikke foretages.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disken er fuld: optagelsen stoppede. Det, der blev optaget, gemmes i biblioteket.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Optagelsen ville ikke starte.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Optager ikke: der er %1 fri på disken, og optagelse kræver mere end %2. Frigør noget plads, eller sænk grænsen for diskplads i Indstillinger.</translation>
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
        <translation>Kopiér nummeret</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstart</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Genveje</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Opkaldshistorik</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Opkald og styring af dem</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Et nyt opkald</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Et opkald, der slutter</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Et opkald, der skifter tilstand</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Denne udgave har ingen opdateringsadresse, så den spørger aldrig. De udgaver, der udgives på webstedet, har en.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Leder…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Du har den nyeste version.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Version %1 er tilgængelig. Intet hentes, før du beder om det.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Version %1 er tilgængelig. Denne kopi blev installeret af en pakke, så den nye installeres på samme måde.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Henter version %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Version %1 er klar. Telefonen lukker og starter igen.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ingen opdateringsserver svarede.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ikke kontrolleret endnu.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Websted: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentation: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Ikke angivet</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Find automatisk</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Det hjælper os med at vælge den bedste opdateringsserver og åbner for sprog- og taletjenester, der drives i dit land.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Denne computer er online, så det var selve serverne, der ikke kunne nås. Det kan hjælpe at angive ovenfor, hvilket land telefonen er i: der kan være en nærmere dig.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Sidst kontrolleret %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hent pakken</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installér og genstart</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Den nye version er hentet. Når den installeres, genstarter telefonen, så den venter på dig: tryk på knappen ovenfor, når intet er i gang.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Hvad er ændret</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Søg automatisk efter opdateringer</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Én gang om dagen og kort efter, at telefonen starter. Den beder en server om én lille fil, og intet hentes eller installeres, uden at du siger til.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Sender en rapport…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Send telemetri nu</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbagemelding</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Besked</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresse til svar</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Begge er valgfrie. Uden en adresse kan vi ikke svare.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Vedhæft loggen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sender…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Bygget med</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Hver bruges under licensen ved siden af den. Hvor en komponent tilbyder flere, er den nævnte den, der er valgt.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Alle layout rummer de samme vinduer; forskellen er, hvor de står. Telefonen lukker og åbner igen for at skifte.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Anvend og genstart telefonen</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ikke mens et opkald er i gang.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Skift layout?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefonen lukker og åbner igen med layoutet %1. Intet af det, du har indstillet, går tabt.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Bjælken står langs toppen af denne skærm.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Kun grænsefladen. Hvilket sprog der tales i et opkald, er en separat indstilling, og den findes under Transskription.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Begge træder i kraft med det samme, både i og uden for et opkald.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Vægt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Billederne på opkaldsknapperne. En smagssag: begge vægte er de samme tegninger, og størrelsen ændrer, hvor store de tegnes, ikke hvilken tegning der bruges.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Opkaldskort</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kortet kan vise, hvad det hører, i begge retninger.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Indgående opkald</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Kun når telefonen ikke allerede er foran dig. Ringetonen og ikonets farve hører til telefonen, ikke til en meddelelse, og de sker, uanset hvad der står her.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Efter et opkald</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Et afsluttet opkald forsvinder med det samme, og tastaturet kommer straks tilbage.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Et afsluttet opkald bliver på skærmen i %n sekund, længe nok til at læse, hvordan det sluttede, og så kommer tastaturet tilbage.</numerusform>
            <numerusform>Et afsluttet opkald bliver på skærmen i %n sekunder, længe nok til at læse, hvordan det sluttede, og så kommer tastaturet tilbage.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Navn (valgfrit)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Skjul serverindstillinger</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serverindstillinger</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Godkendelsesbruger</translation>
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
        <translation>Bekræft certifikatet</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Fjern kun fluebenet for en server, hvis administrator selv har lavet dens certifikat. Forbindelsen forbliver krypteret, men enhver mellem dig og serveren kan udgive sig for at være den.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Kryptering af opkald</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Krypterer lyden i opkald på denne konto (SRTP). Påkrævet afviser et opkald, som serveren ikke vil kryptere.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Udgående proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Genregistrering, sekunder</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tastetoner</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Besvarelse</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Besvar automatisk</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Ring først, sekunder</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Mellem 1 og %1 sekunder. Lad forsinkelsen stå tom for at besvare med det samme uden at ringe. Et opkald, der kommer, mens du allerede er i et, ringer altid og venter på dig.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Slet denne konto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 slettes, og adgangskoden fjernes fra det sted, hvor denne telefon gemte den. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Start forfra?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Alle kategorier, mærker, røde flag og instruktioner forsvinder — både dem, du selv skrev, og dem, du ændrede — og dem, programmet blev leveret med, træder i stedet. Det, dine samtaler allerede er arkiveret under, mærket med og flaget for, berøres ikke, men en kode, du havde tilføjet, vil ikke længere være i listerne. Gendannelse kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Slet denne post?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Samtaler har allerede %1, så den skjules i stedet for at blive smidt væk: den tilbydes ikke længere og gives ikke længere til modellerne, og de samtaler, der har den, bliver ved med at vise den. Slå Vis slettede til for at finde den igen.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 slettes. Intet henviser til den endnu, så intet andet ændres. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Alle prompter og alle regler forsvinder — både dem, du selv skrev, og dem, du ændrede — og dem, programmet blev leveret med, træder i stedet. Dine sprogmodeller, dine kodelister og alt, hvad modellerne allerede har skrevet, lades i fred. Gendannelse kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Vis, om denne linje er optaget</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Vælg først en linje: telefonen spørger den linjes central om dette nummer, så den skal vide hvilken.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Slet denne knap?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Knappen og det, den overvåger, slettes. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Ryd loggen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Alt, hvad der er skrevet ned indtil nu, forsvinder, og det kan ikke hentes tilbage. At rydde den, før du genskaber et problem, er det, der gør filen læsbar; at rydde den bagefter smider beviserne væk.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Slå %1 fra?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå fra</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Disse har brug for det og slås fra sammen med det: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Disse kører videre og gør mindre uden det: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Det, de allerede har gemt, bliver, hvor det er. Når de slås til igen, kommer det tilbage.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Slet denne prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 slettes. Den fulgte med programmet og kommer ikke tilbage — hvis du blot vil have den af vejen, så slå den fra i stedet. Det, den allerede har skrevet, bevares. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 slettes. Det, den allerede har skrevet, bevares. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Slet denne talegenkender?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Slet denne model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 slettes, og nøglen fjernes fra det sted, hvor denne telefon gemte den. Transskriptioner, den har lavet, bevares. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 slettes, og nøglen fjernes fra det sted, hvor denne telefon gemte den. Det, den allerede har skrevet, bevares. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Slet denne regel?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 slettes. Den fulgte med programmet og kommer ikke tilbage — hvis du blot vil have den til at stoppe, så slå den fra i stedet. Samtaler, den allerede har behandlet, beholder det, den gjorde. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 slettes. Samtaler, den allerede har behandlet, beholder det, den gjorde. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Den gemmes i denne computers nøglering, aldrig i en indstillingsfil.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Dette skrivebord har ingen nøglering, så den gemmes i en krypteret fil på denne computer. Den kan ikke læses af en anden maskine eller af en anden installation — og en nøglering ville stadig være sikrere, fordi en nøglering kan låses.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Din systemnøglering er låst, så den kan ikke gemmes. Lås den op, og prøv igen.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Det, denne computer har gemt, kan ikke læses: det blev skrevet af en anden installation. Skriv det igen for at gemme det på ny.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Der er intet sted på denne computer at gemme den, så den kan ikke gemmes. Du skal skrive den hver gang.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Besvar et opkald</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Læg på</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Sæt på vent eller genoptag</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Slå mikrofonen fra</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Vis eller skjul telefonen</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Bring telefonen frem</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Intet</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Et banner ved meddelelsesområdet</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Blød</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insisterende</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 findes ikke længere, så telefonen ringer med sin egen lyd. Vælg den igen, eller vælg en af de fem.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 er en mappe, ikke en lyd.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 kan ikke læses — kontrollér, hvem der må åbne den.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 er ikke en WAV-fil. Telefonen afspiller WAV; en MP3 eller en M4A skal konverteres først.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 er en WAV, som telefonen ikke kan afspille. Den afspiller 16-bit WAV eller WAV i telefonkvalitet, mono eller stereo, ved enhver samplingfrekvens.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 indeholder ingen lyd.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Denne skrivebordssession lader ikke et program tage en tast fra resten af den, så dette virker kun, mens telefonen har fokus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Et andet program bruger allerede denne kombination. Vælg en anden.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Dette tastatur har ikke en sådan tast.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Hold også Ctrl, Alt eller Super nede — en tast alene er en tast, du ikke længere kan skrive.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Det er ikke en kombination, dette tastatur kan frembringe.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altid</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n år</numerusform>
            <numerusform>%n år</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n måned</numerusform>
            <numerusform>%n måneder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dage</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Meld optaget</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Lad det andet opkald ringe</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Ingen grænse</translation>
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
        <translation>Manuelt</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Spørg ved hvert opkald</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Hvert opkald</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Valgte linjer</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>En meddelelse</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>En tone med få sekunders mellemrum</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Jeg har deres samtykke</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Overhovedet intet</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Udfyldt</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Omrids</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>To niveauer</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Glidende søjler</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Bølge</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Nordlys</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Glorie</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Lodrette streger</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Kun fejl</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fejl og advarsler</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Det sædvanlige</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detaljeret</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Alt, med SIP-beskeder</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Samme som denne computer</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Påkrævet</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Hvis serveren understøtter det</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Denne konto skal have et brugernavn.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Denne konto skal have en serveradresse.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>En port er et tal fra 1 til 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Genregistrering sker med mellem 30 sekunder og 24 timers mellemrum.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Linjeskift, tabulatorer og andre kontroltegn kan ikke indgå i en konto.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Lydstrøm</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Som SIP INFO-beskeder</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>I lydstrømmen (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Forlader, når opkaldet på den slutter</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ikke brugt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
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
            <numerusform>%1 · %2 kHz · %n kanaler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ikke forbundet)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n ændring træder i kraft, når dine opkald slutter.</numerusform>
            <numerusform>%n ændringer træder i kraft, når dine opkald slutter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n ændring træder i kraft ved dit næste opkald.</numerusform>
            <numerusform>%n ændringer træder i kraft ved dit næste opkald.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n ændring træder i kraft, næste gang programmet starter.</numerusform>
            <numerusform>%n ændringer træder i kraft, næste gang programmet starter.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Navnet</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Brugernavnet</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Godkendelsesbrugeren</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Serveradressen</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registraren</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Den udgående proxy</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 er længere end 256 byte.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registraren er et værtsnavn som sip.example.com eller en IP-adresse med en port efter et kolon, hvis du angiver en.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Den udgående proxy er et værtsnavn eller en IP-adresse med en valgfri port, eller en sip:-adresse for en sådan.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Serveradressen er et værtsnavn som sip.example.com eller en IP-adresse, intet andet.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Intet netværk</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Bliver på sin gamle server, indtil nøgleringen er låst op og har slettet den gamle adgangskode</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Opkald</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Opfangning fra andre programmer</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Optagelser</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbagemelding</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Tilføj en konto</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>En konto er den SIP-linje, din udbyder eller din virksomhed har udstedt: en server, et brugernavn og en adgangskode. Indtil en er registreret, kan telefonen hverken foretage eller modtage opkald, og alle trin nedenfor venter på den. Indstillinger, under Konti.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Tryk på Tilføj øverst på den side, og udfyld serveren, brugernavnet og adgangskoden. Prikken ved linjen bliver grøn, når den er registreret; hvor den ikke gør, viser linjen, hvad serveren svarede.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Foretag et opkald</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Ét udgående opkald bekræfter tre ting på én gang: at kontoen er registreret, at den mikrofon, der bruges, er den, du mente, og at den anden side kan høre dig.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Skriv eller indsæt et nummer i feltet øverst i telefonen — fuld international form er det sikreste — og tryk på den grønne tast. Kortet, der erstatter tastaturet, er der, hvor opkaldet sættes på vent, får mikrofonen slået fra, viderestilles og afsluttes.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Besvar et opkald</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Et indgående opkald tilbydes på et kort, der viser, hvem der ringer. Når vinduet ikke er foran dig, kommer det samme tilbud som en meddelelse med en Besvar-knap.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Her er intet at sætte op. Det, der er værd at indstille, er, hvordan telefonen melder et opkald — en meddelelse, vinduet bragt frem eller ingen af delene — på siden Udseende under Indgående opkald.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Optag et opkald</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>En optagelse er det, resten af denne liste arbejder med: den transskriberes, opsummeres, mærkes og gennemsøges. Indstillinger, under Optagelse.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Tryk på Optag på kortet for et igangværende opkald. Den første indstilling på den side bestemmer, hvad der sker, uden at du bliver spurgt — hvert opkald, et spørgsmål ved hvert, eller kun de linjer, du vælger — og resten af siden er det, den anden side får at vide, før en optagelse starter.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Slå opfangning til</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Samtaler i Zoom, Teams eller en browser er ikke denne telefons opkald, men den kan alligevel optage dem: det, computeren afspiller, på den ene kanal, din mikrofon på den anden. Intet andet på den side har nogen virkning, før dette er slået til. Indstillinger, under Opfangning.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Sæt flueben ved Tillad opfangning af lyd. Under det: om en opfangning starter af sig selv, hvor mange sekunder fra før starten der gemmes, og hvilke programmer der aldrig optages.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Opfang en samtale</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>En opfanget samtale gemmes, transskriberes og behandles præcis som et af telefonens egne opkald. Lyden er dårligere, fordi den sættes sammen af to af styresystemets enheder i stedet for at blive taget inde fra et opkald.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Start et møde i et andet program. Opfangningen kan begynde af sig selv eller vente på Optag på bjælken under nummerfeltet. Bjælken tegner begge kanaler, mens den arbejder, så du kan se hver side komme ind.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Giv en samtale et navn</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>En opfanget samtale arkiveres under det program, den blev hørt i, hvilket intet siger om, hvad den handlede om. Navnet er det, listen og søgningen viser senere.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Åbn optagelsesvinduet, find samtalen, og tryk på Omdøb i dens række. Det, du skriver, erstatter programmets navn i stedet for at stå ved siden af det.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Tilføj en talegenkender</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>En talegenkender gør optaget tale til tekst. Den kan køre på denne maskine eller i dit eget netværk, hvilket holder lyden, hvor den er, eller den kan være en tjeneste et andet sted. Indstillinger, under Transskription.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Tilføj en på den side: dens type, dens adresse og, for en tjeneste, en nøgle. Test fortæller, om den svarer, før du stoler på den. Sproget, der tales i opkald, er en indstilling for sig, adskilt fra grænsefladens sprog.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transskribér en samtale</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transskriptionen er det, søgefeltet læser, og det, en sprogmodel får. Uden en kan en optagelse kun afspilles.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Åbn en samtale i optagelsesvinduet, og tryk på Transskribér, eller få det gjort ved hver optagelse, efterhånden som den kommer. Det tager minutter snarere end sekunder, og bjælken over listen viser, hvad der er i gang.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Tillad suffløren</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Ét flueben afgør, om en sufflør overhovedet kan startes, og intet andet på den side har nogen virkning, før det er sat. Det er et flueben for sig, fordi en sufflør sender det, den anden part siger, til en talegenkender, mens det bliver sagt, og det betales pr. minut. Indstillinger, under Sufflør.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Sæt flueben ved Tillad brug af suffløren. Under det: hvilken talegenkender der lytter, hvilken model der spørges, og hvad hver af dem må bruge på en måned.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Start suffløren</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>En sufflør lytter til et opkald, mens det foregår, og skriver ned, hvad der bliver sagt, hver side i sin egen kolonne. Hvor prompten spørger en model om noget, kommer svaret ved siden af ordene — hvilket er det, der gør den værd at have åben under et interview eller en vanskelig samtale.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Tryk på Start i sufflørvinduet, mens et opkald er i gang. Den er mørk, indtil der er en samtale, en talegenkender, der kan lytte, og en prompt, der siger, hvad der skal gøres med det, den hører, og vinduet fortæller, hvilken af dem der mangler.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Tilføj en model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>En sprogmodel læser en transskription og skriver, hvad der kom ud af samtalen: et resumé, opgaverne, de emner, den kom ind på, og alt, hvad der er værd at se på en gang til. Indstillinger, under Behandling.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Tilføj en model, på samme måde som du tilføjede en talegenkender, og sæt et loft over, hvad den må bruge. Det, den bliver spurgt om, er en prompt, og de prompter, telefonen leveres med, er på samme side.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Behandl en transskription</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Det, en model skriver, gemmes ved siden af optagelsen og kan læses, kopieres og eksporteres. Det er også det, der gør en lang samtale værd at åbne et år senere.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Åbn en samtale, der har en transskription, tryk på AI-knappen over den, og vælg en prompt — eller få det til at ske, efterhånden som hver transskription bliver færdig. Svarene står i samme liste som transskriptionen.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Søg i det, der blev sagt</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Feltet over listen læser transskriptionerne såvel som navnene og numrene, så et ord, som nogen sagde i marts, er nok til at finde det opkald, det blev sagt i.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Skriv i feltet over listen. Knapperne ved siden af indsnævrer det, der er tilbage — efter type, periode, kategori og markering — og de virker sammen med søgningen i stedet for at erstatte den.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksportér en optagelse</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>En samtale kan gemmes som en lydfil for at sende den videre eller opbevare den et sted, som denne telefon ikke styrer. Kopien i listen bliver, hvor den er, og reglerne for opbevaringstid gælder stadig for den.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Åbn en samtale, tryk på Gem en kopi på afspilleren, og vælg, hvor filen skal hen.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksportér et resumé</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Det, en model skrev, kan gemmes som en fil for sig. Det er som regel det, der faktisk sendes videre, og ikke optagelsen.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Åbn det svar, du vil have, ved siden af transskriptionen, og tryk på Gem som. Det, der skrives ud, er teksten præcis, som den står på skærmen.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Start med computeren</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>En telefon, der ikke kører, ringer ikke. Autostart kører den, når du logger ind, og den kan starte uden et vindue, i meddelelsesområdet. Indstillinger, under Opstart.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Sæt flueben ved Start telefonen, når jeg logger ind, og også i den anden boks, hvis den skal starte uden et vindue. Intet andet ved computeren ændres.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Hold den opdateret</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefonen søger efter en ny version én gang om dagen og melder det, når der er en. Intet hentes eller installeres, før du siger til. Indstillinger, under Om.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Fluebenet er under Opdateringer på siden Om, med versionen ved siden af og en knap, der søger nu.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Send den udvidede rapport</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Den udvidede rapport tilføjer, hvor mange opkald og opfangninger denne telefon har håndteret, og hvilken slags central den registrerer sig hos. Den indeholder intet nummer, intet navn og intet af det, der blev sagt. Det er den, der fortæller os, hvilke systemer vi skal blive ved med at få til at virke. Indstillinger, under Om.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>De tre niveauer er på den side, med den fulde liste over, hvad hvert af dem sender, ved siden af. Det kan ændres når som helst, i begge retninger.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Fortæl os, hvad du synes</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Det, der er galt, det, der mangler, og det, der stod i vejen for dig, når frem til dem, der bygger telefonen. Det er den korteste vej fra en fejl til en rettelse.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formularen er nederst på siden Om: et emne, en besked og, hvis du vil have et svar, en adresse. Versionen og systemtypen sendes med, og loggen kun, hvis du vedhæfter den.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Slå %1 til</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 er slået fra, så intet i denne gruppe gælder, og intet af det tælles med ovenfor. Indstillinger, under Moduler.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Sæt flueben ved det på siden Moduler. Det træder i kraft med det samme — telefonen skal ikke genstartes — og de trin, det medbringer, vises her.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Gå til webstedet %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Oversigt</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n udført</numerusform>
            <numerusform>%n udført</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n tilbage</numerusform>
            <numerusform>%n tilbage</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Alt er sat op. Intet her venter på dig.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Tryk på en linje for at læse, hvad den er til, og for at åbne det sted, hvor den indstilles.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Gå dertil</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Kører</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Venter på et andet</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Afhænger af sig selv</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Startede ikke</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Plugin-filen er væk</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Alt, hvad denne telefon gør, er et af disse. Når et slås fra, træder det i kraft med det samme, og det, det allerede har gemt, bliver, hvor det er.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Tryk på en tast…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ikke angivet</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Overalt</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>En anden genvej bruger denne kombination.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klik på en genvej, og tryk på kombinationen; klikker du på den igen — eller trykker på Escape — ryddes den. »Overalt« tager kombinationen fra resten af skrivebordet.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gendan standarder</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Start telefonen, når jeg logger ind</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Start minimeret, uden et vindue</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>En telefon, der starter med sessionen, modtager opkald, fra det øjeblik du sætter dig.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Hold telefonen kørende, når vinduet lukkes</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Et lukket vindue er ikke en telefon, der er lagt på: opkald kommer stadig ind, og ikonet i meddelelsesområdet bringer vinduet tilbage. Slå dette fra, så afslutter programmet, når vinduet lukkes.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Et lukket vindue er ikke en telefon, der er lagt på: opkald kommer stadig ind, og telefonen venter minimeret på proceslinjen. Slå dette fra, så afslutter programmet, når vinduet lukkes.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Opkaldslinks</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Denne telefon åbner tel:-, callto:- og sip:-links.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonnumre på websider åbnes med %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Intet på denne computer åbner telefonnumre på websider.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Åbn opkaldslinks med denne telefon</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Ring op med det samme uden at trykke på Ring op</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Et klikket nummer havner i nummerfeltet og venter der. Slå dette til for at ringe op, i samme øjeblik det kommer.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Programmenu</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Vis telefonen i programmenuen</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Posten starter denne fil der, hvor den ligger nu. Flyt den, og telefonen retter posten, næste gang du kører den; slet den, og dit skrivebord holder op med at tilbyde den.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Hvordan skal telefonen se ud?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>De samme vinduer i hvert layout — forskellen er, hvor de står.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Dette kan ændres når som helst i Indstillinger under Udseende.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Behold dette</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Brug dette, og genstart</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Ét vindue</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>To vinduer</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Kantbjælke</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Kun meddelelsesområdet</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Flere vinduer</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Databasen kan ikke læses</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Start forfra</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Denne telefons database blev lavet af en anden version, og denne kan ikke læse den. Den kan ikke overføres.

At starte forfra laver en tom database. En database, som en nyere version har lavet, gemmes under et nyt navn i %1, så den version kan bruge den igen; enhver anden tømmes med alle kontakter og alle opkald i historikken, og det kan ikke fortrydes. Selve opkaldene påvirkes ikke.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Nogle indstillinger kunne ikke læses</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Indstillingsfilen kunne ikke læses i sin helhed: den kan være beskadiget, eller en nyere version af telefonen har skrevet den. Det, der kunne læses, er i brug, og resten er som på en ny telefon.

Filen, som den var, gemmes som %1 i %2. For at vende tilbage til den skal du afslutte telefonen og omdøbe den til settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version er tilgængelig</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Opdatér nu</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hent pakken</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Version %1 er klar til installation. Telefonen genstarter i den nye version.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Version %1 er tilgængelig. Denne udgave er installeret fra en pakke, så den nye installeres på samme måde som denne.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Opkaldet kunne ikke skrives i historikken</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Telefonens data kunne ikke skrives, sandsynligvis fordi disken er fuld. Opkaldet bevares med, hvor længe det varede, og hvordan det sluttede, og skrives i historikken, så snart der er plads.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Indstillingerne kunne ikke gemmes</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Disken med indstillingerne er fuld. Ændringerne er i brug, men de er ikke gemt endnu: de gemmes, så snart der er plads, og går tabt, hvis telefonen stopper forinden.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Indstillingsfilen kunne ikke skrives. Ændringerne er i brug, men de er ikke gemt endnu: telefonen prøver igen med få sekunders mellemrum, og de går tabt, hvis den stopper forinden.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Denne telefons database kan ikke læses: filen er beskadiget, eller den er ikke en database.

At starte forfra laver en tom database i stedet: alle kontakter og alle opkald i historikken forsvinder, og det kan ikke fortrydes. Selve opkaldene påvirkes ikke.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Starter…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Lyd- og SIP-stakken ville ikke starte, så denne telefon kan ikke foretage opkald: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Vinduer</translation>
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
        <translation>Ingen linje er registreret endnu.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Ingen konto er slået til, så der er ingen linje at ringe fra.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Denne række har intet nummer at ringe tilbage til.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Der er så mange opkald i gang, som denne telefon kan bære.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Kontoen, der skulle være ringet fra, findes ikke længere.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Små bogstaver, cifre og bindestreger. Det er det, alt andet gemmer, så den kan ikke længere ændres frit, så snart en samtale henviser til den.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kode: %1 — fastlåst, fordi samtaler allerede henviser til den. Navnet ovenfor kan frit ændres.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Det, modellen får at vide</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Hvad dette betyder</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Sendes ord for ord foran prompten. Tøm feltet, så sendes intet af den slags; slet posten, så sendes det, programmet blev leveret med, i stedet.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Denne sætning gives til modellen sammen med navnet, så skriv det, der ville gøre et svar rigtigt, og ikke det, posten hedder.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Alvor</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Det, en forekomst får, når modellen ikke siger andet.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>En slettet post tilbydes ikke længere og gives ikke længere til modellerne. Samtaler, der allerede har den, bliver ved med at vise den.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Denne post fulgte med programmet, og dens navn er oversat. Ændrer du ordene her, bliver de dine, og de følger ikke længere grænsefladens sprog.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Sendes altid</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Sendes også i udvidet tilstand</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Sendes aldrig, i nogen tilstand</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Rapportering</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Udvidet</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Grundlæggende</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Hvad der rapporteres</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Dette program sender os en lille rapport om sig selv, så vi ved, hvilke versioner og hvilke systemer vi skal blive ved med at få til at virke. Her står præcis, hvad det betyder, og du kan ændre det, når du vil, i Indstillinger under Om.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Læs til ende for at fortsætte.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Frembringer</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Hvad svaret bliver til. Et resumé på én linje står i samtalelisten ved siden af den, der ringer; en kategori arkiverer samtalen; mærker og røde flag kommer i deres kodelister og i filtrene.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Svarets form</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Formen afgør, hvad modellen bliver bedt om, og hvordan svaret vises. Ordene, den bliver spurgt med, er rækken »%1« under Kodelister → Instruktioner.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Formen afgør, hvad modellen bliver bedt om, og hvordan svaret vises. Skift den, og den samme prompt kommer tilbage som et afsnit, en liste eller en tabel.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Send også</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Tilføjes efter formens egne ord og sætningen om sproget, i den rækkefølge de står i. Skriv dine egne under Kodelister → Instruktioner — »svar kort«, »nævn aldrig en pris« — og hver prompt, hvor du sætter flueben ved dem, siger det.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Talegenkender</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Ingen talegenkender her kan lytte, mens en samtale foregår. Tilføj en under Transskription, og tryk på Test — ingen af dem virker, før den har en adresse eller en nøgle.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Når en replik er slut</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Seks af talegenkenderne siger, hvor en replik slutter, og fire gør ikke. Talegenkenderens eget svar falder tilbage på en pause, hvor den ikke har noget, og derfor er det den, du bør lade stå valgt.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Genkend også min side</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>En ekstra session på den samme talegenkender til den dobbelte pris. Dine ord kommer i kolonnen og i det, modellen får at vide, men det er aldrig dem, den bliver spurgt om.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rolle — hvad modellen er</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Prompten</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Lad den stå tom, så spørges ingen model om noget — ordene vises, efterhånden som de kommer, og det eneste, der betales for, er talegenkenderen.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan bruge: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Svar på</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Sprogkode</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Ét navn = værdi pr. linje — f.eks. temperature = 0.7. Disse går forud for modellens egne, men kun for denne prompt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikér</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Resumé på én linje</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mærker</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Røde flag</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Emner</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Navne og numre</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Oversættelse</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Et spørgsmål om opkaldet</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Noget helt dit eget</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>En direkte sufflør</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Et afsnit</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>En liste over ting, der skal gøres</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Koder fra en kodeliste</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>En score med begrundelser</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriterier vurderet ét for ét</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Forekomster med ordene og tidspunktet</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Et svar med det, det bygger på</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON i din egen form</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Det, der blev talt</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Dette programs sprog</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Altid ét bestemt sprog</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Annuller fortryd</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Markér alt</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Nummer eller adresse</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Viderestil nu</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Spørg først</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Eller giv det til et opkald, du allerede har</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Læg på</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Viderestil %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Viderestil %1</translation>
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
        <translation>Optager. %1 ringer</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Optager %n samtale</numerusform>
            <numerusform>Optager %n samtaler</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Optager: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Opfanger: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 ringer</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>På vent: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>I opkald med %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefonen er slået fra</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Ingen konto er sat op</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Ikke forbundet: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Forbinder…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linje forbundet; %1 er ikke</numerusform>
            <numerusform>%n linjer forbundet; %1 er ikke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linje forbundet</numerusform>
            <numerusform>%n linjer forbundet</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Stop opfangning af %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Start opfangning</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Et andet program</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Ring op…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Skjul telefonen</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Vis telefonen</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakter…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Opkaldshistorik…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Indstillinger…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Besvar</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mikrofon fra</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Genoptag optagelse</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sæt optagelse på pause</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Viderestil…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Flet med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Flet alle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Opdel</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Læg på</translation>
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
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefonen kører stadig</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Opkald kommer stadig ind. Ikonet her bringer vinduet tilbage, og Indstillinger → Opstart slår dette fra.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Åbn et afsnit</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Intet er åbent. Vælg et afsnit på listen under telefonen.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Intet er åbent. Vælg et afsnit med knappen for enden af fanerne.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Intet er åbent. Vælg et afsnit i telefonens menu i meddelelsesområdet.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Intet er åbent. Åbn et vindue med knapperne på telefonen.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Møde i %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>lav</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>middel</translation>
    </message>
    <message>
        <source>high</source>
        <translation>høj</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>i/t</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestået</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>svag</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ikke bestået</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Der er endnu ikke sat en sprogmodel op. Tilføj en i Indstillinger under Behandling.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Alle prompter er slået fra. Slå en til i Indstillinger under Behandling.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>svar</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Sprogmodellen</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 svarede, men ikke i den form, denne prompt beder om. Vælg en model, der kan svare i JSON, under Indstillinger → Behandling.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Det, der kom tilbage fra %1, var ikke et svar fra en sprogmodel: adressen fører måske et andet sted hen. Kontrollér adressen under Indstillinger → Behandling; for de fleste tjenester ender den på /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 svarede ikke: %2. Kontrollér dens adresse, nøgle og model under Indstillinger → Behandling.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>indgående</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>udgående</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>denne telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>et andet program</translation>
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
        <translation>Hvis %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, og </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Kig i:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filtype:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transskriberer</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>spørger en model</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transskription i gang</numerusform>
            <numerusform>%n transskriptioner i gang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n svar i gang</numerusform>
            <numerusform>%n svar i gang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislykket</numerusform>
            <numerusform>%n mislykkede</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Kræver modulet »%1«, som mislykkedes</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Kræver modulet »%1«, som ikke er installeret</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Kræver modulet »%1«, som ikke kører</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Det kunne ikke starte</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Der findes intet modul ved navn »%1«</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suffløren er slået fra. Indstillinger → Sufflør.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Ingen talegenkender her kan lytte, mens nogen taler. Indstillinger → Transskription.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Der er intet at køre. Indstillinger → Sufflør, og tilføj en assistent.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Venter på, at opkaldet bliver besvaret.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 lytter, %2 spørges</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (anslået)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Denne måneds budget til modeller er brugt op. Ordene fortsætter; suffløren er stoppet.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Denne måneds budget til talegenkendere er brugt op. Denne sufflør stoppede ved slutningen af den sidste replik.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Talegenkenderen begyndte ikke at lytte. Kontrollér dens direkte adresse og dens model under Indstillinger → Transskription.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Talegenkenderen, som denne prompt nævner, kan ikke lytte nu: den er slået fra, eller den kan ikke lytte, mens nogen taler. Vælg en anden på prompten under Indstillinger → Sufflør.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Ingen talegenkender her kan lytte, mens en samtale foregår. Tilføj en under Indstillinger → Transskription.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Den anden part skal have besked først. Begynd at optage denne samtale, eller ændr det, Indstillinger → Optagelse siger om samtykke.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Der kom intet forslag tilbage denne gang. Ordene kommer stadig.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Den samtale er ikke længere i biblioteket. Vælg en anden.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Der er ingen lyd i den fil, som denne telefon kan læse. Den tager mp3 og wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Ét rum, så suffløren hører det hele som den anden part.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Sagt</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 s mangler]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Svar</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Nøglen til %1 kunne ikke gemmes i nøgleringen, så tjenesten har ingen nøgle.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (på din egen maskine)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (på din egen maskine)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (på din egen maskine)</translation>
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
        <translation>OpenAI-kompatibel (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>OpenAI-kompatibel (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Spørger…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Svarede og tilbyder %n model.</numerusform>
            <numerusform>Svarede og tilbyder %n modeller.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Svarede. Denne talegenkender har ingen model at vælge.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Svarede. Den viser ikke sine modeller — skriv navnet.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Intet svarede.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Afvist: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Samtaler %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Hvornår</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Modpart</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mærker</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Røde flag</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>indgående</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>udgående</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>En kode består af små bogstaver, cifre og bindestreger — salg, vip, kortnummer-læst-højt.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>En anden post i denne liste bruger allerede den kode.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>At programmet er startet, version og grænsefladesprog</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Styresystemets version, landestandard, land og tidszone</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Tællere for opkald og opfangede samtaler</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Leverandør og version af den forbundne central, aldrig adressen</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Hvor mange trin i oversigten der er udført, og det valgte layout</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numre, du har ringet til eller er blevet ringet op fra</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Konti, adgangskoder eller noget fra nøgleringen</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakter, samtaler, transskriptioner eller optagelser</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Noget, du har skrevet, og private data på denne computer</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Hver installation laver ét tilfældigt id til sig selv, så rapporter fra den samme kopi af programmet kan genkendes som én. Det er ikke afledt af noget om dig eller din computer, og det navngiver ingen — men fordi det varer ved, kan de rapporter, det følger med, kobles til hinanden. Det gør dem pseudonyme og ikke anonyme, og vi siger det hellere, end vi kalder dem anonyme og tager fejl.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Den grundlæggende rapport har en legitim interesse som grundlag: at vide, hvilke versioner der er i brug, er det, der lader en rettelse nå frem til dem, der har brug for den. Alt, hvad den udvidede rapport tilføjer, er der, fordi du valgte det, og du kan ændre det her når som helst.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Slutningen af loggen, ca. %1 kB, og den seneste nedbrudsrapport, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Slutningen af loggen, ca. %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Endnu ikke — beskeden er ikke besvaret.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Modtaget af %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ingen vært tog imod den.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Tak — din besked er sendt.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Beskeden kunne ikke sendes lige nu. Intet gik tabt — prøv igen om lidt.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Talegenkenderen bestemmer</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Efter en pause</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Kun når jeg beder om det</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Der findes ingen pladsholder ved navn {{%1}}. De, der findes, står under feltet.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (en kopi)</translation>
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
        <translation>direkte</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Der er ikke sat en talegenkender op, eller den valgte er slået fra. Indstillinger → Transskription.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Lyden fra denne samtale er her ikke længere, så der er intet at sende.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Dette kunne ikke sættes i kø. Optagelsesdatabasen er måske skrivebeskyttet.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Dig</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Dem</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Talegenkenderen</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 kunne ikke transskribere denne samtale: %2. Kontrollér dens adresse, nøgle og model under Indstillinger → Transskription.</translation>
    </message>
</context>
</TS>
