<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>high</source>
        <translation>høj</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>slettet</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kodelister</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Det, en samtale kan arkiveres under, mærkes med eller flages for. Disse lister er det, modellerne får vist og skal vælge imellem, så et svar altid er noget, du kan søge efter senere.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Vis slettede</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Hvad samtalen handlede om; der vælges én pr. samtale.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mærker</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Mærker, der alle kan passe på den samme samtale.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Røde flag</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Ting, der fortjener nogens opmærksomhed. Hvert fund gemmes med de ord, det blev fundet i.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Det, der føjes til hver prompt om svarets form og det sprog, det skal skrives på. Skrevet på det sprog, programmet havde, da kodelisterne blev udfyldt, og lades i fred, når du skifter det — Start forfra er det, der skriver dem om.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standarder</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Sætter alle kodelister tilbage, som de fulgte med programmet. Det, dine samtaler allerede er arkiveret under, lades i fred.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gendan standarder</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Nogle poster, der fulgte med programmet, og som ingen har ændret, er stadig på det sprog, programmet talte, da de blev udfyldt.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Sæt dem på dette sprog</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kodelister</translation>
    </message>
</context>
</TS>
