<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Предходният месец</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Следващият месец</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Сега последният ден. Същият отново означава един ден.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Натиснете първия ден, после последния.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Изчисти търсенето</translation>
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
        <translation>Импортирай от файл(ове)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Експортирай в CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Импортиране на разговори</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звукови файлове (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Запазване на списъка</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Електронни таблици (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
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
        <translation>Скрий</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Покажи</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Изчисти неуспешните</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Копирай грешката</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Транскрибирай или попитай модел…</translation>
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
        <translation>Дайте име на този разговор</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Как се казва този разговор. Пристигна с името на файла, от който е внесен.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Как се казва този разговор. Пристигна с името на приложението, в което е бил чут.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Показва се до името, което този разговор вече има. Оставете празно, ако не искате такова.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Възпроизведи</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Звукът вече не се пази: изтрит е от правило за съхранение.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Този запис не можа да бъде отворен: файлът не е там, където библиотеката казва, или нещо друго е записало върху него.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Този разговор се записва в момента. Може да бъде възпроизведен, след като записът спре.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Запази копие на този запис · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Затвори този разговор</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Колко бързо да се възпроизвежда</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Кой глас да се слуша</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Не е разговор?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Записът изчезва. %1 вече няма да се записва; „Настройки → Прихващане“ показва изключеното и го маха от списъка. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Да се изтрие ли този запис?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Звукът също изчезва. Нищо за разговора не се запазва. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Едно обаждане</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Всички обаждания</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Входящи</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Изходящи</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Прихванати</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Импортирани</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Пазени</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Дискът се напълни по време на запис: той спря на %1, а записаното е запазено. Освободете място, за да записвате отново.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n разговор е импортиран.</numerusform>
            <numerusform>%n разговора са импортирани.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n файл не можа да бъде прочетен като запис.</numerusform>
            <numerusform>%n файла не можаха да бъдат прочетени като запис.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Списъкът не можа да бъде записан в %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Записите не могат да бъдат показани: базата данни не се отвори. Телефонът продължава да записва и файловете са там, където казват настройките.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Нищо не отговаря на това, което търсите.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Все още нищо не е записано. Натиснете „Запиши“ по време на обаждане или настройте телефона да записва всяко обаждане в „Настройки“.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Копието не беше запазено: може да се записва само файл на този компютър.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Копието не беше запазено: %1 не можа да бъде записан.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Запазване на записа</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Звукови файлове (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Зареждане…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Покажи по-стари разговори</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>участници: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>звукът е изтрит</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>записва се</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Спри да го пазиш</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Пази този</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименувай</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Не е разговор</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Изтрий този запис</translation>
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
        <translation>Аз</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Те</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>И двете</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>По всяко време</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Днес</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последните 7 дни</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Избери дати…</translation>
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
        <translation>Всяка категория</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Всеки етикет или флаг</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Маркер</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>отказано след %n опит</numerusform>
            <numerusform>отказано след %n опита</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>отказано</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>слуша</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>чака</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Списъкът беше запазен като %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Копието беше запазено като %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
