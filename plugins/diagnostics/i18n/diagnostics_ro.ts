<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosticare</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contoare</translation>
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
        <translation>inactiv</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>se formează</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>sună la destinație</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>sună aici</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectat</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>încheiat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>necunoscut</translation>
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
        <translation>Încă nu s-a negociat niciun codec</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · criptat</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · trimite sarcina utilă %2, primește %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 în total)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Înregistrări acceptate</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Înregistrări refuzate</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Apeluri sosite</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Apeluri efectuate</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Apeluri preluate</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Apeluri pierdute</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Apeluri refuzate</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Apeluri eșuate</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Cereri către acest telefon</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Cereri respinse</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhook-uri livrate</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhook-uri eșuate</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhook-uri abandonate</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nimic de aici nu se potrivește cu ce ați tastat.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Încă nimic. Această fereastră pornește goală de fiecare dată când este deschisă.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Copiază mesajul</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Apeluri</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Golește căutarea</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Apelurile sunt păstrate până la închiderea acestei ferestre.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>de la %1 prin %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>către %1 prin %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n mesaj mai vechi a fost eliminat pentru ca această fereastră să rămână mică.</numerusform>
            <numerusform>%n mesaje mai vechi au fost eliminate pentru ca această fereastră să rămână mică.</numerusform>
            <numerusform>%n de mesaje mai vechi au fost eliminate pentru ca această fereastră să rămână mică.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n apel mai vechi a fost eliminat pentru ca această fereastră să rămână mică.</numerusform>
            <numerusform>%n apeluri mai vechi au fost eliminate pentru ca această fereastră să rămână mică.</numerusform>
            <numerusform>%n de apeluri mai vechi au fost eliminate pentru ca această fereastră să rămână mică.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Încă nu există audio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Sunetul s-a oprit; acestea sunt ultimele sale valori.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Trimise: %1 pachete, %2, %3 pierdute</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Primite: %1 pachete, %2, %3 pierdute, %4 aruncate</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Fluctuație %1 · dus-întors %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Valoarea pierderilor pentru ce s-a trimis este raportată de cealaltă parte, nu de noi.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totaluri de la pornire</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Depanare</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Deschide diagnosticarea</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Fiecare mesaj SIP pe care acest telefon îl trimite sau îl primește, în timp real, cu statisticile audio ale apelurilor în curs. Colectează numai cât timp este deschisă și nu păstrează nimic după închidere.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Jurnalizare</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detaliul jurnalului</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Are efect imediat, inclusiv într-un apel deja în curs — tocmai cel pe care vreți să îl consemnați. Cea mai detaliată setare notează fiecare mesaj SIP; fișierul este mare, iar parolele sunt eliminate din el înainte să se scrie ceva, așa că poate fi trimis în siguranță cu o cerere de asistență.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Trimite o copie în jurnalul sistemului</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Pentru un calculator ale cărui jurnale sunt colectate centralizat. Fișierul de mai jos este scris oricum și este cel de atașat la o cerere de asistență.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Pentru a-l citi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bază de date</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Înregistrări</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Goliți jurnalul chiar înainte de a reproduce o problemă. Golirea nu poate fi anulată.</translation>
    </message>
</context>
</TS>
