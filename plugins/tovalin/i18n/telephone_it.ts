<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Togli muto</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Riprendi la registrazione</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Metti in pausa la registrazione</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Trasferisci…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unisci a %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unisci tutte</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Chiama da %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Non disturbare è attivo — ogni chiamata in arrivo viene rifiutata. Fai clic per disattivarlo.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Non disturbare: rifiuta ogni chiamata in arrivo</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Registrare questa chiamata?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Non questa</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Trasferita da %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Squilla %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Trasferimento a %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>ti ha messo in attesa</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Riprendi la registrazione</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Metti in pausa la registrazione</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Togli muto</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Riaggancia tutte</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Trasferisci…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unisci a %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unisci tutte</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Nascondi tastierino</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Non mentre la chiamata è in attesa.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Continua a provare</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Smetti di provare</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Mentre ti tengono in attesa, i tasti non arrivano a nessuno.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Il tuo microfono è disattivato.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Recupera</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Metti in attesa e rispondi</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Chiudi e rispondi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>In chiamata con %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Riaggancia</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Cancella il numero</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Mostra le ultime chiamate</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Nascondi le ultime chiamate</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Nascondi i tasti di composizione</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Mostra i tasti di composizione</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Non è stato possibile aprire alcun dispositivo audio: qui le chiamate sono mute.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Nuovo tentativo a breve.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Questo telefono non è ancora configurato. Apri le Impostazioni per aggiungere il tuo account.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Chiama da %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Non disturbare è attivo — ogni chiamata in arrivo viene rifiutata. Fai clic per disattivarlo.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Non disturbare: rifiuta ogni chiamata in arrivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Si connetterà appena ci sarà una rete.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Rifiutate</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tutte le chiamate</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>In uscita</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Persa</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Occupata o rifiutata</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Risposta altrove</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Non è andata a buon fine</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Risposta dal centralino</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Risposta automatica</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ieri, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — questa linea non esiste più; la chiamata parte da quella attuale</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Impossibile aprire la cronologia delle chiamate, quindi le chiamate recenti non possono essere mostrate. Il telefono funziona come sempre.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Nessuna chiamata corrisponde a ciò che hai scritto.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ancora nessuna chiamata di questo tipo.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ancora nessuna chiamata. Ogni chiamata che fai o ricevi sarà elencata qui.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Mostra le chiamate precedenti</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Aggiungi ai contatti</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Ascolta la registrazione</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Elimina questa chiamata</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Eliminare questa chiamata?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>La chiamata con %1 esce dalla cronologia e non si può recuperare. Se ne esiste una registrazione, resta nella libreria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ancora nessun account. Aggiungi quello che ti ha fornito il tuo operatore o il tuo amministratore.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Usa questo account</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Su questo computer non è stato possibile aprire alcun dispositivo audio, quindi le chiamate sono mute: nulla di ciò che dici viene inviato e nulla di ciò che dice l&apos;altra parte si sente. Collegane uno e riavvia il telefono.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Finché questo non viene ricollegato, è in uso il microfono del sistema.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Di&apos; qualcosa — questo indicatore si muove quando il microfono ti sente.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Non durante una chiamata</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Finché questi non vengono ricollegati, sono in uso gli altoparlanti del sistema</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Squilla con un suono tuo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Scegli una suoneria</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>File audio (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Come gli altoparlanti</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>La suoneria va agli altoparlanti finché questo dispositivo non viene ricollegato.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Altri suoni</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>I toni per un numero occupato, per una chiamata terminata e per una chiamata a cui è stato risposto al posto tuo.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Ogni modifica qui ha effetto subito, durante una chiamata come fuori.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Torna ai dispositivi del sistema, alla suoneria fornita con il telefono e ai volumi iniziali</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formati audio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Offerti in quest&apos;ordine. L&apos;altra parte sceglie tra quelli che offri.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>banda larga</translation>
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
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Vengono concordati all&apos;inizio di una chiamata, quindi una modifica vale dalla prossima chiamata.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Avviso di chiamata</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Cosa succede quando qualcuno chiama mentre sei già in una chiamata. Una chiamata intercom dal tuo centralino passa sempre — è così che una chiamata avviata da un pannello CTI raggiunge questo telefono.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Ripetizione automatica</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Quando una chiamata non riesce a passare, la scheda propone di continuare a comporre il numero finché non ci riesce.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Attesa tra i tentativi: %n secondo</numerusform>
            <numerusform>Attesa tra i tentativi: %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Rinuncia dopo: %n minuto</numerusform>
            <numerusform>Rinuncia dopo: %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Un registro delle chiamate è una prova, quindi non se ne elimina nulla a meno che tu non lo dica qui.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Periodo di conservazione</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Svuota la cronologia delle chiamate</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Elimina tutte le chiamate in una volta, qualunque cosa indichi il periodo qui sopra.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Svuotare la cronologia delle chiamate?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Tutte le chiamate vengono eliminate. Nient&apos;altro viene toccato.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contatti e chiamate</translation>
    </message>
</context>
</TS>
