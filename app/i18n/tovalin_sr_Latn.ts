<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon nije mogao da se pokrene.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Sve pojedinosti su u %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Ukratko</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Zadaci</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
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
        <translation>Pomenuto</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Predlozi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostalo</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>bilo koji</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Samo ako je sve ovo tačno</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Šta</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kako</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Koji</translation>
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
        <translation>Obriši ovaj uslov</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Dodaj uslov</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Radnja</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Uključeno</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>napravi transkript</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>pitaj model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>dodaj oznaku</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>stani i ne pokreći više pravila</translation>
    </message>
    <message>
        <source>is</source>
        <translation>jeste</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nije</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>sadrži</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>je najmanje</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>je najviše</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>postoji</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>ne postoji</translation>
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
        <translation>crvene zastavice</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>smer</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>nalog</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>trajanje u sekundama</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>broj</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>jezik govora</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>sat početka</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>poreklo</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Dolazni poziv · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dolazni poziv</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Javi se</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odbij</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Snimanje: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Recite sagovornicima da snimate. Ovaj telefon ne može to da najavi umesto vas.</translation>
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
        <translation>Povezivanje…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Prekidanje veze…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nije povezano</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Van mreže</translation>
    </message>
    <message>
        <source>free</source>
        <translation>slobodna</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>zvoni</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>u razgovoru</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linija nije registrovana</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>upit centrali</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala nema taj broj</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala ne dojavljuje stanje ove linije</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>centrala ne odgovara</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Server je odbio ovo korisničko ime ili lozinku.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Server je odbio ovaj nalog. Proverite lozinku i da li nalog sme da se registruje odavde.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Server ne poznaje ovaj nalog.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Server nije dostupan. Proverite adresu, port i svoju mrežu.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Adresa tog servera nije pronađena. Proverite da li je dobro otkucana.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Server je privremeno nedostupan.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Sertifikat servera nije mogao da se proveri. Ako ga je administrator servera sam napravio, isključite „Proveri sertifikat“ u podešavanjima servera.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Nešto u ovim podešavanjima nije ispravno.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Lozinka za ovaj nalog nije mogla da se pročita iz priveska ključeva. Otključajte ga i ponovo se povežite.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Server je odbio vezu iz nepoznatog razloga.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (i još %n nalog)</numerusform>
            <numerusform>%1: %2 (i još %n naloga)</numerusform>
            <numerusform>%1: %2 (i još %n naloga)</numerusform>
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
        <translation>Pozivanje…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Zvoni…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dolazni poziv</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Na čekanju</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Zadržao sagovornik</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>U konferenciji</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>U razgovoru</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Prebačeno</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zauzeto</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odbijeno</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Javio se neko drugi</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Nema odgovora</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Propušten poziv</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Trenutno nedostupan</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Ovde nema tog broja</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nije dozvoljeno</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nema zajedničkog audio formata</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Server nije mogao da uspostavi vezu</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nije dostupan</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Nema mikrofona ni zvučnika</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Poziv nije prošao</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Poziv je završen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 je zauzet. Ponovo ste u pozivu.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Broj %1 ne postoji. Ponovo ste u pozivu.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 se nije javio. Ponovo ste u pozivu.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Vaš server nije javio šta se dogodilo sa ovim prebacivanjem, što je greška na njegovoj strani. Poziv je ponovo kod vas, a prebacivanje možda ipak uspe.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Prebacivanje nije uspelo. Ponovo ste u pozivu.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>čeka se linija</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>sledeći pokušaj za %n sekundu</numerusform>
            <numerusform>sledeći pokušaj za %n sekunde</numerusform>
            <numerusform>sledeći pokušaj za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Pokušaj %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nema mreže</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Čeka se otključavanje priveska ključeva</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Čuje se razgovor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne sada</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Uvek snimaj ovaj program</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pozovi</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Pozivu se javljate sa banera, a upravljate njime iz oblasti obaveštenja.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Pozivu se javljate i upravljate njime na traci uz ivicu ekrana.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Pozivu se javljate i upravljate njime u prozoru telefona.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Poziv za %n s…</numerusform>
            <numerusform>Poziv za %n s…</numerusform>
            <numerusform>Poziv za %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Ne uznemiravaj — dolazni pozivi se odbijaju</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Isključi</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Još</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1“ nije ograničenje koje ovo polje može da primi. Unesite broj veći od 0 ili ostavite polje prazno za rad bez ograničenja; ograničenje ostaje kakvo je bilo.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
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
        <translation>Dodati u meni?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ovaj telefon je jedna datoteka i radna površina ga neće pokrenuti dvostrukim klikom. Stavka u meniju programa omogućava da ga nađete tamo gde nalazite i ostale programe.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Ovo kasnije možete da promenite u podešavanjima, u odeljku „Pokretanje“.</translation>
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
        <translation>Putanja je kopirana u ostavu</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Ovog meseca ništa nije obrađeno.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Ograničenje je dostignuto, pa pravila miruju do početka novog meseca. I dalje možete sami da tražite šta vam treba.</translation>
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
        <translation>Glavni prozor, podešavanja, ikone itd.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasteri</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tasteri pored birača i lampice na njima</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zahvat</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Snimanje razgovora koji se vodi u drugom programu</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Dijagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP trag, statistika medija i brojači</translation>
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
        <translation>Lokalni API i vebhukovi</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Medijsko skladište</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Biblioteka razgovora i koliko dugo se čuvaju</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Upiti i pravila koja ih pokreću</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Slušanje razgovora u toku i davanje predloga</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Snimanje poziva i obaveštavanje sagovornika o tome</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, nalozi, pozivi, birač i istorija poziva</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokalna baza podataka</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Baza podataka koja služi kao lokalno skladište</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Rečnici</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorije, oznake i crvene zastavice — šifre na koje se sve ostalo poziva</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Prepoznavači, red koji ih pokreće i transkripti koje prave</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interfejs u pregledaču</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Neke funkcije u lokalnom pregledaču</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>U ovom prozoru nema birača. Modul koji ga prikazuje je isključen.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresa za transkripte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primer: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresa za suflera</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Ako je prazno, izvodi se iz adrese pored.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Sufleru je ovo polje potrebno.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ključ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Proveri</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model za transkripte</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ovaj model vraća reči bez vremena: transkript može da se čita, ali nije podeljen na replike i ništa se ne ističe tokom reprodukcije.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model za suflera</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Ako je prazno, naziv modela se ne šalje. Ovaj dobavljač objavljuje %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Ako je prazno, naziv modela se ne šalje.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Podrazumevano za transkripte</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Koristi kao podrazumevano</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Podrazumevano za suflera</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Sakrij napredna podešavanja</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Napredna podešavanja</translation>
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
        <translation>Ograničenje odgovora</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Ograničenje konteksta</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Istovremeni zahtevi</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Ograničenje otpremanja</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Ograničenje trajanja</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Razmak između replika</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Radna tačka</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Traži JSON kao parametar</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Traži vreme izgovora svake reči</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Šalji dve strane odvojeno</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Traži ko govori</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Piši brojeve ciframa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresa operacija</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Završi repliku posle</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Spoji kratke replike u roku od</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Najduža replika</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Koliko model sme da menja formulacije. Nula daje isti odgovor na isti razgovor svaki put, što je potrebno za sažetak koji će neko proveravati. Ostavite prazno za model koji ovo ne prihvata.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Najviše što model sme da napiše u jednom odgovoru. Ostavite prazno ako model treba sam da odluči.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Najviše što model sme da napiše u jednom odgovoru. Ovaj dobavljač to zahteva, pa polje ne može da ostane prazno.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Koliko ovaj telefon smatra da model može da pročita odjednom. Modelu se to ne saopštava: na ovu meru se sažima dugačak razgovor.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Koliko zahteva ovaj telefon istovremeno drži u toku.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Najveća datoteka koju ovaj telefon šalje, u bajtovima. Snimak veći od toga odbija se pre otpremanja, a ne posle njega.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Najduži snimak koji ovaj telefon šalje, u sekundama. Nula znači da telefon to sam određuje: neki modeli navode sopstveno ograničenje, a duži snimak se šalje u delovima.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ovo podešavanje pripada samom telefonu. Prepoznavač koji vraća reči sa govornikom uz svaku, ali bez replika, ostavlja drugome da odluči posle koliko duge tišine se replika završava; ovo je taj broj, u milisekundama.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Dobavljačev naziv za to koliko truda da uloži. Ostavite prazno da bi važilo ono što je podešeno na nalogu.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Pomoću njih transkript prati zvuk. Bez njih replika i dalje može da se čita, ali se ništa ne ističe tokom reprodukcije.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>U pozivu snimljenom ovde dve osobe su na dva kanala, a njihovo razdvajanje govori prepoznavaču ko je šta rekao. Isključite ovo za server koji tvrdi da to ume, a ne ume.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Ko je izgovorio koju repliku. Kada dve strane već stižu kao dva kanala, ovo imenuje osobe unutar jednog od njih.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Iznosi, datumi i brojevi telefona vraćaju se onako kako se pišu, a ne ispisani rečima kako su izgovoreni. Isključite ovo da bi svaka reč ostala onakva kakva je izgovorena.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Samo za IAM token ličnog naloga, koji ne pripada nijednoj fascikli. API ključ servisnog naloga već nosi svoju, pa ovo može da ostane prazno. Ako je postavljeno, naziv modela bez fascikle dopunjuje se njome.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adresa na kojoj se pita za predato prepoznavanje dok se ne završi. Yandex-ova sopstvena adresa, osim ako vaša instalacija nema drugu.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Posle ovoliko vremena bez novih reči sufler završava repliku: to je jedina granica kod prepoznavača koji sam ne obeležava nijednu, i rezerva kod onog koji ih obeležava pa prestane. Ako je prazno, važi suflerova kraća podrazumevana vrednost.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Neki prepoznavači seku jednu rečenicu na nekoliko kratkih replika. Kratka replika čeka ovoliko da se vidi da li sledeća ide uz nju, i tada se dve prikazuju kao jedna. Ako je prazno, svaka se prikazuje čim stigne.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Prepoznavač koji sam određuje fraze može da spoji nekoliko minuta sastanka. Posle ovoliko reči sufler završava repliku na sledećoj pauzi. Ako je prazno, čeka se prepoznavač koliko god da traje.</translation>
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
        <translation>%1 ovo ne prihvata, pa se ništa ne šalje.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dvoslovna oznaka jezika, kao u ISO 639-1. Ako ostavite prazno, odlučuje prepoznavač, što je ispravno osim ako su vaši pozivi na jeziku koji on stalno pogrešno čuje.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatno</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Po jedan par naziv = vrednost u redu — na primer top_p = 0.9 — prosleđuje se modelu onakav kakav je. Ostavite prazno osim ako server koji koristite nešto ne dokumentuje.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Po jedan par naziv = vrednost u redu — na primer vad_filter = true — prosleđuje se prepoznavaču onakav kakav je. Ostavite prazno osim ako server koji koristite nešto ne dokumentuje.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Čekanje, u minutima</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Ako ovo ostavite prazno, čekanje se određuje prema trajanju svakog snimka, što bi trebalo gotovo svaka instalacija da radi. Postavite ga ako znate da je vaš računar sporiji od toga.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena po minutu</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Koliko ovaj prepoznavač naplaćuje minut zvuka uživo, prema svom cenovniku. Sufler prikazuje koliko je sesija koštala i zaustavlja se na mesečnoj gornjoj granici koju podesite u odeljku „Sufler“; ako ovde nema ničega, kaže da je iznos procena umesto da ga prikaže.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena ulaza, po milionu</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena izlaza, po milionu</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Ostavite ovo prazno za model na vašem računaru: njegov rad ništa ne košta, i to će pisati u trošku za ovaj mesec. Cene su dobavljačeve — prepišite ih iz njegovog cenovnika.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ovog meseca: %1 tokena, u %n zahtevu, bez naplate.</numerusform>
            <numerusform>Ovog meseca: %1 tokena, u %n zahteva, bez naplate.</numerusform>
            <numerusform>Ovog meseca: %1 tokena, u %n zahteva, bez naplate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Ovog meseca: %1, u %n zahtevu.</numerusform>
            <numerusform>Ovog meseca: %1, u %n zahteva.</numerusform>
            <numerusform>Ovog meseca: %1, u %n zahteva.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 vas zove. Ako izađete, poziv će biti odbijen.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Poziv sa sagovornikom %1 je u toku. Ako izađete, poziv će biti prekinut.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Zahvata se %1. Ako izađete, snimanje će se zaustaviti.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Izaći iz telefona?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Izađi</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Veza još nije uspostavljena, pa taj poziv nije mogao da se uputi.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nijedna linija nije uključena za pozivanje.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Taj taster nema broj.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>U toku je onoliko poziva koliko ovaj telefon može da nosi.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Taj poziv nije mogao da se uputi.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disk je pun: snimanje je zaustavljeno. Ono što je snimljeno čuva se u biblioteci.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Snimanje nije htelo da počne.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Nema snimanja: na disku je slobodno %1, a za snimanje je potrebno više od %2. Oslobodite prostor ili smanjite prag prostora na disku u podešavanjima.</translation>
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
        <translation>Kopiraj broj</translation>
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
        <translation>Izgled</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Pokretanje</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Prečice</translation>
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
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Istorija poziva</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Pozivi i upravljanje njima</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Nalozi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Novi poziv</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Završetak poziva</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Promena stanja poziva</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ovo izdanje nema adresu za ažuriranja, pa nikada ne pita. Izdanja objavljena na veb-sajtu je imaju.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Proverava se…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Imate najnovije izdanje.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Dostupno je izdanje %1. Ništa se ne preuzima dok to ne zatražite.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Dostupno je izdanje %1. Ovaj primerak je instaliran iz paketa, pa se i novo izdanje instalira na isti način.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Preuzimanje izdanja %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Izdanje %1 je spremno. Telefon će se zatvoriti i ponovo pokrenuti.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Nijedan server za ažuriranja nije odgovorio.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Još nije provereno.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Izdanje %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Veb-sajt: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentacija: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Zemlja</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nije navedeno</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Otkrij automatski</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Ovo nam pomaže da izaberemo najbolji server za ažuriranja i otvara put ka jezičkim i govornim uslugama smeštenim u vašoj zemlji.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ažuriranja</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Ovaj računar je na mreži, dakle nedostupni su bili sami serveri. Možda pomaže da gore navedete u kojoj je zemlji ovaj telefon: možda postoji server bliži vama.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Poslednja provera: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Proveri ažuriranja</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Preuzmi paket</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instaliraj i pokreni ponovo</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Novo izdanje je preuzeto. Instaliranje ponovo pokreće telefon, pa čeka na vas: pritisnite dugme iznad kada ništa nije u toku.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Šta je novo</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automatski traži ažuriranja</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Jednom dnevno i ubrzo posle pokretanja telefona. Od servera se traži jedna mala datoteka, a ništa se ne preuzima niti instalira bez vašeg odobrenja.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrija</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Slanje izveštaja…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Pošalji telemetriju sada</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Poruka</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresa za odgovor</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Oba polja nisu obavezna. Bez adrese nema načina da vam se odgovori.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Priloži dnevnik</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Slanje…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Napravljeno pomoću</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Svaka se koristi pod licencom navedenom pored nje. Gde komponenta nudi više licenci, primenjuje se ona koja je navedena.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Svaki raspored sadrži iste prozore; razlikuje se samo gde stoje. Da bi se raspored promenio, telefon se zatvara i ponovo otvara.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Primeni i ponovo pokreni telefon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne dok je poziv u toku.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Promeniti raspored?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Pokreni ponovo</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon će se zatvoriti i ponovo otvoriti u rasporedu „%1“. Ništa što ste podesili se ne gubi.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Traka stoji duž gornje ivice ovog ekrana.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Samo za interfejs. Jezik koji se govori u pozivu posebno je podešavanje i dolazi uz transkripte.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Oba podešavanja deluju odmah, i tokom poziva i van njega.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Sličice na tasterima poziva. Stvar ukusa: obe debljine su isti crteži, a veličina menja koliko su veliki, a ne koji se crtež koristi.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Kartica poziva</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kartica može da prikazuje šta čuje, u oba smera.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Dolazni pozivi</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Samo kada telefon već nije pred vama. Melodija zvona i boja ikone deo su telefona, a ne obaveštenja, i dešavaju se šta god ovde pisalo.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Posle poziva</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Završeni poziv odmah nestaje i tastatura se odmah vraća.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Završeni poziv ostaje na ekranu %n sekundu, dovoljno da pročitate kako se završio, a onda se tastatura vraća.</numerusform>
            <numerusform>Završeni poziv ostaje na ekranu %n sekunde, dovoljno da pročitate kako se završio, a onda se tastatura vraća.</numerusform>
            <numerusform>Završeni poziv ostaje na ekranu %n sekundi, dovoljno da pročitate kako se završio, a onda se tastatura vraća.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Naziv (neobavezno)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa servera</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Sakrij podešavanja servera</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Podešavanja servera</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Korisnik za prijavu</translation>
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
        <translation>Proveri sertifikat</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Isključite samo za server čiji je administrator sam napravio sertifikat. Veza ostaje šifrovana, ali svako između vas i servera mogao bi da se predstavi kao server.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Šifrovanje poziva</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifruje zvuk poziva na ovom nalogu (SRTP). „Obavezno“ odbija poziv koji server neće da šifruje.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Izlazni proksi</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrator</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Ponovna registracija, sekunde</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tonovi tastature</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Javljanje</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Javljaj se automatski</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Prvo zvoni, sekunde</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Između 1 i %1 sekundi. Ostavite kašnjenje prazno da bi se telefon javio odmah, bez zvonjenja. Poziv koji stigne dok ste već u razgovoru uvek zvoni i čeka na vas.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Obrisati ovaj nalog?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisan, a njegova lozinka uklonjena odakle god ju je ovaj telefon čuvao. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Početi iz početka?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Nestaje svaki unos — kategorije, oznake, crvene zastavice i uputstva, i oni koje ste napisali i oni koje ste izmenili — a na njihovo mesto dolaze unosi koje je program doneo. Ono pod čim su vaši razgovori već svrstani, čime su označeni i zbog čega su obeleženi ostaje netaknuto, ali šifra koju ste dodali više neće biti na spiskovima. Vraćanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Obrisati ovaj unos?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Razgovori već nose %1, pa se unosi sakriva umesto da se baci: više se ne nudi niti se daje modelima, a razgovori koji ga imaju i dalje ga prikazuju. Uključite „Prikaži obrisane“ da biste ga ponovo našli.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisano. Još se ništa ne poziva na to, pa se ništa drugo ne menja. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Nestaju svi upiti i sva pravila — i oni koje ste napisali i oni koje ste izmenili — a na njihovo mesto dolaze oni koje je program doneo. Vaši jezički modeli, vaši rečnici i sve što su modeli već napisali ostaju netaknuti. Vraćanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Natpis</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Prikaži da li je ova linija zauzeta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Prvo izaberite liniju: telefon pita centralu te linije za ovaj broj, pa mora da zna koju.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Obrisati ovaj taster?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Taster i ono što prati biće obrisani. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Očistiti dnevnik?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Nestaje sve što je do sada zapisano i ne može da se vrati. Čišćenje pre nego što ponovite problem čini datoteku čitljivom; čišćenje posle toga baca dokaze.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Isključiti modul „%1“?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Isključi</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ovi moduli zavise od njega i isključuju se s njim: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ovi moduli nastavljaju da rade, ali bez njega rade manje: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Ono što su već sačuvali ostaje gde jeste. Kada ih ponovo uključite, to se vraća.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Obrisati ovaj upit?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisan. Došao je uz program i neće se vratiti — ako samo želite da vam ne smeta, radije ga isključite. Ono što je već napisao čuva se. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisan. Ono što je već napisao čuva se. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Obrisati ovaj prepoznavač?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Obrisati ovaj model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisan, a njegov ključ uklonjen odakle god ga je ovaj telefon čuvao. Transkripti koje je napravio se čuvaju. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisan, a njegov ključ uklonjen odakle god ga je ovaj telefon čuvao. Ono što je već napisao čuva se. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Obrisati ovo pravilo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisano. Došlo je uz program i neće se vratiti — ako samo želite da prestane da radi, radije ga isključite. Razgovori na koje je već delovalo zadržavaju ono što je uradilo. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisano. Razgovori na koje je već delovalo zadržavaju ono što je uradilo. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Opozovi</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Čuva se u privesku ključeva ovog računara, nikada u datoteci podešavanja.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Ova radna površina ne nudi privezak ključeva, pa se čuva u šifrovanoj datoteci na ovom računaru. Ne može da je pročita drugi računar ni druga instalacija — a privezak ključeva bi ipak bio bezbedniji, jer može da se zaključa.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Sistemski privezak ključeva je zaključan, pa ovo ne može da se sačuva. Otključajte ga i pokušajte ponovo.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Ono što je ovaj računar sačuvao ne može da se pročita: zapisala ga je druga instalacija. Unesite ga ponovo da bi se iznova sačuvalo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na ovom računaru nema gde da se čuva, pa ne može da se sačuva. Moraćete da ga unosite svaki put.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Javi se na poziv</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Zadrži ili nastavi</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Isključi mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Prikaži ili sakrij telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Donesi telefon u prvi plan</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ništa</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Baner uz oblast obaveštenja</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasično</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Zvonce</translation>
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
        <translation>Uporno</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 više ne postoji, pa telefon zvoni svojim zvukom. Izaberite ga ponovo ili uzmite jedan od pet ponuđenih.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 je fascikla, a ne zvuk.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 ne može da se pročita — proverite ko sme da ga otvori.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nije WAV datoteka. Telefon pušta WAV; MP3 ili M4A prvo mora da se pretvori.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 je WAV koji telefon ne može da pusti. Pušta 16-bitni WAV ili WAV telefonskog kvaliteta, mono ili stereo, na bilo kojoj učestanosti uzorkovanja.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>U %1 nema zvuka.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ova sesija radne površine ne dozvoljava programu da preuzme taster od ostalih, pa ovo radi samo dok je telefon u fokusu.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Drugi program već koristi ovu kombinaciju. Izaberite drugu.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ova tastatura nema takav taster.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Držite i Ctrl, Alt ili Super — taster sam za sebe više ne biste mogli da kucate.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ova tastatura ne može da proizvede takvu kombinaciju.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zauvek</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n godina</numerusform>
            <numerusform>%n godine</numerusform>
            <numerusform>%n godina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mesec</numerusform>
            <numerusform>%n meseca</numerusform>
            <numerusform>%n meseci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Odbij kao zauzeto</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Neka drugi poziv zvoni</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez ograničenja</translation>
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
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Pitaj za svaki poziv</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Svaki poziv</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Izabrane linije</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Najava</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Ton na svakih nekoliko sekundi</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Imam njihovu saglasnost</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Baš ništa</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nisko</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Srednje</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Popunjene</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Konturne</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dva nivoa</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Pokretne trake</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Talas</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Oreol</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stubići</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Obične</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velike</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Samo greške</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Greške i upozorenja</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Uobičajeno</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detaljno</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Sve, sa SIP porukama</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtova</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Kao na ovom računaru</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obavezno</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ako server podržava</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Ovom nalogu je potrebno korisničko ime.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Ovom nalogu je potrebna adresa servera.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port je broj od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Ponovna registracija se obavlja u razmaku između 30 sekundi i 24 sata.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Prelomi redova, tabulatori i drugi kontrolni znakovi ne mogu da se unesu u nalog.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Audio tok</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kao SIP INFO poruke</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>U audio toku (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Odlazi kada se poziv na njemu završi</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ne koristi se</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nije povezano</translation>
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
            <numerusform>%1 · %2 kHz · %n kanala</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Podrazumevano u sistemu</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nije povezano)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n izmena će se primeniti kada se vaši pozivi završe.</numerusform>
            <numerusform>%n izmene će se primeniti kada se vaši pozivi završe.</numerusform>
            <numerusform>%n izmena će se primeniti kada se vaši pozivi završe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n izmena će se primeniti na vaš sledeći poziv.</numerusform>
            <numerusform>%n izmene će se primeniti na vaš sledeći poziv.</numerusform>
            <numerusform>%n izmena će se primeniti na vaš sledeći poziv.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n izmena će se primeniti pri sledećem pokretanju programa.</numerusform>
            <numerusform>%n izmene će se primeniti pri sledećem pokretanju programa.</numerusform>
            <numerusform>%n izmena će se primeniti pri sledećem pokretanju programa.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Korisnik za prijavu</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Adresa servera</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registrator</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Izlazni proksi</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1: duže od 256 bajtova.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registrator je ime računara, kao sip.example.com, ili IP adresa, sa portom posle dvotačke ako ga navodite.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Izlazni proksi je ime računara ili IP adresa sa neobaveznim portom, ili njegova sip: adresa.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Adresa servera je ime računara, kao sip.example.com, ili IP adresa, ništa više.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nema mreže</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Ostaje na starom serveru dok se privezak ključeva ne otključa i ne obriše staru lozinku</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Pozivi</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Zahvat iz drugih programa</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Snimci</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Dodajte nalog</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Nalog je SIP linija koju vam je dodelio dobavljač ili vaša firma: server, korisničko ime i lozinka. Dok se jedan ne registruje, telefon ne može ni da upućuje ni da prima pozive, i svaki korak ispod čeka na to. Podešavanja, odeljak „Nalozi“.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Pritisnite „Dodaj“ na vrhu te stranice i unesite server, korisničko ime i lozinku. Tačka pored linije postaje zelena kada se registruje; ako se ne registruje, uz liniju stoji šta je server odgovorio.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Uputite poziv</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Jedan odlazni poziv potvrđuje tri stvari odjednom: da je nalog registrovan, da je mikrofon koji se koristi onaj koji ste hteli i da vas druga strana čuje.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Otkucajte ili nalepite broj u polje na vrhu telefona — pun međunarodni oblik je najsigurniji — i pritisnite zeleni taster. Na kartici koja zamenjuje tastaturu poziv se zadržava, mikrofon isključuje, poziv prebacuje i završava.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Javite se na poziv</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Dolazni poziv nudi se na kartici koja navodi pozivaoca. Kada prozor nije pred vama, ista ponuda stiže kao obaveštenje sa dugmetom „Javi se“.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Za ovo nema šta da se podešava. Vredno je podesiti kako telefon najavljuje poziv — obaveštenjem, dovođenjem prozora u prvi plan ili nikako — na stranici „Izgled“, pod „Dolazni pozivi“.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Snimite poziv</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Snimak je ono na čemu radi ostatak ovog spiska: od njega se pravi transkript, sažetak, oznake i pretraga. Podešavanja, odeljak „Snimanje“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Pritisnite „Snimi“ na kartici poziva u toku. Prva kontrola na toj stranici određuje šta se dešava bez pitanja — svaki poziv, pitanje pri svakom ili samo linije koje izaberete — a ostatak stranice je ono što se drugoj strani saopštava pre nego što snimanje počne.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Uključite zahvat</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Razgovori u Zoom-u, Teams-u ili pregledaču nisu pozivi ovog telefona, a on ipak može da ih snima: ono što računar pušta na jedan kanal, vaš mikrofon na drugi. Ništa drugo na toj stranici nema dejstva dok ovo nije uključeno. Podešavanja, odeljak „Zahvat“.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Označite „Dozvoli zahvat zvuka“. Ispod toga: da li zahvat počinje sam, koliko sekundi pre početka se čuva i koji se programi nikada ne snimaju.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Zahvatite razgovor</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Zahvaćeni razgovor se čuva, transkribuje i obrađuje isto kao poziv samog telefona. Zvuk je slabiji, jer se sklapa iz dva uređaja operativnog sistema umesto da se uzima iz samog poziva.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Započnite sastanak u drugom programu. Zahvat može da počne sam ili da sačeka „Snimi“ na traci ispod birača. Traka tokom rada iscrtava oba kanala, pa vidite kada koja strana stiže.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dajte razgovoru naziv</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Zahvaćeni razgovor svrstava se pod program u kome je čut, što ništa ne govori o čemu je bio. Naziv je ono što spisak i pretraga kasnije prikazuju.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Otvorite prozor snimaka, pronađite razgovor i pritisnite „Preimenuj“ u njegovom redu. Ono što unesete zamenjuje naziv programa, a ne stoji pored njega.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Dodajte prepoznavač</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Prepoznavač pretvara snimljeni govor u tekst. Može da radi na ovom računaru ili u vašoj mreži, čime zvuk ostaje gde jeste, ili može biti usluga negde drugde. Podešavanja, odeljak „Transkripcija“.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Dodajte jedan na toj stranici: vrstu, adresu i, za uslugu, ključ. „Proveri“ javlja da li odgovara pre nego što se oslonite na njega. Jezik koji se govori u pozivima posebno je podešavanje, odvojeno od jezika interfejsa.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkribujte razgovor</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkript je ono što polje za pretragu čita i što jezički model dobija. Bez njega snimak može samo da se pušta.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Otvorite razgovor u prozoru snimaka i pritisnite „Transkribuj“, ili neka se to radi sa svakim snimkom čim stigne. Traje minutima, a ne sekundama, a traka iznad spiska javlja šta je u toku.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Dozvolite suflera</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Jedna kvačica određuje da li sufler uopšte može da se pokrene, i ništa drugo na toj stranici nema dejstva dok ona nije uključena. Zasebna je zato što sufler šalje ono što sagovornik govori prepoznavaču dok to izgovara, a to se naplaćuje po minutu. Podešavanja, odeljak „Sufler“.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Označite „Dozvoli upotrebu suflera“. Ispod toga: koji prepoznavač sluša, koji se model pita i koliko svaki od njih sme da potroši mesečno.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Pokrenite suflera</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Sufler sluša poziv dok traje i zapisuje šta se govori, svaku stranu u svojoj koloni. Kada upit nešto pita model, odgovor stiže pored reči — zbog toga ga vredi držati otvorenog tokom intervjua ili teškog razgovora.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Pritisnite „Počni“ u prozoru suflera dok je poziv u toku. Prozor je zatamnjen dok ne postoje razgovor, prepoznavač koji može da sluša i upit koji kaže šta da se radi sa onim što čuje, a prozor kaže šta od toga nedostaje.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Dodajte model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Jezički model čita transkript i piše šta je proisteklo iz razgovora: sažetak, zadatke, teme koje su obuhvaćene i sve što zaslužuje drugi pogled. Podešavanja, odeljak „Obrada“.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Dodajte model kao što ste dodali prepoznavač i postavite gornju granicu trošenja. Ono što mu se postavlja jeste upit, a upiti koje telefon donosi nalaze se na istoj stranici.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Obradite transkript</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Ono što model napiše čuva se uz snimak i može da se čita, kopira i izveze. Zbog toga i dugačak razgovor vredi otvoriti i godinu dana kasnije.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Otvorite razgovor koji ima transkript, pritisnite dugme AI iznad njega i izaberite upit — ili neka se to desi čim se svaki transkript završi. Odgovori stoje na istom spisku kao transkript.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Pretražite šta je rečeno</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Polje iznad spiska čita transkripte, kao i nazive i brojeve, pa je reč koju je neko izgovorio u martu dovoljna da se nađe poziv u kome je izgovorena.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Kucajte u polje iznad spiska. Kontrole pored njega sužavaju ono što ostaje — po vrsti, periodu, kategoriji i oznaci — i rade zajedno sa pretragom, a ne umesto nje.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Izvezite snimak</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Razgovor može da se sačuva kao zvučna datoteka, da se pošalje dalje ili čuva negde čime ovaj telefon ne upravlja. Primerak na spisku ostaje gde jeste i na njega i dalje važe pravila čuvanja.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Otvorite razgovor, pritisnite „Sačuvaj kopiju“ na plejeru i izaberite gde ide datoteka.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Izvezite sažetak</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Ono što je model napisao može da se sačuva kao zasebna datoteka. To se obično i šalje dalje, umesto snimka.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Otvorite željeni odgovor pored transkripta i pritisnite „Sačuvaj kao“. Zapisuje se tekst tačno onakav kakav stoji na ekranu.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Pokretanje sa računarom</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon koji nije pokrenut ne zvoni. Automatsko pokretanje ga pokreće kada se prijavite, a može da počne i bez prozora, u oblasti obaveštenja. Podešavanja, odeljak „Pokretanje“.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Označite „Pokreni telefon kada se prijavim“, a i drugo polje ako treba da se pojavi bez prozora. Ništa drugo na računaru se ne menja.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Održavajte ga ažurnim</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon jednom dnevno proverava ima li novog izdanja i javlja kada ga ima. Ništa se ne preuzima niti instalira dok to ne kažete. Podešavanja, odeljak „O programu“.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Kvačica je pod „Ažuriranja“ na stranici „O programu“, sa izdanjem pored nje i dugmetom koje proverava odmah.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Šaljite prošireni izveštaj</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Prošireni izveštaj dodaje koliko je poziva i zahvata ovaj telefon obavio i na koju vrstu centrale se registruje. Ne sadrži nijedan broj, nijedno ime niti bilo šta što je rečeno. Iz njega saznajemo koje sisteme treba i dalje podržavati. Podešavanja, odeljak „O programu“.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Tri nivoa su na toj stranici, sa potpunim spiskom onoga što svaki šalje pored njih. Može da se promeni u bilo kom trenutku, u oba smera.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Recite nam šta mislite</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Ono što ne valja, što nedostaje i što vam je smetalo stiže do ljudi koji prave telefon. To je najkraći put od greške do ispravke.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Obrazac je na dnu stranice „O programu“: tema, poruka i, ako želite odgovor, adresa. Uz to idu izdanje i vrsta sistema, a dnevnik samo ako ga priložite.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Uključite modul „%1“</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Modul „%1“ je isključen, pa ništa u ovoj grupi ne važi i ništa od toga se ne računa iznad. Podešavanja, odeljak „Moduli“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Označite ga na stranici „Moduli“. Deluje odmah — telefon ne mora ponovo da se pokreće — a koraci koje donosi pojavljuju se ovde.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Idi na sajt %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Pregled</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n urađen</numerusform>
            <numerusform>%n urađena</numerusform>
            <numerusform>%n urađeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>još %n</numerusform>
            <numerusform>još %n</numerusform>
            <numerusform>još %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Sve je podešeno. Ništa ovde ne čeka na vas.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Pritisnite red da pročitate čemu služi i da otvorite mesto gde se podešava.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Idi tamo</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Radi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isključen</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Čeka drugi modul</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Zavisi sam od sebe</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nije se pokrenuo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Datoteka modula je nestala</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Sve što ovaj telefon radi je jedan od ovih modula. Isključivanje deluje odmah i ostavlja ono što je modul već sačuvao gde jeste.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Prečice na tastaturi</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pritisnite taster…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nije postavljeno</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Svuda</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Druga prečica već koristi ovu kombinaciju.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kliknite prečicu i pritisnite kombinaciju; ponovni klik — ili pritisak na Escape — briše je. „Svuda“ preuzima kombinaciju od ostatka radne površine.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatsko pokretanje</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Pokreni telefon kada se prijavim</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Pokreni umanjeno, bez prozora</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon koji se pokreće sa sesijom prima pozive od trenutka kada sednete.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zatvaranje</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Neka telefon radi i kada se prozor zatvori</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zatvoren prozor ne znači spuštenu slušalicu: pozivi i dalje stižu, a ikona u oblasti obaveštenja vraća prozor. Ako ovo isključite, zatvaranje prozora gasi telefon.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zatvoren prozor ne znači spuštenu slušalicu: pozivi i dalje stižu, a telefon čeka umanjen na traci zadataka. Ako ovo isključite, zatvaranje prozora gasi telefon.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Veze za pozivanje</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ovaj telefon otvara veze tel:, callto: i sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Brojevi telefona na veb-stranicama otvaraju se pomoću %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Ništa na ovom računaru ne otvara brojeve telefona na veb-stranicama.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Otvaraj veze za pozivanje ovim telefonom</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Pozovi odmah, bez pritiska na „Pozovi“</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknuti broj stiže u birač i čeka tamo. Uključite ovo da se pozove čim stigne.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Meni programa</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Prikaži telefon u meniju programa</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Stavka pokreće ovu datoteku sa mesta gde je sada. Ako je premestite, telefon ispravlja stavku pri sledećem pokretanju; ako je obrišete, radna površina prestaje da je nudi.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kako telefon treba da izgleda?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Isti prozori u svakom rasporedu — razlikuje se samo gde stoje.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Ovo može da se promeni u bilo kom trenutku u podešavanjima, odeljak „Izgled“.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Zadrži ovaj</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Koristi ovaj i pokreni ponovo</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Zbijeno</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Jedan prozor</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Dva prozora</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Traka uz ivicu</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Samo oblast obaveštenja</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Više prozora</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Baza podataka ne može da se pročita</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Počni iz početka</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Bazu podataka ovog telefona napravilo je drugo izdanje i ovo izdanje ne može da je pročita. Ne postoji način da se prenese.

Početak iz početka pravi praznu bazu. Baza koju je napravilo novije izdanje čuva se, preimenovana, u %1, da bi je to izdanje ponovo koristilo; svaka druga se prazni, sa svim kontaktima i svim pozivima u istoriji, i to ne može da se opozove. Sami pozivi nisu pogođeni.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Neka podešavanja nisu mogla da se pročitaju</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Datoteka podešavanja nije mogla da se pročita cela: možda je oštećena ili ju je zapisalo novije izdanje telefona. Ono što je moglo da se pročita se koristi, a ostalo je kao na novom telefonu.

Datoteka kakva je bila čuva se kao %1 u %2. Da biste se vratili na nju, izađite iz telefona i preimenujte je u settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostupno je novo izdanje</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Ažuriraj sada</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Preuzmi paket</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Izdanje %1 je spremno za instaliranje. Telefon će se ponovo pokrenuti u njemu.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Dostupno je izdanje %1. Ovo izdanje je instalirano iz paketa, pa se i novo instalira na isti način.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Poziv nije mogao da se upiše u istoriju</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Podaci telefona nisu mogli da se upišu, najverovatnije zato što je disk pun. Poziv se čuva, sa trajanjem i načinom na koji se završio, i upisuje se u istoriju čim bude mesta.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Podešavanja nisu mogla da se sačuvaju</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Disk na kome su podešavanja je pun. Izmene se koriste, ali još nisu sačuvane: sačuvaće se čim bude mesta, a izgubiće se ako se telefon pre toga zaustavi.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Datoteka podešavanja nije mogla da se upiše. Izmene se koriste, ali još nisu sačuvane: telefon pokušava ponovo na svakih nekoliko sekundi, a izmene se gube ako se pre toga zaustavi.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Baza podataka ovog telefona ne može da se pročita: datoteka je oštećena ili nije baza podataka.

Početak iz početka pravi praznu bazu na njenom mestu: nestaju svi kontakti i svi pozivi u istoriji, i to ne može da se opozove. Sami pozivi nisu pogođeni.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Pokretanje…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Zvuk i SIP stek nisu hteli da se pokrenu, pa ovaj telefon ne može da upućuje pozive: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Izađi</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Prozori</translation>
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
        <translation>Još nijedna linija nije registrovana.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Nijedan nalog nije uključen, pa nema linije sa koje biste zvali.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ovaj red nema broj za uzvratni poziv.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>U toku je onoliko poziva koliko ovaj telefon može da nosi.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Nalog sa koga bi se zvalo više ne postoji.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Mala slova, cifre i crtice. To je ono što sve ostalo čuva, pa više ne može slobodno da se menja čim se neki razgovor pozove na nju.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Šifra: %1 — nepromenljiva, jer se razgovori već pozivaju na nju. Naziv iznad može slobodno da se menja.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Šta se kaže modelu</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Šta ovo znači</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Šalje se od reči do reči, ispred upita. Ispraznite ga i ništa slično se ne šalje; obrišite unos i umesto toga šalje se ono što je došlo uz program.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Ova rečenica daje se modelu zajedno sa nazivom, zato napišite ono što bi odgovor učinilo tačnim, a ne kako se unos zove.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Ozbiljnost</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ono što pojava dobija kada model ne kaže drugačije.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Obrisano</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Obrisani unos se više ne nudi i više se ne daje modelima. Razgovori koji ga već nose i dalje ga prikazuju.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ovaj unos je došao uz program i njegov naziv je preveden. Ako ovde promenite reči, postaju vaše i više ne prate jezik interfejsa.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Šalje se uvek</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Šalje se i ovo, u proširenom režimu</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Ne šalje se nikada, ni u jednom režimu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Izveštavanje</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Prošireno</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Osnovno</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Isključeno</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Šta se javlja</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Ovaj program nam šalje mali izveštaj o sebi da bismo znali koja izdanja i koje sisteme treba i dalje podržavati. Evo tačno šta to znači; možete to da promenite kad god hoćete u podešavanjima, odeljak „O programu“.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Pročitajte do kraja da biste nastavili.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Pravi</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Šta odgovor postaje. Sažetak u jednom redu stoji na spisku razgovora pored pozivaoca; kategorija svrstava razgovor; oznake i crvene zastavice idu u svoje rečnike i u filtere.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Oblik odgovora</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Oblik određuje šta se od modela traži i kako se odgovor prikazuje. Reči kojima se traži nalaze se u redu „%1“ pod Rečnici → Uputstva.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Oblik određuje šta se od modela traži i kako se odgovor prikazuje. Promenite ga i isti upit vraća se kao pasus, spisak ili tabela.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Pošalji i</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Dodaje se posle reči samog oblika i rečenice o jeziku, redom kojim su navedeni. Napišite svoja pod Rečnici → Uputstva — „odgovaraj kratko“, „nikada ne navodi cenu“ — i svaki upit uz koji ga označite to kaže.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Prepoznavač</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Nijedan prepoznavač ovde ne može da sluša razgovor dok traje. Dodajte jedan pod „Transkripcija“ i pritisnite „Proveri“ — nijedan ne radi dok nema adresu ili ključ.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kada se replika završila</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šest prepoznavača kaže gde se replika završava, a četiri ne kažu. Odgovor samog prepoznavača prelazi na pauzu tamo gde ga nema, zato je to izbor koji treba ostaviti uključen.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Prepoznaj i moju stranu</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druga sesija na istom prepoznavaču, po dvostrukoj ceni. Vaše reči idu u kolonu i u ono što se kaže modelu, ali nikada nisu ono za šta se model pita.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Uloga — šta je model</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Upit</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Ostavite prazno i od modela se ništa ne traži — reči se prikazuju kako stižu, a plaća se samo prepoznavač.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Možete da koristite: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Jezik odgovora</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Oznaka jezika</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatno</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Po jedan par naziv = vrednost u redu — na primer temperature = 0.7. Ove vrednosti imaju prednost nad vrednostima samog modela, samo za ovaj upit.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Udvostruči</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Sažetak u jednom redu</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Zadaci</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Procena</translation>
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
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Teme</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Imena i brojevi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Pitanje o pozivu</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Nešto vaše</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Sufler uživo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Pasus</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Spisak zadataka</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Šifre iz rečnika</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Ocena, sa obrazloženjem</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Merila ocenjena jedno po jedno</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Pojave, sa rečima i trenutkom</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odgovor, sa onim na čemu počiva</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON po vašem obliku</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Jezik kojim se govorilo</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Jezik ovog programa</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Uvek jedan jezik</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Opozovi</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Iseci</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Nalepi</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Broj ili adresa</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Prebaci odmah</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Prvo pitaj</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ili ga predajte pozivu koji već imate</translation>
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
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Prebaci: %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Prebaci: %1</translation>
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
        <translation>Snimanje. %1 vas zove</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Snima se %n razgovor</numerusform>
            <numerusform>Snimaju se %n razgovora</numerusform>
            <numerusform>Snima se %n razgovora</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Snimanje: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Zahvat: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 vas zove</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Na čekanju: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>U razgovoru sa: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon je isključen</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nijedan nalog nije podešen</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nije povezano: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Povezivanje…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linija povezana; %1 nije</numerusform>
            <numerusform>%n linije povezane; %1 nije</numerusform>
            <numerusform>%n linija povezano; %1 nije</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linija povezana</numerusform>
            <numerusform>%n linije povezane</numerusform>
            <numerusform>%n linija povezano</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Zaustavi zahvat: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Počni zahvat</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Drugi program</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Biraj…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Sakrij telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Prikaži telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakti…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Istorija poziva…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Podešavanja…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Javi se</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Uključi mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Isključi mikrofon</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nastavi snimanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauziraj snimanje</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Prebaci…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Spoji sa: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Spoji sve</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdvoji</translation>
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
        <translation>Podešavanja</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon i dalje radi</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Pozivi i dalje stižu. Ikona ovde vraća prozor, a Podešavanja → Pokretanje ovo isključuje.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Otvorite odeljak</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Ništa nije otvoreno. Izaberite odeljak sa spiska ispod telefona.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Ništa nije otvoreno. Izaberite odeljak dugmetom na kraju kartica.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Ništa nije otvoreno. Izaberite odeljak iz menija telefona u oblasti obaveštenja.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Ništa nije otvoreno. Otvorite prozor pomoću dugmadi na telefonu.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Sastanak u programu %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>nisko</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>srednje</translation>
    </message>
    <message>
        <source>high</source>
        <translation>visoko</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/p</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>zadovoljava</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slabo</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ne zadovoljava</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Još nije podešen nijedan jezički model. Dodajte ga u podešavanjima, odeljak „Obrada“.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Svi upiti su isključeni. Uključite neki u podešavanjima, odeljak „Obrada“.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odgovor</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Jezički model</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 je odgovorio, ali ne u obliku koji ovaj upit traži. Izaberite model koji ume da odgovara u JSON-u, pod Podešavanja → Obrada.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Ono što je stiglo od %1 nije bio odgovor jezičkog modela: njegova adresa možda vodi drugde. Proverite adresu pod Podešavanja → Obrada; kod većine usluga završava se sa /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 nije odgovorio: %2. Proverite njegovu adresu, ključ i model pod Podešavanja → Obrada.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>dolazni</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>odlazni</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ovaj telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>drugi program</translation>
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
        <translation>Ako %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> i </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Ime fajla:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Vrsta fajla:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>pravljenje transkripta</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>upit modelu</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transkripcija u toku</numerusform>
            <numerusform>%n transkripcije u toku</numerusform>
            <numerusform>%n transkripcija u toku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n odgovor u izradi</numerusform>
            <numerusform>%n odgovora u izradi</numerusform>
            <numerusform>%n odgovora u izradi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nije uspeo</numerusform>
            <numerusform>%n nisu uspela</numerusform>
            <numerusform>%n nije uspelo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Zahteva modul „%1“, koji nije uspeo</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Zahteva modul „%1“, koji nije instaliran</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Zahteva modul „%1“, koji ne radi</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Nije mogao da se pokrene</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Ne postoji modul po imenu „%1“</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufler je isključen. Podešavanja → Sufler.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Nijedan prepoznavač ovde ne može da sluša dok neko govori. Podešavanja → Transkripcija.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nema šta da se pokrene. Podešavanja → Sufler, pa dodajte pomoćnika.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Čeka se da se neko javi na poziv.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 sluša, %2 odgovara</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (procena)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Mesečni iznos za modele je potrošen. Reči i dalje stižu; sufler je stao.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Mesečni iznos za prepoznavače je potrošen. Ovaj sufler je stao na kraju poslednje replike.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Prepoznavač nije počeo da sluša. Proverite njegovu adresu uživo i model pod Podešavanja → Transkripcija.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Prepoznavač koji ovaj upit navodi sada ne može da sluša: isključen je ili ne može da sluša dok neko govori. Izaberite drugi u upitu, pod Podešavanja → Sufler.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Nijedan prepoznavač ovde ne može da sluša razgovor dok traje. Dodajte jedan pod Podešavanja → Transkripcija.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Sagovorniku prvo mora da se kaže. Počnite da snimate ovaj razgovor ili promenite šta Podešavanja → Snimanje kažu o saglasnosti.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Ovog puta nije stigao nijedan predlog. Reči i dalje stižu.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Taj razgovor više nije u biblioteci. Izaberite drugi.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>U toj datoteci nema zvuka koji ovaj telefon može da pročita. Prihvata mp3 i wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Jedna prostorija, pa sufler sve čuje kao sagovornika.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Rečeno</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [nedostaje %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odgovoreno</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Ključ za %1 nije mogao da se sačuva u privesku ključeva, pa usluga nema ključ.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (na vašem računaru)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na vašem računaru)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na vašem računaru)</translation>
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
        <translation>Kompatibilno sa OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Kompatibilno sa OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Pita se…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odgovorio je i nudi %n model.</numerusform>
            <numerusform>Odgovorio je i nudi %n modela.</numerusform>
            <numerusform>Odgovorio je i nudi %n modela.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odgovorio je. Ovaj prepoznavač nema model za izbor.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odgovorio je. Ne navodi svoje modele — unesite naziv.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Ništa nije odgovorilo.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odbijeno: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Razgovori %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kada</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Sagovornik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Nalog</translation>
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
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>dolazni</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>odlazni</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Šifra se sastoji od malih slova, cifara i crtica — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Drugi unos na ovom spisku već ima tu šifru.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Činjenica da je program pokrenut, izdanje i jezik interfejsa</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Izdanje operativnog sistema, lokal, zemlja i vremenska zona</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Brojači poziva i zahvaćenih razgovora</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Proizvođač i izdanje povezane centrale, nikada adresa</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Koliko je koraka pregleda urađeno i izabrani raspored</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Brojevi koje ste birali ili sa kojih ste pozvani</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Nalozi, lozinke ili bilo šta iz priveska ključeva</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakti, razgovori, transkripti ili snimci</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Bilo šta što ste uneli i bilo koji privatni podaci na ovom računaru</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Svaka instalacija pravi za sebe jedan nasumični identifikator, da bi se izveštaji istog primerka programa prepoznali kao jedan. Nije izveden ni iz čega što se tiče vas ili vašeg računara i nikoga ne imenuje — ali pošto traje, izveštaji koje nosi mogu da se povežu međusobno. Zbog toga su pseudonimni, a ne anonimni, i radije to kažemo nego da ih nazovemo anonimnim i pogrešimo.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Osnovni izveštaj zasniva se na legitimnom interesu: saznanje koja se izdanja koriste omogućava da ispravka stigne do ljudi kojima treba. Sve što prošireni izveštaj dodaje tu je zato što ste to izabrali, i to ovde možete da promenite u bilo kom trenutku.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Kraj dnevnika, oko %1 kB, i poslednji izveštaj o padu, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Kraj dnevnika, oko %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Još ne — na obaveštenje nije odgovoreno.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Prihvatio ga je %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nijedan server ga nije prihvatio.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Hvala — vaša poruka je poslata.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Poruka trenutno nije mogla da se pošalje. Ništa nije izgubljeno — pokušajte ponovo malo kasnije.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Odlučuje prepoznavač</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Posle pauze</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Samo kada zatražim</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Podrazumevano</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Ne postoji čuvar mesta {{%1}}. Ono što postoji navedeno je ispod polja.</translation>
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
        <translation>uživo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nijedan prepoznavač nije podešen ili je izabrani isključen. Podešavanja → Transkripcija.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Zvuk ovog razgovora više ne postoji, pa nema šta da se pošalje.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Ovo nije moglo da se stavi u red. Možda u bazu snimaka ne može da se piše.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Sagovornik</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Prepoznavač</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 nije uspeo da transkribuje ovaj razgovor: %2. Proverite njegovu adresu, ključ i model pod Podešavanja → Transkripcija.</translation>
    </message>
</context>
</TS>
