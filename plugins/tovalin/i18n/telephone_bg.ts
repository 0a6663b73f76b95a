<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Обади се</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Вдигни</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задръж</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включи микрофона</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Заглуши</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продължи записа</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Постави записа на пауза</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Прехвърли…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Обедини с %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Обедини всички</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Раздели</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекъсни</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Обаждане от %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Не безпокойте“ е включено — всяко входящо обаждане се отказва. Щракнете, за да го изключите.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не безпокойте: отказвай всяко входящо обаждане</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слуша</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Да се запише ли това обаждане?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Не това</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Прехвърлено от %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Звъни на %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Прехвърляне към %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>ви задържа</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекъсни</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продължи записа</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Постави записа на пауза</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Вдигни</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включи микрофона</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Заглуши</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задръж</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Прекъсни всички</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Прехвърли…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Обедини с %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Обедини всички</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Раздели</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Скрий клавиатурата</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Не и докато обаждането е задържано.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Продължавай да опитваш</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Спри опитите</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Клавишите не отиват никъде, докато ви задържат.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Микрофонът ви е изключен.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Отмени прехвърлянето</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Входящо обаждане</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Задръж и вдигни</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Прекъсни и вдигни</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>В разговор с %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задръж</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекъсни</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Обади се</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Обади се</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Изчисти номера</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Покажи последните обаждания</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Скрий последните обаждания</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Скрий клавишите за набиране</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Покажи клавишите за набиране</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Не можа да бъде отворено звуково устройство: тук обажданията са без звук.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Нов опит след малко.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Този телефон още не е настроен. Отворете „Настройки“, за да добавите акаунта си.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Обаждане от %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Не безпокойте</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Не безпокойте“ е включено — всяко входящо обаждане се отказва. Щракнете, за да го изключите.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не безпокойте: отказвай всяко входящо обаждане</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Още</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Ще се свърже веднага щом има мрежа.</translation>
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
        <translation>Пропуснати</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Отказани</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Входящи</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Изходящи</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Всички обаждания</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Входящо</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Изходящо</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Пропуснато</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Няма отговор</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отказано</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Заето или отказано</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Вдигнато другаде</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Не се осъществи</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Вдигнато от централата</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Вдигнато автоматично</translation>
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
            <numerusform>%n опит</numerusform>
            <numerusform>%n опита</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — тази линия вече я няма; обаждането се осъществява по текущата</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Историята на обажданията не може да бъде отворена, затова последните обаждания не могат да бъдат показани. Телефонът работи както обикновено.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Няма обаждания, отговарящи на въведеното.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Все още няма обаждания от този вид.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Все още няма обаждания. Всяко обаждане, което направите или приемете, ще бъде показано тук.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Изчисти търсенето</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Покажи по-ранни обаждания</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Добави към контактите</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Прослушай записа</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Изтрий това обаждане</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Обади се</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Да се изтрие ли това обаждане?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Обаждането до %1 излиза от историята и не може да бъде върнато. Записът му, ако има такъв, остава в библиотеката.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Акаунти</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Все още няма акаунти. Добавете този, който ви е дал доставчикът или администраторът ви.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Използвай този акаунт</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсни връзката</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Свържи</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Премести нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Премести надолу</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>На този компютър не можа да бъде отворено звуково устройство, затова обажданията са без звук: нищо казано от вас не се изпраща и нищо казано от другата страна не се чува. Свържете устройство и стартирайте телефона отново.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Използва се системният ви микрофон, докато този не бъде свързан отново.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Кажете нещо — това се движи, когато микрофонът ви чува.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Сила на звука</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Високоговорители</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Не и докато тече обаждане</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Провери</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Използват се системните ви високоговорители, докато тези не бъдат свързани отново</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Мелодия на звънене</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Звъни със собствен звук</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Изберете мелодия на звънене</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Звукови файлове (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Като високоговорителите</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Звъненето отива към високоговорителите ви, докато това устройство не бъде свързано отново.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Други звуци</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Тоновете за зает номер, за приключило обаждане и за обаждане, вдигнато вместо вас.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Промяната на което и да е от тях влиза в сила веднага, както по време на обаждане, така и извън него.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Обратно към устройствата на системата, мелодията на звънене, с която е дошъл телефонът, и началните нива на звука</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Аудиоформати</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Предлагат се в този ред. Другата страна избира от предложеното от вас.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>широколентов</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Премести нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Премести надолу</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Те се договарят при започване на обаждането, затова промяната важи от следващото ви обаждане.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Изчакващо обаждане</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Какво става, когато някой се обади, докато вече сте в разговор. Интерком повикване от вашата собствена централа винаги минава — така обаждане, направено от CTI панел, достига до този телефон.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Автоматично набиране</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Когато обаждането не може да се осъществи, картата предлага да продължи набирането, докато успее.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Изчакване между опитите: %n секунда</numerusform>
            <numerusform>Изчакване между опитите: %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Отказване след: %n минута</numerusform>
            <numerusform>Отказване след: %n минути</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Дневникът на обажданията е доказателство, затова нищо не се премахва от него, освен ако не го кажете тук.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Срок на съхранение</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Изчисти историята на обажданията</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Изтрива всички обаждания наведнъж, независимо от срока по-горе.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Да се изчисти ли историята на обажданията?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Всички обаждания се изтриват. Нищо друго не се засяга.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Акаунти</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Обаждания</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Контакти и обаждания</translation>
    </message>
</context>
</TS>
