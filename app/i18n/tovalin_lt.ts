<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefono nepavyko paleisti.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Visa informacija yra %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Trumpai</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Veiksmai</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kokybė</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temos</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Paminėta</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Pavojaus ženklai</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertimas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Klausimas</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Pasiūlymai</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Kita</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>bet kuri iš jų</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Tik jei visos šios sąlygos teisingos</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Kaip</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Kuris</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kiek</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Reikšmė</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Ištrinti šią sąlygą</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Pridėti sąlygą</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Raginimas</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Žyma</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkribuoti</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>klausti modelio</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>pažymėti žyma</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>sustoti ir nevykdyti kitų taisyklių</translation>
    </message>
    <message>
        <source>is</source>
        <translation>yra</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>turi</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>yra ne mažiau kaip</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>yra ne daugiau kaip</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>yra bent vienas</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nėra nė vieno</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorija</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>žymos</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>pavojaus ženklai</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>kryptis</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>paskyra</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>trukmė sekundėmis</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numeris</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>kalbama kalba</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>pradžios valanda</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>iš kur atėjo</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Įeinantis skambutis · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Įeinantis skambutis</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atsiliepti</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Atmesti</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Įrašoma: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Praneškite kitiems, kad įrašote. Šis telefonas negali to perspėti už jus.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Prisijungta</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Jungiamasi…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Atsijungiama…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Neprisijungus</translation>
    </message>
    <message>
        <source>free</source>
        <translation>laisva</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>skamba</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>kalba</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linija neužregistruota</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>klausiama stoties</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>stotis tokio numerio neturi</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>stotis nepraneš apie šią liniją</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>stotis neatsako</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serveris atmetė šį naudotojo vardą arba slaptažodį.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Serveris atmetė šią paskyrą. Patikrinkite slaptažodį ir ar paskyrai leidžiama registruotis iš čia.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serveris šios paskyros nežino.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Nepavyko pasiekti serverio. Patikrinkite adresą, prievadą ir tinklą.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Nepavyko rasti šio serverio adreso. Patikrinkite, ar nėra rašybos klaidų.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serveris laikinai nepasiekiamas.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Nepavyko patikrinti serverio liudijimo. Jei jį sukūrė pats serverio administratorius, serverio nustatymuose nuimkite žymę „Tikrinti liudijimą“.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Kažkas šiuose nustatymuose netinkama.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Nepavyko perskaityti šios paskyros slaptažodžio iš raktinės. Atrakinkite ją ir prisijunkite dar kartą.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serveris atmetė ryšį dėl nežinomos priežasties.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (ir dar %n paskyra)</numerusform>
            <numerusform>%1: %2 (ir dar %n paskyros)</numerusform>
            <numerusform>%1: %2 (ir dar %n paskyrų)</numerusform>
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
        <translation>Skambinama…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Skamba…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Įeinantis skambutis</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Sulaikytas</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Sulaikė kita pusė</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferencijoje</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Kalbama</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Perduotas</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Užimta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Atmestas</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Atsiliepta kitur</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Neatsiliepė</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Praleistas skambutis</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nepasiekiamas</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Tokio numerio čia nėra</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Neleidžiama</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nėra bendro garso formato</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serveriui nepavyko sujungti</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nepavyko susisiekti</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Nėra mikrofono ar garsiakalbių</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nepavyko prisiskambinti</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Skambutis baigtas</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 užimtas. Jūs vėl kalbate skambutyje.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 nėra. Jūs vėl kalbate skambutyje.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 neatsiliepė. Jūs vėl kalbate skambutyje.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Jūsų serveris taip ir nepranešė, kas nutiko šiam perdavimui, – tai jo klaida. Skambutis grąžintas jums, o perdavimas dar gali įvykti.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Perduoti nepavyko. Jūs vėl kalbate skambutyje.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>laukiama linijos</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>kitas bandymas po %n sekundės</numerusform>
            <numerusform>kitas bandymas po %n sekundžių</numerusform>
            <numerusform>kitas bandymas po %n sekundžių</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>%1 bandymas · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nėra tinklo</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Laukiama, kol bus atrakinta raktinė</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Išgirstas pokalbis</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne dabar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Visada įrašyti šią programą</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Skambinti</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Į skambutį atsiliepiama langelyje, o jis valdomas iš pranešimų srities.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Į skambutį atsiliepiama ir jis valdomas juostoje ekrano krašte.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Į skambutį atsiliepiama ir jis valdomas telefono lange.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Skambinama po %n s…</numerusform>
            <numerusform>Skambinama po %n s…</numerusform>
            <numerusform>Skambinama po %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Netrukdyti — įeinantys skambučiai atmetami</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Išjungti</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Daugiau</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1“ netinka kaip riba. Įveskite skaičių, didesnį už 0, arba palikite lauką tuščią, jei ribos nereikia; riba lieka tokia, kokia buvo.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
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
        <translation>Pridėti į meniu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Šis telefonas yra vienas failas, ir darbalaukis jo nepaleis dukart spustelėjus. Įrašas programų meniu leidžia jį rasti ten, kur randate kitas programas.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Tai vėliau galėsite pakeisti nustatymų skyriuje „Paleistis“.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Kelias nukopijuotas į iškarpinę</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Šį mėnesį niekas neapdorota.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Riba pasiekta, todėl taisyklės sustabdytos iki kito mėnesio. Vis tiek galite prašyti patys.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Pagrindinis langas, nustatymai, piktogramos ir kt.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Mygtukai</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Mygtukai šalia numerio rinkiklio ir jų lemputės</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fiksavimas</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Pokalbio, vykstančio kitoje programoje, įrašymas</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP sekimas, medijos statistika ir skaitikliai</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalogas</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adresų knyga</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Vietinė API ir žiniatinklio kabliai</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Medijos saugykla</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Pokalbių biblioteka ir kiek laiko jie saugomi</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Raginimai ir juos paleidžiančios taisyklės</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufleris</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Vykstančio pokalbio klausymasis ir pasiūlymai</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Įrašymas</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Skambučių įrašymas ir perspėjimas apie tai kitai pusei</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefonas</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, paskyros, skambučiai, numerio rinkiklis ir skambučių istorija</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Vietinė duomenų bazė</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Duomenų bazė, naudojama kaip vietinė saugykla</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Žodynai</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorijos, žymos ir pavojaus ženklai — kodai, į kuriuos nurodo visa kita</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribavimas</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Atpažintuvai, juos valdanti eilė ir jų kuriamos transkripcijos</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Naršyklės sąsaja</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Kai kurios funkcijos vietinėje naršyklėje</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Šiame lange nėra numerio rinkiklio. Jį piešiantis modulis išjungtas.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rūšis</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Transkripcijų adresas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Pavyzdžiui: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Suflerio adresas</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Jei tuščia, nustatoma pagal gretimą adresą.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Sufleriui reikia, kad tai būtų užpildyta.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Raktas</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Išbandyti</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Transkripcijų modelis</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Šis modelis grąžina žodžius be laiko žymų: transkripciją galima skaityti, bet ji nesuskirstyta į eilutes ir grojant niekas nepažymima.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Suflerio modelis</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Jei tuščia, modelio pavadinimas nesiunčiamas. Šis tiekėjas skelbia %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Jei tuščia, modelio pavadinimas nesiunčiamas.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Numatytasis transkripcijoms</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Naudoti kaip numatytąjį</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Numatytasis sufleriui</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Slėpti išplėstinius nustatymus</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Išplėstiniai nustatymai</translation>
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
        <translation>Atsakymo riba</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Konteksto riba</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Užklausų vienu metu</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Įkėlimo riba</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Trukmės riba</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Tarpas tarp replikų</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Veikimo režimas</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Prašyti JSON kaip parametro</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Prašyti, kada buvo pasakytas kiekvienas žodis</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Siųsti abi puses atskirai</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Prašyti nustatyti, kas kalba</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Rašyti skaičius skaitmenimis</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Operacijų adresas</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Baigti repliką po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Sujungti trumpas replikas per</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Ilgiausia replika</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Kiek modelis gali keisti formuluotes. Nulis reiškia tą patį atsakymą tam pačiam pokalbiui kiekvieną kartą – to reikia santraukai, kurią kas nors gali tikrinti. Palikite tuščią modeliui, kuris šio parametro nepriima.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Daugiausia, ką modelis gali parašyti viename atsakyme. Palikite tuščią, jei modelis turi nuspręsti pats.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Daugiausia, ką modelis gali parašyti viename atsakyme. Šis teikėjas to reikalauja, todėl lauko negalima palikti tuščio.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kiek, šio telefono manymu, modelis gali perskaityti vienu kartu. Modeliui tai nepranešama: pagal tai ilgas pokalbis sutraukiamas, kad tilptų.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Kiek užklausų šis telefonas vykdys vienu metu.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Didžiausias failas baitais, kurį šis telefonas išsiųs. Didesnis įrašas atmetamas prieš įkėlimą, o ne po jo.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Ilgiausias įrašas sekundėmis, kurį šis telefonas išsiųs. Nulis reiškia, kad telefonas nustato pats: kai kurie modeliai turi savo ribą, o ilgesnis įrašas siunčiamas dalimis.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Šis nustatymas yra paties telefono. Atpažintuvas, kuris grąžina žodžius su kalbėtoju prie kiekvieno, bet be replikų, palieka kam nors nuspręsti, kokia tyla baigia repliką; tai ir yra tas skaičius milisekundėmis.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Paties teikėjo žodis, nurodantis, kiek pastangų dėti. Palikite tuščią, kad būtų naudojama tai, kas nustatyta paskyroje.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Pagal tai transkripcija seka garsą. Be jų eilutę vis tiek galima perskaityti, bet grojant niekas nepažymima.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Čia įrašyto skambučio du žmonės yra dviejuose kanaluose, ir būtent jų atskyrimas leidžia atpažintuvui žinoti, kas ką pasakė. Išjunkite serveriui, kuris teigia tai mokantis, bet nemoka.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kas pasakė kurią eilutę. Kai abi pusės jau atkeliauja dviem kanalais, tai įvardija žmones viename iš jų.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Sumos, datos ir telefono numeriai grąžinami taip, kaip rašomi, o ne žodžiais, kaip buvo ištarti. Išjunkite, kad kiekvienas žodis liktų toks, koks buvo pasakytas.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Tik asmeninės paskyros IAM žetonui, kuris nepriklauso jokiam aplankui. Paslaugos paskyros API raktas jau turi savo aplanką, todėl šis laukas gali likti tuščias. Kai jis nustatytas, modelio pavadinimas be aplanko papildomas juo.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Kur klausiama apie perduotą atpažinimą, kol jis baigiamas. Paties Yandex adresas, nebent jūsų diegimas turi kitą.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po tiek laiko be naujų žodžių sufleris baigia repliką: tai vienintelė riba atpažintuvui, kuris pats jų nežymi, ir atsarginė riba tam, kuris žymi, o paskui nustoja. Jei tuščia, naudojama trumpesnė numatytoji suflerio reikšmė.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Kai kurie atpažintuvai vieną sakinį suskaido į kelias trumpas replikas. Trumpa replika palaukia tiek laiko, ar kita nepriklauso jai, ir abi rodomos kaip viena. Jei tuščia, kiekviena rodoma vos atkeliavusi.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Atpažintuvas, kuris pats skirsto frazes, gali sujungti kelias susitikimo minutes. Po tiek žodžių sufleris baigia repliką per kitą pauzę. Jei tuščia, atpažintuvo laukiama kiek reikia.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regionas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 šio parametro nepriima, todėl niekas nesiunčiama.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dviejų raidžių kalbos kodas pagal ISO 639-1. Palikite tuščią, ir atpažintuvas nuspręs pats – taip ir turi būti, nebent jūsų skambučiai vyksta kalba, kurią jis nuolat išgirsta klaidingai.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Papildomi</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Po vieną pavadinimas = reikšmė eilutėje, pvz., top_p = 0.9, perduodama modeliui tokia, kokia yra. Palikite tuščią, nebent jūsų naudojamo serverio dokumentacijoje kas nors nurodyta.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Po vieną pavadinimas = reikšmė eilutėje, pvz., vad_filter = true, perduodama atpažintuvui tokia, kokia yra. Palikite tuščią, nebent jūsų naudojamo serverio dokumentacijoje kas nors nurodyta.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Laukimas, minutės</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Palikite tuščią, ir laukimas bus apskaičiuotas pagal kiekvieno įrašo trukmę – taip turėtų būti beveik kiekvienoje įdiegtyje. Nustatykite, jei žinote, kad jūsų kompiuteris lėtesnis.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Minutės kaina</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Kiek šis atpažintuvas ima už tiesioginio garso minutę, pagal jo paties kainoraštį. Sufleris rodo, kiek kainavo seansas, ir sustoja ties mėnesio riba, kurią nustatote skyriuje „Sufleris“; jei čia nieko nėra, jis sako, kad suma tik apytikrė, ir jos nerodo.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Įvesties kaina už milijoną</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Išvesties kaina už milijoną</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Modeliui jūsų kompiuteryje palikite tuščius: jo naudojimas nieko nekainuoja, ir tai bus nurodyta ties šio mėnesio išlaidomis. Kainos yra paties teikėjo – nukopijuokite jas iš jo kainoraščio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Šį mėnesį: žetonų – %1, per %n užklausą, nemokamai.</numerusform>
            <numerusform>Šį mėnesį: žetonų – %1, per %n užklausas, nemokamai.</numerusform>
            <numerusform>Šį mėnesį: žetonų – %1, per %n užklausų, nemokamai.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Šį mėnesį: %1, per %n užklausą.</numerusform>
            <numerusform>Šį mėnesį: %1, per %n užklausas.</numerusform>
            <numerusform>Šį mėnesį: %1, per %n užklausų.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Skambina %1. Išėjus skambutis bus atmestas.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Kalbate su %1. Išėjus skambutis bus baigtas.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Fiksuojama: %1. Išėjus įrašymas bus sustabdytas.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Išeiti iš telefono?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Išeiti</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Dar neprisijungta, todėl paskambinti nepavyko.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Nėra įjungtos linijos, iš kurios būtų galima skambinti.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Šis mygtukas neturi numerio.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Vyksta tiek skambučių, kiek šis telefonas gali palaikyti.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Paskambinti nepavyko.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Diskas pilnas: įrašymas sustabdytas. Tai, kas įrašyta, išsaugota bibliotekoje.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Įrašymas nepradėtas.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Neįrašoma: diske laisva %1, o įrašymui reikia daugiau nei %2. Atlaisvinkite vietos arba sumažinkite disko vietos slenkstį Nustatymuose.</translation>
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
        <translation>Kopijuoti numerį</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Apžvalga</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Išvaizda</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Paleistis</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Spartieji klavišai</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduliai</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontaktai</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Skambučių istorija</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Skambučiai ir jų valdymas</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Paskyros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Naujas skambutis</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Skambučio pabaiga</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Skambučio būsenos pasikeitimas</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Šis leidimas neturi naujinimų adreso, todėl niekada neklausia. Svetainėje paskelbti leidimai jį turi.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Ieškoma…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Turite naujausią versiją.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Yra %1 versija. Niekas neatsiunčiama, kol nepaprašysite.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Yra %1 versija. Ši kopija įdiegta iš paketo, todėl naujoji diegiama tuo pačiu būdu.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Atsiunčiama %1 versija…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>%1 versija paruošta. Telefonas užsivers ir vėl pasileis.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Neatsakė nė vienas naujinimų serveris.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Dar netikrinta.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Svetainė: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentacija: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Šalis</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nenurodyta</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Nustatyti automatiškai</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tai padeda parinkti geriausią naujinimų serverį ir atveria kelią į kalbos ir šnekos paslaugas, teikiamas jūsų šalyje.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Naujinimai</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Šis kompiuteris prijungtas prie tinklo, vadinasi, nepavyko pasiekti pačių serverių. Gali padėti aukščiau nurodyta šalis, kurioje yra šis telefonas: galbūt yra arčiau jūsų esantis serveris.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Paskutinį kartą tikrinta %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tikrinti, ar yra naujinimų</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Gauti paketą</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Įdiegti ir paleisti iš naujo</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nauja versija atsiųsta. Ją įdiegus telefonas pasileidžia iš naujo, todėl ji laukia jūsų: paspauskite aukščiau esantį mygtuką, kai niekas nevyksta.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Kas pasikeitė</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Ieškoti naujinimų automatiškai</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Kartą per dieną ir netrukus po telefono paleidimo. Serverio prašoma vieno mažo failo, ir niekas neatsiunčiama ar neįdiegiama be jūsų sutikimo.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrija</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Siunčiama ataskaita…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Siųsti telemetriją dabar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jūsų vardas</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresas atsakymui</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Abu laukai neprivalomi. Be adreso nebus kaip atsakyti.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Pridėti žurnalą</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Siunčiama…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Siųsti</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Sukurta naudojant</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Kiekvienas naudojamas pagal šalia nurodytą licenciją. Kai komponentas siūlo kelias, naudojama nurodytoji.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Išdėstymas</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Kiekviename išdėstyme yra tie patys langai; skiriasi tik tai, kur jie stovi. Norint pakeisti, telefonas užsiveria ir vėl atsiveria.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Taikyti ir paleisti telefoną iš naujo</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ne skambučio metu.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Pakeisti išdėstymą?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Paleisti iš naujo</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefonas užsivers ir vėl atsivers išdėstymu „%1“. Niekas, ką nustatėte, neprarandama.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Juosta stovi šio ekrano viršuje.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Tik sąsajos. Kuria kalba kalbama skambutyje, yra atskiras nustatymas, ir jis pateikiamas su transkripcijomis.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Apipavidalinimas</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Abu pakeitimai įsigalioja iš karto – ir skambučio metu, ir be jo.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Piktogramos</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Storis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Paveikslėliai ant skambučio mygtukų. Skonio reikalas: abu storiai yra tie patys piešiniai, o dydis keičia, kokio dydžio jie piešiami, o ne kuris piešinys naudojamas.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Skambučio kortelė</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kortelė gali rodyti, ką girdi, abiem kryptimis.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Įeinantys skambučiai</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Tik kai telefonas dar nėra prieš jus. Skambučio melodija ir piktogramos spalva yra telefono, o ne pranešimo dalis, ir jos veikia, kad ir kas čia nurodyta.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po skambučio</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Baigtas skambutis iškart dingsta ir klaviatūra iškart grįžta.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Baigtas skambutis lieka ekrane %n sekundę – pakankamai, kad perskaitytumėte, kaip jis baigėsi, – ir tada grįžta klaviatūra.</numerusform>
            <numerusform>Baigtas skambutis lieka ekrane %n sekundes – pakankamai, kad perskaitytumėte, kaip jis baigėsi, – ir tada grįžta klaviatūra.</numerusform>
            <numerusform>Baigtas skambutis lieka ekrane %n sekundžių – pakankamai, kad perskaitytumėte, kaip jis baigėsi, – ir tada grįžta klaviatūra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Vardas (neprivaloma)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serverio adresas</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Slėpti serverio nustatymus</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serverio nustatymai</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Tapatybės nustatymo naudotojas</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transportas</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Tikrinti liudijimą</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Nuimkite žymę tik serveriui, kurio liudijimą sukūrė pats administratorius. Ryšys lieka šifruotas, bet bet kas tarp jūsų ir serverio galėtų apsimesti juo.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Skambučių šifravimas</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Šifruoja šios paskyros skambučių garsą (SRTP). „Privaloma“ atmeta skambutį, kurio serveris nešifruos.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Išeinantis tarpinis serveris</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registratorius</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Pakartotinė registracija, sekundės</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Klaviatūros tonai</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Atsiliepimas</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Atsiliepti automatiškai</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Pirmiau skambėti, sekundės</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Nuo 1 iki %1 sekundžių. Palikite delsą tuščią, kad būtų atsiliepiama iš karto, neskambant. Skambutis, atėjęs, kai jau kalbate, visada skamba ir laukia jūsų.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Ištrinti šią paskyrą?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 bus ištrinta, o jos slaptažodis pašalintas iš ten, kur šis telefonas jį laikė. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Pradėti iš naujo?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Dingsta kiekviena kategorija, žyma, pavojaus ženklas ir nurodymas — ir tie, kuriuos parašėte, ir tie, kuriuos pakeitėte, — o jų vietą užima tie, su kuriais programa buvo pateikta. Tai, kur jūsų pokalbiai jau priskirti, kokiomis žymomis pažymėti ir kokie pavojaus ženklai jiems nustatyti, lieka nepaliesta, bet jūsų pridėto kodo sąrašuose nebebus. Atkūrimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Ištrinti šį įrašą?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Pokalbiai jau turi %1, todėl jis paslepiamas, o ne išmetamas: jis nebesiūlomas ir nebeperduodamas modeliams, o jį turintys pokalbiai ir toliau jį rodo. Įjunkite „Rodyti ištrintus“, kad vėl jį rastumėte.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 bus ištrintas. Į jį dar niekas nenurodo, todėl niekas kitas nepasikeis. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Dingsta kiekvienas raginimas ir kiekviena taisyklė — ir tie, kuriuos parašėte, ir tie, kuriuos pakeitėte, — o jų vietą užima tie, su kuriais programa buvo pateikta. Jūsų kalbos modeliai, žodynai ir viskas, ką modeliai jau parašė, lieka nepaliesti. Atkūrimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiketė</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Rodyti, ar ši linija užimta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Pirmiausia pasirinkite liniją: telefonas klausia tos linijos stoties apie šį numerį, todėl turi žinoti, kurios.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Ištrinti šį mygtuką?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Mygtukas ir tai, ką jis stebi, bus ištrinti. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Išvalyti žurnalą?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Viskas, kas iki šiol užrašyta, dingsta, ir to nebeįmanoma susigrąžinti. Išvalius prieš atkartojant problemą, failą lengva skaityti; išvalius po to, išmetami įrodymai.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Išjungti %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Išjungti</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Šiems jo reikia, ir jie išsijungs kartu: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Šie ir toliau veiks, bet be jo darys mažiau: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Tai, ką jie jau išsaugojo, lieka vietoje. Vėl juos įjungus, viskas grįžta.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Ištrinti šį raginimą?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bus ištrintas. Jis buvo pateiktas su programa ir nebegrįš — jei norite tik, kad netrukdytų, verčiau jį išjunkite. Tai, ką jis jau parašė, išsaugoma. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bus ištrintas. Tai, ką jis jau parašė, išsaugoma. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Ištrinti šį atpažintuvą?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Ištrinti šį modelį?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 bus ištrintas, o jo raktas pašalintas iš ten, kur šis telefonas jį laikė. Jo sukurtos transkripcijos išsaugomos. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 bus ištrintas, o jo raktas pašalintas iš ten, kur šis telefonas jį laikė. Tai, ką jis jau parašė, išsaugoma. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Ištrinti šią taisyklę?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bus ištrinta. Ji buvo pateikta su programa ir nebegrįš — jei norite tik, kad ji nebeveiktų, verčiau ją išjunkite. Pokalbiai, kuriems ji jau pritaikyta, išsaugo tai, ką ji padarė. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 bus ištrinta. Pokalbiai, kuriems ji jau pritaikyta, išsaugo tai, ką ji padarė. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Jis laikomas šio kompiuterio raktinėje, niekada ne nustatymų faile.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Šis darbalaukis neturi raktinės, todėl jis laikomas šifruotame faile šiame kompiuteryje. Jo negali perskaityti kitas kompiuteris ar kita įdiegtis — ir vis dėlto raktinė būtų saugesnė, nes raktinę galima užrakinti.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Jūsų sistemos raktinė užrakinta, todėl jo išsaugoti negalima. Atrakinkite ją ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Tai, ką šis kompiuteris išsaugojo, negali būti perskaityta: tai įrašė kita įdiegtis. Įveskite dar kartą, kad būtų išsaugota iš naujo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Šiame kompiuteryje nėra kur jo laikyti, todėl jo išsaugoti negalima. Teks jį įvesti kiekvieną kartą.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atsiliepti į skambutį</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti skambutį</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Sulaikyti arba tęsti</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Nutildyti mikrofoną</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Rodyti arba slėpti telefoną</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Iškelti telefoną į priekį</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nieko</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Langelis prie pranešimų srities</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasikinė</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Varpas</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Švelni</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Skaitmeninė</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Primygtinė</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 nebėra, todėl telefonas skamba savo garsu. Pasirinkite jį dar kartą arba vieną iš penkių.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 yra aplankas, o ne garsas.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 negalima perskaityti — patikrinkite, kam leidžiama jį atverti.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nėra WAV failas. Telefonas groja WAV; MP3 ar M4A pirmiausia reikia konvertuoti.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 yra WAV, kurio telefonas negali groti. Jis groja 16 bitų arba telefoninės kokybės WAV, mono ar stereo, bet kokiu diskretizavimo dažniu.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 neturi jokio garso.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Šis darbalaukio seansas neleidžia programai perimti klavišo iš kitų, todėl tai veikia tik tada, kai telefonas yra aktyvus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Šį derinį jau naudoja kita programa. Pasirinkite kitą.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Šioje klaviatūroje tokio klavišo nėra.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Kartu laikykite ir Ctrl, Alt ar Super — vienas klavišas be jų yra klavišas, kurio nebegalėsite įvesti.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Tokio derinio ši klaviatūra negali sukurti.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Visada</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n metai</numerusform>
            <numerusform>%n metai</numerusform>
            <numerusform>%n metų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mėnuo</numerusform>
            <numerusform>%n mėnesiai</numerusform>
            <numerusform>%n mėnesių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienos</numerusform>
            <numerusform>%n dienų</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Atsakyti „užimta“</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Skambinti antrą skambutį</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Be ribos</translation>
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
        <translation>Rankiniu būdu</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Klausti kiekvieno skambučio metu</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Kiekvienas skambutis</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Pasirinktos linijos</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Perspėjimas</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Tonas kas kelias sekundes</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Turiu jų sutikimą</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Visai nieko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Žema</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vidutinė</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Aukšta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Užpildytos</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontūrinės</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Du lygiai</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Slankiosios juostos</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Banga</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektras</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Pašvaistė</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Aureolė</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Stulpeliai</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Įprastas</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Didelis</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tik klaidos</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Klaidos ir įspėjimai</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Įprastas</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Išsamus</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Viskas, su SIP pranešimais</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tuščia</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 baitų</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Kaip šiame kompiuteryje</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Šviesus</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamsus</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Privaloma</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Jei serveris palaiko</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Šiai paskyrai reikia naudotojo vardo.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Šiai paskyrai reikia serverio adreso.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Prievadas yra skaičius nuo 1 iki 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Pakartotinė registracija vyksta kas 30 sekundžių – 24 valandas.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Eilučių lūžiai, tabuliacijos ir kiti valdymo simboliai į paskyrą negali patekti.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Garso srautas</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Kaip SIP INFO pranešimai</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Garso sraute (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Išjungiama, kai joje baigsis skambutis</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nenaudojama</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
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
            <numerusform>%1 · %2 kHz · %n kanalas</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalai</numerusform>
            <numerusform>%1 · %2 kHz · %n kanalų</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistemos numatytasis</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (neprijungtas)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n pakeitimas bus pritaikytas, kai baigsis jūsų skambučiai.</numerusform>
            <numerusform>%n pakeitimai bus pritaikyti, kai baigsis jūsų skambučiai.</numerusform>
            <numerusform>%n pakeitimų bus pritaikyta, kai baigsis jūsų skambučiai.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n pakeitimas bus pritaikytas kitam jūsų skambučiui.</numerusform>
            <numerusform>%n pakeitimai bus pritaikyti kitam jūsų skambučiui.</numerusform>
            <numerusform>%n pakeitimų bus pritaikyta kitam jūsų skambučiui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n pakeitimas bus pritaikytas kitą kartą paleidus programą.</numerusform>
            <numerusform>%n pakeitimai bus pritaikyti kitą kartą paleidus programą.</numerusform>
            <numerusform>%n pakeitimų bus pritaikyta kitą kartą paleidus programą.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Tapatybės nustatymo naudotojas</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Serverio adresas</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registratorius</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Išeinantis tarpinis serveris</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 ilgesnis nei 256 baitai.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registratorius yra serverio vardas, pvz., sip.example.com, arba IP adresas, su prievadu po dvitaškio, jei jį nurodote.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Išeinantis tarpinis serveris yra serverio vardas arba IP adresas su neprivalomu prievadu arba jo sip: adresas.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Serverio adresas yra serverio vardas, pvz., sip.example.com, arba IP adresas, ir nieko daugiau.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nėra tinklo</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Lieka prie senojo serverio, kol raktinė bus atrakinta ir senasis slaptažodis ištrintas</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Skambučiai</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Kitų programų fiksavimas</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribavimas</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Įrašai</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pridėti paskyrą</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Paskyra yra SIP linija, kurią jums suteikė teikėjas arba įmonė: serveris, naudotojo vardas ir slaptažodis. Kol nė viena neužregistruota, telefonas negali nei skambinti, nei priimti skambučių, ir kiekvienas toliau nurodytas žingsnis jos laukia. Nustatymų skyrius „Paskyros“.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>To puslapio viršuje paspauskite „Pridėti“ ir įveskite serverį, naudotojo vardą ir slaptažodį. Taškas šalia linijos tampa žalias, kai ji užsiregistruoja; jei ne, prie linijos rodoma, ką atsakė serveris.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Paskambinti</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Vienas išeinantis skambutis patvirtina tris dalykus iš karto: kad paskyra užregistruota, kad naudojamas tas mikrofonas, kurio norėjote, ir kad kita pusė jus girdi.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Įveskite arba įklijuokite numerį į lauką telefono viršuje — saugiausia visas tarptautinis formatas — ir paspauskite žalią mygtuką. Kortelėje, kuri pakeičia klaviatūrą, skambutis sulaikomas, nutildomas, perduodamas ir baigiamas.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atsiliepti į skambutį</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Įeinantis skambutis pasiūlomas kortelėje, kurioje nurodytas skambinantysis. Kai langas nėra prieš jus, tas pats pasiūlymas ateina kaip pranešimas su mygtuku „Atsiliepti“.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Čia nieko nustatyti nereikia. Verta nustatyti, kaip telefonas praneša apie skambutį — pranešimu, iškeldamas langą į priekį ar nei taip, nei taip — puslapio „Išvaizda“ dalyje „Įeinantys skambučiai“.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Įrašyti skambutį</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Įrašas yra tai, su kuo dirba visa kita šio sąrašo dalis: jis transkribuojamas, apibendrinamas, žymimas ir jame ieškoma. Nustatymų skyrius „Įrašymas“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Vykstančio skambučio kortelėje paspauskite „Įrašyti“. Pirmasis to puslapio valdiklis nustato, kas vyksta neklausiant — kiekvienas skambutis, klausimas kiekvieno metu ar tik jūsų pasirinktos linijos, — o likusi dalis nurodo, kas pranešama kitai pusei prieš pradedant įrašymą.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Įjungti fiksavimą</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Pokalbiai per Zoom, Teams ar naršyklę nėra šio telefono skambučiai, bet jis vis tiek gali juos įrašyti: tai, ką groja kompiuteris, viename kanale, jūsų mikrofoną – kitame. Kol tai neįjungta, niekas kitas tame puslapyje neveikia. Nustatymų skyrius „Fiksavimas“.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Pažymėkite „Leisti fiksuoti garsą“. Po juo: ar fiksavimas prasideda savaime, kiek sekundžių iki pradžios išsaugoma ir kurios programos niekada neįrašomos.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Fiksuoti pokalbį</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Užfiksuotas pokalbis saugomas, transkribuojamas ir apdorojamas lygiai taip pat kaip paties telefono skambutis. Garsas prastesnis, nes jis surenkamas iš dviejų operacinės sistemos įrenginių, o ne paimamas iš skambučio vidaus.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Pradėkite susitikimą kitoje programoje. Fiksavimas gali prasidėti savaime arba laukti, kol paspausite „Įrašyti“ juostoje po numerio rinkikliu. Juosta veikdama piešia abu kanalus, todėl matote, kaip atkeliauja kiekviena pusė.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Suteikti pavadinimą</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Užfiksuotas pokalbis priskiriamas programai, kurioje buvo išgirstas, o tai nieko nesako apie tai, apie ką jis buvo. Pavadinimą vėliau rodo sąrašas ir paieška.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Atverkite įrašų langą, suraskite pokalbį ir jo eilutėje paspauskite „Pervadinti“. Tai, ką įvesite, pakeis programos pavadinimą, o ne atsistos šalia jo.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Pridėti atpažintuvą</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Atpažintuvas paverčia įrašytą kalbą tekstu. Jis gali veikti šiame kompiuteryje ar jūsų tinkle – tada garsas lieka ten, kur yra, – arba tai gali būti paslauga kitur. Nustatymų skyrius „Transkribavimas“.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Pridėkite jį tame puslapyje: jo tipą, adresą ir, jei tai paslauga, raktą. „Išbandyti“ parodo, ar jis atsako, prieš jums juo pasikliaujant. Skambučių kalba yra atskiras nustatymas, nepriklausomas nuo sąsajos kalbos.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkribuoti pokalbį</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkripciją skaito paieškos laukas ir ją gauna kalbos modelis. Be jos įrašą galima tik paklausyti.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Atverkite pokalbį įrašų lange ir paspauskite „Transkribuoti“ arba leiskite tai atlikti kiekvienam įrašui, vos jis atsiranda. Tai užtrunka minutes, o ne sekundes, ir juosta virš sąrašo rodo, kas vykdoma.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Leisti suflerį</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Viena žymė nusprendžia, ar sufleris išvis gali būti paleistas, ir kol ji neįjungta, niekas kitas tame puslapyje neveikia. Tai atskira žymė, nes sufleris siunčia atpažintuvui tai, ką sako kita pusė, vos tai ištariama, o tai apmokestinama už minutę. Nustatymų skyrius „Sufleris“.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Pažymėkite „Leisti naudoti suflerį“. Po juo: kuris atpažintuvas klauso, kurio modelio klausiama ir kiek kiekvienas iš jų gali išleisti per mėnesį.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Paleisti suflerį</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Sufleris klausosi skambučio jam vykstant ir užrašo, kas sakoma, kiekvieną pusę savo stulpelyje. Kai raginimas ko nors klausia modelio, atsakymas atsiranda šalia žodžių — todėl verta jį turėti atvertą per interviu ar sunkų pokalbį.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Kai vyksta skambutis, suflerio lange paspauskite „Pradėti“. Jis neaktyvus, kol nėra pokalbio, klausyti galinčio atpažintuvo ir raginimo, nurodančio, ką daryti su tuo, ką jis girdi, o langas parodo, ko iš jų trūksta.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Pridėti modelį</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Kalbos modelis perskaito transkripciją ir parašo, kuo baigėsi pokalbis: santrauką, veiksmų punktus, aptartas temas ir viską, ką verta peržiūrėti dar kartą. Nustatymų skyrius „Apdorojimas“.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Pridėkite modelį taip pat, kaip pridėjote atpažintuvą, ir nustatykite, kiek daugiausia jis gali išleisti. Tai, ko jo klausiama, yra raginimas, o su šiuo telefonu pateikiami raginimai yra tame pačiame puslapyje.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Apdoroti transkripciją</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Tai, ką parašo modelis, saugoma šalia įrašo, ir tai galima skaityti, kopijuoti ir eksportuoti. Būtent dėl to ilgą pokalbį verta atverti ir po metų.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Atverkite pokalbį, turintį transkripciją, paspauskite virš jos esantį mygtuką AI ir pasirinkite raginimą — arba leiskite tai atlikti kiekvieną kartą, kai baigiama transkripcija. Atsakymai rodomi tame pačiame sąraše kaip transkripcija.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Ieškoti to, kas pasakyta</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Laukas virš sąrašo skaito transkripcijas, taip pat pavadinimus ir numerius, todėl žodžio, kurį kas nors pasakė kovą, pakanka rasti skambutį, kuriame jis buvo pasakytas.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Įveskite į lauką virš sąrašo. Šalia esantys valdikliai susiaurina tai, kas lieka, — pagal tipą, laikotarpį, kategoriją ir žymėjimą, — ir veikia kartu su paieška, o ne vietoj jos.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksportuoti įrašą</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Pokalbį galima išsaugoti kaip garso failą, norint persiųsti arba laikyti ten, kur šis telefonas netvarko. Kopija sąraše lieka vietoje, ir jai toliau taikomos saugojimo taisyklės.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Atverkite pokalbį, grotuve paspauskite „Išsaugoti kopiją“ ir pasirinkite, kur dėti failą.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksportuoti santrauką</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Tai, ką parašė modelis, galima išsaugoti kaip atskirą failą. Paprastai būtent tai, o ne įrašas, ir persiunčiama.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Atverkite norimą atsakymą šalia transkripcijos ir paspauskite „Išsaugoti kaip“. Įrašomas tekstas lygiai toks, koks jis rodomas ekrane.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Paleisti kartu su kompiuteriu</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Neveikiantis telefonas neskamba. Automatinis paleidimas paleidžia jį jums prisijungus, ir jis gali pasileisti be lango, pranešimų srityje. Nustatymų skyrius „Paleistis“.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Pažymėkite „Paleisti telefoną, kai prisijungiu“, o jei jis turi pasileisti be lango, – ir antrą langelį. Niekas kita kompiuteryje nekeičiama.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Atnaujinti laiku</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefonas kartą per dieną tikrina, ar yra nauja versija, ir praneša, kai ji yra. Niekas neatsiunčiama ir neįdiegiama, kol nepasakysite. Nustatymų skyrius „Apie“.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Žymė yra puslapio „Apie“ dalyje „Naujinimai“, šalia – versija ir mygtukas, kuris patikrina dabar.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Siųsti išplėstinę ataskaitą</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Išplėstinė ataskaita prideda, kiek skambučių ir fiksavimų apdorojo šis telefonas ir prie kokios rūšies stoties jis registruojasi. Joje nėra jokio numerio, vardo ar to, kas buvo pasakyta. Iš jos sužinome, kurias sistemas toliau palaikyti. Nustatymų skyrius „Apie“.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Trys lygiai yra tame puslapyje, šalia – visas sąrašas, ką kiekvienas siunčia. Tai galima bet kada pakeisti, į bet kurią pusę.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Pasakykite, ką manote</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Kas negerai, ko trūksta ir kas jums trukdė, pasiekia žmones, kurie kuria telefoną. Tai trumpiausias kelias nuo klaidos iki pataisymo.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Forma yra puslapio „Apie“ apačioje: tema, pranešimas ir, jei norite atsakymo, adresas. Kartu siunčiama versija ir sistemos rūšis, o žurnalas – tik jei jį pridedate.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Įjungti %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 išjungtas, todėl niekas šioje grupėje netaikoma ir niekas iš to aukščiau neskaičiuojama. Nustatymų skyrius „Moduliai“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Pažymėkite jį puslapyje „Moduliai“. Tai įsigalioja iš karto — telefono nereikia paleisti iš naujo, — o jo atnešti žingsniai atsiranda čia.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Eiti į svetainę %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Apžvalga</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n atliktas</numerusform>
            <numerusform>%n atlikti</numerusform>
            <numerusform>%n atliktų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>Liko %n</numerusform>
            <numerusform>Liko %n</numerusform>
            <numerusform>Liko %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Viskas nustatyta. Niekas čia jūsų nelaukia.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Paspauskite eilutę, kad perskaitytumėte, kam ji skirta, ir atvertumėte vietą, kur ji nustatoma.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Eiti ten</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Veikia</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungtas</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Laukia kito</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Priklauso nuo savęs</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nepasileido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Papildinio failo nebėra</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduliai</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Viskas, ką daro šis telefonas, yra vienas iš jų. Išjungus modulį, tai įsigalioja iš karto, o tai, ką jis jau išsaugojo, lieka vietoje.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Spartieji klavišai</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Paspauskite klavišą…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenustatyta</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Visur</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Šis derinys jau priskirtas kitam sparčiajam klavišui.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Spustelėkite spartųjį klavišą ir paspauskite derinį; spustelėjus dar kartą — arba paspaudus Escape — jis išvalomas. „Visur“ perima derinį iš viso darbalaukio.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automatinis paleidimas</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Paleisti telefoną, kai prisijungiu</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Paleisti suskleistą, be lango</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Kartu su seansu pasileidžiantis telefonas priima skambučius nuo tos akimirkos, kai atsisėdate.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Užvėrimas</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Palikti telefoną veikti, kai langas užveriamas</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Užvertas langas nėra išjungtas telefonas: skambučiai vis tiek ateina, o piktograma pranešimų srityje grąžina langą. Išjungus tai, užvėrus langą programa baigia darbą.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Užvertas langas nėra išjungtas telefonas: skambučiai vis tiek ateina, o telefonas laukia suskleistas užduočių juostoje. Išjungus tai, užvėrus langą programa baigia darbą.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Skambučių nuorodos</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Šis telefonas atveria tel:, callto: ir sip: nuorodas.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefono numerius tinklalapiuose atveria %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Niekas šiame kompiuteryje neatveria telefono numerių tinklalapiuose.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Atverti skambučių nuorodas šiuo telefonu</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Skambinti iš karto, nespaudžiant „Skambinti“</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Spustelėtas numeris patenka į numerio rinkiklį ir ten laukia. Įjunkite tai, kad jam būtų skambinama vos jis patenka.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Programų meniu</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Rodyti telefoną programų meniu</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Įrašas paleidžia šį failą iš ten, kur jis yra dabar. Perkėlus jį, telefonas kitą kartą paleistas pataiso įrašą; ištrynus – darbalaukis nustoja jį siūlyti.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Kaip turėtų atrodyti telefonas?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Kiekviename išdėstyme tie patys langai — skiriasi tik tai, kur jie stovi.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Tai bet kada galima pakeisti nustatymų skyriuje „Išvaizda“.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Palikti šį</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Naudoti šį ir paleisti iš naujo</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompaktiškas</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Vienas langas</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Du langai</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Kraštinė juosta</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Tik pranešimų sritis</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Keli langai</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Duomenų bazės negalima perskaityti</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Pradėti iš naujo</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Šio telefono duomenų bazę sukūrė kita versija, ir ši jos negali perskaityti. Perkelti jos nėra kaip.

Pradėjus iš naujo sukuriama tuščia. Naujesnės versijos sukurta duomenų bazė išsaugoma, pervadinta, aplanke %1, kad ta versija galėtų vėl ją naudoti; bet kuri kita ištuštinama kartu su kiekvienu kontaktu ir kiekvienu skambučiu istorijoje, ir to atšaukti negalima. Patys skambučiai nepaveikiami.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Kai kurių nustatymų nepavyko perskaityti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Nustatymų failo nepavyko perskaityti viso: jis gali būti sugadintas arba jį įrašė naujesnė telefono versija. Tai, ką pavyko perskaityti, naudojama, o visa kita – kaip naujame telefone.

Ankstesnis failas išsaugotas kaip %1 aplanke %2. Norėdami prie jo grįžti, išeikite iš telefono ir pervadinkite jį į settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yra nauja versija</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atnaujinti dabar</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Gauti paketą</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>%1 versija paruošta įdiegti. Telefonas bus paleistas iš naujo su ja.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Yra %1 versija. Šis leidimas įdiegtas iš paketo, todėl naujasis diegiamas taip pat, kaip šis.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Skambučio nepavyko įrašyti į istoriją</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Telefono duomenų nepavyko įrašyti, greičiausiai todėl, kad diskas pilnas. Skambutis išsaugotas kartu su trukme ir tuo, kaip jis baigėsi, ir bus įrašytas į istoriją, kai tik atsiras vietos.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Nustatymų nepavyko išsaugoti</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Diskas, kuriame laikomi nustatymai, pilnas. Pakeitimai naudojami, bet dar neišsaugoti: jie bus išsaugoti, kai tik atsiras vietos, ir prarasti, jei telefonas sustos anksčiau.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Nustatymų failo nepavyko įrašyti. Pakeitimai naudojami, bet dar neišsaugoti: telefonas bando iš naujo kas kelias sekundes, ir jie bus prarasti, jei jis sustos anksčiau.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Šio telefono duomenų bazės perskaityti neįmanoma: failas sugadintas arba tai visai ne duomenų bazė.

Pradėjus iš naujo jos vietoje sukuriama tuščia: dingsta visi kontaktai ir visi istorijos skambučiai, ir to atšaukti neįmanoma. Patiems skambučiams tai neturi įtakos.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Paleidžiama…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Garso ir SIP posistemė nepasileido, todėl šis telefonas negali skambinti: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Išeiti</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Langai</translation>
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
        <translation>Dar neužregistruota nė viena linija.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Neįjungta nė viena paskyra, todėl nėra linijos, iš kurios skambinti.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Šioje eilutėje nėra numerio, kuriuo perskambinti.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Vyksta tiek skambučių, kiek šis telefonas gali palaikyti.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Paskyros, iš kurios būtų skambinta, nebėra.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kodas</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Mažosios raidės, skaitmenys ir brūkšneliai. Būtent tai saugo visa kita, todėl tą akimirką, kai į jį nurodo pokalbis, jo nebegalima laisvai keisti.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kodas: %1 — nekeičiamas, nes į jį jau nurodo pokalbiai. Aukščiau esantį pavadinimą galima laisvai keisti.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Kas pasakoma modeliui</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ką tai reiškia</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Siunčiama pažodžiui, prieš raginimą. Ištuštinus niekas tokio nesiunčiama; ištrynus įrašą, vietoj to siunčiama tai, kas pateikta su programa.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Šis sakinys perduodamas modeliui kartu su pavadinimu, todėl rašykite tai, kas padėtų gauti teisingą atsakymą, o ne tai, kaip įrašas vadinasi.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Svarba</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ką gauna atvejis, kai modelis nenurodo kitaip.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Ištrintas</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Ištrintas įrašas nebesiūlomas ir nebeperduodamas modeliams. Pokalbiai, kurie jį jau turi, ir toliau jį rodo.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Šis įrašas pateiktas su programa, ir jo pavadinimas išverstas. Pakeitus čia esančius žodžius, jie tampa jūsų ir nebeseka sąsajos kalbos.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Siunčiama visada</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Siunčiama papildomai išplėstiniu režimu</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Niekada nesiunčiama, jokiu režimu</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Ataskaitos</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Išplėstinis</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Pagrindinis</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Kas pranešama</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Ši programa siunčia mums nedidelę ataskaitą apie save, kad žinotume, kurias versijas ir sistemas toliau palaikyti. Štai ką tiksliai tai reiškia; tai bet kada galite pakeisti nustatymų skyriuje „Apie“.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Perskaitykite iki galo, kad tęstumėte.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Sukuria</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Kuo tampa atsakymas. Vienos eilutės santrauka patenka į pokalbių sąrašą šalia skambinančiojo; kategorija priskiria pokalbį; žymos ir pavojaus ženklai patenka į savo žodynus ir į filtrus.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Atsakymo forma</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma nustato, ko prašoma modelio ir kaip atvaizduojamas atsakymas. Žodžiai, kuriais jo prašoma, yra eilutė „%1“ skyriuje Žodynai → Nurodymai.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma nustato, ko prašoma modelio ir kaip atvaizduojamas atsakymas. Pakeitus ją, tas pats raginimas grįžta kaip pastraipa, sąrašas ar lentelė.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Taip pat siųsti</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Pridedama po pačios formos žodžių ir sakinio apie kalbą, ta tvarka, kuria išvardyta. Savo nurodymus parašykite skyriuje Žodynai → Nurodymai — „atsakyk trumpai“, „niekada necituok kainos“, — ir tai pasakys kiekvienas raginimas, kuriame juos pažymėsite.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Atpažintuvas</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Nė vienas čia esantis atpažintuvas negali klausytis pokalbio jam vykstant. Pridėkite jį skyriuje „Transkribavimas“ ir paspauskite „Išbandyti“ — nė vienas neveikia, kol neturi adreso ar rakto.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kai replika baigėsi</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Šeši atpažintuvai nurodo, kur baigiasi replika, o keturi – ne. Kai atpažintuvas to nenurodo, „Nusprendžia atpažintuvas“ pereina prie pauzės, todėl būtent šią parinktį ir verta palikti.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Atpažinti ir mano pusę</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Antras seansas tame pačiame atpažintuve, už dvigubą kainą. Jūsų žodžiai patenka į stulpelį ir į tai, kas pasakoma modeliui, bet niekada nėra tai, ko jo klausiama.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Vaidmuo — kas yra modelis</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Raginimas</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Palikite tuščią, ir nieko nebus klausiama modelio — žodžiai rodomi, kai tik atkeliauja, o mokama tik už atpažintuvą.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Galite naudoti: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Atsakymo kalba</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kalbos kodas</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Papildomi</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Po vieną pavadinimas = reikšmė eilutėje, pvz., temperature = 0.7. Jie nustelbia paties modelio reikšmes tik šiam raginimui.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dubliuoti</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Vienos eilutės santrauka</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Veiksmų punktai</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Įvertinimas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Pavojaus ženklai</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temos</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Vardai ir numeriai</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertimas</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Klausimas apie skambutį</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Kažkas savo</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Tiesioginis sufleris</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Pastraipa</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Darbų sąrašas</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kodai iš žodyno</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Balas su priežastimis</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriterijai, vertinami po vieną</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Atvejai su žodžiais ir akimirka</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Atsakymas su tuo, kuo jis remiasi</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Savos formos JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Kokia buvo kalbama</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Šios programos kalba</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Visada viena kalba</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Žymėti viską</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Numeris arba adresas</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Perduoti dabar</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Pirmiau paklausti</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Arba perduoti jau turimam skambučiui</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti skambutį</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Perduoti %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Perduoti %1</translation>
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
        <translation>Įrašoma. Skambina %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Įrašomas %n pokalbis</numerusform>
            <numerusform>Įrašomi %n pokalbiai</numerusform>
            <numerusform>Įrašoma %n pokalbių</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Įrašoma: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Fiksuojama: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Skambina %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Sulaikytas: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Kalbama su %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefonas išjungtas</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nenustatyta nė viena paskyra</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Neprisijungta: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Jungiamasi…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>Prisijungusi %n linija; %1 – ne</numerusform>
            <numerusform>Prisijungusios %n linijos; %1 – ne</numerusform>
            <numerusform>Prisijungusių %n linijų; %1 – ne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>Prisijungusi %n linija</numerusform>
            <numerusform>Prisijungusios %n linijos</numerusform>
            <numerusform>Prisijungusių %n linijų</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Baigti fiksuoti %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Pradėti fiksavimą</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Kita programa</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Rinkti numerį…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Slėpti telefoną</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Rodyti telefoną</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontaktai…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Skambučių istorija…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nustatymai…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atsiliepti</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sulaikyti</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Įjungti mikrofoną</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Nutildyti</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Tęsti įrašymą</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pristabdyti įrašymą</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Perduoti…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Sujungti su %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Sujungti visus</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Atskirti</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Baigti</translation>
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
        <translation>Nustatymai</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefonas vis dar veikia</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Skambučiai vis tiek ateina. Piktograma čia grąžina langą, o Nustatymai → Paleistis tai išjungia.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Atverti skyrių</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Niekas neatverta. Pasirinkite skyrių iš sąrašo po telefonu.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Niekas neatverta. Pasirinkite skyrių mygtuku kortelių eilės gale.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Niekas neatverta. Pasirinkite skyrių iš telefono meniu pranešimų srityje.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Niekas neatverta. Atverkite langą telefono mygtukais.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Susitikimas programoje %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>žema</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>vidutinė</translation>
    </message>
    <message>
        <source>high</source>
        <translation>aukšta</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>netaikoma</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>atitinka</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>silpnai</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>neatitinka</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Kalbos modelis dar nenustatytas. Pridėkite jį nustatymų skyriuje „Apdorojimas“.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Visi raginimai išjungti. Įjunkite bent vieną nustatymų skyriuje „Apdorojimas“.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>atsakymas</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Kalbos modelis</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 atsakė, bet ne tokiu pavidalu, kokio prašo šis raginimas. Skyriuje Nustatymai → Apdorojimas pasirinkite modelį, kuris moka atsakyti JSON formatu.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Tai, kas grįžo iš %1, nebuvo kalbos modelio atsakymas: jo adresas gal veda kitur. Patikrinkite adresą skyriuje Nustatymai → Apdorojimas; daugumos paslaugų jis baigiasi /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 neatsakė: %2. Patikrinkite jo adresą, raktą ir modelį skyriuje Nustatymai → Apdorojimas.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>įeinantis</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>išeinantis</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>šis telefonas</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>kita programa</translation>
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
        <translation>Jei %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, ir </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Ieškoti:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Failo vardas:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Failo tipas:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkribuojama</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>klausiama modelio</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>Vykdoma %n transkripcija</numerusform>
            <numerusform>Vykdomos %n transkripcijos</numerusform>
            <numerusform>Vykdoma %n transkripcijų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>Rengiamas %n atsakymas</numerusform>
            <numerusform>Rengiami %n atsakymai</numerusform>
            <numerusform>Rengiama %n atsakymų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nepavyko</numerusform>
            <numerusform>%n nepavyko</numerusform>
            <numerusform>%n nepavyko</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Reikia modulio „%1“, kuris nepasileido</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Reikia modulio „%1“, kuris neįdiegtas</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Reikia modulio „%1“, kuris neveikia</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Nepavyko jo paleisti</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Modulio pavadinimu „%1“ nėra</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufleris išjungtas. Nustatymai → Sufleris.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Nė vienas čia esantis atpažintuvas negali klausytis, kol kas nors kalba. Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nėra ką paleisti. Nustatymai → Sufleris, ir pridėkite asistentą.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Laukiama, kol bus atsiliepta į skambutį.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 klausosi, %2 klausia</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (apytiksliai)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Šio mėnesio modelių limitas išnaudotas. Žodžiai toliau rodomi; suflerio pasiūlymai sustabdyti.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Šio mėnesio atpažintuvų limitas išnaudotas. Šis sufleris sustojo paskutinės replikos pabaigoje.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Atpažintuvas nepradėjo klausytis. Patikrinkite jo tiesioginio ryšio adresą ir modelį skyriuje Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Šiame raginime nurodytas atpažintuvas dabar negali klausytis: jis išjungtas arba negali klausytis, kol kas nors kalba. Pasirinkite kitą raginime, skyriuje Nustatymai → Sufleris.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Nė vienas čia esantis atpažintuvas negali klausytis pokalbio jam vykstant. Pridėkite jį skyriuje Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Pirmiausia reikia pranešti kitai pusei. Pradėkite įrašyti šį pokalbį arba pakeiskite, ką apie sutikimą nurodo Nustatymai → Įrašymas.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Šį kartą pasiūlymas negautas. Žodžiai vis dar atkeliauja.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>To pokalbio bibliotekoje nebėra. Pasirinkite kitą.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Tame faile nėra garso, kurį šis telefonas galėtų perskaityti. Jis priima mp3 ir wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Vienas kambarys, todėl sufleris visa tai girdi kaip kitą pusę.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Pasakyta</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [trūksta %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Atsakyta</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>%1 rakto nepavyko išsaugoti raktinėje, todėl paslauga neturi rakto.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (jūsų kompiuteryje)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (jūsų kompiuteryje)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (jūsų kompiuteryje)</translation>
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
        <translation>Suderinamas su OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Suderinamas su OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Klausiama…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Atsakė ir siūlo %n modelį.</numerusform>
            <numerusform>Atsakė ir siūlo %n modelius.</numerusform>
            <numerusform>Atsakė ir siūlo %n modelių.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Atsakė. Šis atpažintuvas neturi modelių, iš kurių rinktis.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Atsakė. Jis nepateikia savo modelių sąrašo — įveskite pavadinimą.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Niekas neatsakė.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Atmesta: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Pokalbiai %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kada</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kryptis</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Pašnekovas</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Paskyra</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundės</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Pavojaus ženklai</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>įeinantis</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>išeinantis</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kodas – tai mažosios raidės, skaitmenys ir brūkšneliai: sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Kitas šio sąrašo įrašas jau turi šį kodą.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Programos paleidimo faktas, versija ir sąsajos kalba</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Operacinės sistemos versija, lokalė, šalis ir laiko juosta</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Skambučių ir užfiksuotų pokalbių skaitikliai</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Prijungtos programinės stoties gamintojas ir versija, niekada adresas</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Kiek apžvalgos žingsnių atlikta ir pasirinktas išdėstymas</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numeriai, kuriais skambinote arba iš kurių jums skambino</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Paskyros, slaptažodžiai ar kas nors iš raktinės</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontaktai, pokalbiai, transkripcijos ar įrašai</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Bet kas, ką įvedėte, ir bet kokie privatūs duomenys šiame kompiuteryje</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Kiekviena įdiegtis susikuria vieną atsitiktinį identifikatorių, kad tos pačios programos kopijos ataskaitas būtų galima atpažinti kaip vienos. Jis nėra gaunamas iš nieko, kas susiję su jumis ar jūsų kompiuteriu, ir nieko neįvardija — bet kadangi jis išlieka, jo nešamas ataskaitas galima susieti tarpusavyje. Todėl jos yra pseudoniminės, o ne anoniminės, ir mes verčiau tai pasakome, nei vadiname jas anoniminėmis ir klystame.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Pagrindinės ataskaitos pagrindas yra teisėtas interesas: žinant, kurios versijos naudojamos, pataisymas pasiekia tuos, kuriems jo reikia. Viskas, ką prideda išplėstinė ataskaita, yra todėl, kad tai pasirinkote, ir tai čia galite bet kada pakeisti.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Žurnalo pabaiga, apie %1 kB, ir paskutinė strigties ataskaita, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Žurnalo pabaiga, apie %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Dar ne — į pranešimą dar neatsakyta.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Priėmė %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nė vienas serveris jos nepriėmė.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Ačiū — jūsų pranešimas išsiųstas.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Pranešimo dabar nepavyko išsiųsti. Niekas neprarasta — pabandykite vėl po kurio laiko.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Nusprendžia atpažintuvas</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po pauzės</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Tik kai paprašau</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Numatytasis</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Tokios vietos žymės kaip {{%1}} nėra. Tai, kas yra, nurodyta po lauku.</translation>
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
        <translation>tiesiogiai</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Atpažintuvas nenustatytas arba pasirinktasis išjungtas. Nustatymai → Transkribavimas.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Šio pokalbio garso čia nebėra, todėl nėra ko siųsti.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nepavyko įtraukti į eilę. Gali būti, kad į įrašų duomenų bazę negalima rašyti.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jūs</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Jie</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Atpažintuvas</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 nepavyko transkribuoti šio pokalbio: %2. Patikrinkite jo adresą, raktą ir modelį skyriuje Nustatymai → Transkribavimas.</translation>
    </message>
</context>
</TS>
