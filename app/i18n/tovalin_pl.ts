<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Nie udało się uruchomić telefonu.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Pełny opis znajduje się w %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>W skrócie</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Wspomniane</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>dowolna pozycja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Tylko jeśli wszystkie te warunki są spełnione</translation>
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
        <translation>Który</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Ile</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Usuń ten warunek</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Dodaj warunek</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączona</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkrybuj</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>zapytaj model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>dodaj tag</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>zatrzymaj i nie uruchamiaj kolejnych reguł</translation>
    </message>
    <message>
        <source>is</source>
        <translation>jest</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nie jest</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>zawiera</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>wynosi co najmniej</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>wynosi co najwyżej</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>występuje</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nie występuje</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategoria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>tagi</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>kierunek</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>konto</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>długość w sekundach</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numer</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>język rozmowy</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>źródło</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Połączenie przychodzące · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Nagrywanie: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Poinformuj rozmówców, że nagrywasz. Ten telefon nie może tego zapowiedzieć za ciebie.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Rozłączanie…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>free</source>
        <translation>wolna</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>dzwoni</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>w trakcie rozmowy</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linia nie jest zarejestrowana</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>pytanie centrali</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>centrala nie zna takiego numeru</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>centrala nie podaje stanu tej linii</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>brak odpowiedzi od centrali</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Serwer odrzucił tę nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Serwer odmówił temu kontu. Sprawdź hasło oraz to, czy konto może się rejestrować z tego miejsca.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Serwer nie zna tego konta.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Nie udało się połączyć z serwerem. Sprawdź adres, port i sieć.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Nie znaleziono tego adresu serwera. Sprawdź, czy nie ma w nim literówki.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Serwer jest chwilowo niedostępny.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Nie udało się zweryfikować certyfikatu serwera. Jeśli administrator serwera wystawił go sam, odznacz „Weryfikuj certyfikat” w ustawieniach serwera.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Coś w tych ustawieniach jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Nie udało się odczytać hasła do tego konta z pęku kluczy. Odblokuj go i połącz się ponownie.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Serwer odrzucił połączenie z nieznanego powodu.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (i %n inne konto)</numerusform>
            <numerusform>%1: %2 (i %n inne konta)</numerusform>
            <numerusform>%1: %2 (i %n innych kont)</numerusform>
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
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Dzwoni…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Zawieszone</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Zawiesił rozmówca</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>W konferencji</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>W trakcie rozmowy</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Przekazane</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęte</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Odebrane gdzie indziej</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Nieodebrane połączenie</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Nie ma tu takiego numeru</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Brak wspólnego formatu dźwięku</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Serwer nie mógł zestawić połączenia</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nie udało się dodzwonić</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Brak mikrofonu lub głośników</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Połączenie nie doszło do skutku</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Połączenie zakończone</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 – zajęte. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Numer %1 nie istnieje. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 nie odbiera. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Serwer nie poinformował, co stało się z tym przekazaniem, co jest błędem po jego stronie. Połączenie wróciło do ciebie, a przekazanie może jeszcze dojść do skutku.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Przekazanie nie doszło do skutku. Wracasz do rozmowy.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>oczekiwanie na linię</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>kolejna próba za %n sekundę</numerusform>
            <numerusform>kolejna próba za %n sekundy</numerusform>
            <numerusform>kolejna próba za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Próba %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Oczekiwanie na odblokowanie pęku kluczy</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Wykryto rozmowę</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Zawsze nagrywaj tę aplikację</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Połączenie odbiera się z banera, a steruje nim z obszaru powiadomień.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Połączenie odbiera się i steruje nim na pasku przy krawędzi ekranu.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Połączenie odbiera się i steruje nim w oknie telefonu.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Łączenie za %n s…</numerusform>
            <numerusform>Łączenie za %n s…</numerusform>
            <numerusform>Łączenie za %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Nie przeszkadzać – połączenia przychodzące są odrzucane</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1” nie jest limitem, który można tu zapisać. Wpisz liczbę większą od 0 lub pozostaw pole puste, aby nie ustawiać limitu; limit pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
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
        <translation>Dodać do menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ten telefon to jeden plik i środowisko graficzne nie uruchomi go dwukrotnym kliknięciem. Pozycja w menu aplikacji pozwala znaleźć go tam, gdzie znajdujesz inne programy.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Możesz to później zmienić w ustawieniach, w sekcji Uruchamianie.</translation>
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
        <translation>Ścieżka jest w schowku</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>W tym miesiącu nic nie zostało przetworzone.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Limit został osiągnięty, więc reguły są wstrzymane do początku nowego miesiąca. Nadal możesz zlecać zadania samodzielnie.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Okno główne, ustawienia, ikony itp.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Przyciski obok panelu wybierania i ich lampki</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Nagrywanie rozmowy prowadzonej w innej aplikacji</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Śledzenie SIP, statystyki mediów i liczniki</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Książka adresowa</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Książka adresowa</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integracja</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Lokalne API i webhooki</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Magazyn nagrań</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Biblioteka rozmów i czas ich przechowywania</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompty i reguły, które je uruchamiają</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Słuchanie trwającej rozmowy i podpowiadanie</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Nagrywanie połączeń i informowanie o tym rozmówcy</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, konta, połączenia, panel wybierania i historia połączeń</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokalna baza danych</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Baza danych używana jako lokalny magazyn</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Słowniki</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorie, tagi i sygnały ostrzegawcze – kody, do których odwołuje się cała reszta</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Silniki rozpoznawania mowy, kolejka, która nimi steruje, i tworzone przez nie transkrypcje</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interfejs w przeglądarce</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Niektóre funkcje w lokalnej przeglądarce</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>W tym oknie nie ma panelu wybierania. Moduł, który go rysuje, jest wyłączony.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adres dla transkrypcji</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na przykład: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adres dla suflera</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Puste pole zostanie wyznaczone na podstawie adresu obok.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Sufler wymaga wypełnienia tego pola.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model dla transkrypcji</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ten model odpowiada samymi słowami, bez czasów: transkrypcję można przeczytać, ale nie jest podzielona na wiersze i nic się nie podświetla podczas odtwarzania.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model dla suflera</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Puste pole nie wysyła nazwy modelu. Ten dostawca publikuje %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Puste pole nie wysyła nazwy modelu.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Domyślny dla transkrypcji</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Domyślny dla suflera</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ukryj ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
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
        <translation>Limit odpowiedzi</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limit kontekstu</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Równoczesne żądania</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limit wysyłania</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limit długości</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Przerwa między wypowiedziami</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Żądaj JSON jako parametru</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Pytaj, kiedy padło każde słowo</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Wysyłaj obie strony osobno</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Pytaj, kto mówi</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Zapisuj liczby cyframi</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adres operacji</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Zakończ wypowiedź po</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Łącz krótkie wypowiedzi w ciągu</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Najdłuższa wypowiedź</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Jak bardzo model może zmieniać sformułowania. Zero daje za każdym razem tę samą odpowiedź dla tej samej rozmowy – tego wymaga podsumowanie, które ktoś może sprawdzać. Pozostaw puste dla modelu, który nie przyjmuje tego parametru.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Najwięcej, ile model może napisać w jednej odpowiedzi. Pozostaw puste dla modelu, który ma zdecydować sam.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Najwięcej, ile model może napisać w jednej odpowiedzi. Ten dostawca tego wymaga, więc pole nie może być puste.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Ile według tego telefonu model może przeczytać naraz. Model nie dostaje tej informacji: do tej wielkości skraca się długą rozmowę.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Ile żądań ten telefon może mieć w toku jednocześnie.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Największy plik, jaki ten telefon wyśle, w bajtach. Większe nagranie zostanie odrzucone przed wysłaniem, a nie po nim.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Najdłuższe nagranie, jakie ten telefon wyśle, w sekundach. Zero oznacza, że telefon ustali to sam: niektóre modele podają własny limit, a dłuższe nagranie jest wysyłane w częściach.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ta wartość należy do samego telefonu. Silnik rozpoznawania, który zwraca słowa z przypisanym mówcą, ale bez podziału na wypowiedzi, zostawia komuś decyzję, jak długa cisza kończy wypowiedź – i to jest ta liczba, w milisekundach.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Określenie dostawcy, jak bardzo ma się starać. Pozostaw puste, aby użyć ustawienia konta.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Dzięki nim transkrypcja podąża za dźwiękiem. Bez nich wiersz nadal da się przeczytać, ale nic się nie podświetla podczas odtwarzania.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Połączenie nagrane tutaj ma obie osoby na dwóch kanałach, a ich rozdzielenie pozwala silnikowi rozpoznawania ustalić, kto co powiedział. Wyłącz to dla serwera, który twierdzi, że to potrafi, a nie potrafi.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kto powiedział który wiersz. Tam, gdzie obie strony przychodzą już jako dwa kanały, to ustawienie rozróżnia osoby w obrębie jednego z nich.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Kwoty, daty i numery telefonów wracają zapisane tak, jak się je pisze, a nie słownie, jak je wypowiedziano. Wyłącz to, aby zachować każde słowo tak, jak padło.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Tylko dla tokenu IAM konta osobistego, które nie należy do żadnego folderu. Klucz API konta usługi ma już własny, więc to pole może pozostać puste. Jeśli jest ustawione, nazwa modelu bez folderu zostanie nim uzupełniona.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Adres, pod którym pyta się o przekazane rozpoznawanie, aż zostanie ukończone. Adres Yandex, chyba że twoje wdrożenie ma inny.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Po takim czasie bez nowych słów sufler kończy wypowiedź: to jedyna granica w przypadku silnika rozpoznawania, który sam jej nie oznacza, i zabezpieczenie w przypadku takiego, który je oznacza, a potem przestaje. Puste oznacza krótszą wartość domyślną suflera.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Niektóre silniki rozpoznawania dzielą jedno zdanie na kilka krótkich wypowiedzi. Krótka wypowiedź czeka tyle, aby sprawdzić, czy następna do niej należy, i obie są wyświetlane jako jedna. Puste wyświetla każdą od razu.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Silnik rozpoznawania, który sam wyznacza frazy, może połączyć kilka minut spotkania w jedno. Po przekroczeniu tej liczby słów sufler kończy wypowiedź przy najbliższej pauzie. Puste oznacza czekanie na silnik rozpoznawania bez względu na czas.</translation>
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
        <translation>%1 nie przyjmuje tego parametru, więc nic nie jest wysyłane.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Dwuliterowy kod języka zgodny z ISO 639-1. Pozostaw puste, a silnik rozpoznawania sam zdecyduje – to dobry wybór, chyba że twoje rozmowy są w języku, który ciągle źle rozpoznaje.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedna para nazwa = wartość w wierszu – na przykład top_p = 0.9 – przekazywana modelowi bez zmian. Pozostaw puste, chyba że używany serwer coś takiego dokumentuje.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Jedna para nazwa = wartość w wierszu – na przykład vad_filter = true – przekazywana silnikowi rozpoznawania bez zmian. Pozostaw puste, chyba że używany serwer coś takiego dokumentuje.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Czas oczekiwania, min</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Pozostaw puste, a czas oczekiwania zostanie obliczony na podstawie długości każdego nagrania – tak powinna robić niemal każda instalacja. Ustaw, jeśli wiesz, że twój komputer jest wolniejszy.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Cena za minutę</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Ile ten silnik rozpoznawania pobiera za minutę dźwięku na żywo, według jego cennika. Sufler pokazuje koszt sesji i zatrzymuje się na miesięcznym pułapie ustawionym w sekcji Sufler; jeśli tu nic nie ma, informuje, że kwota jest szacunkowa, zamiast ją pokazywać.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Cena wejścia za milion</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Cena wyjścia za milion</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Pozostaw puste dla modelu na własnym komputerze: jego używanie nic nie kosztuje i podsumowanie kosztów miesiąca to pokaże. Ceny są cenami dostawcy – skopiuj je z jego cennika.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ten miesiąc: tokeny – %1, %n żądanie, bez opłat.</numerusform>
            <numerusform>Ten miesiąc: tokeny – %1, %n żądania, bez opłat.</numerusform>
            <numerusform>Ten miesiąc: tokeny – %1, %n żądań, bez opłat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Ten miesiąc: %1, %n żądanie.</numerusform>
            <numerusform>Ten miesiąc: %1, %n żądania.</numerusform>
            <numerusform>Ten miesiąc: %1, %n żądań.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Dzwoni %1. Zakończenie programu odrzuci połączenie.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Trwa rozmowa z %1. Zakończenie programu ją rozłączy.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Trwa przechwytywanie: %1. Zakończenie programu zatrzyma nagrywanie.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Zakończyć telefon?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Brak połączenia z serwerem, więc nie udało się wykonać tego połączenia.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Żadna linia nie jest włączona, aby z niej dzwonić.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Ten klawisz nie ma przypisanego numeru.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Trwa już tyle połączeń, ile ten telefon może obsłużyć.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Nie udało się wykonać tego połączenia.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Dysk jest pełny: nagrywanie zostało zatrzymane. To, co nagrano, zostało zachowane w bibliotece.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Nie udało się rozpocząć nagrywania.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Nagrywanie niemożliwe: na dysku jest wolne %1, a nagrywanie wymaga więcej niż %2. Zwolnij trochę miejsca lub obniż próg wolnego miejsca na dysku w ustawieniach.</translation>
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
        <translation>Kopiuj numer</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduły</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Historia połączeń</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Połączenia i sterowanie nimi</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Nowe połączenie</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Zakończenie połączenia</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Zmiana stanu połączenia</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ta kompilacja nie ma adresu aktualizacji, więc nigdy o nie nie pyta. Kompilacje publikowane na stronie internetowej go mają.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Dostępna jest wersja %1. Nic nie zostanie pobrane, dopóki o to nie poprosisz.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Dostępna jest wersja %1. Ta kopia została zainstalowana z pakietu, więc nową instaluje się w ten sam sposób.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Pobieranie wersji %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Wersja %1 jest gotowa. Telefon zamknie się i uruchomi ponownie.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Żaden serwer aktualizacji nie odpowiedział.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Jeszcze nie sprawdzono.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Strona internetowa: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentacja: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nie określono</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Pomaga to wybrać najlepszy serwer aktualizacji i otwiera dostęp do usług językowych i mowy działających w twoim kraju.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Ten komputer jest w sieci, więc to same serwery okazały się nieosiągalne. Podanie powyżej kraju, w którym działa ten telefon, może pomóc: być może jest serwer bliżej ciebie.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ostatnio sprawdzono %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Pobierz pakiet</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Zainstaluj i uruchom ponownie</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Nowa wersja została pobrana. Instalacja uruchamia telefon ponownie, więc czeka na ciebie: naciśnij przycisk powyżej, gdy nic nie jest w toku.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Co się zmieniło</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automatycznie szukaj aktualizacji</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Raz dziennie i krótko po uruchomieniu telefonu. Telefon pobiera z serwera jeden mały plik, a nic nie jest pobierane ani instalowane bez twojej zgody.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Wysyłanie raportu…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Wyślij telemetrię teraz</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adres do odpowiedzi</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Oba pola są opcjonalne. Bez adresu nie ma jak odpowiedzieć.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Dołącz dziennik</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Zbudowano z użyciem</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Każdy składnik jest używany na licencji podanej obok. Jeśli składnik oferuje kilka, podana jest ta wybrana.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Każdy układ zawiera te same okna; różni się tylko ich położenie. Aby go zmienić, telefon zamyka się i otwiera ponownie.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Zastosuj i uruchom telefon ponownie</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Nie w trakcie połączenia.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Zmienić układ?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon zamknie się i otworzy ponownie w układzie „%1”. Żadne ustawienie nie zostanie utracone.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Pasek znajduje się wzdłuż górnej krawędzi tego ekranu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Tylko interfejs. Język rozmowy to osobne ustawienie, dostępne razem z transkrypcjami.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Oba działają od razu, zarówno w trakcie połączenia, jak i poza nim.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Obrazki na przyciskach połączenia. Kwestia gustu: obie grubości to te same rysunki, a rozmiar zmienia wielkość rysunku, a nie to, który rysunek jest używany.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Karta połączenia</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Karta może pokazywać to, co słychać, w obu kierunkach.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Połączenia przychodzące</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Tylko gdy telefon nie jest już na wierzchu. Dzwonek i kolor ikony należą do telefonu, a nie do powiadomienia, i działają niezależnie od tego ustawienia.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Po połączeniu</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Zakończone połączenie znika od razu i natychmiast wraca klawiatura.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Zakończone połączenie pozostaje na ekranie przez %n sekundę – wystarczająco długo, by przeczytać, jak się skończyło – a potem wraca klawiatura.</numerusform>
            <numerusform>Zakończone połączenie pozostaje na ekranie przez %n sekundy – wystarczająco długo, by przeczytać, jak się skończyło – a potem wraca klawiatura.</numerusform>
            <numerusform>Zakończone połączenie pozostaje na ekranie przez %n sekund – wystarczająco długo, by przeczytać, jak się skończyło – a potem wraca klawiatura.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nazwa (opcjonalnie)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ukryj ustawienia serwera</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Ustawienia serwera</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Użytkownik uwierzytelniania</translation>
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
        <translation>Weryfikuj certyfikat</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Odznacz tylko dla serwera, którego administrator sam wystawił certyfikat. Połączenie pozostaje szyfrowane, ale każdy między tobą a serwerem mógłby się pod niego podszyć.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Szyfrowanie połączeń</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Szyfruje dźwięk połączeń na tym koncie (SRTP). Wartość „Wymagane” odrzuca połączenie, którego serwer nie zaszyfruje.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Serwer proxy wychodzący</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Serwer rejestracji</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Ponowna rejestracja, s</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tony klawiatury</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Odbieranie</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Odbieraj automatycznie</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Najpierw dzwoń, s</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Od 1 do %1 sekund. Pozostaw opóźnienie puste, aby odbierać od razu, bez dzwonienia. Połączenie, które przychodzi w trakcie innej rozmowy, zawsze dzwoni i czeka na ciebie.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Usunąć to konto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Konto %1 zostanie usunięte, a jego hasło usunięte z miejsca, w którym ten telefon je przechowywał. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Zacząć od nowa?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Wszystkie kategorie, tagi, sygnały ostrzegawcze i instrukcje znikną – zarówno napisane przez ciebie, jak i zmienione – a ich miejsce zajmą te dostarczone z programem. Kategorie, tagi i sygnały ostrzegawcze już przypisane twoim rozmowom pozostają nietknięte, ale dodany przez ciebie kod nie będzie już dostępny na listach. Przywrócenia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Usunąć tę pozycję?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Rozmowy mają już przypisane %1, więc pozycja zostanie ukryta, a nie wyrzucona: nie będzie już proponowana ani przekazywana modelom, a rozmowy, które ją mają, nadal będą ją pokazywać. Włącz „Pokaż usunięte”, aby ją znowu znaleźć.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>Pozycja %1 zostanie usunięta. Nic się jeszcze do niej nie odwołuje, więc nic innego się nie zmieni. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Wszystkie prompty i reguły znikną – zarówno napisane przez ciebie, jak i zmienione – a ich miejsce zajmą te dostarczone z programem. Twoje modele językowe, słowniki i wszystko, co modele już napisały, pozostaną nietknięte. Przywrócenia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Pokazuj, czy ta linia jest zajęta</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Najpierw wybierz linię: telefon pyta centralę tej linii o ten numer, więc musi wiedzieć, o którą chodzi.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Usunąć ten przycisk?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Przycisk i to, co obserwuje, zostaną usunięte. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Wyczyścić dziennik?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Wszystko, co dotąd zapisano, zniknie i nie da się tego przywrócić. Wyczyszczenie go przed odtworzeniem problemu sprawia, że plik jest czytelny; wyczyszczenie potem wyrzuca dowody.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Wyłączyć %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Te moduły go wymagają i wyłączą się razem z nim: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Te moduły będą działać dalej, ale bez niego zrobią mniej: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>To, co już zapisały, pozostaje na miejscu. Ponowne włączenie przywraca to.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Usunąć ten prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Prompt %1 zostanie usunięty. Został dostarczony z programem i nie wróci – jeśli chcesz go tylko usunąć z drogi, wyłącz go. To, co już napisał, zostaje zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Prompt %1 zostanie usunięty. To, co już napisał, zostaje zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Usunąć ten silnik rozpoznawania?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Usunąć ten model?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Silnik rozpoznawania %1 zostanie usunięty, a jego klucz usunięty z miejsca, w którym ten telefon go przechowywał. Utworzone przez niego transkrypcje zostają zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Model %1 zostanie usunięty, a jego klucz usunięty z miejsca, w którym ten telefon go przechowywał. To, co już napisał, zostaje zachowane. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Usunąć tę regułę?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Reguła %1 zostanie usunięta. Została dostarczona z programem i nie wróci – jeśli chcesz tylko, by przestała działać, wyłącz ją. Rozmowy, na które już zadziałała, zachowają to, co zrobiła. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Reguła %1 zostanie usunięta. Rozmowy, na które już zadziałała, zachowają to, co zrobiła. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Jest przechowywane w pęku kluczy tego komputera, nigdy w pliku ustawień.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>To środowisko nie oferuje pęku kluczy, więc jest przechowywane w zaszyfrowanym pliku na tym komputerze. Nie może go odczytać inny komputer ani inna instalacja – a pęk kluczy byłby i tak bezpieczniejszy, bo można go zablokować.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Systemowy pęk kluczy jest zablokowany, więc nie można tego zapisać. Odblokuj go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Nie można odczytać tego, co przechowuje ten komputer: zapisała to inna instalacja. Wpisz to ponownie, aby zapisać od nowa.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Na tym komputerze nie ma gdzie tego przechowywać, więc nie można tego zapisać. Trzeba będzie wpisywać to za każdym razem.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Odbierz połączenie</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Zawieś lub wznów</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Wycisz mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Pokaż lub ukryj telefon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Przenieś telefon na wierzch</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Baner przy obszarze powiadomień</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Dzwon</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Łagodny</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Cyfrowy</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Natarczywy</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>Pliku %1 już nie ma, więc telefon dzwoni własnym dźwiękiem. Wybierz go ponownie lub jeden z pięciu wbudowanych.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 jest folderem, a nie dźwiękiem.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Nie można odczytać %1 – sprawdź, kto ma prawo go otwierać.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 nie jest plikiem WAV. Telefon odtwarza pliki WAV; plik MP3 lub M4A trzeba najpierw przekonwertować.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 to plik WAV, którego telefon nie potrafi odtworzyć. Odtwarza 16-bitowe pliki WAV lub WAV o jakości telefonicznej, mono lub stereo, z dowolną częstotliwością próbkowania.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>W pliku %1 nie ma dźwięku.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ta sesja pulpitu nie pozwala aplikacji przejąć klawisza od reszty pulpitu, więc działa to tylko wtedy, gdy telefon jest aktywny.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Inna aplikacja używa już tej kombinacji. Wybierz inną.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ta klawiatura nie ma takiego klawisza.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Przytrzymaj również Ctrl, Alt lub Super – samego klawisza nie dałoby się już wpisywać.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Tej kombinacji nie da się wprowadzić na tej klawiaturze.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n miesiąc</numerusform>
            <numerusform>%n miesiące</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Sygnalizuj zajętość</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Dzwoń przy drugim połączeniu</translation>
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
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Pytaj przy każdym połączeniu</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Każde połączenie</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Wybrane linie</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Zapowiedź</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Sygnał co kilka sekund</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Mam zgodę rozmówców</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełne</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dwa poziomy</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Przesuwane słupki</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Zorza</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Aureola</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Pionowe kreski</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tylko błędy</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Błędy i ostrzeżenia</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Szczegółowy</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Wszystko, łącznie z wiadomościami SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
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
        <translation>Jak w tym komputerze</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Jeśli serwer je obsługuje</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>To konto wymaga nazwy użytkownika.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>To konto wymaga adresu serwera.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port to liczba od 1 do 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Ponowna rejestracja odbywa się co 30 sekund do 24 godzin.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Konto nie może zawierać podziałów wierszy, tabulatorów ani innych znaków sterujących.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Strumień dźwięku</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Jako wiadomości SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>W strumieniu dźwięku (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Zniknie po zakończeniu trwającego połączenia</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nieużywane</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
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
            <numerusform>%1 · %2 kHz · %n kanał</numerusform>
            <numerusform>%1 · %2 kHz · %n kanały</numerusform>
            <numerusform>%1 · %2 kHz · %n kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nie podłączono)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n zmiana zostanie zastosowana po zakończeniu połączeń.</numerusform>
            <numerusform>%n zmiany zostaną zastosowane po zakończeniu połączeń.</numerusform>
            <numerusform>%n zmian zostanie zastosowanych po zakończeniu połączeń.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n zmiana zostanie zastosowana przy następnym połączeniu.</numerusform>
            <numerusform>%n zmiany zostaną zastosowane przy następnym połączeniu.</numerusform>
            <numerusform>%n zmian zostanie zastosowanych przy następnym połączeniu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n zmiana zostanie zastosowana przy następnym uruchomieniu aplikacji.</numerusform>
            <numerusform>%n zmiany zostaną zastosowane przy następnym uruchomieniu aplikacji.</numerusform>
            <numerusform>%n zmian zostanie zastosowanych przy następnym uruchomieniu aplikacji.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Użytkownik uwierzytelniania</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Serwer rejestracji</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Serwer proxy wychodzący</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1: ponad 256 bajtów.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Serwer rejestracji to nazwa hosta, np. sip.example.com, lub adres IP, z portem po dwukropku, jeśli go podajesz.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Serwer proxy wychodzący to nazwa hosta lub adres IP z opcjonalnym portem albo jego adres sip:.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Adres serwera to nazwa hosta, np. sip.example.com, lub adres IP – nic więcej.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Pozostaje przy starym serwerze, dopóki pęk kluczy nie zostanie odblokowany i nie usunie starego hasła</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Przechwytywanie innych aplikacji</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Konto to linia SIP wydana przez twojego operatora lub firmę: serwer, nazwa użytkownika i hasło. Dopóki żadne nie jest zarejestrowane, telefon nie może ani dzwonić, ani odbierać połączeń, a każdy z poniższych kroków na to czeka. Ustawienia, sekcja Konta.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Naciśnij Dodaj u góry tej strony i wpisz serwer, nazwę użytkownika i hasło. Kropka obok linii zmienia kolor na zielony, gdy linia się zarejestruje; jeśli tak się nie stanie, przy linii widać odpowiedź serwera.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Jedno połączenie wychodzące potwierdza od razu trzy rzeczy: że konto jest zarejestrowane, że używany mikrofon jest tym, o który chodziło, i że druga strona cię słyszy.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Wpisz lub wklej numer w pole u góry telefonu – najbezpieczniej w pełnym formacie międzynarodowym – i naciśnij zielony klawisz. Karta, która zastępuje klawiaturę, służy do zawieszania, wyciszania, przekazywania i kończenia połączenia.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Odbierz połączenie</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Połączenie przychodzące pojawia się na karcie z nazwą dzwoniącego. Gdy okno nie jest na wierzchu, to samo połączenie przychodzi jako powiadomienie z przyciskiem Odbierz.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tu nie trzeba nic konfigurować. Warto natomiast ustawić, jak telefon sygnalizuje połączenie – powiadomieniem, przeniesieniem okna na wierzch lub wcale – na stronie Wygląd, w części Połączenia przychodzące.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Nagraj połączenie</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Na nagraniu opiera się cała reszta tej listy: jest ono transkrybowane, podsumowywane, tagowane i przeszukiwane. Ustawienia, sekcja Nagrywanie.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Naciśnij Nagrywaj na karcie trwającego połączenia. Pierwsza opcja na tej stronie decyduje, co dzieje się bez pytania – każde połączenie, pytanie przy każdym albo tylko wybrane linie – a reszta określa, co druga strona usłyszy przed rozpoczęciem nagrywania.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Włącz przechwytywanie</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Rozmowy prowadzone w Zoom, Teams lub przeglądarce nie są połączeniami tego telefonu, ale i tak może je nagrywać: to, co odtwarza komputer, na jednym kanale, a twój mikrofon na drugim. Nic innego na tej stronie nie działa, dopóki to nie jest włączone. Ustawienia, sekcja Przechwytywanie.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Zaznacz „Zezwalaj na przechwytywanie dźwięku”. Poniżej: czy przechwytywanie zaczyna się samo, ile sekund sprzed początku jest zachowywanych i których aplikacji nigdy się nie nagrywa.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Przechwyć rozmowę</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Przechwycona rozmowa jest przechowywana, transkrybowana i przetwarzana dokładnie tak jak połączenie samego telefonu. Dźwięk jest gorszy, bo składa się go z dwóch urządzeń systemu operacyjnego, zamiast pobierać z wnętrza połączenia.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Rozpocznij spotkanie w innej aplikacji. Przechwytywanie może zacząć się samo albo czekać na Nagrywaj na pasku pod panelem wybierania. Pasek rysuje w trakcie pracy oba kanały, więc widać, że dźwięk z każdej strony dociera.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Nadaj jej nazwę</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Przechwycona rozmowa jest zapisywana pod nazwą aplikacji, w której ją usłyszano, co nic nie mówi o jej treści. Nazwę pokazują później lista i wyszukiwanie.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Otwórz okno nagrań, znajdź rozmowę i naciśnij Zmień nazwę w jej wierszu. Wpisany tekst zastępuje nazwę aplikacji, a nie stoi obok niej.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Dodaj silnik rozpoznawania</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Silnik rozpoznawania zamienia nagraną mowę na tekst. Może działać na tym komputerze lub w twojej własnej sieci – wtedy dźwięk zostaje tam, gdzie jest – albo być usługą gdzie indziej. Ustawienia, sekcja Transkrypcja.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Dodaj go na tej stronie: rodzaj, adres oraz, w przypadku usługi, klucz. Sprawdź pokazuje, czy odpowiada, zanim zaczniesz na nim polegać. Język rozmów to osobne ustawienie, niezależne od języka interfejsu.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkrybuj rozmowę</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>To transkrypcję przeszukuje pole wyszukiwania i to ją otrzymuje model językowy. Bez niej nagranie można tylko odtworzyć.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Otwórz rozmowę w oknie nagrań i naciśnij Transkrybuj albo ustaw transkrypcję każdego nagrania zaraz po jego nadejściu. Trwa to minuty, a nie sekundy, a pasek nad listą pokazuje, co jest w toku.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Zezwól na suflera</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Jedno zaznaczenie decyduje, czy sufler w ogóle może zostać uruchomiony, i nic innego na tej stronie nie działa, dopóki nie jest włączone. Jest osobnym polem, bo sufler wysyła to, co mówi druga strona, do silnika rozpoznawania na bieżąco, a opłata naliczana jest za minutę. Ustawienia, sekcja Sufler.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Zaznacz „Zezwalaj na używanie suflera”. Poniżej: który silnik rozpoznawania słucha, który model jest pytany i ile każdy z nich może wydać w miesiącu.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Uruchom suflera</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Sufler słucha połączenia w trakcie i zapisuje to, co zostało powiedziane, każdą stronę w osobnej kolumnie. Jeśli prompt o coś pyta model, odpowiedź pojawia się obok słów – dlatego warto mieć go otwartego podczas rozmowy kwalifikacyjnej lub trudnej rozmowy.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Naciśnij Start w oknie suflera w trakcie połączenia. Jest nieaktywny, dopóki nie ma rozmowy, silnika rozpoznawania, który może słuchać, i promptu, który mówi, co zrobić z tym, co słyszy, a okno informuje, czego z tego brakuje.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Dodaj model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Model językowy czyta transkrypcję i pisze, co wynikło z rozmowy: podsumowanie, zadania do wykonania, poruszone tematy i wszystko, co warto sprawdzić drugi raz. Ustawienia, sekcja Przetwarzanie.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Dodaj model tak, jak dodano silnik rozpoznawania, i ustaw pułap tego, ile może wydać. To, o co jest pytany, to prompt, a prompty dostarczane z tym telefonem są na tej samej stronie.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Przetwórz transkrypcję</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>To, co napisze model, jest przechowywane obok nagrania i można to czytać, kopiować i eksportować. Dzięki temu także długą rozmowę warto otworzyć rok później.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Otwórz rozmowę, która ma transkrypcję, naciśnij przycisk AI nad nią i wybierz prompt – albo ustaw, by działo się to po ukończeniu każdej transkrypcji. Odpowiedzi stoją na tej samej liście co transkrypcja.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Przeszukaj to, co zostało powiedziane</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Pole nad listą przeszukuje transkrypcje, a także nazwy i numery, więc słowo, które ktoś powiedział w marcu, wystarczy, by znaleźć połączenie, w którym padło.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Wpisz tekst w pole nad listą. Opcje obok niego zawężają wyniki – według typu, okresu, kategorii i oznaczenia – i działają razem z wyszukiwaniem, a nie zamiast niego.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eksportuj nagranie</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Rozmowę można zapisać jako plik dźwiękowy, aby ją przesłać dalej lub przechowywać w miejscu, którym ten telefon nie zarządza. Kopia na liście zostaje na miejscu i nadal obowiązują ją zasady przechowywania.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Otwórz rozmowę i naciśnij Zapisz kopię w odtwarzaczu, a potem wybierz, gdzie ma trafić plik.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eksportuj podsumowanie</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>To, co napisał model, można zapisać jako osobny plik. Zwykle to właśnie ono jest przesyłane dalej, a nie nagranie.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Otwórz odpowiedź obok transkrypcji i naciśnij Zapisz jako. Zapisywany jest tekst dokładnie taki, jaki widać na ekranie.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Uruchamiaj razem z komputerem</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telefon, który nie działa, nie dzwoni. Autostart uruchamia go po zalogowaniu i może uruchomić go bez okna, w obszarze powiadomień. Ustawienia, sekcja Uruchamianie.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Zaznacz „Uruchamiaj telefon po zalogowaniu”, a także drugie pole, jeśli ma startować bez okna. Nic innego w komputerze się nie zmienia.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Dbaj o aktualność</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon raz dziennie sprawdza, czy jest nowa wersja, i informuje o niej, jeśli się pojawi. Nic nie jest pobierane ani instalowane bez twojej decyzji. Ustawienia, sekcja O programie.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Pole znajduje się w części Aktualizacje na stronie O programie, obok wersji i przycisku, który sprawdza od razu.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Wysyłaj rozszerzony raport</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Rozszerzony raport dodaje, ile połączeń i przechwyceń obsłużył ten telefon i z jakim rodzajem centrali się rejestruje. Nie zawiera numerów, nazw ani niczego, co zostało powiedziane. Mówi nam, które systemy należy dalej wspierać. Ustawienia, sekcja O programie.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Trzy poziomy są na tej stronie, obok pełnej listy tego, co każdy z nich wysyła. Można to zmienić w dowolnej chwili, w obie strony.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Powiedz nam, co myślisz</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>To, co jest nie tak, czego brakuje i co ci przeszkadzało, trafia do ludzi, którzy tworzą ten telefon. To najkrótsza droga od błędu do poprawki.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formularz jest na dole strony O programie: temat, wiadomość i, jeśli chcesz odpowiedzi, adres. Dołączana jest wersja i rodzaj systemu, a dziennik tylko wtedy, gdy go załączysz.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Włącz moduł %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Moduł %1 jest wyłączony, więc nic w tej grupie nie obowiązuje i nic z niej nie jest liczone powyżej. Ustawienia, sekcja Moduły.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Zaznacz go na stronie Moduły. Działa od razu – telefonu nie trzeba uruchamiać ponownie – a kroki, które wnosi, pojawią się tutaj.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Przejdź do witryny %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n zrobiony</numerusform>
            <numerusform>%n zrobione</numerusform>
            <numerusform>%n zrobionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n do zrobienia</numerusform>
            <numerusform>%n do zrobienia</numerusform>
            <numerusform>%n do zrobienia</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Wszystko jest skonfigurowane. Nic tu na ciebie nie czeka.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Naciśnij wiersz, aby przeczytać, do czego służy, i otworzyć miejsce, gdzie się go ustawia.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Przejdź</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Czeka na inny</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Zależy od samego siebie</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nie uruchomił się</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Brak pliku wtyczki</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduły</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Wszystko, co robi ten telefon, to jeden z tych modułów. Wyłączenie któregoś działa od razu i pozostawia na miejscu to, co już zapisał.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Naciśnij klawisz…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Wszędzie</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Ta kombinacja jest już przypisana do innego skrótu.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Kliknij skrót i naciśnij kombinację; ponowne kliknięcie – lub naciśnięcie Escape – czyści go. „Wszędzie” przejmuje kombinację od reszty pulpitu.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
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
        <translation>Uruchamiaj telefon po zalogowaniu</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Uruchamiaj zminimalizowany, bez okna</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telefon, który startuje razem z sesją, odbiera połączenia od chwili, gdy siadasz do komputera.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Nie wyłączaj telefonu po zamknięciu okna</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Zamknięte okno to nie rozłączony telefon: połączenia nadal przychodzą, a ikona w obszarze powiadomień przywraca okno. Jeśli to wyłączysz, zamknięcie okna zakończy program.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Zamknięte okno to nie rozłączony telefon: połączenia nadal przychodzą, a telefon czeka zminimalizowany na pasku zadań. Jeśli to wyłączysz, zamknięcie okna zakończy program.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Linki do połączeń</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ten telefon otwiera linki tel:, callto: i sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Numery telefonów na stronach internetowych otwiera %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nic na tym komputerze nie otwiera numerów telefonów na stronach internetowych.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Otwieraj linki do połączeń tym telefonem</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Dzwoń od razu, bez naciskania Zadzwoń</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Kliknięty numer trafia do panelu wybierania i tam czeka. Włącz to, aby dzwonić pod niego od razu.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu aplikacji</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Pokazuj telefon w menu aplikacji</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Pozycja uruchamia ten plik z jego obecnego miejsca. Jeśli go przeniesiesz, telefon poprawi pozycję przy następnym uruchomieniu; jeśli go usuniesz, pulpit przestanie ją oferować.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Jak ma wyglądać telefon?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Te same okna w każdym układzie – różni się tylko ich położenie.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Można to zmienić w dowolnej chwili w ustawieniach, w sekcji Wygląd.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Zostaw ten</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Użyj tego i uruchom ponownie</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompaktowy</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Jedno okno</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Dwa okna</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Pasek przy krawędzi</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Tylko obszar powiadomień</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Wiele okien</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Nie można odczytać bazy danych</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Baza danych tego telefonu została utworzona przez inną wersję i ta wersja nie może jej odczytać. Nie da się jej przenieść.

Rozpoczęcie od nowa tworzy pustą bazę. Baza utworzona przez nowszą wersję zostaje zachowana pod zmienioną nazwą w %1, aby tamta wersja mogła jej znowu użyć; każda inna zostaje opróżniona, razem ze wszystkimi kontaktami i całą historią połączeń, i nie można tego cofnąć. Nie wpływa to na same połączenia.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Nie udało się odczytać części ustawień</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Nie udało się odczytać całego pliku ustawień: może być uszkodzony albo zapisała go nowsza wersja telefonu. To, co udało się odczytać, jest używane, a reszta jest jak w nowym telefonie.

Plik w poprzedniej postaci jest zachowany jako %1 w %2. Aby do niego wrócić, zakończ telefon i zmień jego nazwę na settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Pobierz pakiet</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Wersja %1 jest gotowa do instalacji. Telefon uruchomi się ponownie już w niej.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Dostępna jest wersja %1. Ta kompilacja jest zainstalowana z pakietu, więc nową instaluje się tak samo jak tę.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Nie udało się zapisać połączenia w historii</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Nie udało się zapisać danych telefonu, najpewniej dlatego, że dysk jest pełny. Połączenie zostało zachowane, razem z czasem trwania i sposobem zakończenia, i zostanie zapisane w historii, gdy tylko zwolni się miejsce.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Nie udało się zapisać ustawień</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Dysk, na którym są ustawienia, jest pełny. Zmiany są używane, ale jeszcze nie zapisane: zostaną zapisane, gdy tylko zwolni się miejsce, i przepadną, jeśli telefon zostanie wcześniej zatrzymany.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Nie udało się zapisać pliku ustawień. Zmiany są używane, ale jeszcze nie zapisane: telefon próbuje ponownie co kilka sekund, a zmiany przepadną, jeśli zostanie wcześniej zatrzymany.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Nie można odczytać bazy danych tego telefonu: plik jest uszkodzony albo nie jest bazą danych.

Rozpoczęcie od nowa tworzy w jej miejsce pustą bazę: znikają wszystkie kontakty i cała historia połączeń, i nie można tego cofnąć. Nie wpływa to na same połączenia.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Uruchamianie…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Nie udało się uruchomić obsługi dźwięku i SIP, więc ten telefon nie może dzwonić: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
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
        <translation>Żadna linia nie jest jeszcze zarejestrowana.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Żadne konto nie jest włączone, więc nie ma linii, z której można zadzwonić.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Ten wiersz nie ma numeru, pod który można oddzwonić.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Trwa już tyle połączeń, ile ten telefon może obsłużyć.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Konto, z którego miało nastąpić połączenie, już nie istnieje.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Małe litery, cyfry i łączniki. To właśnie kod zapisuje cała reszta programu, więc nie można go zmienić od chwili, gdy odwoła się do niego jakaś rozmowa.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kod: %1 – stały, bo odwołują się do niego już rozmowy. Nazwę powyżej można dowolnie zmieniać.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Co otrzymuje model</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Co to oznacza</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Wysyłane dosłownie, przed promptem. Opróżnij pole, a nic takiego nie zostanie wysłane; usuń pozycję, a zamiast tego zostanie wysłane to, co dostarczono z programem.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>To zdanie trafia do modelu razem z nazwą, więc napisz to, co sprawi, że odpowiedź będzie trafna, a nie to, jak nazywa się pozycja.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Co otrzymuje wystąpienie, gdy model nie poda inaczej.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięta</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Usunięta pozycja nie jest już proponowana ani przekazywana modelom. Rozmowy, które już ją mają, nadal ją pokazują.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Ta pozycja została dostarczona z programem, a jej nazwa jest tłumaczona. Zmiana tekstu tutaj czyni go twoim i przestaje on podążać za językiem interfejsu.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Wysyłane zawsze</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Wysyłane dodatkowo w trybie Rozszerzonym</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nigdy niewysyłane, w żadnym trybie</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Raportowanie</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozszerzony</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Co jest raportowane</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Ten program wysyła nam krótki raport o sobie, abyśmy wiedzieli, które wersje i systemy dalej wspierać. Oto dokładnie, co to oznacza; możesz to zmienić w dowolnej chwili w ustawieniach, w sekcji O programie.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Przeczytaj do końca, aby kontynuować.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Czym staje się odpowiedź. Jednowierszowe podsumowanie trafia na listę rozmów obok dzwoniącego; kategoria przypisuje rozmowę; tagi i sygnały ostrzegawcze trafiają do swoich słowników i do filtrów.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma odpowiedzi</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Forma decyduje, o co jest pytany model i jak rysowana jest odpowiedź. Słowa, którymi jest pytany, to wiersz „%1” w sekcji Słowniki → Instrukcje.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Forma decyduje, o co jest pytany model i jak rysowana jest odpowiedź. Zmień ją, a ten sam prompt wróci jako akapit, lista lub tabela.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Wyślij też</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Dodawane po własnym tekście formy i zdaniu o języku, w kolejności na liście. Napisz własne w sekcji Słowniki → Instrukcje – „odpowiadaj krótko”, „nigdy nie podawaj ceny” – a każdy prompt, przy którym je zaznaczysz, to przekaże.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Silnik rozpoznawania</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Żaden z silników rozpoznawania nie potrafi słuchać rozmowy na bieżąco. Dodaj taki w sekcji Transkrypcja i naciśnij Sprawdź – żaden nie działa, dopóki nie ma adresu lub klucza.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Gdy wypowiedź się zakończyła</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Sześć silników rozpoznawania wskazuje, gdzie kończy się wypowiedź, a cztery nie. Własna odpowiedź silnika rozpoznawania w razie jej braku zdaje się na pauzę, dlatego warto zostawić ją włączoną.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Rozpoznawaj także moją stronę</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Druga sesja w tym samym silniku rozpoznawania, za podwójną cenę. Twoje słowa trafiają do kolumny i do tego, co otrzymuje model, ale nigdy nie są przedmiotem pytania.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rola – kim jest model</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Pozostaw puste, a model nie zostanie o nic zapytany – słowa są pokazywane na bieżąco, a płacisz tylko za silnik rozpoznawania.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Możesz użyć: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Język odpowiedzi</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kod języka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Jedna para nazwa = wartość w wierszu – na przykład temperature = 0.7. Mają pierwszeństwo przed ustawieniami modelu, tylko dla tego promptu.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Podsumowanie w jednym wierszu</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Zadania do wykonania</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nazwy i numery</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Pytanie o połączenie</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Coś własnego</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Sufler na żywo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Akapit</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Lista rzeczy do zrobienia</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kody ze słownika</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Ocena z uzasadnieniem</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kryteria oceniane po kolei</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Wystąpienia, ze słowami i chwilą</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Odpowiedź z podstawą</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON o własnej strukturze</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Język rozmowy</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Język tego programu</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Zawsze jeden język</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Numer lub adres</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Przekaż teraz</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Najpierw zapytaj</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Lub przekaż do połączenia, które już trwa</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Przekaż %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Przekaż %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Nagrywanie. Dzwoni %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Nagrywanie: %n rozmowa</numerusform>
            <numerusform>Nagrywanie: %n rozmowy</numerusform>
            <numerusform>Nagrywanie: %n rozmów</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Nagrywanie: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Przechwytywanie: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Dzwoni %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Zawieszone: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Rozmowa z %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon jest wyłączony</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nie skonfigurowano żadnego konta</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nie połączono: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linia połączona; %1 nie</numerusform>
            <numerusform>%n linie połączone; %1 nie</numerusform>
            <numerusform>%n linii połączonych; %1 nie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linia połączona</numerusform>
            <numerusform>%n linie połączone</numerusform>
            <numerusform>%n linii połączonych</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Zatrzymaj przechwytywanie: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Rozpocznij przechwytywanie</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Inna aplikacja</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Wybierz numer…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ukryj telefon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Pokaż telefon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakty…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Historia połączeń…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zawieś</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Wznów nagrywanie</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Wstrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Przekaż…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Połącz z %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Połącz wszystkie</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdziel</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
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
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon nadal działa</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Połączenia nadal przychodzą. Ikona tutaj przywraca okno, a w Ustawienia → Uruchamianie można to wyłączyć.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Otwórz sekcję</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nic nie jest otwarte. Wybierz sekcję z listy pod telefonem.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nic nie jest otwarte. Wybierz sekcję przyciskiem na końcu kart.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nic nie jest otwarte. Wybierz sekcję z menu telefonu w obszarze powiadomień.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nic nie jest otwarte. Otwórz okno przyciskami telefonu.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Spotkanie w %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>niska</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoka</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>nie dotyczy</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>spełnia</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>słabo</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nie spełnia</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Nie skonfigurowano jeszcze żadnego modelu językowego. Dodaj go w ustawieniach, w sekcji Przetwarzanie.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Wszystkie prompty są wyłączone. Włącz któryś w ustawieniach, w sekcji Przetwarzanie.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>odpowiedź</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Model językowy</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 odpowiedział, ale nie w formie, o którą prosi ten prompt. Wybierz model, który potrafi odpowiadać w JSON, w Ustawienia → Przetwarzanie.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>To, co wróciło z %1, nie było odpowiedzią modelu językowego: jego adres prowadzi być może gdzie indziej. Sprawdź adres w Ustawienia → Przetwarzanie; w większości usług kończy się on na /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 nie odpowiedział: %2. Sprawdź jego adres, klucz i model w Ustawienia → Przetwarzanie.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>przychodzące</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>wychodzące</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ten telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>inna aplikacja</translation>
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
        <translation>Jeśli %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, i </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Typ pliku:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transkrypcja</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>pytanie modelu</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transkrypcja w toku</numerusform>
            <numerusform>%n transkrypcje w toku</numerusform>
            <numerusform>%n transkrypcji w toku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n odpowiedź w toku</numerusform>
            <numerusform>%n odpowiedzi w toku</numerusform>
            <numerusform>%n odpowiedzi w toku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Wymaga modułu „%1”, którego nie udało się uruchomić</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Wymaga modułu „%1”, który nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Wymaga modułu „%1”, który nie działa</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Nie udało się go uruchomić</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Nie ma modułu o nazwie „%1”</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Sufler jest wyłączony. Ustawienia → Sufler.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Żaden silnik rozpoznawania nie potrafi słuchać na bieżąco, gdy ktoś mówi. Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Nie ma czego uruchomić. Ustawienia → Sufler – dodaj asystenta.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Oczekiwanie na odebranie połączenia.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>Słucha: %1, pytany: %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (szacunkowo)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Miesięczny przydział dla modeli został wykorzystany. Słowa nadal się pojawiają; podpowiedzi zostały wstrzymane.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Miesięczny przydział dla silników rozpoznawania został wykorzystany. Ten sufler zatrzymał się po ostatniej wypowiedzi.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Silnik rozpoznawania nie zaczął słuchać. Sprawdź jego adres na żywo i model w Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Silnik rozpoznawania wskazany w tym prompcie nie może teraz słuchać: jest wyłączony albo nie potrafi słuchać na bieżąco, gdy ktoś mówi. Wybierz inny w prompcie, w Ustawienia → Sufler.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Żaden silnik rozpoznawania nie potrafi słuchać rozmowy na bieżąco. Dodaj taki w Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Najpierw trzeba poinformować drugą stronę. Zacznij nagrywać tę rozmowę albo zmień ustawienia zgody w Ustawienia → Nagrywanie.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tym razem nie wróciła żadna podpowiedź. Słowa nadal napływają.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Tej rozmowy nie ma już w bibliotece. Wybierz inną.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>W tym pliku nie ma dźwięku, który ten telefon potrafi odczytać. Obsługuje pliki mp3 i wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Jedno pomieszczenie, więc sufler słyszy wszystko jako drugą stronę.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Wypowiedzi</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [brak %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odpowiedzi</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Nie udało się zapisać klucza dla %1 w pęku kluczy, więc usługa nie ma klucza.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (na twoim komputerze)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na twoim komputerze)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na twoim komputerze)</translation>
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
        <translation>Zgodny z OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Zgodny z OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Pytanie…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Odpowiedział i oferuje %n model.</numerusform>
            <numerusform>Odpowiedział i oferuje %n modele.</numerusform>
            <numerusform>Odpowiedział i oferuje %n modeli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Odpowiedział. Ten silnik rozpoznawania nie ma modeli do wyboru.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Odpowiedział. Nie podaje listy swoich modeli – wpisz nazwę.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Brak odpowiedzi.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odmowa: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Rozmowy %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Rozmówca</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>przychodzące</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>wychodzące</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kod składa się z małych liter, cyfr i łączników – sprzedaz, vip, numer-karty-odczytany-na-glos.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Inna pozycja na tej liście ma już ten kod.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Fakt uruchomienia aplikacji, wersja i język interfejsu</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Wersja systemu operacyjnego, ustawienia regionalne, kraj i strefa czasowa</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Liczniki połączeń i przechwyconych rozmów</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Producent i wersja połączonej centrali programowej, nigdy adres</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Ile kroków przeglądu zostało wykonanych i wybrany układ</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numery wybierane przez ciebie i te, z których do ciebie dzwoniono</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Konta, hasła ani nic z pęku kluczy</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakty, rozmowy, transkrypcje ani nagrania</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Nic z tego, co wpisujesz, ani żadne prywatne dane z tego komputera</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Każda instalacja tworzy dla siebie jeden losowy identyfikator, aby raporty z tej samej kopii programu można było rozpoznać jako pochodzące z jednego źródła. Nie jest on wyprowadzony z niczego, co dotyczy ciebie lub twojego komputera, i nikogo nie wskazuje – ale ponieważ jest trwały, raporty, które go zawierają, można ze sobą powiązać. To czyni je pseudonimowymi, a nie anonimowymi, i wolimy to powiedzieć, niż nazwać je anonimowymi i się mylić.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Podstawą raportu podstawowego jest prawnie uzasadniony interes: wiedza o tym, które wersje są używane, pozwala dostarczyć poprawkę tym, którzy jej potrzebują. Wszystko, co dodaje raport rozszerzony, jest tam z twojego wyboru i możesz to tutaj zmienić w dowolnej chwili.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Koniec dziennika, około %1 kB, i ostatni raport o awarii, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Koniec dziennika, około %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Jeszcze nie – nie udzielono odpowiedzi na komunikat.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Przyjęte przez %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Żaden host go nie przyjął.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Dziękujemy – twoja wiadomość została wysłana.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Nie udało się teraz wysłać wiadomości. Nic nie zostało utracone – spróbuj ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Decyduje silnik rozpoznawania</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Po pauzie</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Tylko na moje żądanie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Nie ma takiego symbolu zastępczego jak {{%1}}. Dostępne są wymienione pod polem.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopia)</translation>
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
        <translation>na żywo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nie skonfigurowano silnika rozpoznawania albo wybrany jest wyłączony. Ustawienia → Transkrypcja.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Dźwięku tej rozmowy już tu nie ma, więc nie ma czego wysłać.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Nie udało się dodać tego do kolejki. Baza danych nagrań może być niezapisywalna.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Rozmówca</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Silnik rozpoznawania</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 nie zdołał przetranskrybować tej rozmowy: %2. Sprawdź jego adres, klucz i model w Ustawienia → Transkrypcja.</translation>
    </message>
</context>
</TS>
