<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Līnijas</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Līniju vēl nav.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Ierakstīšana sākas, kad uz zvanu atbild, un nekad agrāk, tāpēc zvanīšana un jūsu sastādītie numuri failā nenonāk.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Piekrišana</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Daudzviet — lielākajā daļā Eiropas un vairākos ASV štatos — sarunas ierakstīšana, neinformējot otru pusi, ir pretlikumīga. Šis lēmums ir jūsu ziņā.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Iebūvētais signāls</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Izvēlēties…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Ja nekas nav izvēlēts, tālrunis atskaņo īsu signālu.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Signāla intervāls: %n sekunde</numerusform>
            <numerusform>Signāla intervāls: %n sekundes</numerusform>
            <numerusform>Signāla intervāls: %n sekunžu</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Paturēt paziņojumu ierakstā</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Ziņojums un signāls tiek atskaņoti zvana dalībniekiem. Ieslēdziet šo, un tie būs arī failā.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferences</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Atsevišķs fails katram dalībniekam</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Zvans ir viens stereo fails: jūs vienā kanālā, visi pārējie — otrā. Konferencē otrais kanāls ir sajaukums, tāpēc papildu fails katram dalībniekam ļauj atšifrējumā norādīt, kurš ko teica.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Glabāšana</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Glabāšanas periods</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Krātuves limits</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Dalībnieku faili</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Diska vietas slieksnis</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Ierakstu, ko esat atzīmējis paturēšanai, neviens no šiem iestatījumiem nekad neizdzēš, un tas joprojām tiek ieskaitīts limitā. Sarunas stunda aizņem aptuveni 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Izvēlieties ziņojumu</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Skaņas faili (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
</context>
</TS>
