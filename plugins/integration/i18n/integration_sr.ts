<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Интеграција</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Сачувано — куцајте да бисте заменили</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Обичан http иде само на овај рачунар. Да би се слало на други рачунар, адреса мора да почиње са https; док не почне, ништа се не шаље, па ни вредност заглавља.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Ово је локално управљање самог телефона. Њему се ништа не шаље.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Ово није адреса на коју овај телефон може да шаље.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Вебхукови</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Обавештавај други систем о позивима</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>За сваки догађај који означите испод шаље се захтев.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Адреса, на пример %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Догађаји</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон упита</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Овај телефон не зна: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>На пример: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можете да користите: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Овлашћење</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Назив заглавља</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Вредност заглавља</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Пошаљи пробни догађај</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Шаље један догађај за позив који се никада није десио.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локално управљање</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Дозволи другим програмима на овом рачунару да управљају телефоном</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Мали веб-интерфејс који одговара само овом рачунару — ништа са мреже не може да га досегне. Без токена испод одговара само својим бројачима. Са токеном, програм који га покаже може да чита, управља позивима и мења оно што је сачувано: све што може да покрене програм овде и зна токен може да подигне вашу слушалицу.</translation>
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
        <translation>Приступ</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Отвори страницу самог API-ја</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Адреса одговара списком свега што нуди, на енглеском, са везама које можете да пратите из прегледача.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Уклонити вредност заглавља?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Сачувана вредност уклања се одакле год ју је овај телефон чувао, а вебхукови иду без ње. Уклањање не може да се опозове.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Уклонити токен?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Сачувани токен уклања се одакле год га је овај телефон чувао. Без њега интерфејс одговара само својим бројачима: ништа преко њега не може да чита нити да управља позивима док се токен поново не сачува. Уклањање не може да се опозове.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Привезак кључева је закључан, па вредност заглавља сачувана за стару адресу још не може да се обрише. Догађаји и даље иду на стару адресу док то не буде могуће.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Слање…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Испоручено: прималац је одговорио %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Није испоручено: прималац је одговорио %1. Проверите адресу и заглавље које очекује.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Није испоручено: на адреси се нико није јавио. Проверите је, и да ли прималац ради.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Пробни догађај није послат. Проверите адресу изнад.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Направи насумични токен</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Токен мора имати најмање 16 знакова; овај није сачуван.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Насумични токен је сачуван и копиран у оставу.</translation>
    </message>
</context>
</TS>
