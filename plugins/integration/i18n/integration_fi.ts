<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integraatio</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Tallennettu – korvaa kirjoittamalla</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Pelkkä http lähetetään vain tälle tietokoneelle. Toiselle koneelle lähettämistä varten osoitteen on alettava https:llä; siihen asti mitään ei lähetetä, ei myöskään otsakkeen arvoa.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Tämä on puhelimen oma paikallinen ohjaus. Sille ei lähetetä mitään.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Tämä ei ole osoite, johon tämä puhelin voi lähettää.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookit</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Kerro puheluista toiselle järjestelmälle</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Jokaisesta alla valitsemastasi tapahtumasta lähetetään pyyntö.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Osoite, esimerkiksi %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Menetelmä</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Tapahtumat</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Kyselymalli</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Tämä puhelin ei tunne: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Esimerkiksi: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Voit käyttää: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Valtuutus</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Otsakkeen nimi</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Otsakkeen arvo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Lähetä testitapahtuma</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Lähettää yhden tapahtuman puhelusta, jota ei koskaan ollut.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Paikallinen ohjaus</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Anna tämän tietokoneen muiden ohjelmien ohjata puhelinta</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Pieni verkkokäyttöliittymä, joka vastaa vain tälle tietokoneelle – mikään verkossa ei tavoita sitä. Ilman alla olevaa pääsytunnusta se vastaa vain laskureillaan. Kun pääsytunnus on asetettu, sen esittävä ohjelma voi lukea, ohjata puheluita ja muuttaa tallennettua: mikä tahansa, joka voi suorittaa ohjelman täällä ja tuntee pääsytunnuksen, voi vastata puhelimeesi.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Pääsytunnus</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Käyttöoikeus</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Avaa API:n oma sivu</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Osoite vastaa englanninkielisellä luettelolla kaikesta, mitä se tarjoaa, ja linkeillä, joita voi seurata selaimessa.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Poistetaanko otsakkeen arvo?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Tallennettu arvo poistetaan paikasta, johon tämä puhelin sen tallensi, ja webhookit lähetetään ilman sitä. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Poistetaanko pääsytunnus?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Tallennettu pääsytunnus poistetaan paikasta, johon tämä puhelin sen tallensi. Ilman sitä käyttöliittymä vastaa vain laskureillaan: mikään ei voi lukea tai ohjata puheluita sen kautta ennen kuin pääsytunnus tallennetaan uudelleen. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Avainnippu on lukittu, joten vanhalle osoitteelle tallennettua otsakkeen arvoa ei voi vielä poistaa. Tapahtumat menevät edelleen vanhaan osoitteeseen, kunnes se onnistuu.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Lähetetään…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Toimitettu: vastaanottaja vastasi %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Ei toimitettu: vastaanottaja vastasi %1. Tarkista osoite ja otsake, jota se odottaa.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Ei toimitettu: osoitteessa ei vastannut mikään. Tarkista se ja että vastaanottaja on käynnissä.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Testitapahtumaa ei lähetetty. Tarkista yllä oleva osoite.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Luo satunnainen pääsytunnus</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Pääsytunnuksessa on oltava vähintään 16 merkkiä; tätä ei tallennettu.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Satunnainen pääsytunnus tallennettiin ja kopioitiin leikepöydälle.</translation>
    </message>
</context>
</TS>
