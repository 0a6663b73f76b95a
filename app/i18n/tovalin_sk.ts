<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefón sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Celý záznam je v %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Zhrnutie</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>V skratke</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Úlohy</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Témy</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Spomenuté</translation>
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
        <translation>Preklad</translation>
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
        <translation>Iné</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>ktorákoľvek z nich</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Len ak platí všetko z tohto</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Čo</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Ako</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Ktoré</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Koľko</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Odstrániť túto podmienku</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Pridať podmienku</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pokyn</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Štítok</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuté</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>prepísať ho</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>opýtať sa modelu</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>dať mu štítok</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>zastaviť a nespúšťať ďalšie pravidlá</translation>
    </message>
    <message>
        <source>is</source>
        <translation>je</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nie je</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>obsahuje</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>je aspoň</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>je najviac</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>existuje</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategória</translation>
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
        <translation>smer</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>účet</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>dĺžka v sekundách</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>hovorený jazyk</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>hodina začiatku</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>odkiaľ prišiel</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Prichádzajúci hovor · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Prichádzajúci hovor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmietnuť</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Nahráva sa %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Povedzte ostatným, že nahrávate. Tento telefón to za vás ohlásiť nevie.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Pripojené</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Pripája sa…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Odpája sa…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepripojené</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>free</source>
        <translation>voľná</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>zvoní</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>v hovore</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linka nie je registrovaná</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>pýta sa ústredne</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>ústredňa také číslo nemá</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>ústredňa stav tejto linky neoznámi</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>ústredňa neodpovedá</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Server odmietol toto používateľské meno alebo heslo.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Server tento účet odmietol. Skontrolujte heslo a či sa účet smie odtiaľto registrovať.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Server tento účet nepozná.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Server sa nepodarilo zastihnúť. Skontrolujte adresu, port a svoju sieť.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Adresu servera sa nepodarilo nájsť. Skontrolujte, či v nej nie je preklep.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Server je dočasne nedostupný.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Certifikát servera sa nepodarilo overiť. Ak si ho správca servera vytvoril sám, zrušte v nastaveniach servera voľbu Overiť certifikát.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Niečo v týchto nastaveniach nie je platné.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Heslo k tomuto účtu sa nepodarilo načítať zo zväzku kľúčov. Odomknite ho a pripojte sa znova.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Server odmietol pripojenie z neznámeho dôvodu.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (a %n ďalší účet)</numerusform>
            <numerusform>%1: %2 (a %n ďalšie účty)</numerusform>
            <numerusform>%1: %2 (a %n ďalších účtov)</numerusform>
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
        <translation>Volá sa…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Zvoní…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Prichádzajúci hovor</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Podržaný</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Podržaný druhou stranou</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>V konferencii</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>V hovore</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Prepojený</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Obsadené</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odmietnutý</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Prijatý inde</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Bez odpovede</translation>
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
        <translation>Také číslo tu nie je</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nepovolené</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Žiadny spoločný zvukový formát</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Server ho nedokázal spojiť</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nepodarilo sa zastihnúť</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Žiadny mikrofón ani reproduktory</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nepodarilo sa spojiť</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Hovor ukončený</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 je obsadené. Ste späť v hovore.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 neexistuje. Ste späť v hovore.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 neodpovedá. Ste späť v hovore.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Váš server nikdy neoznámil, čo sa s týmto prepojením stalo, čo je chyba na jeho strane. Hovor je späť u vás a prepojenie sa ešte môže uskutočniť.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Prepojenie sa nepodarilo. Ste späť v hovore.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>čaká sa na linku</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>ďalší pokus o %n sekundu</numerusform>
            <numerusform>ďalší pokus o %n sekundy</numerusform>
            <numerusform>ďalší pokus o %n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Pokus %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Žiadna sieť</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Čaká sa na odomknutie zväzku kľúčov</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Zachytil sa rozhovor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teraz nie</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Túto aplikáciu nahrávať vždy</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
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
        <translation>Volať</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Hovor sa prijíma z baneru a ovláda z oblasti oznámení.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Hovor sa prijíma a ovláda na lište pozdĺž okraja obrazovky.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Hovor sa prijíma a ovláda v okne telefónu.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Volá sa o %n s…</numerusform>
            <numerusform>Volá sa o %n s…</numerusform>
            <numerusform>Volá sa o %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Nerušiť — prichádzajúce hovory sa odmietajú</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnúť</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Viac</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1“ nie je limit, ktorý sa dá uložiť. Zadajte číslo väčšie ako 0 alebo nechajte pole prázdne, ak nechcete žiadny limit; limit zostáva, aký bol.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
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
        <translation>Pridať do ponuky?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Tento telefón je jeden súbor a pracovné prostredie ho dvojitým kliknutím nespustí. Položka v ponuke aplikácií vám ho umožní nájsť tam, kde nájdete aj svoje ostatné programy.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Neskôr to môžete zmeniť v Nastaveniach, v sekcii Spustenie.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Cesta je v schránke</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Tento mesiac sa nič nespracovalo.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limit bol dosiahnutý, takže pravidlá sa zastavili až do konca mesiaca. O veci sa stále môžete požiadať sami.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikácia</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Hlavné okno, nastavenia, ikony atď.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tlačidlá</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tlačidlá vedľa číselníka a kontrolky na nich</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytávanie</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Nahrávanie rozhovoru, ktorý prebieha v inej aplikácii</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Záznam SIP, štatistiky médií a počítadlá</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adresár</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresár kontaktov</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrácia</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Lokálne API a webhooky</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Úložisko médií</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Knižnica rozhovorov a ako dlho sa uchovávajú</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Pokyny a pravidlá, ktoré ich spúšťajú</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Šepkár</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Počúvanie prebiehajúceho rozhovoru a návrhy</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Nahrávanie hovorov a upozornenie druhej strany</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, účty, hovory, číselník a história hovorov</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokálna databáza</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Databáza slúžiaca ako lokálne úložisko</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Slovníky</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategórie, štítky a varovné signály — kódy, na ktoré odkazuje všetko ostatné</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Rozpoznávače, front, ktorý ich poháňa, a prepisy, ktoré vytvárajú</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Rozhranie v prehliadači</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Niektoré funkcie v lokálnom prehliadači</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>V tomto okne nie je číselník. Modul, ktorý ho zobrazuje, je vypnutý.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresa pre prepisy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Napríklad: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresa pre šepkára</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Ak je prázdne, odvodí sa z adresy vedľa.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Šepkár potrebuje, aby to bolo vyplnené.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kľúč</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Otestovať</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model pre prepisy</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Tento model odpovedá slovami bez časov: prepis sa dá čítať, ale nie je rozdelený na riadky a pri prehrávaní sa nič nezvýrazňuje.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model pre šepkára</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Ak je prázdne, neodošle sa žiadny názov modelu. Tento dodávateľ zverejňuje %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Ak je prázdne, neodošle sa žiadny názov modelu.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Predvolený pre prepisy</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Použiť ako predvolený</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Predvolený pre šepkára</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Skryť rozšírené nastavenia</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Rozšírené nastavenia</translation>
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
        <translation>Limit odpovede</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limit kontextu</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Súbežné požiadavky</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limit odosielania</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limit dĺžky</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Medzera medzi replikami</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Prevádzkový bod</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Žiadať JSON ako parameter</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Žiadať, kedy bolo každé slovo vyslovené</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Posielať obe strany oddelene</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Žiadať, kto hovorí</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Písať čísla číslicami</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresa operácií</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Ukončiť odpoveď po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Spojiť krátke odpovede v rámci</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Najdlhšia odpoveď</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Ako veľmi smie model meniť svoje formulácie. Nula znamená vždy rovnakú odpoveď na rovnaký rozhovor, čo chce zhrnutie, ktoré môže niekto kontrolovať. Pre model, ktorý ju neprijíma, nechajte pole prázdne.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Najviac, čo smie model napísať v jednej odpovedi. Pre model, ktorý má rozhodnúť sám, nechajte pole prázdne.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Najviac, čo smie model napísať v jednej odpovedi. Tento poskytovateľ to vyžaduje, preto pole nemôže zostať prázdne.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Koľko podľa tohto telefónu model dokáže prečítať naraz. Modelu sa nič neoznamuje: na toto sa skráti dlhý rozhovor, aby sa zmestil.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Koľko požiadaviek bude mať tento telefón rozbehnutých súčasne.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Najväčší súbor, ktorý tento telefón odošle, v bajtoch. Väčšia nahrávka sa odmietne pred odoslaním, nie až po ňom.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Najdlhšia nahrávka, ktorú tento telefón odošle, v sekundách. Nula znamená, že to telefón určí sám: niektoré modely uvádzajú vlastný limit a dlhšia nahrávka sa odošle po častiach.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Toto je vlastné nastavenie telefónu. Rozpoznávač, ktorý vráti slová s rečníkom pri každom a bez replík, necháva na niekom, aby rozhodol, aké dlhé ticho jednu ukončí, a toto je to číslo, v milisekundách.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Vlastné slovo poskytovateľa pre to, ako usilovne má pracovať. Ak chcete použiť to, čo je nastavené v účte, nechajte pole prázdne.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Prepis s nimi sleduje zvuk. Bez nich sa riadok stále dá čítať, ale pri prehrávaní sa nič nezvýrazňuje.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Hovor nahraný tu má dvoch ľudí na dvoch kanáloch a ich oddelenie povie rozpoznávaču, kto čo povedal. Vypnite to pre server, ktorý tvrdí, že to dokáže, a nedokáže.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kto povedal ktorý riadok. Tam, kde obe strany prichádzajú už ako dva kanály, toto pomenuje ľudí v jednom z nich.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Sumy, dátumy a telefónne čísla sa vrátia tak, ako sa píšu, nie vypísané slovami, ako boli vyslovené. Ak chcete zachovať každé slovo tak, ako zaznelo, vypnite to.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Len pre token IAM osobného účtu, ktorý nepatrí do žiadneho priečinka. Kľúč API servisného účtu už nesie svoj vlastný, takže toto môže zostať prázdne. Ak je nastavené, názov modelu bez priečinka sa doň doplní.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Kde sa na odovzdané rozpoznávanie pýta, kým nie je hotové. Vlastná adresa Yandexu, pokiaľ vaše nasadenie nemá inú.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po takom dlhom čase bez nových slov šepkár odpoveď ukončí: je to jediná hranica pri rozpoznávači, ktorý žiadne vlastné neoznačuje, a poistka pri takom, ktorý ich označuje a potom prestane. Ak je prázdne, použije sa kratšia predvolená hodnota šepkára.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Niektoré rozpoznávače rozdelia jednu vetu na niekoľko krátkych odpovedí. Krátka odpoveď počká takto dlho, či k nej nepatrí ďalšia, a obe sa zobrazia ako jedna. Ak je prázdne, každá sa zobrazí hneď, ako príde.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Rozpoznávač, ktorý si sám určuje frázy, môže spojiť niekoľko minút porady dokopy. Po tomto počte slov šepkár ukončí odpoveď pri najbližšej pauze. Ak je prázdne, čaká sa na rozpoznávač, nech to trvá akokoľvek dlho.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Oblasť</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 toto nastavenie neprijíma, takže sa nič neodošle.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dvojpísmenový kód jazyka podľa ISO 639-1. Ak necháte pole prázdne, rozhodne rozpoznávač, čo je správne, pokiaľ vaše hovory nie sú v jazyku, ktorý stále zle počuje.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Doplnky</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jeden pár názov = hodnota na riadok — napríklad top_p = 0.9 — odovzdaný modelu tak, ako je. Nechajte prázdne, pokiaľ server, ktorý používate, niečo nedokumentuje.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jeden pár názov = hodnota na riadok — napríklad vad_filter = true — odovzdaný rozpoznávaču tak, ako je. Nechajte prázdne, pokiaľ server, ktorý používate, niečo nedokumentuje.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Čakanie, minúty</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Ak toto necháte prázdne, čakanie sa vypočíta z dĺžky každej nahrávky, čo by mala urobiť takmer každá inštalácia. Nastavte ho tam, kde viete, že váš počítač je pomalší.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena za minútu</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Koľko si tento rozpoznávač účtuje za minútu živého zvuku, podľa jeho cenníka. Šepkár ukazuje, koľko relácia stála, a zastaví sa pri mesačnom strope, ktorý nastavíte v sekcii Šepkár; ak tu nič nie je, uvedie, že suma je odhad, namiesto toho, aby ju ukázal.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena vstupu za milión</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena výstupu za milión</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Pre model na vašom vlastnom počítači ich nechajte prázdne: jeho chod nič nestojí a prehľad nákladov za tento mesiac to tak aj uvedie. Ceny sú poskytovateľove vlastné — skopírujte ich z jeho cenníka.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Tento mesiac: %1 tokenov, v %n požiadavke, bezplatne.</numerusform>
            <numerusform>Tento mesiac: %1 tokenov, v %n požiadavkách, bezplatne.</numerusform>
            <numerusform>Tento mesiac: %1 tokenov, v %n požiadavkách, bezplatne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Tento mesiac: %1, v %n požiadavke.</numerusform>
            <numerusform>Tento mesiac: %1, v %n požiadavkách.</numerusform>
            <numerusform>Tento mesiac: %1, v %n požiadavkách.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Volá %1. Ukončením sa hovor odmietne.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Ste v hovore s %1. Ukončením sa hovor zavesí.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Zachytáva sa %1. Ukončením sa nahrávanie zastaví.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Ukončiť telefón?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ešte nie je pripojené, takže hovor sa nedal uskutočniť.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nie je zapnutá žiadna linka, z ktorej by sa dalo volať.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Na tomto tlačidle nie je žiadne číslo.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Prebieha toľko hovorov, koľko tento telefón unesie.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Hovor sa nepodarilo uskutočniť.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disk je plný: nahrávanie sa zastavilo. To, čo sa nahralo, je uložené v knižnici.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Nahrávanie sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Nenahráva sa: na disku je voľných %1 a nahrávanie potrebuje viac než %2. Uvoľnite miesto alebo znížte prah miesta na disku v Nastaveniach.</translation>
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
        <translation>Kopírovať číslo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Prehľad</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhľad</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spustenie</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduly</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>História hovorov</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Hovory a ich ovládanie</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nový hovor</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Koniec hovoru</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Zmena stavu hovoru</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Táto zostava nemá adresu aktualizácií, takže sa nikdy nepýta. Zostavy zverejnené na webovej stránke ju majú.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Hľadá sa…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Máte najnovšiu verziu.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Je k dispozícii verzia %1. Nič sa nestiahne, kým o to nepožiadate.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Je k dispozícii verzia %1. Táto kópia bola nainštalovaná z balíka, takže nová sa inštaluje rovnako.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Sťahuje sa verzia %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Verzia %1 je pripravená. Telefón sa zavrie a znova spustí.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Žiadny server aktualizácií neodpovedal.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ešte neskontrolované.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzia %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Webová stránka: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentácia: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Krajina</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Neuvedená</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Zistiť automaticky</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Pomôže nám to vybrať najlepší server aktualizácií a sprístupní jazykové a hlasové služby prevádzkované vo vašej krajine.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizácie</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Tento počítač je online, takže sa nepodarilo zastihnúť samotné servery. Môže pomôcť uviesť vyššie, v ktorej krajine sa tento telefón nachádza: možno je niektorý bližšie k vám.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Naposledy skontrolované %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Skontrolovať aktualizácie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Získať balík</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Nainštalovať a reštartovať</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nová verzia je stiahnutá. Inštalácia reštartuje telefón, preto čaká na vás: stlačte tlačidlo vyššie, keď nič neprebieha.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Čo sa zmenilo</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Hľadať aktualizácie automaticky</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Raz denne a krátko po spustení telefónu. Vyžiada si od servera jeden malý súbor a nič sa nestiahne ani nenainštaluje bez vášho súhlasu.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Odosiela sa správa…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Odoslať telemetriu teraz</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Spätná väzba</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Predmet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresa pre odpoveď</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Obe sú nepovinné. Bez adresy nie je ako odpovedať.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Priložiť záznam</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odosiela sa…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Zostavené s</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Každá sa používa podľa licencie uvedenej vedľa nej. Ak súčasť ponúka niekoľko licencií, platí tá uvedená.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Rozloženie</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Každé usporiadanie obsahuje rovnaké okná; líši sa len tým, kde stoja. Pri zmene sa telefón zavrie a znova otvorí.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Použiť a reštartovať telefón</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Nie počas prebiehajúceho hovoru.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Zmeniť rozloženie?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reštartovať</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefón sa zavrie a znova otvorí v usporiadaní %1. Nič z toho, čo ste nastavili, sa nestratí.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Lišta stojí pozdĺž horného okraja tohto displeja.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Len rozhranie. Jazyk, ktorým sa hovorí v hovore, je samostatné nastavenie a nájdete ho pri prepisoch.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motív</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Obe sa prejavia hneď, v hovore aj mimo neho.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Obrázky na tlačidlách hovoru. Vec vkusu: obe hrúbky sú tie isté kresby a veľkosť mení, ako veľké sa kreslia, nie ktorá kresba sa použije.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Karta hovoru</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Karta môže ukazovať, čo počuje, v oboch smeroch.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Prichádzajúce hovory</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Len keď telefón už nie je pred vami. Vyzváňací tón a farba ikony patria telefónu, nie oznámeniu, a ozvú sa bez ohľadu na toto nastavenie.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po hovore</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Skončený hovor hneď zmizne a klávesnica sa okamžite vráti.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Skončený hovor zostane na obrazovke %n sekundu, dosť dlho na prečítanie, ako skončil, a potom sa vráti klávesnica.</numerusform>
            <numerusform>Skončený hovor zostane na obrazovke %n sekundy, dosť dlho na prečítanie, ako skončil, a potom sa vráti klávesnica.</numerusform>
            <numerusform>Skončený hovor zostane na obrazovke %n sekúnd, dosť dlho na prečítanie, ako skončil, a potom sa vráti klávesnica.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Názov (nepovinné)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa servera</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Skryť nastavenia servera</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Nastavenia servera</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Overovací používateľ</translation>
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
        <translation>Overiť certifikát</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Zrušte len pre server, ktorého správca si certifikát vytvoril sám. Spojenie zostane šifrované, ale ktokoľvek medzi vami a serverom by sa mohol za server vydávať.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Šifrovanie hovorov</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifruje zvuk hovorov v tomto účte (SRTP). Voľba Vyžadované odmietne hovor, ktorý server nezašifruje.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Odchodzí proxy server</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrátor</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Opätovná registrácia, sekundy</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tóny klávesnice</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Prijímanie</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Prijímať automaticky</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Najprv zvoniť, sekundy</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Od 1 do %1 sekúnd. Ak chcete prijať hneď, bez zvonenia, nechajte oneskorenie prázdne. Hovor, ktorý príde, keď už v hovore ste, vždy zvoní a čaká na vás.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Odstrániť tento účet?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni a jeho heslo sa vyberie odvšadiaľ, kde ho tento telefón uchovával. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Začať odznova?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Všetky kategórie, štítky, varovné signály a pokyny zmiznú — tie, ktoré ste napísali, aj tie, ktoré ste zmenili — a nahradia ich tie, ktoré prišli s programom. To, do čoho sú vaše rozhovory už zaradené, aké štítky a varovné signály majú, zostane nedotknuté, ale kód, ktorý ste pridali, už v zoznamoch nebude. Obnovenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Odstrániť túto položku?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Rozhovory už nesú %1, preto sa skryje, nie zahodí: už sa neponúka ani neodovzdáva modelom a rozhovory, ktoré ju majú, ju naďalej ukazujú. Ak ju chcete znova nájsť, zapnite Zobraziť odstránené.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni. Zatiaľ na ňu nič neodkazuje, takže nič iné sa nezmení. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Všetky pokyny a všetky pravidlá zmiznú — tie, ktoré ste napísali, aj tie, ktoré ste zmenili — a nahradia ich tie, ktoré prišli s programom. Vaše jazykové modely, vaše slovníky a všetko, čo modely už napísali, zostane nedotknuté. Obnovenie sa nedá vrátiť späť.</translation>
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
        <translation>Popis</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Ukazovať, či je táto linka obsadená</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Najprv vyberte linku: telefón sa na toto číslo pýta ústredne tej linky, preto musí vedieť, ktorej.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Odstrániť toto tlačidlo?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tlačidlo a to, čo sleduje, sa odstráni. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Vymazať záznam?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Všetko, čo sa doteraz zapísalo, zmizne a nedá sa to vrátiť. Vymazanie pred zopakovaním problému urobí súbor čitateľným; vymazanie potom zahodí dôkazy.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Vypnúť %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Tieto ho potrebujú a vypnú sa s ním: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Tieto pobežia ďalej a bez neho urobia menej: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>To, čo už uložili, zostane na svojom mieste. Keď ich znova zapnete, vráti sa to.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Odstrániť tento pokyn?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni. Prišiel s programom a už sa nevráti — ak ho chcete len odložiť, radšej ho vypnite. To, čo už napísal, sa zachová. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni. To, čo už napísal, sa zachová. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Odstrániť tento rozpoznávač?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Odstrániť tento model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni a jeho kľúč sa vyberie odvšadiaľ, kde ho tento telefón uchovával. Prepisy, ktoré vytvoril, sa zachovajú. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni a jeho kľúč sa vyberie odvšadiaľ, kde ho tento telefón uchovával. To, čo už napísal, sa zachová. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Odstrániť toto pravidlo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni. Prišlo s programom a už sa nevráti — ak chcete len, aby prestalo, radšej ho vypnite. Rozhovory, na ktoré už zapôsobilo, si ponechajú, čo urobilo. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni. Rozhovory, na ktoré už zapôsobilo, si ponechajú, čo urobilo. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Vrátiť späť</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Uchováva sa vo zväzku kľúčov tohto počítača, nikdy v súbore nastavení.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Toto pracovné prostredie neponúka zväzok kľúčov, preto sa uchováva v šifrovanom súbore na tomto počítači. Nedá sa prečítať na inom počítači ani v inej inštalácii — a zväzok kľúčov by bol aj tak bezpečnejší, lebo zväzok kľúčov sa dá zamknúť.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Systémový zväzok kľúčov je zamknutý, preto sa to nedá uložiť. Odomknite ho a skúste to znova.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>To, čo tento počítač uchoval, sa nedá prečítať: zapísala to iná inštalácia. Zadajte to znova a uloží sa nanovo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na tomto počítači to nie je kde uchovať, preto sa to nedá uložiť. Budete to musieť zadávať zakaždým.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Prijať hovor</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Podržať alebo obnoviť</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Stlmiť mikrofón</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Zobraziť alebo skryť telefón</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Presunúť telefón do popredia</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nič</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Baner pri oblasti oznámení</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasické</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvonec</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Jemné</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitálne</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Naliehavé</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 už neexistuje, preto telefón zvoní vlastným zvukom. Vyberte ho znova alebo si zvoľte jeden z piatich.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 je priečinok, nie zvuk.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 sa nedá prečítať — skontrolujte, kto ho smie otvoriť.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nie je súbor WAV. Telefón prehráva WAV; MP3 alebo M4A treba najprv previesť.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 je WAV, ktorý telefón nevie prehrať. Prehráva 16-bitový WAV alebo WAV v telefónnej kvalite, mono alebo stereo, s ľubovoľnou vzorkovacou frekvenciou.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 neobsahuje žiadny zvuk.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Táto relácia pracovného prostredia nedovoľuje aplikácii zabrať kláves pre seba, takže to funguje, len keď je telefón aktívny.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Túto kombináciu už používa iná aplikácia. Vyberte inú.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Táto klávesnica taký kláves nemá.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Držte k tomu aj Ctrl, Alt alebo Super — samotný kláves by ste už nemohli písať.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Toto nie je kombinácia, ktorú táto klávesnica dokáže vytvoriť.</translation>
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
            <numerusform>%n rokov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mesiac</numerusform>
            <numerusform>%n mesiace</numerusform>
            <numerusform>%n mesiacov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n deň</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Odmietnuť ako obsadené</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Zvoniť pri druhom hovore</translation>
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
        <translation>Ručne</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Pýtať sa pri každom hovore</translation>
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
        <translation>Ohlásenie</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Tón každých pár sekúnd</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mám ich súhlas</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Vôbec nič</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredná</translation>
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
        <translation>Dve úrovne</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Posuvné stĺpce</translation>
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
        <translation>Polárna žiara</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Svätožiara</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stĺpiky</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálna</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Veľká</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Len chyby</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Chyby a varovania</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Bežné</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Podrobné</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Všetko, so správami SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdny</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtov</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Ako tento počítač</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vyžadované</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ak to server podporuje</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Tento účet potrebuje používateľské meno.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Tento účet potrebuje adresu servera.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port je číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Opätovná registrácia prebieha v odstupe od 30 sekúnd do 24 hodín.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Zalomenia riadkov, tabulátory a iné riadiace znaky nemôžu byť súčasťou účtu.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Zvukový prúd</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Ako správy SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Vo zvukovom prúde (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Odíde, keď skončí hovor na nej</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nepoužíva sa</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepripojené</translation>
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
            <numerusform>%1 · %2 kHz · %n kanálov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predvolené systémom</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nepripojené)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n zmena sa prejaví, keď skončia vaše hovory.</numerusform>
            <numerusform>%n zmeny sa prejavia, keď skončia vaše hovory.</numerusform>
            <numerusform>%n zmien sa prejaví, keď skončia vaše hovory.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n zmena sa prejaví pri vašom ďalšom hovore.</numerusform>
            <numerusform>%n zmeny sa prejavia pri vašom ďalšom hovore.</numerusform>
            <numerusform>%n zmien sa prejaví pri vašom ďalšom hovore.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n zmena sa prejaví pri najbližšom spustení aplikácie.</numerusform>
            <numerusform>%n zmeny sa prejavia pri najbližšom spustení aplikácie.</numerusform>
            <numerusform>%n zmien sa prejaví pri najbližšom spustení aplikácie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Overovací používateľ</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Adresa servera</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registrátor</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Odchodzí proxy server</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 je dlhšie ako 256 bajtov.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registrátor je názov hostiteľa, napríklad sip.example.com, alebo adresa IP, za dvojbodkou s portom, ak ho uvádzate.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Odchodzí proxy server je názov hostiteľa alebo adresa IP s nepovinným portom, alebo jeho adresa sip:.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Adresa servera je názov hostiteľa, napríklad sip.example.com, alebo adresa IP, nič viac.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Žiadna sieť</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Zostáva na starom serveri, kým sa zväzok kľúčov neodomkne a nevymaže staré heslo</translation>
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
        <translation>Zachytávanie iných aplikácií</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikácia</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Spätná väzba</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pridať účet</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Účet je linka SIP, ktorú vám pridelil váš poskytovateľ alebo vaša firma: server, používateľské meno a heslo. Kým nie je niektorý registrovaný, telefón nemôže volať ani prijímať hovory a každý krok nižšie na to čaká. Nastavenia, sekcia Účty.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Stlačte Pridať v hornej časti tej stránky a vyplňte server, používateľské meno a heslo. Bodka vedľa linky po registrácii zozelenie; ak nie, linka ukazuje, čo server odpovedal.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Zavolať</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Jeden odchádzajúci hovor potvrdí naraz tri veci: že účet je registrovaný, že používaný mikrofón je ten, ktorý ste mysleli, a že vás druhá strana počuje.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Zadajte alebo vložte číslo do poľa v hornej časti telefónu — najbezpečnejší je úplný medzinárodný tvar — a stlačte zelené tlačidlo. Na karte, ktorá nahradí klávesnicu, sa hovor podrží, stlmí, prepojí a ukončí.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Prijať hovor</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Prichádzajúci hovor sa ponúkne na karte, ktorá uvádza volajúceho. Keď okno nie je pred vami, rovnaká ponuka príde ako oznámenie s tlačidlom Prijať.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tu nie je čo nastavovať. Oplatí sa nastaviť, ako telefón hovor ohlási — oznámením, presunutím okna do popredia alebo vôbec — na stránke Vzhľad, v časti Prichádzajúce hovory.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Nahrať hovor</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Nahrávka je to, s čím pracuje zvyšok tohto zoznamu: prepisuje sa, zhrnie, označí štítkami a prehľadáva. Nastavenia, sekcia Nahrávanie.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Stlačte Nahrávať na karte prebiehajúceho hovoru. Prvý ovládací prvok na tej stránke určuje, čo sa stane bez pýtania — každý hovor, otázka pri každom alebo len linky, ktoré vyberiete — a zvyšok je to, čo sa druhej strane povie pred začiatkom nahrávania.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Zapnúť zachytávanie</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Rozhovory vedené v Zoome, Teams alebo v prehliadači nie sú hovory tohto telefónu, a predsa ich dokáže nahrať: to, čo počítač prehráva, na jeden kanál a váš mikrofón na druhý. Nič iné na tej stránke nemá účinok, kým toto nie je zapnuté. Nastavenia, sekcia Zachytávanie.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Zaškrtnite Povoliť zachytávanie zvuku. Pod tým: či sa zachytávanie spustí samo, koľko sekúnd pred začiatkom sa zachová a ktoré aplikácie sa nikdy nenahrávajú.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Zachytiť rozhovor</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Zachytený rozhovor sa ukladá, prepisuje a spracúva presne ako vlastný hovor tohto telefónu. Zvuk je horší, lebo sa skladá z dvoch zariadení operačného systému, a nie berie zvnútra hovoru.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Začnite poradu v inej aplikácii. Zachytávanie sa môže začať samo alebo počkať na Nahrávať na lište pod číselníkom. Lišta počas práce kreslí oba kanály, takže príchod každej strany vidíte.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Pomenovať rozhovor</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Zachytený rozhovor sa zaradí pod aplikáciu, v ktorej bol počuť, čo nehovorí nič o tom, o čom bol. Názov je to, čo neskôr ukáže zoznam a vyhľadávanie.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Otvorte okno nahrávok, nájdite rozhovor a stlačte Premenovať v jeho riadku. To, čo zadáte, nahradí názov aplikácie, nebude stáť vedľa neho.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Pridať rozpoznávač</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Rozpoznávač premieňa nahratú reč na text. Môže bežať na tomto počítači alebo vo vašej vlastnej sieti, vďaka čomu zvuk zostane tam, kde je, alebo to môže byť služba inde. Nastavenia, sekcia Prepis.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Pridajte ho na tej stránke: jeho typ, adresu a pri službe kľúč. Otestovať ukáže, či odpovedá, skôr ako sa naň budete spoliehať. Jazyk, ktorým sa hovorí v hovoroch, je samostatné nastavenie, oddelené od jazyka rozhrania.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Prepísať rozhovor</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Prepis je to, čo číta vyhľadávacie pole a čo dostane jazykový model. Bez neho sa nahrávka dá len prehrať.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Otvorte rozhovor v okne nahrávok a stlačte Prepísať, alebo nechajte prepisovať každú nahrávku hneď, ako príde. Trvá to minúty, nie sekundy, a lišta nad zoznamom ukazuje, čo prebieha.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Povoliť šepkára</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Jedno zaškrtnutie rozhoduje, či sa šepkár vôbec dá spustiť, a nič iné na tej stránke nemá účinok, kým nie je zapnuté. Je to samostatné zaškrtnutie, lebo šepkár posiela to, čo hovorí druhá strana, rozpoznávaču hneď počas hovorenia, a účtuje sa po minútach. Nastavenia, sekcia Šepkár.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Zaškrtnite Povoliť používanie šepkára. Pod tým: ktorý rozpoznávač počúva, ktorý model sa pýta a koľko môže každý z nich minúť za mesiac.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Spustiť šepkára</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Šepkár počúva hovor počas neho a zapisuje, čo sa hovorí, každú stranu vo vlastnom stĺpci. Ak sa pokyn na niečo pýta modelu, odpoveď príde vedľa slov — preto sa ho oplatí mať otvorený počas pohovoru alebo ťažkého rozhovoru.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Stlačte Spustiť v okne šepkára, kým prebieha hovor. Je neaktívny, kým nie je rozhovor, rozpoznávač, ktorý môže počúvať, a pokyn, ktorý hovorí, čo robiť s tým, čo počuje, a okno uvádza, čo z toho chýba.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Pridať model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Jazykový model prečíta prepis a napíše, čo z rozhovoru vzišlo: zhrnutie, úlohy, témy, ktoré zahŕňal, a všetko, čo stojí za druhý pohľad. Nastavenia, sekcia Spracovanie.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Model pridajte tak, ako ste pridali rozpoznávač, a nastavte strop, koľko môže minúť. To, na čo sa ho pýta, je pokyn, a pokyny, ktoré prichádzajú s týmto telefónom, sú na tej istej stránke.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Spracovať prepis</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>To, čo model napíše, sa uchováva pri nahrávke a dá sa čítať, kopírovať a exportovať. Vďaka tomu sa oplatí otvoriť dlhý rozhovor aj o rok.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Otvorte rozhovor, ktorý má prepis, stlačte nad ním tlačidlo AI a vyberte pokyn — alebo to nechajte prebehnúť po dokončení každého prepisu. Odpovede stoja v tom istom zozname ako prepis.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Hľadať v tom, čo zaznelo</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Pole nad zoznamom číta prepisy, ako aj názvy a čísla, takže na nájdenie hovoru stačí slovo, ktoré v ňom niekto v marci povedal.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Píšte do poľa nad zoznamom. Ovládacie prvky vedľa neho zužujú to, čo zostane — podľa typu, obdobia, kategórie a značky — a pracujú spolu s vyhľadávaním, nie namiesto neho.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportovať nahrávku</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Rozhovor sa dá uložiť ako zvukový súbor, na poslanie ďalej alebo na uchovanie niekde, kde ho tento telefón nespravuje. Kópia v zozname zostane, kde je, a pravidlá uchovávania na ňu stále platia.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Otvorte rozhovor, stlačte Uložiť kópiu v prehrávači a potom vyberte, kam súbor pôjde.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportovať zhrnutie</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>To, čo model napísal, sa dá uložiť ako samostatný súbor. To sa zvyčajne v skutočnosti posiela ďalej, nie nahrávka.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Otvorte odpoveď, ktorú chcete, vedľa prepisu a stlačte Uložiť ako. Zapíše sa text presne tak, ako je na obrazovke.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Spúšťať s počítačom</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefón, ktorý nebeží, nezvoní. Automatické spustenie ho spustí, keď sa prihlásite, a môže sa spustiť bez okna, v oblasti oznámení. Nastavenia, sekcia Spustenie.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Zaškrtnite Spustiť telefón po prihlásení a aj druhé políčko, ak sa má spustiť bez okna. Nič iné sa na počítači nezmení.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Udržiavať aktuálny</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefón raz denne skontroluje, či je k dispozícii nová verzia, a ak áno, oznámi to. Nič sa nestiahne ani nenainštaluje, kým nepoviete. Nastavenia, sekcia O programe.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Zaškrtávacie políčko je v časti Aktualizácie na stránke O programe, vedľa neho verzia a tlačidlo, ktoré skontroluje hneď.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Posielať rozšírenú správu</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Rozšírená správa pridáva, koľko hovorov a zachytávaní tento telefón spracoval a voči akému druhu ústredne sa registruje. Neobsahuje žiadne číslo, žiadne meno a nič z toho, čo zaznelo. Podľa nej vieme, ktoré systémy treba naďalej podporovať. Nastavenia, sekcia O programe.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Tri úrovne sú na tej stránke a vedľa nich úplný zoznam toho, čo každá posiela. Dá sa to kedykoľvek zmeniť, oboma smermi.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Povedzte nám, čo si myslíte</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>To, čo je zlé, čo chýba a čo vám prekážalo, sa dostane k ľuďom, ktorí telefón vyvíjajú. Je to najkratšia cesta od chyby k oprave.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formulár je v dolnej časti stránky O programe: predmet, správa a, ak chcete odpoveď, adresa. Pošle sa s ním verzia a druh systému, a záznam len vtedy, ak ho priložíte.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Zapnúť modul %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Modul %1 je vypnutý, takže nič v tejto skupine neplatí a nič z nej sa vyššie nezapočítava. Nastavenia, sekcia Moduly.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Zaškrtnite ho na stránke Moduly. Prejaví sa hneď — telefón netreba reštartovať — a kroky, ktoré prináša, sa objavia tu.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentácia</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Prejsť na stránku %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Prehľad</translation>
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
            <numerusform>%n zostáva</numerusform>
            <numerusform>%n zostávajú</numerusform>
            <numerusform>%n zostáva</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Všetko je nastavené. Nič tu na vás nečaká.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Stlačte riadok a prečítajte si, na čo slúži, a otvorte miesto, kde sa nastavuje.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Prejsť tam</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Beží</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnutý</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Čaká na iný</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Závisí sám od seba</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nespustil sa</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámy</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Súbor zásuvného modulu chýba</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduly</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Všetko, čo tento telefón robí, je jeden z nich. Vypnutie niektorého sa prejaví hneď a to, čo už uložil, ponechá na mieste.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Stlačte kláves…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenastavené</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Všade</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Na tejto kombinácii je už iná skratka.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kliknite na skratku a stlačte kombináciu; ďalšie kliknutie — alebo stlačenie Escape — ju vymaže. „Všade“ zaberie kombináciu pre seba v celom pracovnom prostredí.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatické spustenie</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Spustiť telefón po prihlásení</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Spustiť minimalizovaný, bez okna</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefón, ktorý sa spúšťa s reláciou, prijíma hovory od chvíle, keď si sadnete.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zavretie</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Nechať telefón bežať po zavretí okna</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zavreté okno nie je zavesený telefón: hovory stále prichádzajú a ikona v oblasti oznámení okno vráti. Ak toto vypnete, zavretím okna sa telefón ukončí.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zavreté okno nie je zavesený telefón: hovory stále prichádzajú a telefón čaká minimalizovaný na paneli úloh. Ak toto vypnete, zavretím okna sa telefón ukončí.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Odkazy na hovory</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Tento telefón otvára odkazy tel:, callto: a sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefónne čísla na webových stránkach otvára %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Telefónne čísla na webových stránkach na tomto počítači nič neotvára.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Otvárať odkazy na hovory týmto telefónom</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Volať hneď, bez stlačenia Volať</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknuté číslo príde do číselníka a čaká tam. Zapnite toto, ak sa má vytočiť hneď, ako príde.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Ponuka aplikácií</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Zobraziť telefón v ponuke aplikácií</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Položka spúšťa tento súbor z miesta, kde je teraz. Ak ho presuniete, telefón položku opraví pri najbližšom spustení; ak ho odstránite, pracovné prostredie ju prestane ponúkať.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Ako má telefón vyzerať?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Rovnaké okná v každom usporiadaní — líši sa len to, kde stoja.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Dá sa to kedykoľvek zmeniť v Nastaveniach, v sekcii Vzhľad.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Ponechať toto</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Použiť toto a reštartovať</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompaktné</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Jedno okno</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Dve okná</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Okrajová lišta</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Len oblasť oznámení</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Viac okien</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Databázu sa nedá prečítať</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Začať odznova</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Databázu tohto telefónu vytvorila iná verzia a táto ju nedokáže prečítať. Nedá sa nijako preniesť.

Začatím odznova sa vytvorí prázdna. Databáza, ktorú vytvorila novšia verzia, sa ponechá, premenovaná, v %1, aby ju tá verzia mohla znova použiť; každá iná sa vyprázdni, so všetkými kontaktmi a všetkými hovormi v histórii, a to sa nedá vrátiť späť. Samotných hovorov sa to netýka.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Niektoré nastavenia sa nepodarilo prečítať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Súbor nastavení sa nepodarilo prečítať celý: môže byť poškodený alebo ho zapísala novšia verzia telefónu. To, čo sa prečítať dalo, sa používa, a zvyšok je ako na novom telefóne.

Pôvodný súbor je uložený ako %1 v %2. Ak sa k nemu chcete vrátiť, ukončite telefón a premenujte ho na settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Je k dispozícii nová verzia</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizovať teraz</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Získať balík</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Verzia %1 je pripravená na inštaláciu. Telefón sa do nej reštartuje.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Je k dispozícii verzia %1. Táto zostava je nainštalovaná z balíka, takže nová sa inštaluje rovnako ako táto.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Hovor sa nepodarilo zapísať do histórie</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Údaje telefónu sa nepodarilo zapísať, najskôr preto, že disk je plný. Hovor sa uchová aj s tým, ako dlho trval a ako skončil, a zapíše sa do histórie, hneď ako bude miesto.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Nastavenia sa nepodarilo uložiť</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Disk, na ktorom sú nastavenia, je plný. Zmeny sa používajú, ale ešte nie sú uložené: uložia sa, hneď ako bude miesto, a stratia sa, ak sa telefón predtým zastaví.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Súbor nastavení sa nepodarilo zapísať. Zmeny sa používajú, ale ešte nie sú uložené: telefón to skúša znova každých pár sekúnd a stratia sa, ak sa predtým zastaví.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Databázu tohto telefónu nemožno prečítať: súbor je poškodený alebo to nie je databáza.

Začatím odznova sa na jej mieste vytvorí prázdna: všetky kontakty a všetky hovory v histórii zmiznú, a to sa nedá vrátiť späť. Samotných hovorov sa to netýka.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Spúšťa sa…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Zvukový a SIP zásobník sa nepodarilo spustiť, preto tento telefón nemôže volať: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Okná</translation>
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
        <translation>Zatiaľ nie je registrovaná žiadna linka.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Nie je zapnutý žiadny účet, takže nie je linka, z ktorej by sa dalo volať.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Tento riadok nemá číslo na spätné zavolanie.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Prebieha toľko hovorov, koľko tento telefón unesie.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Účet, z ktorého by sa volalo, už neexistuje.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Malé písmená, číslice a spojovníky. Toto ukladá všetko ostatné, preto sa to prestane dať voľne meniť, hneď ako naň odkáže nejaký rozhovor.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kód: %1 — pevný, lebo naň už odkazujú rozhovory. Názov vyššie sa dá voľne meniť.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Čo sa povie modelu</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Čo to znamená</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Posiela sa doslovne, pred pokynom. Ak ho vyprázdnite, nič také sa neodošle; ak položku odstránite, namiesto toho sa odošle to, čo prišlo s programom.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Táto veta sa odovzdá modelu spolu s názvom, preto napíšte, čo by urobilo odpoveď správnou, nie ako sa položka volá.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Závažnosť</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Čo dostane výskyt, keď model neuvedie inak.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstránené</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Odstránená položka sa už neponúka ani neodovzdáva modelom. Rozhovory, ktoré ju už nesú, ju naďalej ukazujú.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Táto položka prišla s programom a jej názov je preložený. Zmenou slov tu sa stanú vašimi a prestanú sa riadiť jazykom rozhrania.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Posiela sa vždy</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Posiela sa aj v rozšírenom režime</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Neposiela sa nikdy, v žiadnom režime</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Hlásenie</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základné</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuté</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Čo sa hlási</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Tento program nám posiela malú správu o sebe, aby sme vedeli, ktoré verzie a ktoré systémy treba naďalej podporovať. Tu je presne, čo to znamená, a môžete to kedykoľvek zmeniť v Nastaveniach, v sekcii O programe.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Ak chcete pokračovať, dočítajte do konca.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Vytvára</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Čím sa odpoveď stane. Jednoriadkové zhrnutie ide do zoznamu rozhovorov vedľa volajúceho; kategória zaradí rozhovor; štítky a varovné signály idú do svojich slovníkov a do filtrov.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Tvar odpovede</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Tvar určuje, o čo sa model požiada a ako sa odpoveď zobrazí. Slová, ktorými sa to žiada, sú v riadku „%1“ v Slovníky → Inštrukcie.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Tvar určuje, o čo sa model požiada a ako sa odpoveď zobrazí. Ak ho zmeníte, ten istý pokyn sa vráti ako odsek, zoznam alebo tabuľka.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Poslať aj</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Pridáva sa za vlastné slová tvaru a vetu o jazyku, v poradí, v akom sú uvedené. Vlastné napíšte v Slovníky → Inštrukcie — „odpovedaj stručne“, „nikdy neuvádzaj cenu“ — a každý pokyn, pri ktorom ich zaškrtnete, ich povie.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Rozpoznávač</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Žiadny rozpoznávač tu nedokáže počúvať počas rozhovoru. Pridajte ho v sekcii Prepis a stlačte Otestovať — žiadny z nich nefunguje, kým nemá adresu alebo kľúč.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Keď sa odpoveď skončila</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šesť rozpoznávačov oznamuje, kde sa odpoveď končí, a štyri nie. Vlastná odpoveď rozpoznávača sa tam, kde žiadnu nemá, vráti k pauze, preto je to tá voľba, ktorú treba nechať zapnutú.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Rozpoznávať aj moju stranu</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druhá relácia na tom istom rozpoznávači, za dvojnásobnú cenu. Vaše slová idú do stĺpca a do toho, čo sa povie modelu, a nikdy nie sú tým, na čo sa ho pýta.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rola — čím model je</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Pokyn</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Ak ho necháte prázdny, od modelu sa nič nežiada — slová sa zobrazujú, ako prichádzajú, a platí sa len za rozpoznávač.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Môžete použiť: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Odpovedať v jazyku</translation>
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
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Doplnky</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Jeden pár názov = hodnota na riadok — napríklad temperature = 0.7. Majú prednosť pred vlastnými hodnotami modelu, len pre tento pokyn.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovať</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Zhrnutie</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Jednoriadkové zhrnutie</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Úlohy</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Hodnotenie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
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
        <translation>Témy</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Mená a čísla</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Preklad</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Otázka o hovore</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Niečo vlastné</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Živý šepkár</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Odsek</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Zoznam úloh</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kódy zo slovníka</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Skóre s odôvodnením</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kritériá posúdené jedno po druhom</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Výskyty so slovami a okamihom</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odpoveď s tým, o čo sa opiera</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON vlastného tvaru</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Čokoľvek zaznelo</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Jazyk tohto programu</translation>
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
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Vybrať všetko</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Číslo alebo adresa</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Prepojiť teraz</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Najprv sa opýtať</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Alebo ho odovzdať hovoru, ktorý už máte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Prepojiť %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Prepojiť %1</translation>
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
        <translation>Nahráva sa. Volá %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Nahráva sa %n rozhovor</numerusform>
            <numerusform>Nahrávajú sa %n rozhovory</numerusform>
            <numerusform>Nahráva sa %n rozhovorov</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Nahráva sa: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Zachytáva sa: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Volá %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Podržaný: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V hovore s %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefón je vypnutý</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nie je nastavený žiadny účet</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nepripojené: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Pripája sa…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linka pripojená; %1 nie</numerusform>
            <numerusform>%n linky pripojené; %1 nie</numerusform>
            <numerusform>%n liniek pripojených; %1 nie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linka pripojená</numerusform>
            <numerusform>%n linky pripojené</numerusform>
            <numerusform>%n liniek pripojených</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Zastaviť zachytávanie %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Spustiť zachytávanie</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Iná aplikácia</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Vytočiť…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Skryť telefón</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Zobraziť telefón</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakty…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>História hovorov…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavenia…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržať</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zapnúť mikrofón</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stlmiť</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Pokračovať v nahrávaní</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pozastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Prepojiť…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spojiť s %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spojiť všetky</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdeliť</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Zavesiť</translation>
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
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefón stále beží</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Hovory stále prichádzajú. Ikona tu vráti okno a v Nastavenia → Spustenie sa to dá vypnúť.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Otvoriť sekciu</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nič nie je otvorené. Vyberte sekciu zo zoznamu pod telefónom.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nič nie je otvorené. Vyberte sekciu tlačidlom na konci kariet.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nič nie je otvorené. Vyberte sekciu z ponuky telefónu v oblasti oznámení.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nič nie je otvorené. Otvorte okno tlačidlami na telefóne.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Porada v aplikácii %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>nízka</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>stredná</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>neuplatňuje sa</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slabo</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nevyhovuje</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Zatiaľ nie je nastavený žiadny jazykový model. Pridajte ho v Nastaveniach, v sekcii Spracovanie.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Všetky pokyny sú vypnuté. Zapnite niektorý v Nastaveniach, v sekcii Spracovanie.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odpoveď</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Jazykový model</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 odpovedal, ale nie v podobe, ktorú tento prompt žiada. Vyberte model, ktorý vie odpovedať v JSON, v Nastavenia → Spracovanie.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>To, čo sa vrátilo z %1, nebola odpoveď jazykového modelu: jeho adresa možno vedie inam. Skontrolujte adresu v Nastavenia → Spracovanie; pri väčšine služieb končí na /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 neodpovedal: %2. Skontrolujte jeho adresu, kľúč a model v Nastavenia → Spracovanie.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>prichádzajúci</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>odchádzajúci</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>tento telefón</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>iná aplikácia</translation>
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
        <translation>Ak %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, a </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Hľadať v:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Názov súboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Typ súboru:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>prepisuje sa</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>pýta sa modelu</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>prebieha %n prepis</numerusform>
            <numerusform>prebiehajú %n prepisy</numerusform>
            <numerusform>prebieha %n prepisov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>pripravuje sa %n odpoveď</numerusform>
            <numerusform>pripravujú sa %n odpovede</numerusform>
            <numerusform>pripravuje sa %n odpovedí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n zlyhala</numerusform>
            <numerusform>%n zlyhali</numerusform>
            <numerusform>%n zlyhalo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Vyžaduje modul „%1“, ktorý zlyhal</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Vyžaduje modul „%1“, ktorý nie je nainštalovaný</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Vyžaduje modul „%1“, ktorý nebeží</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Nepodarilo sa ho spustiť</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Modul s názvom „%1“ neexistuje</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámy</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Šepkár je vypnutý. Nastavenia → Šepkár.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Žiadny rozpoznávač tu nedokáže počúvať, kým niekto hovorí. Nastavenia → Prepis.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nie je čo spustiť. Nastavenia → Šepkár a pridajte asistenta.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Čaká sa na prijatie hovoru.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 počúva, %2 sa pýta</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (odhad)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Tohtomesačný limit pre modely je vyčerpaný. Slová pokračujú; šepkár sa zastavil.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Tohtomesačný limit pre rozpoznávače je vyčerpaný. Tento šepkár sa zastavil na konci poslednej odpovede.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Rozpoznávač nezačal počúvať. Skontrolujte jeho živú adresu a model v Nastavenia → Prepis.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Rozpoznávač, ktorý tento pokyn uvádza, teraz nemôže počúvať: je vypnutý alebo nedokáže počúvať, kým niekto hovorí. Vyberte pri pokyne iný, v Nastavenia → Šepkár.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Žiadny rozpoznávač tu nedokáže počúvať počas rozhovoru. Pridajte ho v Nastavenia → Prepis.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Druhej strane to treba najprv povedať. Začnite nahrávať tento rozhovor alebo zmeňte, čo o súhlase hovorí Nastavenia → Nahrávanie.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tentoraz neprišiel žiadny návrh. Slová stále prichádzajú.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tento rozhovor už v knižnici nie je. Vyberte iný.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>V tomto súbore nie je žiadny zvuk, ktorý by tento telefón dokázal prečítať. Prijíma mp3 a wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Jedna miestnosť, takže šepkár všetko počuje ako druhú stranu.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Povedané</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [chýba %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odpovedané</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Kľúč pre %1 sa nepodarilo uložiť do zväzku kľúčov, takže služba nemá kľúč.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (na vašom vlastnom počítači)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na vašom vlastnom počítači)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na vašom vlastnom počítači)</translation>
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
        <translation>Kompatibilné s OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Kompatibilné s OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Pýta sa…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odpovedal a ponúka %n model.</numerusform>
            <numerusform>Odpovedal a ponúka %n modely.</numerusform>
            <numerusform>Odpovedal a ponúka %n modelov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odpovedal. Tento rozpoznávač nemá model na výber.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odpovedal. Svoje modely neuvádza — zadajte názov.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nič neodpovedalo.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odmietnuté: %1</translation>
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
        <translation>Kedy</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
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
        <translation>Kategória</translation>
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
        <translation>Zhrnutie</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>prichádzajúci</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>odchádzajúci</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kód tvoria malé písmená, číslice a spojovníky — predaj, vip, cislo-karty-nahlas.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Tento kód už má iná položka v tomto zozname.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Fakt spustenia aplikácie, verzia a jazyk rozhrania</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Verzia operačného systému, miestne nastavenia, krajina a časové pásmo</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Počítadlá hovorov a zachytených rozhovorov</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Výrobca a verzia pripojenej softvérovej ústredne, nikdy adresa</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Koľko krokov prehľadu je hotových a zvolené rozloženie</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Čísla, ktoré ste vytočili alebo z ktorých vám volali</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Účty, heslá ani nič zo zväzku kľúčov</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakty, rozhovory, prepisy ani nahrávky</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Nič, čo ste napísali, ani žiadne súkromné údaje na tomto počítači</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Každá inštalácia si vytvorí jeden náhodný identifikátor, aby sa správy od tej istej kópie programu dali rozpoznať ako jedna. Nie je odvodený z ničoho o vás ani o vašom počítači a nikoho nepomenúva — ale keďže pretrváva, správy, ktoré nesie, sa dajú navzájom prepojiť. Vďaka tomu sú pseudonymné, nie anonymné, a radšej to povieme, než by sme ich nazvali anonymnými a mýlili sa.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Základná správa má ako právny základ oprávnený záujem: vedieť, ktoré verzie sa používajú, je to, čo umožní, aby sa oprava dostala k ľuďom, ktorí ju potrebujú. Všetko, čo pridáva rozšírená správa, je tam, lebo ste si to zvolili, a môžete to tu kedykoľvek zmeniť.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Koniec záznamu, asi %1 kB, a posledná správa o páde, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Koniec záznamu, asi %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Zatiaľ nie — na oznámenie ešte nikto neodpovedal.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Prijal %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Neprijal to žiadny hostiteľ.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Ďakujeme — vaša správa bola odoslaná.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Správu sa teraz nepodarilo odoslať. Nič sa nestratilo — skúste to znova o chvíľu.</translation>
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
        <translation>Len keď požiadam</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Zástupný symbol {{%1}} neexistuje. Tie, ktoré existujú, sú pod poľom.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kópia)</translation>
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
        <translation>naživo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nie je nastavený žiadny rozpoznávač alebo je zvolený vypnutý. Nastavenia → Prepis.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Zvuk tohto rozhovoru tu už nie je, takže nie je čo odoslať.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nepodarilo sa to zaradiť do frontu. Do databázy nahrávok sa možno nedá zapisovať.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Druhá strana</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Všetci</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Rozpoznávač</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 nedokázal prepísať tento rozhovor: %2. Skontrolujte jeho adresu, kľúč a model v Nastavenia → Prepis.</translation>
    </message>
</context>
</TS>
