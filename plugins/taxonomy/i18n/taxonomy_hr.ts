<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>high</source>
        <translation>visoka</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>izbrisano</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Rječnici</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod čime se razgovor može razvrstati, kako se može označiti ili na što upozoriti. Ovi su popisi ono što se modelima pokazuje i između čega moraju birati, pa je odgovor uvijek nešto što kasnije možete pretraživati.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Prikaži izbrisano</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorije</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O čemu je razgovor bio; za svaki se razgovor odabire jedna.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Oznake koje sve mogu vrijediti za isti razgovor.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Znakovi upozorenja</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Stvari koje zaslužuju nečiju pozornost. Svaki pronađeni čuva se s riječima u kojima je pronađen.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Naputci</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ono što se dodaje svakoj uputi o obliku odgovora i jeziku na kojem se piše. Napisano na jeziku na kojem je program bio kad su se rječnici punili i ne mijenja se kad ga promijenite — ponovno ih piše Počni ispočetka.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vraća svaki rječnik kakav je stigao s programom. Ono pod čime su vaši razgovori već razvrstani ostaje netaknuto.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati zadano</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Neki unosi koji su došli s programom, a koje nitko nije mijenjao, još su na jeziku kojim je program govorio kad su bili ispunjeni.</translation>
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
        <translation>Rječnici</translation>
    </message>
</context>
</TS>
