<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiraj ovaj odgovor</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopiraj razmjenu s modelom</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj ovaj redak</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Ništa nije zapisano: odgovor se može spremiti samo u datoteku na ovom računalu.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Ništa nije zapisano u %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spremi kao…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Spremi odgovor</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Izbrisati ovo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 bit će izbrisano. Razgovor i njegov transkript čuvaju se, a možete to ponovno zatražiti. Brisanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ovaj se razgovor upravo transkribira.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Pitaj</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Vaše pitanje</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odgovara na temelju ovog razgovora.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Radi se na tome…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model u ovom razgovoru nije pronašao nijedan znak upozorenja.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model nije ništa napisao o ovom razgovoru.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Za odgovor najprije treba transkript ovog razgovora.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Odgovor je spremljen kao %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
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
        <translation>Obrada</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Automatski obrađuj razgovore</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Kad je isključeno, ništa se ne događa dok to ne zatražite u prozoru snimki. Kad je uključeno, pokreću se pravila u nastavku — ona pretvaraju razgovor u sažetak, kategoriju i sve ostalo, a da nitko ništa ne pritisne. Model u oblaku naplaćuje svako od toga.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jezični modeli</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ono što čita transkript i piše o njemu. Model na vašem računalu drži svaki razgovor unutar kuće i njegovo pokretanje ne stoji ništa.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>zadano</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>isključen</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Upute</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ono što se modele pita. Svaka je od njih stigla s programom i svaku možete promijeniti — i vratiti.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>promijenjeno</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>isključena</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ono što se pokreće samo, ovim redom. Svako se pokreće najviše jednom po razgovoru.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Potrošnja</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Novčano ograničenje, mjesečno</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ograničenje tokena, mjesečno</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dva ograničenja, u dvije stvari kojima se mjesec može mjeriti. Kad se dosegne bilo koje, pravila se zaustavljaju do početka novog mjeseca. Ono što sami zatražite nikad se ne zaustavlja.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vraća upute i pravila u stanje u kojem su stigli s programom. Vaši jezični modeli ostaju netaknuti.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati zadano</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Još ništa nije postavljeno, pa se nijedan razgovor ne može sažeti ni o njemu pitati. Pritisnite Dodaj da postavite model.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Neke upute koje su došle s programom, a koje nitko nije mijenjao, još su na jeziku kojim je program govorio kad su bile ispunjene.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Prebaci ih na ovaj jezik</translation>
    </message>
</context>
</TS>
