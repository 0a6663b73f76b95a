<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>high</source>
        <translation>kõrge</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>kustutatud</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sõnastikud</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Mille alla vestlust võib liigitada, millega sildistada või mille kohta märgistada. Need loendid näidatakse mudelitele ja neist peavad nad valima, seega on vastus alati midagi, mida saate hiljem otsida.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Näita kustutatuid</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategooriad</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Millest vestlus oli; iga vestluse kohta valitakse üks.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Sildid, mis võivad kõik samale vestlusele kehtida.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Ohumärgid</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Asjad, mis väärivad kellegi tähelepanu. Iga leitu säilitatakse koos sõnadega, milles see leiti.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Juhised</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Mis lisatakse igale viibale vastuse kuju ja selle kirjutamise keele kohta. Kirjutatud keeles, mis programmil oli sõnastike täitmise ajal, ja jäetakse puutumata, kui keelt muudate — need kirjutab ümber „Alusta otsast“.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vaikeseaded</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Taastab kõik sõnastikud nii, nagu need programmiga kaasa tulid. See, mille alla teie vestlused on juba liigitatud, jääb puutumata.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeseaded</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Mõned programmiga kaasa tulnud kirjed, mida keegi pole muutnud, on ikka veel selles keeles, mida programm rääkis, kui need täideti.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Pane need selle keelde</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sõnastikud</translation>
    </message>
</context>
</TS>
