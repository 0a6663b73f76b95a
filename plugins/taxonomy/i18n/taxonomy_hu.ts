<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>high</source>
        <translation>magas</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>törölve</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Szótárak</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Ami alá egy beszélgetés besorolható, amivel felcímkézhető, vagy amiért intő jelet kaphat. A modellek ezeket a listákat látják, és ezekből kell választaniuk, így a válasz mindig olyasmi, amire később kereshet.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Töröltek megjelenítése</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategóriák</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Miről szólt a beszélgetés; beszélgetésenként egy választható.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Jelölések, amelyek mind igazak lehetnek ugyanarra a beszélgetésre.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Intő jelek</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Dolgok, amelyek figyelmet érdemelnek. Mindegyik megtalált előfordulás azokkal a szavakkal együtt marad meg, amelyekben megtalálták.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Utasítások</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ami minden prompthoz hozzáadódik a válasz formájáról és arról, milyen nyelven kell megírni. Azon a nyelven íródtak, amelyen a program a szótárak feltöltésekor volt, és a nyelv módosításakor érintetlenek maradnak — az Alapértelmezések visszaállítása írja át őket.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértelmezések</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Minden szótárt visszaállít úgy, ahogy a programmal érkezett. Az, hogy a beszélgetései mi alá vannak besorolva, érintetlen marad.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>A programmal érkezett bejegyzések közül néhány, amelyet senki sem módosított, még azon a nyelven van, amelyen a program a kitöltésükkor beszélt.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Átírás erre a nyelvre</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Szótárak</translation>
    </message>
</context>
</TS>
