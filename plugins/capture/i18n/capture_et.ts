<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Salvestamine: %1 — vajutage peatamiseks</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Salvesta teises rakenduses toimuv vestlus</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>See järk ei saa selles süsteemis veel teisi rakendusi salvestada.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Lülitage see seadetes sisse, et salvestada teises rakenduses toimuvat vestlust.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefon kasutab helikaarti. Püüdmine ootab seda.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Ootan vestlust teises rakenduses.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Valmis. Vajutage vestluse algamisel „Salvesta“.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Teine rakendus</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Vajutage ümbernimetamiseks</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Peata salvestamine</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Salvesta see vestlus</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Püüdmine · vestluse ootamine</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Püüdmine · valmis</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Vajutage ümbernimetamiseks</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Peata salvestamine</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Salvesta see vestlus</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Salvestise nimi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Selle nime all on salvestis loendis. Seda saab hiljem salvestiste aknas muuta.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Teine rakendus</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Mitte kunagi</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Küsi minult</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Teie</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Teine pool</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>See järk ei saa selles süsteemis veel teisi rakendusi salvestada.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Luba heli püüdmine</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Tuleta mulle meelde teistele salvestamisest teatada</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automaatne alustamine</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Mis juhtub, kui teises rakenduses kuuldakse vestlust. Küsimine ei kaota midagi: sekundid enne teie vastust on juba säilitatud.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>See järk ei näe selles süsteemis veel vestluse algust. Ise alustatud salvestamised töötavad tavapäraselt.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Salvestatakse kõik, mida arvuti esitab, mitte ainult vestlus. See telefon ei saa kellegi teise koosolekul salvestamisest teatada, seega on selle ütlemine teie ülesanne.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Enne algust: %n sekund</numerusform>
            <numerusform>Enne algust: %n sekundit</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundid, mis säilitatakse enne salvestamise algust, et midagi ei läheks kaotsi ajal, mil vestlust märgatakse.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Pilt aknas</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Pilt allosas</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Ülemine riba liigub, kui räägite, alumine, kui midagi mängib.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Teisiti vastavad rakendused</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Kas kustutada rakenduse %1 valik?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 järgib taas vaikeseadet.</translation>
    </message>
</context>
</TS>
