<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Suflér</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Suflér</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Přece nespouštět</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Přestat poslouchat. Co zaznělo, zůstane na obrazovce.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Začít poslouchat tento hovor</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Napovědět</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Ukončit repliku</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Ukončit repliku zde a navrhnout, co říct</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Ukončit repliku zde, aby další začala načisto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Zapomenout, co je na obrazovce</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportovat…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Zapsat oba sloupce do souboru i s časy</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Nácvik…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Vyzkoušet asistenta na nahrávce místo na hovoru</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Suflér nebyl uložen: %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Sledovat nejnovější</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Přestat držet tento řádek</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Zde se objeví nejnovější řádek</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Zatím nic</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Návrhy</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Zatím žádné návrhy</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Vymazat suflér?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Zmizí oba sloupce i rozhovor, ze kterého by se sestavil další návrh. To, co už bylo uloženo k nahrávce, zůstane zachováno. Vymazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>V knihovně zatím nejsou žádné rozhovory</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Soubor na tomto počítači…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Nácvik na souboru</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvukové soubory (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Uložit suflér</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabulky (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Suflér byl uložen jako %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suflér</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Zastavit nahrávku v tomto místě</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Přehrávat nahrávku do sufléru</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Ukončit nácvik</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Zpět k poslechu hovorů</translation>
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
        <translation>Suflér</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Rozpoznávání řeči během probíhajícího rozhovoru a návrhy psané podle vašich vlastních instrukcí. Obojí se účtuje po minutách.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Povolit používání sufléru</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Hlas druhé strany se posílá rozpoznávači už během mluvení, což není nic menšího než nahrávání. Pokud Nastavení → Nahrávání požaduje, aby jí to bylo nejdříve oznámeno, suflér se spustí až poté.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Velikost textu</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Suflér čtete, zatímco mluvíte, často z větší vzdálenosti než zbytek telefonu. Zvolte velikost, kterou přečtete, aniž byste se nakláněli k obrazovce.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Přepis a návrhy: %n pixel</numerusform>
            <numerusform>Přepis a návrhy: %n pixely</numerusform>
            <numerusform>Přepis a návrhy: %n pixelů</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Opakovat nejnovější řádek nad sloupci</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Nejnovější řádek zůstává na očích nad sloupci, dost velký, abyste ho přečetli jedním pohledem. Přetažením oddělovače pod ním ho zvětšíte. Stiskem kteréhokoli řádku ho tam podržíte; stiskem nejnovějšího opět sledujete.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Opakovaný řádek: %n pixel</numerusform>
            <numerusform>Opakovaný řádek: %n pixely</numerusform>
            <numerusform>Opakovaný řádek: %n pixelů</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistenti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Každý z nich poslouchá rozhovor, zatímco probíhá, a píše něco do okna sufléru: slova, jak zaznívají, jejich překlad nebo návrh, co říct dál. Kterého spustit, zvolíte při spuštění sufléru.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>změněno</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vrátí pokyny a pravidla do stavu, v jakém byly dodány s programem. Vaše jazykové modely zůstanou nedotčeny.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Útrata</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Odděleně od toho, co smějí utratit pravidla za dokončené rozhovory. Měsíc shrnutí nesmí umlčet suflér uprostřed rozhovoru.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Rozpoznávače, měsíčně</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Po dosažení se běžící suflér zastaví na konci právě probíhající repliky — nikdy uprostřed slova. Prázdné znamená bez stropu.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modely, měsíčně</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Po dosažení se návrhy zastaví a titulky běží dál — což samo o sobě stojí za to. Prázdné znamená bez stropu.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Rozpoznávače se přidávají v oddílu Přepis a modely v oddílu Zpracování. Suflér se nabídne, jakmile je zvolen a vyzkoušen rozpoznávač i model — žádný z nich nefunguje, dokud nemá adresu nebo klíč.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · asi %n replika</numerusform>
            <numerusform>%1 · asi %n repliky</numerusform>
            <numerusform>%1 · asi %n replik</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopírovat všechny návrhy</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopírovat celý přepis</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— chybí %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopírovat tento návrh</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopírovat tento řádek</translation>
    </message>
</context>
</TS>
