<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Линий пока нет.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Запись начинается, когда звонок принят, и никогда раньше, поэтому гудки вызова и набираемые цифры в файл не попадают.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Согласие</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Во многих местах — в большей части Европы и в нескольких штатах США — записывать разговор, не предупредив собеседника, запрещено законом. Решение принимаете вы.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Встроенный сигнал</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Если ничего не выбрано, телефон воспроизводит короткий сигнал.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Интервал сигнала: %n секунда</numerusform>
            <numerusform>Интервал сигнала: %n секунды</numerusform>
            <numerusform>Интервал сигнала: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Сохранять оповещение в записи</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Оповещение и сигнал воспроизводятся участникам звонка. Включите это, и они попадут и в файл.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференции</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Отдельный файл для каждого участника</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Звонок — это один стереофайл: вы на одном канале, все остальные — на другом. В конференции второй канал — это смесь, поэтому дополнительный файл на каждого участника позволяет расшифровке указать, кто что сказал.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Хранение</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Предел объёма</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Файлы участников</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Порог свободного места</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Закреплённую запись ничто из этого не удаляет, но она учитывается в пределе объёма. Час разговора — это около 30 МБ.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Выбор оповещения</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Звуковые файлы (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
</TS>
