<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Копіювати цю відповідь</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Копіювати обмін повідомленнями з моделлю</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копіювати цей рядок</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Нічого не записано: відповідь можна зберегти лише у файл на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>У %1 нічого не записано.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Зберегти відповідь</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Видалити це?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 буде видалено. Розмова та її розшифровка залишаться, і ви зможете запитати знову. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ця розмова саме розшифровується.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитати</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ваше запитання</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Модель відповідає на основі цієї розмови.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Виконується…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Модель не знайшла в цій розмові тривожних ознак.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Модель нічого не написала про цю розмову.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Для відповіді спершу потрібна розшифровка цієї розмови.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Відповідь збережено як %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Обробляти розмови автоматично</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Якщо вимкнено, нічого не відбувається, доки ви не попросите у вікні записів. Якщо ввімкнено, виконуються правила нижче — саме вони перетворюють розмову на підсумок, категорію й усе інше без жодного натискання. Хмарна модель бере плату за кожну таку дію.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Мовні моделі</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Те, що читає розшифровку й пише про неї. Модель на вашому власному комп’ютері тримає кожну розмову в стінах вашої установи й нічого не коштує.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>типова</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>вимк.</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Промпти</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Те, що запитують у моделей. Усі вони постачалися з програмою, і кожен із них ви можете змінити — і повернути назад.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>змінено</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>вимк.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вище</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Нижче</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Те, що виконується саме, у цьому порядку. Кожне спрацьовує щонайбільше один раз для розмови.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Витрати</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Грошовий ліміт на місяць</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ліміт токенів на місяць</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два ліміти — у двох одиницях, якими можна рахувати місяць. Коли досягнуто будь-якого, правила зупиняються до початку наступного місяця. Ваші власні запити ніколи не зупиняються.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Типові</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Повертає промпти й правила до того вигляду, у якому вони постачалися з програмою. Ваші мовні моделі не змінюються.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Ще нічого не налаштовано, тож жодну розмову не можна підсумувати чи про неї запитати. Натисніть «Додати», щоб налаштувати модель.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Деякі промпти, що постачалися з програмою і яких ніхто не змінював, досі тією мовою, якою програма говорила, коли їх заповнювали.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Перекласти їх цією мовою</translation>
    </message>
</context>
</TS>
