<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Лічильники</translation>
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
        <translation>неактивний</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>набір</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>вихідний виклик</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>вхідний виклик</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>з’єднано</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>завершено</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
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
        <translation>Кодек ще не узгоджено</translation>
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
        <translation>%1 · надсилання payload %2, отримання %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (усього %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Реєстрацій прийнято</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Реєстрацій відхилено</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Дзвінків надійшло</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Дзвінків здійснено</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Дзвінків прийнято</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Дзвінків пропущено</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Дзвінків відхилено</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Невдалих дзвінків</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Запитів до цього телефону</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Запитів відхилено</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Вебхуків доставлено</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Невдалих вебхуків</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Вебхуків відкинуто</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ніщо тут не відповідає введеному.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Поки нічого. Це вікно щоразу відкривається порожнім.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Копіювати повідомлення</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Дзвінки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Дзвінки зберігаються, доки це вікно не закрито.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>від %1 через %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>до %1 через %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n давнє повідомлення відкинуто, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n давні повідомлення відкинуто, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n давніх повідомлень відкинуто, щоб вікно лишалося невеликим.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n давній дзвінок відкинуто, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n давні дзвінки відкинуто, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n давніх дзвінків відкинуто, щоб вікно лишалося невеликим.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Звуку ще немає</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Звук зупинився; це його останні показники.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Надіслано: пакетів — %1, %2, втрачено — %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Отримано: пакетів — %1, %2, втрачено — %3, відкинуто — %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Джитер %1 · час обігу %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Показник втрат для надісланого — це звіт іншої сторони, а не наш.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Підсумки від запуску</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Налагодження</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Відкрити діагностику</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Кожне повідомлення SIP, яке цей телефон надсилає чи отримує, у реальному часі, разом зі статистикою звуку поточних дзвінків. Діагностика збирає дані лише поки відкрита й нічого не зберігає після закриття.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Журналювання</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Докладність журналу</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Діє одразу, зокрема й на дзвінок, що вже триває, — саме той, запис якого вам потрібен. Найдокладніший рівень записує кожне повідомлення SIP; журнал великий, а паролі з нього прибираються ще до запису, тож файл можна безпечно надіслати разом зі зверненням до підтримки.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Надсилати копію до системного журналу</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Для комп’ютера, журнали якого збираються централізовано. Файл нижче записується в будь-якому разі, і саме його варто долучати до звернення до підтримки.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Щоб прочитати</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База даних</translation>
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
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Очищуйте журнал безпосередньо перед тим, як відтворити проблему. Очищення не можна скасувати.</translation>
    </message>
</context>
</TS>
