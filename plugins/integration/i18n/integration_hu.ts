<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integráció</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Mentve — írjon be újat a cseréjéhez</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Sima http csak erre a számítógépre megy. Ha másik gépre szeretne küldeni, a címnek https-sel kell kezdődnie; addig semmi sem kerül elküldésre, a fejlécérték sem.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Ez a telefon saját helyi vezérlése. Semmi sem lesz ide elküldve.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Erre a címre ez a telefon nem tud küldeni.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookok</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Hívások jelzése egy másik rendszernek</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Minden alább bejelölt eseménynél kérés megy ki.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Cím, például %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metódus</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Események</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Lekérdezési sablon</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ezt a telefon nem ismeri: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Például: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Használható: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Hitelesítés</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Fejléc neve</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Fejléc értéke</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Próbaesemény küldése</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Egy eseményt küld egy soha meg nem történt hívásról.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Helyi vezérlés</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Más programok ezen a számítógépen vezérelhetik a telefont</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Egy kis webes felület, amely csak ennek a számítógépnek válaszol — a hálózatról semmi sem érheti el. Ha alább nincs token, csak a számlálóival válaszol. Ha van, az a program, amely bemutatja, olvashat, hívásokat vezérelhet és módosíthatja a tárolt adatokat: bármi, ami itt programot futtathat és ismeri a tokent, felveheti a telefonját.</translation>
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
        <translation>Hozzáférés</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Az API saját oldalának megnyitása</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>A cím mindannak a listájával válaszol, amit kiszolgál, angolul, böngészőből követhető hivatkozásokkal.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Eltávolítja a fejlécértéket?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>A mentett érték kikerül onnan, ahol ez a telefon tárolta, és a webhookok nélküle mennek ki. Az eltávolítás nem vonható vissza.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Eltávolítja a tokent?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>A mentett token kikerül onnan, ahol ez a telefon tárolta. Nélküle a felület csak a számlálóival válaszol: semmi sem olvashat és vezérelhet rajta keresztül hívásokat, amíg újra nem ment egy tokent. Az eltávolítás nem vonható vissza.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>A kulcstartó zárolva van, ezért a régi címhez tárolt fejlécértéket még nem lehet törölni. Az események továbbra is a régi címre mennek, amíg ez nem lehetséges.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Küldés…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Kézbesítve: a fogadó ezzel válaszolt: %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nincs kézbesítve: a fogadó ezzel válaszolt: %1. Ellenőrizze a címet és a fejlécet, amelyet vár.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nincs kézbesítve: a címen semmi sem válaszolt. Ellenőrizze, és hogy a fogadó fut-e.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>A próbaesemény nem lett elküldve. Ellenőrizze a fenti címet.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Véletlen token készítése</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>A tokennek legalább 16 karakterből kell állnia; ez nem lett mentve.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Egy véletlen token el lett mentve és a vágólapra másolva.</translation>
    </message>
</context>
</TS>
