<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Opfangning</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Optager %1 — tryk for at stoppe</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Optag en samtale, der foregår i et andet program</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Denne udgave kan endnu ikke optage andre programmer på dette system.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Slå det til i Indstillinger for at optage en samtale, der foregår i et andet program.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefonen bruger lydkortet. Opfangningen venter på den.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Venter på en samtale i et andet program.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Parat. Tryk på Optag, når en samtale begynder.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Et andet program</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opfangning</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tryk for at omdøbe</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Optag denne samtale</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Opfangning · venter på en samtale</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Opfangning · parat</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tryk for at omdøbe</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Optag denne samtale</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Giv denne optagelse et navn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Det er det, optagelsen står under i listen. Det kan ændres senere i optagelsesvinduet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Et andet program</translation>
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
        <translation>Altid</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Spørg mig</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Dig</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Den anden side</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opfangning</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Denne udgave kan endnu ikke optage andre programmer på dette system.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Tillad opfangning af lyd</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Mind mig om at fortælle de andre, at der optages</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Hvad der sker, når der høres en samtale i et andet program. At spørge koster intet: sekunderne, før du svarer, er allerede gemt.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Denne udgave kan endnu ikke se en samtale begynde på dette system. Optagelser, du selv starter, virker som normalt.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Alt, hvad computeren afspiller, optages, ikke kun samtalen. Denne telefon kan ikke meddele en optagelse i en andens møde, så det er op til dig at sige det.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Før starten: %n sekund</numerusform>
            <numerusform>Før starten: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunder, der gemmes fra før en optagelse starter, så intet går tabt, mens samtalen bliver opdaget.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Billede i vinduet</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Billede nederst</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Den øverste bjælke bevæger sig, når du taler, den nederste, når noget afspilles.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Programmer, der besvares anderledes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Slet svaret for %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 følger standarden igen.</translation>
    </message>
</context>
</TS>
