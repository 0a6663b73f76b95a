<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integratie</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Opgeslagen — typ om het te vervangen</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Gewoon http gaat alleen naar deze computer. Om naar een andere computer te versturen, moet het adres met https beginnen; tot dan wordt er niets verstuurd, en de headerwaarde ook niet.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Dit is de eigen lokale besturing van de telefoon. Er wordt niets naartoe gestuurd.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Dit is geen adres waar deze telefoon naartoe kan versturen.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Een ander systeem over oproepen informeren</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Voor elke gebeurtenis die je hieronder aanvinkt, wordt een verzoek verstuurd.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adres, bijvoorbeeld %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Querysjabloon</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Deze telefoon kent niet: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Bijvoorbeeld: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Je kunt gebruiken: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisatie</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Headernaam</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Headerwaarde</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Een testgebeurtenis versturen</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Verstuurt één gebeurtenis voor een oproep die nooit heeft plaatsgevonden.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokale besturing</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Andere programma&apos;s op deze computer de telefoon laten bedienen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Een kleine webinterface die alleen deze computer antwoordt — niets op het netwerk kan hem bereiken. Zonder token hieronder antwoordt hij met zijn tellers en verder niets. Met een token mag een programma dat het meestuurt lezen, oproepen bedienen en wijzigen wat er is opgeslagen: alles wat hier een programma kan draaien en het token kent, kan je telefoon overnemen.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>De eigen pagina van de API openen</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Het adres antwoordt met een lijst van alles wat het aanbiedt, in het Engels, met links die je vanuit een browser kunt volgen.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>De headerwaarde verwijderen?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>De opgeslagen waarde wordt weggehaald waar deze telefoon haar bewaarde, en webhooks gaan zonder. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Het token verwijderen?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Het opgeslagen token wordt weggehaald waar deze telefoon het bewaarde. Zonder token antwoordt de interface alleen met zijn tellers: niets kan er oproepen mee lezen of bedienen tot er weer een token is opgeslagen. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>De sleutelbos is vergrendeld, dus de headerwaarde die voor het oude adres is bewaard, kan nog niet worden gewist. Gebeurtenissen gaan naar het oude adres tot dat wel kan.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Bezig met versturen…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Afgeleverd: de ontvanger antwoordde %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Niet afgeleverd: de ontvanger antwoordde %1. Controleer het adres en de header die hij verwacht.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Niet afgeleverd: op het adres antwoordde niemand. Controleer het, en of de ontvanger draait.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>De testgebeurtenis is niet verstuurd. Controleer het adres hierboven.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Willekeurig token maken</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Een token moet minstens 16 tekens hebben; dit token is niet opgeslagen.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Er is een willekeurig token opgeslagen en naar het klembord gekopieerd.</translation>
    </message>
</context>
</TS>
