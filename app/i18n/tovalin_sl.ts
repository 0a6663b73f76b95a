<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefona ni bilo mogoče zagnati.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Vse podrobnosti so v %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Na kratko</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Dejanja</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kakovost</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teme</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Omenjeno</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Opozorilni znaki</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Predlogi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>katerikoli od njih</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Samo če drži vse od naštetega</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Kaj</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kako</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Katero</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Koliko</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Izbriši ta pogoj</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Dodaj pogoj</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Dejanje</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Navodilo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Vklopljeno</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>prepiši ga</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>vprašaj model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>dodaj mu oznako</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>ustavi se in ne izvajaj nadaljnjih pravil</translation>
    </message>
    <message>
        <source>is</source>
        <translation>je</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ni</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>vsebuje</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>je vsaj</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>je največ</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>obstaja</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>ne obstaja</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorija</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>oznake</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>opozorilni znaki</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>smer</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>račun</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>dolžina v sekundah</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>številka</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>govorjeni jezik</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>ura začetka</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>izvor</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Dohodni klic · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dohodni klic</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Sprejmi</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Zavrni</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Snemanje %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Povejte drugim, da snemate. Ta telefon tega ne more napovedati namesto vas.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Povezovanje…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Prekinjanje povezave…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ni povezano</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Brez povezave</translation>
    </message>
    <message>
        <source>free</source>
        <translation>prosto</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>zvoni</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>v klicu</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linija ni registrirana</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>poizvedovanje pri centrali</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala te številke nima</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala ne bo poročala o tej liniji</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>centrala se ne odziva</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Strežnik je zavrnil to uporabniško ime ali geslo.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Strežnik je zavrnil ta račun. Preverite geslo in ali se račun sme registrirati od tukaj.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Strežnik tega računa ne pozna.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Strežnika ni bilo mogoče doseči. Preverite naslov, vrata in svoje omrežje.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Naslova strežnika ni bilo mogoče najti. Preverite, ali ste ga pravilno vpisali.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Strežnik začasno ni na voljo.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Potrdila strežnika ni bilo mogoče preveriti. Če ga je izdelal skrbnik strežnika sam, v nastavitvah strežnika počistite Preveri potrdilo.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Nekaj v teh nastavitvah ni veljavno.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Gesla za ta račun ni bilo mogoče prebrati iz zbirke ključev. Odklenite jo in se znova povežite.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Strežnik je zavrnil povezavo iz neznanega razloga.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (in še %n drug račun)</numerusform>
            <numerusform>%1: %2 (in še %n druga računa)</numerusform>
            <numerusform>%1: %2 (in še %n drugi računi)</numerusform>
            <numerusform>%1: %2 (in še %n drugih računov)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linija %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Klicanje…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Zvonjenje…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dohodni klic</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Na čakanju</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Zadržali so vas</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>V konferenci</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>V klicu</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Prevezano</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zasedeno</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Zavrnjeno</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Sprejeto drugje</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ni odgovora</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Neodgovorjeni klic</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Te številke tukaj ni</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Ni dovoljeno</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ni skupnega zvočnega formata</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Strežnik klica ni mogel povezati</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ni bilo mogoče doseči</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Ni mikrofona ali zvočnikov</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ni uspelo</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Klic končan</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1: zasedeno. Spet ste v klicu.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 ne obstaja. Spet ste v klicu.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 se ne oglasi. Spet ste v klicu.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Vaš strežnik ni nikoli sporočil, kaj se je zgodilo s to prevezavo, kar je napaka na njegovi strani. Klic je spet pri vas, prevezava pa morda še vedno uspe.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Prevezava ni uspela. Spet ste v klicu.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>čakanje na linijo</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>naslednji poskus čez %n sekundo</numerusform>
            <numerusform>naslednji poskus čez %n sekundi</numerusform>
            <numerusform>naslednji poskus čez %n sekunde</numerusform>
            <numerusform>naslednji poskus čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Poskus %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ni omrežja</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Čakanje, da se zbirka ključev odklene</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Zaznan je bil pogovor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne zdaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Vedno snemaj to aplikacijo</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Klic sprejmete na pasici in ga upravljate v območju obvestil.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Klic sprejmete in upravljate na traku ob robu zaslona.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Klic sprejmete in upravljate v oknu telefona.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Klicanje čez %n s…</numerusform>
            <numerusform>Klicanje čez %n s…</numerusform>
            <numerusform>Klicanje čez %n s…</numerusform>
            <numerusform>Klicanje čez %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Ne moti — dohodni klici so zavrnjeni</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izklopi</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>»%1« ni omejitev, ki bi jo bilo mogoče shraniti. Vpišite število, večje od 0, ali pustite polje prazno, če omejitve ne želite; omejitev ostane, kakršna je bila.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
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
        <translation>Dodam v meni?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ta telefon je ena sama datoteka in namizje ga ne zažene z dvojnim klikom. Vnos v meniju aplikacij vam omogoča, da ga najdete tam, kjer najdete druge programe.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>To lahko pozneje spremenite v Nastavitvah, pod Zagon.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Pot je v odložišču</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Ta mesec ni bilo obdelano nič.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Omejitev je dosežena, zato pravila mirujejo do začetka novega meseca. Še vedno lahko sami kaj zahtevate.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Glavno okno, nastavitve, ikone ipd.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tipke</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tipke ob izbirniku in lučke na njih</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zajem</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Snemanje pogovora, ki poteka v drugi aplikaciji</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Sled SIP, statistika medijev in števci</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Imenik</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresar</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Lokalni API in webhooki</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Shramba medijev</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Knjižnica pogovorov in kako dolgo se hranijo</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Navodila in pravila, ki jih sprožijo</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Šepetalec</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Poslušanje pogovora, ki poteka, in predlaganje</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snemanje</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Snemanje klicev in obveščanje druge strani o tem</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, računi, klici, izbirnik in zgodovina klicev</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokalna zbirka podatkov</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Zbirka podatkov, ki služi kot lokalna shramba</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Slovarji</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorije, oznake in opozorilni znaki — kode, na katere se sklicuje vse drugo</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepisovanje</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Razpoznavalniki, čakalna vrsta, ki jih poganja, in prepisi, ki jih izdelajo</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Vmesnik v brskalniku</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Nekatere funkcije v lokalnem brskalniku</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>V tem oknu ni izbirnika. Modul, ki ga izriše, je izklopljen.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Naslov za prepise</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primer: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Naslov za šepetalca</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Če je prazno, se izpelje iz naslova ob njem.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Šepetalec potrebuje to izpolnjeno.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ključ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Preizkusi</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model za prepise</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ta model vrne besede brez časov: prepis je mogoče prebrati, vendar ni razdeljen na vrstice in med predvajanjem se nič ne označi.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model za šepetalca</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Če je prazno, se ime modela ne pošlje. Ta ponudnik objavlja %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Če je prazno, se ime modela ne pošlje.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Privzeto za prepise</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Uporabi kot privzeto</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Privzeto za šepetalca</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Vklopljeno</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Skrij napredne nastavitve</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Napredne nastavitve</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Omejitev odgovora</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Omejitev konteksta</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Hkratne zahteve</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Omejitev nalaganja</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Omejitev dolžine</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Premor med replikama</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Delovna točka</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Zahtevaj JSON kot parameter</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Zahtevaj čas vsake besede</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Pošlji obe strani ločeno</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Zahtevaj, kdo govori</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Piši števila s številkami</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Naslov za operacije</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Končaj repliko po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Združi kratke replike v</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Najdaljša replika</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Koliko sme model spreminjati besedilo. Nič pomeni vsakič enak odgovor na isti pogovor, kar želite pri povzetku, ki ga bo morda kdo preverjal. Pustite prazno za model, ki tega ne sprejme.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Največ, kar sme model napisati v enem odgovoru. Pustite prazno, če naj model odloči sam.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Največ, kar sme model napisati v enem odgovoru. Ta ponudnik to zahteva, zato ne sme ostati prazno.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Koliko po mnenju tega telefona model lahko prebere naenkrat. Modelu se to ne sporoči: na to dolžino se skrči dolg pogovor.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Koliko zahtev ima ta telefon lahko hkrati v teku.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Največja datoteka, ki jo ta telefon pošlje, v bajtih. Večji posnetek je zavrnjen pred nalaganjem in ne šele po njem.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Najdaljši posnetek, ki ga ta telefon pošlje, v sekundah. Nič pomeni, naj to ugotovi telefon sam: nekateri modeli navajajo svojo omejitev, daljši posnetek pa se pošlje po delih.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ta nastavitev je telefonova lastna. Razpoznavalnik, ki vrne besede z govorcem ob vsaki, a brez replik, prepusti drugim odločitev, kako dolg premor konča repliko, in to je ta številka, v milisekundah.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Ponudnikova lastna oznaka za to, kako temeljito naj dela. Pustite prazno, da velja nastavitev računa.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Prepis s temi sledi zvoku. Brez njih je vrstico še vedno mogoče prebrati, vendar se med predvajanjem nič ne označi.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Klic, posnet tukaj, ima oba sogovornika na dveh kanalih, in njuna ločitev razpoznavalniku pove, kdo je kaj rekel. Izklopite za strežnik, ki trdi, da to zmore, pa ne zmore.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kdo je izrekel katero vrstico. Kjer obe strani že prideta kot dva kanala, to poimenuje ljudi znotraj enega od njiju.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Zneski, datumi in telefonske številke se vrnejo zapisani s številkami in ne izpisani z besedami, kot so bili izgovorjeni. Izklopite, da ostane vsaka beseda taka, kot je bila izgovorjena.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Samo za žeton IAM osebnega računa, ki ne pripada nobeni mapi. Ključ API storitvenega računa že nosi svojo mapo, zato lahko to ostane prazno. Kjer je nastavljeno, se ime modela brez mape dopolni z njo.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Naslov, na katerem se o predani razpoznavi sprašuje, dokler ni končana. Yandexov lastni naslov, razen če ima vaša namestitev drugega.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po toliko časa brez novih besed šepetalec konča repliko: to je edina meja pri razpoznavalniku, ki sam ne označuje nobene, in varovalo pri takem, ki jih označuje, potem pa preneha. Prazno uporabi šepetalčevo lastno, krajšo privzeto vrednost.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Nekateri razpoznavalniki razrežejo en stavek na več kratkih replik. Kratka replika toliko časa počaka, ali ji naslednja pripada, in obe sta prikazani kot ena. Prazno prikaže vsako, ko prispe.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Razpoznavalnik, ki sam določa svoje fraze, lahko združi več minut sestanka. Po toliko besedah šepetalec konča repliko ob naslednjem premoru. Prazno počaka na razpoznavalnik, kolikor dolgo je treba.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regija</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 tega ne sprejme, zato se nič ne pošlje.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dvočrkovna koda jezika po ISO 639-1. Če pustite prazno, odloči razpoznavalnik, kar je prav, razen če so vaši klici v jeziku, ki ga razpoznavalnik vedno znova napačno sliši.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatno</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ena vrstica ime = vrednost — na primer top_p = 0.9 — se modelu preda nespremenjena. Pustite prazno, razen če strežnik, ki ga uporabljate, kaj takega dokumentira.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ena vrstica ime = vrednost — na primer vad_filter = true — se razpoznavalniku preda nespremenjena. Pustite prazno, razen če strežnik, ki ga uporabljate, kaj takega dokumentira.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Čakanje (min)</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Če pustite prazno, se čas čakanja izračuna iz dolžine posameznega posnetka, kar naj stori skoraj vsaka namestitev. Nastavite ga, če veste, da je vaš računalnik počasnejši od tega.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena na minuto</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Koliko ta razpoznavalnik zaračuna za minuto zvoka v živo, po njegovem ceniku. Šepetalec prikaže, koliko je stala seja, in se ustavi pri mesečni zgornji meji, ki jo nastavite pod Šepetalec; če tu ni ničesar, namesto zneska navede, da gre za oceno.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena vhoda na milijon</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena izhoda na milijon</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Pustite prazno za model na vašem računalniku: njegovo delovanje nič ne stane in tako bo tudi pisalo pri stroških tega meseca. Cene so ponudnikove — prepišite jih iz njegovega cenika.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ta mesec: %n zahteva (žetoni: %1), brez stroškov.</numerusform>
            <numerusform>Ta mesec: %n zahtevi (žetoni: %1), brez stroškov.</numerusform>
            <numerusform>Ta mesec: %n zahteve (žetoni: %1), brez stroškov.</numerusform>
            <numerusform>Ta mesec: %n zahtev (žetoni: %1), brez stroškov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Ta mesec: %1 za %n zahtevo.</numerusform>
            <numerusform>Ta mesec: %1 za %n zahtevi.</numerusform>
            <numerusform>Ta mesec: %1 za %n zahteve.</numerusform>
            <numerusform>Ta mesec: %1 za %n zahtev.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Kliče %1. Če končate, bo klic zavrnjen.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Poteka klic s sogovornikom %1. Če končate, bo klic prekinjen.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Zajema se %1. Če končate, se snemanje ustavi.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Želite končati telefon?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Končaj</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Povezava še ni vzpostavljena, zato klica ni bilo mogoče opraviti.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nobena linija ni vklopljena, da bi lahko klicali z nje.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Ta tipka nima številke.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Poteka že toliko klicev, kot jih ta telefon zmore.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Klica ni bilo mogoče opraviti.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disk je poln: snemanje se je ustavilo. Kar je bilo posneto, je shranjeno v knjižnici.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Snemanja ni bilo mogoče začeti.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Ne snema se: na disku je prostega %1, snemanje pa potrebuje več kot %2. Sprostite nekaj prostora ali znižajte prag prostora na disku v Nastavitvah.</translation>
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
        <translation>Kopiraj številko</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Videz</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Zagon</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Bližnjice</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Stiki</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Zgodovina klicev</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Klici in njihovo upravljanje</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Računi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nov klic</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Konec klica</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Sprememba stanja klica</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ta različica nima naslova za posodobitve, zato nikoli ne preverja. Različice, objavljene na spletni strani, ga imajo.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Iskanje…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Imate najnovejšo različico.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Na voljo je različica %1. Nič se ne prenese, dokler tega ne zahtevate.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Na voljo je različica %1. Ta izvod je bil nameščen iz paketa, zato se tudi nova namesti na enak način.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Prenašanje različice %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Različica %1 je pripravljena. Telefon se bo zaprl in znova zagnal.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Noben strežnik za posodobitve se ni odzval.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Še ni preverjeno.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Različica %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Spletna stran: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentacija: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Država</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Ni določeno</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Zaznaj samodejno</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>To nam pomaga izbrati najboljši strežnik za posodobitve in odpre pot do jezikovnih in govornih storitev, ki gostujejo v vaši državi.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Posodobitve</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Ta računalnik je povezan v omrežje, zato strežnikov samih ni bilo mogoče doseči. Morda pomaga, če zgoraj navedete, v kateri državi je ta telefon: morda je kakšen strežnik bližje vam.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Nazadnje preverjeno %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Pridobi paket</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Namesti in znova zaženi</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nova različica je prenesena. Namestitev znova zažene telefon, zato čaka na vas: pritisnite gumb zgoraj, ko nič ne poteka.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Kaj je novega</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Samodejno preverjaj posodobitve</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Enkrat na dan in kmalu po zagonu telefona. Strežnik vpraša za eno majhno datoteko; nič se ne prenese ali namesti brez vašega dovoljenja.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrija</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Pošiljanje poročila…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Pošlji telemetrijo zdaj</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Zadeva</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Sporočilo</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Naslov za odgovor</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Oboje je neobvezno. Brez naslova vam ni mogoče odgovoriti.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Priloži dnevnik</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Pošiljanje…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Izdelano z</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Vsaka komponenta se uporablja pod licenco, navedeno ob njej. Kjer komponenta ponuja več licenc, velja navedena.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Postavitev</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Vsaka razporeditev vsebuje ista okna; razlikuje se le, kje stojijo. Za spremembo se telefon zapre in znova odpre.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Uveljavi in znova zaženi telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne med klicem.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Želite spremeniti postavitev?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Znova zaženi</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon se bo zaprl in znova odprl v razporeditvi %1. Nič od tega, kar ste nastavili, se ne izgubi.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Trak stoji ob zgornjem robu tega zaslona.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Samo vmesnik. Jezik, ki se govori v klicu, je ločena nastavitev in se nastavi pri prepisih.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Oboje začne veljati takoj, med klicem in zunaj njega.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Debelina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Sličice na gumbih za klic. Stvar okusa: obe debelini sta ista risba, velikost pa spremeni, kako velika je narisana, in ne, katera risba se uporabi.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Kartica klica</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kartica lahko prikazuje, kaj sliši, v obeh smereh.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Dohodni klici</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Samo kadar telefon še ni pred vami. Zvonjenje in barva ikone sodita k telefonu, ne k obvestilu, in se zgodita ne glede na to nastavitev.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po klicu</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Končan klic takoj izgine in številčnica se takoj vrne.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Končan klic ostane na zaslonu %n sekundo, dovolj dolgo, da preberete, kako se je končal, nato se vrne številčnica.</numerusform>
            <numerusform>Končan klic ostane na zaslonu %n sekundi, dovolj dolgo, da preberete, kako se je končal, nato se vrne številčnica.</numerusform>
            <numerusform>Končan klic ostane na zaslonu %n sekunde, dovolj dolgo, da preberete, kako se je končal, nato se vrne številčnica.</numerusform>
            <numerusform>Končan klic ostane na zaslonu %n sekund, dovolj dolgo, da preberete, kako se je končal, nato se vrne številčnica.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Ime (neobvezno)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Naslov strežnika</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Skrij nastavitve strežnika</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Nastavitve strežnika</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Uporabnik za overitev</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Prenos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Preveri potrdilo</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Počistite samo za strežnik, katerega skrbnik je potrdilo izdelal sam. Povezava ostane šifrirana, vendar bi se kdorkoli med vami in strežnikom lahko izdajal zanj.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Šifriranje klicev</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifrira zvok klicev na tem računu (SRTP). Obvezno zavrne klic, ki ga strežnik ne bo šifriral.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Izhodni posredovalni strežnik</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Ponovna registracija (s)</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Toni tipk</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Sprejemanje klicev</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Samodejno sprejmi</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Najprej zvoni (s)</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Med 1 s in %1 s. Pustite zakasnitev prazno, da se klic sprejme takoj, brez zvonjenja. Klic, ki prispe, ko ste že v klicu, vedno zvoni in počaka na vas.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Želite izbrisati ta račun?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan, njegovo geslo pa odstranjeno od tam, kjer ga je ta telefon hranil. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Želite začeti znova?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Vse kategorije, oznake, opozorilni znaki in navodila izginejo — tista, ki ste jih napisali, in tista, ki ste jih spremenili — nadomestijo pa jih tista, s katerimi je prišel program. Kam so vaši pogovori že razvrščeni, s čim so označeni in na kaj opozorjeni, ostane nedotaknjeno, vendar koda, ki ste jo dodali, ne bo več na seznamih. Obnove ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Želite izbrisati ta vnos?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Pogovori že nosijo %1, zato se vnos skrije in ne zavrže: ni več ponujen in ni več posredovan modelom, pogovori, ki ga imajo, pa ga še naprej prikazujejo. Vklopite Prikaži izbrisane, da ga znova najdete.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan. Nič se še ne sklicuje nanj, zato se nič drugega ne spremeni. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Vsa navodila in vsa pravila izginejo — tista, ki ste jih napisali, in tista, ki ste jih spremenili — nadomestijo pa jih tista, s katerimi je prišel program. Vaši jezikovni modeli, vaši slovarji in vse, kar so modeli že napisali, ostanejo nedotaknjeni. Obnove ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Prikaži, ali je ta linija zasedena</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Najprej izberite linijo: telefon o tej številki sprašuje centralo te linije, zato mora vedeti, katero.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Želite izbrisati to tipko?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tipka in to, kar opazuje, bosta izbrisana. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Želite počistiti dnevnik?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Vse, kar je bilo doslej zapisano, izgine in tega ni mogoče vrniti. Če ga počistite, preden težavo ponovite, bo datoteka berljiva; če ga počistite pozneje, zavržete dokaze.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Želite izklopiti %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izklopi</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ti ga potrebujejo in se izklopijo z njim: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ti delujejo naprej, a brez njega zmorejo manj: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Kar so že shranili, ostane, kjer je. Ko jih znova vklopite, se to vrne.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Želite izbrisati to navodilo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisano. Prišlo je s programom in se ne bo vrnilo — če ga želite le umakniti s poti, ga raje izklopite. Kar je že napisalo, ostane shranjeno. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisano. Kar je že napisalo, ostane shranjeno. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Želite izbrisati ta razpoznavalnik?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Želite izbrisati ta model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan, njegov ključ pa odstranjen od tam, kjer ga je ta telefon hranil. Prepisi, ki jih je izdelal, ostanejo shranjeni. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisan, njegov ključ pa odstranjen od tam, kjer ga je ta telefon hranil. Kar je že napisal, ostane shranjeno. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Želite izbrisati to pravilo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisano. Prišlo je s programom in se ne bo vrnilo — če želite le, da preneha, ga raje izklopite. Pogovori, na katere je že delovalo, obdržijo, kar je storilo. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisano. Pogovori, na katere je že delovalo, obdržijo, kar je storilo. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Hrani se v zbirki ključev tega računalnika, nikoli v datoteki z nastavitvami.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>To namizje nima zbirke ključev, zato se hrani v šifrirani datoteki na tem računalniku. Drug računalnik ali druga namestitev je ne moreta prebrati — zbirka ključev pa bi bila vseeno varnejša, ker jo je mogoče zakleniti.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Sistemska zbirka ključev je zaklenjena, zato ni mogoče shraniti. Odklenite jo in poskusite znova.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Tega, kar je shranjeno na tem računalniku, ni mogoče prebrati: zapisala ga je druga namestitev. Vpišite znova, da se shrani na novo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na tem računalniku ni prostora, kjer bi se to hranilo, zato ni mogoče shraniti. Vpisati boste morali vsakič znova.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Sprejmi klic</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Zadrži ali nadaljuj</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Utišaj mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Prikaži ali skrij telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Prikaži telefon v ospredju</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nič</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Pasica ob območju obvestil</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasično</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvon</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Nežno</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitalno</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Vztrajno</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 ne obstaja več, zato telefon zvoni s svojim zvokom. Izberite ga znova ali izberite enega od petih.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 je mapa in ne zvok.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 ni mogoče prebrati — preverite, kdo ga sme odpreti.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 ni datoteka WAV. Telefon predvaja WAV; MP3 ali M4A je treba najprej pretvoriti.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 je WAV, ki ga telefon ne more predvajati. Predvaja 16-bitne WAV ali WAV telefonske kakovosti, mono ali stereo, pri poljubni frekvenci vzorčenja.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 ne vsebuje zvoka.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ta namizna seja aplikaciji ne dovoli, da bi tipko prevzela od preostalega namizja, zato to deluje le, ko je telefon v žarišču.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>To kombinacijo že uporablja druga aplikacija. Izberite drugo.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ta tipkovnica nima take tipke.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Držite tudi Ctrl, Alt ali Super — tipke, zajete samostojno, ne bi mogli več uporabljati pri tipkanju.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Te kombinacije ta tipkovnica ne more ustvariti.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vedno</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n leto</numerusform>
            <numerusform>%n leti</numerusform>
            <numerusform>%n leta</numerusform>
            <numerusform>%n let</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mesec</numerusform>
            <numerusform>%n meseca</numerusform>
            <numerusform>%n meseci</numerusform>
            <numerusform>%n mesecev</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dneva</numerusform>
            <numerusform>%n dnevi</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Javi zasedeno</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Drugi klic naj zvoni</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Brez omejitve</translation>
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
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Vprašaj pri vsakem klicu</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Vsak klic</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Izbrane linije</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Napoved</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Ton na vsakih nekaj sekund</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Imam njihovo privolitev</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Prav nič</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Srednja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Polne</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Obrobljene</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dve ravni</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Drsni stolpci</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarni sij</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Sij</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stebrički</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Običajna</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velika</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Samo napake</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Napake in opozorila</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Običajno</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Podrobno</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Vse, s sporočili SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Enako kot ta računalnik</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Temna</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obvezno</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Če strežnik to podpira</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Ta račun potrebuje uporabniško ime.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Ta račun potrebuje naslov strežnika.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Vrata so število od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Ponovna registracija poteka v razmiku od 30 sekund do 24 ur.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Prelomov vrstic, tabulatorjev in drugih krmilnih znakov ni mogoče vnesti v račun.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Zvočni tok</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kot sporočila SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>V zvočnem toku (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Se umakne, ko se klic na njej konča</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ni v uporabi</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ni povezano</translation>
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
            <numerusform>%1 · %2 kHz · %n kanala</numerusform>
            <numerusform>%1 · %2 kHz · %n kanali</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistemsko privzeto</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ni povezano)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n sprememba bo začela veljati, ko se vaši klici končajo.</numerusform>
            <numerusform>%n spremembi bosta začeli veljati, ko se vaši klici končajo.</numerusform>
            <numerusform>%n spremembe bodo začele veljati, ko se vaši klici končajo.</numerusform>
            <numerusform>%n sprememb bo začelo veljati, ko se vaši klici končajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n sprememba bo začela veljati ob naslednjem klicu.</numerusform>
            <numerusform>%n spremembi bosta začeli veljati ob naslednjem klicu.</numerusform>
            <numerusform>%n spremembe bodo začele veljati ob naslednjem klicu.</numerusform>
            <numerusform>%n sprememb bo začelo veljati ob naslednjem klicu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n sprememba bo začela veljati ob naslednjem zagonu aplikacije.</numerusform>
            <numerusform>%n spremembi bosta začeli veljati ob naslednjem zagonu aplikacije.</numerusform>
            <numerusform>%n spremembe bodo začele veljati ob naslednjem zagonu aplikacije.</numerusform>
            <numerusform>%n sprememb bo začelo veljati ob naslednjem zagonu aplikacije.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Uporabnik za overitev</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Naslov strežnika</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Izhodni posredovalni strežnik</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 presega 256 bajtov.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registrar je ime gostitelja, na primer sip.example.com, ali naslov IP, po želji z vrati za dvopičjem.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Izhodni posredovalni strežnik je ime gostitelja ali naslov IP z neobveznimi vrati ali njegov naslov sip:.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Naslov strežnika je ime gostitelja, na primer sip.example.com, ali naslov IP, nič drugega.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ni omrežja</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Ostane pri starem strežniku, dokler se zbirka ključev ne odklene in ne izbriše starega gesla</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Klici</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Zajem drugih aplikacij</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepisovanje</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Dodajte račun</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Račun je linija SIP, ki vam jo je dodelil ponudnik ali podjetje: strežnik, uporabniško ime in geslo. Dokler ni registriran, telefon ne more niti klicati niti sprejemati klicev in vsi spodnji koraki čakajo nanj. Nastavitve, pod Računi.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Na vrhu te strani pritisnite Dodaj in izpolnite strežnik, uporabniško ime in geslo. Pika ob liniji postane zelena, ko se linija registrira; kjer se ne, je ob liniji izpisan odgovor strežnika.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Opravite klic</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>En odhodni klic hkrati potrdi tri stvari: da je račun registriran, da je mikrofon v uporabi tisti, ki ste ga želeli, in da vas druga stran sliši.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Vpišite ali prilepite številko v polje na vrhu telefona — najvarnejša je polna mednarodna oblika — in pritisnite zeleno tipko. Kartica, ki nadomesti številčnico, je mesto, kjer klic zadržite, utišate, prevežete in končate.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Sprejmite klic</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Dohodni klic se ponudi na kartici, ki navede klicatelja. Kadar okno ni pred vami, ista ponudba prispe kot obvestilo z gumbom Sprejmi.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tu ni treba ničesar nastaviti. Vredno pa je nastaviti, kako telefon naznani klic — z obvestilom, s prikazom okna v ospredju ali nič od tega — na strani Videz, pod Dohodni klici.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Posnemite klic</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Posnetek je tisto, na čemer deluje preostanek tega seznama: prepiše se, povzame, označi in preišče. Nastavitve, pod Snemanje.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Na kartici klica v teku pritisnite Snemaj. Prvi kontrolnik na tej strani določa, kaj se zgodi brez vprašanja — vsak klic, vprašanje pri vsakem ali samo linije, ki jih izberete — preostanek pa je to, kar se sporoči drugi strani, preden se snemanje začne.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Vklopite zajem</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Pogovori v Zoomu, Teams ali brskalniku niso klici tega telefona, a jih lahko vseeno posname: kar računalnik predvaja, na enem kanalu, vaš mikrofon na drugem. Nič drugega na tej strani ne učinkuje, dokler to ni vklopljeno. Nastavitve, pod Zajem.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Označite Dovoli zajem zvoka. Pod tem: ali se zajem začne sam, koliko sekund pred začetkom se ohrani in katere aplikacije se nikoli ne snemajo.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Zajemite pogovor</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Zajet pogovor se shrani, prepiše in obdela natanko tako kot klic tega telefona. Zvok je slabši, ker je sestavljen iz dveh naprav operacijskega sistema in ne vzet iz notranjosti klica.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Začnite sestanek v drugi aplikaciji. Zajem se lahko začne sam ali počaka na Snemaj na traku pod izbirnikom. Trak med delovanjem izrisuje oba kanala, tako da vidite, kdaj prihaja vsaka stran.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Poimenujte ga</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Zajet pogovor je razvrščen pod aplikacijo, v kateri je bil slišan, kar nič ne pove o tem, o čem je tekel. Ime je tisto, kar pozneje prikažeta seznam in iskanje.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Odprite okno posnetkov, poiščite pogovor in v njegovi vrstici pritisnite Preimenuj. Kar vpišete, nadomesti ime aplikacije in ne stoji ob njem.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Dodajte razpoznavalnik</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Razpoznavalnik spremeni posneti govor v besedilo. Lahko teče na tem računalniku ali v vašem omrežju, kar zvok ohrani tam, kjer je, lahko pa je storitev drugje. Nastavitve, pod Prepisovanje.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Dodajte ga na tej strani: vrsto, naslov in za storitev še ključ. Preizkusi pove, ali se odziva, preden se zanesete nanj. Jezik, ki se govori v klicih, je samostojna nastavitev, ločena od jezika vmesnika.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Prepišite pogovor</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Prepis je tisto, kar bere iskalno polje in kar dobi jezikovni model. Brez njega je posnetek mogoče le predvajati.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Odprite pogovor v oknu posnetkov in pritisnite Prepiši ali pa naj se to zgodi z vsakim posnetkom, ko prispe. Traja minute, ne sekunde, trak nad seznamom pa sporoča, kaj poteka.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Dovolite šepetalca</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Ena kljukica odloča, ali je šepetalca sploh mogoče zagnati, in nič drugega na tej strani ne učinkuje, dokler ni označena. Kljukica je samostojna, ker šepetalec to, kar govori druga stran, sproti pošilja razpoznavalniku, kar se zaračunava po minutah. Nastavitve, pod Šepetalec.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Označite Dovoli uporabo šepetalca. Pod tem: kateri razpoznavalnik posluša, kateri model se vpraša in koliko sme vsak od njiju porabiti na mesec.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Zaženite šepetalca</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Šepetalec posluša klic, medtem ko poteka, in zapisuje, kar je rečeno, vsako stran v svojem stolpcu. Kjer navodilo model kaj vpraša, odgovor prispe ob besedah — zaradi tega ga je vredno imeti odprtega med razgovorom za službo ali težavnim pogovorom.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Med klicem pritisnite Začni v oknu šepetalca. Okno je temno, dokler ni pogovora, razpoznavalnika, ki lahko posluša, in navodila, ki pove, kaj naj naredi s slišanim, in okno pove, kaj od tega manjka.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Dodajte model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Jezikovni model prebere prepis in zapiše, kaj je prineslo pogovor: povzetek, naloge, obravnavane teme in vse, kar si zasluži drugi pogled. Nastavitve, pod Obdelava.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Model dodajte tako, kot ste dodali razpoznavalnik, in nastavite zgornjo mejo porabe. Kar se ga vpraša, je navodilo, navodila, s katerimi pride ta telefon, pa so na isti strani.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Obdelajte prepis</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Kar napiše model, se hrani ob posnetku in ga je mogoče prebrati, kopirati in izvoziti. Prav zaradi tega je dolg pogovor vredno odpreti tudi leto pozneje.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Odprite pogovor s prepisom, pritisnite gumb umetne inteligence nad njim in izberite navodilo — ali pa naj se to zgodi ob vsakem dokončanem prepisu. Odgovori stojijo na istem seznamu kot prepis.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Iščite po povedanem</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Polje nad seznamom bere prepise ter imena in številke, zato je beseda, ki jo je nekdo izrekel marca, dovolj, da najdete klic, v katerem je bila izrečena.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Vpišite v polje nad seznamom. Kontrolniki ob njem zožijo preostanek — po vrsti, obdobju, kategoriji in oznaki — in delujejo skupaj z iskanjem, ne namesto njega.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Izvozite posnetek</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Pogovor je mogoče shraniti kot zvočno datoteko, da ga pošljete naprej ali hranite nekje, kjer ga ta telefon ne upravlja. Kopija na seznamu ostane, kjer je, in zanjo še vedno veljajo pravila hrambe.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Odprite pogovor, na predvajalniku pritisnite Shrani kopijo in izberite, kam naj gre datoteka.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Izvozite povzetek</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Kar je napisal model, je mogoče shraniti kot samostojno datoteko. Običajno se naprej pošlje prav to, ne posnetek.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Odprite želeni odgovor ob prepisu in pritisnite Shrani kot. Zapiše se besedilo natanko tako, kot je na zaslonu.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Zaženite z računalnikom</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, ki ne teče, ne zvoni. Samodejni zagon ga zažene ob prijavi, lahko pa se zažene brez okna, v območju obvestil. Nastavitve, pod Zagon.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Označite Zaženi telefon ob moji prijavi in še drugo polje, če naj se prikaže brez okna. Nič drugega na računalniku se ne spremeni.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Posodabljajte ga</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon enkrat na dan preveri, ali obstaja nova različica, in jo sporoči, če obstaja. Nič se ne prenese ali namesti, dokler tega ne potrdite. Nastavitve, pod O programu.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Kljukica je pod Posodobitve na strani O programu, ob njej različica in gumb, ki preveri takoj.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Pošljite razširjeno poročilo</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Razširjeno poročilo doda, koliko klicev in zajemov je obdelal ta telefon in pri kakšni centrali se registrira. Ne vsebuje nobene številke, nobenega imena in ničesar izrečenega. Pove nam, katere sisteme moramo še naprej podpirati. Nastavitve, pod O programu.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Tri ravni so na tej strani, ob njih pa celoten seznam tega, kar pošilja vsaka. Spremenite jo lahko kadarkoli, v obe smeri.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Povejte nam svoje mnenje</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Kaj je narobe, kaj manjka in kaj vas je oviralo, pride do ljudi, ki izdelujejo telefon. To je najkrajša pot od napake do popravka.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Obrazec je na dnu strani O programu: zadeva, sporočilo in, če želite odgovor, naslov. Priložita se različica in vrsta sistema, dnevnik pa le, če ga priložite.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Vklopite %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 je izklopljen, zato nič v tej skupini ne velja in nič od tega ni šteto zgoraj. Nastavitve, pod Moduli.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Označite ga na strani Moduli. Začne veljati takoj — telefona ni treba znova zagnati — in koraki, ki jih prinese, se prikažejo tukaj.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Pojdi na spletno mesto %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>opravljeno: %n</numerusform>
            <numerusform>opravljeno: %n</numerusform>
            <numerusform>opravljeno: %n</numerusform>
            <numerusform>opravljeno: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>preostane: %n</numerusform>
            <numerusform>preostane: %n</numerusform>
            <numerusform>preostane: %n</numerusform>
            <numerusform>preostane: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Vse je nastavljeno. Nič tukaj ne čaka na vas.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Pritisnite vrstico, da preberete, čemu služi, in odprete mesto, kjer se nastavi.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Pojdi tja</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Deluje</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Čaka na drugega</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Odvisen od samega sebe</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Ni se zagnal</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Datoteke vtičnika ni več</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Vse, kar ta telefon počne, je eden od teh modulov. Izklop začne veljati takoj in to, kar je modul že shranil, pusti, kjer je.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tipkovne bližnjice</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pritisnite tipko…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ni nastavljeno</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Povsod</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Na tej kombinaciji je že druga bližnjica.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kliknite bližnjico in pritisnite kombinacijo; ponoven klik — ali pritisk tipke Escape — jo počisti. »Povsod« kombinacijo prevzame od preostalega namizja.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzete</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Samodejni zagon</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Zaženi telefon ob moji prijavi</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Zaženi pomanjšano, brez okna</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon, ki se zažene s sejo, sprejema klice od trenutka, ko sedete.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zapiranje</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Ohrani telefon v delovanju, ko se okno zapre</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zaprto okno ni prekinjen telefon: klici še vedno prihajajo, ikona v območju obvestil pa okno vrne. Če to izklopite, zapiranje okna konča telefon.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zaprto okno ni prekinjen telefon: klici še vedno prihajajo, telefon pa čaka pomanjšan v opravilni vrstici. Če to izklopite, zapiranje okna konča telefon.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Povezave za klic</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ta telefon odpira povezave tel:, callto: in sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonske številke na spletnih straneh se odprejo s programom %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nič na tem računalniku ne odpira telefonskih številk na spletnih straneh.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Odpiraj povezave za klic s tem telefonom</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Pokliči takoj, brez pritiska na Pokliči</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknjena številka pride v izbirnik in tam počaka. Vklopite to, da se pokliče takoj, ko pride.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Meni aplikacij</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Prikaži telefon v meniju aplikacij</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Vnos zažene to datoteko tam, kjer je zdaj. Če jo premaknete, telefon vnos popravi ob naslednjem zagonu; če jo izbrišete, je namizje ne ponuja več.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kakšen naj bo videz telefona?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Ista okna v vsaki razporeditvi — razlikuje se le, kje stojijo.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>To lahko kadarkoli spremenite v Nastavitvah, pod Videz.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Obdrži to</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Uporabi to in znova zaženi</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompaktno</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Eno okno</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Dve okni</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Trak ob robu</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Samo območje obvestil</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Več oken</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Zbirke podatkov ni mogoče prebrati</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Začni znova</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Zbirko podatkov tega telefona je izdelala druga različica in ta je ne more prebrati. Prenesti je ni mogoče.

Začetek znova ustvari prazno. Zbirka podatkov, ki jo je izdelala novejša različica, se ohrani, preimenovana, v %1, da jo ta različica lahko spet uporabi; vsaka druga se izprazni, z vsemi stiki in vsemi klici v zgodovini, in tega ni mogoče razveljaviti. Sami klici niso prizadeti.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Nekaterih nastavitev ni bilo mogoče prebrati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče prebrati v celoti: morda je poškodovana ali pa jo je zapisala novejša različica telefona. Kar je bilo mogoče prebrati, je v uporabi, preostalo pa je kot na novem telefonu.

Prvotna datoteka je shranjena kot %1 v %2. Če se želite vrniti k njej, končajte telefon in jo preimenujte v settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Na voljo je nova različica</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Posodobi zdaj</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Pridobi paket</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Različica %1 je pripravljena za namestitev. Telefon se bo znova zagnal vanjo.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Na voljo je različica %1. Ta izvod je nameščen iz paketa, zato se nova namesti na enak način kot ta.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Klica ni bilo mogoče zapisati v zgodovino</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Podatkov telefona ni bilo mogoče zapisati, najverjetneje ker je disk poln. Klic je ohranjen, skupaj s trajanjem in načinom, kako se je končal, in bo zapisan v zgodovino, takoj ko bo prostor.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Nastavitev ni bilo mogoče shraniti</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Disk z nastavitvami je poln. Spremembe so v uporabi, vendar še niso shranjene: shranijo se, takoj ko bo prostor, in se izgubijo, če se telefon prej ustavi.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče zapisati. Spremembe so v uporabi, vendar še niso shranjene: telefon poskusi znova vsakih nekaj sekund, in če se prej ustavi, se izgubijo.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Zbirke podatkov tega telefona ni mogoče prebrati: datoteka je poškodovana ali sploh ni zbirka podatkov.

Začetek znova na njenem mestu ustvari prazno: izginejo vsi stiki in vsi klici v zgodovini, tega pa ni mogoče razveljaviti. Na same klice to ne vpliva.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Zaganjanje…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Zvočni in SIP sklad se nista zagnala, zato ta telefon ne more klicati: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Končaj</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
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
        <translation>Nobena linija še ni registrirana.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Noben račun ni vklopljen, zato ni linije, s katere bi lahko klicali.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ta vrstica nima številke za povratni klic.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Poteka že toliko klicev, kot jih ta telefon zmore.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Računa, s katerega bi se klicalo, ni več.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Koda</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Male črke, števke in vezaji. To je tisto, kar hrani vse drugo, zato je ni več mogoče prosto spreminjati, ko se nanjo sklicuje kakšen pogovor.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Koda: %1 — nespremenljiva, ker se nanjo že sklicujejo pogovori. Ime zgoraj lahko prosto spreminjate.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Kaj se sporoči modelu</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Kaj to pomeni</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Pošlje se dobesedno, pred navodilom. Če ga izpraznite, se nič takega ne pošlje; če vnos izbrišete, se namesto tega pošlje to, s čimer je prišel program.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Ta stavek dobi model skupaj z imenom, zato napišite, kaj bi naredilo odgovor pravilen, in ne, kako se vnos imenuje.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Resnost</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Kaj dobi pojavitev, če model ne navede drugače.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Izbrisano</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Izbrisan vnos ni več ponujen in ni več posredovan modelom. Pogovori, ki ga že nosijo, ga še naprej prikazujejo.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ta vnos je prišel s programom in njegovo ime je prevedeno. Če tu spremenite besede, postanejo vaše in ne sledijo več jeziku vmesnika.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Vedno poslano</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Poslano dodatno, v razširjenem načinu</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nikoli poslano, v nobenem načinu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Poročanje</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Razširjeno</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Osnovno</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Onemogočeno</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Kaj se sporoča</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Ta program nam pošilja kratko poročilo o sebi, da vemo, katere različice in katere sisteme moramo še naprej podpirati. Tukaj je natančno opisano, kaj to pomeni, spremenite pa lahko kadarkoli v Nastavitvah, pod O programu.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Za nadaljevanje preberite do konca.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Izdela</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Kaj postane odgovor. Povzetek v eni vrstici gre na seznam pogovorov ob klicatelju; kategorija razvrsti pogovor; oznake in opozorilni znaki gredo v svoje slovarje in v filtre.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Oblika odgovora</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Oblika določa, kaj se od modela zahteva in kako se odgovor izriše. Besede, s katerimi se ga vpraša, so vrstica »%1« pod Slovarji → Navodila.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Oblika določa, kaj se od modela zahteva in kako se odgovor izriše. Če jo spremenite, isto navodilo vrne odstavek, seznam ali tabelo.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Pošlji še</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Doda se za besedami same oblike in stavkom o jeziku, v vrstnem redu, kot so našteti. Svoja napišite pod Slovarji → Navodila — »odgovori na kratko«, »nikoli ne navajaj cene« — in vsako navodilo, pri katerem ga označite, ga izreče.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Razpoznavalnik</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Noben razpoznavalnik tukaj ne more poslušati pogovora med potekom. Dodajte ga pod Prepisovanje in pritisnite Preizkusi — noben ne deluje, dokler nima naslova ali ključa.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Ko se replika konča</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šest razpoznavalnikov sporoči, kje se replika konča, štirje ne. Lastni odgovor razpoznavalnika se zateče k premoru, kjer ga nima, zato je to tisto, kar pustite vklopljeno.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Razpoznaj tudi mojo stran</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druga seja na istem razpoznavalniku, po dvojni ceni. Vaše besede gredo v stolpec in v to, kar se sporoči modelu, nikoli pa niso tisto, o čemer se ga sprašuje.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Vloga — kaj je model</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Navodilo</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Če pustite prazno, se model nič ne vpraša — besede se prikažejo, ko prispejo, plača pa se le razpoznavalnik.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Uporabite lahko: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Odgovor v jeziku</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Koda jezika</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Vklopljeno</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatno</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Ena vrstica ime = vrednost — na primer temperature = 0.7. Te imajo prednost pred modelovimi, le za to navodilo.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Podvoji</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Povzetek v eni vrstici</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Naloge</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Opozorilni znaki</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teme</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Imena in številke</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Vprašanje o klicu</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Nekaj po svoje</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Šepetalec v živo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Odstavek</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Seznam opravkov</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kode iz slovarja</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Ocena z utemeljitvijo</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Merila, presojana eno za drugim</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Pojavitve, z besedami in trenutkom</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odgovor z utemeljitvijo</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON po vaši obliki</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Kar koli je bilo izrečeno</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Jezik tega programa</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Vedno en jezik</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Izberi vse</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Številka ali naslov</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Preveži zdaj</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Najprej vprašaj</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ali ga predajte klicu, ki ga že imate</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Preveži %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Preveži %1</translation>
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
        <translation>Snemanje. Kliče %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>V snemanju: %n pogovor</numerusform>
            <numerusform>V snemanju: %n pogovora</numerusform>
            <numerusform>V snemanju: %n pogovori</numerusform>
            <numerusform>V snemanju: %n pogovorov</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Snemanje: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Zajem: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Kliče %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Na čakanju: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V klicu: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon je izklopljen</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Noben račun ni nastavljen</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Ni povezano: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Povezovanje…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linija povezana; %1 ni</numerusform>
            <numerusform>%n liniji povezani; %1 ni</numerusform>
            <numerusform>%n linije povezane; %1 ni</numerusform>
            <numerusform>%n linij povezanih; %1 ni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linija povezana</numerusform>
            <numerusform>%n liniji povezani</numerusform>
            <numerusform>%n linije povezane</numerusform>
            <numerusform>%n linij povezanih</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Ustavi zajem %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Začni zajem</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Izberi številko…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Skrij telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Prikaži telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Stiki…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Zgodovina klicev…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavitve…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Končaj</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Sprejmi</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Vklopi mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nadaljuj snemanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Začasno ustavi snemanje</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Preveži…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Združi s klicem: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Združi vse</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdruži</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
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
        <translation>Nastavitve</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon še vedno deluje</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Klici še vedno prihajajo. Ikona tukaj vrne okno, v Nastavitve → Zagon pa lahko to izklopite.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Odprite razdelek</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nič ni odprto. Izberite razdelek s seznama pod telefonom.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nič ni odprto. Izberite razdelek z gumbom na koncu zavihkov.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nič ni odprto. Izberite razdelek v meniju telefona v območju obvestil.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nič ni odprto. Odprite okno z gumbi na telefonu.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Sestanek v %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>nizka</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>srednja</translation>
    </message>
    <message>
        <source>high</source>
        <translation>visoka</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n. p.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>ustreza</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>šibko</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ne ustreza</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Noben jezikovni model še ni nastavljen. Dodajte ga v Nastavitvah, pod Obdelava.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Vsa navodila so izklopljena. Vklopite katero v Nastavitvah, pod Obdelava.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odgovor</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Jezikovni model</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 je odgovoril, vendar ne v obliki, ki jo zahteva ta poziv. Izberite model, ki zna odgovarjati v JSON, v Nastavitve → Obdelava.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Kar je prišlo od %1, ni bil odgovor jezikovnega modela: njegov naslov morda vodi drugam. Preverite naslov v Nastavitve → Obdelava; pri večini storitev se konča z /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 ni odgovoril: %2. Preverite njegov naslov, ključ in model v Nastavitve → Obdelava.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>dohodni</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>odhodni</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ta telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>druga aplikacija</translation>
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
        <translation>Če %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, in </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Išči v:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Ime datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Vrsta datoteke:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>prepisovanje</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>poizvedovanje pri modelu</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n prepis v teku</numerusform>
            <numerusform>%n prepisa v teku</numerusform>
            <numerusform>%n prepisi v teku</numerusform>
            <numerusform>%n prepisov v teku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n odgovor v teku</numerusform>
            <numerusform>%n odgovora v teku</numerusform>
            <numerusform>%n odgovori v teku</numerusform>
            <numerusform>%n odgovorov v teku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>neuspešno: %n</numerusform>
            <numerusform>neuspešno: %n</numerusform>
            <numerusform>neuspešno: %n</numerusform>
            <numerusform>neuspešno: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Potrebuje modul »%1«, ki ni uspel</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Potrebuje modul »%1«, ki ni nameščen</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Potrebuje modul »%1«, ki ne teče</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Ni se ga dalo zagnati</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Modula z imenom »%1« ni</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Šepetalec je izklopljen. Nastavitve → Šepetalec.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Noben razpoznavalnik tukaj ne more poslušati, medtem ko nekdo govori. Nastavitve → Prepisovanje.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Ničesar ni za zagon. Nastavitve → Šepetalec in dodajte pomočnika.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Čakanje, da bo klic sprejet.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 posluša, sprašuje se %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (ocena)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Mesečni proračun za modele je za ta mesec porabljen. Besede še prihajajo; šepetanje se je ustavilo.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Mesečni proračun za razpoznavalnike je za ta mesec porabljen. Ta šepetalec se je ustavil ob koncu zadnje replike.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Razpoznavalnik ni začel poslušati. Preverite njegov naslov v živo in model v Nastavitve → Prepisovanje.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Razpoznavalnik, ki ga navaja to navodilo, zdaj ne more poslušati: izklopljen je ali pa ne more poslušati, medtem ko nekdo govori. Pri navodilu izberite drugega, v Nastavitve → Šepetalec.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Noben razpoznavalnik tukaj ne more poslušati pogovora med potekom. Dodajte ga v Nastavitve → Prepisovanje.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Drugi strani je treba najprej povedati. Začnite snemati ta pogovor ali spremenite, kaj o privolitvi pravi Nastavitve → Snemanje.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tokrat ni prišel noben predlog. Besede še prihajajo.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tega pogovora ni več v knjižnici. Izberite drugega.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>V tej datoteki ni zvoka, ki bi ga ta telefon lahko prebral. Sprejme mp3 in wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Ena soba, zato šepetalec vse sliši kot drugo stran.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Izrečeno</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [manjka %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odgovori</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Ključa za %1 ni bilo mogoče shraniti v zbirko ključev, zato storitev nima ključa.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (na vašem računalniku)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na vašem računalniku)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na vašem računalniku)</translation>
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
        <translation>Združljivo z OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Združljivo z OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Poizvedovanje…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odziv prejet; ponuja %n model.</numerusform>
            <numerusform>Odziv prejet; ponuja %n modela.</numerusform>
            <numerusform>Odziv prejet; ponuja %n modele.</numerusform>
            <numerusform>Odziv prejet; ponuja %n modelov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odziv prejet. Ta razpoznavalnik nima modela za izbiro.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odziv prejet. Svojih modelov ne navaja — vpišite ime.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Ni bilo odziva.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Zavrnjeno: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Pogovori %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdaj</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Sogovornik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Opozorilni znaki</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>dohodni</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>odhodni</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Koda so male črke, števke in vezaji — prodaja, vip, prebrana-stevilka-kartice.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Drug vnos na tem seznamu že uporablja to kodo.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Podatek o zagonu aplikacije, različica in jezik vmesnika</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Različica operacijskega sistema, področne nastavitve, država in časovni pas</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Števci klicev in zajetih pogovorov</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Proizvajalec in različica povezane programske centrale, nikoli naslov</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Koliko korakov pregleda je opravljenih in izbrana postavitev</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Številke, ki ste jih klicali ali s katerih so vas klicali</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Računi, gesla ali karkoli iz zbirke ključev</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Stiki, pogovori, prepisi ali posnetki</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Karkoli ste vpisali in kakršni koli zasebni podatki na tem računalniku</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Vsaka namestitev si ustvari en naključni identifikator, da je poročila iste kopije programa mogoče prepoznati kot eno. Ni izpeljan iz ničesar o vas ali vašem računalniku in nikogar ne poimenuje — ker pa traja, je poročila, ki jih nosi, mogoče povezati med seboj. Zato so psevdonimna in ne anonimna, in to raje povemo, kot da bi jih imenovali anonimna in se motili.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Osnovno poročilo temelji na zakonitem interesu: vedeti, katere različice so v uporabi, omogoča, da popravek doseže ljudi, ki ga potrebujejo. Vse, kar doda razširjeno poročilo, je tam, ker ste to izbrali, in to lahko tukaj kadarkoli spremenite.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Konec dnevnika, približno %1 kB, in zadnje poročilo o sesutju, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Konec dnevnika, približno %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Še ne — na obvestilo še ni bilo odgovorjeno.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Sprejel %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Noben strežnik ga ni sprejel.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Hvala — vaše sporočilo je bilo poslano.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Sporočila trenutno ni bilo mogoče poslati. Nič se ni izgubilo — poskusite znova čez nekaj časa.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Odloči razpoznavalnik</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po premoru</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Samo ko vprašam</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Spremenljivke {{%1}} ni. Razpoložljive so navedene pod poljem.</translation>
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
        <translation>v živo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Noben razpoznavalnik ni nastavljen ali pa je izbrani izklopljen. Nastavitve → Prepisovanje.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Zvoka tega pogovora ni več, zato ni ničesar za pošiljanje.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Tega ni bilo mogoče uvrstiti v čakalno vrsto. Morda v zbirko podatkov posnetkov ni mogoče pisati.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Druga stran</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Vsi</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Razpoznavalnik</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 ni mogel prepisati tega pogovora: %2. Preverite njegov naslov, ključ in model v Nastavitve → Prepisovanje.</translation>
    </message>
</context>
</TS>
