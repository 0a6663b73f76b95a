<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>high</source>
        <translation>висока</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>видалено</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Довідники</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>До чого можна віднести розмову, якими мітками позначити чи на що звернути увагу. Саме ці переліки показують моделям, і саме з них вони мають вибирати, тож відповідь завжди можна буде знайти пошуком згодом.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Показати видалені</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Про що була розмова; для кожної розмови вибирають одну.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Мітки, які можуть одночасно стосуватися однієї розмови.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тривожні ознаки</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Те, що варто чиєїсь уваги. Кожну знайдену зберігають разом зі словами, у яких її знайдено.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Інструкції</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Те, що додається до кожного промпту про форму відповіді та мову, якою її писати. Написано мовою, якою працювала програма, коли заповнювалися довідники, і не змінюється, коли ви змінюєте мову, — переписує їх лише «Почати спочатку».</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Типові</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Повертає всі довідники до того вигляду, у якому вони постачалися з програмою. Те, до чого вже віднесено ваші розмови, не змінюється.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Деякі записи, що постачалися з програмою і яких ніхто не змінював, досі тією мовою, якою програма говорила, коли їх заповнювали.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Перекласти їх цією мовою</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Довідники</translation>
    </message>
</context>
</TS>
