<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Spremljeno — upišite da zamijenite</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Obični http ide samo na ovo računalo. Za slanje na drugo računalo adresa mora počinjati s https; dok tako ne bude, ništa se ne šalje, pa ni vrijednost zaglavlja.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Ovo je telefonovo lokalno upravljanje. Njemu se ništa ne šalje.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Ovo nije adresa na koju ovaj telefon može slati.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookovi</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Obavijesti drugi sustav o pozivima</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Za svaki događaj koji označite u nastavku šalje se zahtjev.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresa, primjerice %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Događaji</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Predložak upita</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ovaj telefon ne poznaje: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Primjer: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Možete koristiti: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizacija</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Naziv zaglavlja</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Vrijednost zaglavlja</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Pošalji probni događaj</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Šalje jedan događaj za poziv koji se nikad nije dogodio.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokalno upravljanje</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Dopusti drugim programima na ovom računalu da upravljaju telefonom</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Malo web-sučelje koje odgovara samo ovom računalu — ništa na mreži ne može doći do njega. Bez tokena u nastavku odgovara samo svojim brojačima. S njim program koji ga predoči smije čitati, upravljati pozivima i mijenjati pohranjeno: sve što ovdje može pokrenuti program i zna token može se javiti na vaš telefon.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Pristupni token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Pristup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otvori vlastitu stranicu API-ja</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odgovara popisom svega što poslužuje, na engleskom, s poveznicama koje možete slijediti iz preglednika.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Ukloniti vrijednost zaglavlja?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Spremljena vrijednost uklanja se s mjesta gdje ju je ovaj telefon čuvao, a webhookovi idu bez nje. Uklanjanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Ukloniti pristupni token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Spremljeni token uklanja se s mjesta gdje ga je ovaj telefon čuvao. Bez njega sučelje odgovara samo svojim brojačima: ništa ne može čitati ni upravljati pozivima preko njega dok se token ponovno ne spremi. Uklanjanje se ne može poništiti.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Privjesak ključeva je zaključan, pa se vrijednost zaglavlja spremljena za staru adresu još ne može izbrisati. Događaji i dalje idu na staru adresu dok to ne bude moguće.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Slanje…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Isporučeno: primatelj je odgovorio %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nije isporučeno: primatelj je odgovorio %1. Provjerite adresu i zaglavlje koje očekuje.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nije isporučeno: na adresi se nitko nije javio. Provjerite je, i radi li primatelj.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Probni događaj nije poslan. Provjerite adresu gore.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Stvori nasumični token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Token mora imati najmanje 16 znakova; ovaj nije spremljen.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Nasumični token je spremljen i kopiran u međuspremnik.</translation>
    </message>
</context>
</TS>
