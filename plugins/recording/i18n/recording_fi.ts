<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Nauhoitus</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Nauhoitus</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjat</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Linjoja ei ole vielä.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Nauhoitus alkaa, kun puheluun vastataan, eikä koskaan sitä ennen, joten soittoääni ja valitsemasi numerot eivät ole tiedostossa.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Suostumus</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Monissa paikoissa – suurimmassa osassa Eurooppaa ja useissa Yhdysvaltain osavaltioissa – keskustelun nauhoittaminen kertomatta siitä toiselle osapuolelle on laitonta. Tämä on sinun päätöksesi.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Mukana tullut merkkiääni</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Valitse…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Jos mitään ei ole valittu, puhelin soittaa lyhyen merkkiäänen.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Merkkiäänen väli: %n sekunti</numerusform>
            <numerusform>Merkkiäänen väli: %n sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Säilytä ilmoitus nauhoitteessa</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Tiedote ja merkkiääni soitetaan puhelun osapuolille. Ota tämä käyttöön, niin ne ovat myös tiedostossa.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Neuvottelut</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Tiedosto kullekin henkilölle</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Puhelu on yksi stereotiedosto: sinä yhdellä kanavalla ja kaikki muut toisella. Neuvottelussa toinen kanava on sekoitus, joten ylimääräinen tiedosto henkilöä kohti on se, minkä ansiosta litteraatti voi kertoa, kuka sanoi mitä.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Säilytys</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Säilytysaika</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Tallennusraja</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Henkilökohtaiset tiedostot</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Levytilan kynnys</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Kiinnittämääsi nauhoitetta mikään näistä ei koskaan poista, ja se lasketaan silti rajaan. Tunti keskustelua vie noin 30 Mt.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Valitse tiedote</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Äänitiedostot (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
</TS>
