<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Rögzítés</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>%1 felvétele — nyomja meg a leállításhoz</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Egy másik alkalmazásban folyó beszélgetés felvétele</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ez a kiadás ezen a rendszeren még nem tud más alkalmazásokat felvenni.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Kapcsolja be a Beállításokban, ha egy másik alkalmazásban folyó beszélgetésről felvételt szeretne készíteni.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>A telefon használja a hangkártyát. A rögzítés erre vár.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Várakozás egy beszélgetésre egy másik alkalmazásban.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Készenlétben. Nyomja meg a Felvétel gombot, amikor egy beszélgetés elkezdődik.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Másik alkalmazás</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nyomja meg az átnevezéshez</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Felvétel leállítása</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>A beszélgetés felvétele</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Rögzítés · várakozás egy beszélgetésre</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Rögzítés · készenlétben</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nyomja meg az átnevezéshez</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Felvétel leállítása</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>A beszélgetés felvétele</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>A felvétel elnevezése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>A felvétel ezen a néven szerepel a listában. Később a felvételek ablakában módosítható.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Másik alkalmazás</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Mindig</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Kérdezzen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>A másik fél</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ez a kiadás ezen a rendszeren még nem tud más alkalmazásokat felvenni.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Hangrögzítés engedélyezése</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Emlékeztessen, hogy tájékoztassam a többieket a felvételről</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatikus indítás</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Mi történjen, ha egy másik alkalmazásban beszélgetés hallatszik. A kérdéssel semmi sem vész el: a válasza előtti másodpercek már meg vannak őrizve.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ez a kiadás ezen a rendszeren még nem észleli egy beszélgetés kezdetét. Az Ön által indított felvételek a szokásos módon működnek.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Minden felvételre kerül, amit a számítógép lejátszik, nem csak a beszélgetés. Ez a telefon nem tud felvételt bejelenteni valaki más megbeszélésén, ezért ezt Önnek kell megtennie.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>A kezdet előtt: %n másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>A felvétel kezdete előttről megőrzött másodpercek, hogy semmi se vesszen el, amíg a beszélgetés észlelése tart.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Kép az ablakban</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Kép alul</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Próba</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>A felső sáv akkor mozog, amikor Ön beszél, az alsó, amikor valami szól.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Egyéni beállítású alkalmazások</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Törli a(z) %1 egyéni beállítását?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>A(z) %1 ismét az alapértelmezést követi.</translation>
    </message>
</context>
</TS>
