<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокая</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>удалён</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>К чему можно отнести разговор, какими тегами его отметить и какие тревожные признаки в нём указать. Эти списки показываются моделям, и выбирать модели должны из них, поэтому ответ всегда можно потом найти поиском.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Показывать удалённые</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>О чём был разговор; для разговора выбирается одна категория.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Метки, которые могут одновременно подходить к одному разговору.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тревожные признаки</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>То, что заслуживает чьего-то внимания. Каждый найденный признак хранится вместе со словами, в которых он обнаружен.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Что добавляется к каждому промпту о форме ответа и о языке, на котором его писать. Написаны на том языке, на котором была программа, когда заполнялись справочники, и не меняются при смене языка — переписывает их «Начать заново».</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Исходные настройки</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Возвращает все справочники в том виде, в каком они поставлялись с программой. То, к чему уже отнесены ваши разговоры, остаётся нетронутым.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить исходные</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Некоторые записи, поставлявшиеся с программой и никем не изменённые, всё ещё на том языке, на котором программа говорила, когда их заполняли.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Перевести их на этот язык</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Справочники</translation>
    </message>
</context>
</TS>
