<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Kaappaus</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Nauhoitetaan %1 – pysäytä painamalla</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Nauhoita toisessa sovelluksessa käytävä keskustelu</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Tämä versio ei vielä pysty nauhoittamaan muita sovelluksia tässä järjestelmässä.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Ota se käyttöön asetuksissa, niin voit nauhoittaa toisessa sovelluksessa käytävän keskustelun.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Puhelin käyttää äänikorttia. Kaappaus odottaa sitä.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Odotetaan keskustelua toisessa sovelluksessa.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Valmiina. Paina Nauhoita, kun keskustelu alkaa.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Toinen sovellus</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaappaus</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nimeä uudelleen painamalla</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta nauhoitus</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nauhoita tämä keskustelu</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Kaappaus · odotetaan keskustelua</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Kaappaus · valmiina</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nimeä uudelleen painamalla</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta nauhoitus</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Nauhoita tämä keskustelu</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Nimeä tämä nauhoite</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Nauhoite näkyy luettelossa tällä nimellä. Sitä voi muuttaa myöhemmin nauhoiteikkunassa.</translation>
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
        <translation>Toinen sovellus</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Kysy minulta</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sinä</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Toinen osapuoli</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaappaus</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Tämä versio ei vielä pysty nauhoittamaan muita sovelluksia tässä järjestelmässä.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Salli äänen kaappaus</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Muistuta minua kertomaan muille nauhoituksesta</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automaattinen aloitus</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Mitä tapahtuu, kun toisessa sovelluksessa kuuluu keskustelu. Kysyminen ei menetä mitään: sekunnit ennen vastaustasi on jo säilytetty.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Tämä versio ei vielä näe keskustelun alkavan tässä järjestelmässä. Itse aloittamasi nauhoitukset toimivat tavalliseen tapaan.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Kaikki, mitä tietokone toistaa, nauhoitetaan, ei vain keskustelua. Tämä puhelin ei voi ilmoittaa nauhoituksesta jonkun muun kokoukseen, joten sen kertominen on sinun tehtäväsi.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Ennen alkua: %n sekunti</numerusform>
            <numerusform>Ennen alkua: %n sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunnit, jotka säilytetään ennen nauhoituksen alkua, jotta mitään ei menetetä sillä aikaa, kun keskustelua havaitaan.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Kuva ikkunassa</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Kuva alareunassa</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Testi</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Ylempi palkki liikkuu, kun puhut, alempi, kun jotain toistetaan.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Sovellukset, joilla on oma vastaus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Poistetaanko sovelluksen %1 vastaus?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 noudattaa taas oletusta.</translation>
    </message>
</context>
</TS>
