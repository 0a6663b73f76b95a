<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Skaitītāji</translation>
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
        <translation>dīkstāvē</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>sastāda numuru</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>izejošs zvans</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>ienākošs zvans</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>savienots</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beidzies</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nezināms</translation>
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
        <translation>Kodeks vēl nav saskaņots</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · šifrēts</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · sūta slodzi %2, saņem %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (kopā %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Pieņemtās reģistrācijas</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Atteiktās reģistrācijas</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Ienākušie zvani</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Veiktie zvani</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Atbildētie zvani</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Neatbildētie zvani</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Atteiktie zvani</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Neizdevušies zvani</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Pieprasījumi šim tālrunim</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Noraidītie pieprasījumi</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Piegādātie tīmekļa āķi</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Neizdevušies tīmekļa āķi</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Atmestie tīmekļa āķi</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ierakstītajam šeit nekas neatbilst.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Vēl nekā nav. Šis logs katru reizi, kad to atver, sākas tukšs.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Kopēt ziņojumu</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Zvani</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Iztukšot meklēšanu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Zvani tiek glabāti, līdz šis logs tiek aizvērts.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>no %1, izmantojot %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>uz %1, izmantojot %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n vecāks ziņojums izmests, lai šis logs paliktu neliels.</numerusform>
            <numerusform>%n vecāki ziņojumi izmesti, lai šis logs paliktu neliels.</numerusform>
            <numerusform>%n vecāki ziņojumi izmesti, lai šis logs paliktu neliels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n vecāks zvans izmests, lai šis logs paliktu neliels.</numerusform>
            <numerusform>%n vecāki zvani izmesti, lai šis logs paliktu neliels.</numerusform>
            <numerusform>%n vecāki zvani izmesti, lai šis logs paliktu neliels.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Audio vēl nav</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Audio ir apstājies; šie ir tā pēdējie rādītāji.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Nosūtīts: %1 paketes, %2, zaudētas %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Saņemts: %1 paketes, %2, zaudētas %3, atmestas %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Trīce %1 · turp un atpakaļ %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Nosūtītā zuduma rādītājs ir otras puses atskaite, nevis mūsējā.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Kopsummas kopš palaišanas</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Atkļūdošana</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Atvērt diagnostiku</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Katrs SIP ziņojums, ko šis tālrunis sūta vai saņem, tajā brīdī, kad tas notiek, kopā ar notiekošo zvanu audio statistiku. Tā vāc datus tikai tad, kad ir atvērta, un pēc aizvēršanas neko nepatur.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Žurnālēšana</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Žurnāla detalizācija</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Stājas spēkā uzreiz, arī zvanā, kas jau notiek — tieši par to jums vajag pierakstu. Detalizētākais iestatījums pieraksta katru SIP ziņojumu; tas ir apjomīgs, un paroles no tā tiek izņemtas pirms rakstīšanas, tāpēc failu var droši nosūtīt ar atbalsta pieprasījumu.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Sūtīt kopiju uz sistēmas žurnālu</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Datoram, kura žurnāli tiek vākti centralizēti. Zemāk norādītais fails tiek rakstīts jebkurā gadījumā, un tieši to jāpievieno atbalsta pieprasījumam.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Lai to lasītu</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datubāze</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Ieraksti</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Žurnāls</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Notīriet žurnālu tieši pirms problēmas atkārtošanas. Notīrīšanu nevar atsaukt.</translation>
    </message>
</context>
</TS>
