<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Суфльор</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Суфльор</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Асистент</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Все пак не стартирай</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Спри да слушаш. Казаното остава на екрана.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Започни да слушаш това обаждане</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Подскажи ми</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Край на репликата</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Завърши репликата тук и предложи какво да се каже</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Завърши репликата тук, за да започне следващата начисто</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Забрави това, което е на екрана</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Експортирай…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Запиши двете колони във файл, с времената им</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Репетирай…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Изпробвай асистент върху запис вместо върху обаждане</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Суфльорът не беше запазен: %1 не можа да бъде записан.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Копирай това</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Следвай най-новото</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Спри да задържаш това</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Най-новият ред се появява тук</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Транскрипция</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Все още нищо</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Все още няма предложения</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Да се изчисти ли суфльорът?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Двете колони изчезват, а заедно с тях и разговорът, от който щеше да бъде изградено следващото предложение. Това, което вече е записано към запис, се запазва. Изчистването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Все още няма разговори в библиотеката</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Файл на този компютър…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Репетирай с файл</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звукови файлове (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Запазване на суфльора</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Електронни таблици (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Суфльорът беше запазен като %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Суфльор</translation>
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
        <translation>Възпроизведи</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Спри записа там, където е</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Пусни записа в суфльора</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Спри репетицията</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Обратно към слушането на обаждания</translation>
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
        <translation>Суфльор</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Разпознаване на реч, докато тече разговор, и предложения, написани по ваши собствени инструкции. И двете се таксуват на минута.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Разреши използването на суфльора</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Гласът на другата страна се изпраща на разпознавател, докато говори, което е не по-малко от записването ѝ. Когато „Настройки → Запис“ изисква тя първо да бъде уведомена, суфльорът стартира едва след това.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Размер на текста</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Суфльорът се чете, докато говорите, често от по-далеч от останалата част на телефона. Изберете размер, който можете да прочетете, без да се навеждате към екрана.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Транскрипция и предложения: %n пиксел</numerusform>
            <numerusform>Транскрипция и предложения: %n пиксела</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Повтаряй най-новия ред над колоните</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Най-новият ред остава видим над колоните, достатъчно голям, за да се прочете с един поглед. Плъзнете разделителя под него, за да го направите по-висок. Натиснете който и да е ред, за да го задържите там; натиснете най-новия, за да следвате отново.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Повтореният ред: %n пиксел</numerusform>
            <numerusform>Повтореният ред: %n пиксела</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Асистенти</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Всеки от тях слуша разговора, докато тече, и пише нещо в прозореца на суфльора: думите, както се казват, превод на тях или предложение какво да кажете след това. Избирате кои да се изпълняват, когато стартирате суфльора.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>променена</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>изключена</translation>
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
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Връща подканите и правилата такива, каквито са дошли с програмата. Вашите езикови модели остават непокътнати.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Разходи</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Отделно от това, което правилата могат да изразходват за приключили разговори. Месец резюмета не бива да може да заглуши суфльора по средата на разговор.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Разпознаватели, на месец</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>При достигане работещият суфльор спира в края на текущата реплика — никога по средата на дума. Празно означава без таван.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Модели, на месец</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>При достигане подсказването спира, а субтитрите продължават — което само по себе си си струва. Празно означава без таван.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Разпознавателите се добавят в „Транскрипция“, а моделите – в „Обработка“. Суфльор се предлага, след като са избрани и проверени разпознавател и модел — нито един от тях не работи, докато няма адрес или ключ.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · около %n реплика</numerusform>
            <numerusform>%1 · около %n реплики</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Копирай всички предложения</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Копирай цялата транскрипция</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— липсват %1 с —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Копирай това предложение</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копирай този ред</translation>
    </message>
</context>
</TS>
