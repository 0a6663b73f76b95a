<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>smazáno</translation>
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
        <translation>Pod co lze rozhovor zařadit, jakým štítkem ho označit nebo jakým varovným signálem. Tyto seznamy modely vidí a musí z nich vybírat, takže odpověď je vždy něco, co můžete později vyhledat.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Zobrazit smazané</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O čem rozhovor byl; pro každý rozhovor se volí jedna.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Označení, která mohou pro tentýž rozhovor platit všechna najednou.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Věci, které si zaslouží něčí pozornost. Každý nalezený signál se uchová se slovy, ve kterých byl nalezen.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukce</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Co se ke každému pokynu přidá o tvaru odpovědi a jazyce, ve kterém ji psát. Jsou napsány v jazyce, ve kterém byl program, když se slovníky naplnily, a při jeho změně zůstanou beze změny — přepíše je až Začít znovu.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí nastavení</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vrátí všechny slovníky do stavu, v jakém byly dodány s programem. To, pod čím jsou vaše rozhovory už zařazeny, zůstane beze změny.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Některé položky dodané s programem, které nikdo nezměnil, jsou stále v jazyce, kterým program mluvil, když se vyplňovaly.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Převést je do tohoto jazyka</translation>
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
