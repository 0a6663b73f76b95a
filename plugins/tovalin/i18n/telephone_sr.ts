<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Број</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Позови</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Јави се</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задржи</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Укључи микрофон</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Искључи микрофон</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Сними</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Настави снимање</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Паузирај снимање</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Пребаци…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Споји са: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Споји све</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Раздвоји</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Одбиј</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Позив од: %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Не узнемиравај“ је укључено — сваки долазни позив се одбија. Кликните да га искључите.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не узнемиравај: одбиј сваки долазни позив</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Паузирано</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слуша</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференција</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Снимити овај позив?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Сними</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Не овај</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Пребацио: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Звони: %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Пребацивање на %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>вас је ставио на чекање</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Настави снимање</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Паузирај снимање</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Јави се</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Одбиј</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Укључи микрофон</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Искључи микрофон</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задржи</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Прекини све</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Пребаци…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Споји са: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Споји све</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Раздвоји</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Сакриј тастатуру</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Тастатура</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Не док је позив на чекању.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Покушавај и даље</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Престани да покушаваш</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Тастери не делују док вас саговорник држи на чекању.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Микрофон вам је искључен.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Откажи пребацивање</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Долазни позив</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Задржи и јави се</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Заврши и јави се</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Одбиј</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>У разговору са: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задржи</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Одбиј</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Историја</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позови</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Позови</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Број</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Обриши број</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Прикажи последње позиве</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Сакриј последње позиве</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Сакриј тастере за бирање</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Прикажи тастере за бирање</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Ниједан звучни уређај није могао да се отвори: позиви су овде без звука.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Ускоро поновни покушај.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Овај телефон још није подешен. Отворите подешавања да бисте додали налог.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Позив од: %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Не узнемиравај</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Не узнемиравај“ је укључено — сваки долазни позив се одбија. Кликните да га искључите.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не узнемиравај: одбиј сваки долазни позив</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Још</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Повезаће се чим буде мреже.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Историја</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Историја</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Пропуштени</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Одбијени</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Долазни</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Одлазни</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Сви позиви</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Долазни</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Одлазни</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Пропуштен</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Без одговора</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Одбијен</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Заузето или одбијено</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Јавио се неко други</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Позив није прошао</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Јавила се централа</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Јављено аутоматски</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Јуче, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n покушај</numerusform>
            <numerusform>%n покушаја</numerusform>
            <numerusform>%n покушаја</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — ова линија више не постоји; позив иде преко тренутне</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Историја позива не може да се отвори, па недавни позиви не могу да се прикажу. Телефон ради као и обично.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Ниједан позив не одговара ономе што сте унели.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Још нема позива те врсте.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Још нема позива. Сваки позив који упутите или примите биће наведен овде.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Обриши претрагу</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Прикажи раније позиве</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Додај у контакте</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Преслушај снимак</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Обриши овај позив</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позови</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Обрисати овај позив?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Позив ка %1 уклања се из историје и не може да се врати. Његов снимак, ако постоји, остаје у библиотеци.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Налози</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Још нема налога. Додајте онај који вам је дао добављач или администратор.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Користи овај налог</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекини везу</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Повежи</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Помери нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Помери надоле</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Ниједан звучни уређај на овом рачунару није могао да се отвори, па су позиви без звука: ништа што кажете се не шаље и ништа што друга страна каже се не чује. Прикључите уређај и поново покрените телефон.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Користи се системски микрофон док се овај поново не прикључи.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Кажите нешто — ово се помера када вас микрофон чује.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Јачина</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Звучници</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Не док је позив у току</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Провери</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Користе се системски звучници док се ови поново не прикључе</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Мелодија звона</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Звони сопственим звуком</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Изаберите мелодију звона</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Звучне датотеке (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Исто као звучници</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Звоно иде на звучнике док се овај уређај поново не прикључи.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Остали звукови</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Тонови за заузет број, завршен позив и позив на који се телефон јавио уместо вас.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Свака измена овде делује одмах, и током позива и ван њега.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Назад на системске уређаје, мелодију звона која је дошла уз телефон и почетне јачине звука</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Аудио формати</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Нуде се овим редом. Друга страна бира између понуђених.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>широкопојасни</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Помери нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Помери надоле</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Договарају се на почетку позива, па измена важи од следећег позива.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Позив на чекању</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Шта се дешава када неко зове док сте већ у разговору. Интерком позив ваше централе увек пролази — тако позив упућен са CTI панела стиже до овог телефона.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Аутоматско бирање</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Када позив не може да прође, картица нуди да се бира све док не прође.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Чекање између покушаја: %n секунда</numerusform>
            <numerusform>Чекање између покушаја: %n секунде</numerusform>
            <numerusform>Чекање између покушаја: %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Одустани после: %n минут</numerusform>
            <numerusform>Одустани после: %n минута</numerusform>
            <numerusform>Одустани после: %n минута</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Историја</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Евиденција позива је доказ, па се из ње ништа не уклања осим ако то овде не кажете.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Период чувања</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Очисти историју позива</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Брише све позиве одједном, без обзира на период изнад.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Очистити историју позива?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Бришу се сви позиви. Ништа друго није погођено.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Налози</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Уређаји</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Позиви</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Контакти и позиви</translation>
    </message>
</context>
</TS>
