<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminata</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dizionari</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Ciò sotto cui una conversazione può essere archiviata, con cui può essere etichettata o per cui può essere segnalata. Questi elenchi sono ciò che viene mostrato ai modelli e ciò tra cui devono scegliere, così una risposta è sempre qualcosa che potrai cercare in seguito.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Mostra eliminate</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Di cosa trattava la conversazione; se ne sceglie una per conversazione.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etichette che possono valere tutte per la stessa conversazione.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Segnali d&apos;allarme</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Cose che meritano l&apos;attenzione di qualcuno. Ognuno di quelli trovati viene conservato con le parole in cui è stato trovato.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ciò che viene aggiunto a ogni prompt sulla forma della risposta e sulla lingua in cui scriverla. Sono scritte nella lingua che questo programma aveva quando i dizionari sono stati riempiti, e restano invariate quando la cambi — è Ricomincia da capo che le riscrive.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Riporta ogni dizionario com&apos;era fornito con il programma. Ciò sotto cui le tue conversazioni sono già archiviate resta intatto.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Alcune voci fornite con il programma, e che nessuno ha modificato, sono ancora nella lingua che il programma parlava quando sono state inserite.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Portali in questa lingua</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dizionari</translation>
    </message>
</context>
</TS>
