<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopier dette svaret</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopier utvekslingen med modellen</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopier denne linjen</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Ingenting ble skrevet: svaret kan bare lagres i en fil på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Ingenting ble skrevet til %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Lagre som…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Lagre svaret</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Slette dette?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 slettes. Samtalen og transkripsjonen tas vare på, og du kan be om det igjen. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Denne samtalen transkriberes nå.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Spør</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Spørsmålet ditt</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modellen svarer ut fra denne samtalen.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Arbeider med det…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modellen fant ingen røde flagg i denne samtalen.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modellen skrev ingenting om denne samtalen.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Et svar krever først en transkripsjon av denne samtalen.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Svaret ble lagret som %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Behandle samtaler automatisk</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Av: ingenting skjer før du ber om det i opptaksvinduet. På: reglene nedenfor kjører — og det er det som gjør en samtale om til et sammendrag, en kategori og alt annet uten at noen trykker på noe. En modell i skyen tar betalt for hver av dem.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Språkmodeller</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Det som leser en transkripsjon og skriver om den. En modell på din egen maskin holder hver samtale innenfor huset og koster ingenting å kjøre.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Instrukser</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Det modellene blir spurt om. Hver og en av disse fulgte med programmet, og hver og en av dem kan du endre — og sette tilbake.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>endret</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Det som kjører av seg selv, i denne rekkefølgen. Hver av dem utløses høyst én gang per samtale.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Forbruk</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Pengegrense per måned</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokengrense per måned</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>To grenser, i de to tingene en måned kan telles i. Når en av dem nås, stopper reglene til neste måned. Det du ber om selv, stoppes aldri.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardverdier</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Setter instruksene og reglene tilbake slik de fulgte med programmet. Språkmodellene dine får være i fred.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Ingenting er satt opp ennå, så ingen samtale kan oppsummeres eller spørres om. Trykk på Legg til for å sette opp en modell.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Noen instrukser som fulgte med programmet, og som ingen har endret, er fortsatt på språket programmet snakket da de ble fylt inn.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Sett dem på dette språket</translation>
    </message>
</context>
</TS>
