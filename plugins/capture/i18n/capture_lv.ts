<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Tveršana</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Ieraksta: %1 — nospiediet, lai apturētu</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Ierakstīt sarunu, kas notiek citā lietotnē</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Šī versija šajā sistēmā vēl nevar ierakstīt citas lietotnes.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Ieslēdziet to iestatījumos, lai ierakstītu sarunu, kas notiek citā lietotnē.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Skaņas karti izmanto tālrunis. Tveršana to gaida.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Gaida sarunu citā lietotnē.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Gatavs. Kad saruna sākas, nospiediet „Ierakstīt“.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Cita lietotne</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tveršana</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nospiediet, lai pārdēvētu</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Apturēt ierakstīšanu</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ierakstīt šo sarunu</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Tveršana · gaida sarunu</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Tveršana · gatavībā</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nospiediet, lai pārdēvētu</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Apturēt ierakstīšanu</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ierakstīt šo sarunu</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Nosauciet šo ierakstu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Ar šo nosaukumu ieraksts būs sarakstā. To vēlāk var mainīt ierakstu logā.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Cita lietotne</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Nekad</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vienmēr</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Jautāt man</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jūs</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Otra puse</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tveršana</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Šī versija šajā sistēmā vēl nevar ierakstīt citas lietotnes.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Atļaut skaņas tveršanu</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Atgādināt man informēt pārējos par ierakstīšanu</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automātiska sākšana</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Kas notiek, kad citā lietotnē dzirdama saruna. Jautāšana neko nezaudē: sekundes pirms jūsu atbildes jau ir saglabātas.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Šī versija šajā sistēmā vēl nespēj pamanīt sarunas sākumu. Pašu sāktie ieraksti darbojas kā parasti.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Tiek ierakstīts viss, ko dators atskaņo, ne tikai saruna. Šis tālrunis nevar paziņot par ierakstīšanu kāda cita sapulcē, tāpēc pateikt to ir jūsu ziņā.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Pirms sākuma: %n sekunde</numerusform>
            <numerusform>Pirms sākuma: %n sekundes</numerusform>
            <numerusform>Pirms sākuma: %n sekunžu</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundes, kas saglabātas no laika pirms ierakstīšanas sākuma, lai nekas nezustu, kamēr saruna tiek pamanīta.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Attēls logā</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Attēls apakšā</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Pārbaude</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Augšējā josla kustas, kad runājat, apakšējā — kad kaut kas skan.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Lietotnes ar atšķirīgu iestatījumu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Dzēst lietotnes %1 iestatījumu?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 atkal sekos noklusējumam.</translation>
    </message>
</context>
</TS>
