<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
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
        <translation>Počni</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Ipak ne počinji</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Prestani da slušaš. Ono što je rečeno ostaje na ekranu.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Počni da slušaš ovaj poziv</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Predloži mi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Završi repliku</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Završi repliku ovde i predloži šta da kažem</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Završi repliku ovde, da sledeća počne iz početka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Zaboravi ono što je na ekranu</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Izvezi…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Upiši obe kolone u datoteku, sa vremenima</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Proba…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Isprobajte pomoćnika na snimku umesto na pozivu</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Sadržaj suflera nije sačuvan: %1 nije moglo da se upiše.</translation>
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
        <translation>Prestani da zadržavaš ovaj</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Najnoviji red pojavljuje se ovde</translation>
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
        <translation>Predlozi</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Još nema predloga</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Očistiti suflera?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Nestaju obe kolone, a s njima i razgovor na osnovu koga bi se napravio sledeći predlog. Ono što je već sačuvano uz snimak ostaje. Čišćenje ne može da se opozove.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>U biblioteci još nema razgovora</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Datoteka na ovom računaru…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Proba na datoteci</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvučne datoteke (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Sačuvaj sadržaj suflera</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstualne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabele (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Sadržaj suflera je sačuvan kao %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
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
        <translation>Pusti</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Zaustavi snimak gde jeste</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Pusti snimak u suflera</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Završi probu</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Nazad na slušanje poziva</translation>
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
        <translation>Sufler</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Prepoznavanje govora dok razgovor traje i predlozi napisani prema vašim uputstvima. Oboje se naplaćuje po minutu.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Dozvoli upotrebu suflera</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Glas sagovornika šalje se prepoznavaču dok govori, što nije ništa manje od snimanja. Gde Podešavanja → Snimanje traže da se sagovorniku prvo kaže, sufler počinje tek pošto mu je rečeno.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Veličina teksta</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Sufler se čita dok govorite, često sa veće udaljenosti od ostatka telefona. Izaberite veličinu koju možete da pročitate bez naginjanja ka ekranu.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkript i predlozi: %n piksel</numerusform>
            <numerusform>Transkript i predlozi: %n piksela</numerusform>
            <numerusform>Transkript i predlozi: %n piksela</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Ponovi najnoviji red iznad kolona</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Najnoviji red ostaje na vidiku iznad kolona, dovoljno velik da se pročita na prvi pogled. Povucite razdelnik ispod njega da ga povećate. Pritisnite bilo koji red da ga zadržite tamo; pritisnite najnoviji da ponovo pratite.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Ponovljeni red: %n piksel</numerusform>
            <numerusform>Ponovljeni red: %n piksela</numerusform>
            <numerusform>Ponovljeni red: %n piksela</numerusform>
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
        <translation>Svaki od njih sluša razgovor dok traje i piše nešto u prozor suflera: reči onako kako se izgovaraju, njihov prevod ili predlog šta da kažete sledeće. Kada pokrenete suflera, birate koje ćete pokrenuti.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>izmenjen</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>isključen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomeri nagore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomeri nadole</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Vraća upite i pravila onakve kakvi su došli uz program. Vaši jezički modeli ostaju netaknuti.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Trošenje</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Odvojeno od onoga što pravila smeju da potroše na završene razgovore. Mesec sažetaka ne sme da ućutka suflera usred razgovora.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Prepoznavači, mesečno</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Kada se dostigne, sufler koji radi zaustavlja se na kraju tekuće replike — nikada usred reči. Prazno znači bez gornje granice.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeli, mesečno</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Kada se dostigne, predlozi prestaju, a titlovi se nastavljaju — što i samo po sebi vredi. Prazno znači bez gornje granice.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Prepoznavači se dodaju pod „Transkripcija“, a modeli pod „Obrada“. Sufler se nudi kada su prepoznavač i model izabrani i provereni — nijedan ne radi dok nema adresu ili ključ.</translation>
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
        <translation>Kopiraj sve predloge</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiraj ceo transkript</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— nedostaje %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopiraj ovaj predlog</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj ovaj red</translation>
    </message>
</context>
</TS>
