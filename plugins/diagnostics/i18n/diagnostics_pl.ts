<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Liczniki</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>bezczynne</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>wybieranie</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>dzwonienie wychodzące</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>dzwonienie przychodzące</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>połączone</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>zakończone</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Kodek nie został jeszcze wynegocjowany</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · szyfrowane</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · wysyłany ładunek %2, odbierany %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (łącznie %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Przyjęte rejestracje</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Odrzucone rejestracje</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Połączenia przychodzące</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Połączenia wykonane</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Połączenia odebrane</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Połączenia nieodebrane</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Połączenia odrzucone</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Połączenia nieudane</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Żądania do tego telefonu</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Żądania odrzucone</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooki dostarczone</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooki nieudane</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooki porzucone</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nic tutaj nie pasuje do wpisanego tekstu.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Jeszcze nic. To okno jest puste przy każdym otwarciu.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopiuj wiadomość</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Połączenia są przechowywane do zamknięcia tego okna.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>od %1 przez %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>do %1 przez %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Usunięto %n starszą wiadomość, aby to okno pozostało małe.</numerusform>
            <numerusform>Usunięto %n starsze wiadomości, aby to okno pozostało małe.</numerusform>
            <numerusform>Usunięto %n starszych wiadomości, aby to okno pozostało małe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Usunięto %n starsze połączenie, aby to okno pozostało małe.</numerusform>
            <numerusform>Usunięto %n starsze połączenia, aby to okno pozostało małe.</numerusform>
            <numerusform>Usunięto %n starszych połączeń, aby to okno pozostało małe.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Jeszcze nie ma dźwięku</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Dźwięk się zatrzymał; to jego ostatnie wartości.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Wysłane: pakiety %1, %2, utracone %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Odebrane: pakiety %1, %2, utracone %3, odrzucone %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · czas w obie strony %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Wartość strat dla wysłanych danych pochodzi z raportu drugiej strony, nie od nas.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Sumy od uruchomienia</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Otwórz diagnostykę</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Każda wiadomość SIP, którą ten telefon wysyła lub odbiera, na bieżąco, wraz ze statystykami dźwięku trwających połączeń. Zbiera dane tylko, gdy jest otwarta, i nic nie zachowuje po zamknięciu.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Szczegółowość dziennika</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Działa od razu, także w trakcie już trwającego połączenia – tego, którego zapis jest potrzebny. Najbardziej szczegółowe ustawienie zapisuje każdą wiadomość SIP; dziennik jest wtedy duży, a hasła są z niego usuwane przed zapisaniem czegokolwiek, więc plik można bezpiecznie wysłać ze zgłoszeniem do pomocy technicznej.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Wysyłaj kopię do dziennika systemowego</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Dla komputera, którego dzienniki są zbierane centralnie. Plik poniżej jest zapisywany tak czy inaczej i to on powinien być dołączony do zgłoszenia do pomocy technicznej.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Jak go odczytać</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Wyczyść dziennik tuż przed odtworzeniem problemu. Wyczyszczenia nie można cofnąć.</translation>
    </message>
</context>
</TS>
