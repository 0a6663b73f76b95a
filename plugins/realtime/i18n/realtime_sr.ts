<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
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
        <translation>Помоћник</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почни</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Ипак не почињи</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Престани да слушаш. Оно што је речено остаје на екрану.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Почни да слушаш овај позив</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Предложи ми</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Заврши реплику</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Заврши реплику овде и предложи шта да кажем</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Заврши реплику овде, да следећа почне из почетка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Заборави оно што је на екрану</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Извези…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Упиши обе колоне у датотеку, са временима</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Проба…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Испробајте помоћника на снимку уместо на позиву</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Садржај суфлера није сачуван: %1 није могло да се упише.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Копирај ово</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Прати најновије</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Престани да задржаваш овај</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Најновији ред појављује се овде</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Транскрипт</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Још ништа</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Предлози</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Још нема предлога</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Очистити суфлера?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Нестају обе колоне, а с њима и разговор на основу кога би се направио следећи предлог. Оно што је већ сачувано уз снимак остаје. Чишћење не може да се опозове.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>У библиотеци још нема разговора</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Датотека на овом рачунару…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Проба на датотеци</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звучне датотеке (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Сачувај садржај суфлера</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуалне датотеке (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Табеле (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Садржај суфлера је сачуван као %1.</translation>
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
        <translation>Пусти</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Заустави снимак где јесте</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Пусти снимак у суфлера</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Заврши пробу</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Назад на слушање позива</translation>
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
        <translation>Суфлер</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Препознавање говора док разговор траје и предлози написани према вашим упутствима. Обоје се наплаћује по минуту.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Дозволи употребу суфлера</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Глас саговорника шаље се препознавачу док говори, што није ништа мање од снимања. Где Подешавања → Снимање траже да се саговорнику прво каже, суфлер почиње тек пошто му је речено.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Величина текста</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Суфлер се чита док говорите, често са веће удаљености од остатка телефона. Изаберите величину коју можете да прочитате без нагињања ка екрану.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Транскрипт и предлози: %n пиксел</numerusform>
            <numerusform>Транскрипт и предлози: %n пиксела</numerusform>
            <numerusform>Транскрипт и предлози: %n пиксела</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Понови најновији ред изнад колона</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Најновији ред остаје на видику изнад колона, довољно велик да се прочита на први поглед. Повуците разделник испод њега да га повећате. Притисните било који ред да га задржите тамо; притисните најновији да поново пратите.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Поновљени ред: %n пиксел</numerusform>
            <numerusform>Поновљени ред: %n пиксела</numerusform>
            <numerusform>Поновљени ред: %n пиксела</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Помоћници</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Сваки од њих слуша разговор док траје и пише нешто у прозор суфлера: речи онако како се изговарају, њихов превод или предлог шта да кажете следеће. Када покренете суфлера, бирате које ћете покренути.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>измењен</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>искључен</translation>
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
        <source>Restore defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Враћа упите и правила онакве какви су дошли уз програм. Ваши језички модели остају нетакнути.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Трошење</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Одвојено од онога што правила смеју да потроше на завршене разговоре. Месец сажетака не сме да ућутка суфлера усред разговора.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Препознавачи, месечно</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Када се достигне, суфлер који ради зауставља се на крају текуће реплике — никада усред речи. Празно значи без горње границе.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Модели, месечно</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Када се достигне, предлози престају, а титлови се настављају — што и само по себи вреди. Празно значи без горње границе.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Препознавачи се додају под „Транскрипција“, а модели под „Обрада“. Суфлер се нуди када су препознавач и модел изабрани и проверени — ниједан не ради док нема адресу или кључ.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · око %n реплике</numerusform>
            <numerusform>%1 · око %n реплике</numerusform>
            <numerusform>%1 · око %n реплика</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Копирај све предлоге</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Копирај цео транскрипт</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— недостаје %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Копирај овај предлог</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копирај овај ред</translation>
    </message>
</context>
</TS>
