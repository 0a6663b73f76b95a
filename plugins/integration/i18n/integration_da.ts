<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Gemt — skriv for at erstatte den</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Almindelig http sendes kun til denne computer. For at sende til en anden maskine skal adressen begynde med https; indtil den gør det, sendes intet, heller ikke headerværdien.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Dette er telefonens egen lokale styring. Intet sendes til den.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Dette er ikke en adresse, som denne telefon kan sende til.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Fortæl et andet system om opkald</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Der sendes en forespørgsel for hver hændelse, du sætter flueben ved nedenfor.</translation>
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
        <translation>Hændelser</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Forespørgselsskabelon</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Denne telefon kender ikke: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>For eksempel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan bruge: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Headernavn</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Headerværdi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Send en testhændelse</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sender én hændelse for et opkald, der aldrig fandt sted.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokal styring</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Lad andre programmer på denne computer styre telefonen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>En lille webgrænseflade, der kun svarer denne computer — intet på netværket kan nå den. Uden et token nedenfor svarer den med sine tællere og intet andet. Med et kan et program, der fremviser det, læse, styre opkald og ændre det gemte: alt, hvad der kan køre et program her og kender tokenet, kan tage din telefon.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Adgang</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Åbn API&apos;ets egen side</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adressen svarer med en liste over alt, hvad den tilbyder, på engelsk, med links, du kan følge fra en browser.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Fjern headerværdien?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Den gemte værdi fjernes fra det sted, hvor denne telefon gemte den, og webhooks sendes uden den. Fjernelse kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Fjern tokenet?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Det gemte token fjernes fra det sted, hvor denne telefon gemte det. Uden det svarer grænsefladen kun med sine tællere: intet kan læse eller styre opkald gennem den, før et token gemmes igen. Fjernelse kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Nøgleringen er låst, så headerværdien, der er gemt til den gamle adresse, kan ikke slettes endnu. Hændelser sendes fortsat til den gamle adresse, indtil det kan.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sender…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Leveret: modtageren svarede %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Ikke leveret: modtageren svarede %1. Kontrollér adressen og den header, den forventer.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Ikke leveret: intet svarede på adressen. Kontrollér den, og at modtageren kører.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Testhændelsen blev ikke sendt. Kontrollér adressen ovenfor.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Lav et tilfældigt token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Et token skal have mindst 16 tegn; dette blev ikke gemt.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Et tilfældigt token blev gemt og kopieret til udklipsholderen.</translation>
    </message>
</context>
</TS>
