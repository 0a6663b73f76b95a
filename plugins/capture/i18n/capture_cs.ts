<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Zachytávání</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Nahrává se %1 — stiskem zastavíte</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Nahrát rozhovor, který probíhá v jiné aplikaci</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Toto sestavení zatím neumí na tomto systému nahrávat jiné aplikace.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Chcete-li nahrát rozhovor, který probíhá v jiné aplikaci, zapněte to v Nastavení.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Zvukovou kartu používá telefon. Zachytávání na ni čeká.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Čeká se na rozhovor v jiné aplikaci.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Připraveno. Až rozhovor začne, stiskněte Nahrávat.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Jiná aplikace</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytávání</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Stiskem přejmenujete</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nahrát tento rozhovor</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Zachytávání · čeká se na rozhovor</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Zachytávání · připraveno</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Stiskem přejmenujete</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nahrát tento rozhovor</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Pojmenovat tuto nahrávku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Pod tímto názvem bude nahrávka uvedena v seznamu. Později jej lze změnit v okně nahrávek.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Jiná aplikace</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Zeptat se</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Druhá strana</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytávání</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Toto sestavení zatím neumí na tomto systému nahrávat jiné aplikace.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Povolit zachytávání zvuku</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Připomínat mi, že mám ostatní informovat o nahrávání</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Co se stane, když je v jiné aplikaci zaslechnut rozhovor. Dotazem nic neztratíte: sekundy před vaší odpovědí se už uchovávají.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Toto sestavení zatím na tomto systému nepozná začátek rozhovoru. Nahrávání, které spustíte sami, funguje jako obvykle.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Nahrává se vše, co počítač přehrává, nejen rozhovor. Tento telefon nemůže ohlásit nahrávání do cizí schůzky, proto je na vás, abyste to řekli.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Před začátkem: %n sekunda</numerusform>
            <numerusform>Před začátkem: %n sekundy</numerusform>
            <numerusform>Před začátkem: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Kolik sekund před začátkem nahrávání se uchová, aby se nic neztratilo, než se rozhovor zaznamená.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Zobrazení v okně</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Zobrazení dole</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Zkouška</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Horní pruh se pohybuje, když mluvíte, dolní, když něco hraje.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikace s jinou volbou</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Smazat volbu pro %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 se bude opět řídit výchozím nastavením.</translation>
    </message>
</context>
</TS>
