<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Įrašymas</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Įrašymas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linijos</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Linijų dar nėra.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Įrašymas prasideda, kai atsiliepiama į skambutį, ir niekada anksčiau, todėl skambėjimo ir jūsų renkamų numerių faile nėra.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Sutikimas</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Daugelyje vietų — didžiojoje Europos dalyje ir keliose JAV valstijose — pokalbio įrašymas nepranešus kitai pusei prieštarauja įstatymams. Tai jūsų sprendimas.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Pateiktas skambesys</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pasirinkti…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Kai nieko nepasirinkta, telefonas groja trumpą skambesį.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Tono intervalas: %n sekundė</numerusform>
            <numerusform>Tono intervalas: %n sekundės</numerusform>
            <numerusform>Tono intervalas: %n sekundžių</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Palikti perspėjimą įraše</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Perspėjimas ir tonas grojami skambučio dalyviams. Įjunkite tai, ir jie bus ir faile.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencijos</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Atskiras failas kiekvienam asmeniui</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Skambutis yra vienas stereo failas: jūs viename kanale, visi kiti – kitame. Konferencijoje antrasis kanalas yra mišinys, todėl papildomas failas kiekvienam asmeniui leidžia transkripcijoje nurodyti, kas ką pasakė.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Saugojimas</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Saugojimo laikotarpis</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Saugojimo riba</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Kiekvieno asmens failai</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Disko vietos slenkstis</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Jūsų prisegto įrašo nė viena iš šių taisyklių niekada neištrina, tačiau jis vis tiek įskaičiuojamas į ribą. Valanda pokalbio užima apie 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Pasirinkti perspėjimą</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Garso failai (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
</context>
</TS>
