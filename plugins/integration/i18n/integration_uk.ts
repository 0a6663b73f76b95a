<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Інтеграція</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Збережено — введіть, щоб замінити</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Звичайний http надсилається лише на цей комп’ютер. Щоб надсилати на інший комп’ютер, адреса має починатися з https; доти нічого не надсилається, зокрема й значення заголовка.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Це власне локальне керування телефону. Йому нічого не надсилається.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Цей телефон не може надсилати на таку адресу.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Вебхуки</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Повідомляти іншу систему про дзвінки</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Для кожної позначеної нижче події надсилається запит.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Адреса, наприклад %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон запиту</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Цей телефон не знає: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Наприклад: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можна використовувати: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Авторизація</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Назва заголовка</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Значення заголовка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Надіслати тестову подію</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Надсилає одну подію про дзвінок, якого ніколи не було.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локальне керування</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Дозволити іншим програмам на цьому комп’ютері керувати телефоном</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Невеликий вебінтерфейс, що відповідає лише цьому комп’ютеру, — ніщо в мережі до нього не дістанеться. Без токена нижче він відповідає лише своїми лічильниками. З токеном програма, що його пред’являє, може читати дані, керувати дзвінками й змінювати збережене: усе, що може запустити програму тут і знає токен, може взяти слухавку вашого телефону.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Відкрити власну сторінку API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>За цією адресою є перелік усього, що вона обслуговує, англійською, з посиланнями, якими можна переходити в браузері.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Прибрати значення заголовка?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Збережене значення буде прибрано з місця, де цей телефон його зберігав, і вебхуки надсилатимуться без нього. Цього не можна скасувати.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Прибрати токен?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Збережений токен буде прибрано з місця, де цей телефон його зберігав. Без нього інтерфейс відповідає лише своїми лічильниками: ніщо не зможе через нього читати дані чи керувати дзвінками, доки токен знову не збережуть. Цього не можна скасувати.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Сховище ключів заблоковано, тож значення заголовка, збережене для старої адреси, ще не можна стерти. Доти події й далі надсилатимуться на стару адресу.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Надсилання…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Доставлено: одержувач відповів %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Не доставлено: одержувач відповів %1. Перевірте адресу й заголовок, якого він очікує.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Не доставлено: за цією адресою ніхто не відповів. Перевірте її і те, що одержувач запущений.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Тестову подію не надіслано. Перевірте адресу вище.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Створити випадковий токен</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Токен має містити щонайменше 16 символів; цей не збережено.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Випадковий токен збережено й скопійовано до буфера обміну.</translation>
    </message>
</context>
</TS>
