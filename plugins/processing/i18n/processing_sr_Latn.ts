<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiraj ovaj odgovor</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopiraj prepisku sa modelom</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj ovaj red</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Ništa nije zapisano: odgovor može da se sačuva samo u datoteku na ovom računaru.</translation>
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
        <translation>Sačuvaj kao…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Sačuvaj odgovor</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstualne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Obrisati ovo?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 će biti obrisano. Razgovor i njegov transkript se čuvaju i možete ponovo da to zatražite. Brisanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Obrada</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Za ovaj razgovor se upravo pravi transkript.</translation>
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
        <translation>Model odgovara na osnovu ovog razgovora.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Radi se na tome…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model nije našao nijednu crvenu zastavicu u ovom razgovoru.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model nije napisao ništa o ovom razgovoru.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Za odgovor je prvo potreban transkript ovog razgovora.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Odgovor je sačuvan kao %1.</translation>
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
        <translation>Kada je isključeno, ništa se ne dešava dok to ne zatražite u prozoru snimaka. Kada je uključeno, pokreću se pravila ispod — tako razgovor postaje sažetak, kategorija i sve ostalo, a da niko ništa ne pritisne. Model u oblaku naplaćuje svaku od tih radnji.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Jezički modeli</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ono što čita transkript i piše o njemu. Model na vašem računaru drži svaki razgovor u kući i njegov rad ništa ne košta.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>podrazumevani</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>isključen</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Upiti</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Šta se modelima postavlja. Svaki od ovih upita došao je uz program i svaki možete da promenite — i da vratite.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>izmenjen</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>isključen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomeri nagore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomeri nadole</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravila</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ono što se pokreće samo, ovim redom. Svako pravilo deluje najviše jednom po razgovoru.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Trošenje</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Novčano ograničenje, mesečno</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ograničenje tokena, mesečno</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dva ograničenja, u dve mere kojima se mesec može računati. Kada se dostigne bilo koje, pravila staju do početka novog meseca. Ono što sami zatražite nikada se ne zaustavlja.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Podrazumevano</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vraća upite i pravila onakve kakvi su došli uz program. Vaši jezički modeli ostaju netaknuti.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Još ništa nije podešeno, pa nijedan razgovor ne može da se sažme niti da se o njemu pita. Pritisnite „Dodaj“ da podesite model.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Neki upiti koji su stigli sa programom, a koje niko nije menjao, još su na jeziku kojim je program govorio kada su popunjeni.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Prebaci ih na ovaj jezik</translation>
    </message>
</context>
</TS>
