<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Počítadlá</translation>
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
        <translation>nečinný</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>vytáča sa</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>zvoní u druhej strany</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>zvoní tu</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>spojený</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>ukončený</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámy</translation>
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
        <translation>Zatiaľ nie je dohodnutý žiadny kodek</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · šifrované</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · odosiela sa payload %2, prijíma sa %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (celkom %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Prijaté registrácie</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Odmietnuté registrácie</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Prichádzajúce hovory</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Uskutočnené hovory</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Prijaté hovory</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Zmeškané hovory</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Odmietnuté hovory</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Neúspešné hovory</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Požiadavky na tento telefón</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Odmietnuté požiadavky</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Doručené webhooky</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Neúspešné webhooky</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Zahodené webhooky</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Tomu, čo ste zadali, tu nič nezodpovedá.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Zatiaľ nič. Toto okno je pri každom otvorení prázdne.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopírovať správu</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Hovory</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Vyprázdniť vyhľadávanie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Hovory sa uchovávajú, kým sa toto okno nezavrie.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>od %1 cez %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>pre %1 cez %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n staršia správa bola zahodená, aby toto okno zostalo malé.</numerusform>
            <numerusform>%n staršie správy boli zahodené, aby toto okno zostalo malé.</numerusform>
            <numerusform>%n starších správ bolo zahodených, aby toto okno zostalo malé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n starší hovor bol zahodený, aby toto okno zostalo malé.</numerusform>
            <numerusform>%n staršie hovory boli zahodené, aby toto okno zostalo malé.</numerusform>
            <numerusform>%n starších hovorov bolo zahodených, aby toto okno zostalo malé.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Zatiaľ žiadny zvuk</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Zvuk sa zastavil; toto sú jeho posledné hodnoty.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Odoslané: %1 paketov, %2, %3 stratených</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Prijaté: %1 paketov, %2, %3 stratených, %4 zahodených</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · spiatočná cesta %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Údaj o strate pri odoslanom je hlásenie druhej strany, nie naše.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Súčty od spustenia</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Ladenie</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Otvoriť diagnostiku</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Každá správa SIP, ktorú tento telefón odošle alebo prijme, v momente, keď sa to deje, so zvukovými štatistikami prebiehajúcich hovorov. Zbiera len, kým je otvorené, a po zavretí si nič neponechá.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Záznam udalostí</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Podrobnosť záznamu</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Prejaví sa hneď, aj v hovore, ktorý už prebieha — a to je ten, ktorého záznam chcete. Najpodrobnejšie nastavenie zapisuje každú správu SIP; je veľké a heslá sa z neho pred zápisom odstraňujú, takže súbor sa dá bezpečne poslať so žiadosťou o podporu.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Posielať kópiu do systémového záznamu</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Pre počítač, ktorého záznamy sa zbierajú centrálne. Súbor nižšie sa zapisuje tak či tak a ten treba priložiť k žiadosti o podporu.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Ako ho čítať</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáza</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nahrávky</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Záznam vymažte tesne pred zopakovaním problému. Vymazanie sa nedá vrátiť späť.</translation>
    </message>
</context>
</TS>
