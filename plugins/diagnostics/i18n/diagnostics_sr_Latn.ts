<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Dijagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Brojači</translation>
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
        <translation>neaktivan</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>biranje</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>zvoni kod sagovornika</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>dolazno zvonjenje</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>povezan</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>završen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nepoznato</translation>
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
        <translation>Kodek još nije dogovoren</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · šifrovano</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · šalje payload %2, prima %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (ukupno %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Prihvaćene registracije</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Odbijene registracije</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Pristigli pozivi</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Upućeni pozivi</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Pozivi na koje je odgovoreno</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Propušteni pozivi</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Odbijeni pozivi</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Neuspeli pozivi</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Zahtevi ovom telefonu</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Odbačeni zahtevi</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Isporučeni vebhukovi</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Neuspeli vebhukovi</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Odbačeni vebhukovi</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ništa ovde ne odgovara onome što ste uneli.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Još ništa. Ovaj prozor je prazan svaki put kada se otvori.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopiraj poruku</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Pozivi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Isprazni pretragu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Pozivi se čuvaju dok se ovaj prozor ne zatvori.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>od %1 preko %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>ka %1 preko %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n starija poruka je odbačena da bi ovaj prozor ostao mali.</numerusform>
            <numerusform>%n starije poruke su odbačene da bi ovaj prozor ostao mali.</numerusform>
            <numerusform>%n starijih poruka je odbačeno da bi ovaj prozor ostao mali.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n stariji poziv je odbačen da bi ovaj prozor ostao mali.</numerusform>
            <numerusform>%n starija poziva su odbačena da bi ovaj prozor ostao mali.</numerusform>
            <numerusform>%n starijih poziva je odbačeno da bi ovaj prozor ostao mali.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Još nema zvuka</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Zvuk je prestao; ovo su njegove poslednje vrednosti.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Poslato: %1 paketa, %2, izgubljeno %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Primljeno: %1 paketa, %2, izgubljeno %3, odbačeno %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Podrhtavanje %1 · povratno vreme %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Gubitak za poslato javlja druga strana, ne mi.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Ukupno od pokretanja</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Otklanjanje grešaka</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Otvori dijagnostiku</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Svaka SIP poruka koju ovaj telefon šalje ili prima, u trenutku dok se dešava, sa statistikom zvuka poziva u toku. Prikuplja samo dok je otvorena i ništa ne čuva posle zatvaranja.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detaljnost dnevnika</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Deluje odmah, pa i na poziv koji je već u toku — a baš za njega vam treba zapis. Najdetaljnije podešavanje zapisuje svaku SIP poruku; dnevnik je tada velik, a lozinke se iz njega uklanjaju pre nego što se bilo šta upiše, pa je datoteku bezbedno poslati uz zahtev za podršku.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Šalji kopiju u sistemski dnevnik</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Za računar čiji se dnevnici prikupljaju centralno. Datoteka ispod se zapisuje u svakom slučaju i nju treba priložiti uz zahtev za podršku.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Za čitanje</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza podataka</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Snimci</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Očistite dnevnik neposredno pre nego što ponovite problem. Čišćenje ne može da se opozove.</translation>
    </message>
</context>
</TS>
