<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Loendurid</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>jõude</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>valimine</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>väljuv helin</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>sissetulev helin</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ühendatud</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>lõppenud</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>teadmata</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Koodekit pole veel kokku lepitud</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · krüptitud</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · saadab koormustüüpi %2, võtab vastu %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (kokku %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Vastu võetud registreerimised</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Tagasi lükatud registreerimised</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Saabunud kõned</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Tehtud kõned</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Vastatud kõned</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Vastamata kõned</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Keeldutud kõned</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Ebaõnnestunud kõned</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Päringud sellele telefonile</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Tagasi lükatud päringud</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Kohale toimetatud webhookid</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Ebaõnnestunud webhookid</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Kõrvale heidetud webhookid</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Sisestatule ei vasta siin miski.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Veel pole midagi. See aken on iga avamise järel tühi.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopeeri sõnum</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Kõned</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Tühjenda otsing</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Kõnesid hoitakse, kuni see aken suletakse.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>saatja %1, transport %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>saaja %1, transport %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n vanem sõnum eemaldati, et see aken jääks väikeseks.</numerusform>
            <numerusform>%n vanemat sõnumit eemaldati, et see aken jääks väikeseks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n vanem kõne eemaldati, et see aken jääks väikeseks.</numerusform>
            <numerusform>%n vanemat kõnet eemaldati, et see aken jääks väikeseks.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Heli veel pole</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Heli on peatunud; need on selle viimased näitajad.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Saadetud: %1 paketti, %2, %3 kadunud</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Vastu võetud: %1 paketti, %2, %3 kadunud, %4 kõrvale heidetud</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Värin %1 · edasi-tagasi aeg %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Saadetu kao näitaja on teise poole aruanne, mitte meie oma.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Kokku alates käivitamisest</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Silumine</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Ava diagnostika</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Iga SIP-sõnum, mille see telefon saadab või vastu võtab, selle toimumise ajal, koos käimasolevate kõnede helistatistikaga. See kogub andmeid ainult avatuna olles ega hoia pärast sulgemist midagi alles.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Logimine</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Logi üksikasjalikkus</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Rakendub kohe, ka juba käimasolevale kõnele — just sellest soovite ju kirjet. Kõige üksikasjalikum seade kirjutab üles iga SIP-sõnumi; see on mahukas ja paroolid eemaldatakse sellest enne kirjutamist, seega on faili ohutu tugitaotlusega saata.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Saada koopia süsteemilogisse</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Masinale, mille logisid kogutakse keskselt. Allolev fail kirjutatakse igal juhul ja just see tuleb tugitaotlusele lisada.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Selle lugemiseks</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Andmebaas</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Salvestised</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Tühjendage logi vahetult enne probleemi taasesitamist. Tühjendamist ei saa tagasi võtta.</translation>
    </message>
</context>
</TS>
