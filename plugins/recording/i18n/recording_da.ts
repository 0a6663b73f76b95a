<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Der er ingen linjer endnu.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Optagelsen starter, når opkaldet besvares, og aldrig før, så ringningen og de numre, du taster, er ikke med i filen.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Samtykke</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Mange steder — i det meste af Europa og i flere amerikanske delstater — er det ulovligt at optage en samtale uden at fortælle den anden part det. Det er din beslutning.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Den medfølgende klokkelyd</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vælg…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Er intet valgt, afspiller telefonen en kort klokkelyd.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Toneinterval: %n sekund</numerusform>
            <numerusform>Toneinterval: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Behold meddelelsen i optagelsen</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Meddelelsen og tonen afspilles for dem, der er med i opkaldet. Slå dette til, så er de også i filen.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencer</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>En fil for hver person</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Et opkald er én stereofil: dig på den ene kanal og alle andre på den anden. I en konference er den anden kanal en blanding, så en ekstra fil pr. person er det, der gør en transskription i stand til at sige, hvem der sagde hvad.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Opbevaringstid</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Opbevaringsperiode</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Lagergrænse</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Filer pr. person</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Grænse for diskplads</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>En optagelse, du har fastgjort, slettes aldrig af nogen af disse, og den tæller stadig med i grænsen. En times samtale fylder ca. 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Vælg meddelelsen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Lydfiler (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
</TS>
