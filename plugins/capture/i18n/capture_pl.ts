<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Nagrywanie %1 – naciśnij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Nagraj rozmowę prowadzoną w innej aplikacji</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ta kompilacja nie potrafi jeszcze nagrywać innych aplikacji w tym systemie.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Włącz to w ustawieniach, aby nagrywać rozmowę prowadzoną w innej aplikacji.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefon używa karty dźwiękowej. Przechwytywanie czeka na nią.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Oczekiwanie na rozmowę w innej aplikacji.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Gotowe. Naciśnij Nagrywaj, gdy zacznie się rozmowa.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Inna aplikacja</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Naciśnij, aby zmienić nazwę</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nagraj tę rozmowę</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Przechwytywanie · oczekiwanie na rozmowę</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Przechwytywanie · gotowe</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Naciśnij, aby zmienić nazwę</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nagraj tę rozmowę</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Nazwij to nagranie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Pod tą nazwą nagranie pojawi się na liście. Można ją później zmienić w oknie nagrań.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Inna aplikacja</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Pytaj mnie</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Druga strona</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ta kompilacja nie potrafi jeszcze nagrywać innych aplikacji w tym systemie.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Zezwalaj na przechwytywanie dźwięku</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Przypominaj mi o poinformowaniu innych o nagrywaniu</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatyczne rozpoczęcie</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Co się dzieje, gdy w innej aplikacji zostanie wykryta rozmowa. Pytanie niczego nie traci: sekundy przed twoją odpowiedzią są już zachowane.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ta kompilacja nie potrafi jeszcze wykryć początku rozmowy w tym systemie. Nagrania uruchamiane samodzielnie działają normalnie.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Nagrywane jest wszystko, co odtwarza komputer, nie tylko rozmowa. Ten telefon nie może zapowiedzieć nagrywania na cudzym spotkaniu, więc poinformowanie o nim należy do ciebie.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Przed rozpoczęciem: %n sekunda</numerusform>
            <numerusform>Przed rozpoczęciem: %n sekundy</numerusform>
            <numerusform>Przed rozpoczęciem: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundy zachowywane sprzed rozpoczęcia nagrania, aby nic nie przepadło, zanim rozmowa zostanie zauważona.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Obraz w oknie</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Obraz na dole</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Górny pasek porusza się, gdy mówisz, dolny – gdy coś jest odtwarzane.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikacje z własnym ustawieniem</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Usunąć ustawienie dla %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 znowu będzie używać ustawienia domyślnego.</translation>
    </message>
</context>
</TS>
