<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Šaptač</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Šaptač</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Pomoćnik</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Ipak ne pokreći</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Prestani slušati. Ono što je rečeno ostaje na zaslonu.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Počni slušati ovaj poziv</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Šapni mi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Završi repliku</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Ovdje završi repliku i predloži što reći</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Ovdje završi repliku, da sljedeća počne iznova</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Zaboravi što je na zaslonu</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Izvezi…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Zapiši oba stupca u datoteku, s vremenima</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Proba…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Isprobajte pomoćnika na snimci umjesto na pozivu</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Šaptač nije spremljen: %1 se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopiraj ovo</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Prati najnovije</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Prestani držati ovaj redak</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Ovdje se pojavljuje najnoviji redak</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Još ništa</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Prijedlozi</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Još nema prijedloga</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Očistiti šaptača?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Nestaju oba stupca, a s njima i razgovor iz kojeg bi se izradio sljedeći prijedlog. Ono što je već spremljeno uz snimku čuva se. Čišćenje se ne može poništiti.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>U knjižnici još nema razgovora</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Datoteka na ovom računalu…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Proba s datotekom</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvučne datoteke (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Spremi šaptača</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Proračunske tablice (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Šaptač je spremljen kao %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Šaptač</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduciraj</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Zaustavi snimku na ovom mjestu</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Reproduciraj snimku u šaptača</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Završi probu</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Natrag na slušanje poziva</translation>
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
        <translation>Šaptač</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Prepoznavanje govora dok razgovor traje i prijedlozi napisani prema vašim naputcima. Oboje se naplaćuje po minuti.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Dopusti upotrebu šaptača</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Glas druge strane šalje se prepoznavaču dok govori, što nije ništa manje od snimanja. Ako Postavke → Snimanje traže da joj se to najprije kaže, šaptač se pokreće tek nakon toga.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Veličina teksta</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Šaptač se čita dok govorite, često s veće udaljenosti od ostatka telefona. Odaberite veličinu koju možete pročitati bez naginjanja prema zaslonu.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkript i prijedlozi: %n piksel</numerusform>
            <numerusform>Transkript i prijedlozi: %n piksela</numerusform>
            <numerusform>Transkript i prijedlozi: %n piksela</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Ponovi najnoviji redak iznad stupaca</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Najnoviji redak ostaje na vidiku iznad stupaca, dovoljno velik da se pročita na prvi pogled. Povucite razdjelnik ispod njega da ga povisite. Pritisnite bilo koji redak da ga zadržite ondje; pritisnite najnoviji da ponovno pratite.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Ponovljeni redak: %n piksel</numerusform>
            <numerusform>Ponovljeni redak: %n piksela</numerusform>
            <numerusform>Ponovljeni redak: %n piksela</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Pomoćnici</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Svaki sluša razgovor dok traje i piše nešto u prozor šaptača: riječi kako se izgovaraju, njihov prijevod ili prijedlog što dalje reći. Kad pokrećete šaptača, birate koje ćete pokrenuti.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>promijenjeno</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>isključena</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati zadano</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vraća upute i pravila u stanje u kojem su stigli s programom. Vaši jezični modeli ostaju netaknuti.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Potrošnja</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Odvojeno od onoga što pravila smiju potrošiti na završene razgovore. Mjesec sažetaka ne smije moći ušutkati šaptača usred razgovora.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Prepoznavači, mjesečno</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Kad se dosegne, šaptač u radu zaustavlja se na kraju replike na kojoj jest — nikad usred riječi. Prazno znači bez gornje granice.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeli, mjesečno</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Kad se dosegne, prijedlozi prestaju, a titlovi se nastavljaju — što i samo po sebi vrijedi imati. Prazno znači bez gornje granice.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Prepoznavači se dodaju pod Transkripcija, a modeli pod Obrada. Šaptač se nudi kad su prepoznavač i model odabrani i isprobani — nijedan ne radi dok nema adresu ili ključ.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · oko %n replike</numerusform>
            <numerusform>%1 · oko %n replike</numerusform>
            <numerusform>%1 · oko %n replika</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopiraj sve prijedloge</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiraj cijeli transkript</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— nedostaje %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopiraj ovaj prijedlog</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj ovaj redak</translation>
    </message>
</context>
</TS>
