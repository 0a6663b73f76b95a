<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Tellers</translation>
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
        <translation>inactief</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>kiezen</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>gaat over (uitgaand)</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>gaat over (inkomend)</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beëindigd</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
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
        <translation>Nog geen codec afgesproken</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · versleuteld</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · verstuurt payload %2, ontvangt %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 in totaal)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Registraties aanvaard</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Registraties geweigerd</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Oproepen binnengekomen</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Oproepen gedaan</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Oproepen aangenomen</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Oproepen gemist</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Oproepen geweigerd</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Oproepen mislukt</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Verzoeken aan deze telefoon</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Verzoeken afgewezen</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks afgeleverd</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks mislukt</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks verworpen</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Niets hier komt overeen met wat je typte.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Nog niets. Dit venster begint elke keer dat het wordt geopend leeg.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Het bericht kopiëren</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Oproepen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>De zoekopdracht leegmaken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Oproepen worden bewaard tot dit venster wordt gesloten.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>van %1 via %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>naar %1 via %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n ouder bericht verwijderd om dit venster klein te houden.</numerusform>
            <numerusform>%n oudere berichten verwijderd om dit venster klein te houden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n oudere oproep verwijderd om dit venster klein te houden.</numerusform>
            <numerusform>%n oudere oproepen verwijderd om dit venster klein te houden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Nog geen audio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>De audio is gestopt; dit zijn de laatste cijfers.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Verstuurd: %1 pakketten, %2, %3 verloren</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Ontvangen: %1 pakketten, %2, %3 verloren, %4 verworpen</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · retourtijd %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Het verliescijfer voor wat is verstuurd, is het rapport van de andere kant, niet het onze.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totalen sinds de start</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Foutopsporing</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>De diagnose openen</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Elk SIP-bericht dat deze telefoon verstuurt of ontvangt, terwijl het gebeurt, met de audiostatistieken van de lopende oproepen. Hij verzamelt alleen zolang hij open is en bewaart niets nadat hij sluit.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detail van het logboek</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Werkt meteen, ook bij een oproep die al loopt — en dat is de oproep waarvan je het verslag wilt. De meest gedetailleerde instelling legt elk SIP-bericht vast; dat is groot, en wachtwoorden worden eruit gehaald voordat er iets wordt geschreven, dus het bestand kan veilig met een supportverzoek worden meegestuurd.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Een kopie naar het systeemlogboek sturen</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Voor een computer waarvan de logboeken centraal worden verzameld. Het bestand hieronder wordt hoe dan ook geschreven, en dat is het bestand om bij een supportverzoek te voegen.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Om het te lezen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Wis het logboek vlak voordat je een probleem naspeelt. Wissen kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
</TS>
