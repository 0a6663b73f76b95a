<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrasjon</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Lagret — skriv for å erstatte det</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Vanlig http går bare til denne datamaskinen. For å sende til en annen maskin må adressen begynne med https; før den gjør det, sendes ingenting, heller ikke verdien i hodet.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Dette er telefonens egen lokale styring. Ingenting sendes til den.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Dette er ikke en adresse denne telefonen kan sende til.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Fortell et annet system om anrop</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>En forespørsel sendes for hver hendelse du krysser av for nedenfor.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresse, for eksempel %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Hendelser</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Spørringsmal</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Denne telefonen kjenner ikke: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>For eksempel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan bruke: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisasjon</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Navn på hode</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Verdi i hode</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Send en testhendelse</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sender én hendelse for et anrop som aldri fant sted.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokal styring</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>La andre programmer på denne datamaskinen styre telefonen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Et lite nettgrensesnitt som bare svarer denne datamaskinen — ingenting på nettverket kan nå det. Uten et tilgangstoken nedenfor svarer det med tellerne sine og ingenting annet. Med et, kan et program som viser det fram, lese, styre anrop og endre det som er lagret: alt som kan kjøre et program her og kjenner tilgangstokenet, kan ta telefonen din.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Tilgangstoken</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Tilgang</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Åpne API-ets egen side</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adressen svarer med en liste over alt den tilbyr, på engelsk, med lenker du kan følge fra en nettleser.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Fjerne verdien i hodet?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Den lagrede verdien fjernes fra der denne telefonen oppbevarte den, og webhooks sendes uten den. Fjerning kan ikke angres.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Fjerne tilgangstokenet?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Det lagrede tilgangstokenet fjernes fra der denne telefonen oppbevarte det. Uten det svarer grensesnittet bare med tellerne sine: ingenting kan lese eller styre anrop gjennom det før et tilgangstoken lagres igjen. Fjerning kan ikke angres.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Nøkkelringen er låst, så verdien i hodet som er lagret for den gamle adressen, kan ikke slettes ennå. Hendelser går fortsatt til den gamle adressen til det er mulig.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sender…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Levert: mottakeren svarte %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Ikke levert: mottakeren svarte %1. Sjekk adressen og hodet den venter.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Ikke levert: ingen svarte på adressen. Sjekk den, og at mottakeren kjører.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Testhendelsen ble ikke sendt. Sjekk adressen ovenfor.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Lag et tilfeldig token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Et token må ha minst 16 tegn; dette ble ikke lagret.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Et tilfeldig token ble lagret og kopiert til utklippstavlen.</translation>
    </message>
</context>
</TS>
