<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Скопировать этот ответ</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Скопировать переписку с моделью</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Скопировать эту строку</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Ничего не записано: ответ можно сохранить только в файл на этом компьютере.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>В %1 ничего не записано.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Сохранить ответ</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Удалить это?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Ответ «%1» будет удалён. Разговор и его расшифровка сохранятся, и этот ответ можно будет запросить снова. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Этот разговор сейчас расшифровывается.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спросить</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ваш вопрос</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Модель ответит на основе этого разговора.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Модель не нашла в этом разговоре тревожных признаков.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Модель ничего не написала об этом разговоре.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Для ответа сначала нужна расшифровка этого разговора.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Ответ сохранён: %1.</translation>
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
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Обрабатывать разговоры автоматически</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Если выключено, ничего не происходит, пока вы не попросите об этом в окне записей. Если включено, выполняются правила ниже — именно они превращают разговор в сводку, категорию и всё остальное без чьих-либо нажатий. Облачная модель берёт плату за каждое такое действие.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Языковые модели</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>То, что читает расшифровку и пишет о ней. Модель на вашем собственном компьютере не выпускает разговоры за пределы организации и ничего не стоит в работе.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>выключена</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Промпты</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>О чём спрашивают модели. Каждый промпт поставлялся с программой, и каждый вы можете изменить — и вернуть обратно.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменён</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Что выполняется само, в этом порядке. Каждое правило срабатывает не больше одного раза на разговор.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Расходы</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Денежный лимит в месяц</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Лимит токенов в месяц</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два лимита — в двух величинах, которыми можно измерить месяц. Когда достигнут любой из них, правила останавливаются до начала следующего месяца. Запросы, которые вы делаете сами, не останавливаются никогда.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Исходные настройки</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Возвращает промпты и правила в том виде, в каком они поставлялись с программой. Ваши языковые модели остаются нетронутыми.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить исходные</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Пока ничего не настроено, поэтому ни один разговор нельзя кратко изложить или о нём спросить. Нажмите «Добавить», чтобы настроить модель.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Некоторые промпты, поставлявшиеся с программой и никем не изменённые, всё ещё на том языке, на котором программа говорила, когда их заполняли.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Перевести их на этот язык</translation>
    </message>
</context>
</TS>
