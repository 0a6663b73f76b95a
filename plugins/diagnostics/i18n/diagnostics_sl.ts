<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Števci</translation>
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
        <translation>nedejavno</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>izbiranje</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>odhodno zvonjenje</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>dohodno zvonjenje</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>povezano</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>končano</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznano</translation>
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
        <translation>Kodek še ni dogovorjen</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · šifrirano</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · pošiljanje vsebine %2, sprejemanje %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (skupaj %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Sprejete registracije</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Zavrnjene registracije</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Prispeli klici</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Opravljeni klici</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Sprejeti klici</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Neodgovorjeni klici</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Zavrnjeni klici</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Neuspeli klici</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Zahteve temu telefonu</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Zavrnjene zahteve</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Dostavljeni webhooki</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Neuspeli webhooki</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Zavrženi webhooki</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nič tukaj se ne ujema z vpisanim.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Še nič. To okno je ob vsakem odprtju prazno.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopiraj sporočilo</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Klici</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Izprazni iskanje</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Klici so ohranjeni, dokler se to okno ne zapre.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>od %1 prek %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>na %1 prek %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n starejše sporočilo zavrženo, da okno ostane majhno.</numerusform>
            <numerusform>%n starejši sporočili zavrženi, da okno ostane majhno.</numerusform>
            <numerusform>%n starejša sporočila zavržena, da okno ostane majhno.</numerusform>
            <numerusform>%n starejših sporočil zavrženih, da okno ostane majhno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n starejši klic zavržen, da okno ostane majhno.</numerusform>
            <numerusform>%n starejša klica zavržena, da okno ostane majhno.</numerusform>
            <numerusform>%n starejši klici zavrženi, da okno ostane majhno.</numerusform>
            <numerusform>%n starejših klicev zavrženih, da okno ostane majhno.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Zvoka še ni</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Zvok se je ustavil; to so njegove zadnje vrednosti.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Poslano: paketov %1, %2, izgubljenih %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Prejeto: paketov %1, %2, izgubljenih %3, zavrženih %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Trepetanje %1 · povratni čas %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Podatek o izgubi pri poslanem je poročilo druge strani, ne naše.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Skupno od zagona</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Razhroščevanje</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Odpri diagnostiko</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Vsako sporočilo SIP, ki ga ta telefon pošlje ali prejme, sproti, skupaj s statistiko zvoka klicev, ki potekajo. Zbira le, ko je odprto, in po zaprtju ne ohrani ničesar.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Podrobnost dnevnika</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Začne veljati takoj, tudi za klic, ki že poteka — prav tistega želite imeti zapisanega. Najpodrobnejša nastavitev zapiše vsako sporočilo SIP; dnevnik je velik, gesla pa se odstranijo, preden se kar koli zapiše, zato je datoteko varno poslati z zahtevo za podporo.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Pošlji kopijo v sistemski dnevnik</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Za računalnik, katerega dnevniki se zbirajo centralno. Spodnja datoteka se zapiše v vsakem primeru in to je tista, ki jo priložite zahtevi za podporo.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Za branje</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Zbirka podatkov</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Posnetki</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Dnevnik počistite tik preden ponovite težavo. Čiščenja ni mogoče razveljaviti.</translation>
    </message>
</context>
</TS>
