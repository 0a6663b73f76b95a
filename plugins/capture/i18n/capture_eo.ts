<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Kaptado</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Surbendigante %1 — premu por haltigi</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Surbendigi konversacion, kiu okazas en alia aplikaĵo</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ĉi tiu versio ankoraŭ ne povas surbendigi aliajn aplikaĵojn en ĉi tiu sistemo.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Ŝaltu ĝin en la agordoj por surbendigi konversacion, kiu okazas en alia aplikaĵo.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>La telefono uzas la sonkarton. Kaptado atendas ĝin.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Atendante konversacion en alia aplikaĵo.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Preta. Premu „Surbendigi“, kiam konversacio komenciĝas.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Alia aplikaĵo</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaptado</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Premu por renomi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Haltigi surbendigadon</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Surbendigi ĉi tiun konversacion</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Kaptado · atendante konversacion</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Kaptado · preta</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Premu por renomi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Haltigi surbendigadon</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Surbendigi ĉi tiun konversacion</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Nomi ĉi tiun surbendigaĵon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Sub ĉi tiu nomo la surbendigaĵo estas listigita. Ĝi povas esti ŝanĝita poste en la fenestro de surbendigaĵoj.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomo</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Alia aplikaĵo</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Neniam</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Ĉiam</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Demandi min</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>La alia flanko</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaptado</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ĉi tiu versio ankoraŭ ne povas surbendigi aliajn aplikaĵojn en ĉi tiu sistemo.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Permesi sonkaptadon</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Memorigi min informi la aliajn pri surbendigado</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Aŭtomata komenco</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Kio okazas, kiam konversacio estas aŭdata en alia aplikaĵo. Demandi perdas nenion: la sekundoj antaŭ ol vi respondas jam estas konservataj.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ĉi tiu versio ankoraŭ ne povas vidi konversacion komenciĝi en ĉi tiu sistemo. Surbendigadoj, kiujn vi mem komencas, funkcias kiel kutime.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Ĉio, kion la komputilo ludas, estas surbendigata, ne nur la konversacio. Ĉi tiu telefono ne povas anonci surbendigadon en kunveno de iu alia, do diri tion estas via tasko.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Antaŭ la komenco: %n sekundo</numerusform>
            <numerusform>Antaŭ la komenco: %n sekundoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundoj konservataj de antaŭ ol surbendigado komenciĝas, por ke nenio perdiĝu, dum la konversacio estas rimarkata.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Bildo en la fenestro</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Bildo ĉe la piedo</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Testo</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>La supra stango moviĝas, kiam vi parolas, la malsupra, kiam io ludas.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikaĵoj, kiuj respondas alie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Ĉu forigi la respondon por %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 denove sekvos la defaŭlton.</translation>
    </message>
</context>
</TS>
