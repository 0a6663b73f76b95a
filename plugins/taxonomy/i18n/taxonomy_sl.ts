<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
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
        <translation>izbrisan</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovarji</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod kaj je mogoče razvrstiti pogovor, s čim ga označiti ali na kaj opozoriti. Ti seznami so tisto, kar modeli vidijo in med čimer morajo izbirati, zato je odgovor vedno nekaj, kar lahko pozneje poiščete.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Prikaži izbrisane</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorije</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O čem je bil pogovor; za vsak pogovor se izbere ena.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Oznake, ki lahko vse hkrati veljajo za isti pogovor.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Opozorilni znaki</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Stvari, ki si zaslužijo pozornost. Vsak najdeni se ohrani skupaj z besedami, v katerih je bil najden.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Navodila</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Kaj se doda vsakemu navodilu o obliki odgovora in jeziku, v katerem naj bo napisan. Napisana so v jeziku, v katerem je bil program, ko so se slovarji napolnili, in ostanejo nespremenjena, ko ga spremenite — na novo jih napiše Začni znova.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Privzete vrednosti</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vrne vsak slovar v stanje, v katerem je prišel s programom. Kam so vaši pogovori že razvrščeni, ostane nedotaknjeno.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzete</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Nekateri vnosi, ki so prišli s programom in jih ni nihče spremenil, so še vedno v jeziku, ki ga je program govoril, ko so bili izpolnjeni.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Prestavi jih v ta jezik</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovarji</translation>
    </message>
</context>
</TS>
