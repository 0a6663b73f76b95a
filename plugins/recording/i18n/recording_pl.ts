<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Nie ma jeszcze linii.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Nagrywanie zaczyna się po odebraniu połączenia, nigdy wcześniej, więc dzwonienie i wybierane numery nie trafiają do pliku.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Zgoda</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>W wielu miejscach – w większości Europy i w kilku stanach USA – nagrywanie rozmowy bez poinformowania drugiej strony jest niezgodne z prawem. Decyzja należy do ciebie.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Dołączony sygnał</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Jeśli nic nie wybrano, telefon odtwarza krótki sygnał.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Odstęp sygnału: %n sekunda</numerusform>
            <numerusform>Odstęp sygnału: %n sekundy</numerusform>
            <numerusform>Odstęp sygnału: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Zachowaj zapowiedź w nagraniu</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Zapowiedź i sygnał są odtwarzane uczestnikom połączenia. Włącz to, a znajdą się również w pliku.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencje</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Osobny plik dla każdej osoby</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Połączenie to jeden plik stereo: ty na jednym kanale, a wszyscy pozostali na drugim. W konferencji drugi kanał jest miksem, więc dodatkowy plik dla każdej osoby pozwala transkrypcji ustalić, kto co powiedział.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Przechowywanie</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Okres przechowywania</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limit miejsca</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Pliki poszczególnych osób</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Próg wolnego miejsca na dysku</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Przypiętego nagrania żadne z tych ustawień nigdy nie usuwa, ale nadal wlicza się ono do limitu. Godzina rozmowy to około 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Wybierz zapowiedź</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Pliki dźwiękowe (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
</TS>
