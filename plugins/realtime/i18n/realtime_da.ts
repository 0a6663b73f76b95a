<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Start alligevel ikke</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Stop med at lytte. Det, der blev sagt, bliver på skærmen.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Begynd at lytte til dette opkald</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Giv et forslag</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Afslut replikken</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Afslut replikken her, og foreslå, hvad jeg skal sige</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Afslut replikken her, så den næste starter forfra</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Glem det, der står på skærmen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportér…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Skriv begge kolonner til en fil med deres tidspunkter</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Øv…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Prøv en assistent af på en optagelse i stedet for et opkald</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Suffløren blev ikke gemt: %1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopiér dette</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Følg den nyeste</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Stop med at holde fast i denne</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Den nyeste linje vises her</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Intet endnu</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Forslag</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Ingen forslag endnu</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Ryd suffløren?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Begge kolonner forsvinder, og det gør den samtale også, som det næste forslag ville være bygget på. Det, der allerede er arkiveret under en optagelse, bevares. Rydning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Ingen samtaler i biblioteket endnu</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>En fil på denne computer…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Øv med en fil</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Lydfiler (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Gem suffløren</translation>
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
        <translation>Suffløren blev gemt som %1.</translation>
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
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Stop optagelsen, hvor den er</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Afspil optagelsen ind i suffløren</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Stop prøven</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Tilbage til at lytte til opkald</translation>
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
        <translation>Talegenkendelse, mens en samtale foregår, og forslag skrevet efter dine egne instruktioner. Begge betales pr. minut.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Tillad brug af suffløren</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Den anden parts stemme sendes til en talegenkender, mens der tales, hvilket ikke er mindre end at optage vedkommende. Hvor Indstillinger → Optagelse kræver, at de får besked først, starter en sufflør først, når de har fået det.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Suffløren læses, mens du taler, ofte på længere afstand end resten af telefonen. Vælg en størrelse, du kan opfatte uden at læne dig mod skærmen.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transskription og forslag: %n pixel</numerusform>
            <numerusform>Transskription og forslag: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Gentag den nyeste linje over kolonnerne</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Den nyeste linje bliver synlig over kolonnerne, stor nok til at læse med et blik. Træk skillelinjen under den for at gøre den højere. Tryk på en linje for at holde den der; tryk på den nyeste for at følge med igen.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Den gentagne linje: %n pixel</numerusform>
            <numerusform>Den gentagne linje: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Hver af dem lytter til en samtale, mens den foregår, og skriver noget i sufflørens vindue: ordene, som de bliver sagt, en oversættelse af dem eller et forslag til, hvad du kan sige nu. Du vælger, hvilken der skal køre, når du starter en sufflør.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>ændret</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>fra</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gendan standarder</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Sætter prompterne og reglerne tilbage, som de fulgte med programmet. Dine sprogmodeller lades i fred.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Forbrug</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Adskilt fra det, reglerne må bruge på afsluttede samtaler. En måneds resuméer må ikke kunne bringe en sufflør til tavshed midt i en samtale.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Talegenkendere pr. måned</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Når det er nået, stopper en kørende sufflør ved slutningen af den replik, den er i gang med — aldrig midt i et ord. Tomt er intet loft.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeller pr. måned</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Når det er nået, stopper forslagene, og underteksterne fortsætter — hvilket er værd at have i sig selv. Tomt er intet loft.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Talegenkendere tilføjes under Transskription og modeller under Behandling. En sufflør tilbydes, når en talegenkender og en model er valgt og testet — ingen af dem virker, før den har en adresse eller en nøgle.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · ca. %n replik</numerusform>
            <numerusform>%1 · ca. %n replikker</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopiér alle forslag</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiér hele transskriptionen</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s mangler —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopiér dette forslag</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiér denne linje</translation>
    </message>
</context>
</TS>
