<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Det finns inga linjer än.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Inspelningen börjar när samtalet besvaras och aldrig förr, så ringsignalen och numren du slår finns inte i filen.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Samtycke</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>På många håll – i större delen av Europa och i flera amerikanska delstater – är det olagligt att spela in en konversation utan att berätta det för den andra parten. Det här är ditt beslut.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Den medföljande signalen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Välj…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>När inget är valt spelar telefonen en kort signal.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Tonintervall: %n sekund</numerusform>
            <numerusform>Tonintervall: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Behåll meddelandet i inspelningen</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Meddelandet och tonen spelas upp för personerna i samtalet. Slå på detta så finns de också i filen.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferenser</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>En fil för varje person</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Ett samtal är en stereofil: du på en kanal och alla andra på den andra. I en konferens är den andra kanalen en mix, så en extra fil per person är det som gör att en transkription kan säga vem som sa vad.</translation>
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
        <translation>Lagringsgräns</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Filer per person</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Tröskel för diskutrymme</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>En inspelning som du har valt att behålla tas aldrig bort av någon av dessa, och den räknas ändå mot gränsen. En timmes konversation är cirka 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Välj meddelandet</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Ljudfiler (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
</TS>
