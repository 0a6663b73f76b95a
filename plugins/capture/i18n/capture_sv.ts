<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Upptagning</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Spelar in %1 – tryck för att stoppa</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Spela in en konversation som pågår i ett annat program</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Den här versionen kan ännu inte spela in andra program på det här systemet.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Slå på det i Inställningar för att spela in en konversation som pågår i ett annat program.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefonen använder ljudkortet. Upptagningen väntar på det.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Väntar på en konversation i ett annat program.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Redo. Tryck på Spela in när en konversation börjar.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Ett annat program</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Upptagning</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tryck för att byta namn</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelningen</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Spela in den här konversationen</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Upptagning · väntar på en konversation</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Upptagning · redo</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tryck för att byta namn</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelningen</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Spela in den här konversationen</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Namnge den här inspelningen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Det är under detta som inspelningen listas. Det kan ändras senare i inspelningsfönstret.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Ett annat program</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Fråga mig</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Den andra sidan</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Upptagning</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Den här versionen kan ännu inte spela in andra program på det här systemet.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Tillåt ljudupptagning</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Påminn mig om att informera de andra om inspelningen</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Vad som händer när en konversation hörs i ett annat program. Att fråga förlorar ingenting: sekunderna innan du svarar sparas redan.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Den här versionen kan ännu inte se när en konversation börjar på det här systemet. Inspelningar du startar själv fungerar som vanligt.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Allt som datorn spelar upp spelas in, inte bara konversationen. Den här telefonen kan inte meddela en inspelning i någon annans möte, så att säga det är din uppgift.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Före starten: %n sekund</numerusform>
            <numerusform>Före starten: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunder som sparas från innan en inspelning börjar, så att ingenting går förlorat medan konversationen upptäcks.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Bild i fönstret</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Bild längst ned</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Den övre stapeln rör sig när du talar, den nedre när något spelas upp.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Program med eget val</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Ta bort valet för %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 följer standardvalet igen.</translation>
    </message>
</context>
</TS>
