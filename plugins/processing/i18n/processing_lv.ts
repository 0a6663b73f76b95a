<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopēt šo atbildi</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopēt saraksti ar modeli</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopēt šo rindu</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nekas netika ierakstīts: atbildi var saglabāt tikai failā šajā datorā.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Failā %1 nekas netika ierakstīts.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Saglabāt kā…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Saglabāt atbildi</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Teksta faili (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Dzēst šo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 tiks dzēsts. Saruna un tās atšifrējums tiek saglabāti, un jūs to varat pieprasīt vēlreiz. Dzēšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Šī saruna pašlaik tiek atšifrēta.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vaicāt</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Jūsu jautājums</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modelis atbild, balstoties uz šo sarunu.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Strādā pie tā…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modelis šajā sarunā neatrada brīdinājuma zīmju.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modelis par šo sarunu neko neuzrakstīja.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Atbildei vispirms vajadzīgs šīs sarunas atšifrējums.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Atbilde tika saglabāta failā %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apstrāde</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Apstrādāt sarunas automātiski</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Ja izslēgts, nekas nenotiek, kamēr to nepieprasāt ierakstu logā. Ja ieslēgts, darbojas zemāk esošās kārtulas — tās pārvērš sarunu kopsavilkumā, kategorijā un visā pārējā, nevienam neko nespiežot. Mākoņa modelis iekasē maksu par katru no tiem.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Valodas modeļi</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Tas, kas izlasa atšifrējumu un raksta par to. Modelis jūsu paša datorā patur katru sarunu uz vietas, un tā darbināšana neko nemaksā.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>noklusējums</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>izslēgts</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Uzvednes</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Tas, ko vaicā modeļiem. Katra no tām bija iekļauta programmā, un katru no tām varat mainīt — un atjaunot.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>mainīta</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>izslēgta</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kārtulas</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Tas, kas darbojas pats, šādā secībā. Katra kārtula katrai sarunai izpildās ne vairāk kā vienu reizi.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Izdevumi</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Naudas limits mēnesī</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokenu limits mēnesī</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Divi limiti — abās vienībās, kurās var skaitīt mēnesi. Kad sasniegts kāds no tiem, kārtulas apstājas līdz nākamajam mēnesim. Tas, ko pieprasāt pats, nekad netiek apturēts.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Noklusējumi</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Atjauno uzvednes un kārtulas tādas, kādas tās bija programmā sākotnēji. Jūsu valodas modeļi paliek neskarti.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Nekas vēl nav iestatīts, tāpēc nevienu sarunu nevar apkopot vai par to vaicāt. Nospiediet „Pievienot“, lai iestatītu modeli.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Dažas kopā ar programmu piegādātās uzvednes, kuras neviens nav mainījis, joprojām ir valodā, kurā programma runāja, kad tās tika aizpildītas.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Pārcelt tos šajā valodā</translation>
    </message>
</context>
</TS>
