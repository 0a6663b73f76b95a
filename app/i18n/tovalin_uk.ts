<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Не вдалося запустити телефон.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Усі подробиці — у %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>У двох словах</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Теми</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Згадано</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тривожні ознаки</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>будь-який із них</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Лише якщо виконано всі ці умови</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Що</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Як</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Який</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Скільки</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Видалити цю умову</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Додати умову</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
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
        <translation>Увімкнено</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>розшифрувати</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>запитати модель</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>додати тег</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>зупинитися й не виконувати інших правил</translation>
    </message>
    <message>
        <source>is</source>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>не дорівнює</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>містить</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>щонайменше</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>щонайбільше</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>є</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>категорія</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>теги</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>тривожні ознаки</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>напрямок</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>обліковий запис</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>тривалість у секундах</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>мова розмови</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>година початку</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>звідки вона надійшла</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Вхідний дзвінок · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Вхідний дзвінок</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Відхилити</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Запис: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Повідомте співрозмовників, що ви ведете запис. Цей телефон не може оповістити їх замість вас.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>З’єднано</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>З’єднання…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Від’єднання…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не з’єднано</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>free</source>
        <translation>вільна</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>дзвонить</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>розмовляє</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>лінію не зареєстровано</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>запит до АТС</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>на АТС немає такого номера</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>АТС не повідомлятиме стан цієї лінії</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>АТС не відповідає</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Сервер відхилив це ім’я користувача або пароль.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Сервер відмовив цьому обліковому запису. Перевірте пароль і чи дозволено цьому обліковому запису реєструватися звідси.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Сервер не знає цього облікового запису.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Не вдалося зв’язатися із сервером. Перевірте адресу, порт і мережу.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Не вдалося знайти цю адресу сервера. Перевірте, чи немає в ній помилок.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Сервер тимчасово недоступний.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Не вдалося перевірити сертифікат сервера. Якщо адміністратор сервера створив його сам, зніміть позначку «Перевіряти сертифікат» у налаштуваннях сервера.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Деякі з цих налаштувань недійсні.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Не вдалося прочитати пароль цього облікового запису зі сховища ключів. Розблокуйте його та з’єднайтеся знову.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Сервер відхилив з’єднання з невідомої причини.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (і ще %n обліковий запис)</numerusform>
            <numerusform>%1: %2 (і ще %n облікові записи)</numerusform>
            <numerusform>%1: %2 (і ще %n облікових записів)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Лінія %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Виклик…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Дзвонить…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Вхідний дзвінок</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>На утриманні</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Вас утримують</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>У конференції</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Розмова</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Переведено</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Зайнято</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Відхилено</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Прийнято деінде</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Немає відповіді</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Пропущений дзвінок</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Такого номера тут немає</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Немає спільного аудіоформату</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Сервер не зміг з’єднати</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Не вдалося додзвонитися</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Немає мікрофона чи динаміків</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Не вдалося здійснити</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Дзвінок завершено</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 — зайнято. Ви знову в розмові.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Номера %1 немає. Ви знову в розмові.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 не відповідає. Ви знову в розмові.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Ваш сервер так і не повідомив, що сталося з цим переведенням, — це збій на його боці. Дзвінок повернуто вам, але переведення ще може відбутися.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Переведення не вдалося. Ви знову в розмові.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>очікування лінії</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>наступна спроба через %n секунду</numerusform>
            <numerusform>наступна спроба через %n секунди</numerusform>
            <numerusform>наступна спроба через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Спроба %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Немає мережі</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Очікування розблокування сховища ключів</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Виявлено розмову</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Завжди записувати цю програму</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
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
        <translation>Зателефонувати</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Дзвінок приймають на банері, а керують ним з області сповіщень.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Дзвінок приймають і керують ним на смузі біля краю екрана.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Дзвінок приймають і керують ним у вікні телефону.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Виклик через %n с…</numerusform>
            <numerusform>Виклик через %n с…</numerusform>
            <numerusform>Виклик через %n с…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Не турбувати — вхідні дзвінки відхиляються</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Вимкнути</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>«%1» не може бути лімітом. Введіть число, більше за 0, або залиште поле порожнім, щоб ліміту не було; ліміт залишається без змін.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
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
        <translation>Додати до меню?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Цей телефон — один файл, і стільниця не запустить його подвійним клацанням. Пункт у меню програм дає змогу знайти його там само, де й інші програми.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Це можна змінити пізніше в налаштуваннях, у розділі «Запуск».</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Шлях скопійовано в буфер обміну</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Цього місяця нічого не оброблено.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Ліміт досягнуто, тож правила зупинено до початку наступного місяця. Ви й далі можете надсилати запити самі.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Головне вікно, налаштування, значки тощо</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Кнопки біля панелі набору та індикатори на них</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захоплення</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Запис розмови, що відбувається в іншій програмі</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Трасування SIP, статистика медіа та лічильники</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Адресна книга</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Інтеграція</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Локальний API і вебхуки</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Сховище медіа</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Бібліотека розмов і термін їх зберігання</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Промпти й правила, що їх запускають</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Прослуховування поточної розмови та підказки</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Запис дзвінків і повідомлення про це співрозмовника</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, облікові записи, дзвінки, панель набору та історія дзвінків</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Локальна база даних</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>База даних, що слугує локальним сховищем</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Довідники</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Категорії, теги й тривожні ознаки — коди, на які посилається все інше</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Розпізнавачі, черга, що ними керує, і розшифровки, які вони створюють</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Інтерфейс у браузері</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Деякі функції в локальному браузері</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>У цьому вікні немає панелі набору. Модуль, що її показує, вимкнено.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Адреса для розшифровок</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Наприклад: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Адреса для суфлера</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Якщо поле порожнє, адресу виводять з адреси поруч.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Для суфлера це поле треба заповнити.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Модель для розшифровок</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ця модель повертає слова без часових позначок: розшифровку можна прочитати, але її не поділено на рядки й під час відтворення нічого не підсвічується.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Модель для суфлера</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Якщо поле порожнє, назву моделі не надсилають. Цей постачальник публікує %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Якщо поле порожнє, назву моделі не надсилають.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Типовий для розшифровок</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Зробити типовим</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Типовий для суфлера</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Сховати розширені налаштування</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Розширені налаштування</translation>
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
        <translation>Ліміт відповіді</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Ліміт контексту</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Одночасні запити</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Ліміт вивантаження</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Ліміт тривалості</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Пауза між репліками</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Режим роботи</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Запитувати JSON як параметр</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Запитувати час кожного слова</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Надсилати дві сторони окремо</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Визначати, хто говорить</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Писати числа цифрами</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Адреса операцій</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Завершувати репліку через</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Об’єднувати короткі репліки протягом</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Найдовша репліка</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Наскільки модель може змінювати формулювання. Нуль дає однакову відповідь на ту саму розмову щоразу — саме це потрібно для підсумку, який хтось може перевіряти. Залиште поле порожнім для моделі, яка цього параметра не приймає.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Найбільший обсяг, який модель може написати в одній відповіді. Залиште поле порожнім, якщо модель має вирішувати сама.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Найбільший обсяг, який модель може написати в одній відповіді. Цей провайдер його вимагає, тож поле не можна залишити порожнім.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Скільки, на думку цього телефону, модель може прочитати за раз. Моделі це не повідомляється: до цього обсягу стискається довга розмова.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Скільки запитів цей телефон може виконувати одночасно.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Найбільший файл, який надсилатиме цей телефон, у байтах. Більший запис буде відхилено ще до вивантаження, а не після.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Найдовший запис, який надсилатиме цей телефон, у секундах. Нуль означає, що телефон визначить це сам: деякі моделі мають власний ліміт, а довший запис надсилається частинами.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Це параметр самого телефону. Якщо розпізнавач повертає слова з позначкою мовця, але без реплік, хтось має вирішити, яка тиша завершує репліку, — це й є те число, у мілісекундах.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Власна назва провайдера для того, наскільки ретельно працювати. Залиште поле порожнім, щоб використати те, що задано в обліковому записі.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>За ними розшифровка йде слідом за звуком. Без них рядок усе одно можна прочитати, але під час відтворення нічого не підсвічується.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>У дзвінку, записаному тут, двоє людей звучать у двох каналах, і саме їх розділення підказує розпізнавачу, хто що сказав. Вимкніть це для сервера, який стверджує, що вміє це робити, але не вміє.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Хто сказав який рядок. Якщо дві сторони вже надходять двома каналами, це називає людей усередині одного з них.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Суми, дати й номери телефонів повертаються записаними цифрами, а не словами, як їх вимовили. Вимкніть, щоб зберегти кожне слово так, як його сказали.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Лише для IAM-токена особистого облікового запису, який не належить жодному каталогу. API-ключ сервісного облікового запису вже містить свій каталог, тож це поле може лишатися порожнім. Якщо його задано, назву моделі без каталогу доповнюють ним.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Куди звертаються щодо переданого розпізнавання, доки його не завершено. Власна адреса Yandex, якщо у вашому розгортанні немає іншої.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Якщо стільки часу немає нових слів, суфлер завершує репліку: це єдина межа для розпізнавача, який не позначає власних меж, і запобіжник для того, що позначає їх, а потім зупиняється. Якщо поле порожнє, діє власне коротше типове значення суфлера.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Деякі розпізнавачі розбивають одне речення на кілька коротких реплік. Коротка репліка чекає стільки часу, чи не належить до неї наступна, і дві показуються як одна. Якщо поле порожнє, кожна показується одразу, щойно надходить.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Розпізнавач, що сам визначає фрази, може злити докупи кілька хвилин зустрічі. Після такої кількості слів суфлер завершує репліку на наступній паузі. Якщо поле порожнє, суфлер чекає на розпізнавач скільки завгодно.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регіон</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 не приймає цього параметра, тож нічого не надсилається.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Дволітерний код мови за ISO 639-1. Залиште поле порожнім, і розпізнавач визначить мову сам — це правильно, хіба що ваші дзвінки ведуться мовою, яку він постійно чує неправильно.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Одна пара «назва = значення» на рядок — наприклад, top_p = 0.9, — передається моделі як є. Залиште поле порожнім, якщо сервер, яким ви користуєтеся, нічого такого не документує.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Одна пара «назва = значення» на рядок — наприклад, vad_filter = true, — передається розпізнавачу як є. Залиште поле порожнім, якщо сервер, яким ви користуєтеся, нічого такого не документує.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Очікування, хвилин</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Залиште поле порожнім, і час очікування визначатиметься за тривалістю кожного запису — так і варто робити майже в кожному встановленні. Задайте його, якщо знаєте, що ваш комп’ютер повільніший.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Ціна за хвилину</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Скільки цей розпізнавач бере за хвилину живого звуку, за його власним прейскурантом. Суфлер показує, скільки коштував сеанс, і зупиняється на місячній межі, заданій у розділі «Суфлер»; якщо тут нічого немає, він повідомляє, що сума приблизна, замість того щоб її показувати.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Ціна вхідних, за мільйон</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Ціна вихідних, за мільйон</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Залиште ці поля порожніми для моделі на вашому комп’ютері: її робота нічого не коштує, і підсумок витрат за місяць так і покаже. Ціни — власні ціни провайдера: скопіюйте їх з його прейскуранту.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Цього місяця: токенів — %1, за %n запит, безкоштовно.</numerusform>
            <numerusform>Цього місяця: токенів — %1, за %n запити, безкоштовно.</numerusform>
            <numerusform>Цього місяця: токенів — %1, за %n запитів, безкоштовно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Цього місяця: %1, за %n запит.</numerusform>
            <numerusform>Цього місяця: %1, за %n запити.</numerusform>
            <numerusform>Цього місяця: %1, за %n запитів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Дзвонить %1. Вихід відхилить дзвінок.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Ви розмовляєте з %1. Вихід завершить дзвінок.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Триває захоплення: %1. Вихід зупинить запис.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Вийти з телефону?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ще немає з’єднання, тож цей дзвінок не вдалося здійснити.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Немає увімкненої лінії, з якої можна зателефонувати.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>На цій клавіші немає номера.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Триває стільки дзвінків, скільки витримує цей телефон.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Цей дзвінок не вдалося здійснити.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Диск заповнено: запис зупинено. Записане збережено в бібліотеці.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Запис не вдалося почати.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Запис не ведеться: на диску вільно %1, а для запису потрібно більше ніж %2. Звільніть місце або зменште поріг вільного місця на диску в Налаштуваннях.</translation>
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
        <translation>Копіювати номер</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модулі</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Історія дзвінків</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Дзвінки та керування ними</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Облікові записи</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Новий дзвінок</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Завершення дзвінка</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Зміна стану дзвінка</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ця збірка не має адреси оновлень, тому ніколи їх не шукає. Збірки, опубліковані на вебсайті, її мають.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Пошук…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>У вас найновіша версія.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Доступна версія %1. Нічого не завантажується, доки ви не попросите.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Доступна версія %1. Цю копію встановлено з пакунка, тож нову встановлюють так само.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Завантаження версії %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Версія %1 готова. Телефон закриється й запуститься знову.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Жоден сервер оновлень не відповів.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ще не перевірялося.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Вебсайт: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Документація: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Країна</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Не вказано</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Це допомагає нам вибрати найкращий сервер оновлень і відкриває доступ до мовних і голосових сервісів, розміщених у вашій країні.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Цей комп’ютер у мережі, отже, недосяжні саме сервери. Можливо, допоможе вказати вище, у якій країні перебуває цей телефон: ближче до вас може бути інший сервер.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Остання перевірка: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Отримати пакунок</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Встановити й перезапустити</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Нову версію завантажено. Встановлення перезапускає телефон, тож вона чекає на вас: натисніть кнопку вище, коли нічого не відбувається.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Що змінилося</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Шукати оновлення автоматично</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Раз на день і невдовзі після запуску телефону. Телефон запитує в сервера один невеликий файл, і нічого не завантажується й не встановлюється без вашої згоди.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрія</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Надсилання звіту…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Надіслати телеметрію зараз</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Зворотний зв’язок</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Адреса для відповіді</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Обидва поля необов’язкові. Без адреси вам не зможуть відповісти.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Долучити журнал</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Надсилання…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Зібрано з використанням</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Кожен компонент використовується за ліцензією, зазначеною поруч. Якщо компонент пропонує кілька ліцензій, обрано ту, що названа.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Компонування</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>У кожному компонуванні ті самі вікна; відрізняється лише їхнє розташування. Щоб змінити компонування, телефон закривається й відкривається знову.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Застосувати й перезапустити телефон</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Не під час дзвінка.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Змінити компонування?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Телефон закриється й відкриється знову з компонуванням «%1». Жодне ваше налаштування не загубиться.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Смуга розташовується вздовж верхнього краю цього дисплея.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Лише інтерфейс. Мова, якою розмовляють у дзвінку, — окреме налаштування, воно пов’язане з розшифровками.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Обидва діють одразу — і під час дзвінка, і поза ним.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Зображення на кнопках дзвінка. Справа смаку: обидва варіанти товщини — ті самі малюнки, а розмір змінює лише те, наскільки великими їх намальовано, а не сам малюнок.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Картка дзвінка</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Картка може показувати, що вона чує, в обох напрямках.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Вхідні дзвінки</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Лише коли телефон ще не перед вами. Мелодія дзвінка й колір значка — це сам телефон, а не сповіщення, і вони спрацьовують незалежно від цього налаштування.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Після дзвінка</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Завершений дзвінок одразу зникає, і клавіатура відразу повертається.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Завершений дзвінок лишається на екрані %n секунду — досить, щоб прочитати, чим він завершився, — а потім повертається клавіатура.</numerusform>
            <numerusform>Завершений дзвінок лишається на екрані %n секунди — досить, щоб прочитати, чим він завершився, — а потім повертається клавіатура.</numerusform>
            <numerusform>Завершений дзвінок лишається на екрані %n секунд — досить, щоб прочитати, чим він завершився, — а потім повертається клавіатура.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Ім’я (необов’язково)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Сховати налаштування сервера</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Налаштування сервера</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Користувач для автентифікації</translation>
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
        <translation>Перевіряти сертифікат</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Знімайте позначку лише для сервера, адміністратор якого створив сертифікат сам. З’єднання залишається зашифрованим, але будь-хто між вами й сервером зможе видати себе за нього.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Шифрування дзвінків</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Шифрує звук дзвінків цього облікового запису (SRTP). «Обов’язково» відхиляє дзвінок, який сервер не шифруватиме.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Вихідний проксі</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Реєстратор</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Перереєстрація, секунд</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Тони клавіатури</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Прийняття дзвінків</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Приймати автоматично</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Спершу дзвонити, секунд</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Від 1 до %1 секунд. Залиште затримку порожньою, щоб приймати одразу, без дзвінка. Дзвінок, що надходить, коли ви вже розмовляєте, завжди дзвонить і чекає на вас.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Видалити цей обліковий запис?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 буде видалено, а його пароль прибрано з місця, де цей телефон його зберігав. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Почати спочатку?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Усі категорії, теги, тривожні ознаки й інструкції зникнуть — і написані вами, і змінені вами, — а їхнє місце займуть ті, що постачалися з програмою. Те, до яких категорій уже віднесено ваші розмови, якими тегами й тривожними ознаками їх позначено, не зміниться, але доданих вами кодів у списках більше не буде. Відновлення не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Видалити цей елемент?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Розмови вже мають %1, тож елемент буде приховано, а не викинуто: його більше не пропонують і не передають моделям, а розмови, що його мають, і далі його показують. Увімкніть «Показати видалені», щоб знайти його знову.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 буде видалено. На нього ще ніщо не посилається, тож більше нічого не зміниться. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Усі промпти й правила зникнуть — і написані вами, і змінені вами, — а їхнє місце займуть ті, що постачалися з програмою. Ваші мовні моделі, довідники й усе, що моделі вже написали, залишаться без змін. Відновлення не можна скасувати.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Підпис</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Показувати, чи зайнята ця лінія</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Спершу виберіть лінію: телефон запитує про цей номер АТС цієї лінії, тож має знати, якої саме.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Видалити цю кнопку?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Кнопку й те, що вона відстежує, буде видалено. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Очистити журнал?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Усе записане досі зникне, і повернути його не вдасться. Якщо очистити журнал перед відтворенням проблеми, файл легко читати; якщо після — ви викинете докази.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Вимкнути «%1»?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ці модулі залежать від нього й вимкнуться разом із ним: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ці модулі працюватимуть далі, але без нього вмітимуть менше: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Те, що вони вже зберегли, залишиться на місці. Якщо знову їх увімкнути, усе повернеться.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Видалити цей промпт?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 буде видалено. Він постачався з програмою і не повернеться — якщо ви лише хочете прибрати його з дороги, краще вимкніть його. Те, що він уже написав, буде збережено. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 буде видалено. Те, що він уже написав, буде збережено. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Видалити цей розпізнавач?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Видалити цю модель?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 буде видалено, а його ключ прибрано з місця, де цей телефон його зберігав. Створені ним розшифровки буде збережено. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 буде видалено, а її ключ прибрано з місця, де цей телефон його зберігав. Те, що вона вже написала, буде збережено. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Видалити це правило?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 буде видалено. Воно постачалося з програмою і не повернеться — якщо ви лише хочете, щоб воно не спрацьовувало, краще вимкніть його. Розмови, до яких його вже застосовано, збережуть результат. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 буде видалено. Розмови, до яких його вже застосовано, збережуть результат. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Скасувати дію</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Зберігається у сховищі ключів цього комп’ютера, ніколи у файлі налаштувань.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Це робоче середовище не має сховища ключів, тож дані зберігаються в зашифрованому файлі на цьому комп’ютері. Його не прочитає інший комп’ютер чи інше встановлення, — але сховище ключів усе ж безпечніше, бо його можна заблокувати.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Системне сховище ключів заблоковано, тож зберегти не вдається. Розблокуйте його й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Збережене на цьому комп’ютері неможливо прочитати: його записало інше встановлення. Введіть його ще раз, щоб зберегти заново.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>На цьому комп’ютері немає де це зберігати, тож зберегти не вдається. Доведеться вводити щоразу.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Прийняти дзвінок</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Утримати або продовжити</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Показати або сховати телефон</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Вивести телефон на передній план</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Нічого</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Банер біля області сповіщень</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класична</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Дзвоник</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>М’яка</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифрова</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Наполеглива</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 більше немає, тож телефон дзвонить власним звуком. Виберіть файл знову або одну з п’яти мелодій.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 — це тека, а не звук.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Не вдається прочитати %1 — перевірте, кому дозволено його відкривати.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 — не файл WAV. Телефон відтворює WAV; MP3 чи M4A спершу треба перетворити.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 — файл WAV, який телефон не може відтворити. Він відтворює 16-бітні WAV або WAV телефонної якості, моно чи стерео, з будь-якою частотою дискретизації.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>У %1 немає звуку.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Цей сеанс робочого середовища не дає програмі перехоплювати клавіші від решти системи, тож це працює лише тоді, коли телефон у фокусі.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Інша програма вже використовує це сполучення. Виберіть інше.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>На цій клавіатурі немає такої клавіші.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Утримуйте також Ctrl, Alt або Super — окрему клавішу ви більше не зможете друкувати.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ця клавіатура не може створити такого сполучення.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Завжди</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n рік</numerusform>
            <numerusform>%n роки</numerusform>
            <numerusform>%n років</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n місяць</numerusform>
            <numerusform>%n місяці</numerusform>
            <numerusform>%n місяців</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Відповідати «зайнято»</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Дзвонити про другий дзвінок</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ліміту</translation>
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
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Запитувати щодо кожного дзвінка</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Кожен дзвінок</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Вибрані лінії</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Оповіщення</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Сигнал кожні кілька секунд</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Я маю їхню згоду</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Зовсім нічого</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Суцільні</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контурні</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Два рівні</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Рухомі стовпчики</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Хвиля</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Полярне сяйво</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Ореол</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Стійки</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Лише помилки</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Помилки й попередження</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Докладний</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Усе, разом із повідомленнями SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожній</translation>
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
        <translation>Як на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обов’язково</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Якщо сервер підтримує</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Для цього облікового запису потрібне ім’я користувача.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Для цього облікового запису потрібна адреса сервера.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Порт — це число від 1 до 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Перереєстрація відбувається з інтервалом від 30 секунд до 24 годин.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Розриви рядків, табуляції та інші керівні символи не можуть входити до облікового запису.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Аудіопотік</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Як повідомлення SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>В аудіопотоці (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Вимкнеться, коли завершиться дзвінок на ній</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не використовується</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не з’єднано</translation>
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
            <numerusform>%1 · %2 кГц · %n канали</numerusform>
            <numerusform>%1 · %2 кГц · %n каналів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 кГц</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системний типовий</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не під’єднано)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n зміна набуде чинності, коли завершаться ваші дзвінки.</numerusform>
            <numerusform>%n зміни наберуть чинності, коли завершаться ваші дзвінки.</numerusform>
            <numerusform>%n змін наберуть чинності, коли завершаться ваші дзвінки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n зміна набуде чинності з наступного дзвінка.</numerusform>
            <numerusform>%n зміни наберуть чинності з наступного дзвінка.</numerusform>
            <numerusform>%n змін наберуть чинності з наступного дзвінка.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n зміна набуде чинності під час наступного запуску програми.</numerusform>
            <numerusform>%n зміни наберуть чинності під час наступного запуску програми.</numerusform>
            <numerusform>%n змін наберуть чинності під час наступного запуску програми.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Користувач для автентифікації</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Реєстратор</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Вихідний проксі</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1: довше за 256 байтів.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Реєстратор — це ім’я хоста, наприклад sip.example.com, або IP-адреса, з портом після двокрапки, якщо ви його вказуєте.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Вихідний проксі — це ім’я хоста або IP-адреса з необов’язковим портом, або його адреса sip:.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Адреса сервера — це ім’я хоста, наприклад sip.example.com, або IP-адреса, і нічого більше.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Немає мережі</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Лишається на старому сервері, доки сховище ключів не розблоковано й старий пароль не стерто</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Дзвінки</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Захоплення інших програм</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Зворотний зв’язок</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Додати обліковий запис</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Обліковий запис — це лінія SIP, яку надав ваш провайдер або ваша компанія: сервер, ім’я користувача й пароль. Доки жодну лінію не зареєстровано, телефон не може ні телефонувати, ні приймати дзвінки, і всі кроки нижче чекають на це. Налаштування, розділ «Облікові записи».</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Натисніть «Додати» вгорі цієї сторінки й заповніть сервер, ім’я користувача та пароль. Крапка біля лінії стає зеленою, щойно лінію зареєстровано; якщо ні, на лінії показано відповідь сервера.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Зателефонувати</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Один вихідний дзвінок підтверджує одразу три речі: що обліковий запис зареєстровано, що використовується саме той мікрофон, який ви мали на увазі, і що співрозмовник вас чує.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Введіть або вставте номер у поле вгорі телефону — найнадійніше в повному міжнародному форматі — і натисніть зелену клавішу. На картці, що замінює клавіатуру, дзвінок утримують, вимикають мікрофон, переводять і завершують.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Прийняти дзвінок</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Вхідний дзвінок пропонується на картці з іменем абонента. Коли вікно не перед вами, та сама пропозиція надходить як сповіщення з кнопкою «Прийняти».</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Тут нічого не треба налаштовувати. Варто налаштувати, як телефон повідомляє про дзвінок — сповіщенням, виведенням вікна на передній план або ніяк, — на сторінці «Вигляд», у розділі «Вхідні дзвінки».</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Записати дзвінок</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Запис — це те, з чим працює решта цього списку: його розшифровують, підсумовують, позначають тегами й шукають у ньому. Налаштування, розділ «Запис».</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Натисніть «Записати» на картці поточного дзвінка. Перший елемент керування на тій сторінці визначає, що відбувається без запиту, — кожен дзвінок, запитання щодо кожного або лише вибрані вами лінії, — а решта сторінки задає, що повідомляють співрозмовнику перед початком запису.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Увімкнути захоплення</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Розмови в Zoom, Teams чи браузері — не дзвінки цього телефону, але він однаково може їх записувати: звук, який відтворює комп’ютер, в одному каналі, ваш мікрофон — в іншому. Ніщо інше на тій сторінці не діє, доки це не ввімкнено. Налаштування, розділ «Захоплення».</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Поставте позначку «Дозволити захоплення звуку». Під нею: чи починається захоплення саме, скільки секунд до початку зберігається і які програми ніколи не записуються.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Захопити розмову</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Захоплену розмову зберігають, розшифровують і обробляють так само, як власний дзвінок цього телефону. Звук гірший, бо його збирають із двох пристроїв операційної системи, а не беруть зсередини дзвінка.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Почніть зустріч в іншій програмі. Захоплення може початися саме або чекати на «Записати» на смузі під панеллю набору. Під час роботи смуга показує обидва канали, тож ви бачите, як надходить кожна сторона.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Дати розмові назву</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Захоплену розмову записано під назвою програми, у якій її почуто, а це нічого не каже про її зміст. Саме назву згодом показують список і пошук.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Відкрийте вікно записів, знайдіть розмову й натисніть «Перейменувати» в її рядку. Введене вами замінює назву програми, а не стоїть поруч із нею.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Додати розпізнавач</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Розпізнавач перетворює записане мовлення на текст. Він може працювати на цьому комп’ютері або у вашій власній мережі — тоді звук лишається там, де є, — або бути сервісом деінде. Налаштування, розділ «Розшифровка».</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Додайте його на тій сторінці: тип, адресу й, для сервісу, ключ. «Перевірити» показує, чи він відповідає, перш ніж ви на нього покладетеся. Мова розмов у дзвінках — окреме налаштування, незалежне від мови інтерфейсу.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Розшифрувати розмову</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Розшифровку читає поле пошуку, і саме її отримує мовна модель. Без неї запис можна лише прослухати.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Відкрийте розмову у вікні записів і натисніть «Розшифрувати» або налаштуйте розшифрування кожного запису, щойно він надходить. Це триває хвилини, а не секунди, а смуга над списком показує, що виконується.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Дозволити підказки суфлера</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Одна позначка визначає, чи можна взагалі запустити суфлера, і ніщо інше на тій сторінці не діє, доки її не поставлено. Це окрема позначка, бо суфлер надсилає сказане співрозмовником розпізнавачу одразу під час мовлення, і за це стягують плату щохвилини. Налаштування, розділ «Суфлер».</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Поставте позначку «Дозволити використання суфлера». Під нею: який розпізнавач слухає, яку модель запитують і скільки кожен із них може витратити за місяць.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Запустити суфлера</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Суфлер слухає дзвінок під час розмови й записує сказане, кожну сторону в окремому стовпці. Якщо промпт щось запитує в моделі, відповідь з’являється поруч зі словами — саме тому його варто тримати відкритим під час співбесіди чи складної розмови.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Натисніть «Почати» у вікні суфлера під час дзвінка. Він неактивний, доки немає розмови, розпізнавача, який може слухати, і промпту, що каже, що робити з почутим, а вікно повідомляє, чого з цього бракує.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Додати модель</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Мовна модель читає розшифровку й пише, чим закінчилася розмова: підсумок, доручення, обговорені теми й усе, на що варто подивитися ще раз. Налаштування, розділ «Обробка».</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Додайте модель так само, як розпізнавач, і встановіть межу її витрат. Те, що в неї запитують, — це промпт, і промпти, що постачаються з цим телефоном, — на тій самій сторінці.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Обробити розшифровку</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Написане моделлю зберігається поруч із записом, його можна читати, копіювати й експортувати. Саме завдяки цьому довгу розмову варто відкрити й через рік.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Відкрийте розмову з розшифровкою, натисніть кнопку ШІ над нею й виберіть промпт — або налаштуйте це для кожної завершеної розшифровки. Відповіді стоять у тому самому списку, що й розшифровка.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Шукати сказане</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Поле над списком шукає в розшифровках, а також в іменах і номерах, тож слова, яке хтось сказав у березні, досить, щоб знайти дзвінок, у якому його сказано.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Вводьте в поле над списком. Елементи керування поруч звужують решту — за типом, періодом, категорією та міткою — і діють разом із пошуком, а не замість нього.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Експортувати запис</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Розмову можна зберегти як аудіофайл, щоб переслати або зберігати там, де цей телефон нею не керує. Копія в списку лишається на місці, і правила зберігання й далі до неї застосовуються.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Відкрийте розмову, натисніть «Зберегти копію» у програвачі й виберіть, куди покласти файл.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Експортувати підсумок</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Написане моделлю можна зберегти окремим файлом. Зазвичай саме його й пересилають, а не запис.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Відкрийте потрібну відповідь поруч із розшифровкою й натисніть «Зберегти як». Записується текст точно в тому вигляді, у якому він на екрані.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Запускати разом із комп’ютером</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Телефон, який не запущено, не дзвонить. Автозапуск запускає його, коли ви входите в систему, і він може запускатися без вікна, в області сповіщень. Налаштування, розділ «Запуск».</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Поставте позначку «Запускати телефон, коли я входжу в систему», а також другу, якщо він має з’являтися без вікна. Більше нічого в комп’ютері не змінюється.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Оновлювати вчасно</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Телефон раз на день перевіряє, чи є нова версія, і повідомляє, якщо є. Нічого не завантажується й не встановлюється, доки ви не скажете. Налаштування, розділ «Про програму».</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Позначка — у розділі «Оновлення» на сторінці «Про програму», поруч із версією та кнопкою, що перевіряє негайно.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Надсилати розширений звіт</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Розширений звіт додає, скільки дзвінків і захоплень опрацював цей телефон і на АТС якого типу він реєструється. У ньому немає жодного номера, імені чи сказаного. Саме з нього ми дізнаємося, які системи підтримувати й далі. Налаштування, розділ «Про програму».</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Три рівні — на тій сторінці, поруч із повним переліком того, що надсилає кожен. Це можна змінити будь-коли, в обидва боки.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Розкажіть, що ви думаєте</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Що не так, чого бракує і що вам заважало — це дійде до людей, які створюють телефон. Це найкоротший шлях від вади до виправлення.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Форма — унизу сторінки «Про програму»: тема, повідомлення й, якщо хочете відповіді, адреса. Разом із ними надсилаються версія й тип системи, а журнал — лише якщо ви його долучите.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Увімкнути «%1»</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Модуль «%1» вимкнено, тож ніщо в цій групі не діє й нічого з неї не враховано вище. Налаштування, розділ «Модулі».</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Поставте позначку на сторінці «Модулі». Це діє одразу — телефон не треба перезапускати, — і пов’язані кроки з’являться тут.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документація</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Перейти на сайт %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Огляд</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>Виконано: %n</numerusform>
            <numerusform>Виконано: %n</numerusform>
            <numerusform>Виконано: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>Лишилося: %n</numerusform>
            <numerusform>Лишилося: %n</numerusform>
            <numerusform>Лишилося: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Усе налаштовано. Тут ніщо не чекає на вас.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Натисніть рядок, щоб прочитати, для чого він, і відкрити місце, де це налаштовують.</translation>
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
        <translation>Працює</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Чекає на інший</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Залежить сам від себе</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Не запустився</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Файлу модуля немає</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модулі</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Усе, що вміє цей телефон, — це один із цих модулів. Вимкнення модуля діє одразу, а те, що він уже зберіг, лишається на місці.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Натисніть клавішу…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Усюди</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Це сполучення вже призначено іншій дії.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Клацніть дію й натисніть сполучення; повторне клацання — або Escape — очищує його. «Усюди» перехоплює сполучення в решти робочого середовища.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Відновити типові</translation>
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
        <translation>Запускати телефон, коли я входжу в систему</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Запускати згорнутим, без вікна</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Телефон, що запускається разом із сеансом, приймає дзвінки з тієї хвилини, як ви сіли за комп’ютер.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Закриття</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Не завершувати роботу телефону, коли вікно закрито</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Закрите вікно — не вимкнений телефон: дзвінки й далі надходять, а значок в області сповіщень повертає вікно. Вимкніть це, і закриття вікна завершуватиме роботу.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Закрите вікно — не вимкнений телефон: дзвінки й далі надходять, а телефон чекає згорнутим на панелі завдань. Вимкніть це, і закриття вікна завершуватиме роботу.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Посилання для дзвінків</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Цей телефон відкриває посилання tel:, callto: і sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Номери телефонів на вебсторінках відкриває %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Ніщо на цьому комп’ютері не відкриває номери телефонів на вебсторінках.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Відкривати посилання для дзвінків цим телефоном</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Телефонувати одразу, без натискання «Зателефонувати»</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Клацнутий номер потрапляє на панель набору й чекає там. Увімкніть це, щоб телефонувати на нього, щойно він надійде.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Меню програм</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Показувати телефон у меню програм</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Пункт запускає цей файл з його поточного місця. Якщо перемістити файл, телефон виправить пункт під час наступного запуску; якщо видалити — робоче середовище перестане його пропонувати.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Який вигляд має мати телефон?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>У кожному компонуванні ті самі вікна — відрізняється лише їхнє розташування.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Це можна змінити будь-коли в налаштуваннях, у розділі «Вигляд».</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Залишити це</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Вибрати це й перезапустити</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Компактне</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Одне вікно</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Два вікна</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Смуга біля краю</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Лише область сповіщень</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Кілька вікон</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Не вдається прочитати базу даних</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Почати спочатку</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Базу даних цього телефону створила інша версія, і ця версія не може її прочитати. Перенести її неможливо.

Початок спочатку створює порожню базу. Базу, створену новішою версією, буде збережено з іншою назвою в %1, щоб та версія могла знову нею користуватися; будь-яку іншу буде спорожнено — разом з усіма контактами й усіма дзвінками в історії, — і цього не можна скасувати. Самих дзвінків це не стосується.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Деякі налаштування не вдалося прочитати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Файл налаштувань не вдалося прочитати повністю: можливо, його пошкоджено або його записала новіша версія телефону. Те, що вдалося прочитати, використовується, а решта — як на новому телефоні.

Файл у попередньому вигляді збережено як %1 у %2. Щоб повернутися до нього, вийдіть із телефону й перейменуйте його на settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Отримати пакунок</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Версія %1 готова до встановлення. Телефон перезапуститься в ній.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Доступна версія %1. Цю збірку встановлено з пакунка, тож нову встановлюють так само.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Дзвінок не вдалося записати до історії</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Не вдалося записати дані телефону, найімовірніше, через те, що диск заповнено. Дзвінок збережено разом із тривалістю та способом завершення, і його буде записано до історії, щойно з’явиться місце.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Не вдалося зберегти налаштування</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Диск, на якому зберігаються налаштування, заповнено. Зміни діють, але ще не збережені: їх буде збережено, щойно з’явиться місце, і втрачено, якщо телефон зупиниться раніше.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Не вдалося записати файл налаштувань. Зміни діють, але ще не збережені: телефон пробує знову кожні кілька секунд, і їх буде втрачено, якщо він зупиниться раніше.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Базу даних цього телефону неможливо прочитати: файл пошкоджено, або це взагалі не база даних.

«Почати спочатку» створює на її місці порожню базу: усі контакти й усі дзвінки в історії зникнуть, і це не можна скасувати. На самі дзвінки це не впливає.</translation>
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
        <translation>Не вдалося запустити звукову підсистему й стек SIP, тож цей телефон не може телефонувати: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Вікна</translation>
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
        <translation>Жодну лінію ще не зареєстровано.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Жоден обліковий запис не ввімкнено, тож немає лінії, з якої можна зателефонувати.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>У цьому рядку немає номера для зворотного дзвінка.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Триває стільки дзвінків, скільки витримує цей телефон.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Облікового запису, з якого мав би йти цей дзвінок, більше немає.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Малі літери, цифри й дефіси. Саме це зберігає все інше, тож змінювати код більше не можна, щойно на нього посилається бодай одна розмова.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Код: %1 — незмінний, бо на нього вже посилаються розмови. Назву вище можна змінювати.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Що повідомляють моделі</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Що це означає</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Надсилається дослівно перед промптом. Очистьте поле — і нічого такого не надсилатиметься; видаліть елемент — і натомість надсилатиметься те, що постачалося з програмою.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Це речення передається моделі разом із назвою, тож напишіть те, що допоможе дати правильну відповідь, а не те, як називається елемент.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важливість</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Що отримує випадок, якщо модель не вкаже інакше.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Видалено</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Видалений елемент більше не пропонується й не передається моделям. Розмови, що вже його мають, і далі його показують.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Цей елемент постачався з програмою, і його назву перекладено. Якщо змінити тут слова, вони стануть вашими й більше не змінюватимуться разом із мовою інтерфейсу.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Надсилається завжди</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Надсилається також у розширеному режимі</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Не надсилається в жодному режимі</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Звітування</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Розширений</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовий</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Що надсилається</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Ця програма надсилає нам невеликий звіт про себе, щоб ми знали, які версії й системи підтримувати й далі. Ось що саме це означає; змінити це можна будь-коли в налаштуваннях, у розділі «Про програму».</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Прочитайте до кінця, щоб продовжити.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Чим стає відповідь. Підсумок в один рядок стоїть у списку розмов поруч з абонентом; категорія визначає, куди віднести розмову; теги й тривожні ознаки потрапляють до своїх довідників і до фільтрів.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Форма відповіді</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Форма визначає, що запитують у моделі й як показують відповідь. Слова, якими запитують, — це рядок «%1» у розділі «Довідники → Інструкції».</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Форма визначає, що запитують у моделі й як показують відповідь. Змініть її — і той самий промпт поверне абзац, список або таблицю.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Надсилати також</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Додається після власних слів форми й речення про мову, у порядку переліку. Напишіть власні інструкції в розділі «Довідники → Інструкції» — «відповідай коротко», «ніколи не називай ціну», — і кожен промпт, де ви їх позначите, їх містить.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Розпізнавач</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Жоден розпізнавач тут не вміє слухати розмову під час неї. Додайте такий у розділі «Розшифровка» й натисніть «Перевірити» — жоден із них не працює, доки не має адреси або ключа.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Коли репліка завершилася</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Шість розпізнавачів повідомляють, де закінчується репліка, а чотири — ні. Власна відповідь розпізнавача, якщо її немає, замінюється паузою, тож саме цей варіант варто залишити.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Розпізнавати й мою сторону</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Другий сеанс на тому самому розпізнавачі, за подвійну ціну. Ваші слова потрапляють у стовпець і в те, що повідомляють моделі, але про них ніколи не запитують.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Роль — ким є модель</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Промпт</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Залиште поле порожнім, і в моделі нічого не запитуватимуть — слова показуються в міру надходження, і платити доведеться лише за розпізнавач.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можна використовувати: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Мова відповіді</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Код мови</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Одна пара «назва = значення» на рядок — наприклад, temperature = 0.7. Вони мають перевагу над параметрами самої моделі лише для цього промпту.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Підсумок в один рядок</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Доручення</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тривожні ознаки</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Теми</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Імена й номери</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Запитання про дзвінок</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Щось своє</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Живий суфлер</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Список справ</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Коди з довідника</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Оцінка з обґрунтуванням</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Критерії, оцінені по одному</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Випадки зі словами й моментом</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Відповідь з обґрунтуванням</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON власної форми</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Мовою розмови</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Мовою цієї програми</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Завжди однією мовою</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Номер або адреса</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Перевести зараз</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Спершу запитати</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Або передати дзвінку, який у вас уже є</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Переведення: %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Переведення: %1</translation>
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
        <translation>Запис. Дзвонить %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Запис %n розмови</numerusform>
            <numerusform>Запис %n розмов</numerusform>
            <numerusform>Запис %n розмов</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Запис: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Захоплення: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Дзвонить %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>На утриманні: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Розмова з %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Телефон вимкнено</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Жодного облікового запису не налаштовано</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Не з’єднано: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>З’єднання…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>З’єднано %n лінію; %1 — ні</numerusform>
            <numerusform>З’єднано %n лінії; %1 — ні</numerusform>
            <numerusform>З’єднано %n ліній; %1 — ні</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>З’єднано %n лінію</numerusform>
            <numerusform>З’єднано %n лінії</numerusform>
            <numerusform>З’єднано %n ліній</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Зупинити захоплення: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Почати захоплення</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Інша програма</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Набрати…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Сховати телефон</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Показати телефон</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Контакти…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Історія дзвінків…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Утримати</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути мікрофон</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продовжити запис</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Призупинити запис</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Перевести…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Об’єднати з %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Об’єднати всі</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Розділити</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершити</translation>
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
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Телефон досі працює</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Дзвінки й далі надходять. Значок тут повертає вікно, а «Налаштування → Запуск» дає змогу це вимкнути.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Відкрити розділ</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Нічого не відкрито. Виберіть розділ зі списку під телефоном.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Нічого не відкрито. Виберіть розділ за допомогою кнопки в кінці вкладок.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Нічого не відкрито. Виберіть розділ у меню телефону в області сповіщень.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Нічого не відкрито. Відкрийте вікно кнопками на телефоні.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Зустріч у %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>низька</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>середня</translation>
    </message>
    <message>
        <source>high</source>
        <translation>висока</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>виконано</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>слабко</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>не виконано</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Мовну модель ще не налаштовано. Додайте її в налаштуваннях, у розділі «Обробка».</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Усі промпти вимкнено. Увімкніть один у налаштуваннях, у розділі «Обробка».</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>відповідь</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Мовна модель</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 відповіла, але не в тому вигляді, якого вимагає цей промпт. Виберіть модель, що вміє відповідати в JSON, у розділі «Налаштування → Обробка».</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Те, що прийшло від %1, не було відповіддю мовної моделі: можливо, адреса веде деінде. Перевірте адресу в розділі «Налаштування → Обробка»; у більшості сервісів вона закінчується на /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 не відповіла: %2. Перевірте її адресу, ключ і модель у розділі «Налаштування → Обробка».</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>вхідний</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>вихідний</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>цей телефон</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>інша програма</translation>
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
        <translation>Якщо %1, то %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> і </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Шукати в:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлу:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>розшифрування</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>запит до моделі</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>Триває %n розшифрування</numerusform>
            <numerusform>Тривають %n розшифрування</numerusform>
            <numerusform>Триває %n розшифрувань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>Готується %n відповідь</numerusform>
            <numerusform>Готуються %n відповіді</numerusform>
            <numerusform>Готується %n відповідей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>Не вдалося: %n</numerusform>
            <numerusform>Не вдалося: %n</numerusform>
            <numerusform>Не вдалося: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Потрібен модуль «%1», який не запустився</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Потрібен модуль «%1», який не встановлено</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Потрібен модуль «%1», який не працює</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Не вдалося запустити</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Модуля «%1» немає</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Суфлера вимкнено. Налаштування → Суфлер.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Жоден розпізнавач тут не вміє слухати, поки хтось говорить. Налаштування → Розшифровка.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Немає чого запускати. Налаштування → Суфлер, і додайте асистента.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Очікування, доки дзвінок приймуть.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>Слухає: %1, відповідає: %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (приблизно)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Місячний ліміт для моделей вичерпано. Слова й далі надходять, але підказки зупинено.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Місячний ліміт для розпізнавачів вичерпано. Цей суфлер зупинився в кінці останньої репліки.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Розпізнавач не почав слухати. Перевірте його адресу для живого звуку й модель у розділі «Налаштування → Розшифровка».</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Розпізнавач, названий у цьому промпті, зараз не може слухати: його вимкнено або він не вміє слухати, поки хтось говорить. Виберіть інший у промпті, у розділі «Налаштування → Суфлер».</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Жоден розпізнавач тут не вміє слухати розмову під час неї. Додайте такий у розділі «Налаштування → Розшифровка».</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Спершу треба повідомити співрозмовника. Почніть запис цієї розмови або змініть те, що сказано про згоду в розділі «Налаштування → Запис».</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Цього разу підказки не надійшло. Слова й далі надходять.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Цієї розмови більше немає в бібліотеці. Виберіть іншу.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>У цьому файлі немає звуку, який цей телефон може прочитати. Він приймає mp3 і wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Одна кімната, тож суфлер чує все як співрозмовника.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Сказано</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [бракує %1 с]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Відповіді</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Ключ для %1 не вдалося зберегти у сховищі ключів, тож сервіс не має ключа.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (на вашому комп’ютері)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (на вашому комп’ютері)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (на вашому комп’ютері)</translation>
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
        <translation>Сумісний з OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Сумісний з OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Запит…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Відповів і пропонує %n модель.</numerusform>
            <numerusform>Відповів і пропонує %n моделі.</numerusform>
            <numerusform>Відповів і пропонує %n моделей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Відповів. У цього розпізнавача немає моделей для вибору.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Відповів. Він не показує переліку своїх моделей — введіть назву.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Ніхто не відповів.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Відмова: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Розмови %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Коли</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Співрозмовник</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Тривожні ознаки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>вхідний</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>вихідний</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Код складається з малих латинських літер, цифр і дефісів — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Інший елемент цього списку вже має такий код.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Факт запуску програми, версія й мова інтерфейсу</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Версія операційної системи, локаль, країна й часовий пояс</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Лічильники дзвінків і захоплених розмов</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Виробник і версія підключеної програмної АТС, але ніколи не адреса</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Скільки кроків огляду виконано й вибране компонування</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Номери, які ви набирали або з яких вам телефонували</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Облікові записи, паролі чи будь-що зі сховища ключів</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Контакти, розмови, розшифровки чи записи</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Будь-що введене вами та будь-які особисті дані на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Кожне встановлення створює для себе один випадковий ідентифікатор, щоб звіти від тієї самої копії програми можна було розпізнати як одне джерело. Його не виведено з жодних даних про вас чи ваш комп’ютер, і він нікого не називає, — але оскільки він постійний, звіти з ним можна пов’язати між собою. Тож вони псевдонімні, а не анонімні, і ми волімо сказати про це прямо, ніж помилково назвати їх анонімними.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Базовий звіт ґрунтується на законному інтересі: знання того, які версії використовуються, дає змогу доставити виправлення тим, кому воно потрібне. Усе, що додає розширений звіт, надсилається тому, що ви це вибрали, і змінити це тут можна будь-коли.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Кінець журналу, близько %1 КБ, і останній звіт про збій, %2 КБ</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Кінець журналу, близько %1 КБ</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Ще ні — на повідомлення не відповіли.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Прийнято: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Жоден хост його не прийняв.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Дякуємо — ваше повідомлення надіслано.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Зараз не вдалося надіслати повідомлення. Нічого не втрачено — спробуйте ще раз трохи згодом.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Вирішує розпізнавач</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Після паузи</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Лише коли я попрошу</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типова</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Заповнювача {{%1}} не існує. Наявні заповнювачі вказано під полем.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (копія)</translation>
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
        <translation>наживо</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Розпізнавач не налаштовано або вибраний вимкнено. Налаштування → Розшифровка.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Звуку цієї розмови тут більше немає, тож надсилати нічого.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Не вдалося поставити в чергу. Можливо, у базу даних записів неможливо писати.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Співрозмовник</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Розпізнавач</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 не вдалося розшифрувати цю розмову: %2. Перевірте його адресу, ключ і модель у розділі «Налаштування → Розшифровка».</translation>
    </message>
</context>
</TS>
