<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Зателефонувати</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Прийняти</translation>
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
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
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
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Дзвінок від %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Режим «Не турбувати» ввімкнено — усі вхідні дзвінки відхиляються. Клацніть, щоб вимкнути.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не турбувати: відхиляти всі вхідні дзвінки</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слухає</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференція</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Записати цей дзвінок?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Не цей</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Переведено від %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Дзвонимо %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Переведення на %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>утримує вас</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершити</translation>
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
        <source>Answer</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Відхилити</translation>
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
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Утримати</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Завершити всі</translation>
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
        <source>Hide keypad</source>
        <translation>Сховати клавіатуру</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Не під час утримання дзвінка.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Пробувати далі</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Припинити спроби</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Поки вас утримують, натискання клавіш нікуди не йдуть.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Ваш мікрофон вимкнено.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Повернути собі</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Вхідний дзвінок</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Утримати й прийняти</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Завершити й прийняти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Розмова з %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Reject</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Зателефонувати</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Зателефонувати</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Очистити номер</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Показати останні дзвінки</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Сховати останні дзвінки</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Сховати клавіші набору</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Показати клавіші набору</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Не вдалося відкрити жоден звуковий пристрій: дзвінки тут беззвучні.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Незабаром буде нова спроба.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Цей телефон ще не налаштовано. Відкрийте налаштування, щоб додати обліковий запис.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Дзвінок від %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Не турбувати</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Режим «Не турбувати» ввімкнено — усі вхідні дзвінки відхиляються. Клацніть, щоб вимкнути.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не турбувати: відхиляти всі вхідні дзвінки</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>З’єднання відбудеться, щойно з’явиться мережа.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Пропущені</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Відхилені</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Вхідні</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Вихідні</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Усі дзвінки</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Вхідний</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Вихідний</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Пропущений</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Немає відповіді</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Відхилений</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Зайнято або відхилено</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Прийнято деінде</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Не вдалося здійснити</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Прийнято АТС</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Прийнято автоматично</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Учора, %1</translation>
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
            <numerusform>%n спроба</numerusform>
            <numerusform>%n спроби</numerusform>
            <numerusform>%n спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — цієї лінії більше немає; дзвінок піде з поточної</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Не вдається відкрити історію дзвінків, тож останні дзвінки показати неможливо. Телефон працює як завжди.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Немає дзвінків, що відповідають введеному.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Дзвінків такого типу ще немає.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Дзвінків ще немає. Тут буде кожен дзвінок, який ви здійсните або приймете.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Показати давніші дзвінки</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Додати до контактів</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Прослухати запис</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Видалити цей дзвінок</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Зателефонувати</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Видалити цей дзвінок?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Дзвінок на номер %1 зникне з історії, і повернути його не вдасться. Його запис, якщо він є, залишиться в бібліотеці.</translation>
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
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Облікові записи</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Облікових записів ще немає. Додайте той, що його надав ваш провайдер або адміністратор.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Використовувати цей обліковий запис</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>З’єднати</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вище</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Нижче</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>На цьому комп’ютері не вдалося відкрити жоден звуковий пристрій, тож дзвінки беззвучні: нічого зі сказаного вами не надсилається, і нічого зі сказаного співрозмовником не чути. Під’єднайте пристрій і знову запустіть телефон.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Доки цей мікрофон знову не під’єднано, використовується системний.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Скажіть щось — індикатор рухається, коли мікрофон вас чує.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Динаміки</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Не під час дзвінка</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Доки ці динаміки знову не під’єднано, використовуються системні</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Мелодія дзвінка</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Дзвонити власним звуком</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Виберіть мелодію дзвінка</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Звукові файли (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Як для динаміків</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Доки цей пристрій знову не під’єднано, дзвінок звучить через динаміки.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Інші звуки</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Сигнали зайнятого номера, завершеного дзвінка й дзвінка, прийнятого за вас.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Будь-яка зміна тут діє одразу — і під час дзвінка, і поза ним.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Повернутися до системних пристроїв, мелодії дзвінка, з якою постачався телефон, і початкових рівнів гучності</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Відновити типові</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Аудіоформати</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Пропонуються в цьому порядку. Інша сторона вибирає з того, що ви пропонуєте.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>широкосмуговий</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вище</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Нижче</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Їх узгоджують на початку дзвінка, тож зміна діє з наступного дзвінка.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Очікування виклику</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Що відбувається, коли хтось дзвонить, поки ви вже розмовляєте. Виклик інтеркому від вашої власної АТС завжди проходить — саме так дзвінок, здійснений з панелі CTI, потрапляє на цей телефон.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Автонабір</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Коли дзвінок не вдається здійснити, картка пропонує набирати далі, доки не вдасться.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Пауза між спробами: %n секунда</numerusform>
            <numerusform>Пауза між спробами: %n секунди</numerusform>
            <numerusform>Пауза між спробами: %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Припинити через: %n хвилину</numerusform>
            <numerusform>Припинити через: %n хвилини</numerusform>
            <numerusform>Припинити через: %n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Журнал дзвінків — це доказ, тож із нього нічого не видаляється, якщо ви не вкажете цього тут.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Термін зберігання</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Очистити історію дзвінків</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Видаляє всі дзвінки одразу, незалежно від терміну вище.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Очистити історію дзвінків?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Усі дзвінки буде видалено. Більше нічого не зміниться.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Облікові записи</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Дзвінки</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Контакти й дзвінки</translation>
    </message>
</context>
</TS>
