<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Интеграция</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Сохранено — введите, чтобы заменить</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Обычный http отправляется только на этот компьютер. Чтобы отправлять на другой компьютер, адрес должен начинаться с https; пока это не так, ничего не отправляется, в том числе значение заголовка.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Это собственное локальное управление телефона. На него ничего не отправляется.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>На этот адрес телефон отправлять не может.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Вебхуки</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Сообщать другой системе о звонках</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Для каждого события, отмеченного ниже, отправляется запрос.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Адрес, например %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон параметров запроса</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Этот телефон не знает: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можно использовать: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Авторизация</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Имя заголовка</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Значение заголовка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Отправить тестовое событие</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Отправляет одно событие о звонке, которого не было.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локальное управление</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Разрешить другим программам на этом компьютере управлять телефоном</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Небольшой веб-интерфейс, который отвечает только этому компьютеру, — ничто в сети до него не доберётся. Без токена ниже он отвечает своими счётчиками и ничем больше. С токеном программа, которая его предъявит, может читать данные, управлять звонками и изменять сохранённое: всё, что может запустить здесь программу и знает токен, может распоряжаться вашим телефоном.</translation>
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
        <translation>Открыть собственную страницу API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>По этому адресу выдаётся список всего, что он обслуживает, на английском языке, со ссылками, по которым можно переходить в браузере.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Убрать значение заголовка?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Сохранённое значение убирается оттуда, где его хранил телефон, и вебхуки отправляются без него. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Убрать токен?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Сохранённый токен убирается оттуда, где его хранил телефон. Без него интерфейс отвечает только счётчиками: через него нельзя ничего прочитать и нельзя управлять звонками, пока токен не сохранят снова. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Связка ключей заблокирована, поэтому значение заголовка, сохранённое для старого адреса, пока нельзя удалить. События по-прежнему отправляются на старый адрес, пока это не станет возможно.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Доставлено: получатель ответил %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Не доставлено: получатель ответил %1. Проверьте адрес и заголовок, который он ожидает.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Не доставлено: по этому адресу никто не ответил. Проверьте его и то, что получатель запущен.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Тестовое событие не отправлено. Проверьте адрес выше.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Создать случайный токен</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Токен должен содержать не менее 16 символов; этот не сохранён.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Случайный токен сохранён и скопирован в буфер обмена.</translation>
    </message>
</context>
</TS>
