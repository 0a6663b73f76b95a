<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Räknare</translation>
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
        <translation>vilande</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>slår numret</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>ringer ut</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>ringer in</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ansluten</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>avslutat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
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
        <translation>Ingen kodek förhandlad än</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · krypterat</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · skickar nyttolast %2, tar emot %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 totalt)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Godkända registreringar</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Nekade registreringar</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Inkomna samtal</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Ringda samtal</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Besvarade samtal</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Missade samtal</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Avvisade samtal</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Misslyckade samtal</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Förfrågningar till den här telefonen</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Avvisade förfrågningar</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Levererade webhooks</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Misslyckade webhooks</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Kasserade webhooks</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ingenting här stämmer med det du skrev.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Ingenting än. Det här fönstret är tomt varje gång det öppnas.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopiera meddelandet</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Samtal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Töm sökningen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Samtal sparas tills det här fönstret stängs.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>från %1 över %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>till %1 över %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n äldre meddelande togs bort för att hålla fönstret litet.</numerusform>
            <numerusform>%n äldre meddelanden togs bort för att hålla fönstret litet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n äldre samtal togs bort för att hålla fönstret litet.</numerusform>
            <numerusform>%n äldre samtal togs bort för att hålla fönstret litet.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Inget ljud än</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Ljudet har stoppats; det här är dess sista värden.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Skickat: %1 paket, %2, %3 förlorade</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Mottaget: %1 paket, %2, %3 förlorade, %4 kasserade</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · tur och retur %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Förlustsiffran för det som skickades är den andra ändens rapport, inte vår.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totalt sedan start</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Öppna diagnostiken</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Varje SIP-meddelande som den här telefonen skickar eller tar emot, medan det sker, med ljudstatistiken för de samtal som pågår. Den samlar bara medan den är öppen och sparar ingenting efter att den stängts.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Loggning</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Loggens detaljnivå</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Gäller direkt, även för ett samtal som redan pågår – vilket är det du vill ha en logg över. Den mest detaljerade inställningen skriver ned varje SIP-meddelande; den är stor, och lösenord tas bort ur den innan något skrivs, så filen är säker att skicka med en supportförfrågan.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Skicka en kopia till systemloggen</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>För en dator vars loggar samlas centralt. Filen nedan skrivs i båda fallen, och det är den som ska bifogas en supportförfrågan.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>För att läsa den</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Inspelningar</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Rensa loggen precis innan du återskapar ett problem. Rensningen kan inte ångras.</translation>
    </message>
</context>
</TS>
