<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefonul nu a putut porni.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Totul se află în %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Pe scurt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acțiuni</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Subiecte</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Menționate</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Semnale de alarmă</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestii</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>oricare dintre ele</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Numai dacă toate acestea sunt adevărate</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Ce</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Care</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Câte</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Șterge această condiție</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Adaugă o condiție</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activată</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transcrie-o</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>întreabă un model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>pune-i o etichetă</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>oprește-te și nu mai rula alte reguli</translation>
    </message>
    <message>
        <source>is</source>
        <translation>este</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nu este</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>conține</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>este cel puțin</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>este cel mult</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>există una</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nu există niciuna</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>categoria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>etichetele</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>semnalele de alarmă</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>direcția</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>contul</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>durata în secunde</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numărul</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>limba vorbită</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>ora la care a început</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>de unde provine</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Apel primit · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Apel primit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspunde</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Respinge</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Se înregistrează %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Spuneți-le celorlalți că înregistrați. Acest telefon nu poate anunța acest lucru în locul dumneavoastră.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Se conectează…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Se deconectează…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>free</source>
        <translation>liberă</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sună</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>într-un apel</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linia nu este înregistrată</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>se întreabă centrala</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala nu are acest număr</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala nu va raporta această linie</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>niciun răspuns de la centrală</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serverul a respins acest nume de utilizator sau această parolă.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Serverul a refuzat acest cont. Verificați parola și dacă acest cont are voie să se înregistreze de aici.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serverul nu cunoaște acest cont.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Serverul nu a putut fi contactat. Verificați adresa, portul și rețeaua.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Adresa acestui server nu a putut fi găsită. Verificați dacă nu conține greșeli de scriere.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serverul nu este disponibil temporar.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Certificatul serverului nu a putut fi verificat. Dacă administratorul serverului l-a creat singur, debifați Verifică certificatul în setările serverului.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Ceva din aceste setări nu este valid.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Parola acestui cont nu a putut fi citită din portchei. Deblocați-l și conectați-vă din nou.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serverul a refuzat conexiunea dintr-un motiv necunoscut.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (și încă %n cont)</numerusform>
            <numerusform>%1: %2 (și încă %n conturi)</numerusform>
            <numerusform>%1: %2 (și încă %n de conturi)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linia %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Se apelează…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Sună…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Apel primit</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>În așteptare</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Pus în așteptare</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>În conferință</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Într-un apel</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferat</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupat</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Respins</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Preluat în altă parte</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Niciun răspuns</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Apel pierdut</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Număr inexistent aici</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nepermis</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Niciun format audio comun</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serverul nu l-a putut conecta</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nu a putut fi contactat</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Niciun microfon sau difuzor</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nu a reușit</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Apel încheiat</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 este ocupat. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 nu există. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 nu a răspuns. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Serverul dumneavoastră nu a spus niciodată ce s-a întâmplat cu acest transfer, ceea ce este o eroare din partea lui. Apelul este din nou la dumneavoastră, iar transferul s-ar putea totuși realiza.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Transferul nu a reușit. Sunteți din nou în apel.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>se așteaptă linia</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>următoarea încercare în %n secundă</numerusform>
            <numerusform>următoarea încercare în %n secunde</numerusform>
            <numerusform>următoarea încercare în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Încercarea %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nicio rețea</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Se așteaptă deblocarea portcheiului</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>S-a auzit o conversație</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrează</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Înregistrează mereu această aplicație</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Sună</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Apelul se preia din banner și se controlează din zona de notificare.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Apelul se preia și se controlează din bara de pe marginea ecranului.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Apelul se preia și se controlează în fereastra telefonului.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Se apelează în %n s…</numerusform>
            <numerusform>Se apelează în %n s…</numerusform>
            <numerusform>Se apelează în %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Nu deranjați — apelurile primite sunt refuzate</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Dezactivează</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1” nu este o limită care poate fi păstrată. Introduceți un număr mai mare decât 0 sau lăsați câmpul gol pentru nicio limită; limita rămâne cum era.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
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
        <translation>Adăugați în meniu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Acest telefon este un singur fișier, iar un desktop nu îl va porni printr-un dublu clic. O intrare în meniul de aplicații vă permite să îl găsiți acolo unde vă găsiți și celelalte programe.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Puteți schimba acest lucru mai târziu în Setări, la Pornire.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Calea a fost copiată în clipboard</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Nu s-a procesat nimic în această lună.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limita a fost atinsă, așa că regulile s-au oprit până la începutul lunii următoare. Puteți cere în continuare lucruri chiar dumneavoastră.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Fereastra principală, setări, pictograme etc.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tastele de lângă panoul de formare și indicatoarele de pe ele</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Înregistrarea unei conversații care are loc într-o altă aplicație</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosticare</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Urmărirea SIP, statisticile media și contoarele</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Agendă</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Agenda de adrese</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrare</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>API-ul local și webhook-urile</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Stocare media</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Biblioteca de conversații și cât timp sunt păstrate</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompturile și regulile care le declanșează</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Ascultarea unei conversații în desfășurare și sugestii</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Înregistrarea apelurilor și anunțarea celeilalte părți</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, conturi, apeluri, panoul de formare și istoricul apelurilor</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Bază de date locală</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Baza de date folosită ca stocare locală</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dicționare</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Categorii, etichete și semnale de alarmă — codurile la care trimite tot restul</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Motoarele de recunoaștere, coada care le alimentează și transcrierile pe care le produc</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interfață în browser</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Câteva funcții într-un browser local</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Această fereastră nu are panou de formare. Modulul care îl afișează este dezactivat.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresă pentru transcrieri</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>De exemplu: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresă pentru sufleor</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Dacă rămâne gol, se deduce din adresa de alături.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Un sufleor are nevoie ca acest câmp să fie completat.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Cheie</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testează</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model pentru transcrieri</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Acest model răspunde cu cuvintele, fără momente de timp: transcrierea poate fi citită, dar nu este împărțită în rânduri și nimic nu se evidențiază în timpul redării.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model pentru sufleor</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Dacă rămâne gol, nu se trimite niciun nume de model. Acest furnizor publică %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Dacă rămâne gol, nu se trimite niciun nume de model.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Implicit pentru transcrieri</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Folosește ca implicit</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Implicit pentru sufleor</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ascunde setările avansate</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Setări avansate</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limită pentru răspuns</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limită de context</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Cereri simultane</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limită de încărcare</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limită de durată</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pauză între intervenții</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Punct de operare</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Cere JSON ca parametru</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Cere momentul rostirii fiecărui cuvânt</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Trimite cele două părți separat</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Cere cine vorbește</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Scrie numerele cu cifre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresă pentru operațiuni</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Încheie o replică după</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Unește replicile scurte în</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Cea mai lungă replică</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Cât de mult își poate varia modelul formularea. Zero înseamnă același răspuns pentru aceeași conversație de fiecare dată, ceea ce este necesar pentru un rezumat pe care cineva l-ar putea verifica. Lăsați câmpul gol pentru un model care nu acceptă acest parametru.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Cel mai mult text pe care îl poate scrie modelul într-un răspuns. Lăsați câmpul gol pentru un model care ar trebui să decidă singur.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Cel mai mult text pe care îl poate scrie modelul într-un răspuns. Acest furnizor îl cere, deci nu poate rămâne gol.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Cât de mult crede acest telefon că poate citi modelul dintr-odată. Modelului nu i se spune nimic: la această dimensiune este comprimată o conversație lungă.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Câte cereri va avea acest telefon în curs în același timp.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Cel mai mare fișier pe care îl va trimite acest telefon, în octeți. O înregistrare mai mare este refuzată înainte de încărcare, nu după.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Cea mai lungă înregistrare pe care o va trimite acest telefon, în secunde. Zero îi cere telefonului să o stabilească singur: unele modele își declară propria limită, iar o înregistrare mai lungă este trimisă în bucăți.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Aceasta ține de telefonul însuși. Un motor de recunoaștere care returnează cuvinte cu vorbitorul fiecăruia, dar fără intervenții, lasă pe altcineva să decidă cât de lungă trebuie să fie o tăcere pentru a încheia o intervenție, iar acesta este acel număr, în milisecunde.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Termenul propriu al furnizorului pentru cât de mult efort să depună. Lăsați câmpul gol pentru a folosi ceea ce este setat în cont.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Cu acestea, transcrierea urmărește sunetul. Fără ele, un rând poate fi citit în continuare, dar nimic nu se evidențiază în timpul redării.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Un apel înregistrat aici are cele două persoane pe două canale, iar păstrarea lor separată îi spune motorului de recunoaștere cine ce a spus. Dezactivați opțiunea pentru un server care pretinde că poate face asta, dar nu poate.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Cine a spus fiecare rând. Acolo unde cele două părți sosesc deja pe două canale, aceasta identifică persoanele din interiorul unuia dintre ele.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Sumele, datele și numerele de telefon revin așa cum se scriu, nu transcrise în litere așa cum au fost rostite. Dezactivați opțiunea pentru a păstra fiecare cuvânt așa cum a fost rostit.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Numai pentru un token IAM al unui cont personal, care nu aparține niciunui dosar. Cheia API a unui cont de serviciu îl conține deja pe al său, așa că acest câmp poate rămâne gol. Acolo unde este setat, un nume de model fără dosar este completat cu acesta.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adresa la care o recunoaștere predată este interogată până se termină. Adresa proprie Yandex, dacă implementarea dumneavoastră nu are alta.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>După atâta timp fără cuvinte noi, sufleorul încheie replica: singura limită existentă la un motor de recunoaștere care nu marchează niciuna proprie și o plasă de siguranță la unul care le marchează și apoi se oprește. Gol folosește valoarea implicită proprie a sufleorului, mai scurtă.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Unele motoare de recunoaștere împart o propoziție în mai multe replici scurte. O replică scurtă așteaptă atât pentru a vedea dacă următoarea îi aparține, iar cele două sunt afișate ca una. Gol le afișează pe fiecare pe măsură ce sosește.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Un motor de recunoaștere care își stabilește singur frazele poate uni câteva minute dintr-o ședință. Peste acest număr de cuvinte, sufleorul încheie replica la următoarea pauză. Gol așteaptă motorul de recunoaștere oricât ar dura.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regiune</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 nu acceptă acest parametru, deci nu se trimite nimic.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Un cod de limbă din două litere, ca în ISO 639-1. Dacă îl lăsați gol, decide motorul de recunoaștere, ceea ce este corect, cu excepția cazului în care apelurile dumneavoastră sunt într-o limbă pe care o aude greșit în mod repetat.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Suplimentare</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Câte un nume = valoare pe rând — de exemplu top_p = 0.9 — transmis modelului așa cum este. Lăsați câmpul gol dacă serverul pe care îl folosiți nu documentează ceva.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Câte un nume = valoare pe rând — de exemplu vad_filter = true — transmis motorului de recunoaștere așa cum este. Lăsați câmpul gol dacă serverul pe care îl folosiți nu documentează ceva.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Așteptare, minute</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Lăsați câmpul gol și așteptarea este calculată din durata fiecărei înregistrări, ceea ce ar trebui să facă aproape orice instalare. Setați-l dacă știți că propriul calculator este mai lent de atât.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Preț pe minut</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Cât percepe acest motor de recunoaștere pentru un minut de audio în direct, conform propriei liste de prețuri. Sufleorul arată cât a costat o sesiune și se oprește la plafonul lunar pe care îl setați la Sufleor; fără o valoare aici, spune că cifra este o estimare, în loc să afișeze una.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Preț la intrare, pe milion</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Preț la ieșire, pe milion</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Lăsați-le goale pentru un model de pe propriul calculator: nu costă nimic să ruleze, iar costul lunii curente va arăta acest lucru. Prețurile sunt cele ale furnizorului — copiați-le din lista sa de prețuri.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Luna aceasta: %1 tokeni, în %n cerere, fără cost.</numerusform>
            <numerusform>Luna aceasta: %1 tokeni, în %n cereri, fără cost.</numerusform>
            <numerusform>Luna aceasta: %1 tokeni, în %n de cereri, fără cost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Luna aceasta: %1, în %n cerere.</numerusform>
            <numerusform>Luna aceasta: %1, în %n cereri.</numerusform>
            <numerusform>Luna aceasta: %1, în %n de cereri.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 vă sună. Dacă ieșiți, apelul va fi refuzat.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Sunteți într-un apel cu %1. Dacă ieșiți, apelul va fi închis.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>%1 este capturat. Dacă ieșiți, înregistrarea se va opri.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Ieșiți din telefon?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieși</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Încă nu există conexiune, așa că apelul nu a putut fi efectuat.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nu este activată nicio linie de pe care să sunați.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Această tastă nu are niciun număr.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sunt deja în curs atâtea apeluri câte poate purta acest telefon.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Apelul nu a putut fi efectuat.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Discul este plin: înregistrarea s-a oprit. Ce s-a înregistrat este păstrat în bibliotecă.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Înregistrarea nu a pornit.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Nu se înregistrează: pe disc sunt liberi %1, iar înregistrarea are nevoie de mai mult de %2. Eliberați spațiu sau coborâți pragul spațiului pe disc în Setări.</translation>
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
        <translation>Copiază numărul</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Prezentare generală</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scurtături</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacte</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Istoricul apelurilor</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Apeluri și controlul lor</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Conturi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Un apel nou</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Încheierea unui apel</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Schimbarea stării unui apel</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Această versiune nu are o adresă de actualizare, deci nu verifică niciodată. Versiunile publicate pe site au una.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Se caută…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Aveți cea mai nouă versiune.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versiunea %1 este disponibilă. Nu se descarcă nimic până nu cereți.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versiunea %1 este disponibilă. Această copie a fost instalată dintr-un pachet, deci noua versiune se instalează la fel.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Se descarcă versiunea %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versiunea %1 este pregătită. Telefonul se va închide și va porni din nou.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Niciun server de actualizări nu a răspuns.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Încă nu s-a verificat.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentație: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Țară</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nespecificată</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Detectează automat</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Aceasta ne ajută să alegem cel mai bun server de actualizări și deschide calea către servicii de limbă și vorbire găzduite în țara dumneavoastră.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Acest calculator este conectat la internet, deci serverele însele nu au putut fi contactate. Dacă indicați mai sus în ce țară se află acest telefon, s-ar putea să ajute: poate există unul mai aproape de dumneavoastră.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ultima verificare: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obține pachetul</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalează și repornește</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Noua versiune a fost descărcată. Instalarea ei repornește telefonul, așa că vă așteaptă: apăsați butonul de mai sus când nu este nimic în curs.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Ce s-a schimbat</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Caută automat actualizări</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>O dată pe zi și la scurt timp după pornirea telefonului. Cere unui server un singur fișier mic și nu se descarcă și nu se instalează nimic fără acordul dumneavoastră.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Se trimite un raport…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Trimite telemetria acum</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Părere</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subiect</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Numele dumneavoastră</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresă pentru răspuns</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Ambele sunt opționale. Fără o adresă, nu există nicio modalitate de a vă răspunde.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Atașează jurnalul</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Se trimite…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Construit cu</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Fiecare este folosit sub licența de alături. Acolo unde o componentă oferă mai multe, cea numită este cea aleasă.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Dispunere</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Fiecare dispunere conține aceleași ferestre; diferă doar locul în care stau. Telefonul se închide și se deschide din nou pentru a o schimba.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Aplică și repornește telefonul</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Nu în timpul unui apel.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Schimbați dispunerea?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Repornește</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefonul se va închide și se va deschide din nou cu dispunerea %1. Nimic din ce ați setat nu se pierde.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Bara stă de-a lungul marginii de sus a acestui ecran.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Numai interfața. Limba vorbită într-un apel este o setare separată, care vine împreună cu transcrierile.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Ambele au efect imediat, atât în timpul unui apel, cât și în afara lui.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictograme</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Grosime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Imaginile de pe butoanele de apel. O chestiune de gust: ambele grosimi sunt aceleași desene, iar dimensiunea schimbă cât de mari sunt desenate, nu ce desen este folosit.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Fișa apelului</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Fișa poate arăta ce aude, în ambele direcții.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Apeluri primite</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Numai când telefonul nu este deja în fața dumneavoastră. Tonul de apel și culoarea pictogramei țin de telefon, nu de o notificare, și se produc orice ar spune această setare.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>După un apel</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Un apel încheiat dispare imediat, iar tastatura numerică revine pe loc.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Un apel încheiat rămâne pe ecran %n secundă, suficient cât să citiți cum s-a încheiat, apoi revine tastatura numerică.</numerusform>
            <numerusform>Un apel încheiat rămâne pe ecran %n secunde, suficient cât să citiți cum s-a încheiat, apoi revine tastatura numerică.</numerusform>
            <numerusform>Un apel încheiat rămâne pe ecran %n de secunde, suficient cât să citiți cum s-a încheiat, apoi revine tastatura numerică.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nume (opțional)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa serverului</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ascunde setările serverului</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Setările serverului</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Utilizator de autentificare</translation>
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
        <translation>Verifică certificatul</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Debifați numai pentru un server al cărui administrator și-a creat singur certificatul. Conexiunea rămâne criptată, dar oricine se află între dumneavoastră și server s-ar putea da drept acesta.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Criptarea apelurilor</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Criptează sunetul apelurilor din acest cont (SRTP). Obligatoriu refuză un apel pe care serverul nu îl criptează.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy de ieșire</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Reînregistrare, secunde</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tonuri ale tastaturii</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Preluare</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Răspunde automat</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Sună întâi, secunde</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Între 1 și %1 secunde. Lăsați întârzierea goală pentru a răspunde imediat, fără să sune. Un apel care sosește în timp ce sunteți deja într-unul sună întotdeauna și vă așteaptă.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Ștergeți acest cont?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 va fi șters, iar parola sa va fi scoasă de oriunde a păstrat-o acest telefon. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Luați-o de la capăt?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restabilește</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Dispar toate categoriile, etichetele, semnalele de alarmă și instrucțiunile — cele scrise de dumneavoastră, precum și cele pe care le-ați modificat — iar locul lor îl iau cele cu care a venit programul. Clasificarea, etichetele și semnalele deja atribuite conversațiilor rămân neatinse, dar un cod pe care l-ați adăugat nu va mai apărea în liste. Restabilirea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Ștergeți această intrare?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Conversațiile poartă deja %1, așa că este ascunsă, nu aruncată: nu mai este oferită și nu mai este dată modelelor, iar conversațiile care o au o arată în continuare. Activați Arată cele șterse pentru a o găsi din nou.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. Nimic nu face încă referire la ea, deci nimic altceva nu se schimbă. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Dispar toate prompturile și toate regulile — cele scrise de dumneavoastră, precum și cele pe care le-ați modificat — iar locul lor îl iau cele cu care a venit programul. Modelele de limbaj, dicționarele și tot ce au scris deja modelele rămân neatinse. Restabilirea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Arată dacă această linie este ocupată</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Alegeți întâi o linie: telefonul întreabă centrala acelei linii despre acest număr, deci trebuie să știe care este.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Ștergeți această tastă?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tasta și ceea ce urmărește vor fi șterse. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Goliți jurnalul?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Tot ce s-a scris până acum dispare și nu mai poate fi recuperat. Golirea înainte de a reproduce o problemă face fișierul ușor de citit; golirea după aceea aruncă dovezile.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Dezactivați %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Dezactivează</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Acestea au nevoie de el și se opresc odată cu el: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Acestea continuă să funcționeze, dar fac mai puțin fără el: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Ce au stocat deja rămâne unde este. Reactivarea lor îl aduce înapoi.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Ștergeți acest prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 va fi șters. A venit cu programul și nu va reveni — dacă vreți doar să nu vă mai stea în cale, dezactivați-l. Ce a scris deja se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 va fi șters. Ce a scris deja se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Ștergeți acest motor de recunoaștere?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Ștergeți acest model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 va fi șters, iar cheia sa va fi scoasă de oriunde a păstrat-o acest telefon. Transcrierile făcute de el se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 va fi șters, iar cheia sa va fi scoasă de oriunde a păstrat-o acest telefon. Ce a scris deja se păstrează. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Ștergeți această regulă?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. A venit cu programul și nu va reveni — dacă vreți doar să se oprească, dezactivați-o. Conversațiile asupra cărora a acționat deja păstrează ce a făcut. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 va fi ștearsă. Conversațiile asupra cărora a acționat deja păstrează ce a făcut. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Anulează acțiunea</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Se păstrează în portcheiul acestui calculator, niciodată într-un fișier de setări.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Acest desktop nu oferă un portchei, așa că se păstrează într-un fișier criptat pe acest calculator. Nu poate fi citit de un alt calculator sau de o altă instalare — iar un portchei ar fi totuși mai sigur, pentru că un portchei poate fi blocat.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Portcheiul sistemului este blocat, deci nu se poate salva. Deblocați-l și încercați din nou.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Ce a păstrat acest calculator nu poate fi citit: a fost scris de o altă instalare. Introduceți-l din nou pentru a-l stoca din nou.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Nu există niciun loc pe acest calculator în care să fie păstrat, deci nu poate fi salvat. Va trebui să îl introduceți de fiecare dată.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Răspunde la un apel</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Pune în așteptare sau reia</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Oprește microfonul</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Arată sau ascunde telefonul</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Adu telefonul în față</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nimic</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Un banner lângă zona de notificare</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clasic</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Clopoțel</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Discret</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insistent</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 nu mai există, așa că telefonul sună cu propriul sunet. Alegeți-l din nou sau alegeți unul dintre cele cinci.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 este un dosar, nu un sunet.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 nu poate fi citit — verificați cine are voie să îl deschidă.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nu este un fișier WAV. Telefonul redă WAV; un MP3 sau un M4A trebuie mai întâi convertit.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 este un WAV pe care telefonul nu îl poate reda. Redă WAV pe 16 biți sau de calitate telefonică, mono sau stereo, la orice rată de eșantionare.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 nu conține niciun sunet.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Această sesiune de desktop nu permite unei aplicații să preia o tastă de la restul sistemului, așa că aceasta funcționează numai cât timp telefonul este în prim-plan.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>O altă aplicație folosește deja această combinație. Alegeți alta.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Această tastatură nu are o astfel de tastă.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Țineți apăsat și Ctrl, Alt sau Super — o tastă singură este o tastă pe care nu o mai puteți tasta.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Aceasta nu este o combinație pe care o poate produce această tastatură.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Întotdeauna</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ani</numerusform>
            <numerusform>%n de ani</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n lună</numerusform>
            <numerusform>%n luni</numerusform>
            <numerusform>%n de luni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n zi</numerusform>
            <numerusform>%n zile</numerusform>
            <numerusform>%n de zile</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Răspunde cu ocupat</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Sună pentru al doilea apel</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Fără limită</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Întreabă la fiecare apel</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Fiecare apel</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Liniile selectate</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Un anunț</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Un ton la câteva secunde</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Am consimțământul lor</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nimic</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicată</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plin</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Două niveluri</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Bare glisante</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Undă</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Auroră</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halou</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Coloane</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normală</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Numai erori</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erori și avertismente</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Obișnuit</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detaliat</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Totul, cu mesajele SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>gol</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octeți</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>La fel ca acest calculator</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luminoasă</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Întunecată</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoriu</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Dacă serverul acceptă</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Acest cont are nevoie de un nume de utilizator.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Acest cont are nevoie de o adresă de server.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Un port este un număr de la 1 la 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Reînregistrarea are loc la intervale între 30 de secunde și 24 de ore.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Salturile de rând, tabulatoarele și alte caractere de control nu pot face parte dintr-un cont.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Flux audio</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Ca mesaje SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>În fluxul audio (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Iese când se încheie apelul de pe ea</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nefolosit</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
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
            <numerusform>%1 · %2 kHz · %n canal</numerusform>
            <numerusform>%1 · %2 kHz · %n canale</numerusform>
            <numerusform>%1 · %2 kHz · %n de canale</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Implicit al sistemului</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (neconectat)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n modificare se va aplica la încheierea apelurilor.</numerusform>
            <numerusform>%n modificări se vor aplica la încheierea apelurilor.</numerusform>
            <numerusform>%n de modificări se vor aplica la încheierea apelurilor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n modificare se va aplica la următorul apel.</numerusform>
            <numerusform>%n modificări se vor aplica la următorul apel.</numerusform>
            <numerusform>%n de modificări se vor aplica la următorul apel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n modificare se va aplica la următoarea pornire a aplicației.</numerusform>
            <numerusform>%n modificări se vor aplica la următoarea pornire a aplicației.</numerusform>
            <numerusform>%n de modificări se vor aplica la următoarea pornire a aplicației.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Numele</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Numele de utilizator</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Utilizatorul de autentificare</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Adresa serverului</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registrarul</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Proxy-ul de ieșire</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 depășește 256 de octeți.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registrarul este un nume de gazdă, cum ar fi sip.example.com, sau o adresă IP, cu un port după două puncte, dacă indicați unul.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Proxy-ul de ieșire este un nume de gazdă sau o adresă IP cu un port opțional, ori o adresă sip: a unuia.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Adresa serverului este un nume de gazdă, cum ar fi sip.example.com, sau o adresă IP, nimic mai mult.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nicio rețea</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Rămâne la serverul vechi până când portcheiul este deblocat și a șters parola veche</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Apeluri</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Capturarea altor aplicații</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Înregistrări</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Părere</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Adăugați un cont</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Un cont este linia SIP pe care v-a dat-o furnizorul sau compania: un server, un nume de utilizator și o parolă. Până când unul nu este înregistrat, telefonul nu poate nici efectua, nici primi apeluri, iar fiecare pas de mai jos depinde de el. Setări, la Conturi.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Apăsați Adaugă în partea de sus a acelei pagini și completați serverul, numele de utilizator și parola. Punctul de lângă linie devine verde după ce s-a înregistrat; dacă nu, linia arată ce a răspuns serverul.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Efectuați un apel</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Un singur apel efectuat confirmă trei lucruri deodată: că contul este înregistrat, că microfonul folosit este cel dorit și că cealaltă parte vă aude.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Introduceți sau lipiți un număr în câmpul din partea de sus a telefonului — forma internațională completă este cea mai sigură — și apăsați tasta verde. Fișa care înlocuiește tastatura numerică este locul unde apelul este pus în așteptare, trecut pe mut, transferat și încheiat.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Răspundeți la un apel</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Un apel primit este oferit pe o fișă care numește apelantul. Când fereastra nu este în fața dumneavoastră, aceeași ofertă sosește ca notificare, cu un buton Răspunde pe ea.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Aici nu este nimic de configurat. Merită setat modul în care telefonul anunță un apel — o notificare, fereastra adusă în față sau niciuna — pe pagina Aspect, la Apeluri primite.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Înregistrați un apel</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>O înregistrare este materialul cu care lucrează restul acestei liste: este transcrisă, rezumată, etichetată și căutată. Setări, la Înregistrare.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Apăsați Înregistrează pe fișa unui apel în curs. Primul control de pe acea pagină decide ce se întâmplă fără să fiți întrebat — fiecare apel, o întrebare la fiecare apel sau numai liniile alese — iar restul paginii stabilește ce i se spune celeilalte părți înainte de începerea unei înregistrări.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Activați captura</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Conversațiile purtate în Zoom, Teams sau într-un browser nu sunt apelurile acestui telefon, dar el le poate înregistra oricum: ce redă calculatorul pe un canal, microfonul dumneavoastră pe celălalt. Nimic altceva de pe acea pagină nu are efect până când aceasta nu este activată. Setări, la Captură.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Bifați Permite captura sunetului. Sub ea: dacă o captură pornește singură, câte secunde dinaintea începutului se păstrează și care aplicații nu sunt niciodată înregistrate.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Capturați o conversație</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>O conversație capturată este stocată, transcrisă și procesată exact ca un apel al acestui telefon. Sunetul este mai slab, pentru că este asamblat din două dispozitive ale sistemului de operare, nu preluat din interiorul unui apel.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Începeți o ședință într-o altă aplicație. Captura poate începe singură sau poate aștepta Înregistrează de pe bara de sub panoul de formare. Bara desenează ambele canale cât timp lucrează, așa că puteți vedea sosirea fiecărei părți.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dați-i un nume</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>O conversație capturată este clasată după aplicația în care a fost auzită, ceea ce nu spune nimic despre subiectul ei. Numele este ceea ce vor arăta mai târziu lista și căutarea.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Deschideți fereastra înregistrărilor, găsiți conversația și apăsați Redenumește pe rândul ei. Ce introduceți înlocuiește numele aplicației, nu stă alături de el.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Adăugați un motor de recunoaștere</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Un motor de recunoaștere transformă vorbirea înregistrată în text. Poate rula pe acest calculator sau în propria rețea, ceea ce păstrează sunetul acolo unde este, ori poate fi un serviciu din altă parte. Setări, la Transcriere.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Adăugați unul pe acea pagină: tipul, adresa și, pentru un serviciu, o cheie. Testează arată dacă răspunde înainte să vă bazați pe el. Limba vorbită în apeluri este o setare separată de limba interfeței.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transcrieți o conversație</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transcrierea este ceea ce citește caseta de căutare și ceea ce primește un model de limbaj. Fără ea, o înregistrare poate fi doar redată.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Deschideți o conversație în fereastra înregistrărilor și apăsați Transcrie sau faceți ca acest lucru să se întâmple pentru fiecare înregistrare la sosire. Durează minute, nu secunde, iar bara de deasupra listei arată ce este în curs.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Permiteți sufleorul</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>O singură bifă decide dacă un sufleor poate fi pornit, iar nimic altceva de pe acea pagină nu are efect până nu este bifată. Este o bifă separată pentru că un sufleor trimite ce spune cealaltă parte unui motor de recunoaștere pe măsură ce se vorbește și se plătește la minut. Setări, la Sufleor.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Bifați Permite folosirea sufleorului. Sub ea: ce motor de recunoaștere ascultă, ce model este întrebat și cât poate cheltui fiecare dintre ele într-o lună.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Porniți sufleorul</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Un sufleor ascultă un apel în timp ce are loc și notează ce se spune, fiecare parte în propria coloană. Acolo unde promptul întreabă ceva un model, răspunsul sosește lângă cuvinte — ceea ce îl face util în timpul unui interviu sau al unei conversații dificile.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Apăsați Pornește în fereastra sufleorului în timpul unui apel. Rămâne inactivă până când există o conversație, un motor de recunoaștere care poate asculta și un prompt care spune ce să facă cu ceea ce aude, iar fereastra arată care dintre acestea lipsește.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Adăugați un model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Un model de limbaj citește o transcriere și scrie ce a rezultat din conversație: un rezumat, acțiunile de urmat, subiectele abordate și orice merită privit a doua oară. Setări, la Procesare.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Adăugați un model la fel cum ați adăugat un motor de recunoaștere și stabiliți un plafon pentru cât poate cheltui. Ce i se cere este un prompt, iar prompturile cu care vine acest telefon se află pe aceeași pagină.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Procesați o transcriere</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Ce scrie un model se păstrează lângă înregistrare și poate fi citit, copiat și exportat. Tot asta face ca o conversație lungă să merite deschisă și după un an.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Deschideți o conversație care are o transcriere, apăsați butonul AI de deasupra ei și alegeți un prompt — sau faceți ca acest lucru să se întâmple la terminarea fiecărei transcrieri. Răspunsurile stau în aceeași listă cu transcrierea.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Căutați ce s-a spus</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Caseta de deasupra listei citește transcrierile, precum și numele și numerele, așa că un cuvânt spus de cineva în martie este suficient pentru a găsi apelul în care a fost spus.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Scrieți în caseta de deasupra listei. Controalele de lângă ea restrâng ce rămâne — după tip, după perioadă, după categorie și după marcaj — și lucrează împreună cu căutarea, nu în locul ei.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportați o înregistrare</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>O conversație poate fi salvată ca fișier audio, pentru a fi trimisă mai departe sau păstrată undeva unde acest telefon nu gestionează. Copia din listă rămâne unde este, iar regulile de păstrare i se aplică în continuare.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Deschideți o conversație și apăsați Salvează o copie în player, apoi alegeți unde merge fișierul.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportați un rezumat</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Ce a scris un model poate fi salvat ca fișier separat. De obicei, acesta este trimis mai departe, nu înregistrarea.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Deschideți răspunsul dorit lângă transcriere și apăsați Salvează ca. Se scrie textul exact așa cum apare pe ecran.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Porniți telefonul odată cu calculatorul</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Un telefon care nu rulează nu sună. Pornirea automată îl lansează când vă autentificați și poate porni fără fereastră, în zona de notificare. Setări, la Pornire.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Bifați Pornește telefonul la autentificare și, de asemenea, a doua casetă, dacă trebuie să pornească fără fereastră. Nimic altceva nu se schimbă în calculator.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Păstrați-l actualizat</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefonul caută o versiune nouă o dată pe zi și o semnalează când există. Nu se descarcă și nu se instalează nimic până nu spuneți. Setări, la Despre.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Bifa se află la Actualizări pe pagina Despre, cu versiunea alături și un buton care caută imediat.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Trimiteți raportul extins</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Raportul extins adaugă câte apeluri și capturi a gestionat acest telefon și la ce tip de centrală se înregistrează. Nu conține niciun număr, niciun nume și nimic din ce s-a spus. Ne arată ce sisteme trebuie să funcționeze în continuare. Setări, la Despre.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Cele trei niveluri se află pe acea pagină, cu lista completă a ceea ce trimite fiecare alături. Se poate schimba oricând, în orice direcție.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Spuneți-ne ce părere aveți</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Ce nu merge, ce lipsește și ce v-a stat în cale ajunge la cei care construiesc telefonul. Este cel mai scurt drum de la o eroare la o remediere.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formularul se află la baza paginii Despre: un subiect, un mesaj și, dacă doriți un răspuns, o adresă. Versiunea și tipul de sistem sunt trimise împreună cu el, iar jurnalul numai dacă îl atașați.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Activați %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 este dezactivat, deci nimic din acest grup nu se aplică și nimic din el nu este numărat mai sus. Setări, la Module.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Bifați-l pe pagina Module. Are efect imediat — telefonul nu trebuie repornit — iar pașii pe care îi aduce apar aici.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentație</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Mergeți la site-ul %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Prezentare generală</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n făcut</numerusform>
            <numerusform>%n făcute</numerusform>
            <numerusform>%n de făcute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n rămas</numerusform>
            <numerusform>%n rămase</numerusform>
            <numerusform>%n de rămase</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Totul este configurat. Nimic de aici nu vă mai așteaptă.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Apăsați un rând pentru a citi la ce folosește și pentru a deschide locul în care se setează.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Mergi acolo</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Rulează</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Așteaptă un alt modul</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Depinde de el însuși</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nu a pornit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Fișierul modulului lipsește</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Tot ce face acest telefon este unul dintre acestea. Dezactivarea unuia are efect imediat și lasă ce a stocat deja acolo unde este.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scurtături de tastatură</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Apăsați o tastă…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nesetată</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Peste tot</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>O altă scurtătură folosește această combinație.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Faceți clic pe o scurtătură și apăsați combinația; un nou clic — sau apăsarea tastei Escape — o șterge. „Peste tot” preia combinația de la restul desktopului.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restabilește valorile implicite</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Pornire automată</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Pornește telefonul la autentificare</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Pornește minimizat, fără fereastră</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Un telefon care pornește odată cu sesiunea preia apeluri din momentul în care vă așezați.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Telefonul rămâne pornit când fereastra este închisă</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>O fereastră închisă nu înseamnă un telefon închis: apelurile sosesc în continuare, iar pictograma din zona de notificare readuce fereastra. Dezactivați opțiunea și închiderea ferestrei închide programul.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>O fereastră închisă nu înseamnă un telefon închis: apelurile sosesc în continuare, iar telefonul așteaptă minimizat în bara de activități. Dezactivați opțiunea și închiderea ferestrei închide programul.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Legături de apel</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Acest telefon deschide legăturile tel:, callto: și sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Numerele de telefon din paginile web se deschid cu %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nimic de pe acest calculator nu deschide numerele de telefon din paginile web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Deschide legăturile de apel cu acest telefon</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Sună imediat, fără a apăsa Sună</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Un număr pe care s-a făcut clic ajunge în panoul de formare și așteaptă acolo. Activați opțiunea pentru a-l suna imediat ce ajunge.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Meniul de aplicații</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Arată telefonul în meniul de aplicații</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Intrarea pornește acest fișier din locul în care se află acum. Dacă îl mutați, telefonul corectează intrarea la următoarea rulare; dacă îl ștergeți, desktopul nu îl mai oferă.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Cum să arate telefonul?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Aceleași ferestre în fiecare dispunere — diferă doar locul în care stau.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Se poate schimba oricând în Setări, la Aspect.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Păstrează-o pe aceasta</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Folosește-o pe aceasta și repornește</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Compactă</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>O fereastră</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Două ferestre</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Bară pe margine</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Numai zona de notificare</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Mai multe ferestre</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Baza de date nu poate fi citită</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ia-o de la capăt</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Baza de date a acestui telefon a fost creată de o altă versiune, iar aceasta nu o poate citi. Nu există nicio modalitate de a o transfera.

Luarea de la capăt creează una goală. O bază de date creată de o versiune mai nouă se păstrează, redenumită, în %1, pentru a fi folosită din nou de acea versiune; oricare alta este golită, cu toate contactele și toate apelurile din istoric, iar acest lucru nu poate fi anulat. Apelurile în sine nu sunt afectate.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Unele setări nu au putut fi citite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Fișierul de setări nu a putut fi citit în întregime: poate fi deteriorat sau a fost scris de o versiune mai nouă a telefonului. Ce s-a putut citi este folosit, iar restul este ca la un telefon nou.

Fișierul așa cum era se păstrează ca %1 în %2. Pentru a reveni la el, ieșiți din telefon și redenumiți-l settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Este disponibilă o versiune nouă</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizează acum</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obține pachetul</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versiunea %1 este gata de instalare. Telefonul va reporni în noua versiune.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versiunea %1 este disponibilă. Această versiune este instalată dintr-un pachet, deci cea nouă se instalează la fel ca aceasta.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Apelul nu a putut fi scris în istoric</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Datele telefonului nu au putut fi scrise, cel mai probabil pentru că discul este plin. Apelul este păstrat, cu durata și modul în care s-a încheiat, și va fi scris în istoric imediat ce există spațiu.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Setările nu au putut fi salvate</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Discul care conține setările este plin. Modificările sunt folosite, dar nu sunt încă salvate: vor fi salvate imediat ce există spațiu și se vor pierde dacă telefonul se oprește înainte.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Fișierul de setări nu a putut fi scris. Modificările sunt folosite, dar nu sunt încă salvate: telefonul încearcă din nou la câteva secunde, iar ele se pierd dacă se oprește înainte.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Baza de date a acestui telefon nu poate fi citită: fișierul este deteriorat sau nu este deloc o bază de date.

Luarea de la capăt creează în locul ei una goală: dispar toate contactele și toate apelurile din istoric, iar asta nu se poate anula. Apelurile în sine nu sunt afectate.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Se pornește…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Stiva de sunet și SIP nu a pornit, așa că acest telefon nu poate efectua apeluri: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieși</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Ferestre</translation>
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
        <translation>Nicio linie nu este încă înregistrată.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Niciun cont nu este activat, deci nu există nicio linie de pe care să sunați.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Acest rând nu are niciun număr la care să sunați înapoi.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sunt deja în curs atâtea apeluri câte poate purta acest telefon.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Contul de pe care s-ar fi sunat nu mai există.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Litere mici, cifre și cratime. Aceasta este ceea ce stochează tot restul, așa că nu mai poate fi schimbat liber din momentul în care o conversație face referire la el.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Cod: %1 — fix, pentru că unele conversații fac deja referire la el. Numele de mai sus poate fi schimbat liber.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Ce i se spune modelului</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ce înseamnă aceasta</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Trimis cuvânt cu cuvânt, înaintea promptului. Goliți-l și nu se trimite nimic de acest fel; ștergeți intrarea și se trimite în schimb ceea ce venea cu programul.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Această propoziție este dată modelului împreună cu numele, așa că scrieți ce ar face un răspuns corect, nu cum se numește intrarea.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravitate</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ce primește o apariție când modelul nu spune altceva.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Ștearsă</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>O intrare ștearsă nu mai este oferită și nu mai este dată modelelor. Conversațiile care o poartă deja o arată în continuare.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Această intrare a venit cu programul, iar numele ei este tradus. Dacă schimbați cuvintele aici, ele devin ale dumneavoastră și nu mai urmează limba interfeței.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Trimis întotdeauna</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Trimis și acesta, în modul Extins</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Netrimis niciodată, în niciun mod</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Raportare</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extins</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>De bază</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Ce se raportează</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Acest program ne trimite un mic raport despre el însuși, pentru ca noi să știm ce versiuni și ce sisteme trebuie să funcționeze în continuare. Iată exact ce înseamnă acest lucru; îl puteți schimba oricând doriți în Setări, la Despre.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Citiți până la capăt pentru a continua.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produce</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Ce devine răspunsul. Un rezumat de un rând apare în lista de conversații lângă apelant; o categorie clasează conversația; etichetele și semnalele de alarmă intră în dicționarele lor și în filtre.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma răspunsului</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma decide ce i se cere modelului și cum este desenat răspunsul. Cuvintele cu care i se cere sunt rândul „%1” din Dicționare → Instrucțiuni.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma decide ce i se cere modelului și cum este desenat răspunsul. Schimbați-o și același prompt revine ca paragraf, listă sau tabel.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Trimite și</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Adăugate după cuvintele proprii ale formei și propoziția despre limbă, în ordinea în care sunt listate. Scrieți-le pe ale dumneavoastră în Dicționare → Instrucțiuni — „răspunde pe scurt”, „nu cita niciodată un preț” — și fiecare prompt la care le bifați le va spune.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Motor de recunoaștere</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Niciun motor de recunoaștere de aici nu poate asculta o conversație în timp ce are loc. Adăugați unul la Transcriere și apăsați Testează — niciunul nu funcționează până nu are o adresă sau o cheie.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Când s-a încheiat o replică</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Șase dintre motoarele de recunoaștere spun unde se încheie o replică, iar patru nu. Răspunsul motorului de recunoaștere recurge la o pauză acolo unde nu are unul, motiv pentru care aceasta este opțiunea de lăsat activă.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Recunoaște și partea mea</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>O a doua sesiune pe același motor de recunoaștere, la prețul dublu. Cuvintele dumneavoastră intră în coloană și în ceea ce i se spune modelului, dar nu sunt niciodată subiectul întrebării.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rol — ce este modelul</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Promptul</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Lăsați-l gol și nu i se cere nimic unui model — cuvintele sunt afișate pe măsură ce sosesc, iar singurul lucru plătit este motorul de recunoaștere.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puteți folosi: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Răspunde în</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Codul limbii</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Suplimentare</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Câte un nume = valoare pe rând — de exemplu temperature = 0.7. Acestea au prioritate față de cele ale modelului, numai pentru acest prompt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restabilește</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Rezumat de un rând</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Acțiuni de urmat</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Evaluare</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Semnale de alarmă</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Subiecte</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nume și numere</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>O întrebare despre apel</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Ceva propriu</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Un sufleor în direct</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Un paragraf</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>O listă de lucruri de făcut</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Coduri dintr-un dicționar</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Un punctaj, cu motive</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Criterii judecate pe rând</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Apariții, cu cuvintele și momentul</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Un răspuns, cu temeiul lui</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON cu formă proprie</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Orice s-a vorbit</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Limba acestui program</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>O singură limbă, întotdeauna</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Selectează tot</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Număr sau adresă</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Transferă acum</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Întreabă întâi</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Sau predă-l unui apel pe care îl aveți deja</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transferă %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transferă %1</translation>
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
        <translation>Se înregistrează. %1 vă sună</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Se înregistrează %n conversație</numerusform>
            <numerusform>Se înregistrează %n conversații</numerusform>
            <numerusform>Se înregistrează %n de conversații</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Se înregistrează: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Se capturează: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 vă sună</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>În așteptare: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>În apel cu %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefonul este dezactivat</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Niciun cont nu este configurat</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Neconectat: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Se conectează…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linie conectată; %1 nu este</numerusform>
            <numerusform>%n linii conectate; %1 nu este</numerusform>
            <numerusform>%n de linii conectate; %1 nu este</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linie conectată</numerusform>
            <numerusform>%n linii conectate</numerusform>
            <numerusform>%n de linii conectate</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Oprește captura pentru %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Pornește captura</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>O altă aplicație</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Formează…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ascunde telefonul</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Arată telefonul</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Contacte…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Istoricul apelurilor…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Setări…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieși</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspunde</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reia</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pune în așteptare</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Pornește microfonul</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Oprește microfonul</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrează</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reia înregistrarea</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Întrerupe înregistrarea</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transferă…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unește cu %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unește toate</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separă</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închide</translation>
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
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefonul rulează în continuare</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Apelurile sosesc în continuare. Pictograma de aici readuce fereastra, iar Setări → Pornire dezactivează acest comportament.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Deschide o secțiune</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nimic nu este deschis. Alegeți o secțiune din lista de sub telefon.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nimic nu este deschis. Alegeți o secțiune de la butonul de la capătul filelor.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nimic nu este deschis. Alegeți o secțiune din meniul telefonului din zona de notificare.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nimic nu este deschis. Deschideți o fereastră cu butoanele de pe telefon.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Dezactivată</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Ședință în %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>scăzută</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medie</translation>
    </message>
    <message>
        <source>high</source>
        <translation>ridicată</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>trecut</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>picat</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Niciun model de limbaj nu este configurat încă. Adăugați unul în Setări, la Procesare.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Toate prompturile sunt dezactivate. Activați unul în Setări, la Procesare.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>răspuns</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Modelul de limbaj</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 a răspuns, dar nu în forma pe care o cere acest prompt. Alegeți un model care poate răspunde în JSON, în Setări → Procesare.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Ce a venit de la %1 nu era răspunsul unui model de limbaj: adresa lui poate duce în altă parte. Verificați adresa în Setări → Procesare; la majoritatea serviciilor se termină în /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 nu a răspuns: %2. Verificați adresa, cheia și modelul său în Setări → Procesare.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>de intrare</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>de ieșire</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>acest telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>altă aplicație</translation>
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
        <translation>Dacă %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> și </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Caută în:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nume fișier:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tip fișier:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>se transcrie</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>se întreabă un model</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transcriere în curs</numerusform>
            <numerusform>%n transcrieri în curs</numerusform>
            <numerusform>%n de transcrieri în curs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n răspuns în curs</numerusform>
            <numerusform>%n răspunsuri în curs</numerusform>
            <numerusform>%n de răspunsuri în curs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n eșuat</numerusform>
            <numerusform>%n eșuate</numerusform>
            <numerusform>%n de eșuate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Necesită modulul „%1”, care a eșuat</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Necesită modulul „%1”, care nu este instalat</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Necesită modulul „%1”, care nu rulează</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Nu a putut porni</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Nu există niciun modul numit „%1”</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufleorul este dezactivat. Setări → Sufleor.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Niciun motor de recunoaștere de aici nu poate asculta în timp ce vorbește cineva. Setări → Transcriere.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nu este nimic de rulat. Setări → Sufleor și adăugați un asistent.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Se așteaptă preluarea apelului.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 ascultă, %2 întreabă</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (estimat)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Bugetul acestei luni pentru modele s-a epuizat. Cuvintele continuă; sugestiile s-au oprit.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Bugetul acestei luni pentru motoarele de recunoaștere s-a epuizat. Acest sufleor s-a oprit la sfârșitul ultimei replici.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Motorul de recunoaștere nu a început să asculte. Verificați adresa în direct și modelul său în Setări → Transcriere.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Motorul de recunoaștere numit de acest prompt nu poate asculta acum: este dezactivat sau nu poate asculta în timp ce vorbește cineva. Alegeți altul în prompt, în Setări → Sufleor.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Niciun motor de recunoaștere de aici nu poate asculta o conversație în timp ce are loc. Adăugați unul în Setări → Transcriere.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Cealaltă parte trebuie anunțată mai întâi. Începeți înregistrarea acestei conversații sau schimbați ce spune Setări → Înregistrare despre consimțământ.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>De data aceasta nu a venit nicio sugestie. Cuvintele sosesc în continuare.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Conversația respectivă nu mai este în bibliotecă. Alegeți alta.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Fișierul nu conține niciun sunet pe care acest telefon să îl poată citi. Acceptă mp3 și wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>O singură cameră, așa că sufleorul aude totul ca venind de la cealaltă parte.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Spus</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [lipsesc %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Răspuns</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Cheia pentru %1 nu a putut fi păstrată în portchei, deci serviciul nu are cheie.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (pe propriul calculator)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (pe propriul calculator)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (pe propriul calculator)</translation>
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
        <translation>Compatibil OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Compatibil OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Se întreabă…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>A răspuns și oferă %n model.</numerusform>
            <numerusform>A răspuns și oferă %n modele.</numerusform>
            <numerusform>A răspuns și oferă %n de modele.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>A răspuns. Acest motor de recunoaștere nu are niciun model de ales.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>A răspuns. Nu își listează modelele — introduceți numele.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nu a răspuns nimic.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refuzat: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Conversații %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Când</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Interlocutor</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secunde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Semnale de alarmă</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>primit</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>efectuat</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Un cod este format din litere mici, cifre și cratime — vanzari, vip, numar-card-citit-cu-voce-tare.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>O altă intrare din această listă are deja acest cod.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Faptul lansării aplicației, versiunea și limba interfeței</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versiunea sistemului de operare, setările regionale, țara și fusul orar</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Contoarele de apeluri și de conversații capturate</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Producătorul și versiunea centralei conectate, niciodată adresa</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Câți pași din prezentarea generală sunt făcuți și dispunerea aleasă</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numerele pe care le-ați format sau de la care ați fost sunat</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Conturi, parole sau orice din portchei</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Contacte, conversații, transcrieri sau înregistrări</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Orice ați tastat și orice date private de pe acest calculator</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Fiecare instalare își creează un identificator aleatoriu, astfel încât rapoartele de la aceeași copie a programului să poată fi recunoscute ca provenind de la una singură. Nu este derivat din nimic ce ține de dumneavoastră sau de calculator și nu numește pe nimeni — dar, pentru că persistă, rapoartele pe care le poartă pot fi legate între ele. Acest lucru le face pseudonime, nu anonime, și preferăm să spunem asta decât să le numim anonime și să greșim.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Raportul de bază are ca temei un interes legitim: a ști ce versiuni sunt folosite permite ca o remediere să ajungă la cei care au nevoie de ea. Tot ce adaugă raportul extins există pentru că l-ați ales, iar acest lucru îl puteți schimba aici oricând.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Sfârșitul jurnalului, aproximativ %1 kB, și ultimul raport de blocare, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Sfârșitul jurnalului, aproximativ %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Încă nu — nu s-a răspuns la notificare.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Acceptat de %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nicio gazdă nu l-a preluat.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Vă mulțumim — mesajul a fost trimis.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Mesajul nu a putut fi trimis acum. Nu s-a pierdut nimic — încercați din nou puțin mai târziu.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Decide motorul de recunoaștere</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>După o pauză</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Numai când cer eu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nu există niciun substituent {{%1}}. Cei care există se află sub casetă.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (o copie)</translation>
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
        <translation>în direct</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Niciun motor de recunoaștere nu este configurat sau cel ales este dezactivat. Setări → Transcriere.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Sunetul acestei conversații nu mai există, deci nu este nimic de trimis.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nu a putut fi pus în coadă. Este posibil ca baza de date a înregistrărilor să nu poată fi scrisă.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Dumneavoastră</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Toți</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Motorul de recunoaștere</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 nu a putut transcrie această conversație: %2. Verificați adresa, cheia și modelul său în Setări → Transcriere.</translation>
    </message>
</context>
</TS>
