<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Captură</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Se înregistrează %1 — apăsați pentru a opri</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Înregistrează o conversație care are loc într-o altă aplicație</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Această versiune nu poate încă înregistra alte aplicații pe acest sistem.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Activați-o în Setări pentru a înregistra o conversație care are loc într-o altă aplicație.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefonul folosește placa de sunet. Captura o așteaptă.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Se așteaptă o conversație într-o altă aplicație.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Pregătită. Apăsați Înregistrează când începe o conversație.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>O altă aplicație</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Apăsați pentru a redenumi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Oprește înregistrarea</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Înregistrează această conversație</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Captură · se așteaptă o conversație</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Captură · pregătită</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Apăsați pentru a redenumi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Oprește înregistrarea</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Înregistrează această conversație</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Denumiți această înregistrare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Sub acest nume este listată înregistrarea. Poate fi schimbat mai târziu în fereastra înregistrărilor.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>O altă aplicație</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Niciodată</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Întotdeauna</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Întreabă-mă</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Dumneavoastră</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Cealaltă parte</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Această versiune nu poate încă înregistra alte aplicații pe acest sistem.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Permite captura sunetului</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Amintește-mi să îi anunț pe ceilalți despre înregistrare</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Pornire automată</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Ce se întâmplă când se aude o conversație într-o altă aplicație. Întrebarea nu pierde nimic: secundele dinaintea răspunsului dumneavoastră sunt deja păstrate.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Această versiune nu poate încă observa începutul unei conversații pe acest sistem. Înregistrările pe care le porniți singur funcționează ca de obicei.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Se înregistrează tot ce redă calculatorul, nu doar conversația. Acest telefon nu poate anunța o înregistrare în ședința altcuiva, așa că anunțul vă revine dumneavoastră.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Înainte de început: %n secundă</numerusform>
            <numerusform>Înainte de început: %n secunde</numerusform>
            <numerusform>Înainte de început: %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Secunde păstrate dinaintea începerii unei înregistrări, pentru ca nimic să nu se piardă cât timp conversația este observată.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Imagine în fereastră</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Imagine la bază</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Bara de sus se mișcă atunci când vorbiți, cea de jos când se redă ceva.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplicații cu alt răspuns</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Ștergeți răspunsul pentru %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 va urma din nou valoarea implicită.</translation>
    </message>
</context>
</TS>
