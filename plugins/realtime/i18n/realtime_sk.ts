<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Šepkár</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Šepkár</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Predsa nespúšťať</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Prestať počúvať. To, čo zaznelo, zostane na obrazovke.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Začať počúvať tento hovor</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Napovedať</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Ukončiť odpoveď</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Ukončiť odpoveď tu a navrhnúť, čo povedať</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Ukončiť odpoveď tu, aby ďalšia začala načisto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Zabudnúť, čo je na obrazovke</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportovať…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Zapísať oba stĺpce do súboru aj s časmi</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Nacvičiť…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Vyskúšať asistenta na nahrávke namiesto hovoru</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Šepkár sa neuložil: %1 sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopírovať toto</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Sledovať najnovšie</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Prestať držať tento</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Tu sa objaví najnovší riadok</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Zatiaľ nič</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Návrhy</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Zatiaľ žiadne návrhy</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Vymazať šepkára?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Oba stĺpce zmiznú a s nimi aj rozhovor, z ktorého by sa zostavil ďalší návrh. To, čo už bolo priradené k nahrávke, sa zachová. Vymazanie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>V knižnici zatiaľ nie sú žiadne rozhovory</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Súbor na tomto počítači…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Nacvičiť na súbore</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvukové súbory (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Uložiť šepkára</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové súbory (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabuľky (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Šepkár sa uložil ako %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Šepkár</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Zastaviť nahrávku tam, kde je</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Prehrať nahrávku do šepkára</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Ukončiť nácvik</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Späť k počúvaniu hovorov</translation>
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
        <translation>Šepkár</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Rozpoznávanie reči počas rozhovoru a návrhy napísané podľa vašich vlastných inštrukcií. Obe sa účtujú po minútach.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Povoliť používanie šepkára</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Hlas druhej strany sa posiela rozpoznávaču hneď počas hovorenia, čo nie je nič menej ako jej nahrávanie. Tam, kde Nastavenia → Nahrávanie žiadajú, aby jej to bolo najprv povedané, sa šepkár spustí až potom.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Veľkosť textu</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Šepkár sa číta počas rozprávania, často z väčšej diaľky ako zvyšok telefónu. Vyberte veľkosť, ktorú prečítate bez toho, aby ste sa museli nakláňať k obrazovke.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Prepis a návrhy: %n pixel</numerusform>
            <numerusform>Prepis a návrhy: %n pixely</numerusform>
            <numerusform>Prepis a návrhy: %n pixelov</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Opakovať najnovší riadok nad stĺpcami</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Najnovší riadok zostáva na očiach nad stĺpcami, dosť veľký na prečítanie jedným pohľadom. Ak ho chcete zväčšiť, potiahnite oddeľovač pod ním. Stlačením ľubovoľného riadka ho tam podržíte; stlačením najnovšieho budete znova sledovať.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Opakovaný riadok: %n pixel</numerusform>
            <numerusform>Opakovaný riadok: %n pixely</numerusform>
            <numerusform>Opakovaný riadok: %n pixelov</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistenti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Každý z nich počúva rozhovor počas neho a píše niečo do okna šepkára: slová tak, ako zaznievajú, ich preklad alebo návrh, čo povedať ďalej. Pri spustení šepkára vyberiete, ktoré sa majú spustiť.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>zmenený</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť vyššie</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nižšie</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vráti pokyny a pravidlá do stavu, v akom prišli s programom. Vaše jazykové modely zostanú nedotknuté.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Výdavky</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Oddelené od toho, čo smú pravidlá minúť na skončené rozhovory. Mesiac zhrnutí nesmie umlčať šepkára uprostred rozhovoru.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Rozpoznávače, mesačne</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Po dosiahnutí sa bežiaci šepkár zastaví na konci odpovede, pri ktorej práve je — nikdy nie uprostred slova. Prázdne znamená bez stropu.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modely, mesačne</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Po dosiahnutí sa šepkár zastaví a titulky pokračujú — čo má cenu aj samo osebe. Prázdne znamená bez stropu.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Rozpoznávače sa pridávajú v sekcii Prepis a modely v sekcii Spracovanie. Šepkár sa ponúkne, keď sa vyberie a otestuje rozpoznávač aj model — ani jeden nefunguje, kým nemá adresu alebo kľúč.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · asi %n odpoveď</numerusform>
            <numerusform>%1 · asi %n odpovede</numerusform>
            <numerusform>%1 · asi %n odpovedí</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopírovať všetky návrhy</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopírovať celý prepis</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— chýba %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopírovať tento návrh</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopírovať tento riadok</translation>
    </message>
</context>
</TS>
