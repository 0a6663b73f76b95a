<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Oppfanging</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Tar opp %1 — trykk for å stoppe</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Ta opp en samtale som foregår i et annet program</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Denne versjonen kan ennå ikke ta opp andre programmer på dette systemet.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Slå det på i Innstillinger for å ta opp en samtale som foregår i et annet program.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefonen bruker lydkortet. Oppfangingen venter på det.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Venter på en samtale i et annet program.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Klar. Trykk på Ta opp når en samtale begynner.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Et annet program</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Oppfanging</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Trykk for å gi nytt navn</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stopp opptaket</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ta opp denne samtalen</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Oppfanging · venter på en samtale</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Oppfanging · klar</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Trykk for å gi nytt navn</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stopp opptaket</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ta opp denne samtalen</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Gi dette opptaket et navn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Det er under dette navnet opptaket står i listen. Det kan endres senere i opptaksvinduet.</translation>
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
        <translation>Et annet program</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Aldri</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Spør meg</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Den andre siden</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Oppfanging</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Denne versjonen kan ennå ikke ta opp andre programmer på dette systemet.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Tillat lydoppfanging</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Minn meg på å si fra til de andre om opptaket</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatisk start</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Hva som skjer når en samtale høres i et annet program. Å spørre taper ingenting: sekundene før du svarer, er allerede tatt vare på.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Denne versjonen kan ennå ikke se at en samtale begynner på dette systemet. Opptak du starter selv, virker som vanlig.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Alt datamaskinen spiller, tas opp, ikke bare samtalen. Denne telefonen kan ikke kunngjøre et opptak i en annens møte, så det er opp til deg å si fra.</translation>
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
        <translation>Sekunder som tas vare på fra før et opptak starter, slik at ingenting går tapt mens samtalen blir oppdaget.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Bilde i vinduet</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Bilde nederst</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Den øvre stolpen beveger seg når du snakker, den nedre når noe spilles av.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Programmer som svarer annerledes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Slette svaret for %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 følger standarden igjen.</translation>
    </message>
</context>
</TS>
