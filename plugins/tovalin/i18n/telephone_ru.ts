<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержать</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Перевести…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Объединить с %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Объединить все</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Звонить с линии %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Режим «Не беспокоить» включён — все входящие звонки отклоняются. Нажмите, чтобы выключить.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не беспокоить: отклонять все входящие звонки</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Суфлёр слушает</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Записать этот звонок?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Не записывать</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Переведён абонентом %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Вызов %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Перевод на %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>удерживает вас</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Вкл. микрофон</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выкл. микрофон</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержать</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Завершить все</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Перевести…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Объединить с %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Объединить все</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Скрыть клавиатуру</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Нельзя, пока звонок на удержании.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Прекратить попытки</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Пока вас удерживают, нажатия клавиш никуда не передаются.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Ваш микрофон выключен.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Вернуть себе</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Входящий звонок</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Удержать и принять</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Завершить и принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Разговор с %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержать</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Стереть номер</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Показать последние звонки</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Скрыть последние звонки</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Скрыть клавиши набора</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Показать клавиши набора</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Не удалось открыть ни одно звуковое устройство: звонки здесь беззвучны.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Скоро будет новая попытка.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Телефон ещё не настроен. Откройте настройки, чтобы добавить учётную запись.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Звонить с линии %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Не беспокоить</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Режим «Не беспокоить» включён — все входящие звонки отклоняются. Нажмите, чтобы выключить.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не беспокоить: отклонять все входящие звонки</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Телефон подключится, как только появится сеть.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Пропущенные</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Отклонённые</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Исходящие</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Все звонки</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Входящий</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Исходящий</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Пропущенный</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Занято или отклонено</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Принят на другом аппарате</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Не состоялся</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Принят АТС</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Принят автоматически</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Вчера, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — этой линии больше нет; звонок пойдёт с текущей</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Не удаётся открыть историю звонков, поэтому последние звонки показать нельзя. Телефон работает как обычно.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Нет звонков, подходящих под введённое.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Звонков такого типа пока нет.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Звонков пока нет. Здесь будет каждый звонок, который вы сделаете или примете.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Показать более ранние звонки</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Прослушать запись</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Удалить этот звонок</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Удалить этот звонок?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Звонок с абонентом %1 исчезнет из истории, и вернуть его будет нельзя. Запись этого звонка, если она есть, останется в библиотеке.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Учётных записей пока нет. Добавьте ту, что вам выдал провайдер или администратор.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Использовать эту учётную запись</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>На этом компьютере не удалось открыть ни одно звуковое устройство, поэтому звонки беззвучны: ничего из сказанного вами не передаётся, и ничего не слышно от собеседника. Подключите устройство и запустите телефон снова.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Пока этот микрофон не подключат снова, используется системный микрофон.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Скажите что-нибудь — индикатор движется, когда микрофон вас слышит.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Динамики</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Нельзя во время звонка</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Пока эти динамики не подключат снова, используются системные динамики</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Мелодия звонка</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Звонить своим звуком</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Выбор мелодии звонка</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Звуковые файлы (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Как динамики</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Пока это устройство не подключат снова, звонок звучит через динамики.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Другие звуки</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Сигналы «занято», завершения звонка и автоматического приёма звонка.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Изменения действуют сразу — и во время звонка, и вне его.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Вернуть системные устройства, встроенную мелодию звонка и исходную громкость</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить исходные</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Аудиоформаты</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Предлагаются в этом порядке. Другая сторона выбирает из того, что вы предлагаете.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>широкополосный</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Они согласуются в начале звонка, поэтому изменение действует со следующего звонка.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Второй звонок</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Что происходит, когда кто-то звонит, пока вы уже разговариваете. Вызов по громкой связи (интерком) от вашей собственной АТС проходит всегда — именно так до этого телефона доходит звонок, сделанный с CTI-панели.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Автодозвон</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Если звонок не проходит, карточка предлагает набирать номер, пока не получится.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Пауза между попытками: %n секунда</numerusform>
            <numerusform>Пауза между попытками: %n секунды</numerusform>
            <numerusform>Пауза между попытками: %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Прекратить через: %n минуту</numerusform>
            <numerusform>Прекратить через: %n минуты</numerusform>
            <numerusform>Прекратить через: %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>История звонков — это свидетельство, поэтому из неё ничего не удаляется, пока вы не укажете это здесь.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Очистить историю звонков</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Удаляет сразу все звонки, какой бы срок ни был указан выше.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Очистить историю звонков?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Все звонки удаляются. Больше ничего не затрагивается.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Контакты и звонки</translation>
    </message>
</context>
</TS>
