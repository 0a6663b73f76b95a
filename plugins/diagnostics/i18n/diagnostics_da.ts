<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosticering</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Tællere</translation>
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
        <translation>ledig</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>ringer op</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>ringer ud</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>ringer ind</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>forbundet</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>afsluttet</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukendt</translation>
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
        <translation>Ingen codec forhandlet endnu</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · krypteret</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · sender payload %2, modtager %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 i alt)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Registreringer accepteret</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Registreringer afvist</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Opkald modtaget</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Opkald foretaget</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Opkald besvaret</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Opkald ubesvaret</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Opkald afvist</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Opkald mislykket</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Forespørgsler til denne telefon</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Forespørgsler afvist</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks leveret</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks mislykket</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks droppet</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Intet her passer til det, du skrev.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Intet endnu. Dette vindue starter tomt, hver gang det åbnes.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopiér beskeden</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Opkald</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Tøm søgningen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Opkald bevares, indtil dette vindue lukkes.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>fra %1 over %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>til %1 over %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n ældre besked fjernet for at holde dette vindue lille.</numerusform>
            <numerusform>%n ældre beskeder fjernet for at holde dette vindue lille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n ældre opkald fjernet for at holde dette vindue lille.</numerusform>
            <numerusform>%n ældre opkald fjernet for at holde dette vindue lille.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Ingen lyd endnu</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Lyden er stoppet; dette er dens sidste tal.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Sendt: %1 pakker, %2, %3 tabt</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Modtaget: %1 pakker, %2, %3 tabt, %4 kasseret</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · returtid %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Tabstallet for det sendte er den anden endes rapport, ikke vores.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totaler siden start</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Åbn diagnosticeringen</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Alle SIP-beskeder, som denne telefon sender eller modtager, mens det sker, med lydstatistik for de opkald, der er i gang. Den indsamler kun, mens den er åben, og gemmer intet, efter at den er lukket.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Logning</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Logdetaljer</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Træder i kraft med det samme, også i et opkald, der allerede er i gang — hvilket er det, du vil have en registrering af. Den mest detaljerede indstilling skriver alle SIP-beskeder ned; den er stor, og adgangskoder fjernes, før noget skrives, så filen er sikker at sende med en supportanmodning.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Send en kopi til systemloggen</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Til en maskine, hvis logge indsamles centralt. Filen nedenfor skrives under alle omstændigheder, og det er den, der skal vedhæftes en supportanmodning.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Sådan læses den</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Optagelser</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Ryd loggen, lige før du genskaber et problem. Rydning kan ikke fortrydes.</translation>
    </message>
</context>
</TS>
