<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Копирай този отговор</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Копирай обмена с модела</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копирай този ред</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Нищо не беше записано: отговорът може да бъде запазен само във файл на този компютър.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Нищо не беше записано в %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Запази като…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Запазване на отговора</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Да се изтрие ли това?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 ще бъде изтрит. Разговорът и транскрипцията му се запазват и можете да го поискате отново. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Този разговор се транскрибира в момента.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Попитай</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Вашият въпрос</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Моделът отговаря въз основа на този разговор.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Работи се…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Моделът не откри червени флагове в този разговор.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Моделът не написа нищо за този разговор.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>За отговор първо е нужна транскрипция на този разговор.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Отговорът беше запазен като %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Обработвай разговорите автоматично</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Изключено – нищо не се случва, докато не го поискате в прозореца със записи. Включено – изпълняват се правилата по-долу, които превръщат разговора в резюме, категория и всичко останало, без никой да натиска нищо. Модел в облака таксува за всяко от тях.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Езикови модели</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Това, което чете транскрипцията и пише за нея. Модел на вашата собствена машина държи всеки разговор вътре в сградата и не струва нищо.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по подразбиране</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>изключен</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Подкани</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Какво се пита моделите. Всяка от тези е дошла с програмата и всяка можете да промените — и да върнете.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>променена</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Какво се изпълнява само, в този ред. Всяко се задейства най-много веднъж за разговор.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Разходи</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Лимит на парите, месечен</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Лимит на токените, месечен</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два лимита, в двете неща, в които може да се брои един месец. Когато някой от тях бъде достигнат, правилата спират до началото на следващия месец. Когато сами поискате нещо, това никога не се спира.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Стандартни</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Връща подканите и правилата такива, каквито са дошли с програмата. Вашите езикови модели остават непокътнати.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Все още нищо не е настроено, затова никой разговор не може да бъде резюмиран или питан. Натиснете „Добави“, за да настроите модел.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Някои подкани, дошли с програмата, които никой не е променял, все още са на езика, на който програмата говореше, когато бяха попълнени.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Преведи ги на този език</translation>
    </message>
</context>
</TS>
