<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Теперь последний день. Тот же день ещё раз — это один день.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Нажмите первый день, затем последний.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Действия</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Импорт из файлов</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Импорт разговоров</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звуковые файлы (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Сохранить список</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Таблицы (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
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
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Убрать ошибки</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Скопировать ошибку</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Расшифровать или спросить модель…</translation>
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
        <translation>Название разговора</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Как называется этот разговор. Он получил название по файлу, из которого был импортирован.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Как называется этот разговор. Он получил название по приложению, в котором был услышан.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Показывается рядом с уже имеющимся названием разговора. Оставьте пустым, если ничего не нужно.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Звук больше не хранится: его удалило правило хранения.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Не удалось открыть эту запись: файла нет там, где его ожидает библиотека, или что-то другое записало поверх него.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Этот разговор сейчас записывается. Его можно будет прослушать, когда запись остановится.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Сохранить копию этой записи · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Закрыть этот разговор</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Чей голос слушать</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Не разговор?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Запись удаляется. %1 больше не будет записываться; в разделе «Настройки → Захват» перечислено то, что исключено, и там же это можно убрать из списка. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Удалить эту запись?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Звук тоже удаляется. О разговоре ничего не сохраняется. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Один звонок</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Все звонки</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Исходящие</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Захваченные</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Импортированные</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Во время записи заполнился диск: запись остановилась на %1, а записанное сохранено. Освободите место, чтобы снова записывать.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Импортирован %n разговор.</numerusform>
            <numerusform>Импортированы %n разговора.</numerusform>
            <numerusform>Импортировано %n разговоров.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n файл не удалось прочитать как запись.</numerusform>
            <numerusform>%n файла не удалось прочитать как запись.</numerusform>
            <numerusform>%n файлов не удалось прочитать как запись.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Не удалось записать список в %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Не удаётся показать список записей: база данных не открылась. Телефон по-прежнему записывает, а файлы находятся там, где указано в настройках.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ничего не найдено по вашему запросу.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Пока ничего не записано. Нажмите «Записать» во время звонка или включите в настройках запись каждого звонка.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Копия не сохранена: записать можно только файл на этом компьютере.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Копия не сохранена: не удалось записать %1.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Сохранить запись</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Звуковые файлы (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Показать более старые разговоры</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>участники: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>звук удалён</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>идёт запись</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Не разговор</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Удалить эту запись</translation>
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
        <translation>Собеседник</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Выбрать даты…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Любая категория</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Любой тег или признак</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Метка</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>прекращено после %n попытки</numerusform>
            <numerusform>прекращено после %n попыток</numerusform>
            <numerusform>прекращено после %n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>прекращено</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>распознаётся</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>в очереди</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Список сохранён: %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Копия сохранена: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
