<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ця розмова ще записується</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Звуку цієї розмови тут більше немає</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Розпізнавач ще не налаштовано. Додайте його в налаштуваннях, у розділі «Розшифровка».</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (типовий)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Розшифровку не збережено: записати можна лише файл на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Розшифровку не збережено: не вдалося записати %1.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Прослуховування…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Цю розмову не розшифровано. Налаштуйте розпізнавач у налаштуваннях, а потім натисніть «Розшифрувати».</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Розпізнавач нічого не почув у цій розмові. Зазвичай це тиша, надто короткий дзвінок або не та мова — спробуйте інший розпізнавач зі списку вище.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копіювати цей рядок</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Копіювати всю розшифровку</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Розшифрувати</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Ця розмова саме розшифровується</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Надіслати цю розмову розпізнавачу</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Використовувати цю розшифровку</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Зробити цю розшифровку тією, яку використовують пошук і підсумки</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Видалити цю розшифровку</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Як текст</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Як субтитри (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Як субтитри (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Джерело (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Зберегти розшифровку</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Субтитри (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Файли даних (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Видалити цю розшифровку?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Розмова та її звук залишаться без змін. Зникне те, що з неї зробив розпізнавач, а також його власна відповідь поруч із файлом.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Розшифровку збережено як %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Цю розмову ще не розшифровано. Натисніть «Розшифрувати», щоб отримати її текст.</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>by default</source>
        <translation>типовий</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Натисніть, щоб змінити</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Розмову розшифровують, коли ви про це просите у вікні записів, — або автоматично, якщо ви ввімкнули обробку в розділі «Обробка». Розпізнавач на вашому комп’ютері нічого не коштує; хмарний бере плату за хвилину звуку.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Розпізнавачі</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Ще нічого не налаштовано. Сервер Whisper на вашому комп’ютері тримає кожну розмову в стінах вашої установи; OpenAI потребує ключа й з’єднання з інтернетом.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Розшифровує записані розмови</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Слухає під час розмови</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>вимк.</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Розшифровка</translation>
    </message>
</context>
</TS>
