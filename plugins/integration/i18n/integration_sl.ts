<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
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
        <translation>Shranjeno — vpišite, da ga zamenjate</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Navadni http gre samo na ta računalnik. Za pošiljanje na drug računalnik se mora naslov začeti s https; dokler se ne, se nič ne pošlje, tudi vrednost glave ne.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>To je telefonovo lastno lokalno upravljanje. Nanj se nič ne pošilja.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Na ta naslov ta telefon ne more pošiljati.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooki</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Obveščaj drug sistem o klicih</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Za vsak dogodek, ki ga označite spodaj, se pošlje zahteva.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Naslov, na primer %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Dogodki</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Predloga poizvedbe</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ta telefon ne pozna: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primer: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Uporabite lahko: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Pooblastilo</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Ime glave</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Vrednost glave</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Pošlji preizkusni dogodek</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Pošlje en dogodek za klic, ki se nikoli ni zgodil.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokalno upravljanje</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Dovoli drugim programom na tem računalniku upravljati telefon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Majhen spletni vmesnik, ki odgovarja samo temu računalniku — nič v omrežju ga ne more doseči. Brez spodnjega žetona odgovarja le s svojimi števci. Z njim lahko program, ki ga predloži, bere, upravlja klice in spreminja shranjeno: karkoli, kar lahko tukaj zažene program in pozna žeton, lahko dvigne vaš telefon.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Dostopni žeton</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostop</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Odpri lastno stran API-ja</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Naslov odgovori s seznamom vsega, kar ponuja, v angleščini, s povezavami, ki jim lahko sledite v brskalniku.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Želite odstraniti vrednost glave?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Shranjena vrednost se odstrani od tam, kjer jo je ta telefon hranil, webhooki pa se pošiljajo brez nje. Odstranitve ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Želite odstraniti žeton?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Shranjeni žeton se odstrani od tam, kjer ga je ta telefon hranil. Brez njega vmesnik odgovarja le s števci: nič ne more prek njega brati ali upravljati klicev, dokler znova ne shranite žetona. Odstranitve ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Zbirka ključev je zaklenjena, zato vrednosti glave, shranjene za stari naslov, še ni mogoče izbrisati. Dokler to ni mogoče, se dogodki še naprej pošiljajo na stari naslov.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Pošiljanje…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Dostavljeno: prejemnik je odgovoril %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Ni dostavljeno: prejemnik je odgovoril %1. Preverite naslov in glavo, ki jo pričakuje.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Ni dostavljeno: na naslovu se ni nič odzvalo. Preverite ga in ali prejemnik teče.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Preizkusni dogodek ni bil poslan. Preverite naslov zgoraj.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Ustvari naključni žeton</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Žeton mora imeti vsaj 16 znakov; ta ni bil shranjen.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Naključni žeton je bil shranjen in kopiran v odložišče.</translation>
    </message>
</context>
</TS>
