<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Questa conversazione è ancora in registrazione</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>L&apos;audio di questa conversazione non c&apos;è più</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Non è ancora configurato nessun motore di riconoscimento. Aggiungine uno in Impostazioni, alla voce Trascrizione.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predefinito)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>La trascrizione non è stata salvata: si può scrivere solo un file su questo computer.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>La trascrizione non è stata salvata: impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>In ascolto…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Questa conversazione non è stata trascritta. Configura un motore di riconoscimento nelle impostazioni, poi premi Trascrivi.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Il motore di riconoscimento non ha sentito nulla in questa conversazione. Di solito si tratta di silenzio, di una chiamata troppo breve o della lingua sbagliata — prova un altro motore di riconoscimento dall&apos;elenco qui sopra.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copia questa riga</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copia l&apos;intera trascrizione</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Questa conversazione è in fase di trascrizione</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Invia questa conversazione al motore di riconoscimento</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Usa questa trascrizione</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Rendi questa la trascrizione usata dalla ricerca e dai riepiloghi</translation>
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
        <source>Delete this transcription</source>
        <translation>Elimina questa trascrizione</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Come testo</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Come sottotitoli (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Come sottotitoli (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Sorgente (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Salva la trascrizione</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Sottotitoli (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>File di dati (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Eliminare questa trascrizione?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>La conversazione e il suo audio restano intatti. Ciò che il motore di riconoscimento ne ha ricavato viene eliminato, insieme alla sua risposta originale accanto al file.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>La trascrizione è stata salvata come %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Questa conversazione non è ancora stata trascritta. Premi Trascrivi per metterla per iscritto.</translation>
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
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Premi per cambiare</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Una conversazione viene trascritta quando lo chiedi nella finestra delle registrazioni — oppure da sola, se hai attivato l&apos;elaborazione in Elaborazione. Un motore di riconoscimento sul tuo computer non costa nulla; uno nel cloud si fa pagare al minuto di audio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Motori di riconoscimento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Non è ancora configurato nulla. Un server Whisper sul tuo computer tiene ogni conversazione dentro l&apos;edificio; OpenAI richiede una chiave e una connessione a Internet.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Trascrive le conversazioni registrate</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Ascolta mentre una conversazione si svolge</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>disattivato</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
</context>
</TS>
