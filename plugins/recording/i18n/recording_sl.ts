<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Snemanje</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Snemanje</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linije</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Linij še ni.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Snemanje se začne, ko je klic sprejet, nikoli prej, zato zvonjenja in številk, ki jih izberete, ni v datoteki.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Privolitev</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Marsikje — v večini Evrope in v več ameriških zveznih državah — je snemanje pogovora brez obvestila drugi strani protizakonito. Odločitev je vaša.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Priloženi zvonček</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Izberi…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Če ni izbrano nič, telefon predvaja kratek zvonček.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Razmik tona: %n sekunda</numerusform>
            <numerusform>Razmik tona: %n sekundi</numerusform>
            <numerusform>Razmik tona: %n sekunde</numerusform>
            <numerusform>Razmik tona: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Ohrani napoved v posnetku</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Napoved in ton se predvajata ljudem v klicu. Če to vklopite, sta tudi v datoteki.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Datoteka za vsako osebo</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Klic je ena stereo datoteka: vi na enem kanalu, vsi drugi na drugem. V konferenci je drugi kanal mešanica, zato je dodatna datoteka za vsako osebo tisto, kar prepisu omogoči povedati, kdo je kaj rekel.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Hramba</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Obdobje hrambe</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Omejitev prostora</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Datoteke posameznih oseb</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Prag prostora na disku</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Posnetka, ki ste ga pripeli, nobeno od teh nikoli ne izbriše, še vedno pa se šteje v omejitev. Ura pogovora je približno 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Izberite napoved</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Zvočne datoteke (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
</context>
</TS>
