<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Fiksavimas</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Įrašoma %1 — paspauskite, kad sustabdytumėte</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Įrašyti kitoje programoje vykstantį pokalbį</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Šis leidimas kol kas negali įrašyti kitų programų šioje sistemoje.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Įjunkite tai nustatymuose, kad galėtumėte įrašyti kitoje programoje vykstantį pokalbį.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefonas naudoja garso plokštę. Fiksavimas jos laukia.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Laukiama pokalbio kitoje programoje.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Parengta. Kai prasidės pokalbis, paspauskite „Įrašyti“.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Kita programa</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fiksavimas</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Paspauskite, kad pervadintumėte</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Sustabdyti įrašymą</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Įrašyti šį pokalbį</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Fiksavimas · laukiama pokalbio</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Fiksavimas · parengta</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Paspauskite, kad pervadintumėte</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Sustabdyti įrašymą</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Įrašyti šį pokalbį</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Pavadinkite šį įrašą</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Šiuo pavadinimu įrašas rodomas sąraše. Vėliau jį galima pakeisti įrašų lange.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Kita programa</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Niekada</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Visada</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Klausti manęs</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jūs</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Kita pusė</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fiksavimas</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Šis leidimas kol kas negali įrašyti kitų programų šioje sistemoje.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Leisti fiksuoti garsą</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Priminti man perspėti kitus apie įrašymą</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatinė pradžia</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Kas vyksta, kai kitoje programoje išgirstamas pokalbis. Klausiant nieko neprarandama: sekundės iki jūsų atsakymo jau išsaugomos.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Šis leidimas kol kas nemato, kada šioje sistemoje prasideda pokalbis. Įrašymai, kuriuos pradedate patys, veikia kaip įprasta.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Įrašoma viskas, ką groja kompiuteris, ne tik pokalbis. Šis telefonas negali perspėti apie įrašymą kažkieno kito susitikime, todėl tai pasakyti turite jūs.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Prieš pradžią: %n sekundė</numerusform>
            <numerusform>Prieš pradžią: %n sekundės</numerusform>
            <numerusform>Prieš pradžią: %n sekundžių</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundės, išsaugomos prieš įrašymo pradžią, kad nieko nebūtų prarasta, kol pokalbis pastebimas.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Vaizdas lange</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Vaizdas apačioje</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Patikra</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Viršutinė juosta juda, kai kalbate, apatinė – kai kas nors groja.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Kitaip atsakančios programos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Ištrinti %1 atsakymą?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 vėl naudos numatytąjį.</translation>
    </message>
</context>
</TS>
