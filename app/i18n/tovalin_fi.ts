<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Puhelinta ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Kaikki tiedot ovat tiedostossa %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Lyhyesti</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toimenpiteet</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Aiheet</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mainitut</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tunnisteet</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varoitusmerkit</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Käännös</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kysymys</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Ehdotukset</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>mikä tahansa niistä</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Vain jos kaikki nämä pitävät paikkansa</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Mitä</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Miten</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Mikä</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kuinka monta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Poista tämä ehto</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Lisää ehto</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Kehote</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tunniste</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>litteroi se</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>kysy mallilta</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>lisää siihen tunniste</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>lopeta, älä suorita enempää sääntöjä</translation>
    </message>
    <message>
        <source>is</source>
        <translation>on</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ei ole</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>sisältää</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>on vähintään</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>on enintään</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>löytyy</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>ei löydy</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>luokka</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>tunnisteet</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>varoitusmerkit</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>suunta</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>tili</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>kesto sekunteina</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>puhuttu kieli</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>alkamistunti</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>mistä se tuli</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Saapuva puhelu · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Saapuva puhelu</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vastaa</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Hylkää</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Nauhoitetaan %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Kerro muille, että nauhoitat. Tämä puhelin ei voi ilmoittaa siitä puolestasi.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Yhdistetään…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Katkaistaan yhteyttä…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ei yhdistetty</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>free</source>
        <translation>vapaa</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>soi</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>puhelussa</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>linjaa ei ole rekisteröity</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>kysytään vaihteelta</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>vaihteessa ei ole tällaista numeroa</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>vaihde ei ilmoita tämän linjan tilaa</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>vaihde ei vastaa</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Palvelin hylkäsi tämän käyttäjätunnuksen tai salasanan.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Palvelin hylkäsi tämän tilin. Tarkista salasana ja se, saako tili rekisteröityä täältä.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Palvelin ei tunne tätä tiliä.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Palvelimeen ei saatu yhteyttä. Tarkista osoite, portti ja verkkoyhteys.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Palvelimen osoitetta ei löytynyt. Tarkista, onko siinä kirjoitusvirheitä.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Palvelin ei ole tilapäisesti käytettävissä.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Palvelimen varmennetta ei voitu vahvistaa. Jos palvelimen ylläpitäjä on tehnyt sen itse, poista valinta Vahvista varmenne palvelimen asetuksista.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Jokin näistä asetuksista ei kelpaa.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Tämän tilin salasanaa ei voitu lukea avainnipusta. Avaa avainnippu ja yhdistä uudelleen.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Palvelin kieltäytyi yhteydestä tuntemattomasta syystä.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (ja %n muu tili)</numerusform>
            <numerusform>%1: %2 (ja %n muuta tiliä)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linja %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Soitetaan…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Hälyttää…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Saapuva puhelu</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Pidossa</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Vastapään pidossa</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Neuvottelussa</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Puhelussa</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Siirretty</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Varattu</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Hylätty</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Vastattu muualla</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ei vastausta</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Vastaamaton puhelu</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ei tavoitettavissa</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Numeroa ei ole täällä</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Ei sallittu</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ei yhteistä äänimuotoa</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Palvelin ei voinut yhdistää</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ei tavoitettu</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Ei mikrofonia tai kaiuttimia</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ei mennyt läpi</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Puhelu päättyi</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 on varattu. Olet taas puhelussa.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Numeroa %1 ei ole. Olet taas puhelussa.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 ei vastannut. Olet taas puhelussa.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Palvelimesi ei koskaan kertonut, mitä tälle siirrolle tapahtui, mikä on vika sen päässä. Puhelu on taas sinulla, ja siirto voi silti vielä onnistua.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Siirto ei onnistunut. Olet taas puhelussa.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>odotetaan linjaa</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>seuraava yritys %n sekunnin kuluttua</numerusform>
            <numerusform>seuraava yritys %n sekunnin kuluttua</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Yritys %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ei verkkoa</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Odotetaan avainnipun lukituksen avaamista</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Keskustelu havaittiin</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nauhoita</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Nauhoita tämä sovellus aina</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Puheluun vastataan ilmoitusruudusta ja sitä hallitaan ilmoitusalueelta.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Puheluun vastataan ja sitä hallitaan näytön reunan palkista.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Puheluun vastataan ja sitä hallitaan puhelimen ikkunassa.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Soitetaan %n s kuluttua…</numerusform>
            <numerusform>Soitetaan %n s kuluttua…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Älä häiritse – saapuvat puhelut hylätään</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Poista käytöstä</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>”%1” ei kelpaa rajaksi. Kirjoita nollaa suurempi luku tai jätä kenttä tyhjäksi, jos rajaa ei ole; raja pysyy ennallaan.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>Lisätäänkö valikkoon?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Tämä puhelin on yksi tiedosto, eikä työpöytä käynnistä sitä kaksoisnapsautuksella. Sovellusvalikon kohta auttaa löytämään sen samasta paikasta kuin muut ohjelmasi.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Voit muuttaa tätä myöhemmin asetusten Käynnistys-kohdassa.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Polku on leikepöydällä</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Tässä kuussa ei ole käsitelty mitään.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Raja on saavutettu, joten säännöt on pysäytetty kuun vaihteeseen asti. Voit yhä pyytää asioita itse.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Pääikkuna, asetukset, kuvakkeet jne.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Painikkeet</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Numeronvalitsimen vieressä olevat painikkeet ja niiden merkkivalot</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaappaus</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Toisessa sovelluksessa käytävän keskustelun nauhoitus</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Vianmääritys</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP-jäljitys, median tilastot ja laskurit</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Osoitekirja</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Osoitekirja</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integraatio</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Paikallinen API ja webhookit</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Mediatallennus</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Keskustelujen kirjasto ja se, kuinka kauan niitä säilytetään</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Kehotteet ja säännöt, jotka käynnistävät ne</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Kuiskaaja</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Käynnissä olevan keskustelun kuuntelu ja ehdotukset</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nauhoitus</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Puhelujen nauhoitus ja siitä kertominen toiselle osapuolelle</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, tilit, puhelut, numeronvalitsin ja puheluhistoria</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Paikallinen tietokanta</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Paikallisena tallennustilana käytettävä tietokanta</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Sanastot</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Luokat, tunnisteet ja varoitusmerkit – koodit, joihin kaikki muu viittaa</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Puheentunnistimet, niitä ohjaava jono ja niiden tuottamat litteraatit</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Selainkäyttöliittymä</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Joitakin toimintoja paikallisessa selaimessa</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Tässä ikkunassa ei ole numeronvalitsinta. Sen piirtävä moduuli on poistettu käytöstä.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Laji</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Litteraattien osoite</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Esimerkiksi: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Kuiskaajan osoite</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Tyhjänä se päätellään viereisestä osoitteesta.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Kuiskaaja tarvitsee tämän täytettynä.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Avain</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testaa</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Litteraattien malli</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Tämä malli vastaa pelkin sanoin ilman aikoja: litteraatin voi lukea, mutta sitä ei ole jaettu riveihin eikä mikään korostu toiston aikana.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Kuiskaajan malli</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Tyhjänä mallin nimeä ei lähetetä. Tämä toimittaja julkaisee mallit %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Tyhjänä mallin nimeä ei lähetetä.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Oletus litteraateille</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Käytä oletuksena</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Oletus kuiskaajalle</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Piilota lisäasetukset</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Lisäasetukset</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Vastauksen raja</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Kontekstin raja</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Pyyntöjä kerralla</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Latausraja</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Kestoraja</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Puheenvuorojen väli</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Toimintapiste</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Pyydä JSONia parametrina</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Kysy, milloin kukin sana sanottiin</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Lähetä puolet erikseen</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Kysy, kuka puhuu</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Kirjoita luvut numeroina</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Toimintojen osoite</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Päätä repliikki, kun on kulunut</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Yhdistä lyhyet repliikit, kun väli on alle</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Pisin repliikki</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Kuinka paljon malli saa vaihdella sanamuotoaan. Nolla antaa samaan keskusteluun joka kerta saman vastauksen, mitä tarkistettava yhteenveto vaatii. Jätä tyhjäksi, jos malli ei hyväksy tätä arvoa.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Enimmäismäärä, jonka malli saa kirjoittaa yhteen vastaukseen. Jätä tyhjäksi, jos mallin pitää päättää itse.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Enimmäismäärä, jonka malli saa kirjoittaa yhteen vastaukseen. Tämä palveluntarjoaja vaatii sen, joten sitä ei voi jättää tyhjäksi.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Kuinka paljon tämä puhelin olettaa mallin pystyvän lukemaan kerralla. Mallille ei kerrota mitään: tähän mittaan pitkä keskustelu tiivistetään.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Kuinka monta pyyntöä tällä puhelimella on käynnissä yhtä aikaa.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Suurin tiedosto, jonka tämä puhelin lähettää, tavuina. Tätä suurempi nauhoite hylätään ennen lähetystä eikä vasta sen jälkeen.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Pisin nauhoite, jonka tämä puhelin lähettää, sekunteina. Nolla pyytää puhelinta päättelemään sen itse: joillakin malleilla on oma rajansa, ja pidempi nauhoite lähetetään osissa.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Tämä on puhelimen oma asetus. Puheentunnistin, joka palauttaa sanat puhujineen mutta ilman puheenvuoroja, jättää jonkun päätettäväksi, kuinka pitkä hiljaisuus päättää puheenvuoron, ja tämä on se luku millisekunteina.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Palveluntarjoajan oma nimitys sille, kuinka paljon vaivaa se näkee. Jätä tyhjäksi, niin käytetään tilin asetusta.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Näiden avulla litteraatti seuraa ääntä. Ilman niitä rivin voi yhä lukea, mutta mikään ei korostu toiston aikana.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Täällä nauhoitetussa puhelussa kaksi henkilöä ovat kahdella kanavalla, ja niiden pitäminen erillään kertoo puheentunnistimelle, kuka sanoi mitä. Poista tämä käytöstä, jos palvelin väittää osaavansa tämän mutta ei osaa.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Kuka sanoi minkäkin rivin. Kun puolet tulevat jo kahtena kanavana, tällä nimetään henkilöt yhden kanavan sisällä.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Summat, päivämäärät ja puhelinnumerot palautetaan kirjoitusasussaan eikä auki kirjoitettuina niin kuin ne sanottiin. Poista tämä käytöstä, jos haluat säilyttää jokaisen sanan sellaisena kuin se puhuttiin.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Vain henkilökohtaisen tilin IAM-tokenille, joka ei kuulu mihinkään kansioon. Palvelutilin API-avaimessa on jo oma kansionsa, joten tämä voi jäädä tyhjäksi. Kun tämä on asetettu, kansioton mallin nimi täydennetään siihen.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Osoite, josta luovutetun tunnistuksen tilaa kysytään, kunnes se on valmis. Yandexin oma osoite, ellei käyttöönotollasi ole toista.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Kun näin pitkään ei ole tullut uusia sanoja, kuiskaaja päättää repliikin: tämä on ainoa raja puheentunnistimella, joka ei merkitse omia rajojaan, ja varmistus sellaiselle, joka merkitsee ne ja sitten lakkaa. Tyhjänä käytetään kuiskaajan omaa lyhyempää oletusta.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Jotkin puheentunnistimet pilkkovat yhden lauseen useaksi lyhyeksi repliikiksi. Lyhyt repliikki odottaa näin kauan nähdäkseen, kuuluuko seuraava siihen, ja ne näytetään yhtenä. Tyhjänä kukin näytetään heti saapuessaan.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Puheentunnistin, joka päättää omat lauseensa, voi yhdistää kokouksesta useita minuutteja yhteen. Kun sanoja on tätä enemmän, kuiskaaja päättää repliikin seuraavassa tauossa. Tyhjänä odotetaan puheentunnistinta niin kauan kuin se kestää.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 ei hyväksy tätä, joten mitään ei lähetetä.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Kaksikirjaiminen kielikoodi ISO 639-1:n mukaan. Jätä tyhjäksi, niin puheentunnistin päättää itse, mikä on oikein, ellei puheluidesi kieli ole sellainen, jonka se kuulee jatkuvasti väärin.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Lisät</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Yksi nimi = arvo riviä kohti – esimerkiksi top_p = 0.9 – välitetään mallille sellaisenaan. Jätä tyhjäksi, ellei käyttämäsi palvelin dokumentoi jotain.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Yksi nimi = arvo riviä kohti – esimerkiksi vad_filter = true – välitetään puheentunnistimelle sellaisenaan. Jätä tyhjäksi, ellei käyttämäsi palvelin dokumentoi jotain.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Odotus, minuuttia</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Jätä tämä tyhjäksi, niin odotus lasketaan kunkin nauhoitteen kestosta, mikä sopii lähes jokaiseen asennukseen. Aseta se, jos tiedät oman koneesi olevan sitä hitaampi.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Minuuttihinta</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Mitä tämä puheentunnistin veloittaa minuutista reaaliaikaista ääntä oman hinnastonsa mukaan. Kuiskaaja näyttää, mitä istunto on maksanut, ja pysähtyy Kuiskaaja-kohdassa asettamaasi kuukausikattoon; jos tässä ei ole mitään, se kertoo luvun olevan arvio eikä näytä sitä.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Syötteen hinta miljoonaa kohti</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Tuotoksen hinta miljoonaa kohti</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Jätä nämä tyhjiksi, jos malli toimii omalla koneellasi: sen käyttö ei maksa mitään, ja tämän kuun kulut kertovat sen. Hinnat ovat palveluntarjoajan omia – kopioi ne sen hinnastosta.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Tässä kuussa: %1 tokenia, %n pyyntö, maksutta.</numerusform>
            <numerusform>Tässä kuussa: %1 tokenia, %n pyyntöä, maksutta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Tässä kuussa: %1, %n pyyntö.</numerusform>
            <numerusform>Tässä kuussa: %1, %n pyyntöä.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 soittaa. Lopettaminen hylkää puhelun.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Puhelu käynnissä: %1. Lopettaminen katkaisee puhelun.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Kaappaus käynnissä: %1. Lopettaminen pysäyttää nauhoituksen.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Lopetetaanko puhelin?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Yhteyttä ei ole vielä muodostettu, joten puhelua ei voitu soittaa.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Yhtään linjaa ei ole kytketty päälle, josta soittaa.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Tässä näppäimessä ei ole numeroa.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Puheluita on käynnissä niin monta kuin tämä puhelin pystyy hoitamaan.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Puhelua ei voitu soittaa.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Levy on täynnä: nauhoitus pysähtyi. Nauhoitettu osa säilyy kirjastossa.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Nauhoitus ei käynnistynyt.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Ei nauhoiteta: levyllä on vapaana %1, ja nauhoitus tarvitsee enemmän kuin %2. Vapauta tilaa tai laske levytilan kynnystä asetuksissa.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Kopioi numero</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Yleiskatsaus</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Käynnistys</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduulit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Puheluhistoria</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Puhelut ja niiden hallinta</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tilit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Uusi puhelu</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Puhelun päättyminen</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Puhelun tilan muutos</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Tässä versiossa ei ole päivitysosoitetta, joten se ei koskaan kysy päivityksiä. Verkkosivulla julkaistuissa versioissa osoite on.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Etsitään…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Sinulla on uusin versio.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versio %1 on saatavilla. Mitään ei ladata ennen kuin pyydät.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versio %1 on saatavilla. Tämä kopio asennettiin paketista, joten uusi versio asennetaan samalla tavalla.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Ladataan versiota %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versio %1 on valmis. Puhelin sulkeutuu ja käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Yksikään päivityspalvelin ei vastannut.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ei vielä tarkistettu.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Verkkosivu: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Ohjeet: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Maa</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Ei määritetty</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Tunnista automaattisesti</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Tämä auttaa meitä valitsemaan parhaan päivityspalvelimen ja mahdollistaa maassasi ylläpidetyt kieli- ja puhepalvelut.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Tämä tietokone on verkossa, joten itse palvelimiin ei saatu yhteyttä. Jos kerrot yllä, missä maassa puhelin on, se voi auttaa: lähempänä voi olla palvelin.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Tarkistettu viimeksi %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hae paketti</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Asenna ja käynnistä uudelleen</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Uusi versio on ladattu. Asennus käynnistää puhelimen uudelleen, joten se odottaa sinua: paina yllä olevaa painiketta, kun mitään ei ole kesken.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Muutokset</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Etsi päivityksiä automaattisesti</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Kerran päivässä ja pian puhelimen käynnistyttyä. Se pyytää palvelimelta yhden pienen tiedoston, eikä mitään ladata tai asenneta ilman lupaasi.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Lähetetään raporttia…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Lähetä telemetria nyt</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Aihe</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Osoite vastausta varten</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Molemmat ovat vapaaehtoisia. Ilman osoitetta vastaaminen ei ole mahdollista.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Liitä loki</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Lähetetään…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Tehty käyttäen</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Kutakin käytetään sen vieressä mainitulla lisenssillä. Jos komponentti tarjoaa useita, mainittu on se, joka on valittu.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Asettelu</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Jokaisessa asettelussa on samat ikkunat; ero on siinä, missä ne ovat. Puhelin sulkeutuu ja avautuu uudelleen asettelun vaihtamiseksi.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Ota käyttöön ja käynnistä puhelin uudelleen</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Ei puhelun aikana.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Vaihdetaanko asettelu?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Puhelin sulkeutuu ja avautuu uudelleen asettelussa %1. Mitään asetuksiasi ei menetetä.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Palkki on tämän näytön yläreunassa.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Vain käyttöliittymä. Puhelussa puhuttu kieli on erillinen asetus, ja se tulee litteraattien mukana.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Molemmat tulevat voimaan heti, niin puhelun aikana kuin sen ulkopuolella.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Kuvakkeet</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Paksuus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Puhelupainikkeiden kuvat. Makuasia: molemmat paksuudet ovat samoja piirroksia, ja koko muuttaa niiden piirtokokoa eikä sitä, mitä piirrosta käytetään.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Puhelukortti</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kortti voi näyttää, mitä se kuulee, molempiin suuntiin.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Saapuvat puhelut</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Vain silloin, kun puhelin ei ole jo edessäsi. Soittoääni ja kuvakkeen väri kuuluvat puhelimeen eivätkä ilmoitukseen, ja ne tapahtuvat tästä asetuksesta riippumatta.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Puhelun jälkeen</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Päättynyt puhelu katoaa heti ja näppäimistö palaa suoraan.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Päättynyt puhelu pysyy näytöllä %n sekunnin, jotta ehdit lukea, miten se päättyi, ja sitten näppäimistö palaa.</numerusform>
            <numerusform>Päättynyt puhelu pysyy näytöllä %n sekuntia, jotta ehdit lukea, miten se päättyi, ja sitten näppäimistö palaa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nimi (valinnainen)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Palvelimen osoite</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Piilota palvelimen asetukset</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Palvelimen asetukset</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Todennuskäyttäjä</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Kuljetus</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Vahvista varmenne</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Poista valinta vain, jos palvelimen ylläpitäjä on tehnyt sen varmenteen itse. Yhteys pysyy salattuna, mutta kuka tahansa sinun ja palvelimen välissä voisi esiintyä palvelimena.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Puhelujen salaus</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Salaa tämän tilin puhelujen äänen (SRTP). Pakollinen-asetus hylkää puhelun, jota palvelin ei salaa.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Lähtevä välityspalvelin</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Rekisteröintipalvelin</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Uudelleenrekisteröinti, sekuntia</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Näppäinäänet</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Vastaaminen</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Vastaa automaattisesti</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Soi ensin, sekuntia</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>1–%1 sekuntia. Jätä viive tyhjäksi, niin puheluun vastataan heti soittamatta. Puhelu, joka saapuu, kun olet jo puhelussa, soi aina ja odottaa sinua.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Poistetaanko tämä tili?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 poistetaan, ja sen salasana poistetaan paikasta, johon tämä puhelin sen tallensi. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Aloitetaanko alusta?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Jokainen luokka, tunniste, varoitusmerkki ja ohje poistuu – itse kirjoittamasi samoin kuin muuttamasi – ja ohjelman mukana tulleet tulevat tilalle. Se, mihin keskustelusi on jo luokiteltu, millä tunnisteilla ne on merkitty ja mitä varoitusmerkkejä niissä on, säilyy ennallaan, mutta lisäämäsi koodi ei ole enää luetteloissa. Palautusta ei voi perua.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Poistetaanko tämä kohta?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Keskusteluissa on jo %1, joten se piilotetaan eikä heitetä pois: sitä ei enää tarjota eikä anneta malleille, ja keskustelut, joissa se on, näyttävät sen yhä. Ota Näytä poistetut käyttöön löytääksesi sen uudelleen.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 poistetaan. Mikään ei vielä viittaa siihen, joten mikään muu ei muutu. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Jokainen kehote ja jokainen sääntö poistuu – itse kirjoittamasi samoin kuin muuttamasi – ja ohjelman mukana tulleet tulevat tilalle. Kielimallisi, sanastosi ja kaikki, mitä mallit ovat jo kirjoittaneet, säilyvät ennallaan. Palautusta ei voi perua.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linja</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nimiö</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Näytä, onko tämä linja varattu</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Valitse ensin linja: puhelin kysyy tätä numeroa kyseisen linjan vaihteelta, joten sen on tiedettävä mikä.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Poistetaanko tämä painike?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Painike ja se, mitä se seuraa, poistetaan. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Tyhjennetäänkö loki?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Kaikki tähän mennessä kirjattu poistuu, eikä sitä voi palauttaa. Tyhjentäminen ennen ongelman toistamista tekee tiedostosta luettavan; tyhjentäminen sen jälkeen heittää todisteet pois.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Poistetaanko %1 käytöstä?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Poista käytöstä</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Nämä tarvitsevat sitä ja poistuvat käytöstä sen mukana: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Nämä jatkavat toimintaansa ja tekevät vähemmän ilman sitä: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Se, mitä ne ovat jo tallentaneet, pysyy paikallaan. Kun otat ne taas käyttöön, se palaa.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Poistetaanko tämä kehote?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 poistetaan. Se tuli ohjelman mukana eikä palaa – jos haluat vain sen pois tieltä, poista se käytöstä. Se, mitä se on jo kirjoittanut, säilyy. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 poistetaan. Se, mitä se on jo kirjoittanut, säilyy. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Poistetaanko tämä puheentunnistin?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Poistetaanko tämä malli?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 poistetaan, ja sen avain poistetaan paikasta, johon tämä puhelin sen tallensi. Sen tekemät litteraatit säilyvät. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 poistetaan, ja sen avain poistetaan paikasta, johon tämä puhelin sen tallensi. Se, mitä se on jo kirjoittanut, säilyy. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Poistetaanko tämä sääntö?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 poistetaan. Se tuli ohjelman mukana eikä palaa – jos haluat vain sen lakkaavan, poista se käytöstä. Keskustelut, joihin se on jo vaikuttanut, säilyttävät sen, mitä se teki. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 poistetaan. Keskustelut, joihin se on jo vaikuttanut, säilyttävät sen, mitä se teki. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Se säilytetään tämän tietokoneen avainnipussa, ei koskaan asetustiedostossa.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Tämä työpöytä ei tarjoa avainnippua, joten se säilytetään salatussa tiedostossa tällä tietokoneella. Toinen kone tai toinen asennus ei voi lukea sitä – ja avainnippu olisi silti turvallisempi, koska avainnipun voi lukita.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Järjestelmäsi avainnippu on lukittu, joten tallentaminen ei onnistu. Avaa se ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Tämän tietokoneen tallentamaa tietoa ei voi lukea: sen kirjoitti toinen asennus. Kirjoita se uudelleen, niin se tallennetaan alusta.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Tällä tietokoneella ei ole paikkaa sen säilyttämiseen, joten tallentaminen ei onnistu. Sinun on kirjoitettava se joka kerta.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Vastaa puheluun</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lopeta puhelu</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Pito tai jatka</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Mykistä mikrofoni</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Näytä tai piilota puhelin</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Tuo puhelin etualalle</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Ilmoitusruutu ilmoitusalueen vieressä</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassinen</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Kello</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Pehmeä</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaalinen</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Sinnikäs</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 ei ole enää paikallaan, joten puhelin soi omalla äänellään. Valitse se uudelleen tai valitse jokin viidestä.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 on kansio eikä ääni.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 ei ole luettavissa – tarkista, kenellä on oikeus avata se.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 ei ole WAV-tiedosto. Puhelin toistaa WAV-tiedostoja; MP3- tai M4A-tiedosto on muunnettava ensin.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 on WAV-tiedosto, jota puhelin ei voi toistaa. Se toistaa 16-bittisiä tai puhelinlaatuisia WAV-tiedostoja, mono tai stereo, millä tahansa näytteenottotaajuudella.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>Tiedostossa %1 ei ole ääntä.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Tämä työpöytäistunto ei anna sovelluksen varata näppäintä muulta työpöydältä, joten tämä toimii vain, kun puhelin on kohdistettuna.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Toinen sovellus käyttää jo tätä yhdistelmää. Valitse toinen.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Tässä näppäimistössä ei ole tällaista näppäintä.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Pidä myös Ctrl, Alt tai Super painettuna – pelkkää näppäintä et voisi enää kirjoittaa.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Tämä näppäimistö ei pysty tuottamaan tällaista yhdistelmää.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Aina</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n vuosi</numerusform>
            <numerusform>%n vuotta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n kuukausi</numerusform>
            <numerusform>%n kuukautta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n päivä</numerusform>
            <numerusform>%n päivää</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Vastaa varattuna</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Anna toisen puhelun soida</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Ei rajaa</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Gt</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Käsin</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Kysy joka puhelulla</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Joka puhelu</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Valitut linjat</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Tiedote</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Merkkiääni muutaman sekunnin välein</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Minulla on heidän suostumuksensa</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Täytetty</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Ääriviiva</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Kaksi tasoa</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Liukuvat palkit</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Aalto</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektri</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Revontulet</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Sädekehä</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Pylväät</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Vain virheet</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Virheet ja varoitukset</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Tavallinen</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Yksityiskohtainen</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Kaikki, SIP-viestit mukaan lukien</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Sama kuin tässä tietokoneessa</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Pakollinen</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Jos palvelin tukee sitä</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Tämä tili tarvitsee käyttäjätunnuksen.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Tämä tili tarvitsee palvelimen osoitteen.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Portti on luku väliltä 1–65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Uudelleenrekisteröinnin väli on 30 sekunnista 24 tuntiin.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Tilin tietoihin ei voi lisätä rivinvaihtoja, sarkaimia tai muita ohjausmerkkejä.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Äänivirta</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>SIP INFO -viesteinä</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Äänivirrassa (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Poistuu, kun sen puhelu päättyy</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ei yhdistetty</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanava</numerusform>
            <numerusform>%1 · %2 kHz · %n kanavaa</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ei yhdistetty)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n muutos tulee voimaan, kun puhelusi päättyvät.</numerusform>
            <numerusform>%n muutosta tulee voimaan, kun puhelusi päättyvät.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n muutos tulee voimaan seuraavassa puhelussasi.</numerusform>
            <numerusform>%n muutosta tulee voimaan seuraavassa puhelussasi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n muutos tulee voimaan, kun sovellus käynnistyy seuraavan kerran.</numerusform>
            <numerusform>%n muutosta tulee voimaan, kun sovellus käynnistyy seuraavan kerran.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Todennuskäyttäjä</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Palvelimen osoite</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Rekisteröintipalvelin</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Lähtevä välityspalvelin</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 on yli 256 tavua pitkä.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Rekisteröintipalvelin on isäntänimi, kuten sip.example.com, tai IP-osoite, ja portti kaksoispisteen jälkeen, jos sellainen annetaan.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Lähtevä välityspalvelin on isäntänimi tai IP-osoite ja valinnainen portti, tai sen sip:-osoite.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Palvelimen osoite on isäntänimi, kuten sip.example.com, tai IP-osoite, ei mitään muuta.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ei verkkoa</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Pysyy vanhalla palvelimellaan, kunnes avainnipun lukitus avataan ja se on poistanut vanhan salasanan</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Puhelut</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Muiden sovellusten kaappaus</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nauhoitteet</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Lisää tili</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Tili on SIP-linja, jonka palveluntarjoajasi tai yrityksesi on antanut: palvelin, käyttäjätunnus ja salasana. Ennen kuin jokin tili on rekisteröity, puhelin ei voi soittaa eikä vastaanottaa puheluita, ja jokainen alla oleva vaihe odottaa sitä. Asetukset, kohta Tilit.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Paina sivun yläreunan Lisää-painiketta ja täytä palvelin, käyttäjätunnus ja salasana. Linjan vieressä oleva piste muuttuu vihreäksi, kun linja on rekisteröitynyt; jos ei, linjalla näkyy palvelimen vastaus.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Soita puhelu</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Yksi lähtevä puhelu vahvistaa kolme asiaa kerralla: että tili on rekisteröity, että käytössä oleva mikrofoni on se, jota tarkoitit, ja että toinen osapuoli kuulee sinut.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Kirjoita tai liitä numero puhelimen yläreunan kenttään – täydellinen kansainvälinen muoto on varmin – ja paina vihreää näppäintä. Näppäimistön tilalle tuleva kortti on paikka, jossa puhelu asetetaan pitoon, mykistetään, siirretään ja lopetetaan.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Vastaa puheluun</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Saapuva puhelu tarjotaan kortilla, joka kertoo soittajan nimen. Kun ikkuna ei ole edessäsi, sama tarjous tulee ilmoituksena, jossa on Vastaa-painike.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tätä varten ei tarvitse asettaa mitään. Kannattaa kuitenkin asettaa, miten puhelin ilmoittaa puhelusta – ilmoituksella, tuomalla ikkunan etualalle tai ei kummallakaan – Ulkoasu-sivulla kohdassa Saapuvat puhelut.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Nauhoita puhelu</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Nauhoite on se, mitä tämän luettelon muut kohdat käsittelevät: se litteroidaan, tiivistetään, merkitään tunnisteilla ja siitä haetaan. Asetukset, kohta Nauhoitus.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Paina käynnissä olevan puhelun kortilla Nauhoita. Sivun ensimmäinen säädin määrää, mitä tapahtuu kysymättä – joka puhelu, kysymys jokaisella tai vain valitsemasi linjat – ja loput koskevat sitä, mitä toiselle osapuolelle kerrotaan ennen nauhoituksen alkua.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Ota kaappaus käyttöön</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Zoomissa, Teamsissa tai selaimessa käydyt keskustelut eivät ole tämän puhelimen puheluita, mutta se voi silti nauhoittaa ne: tietokoneen toistaman äänen yhdelle kanavalle ja mikrofonisi toiselle. Mikään muu sivulla ei vaikuta ennen kuin tämä on käytössä. Asetukset, kohta Kaappaus.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Valitse Salli äänen kaappaus. Sen alla: alkaako kaappaus itsestään, montako sekuntia ennen alkua säilytetään ja mitä sovelluksia ei koskaan nauhoiteta.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Kaappaa keskustelu</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Kaapattu keskustelu tallennetaan, litteroidaan ja käsitellään täsmälleen kuten tämän puhelimen oma puhelu. Ääni on heikompi, koska se kootaan kahdesta käyttöjärjestelmän laitteesta eikä oteta puhelun sisältä.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Aloita kokous toisessa sovelluksessa. Kaappaus voi alkaa itsestään tai odottaa Nauhoita-painiketta numeronvalitsimen alla olevassa palkissa. Palkki piirtää molemmat kanavat toimiessaan, joten näet kummankin puolen saapuvan.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Anna sille nimi</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Kaapattu keskustelu arkistoidaan sen sovelluksen alle, jossa se kuultiin, mikä ei kerro mitään sen aiheesta. Nimi on se, mitä luettelo ja haku myöhemmin näyttävät.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Avaa nauhoiteikkuna, etsi keskustelu ja paina sen rivillä Nimeä uudelleen. Kirjoittamasi nimi korvaa sovelluksen nimen eikä tule sen rinnalle.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Lisää puheentunnistin</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Puheentunnistin muuttaa nauhoitetun puheen tekstiksi. Se voi toimia tällä koneella tai omassa verkossasi, jolloin ääni pysyy siellä missä se on, tai se voi olla palvelu muualla. Asetukset, kohta Litterointi.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Lisää se kyseisellä sivulla: sen tyyppi, osoite ja palvelun tapauksessa avain. Testaa kertoo, vastaako se, ennen kuin luotat siihen. Puheluissa puhuttu kieli on oma asetuksensa, erillään käyttöliittymän kielestä.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Litteroi keskustelu</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Litteraatti on se, mitä hakukenttä lukee ja mitä kielimallille annetaan. Ilman sitä nauhoitteen voi vain toistaa.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Avaa keskustelu nauhoiteikkunassa ja paina Litteroi, tai anna litteroida jokainen nauhoite sen saapuessa. Se kestää minuutteja eikä sekunteja, ja luettelon yläpuolella oleva palkki kertoo, mitä on käynnissä.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Salli kuiskaaja</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Yksi valinta ratkaisee, voiko kuiskaajaa käynnistää lainkaan, eikä mikään muu sivulla vaikuta ennen kuin se on käytössä. Se on oma valintansa, koska kuiskaaja lähettää toisen osapuolen puheen puheentunnistimelle sitä mukaa kuin se puhutaan, ja siitä veloitetaan minuuttihinnalla. Asetukset, kohta Kuiskaaja.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Valitse Salli kuiskaajan käyttö. Sen alla: mikä puheentunnistin kuuntelee, mitä mallia kysytään ja mitä kumpikin saa kuluttaa kuukaudessa.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Käynnistä kuiskaaja</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Kuiskaaja kuuntelee puhelua sen aikana ja kirjoittaa ylös, mitä sanotaan, kummankin puolen omaan sarakkeeseensa. Kun kehote kysyy mallilta jotain, vastaus ilmestyy sanojen viereen – mikä tekee siitä hyödyllisen haastattelun tai vaikean keskustelun aikana.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Paina kuiskaajaikkunassa Aloita, kun puhelu on käynnissä. Se on pimeänä, kunnes on keskustelu, kuuntelemaan pystyvä puheentunnistin ja kehote, joka kertoo, mitä kuullulla tehdään, ja ikkuna kertoo, mikä niistä puuttuu.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Lisää malli</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Kielimalli lukee litteraatin ja kirjoittaa, mitä keskustelusta seurasi: yhteenvedon, toimenpiteet, käsitellyt aiheet ja kaiken, mikä ansaitsee toisen katseen. Asetukset, kohta Käsittely.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Lisää malli samalla tavalla kuin lisäsit puheentunnistimen ja aseta katto sille, mitä se saa kuluttaa. Mallilta kysytään kehotteella, ja tämän puhelimen mukana tulevat kehotteet ovat samalla sivulla.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Käsittele litteraatti</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Mallin kirjoittama teksti säilytetään nauhoitteen rinnalla, ja sen voi lukea, kopioida ja viedä. Se tekee myös pitkästä keskustelusta avaamisen arvoisen vielä vuoden päästä.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Avaa keskustelu, jolla on litteraatti, paina sen yläpuolella olevaa tekoälypainiketta ja valitse kehote – tai anna sen tapahtua aina, kun litteraatti valmistuu. Vastaukset ovat samassa luettelossa kuin litteraatti.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Hae sanotusta</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Luettelon yläpuolella oleva kenttä lukee litteraatit sekä nimet ja numerot, joten maaliskuussa sanottu sana riittää löytämään puhelun, jossa se sanottiin.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Kirjoita luettelon yläpuolella olevaan kenttään. Sen vieressä olevat säätimet rajaavat jäljelle jäävää – tyypin, ajanjakson, luokan ja merkinnän mukaan – ja ne toimivat yhdessä haun kanssa eivätkä sen sijaan.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Vie nauhoite</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Keskustelun voi tallentaa äänitiedostoksi lähetettäväksi eteenpäin tai säilytettäväksi paikassa, jota tämä puhelin ei hallitse. Luettelossa oleva kopio pysyy paikallaan, ja säilytyssäännöt koskevat sitä edelleen.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Avaa keskustelu ja paina soittimessa Tallenna kopio ja valitse sitten, minne tiedosto menee.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Vie yhteenveto</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Mallin kirjoittaman tekstin voi tallentaa omaksi tiedostokseen. Yleensä juuri se lähetetään eteenpäin nauhoitteen sijaan.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Avaa haluamasi vastaus litteraatin vierestä ja paina Tallenna nimellä. Tiedostoon kirjoitetaan teksti täsmälleen sellaisena kuin se näkyy näytöllä.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Käynnistä tietokoneen mukana</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Puhelin, joka ei ole käynnissä, ei soi. Automaattinen käynnistys käynnistää sen, kun kirjaudut sisään, ja se voi käynnistyä ilman ikkunaa ilmoitusalueelle. Asetukset, kohta Käynnistys.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Valitse Käynnistä puhelin, kun kirjaudun sisään, ja myös toinen ruutu, jos sen pitää käynnistyä ilman ikkunaa. Mitään muuta tietokoneessa ei muuteta.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Pidä se ajan tasalla</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Puhelin tarkistaa uuden version kerran päivässä ja kertoo, kun sellainen on. Mitään ei ladata tai asenneta ennen kuin sanot niin. Asetukset, kohta Tietoja.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Valinta on Tietoja-sivulla kohdassa Päivitykset, ja sen vieressä ovat versio ja painike, joka tarkistaa heti.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Lähetä laajennettu raportti</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Laajennettu raportti kertoo lisäksi, montako puhelua ja kaappausta tämä puhelin on käsitellyt ja minkä tyyppiseen vaihteeseen se rekisteröityy. Siinä ei ole numeroita, nimiä eikä mitään sanottua. Sen avulla tiedämme, mitkä järjestelmät on pidettävä toiminnassa. Asetukset, kohta Tietoja.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Kolme tasoa ovat kyseisellä sivulla, ja niiden vieressä on täydellinen luettelo siitä, mitä kukin lähettää. Sitä voi muuttaa milloin tahansa kumpaan suuntaan tahansa.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Kerro mielipiteesi</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Se, mikä on vialla, mikä puuttuu ja mikä oli tielläsi, tavoittaa puhelimen tekijät. Se on lyhin tie viasta korjaukseen.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Lomake on Tietoja-sivun alaosassa: aihe, viesti ja, jos haluat vastauksen, osoite. Versio ja järjestelmän tyyppi lähetetään mukana, ja loki vain, jos liität sen.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Ota %1 käyttöön</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 on poistettu käytöstä, joten mikään tämän ryhmän kohta ei ole voimassa eikä yhtäkään lasketa yllä. Asetukset, kohta Moduulit.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Valitse se Moduulit-sivulla. Se tulee voimaan heti – puhelinta ei tarvitse käynnistää uudelleen – ja sen mukana tulevat vaiheet näkyvät täällä.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Siirry sivustolle %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Yleiskatsaus</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n tehty</numerusform>
            <numerusform>%n tehty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n jäljellä</numerusform>
            <numerusform>%n jäljellä</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Kaikki on asetettu. Mikään täällä ei odota sinua.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Paina riviä lukeaksesi, mihin se on tarkoitettu, ja avataksesi paikan, jossa se asetetaan.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Siirry</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Odottaa toista</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Riippuu itsestään</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Ei käynnistynyt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Laajennustiedosto puuttuu</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduulit</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Kaikki, mitä tämä puhelin tekee, on jokin näistä. Moduulin poistaminen käytöstä tulee voimaan heti ja jättää sen jo tallentaman paikalleen.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Paina näppäintä…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ei asetettu</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Kaikkialla</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Tässä yhdistelmässä on jo toinen pikanäppäin.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Napsauta pikanäppäintä ja paina yhdistelmää; uusi napsautus – tai Escape – tyhjentää sen. ”Kaikkialla” varaa yhdistelmän muulta työpöydältä.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Automaattinen käynnistys</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Käynnistä puhelin, kun kirjaudun sisään</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Käynnistä pienennettynä, ilman ikkunaa</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Istunnon mukana käynnistyvä puhelin vastaanottaa puheluita siitä hetkestä, kun istut alas.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Sulkeminen</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Pidä puhelin käynnissä, kun ikkuna suljetaan</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Suljettu ikkuna ei tarkoita suljettua puhelinta: puhelut saapuvat yhä, ja ilmoitusalueen kuvake tuo ikkunan takaisin. Jos poistat tämän käytöstä, ikkunan sulkeminen lopettaa puhelimen.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Suljettu ikkuna ei tarkoita suljettua puhelinta: puhelut saapuvat yhä, ja puhelin odottaa pienennettynä tehtäväpalkissa. Jos poistat tämän käytöstä, ikkunan sulkeminen lopettaa puhelimen.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Puhelulinkit</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Tämä puhelin avaa tel:-, callto:- ja sip:-linkit.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Verkkosivujen puhelinnumerot avautuvat sovelluksella %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Mikään tämän tietokoneen ohjelma ei avaa verkkosivujen puhelinnumeroita.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Avaa puhelulinkit tällä puhelimella</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Soita heti painamatta Soita</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Napsautettu numero tulee numeronvalitsimeen ja odottaa siellä. Ota tämä käyttöön, niin numeroon soitetaan heti sen saapuessa.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Sovellusvalikko</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Näytä puhelin sovellusvalikossa</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Kohta käynnistää tämän tiedoston sen nykyisestä sijainnista. Jos siirrät tiedostoa, puhelin korjaa kohdan seuraavalla käynnistyskerralla; jos poistat tiedoston, työpöytäsi lakkaa tarjoamasta sitä.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Miltä puhelimen pitäisi näyttää?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Samat ikkunat jokaisessa asettelussa – ero on siinä, missä ne ovat.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Tätä voi muuttaa milloin tahansa asetusten Ulkoasu-kohdassa.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Pidä tämä</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Käytä tätä ja käynnistä uudelleen</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Tiivis</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Yksi ikkuna</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Kaksi ikkunaa</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Reunapalkki</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Vain ilmoitusalue</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Useita ikkunoita</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Tietokantaa ei voi lukea</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Aloita alusta</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Tämän puhelimen tietokannan teki eri versio, eikä tämä versio pysty lukemaan sitä. Sitä ei voi siirtää mitenkään.

Alusta aloittaminen luo tyhjän tietokannan. Uudemman version tekemä tietokanta säilytetään uudelleennimettynä kansiossa %1, jotta se versio voi käyttää sitä taas; muut tyhjennetään kaikkine yhteystietoineen ja puheluhistorian puheluineen, eikä sitä voi perua. Itse puheluihin tämä ei vaikuta.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Joitakin asetuksia ei voitu lukea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Asetustiedostoa ei voitu lukea kokonaan: se voi olla vioittunut, tai sen kirjoitti puhelimen uudempi versio. Luettavissa oleva osa on käytössä, ja loput ovat kuin uudessa puhelimessa.

Alkuperäinen tiedosto säilytetään nimellä %1 kansiossa %2. Palataksesi siihen lopeta puhelin ja nimeä se uudelleen nimelle settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Uusi versio on saatavilla</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Päivitä nyt</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Hae paketti</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versio %1 on valmis asennettavaksi. Puhelin käynnistyy uudelleen uuteen versioon.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versio %1 on saatavilla. Tämä versio on asennettu paketista, joten uusi asennetaan samalla tavalla kuin tämä.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Puhelua ei voitu kirjoittaa historiaan</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Puhelimen tietoja ei voitu kirjoittaa, todennäköisesti koska levy on täynnä. Puhelu säilytetään kestoineen ja päättymistapoineen, ja se kirjoitetaan historiaan heti, kun tilaa on.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Asetuksia ei voitu tallentaa</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Asetuksia säilyttävä levy on täynnä. Muutokset ovat käytössä, mutta niitä ei ole vielä tallennettu: ne tallennetaan heti, kun tilaa on, ja ne menetetään, jos puhelin pysähtyy sitä ennen.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Asetustiedostoa ei voitu kirjoittaa. Muutokset ovat käytössä, mutta niitä ei ole vielä tallennettu: puhelin yrittää uudelleen muutaman sekunnin välein, ja ne menetetään, jos se pysähtyy sitä ennen.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Tämän puhelimen tietokantaa ei voi lukea: tiedosto on vioittunut, tai se ei ole tietokanta lainkaan.

Alusta aloittaminen luo sen tilalle tyhjän: kaikki yhteystiedot ja kaikki puheluhistorian puhelut katoavat, eikä sitä voi perua. Itse puheluihin tämä ei vaikuta.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Käynnistetään…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Ääni- ja SIP-pino ei käynnistynyt, joten tämä puhelin ei voi soittaa puheluita: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Ikkunat</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Yhtään linjaa ei ole vielä rekisteröity.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Yhtään tiliä ei ole otettu käyttöön, joten linjaa, josta soittaa, ei ole.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Tällä rivillä ei ole numeroa, johon soittaa takaisin.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Puheluita on käynnissä niin monta kuin tämä puhelin pystyy hoitamaan.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Tiliä, josta tämä olisi soitettu, ei ole enää.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Koodi</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Pieniä kirjaimia, numeroita ja yhdysmerkkejä. Tämä on se, mitä kaikki muu tallentaa, joten sitä ei voi enää vapaasti muuttaa heti, kun jokin keskustelu viittaa siihen.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Koodi: %1 – kiinteä, koska keskustelut viittaavat jo siihen. Yllä olevaa nimeä voi muuttaa vapaasti.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Mitä mallille kerrotaan</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Mitä tämä tarkoittaa</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Lähetetään sanasta sanaan kehotteen edellä. Tyhjennä se, niin mitään sellaista ei lähetetä; poista kohta, niin sen sijaan lähetetään ohjelman mukana tullut teksti.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Tämä lause annetaan mallille nimen kanssa, joten kirjoita se, mikä tekisi vastauksesta oikean, eikä sitä, mikä kohdan nimi on.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Vakavuus</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Mitä esiintymä saa, kun malli ei sano muuta.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Poistettu</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Poistettua kohtaa ei enää tarjota eikä anneta malleille. Keskustelut, joissa se jo on, näyttävät sen yhä.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Tämä kohta tuli ohjelman mukana, ja sen nimi on käännetty. Jos muutat sanoja tässä, niistä tulee omiasi, eivätkä ne enää seuraa käyttöliittymän kieltä.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Lähetetään aina</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Lähetetään myös laajennetussa tilassa</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Ei lähetetä koskaan, ei missään tilassa</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Raportointi</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Laajennettu</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Perus</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Pois käytöstä</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Mitä raportoidaan</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Tämä ohjelma lähettää meille pienen raportin itsestään, jotta tiedämme, mitkä versiot ja järjestelmät on pidettävä toiminnassa. Tässä on tarkalleen, mitä se tarkoittaa, ja voit muuttaa sitä milloin haluat asetusten Tietoja-kohdassa.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Lue loppuun jatkaaksesi.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Tuottaa</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Mitä vastauksesta tulee. Yhden rivin yhteenveto menee keskusteluluetteloon soittajan viereen; luokka luokittelee keskustelun; tunnisteet ja varoitusmerkit menevät sanastoihinsa ja suodattimiin.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Vastauksen muoto</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Muoto ratkaisee, mitä mallilta pyydetään ja miten vastaus esitetään. Sanat, joilla sitä pyydetään, ovat rivillä ”%1” kohdassa Sanastot → Ohjeet.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Muoto ratkaisee, mitä mallilta pyydetään ja miten vastaus esitetään. Vaihda se, niin sama kehote palaa kappaleena, luettelona tai taulukkona.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Lähetä myös</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Lisätään muodon omien sanojen ja kieltä koskevan lauseen jälkeen siinä järjestyksessä kuin ne on lueteltu. Kirjoita omasi kohtaan Sanastot → Ohjeet – ”vastaa lyhyesti”, ”älä koskaan mainitse hintaa” – niin jokainen kehote, jossa valitset sen, sanoo sen.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Puheentunnistin</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Yksikään täällä oleva puheentunnistin ei pysty kuuntelemaan keskustelua sen aikana. Lisää sellainen kohdassa Litterointi ja paina Testaa – yksikään niistä ei toimi ennen kuin sillä on osoite tai avain.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Kun repliikki on päättynyt</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Kuusi puheentunnistimista kertoo, mihin repliikki päättyy, ja neljä ei. Puheentunnistimen oma vastaus turvautuu taukoon, kun sillä ei ole omaa, minkä vuoksi tämä kannattaa jättää käyttöön.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Tunnista myös minun puoleni</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Toinen istunto samalla puheentunnistimella, kaksinkertaiseen hintaan. Sanasi menevät sarakkeeseen ja siihen, mitä mallille kerrotaan, mutta niistä ei koskaan kysytä mallilta.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rooli – mikä malli on</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Kehote</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Jätä tyhjäksi, niin mallilta ei kysytä mitään – sanat näytetään niiden saapuessa, ja ainoa maksullinen asia on puheentunnistin.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Voit käyttää: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Vastauksen kieli</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kielikoodi</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Lisät</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Yksi nimi = arvo riviä kohti – esimerkiksi temperature = 0.7. Nämä ohittavat mallin omat arvot vain tässä kehotteessa.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Yhden rivin yhteenveto</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Toimenpiteet</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tunnisteet</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varoitusmerkit</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Aiheet</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nimet ja numerot</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Käännös</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Kysymys puhelusta</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Jotain omaa</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Reaaliaikainen kuiskaaja</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Kappale</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Tehtäväluettelo</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Koodeja sanastosta</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Pisteet perusteluineen</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriteerit yksitellen arvioituina</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Esiintymät sanoineen ja hetkineen</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Vastaus perusteineen</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Oman muotoinen JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Mitä tahansa puhuttiin</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Tämän ohjelman kieli</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Aina yksi kieli</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Valitse kaikki</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Numero tai osoite</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Siirrä nyt</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Kysy ensin</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Tai anna se puhelulle, joka sinulla jo on</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lopeta puhelu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Siirrä %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Siirrä %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Nauhoitetaan. %1 soittaa</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Nauhoitetaan %n keskustelua</numerusform>
            <numerusform>Nauhoitetaan %n keskustelua</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Nauhoitetaan: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Kaapataan: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 soittaa</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Pidossa: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Puhelussa: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Puhelin on poistettu käytöstä</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Tiliä ei ole määritetty</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Ei yhdistetty: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Yhdistetään…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linja yhdistetty; %1 ei ole</numerusform>
            <numerusform>%n linjaa yhdistetty; %1 ei ole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linja yhdistetty</numerusform>
            <numerusform>%n linjaa yhdistetty</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Lopeta kaappaus: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Aloita kaappaus</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Toinen sovellus</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Valitse numero…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Piilota puhelin</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Näytä puhelin</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Yhteystiedot…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Puheluhistoria…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Asetukset…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Vastaa</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pito</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Poista mykistys</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nauhoita</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Jatka nauhoitusta</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Keskeytä nauhoitus</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Siirrä…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Yhdistä puheluun %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Yhdistä kaikki</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Erota</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lopeta puhelu</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Puhelin on yhä käynnissä</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Puhelut saapuvat yhä. Tämä kuvake tuo ikkunan takaisin, ja kohdassa Asetukset → Käynnistys tämän voi poistaa käytöstä.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Avaa osio</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Mitään ei ole auki. Valitse osio puhelimen alla olevasta luettelosta.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Mitään ei ole auki. Valitse osio välilehtien lopussa olevasta painikkeesta.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Mitään ei ole auki. Valitse osio puhelimen valikosta ilmoitusalueella.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Mitään ei ole auki. Avaa ikkuna puhelimen painikkeista.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Kokous: %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>matala</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>keskitaso</translation>
    </message>
    <message>
        <source>high</source>
        <translation>korkea</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>ei sovellu</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>hyväksytty</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>heikko</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>hylätty</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Kielimallia ei ole vielä määritetty. Lisää sellainen asetusten Käsittely-kohdassa.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Jokainen kehote on poistettu käytöstä. Ota jokin käyttöön asetusten Käsittely-kohdassa.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>vastaus</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Kielimalli</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 vastasi, mutta ei siinä muodossa, jota tämä kehote pyytää. Valitse malli, joka osaa vastata JSON-muodossa, kohdassa Asetukset → Käsittely.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Palvelusta %1 palannut ei ollut kielimallin vastaus: sen osoite saattaa johtaa muualle. Tarkista osoite kohdassa Asetukset → Käsittely; useimmilla palveluilla se päättyy /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 ei vastannut: %2. Tarkista sen osoite, avain ja malli kohdassa Asetukset → Käsittely.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>saapuva</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>lähtevä</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>tämä puhelin</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>toinen sovellus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Jos %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> ja </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Kansio:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tiedostonimi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tiedostotyyppi:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>litteroidaan</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>kysytään mallilta</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n litterointi käynnissä</numerusform>
            <numerusform>%n litterointia käynnissä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n vastaus työn alla</numerusform>
            <numerusform>%n vastausta työn alla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n epäonnistui</numerusform>
            <numerusform>%n epäonnistui</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Tarvitsee moduulin ”%1”, joka epäonnistui</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Tarvitsee moduulin ”%1”, jota ei ole asennettu</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Tarvitsee moduulin ”%1”, joka ei ole käynnissä</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Se ei käynnistynyt</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Moduulia nimeltä ”%1” ei ole</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Kuiskaaja on poistettu käytöstä. Asetukset → Kuiskaaja.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Yksikään täällä oleva puheentunnistin ei pysty kuuntelemaan jonkun puhuessa. Asetukset → Litterointi.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Suoritettavaa ei ole. Asetukset → Kuiskaaja, ja lisää avustaja.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Odotetaan, että puheluun vastataan.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 kuuntelee, %2 kysyy</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (arvio)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Tämän kuun määräraha malleille on käytetty. Sanat tulevat yhä; kuiskaaminen on pysähtynyt.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Tämän kuun määräraha puheentunnistimille on käytetty. Tämä kuiskaaja pysähtyi viimeisen repliikin lopussa.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Puheentunnistin ei alkanut kuunnella. Tarkista sen reaaliaikainen osoite ja malli kohdassa Asetukset → Litterointi.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Tämän kehotteen nimeämä puheentunnistin ei voi kuunnella nyt: se on poistettu käytöstä, tai se ei pysty kuuntelemaan jonkun puhuessa. Valitse kehotteelle toinen kohdassa Asetukset → Kuiskaaja.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Yksikään täällä oleva puheentunnistin ei pysty kuuntelemaan keskustelua sen aikana. Lisää sellainen kohdassa Asetukset → Litterointi.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Toiselle osapuolelle on kerrottava ensin. Aloita tämän keskustelun nauhoitus tai muuta sitä, mitä kohdassa Asetukset → Nauhoitus sanotaan suostumuksesta.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tällä kertaa ehdotusta ei tullut. Sanoja tulee yhä.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Kyseinen keskustelu ei ole enää kirjastossa. Valitse toinen.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Tiedostossa ei ole ääntä, jota tämä puhelin pystyy lukemaan. Se hyväksyy mp3- ja wav-tiedostoja.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Yksi huone, joten kuiskaaja kuulee kaiken toisena osapuolena.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Sanottu</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 s puuttuu]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Vastattu</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Palvelun %1 avainta ei voitu säilyttää avainnipussa, joten palvelulla ei ole avainta.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (omalla koneellasi)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (omalla koneellasi)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (omalla koneellasi)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>OpenAI-yhteensopiva (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>OpenAI-yhteensopiva (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Kysytään…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Vastasi ja tarjoaa %n mallin.</numerusform>
            <numerusform>Vastasi ja tarjoaa %n mallia.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Vastasi. Tällä puheentunnistimella ei ole valittavaa mallia.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Vastasi. Se ei luettele mallejaan – kirjoita nimi.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Mikään ei vastannut.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Hylätty: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Keskustelut %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Milloin</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Osapuoli</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunnit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tunnisteet</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Varoitusmerkit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>saapuva</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>lähtevä</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Koodi koostuu pienistä kirjaimista, numeroista ja yhdysmerkeistä – myynti, vip, kortin-numero-luettu-ääneen.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Tämän luettelon toinen kohta käyttää jo tätä koodia.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Tieto sovelluksen käynnistyksestä, versio ja käyttöliittymän kieli</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Käyttöjärjestelmän versio, alueasetus, maa ja aikavyöhyke</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Puhelujen ja kaapattujen keskustelujen laskurit</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Yhdistetyn vaihteen valmistaja ja versio, ei koskaan osoitetta</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Kuinka monta yleiskatsauksen vaihetta on tehty, ja valittu asettelu</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Numerot, joihin soitit tai joista sinulle soitettiin</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Tilit, salasanat tai mitään avainnipusta</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Yhteystiedot, keskustelut, litteraatit tai nauhoitteet</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Mitään kirjoittamaasi eikä mitään tämän tietokoneen yksityisiä tietoja</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Jokainen asennus luo itselleen yhden satunnaisen tunnisteen, jotta saman ohjelmakopion raportit voidaan tunnistaa yhdeksi. Sitä ei johdeta mistään sinuun tai tietokoneeseesi liittyvästä, eikä se nimeä ketään – mutta koska se säilyy, sen mukana tulevat raportit voidaan yhdistää toisiinsa. Siksi ne ovat pseudonyymejä eivätkä anonyymejä, ja sanomme sen mieluummin suoraan kuin kutsumme niitä anonyymeiksi väärin perustein.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Perusraportin perusteena on oikeutettu etu: tieto käytössä olevista versioista on se, mikä auttaa korjausta tavoittamaan sitä tarvitsevat. Kaikki, mitä laajennettu raportti lisää, on mukana, koska valitsit sen, ja voit muuttaa sitä täällä milloin tahansa.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Lokin loppu, noin %1 kt, ja viimeisin kaatumisraportti, %2 kt</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Lokin loppu, noin %1 kt</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Ei vielä – ilmoitukseen ei ole vastattu.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Vastaanottaja: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Mikään palvelin ei ottanut sitä vastaan.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Kiitos – viestisi on lähetetty.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Viestiä ei voitu lähettää juuri nyt. Mitään ei menetetty – yritä uudelleen hetken kuluttua.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Puheentunnistin päättää</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Tauon jälkeen</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Vain kun pyydän</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Paikkamerkkiä {{%1}} ei ole. Käytettävissä olevat ovat kentän alla.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopio)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>suora</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Puheentunnistinta ei ole määritetty, tai valittu on poistettu käytöstä. Asetukset → Litterointi.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Tämän keskustelun ääntä ei ole enää täällä, joten lähetettävää ei ole.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Tätä ei voitu lisätä jonoon. Nauhoitetietokantaan ei ehkä voi kirjoittaa.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sinä</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Vastapuoli</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Puheentunnistin</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 ei pystynyt litteroimaan tätä keskustelua: %2. Tarkista sen osoite, avain ja malli kohdassa Asetukset → Litterointi.</translation>
    </message>
</context>
</TS>
