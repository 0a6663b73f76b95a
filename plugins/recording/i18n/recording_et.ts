<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Liinid</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Liine veel pole.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Salvestamine algab, kui kõnele vastatakse, ja mitte kunagi varem, seega pole helisemist ega teie valitud numbreid failis.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Nõusolek</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Paljudes kohtades — enamikus Euroopas ja mitmes USA osariigis — on vestluse salvestamine teisele poolele teatamata seadusevastane. See on teie otsustada.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Kaasasolev helisignaal</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vali…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Kui midagi pole valitud, esitab telefon lühikese helisignaali.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Tooni intervall: %n sekund</numerusform>
            <numerusform>Tooni intervall: %n sekundit</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Jäta teade salvestisse</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Teadaanne ja toon esitatakse kõnes osalejatele. Lülitage see sisse ja need on ka failis.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konverentsid</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Fail iga inimese kohta</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Kõne on üks stereofail: teie ühes kanalis ja kõik teised teises. Konverentsis on teine kanal segu, seega võimaldab lisafail iga inimese kohta transkriptsioonil öelda, kes mida ütles.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Säilitamine</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Säilitusaeg</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Mahupiirang</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Isikupõhised failid</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Kettaruumi lävi</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Kinnitatud salvestist ei kustuta ükski neist ja see arvestatakse siiski piirangu sisse. Tund vestlust on umbes 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Vali teadaanne</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Helifailid (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
</context>
</TS>
