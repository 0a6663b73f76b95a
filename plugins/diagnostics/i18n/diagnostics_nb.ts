<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostikk</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Tellere</translation>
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
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>slår nummer</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>ringer ut</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>ringer inn</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>tilkoblet</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>avsluttet</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukjent</translation>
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
        <translation>Ingen kodek forhandlet ennå</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · kryptert</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · sender nyttelast %2, mottar %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 i alt)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Godtatte registreringer</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Avviste registreringer</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Innkomne anrop</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Utgående anrop</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Besvarte anrop</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Tapte anrop</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Avviste anrop</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Mislykkede anrop</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Forespørsler til denne telefonen</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Forespørsler som ble avvist</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Leverte webhooks</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Mislykkede webhooks</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Forkastede webhooks</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ingenting her passer med det du skrev.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Ingenting ennå. Dette vinduet starter tomt hver gang det åpnes.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopier meldingen</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrop</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Tøm søket</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Anrop tas vare på til dette vinduet lukkes.</translation>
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
            <numerusform>%n eldre melding forkastet for å holde dette vinduet lite.</numerusform>
            <numerusform>%n eldre meldinger forkastet for å holde dette vinduet lite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n eldre anrop forkastet for å holde dette vinduet lite.</numerusform>
            <numerusform>%n eldre anrop forkastet for å holde dette vinduet lite.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Ingen lyd ennå</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Lyden har stoppet; dette er de siste tallene.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Sendt: %1 pakker, %2, %3 tapt</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Mottatt: %1 pakker, %2, %3 tapt, %4 forkastet</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · tur-retur %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Tapstallet for det som ble sendt, er den andre endens rapport, ikke vår.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totalt siden start</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Feilsøking</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Åpne diagnostikken</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Hver SIP-melding denne telefonen sender eller mottar, mens det skjer, med lydstatistikken for anropene som er oppe. Den samler bare mens den er åpen og tar ikke vare på noe etter at den lukkes.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Logging</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detaljnivå i loggen</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Trer i kraft med en gang, også i et anrop som allerede er oppe — og det er det du vil ha loggført. Den mest detaljerte innstillingen skriver ned hver SIP-melding; den er stor, og passord fjernes fra den før noe skrives, så filen er trygg å sende med en supportforespørsel.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Send en kopi til systemloggen</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>For en maskin der loggene samles sentralt. Filen nedenfor skrives uansett, og det er den som skal legges ved en supportforespørsel.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>For å lese den</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Tøm loggen rett før du gjenskaper et problem. Tømming kan ikke angres.</translation>
    </message>
</context>
</TS>
