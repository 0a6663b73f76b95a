<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>high</source>
        <translation>ridicată</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>ștearsă</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicționare</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Sub ce poate fi clasată, etichetată sau semnalată o conversație. Aceste liste sunt ceea ce li se arată modelelor și din care trebuie să aleagă, așa că un răspuns este întotdeauna ceva ce puteți căuta mai târziu.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Arată cele șterse</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorii</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Despre ce a fost conversația; se alege una pentru fiecare conversație.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etichete care pot fi toate adevărate pentru aceeași conversație.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Semnale de alarmă</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Lucruri care merită atenția cuiva. Fiecare găsit este păstrat împreună cu cuvintele în care a fost găsit.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucțiuni</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ce se adaugă la fiecare prompt despre forma răspunsului și limba în care trebuie scris. Scrise în limba pe care o avea acest program când au fost completate dicționarele și lăsate neatinse când o schimbați — Ia-o de la capăt este ceea ce le rescrie.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori implicite</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Readuce fiecare dicționar la forma cu care a venit programul. Clasificarea deja atribuită conversațiilor rămâne neatinsă.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restabilește valorile implicite</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Unele intrări venite cu programul, pe care nu le-a schimbat nimeni, sunt încă în limba pe care o vorbea programul când au fost completate.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Treceți-le în această limbă</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicționare</translation>
    </message>
</context>
</TS>
