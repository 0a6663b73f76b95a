<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Vonalak</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Még nincs vonal.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>A felvétel a hívás fogadásakor indul, soha nem előbb, így a csengetés és a tárcsázott számok nincsenek a fájlban.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Hozzájárulás</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Sok helyen — Európa nagy részén és több amerikai államban — törvénybe ütközik egy beszélgetést a másik fél tájékoztatása nélkül felvenni. Erről Önnek kell döntenie.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>A beépített hangjelzés</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiválasztás…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Ha semmi sincs kiválasztva, a telefon rövid hangjelzést játszik le.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Hangjelzés időköze: %n másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Az értesítés megtartása a felvételben</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>A bejelentést és a hangjelzést a hívásban résztvevők hallják. Ha bekapcsolja, a fájlban is benne lesznek.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferenciák</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Külön fájl minden személynek</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Egy hívás egyetlen sztereó fájl: Ön az egyik csatornán, mindenki más a másikon. Konferenciában a második csatorna keverék, ezért a személyenkénti külön fájltól tudja megmondani az átirat, ki mit mondott.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Megőrzés</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Megőrzési idő</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Tárhelykorlát</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Személyenkénti fájlok</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Lemezterület-küszöb</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>A kitűzött felvételt ezek egyike sem törli soha, és továbbra is beleszámít a korlátba. Egy óra beszélgetés körülbelül 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>A bejelentés kiválasztása</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Hangfájlok (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
</context>
</TS>
