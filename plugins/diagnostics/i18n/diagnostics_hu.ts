<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosztika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Számlálók</translation>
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
        <translation>tétlen</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>tárcsázás</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>kicsengetés</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>bejövő csengetés</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>csatlakozva</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>befejeződött</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ismeretlen</translation>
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
        <translation>Még nincs egyeztetett kodek</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · titkosítva</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · küldött payload-típus: %2, fogadott: %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (összesen %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Elfogadott regisztrációk</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Elutasított regisztrációk</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Beérkezett hívások</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Indított hívások</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Fogadott hívások</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Nem fogadott hívások</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Elutasított hívások</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Sikertelen hívások</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Kérések ehhez a telefonhoz</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Visszautasított kérések</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Kézbesített webhookok</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Sikertelen webhookok</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Eldobott webhookok</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Itt semmi sem felel meg annak, amit beírt.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Még semmi. Ez az ablak minden megnyitáskor üresen indul.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Az üzenet másolása</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Hívások</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>A keresés törlése</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ürítés</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>A hívások az ablak bezárásáig megmaradnak.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>forrás: %1, ezen át: %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>cél: %1, ezen át: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n régebbi üzenet eldobva, hogy az ablak kicsi maradjon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n régebbi hívás eldobva, hogy az ablak kicsi maradjon.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Még nincs hang</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>A hang leállt; ezek az utolsó adatai.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Elküldve: %1 csomag, %2, %3 elveszett</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Fogadva: %1 csomag, %2, %3 elveszett, %4 eldobva</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · oda-vissza út %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Az elküldöttek veszteségi adata a túloldal jelentése, nem a miénk.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Összesítés az indulás óta</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Hibakeresés</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>A diagnosztika megnyitása</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Minden SIP-üzenet, amelyet ez a telefon küld vagy fogad, menet közben, a folyamatban lévő hívások hangstatisztikáival. Csak addig gyűjt, amíg nyitva van, és bezárás után semmit sem őriz meg.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Naplózás</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Napló részletessége</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Azonnal érvénybe lép, egy már folyó hívásra is — éppen arról kell a feljegyzés. A legrészletesebb beállítás minden SIP-üzenetet feljegyez; ez nagy, és a jelszavakat minden írás előtt eltávolítja belőle, így a fájl nyugodtan elküldhető egy támogatási kéréssel.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Másolat küldése a rendszernaplóba</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Olyan géphez, amelynek naplóit központilag gyűjtik. Az alábbi fájl mindenképp megíródik, és azt kell csatolni egy támogatási kéréshez.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Az olvasásához</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Adatbázis</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Felvételek</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ürítés</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Közvetlenül egy hiba előidézése előtt ürítse a naplót. Az ürítés nem vonható vissza.</translation>
    </message>
</context>
</TS>
