<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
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
        <translation>Sačuvano — kucajte da biste zamenili</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Običan http ide samo na ovaj računar. Da bi se slalo na drugi računar, adresa mora da počinje sa https; dok ne počne, ništa se ne šalje, pa ni vrednost zaglavlja.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Ovo je lokalno upravljanje samog telefona. Njemu se ništa ne šalje.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Ovo nije adresa na koju ovaj telefon može da šalje.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Vebhukovi</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Obaveštavaj drugi sistem o pozivima</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Za svaki događaj koji označite ispod šalje se zahtev.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresa, na primer %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metod</translation>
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
        <translation>Šablon upita</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ovaj telefon ne zna: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primer: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Možete da koristite: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Ovlašćenje</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Naziv zaglavlja</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Vrednost zaglavlja</translation>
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
        <translation>Šalje jedan događaj za poziv koji se nikada nije desio.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokalno upravljanje</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Dozvoli drugim programima na ovom računaru da upravljaju telefonom</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Mali veb-interfejs koji odgovara samo ovom računaru — ništa sa mreže ne može da ga dosegne. Bez tokena ispod odgovara samo svojim brojačima. Sa tokenom, program koji ga pokaže može da čita, upravlja pozivima i menja ono što je sačuvano: sve što može da pokrene program ovde i zna token može da podigne vašu slušalicu.</translation>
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
        <translation>Pristup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otvori stranicu samog API-ja</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odgovara spiskom svega što nudi, na engleskom, sa vezama koje možete da pratite iz pregledača.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Ukloniti vrednost zaglavlja?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Sačuvana vrednost uklanja se odakle god ju je ovaj telefon čuvao, a vebhukovi idu bez nje. Uklanjanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Ukloniti token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Sačuvani token uklanja se odakle god ga je ovaj telefon čuvao. Bez njega interfejs odgovara samo svojim brojačima: ništa preko njega ne može da čita niti da upravlja pozivima dok se token ponovo ne sačuva. Uklanjanje ne može da se opozove.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Privezak ključeva je zaključan, pa vrednost zaglavlja sačuvana za staru adresu još ne može da se obriše. Događaji i dalje idu na staru adresu dok to ne bude moguće.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Slanje…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Isporučeno: primalac je odgovorio %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nije isporučeno: primalac je odgovorio %1. Proverite adresu i zaglavlje koje očekuje.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nije isporučeno: na adresi se niko nije javio. Proverite je, i da li primalac radi.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Probni događaj nije poslat. Proverite adresu iznad.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Napravi nasumični token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Token mora imati najmanje 16 znakova; ovaj nije sačuvan.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Nasumični token je sačuvan i kopiran u ostavu.</translation>
    </message>
</context>
</TS>
