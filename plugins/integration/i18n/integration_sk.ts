<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrácia</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Uložené — zadaním nahradíte</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Obyčajné http ide len na tento počítač. Ak chcete posielať na iný počítač, adresa musí začínať https; kým nezačína, nič sa neodošle, a s tým ani hodnota hlavičky.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Toto je vlastné lokálne ovládanie telefónu. Nič sa naň neposiela.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Toto nie je adresa, na ktorú by tento telefón mohol posielať.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooky</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informovať iný systém o hovoroch</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Pre každú udalosť, ktorú nižšie zaškrtnete, sa odošle požiadavka.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresa, napríklad %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metóda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Udalosti</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Šablóna dotazu</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Toto tento telefón nepozná: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Napríklad: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Môžete použiť: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizácia</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Názov hlavičky</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Hodnota hlavičky</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Odoslať testovaciu udalosť</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Odošle jednu udalosť pre hovor, ktorý sa nikdy neuskutočnil.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokálne ovládanie</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Povoliť iným programom na tomto počítači ovládať telefón</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Malé webové rozhranie, ktoré odpovedá len tomuto počítaču — nič v sieti sa k nemu nedostane. Bez prístupového tokenu nižšie odpovedá len svojimi počítadlami. S ním môže program, ktorý ho predloží, čítať, ovládať hovory a meniť to, čo je uložené: čokoľvek, čo tu dokáže spustiť program a pozná token, môže zdvihnúť váš telefón.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Prístupový token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Prístup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otvoriť vlastnú stránku API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odpovedá zoznamom všetkého, čo poskytuje, v angličtine, s odkazmi, ktoré môžete otvoriť v prehliadači.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Odstrániť hodnotu hlavičky?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Uložená hodnota sa vyberie odvšadiaľ, kde ju tento telefón uchovával, a webhooky pôjdu bez nej. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Odstrániť prístupový token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Uložený token sa vyberie odvšadiaľ, kde ho tento telefón uchovával. Bez neho rozhranie odpovedá len svojimi počítadlami: nič cez neho nemôže čítať ani ovládať hovory, kým sa token znova neuloží. Odstránenie sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Zväzok kľúčov je zamknutý, preto hodnotu hlavičky uloženú pre starú adresu zatiaľ nemožno vymazať. Udalosti sa naďalej posielajú na starú adresu, kým to nebude možné.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odosiela sa…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Doručené: príjemca odpovedal %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nedoručené: príjemca odpovedal %1. Skontrolujte adresu a hlavičku, ktorú očakáva.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nedoručené: na adrese nič neodpovedalo. Skontrolujte ju a to, či príjemca beží.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Testovacia udalosť sa neodoslala. Skontrolujte adresu vyššie.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Vytvoriť náhodný token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Token musí mať aspoň 16 znakov; tento nebol uložený.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Náhodný token bol uložený a skopírovaný do schránky.</translation>
    </message>
</context>
</TS>
