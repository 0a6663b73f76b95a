<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Телефон не удалось запустить.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Полный текст — в %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>В двух словах</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Упомянуто</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тревожные признаки</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>любой из них</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Только если выполнены все условия</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Как</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Какой</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Сколько</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Удалить это условие</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Добавить условие</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Промпт</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Тег</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>расшифровать</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>спросить модель</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>поставить тег</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>остановиться и не выполнять другие правила</translation>
    </message>
    <message>
        <source>is</source>
        <translation>равно</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>не равно</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>содержит</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>не меньше</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>не больше</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>есть</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>категория</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>теги</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>тревожные признаки</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>направление</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>учётная запись</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>длительность в секундах</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>язык разговора</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>час начала</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>источник</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Входящий звонок · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Входящий звонок</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Идёт запись: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Сообщите собеседникам, что вы ведёте запись. Этот телефон не может предупредить их за вас.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Отключение…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>звонит</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>идёт разговор</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>линия не зарегистрирована</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>запрос к АТС</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>на АТС нет такого номера</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>АТС не сообщает о состоянии этой линии</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>АТС не отвечает</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Сервер отклонил это имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Сервер отказал этой учётной записи. Проверьте пароль и то, разрешено ли учётной записи регистрироваться отсюда.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Сервер не знает такой учётной записи.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Не удалось связаться с сервером. Проверьте адрес, порт и подключение к сети.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Адрес сервера не найден. Проверьте, нет ли в нём опечаток.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Сервер временно недоступен.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Не удалось проверить сертификат сервера. Если администратор сервера выпустил его сам, снимите флажок «Проверять сертификат» в настройках сервера.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>В этих настройках что-то указано неверно.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Не удалось прочитать пароль этой учётной записи из связки ключей. Разблокируйте её и подключитесь снова.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Сервер отклонил подключение по неизвестной причине.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (и ещё %n учётная запись)</numerusform>
            <numerusform>%1: %2 (и ещё %n учётные записи)</numerusform>
            <numerusform>%1: %2 (и ещё %n учётных записей)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Линия %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Вызов…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Звонит…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Входящий звонок</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>На удержании</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Вас удерживают</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Идёт разговор</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Переведён</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Принят на другом аппарате</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Пропущенный звонок</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступен</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Здесь нет такого номера</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Запрещено</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Нет общего аудиоформата</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Сервер не смог соединить</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Не удалось дозвониться</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Нет микрофона или динамиков</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Не состоялся</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Звонок завершён</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>Абонент %1 занят. Вы вернулись к звонку.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Абонент %1 не найден. Вы вернулись к звонку.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 не отвечает. Вы вернулись к звонку.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Ваш сервер так и не сообщил, чем закончился этот перевод, — это ошибка на его стороне. Звонок вернулся к вам, но перевод ещё может состояться.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Перевод не состоялся. Вы вернулись к звонку.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>ожидание линии</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>следующая попытка через %n секунду</numerusform>
            <numerusform>следующая попытка через %n секунды</numerusform>
            <numerusform>следующая попытка через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Попытка %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Ожидание разблокировки связки ключей</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Услышан разговор</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Всегда записывать это приложение</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Звонок принимается с баннера, а управляется из области уведомлений.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Звонок принимается и управляется на полосе у края экрана.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Звонок принимается и управляется в окне телефона.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Вызов через %n с…</numerusform>
            <numerusform>Вызов через %n с…</numerusform>
            <numerusform>Вызов через %n с…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Не беспокоить — входящие звонки отклоняются</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>«%1» не подходит как лимит. Введите число больше 0 или оставьте поле пустым, чтобы лимита не было; пока лимит остаётся прежним.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>Добавить в меню?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Этот телефон — один файл, и рабочий стол не запустит его двойным щелчком. Пункт в меню приложений позволит находить его там же, где и другие программы.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Это можно изменить позже в настройках, в разделе «Запуск».</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Путь скопирован в буфер обмена</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>В этом месяце ничего не обрабатывалось.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Лимит исчерпан, поэтому правила остановлены до начала следующего месяца. Запрашивать вручную по-прежнему можно.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Главное окно, настройки, значки и прочее</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Кнопки рядом с панелью набора и индикаторы на них</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Запись разговора, идущего в другом приложении</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Трассировка SIP, статистика медиа и счётчики</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Адресная книга</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Локальный API и вебхуки</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Медиахранилище</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Библиотека разговоров и сроки их хранения</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Промпты и правила, которые их запускают</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Суфлёр</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Прослушивание идущего разговора и подсказки</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Запись звонков и предупреждение собеседника о ней</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, учётные записи, звонки, панель набора и история звонков</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Локальная база данных</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>База данных, используемая как локальное хранилище</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Категории, теги и тревожные признаки — коды, на которые ссылается всё остальное</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Распознаватели, очередь, которая ими управляет, и расшифровки, которые они делают</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Веб-интерфейс</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Некоторые функции в локальном браузере</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>В этом окне нет панели набора. Модуль, который её рисует, выключен.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Адрес для расшифровки</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Адрес для суфлёра</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Если пусто, адрес выводится из соседнего.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Для суфлёра это поле нужно заполнить.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Модель для расшифровки</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Эта модель возвращает слова без меток времени: расшифровку можно прочитать, но она не разбита на строки, и при воспроизведении ничего не подсвечивается.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Модель для суфлёра</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Если пусто, имя модели не отправляется. Этот провайдер публикует %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Если пусто, имя модели не отправляется.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>По умолчанию для расшифровки</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Использовать по умолчанию</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>По умолчанию для суфлёра</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Скрыть дополнительные настройки</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Лимит ответа</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Лимит контекста</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Запросов одновременно</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Лимит загрузки</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Лимит длительности</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Пауза между репликами</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Запрашивать JSON параметром</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Запрашивать время каждого слова</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Отправлять стороны раздельно</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Определять, кто говорит</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Писать числа цифрами</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Адрес операций</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Завершать реплику через</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Объединять короткие реплики в пределах</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Самая длинная реплика</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Насколько модель может менять формулировки. Ноль — один и тот же ответ на один и тот же разговор каждый раз; именно это нужно для сводки, которую кто-то может проверить. Оставьте пустым для модели, которая этот параметр не принимает.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Наибольший объём, который модель может написать в одном ответе. Оставьте пустым, если модель должна решать сама.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Наибольший объём, который модель может написать в одном ответе. Этот провайдер требует его, поэтому поле нельзя оставить пустым.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Сколько, по мнению телефона, модель может прочитать за раз. Самой модели это не сообщается: под этот объём сжимается длинный разговор.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Сколько запросов телефон может выполнять одновременно.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Наибольший файл, который телефон отправит, в байтах. Запись больше этого отклоняется до загрузки, а не после неё.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Наибольшая длительность записи, которую телефон отправит, в секундах. Ноль — телефон определит её сам: у некоторых моделей есть собственный предел, и более длинная запись отправляется частями.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Это собственный параметр телефона. Если распознаватель возвращает слова с указанием говорящего, но без реплик, кому-то приходится решать, какая пауза завершает реплику; это число и есть такая пауза, в миллисекундах.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Собственный параметр провайдера: насколько тщательно работать. Оставьте пустым, чтобы использовать то, что задано в аккаунте.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>По этим меткам расшифровка следует за звуком. Без них строку всё равно можно прочитать, но при воспроизведении ничего не подсвечивается.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>В звонке, записанном здесь, два собеседника находятся на двух каналах, и именно их разделение подсказывает распознавателю, кто что сказал. Выключите это для сервера, который заявляет, что умеет так, но не умеет.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Кто сказал какую строку. Если две стороны уже приходят двумя каналами, это различает людей внутри одного из них.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Суммы, даты и номера телефонов возвращаются так, как их пишут, а не прописью, как их произнесли. Выключите, чтобы каждое слово осталось таким, каким было сказано.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Только для IAM-токена личного аккаунта, который не принадлежит ни одному каталогу. API-ключ сервисного аккаунта уже содержит свой каталог, поэтому поле можно оставить пустым. Если каталог указан, имя модели без каталога дополняется им.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Адрес, по которому опрашивается переданное распознавание, пока оно не завершится. Собственный адрес Yandex, если в вашем развёртывании нет другого.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Если столько времени нет новых слов, суфлёр завершает реплику: это единственная граница для распознавателя, который сам их не размечает, и страховка для того, который размечает, а потом перестаёт. Если пусто, используется более короткое значение суфлёра по умолчанию.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Некоторые распознаватели режут одно предложение на несколько коротких реплик. Короткая реплика ждёт столько времени, чтобы понять, относится ли к ней следующая, и тогда обе показываются как одна. Если пусто, каждая показывается, как только приходит.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Распознаватель, который сам определяет границы фраз, может слить в одну фразу несколько минут встречи. После стольких слов суфлёр завершает реплику на ближайшей паузе. Если пусто, суфлёр ждёт распознаватель сколько угодно.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 не принимает этот параметр, поэтому он не отправляется.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Двухбуквенный код языка по ISO 639-1. Если оставить пустым, язык определит распознаватель; так и стоит делать, если только ваши звонки не идут на языке, который он постоянно путает.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>По одной паре «имя = значение» на строку — например, top_p = 0.9, — передаётся модели как есть. Оставьте пустым, если в документации вашего сервера ничего такого не описано.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>По одной паре «имя = значение» на строку — например, vad_filter = true, — передаётся распознавателю как есть. Оставьте пустым, если в документации вашего сервера ничего такого не описано.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Ожидание, минут</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Если оставить пустым, время ожидания рассчитывается по длительности каждой записи — так и следует делать почти везде. Задайте его, если знаете, что ваш компьютер работает медленнее.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Цена за минуту</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Сколько этот распознаватель берёт за минуту живого звука, по его собственному прайс-листу. Суфлёр показывает, во сколько обошёлся сеанс, и останавливается на месячном пределе, заданном в разделе «Суфлёр»; если здесь пусто, показанная сумма помечается как оценка.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Цена за миллион на входе</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Цена за миллион на выходе</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Оставьте эти поля пустыми для модели на вашем компьютере: её работа ничего не стоит, и в расходах за месяц так и будет сказано. Цены — собственные цены провайдера: скопируйте их из его прайс-листа.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>В этом месяце: токенов — %1, %n запрос, бесплатно.</numerusform>
            <numerusform>В этом месяце: токенов — %1, %n запроса, бесплатно.</numerusform>
            <numerusform>В этом месяце: токенов — %1, %n запросов, бесплатно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>В этом месяце: %1 за %n запрос.</numerusform>
            <numerusform>В этом месяце: %1 за %n запроса.</numerusform>
            <numerusform>В этом месяце: %1 за %n запросов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 звонит. Выход отклонит звонок.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Вы разговариваете с %1. Выход завершит звонок.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Идёт захват: %1. Выход остановит запись.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Завершить работу телефона?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Подключение ещё не установлено, поэтому позвонить не удалось.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Нет включённой линии, с которой можно позвонить.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>У этой кнопки нет номера.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Уже идёт столько звонков, сколько этот телефон может вести одновременно.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Позвонить не удалось.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Диск заполнен: запись остановлена. Записанное сохранено в библиотеке.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Запись не запустилась.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Запись не ведётся: на диске свободно %1, а для записи нужно больше %2. Освободите место или уменьшите порог свободного места в настройках.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Скопировать номер</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>История звонков</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Звонки и управление ими</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Новый звонок</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Завершение звонка</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Изменение состояния звонка</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>В этой сборке нет адреса обновлений, поэтому она их никогда не проверяет. У сборок, опубликованных на сайте, такой адрес есть.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>У вас самая новая версия.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Доступна версия %1. Ничего не скачивается, пока вы не попросите.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Доступна версия %1. Эта копия установлена из пакета, поэтому новая версия устанавливается так же.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Загрузка версии %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Версия %1 готова. Телефон закроется и запустится снова.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ни один сервер обновлений не ответил.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ещё не проверялось.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Документация: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Не указана</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Определять автоматически</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Это помогает выбрать лучший сервер обновлений и открывает доступ к языковым и речевым сервисам, размещённым в вашей стране.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Этот компьютер в сети, значит, недоступны сами серверы. Может помочь, если указать выше, в какой стране находится телефон: возможно, есть сервер ближе к вам.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Последняя проверка: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Получить пакет</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Установить и перезапустить</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Новая версия скачана. Установка перезапускает телефон, поэтому она ждёт вас: нажмите кнопку выше, когда ничего не будет выполняться.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Что изменилось</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Раз в день и вскоре после запуска телефона. Телефон запрашивает у сервера один небольшой файл; ничего не скачивается и не устанавливается без вашего согласия.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Отправка отчёта…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Отправить телеметрию сейчас</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Адрес для ответа</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Оба поля необязательны. Без адреса ответить вам будет невозможно.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Приложить журнал</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Сделано с использованием</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Каждый компонент используется по лицензии, указанной рядом. Если компонент предлагает несколько лицензий, выбрана названная.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Компоновка</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Во всех компоновках одни и те же окна; различается только их расположение. Чтобы сменить компоновку, телефон закрывается и открывается снова.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Применить и перезапустить телефон</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Нельзя во время звонка.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Сменить компоновку?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Телефон закроется и откроется снова в компоновке «%1». Ваши настройки не потеряются.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Полоса располагается вдоль верхнего края этого экрана.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Только интерфейс. Язык, на котором говорят в звонках, — отдельная настройка, она появляется вместе с расшифровкой.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Обе настройки действуют сразу — и во время звонка, и вне его.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Изображения на кнопках звонка. Дело вкуса: оба варианта толщины — одни и те же рисунки, а размер меняет то, насколько крупно они нарисованы, а не то, какой рисунок используется.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Карточка звонка</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Карточка может показывать, что она слышит, в обоих направлениях.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Входящие звонки</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Только когда телефон ещё не перед вами. Мелодия звонка и цвет значка — это сам телефон, а не уведомление, и они срабатывают независимо от этой настройки.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>После звонка</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Завершённый звонок сразу исчезает, и тут же возвращается клавиатура.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Завершённый звонок остаётся на экране %n секунду — достаточно, чтобы прочитать, чем он закончился, — а затем возвращается клавиатура.</numerusform>
            <numerusform>Завершённый звонок остаётся на экране %n секунды — достаточно, чтобы прочитать, чем он закончился, — а затем возвращается клавиатура.</numerusform>
            <numerusform>Завершённый звонок остаётся на экране %n секунд — достаточно, чтобы прочитать, чем он закончился, — а затем возвращается клавиатура.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Название (необязательно)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Скрыть настройки сервера</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Настройки сервера</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Пользователь для аутентификации</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Транспорт</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Проверять сертификат</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Снимайте флажок только для сервера, администратор которого сам выпустил его сертификат. Соединение останется зашифрованным, но любой, кто находится между вами и сервером, сможет выдать себя за него.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Шифрование звонков</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Шифрует звук звонков этой учётной записи (SRTP). «Обязательно» отклоняет звонок, который сервер не станет шифровать.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Исходящий прокси</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Перерегистрация, секунд</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Тоны клавиатуры</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Приём звонков</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Принимать автоматически</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Звонить перед приёмом, секунд</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>От 1 до %1 с. Оставьте поле пустым, чтобы принимать сразу, без звонка. Звонок, пришедший во время другого разговора, всегда звонит и ждёт вас.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Удалить эту учётную запись?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Учётная запись «%1» будет удалена, а её пароль — убран оттуда, где его хранил телефон. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Начать заново?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Исчезнут все категории, теги, тревожные признаки и инструкции — и написанные вами, и изменённые вами, — а их место займут те, что поставлялись с программой. То, к чему уже отнесены ваши разговоры и какими тегами и признаками они отмечены, не изменится, но добавленного вами кода больше не будет в списках. Восстановление нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Удалить этот элемент?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Разговоры уже отмечены элементом «%1», поэтому он скрывается, а не удаляется: его больше не предлагают и не передают моделям, а разговоры, у которых он есть, продолжают его показывать. Включите «Показывать удалённые», чтобы найти его снова.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>Элемент «%1» будет удалён. На него пока ничего не ссылается, поэтому больше ничего не изменится. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Исчезнут все промпты и все правила — и написанные вами, и изменённые вами, — а их место займут те, что поставлялись с программой. Ваши языковые модели, справочники и всё, что модели уже написали, останутся нетронутыми. Восстановление нельзя отменить.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Показывать, занята ли эта линия</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Сначала выберите линию: телефон спрашивает об этом номере у АТС этой линии, поэтому ему нужно знать, какой именно.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Удалить эту кнопку?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Кнопка и то, за чем она следит, будут удалены. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Очистить журнал?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Всё, что записано до сих пор, исчезнет, и вернуть это будет нельзя. Если очистить журнал перед тем, как воспроизвести проблему, файл будет легко читать; если очистить после — пропадут улики.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Выключить «%1»?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Этим модулям он нужен, и они выключатся вместе с ним: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Эти модули продолжат работать, но без него будут уметь меньше: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>То, что они уже сохранили, останется на месте. Если включить их снова, всё вернётся.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Удалить этот промпт?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Промпт «%1» будет удалён. Он поставлялся с программой и не вернётся — если вы хотите только убрать его с глаз, лучше выключите его. Всё, что он уже написал, сохранится. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Промпт «%1» будет удалён. Всё, что он уже написал, сохранится. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Удалить этот распознаватель?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Удалить эту модель?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Распознаватель «%1» будет удалён, а его ключ — убран оттуда, где его хранил телефон. Сделанные им расшифровки сохранятся. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Модель «%1» будет удалена, а её ключ — убран оттуда, где его хранил телефон. Всё, что она уже написала, сохранится. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Удалить это правило?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Правило «%1» будет удалено. Оно поставлялось с программой и не вернётся — если вы хотите только, чтобы оно не срабатывало, лучше выключите его. Разговоры, к которым оно уже применялось, сохранят результат. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Правило «%1» будет удалено. Разговоры, к которым оно уже применялось, сохранят результат. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Хранится в связке ключей этого компьютера, а не в файле настроек.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Этот рабочий стол не предоставляет связку ключей, поэтому значение хранится в зашифрованном файле на этом компьютере. Его не прочитает другой компьютер или другая установка — и всё же связка ключей была бы надёжнее, потому что её можно заблокировать.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Системная связка ключей заблокирована, поэтому сохранить не удалось. Разблокируйте её и попробуйте снова.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Сохранённое на этом компьютере прочитать нельзя: его записала другая установка. Введите значение снова, чтобы сохранить его заново.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>На этом компьютере негде хранить это значение, поэтому его нельзя сохранить. Придётся вводить его каждый раз.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Принять звонок</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершить звонок</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Удержать или продолжить</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Показать или скрыть телефон</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Вывести телефон на передний план</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Баннер у области уведомлений</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровой</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Настойчивый</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>Файла %1 больше нет, поэтому телефон звонит своим звуком. Выберите файл снова или один из пяти встроенных звуков.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 — это папка, а не звук.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Не удаётся прочитать %1 — проверьте, кому разрешено его открывать.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 — не WAV-файл. Телефон воспроизводит WAV; MP3 или M4A нужно сначала преобразовать.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 — WAV, который телефон не может воспроизвести. Он воспроизводит 16-битный WAV или WAV телефонного качества, моно или стерео, с любой частотой дискретизации.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>В %1 нет звука.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Этот сеанс рабочего стола не позволяет приложению перехватывать клавиши у остальной системы, поэтому сочетание работает, только когда телефон в фокусе.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Это сочетание уже занято другим приложением. Выберите другое.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>На этой клавиатуре нет такой клавиши.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Удерживайте также Ctrl, Alt или Super — одиночную клавишу вы больше не сможете набирать.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Эта клавиатура не может выдать такое сочетание.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Отвечать «занято»</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Сигнал о втором звонке</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без лимита</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Спрашивать при каждом звонке</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Каждый звонок</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Выбранные линии</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Голосовое оповещение</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Сигнал каждые несколько секунд</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>У меня есть их согласие</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошные</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контурные</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Два уровня</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Бегущие столбики</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Сияние</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Ореол</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Столбики</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Только ошибки</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Ошибки и предупреждения</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Подробный</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Всё, включая сообщения SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Как на этом компьютере</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Если сервер поддерживает</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Для этой учётной записи нужно имя пользователя.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Для этой учётной записи нужен адрес сервера.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Порт — это число от 1 до 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Перерегистрация выполняется с интервалом от 30 секунд до 24 часов.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Переводы строк, табуляцию и другие управляющие символы нельзя использовать в учётной записи.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Аудиопоток</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Сообщениями SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>В аудиопотоке (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Отключится, когда закончится звонок на ней</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 кГц · стерео</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 кГц · %n канал</numerusform>
            <numerusform>%1 · %2 кГц · %n канала</numerusform>
            <numerusform>%1 · %2 кГц · %n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 кГц</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не подключено)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n изменение вступит в силу, когда закончатся ваши звонки.</numerusform>
            <numerusform>%n изменения вступят в силу, когда закончатся ваши звонки.</numerusform>
            <numerusform>%n изменений вступят в силу, когда закончатся ваши звонки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n изменение применится к следующему звонку.</numerusform>
            <numerusform>%n изменения применятся к следующему звонку.</numerusform>
            <numerusform>%n изменений применятся к следующему звонку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n изменение вступит в силу при следующем запуске приложения.</numerusform>
            <numerusform>%n изменения вступят в силу при следующем запуске приложения.</numerusform>
            <numerusform>%n изменений вступят в силу при следующем запуске приложения.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Пользователь для аутентификации</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Исходящий прокси</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>Поле «%1» длиннее 256 байт.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Регистратор — это имя хоста, например sip.example.com, или IP-адрес, с портом после двоеточия, если вы его указываете.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Исходящий прокси — это имя хоста или IP-адрес с необязательным портом либо их адрес вида sip:.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Адрес сервера — это имя хоста, например sip.example.com, или IP-адрес, и ничего больше.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Остаётся на старом сервере, пока связка ключей не будет разблокирована и не удалит старый пароль</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Захват других приложений</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Добавить учётную запись</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Учётная запись — это SIP-линия, которую вам выдал провайдер или ваша компания: сервер, имя пользователя и пароль. Пока она не зарегистрирована, телефон не может ни звонить, ни принимать звонки, и все шаги ниже ждут её. Настройки, раздел «Учётные записи».</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Нажмите «Добавить» вверху этой страницы и укажите сервер, имя пользователя и пароль. Точка рядом с линией станет зелёной, когда линия зарегистрируется; если этого не произошло, в строке линии будет ответ сервера.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Один исходящий звонок проверяет сразу три вещи: что учётная запись зарегистрирована, что используется тот микрофон, который вы имели в виду, и что собеседник вас слышит.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Введите или вставьте номер в поле вверху телефона — надёжнее всего в полном международном формате — и нажмите зелёную клавишу. На карточке, которая заменяет клавиатуру, звонок можно удержать, выключить в нём микрофон, перевести и завершить.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Принять звонок</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Входящий звонок предлагается на карточке с именем звонящего. Если окно не перед вами, то же предложение приходит уведомлением с кнопкой «Принять».</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Здесь ничего настраивать не нужно. Стоит настроить, как телефон сообщает о звонке — уведомлением, выводом окна на передний план или никак, — на странице «Внешний вид», в группе «Входящие звонки».</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Записать звонок</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Запись — то, с чем работает весь остальной список: её расшифровывают, кратко излагают, отмечают тегами и по ней ищут. Настройки, раздел «Запись».</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Нажмите «Записать» на карточке идущего звонка. Первый элемент на той странице определяет, что происходит без вопросов — запись каждого звонка, вопрос при каждом звонке или запись только выбранных линий, — а остальное касается того, что сообщается собеседнику перед началом записи.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Включить захват</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Разговоры в Zoom, Teams или браузере — не звонки этого телефона, но он может записывать и их: то, что воспроизводит компьютер, — на один канал, ваш микрофон — на другой. Пока эта настройка не включена, остальное на той странице ни на что не влияет. Настройки, раздел «Захват».</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Установите флажок «Разрешить захват звука». Под ним: начинается ли захват сам, сколько секунд до начала сохраняется и какие приложения никогда не записываются.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Захватить разговор</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Захваченный разговор хранится, расшифровывается и обрабатывается точно так же, как звонок самого телефона. Звук хуже, потому что он собирается из двух устройств операционной системы, а не берётся изнутри звонка.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Начните встречу в другом приложении. Захват может начаться сам или ждать нажатия «Записать» на полосе под панелью набора. Во время работы полоса рисует оба канала, так что видно, как приходит звук каждой стороны.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Дать название</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Захваченный разговор помещается под именем приложения, в котором он был услышан, а это ничего не говорит о его содержании. Название — то, что потом показывают список и поиск.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Откройте окно записей, найдите разговор и нажмите «Переименовать» в его строке. Введённое заменяет название приложения, а не добавляется к нему.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Добавить распознаватель</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Распознаватель превращает записанную речь в текст. Он может работать на этом компьютере или в вашей собственной сети — тогда звук остаётся у вас — либо быть сервисом где-то ещё. Настройки, раздел «Расшифровка».</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Добавьте его на той странице: тип, адрес и, для сервиса, ключ. «Проверить» покажет, отвечает ли он, прежде чем вы на него положитесь. Язык, на котором говорят в звонках, — отдельная настройка, не связанная с языком интерфейса.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Расшифровать разговор</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Расшифровку читает поле поиска, и её же получает языковая модель. Без неё запись можно только прослушать.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Откройте разговор в окне записей и нажмите «Расшифровать» или настройте расшифровку каждой записи по мере поступления. Это занимает минуты, а не секунды, и полоса над списком показывает, что выполняется.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Разрешить суфлёра</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Один флажок решает, можно ли вообще запускать суфлёра, и пока он не установлен, остальное на той странице ни на что не влияет. Это отдельный флажок, потому что суфлёр отправляет слова собеседника распознавателю прямо во время речи, а это оплачивается поминутно. Настройки, раздел «Суфлёр».</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Установите флажок «Разрешить использование суфлёра». Под ним: какой распознаватель слушает, какую модель спрашивают и сколько каждый из них может потратить за месяц.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Запустить суфлёра</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Суфлёр слушает звонок, пока тот идёт, и записывает сказанное, каждую сторону в своей колонке. Если промпт о чём-то спрашивает модель, ответ появляется рядом со словами — поэтому суфлёра и стоит держать открытым во время собеседования или трудного разговора.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Нажмите «Запустить» в окне суфлёра во время звонка. Кнопка неактивна, пока нет разговора, распознавателя, который может слушать, и промпта, который говорит, что делать с услышанным, а окно сообщает, чего из этого не хватает.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Добавить модель</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Языковая модель читает расшифровку и пишет, к чему пришёл разговор: сводку, задачи, затронутые темы и всё, на что стоит взглянуть ещё раз. Настройки, раздел «Обработка».</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Добавьте модель так же, как распознаватель, и задайте предел её расходов. То, о чём её спрашивают, — это промпт, и промпты, которые поставляются с телефоном, находятся на той же странице.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Обработать расшифровку</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>То, что пишет модель, хранится рядом с записью; его можно прочитать, скопировать и экспортировать. Благодаря этому и длинный разговор стоит открыть даже через год.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Откройте разговор с расшифровкой, нажмите над ней кнопку ИИ и выберите промпт — или настройте, чтобы это происходило по завершении каждой расшифровки. Ответы стоят в том же списке, что и расшифровка.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Искать по сказанному</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Поле над списком ищет по расшифровкам, а также по названиям и номерам, так что слова, сказанного кем-то в марте, достаточно, чтобы найти звонок, в котором оно прозвучало.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Введите текст в поле над списком. Элементы рядом с ним сужают то, что осталось, — по типу, периоду, категории и метке — и работают вместе с поиском, а не вместо него.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Экспортировать запись</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Разговор можно сохранить как аудиофайл, чтобы переслать его или хранить там, где этот телефон им не управляет. Копия в списке остаётся на месте, и правила хранения по-прежнему к ней применяются.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Откройте разговор, нажмите на проигрывателе «Сохранить копию» и выберите, куда поместить файл.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Экспортировать сводку</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>То, что написала модель, можно сохранить отдельным файлом. Обычно пересылают именно его, а не запись.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Откройте нужный ответ рядом с расшифровкой и нажмите «Сохранить как…». Записывается текст точно в том виде, в каком он на экране.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Запускаться вместе с компьютером</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Незапущенный телефон не звонит. Автозапуск запускает его при входе в систему, причём он может запуститься без окна, в области уведомлений. Настройки, раздел «Запуск».</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Установите флажок «Запускать телефон при входе в систему», а также второй, если телефон должен появляться без окна. Больше ничего в компьютере не меняется.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Следить за обновлениями</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Телефон раз в день проверяет, нет ли новой версии, и сообщает, если она есть. Ничего не скачивается и не устанавливается, пока вы не скажете. Настройки, раздел «О программе».</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Флажок находится в группе «Обновления» на странице «О программе», рядом с версией и кнопкой, которая проверяет прямо сейчас.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Отправлять расширенный отчёт</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Расширенный отчёт добавляет, сколько звонков и захватов обработал этот телефон и с каким типом АТС он регистрируется. В нём нет ни номеров, ни имён, ни сказанного. По нему мы понимаем, какие системы нужно продолжать поддерживать. Настройки, раздел «О программе».</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Три уровня находятся на той странице, а рядом — полный список того, что отправляет каждый из них. Выбор можно изменить в любое время, в любую сторону.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Расскажите, что вы думаете</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Что не так, чего не хватает и что вам мешало — всё это доходит до людей, которые делают телефон. Это кратчайший путь от ошибки к исправлению.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Форма находится внизу страницы «О программе»: тема, сообщение и, если хотите получить ответ, адрес. Вместе с ними отправляются версия и тип системы, а журнал — только если вы его приложите.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Включить «%1»</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Модуль «%1» выключен, поэтому ничего в этой группе не действует и ничего из неё не учитывается выше. Настройки, раздел «Модули».</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Установите флажок на странице «Модули». Это действует сразу — перезапускать телефон не нужно, — и шаги, которые приносит модуль, появятся здесь.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Перейти на сайт %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>готово: %n</numerusform>
            <numerusform>готово: %n</numerusform>
            <numerusform>готово: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>осталось: %n</numerusform>
            <numerusform>осталось: %n</numerusform>
            <numerusform>осталось: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Всё настроено. Здесь ничего не ждёт ваших действий.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Нажмите на строку, чтобы прочитать, для чего она, и открыть место, где это настраивается.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Перейти</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Ждёт другой модуль</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Зависит сам от себя</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Не запустился</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Файл модуля отсутствует</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Всё, что делает этот телефон, делает один из этих модулей. Выключение действует сразу, а то, что модуль уже сохранил, остаётся на месте.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Нажмите клавишу…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Везде</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Это сочетание уже назначено другому действию.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Щёлкните по действию и нажмите сочетание; повторный щелчок — или Escape — очищает его. «Везде» перехватывает сочетание у остального рабочего стола.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить исходные</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Запускать телефон при входе в систему</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Запускать свёрнутым, без окна</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Телефон, который запускается вместе с сеансом, принимает звонки с той минуты, как вы сели за компьютер.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Закрытие окна</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Не завершать работу телефона при закрытии окна</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Закрытое окно — не положенная трубка: звонки по-прежнему приходят, а значок в области уведомлений возвращает окно. Если выключить это, закрытие окна завершит работу телефона.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Закрытое окно — не положенная трубка: звонки по-прежнему приходят, а телефон ждёт, свёрнутый на панель задач. Если выключить это, закрытие окна завершит работу телефона.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Ссылки для звонков</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Этот телефон открывает ссылки tel:, callto: и sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Номера телефонов на веб-страницах открываются в %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>На этом компьютере ничто не открывает номера телефонов на веб-страницах.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Открывать ссылки для звонков этим телефоном</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Звонить сразу, не нажимая «Позвонить»</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Номер, по которому щёлкнули, попадает в панель набора и ждёт там. Включите это, чтобы звонить, как только он пришёл.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Меню приложений</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Показывать телефон в меню приложений</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Пункт меню запускает этот файл оттуда, где он находится сейчас. Если переместить файл, телефон исправит пункт при следующем запуске; если удалить его, рабочий стол перестанет его предлагать.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Как должен выглядеть телефон?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Одни и те же окна в любой компоновке — различается только их расположение.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Это можно изменить в любое время в настройках, в разделе «Внешний вид».</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Оставить эту</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Выбрать эту и перезапустить</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Компактная</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Одно окно</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Два окна</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Полоса у края экрана</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Только область уведомлений</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Несколько окон</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Не удаётся прочитать базу данных</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>База данных этого телефона создана другой версией, и эта версия не может её прочитать. Перенести её нельзя.

«Начать заново» создаёт пустую базу. База, созданная более новой версией, сохраняется под другим именем в %1, чтобы та версия могла снова ею пользоваться; любая другая очищается — вместе со всеми контактами и всеми звонками в истории, и это нельзя отменить. На сами звонки это не влияет.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Некоторые настройки не удалось прочитать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Файл настроек удалось прочитать не полностью: возможно, он повреждён или его записала более новая версия телефона. Используется то, что удалось прочитать, а остальное — как на новом телефоне.

Файл в прежнем виде сохранён как %1 в %2. Чтобы вернуться к нему, выйдите из телефона и переименуйте его в settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Получить пакет</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Версия %1 готова к установке. Телефон перезапустится уже в ней.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Доступна версия %1. Эта сборка установлена из пакета, поэтому новая устанавливается так же, как эта.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Не удалось записать звонок в историю</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Не удалось записать данные телефона — скорее всего, потому что диск заполнен. Звонок сохранён вместе с его длительностью и тем, чем он закончился, и будет записан в историю, как только появится место.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Не удалось сохранить настройки</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Диск, на котором хранятся настройки, заполнен. Изменения уже действуют, но ещё не сохранены: они сохранятся, как только появится место, и пропадут, если телефон завершит работу раньше.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Не удалось записать файл настроек. Изменения уже действуют, но ещё не сохранены: телефон пробует снова каждые несколько секунд, и изменения пропадут, если он завершит работу раньше.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Базу данных этого телефона невозможно прочитать: файл повреждён или это вообще не база данных.

«Начать заново» создаёт на её месте пустую базу — все контакты и все звонки в истории пропадут, и это нельзя отменить. На сами звонки это не влияет.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Не запустились звук и стек SIP, поэтому этот телефон не может звонить: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Ни одна линия ещё не зарегистрирована.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Ни одна учётная запись не включена, поэтому нет линии, с которой можно позвонить.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>В этой строке нет номера для обратного звонка.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Уже идёт столько звонков, сколько этот телефон может вести одновременно.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Учётной записи, с которой должен был пойти звонок, больше нет.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Строчные латинские буквы, цифры и дефисы. Именно код сохраняется везде, поэтому менять его свободно уже нельзя, как только на него сослался хотя бы один разговор.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Код: %1 — зафиксирован, потому что на него уже ссылаются разговоры. Название выше можно менять свободно.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Что сообщается модели</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Что это означает</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Отправляется дословно, перед промптом. Очистите поле — и ничего такого не отправится; удалите элемент — и вместо него отправится то, что поставлялось с программой.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Это предложение передаётся модели вместе с названием, поэтому пишите то, что поможет дать правильный ответ, а не то, как называется элемент.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Какую важность получает найденный случай, если модель не укажет иную.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалён</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Удалённый элемент больше не предлагается и не передаётся моделям. Разговоры, у которых он уже есть, продолжают его показывать.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Этот элемент поставлялся с программой, и его название переведено. Если изменить текст здесь, он станет вашим и перестанет следовать языку интерфейса.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Отправляется всегда</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Отправляется также в расширенном режиме</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Не отправляется ни в каком режиме</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Расширенный</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключён</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Что сообщается</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Эта программа отправляет нам небольшой отчёт о себе, чтобы мы знали, какие версии и какие системы нужно продолжать поддерживать. Вот что именно это означает; изменить это можно в любой момент в настройках, в разделе «О программе».</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Дочитайте до конца, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Во что превращается ответ. Сводка в одну строку попадает в список разговоров рядом со звонящим; категория определяет, куда отнести разговор; теги и тревожные признаки попадают в свои справочники и в фильтры.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Форма ответа</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Форма определяет, что запрашивается у модели и как отображается ответ. Слова, которыми это запрашивается, — строка «%1» в разделе «Справочники → Инструкции».</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Форма определяет, что запрашивается у модели и как отображается ответ. Измените её, и тот же промпт вернётся абзацем, списком или таблицей.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Также отправлять</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Добавляется после собственных слов формы и фразы о языке, в том порядке, в каком указано. Напишите свои в разделе «Справочники → Инструкции» — «отвечай кратко», «никогда не называй цену», — и каждый промпт, где вы их отметите, будет их передавать.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Распознаватель</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Здесь нет распознавателя, который может слушать во время разговора. Добавьте его в разделе «Расшифровка» и нажмите «Проверить» — ни один не работает, пока у него нет адреса или ключа.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Конец реплики</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Шесть распознавателей сообщают, где кончается реплика, а четыре — нет. Там, где распознаватель этого не сообщает, вариант «Решает распознаватель» ориентируется на паузу, поэтому его и стоит оставить.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Распознавать и мою сторону</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Второй сеанс на том же распознавателе, по двойной цене. Ваши слова попадают в колонку и в то, что сообщается модели, но спрашивают её никогда не о них.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Роль — кем выступает модель</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Промпт</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Оставьте пустым, и модель ни о чём не спросят — слова показываются по мере поступления, а платить придётся только за распознаватель.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можно использовать: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Язык ответа</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Код языка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>По одной паре «имя = значение» на строку — например, temperature = 0.7. Эти значения заменяют собственные значения модели только для этого промпта.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Сводка в одну строку</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тревожные признаки</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Имена и номера</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Вопрос о звонке</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Что-то своё</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Суфлёр в реальном времени</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Список дел</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Коды из справочника</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Оценка с обоснованием</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Критерии, оценённые по одному</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Случаи с цитатами и временем</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Ответ и то, на чём он основан</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON произвольной структуры</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>На языке разговора</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>На языке программы</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Всегда на одном языке</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Номер или адрес</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Перевести сейчас</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Сначала спросить</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Или передать уже идущему звонку</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Перевод: %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Перевод: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Идёт запись. %1 звонит</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Записывается %n разговор</numerusform>
            <numerusform>Записываются %n разговора</numerusform>
            <numerusform>Записываются %n разговоров</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Запись: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Захват: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 звонит</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>На удержании: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Разговор с %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Телефон выключен</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Учётная запись не настроена</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Не подключено: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>Подключена %n линия; %1 — нет</numerusform>
            <numerusform>Подключены %n линии; %1 — нет</numerusform>
            <numerusform>Подключено %n линий; %1 — нет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>Подключена %n линия</numerusform>
            <numerusform>Подключены %n линии</numerusform>
            <numerusform>Подключено %n линий</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Остановить захват: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Начать захват</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Другое приложение</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Набрать номер…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Скрыть телефон</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Показать телефон</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Контакты…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>История звонков…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Отклонить</translation>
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
        <source>Hang up</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Телефон продолжает работать</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Звонки по-прежнему приходят. Значок здесь возвращает окно, а в «Настройки → Запуск» это можно выключить.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Открыть раздел</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Ничего не открыто. Выберите раздел в списке под телефоном.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Ничего не открыто. Выберите раздел кнопкой в конце вкладок.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Ничего не открыто. Выберите раздел в меню телефона в области уведомлений.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Ничего не открыто. Откройте окно кнопками на телефоне.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Встреча в %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>низкая</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средняя</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокая</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/п</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>не выполнено</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Языковая модель ещё не настроена. Добавьте её в настройках, в разделе «Обработка».</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Все промпты выключены. Включите хотя бы один в настройках, в разделе «Обработка».</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>ответ</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Языковая модель</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 ответила, но не в том виде, который требует этот промпт. Выберите модель, которая умеет отвечать в JSON, в разделе «Настройки → Обработка».</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Ответ от %1 не похож на ответ языковой модели: возможно, адрес ведёт не туда. Проверьте адрес в разделе «Настройки → Обработка»; у большинства сервисов он оканчивается на /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 не ответила: %2. Проверьте её адрес, ключ и модель в разделе «Настройки → Обработка».</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>входящий</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>исходящий</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>этот телефон</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>другое приложение</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Если %1, то %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> и </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлов:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>расшифровка</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>запрос к модели</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n расшифровка выполняется</numerusform>
            <numerusform>%n расшифровки выполняются</numerusform>
            <numerusform>%n расшифровок выполняется</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n ответ готовится</numerusform>
            <numerusform>%n ответа готовятся</numerusform>
            <numerusform>%n ответов готовится</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Требуется модуль «%1», который не запустился</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Требуется модуль «%1», который не установлен</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Требуется модуль «%1», который не работает</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Не удалось запустить</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Модуля «%1» нет</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Суфлёр выключен. Настройки → Суфлёр.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Здесь нет распознавателя, который может слушать, пока кто-то говорит. Настройки → Расшифровка.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Нечего запускать. Настройки → Суфлёр — добавьте ассистента.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Ждём, пока звонок примут.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>Прослушивание: %1, запросы к моделям: %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (оценка)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Месячный лимит на модели исчерпан. Слова продолжают поступать, но подсказки остановлены.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Месячный лимит на распознаватели исчерпан. Этот суфлёр остановился в конце последней реплики.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Распознаватель не начал слушать. Проверьте его адрес для суфлёра и модель в разделе «Настройки → Расшифровка».</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Распознаватель, указанный в этом промпте, сейчас не может слушать: он выключен или не умеет слушать, пока кто-то говорит. Выберите в промпте другой, в разделе «Настройки → Суфлёр».</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Здесь нет распознавателя, который может слушать во время разговора. Добавьте его в разделе «Настройки → Расшифровка».</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Сначала нужно предупредить собеседника. Начните запись этого разговора или измените то, что сказано о согласии в разделе «Настройки → Запись».</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>В этот раз подсказки не пришло. Слова продолжают поступать.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Этого разговора больше нет в библиотеке. Выберите другой.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>В этом файле нет звука, который телефон может прочитать. Поддерживаются mp3 и wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Один общий канал, поэтому суфлёр слышит всё как речь собеседника.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Сказано</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [пропущено %1 с]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Ответы</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Ключ для %1 не удалось сохранить в связке ключей, поэтому у сервиса нет ключа.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (на вашем компьютере)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (на вашем компьютере)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (на вашем компьютере)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>Совместимый с OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Совместимый с OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Запрос…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Ответил: доступна %n модель.</numerusform>
            <numerusform>Ответил: доступны %n модели.</numerusform>
            <numerusform>Ответил: доступно %n моделей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Ответил. У этого распознавателя нет моделей для выбора.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Ответил. Список моделей он не сообщает — введите название.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Ответа нет.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отказ: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Разговоры %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Собеседник</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Тревожные признаки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>входящий</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>исходящий</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Код — это строчные латинские буквы, цифры и дефисы: sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Этот код уже занят другим элементом списка.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Факт запуска приложения, версия и язык интерфейса</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Версия операционной системы, региональные настройки, страна и часовой пояс</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Счётчики звонков и захваченных разговоров</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Производитель и версия подключённой АТС, но никогда не её адрес</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Сколько шагов обзора выполнено и выбранная компоновка</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Номера, которые вы набирали или с которых вам звонили</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Учётные записи, пароли и всё из связки ключей</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Контакты, разговоры, расшифровки и записи</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Всё, что вы вводили, и любые личные данные на этом компьютере</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Каждая установка создаёт для себя один случайный идентификатор, чтобы отчёты от одной и той же копии программы можно было узнать как отчёты одного источника. Он не выводится ни из чего, что касается вас или вашего компьютера, и никого не называет — но поскольку он постоянный, отчёты с ним можно связать друг с другом. Поэтому они псевдонимные, а не анонимные, и мы предпочитаем сказать об этом прямо, чем назвать их анонимными и ошибиться.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Основание базового отчёта — законный интерес: знание того, какие версии используются, позволяет исправлению дойти до тех, кому оно нужно. Всё, что добавляет расширенный отчёт, отправляется потому, что вы это выбрали, и изменить это здесь можно в любое время.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Конец журнала, около %1 КБ, и последний отчёт о сбое, %2 КБ</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Конец журнала, около %1 КБ</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Пока нет — на уведомление ещё не ответили.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Принято: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ни один узел его не принял.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Спасибо — ваше сообщение отправлено.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Сейчас сообщение отправить не удалось. Ничего не потеряно — попробуйте ещё раз чуть позже.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Решает распознаватель</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>После паузы</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Только по моей просьбе</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Заполнителя {{%1}} не существует. Доступные перечислены под полем.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (копия)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>вживую</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Распознаватель не настроен, или выбранный выключен. Настройки → Расшифровка.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Звука этого разговора здесь больше нет, поэтому отправлять нечего.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Не удалось поставить в очередь. Возможно, база данных записей недоступна для записи.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Собеседник</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Распознаватель</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 не удалось расшифровать этот разговор: %2. Проверьте его адрес, ключ и модель в разделе «Настройки → Расшифровка».</translation>
    </message>
</context>
</TS>
