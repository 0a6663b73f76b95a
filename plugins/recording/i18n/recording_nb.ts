<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Det finnes ingen linjer ennå.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Opptaket starter når anropet tas imot og aldri før, så ringingen og numrene du slår, er ikke med i filen.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Samtykke</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Mange steder — i det meste av Europa og i flere amerikanske delstater — er det ulovlig å ta opp en samtale uten å si fra til den andre parten. Dette er din avgjørelse.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Den medfølgende klokketonen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Velg…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Når ingenting er valgt, spiller telefonen en kort klokketone.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Intervall for tonen: %n sekund</numerusform>
            <numerusform>Intervall for tonen: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Ta med meldingen i opptaket</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Kunngjøringen og tonen spilles for dem som er med i anropet. Slå dette på, så er de også med i filen.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferanser</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Én fil for hver person</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Et anrop er én stereofil: du på den ene kanalen og alle andre på den andre. I en konferanse er den andre kanalen en miks, så en ekstra fil per person er det som gjør at en transkripsjon kan si hvem som sa hva.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Lagringstid</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Lagringstid</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Lagringsgrense</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Filer per person</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Terskel for diskplass</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Et opptak du har valgt å beholde, slettes aldri av noen av disse, og det teller likevel med i grensen. En time med samtale er omtrent 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Velg kunngjøringen</translation>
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
