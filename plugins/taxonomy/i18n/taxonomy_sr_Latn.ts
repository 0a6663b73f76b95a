<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>high</source>
        <translation>visoko</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>obrisano</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Rečnici</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod čim razgovor može da se svrsta, čime može da se označi ili zbog čega da se obeleži. Ovi spiskovi su ono što se modelima pokazuje i između čega moraju da biraju, pa je odgovor uvek nešto što kasnije možete da pretražite.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Prikaži obrisane</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorije</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O čemu je razgovor bio; za svaki razgovor bira se jedna.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Oznake koje sve mogu da važe za isti razgovor.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Stvari koje zaslužuju nečiju pažnju. Svaka pronađena čuva se sa rečima u kojima je pronađena.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Uputstva</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ono što se dodaje svakom upitu o obliku odgovora i jeziku na kome treba da se napiše. Napisana su na jeziku koji je program imao kada su rečnici popunjeni i ostaju netaknuta kada ga promenite — ponovo ih piše samo „Vrati podrazumevano“.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Podrazumevano</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vraća svaki rečnik onakav kakav je došao uz program. Ono pod čim su vaši razgovori već svrstani ostaje netaknuto.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Neki unosi koji su stigli sa programom, a koje niko nije menjao, još su na jeziku kojim je program govorio kada su popunjeni.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Prebaci ih na ovaj jezik</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Rečnici</translation>
    </message>
</context>
</TS>
