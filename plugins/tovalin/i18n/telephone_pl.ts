<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Odbierz</translation>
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
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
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
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Dzwoń z %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Tryb Nie przeszkadzać jest włączony – każde połączenie przychodzące jest odrzucane. Kliknij, aby go wyłączyć.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nie przeszkadzać: odrzucaj wszystkie połączenia przychodzące</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Słucha</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferencja</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Nagrać to połączenie?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Nie to</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Przekazane przez %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Dzwonienie do %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Przekazywanie do %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>zawiesza połączenie</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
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
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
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
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zawieś</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Rozłącz wszystkie</translation>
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
        <source>Hide keypad</source>
        <translation>Ukryj klawiaturę</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Nie podczas zawieszenia połączenia.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Próbuj dalej</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Przestań próbować</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Klawisze nic nie wysyłają, gdy rozmówca zawiesił połączenie.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Twój mikrofon jest wyłączony.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Anuluj przekazanie</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Zawieś i odbierz</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Zakończ i odbierz</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Rozmowa z %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Wyczyść numer</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Pokaż ostatnie połączenia</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Ukryj ostatnie połączenia</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Ukryj klawisze wybierania</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Pokaż klawisze wybierania</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Nie udało się otworzyć żadnego urządzenia dźwiękowego: połączenia są tu bezgłośne.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Wkrótce ponowna próba.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ten telefon nie jest jeszcze skonfigurowany. Otwórz ustawienia, aby dodać konto.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Dzwoń z %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Tryb Nie przeszkadzać jest włączony – każde połączenie przychodzące jest odrzucane. Kliknij, aby go wyłączyć.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nie przeszkadzać: odrzucaj wszystkie połączenia przychodzące</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Połączy się, gdy tylko pojawi się sieć.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Nieodebrane</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Przychodzące</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Wychodzące</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Wszystkie połączenia</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Przychodzące</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Wychodzące</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Nieodebrane</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Bez odpowiedzi</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Zajęte lub odrzucone</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Odebrane gdzie indziej</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nie doszło do skutku</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Odebrane przez centralę</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Odebrane automatycznie</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Wczoraj, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 – tej linii już nie ma; połączenie wyjdzie przez bieżącą</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Nie można otworzyć historii połączeń, więc ostatnie połączenia nie mogą być pokazane. Telefon działa normalnie.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Żadne połączenie nie pasuje do wpisanego tekstu.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Nie ma jeszcze połączeń tego rodzaju.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Nie ma jeszcze połączeń. Każde wykonane lub odebrane połączenie pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Pokaż wcześniejsze połączenia</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Dodaj do kontaktów</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Odsłuchaj nagranie</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Usuń to połączenie</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Usunąć to połączenie?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Połączenie z %1 zniknie z historii i nie da się go przywrócić. Jego nagranie, jeśli istnieje, zostaje w bibliotece.</translation>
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
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Nie ma jeszcze kont. Dodaj konto otrzymane od operatora lub administratora.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Używaj tego konta</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Nie udało się otworzyć żadnego urządzenia dźwiękowego na tym komputerze, więc połączenia są bezgłośne: nic, co mówisz, nie jest wysyłane i nic, co mówi druga strona, nie jest słyszalne. Podłącz urządzenie i uruchom telefon ponownie.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Do czasu ponownego podłączenia tego mikrofonu używany jest mikrofon systemowy.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Powiedz coś – to się porusza, gdy mikrofon cię słyszy.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Głośniki</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Nie w trakcie połączenia</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Do czasu ponownego podłączenia tych głośników używane są głośniki systemowe</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Dzwoń własnym dźwiękiem</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Wybierz dzwonek</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Pliki dźwiękowe (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Jak głośniki</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Do czasu ponownego podłączenia tego urządzenia dzwonek gra w głośnikach.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Inne dźwięki</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Sygnały zajętego numeru, zakończonego połączenia i połączenia odebranego za ciebie.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Zmiana któregokolwiek z nich działa od razu, zarówno w trakcie połączenia, jak i poza nim.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Powrót do urządzeń systemowych, dzwonka dostarczonego z telefonem i początkowych poziomów głośności</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formaty dźwięku</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Oferowane w tej kolejności. Druga strona wybiera spośród tego, co oferujesz.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>szerokopasmowy</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Są uzgadniane na początku połączenia, więc zmiana obowiązuje od następnego połączenia.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Połączenie oczekujące</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Co się dzieje, gdy ktoś dzwoni, kiedy już rozmawiasz. Wywołanie interkomowe z twojej własnej centrali zawsze przechodzi – w ten sposób połączenie zlecone z panelu CTI dociera do tego telefonu.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatyczne ponawianie</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Gdy połączenie nie może dojść do skutku, karta proponuje ponawianie wybierania, aż się uda.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Odstęp między próbami: %n sekunda</numerusform>
            <numerusform>Odstęp między próbami: %n sekundy</numerusform>
            <numerusform>Odstęp między próbami: %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Zrezygnuj po: %n minucie</numerusform>
            <numerusform>Zrezygnuj po: %n minutach</numerusform>
            <numerusform>Zrezygnuj po: %n minutach</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Dziennik połączeń to dowód, więc nic nie jest z niego usuwane, chyba że tutaj to ustawisz.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Okres przechowywania</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Wyczyść historię połączeń</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Usuwa naraz wszystkie połączenia, niezależnie od okresu ustawionego powyżej.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Wyczyścić historię połączeń?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Wszystkie połączenia zostaną usunięte. Nic innego się nie zmieni.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakty i połączenia</translation>
    </message>
</context>
</TS>
