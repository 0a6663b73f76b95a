<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Копирај овај одговор</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Копирај преписку са моделом</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копирај овај ред</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Ништа није записано: одговор може да се сачува само у датотеку на овом рачунару.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Ништа није записано у %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сачувај као…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Сачувај одговор</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуалне датотеке (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Обрисати ово?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисано. Разговор и његов транскрипт се чувају и можете поново да то затражите. Брисање не може да се опозове.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>За овај разговор се управо прави транскрипт.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Питај</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ваше питање</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Модел одговара на основу овог разговора.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Ради се на томе…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Модел није нашао ниједну црвену заставицу у овом разговору.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Модел није написао ништа о овом разговору.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>За одговор је прво потребан транскрипт овог разговора.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Одговор је сачуван као %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Аутоматски обрађуј разговоре</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Када је искључено, ништа се не дешава док то не затражите у прозору снимака. Када је укључено, покрећу се правила испод — тако разговор постаје сажетак, категорија и све остало, а да нико ништа не притисне. Модел у облаку наплаћује сваку од тих радњи.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Језички модели</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Оно што чита транскрипт и пише о њему. Модел на вашем рачунару држи сваки разговор у кући и његов рад ништа не кошта.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>подразумевани</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>искључен</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Упити</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Шта се моделима поставља. Сваки од ових упита дошао је уз програм и сваки можете да промените — и да вратите.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>измењен</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Оно што се покреће само, овим редом. Свако правило делује највише једном по разговору.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Трошење</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Новчано ограничење, месечно</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ограничење токена, месечно</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два ограничења, у две мере којима се месец може рачунати. Када се достигне било које, правила стају до почетка новог месеца. Оно што сами затражите никада се не зауставља.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Враћа упите и правила онакве какви су дошли уз програм. Ваши језички модели остају нетакнути.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Још ништа није подешено, па ниједан разговор не може да се сажме нити да се о њему пита. Притисните „Додај“ да подесите модел.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Неки упити који су стигли са програмом, а које нико није мењао, још су на језику којим је програм говорио када су попуњени.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Пребаци их на овај језик</translation>
    </message>
</context>
</TS>
