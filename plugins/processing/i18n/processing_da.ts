<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiér dette svar</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopiér udvekslingen med modellen</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiér denne linje</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Intet blev skrevet: svaret kan kun gemmes i en fil på denne computer.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Intet blev skrevet til %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Gem som…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Gem svaret</translation>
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
        <translation>Slet dette?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 slettes. Samtalen og dens transskription bevares, og du kan bede om det igen. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Denne samtale transskriberes nu.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Spørg</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Dit spørgsmål</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modellen svarer ud fra denne samtale.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Arbejder på det…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modellen fandt ingen røde flag i denne samtale.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modellen skrev intet om denne samtale.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Et svar kræver først en transskription af denne samtale.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Svaret blev gemt som %1.</translation>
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
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Behandl samtaler automatisk</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Fra: intet sker, før du beder om det i optagelsesvinduet. Til: reglerne nedenfor kører — hvilket er det, der gør en samtale til et resumé, en kategori og alt det andet, uden at nogen trykker på noget. En model i skyen tager betaling for hver af dem.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Sprogmodeller</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Det, der læser en transskription og skriver om den. En model på din egen maskine holder alle samtaler i huset og koster intet at køre.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>fra</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Det, modellerne bliver spurgt om. Hver eneste af dem fulgte med programmet, og hver eneste af dem kan du ændre — og sætte tilbage.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>ændret</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Det, der kører af sig selv, i denne rækkefølge. Hver regel udløses højst én gang pr. samtale.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Forbrug</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Beløbsgrænse pr. måned</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokengrænse pr. måned</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>To grænser, i de to ting, en måned kan tælles i. Når en af dem er nået, stopper reglerne, indtil måneden skifter. Når du selv beder om noget, stoppes det aldrig.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standarder</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Sætter prompterne og reglerne tilbage, som de fulgte med programmet. Dine sprogmodeller lades i fred.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gendan standarder</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Der er endnu ikke sat noget op, så ingen samtale kan opsummeres eller spørges om. Tryk på Tilføj for at sætte en model op.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Nogle prompter, der fulgte med programmet, og som ingen har ændret, er stadig på det sprog, programmet talte, da de blev udfyldt.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Sæt dem på dette sprog</translation>
    </message>
</context>
</TS>
