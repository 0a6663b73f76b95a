<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Овај разговор се још снима</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Звук овог разговора више не постоји</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Још није подешен ниједан препознавач. Додајте га у подешавањима, одељак „Транскрипција“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (подразумевани)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Транскрипт није сачуван: може да се упише само датотека на овом рачунару.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Транскрипт није сачуван: %1 није могло да се упише.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Слуша се…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>За овај разговор нема транскрипта. Подесите препознавач у подешавањима, па притисните „Транскрибуј“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Препознавач ништа није чуо у овом разговору. Обично је у питању тишина, позив прекратак да би се чуо или погрешан језик — пробајте други препознавач са списка изнад.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Копирај овај ред</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Копирај цео транскрипт</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Транскрибуј</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>За овај разговор се управо прави транскрипт</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Пошаљи овај разговор препознавачу</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Користи овај транскрипт</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Нека претрага и сажеци користе овај транскрипт</translation>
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
        <source>Delete this transcription</source>
        <translation>Обриши овај транскрипт</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Као текст</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Као титлови (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Као титлови (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Извор (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Сачувај транскрипт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуалне датотеке (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Титлови (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Датотеке са подацима (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Обрисати овај транскрипт?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Разговор и његов звук остају нетакнути. Нестаје оно што је препознавач направио од њега, а с тим и његов сопствени одговор поред датотеке.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Транскрипт је сачуван као %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Овај разговор још није транскрибован. Притисните „Транскрибуј“ да би био записан.</translation>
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
        <translation>подразумевано</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Притисните да промените</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Транскрипт разговора прави се када га затражите у прозору снимака — или сам, ако сте укључили обраду под „Обрада“. Рад препознавача на вашем рачунару ништа не кошта; онај у облаку наплаћује по минуту звука.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Препознавачи</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Још ништа није подешено. Whisper сервер на вашем рачунару држи сваки разговор у кући; OpenAI захтева кључ и интернет везу.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Прави транскрипте снимљених разговора</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Слуша док разговор траје</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>искључен</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
</context>
</TS>
