<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>high</source>
        <translation>високо</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>обрисано</translation>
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
        <translation>Под чим разговор може да се сврста, чиме може да се означи или због чега да се обележи. Ови спискови су оно што се моделима показује и између чега морају да бирају, па је одговор увек нешто што касније можете да претражите.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Прикажи обрисане</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорије</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>О чему је разговор био; за сваки разговор бира се једна.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Ознаке које све могу да важе за исти разговор.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Црвене заставице</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Ствари које заслужују нечију пажњу. Свака пронађена чува се са речима у којима је пронађена.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Упутства</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Оно што се додаје сваком упиту о облику одговора и језику на коме треба да се напише. Написана су на језику који је програм имао када су речници попуњени и остају нетакнута када га промените — поново их пише само „Врати подразумевано“.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Враћа сваки речник онакав какав је дошао уз програм. Оно под чим су ваши разговори већ сврстани остаје нетакнуто.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Неки уноси који су стигли са програмом, а које нико није мењао, још су на језику којим је програм говорио када су попуњени.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Пребаци их на овај језик</translation>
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
