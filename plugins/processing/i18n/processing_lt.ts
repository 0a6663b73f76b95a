<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopijuoti šį atsakymą</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopijuoti susirašinėjimą su modeliu</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopijuoti šią eilutę</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Niekas neįrašyta: atsakymą galima išsaugoti tik į failą šiame kompiuteryje.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Į %1 niekas neįrašyta.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Išsaugoti kaip…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Išsaugoti atsakymą</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstiniai failai (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Ištrinti tai?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 bus ištrintas. Pokalbis ir jo transkripcija išsaugomi, ir jo galite paprašyti vėl. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Šis pokalbis dabar transkribuojamas.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Klausti</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Jūsų klausimas</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modelis atsako remdamasis šiuo pokalbiu.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Dirbama…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modelis šiame pokalbyje nerado jokių pavojaus ženklų.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modelis apie šį pokalbį nieko neparašė.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Atsakymui pirmiausia reikia šio pokalbio transkripcijos.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Atsakymas išsaugotas kaip %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Apdorojimas</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Apdoroti pokalbius automatiškai</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Išjungus, niekas nevyksta, kol to nepaprašote įrašų lange. Įjungus, vykdomos žemiau esančios taisyklės — būtent jos paverčia pokalbį santrauka, kategorija ir visa kita niekam nieko nespaudžiant. Debesyje veikiantis modelis ima mokestį už kiekvieną iš jų.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Kalbos modeliai</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Tai, kas perskaito transkripciją ir apie ją parašo. Modelis jūsų kompiuteryje laiko kiekvieną pokalbį pastato viduje ir nieko nekainuoja.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>numatytasis</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Raginimai</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ko klausiama modelių. Kiekvienas iš jų pateiktas su programa, ir kiekvieną galite keisti — ir atkurti.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>pakeistas</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Taisyklės</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kas vykdoma savaime, šia tvarka. Kiekviena suveikia ne daugiau kaip kartą per pokalbį.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Išlaidos</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Pinigų riba per mėnesį</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Žetonų riba per mėnesį</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dvi ribos – dviem dalykais, kuriais galima skaičiuoti mėnesį. Pasiekus bet kurią, taisyklės sustoja iki kito mėnesio. Kai prašote ko nors patys, tai niekada nesustabdoma.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Grąžina raginimus ir taisykles tokius, kokie buvo pateikti su programa. Jūsų kalbos modeliai nepaliečiami.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Kol kas niekas nenustatyta, todėl jokio pokalbio negalima apibendrinti ar apie jį klausti. Paspauskite „Pridėti“, kad nustatytumėte modelį.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Kai kurie su programa pateikti raginimai, kurių niekas nekeitė, vis dar yra ta kalba, kuria programa kalbėjo, kai jie buvo užpildyti.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Perkelti juos į šią kalbą</translation>
    </message>
</context>
</TS>
