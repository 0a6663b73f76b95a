<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Ankstesnis mėnuo</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Kitas mėnuo</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Dabar paskutinė diena. Ta pati diena dar kartą – viena diena.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Paspauskite pirmą dieną, tada paskutinę.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Išvalyti paiešką</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Veiksmai</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importuoti iš failo (-ų)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportuoti į CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importuoti pokalbius</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Garso failai (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Išsaugoti sąrašą</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Skaičiuoklės (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Įrašai</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Slėpti</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rodyti</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Išvalyti nesėkmes</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Paslėpti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Sustabdyti</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopijuoti klaidą</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transkribuoti arba klausti modelio…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Įrašai</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Pavadinkite šį pokalbį</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kaip vadinasi šis pokalbis. Jis atkeliavo pavadintas pagal failą, iš kurio buvo įkeltas.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kaip vadinasi šis pokalbis. Jis atkeliavo pavadintas pagal programą, kurioje buvo išgirstas.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Rodoma šalia pavadinimo, kurį šis pokalbis jau turi. Palikite tuščią, jei nieko nereikia.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Groti</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Garsas nebesaugomas: jį ištrynė saugojimo taisyklė.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Šio įrašo nepavyko atverti: failo nėra ten, kur nurodo biblioteka, arba jį perrašė kažkas kita.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Šis pokalbis dabar įrašomas. Jį bus galima paklausyti, kai įrašymas sustos.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Išsaugoti šio įrašo kopiją · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Užverti šį pokalbį</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Kokiu greičiu groti</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kurio balso klausytis</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ne pokalbis?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Įrašas ištrinamas. %1 nuo šiol nebeįrašoma; Nustatymai → Fiksavimas rodo, kas neįtraukta, ir leidžia tai pašalinti iš sąrašo. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Ištrinti šį įrašą?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Ištrinamas ir garsas. Apie pokalbį nieko neišsaugoma. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Vienas skambutis</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Visi skambučiai</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Įeinantys</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Išeinantys</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Užfiksuoti</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importuoti</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Saugomi</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencijos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Įrašymo metu diskas prisipildė: įrašymas sustojo ties %1, o tai, kas įrašyta, išsaugota. Atlaisvinkite vietos, kad vėl galėtumėte įrašyti.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Importuotas %n pokalbis.</numerusform>
            <numerusform>Importuoti %n pokalbiai.</numerusform>
            <numerusform>Importuota %n pokalbių.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n failo nepavyko perskaityti kaip įrašo.</numerusform>
            <numerusform>%n failų nepavyko perskaityti kaip įrašo.</numerusform>
            <numerusform>%n failų nepavyko perskaityti kaip įrašo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Sąrašo nepavyko įrašyti į %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Įrašų negalima išvardyti: duomenų bazė neatsivėrė. Telefonas vis tiek įrašo, o failai yra ten, kur nurodo nustatymai.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Niekas neatitinka to, ko ieškote.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Kol kas niekas neįrašyta. Skambučio metu paspauskite „Įrašyti“ arba nustatymuose nurodykite telefonui įrašyti kiekvieną skambutį.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopija neišsaugota: įrašyti galima tik failą šiame kompiuteryje.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopija neišsaugota: nepavyko įrašyti %1.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Išsaugoti įrašą</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Garso failai (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Gaunama…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Rodyti senesnius pokalbius</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>Žmonių: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>garsas ištrintas</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>įrašoma</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Nebesaugoti</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Saugoti šį</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pervadinti</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ne pokalbis</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Ištrinti šį įrašą</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Aš</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Jie</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Abu</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bet kada</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Vakar</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Paskutinės 7 dienos</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Pasirinkti datas…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Laikotarpis</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Bet kokia kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Bet kokia žyma ar ženklas</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Žymėjimas</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>nutraukta po %n bandymo</numerusform>
            <numerusform>nutraukta po %n bandymų</numerusform>
            <numerusform>nutraukta po %n bandymų</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>nutraukta</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>klausomasi</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>laukiama</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Sąrašas išsaugotas kaip %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopija išsaugota kaip %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%2 m. %1</translation>
    </message>
</context>
</TS>
