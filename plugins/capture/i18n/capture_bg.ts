<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Прихващане</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Запис на %1 — натиснете, за да спрете</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Запиши разговор, който се провежда в друго приложение</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Тази версия все още не може да записва други приложения на тази система.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Включете го в „Настройки“, за да записвате разговор, който се провежда в друго приложение.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Телефонът използва звуковата карта. Прихващането го чака.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Изчакване на разговор в друго приложение.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Готово. Натиснете „Запиши“, когато започне разговор.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Друго приложение</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Прихващане</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Натиснете, за да преименувате</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Спри записа</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Запиши този разговор</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Прихващане · изчакване на разговор</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Прихващане · в готовност</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Натиснете, за да преименувате</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Спри записа</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Запиши този разговор</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Дайте име на този запис</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Под това име се показва записът. Може да бъде променено по-късно в прозореца със записи.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Друго приложение</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Никога</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Винаги</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Питай ме</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вие</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Другата страна</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Прихващане</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Тази версия все още не може да записва други приложения на тази система.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Разреши прихващане на звук</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Напомняй ми да уведомя другите за записа</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Автоматично начало</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Какво става, когато в друго приложение се чуе разговор. Питането не губи нищо: секундите, преди да отговорите, вече са запазени.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Тази версия все още не може да засече началото на разговор на тази система. Записите, които започвате сами, работят както обикновено.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Записва се всичко, което компютърът възпроизвежда, а не само разговорът. Този телефон не може да обяви запис в чужда среща, затова казването остава ваша работа.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Преди началото: %n секунда</numerusform>
            <numerusform>Преди началото: %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Секунди, запазени отпреди началото на записа, така че нищо да не се изгуби, докато разговорът бъде забелязан.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Картина в прозореца</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Картина в долната част</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Горната лента се движи, когато говорите, долната – когато нещо се възпроизвежда.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Приложения с различно поведение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Да се изтрие ли изборът за %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 отново ще следва стандартното поведение.</translation>
    </message>
</context>
</TS>
