<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Sufflør</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Sufflør</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Ikke start likevel</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Slutt å lytte. Det som ble sagt, blir stående på skjermen.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Begynn å lytte til dette anropet</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Gi meg forslag</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Avslutt replikken</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Avslutt replikken her og foreslå hva jeg skal si</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Avslutt replikken her, så den neste begynner på nytt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Glem det som står på skjermen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksporter…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Skriv begge kolonnene til en fil, med tidspunktene</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Øv…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Prøv en assistent på et opptak i stedet for et anrop</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Suffløren ble ikke lagret: %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopier dette</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Følg den nyeste</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Slutt å holde fast denne</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Den nyeste linjen vises her</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkripsjon</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ingenting ennå</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Forslag</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Ingen forslag ennå</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Tømme suffløren?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Begge kolonnene forsvinner, og det samme gjør samtalen det neste forslaget ville ha bygget på. Det som allerede er arkivert på et opptak, tas vare på. Tømming kan ikke angres.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Ingen samtaler i biblioteket ennå</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>En fil på denne datamaskinen…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Øv mot en fil</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Lydfiler (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Lagre suffløren</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Regneark (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Suffløren ble lagret som %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufflør</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Stopp opptaket der det er</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Spill opptaket inn i suffløren</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Avslutt øvingen</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Tilbake til å lytte til anrop</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufflør</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Talegjenkjenning mens en samtale pågår, og forslag skrevet etter dine egne instrukser. Begge koster per minutt.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Tillat bruk av suffløren</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Stemmen til den andre parten sendes til en talegjenkjenner mens det blir sagt, og det er ikke mindre enn å ta dem opp. Der Innstillinger → Opptak krever at de får vite det først, starter en sufflør først når de har fått det.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Suffløren leses mens du snakker, ofte fra lengre avstand enn resten av telefonen. Velg en størrelse du kan lese uten å lene deg mot skjermen.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkripsjon og forslag: %n piksel</numerusform>
            <numerusform>Transkripsjon og forslag: %n piksler</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Gjenta den nyeste linjen over kolonnene</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Den nyeste linjen blir stående synlig over kolonnene, stor nok til å leses med et blikk. Dra skillelinjen under den for å gjøre den høyere. Trykk på en linje for å holde den der; trykk på den nyeste for å følge igjen.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Den gjentatte linjen: %n piksel</numerusform>
            <numerusform>Den gjentatte linjen: %n piksler</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Hver av dem lytter til en samtale mens den pågår og skriver noe i sufflørvinduet: ordene slik de blir sagt, en oversettelse av dem eller et forslag til hva du kan si videre. Du velger hvilken som skal kjøre når du starter en sufflør.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>endret</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>av</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Setter instruksene og reglene tilbake slik de fulgte med programmet. Språkmodellene dine får være i fred.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Forbruk</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Adskilt fra det reglene kan bruke på ferdige samtaler. En måned med sammendrag skal ikke kunne bringe en sufflør til taushet midt i en samtale.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Talegjenkjennere, per måned</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Når den er nådd, stopper en sufflør som kjører, ved slutten av replikken den er på — aldri midt i et ord. Tomt betyr ikke noe tak.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeller, per måned</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Når den er nådd, stopper suffleringen, og tekstingen fortsetter — noe som er verdt å ha i seg selv. Tomt betyr ikke noe tak.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Talegjenkjennere legges til under Transkripsjon og modeller under Behandling. En sufflør tilbys når en talegjenkjenner og en modell er valgt og testet — ingen av dem virker før den har en adresse eller en nøkkel.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · omtrent %n replikk</numerusform>
            <numerusform>%1 · omtrent %n replikker</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopier alle forslag</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopier hele transkripsjonen</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s mangler —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopier dette forslaget</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopier denne linjen</translation>
    </message>
</context>
</TS>
