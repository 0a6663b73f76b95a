<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Toch niet starten</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Stoppen met luisteren. Wat er gezegd is, blijft op het scherm.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Beginnen met meeluisteren met deze oproep</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Souffleer me</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Reactie afsluiten</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>De reactie hier afsluiten en voorstellen wat je kunt zeggen</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>De reactie hier afsluiten, zodat de volgende schoon begint</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Vergeten wat er op het scherm staat</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Beide kolommen naar een bestand schrijven, met hun tijden</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Oefenen…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Een assistent uitproberen op een opname in plaats van een oproep</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>De souffleur is niet opgeslagen: %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Dit kopiëren</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>De nieuwste volgen</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Deze niet meer vasthouden</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>De nieuwste regel verschijnt hier</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Nog niets</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Nog geen suggesties</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>De souffleur wissen?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Beide kolommen verdwijnen, en ook het gesprek waaruit de volgende suggestie zou zijn opgebouwd. Wat al bij een opname is opgeslagen, blijft bewaard. Wissen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Nog geen gesprekken in de bibliotheek</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Een bestand op deze computer…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Oefenen met een bestand</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Geluidsbestanden (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>De souffleur opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>De souffleur is opgeslagen als %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>De opname stoppen waar hij is</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>De opname in de souffleur afspelen</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Stoppen met oefenen</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Terug naar meeluisteren met oproepen</translation>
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
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Spraakherkenning terwijl een gesprek plaatsvindt, en suggesties geschreven naar je eigen instructies. Voor beide wordt per minuut betaald.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Het gebruik van de souffleur toestaan</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>De stem van de andere partij wordt naar een spraakherkenner gestuurd terwijl hij spreekt, en dat is niets minder dan hem opnemen. Waar Instellingen → Opname vraagt om het hem eerst te vertellen, start een souffleur pas nadat dat is gebeurd.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>De souffleur wordt gelezen terwijl je praat, vaak van verder weg dan de rest van de telefoon. Kies een grootte die je kunt lezen zonder naar het scherm te leunen.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcript en suggesties: %n pixel</numerusform>
            <numerusform>Transcript en suggesties: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>De nieuwste regel boven de kolommen herhalen</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>De nieuwste regel blijft zichtbaar boven de kolommen, groot genoeg om in één oogopslag te lezen. Sleep de scheidingslijn eronder om hem hoger te maken. Druk op een regel om die daar te houden; druk op de nieuwste om weer te volgen.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>De herhaalde regel: %n pixel</numerusform>
            <numerusform>De herhaalde regel: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Elke assistent luistert mee met een gesprek terwijl het plaatsvindt en schrijft iets in het venster van de souffleur: de woorden zoals ze gezegd worden, een vertaling ervan, of een suggestie voor wat je nu kunt zeggen. Je kiest welke draaien wanneer je een souffleur start.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>uit</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Zet de prompts en de regels terug zoals ze met het programma geleverd werden. Je taalmodellen blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Uitgaven</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Los van wat de regels mogen uitgeven aan afgeronde gesprekken. Een maand aan samenvattingen mag een souffleur niet midden in een gesprek kunnen stilleggen.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Spraakherkenners, per maand</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Is dit bereikt, dan stopt een lopende souffleur aan het einde van de reactie waarmee hij bezig is — nooit midden in een woord. Leeg is geen plafond.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modellen, per maand</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Is dit bereikt, dan stopt het souffleren en gaan de ondertitels door — en die zijn op zichzelf al de moeite waard. Leeg is geen plafond.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Spraakherkenners worden toegevoegd onder Transcriptie en modellen onder Verwerking. Een souffleur wordt aangeboden zodra een spraakherkenner en een model zijn gekozen en getest — geen van beide werkt voordat hij een adres of een sleutel heeft.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · ongeveer %n reactie</numerusform>
            <numerusform>%1 · ongeveer %n reacties</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Elke suggestie kopiëren</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Het hele transcript kopiëren</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s ontbreekt —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Deze suggestie kopiëren</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Deze regel kopiëren</translation>
    </message>
</context>
</TS>
