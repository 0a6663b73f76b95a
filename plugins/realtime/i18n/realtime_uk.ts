<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Асистент</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Усе ж не починати</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Припинити слухати. Сказане залишиться на екрані.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Почати слухати цей дзвінок</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Підкажи</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Завершити репліку</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Завершити репліку тут і підказати, що сказати</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Завершити репліку тут, щоб наступна почалася з чистого аркуша</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Забути те, що на екрані</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Експортувати…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Записати обидва стовпці у файл разом із часом</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Репетиція…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Випробувати асистента на записі замість дзвінка</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Суфлер не збережено: не вдалося записати %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Копіювати це</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Стежити за найновішим</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Більше не тримати цей рядок</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Тут з’являється найновіший рядок</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Поки нічого</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Підказок поки немає</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Очистити суфлер?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Обидва стовпці зникнуть, а разом із ними й розмова, на основі якої мала б будуватися наступна підказка. Те, що вже збережено разом із записом, залишиться. Очищення не можна скасувати.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>У бібліотеці ще немає розмов</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Файл на цьому комп’ютері…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Репетиція на файлі</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звукові файли (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Зберегти суфлер</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Електронні таблиці (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Суфлер збережено як %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Зупинити запис на цьому місці</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Відтворити запис у суфлер</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Припинити репетицію</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Повернутися до прослуховування дзвінків</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Розпізнавання мовлення під час розмови й підказки, написані за вашими власними інструкціями. За обидва стягують плату щохвилини.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Дозволити використання суфлера</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Голос співрозмовника надсилається розпізнавачу одразу під час мовлення, а це не менше, ніж запис. Якщо розділ «Налаштування → Запис» вимагає спершу повідомити співрозмовника, суфлер запускається лише після цього.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Розмір тексту</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Суфлер читають під час розмови, часто з більшої відстані, ніж решту телефону. Виберіть розмір, який ви сприймаєте, не нахиляючись до екрана.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Розшифровка й підказки: %n піксель</numerusform>
            <numerusform>Розшифровка й підказки: %n пікселі</numerusform>
            <numerusform>Розшифровка й підказки: %n пікселів</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Повторювати найновіший рядок над стовпцями</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Найновіший рядок лишається на виду над стовпцями, достатньо великий, щоб прочитати його з першого погляду. Потягніть роздільник під ним, щоб зробити його вищим. Натисніть будь-який рядок, щоб утримати його там; натисніть найновіший, щоб знову стежити за новими.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Повторений рядок: %n піксель</numerusform>
            <numerusform>Повторений рядок: %n пікселі</numerusform>
            <numerusform>Повторений рядок: %n пікселів</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Асистенти</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Кожен із них слухає розмову під час неї й пише щось у вікно суфлера: слова в міру того, як їх вимовляють, їхній переклад або підказку, що сказати далі. Ви вибираєте, кого запустити, коли запускаєте суфлера.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>змінено</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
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
        <source>Restore defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Повертає промпти й правила до того вигляду, у якому вони постачалися з програмою. Ваші мовні моделі не змінюються.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Витрати</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Окремо від того, що правила можуть витратити на завершені розмови. Місяць підсумків не повинен мати змоги заглушити суфлера посеред розмови.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Розпізнавачі, на місяць</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Коли межу досягнуто, запущений суфлер зупиняється в кінці поточної репліки — ніколи посеред слова. Порожнє поле — без межі.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Моделі, на місяць</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Коли межу досягнуто, підказки зупиняються, а субтитри тривають — що й саме по собі корисно. Порожнє поле — без межі.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Розпізнавачі додають у розділі «Розшифровка», а моделі — у розділі «Обробка». Суфлер стає доступним, щойно розпізнавач і модель вибрано й перевірено, — жоден із них не працює, доки не має адреси або ключа.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · приблизно %n репліка</numerusform>
            <numerusform>%1 · приблизно %n репліки</numerusform>
            <numerusform>%1 · приблизно %n реплік</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Копіювати всі підказки</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Копіювати всю розшифровку</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— бракує %1 с —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Копіювати цю підказку</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копіювати цей рядок</translation>
    </message>
</context>
</TS>
