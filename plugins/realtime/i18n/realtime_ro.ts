<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornește</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Totuși nu porni</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Nu mai asculta. Ce s-a spus rămâne pe ecran.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Începe să asculți acest apel</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Sugerează-mi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Încheie replica</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Încheie replica aici și sugerează ce să spun</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Încheie replica aici, ca următoarea să înceapă curat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Uită ce este pe ecran</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportă…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Scrie ambele coloane într-un fișier, cu momentele lor</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Repetiție…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Încearcă un asistent pe o înregistrare în loc de un apel</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Sufleorul nu a fost salvat: %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Copiază aceasta</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Urmărește cea mai nouă</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Nu o mai reține pe aceasta</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Cel mai nou rând apare aici</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Încă nimic</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestii</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Încă nu există sugestii</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Goliți sufleorul?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Dispar ambele coloane și, odată cu ele, conversația din care ar fi fost construită următoarea sugestie. Ce a fost deja atașat unei înregistrări se păstrează. Golirea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Încă nu există conversații în bibliotecă</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Un fișier de pe acest calculator…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Repetiție cu un fișier</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Fișiere de sunet (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Salvează sufleorul</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Foi de calcul (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Sufleorul a fost salvat ca %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redă</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Oprește înregistrarea unde a ajuns</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Redă înregistrarea în sufleor</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Oprește repetiția</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Înapoi la ascultarea apelurilor</translation>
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
        <translation>Sufleor</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Recunoașterea vorbirii în timpul unei conversații și sugestii scrise după propriile instrucțiuni. Ambele se plătesc la minut.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Permite folosirea sufleorului</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Vocea celeilalte părți este trimisă unui motor de recunoaștere pe măsură ce vorbește, ceea ce nu este cu nimic mai puțin decât a o înregistra. Acolo unde Setări → Înregistrare cere ca ea să fie anunțată mai întâi, un sufleor pornește numai după ce a fost anunțată.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensiunea textului</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Sufleorul este citit în timp ce vorbiți, adesea de la o distanță mai mare decât restul telefonului. Alegeți o dimensiune pe care o puteți citi fără să vă aplecați spre ecran.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcriere și sugestii: %n pixel</numerusform>
            <numerusform>Transcriere și sugestii: %n pixeli</numerusform>
            <numerusform>Transcriere și sugestii: %n de pixeli</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Repetă cel mai nou rând deasupra coloanelor</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Cel mai nou rând rămâne la vedere deasupra coloanelor, suficient de mare pentru a fi citit dintr-o privire. Trageți separatorul de sub el pentru a-l mări. Apăsați orice rând pentru a-l reține acolo; apăsați-l pe cel mai nou pentru a urmări din nou.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Rândul repetat: %n pixel</numerusform>
            <numerusform>Rândul repetat: %n pixeli</numerusform>
            <numerusform>Rândul repetat: %n de pixeli</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistenți</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Fiecare ascultă o conversație în timp ce are loc și scrie ceva în fereastra sufleorului: cuvintele așa cum sunt spuse, o traducere a lor sau o sugestie despre ce să spuneți în continuare. Alegeți pe care să îl rulați când porniți un sufleor.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificat</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>dezactivat</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mută în jos</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restabilește valorile implicite</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Readuce prompturile și regulile la forma cu care a venit programul. Modelele de limbaj rămân neatinse.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Cheltuieli</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Separat de ce pot cheltui regulile pe conversațiile încheiate. O lună de rezumate nu trebuie să poată reduce la tăcere un sufleor în mijlocul unei conversații.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Motoare de recunoaștere, pe lună</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Odată atinsă, un sufleor în funcțiune se oprește la sfârșitul replicii curente — niciodată în mijlocul unui cuvânt. Gol înseamnă fără plafon.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modele, pe lună</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Odată atinsă, sugestiile se opresc, iar subtitrările continuă — ceea ce merită avut și singur. Gol înseamnă fără plafon.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Motoarele de recunoaștere se adaugă la Transcriere, iar modelele la Procesare. Un sufleor este oferit după ce un motor de recunoaștere și un model au fost alese și testate — niciunul nu funcționează până nu are o adresă sau o cheie.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · aproximativ %n replică</numerusform>
            <numerusform>%1 · aproximativ %n replici</numerusform>
            <numerusform>%1 · aproximativ %n de replici</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Copiază toate sugestiile</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copiază toată transcrierea</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— lipsesc %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Copiază această sugestie</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiază acest rând</translation>
    </message>
</context>
</TS>
