<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>high</source>
        <translation>висока</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>изтрит</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Речници</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Под какво може да бъде класифициран разговорът, с какво може да бъде етикетиран или отбелязан с флаг. Тези списъци са това, което се показва на моделите и от което те трябва да избират, така че отговорът винаги да е нещо, което по-късно можете да търсите.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Покажи изтритите</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>За какво е бил разговорът; за всеки разговор се избира една.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Етикети</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Етикети, които могат да важат едновременно за един и същ разговор.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Червени флагове</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Неща, които заслужават нечие внимание. Всеки открит се пази заедно с думите, в които е открит.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Какво се добавя към всяка подкана за формата на отговора и езика, на който да бъде написан. Написани са на езика, на който беше програмата, когато речниците бяха попълнени, и не се променят, когато смените езика — „Започни отначало“ е това, което ги пренаписва.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Стандартни</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Връща всеки речник такъв, какъвто е дошъл с програмата. Това, под което вашите разговори вече са класифицирани, остава непокътнато.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Някои записи, дошли с програмата, които никой не е променял, все още са на езика, на който програмата говореше, когато бяха попълнени.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Преведи ги на този език</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Речници</translation>
    </message>
</context>
</TS>
