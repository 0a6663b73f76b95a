<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrazione</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Salvato — digita per sostituirlo</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>L&apos;http semplice va solo a questo computer. Per inviare a un&apos;altra macchina l&apos;indirizzo deve iniziare con https; finché non è così non viene inviato nulla, nemmeno il valore dell&apos;intestazione.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Questo è il controllo locale del telefono stesso. Non gli viene inviato nulla.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Questo non è un indirizzo a cui questo telefono possa inviare.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informa un altro sistema sulle chiamate</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Per ogni evento che spunti qui sotto viene inviata una richiesta.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Indirizzo, per esempio %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Modello della query</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Questo telefono non conosce: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Per esempio: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puoi usare: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nome dell&apos;intestazione</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valore dell&apos;intestazione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Invia un evento di prova</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Invia un evento per una chiamata mai avvenuta.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Controllo locale</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permetti ad altri programmi su questo computer di comandare il telefono</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Una piccola interfaccia web che risponde solo a questo computer — nulla sulla rete può raggiungerla. Senza un token qui sotto risponde con i suoi contatori e nient&apos;altro. Con un token, un programma che lo presenta può leggere, controllare le chiamate e modificare ciò che è archiviato: chiunque possa eseguire un programma qui e conosca il token può prendere in mano il tuo telefono.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Apri la pagina dell&apos;API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>L&apos;indirizzo risponde con un elenco di tutto ciò che offre, in inglese, con link che puoi seguire da un browser.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Rimuovere il valore dell&apos;intestazione?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Il valore salvato viene tolto da dovunque questo telefono lo conservasse, e i webhook partono senza. La rimozione non si può annullare.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Rimuovere il token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Il token salvato viene tolto da dovunque questo telefono lo conservasse. Senza, l&apos;interfaccia risponde solo con i suoi contatori: nulla può leggere o controllare le chiamate attraverso di essa finché non si salva di nuovo un token. La rimozione non si può annullare.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Il portachiavi è bloccato, quindi il valore dell&apos;intestazione conservato per l&apos;indirizzo precedente non può ancora essere cancellato. Gli eventi continuano ad andare all&apos;indirizzo precedente finché non si potrà.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio in corso…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Consegnato: il destinatario ha risposto %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Non consegnato: il destinatario ha risposto %1. Controlla l&apos;indirizzo e l&apos;intestazione che si aspetta.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Non consegnato: a quell&apos;indirizzo non ha risposto nessuno. Controllalo, e che il destinatario sia in funzione.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>L&apos;evento di prova non è stato inviato. Controlla l&apos;indirizzo qui sopra.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Crea un token casuale</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Un token deve avere almeno 16 caratteri; questo non è stato salvato.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Un token casuale è stato salvato e copiato negli appunti.</translation>
    </message>
</context>
</TS>
