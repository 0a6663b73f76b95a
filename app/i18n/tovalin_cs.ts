<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Úplný popis najdete v %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Shrnutí</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Ve zkratce</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Úkoly</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Témata</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Zmíněno</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Návrhy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>kterýkoli z nich</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Jen pokud platí všechny tyto podmínky</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Jak</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Který</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kolik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Smazat tuto podmínku</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Přidat podmínku</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pokyn</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>přepsat</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>zeptat se modelu</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>přidat štítek</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>zastavit a nespouštět další pravidla</translation>
    </message>
    <message>
        <source>is</source>
        <translation>je</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>není</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>obsahuje</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>je alespoň</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>je nejvýše</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>alespoň jeden existuje</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>žádný neexistuje</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorie</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>štítky</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>varovné signály</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>směr</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>účet</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>délka v sekundách</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>mluvený jazyk</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>hodina začátku</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>původ</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Příchozí hovor · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Příchozí hovor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmítnout</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Nahrává se %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Řekněte ostatním, že hovor nahráváte. Tento telefon to za vás ohlásit nedokáže.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Odpojování…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>free</source>
        <translation>volná</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>vyzvání</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>v hovoru</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linka není registrovaná</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>dotaz na ústřednu</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>ústředna takové číslo nezná</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>ústředna stav této linky nehlásí</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>ústředna neodpovídá</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Server toto uživatelské jméno nebo heslo odmítl.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Server tento účet odmítl. Zkontrolujte heslo a to, zda se účet smí odsud registrovat.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Server tento účet nezná.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Server není dostupný. Zkontrolujte adresu, port a síťové připojení.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Tuto adresu serveru se nepodařilo najít. Zkontrolujte, zda v ní není překlep.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Server je dočasně nedostupný.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Certifikát serveru se nepodařilo ověřit. Pokud si jej správce serveru vytvořil sám, zrušte v nastavení serveru volbu Ověřovat certifikát.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Něco v tomto nastavení není platné.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Heslo k tomuto účtu se nepodařilo načíst z klíčenky. Odemkněte ji a připojte se znovu.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Server spojení z neznámého důvodu odmítl.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (a %n další účet)</numerusform>
            <numerusform>%1: %2 (a %n další účty)</numerusform>
            <numerusform>%1: %2 (a další účty: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linka %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Volání…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Vyzvání…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Příchozí hovor</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Přidrženo</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Přidrženo protistranou</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>V konferenci</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>V hovoru</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Přepojeno</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Obsazeno</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odmítnuto</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Přijato jinde</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Bez odpovědi</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Zmeškaný hovor</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Toto číslo zde neexistuje</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nepovoleno</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Žádný společný zvukový formát</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Server hovor nespojil</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nepodařilo se zastihnout</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Chybí mikrofon nebo reproduktory</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Hovor se neuskutečnil</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Hovor ukončen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 má obsazeno. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 neexistuje. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 neodpovídá. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Váš server nesdělil, jak toto přepojení dopadlo, což je chyba na jeho straně. Hovor je zpět u vás a přepojení se přesto ještě může uskutečnit.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Přepojení se nezdařilo. Jste zpět v hovoru.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>čeká se na linku</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>další pokus za %n sekundu</numerusform>
            <numerusform>další pokus za %n sekundy</numerusform>
            <numerusform>další pokus za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Pokus %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Bez sítě</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Čeká se na odemčení klíčenky</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Zaznamenán rozhovor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Tuto aplikaci nahrávat vždy</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zavolat</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Hovor se přijímá z banneru a ovládá z oznamovací oblasti.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Hovor se přijímá a ovládá na liště u okraje obrazovky.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Hovor se přijímá a ovládá v okně telefonu.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Volání za %n s…</numerusform>
            <numerusform>Volání za %n s…</numerusform>
            <numerusform>Volání za %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Nerušit — příchozí hovory se odmítají</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnout</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1“ nelze použít jako limit. Zadejte číslo větší než 0, nebo pole nechte prázdné, pokud limit nechcete; limit zůstává beze změny.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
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
        <translation>Přidat do nabídky?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Tento telefon je jediný soubor a pracovní prostředí jej dvojklikem nespustí. Díky položce v nabídce aplikací jej najdete tam, kde hledáte ostatní programy.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Později to můžete změnit v Nastavení v oddílu Spuštění.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Cesta je ve schránce</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Tento měsíc se zatím nic nezpracovalo.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limit byl dosažen, proto se pravidla až do začátku dalšího měsíce nespouštějí. Sami si ale stále můžete o cokoli požádat.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Hlavní okno, nastavení, ikony atd.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tlačítka vedle číselníku a jejich kontrolky</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytávání</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Nahrávání rozhovoru, který probíhá v jiné aplikaci</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Záznam SIP, statistiky médií a počítadla</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adresář</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresář kontaktů</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrace</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Místní API a webhooky</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Úložiště médií</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Knihovna rozhovorů a doba jejich uchovávání</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Pokyny a pravidla, která je spouštějí</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflér</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Poslech probíhajícího rozhovoru a návrhy</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Nahrávání hovorů a jejich ohlášení protistraně</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, účty, hovory, číselník a historie hovorů</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Místní databáze</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Databáze sloužící jako místní úložiště</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Slovníky</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorie, štítky a varovné signály — kódy, na které odkazuje vše ostatní</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Rozpoznávače řeči, fronta, která je pohání, a přepisy, které vytvářejí</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Rozhraní v prohlížeči</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Některé funkce v místním prohlížeči</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>V tomto okně není číselník. Modul, který jej zobrazuje, je vypnutý.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresa pro přepisy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Například: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresa pro suflér</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Je-li prázdné, odvodí se z adresy vedle.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflér potřebuje, aby toto pole bylo vyplněné.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klíč</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Vyzkoušet</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model pro přepisy</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Tento model vrací slova bez časů: přepis lze číst, ale není rozdělen na řádky a při přehrávání se nic nezvýrazňuje.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model pro suflér</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Je-li prázdné, název modelu se neposílá. Tento poskytovatel zveřejňuje %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Je-li prázdné, název modelu se neposílá.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Výchozí pro přepisy</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Použít jako výchozí</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Výchozí pro suflér</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Skrýt pokročilá nastavení</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Pokročilá nastavení</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limit odpovědi</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limit kontextu</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Souběžné požadavky</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limit nahrávání</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limit délky</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Mezera mezi promluvami</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Pracovní režim</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Žádat JSON parametrem</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Zjišťovat, kdy které slovo zaznělo</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Posílat obě strany zvlášť</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Zjišťovat, kdo mluví</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Psát čísla číslicemi</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresa operací</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Ukončit repliku po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Spojit krátké repliky do</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Nejdelší replika</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Jak moc smí model měnit formulace. Nula znamená pokaždé stejnou odpověď na stejný rozhovor, což je žádoucí u shrnutí, které může někdo kontrolovat. U modelu, který tuto hodnotu nepřijímá, nechte pole prázdné.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Nejvíce textu, které model smí napsat v jedné odpovědi. Má-li o tom model rozhodnout sám, nechte pole prázdné.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Nejvíce textu, které model smí napsat v jedné odpovědi. Tento poskytovatel hodnotu vyžaduje, proto nemůže zůstat prázdná.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kolik textu podle tohoto telefonu model dokáže přečíst najednou. Modelu se nic nesděluje: na tuto velikost se zkrátí dlouhý rozhovor.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Kolik požadavků bude mít tento telefon rozpracováno současně.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Největší soubor v bajtech, který tento telefon odešle. Větší nahrávka se odmítne ještě před odesláním, ne až po něm.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Nejdelší nahrávka v sekundách, kterou tento telefon odešle. Nula znamená, že ji telefon určí sám: některé modely mají vlastní limit a delší nahrávka se odešle po částech.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Tato hodnota patří samotnému telefonu. Rozpoznávač, který vrací slova s mluvčím u každého z nich, ale bez promluv, nechává na někom jiném, po jak dlouhém tichu jedna promluva končí – a to je toto číslo v milisekundách.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Vlastní označení poskytovatele pro to, jak usilovně má pracovat. Chcete-li použít nastavení účtu, nechte pole prázdné.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Díky nim přepis sleduje zvuk. Bez nich lze řádek stále číst, ale při přehrávání se nic nezvýrazňuje.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Hovor nahraný zde má oba účastníky na dvou kanálech a jejich oddělení prozradí rozpoznávači, kdo co řekl. Vypněte to u serveru, který tvrdí, že to umí, a přitom to neumí.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kdo řekl který řádek. Tam, kde obě strany přicházejí už jako dva kanály, tím se pojmenují lidé uvnitř jednoho z nich.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Částky, data a telefonní čísla se vracejí tak, jak se píší, a ne rozepsané slovy, jak zazněly. Chcete-li zachovat každé slovo tak, jak bylo vysloveno, vypněte to.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Jen pro token IAM osobního účtu, který nepatří do žádné složky. Klíč API servisního účtu už vlastní složku nese, takže toto pole může zůstat prázdné. Je-li vyplněné, doplní se do něj název modelu bez složky.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Kde se na předané rozpoznávání telefon ptá, dokud není hotové. Vlastní adresa Yandexu, pokud vaše nasazení nemá jinou.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po takto dlouhé době bez nových slov suflér repliku ukončí: u rozpoznávače, který sám žádné hranice neoznačuje, je to jediná hranice, a u toho, který je označuje a pak přestane, pojistka. Je-li prázdné, použije se kratší výchozí hodnota sufléru.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Některé rozpoznávače rozdělí jednu větu do několika krátkých replik. Krátká replika počká takto dlouho, zda k ní nepatří ta další, a obě se pak zobrazí jako jedna. Je-li prázdné, každá se zobrazí hned, jak přijde.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Rozpoznávač, který si sám určuje fráze, dokáže spojit několik minut schůzky dohromady. Po překročení tohoto počtu slov suflér repliku ukončí při nejbližší pauze. Je-li prázdné, čeká se na rozpoznávač, ať to trvá jakkoli dlouho.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Oblast</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 tuto hodnotu nepřijímá, proto se nic neposílá.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dvoupísmenný kód jazyka podle ISO 639-1. Necháte-li pole prázdné, rozhodne rozpoznávač, což je správně, pokud vaše hovory nejsou v jazyce, kterému opakovaně špatně rozumí.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Doplňky</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Na každém řádku jedno název = hodnota — například top_p = 0.9 — předané modelu beze změny. Pokud server, který používáte, nic takového nedokumentuje, nechte pole prázdné.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Na každém řádku jedno název = hodnota — například vad_filter = true — předané rozpoznávači beze změny. Pokud server, který používáte, nic takového nedokumentuje, nechte pole prázdné.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Čekání, minuty</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Necháte-li pole prázdné, doba čekání se odvodí z délky každé nahrávky, což by měla dělat téměř každá instalace. Nastavte ji tam, kde víte, že váš počítač je pomalejší.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena za minutu</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Kolik si tento rozpoznávač účtuje za minutu živého zvuku podle svého ceníku. Suflér ukazuje, kolik relace stála, a zastaví se na měsíčním stropu nastaveném v oddílu Suflér; bez této hodnoty místo částky uvede, že jde jen o odhad.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena vstupu za milion</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena výstupu za milion</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>U modelu na vašem vlastním počítači nechte tato pole prázdná: jeho provoz nic nestojí a přehled útraty za tento měsíc to tak uvede. Ceny jsou ceny poskytovatele — opište je z jeho ceníku.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Tento měsíc zdarma: %n požadavek, tokeny: %1.</numerusform>
            <numerusform>Tento měsíc zdarma: %n požadavky, tokeny: %1.</numerusform>
            <numerusform>Tento měsíc zdarma: %n požadavků, tokeny: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Tento měsíc: %1 za %n požadavek.</numerusform>
            <numerusform>Tento měsíc: %1 za %n požadavky.</numerusform>
            <numerusform>Tento měsíc: %1 za %n požadavků.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Volá %1. Ukončením se hovor odmítne.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Máte hovor s %1. Ukončením se zavěsí.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Zachytává se %1. Ukončením se nahrávání zastaví.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Ukončit telefon?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Telefon ještě není připojený, proto hovor nelze uskutečnit.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Není zapnutá žádná linka, ze které by šlo volat.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Na tomto tlačítku není žádné číslo.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Probíhá tolik hovorů, kolik tento telefon zvládne.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Hovor se nepodařilo uskutečnit.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disk je plný: nahrávání se zastavilo. To, co se nahrálo, zůstává v knihovně.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Nahrávání se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Nenahrává se: na disku je volných jen %1 a nahrávání potřebuje víc než %2. Uvolněte místo, nebo snižte práh volného místa na disku v Nastavení.</translation>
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
        <translation>Kopírovat číslo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spuštění</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduly</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Historie hovorů</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Hovory a jejich ovládání</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nový hovor</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Konec hovoru</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Změna stavu hovoru</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Toto sestavení nemá adresu aktualizací, proto se nikdy neptá. Sestavení zveřejněná na webu ji mají.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Hledání…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Máte nejnovější verzi.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Je k dispozici verze %1. Nic se nestáhne, dokud o to nepožádáte.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Je k dispozici verze %1. Tato kopie byla nainstalována z balíčku, proto se nová verze instaluje stejným způsobem.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Stahování verze %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Verze %1 je připravena. Telefon se zavře a znovu spustí.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Žádný server aktualizací neodpověděl.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Zatím nezkontrolováno.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentace: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Neuvedeno</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Zjistit automaticky</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Pomůže nám to vybrat nejvhodnější server aktualizací a zpřístupní jazykové a řečové služby provozované ve vaší zemi.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Tento počítač je online, takže se nepodařilo zastihnout samotné servery. Může pomoci, když výše uvedete, ve které zemi tento telefon je: může existovat server blíže vám.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Naposledy zkontrolováno %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Stáhnout balíček</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Nainstalovat a restartovat</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nová verze je stažená. Instalace telefon restartuje, proto čeká na vás: stiskněte tlačítko výše, až nebude nic probíhat.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Co je nového</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Vyhledávat aktualizace automaticky</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Jednou denně a krátce po spuštění telefonu. Telefon si vyžádá od serveru jeden malý soubor a bez vašeho souhlasu se nic nestahuje ani neinstaluje.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Odesílání hlášení…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Odeslat telemetrii hned</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Předmět</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresa pro odpověď</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Obojí je nepovinné. Bez adresy vám nelze odpovědět.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Přiložit protokol</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odesílání…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Sestaveno s</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Každá součást se používá podle licence uvedené vedle ní. Nabízí-li součást několik licencí, použije se ta uvedená.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Každé uspořádání obsahuje stejná okna; liší se jen tím, kde stojí. Při změně se telefon zavře a znovu otevře.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Použít a restartovat telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Během hovoru to nelze.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Změnit rozvržení?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon se zavře a znovu otevře v uspořádání %1. Nic z toho, co jste nastavili, se neztratí.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Lišta stojí podél horního okraje tohoto displeje.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Jen rozhraní. Jazyk, kterým se mluví v hovoru, je samostatné nastavení a patří k přepisům.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Obojí se projeví okamžitě, během hovoru i mimo něj.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Obrázky na tlačítkách hovoru. Věc vkusu: obě tloušťky jsou tytéž kresby a velikost mění, jak velké jsou, ne kterou kresbu použít.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Karta hovoru</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Karta může ukazovat, co slyší, v obou směrech.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Příchozí hovory</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Jen když telefon ještě nemáte před sebou. Vyzváněcí tón a barva ikony patří k telefonu, ne k oznámení, a projeví se bez ohledu na toto nastavení.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po hovoru</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Ukončený hovor okamžitě zmizí a hned se vrátí klávesnice.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Ukončený hovor zůstane na obrazovce %n sekundu, abyste si mohli přečíst, jak skončil, a pak se vrátí klávesnice.</numerusform>
            <numerusform>Ukončený hovor zůstane na obrazovce %n sekundy, abyste si mohli přečíst, jak skončil, a pak se vrátí klávesnice.</numerusform>
            <numerusform>Ukončený hovor zůstane na obrazovce %n sekund, abyste si mohli přečíst, jak skončil, a pak se vrátí klávesnice.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Název (nepovinné)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Skrýt nastavení serveru</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Nastavení serveru</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Uživatel pro ověření</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Přenos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Ověřovat certifikát</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Vypínejte jen u serveru, jehož správce si certifikát vytvořil sám. Spojení zůstane šifrované, ale kdokoli mezi vámi a serverem by se za něj mohl vydávat.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Šifrování hovorů</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifruje zvuk hovorů na tomto účtu (SRTP). Volba Vyžadováno odmítne hovor, který server nezašifruje.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Odchozí proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Znovu registrovat, sekundy</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tóny klávesnice</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Přijímání</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Přijímat automaticky</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Nejdříve vyzvánět, sekundy</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Od 1 do %1 sekund. Chcete-li přijímat okamžitě bez vyzvánění, nechte prodlevu prázdnou. Hovor, který přijde, když už jeden máte, vždy vyzvání a čeká na vás.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Smazat tento účet?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Účet %1 bude smazán a jeho heslo odstraněno z místa, kde ho tento telefon uchovával. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Začít znovu?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Zmizí každá kategorie, štítek, varovný signál i instrukce — ty, které jste napsali, i ty, které jste změnili — a nahradí je ty, které byly dodány s programem. To, pod čím jsou vaše rozhovory už zařazeny, jakými štítky a signály jsou označeny, zůstane beze změny, ale kód, který jste přidali, už v seznamech nebude. Obnovení nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Smazat tuto položku?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Rozhovory už nesou %1, proto se položka skryje, a ne zahodí: přestane se nabízet a předávat modelům, a rozhovory, které ji mají, ji budou dál zobrazovat. Chcete-li ji znovu najít, zapněte Zobrazit smazané.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>Položka %1 bude smazána. Zatím na ni nic neodkazuje, takže se nic jiného nezmění. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Zmizí každý pokyn a každé pravidlo — ty, které jste napsali, i ty, které jste změnili — a nahradí je ty, které byly dodány s programem. Vaše jazykové modely, slovníky a vše, co modely už napsaly, zůstanou nedotčeny. Obnovení nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linka</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Ukazovat, zda je tato linka obsazená</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Nejdříve zvolte linku: telefon se na toto číslo ptá ústředny této linky, takže musí vědět, které.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Smazat toto tlačítko?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tlačítko i to, co sleduje, bude smazáno. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Vymazat protokol?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Vše, co se dosud zapsalo, zmizí a nelze to vrátit. Vymazáním před zopakováním problému bude soubor čitelný; vymazáním potom zahodíte důkazy.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Vypnout %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Tyto moduly jej potřebují a vypnou se s ním: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Tyto moduly poběží dál, ale bez něj budou umět méně: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>To, co už uložily, zůstane na svém místě. Po opětovném zapnutí se to vrátí.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Smazat tento pokyn?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Pokyn %1 bude smazán. Byl dodán s programem a už se nevrátí — chcete-li ho jen odsunout stranou, raději ho vypněte. Co už napsal, zůstane zachováno. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Pokyn %1 bude smazán. Co už napsal, zůstane zachováno. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Smazat tento rozpoznávač?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Smazat tento model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Rozpoznávač %1 bude smazán a jeho klíč odstraněn z místa, kde ho tento telefon uchovával. Přepisy, které vytvořil, zůstanou zachovány. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Model %1 bude smazán a jeho klíč odstraněn z místa, kde ho tento telefon uchovával. Co už napsal, zůstane zachováno. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Smazat toto pravidlo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Pravidlo %1 bude smazáno. Bylo dodáno s programem a už se nevrátí — chcete-li ho jen zastavit, raději ho vypněte. Rozhovory, na které už zapůsobilo, si ponechají, co s nimi udělalo. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Pravidlo %1 bude smazáno. Rozhovory, na které už zapůsobilo, si ponechají, co s nimi udělalo. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Vrátit zpět</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Uchovává se v klíčence tohoto počítače, nikdy v souboru nastavení.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Toto pracovní prostředí nenabízí klíčenku, proto se uchovává v šifrovaném souboru na tomto počítači. Jiný počítač ani jiná instalace jej přečíst nemohou — a klíčenka by přesto byla bezpečnější, protože ji lze zamknout.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Systémová klíčenka je zamčená, proto to nelze uložit. Odemkněte ji a zkuste to znovu.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>To, co tento počítač uchoval, nelze přečíst: zapsala to jiná instalace. Zadejte to znovu, aby se to uložilo nanovo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na tomto počítači to není kde uchovat, proto to nelze uložit. Budete to muset zadávat pokaždé.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Přijmout hovor</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Přidržet nebo pokračovat</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Ztlumit mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Zobrazit nebo skrýt telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Přenést telefon do popředí</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Banner u oznamovací oblasti</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvonek</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Jemný</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitální</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Naléhavý</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 už neexistuje, proto telefon vyzvání vlastním zvukem. Zvolte jej znovu, nebo vyberte jeden z pěti.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 je složka, ne zvuk.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 nelze přečíst — zkontrolujte, kdo jej smí otevřít.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 není soubor WAV. Telefon přehrává WAV; MP3 nebo M4A je třeba nejdříve převést.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 je WAV, který telefon nedokáže přehrát. Přehrává 16bitový WAV nebo WAV v telefonní kvalitě, mono nebo stereo, s libovolnou vzorkovací frekvencí.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 neobsahuje žádný zvuk.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Tato relace pracovního prostředí nedovoluje aplikaci převzít klávesu pro sebe, proto to funguje jen tehdy, když má telefon fokus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Tuto kombinaci už používá jiná aplikace. Zvolte jinou.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Tato klávesnice takovou klávesu nemá.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Držte také Ctrl, Alt nebo Super — samotnou klávesu byste už nemohli psát.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Tuto kombinaci tato klávesnice nedokáže vytvořit.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n roky</numerusform>
            <numerusform>%n let</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n měsíc</numerusform>
            <numerusform>%n měsíce</numerusform>
            <numerusform>%n měsíců</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Hlásit obsazeno</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Vyzvánět druhý hovor</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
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
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Ptát se u každého hovoru</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Každý hovor</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Vybrané linky</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Ohlášení</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Tón každých několik sekund</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mám jejich souhlas</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Vůbec nic</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plné</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Obrysové</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dvě úrovně</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Posuvné sloupce</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Svatozář</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Svislice</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Jen chyby</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Chyby a varování</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Obvyklé</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Podrobné</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Vše včetně zpráv SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdný</translation>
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
        <translation>Podle tohoto počítače</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vyžadováno</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Pokud to server podporuje</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Tento účet potřebuje uživatelské jméno.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Tento účet potřebuje adresu serveru.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port je číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Opakovaná registrace probíhá v odstupu od 30 sekund do 24 hodin.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Konce řádků, tabulátory a jiné řídicí znaky nemohou být součástí účtu.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Zvukový proud</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Jako zprávy SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Ve zvukovém proudu (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Odebere se po skončení hovoru, který na něm probíhá</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nepoužívá se</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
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
            <numerusform>%1 · %2 kHz · %n kanál</numerusform>
            <numerusform>%1 · %2 kHz · %n kanály</numerusform>
            <numerusform>%1 · %2 kHz · %n kanálů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Výchozí v systému</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nepřipojeno)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n změna se projeví po skončení vašich hovorů.</numerusform>
            <numerusform>%n změny se projeví po skončení vašich hovorů.</numerusform>
            <numerusform>%n změn se projeví po skončení vašich hovorů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n změna se projeví při příštím hovoru.</numerusform>
            <numerusform>%n změny se projeví při příštím hovoru.</numerusform>
            <numerusform>%n změn se projeví při příštím hovoru.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n změna se projeví při příštím spuštění aplikace.</numerusform>
            <numerusform>%n změny se projeví při příštím spuštění aplikace.</numerusform>
            <numerusform>%n změn se projeví při příštím spuštění aplikace.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Uživatel pro ověření</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Odchozí proxy</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 je delší než 256 bajtů.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registrar je název hostitele, například sip.example.com, nebo IP adresa, případně s portem za dvojtečkou.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Odchozí proxy je název hostitele nebo IP adresa s nepovinným portem, případně její adresa sip:.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Adresa serveru je název hostitele, například sip.example.com, nebo IP adresa, nic víc.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Bez sítě</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Zůstává na starém serveru, dokud se klíčenka neodemkne a nesmaže staré heslo</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Hovory</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Zachytávání jiných aplikací</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Přidat účet</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Účet je linka SIP, kterou vám přidělil váš poskytovatel nebo vaše firma: server, uživatelské jméno a heslo. Dokud není žádný registrovaný, telefon nemůže volat ani přijímat hovory a všechny další kroky na něj čekají. Nastavení, oddíl Účty.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Stiskněte Přidat nahoře na té stránce a vyplňte server, uživatelské jméno a heslo. Tečka vedle linky po registraci zezelená; pokud ne, linka ukazuje, co server odpověděl.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Zavolat</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Jeden odchozí hovor potvrdí tři věci najednou: že je účet registrovaný, že používaný mikrofon je ten, který jste chtěli, a že vás druhá strana slyší.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Napište nebo vložte číslo do pole nahoře v telefonu — nejbezpečnější je úplný mezinárodní tvar — a stiskněte zelené tlačítko. Na kartě, která nahradí klávesnici, se hovor přidržuje, ztlumuje, přepojuje a ukončuje.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Přijmout hovor</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Příchozí hovor se nabídne na kartě se jménem volajícího. Když okno nemáte před sebou, stejná nabídka přijde jako oznámení s tlačítkem Přijmout.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tady není co nastavovat. Vyplatí se ale nastavit, jak telefon hovor ohlásí — oznámením, přenesením okna do popředí, nebo vůbec — na stránce Vzhled v části Příchozí hovory.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Nahrát hovor</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Nahrávka je to, s čím pracuje zbytek tohoto seznamu: přepisuje se, shrnuje, opatřuje štítky a prohledává. Nastavení, oddíl Nahrávání.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Na kartě probíhajícího hovoru stiskněte Nahrávat. První ovládací prvek na té stránce určuje, co se stane bez ptaní — každý hovor, dotaz u každého z nich, nebo jen vybrané linky — a zbytek stránky určuje, co se druhé straně sdělí před začátkem nahrávání.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Zapnout zachytávání</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Rozhovory vedené v Zoomu, Teams nebo v prohlížeči nejsou hovory tohoto telefonu, přesto je dokáže nahrát: to, co počítač přehrává, na jednom kanálu, váš mikrofon na druhém. Dokud toto není zapnuté, nic jiného na té stránce nemá žádný účinek. Nastavení, oddíl Zachytávání.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Zaškrtněte Povolit zachytávání zvuku. Pod tím: zda zachytávání začne samo, kolik sekund před začátkem se uchová a které aplikace se nikdy nenahrávají.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Zachytit rozhovor</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Zachycený rozhovor se ukládá, přepisuje a zpracovává přesně jako vlastní hovor tohoto telefonu. Zvuk je horší, protože se skládá ze dvou zařízení operačního systému, a nebere se přímo z hovoru.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Zahajte schůzku v jiné aplikaci. Zachytávání může začít samo, nebo počkat na Nahrávat na liště pod číselníkem. Lišta během práce kreslí oba kanály, takže je vidět, že přichází každá strana.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Pojmenovat jej</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Zachycený rozhovor se zařadí pod aplikaci, ve které byl zaslechnut, což nic neříká o tom, o čem byl. Název je to, co později ukáže seznam a hledání.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Otevřete okno nahrávek, najděte rozhovor a na jeho řádku stiskněte Přejmenovat. Co napíšete, nahradí název aplikace, nebude stát vedle něj.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Přidat rozpoznávač</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Rozpoznávač převádí nahranou řeč na text. Může běžet na tomto počítači nebo ve vaší vlastní síti, takže zvuk zůstane tam, kde je, nebo to může být služba jinde. Nastavení, oddíl Přepis.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Přidejte jej na té stránce: jeho typ, adresu a u služby klíč. Tlačítko Vyzkoušet ověří, zda odpovídá, dřív než se na něj spolehnete. Jazyk, kterým se mluví v hovorech, je samostatné nastavení, oddělené od jazyka rozhraní.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Přepsat rozhovor</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Přepis je to, co čte vyhledávací pole a co dostane jazykový model. Bez něj lze nahrávku jen přehrát.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Otevřete rozhovor v okně nahrávek a stiskněte Přepsat, nebo nechte přepisovat každou nahrávku, jakmile přijde. Trvá to minuty, ne sekundy, a lišta nad seznamem ukazuje, co právě probíhá.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Povolit suflér</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Jedno zaškrtnutí rozhoduje, zda lze suflér vůbec spustit, a dokud není zapnuté, nic jiného na té stránce nemá žádný účinek. Má vlastní zaškrtávací políčko, protože suflér posílá to, co druhá strana říká, rozpoznávači už během mluvení, a účtuje se po minutách. Nastavení, oddíl Suflér.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Zaškrtněte Povolit používání sufléru. Pod tím: který rozpoznávač poslouchá, kterého modelu se telefon ptá a kolik smí každý z nich za měsíc utratit.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Spustit suflér</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflér poslouchá hovor, zatímco probíhá, a zapisuje, co se říká, každou stranu ve vlastním sloupci. Když se pokyn na něco ptá modelu, odpověď se objeví vedle slov — proto se vyplatí mít ho otevřený během pohovoru nebo obtížného rozhovoru.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Během hovoru stiskněte Spustit v okně sufléru. Okno je tmavé, dokud není rozhovor, rozpoznávač, který může poslouchat, a pokyn, který říká, co dělat s tím, co slyší, a okno uvádí, co z toho chybí.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Přidat model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Jazykový model přečte přepis a napíše, co z rozhovoru vzešlo: shrnutí, úkoly, probraná témata a vše, co stojí za druhý pohled. Nastavení, oddíl Zpracování.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Přidejte model stejně, jako jste přidali rozpoznávač, a nastavte strop toho, kolik smí utratit. Na co se ho telefon ptá, je pokyn, a pokyny dodávané s tímto telefonem jsou na téže stránce.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Zpracovat přepis</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Co model napíše, se uchovává vedle nahrávky a lze to číst, kopírovat a exportovat. Díky tomu se také vyplatí otevřít dlouhý rozhovor i po roce.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Otevřete rozhovor, který má přepis, stiskněte nad ním tlačítko AI a zvolte pokyn — nebo to nechte proběhnout po dokončení každého přepisu. Odpovědi stojí ve stejném seznamu jako přepis.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Hledat v tom, co zaznělo</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Pole nad seznamem prohledává přepisy stejně jako názvy a čísla, takže slovo, které někdo řekl v březnu, stačí k nalezení hovoru, ve kterém zaznělo.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Pište do pole nad seznamem. Ovládací prvky vedle něj zúží, co zbývá — podle typu, období, kategorie a značky — a fungují společně s hledáním, ne místo něj.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportovat nahrávku</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Rozhovor lze uložit jako zvukový soubor, abyste ho mohli poslat dál nebo uchovat někde, kde ho tento telefon nespravuje. Kopie v seznamu zůstane na svém místě a pravidla uchovávání se na ni dál vztahují.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Otevřete rozhovor, v přehrávači stiskněte Uložit kopii a zvolte, kam se soubor uloží.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportovat shrnutí</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>To, co napsal model, lze uložit jako samostatný soubor. Obvykle se dál posílá právě to, a ne nahrávka.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Otevřete požadovanou odpověď vedle přepisu a stiskněte Uložit jako. Zapíše se text přesně tak, jak je na obrazovce.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Spouštět s počítačem</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, který neběží, nevyzvání. Automatické spuštění jej spustí po přihlášení a může začít bez okna, v oznamovací oblasti. Nastavení, oddíl Spuštění.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Zaškrtněte Spustit telefon po přihlášení, a má-li se spustit bez okna, i druhé políčko. Nic jiného se na počítači nemění.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Udržovat aktuální</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon jednou denně hledá novou verzi a ohlásí ji, když nějaká je. Nic se nestáhne ani nenainstaluje, dokud to neřeknete. Nastavení, oddíl O aplikaci.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Zaškrtávací políčko je na stránce O aplikaci v části Aktualizace, vedle něj verze a tlačítko, které hledá hned.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Odesílat rozšířené hlášení</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Rozšířené hlášení navíc uvádí, kolik hovorů a zachycení tento telefon obsloužil a u jakého druhu ústředny se registruje. Neobsahuje žádné číslo, jméno ani nic z toho, co zaznělo. Podle něj víme, které systémy dál podporovat. Nastavení, oddíl O aplikaci.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Tři úrovně jsou na té stránce a vedle nich úplný seznam toho, co každá odesílá. Můžete to kdykoli změnit oběma směry.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Řekněte nám svůj názor</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Co je špatně, co chybí a co vám překáželo, se dostane k lidem, kteří telefon vyvíjejí. Je to nejkratší cesta od chyby k opravě.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formulář je na konci stránky O aplikaci: předmět, zpráva a, chcete-li odpověď, adresa. Přikládá se verze a druh systému, protokol jen tehdy, když jej přiložíte.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Zapnout %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Modul %1 je vypnutý, takže nic z této skupiny neplatí a nic z ní se výše nezapočítává. Nastavení, oddíl Moduly.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Zaškrtněte jej na stránce Moduly. Projeví se okamžitě — telefon není třeba restartovat — a kroky, které s sebou přináší, se objeví zde.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentace</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Přejít na web %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n hotový</numerusform>
            <numerusform>%n hotové</numerusform>
            <numerusform>%n hotových</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n zbývá</numerusform>
            <numerusform>%n zbývají</numerusform>
            <numerusform>%n zbývá</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Vše je nastaveno. Nic tu na vás nečeká.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Stiskněte řádek, abyste si přečetli, k čemu slouží, a otevřeli místo, kde se nastavuje.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Přejít tam</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Běží</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Čeká na jiný modul</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Závisí sám na sobě</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nespustil se</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Soubor modulu chybí</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduly</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Vše, co tento telefon dělá, patří k některému z nich. Vypnutí se projeví okamžitě a to, co modul už uložil, ponechá na svém místě.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Stiskněte klávesu…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Všude</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Na této kombinaci je už jiná zkratka.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klikněte na zkratku a stiskněte kombinaci; dalším kliknutím — nebo stiskem Escape — ji vymažete. „Všude“ převezme kombinaci od zbytku pracovního prostředí.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Spustit telefon po přihlášení</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Spustit minimalizovaný, bez okna</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon, který se spouští s relací, přijímá hovory od chvíle, kdy si sednete.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zavření</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Nechat telefon běžet i po zavření okna</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zavřené okno neznamená zavěšený telefon: hovory dál přicházejí a ikona v oznamovací oblasti okno vrátí. Když to vypnete, zavřením okna se telefon ukončí.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zavřené okno neznamená zavěšený telefon: hovory dál přicházejí a telefon čeká minimalizovaný na hlavním panelu. Když to vypnete, zavřením okna se telefon ukončí.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Odkazy na hovory</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Tento telefon otevírá odkazy tel:, callto: a sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonní čísla na webových stránkách otevírá %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Telefonní čísla na webových stránkách na tomto počítači nic neotevírá.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Otevírat odkazy na hovory tímto telefonem</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Volat hned, bez stisknutí Zavolat</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Číslo, na které kliknete, se objeví v číselníku a čeká tam. Zapněte to, chcete-li ho vytočit hned, jak dorazí.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Nabídka aplikací</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Zobrazovat telefon v nabídce aplikací</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Položka spouští tento soubor z místa, kde je teď. Když ho přesunete, telefon položku při příštím spuštění opraví; když ho smažete, pracovní prostředí ji přestane nabízet.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Jak má telefon vypadat?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>V každém uspořádání jsou stejná okna — liší se jen tím, kde stojí.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Změnit to můžete kdykoli v Nastavení v oddílu Vzhled.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Ponechat toto</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Použít toto a restartovat</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompaktní</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Jedno okno</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Dvě okna</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Lišta u okraje</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Jen oznamovací oblast</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Více oken</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Databázi nelze přečíst</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Začít znovu</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Databázi tohoto telefonu vytvořila jiná verze a tato ji neumí přečíst. Převést ji nelze.

Začít znovu znamená vytvořit prázdnou. Databáze, kterou vytvořila novější verze, se ponechá přejmenovaná v %1, aby ji ta verze mohla znovu použít; jakákoli jiná se vyprázdní i se všemi kontakty a všemi hovory v historii, a to nelze vrátit zpět. Samotných hovorů se to netýká.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Některá nastavení nelze přečíst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Soubor nastavení nešlo přečíst celý: může být poškozený, nebo ho zapsala novější verze telefonu. Co přečíst šlo, se používá, a zbytek je jako u nového telefonu.

Původní soubor je uložen jako %1 v %2. Chcete-li se k němu vrátit, ukončete telefon a přejmenujte ho na settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Je k dispozici nová verze</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizovat hned</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Stáhnout balíček</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Verze %1 je připravena k instalaci. Telefon se do ní restartuje.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Je k dispozici verze %1. Toto sestavení je nainstalováno z balíčku, proto se nová verze instaluje stejně jako tato.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Hovor se nepodařilo zapsat do historie</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Data telefonu se nepodařilo zapsat, nejspíš proto, že je disk plný. Hovor se uchová i s tím, jak dlouho trval a jak skončil, a do historie se zapíše, jakmile bude místo.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Nastavení se nepodařilo uložit</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Disk s nastavením je plný. Změny se používají, ale zatím nejsou uložené: uloží se, jakmile bude místo, a ztratí se, pokud se telefon předtím zastaví.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Soubor nastavení se nepodařilo zapsat. Změny se používají, ale zatím nejsou uložené: telefon to zkouší znovu každých několik sekund a změny se ztratí, pokud se předtím zastaví.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Databázi tohoto telefonu nelze přečíst: soubor je poškozený, nebo to není databáze.

Začít znovu znamená vytvořit na jejím místě prázdnou: všechny kontakty a všechny hovory v historii zmizí, a to nelze vrátit zpět. Samotných hovorů se to netýká.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Spouštění…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Zvuk a zásobník SIP se nepodařilo spustit, proto tento telefon nemůže volat: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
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
        <translation>Zatím není registrovaná žádná linka.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Není zapnutý žádný účet, takže není linka, ze které by šlo volat.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Tento řádek nemá číslo, na které by šlo zavolat zpět.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Probíhá tolik hovorů, kolik tento telefon zvládne.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Účet, ze kterého by se volalo, už neexistuje.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Malá písmena, číslice a spojovníky. Právě toto ukládá vše ostatní, proto ho nelze volně měnit od chvíle, kdy na něj odkazuje nějaký rozhovor.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kód: %1 — pevný, protože na něj rozhovory už odkazují. Název výše lze volně měnit.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Co se sdělí modelu</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Co to znamená</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Posílá se doslova, před pokynem. Když pole vyprázdníte, nic takového se neposílá; když položku smažete, pošle se místo toho to, co bylo dodáno s programem.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Tato věta se předá modelu spolu s názvem, proto napište, co by vedlo ke správné odpovědi, a ne jak se položka jmenuje.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Závažnost</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Jakou závažnost výskyt dostane, když model neuvede jinou.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Smazáno</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Smazaná položka se už nenabízí ani nepředává modelům. Rozhovory, které ji už nesou, ji dál zobrazují.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Tato položka byla dodána s programem a její název je přeložený. Když zde slova změníte, stanou se vašimi a přestanou se řídit jazykem rozhraní.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Odesílá se vždy</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>V rozšířeném režimu se odesílá také</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Neodesílá se nikdy, v žádném režimu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Hlášení</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozšířené</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základní</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Co se hlásí</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Tento program nám posílá krátké hlášení o sobě, abychom věděli, které verze a které systémy dál podporovat. Zde je přesně popsáno, co to znamená, a změnit to můžete kdykoli v Nastavení v oddílu O aplikaci.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Chcete-li pokračovat, dočtěte až do konce.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Vytváří</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Čím se odpověď stane. Jednořádkové shrnutí se objeví v seznamu rozhovorů vedle volajícího; kategorie rozhovor zařadí; štítky a varovné signály se dostanou do svých slovníků a do filtrů.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Tvar odpovědi</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Tvar určuje, na co se model ptá a jak se odpověď vykreslí. Slova, kterými se ptá, jsou na řádku „%1“ v části Slovníky → Instrukce.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Tvar určuje, na co se model ptá a jak se odpověď vykreslí. Když ho změníte, stejný pokyn se vrátí jako odstavec, seznam nebo tabulka.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Poslat také</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Přidává se za vlastní slova tvaru a větu o jazyce, v uvedeném pořadí. Vlastní napište v části Slovníky → Instrukce — „odpovídej stručně“, „nikdy neuváděj cenu“ — a každý pokyn, u kterého je zaškrtnete, je použije.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Rozpoznávač</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Žádný zdejší rozpoznávač neumí poslouchat rozhovor, zatímco probíhá. Přidejte jej v oddílu Přepis a stiskněte Vyzkoušet — žádný nefunguje, dokud nemá adresu nebo klíč.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kdy replika skončila</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šest rozpoznávačů hlásí, kde replika končí, a čtyři ne. Vlastní odpověď rozpoznávače se tam, kde ji nemá, vrací k pauze, a proto je to volba, kterou je dobré nechat zapnutou.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Rozpoznávat i mou stranu</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druhá relace u téhož rozpoznávače za dvojnásobnou cenu. Vaše slova se objeví ve sloupci a v tom, co se sdělí modelu, ale nikdy se na ně model neptá.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Role — čím model je</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Pokyn</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Necháte-li pole prázdné, model se na nic neptá — slova se zobrazují, jak přicházejí, a platí se jen za rozpoznávač.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Můžete použít: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Odpovídat v jazyce</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kód jazyka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Doplňky</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Na každém řádku jedno název = hodnota — například temperature = 0.7. Pro tento pokyn mají přednost před hodnotami modelu.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Shrnutí</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Jednořádkové shrnutí</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Úkoly</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Témata</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Jména a čísla</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Otázka k hovoru</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Něco vlastního</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Živý suflér</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Odstavec</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Seznam úkolů</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kódy ze slovníku</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Skóre se zdůvodněním</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kritéria posuzovaná jedno po druhém</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Výskyty se slovy a okamžikem</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odpověď s tím, o co se opírá</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON vlastního tvaru</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Jazyk, kterým se mluvilo</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Jazyk tohoto programu</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Vždy jeden jazyk</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Číslo nebo adresa</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Přepojit hned</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Nejdříve se zeptat</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Nebo jej předat hovoru, který už máte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Přepojit %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Přepojit %1</translation>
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
        <translation>Nahrávání. Volá %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Nahrává se %n rozhovor</numerusform>
            <numerusform>Nahrávají se %n rozhovory</numerusform>
            <numerusform>Nahrává se %n rozhovorů</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Nahrávání: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Zachytávání: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Volá %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Přidrženo: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V hovoru s %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon je vypnutý</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Není nastavený žádný účet</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nepřipojeno: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Připojování…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linka připojena; %1 ne</numerusform>
            <numerusform>%n linky připojeny; %1 ne</numerusform>
            <numerusform>%n linek připojeno; %1 ne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linka připojena</numerusform>
            <numerusform>%n linky připojeny</numerusform>
            <numerusform>%n linek připojeno</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Zastavit zachytávání %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Zahájit zachytávání</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Jiná aplikace</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Vytočit…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Skrýt telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Zobrazit telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakty…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Historie hovorů…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Přidržet</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zrušit ztlumení</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovat v nahrávání</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastavit nahrávání</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Přepojit…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojit s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojit vše</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělit</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavěsit</translation>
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
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon stále běží</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Hovory dál přicházejí. Ikona zde okno vrátí a v Nastavení → Spuštění to lze vypnout.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Otevřít oddíl</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nic není otevřené. Zvolte oddíl ze seznamu pod telefonem.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nic není otevřené. Zvolte oddíl tlačítkem na konci karet.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nic není otevřené. Zvolte oddíl z nabídky telefonu v oznamovací oblasti.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nic není otevřené. Otevřete okno tlačítky na telefonu.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Schůzka v %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>nízká</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>nehodnoceno</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>splněno</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slabé</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nesplněno</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Zatím není nastavený žádný jazykový model. Přidejte ho v Nastavení v oddílu Zpracování.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Všechny pokyny jsou vypnuté. Zapněte některý v Nastavení v oddílu Zpracování.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odpověď</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Jazykový model</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 odpověděl, ale ne v podobě, kterou tento prompt žádá. Zvolte model, který umí odpovídat v JSON, v Nastavení → Zpracování.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>To, co se vrátilo z %1, nebyla odpověď jazykového modelu: jeho adresa možná vede jinam. Zkontrolujte adresu v Nastavení → Zpracování; u většiny služeb končí na /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 neodpověděl: %2. Zkontrolujte jeho adresu, klíč a model v Nastavení → Zpracování.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>příchozí</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>odchozí</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>tento telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>jiná aplikace</translation>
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
        <translation>Když %1, pak %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Hledat v:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Typ souboru:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>přepisuje se</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>dotaz na model</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>Probíhá %n přepis</numerusform>
            <numerusform>Probíhají %n přepisy</numerusform>
            <numerusform>Probíhá %n přepisů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>Připravuje se %n odpověď</numerusform>
            <numerusform>Připravují se %n odpovědi</numerusform>
            <numerusform>Připravuje se %n odpovědí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n selhala</numerusform>
            <numerusform>%n selhaly</numerusform>
            <numerusform>%n selhalo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Vyžaduje modul „%1“, který selhal</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Vyžaduje modul „%1“, který není nainstalován</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Vyžaduje modul „%1“, který neběží</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Nepodařilo se ho spustit</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Modul s názvem „%1“ neexistuje</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflér je vypnutý. Nastavení → Suflér.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Žádný zdejší rozpoznávač neumí poslouchat, zatímco někdo mluví. Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Není co spustit. Nastavení → Suflér a přidejte asistenta.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Čeká se na přijetí hovoru.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 za poslech, %2 za dotazy</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (odhad)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Měsíční rozpočet na modely je vyčerpán. Slova přicházejí dál; návrhy se zastavily.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Měsíční rozpočet na rozpoznávače je vyčerpán. Tento suflér se zastavil na konci poslední repliky.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Rozpoznávač nezačal poslouchat. Zkontrolujte jeho adresu pro živý přenos a model v Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Rozpoznávač, který tento pokyn uvádí, teď nemůže poslouchat: je vypnutý, nebo neumí poslouchat, zatímco někdo mluví. U pokynu zvolte jiný v Nastavení → Suflér.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Žádný zdejší rozpoznávač neumí poslouchat rozhovor, zatímco probíhá. Přidejte jej v Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Druhé straně je to nutné nejdříve oznámit. Začněte tento rozhovor nahrávat, nebo změňte, co o souhlasu říká Nastavení → Nahrávání.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tentokrát se nevrátil žádný návrh. Slova dál přicházejí.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tento rozhovor už v knihovně není. Zvolte jiný.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>V tomto souboru není zvuk, který by tento telefon uměl přečíst. Přijímá mp3 a wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Jedna místnost, takže suflér vše slyší jako druhou stranu.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Řečeno</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [chybí %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odpovědi</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Klíč pro %1 se nepodařilo uložit do klíčenky, proto služba nemá žádný klíč.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (na vašem vlastním počítači)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na vašem vlastním počítači)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na vašem vlastním počítači)</translation>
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
        <translation>Kompatibilní s OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Kompatibilní s OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Dotazování…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odpověděl a nabízí %n model.</numerusform>
            <numerusform>Odpověděl a nabízí %n modely.</numerusform>
            <numerusform>Odpověděl a nabízí %n modelů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odpověděl. Tento rozpoznávač nemá žádný model na výběr.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odpověděl. Své modely nevypisuje — zadejte název.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nic neodpovědělo.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odmítnuto: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Rozhovory %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdy</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Protistrana</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Shrnutí</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>příchozí</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>odchozí</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kód tvoří malá písmena, číslice a spojovníky — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Tento kód už v seznamu používá jiná položka.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Údaj o spuštění aplikace, verze a jazyk rozhraní</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Verze operačního systému, národní prostředí, země a časové pásmo</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Počítadla hovorů a zachycených rozhovorů</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Výrobce a verze připojené ústředny, nikdy adresa</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Kolik kroků přehledu je hotovo a zvolené rozvržení</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Čísla, která jste vytočili nebo ze kterých vám volali</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Účty, hesla ani nic z klíčenky</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakty, rozhovory, přepisy ani nahrávky</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Nic z toho, co jste napsali, ani žádná soukromá data na tomto počítači</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Každá instalace si vytvoří jeden náhodný identifikátor, aby bylo možné hlášení od téže kopie programu rozpoznat jako jedno. Není odvozen z ničeho, co se týká vás nebo vašeho počítače, a nikoho nepojmenovává — ale protože trvá, lze hlášení, která nese, navzájem propojit. Proto jsou pseudonymní, a ne anonymní, a raději to řekneme, než abychom je mylně nazývali anonymními.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Základní hlášení má za základ oprávněný zájem: vědět, které verze se používají, je to, co umožní, aby se oprava dostala k lidem, kteří ji potřebují. Vše, co přidává rozšířené hlášení, je tam proto, že jste si to zvolili, a zde to můžete kdykoli změnit.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Konec protokolu, asi %1 kB, a poslední hlášení o pádu, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Konec protokolu, asi %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Zatím ne — na oznámení zatím nikdo neodpověděl.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Přijal %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Žádný server ho nepřijal.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Děkujeme — vaše zpráva byla odeslána.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Zprávu se teď nepodařilo odeslat. Nic se neztratilo — zkuste to znovu za chvíli.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Rozhodne rozpoznávač</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po pauze</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Jen když požádám</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Zástupný symbol {{%1}} neexistuje. Ty, které existují, jsou pod polem.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopie)</translation>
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
        <translation>živě</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Není nastavený žádný rozpoznávač, nebo je zvolený vypnutý. Nastavení → Přepis.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Zvuk tohoto rozhovoru už tu není, takže není co poslat.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nepodařilo se to zařadit do fronty. Do databáze nahrávek možná nelze zapisovat.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Protistrana</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Všichni</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Rozpoznávač</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 nedokázal přepsat tento rozhovor: %2. Zkontrolujte jeho adresu, klíč a model v Nastavení → Přepis.</translation>
    </message>
</context>
</TS>
