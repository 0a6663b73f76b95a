<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Попередній місяць</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Наступний місяць</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Тепер останній день. Той самий день ще раз — це один день.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Натисніть перший день, потім останній.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Дії</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Імпортувати з файлів</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Експортувати в CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Імпортувати розмови</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звукові файли (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Зберегти список</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Електронні таблиці (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Очистити невдалі</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Копіювати помилку</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Розшифрувати або запитати модель…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Назвіть цю розмову</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Як називається ця розмова. Вона отримала назву за файлом, з якого її імпортовано.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Як називається ця розмова. Вона отримала назву за програмою, у якій її почуто.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Показується поруч із назвою, яку вже має ця розмова. Залиште поле порожнім, якщо нічого не треба.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Звук більше не зберігається: його видалило правило зберігання.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Не вдалося відкрити цей запис: файлу немає там, де його вказує бібліотека, або його перезаписало щось інше.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ця розмова саме записується. Її можна буде відтворити, коли запис зупиниться.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Зберегти копію цього запису · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Закрити цю розмову</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Який голос слухати</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Це не розмова?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Запис буде видалено. Відтепер %1 більше не записуватиметься; у розділі «Налаштування → Захоплення» є перелік винятків, звідки його можна прибрати. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Видалити цей запис?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Звук також буде видалено. Нічого про цю розмову не збережеться. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Один дзвінок</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Усі дзвінки</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Вхідні</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Вихідні</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Захоплені</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Імпортовані</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Закріплені</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференції</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Під час запису заповнився диск: запис зупинився на %1, а записане збережено. Звільніть місце, щоб знову записувати.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Імпортовано %n розмову.</numerusform>
            <numerusform>Імпортовано %n розмови.</numerusform>
            <numerusform>Імпортовано %n розмов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n файл не вдалося прочитати як запис.</numerusform>
            <numerusform>%n файли не вдалося прочитати як запис.</numerusform>
            <numerusform>%n файлів не вдалося прочитати як запис.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Не вдалося записати список у %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Не вдається показати список записів: база даних не відкрилася. Телефон і далі записує, а файли там, де вказано в налаштуваннях.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Нічого не відповідає тому, що ви шукаєте.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Ще нічого не записано. Натисніть «Записати» під час дзвінка або налаштуйте запис кожного дзвінка в налаштуваннях.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Копію не збережено: записати можна лише файл на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Копію не збережено: не вдалося записати %1.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Зберегти запис</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Звукові файли (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Отримання…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Показати давніші розмови</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>учасники: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>звук видалено</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Це не розмова</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Видалити цей запис</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Співрозмовник</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Обидва</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Будь-коли</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Учора</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Вибрати дати…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Будь-яка категорія</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Будь-який тег чи ознака</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Мітка</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>припинено після %n спроби</numerusform>
            <numerusform>припинено після %n спроб</numerusform>
            <numerusform>припинено після %n спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>припинено</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>слухає</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>очікує</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Список збережено як %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Копію збережено як %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
