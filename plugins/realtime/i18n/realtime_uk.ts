<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Асистент</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Усе ж не починати</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Припинити слухати. Сказане залишиться на екрані.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Почати слухати цей дзвінок</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Підкажи</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Завершити репліку</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Завершити репліку тут і підказати, що сказати</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Завершити репліку тут, щоб наступна почалася з чистого аркуша</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Забути те, що на екрані</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Експортувати…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Записати обидва стовпці у файл разом із часом</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Репетиція…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Випробувати асистента на записі замість дзвінка</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Суфлер не збережено: не вдалося записати %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Копіювати це</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Стежити за найновішим</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Більше не тримати цей рядок</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Тут з’являється найновіший рядок</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Поки нічого</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Підказок поки немає</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Очистити суфлер?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Обидва стовпці зникнуть, а разом із ними й розмова, на основі якої мала б будуватися наступна підказка. Те, що вже збережено разом із записом, залишиться. Очищення не можна скасувати.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>У бібліотеці ще немає розмов</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Файл на цьому комп’ютері…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Репетиція на файлі</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звукові файли (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Зберегти суфлер</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Електронні таблиці (*.csv)</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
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
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Зупинити запис на цьому місці</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Відтворити запис у суфлер</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
