<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrace</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Uloženo — zadáním nahradíte</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Prosté http jde jen na tento počítač. Chcete-li posílat na jiný počítač, adresa musí začínat https; dokud tomu tak není, nic se neodesílá, ani hodnota hlavičky.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Toto je vlastní místní ovládání telefonu. Nic se na ně neposílá.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Na tuto adresu tento telefon posílat nemůže.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooky</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informovat jiný systém o hovorech</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Pro každou událost, kterou níže zaškrtnete, se odešle požadavek.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresa, například %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Šablona dotazu</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Tento telefon nezná: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Například: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Můžete použít: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizace</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Název hlavičky</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Hodnota hlavičky</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Odeslat zkušební událost</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Odešle jednu událost pro hovor, který nikdy neproběhl.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Místní ovládání</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Dovolit jiným programům na tomto počítači ovládat telefon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Malé webové rozhraní, které odpovídá jen tomuto počítači — nic ze sítě se k němu nedostane. Bez tokenu níže odpovídá jen svými počítadly. S tokenem může program, který jej předloží, číst, ovládat hovory a měnit uložená data: cokoli, co tu dokáže spustit program a zná token, může zvednout váš telefon.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Přístupový token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Přístup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otevřít vlastní stránku API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odpoví seznamem všeho, co poskytuje, v angličtině, s odkazy, které lze otevřít v prohlížeči.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Odebrat hodnotu hlavičky?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Uložená hodnota se odstraní z místa, kde ji tento telefon uchovával, a webhooky se budou posílat bez ní. Odebrání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Odebrat přístupový token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Uložený token se odstraní z místa, kde ho tento telefon uchovával. Bez něj rozhraní odpovídá jen svými počítadly: nic přes něj nemůže číst ani ovládat hovory, dokud se token znovu neuloží. Odebrání nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Klíčenka je zamčená, proto hodnotu hlavičky uloženou pro starou adresu zatím nelze smazat. Události dál chodí na starou adresu, dokud to nepůjde.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odesílá se…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Doručeno: příjemce odpověděl %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nedoručeno: příjemce odpověděl %1. Zkontrolujte adresu a hlavičku, kterou očekává.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nedoručeno: na adrese nic neodpovědělo. Zkontrolujte ji a to, zda příjemce běží.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Zkušební událost nebyla odeslána. Zkontrolujte adresu výše.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Vytvořit náhodný token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Token musí mít alespoň 16 znaků; tento nebyl uložen.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Náhodný token byl uložen a zkopírován do schránky.</translation>
    </message>
</context>
</TS>
