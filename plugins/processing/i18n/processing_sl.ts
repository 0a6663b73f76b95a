<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiraj ta odgovor</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopiraj izmenjavo z modelom</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj to vrstico</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nič ni bilo zapisano: odgovor je mogoče shraniti le v datoteko na tem računalniku.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>V %1 ni bilo zapisano nič.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Shrani kot…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Shrani odgovor</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Besedilne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Želite izbrisati to?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 bo izbrisano. Pogovor in njegov prepis ostaneta, za odgovor pa lahko znova zaprosite. Brisanja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ta pogovor se zdaj prepisuje.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vprašaj</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaše vprašanje</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odgovori na podlagi tega pogovora.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Delo poteka…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model v tem pogovoru ni našel nobenih opozorilnih znakov.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model o tem pogovoru ni napisal ničesar.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Za odgovor je najprej potreben prepis tega pogovora.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Odgovor je bil shranjen kot %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obdelava</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Samodejno obdeluj pogovore</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Izklopljeno: nič se ne zgodi, dokler tega ne zahtevate v oknu posnetkov. Vklopljeno: izvajajo se spodnja pravila — ta iz pogovora naredijo povzetek, kategorijo in vse drugo, ne da bi kdo kar koli pritisnil. Model v oblaku zaračuna vsako od tega.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jezikovni modeli</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>To, kar prebere prepis in piše o njem. Model na vašem računalniku ohrani vsak pogovor v hiši in njegovo delovanje nič ne stane.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>privzeti</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>izklopljen</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Navodila</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Kaj se modele vpraša. Vsako od teh je prišlo s programom in vsako lahko spremenite — in tudi vrnete.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>spremenjeno</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>izklopljeno</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kaj se izvaja samodejno, v tem vrstnem redu. Vsako se sproži največ enkrat na pogovor.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Poraba</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Denarna omejitev, mesečno</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Omejitev žetonov, mesečno</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dve omejitvi, v dveh enotah, v katerih se lahko šteje mesec. Ko je dosežena katera koli, pravila mirujejo do začetka novega meseca. Kar zahtevate sami, se nikoli ne ustavi.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Privzete vrednosti</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vrne navodila in pravila v stanje, v katerem so prišla s programom. Vaši jezikovni modeli ostanejo nedotaknjeni.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzete</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Nič še ni nastavljeno, zato nobenega pogovora ni mogoče povzeti ali o njem kaj vprašati. Pritisnite Dodaj, da nastavite model.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Nekatera navodila, ki so prišla s programom in jih ni nihče spremenil, so še vedno v jeziku, ki ga je program govoril, ko so bila izpolnjena.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Prestavi jih v ta jezik</translation>
    </message>
</context>
</TS>
