<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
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
        <translation>Запазено — въведете, за да го замените</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Обикновен http се изпраща само към този компютър. За изпращане към друга машина адресът трябва да започва с https; докато не започва, нищо не се изпраща, включително стойността на заглавката.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Това е собственото локално управление на телефона. Нищо не му се изпраща.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Това не е адрес, към който този телефон може да изпраща.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Уебхукове</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Съобщавай на друга система за обажданията</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>За всяко отметнато по-долу събитие се изпраща заявка.</translation>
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
        <translation>Събития</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон на заявката</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Този телефон не знае: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можете да използвате: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Упълномощаване</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Име на заглавката</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Стойност на заглавката</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахни</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Изпрати тестово събитие</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Изпраща едно събитие за обаждане, което никога не се е случило.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локално управление</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Позволи на други програми на този компютър да управляват телефона</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Малък уеб интерфейс, който отговаря само на този компютър — нищо в мрежата не може да го достигне. Без токен по-долу той отговаря само с броячите си. С токен програма, която го представи, може да чете, да управлява обажданията и да променя съхраненото: всичко, което може да изпълни програма тук и знае токена, може да вдигне телефона ви.</translation>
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
        <translation>Достъп</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Отвори собствената страница на API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Адресът отговаря със списък на всичко, което обслужва, на английски, с връзки, които можете да следвате от браузър.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Да се премахне ли стойността на заглавката?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Запазената стойност се премахва от мястото, където телефонът я пазеше, и уебхуковете се изпращат без нея. Премахването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Да се премахне ли токенът?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Запазеният токен се премахва от мястото, където телефонът го пазеше. Без него интерфейсът отговаря само с броячите си: нищо не може да чете или да управлява обажданията чрез него, докато не бъде запазен нов токен. Премахването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Ключодържателят е заключен, затова стойността на заглавката, запазена за стария адрес, още не може да бъде изтрита. Събитията продължават да отиват към стария адрес, докато това стане възможно.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Изпращане…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Доставено: получателят отговори с %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Не е доставено: получателят отговори с %1. Проверете адреса и заглавката, която очаква.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Не е доставено: на адреса никой не отговори. Проверете го и дали получателят работи.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Тестовото събитие не беше изпратено. Проверете адреса по-горе.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Създай случаен токен</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Токенът трябва да има поне 16 знака; този не беше запазен.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Запазен е случаен токен и е копиран в системния буфер.</translation>
    </message>
</context>
</TS>
