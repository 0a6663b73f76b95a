<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>high</source>
        <translation>høy</translation>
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
        <translation>Hva en samtale kan arkiveres under, merkes med eller flagges for. Disse listene er det modellene får se, og det de må velge fra, så et svar alltid er noe du kan søke etter senere.</translation>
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
        <translation>Hva samtalen handlet om; én velges per samtale.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etiketter som alle kan passe på den samme samtalen.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Røde flagg</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Ting som fortjener noens oppmerksomhet. Hvert funn tas vare på sammen med ordene det ble funnet i.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anvisninger</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Det som legges til hver instruks om svarets form og språket det skal skrives på. Skrevet på det språket programmet hadde da kodelistene ble fylt, og får være i fred når du endrer det — Begynn på nytt er det som skriver dem om.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardverdier</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Setter alle kodelister tilbake slik de fulgte med programmet. Det samtalene dine allerede er arkivert under, får være i fred.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Noen oppføringer som fulgte med programmet, og som ingen har endret, er fortsatt på språket programmet snakket da de ble fylt inn.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Sett dem på dette språket</translation>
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
