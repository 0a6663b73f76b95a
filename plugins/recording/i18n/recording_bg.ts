<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Все още няма линии.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Записът започва, когато обаждането бъде вдигнато, и никога преди това, така че звъненето и набраните от вас номера не са във файла.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Съгласие</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>На много места — в по-голямата част от Европа и в няколко американски щата — записването на разговор, без да се уведоми другата страна, е незаконно. Решението е ваше.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Доставеният звън</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Избери…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Когато нищо не е избрано, телефонът възпроизвежда кратък звън.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Интервал на тона: %n секунда</numerusform>
            <numerusform>Интервал на тона: %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Запазвай уведомлението в записа</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Съобщението и тонът се възпроизвеждат за хората в разговора. Включете това и те ще бъдат и във файла.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Отделен файл за всеки участник</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Обаждането е един стерео файл: вие в единия канал и всички останали в другия. В конференция вторият канал е смесен, затова допълнителен файл за всеки участник позволява транскрипцията да каже кой какво е казал.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Съхранение</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Срок на съхранение</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Лимит на обема</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Файлове по участник</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Праг на свободното място на диска</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Запис, който сте маркирали за пазене, никога не се изтрива от нито едно от тези правила и пак се брои към лимита. Един час разговор заема около 30 МБ.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Изберете съобщението</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Звукови файлове (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
</context>
</TS>
