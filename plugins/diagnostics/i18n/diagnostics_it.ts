<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inattiva</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>in composizione</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>squillo in uscita</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>squillo in arrivo</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connessa</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminata</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Nessun codec ancora negoziato</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · cifrato</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · payload inviato %2, ricevuto %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 in tutto)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Registrazioni SIP accettate</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Registrazioni SIP rifiutate</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Chiamate arrivate</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Chiamate effettuate</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Chiamate con risposta</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Chiamate perse</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Chiamate rifiutate</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Chiamate non riuscite</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Richieste a questo telefono</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Richieste respinte</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhook consegnati</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhook non riusciti</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhook scartati</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nulla qui corrisponde a ciò che hai scritto.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Ancora nulla. Questa finestra parte vuota ogni volta che viene aperta.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Copia il messaggio</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Svuota la ricerca</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Le chiamate restano qui finché questa finestra non viene chiusa.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>da %1 via %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>a %1 via %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n messaggio più vecchio eliminato per mantenere leggera questa finestra.</numerusform>
            <numerusform>%n messaggi più vecchi eliminati per mantenere leggera questa finestra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n chiamata più vecchia eliminata per mantenere leggera questa finestra.</numerusform>
            <numerusform>%n chiamate più vecchie eliminate per mantenere leggera questa finestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Ancora nessun audio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>L&apos;audio si è fermato; questi sono i suoi ultimi valori.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Inviati: %1 pacchetti, %2, %3 persi</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Ricevuti: %1 pacchetti, %2, %3 persi, %4 scartati</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · andata e ritorno %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>La perdita indicata per ciò che è stato inviato è quella riportata dall&apos;altra parte, non la nostra.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totali dall&apos;avvio</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Apri la diagnostica</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Ogni messaggio SIP che questo telefono invia o riceve, mentre accade, con le statistiche audio delle chiamate in corso. Raccoglie dati solo mentre è aperta e non conserva nulla dopo la chiusura.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Dettaglio del registro</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Ha effetto subito, anche su una chiamata già in corso — che è proprio quella di cui vuoi la traccia. L&apos;impostazione più dettagliata annota ogni messaggio SIP; il file è grande, e le password vengono rimosse prima di scrivere qualsiasi cosa, quindi il file si può inviare senza rischi con una richiesta di assistenza.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Invia una copia al registro di sistema</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Per un computer i cui registri vengono raccolti centralmente. Il file qui sotto viene scritto in ogni caso, ed è quello da allegare a una richiesta di assistenza.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Per leggerlo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Svuota il registro subito prima di riprodurre un problema. Lo svuotamento non si può annullare.</translation>
    </message>
</context>
</TS>
