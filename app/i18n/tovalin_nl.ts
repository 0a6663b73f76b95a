<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>De telefoon kon niet starten.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Het volledige verslag staat in %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>In het kort</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Onderwerpen</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Genoemd</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alarmsignalen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>een ervan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Alleen als dit allemaal klopt</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Wat</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Hoe</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Welke</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Hoeveel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Deze voorwaarde verwijderen</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Een voorwaarde toevoegen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transcribeer het</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>vraag het een model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>geef het een label</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>stop, en voer geen regels meer uit</translation>
    </message>
    <message>
        <source>is</source>
        <translation>is</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>is niet</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>bevat</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>is minstens</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>is hoogstens</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>er is er een</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>er is er geen</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>de categorie</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>de labels</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>de alarmsignalen</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>de richting</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>het account</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>de lengte in seconden</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>het nummer</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>de gesproken taal</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>het uur waarop het begon</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>waar het vandaan kwam</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Inkomende oproep · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkomende oproep</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>%1 wordt opgenomen</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Laat de anderen weten dat je opneemt. Deze telefoon kan het niet voor je aankondigen.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Verbinding verbreken…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>free</source>
        <translation>vrij</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>gaat over</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>in gesprek</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>de lijn is niet geregistreerd</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>navraag bij de centrale</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>de centrale kent dit nummer niet</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>de centrale meldt deze lijn niet</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>de centrale reageert niet</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>De server heeft deze gebruikersnaam of dit wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>De server heeft dit account geweigerd. Controleer het wachtwoord, en of het account zich vanaf hier mag registreren.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>De server kent dit account niet.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>De server is niet bereikbaar. Controleer het adres, de poort en je netwerk.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Dat serveradres is niet gevonden. Controleer het op typefouten.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>De server is tijdelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Het certificaat van de server kon niet worden geverifieerd. Als de beheerder van de server het zelf heeft gemaakt, vink dan Het certificaat verifiëren uit in de serverinstellingen.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Iets in deze instellingen is niet geldig.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Het wachtwoord van dit account kon niet uit de sleutelbos worden gelezen. Ontgrendel die en maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>De server heeft de verbinding om een onbekende reden geweigerd.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (en %n ander account)</numerusform>
            <numerusform>%1: %2 (en %n andere accounts)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Lijn %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Bellen…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Gaat over…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkomende oproep</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>In de wacht</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Door ander in wacht</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>In conferentie</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>In gesprek</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Doorverbonden</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Elders aangenomen</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Niet aangenomen</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Gemiste oproep</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Dit nummer bestaat hier niet</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Niet toegestaan</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Geen gemeenschappelijk audioformaat</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>De server kon de oproep niet doorzetten</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Niet bereikbaar</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Geen microfoon of luidsprekers</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Niet doorgekomen</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Oproep beëindigd</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 is bezet. Je bent terug in het gesprek.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 bestaat niet. Je bent terug in het gesprek.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 nam de oproep niet aan. Je bent terug in het gesprek.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Je server heeft nooit gemeld wat er met deze doorverbinding is gebeurd; dat is een fout aan zijn kant. De oproep is terug bij jou, en de doorverbinding kan alsnog slagen.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>De doorverbinding is niet gelukt. Je bent terug in het gesprek.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>wacht op de lijn</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>volgende poging over %n seconde</numerusform>
            <numerusform>volgende poging over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Poging %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Geen netwerk</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Wachten tot de sleutelbos is ontgrendeld</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Er is een gesprek gehoord</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Deze toepassing altijd opnemen</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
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
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>De oproep wordt aangenomen via de banner en bediend vanuit het systeemvak.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>De oproep wordt aangenomen en bediend op de balk langs de rand van het scherm.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>De oproep wordt aangenomen en bediend in het venster van de telefoon.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Bellen over %n s…</numerusform>
            <numerusform>Bellen over %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Niet storen — inkomende oproepen worden geweigerd</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Uitschakelen</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>“%1” is geen limiet die dit kan bewaren. Typ een getal boven 0, of laat het veld leeg voor geen limiet; de limiet blijft zoals hij was.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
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
        <translation>Aan het menu toevoegen?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Deze telefoon is één bestand, en een bureaublad start het niet door erop te dubbelklikken. Met een item in het toepassingsmenu vind je hem waar je ook je andere programma&apos;s vindt.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Je kunt dit later wijzigen in Instellingen, onder Opstarten.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Het pad staat op het klembord</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Er is deze maand niets verwerkt.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 De limiet is bereikt, dus de regels zijn gestopt tot de nieuwe maand. Je kunt nog steeds zelf dingen vragen.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Hoofdvenster, instellingen, pictogrammen enz.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>De toetsen naast het kiesveld, en de lampjes erop</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Een gesprek opnemen dat in een andere toepassing plaatsvindt</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Het SIP-spoor, de mediastatistieken en de tellers</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adresboek</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Het adresboek</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integratie</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>De lokale API en webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Mediaopslag</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>De bibliotheek van gesprekken en hoe lang ze bewaard worden</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerking</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompts en de regels die ze starten</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Meeluisteren met een lopend gesprek, en suggesties doen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Oproepen opnemen, en de andere partij daarvan op de hoogte stellen</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, accounts, oproepen, het kiesveld en de oproepgeschiedenis</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokale database</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>De database die als lokale opslag dient</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Woordenboeken</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Categorieën, labels en alarmsignalen — de codes waar al het andere naar verwijst</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Spraakherkenners, de wachtrij die ze aanstuurt, en de transcripten die ze maken</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Browserinterface</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Enkele functies in een lokale browser</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Dit venster heeft geen kiesveld. De module die er een tekent is uitgeschakeld.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adres voor transcripten</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Bijvoorbeeld: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adres voor de souffleur</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Leeg wordt afgeleid van het adres ernaast.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Een souffleur heeft dit ingevuld nodig.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model voor transcripten</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Dit model antwoordt met de woorden zonder tijden: het transcript is te lezen, maar het is niet in regels verdeeld en er licht niets op tijdens het afspelen.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model voor de souffleur</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Leeg stuurt geen modelnaam. Deze leverancier publiceert %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Leeg stuurt geen modelnaam.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Standaard voor transcripten</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Als standaard gebruiken</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Standaard voor de souffleur</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Geavanceerde instellingen verbergen</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Geavanceerde instellingen</translation>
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
        <translation>Antwoordlimiet</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Contextlimiet</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Verzoeken tegelijk</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Uploadlimiet</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Lengtelimiet</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Beurtpauze</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Werkpunt</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>JSON als parameter vragen</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Vragen wanneer elk woord is gezegd</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>De twee kanten apart versturen</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Vragen wie er spreekt</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Getallen in cijfers schrijven</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adres voor bewerkingen</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Een reactie afsluiten na</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Korte reacties samenvoegen binnen</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Langste reactie</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Hoeveel het model zijn formulering mag variëren. Nul geeft elke keer hetzelfde antwoord op hetzelfde gesprek, en dat wil je bij een samenvatting die iemand kan controleren. Laat het leeg voor een model dat er geen aanneemt.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Het meeste dat het model in één antwoord mag schrijven. Laat het leeg voor een model dat dat zelf moet beslissen.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Het meeste dat het model in één antwoord mag schrijven. Deze aanbieder vereist het, dus het kan niet leeg blijven.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Hoeveel het model volgens deze telefoon in één keer kan lezen. Het model krijgt dit niet te horen: een lang gesprek wordt tot deze maat ingekort.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Hoeveel verzoeken deze telefoon tegelijk onderweg heeft.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Het grootste bestand dat deze telefoon verstuurt, in bytes. Een opname die groter is wordt vóór het uploaden geweigerd in plaats van erna.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>De langste opname die deze telefoon verstuurt, in seconden. Nul laat deze telefoon het zelf bepalen: sommige modellen hebben een eigen limiet, en een langere opname gaat in delen.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Deze is van de telefoon zelf. Een spraakherkenner die woorden teruggeeft met bij elk een spreker maar zonder beurten, laat iemand beslissen hoe lang een stilte moet zijn om een beurt te beëindigen, en dit is dat getal, in milliseconden.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Het eigen woord van de aanbieder voor hoe hard eraan gewerkt moet worden. Laat het leeg om te gebruiken wat voor het account is ingesteld.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Hiermee volgt het transcript het geluid. Zonder deze kan een regel nog steeds gelezen worden, maar er licht niets op tijdens het afspelen.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Bij een hier opgenomen oproep staan de twee mensen op twee kanalen, en door ze gescheiden te houden weet de spraakherkenner wie wat zei. Schakel het uit voor een server die zegt dat hij dit kan en het niet kan.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Wie welke regel zei. Waar de twee kanten al als twee kanalen binnenkomen, benoemt dit de mensen binnen één ervan.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Bedragen, datums en telefoonnummers komen terug zoals ze geschreven worden, niet uitgeschreven zoals ze gezegd zijn. Schakel het uit om elk woord te houden zoals het werd uitgesproken.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Alleen voor een IAM-token van een persoonlijk account, dat bij geen map hoort. De API-sleutel van een serviceaccount heeft er al een, dus dit kan leeg blijven. Waar het is ingesteld, wordt een modelnaam zonder map ermee aangevuld.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Waar een overgedragen herkenning wordt opgevraagd tot ze klaar is. Het eigen adres van Yandex, tenzij jouw installatie een ander heeft.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Na zo lang zonder nieuwe woorden sluit de souffleur de reactie af: de enige grens die er is bij een spraakherkenner die zelf geen grenzen aangeeft, en een vangnet bij een die ze wel aangeeft en daarna stopt. Leeg gebruikt de eigen, kortere standaard van de souffleur.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Sommige spraakherkenners knippen één zin op in meerdere korte reacties. Een korte reactie wacht zo lang om te zien of de volgende erbij hoort, en de twee worden als één getoond. Leeg toont elke reactie zodra die binnenkomt.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Een spraakherkenner die zelf zijn zinnen bepaalt, kan enkele minuten van een vergadering aan elkaar plakken. Na zoveel woorden sluit de souffleur de reactie af bij de volgende pauze. Leeg wacht op de spraakherkenner, hoe lang dat ook duurt.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 accepteert dit niet, dus er wordt niets verstuurd.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Een taalcode van twee letters, zoals in ISO 639-1. Laat het leeg en de spraakherkenner beslist; dat is goed, tenzij je oproepen in een taal zijn die hij steeds verkeerd verstaat.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra&apos;s</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Eén naam = waarde per regel — bijvoorbeeld top_p = 0.9 — ongewijzigd aan het model doorgegeven. Laat het leeg tenzij de server die je gebruikt iets documenteert.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Eén naam = waarde per regel — bijvoorbeeld vad_filter = true — ongewijzigd aan de spraakherkenner doorgegeven. Laat het leeg tenzij de server die je gebruikt iets documenteert.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Wachttijd, minuten</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Laat dit leeg en de wachttijd wordt afgeleid van de lengte van elke opname; dat is wat bijna elke installatie zou moeten doen. Stel het in als je weet dat je eigen computer trager is dan dat.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Prijs per minuut</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Wat deze spraakherkenner rekent voor een minuut live audio, volgens zijn eigen prijslijst. De souffleur toont wat een sessie heeft gekost en stopt bij het maandplafond dat je onder Souffleur instelt; zonder iets hier zegt hij dat het bedrag een schatting is in plaats van er een te tonen.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Prijs in, per miljoen</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Prijs uit, per miljoen</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Laat deze leeg voor een model op je eigen computer: het kost niets om te draaien, en wat deze maand kostte zal dat ook zeggen. De prijzen zijn die van de aanbieder zelf — neem ze over uit zijn prijslijst.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Deze maand: %1 tokens, over %n verzoek, kosteloos.</numerusform>
            <numerusform>Deze maand: %1 tokens, over %n verzoeken, kosteloos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Deze maand: %1, over %n verzoek.</numerusform>
            <numerusform>Deze maand: %1, over %n verzoeken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 belt. Afsluiten weigert de oproep.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Je bent in gesprek met %1. Afsluiten beëindigt de oproep.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>%1 wordt vastgelegd. Afsluiten stopt de opname.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>De telefoon afsluiten?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Nog niet verbonden, dus die oproep kon niet worden gedaan.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Er is geen lijn ingeschakeld om vanaf te bellen.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Op die toets staat geen nummer.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Er lopen al zoveel oproepen als deze telefoon aankan.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Die oproep kon niet worden gedaan.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>De schijf is vol: de opname is gestopt. Wat is opgenomen, blijft bewaard in de bibliotheek.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>De opname wilde niet starten.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Er wordt niet opgenomen: er is %1 vrij op de schijf, en opnemen vraagt meer dan %2. Maak ruimte vrij, of verlaag de drempel voor schijfruimte in Instellingen.</translation>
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
        <translation>Het nummer kopiëren</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Oproepgeschiedenis</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Oproepen, en de bediening ervan</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Een nieuwe oproep</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Een oproep die eindigt</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Een oproep die van status verandert</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Deze versie heeft geen updateadres, dus ze vraagt nooit. De versies die op de website staan hebben er een.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Je hebt de nieuwste versie.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versie %1 is beschikbaar. Er wordt niets gedownload tot je erom vraagt.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versie %1 is beschikbaar. Deze kopie is met een pakket geïnstalleerd, dus de nieuwe wordt op dezelfde manier geïnstalleerd.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Versie %1 downloaden…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versie %1 is klaar. De telefoon sluit en start opnieuw.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Geen enkele updateserver antwoordde.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Nog niet gecontroleerd.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentatie: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Niet opgegeven</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch detecteren</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Zo kunnen we de beste updateserver kiezen, en het opent de weg naar taal- en spraakdiensten in jouw land.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Deze computer is online, dus de servers zelf waren niet bereikbaar. Hierboven aangeven in welk land deze telefoon staat kan helpen: misschien is er een dichter bij je.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Laatst gecontroleerd %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Het pakket ophalen</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installeren en herstarten</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>De nieuwe versie is gedownload. Installeren herstart de telefoon, dus hij wacht op jou: druk op de knop hierboven als er niets aan de gang is.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Wat er veranderd is</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automatisch naar updates zoeken</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Eén keer per dag, en kort nadat de telefoon start. Hij vraagt een server om één klein bestand, en er wordt niets gedownload of geïnstalleerd zonder dat jij het zegt.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Een rapport versturen…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Telemetrie nu versturen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adres voor een antwoord</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Beide zijn optioneel. Zonder adres kunnen we niet antwoorden.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Het logboek bijvoegen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Versturen…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Gebouwd met</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Elk wordt gebruikt onder de licentie ernaast. Waar een onderdeel er meerdere biedt, is de genoemde de gekozen licentie.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Elke indeling bevat dezelfde vensters; het verschil is waar ze staan. De telefoon sluit en opent opnieuw om dit te wijzigen.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Toepassen en de telefoon herstarten</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Niet tijdens een oproep.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>De indeling wijzigen?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>De telefoon sluit en opent opnieuw in de indeling %1. Niets van wat je hebt ingesteld gaat verloren.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>De balk staat langs de bovenkant van dit scherm.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Alleen de interface. Welke taal er in een oproep wordt gesproken is een aparte instelling, en die hoort bij de transcripten.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Beide werken meteen, tijdens een oproep en daarbuiten.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>De afbeeldingen op de oproepknoppen. Een kwestie van smaak: beide diktes zijn dezelfde tekeningen, en de grootte verandert hoe groot ze getekend worden, niet welke tekening gebruikt wordt.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Oproepkaart</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>De kaart kan tonen wat hij hoort, in beide richtingen.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Inkomende oproepen</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Alleen als de telefoon niet al voor je staat. De beltoon en de kleur van het pictogram zijn de telefoon zelf en geen melding, en ze gebeuren wat hier ook staat.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Na een oproep</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Een beëindigde oproep verdwijnt meteen en het toetsenblok komt direct terug.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Een beëindigde oproep blijft %n seconde op het scherm, lang genoeg om te lezen hoe hij eindigde, en daarna komt het toetsenblok terug.</numerusform>
            <numerusform>Een beëindigde oproep blijft %n seconden op het scherm, lang genoeg om te lezen hoe hij eindigde, en daarna komt het toetsenblok terug.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Naam (optioneel)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Serverinstellingen verbergen</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serverinstellingen</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Authenticatiegebruiker</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Het certificaat verifiëren</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Vink dit alleen uit voor een server waarvan de beheerder het certificaat zelf heeft gemaakt. De verbinding blijft versleuteld, maar iedereen tussen jou en de server kan zich dan als de server voordoen.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Versleuteling van oproepen</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Versleutelt het geluid van oproepen op dit account (SRTP). Vereist weigert een oproep die de server niet wil versleutelen.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Uitgaande proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Opnieuw registreren, seconden</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Toetstonen</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Automatisch aannemen</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Eerst overgaan, seconden</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Tussen 1 en %1 seconden. Laat de vertraging leeg om meteen aan te nemen, zonder over te gaan. Een oproep die binnenkomt terwijl je al in gesprek bent, gaat altijd over en wacht op jou.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Dit account verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd en het wachtwoord wordt weggehaald waar deze telefoon het bewaarde. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Opnieuw beginnen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Elke categorie, elk label, elk alarmsignaal en elke instructie verdwijnt — zowel die je zelf schreef als die je wijzigde — en die waarmee het programma geleverd werd komen ervoor in de plaats. Waaronder je gesprekken al zijn ingedeeld, welke labels en alarmsignalen ze hebben, blijft onaangeroerd, maar een code die je had toegevoegd staat niet meer in de lijsten. Herstellen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Dit item verwijderen?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Gesprekken hebben %1 al, dus het wordt verborgen in plaats van weggegooid: het wordt niet meer aangeboden en niet meer aan de modellen gegeven, en de gesprekken die het hebben blijven het tonen. Zet Verwijderde tonen aan om het terug te vinden.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd. Er verwijst nog niets naar, dus verder verandert er niets. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Elke prompt en elke regel verdwijnt — zowel die je zelf schreef als die je wijzigde — en die waarmee het programma geleverd werd komen ervoor in de plaats. Je taalmodellen, je woordenboeken en alles wat de modellen al geschreven hebben blijven ongemoeid. Herstellen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Tonen of deze lijn bezet is</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Kies eerst een lijn: de telefoon vraagt de centrale van die lijn naar dit nummer, dus hij moet weten welke.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Deze toets verwijderen?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>De toets en wat hij bewaakt worden verwijderd. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Het logboek wissen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Alles wat tot nu toe is vastgelegd verdwijnt, en het kan niet worden teruggehaald. Door het te wissen voordat je een probleem naspeelt, blijft het bestand leesbaar; door het daarna te wissen gooi je het bewijs weg.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>%1 uitschakelen?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Deze hebben het nodig en gaan ermee uit: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Deze blijven draaien en doen minder zonder: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Wat ze al hebben opgeslagen blijft waar het is. Door ze weer in te schakelen komt het terug.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Deze prompt verwijderen?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd. Hij werd met het programma geleverd en komt niet terug — als je hem alleen uit de weg wilt hebben, schakel hem dan uit. Wat hij al geschreven heeft, blijft bewaard. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd. Wat hij al geschreven heeft, blijft bewaard. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Deze spraakherkenner verwijderen?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Dit model verwijderen?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd en de sleutel wordt weggehaald waar deze telefoon hem bewaarde. De transcripten die hij maakte blijven bewaard. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd en de sleutel wordt weggehaald waar deze telefoon hem bewaarde. Wat hij al geschreven heeft, blijft bewaard. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Deze regel verwijderen?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd. Hij werd met het programma geleverd en komt niet terug — als je alleen wilt dat hij stopt, schakel hem dan uit. Gesprekken waarop hij al heeft gewerkt, houden wat hij deed. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd. Gesprekken waarop hij al heeft gewerkt, houden wat hij deed. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Het wordt bewaard in de sleutelbos van deze computer, nooit in een instellingenbestand.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Dit bureaublad heeft geen sleutelbos, dus het wordt bewaard in een versleuteld bestand op deze computer. Het kan niet worden gelezen door een andere computer of een andere installatie — en een sleutelbos zou toch veiliger zijn, omdat een sleutelbos vergrendeld kan worden.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>De sleutelbos van je systeem is vergrendeld, dus het kan niet worden opgeslagen. Ontgrendel hem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Wat deze computer heeft bewaard kan niet worden gelezen: het is geschreven door een andere installatie. Typ het opnieuw om het opnieuw op te slaan.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Er is op deze computer geen plek om het te bewaren, dus het kan niet worden opgeslagen. Je moet het elke keer typen.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Een oproep aannemen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>In de wacht zetten of hervatten</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>De microfoon dempen</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>De telefoon tonen of verbergen</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>De telefoon naar voren halen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Niets</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Een banner bij het systeemvak</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Bel</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Zacht</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaal</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Aandringend</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 is er niet meer, dus de telefoon belt met zijn eigen geluid. Kies het opnieuw, of kies een van de vijf.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 is een map, geen geluid.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 kan niet worden gelezen — controleer wie het mag openen.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 is geen WAV-bestand. De telefoon speelt WAV af; een MP3 of M4A moet eerst worden omgezet.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 is een WAV die de telefoon niet kan afspelen. Hij speelt 16-bits WAV of WAV in telefoonkwaliteit af, mono of stereo, met elke samplefrequentie.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>Er zit geen geluid in %1.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Deze bureaubladsessie laat een toepassing geen toets van de rest overnemen, dus dit werkt alleen als de telefoon de focus heeft.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Een andere toepassing gebruikt deze combinatie al. Kies een andere.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Dit toetsenbord heeft zo&apos;n toets niet.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Houd ook Ctrl, Alt of Super ingedrukt — een losse toets is een toets die je niet meer kunt typen.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Dat is geen combinatie die dit toetsenbord kan maken.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Bezet melden</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>De tweede oproep laten overgaan</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Geen limiet</translation>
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
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Bij elke oproep vragen</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Elke oproep</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Gekozen lijnen</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Een aankondiging</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Om de paar seconden een toon</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Ik heb hun toestemming</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Helemaal niets</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Gevuld</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Omlijnd</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Twee niveaus</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Schuivende balken</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Staven</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Alleen fouten</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fouten en waarschuwingen</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Het gebruikelijke</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Gedetailleerd</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Alles, met SIP-berichten</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Zoals deze computer</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vereist</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Als de server het ondersteunt</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Dit account heeft een gebruikersnaam nodig.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Dit account heeft een serveradres nodig.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Een poort is een getal van 1 tot 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Opnieuw registreren gebeurt met tussenpozen van 30 seconden tot 24 uur.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Regeleinden, tabs en andere stuurtekens kunnen niet in een account.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Audiostroom</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Als SIP INFO-berichten</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>In de audiostroom (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Verdwijnt zodra de oproep erop eindigt</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Niet gebruikt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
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
            <numerusform>%1 · %2 kHz · %n kanaal</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niet verbonden)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n wijziging gaat in wanneer je oproepen eindigen.</numerusform>
            <numerusform>%n wijzigingen gaan in wanneer je oproepen eindigen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n wijziging geldt voor je volgende oproep.</numerusform>
            <numerusform>%n wijzigingen gelden voor je volgende oproep.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n wijziging gaat in bij de volgende start van de app.</numerusform>
            <numerusform>%n wijzigingen gaan in bij de volgende start van de app.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>De naam</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>De gebruikersnaam</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>De authenticatiegebruiker</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Het serveradres</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>De registrar</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>De uitgaande proxy</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 is langer dan 256 bytes.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>De registrar is een hostnaam zoals sip.example.com of een IP-adres, met een poort na een dubbele punt als je er een opgeeft.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>De uitgaande proxy is een hostnaam of een IP-adres met een optionele poort, of een sip:-adres ervan.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Het serveradres is een hostnaam zoals sip.example.com of een IP-adres, verder niets.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Geen netwerk</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Blijft bij de oude server tot de sleutelbos is ontgrendeld en het oude wachtwoord heeft gewist</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Oproepen</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Andere toepassingen vastleggen</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerking</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Een account toevoegen</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Een account is de SIP-lijn die je aanbieder of je bedrijf heeft uitgegeven: een server, een gebruikersnaam en een wachtwoord. Zolang er geen geregistreerd is, kan de telefoon geen oproepen doen of ontvangen, en wacht elke stap hieronder erop. Instellingen, onder Accounts.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Druk bovenaan die pagina op Toevoegen en vul de server, de gebruikersnaam en het wachtwoord in. De stip naast de lijn wordt groen zodra hij geregistreerd is; waar dat niet gebeurt, toont de lijn wat de server antwoordde.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Een oproep doen</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Eén uitgaande oproep bevestigt drie dingen tegelijk: dat het account geregistreerd is, dat de gebruikte microfoon de bedoelde is, en dat de andere kant je kan horen.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Typ of plak een nummer in het veld bovenaan de telefoon — de volledige internationale vorm is het veiligst — en druk op de groene toets. Op de kaart die het toetsenblok vervangt, zet je de oproep in de wacht, demp je hem, verbind je hem door en beëindig je hem.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Een oproep aannemen</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Een inkomende oproep wordt aangeboden op een kaart die de beller noemt. Als het venster niet voor je staat, komt hetzelfde aanbod als melding met een knop Aannemen erop.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Hiervoor valt niets in te stellen. Wat wel de moeite waard is om in te stellen, is hoe de telefoon een oproep aankondigt — een melding, het venster naar voren, of geen van beide — op de pagina Weergave, onder Inkomende oproepen.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Een oproep opnemen</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Een opname is waar de rest van deze lijst mee werkt: ze wordt getranscribeerd, samengevat, gelabeld en doorzocht. Instellingen, onder Opname.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Druk op Opnemen op de kaart van een lopende oproep. De eerste instelling op die pagina bepaalt wat er gebeurt zonder dat erom gevraagd wordt — elke oproep, een vraag bij elke oproep, of alleen de lijnen die je kiest — en de rest ervan is wat de andere kant te horen krijgt voordat een opname begint.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Vastleggen inschakelen</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Gesprekken in Zoom, Teams of een browser zijn geen oproepen van deze telefoon, en toch kan hij ze opnemen: wat de computer afspeelt op het ene kanaal, je microfoon op het andere. Niets anders op die pagina heeft effect totdat dit aan staat. Instellingen, onder Vastleggen.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Vink Geluid vastleggen toestaan aan. Daaronder: of een vastlegging vanzelf begint, hoeveel seconden van vóór het begin bewaard worden, en welke toepassingen nooit worden opgenomen.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Een gesprek vastleggen</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Een vastgelegd gesprek wordt precies zo opgeslagen, getranscribeerd en verwerkt als een oproep van deze telefoon zelf. Het geluid is slechter, omdat het wordt samengesteld uit twee apparaten van het besturingssysteem in plaats van uit een oproep te worden gehaald.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Begin een vergadering in een andere toepassing. Vastleggen kan vanzelf beginnen, of wachten op Opnemen op de balk onder het kiesveld. De balk tekent beide kanalen terwijl hij werkt, dus je kunt zien dat elke kant binnenkomt.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Geef er een een naam</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Een vastgelegd gesprek wordt ingedeeld onder de toepassing waarin het gehoord is, en dat zegt niets over waar het over ging. De naam is wat de lijst en de zoekfunctie later tonen.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Open het opnamevenster, zoek het gesprek en druk op Hernoemen in zijn rij. Wat je typt vervangt de naam van de toepassing in plaats van ernaast te staan.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Een spraakherkenner toevoegen</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Een spraakherkenner zet opgenomen spraak om in tekst. Hij kan op deze computer of in je eigen netwerk draaien, zodat het geluid blijft waar het is, of een dienst elders zijn. Instellingen, onder Transcriptie.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Voeg er een toe op die pagina: het type, het adres en, voor een dienst, een sleutel. Testen meldt of hij antwoordt voordat je erop vertrouwt. De taal die in oproepen wordt gesproken is een eigen instelling, los van de taal van de interface.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Een gesprek transcriberen</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Het transcript is wat het zoekvak leest en wat een taalmodel krijgt. Zonder transcript kan een opname alleen worden afgespeeld.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Open een gesprek in het opnamevenster en druk op Transcriberen, of laat het bij elke opname gebeuren zodra die binnenkomt. Het duurt minuten, geen seconden, en de balk boven de lijst meldt wat er bezig is.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Souffleren toestaan</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Eén vinkje bepaalt of een souffleur überhaupt gestart kan worden, en niets anders op die pagina heeft effect totdat het aan staat. Het is een eigen vinkje, omdat een souffleur wat de andere partij zegt direct naar een spraakherkenner stuurt, en per minuut wordt betaald. Instellingen, onder Souffleur.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Vink Het gebruik van de souffleur toestaan aan. Daaronder: welke spraakherkenner luistert, welk model gevraagd wordt, en wat elk van beide per maand mag uitgeven.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Souffleren starten</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Een souffleur luistert mee met een oproep terwijl die loopt en schrijft op wat er gezegd wordt, elke kant in een eigen kolom. Waar de prompt een model iets vraagt, verschijnt het antwoord naast de woorden — en daardoor is het de moeite waard om hem open te hebben tijdens een sollicitatiegesprek of een lastig gesprek.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Druk op Starten in het souffleurvenster terwijl er een oproep loopt. Hij blijft donker tot er een gesprek is, een spraakherkenner die kan luisteren en een prompt die zegt wat er met het gehoorde moet gebeuren, en het venster zegt welke daarvan ontbreekt.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Een model toevoegen</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Een taalmodel leest een transcript en schrijft wat het gesprek heeft opgeleverd: een samenvatting, de actiepunten, de besproken onderwerpen en alles wat een tweede blik verdient. Instellingen, onder Verwerking.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Voeg een model toe zoals je een spraakherkenner toevoegde, en stel een plafond in voor wat het mag uitgeven. Wat het gevraagd wordt is een prompt, en de prompts die met deze telefoon worden geleverd staan op dezelfde pagina.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Een transcript verwerken</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Wat een model schrijft, wordt naast de opname bewaard en kan worden gelezen, gekopieerd en geëxporteerd. Het maakt ook dat een lang gesprek een jaar later nog de moeite van het openen waard is.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Open een gesprek met een transcript, druk op de AI-knop erboven en kies een prompt — of laat het gebeuren zodra elk transcript klaar is. De antwoorden staan in dezelfde lijst als het transcript.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Doorzoeken wat er gezegd is</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Het vak boven de lijst leest de transcripten en ook de namen en de nummers, dus een woord dat iemand in maart zei is genoeg om de oproep te vinden waarin het gezegd werd.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Typ in het vak boven de lijst. De instellingen ernaast verkleinen wat er overblijft — op type, op periode, op categorie en op markering — en ze werken samen met het zoeken, niet in plaats ervan.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Een opname exporteren</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Een gesprek kan als audiobestand worden opgeslagen, om door te sturen of te bewaren op een plek die deze telefoon niet beheert. Het exemplaar in de lijst blijft waar het is, en de bewaarregels blijven ervoor gelden.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Open een gesprek en druk op Een kopie opslaan in de speler, en kies dan waar het bestand heen gaat.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Een samenvatting exporteren</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Wat een model schreef kan als een eigen bestand worden opgeslagen. Dat is meestal wat er echt wordt doorgestuurd, eerder dan de opname.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Open het antwoord dat je wilt naast het transcript en druk op Opslaan als. Wat wordt weggeschreven, is de tekst precies zoals hij op het scherm staat.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Met de computer starten</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Een telefoon die niet draait, gaat niet over. Automatisch starten start hem wanneer je inlogt, en hij kan starten zonder venster, in het systeemvak. Instellingen, onder Opstarten.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Vink De telefoon starten wanneer ik inlog aan, en ook het tweede vak als hij zonder venster moet verschijnen. Verder wordt er niets aan de computer veranderd.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Up-to-date houden</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>De telefoon zoekt één keer per dag naar een nieuwe versie en meldt het als die er is. Er wordt niets gedownload of geïnstalleerd totdat jij het zegt. Instellingen, onder Over.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Het vinkje staat onder Updates op de pagina Over, met de versie ernaast en een knop die nu zoekt.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Het uitgebreide rapport versturen</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Het uitgebreide rapport voegt toe hoeveel oproepen en vastleggingen deze telefoon heeft afgehandeld en bij welk soort centrale hij zich registreert. Het bevat geen nummer, geen naam en niets van wat er gezegd is. Zo weten wij welke systemen we werkend moeten houden. Instellingen, onder Over.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>De drie niveaus staan op die pagina, met ernaast de volledige lijst van wat elk niveau verstuurt. Het kan op elk moment worden gewijzigd, in beide richtingen.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Zeg ons wat je ervan vindt</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Wat er mis is, wat er ontbreekt en wat je in de weg zat, bereikt de mensen die de telefoon bouwen. Het is de kortste weg van een fout naar een oplossing.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Het formulier staat onderaan de pagina Over: een onderwerp, een bericht en, als je een antwoord wilt, een adres. De versie en het soort systeem gaan mee, en het logboek alleen als je het bijvoegt.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>%1 inschakelen</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 is uitgeschakeld, dus niets in deze groep is van toepassing en niets ervan wordt hierboven meegeteld. Instellingen, onder Modules.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Vink het aan op de pagina Modules. Het werkt meteen — de telefoon hoeft niet te worden herstart — en de stappen die het meebrengt verschijnen hier.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Naar de site %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n klaar</numerusform>
            <numerusform>%n klaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>nog %n te gaan</numerusform>
            <numerusform>nog %n te gaan</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Alles is ingesteld. Niets hier wacht op jou.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Druk op een regel om te lezen waarvoor hij dient en om te openen waar hij wordt ingesteld.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Ga erheen</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Wacht op een andere</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Hangt van zichzelf af</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Niet gestart</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Pluginbestand is weg</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Alles wat deze telefoon doet is een van deze. Een module uitschakelen werkt meteen en laat wat hij al heeft opgeslagen staan waar het is.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Druk op een toets…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Overal</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Er staat al een andere sneltoets op deze combinatie.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klik op een sneltoets en druk de combinatie in; nog een keer klikken — of op Escape drukken — wist hem. “Overal” neemt de combinatie over van de rest van het bureaublad.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>De telefoon starten wanneer ik inlog</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Geminimaliseerd starten, zonder venster</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Een telefoon die met de sessie start, neemt oproepen aan vanaf het moment dat je gaat zitten.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>De telefoon laten draaien als het venster gesloten is</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Een gesloten venster is geen opgehangen telefoon: oproepen komen nog steeds binnen, en het pictogram in het systeemvak haalt het venster terug. Schakel dit uit, en het venster sluiten sluit de telefoon af.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Een gesloten venster is geen opgehangen telefoon: oproepen komen nog steeds binnen, en de telefoon wacht geminimaliseerd in de taakbalk. Schakel dit uit, en het venster sluiten sluit de telefoon af.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Bellinks</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Deze telefoon opent tel:-, callto:- en sip:-links.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefoonnummers op webpagina&apos;s worden geopend met %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Niets op deze computer opent telefoonnummers op webpagina&apos;s.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Bellinks openen met deze telefoon</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Meteen bellen, zonder op Bellen te drukken</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Een aangeklikt nummer komt in het kiesveld en wacht daar. Schakel dit in om het te bellen zodra het binnenkomt.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Toepassingsmenu</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>De telefoon in het toepassingsmenu tonen</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Het item start dit bestand vanaf waar het nu staat. Verplaats het en de telefoon zet het item goed de volgende keer dat je hem start; verwijder het en je bureaublad biedt het niet meer aan.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Hoe moet de telefoon eruitzien?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Dezelfde vensters in elke indeling — het verschil is waar ze staan.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Dit kan op elk moment worden gewijzigd in Instellingen, onder Weergave.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Deze houden</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Deze gebruiken en herstarten</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Eén venster</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Twee vensters</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Randbalk</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Alleen systeemvak</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Meerdere vensters</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Database kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>De database van deze telefoon is gemaakt door een andere versie, en deze versie kan hem niet lezen. Er is geen manier om hem over te zetten.

Opnieuw beginnen maakt een lege. Een database die een nieuwere versie maakte, wordt hernoemd bewaard in %1, zodat die versie hem weer kan gebruiken; elke andere wordt geleegd, met elk contact en elke oproep in de geschiedenis, en dat kan niet ongedaan worden gemaakt. De oproepen zelf worden niet beïnvloed.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Sommige instellingen konden niet worden gelezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Het instellingenbestand kon niet volledig worden gelezen: het is misschien beschadigd, of een nieuwere versie van de telefoon heeft het geschreven. Wat gelezen kon worden is in gebruik, en de rest is zoals op een nieuwe telefoon.

Het bestand zoals het was, wordt bewaard als %1 in %2. Om ernaar terug te gaan, sluit je de telefoon af en hernoem je het naar settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Het pakket ophalen</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versie %1 is klaar om te installeren. De telefoon herstart erin.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versie %1 is beschikbaar. Deze versie is vanuit een pakket geïnstalleerd, dus de nieuwe wordt geïnstalleerd zoals deze.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>De oproep kon niet in de geschiedenis worden geschreven</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>De gegevens van de telefoon konden niet worden geschreven, waarschijnlijk omdat de schijf vol is. De oproep wordt bewaard, met hoe lang hij duurde en hoe hij eindigde, en in de geschiedenis geschreven zodra er ruimte is.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>De instellingen konden niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>De schijf met de instellingen is vol. De wijzigingen zijn in gebruik, maar nog niet opgeslagen: ze worden opgeslagen zodra er ruimte is, en gaan verloren als de telefoon eerder stopt.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Het instellingenbestand kon niet worden geschreven. De wijzigingen zijn in gebruik, maar nog niet opgeslagen: de telefoon probeert het om de paar seconden opnieuw, en ze gaan verloren als hij eerder stopt.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>De database van deze telefoon kan niet worden gelezen: het bestand is beschadigd, of het is geen database.

Opnieuw beginnen maakt er een lege voor in de plaats: elk contact en elke oproep in de geschiedenis verdwijnt, en dat kan niet ongedaan worden gemaakt. De oproepen zelf worden niet beïnvloed.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Starten…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>De geluids- en SIP-stack wilde niet starten, dus deze telefoon kan geen oproepen doen: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Vensters</translation>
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
        <translation>Er is nog geen lijn geregistreerd.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Er is geen account ingeschakeld, dus er is geen lijn om vanaf te bellen.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Deze rij heeft geen nummer om terug te bellen.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Er lopen al zoveel oproepen als deze telefoon aankan.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Het account waarvandaan dit gebeld zou hebben, bestaat niet meer.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Kleine letters, cijfers en koppeltekens. Dit is wat al het andere opslaat, dus het kan niet meer vrij worden gewijzigd zodra een gesprek ernaar verwijst.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Code: %1 — vast, omdat gesprekken er al naar verwijzen. De naam hierboven kan vrij worden gewijzigd.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Wat het model te horen krijgt</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Wat dit betekent</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Woord voor woord verstuurd, vóór de prompt. Maak het leeg en er wordt niets van dien aard verstuurd; verwijder het item en wat met het programma geleverd werd, wordt in plaats daarvan verstuurd.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Deze zin wordt samen met de naam aan het model gegeven, dus schrijf wat een antwoord juist zou maken, niet hoe het item heet.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Ernst</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Wat een voorval krijgt als het model niets anders zegt.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Een verwijderd item wordt niet meer aangeboden en niet meer aan de modellen gegeven. Gesprekken die het al hebben, blijven het tonen.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Dit item is met het programma geleverd en de naam ervan is vertaald. Door de woorden hier te wijzigen worden ze van jou, en volgen ze de taal van de interface niet meer.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Altijd verstuurd</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Ook verstuurd, in de uitgebreide modus</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nooit verstuurd, in geen enkele modus</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Rapportage</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Uitgebreid</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Wat er gerapporteerd wordt</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Dit programma stuurt ons een klein rapport over zichzelf, zodat we weten welke versies en welke systemen we werkend moeten houden. Hier staat precies wat dat betekent, en je kunt het wijzigen wanneer je wilt in Instellingen, onder Over.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Lees tot het einde om verder te gaan.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Levert op</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Wat het antwoord wordt. Een samenvatting van één regel komt in de gesprekkenlijst naast de beller; een categorie deelt het gesprek in; labels en alarmsignalen gaan naar hun woordenboeken en naar de filters.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Vorm van het antwoord</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>De vorm bepaalt waar het model om wordt gevraagd en hoe het antwoord wordt weergegeven. De woorden waarin het wordt gevraagd staan in de rij “%1” onder Woordenboeken → Instructies.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>De vorm bepaalt waar het model om wordt gevraagd en hoe het antwoord wordt weergegeven. Wijzig hem en dezelfde prompt komt terug als alinea, lijst of tabel.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Ook versturen</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Toegevoegd na de eigen woorden van de vorm en de zin over de taal, in de volgorde waarin ze staan. Schrijf je eigen onder Woordenboeken → Instructies — “antwoord kort”, “noem nooit een prijs” — en elke prompt waarbij je het aanvinkt, zegt het.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Spraakherkenner</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Geen enkele spraakherkenner hier kan luisteren terwijl een gesprek plaatsvindt. Voeg er een toe onder Transcriptie en druk op Testen — geen enkele werkt voordat hij een adres of een sleutel heeft.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Wanneer een reactie is afgelopen</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Zes van de spraakherkenners geven aan waar een reactie eindigt en vier niet. Het eigen oordeel van de spraakherkenner valt terug op een pauze waar hij er geen heeft; daarom laat je dit het best zo staan.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Ook mijn kant herkennen</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Een tweede sessie op dezelfde spraakherkenner, voor het dubbele van de prijs. Jouw woorden komen in de kolom en in wat het model te horen krijgt, maar het model wordt er nooit naar gevraagd.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rol — wat het model is</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>De prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Laat het leeg en er wordt niets aan een model gevraagd — de woorden worden getoond zodra ze binnenkomen, en alleen de spraakherkenner kost geld.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Je kunt gebruiken: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Antwoorden in</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Taalcode</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra&apos;s</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Eén naam = waarde per regel — bijvoorbeeld temperature = 0.7. Deze gaan alleen voor deze prompt vóór die van het model zelf.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Samenvatting in één regel</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Actiepunten</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alarmsignalen</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Onderwerpen</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Namen en nummers</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Een vraag over de oproep</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Iets van jezelf</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Een live souffleur</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Een alinea</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Een lijst met taken</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Codes uit een woordenboek</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Een score, met redenen</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Criteria, één voor één beoordeeld</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Voorvallen, met de woorden en het moment</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Een antwoord, met waarop het berust</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON in een eigen vorm</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Wat er ook gesproken werd</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>De taal van dit programma</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Altijd één taal</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Nummer of adres</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Nu doorverbinden</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Eerst overleggen</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Of geef hem aan een oproep die je al hebt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>%1 doorverbinden</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>%1 doorverbinden</translation>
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
        <translation>Opname. %1 belt</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>%n gesprek wordt opgenomen</numerusform>
            <numerusform>%n gesprekken worden opgenomen</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Opname: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Vastleggen: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 belt</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>In de wacht: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>In gesprek met %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>De telefoon is uitgeschakeld</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Er is geen account ingesteld</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Niet verbonden: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n lijn verbonden; %1 niet</numerusform>
            <numerusform>%n lijnen verbonden; %1 niet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n lijn verbonden</numerusform>
            <numerusform>%n lijnen verbonden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Vastleggen van %1 stoppen</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Vastleggen starten</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Andere toepassing</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>De telefoon verbergen</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>De telefoon tonen</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Contacten…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Oproepgeschiedenis…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Weigeren</translation>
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
        <source>Hang up</source>
        <translation>Ophangen</translation>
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
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>De telefoon draait nog</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Oproepen komen nog steeds binnen. Het pictogram hier haalt het venster terug, en Instellingen → Opstarten schakelt dit uit.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Een onderdeel openen</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Er is niets geopend. Kies een onderdeel uit de lijst onder de telefoon.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Er is niets geopend. Kies een onderdeel met de knop aan het einde van de tabbladen.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Er is niets geopend. Kies een onderdeel uit het menu van de telefoon in het systeemvak.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Er is niets geopend. Open een venster met de knoppen op de telefoon.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Vergadering in %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>zwak</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>onvoldoende</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Er is nog geen taalmodel ingesteld. Voeg er een toe in Instellingen, onder Verwerking.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Elke prompt is uitgeschakeld. Schakel er een in via Instellingen, onder Verwerking.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Het taalmodel</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 heeft geantwoord, maar niet in de vorm die deze prompt vraagt. Kies onder Instellingen → Verwerking een model dat in JSON kan antwoorden.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Wat er van %1 terugkwam, was geen antwoord van een taalmodel: het adres leidt misschien ergens anders heen. Controleer het adres onder Instellingen → Verwerking; bij de meeste diensten eindigt het op /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 heeft niet geantwoord: %2. Controleer het adres, de sleutel en het model onder Instellingen → Verwerking.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>inkomend</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>uitgaand</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>deze telefoon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>een andere toepassing</translation>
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
        <translation>Als %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> en </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transcriberen</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>een model vragen</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transcriptie bezig</numerusform>
            <numerusform>%n transcripties bezig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n antwoord bezig</numerusform>
            <numerusform>%n antwoorden bezig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Heeft de module “%1” nodig, die is mislukt</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Heeft de module “%1” nodig, die niet is geïnstalleerd</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Heeft de module “%1” nodig, die niet draait</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Hij wilde niet starten</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Er is geen module met de naam “%1”</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Souffleren is uitgeschakeld. Instellingen → Souffleur.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Geen enkele spraakherkenner hier kan luisteren terwijl iemand praat. Instellingen → Transcriptie.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Er is niets om te draaien. Instellingen → Souffleur, en voeg een assistent toe.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Wachten tot de oproep wordt aangenomen.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 luistert, %2 vraagt</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (geschat)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Het budget van deze maand voor modellen is op. De woorden gaan door; het souffleren is gestopt.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Het budget van deze maand voor spraakherkenners is op. Deze souffleur is gestopt aan het einde van de laatste reactie.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>De spraakherkenner is niet begonnen met luisteren. Controleer het live-adres en het model onder Instellingen → Transcriptie.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>De spraakherkenner die deze prompt noemt kan nu niet luisteren: hij is uitgeschakeld, of hij kan niet luisteren terwijl iemand praat. Kies een andere bij de prompt, onder Instellingen → Souffleur.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Geen enkele spraakherkenner hier kan luisteren terwijl een gesprek plaatsvindt. Voeg er een toe onder Instellingen → Transcriptie.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>De andere partij moet het eerst te horen krijgen. Begin dit gesprek op te nemen, of wijzig wat Instellingen → Opname over toestemming zegt.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Er is deze keer geen suggestie teruggekomen. De woorden komen nog binnen.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Dat gesprek staat niet meer in de bibliotheek. Kies een ander.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Er zit geen geluid in dat bestand dat deze telefoon kan lezen. Hij neemt mp3 en wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Eén ruimte, dus de souffleur hoort alles als de andere partij.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Gezegd</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 s ontbreekt]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwoord</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>De sleutel voor %1 kon niet in de sleutelbos worden bewaard, dus de dienst heeft geen sleutel.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (op je eigen computer)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (op je eigen computer)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (op je eigen computer)</translation>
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
        <translation>OpenAI-compatibel (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>OpenAI-compatibel (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Navragen…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Geantwoord, en biedt %n model aan.</numerusform>
            <numerusform>Geantwoord, en biedt %n modellen aan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Geantwoord. Deze spraakherkenner heeft geen model om te kiezen.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Geantwoord. Hij geeft zijn modellen niet weer — typ de naam.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Niets antwoordde.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Geweigerd: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Gesprekken %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Gesprekspartner</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Alarmsignalen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>inkomend</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>uitgaand</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Een code bestaat uit kleine letters, cijfers en koppeltekens — verkoop, vip, kaartnummer-voorgelezen.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Een ander item in deze lijst heeft die code al.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Dat de toepassing gestart is, de versie en de taal van de interface</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versie van het besturingssysteem, landinstelling, land en tijdzone</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Tellers van oproepen en vastgelegde gesprekken</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Leverancier en versie van de verbonden softswitch, nooit het adres</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Hoeveel stappen van het overzicht klaar zijn, en de gekozen indeling</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Nummers die je hebt gekozen of waarvandaan je gebeld bent</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Accounts, wachtwoorden, of wat dan ook uit de sleutelbos</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Contacten, gesprekken, transcripten of opnamen</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Alles wat je hebt getypt, en alle privégegevens op deze computer</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Elke installatie maakt voor zichzelf één willekeurige identificatie, zodat rapporten van hetzelfde exemplaar van het programma als één kunnen worden herkend. Die is nergens van afgeleid wat jou of je computer betreft, en noemt niemand — maar omdat hij blijft bestaan, kunnen de rapporten die hij draagt aan elkaar worden gekoppeld. Daardoor zijn ze pseudoniem en niet anoniem, en dat zeggen we liever dan ze anoniem te noemen en ons te vergissen.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Het basisrapport heeft een gerechtvaardigd belang als grondslag: weten welke versies in gebruik zijn, maakt dat een oplossing de mensen bereikt die hem nodig hebben. Alles wat het uitgebreide rapport toevoegt, staat erin omdat jij ervoor hebt gekozen, en je kunt dat hier op elk moment wijzigen.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Het einde van het logboek, ongeveer %1 kB, en het laatste crashrapport, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Het einde van het logboek, ongeveer %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Nog niet — de melding is nog niet beantwoord.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Aangenomen door %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Geen enkele host nam het aan.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Dank je — je bericht is verstuurd.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Het bericht kon nu niet worden verstuurd. Er is niets verloren — probeer het over een tijdje opnieuw.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>De spraakherkenner beslist</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Na een pauze</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Alleen als ik erom vraag</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Er bestaat geen plaatshouder {{%1}}. Wat er wel is, staat onder het vak.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (een kopie)</translation>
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
        <translation>live</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Er is geen spraakherkenner ingesteld, of de gekozen is uitgeschakeld. Instellingen → Transcriptie.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Het geluid van dit gesprek is er niet meer, dus er is niets om te versturen.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Dit kon niet in de wachtrij worden gezet. Misschien kan er niet naar de opnamedatabase worden geschreven.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>De ander</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Iedereen</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>De spraakherkenner</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 kon dit gesprek niet transcriberen: %2. Controleer het adres, de sleutel en het model onder Instellingen → Transcriptie.</translation>
    </message>
</context>
</TS>
