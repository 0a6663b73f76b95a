<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrare</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Salvat — tastați pentru a-l înlocui</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>http simplu merge numai către acest calculator. Pentru a trimite către alt calculator, adresa trebuie să înceapă cu https; până atunci nu se trimite nimic, nici valoarea antetului.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Acesta este controlul local propriu al telefonului. Nu i se trimite nimic.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Aceasta nu este o adresă către care acest telefon poate trimite.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook-uri</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informează alt sistem despre apeluri</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Se trimite o cerere pentru fiecare eveniment bifat mai jos.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresă, de exemplu %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodă</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Evenimente</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Șablon de interogare</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Acest telefon nu cunoaște: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>De exemplu: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puteți folosi: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizare</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Numele antetului</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valoarea antetului</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Trimite un eveniment de test</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Trimite un eveniment pentru un apel care nu a avut loc niciodată.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Control local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permite altor programe de pe acest calculator să controleze telefonul</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>O mică interfață web care răspunde numai acestui calculator — nimic din rețea nu o poate accesa. Fără un token mai jos, răspunde doar cu contoarele sale. Cu unul, un program care îl prezintă poate citi, controla apeluri și modifica ce este stocat: orice poate rula un program aici și cunoaște tokenul vă poate prelua telefonul.</translation>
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
        <translation>Acces</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Deschide pagina proprie a API-ului</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa răspunde cu o listă a tot ce servește, în engleză, cu legături pe care le puteți urma dintr-un browser.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Eliminați valoarea antetului?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Valoarea salvată este scoasă de oriunde a păstrat-o acest telefon, iar webhook-urile pleacă fără ea. Eliminarea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Eliminați tokenul?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Tokenul salvat este scos de oriunde l-a păstrat acest telefon. Fără el, interfața răspunde doar cu contoarele: nimic nu poate citi sau controla apeluri prin ea până când nu se salvează din nou un token. Eliminarea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Portcheiul este blocat, deci valoarea antetului păstrată pentru adresa veche nu poate fi ștearsă încă. Evenimentele merg în continuare la adresa veche până când se poate.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Se trimite…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Livrat: destinatarul a răspuns %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nelivrat: destinatarul a răspuns %1. Verificați adresa și antetul pe care îl așteaptă.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nelivrat: nimic nu a răspuns la adresă. Verificați-o, și că destinatarul rulează.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Evenimentul de test nu a fost trimis. Verificați adresa de mai sus.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Creează un token aleatoriu</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Un token trebuie să aibă cel puțin 16 caractere; acesta nu a fost salvat.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Un token aleatoriu a fost salvat și copiat în clipboard.</translation>
    </message>
</context>
</TS>
