<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopírovat tuto odpověď</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopírovat výměnu s modelem</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopírovat tento řádek</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nic se nezapsalo: odpověď lze uložit jen do souboru na tomto počítači.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Do %1 se nic nezapsalo.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložit jako…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Uložit odpověď</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Smazat?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Odpověď „%1“ bude smazána. Rozhovor i jeho přepis zůstanou zachovány a můžete o ni požádat znovu. Smazání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Tento rozhovor se právě přepisuje.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zeptat se</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaše otázka</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odpovídá na základě tohoto rozhovoru.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Pracuje se na tom…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model v tomto rozhovoru nenašel žádné varovné signály.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model o tomto rozhovoru nic nenapsal.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Odpověď nejprve potřebuje přepis tohoto rozhovoru.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Odpověď byla uložena jako %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Zpracovávat rozhovory automaticky</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Když je to vypnuté, nic se neděje, dokud o to nepožádáte v okně nahrávek. Když je to zapnuté, spouštějí se pravidla níže — a právě ta z rozhovoru udělají shrnutí, kategorii a vše ostatní, aniž by kdokoli cokoli stiskl. Model v cloudu si za každé z nich účtuje.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jazykové modely</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>To, co čte přepis a píše o něm. Model na vašem vlastním počítači nechá každý rozhovor v budově a jeho provoz nic nestojí.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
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
        <translation>Na co se modelů ptát. Každý z nich byl dodán s programem a každý můžete změnit — i vrátit zpět.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>změněno</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Co se spouští samo, v tomto pořadí. Každé pravidlo se u jednoho rozhovoru spustí nejvýše jednou.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Útrata</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Finanční limit, měsíčně</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limit tokenů, měsíčně</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dva limity ve dvou jednotkách, ve kterých lze měsíc počítat. Po dosažení kteréhokoli z nich se pravidla zastaví až do začátku dalšího měsíce. Když o něco požádáte sami, nezastaví se to nikdy.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí nastavení</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vrátí pokyny a pravidla do stavu, v jakém byly dodány s programem. Vaše jazykové modely zůstanou nedotčeny.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Zatím není nic nastaveno, takže žádný rozhovor nelze shrnout ani se na něj zeptat. Model nastavíte stisknutím tlačítka Přidat.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Některé pokyny dodané s programem, které nikdo nezměnil, jsou stále v jazyce, kterým program mluvil, když se vyplňovaly.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Převést je do tohoto jazyka</translation>
    </message>
</context>
</TS>
