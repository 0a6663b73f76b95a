<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopírovať túto odpoveď</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopírovať výmenu s modelom</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopírovať tento riadok</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nič sa nezapísalo: odpoveď sa dá uložiť len do súboru na tomto počítači.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Do %1 sa nič nezapísalo.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložiť ako…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Uložiť odpoveď</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové súbory (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Odstrániť toto?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 sa odstráni. Rozhovor a jeho prepis sa zachovajú a môžete o to požiadať znova. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Tento rozhovor sa práve prepisuje.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Opýtať sa</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaša otázka</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odpovedá na základe tohto rozhovoru.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Pracuje sa na tom…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model v tomto rozhovore nenašiel žiadne varovné signály.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model o tomto rozhovore nič nenapísal.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Odpoveď najprv potrebuje prepis tohto rozhovoru.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Odpoveď sa uložila ako %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Spracovanie</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Spracúvať rozhovory automaticky</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Vypnuté: nič sa nedeje, kým o to nepožiadate v okne nahrávok. Zapnuté: spúšťajú sa pravidlá nižšie — práve to z rozhovoru urobí zhrnutie, kategóriu a všetko ostatné bez toho, aby ktokoľvek čokoľvek stlačil. Model v cloude si za každé z toho účtuje.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jazykové modely</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>To, čo číta prepis a píše o ňom. Model na vašom vlastnom počítači udrží každý rozhovor v budove a jeho chod nič nestojí.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predvolený</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Na čo sa modelov pýta. Každý z nich prišiel s programom a každý môžete zmeniť — a aj vrátiť.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>zmenený</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Pravidlá</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Čo beží samo, v tomto poradí. Každé sa spustí najviac raz na rozhovor.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Výdavky</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Finančný limit, mesačne</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limit tokenov, mesačne</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dva limity, v dvoch jednotkách, v ktorých sa dá mesiac merať. Keď sa dosiahne ktorýkoľvek z nich, pravidlá sa zastavia až do konca mesiaca. Keď o niečo požiadate sami, nezastaví sa to nikdy.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vráti pokyny a pravidlá do stavu, v akom prišli s programom. Vaše jazykové modely zostanú nedotknuté.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Zatiaľ nie je nič nastavené, takže žiadny rozhovor nemožno zhrnúť ani sa naň opýtať. Model nastavíte stlačením tlačidla Pridať.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Niektoré pokyny dodané s programom, ktoré nikto nezmenil, sú stále v jazyku, ktorým program hovoril, keď sa vypĺňali.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Previesť ich do tohto jazyka</translation>
    </message>
</context>
</TS>
