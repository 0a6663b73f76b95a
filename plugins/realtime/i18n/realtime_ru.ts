<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлёр</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлёр</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Ассистент</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Всё-таки не запускать</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Перестать слушать. Сказанное останется на экране.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Начать слушать этот звонок</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Подсказать</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Завершить реплику</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Завершить реплику здесь и подсказать, что сказать</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Завершить реплику здесь, чтобы следующая началась с чистого листа</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Забыть то, что на экране</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Записать обе колонки в файл, со временем</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Репетиция…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Опробовать ассистента на записи вместо звонка</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Содержимое суфлёра не сохранено: не удалось записать %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Скопировать это</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Показывать последнюю</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Открепить эту строку</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Здесь появляется последняя строка</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Пока ничего</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Подсказок пока нет</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Очистить суфлёра?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Обе колонки исчезнут, а вместе с ними и разговор, на основе которого строилась бы следующая подсказка. То, что уже сохранено вместе с записью, останется. Очистку нельзя отменить.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>В библиотеке пока нет разговоров</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Файл на этом компьютере…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Репетиция по файлу</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звуковые файлы (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Сохранить содержимое суфлёра</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Таблицы (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Содержимое суфлёра сохранено: %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлёр</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Остановить воспроизведение на этом месте</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Воспроизвести запись в суфлёр</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Закончить репетицию</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Вернуться к прослушиванию звонков</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлёр</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Распознавание речи во время разговора и подсказки по вашим собственным инструкциям. И то и другое оплачивается поминутно.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Разрешить использование суфлёра</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Голос собеседника отправляется распознавателю прямо во время речи, а это ничуть не меньше, чем запись. Если в «Настройки → Запись» требуется сначала предупредить собеседника, суфлёр запускается только после этого.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Суфлёра читают во время разговора, часто с большего расстояния, чем остальной телефон. Выберите размер, который можно прочитать, не наклоняясь к экрану.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Расшифровка и подсказки: %n пиксель</numerusform>
            <numerusform>Расшифровка и подсказки: %n пикселя</numerusform>
            <numerusform>Расшифровка и подсказки: %n пикселей</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Повторять последнюю строку над колонками</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Последняя строка остаётся на виду над колонками, достаточно крупная, чтобы прочитать её с одного взгляда. Потяните разделитель под ней, чтобы сделать её выше. Нажмите на любую строку, чтобы закрепить её там; нажмите на последнюю, чтобы снова следовать за новыми.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Повторяемая строка: %n пиксель</numerusform>
            <numerusform>Повторяемая строка: %n пикселя</numerusform>
            <numerusform>Повторяемая строка: %n пикселей</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Ассистенты</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Каждый из них слушает разговор, пока он идёт, и пишет что-то в окно суфлёра: слова по мере произнесения, их перевод или подсказку, что сказать дальше. Какие из них запускать, вы выбираете при запуске суфлёра.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменён</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>выключен</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить исходные</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Возвращает промпты и правила в том виде, в каком они поставлялись с программой. Ваши языковые модели остаются нетронутыми.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Расходы</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Отдельно от того, что правила могут тратить на завершённые разговоры. Месяц сводок не должен заставить суфлёра замолчать посреди разговора.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Распознаватели, в месяц</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Когда предел достигнут, работающий суфлёр останавливается в конце текущей реплики — никогда не на полуслове. Пусто — без предела.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Модели, в месяц</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Когда предел достигнут, подсказки останавливаются, а субтитры продолжаются — что полезно и само по себе. Пусто — без предела.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Распознаватели добавляются в разделе «Расшифровка», а модели — в разделе «Обработка». Суфлёр становится доступен, когда распознаватель и модель выбраны и проверены, — ни то ни другое не работает, пока у него нет адреса или ключа.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · около %n реплики</numerusform>
            <numerusform>%1 · около %n реплик</numerusform>
            <numerusform>%1 · около %n реплик</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Скопировать все подсказки</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Скопировать всю расшифровку</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— пропущено %1 с —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Скопировать эту подсказку</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Скопировать эту строку</translation>
    </message>
</context>
</TS>
