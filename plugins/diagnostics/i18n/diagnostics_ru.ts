<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>набор</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>исходящий вызов</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>входящий вызов</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>соединён</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>завершён</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Кодек ещё не согласован</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 кГц</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · зашифровано</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · отправка: тип нагрузки %2, приём: %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (всего %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Регистраций принято</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Регистраций отклонено</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Звонков поступило</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Звонков сделано</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Звонков принято</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Звонков пропущено</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Звонков отклонено</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Звонков не состоялось</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Запросов к этому телефону</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Запросов отклонено</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Вебхуков доставлено</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Вебхуков с ошибкой</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Вебхуков отброшено</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ничего не подходит под введённое.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Пока ничего. При каждом открытии это окно начинается с чистого листа.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Скопировать сообщение</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Звонки хранятся, пока это окно не закрыто.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>от %1 по %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>к %1 по %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n более старое сообщение удалено, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n более старых сообщения удалены, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n более старых сообщений удалено, чтобы окно оставалось небольшим.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n более старый звонок удалён, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n более старых звонка удалены, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n более старых звонков удалено, чтобы окно оставалось небольшим.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Звука пока нет</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Звук прекратился; это его последние показатели.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Отправлено: пакетов — %1, %2, потеряно — %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Получено: пакетов — %1, %2, потеряно — %3, отброшено — %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Джиттер %1 · круговая задержка %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Потери для отправленного — по отчёту другой стороны, а не по нашим данным.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Итоги с момента запуска</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Открыть диагностику</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Каждое сообщение SIP, которое этот телефон отправляет или получает, прямо во время обмена, вместе со статистикой звука текущих звонков. Данные собираются, только пока окно открыто, и ничего не сохраняется после его закрытия.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Подробность журнала</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Действует сразу, в том числе на уже идущий звонок — а ведь именно он вам и нужен в журнале. Самый подробный уровень записывает каждое сообщение SIP; журнал получается большим, а пароли удаляются из него ещё до записи, так что файл можно безопасно отправить вместе с обращением в поддержку.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Отправлять копию в системный журнал</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Для компьютера, журналы которого собираются централизованно. Файл ниже записывается в любом случае, и именно его нужно прикладывать к обращению в поддержку.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Команда для чтения</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Очищайте журнал непосредственно перед тем, как воспроизвести проблему. Очистку нельзя отменить.</translation>
    </message>
</context>
</TS>
