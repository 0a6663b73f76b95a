<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Copia questa risposta</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Copia lo scambio con il modello</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copia questa riga</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Non è stato scritto nulla: la risposta si può salvare solo in un file su questo computer.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Non è stato scritto nulla in %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Salva la risposta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Eliminare questa risposta?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>La risposta «%1» verrà eliminata. La conversazione e la sua trascrizione vengono conservate, e puoi richiederla di nuovo. L&apos;eliminazione non si può annullare.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Questa conversazione è in fase di trascrizione.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>La tua domanda</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Il modello risponde in base a questa conversazione.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Elaborazione in corso…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Il modello non ha trovato segnali d&apos;allarme in questa conversazione.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Il modello non ha scritto nulla su questa conversazione.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Una risposta richiede prima una trascrizione di questa conversazione.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>La risposta è stata salvata come %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Elabora le conversazioni automaticamente</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Se è disattivata, non succede nulla finché non lo chiedi nella finestra delle registrazioni. Se è attiva, vengono eseguite le regole qui sotto — ed è così che una conversazione diventa un riepilogo, una categoria e tutto il resto senza che nessuno prema nulla. Un modello nel cloud si fa pagare per ciascuna di queste operazioni.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modelli linguistici</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ciò che legge una trascrizione e ne scrive. Un modello sul tuo computer tiene ogni conversazione dentro l&apos;edificio e non costa nulla.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ciò che viene chiesto ai modelli. Ognuno di questi è stato fornito con il programma, e ognuno puoi modificarlo — e ripristinarlo.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificato</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ciò che viene eseguito da sé, in quest&apos;ordine. Ciascuna scatta al massimo una volta per conversazione.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Spesa</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limite di spesa, mensile</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limite di token, mensile</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Due limiti, nelle due unità in cui si può contare un mese. Quando uno dei due viene raggiunto, le regole si fermano fino al mese successivo. Le richieste che fai tu non vengono mai fermate.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Riporta i prompt e le regole come erano forniti con il programma. I tuoi modelli linguistici restano intatti.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Non è ancora configurato nulla, quindi nessuna conversazione può essere riassunta o interrogata. Premi Aggiungi per configurare un modello.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Alcuni prompt forniti con il programma, e che nessuno ha modificato, sono ancora nella lingua che il programma parlava quando sono stati inseriti.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Portali in questa lingua</translation>
    </message>
</context>
</TS>
