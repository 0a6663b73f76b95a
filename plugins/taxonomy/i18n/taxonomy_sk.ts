<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>odstránené</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovníky</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod čo môže byť rozhovor zaradený, čím môže byť označený alebo na čo upozornený. Tieto zoznamy sa ukazujú modelom a musia si z nich vyberať, takže odpoveď je vždy niečo, čo môžete neskôr vyhľadať.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Zobraziť odstránené</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategórie</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O čom bol rozhovor; na jeden rozhovor sa vyberá jedna.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Označenia, ktoré môžu platiť naraz pre ten istý rozhovor.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Veci, ktoré si zaslúžia niečiu pozornosť. Každý nájdený sa uchová so slovami, v ktorých sa našiel.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Inštrukcie</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Čo sa pridáva ku každému pokynu o tvare odpovede a o jazyku, v ktorom ju písať. Napísané v jazyku, v ktorom bol tento program, keď sa slovníky plnili, a pri jeho zmene zostávajú nedotknuté — prepíše ich až Začať odznova.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vráti všetky slovníky do stavu, v akom prišli s programom. To, pod čo sú vaše rozhovory už zaradené, zostane nedotknuté.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Niektoré položky dodané s programom, ktoré nikto nezmenil, sú stále v jazyku, ktorým program hovoril, keď sa vypĺňali.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Previesť ich do tohto jazyka</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovníky</translation>
    </message>
</context>
</TS>
