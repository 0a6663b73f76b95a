<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integratsioon</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Salvestatud — sisestage asendamiseks</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Tavaline http läheb ainult sellesse arvutisse. Teise masinasse saatmiseks peab aadress algama https-iga; seni ei saadeta midagi, ka mitte päise väärtust.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>See on telefoni enda kohalik juhtimine. Sellele ei saadeta midagi.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>See pole aadress, millele see telefon saab saata.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookid</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Teavita teist süsteemi kõnedest</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Iga allpool märgitud sündmuse kohta saadetakse päring.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Aadress, näiteks %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Meetod</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sündmused</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Päringu mall</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>See telefon ei tunne: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Näiteks: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Kasutada saate: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoriseerimine</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Päise nimi</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Päise väärtus</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Saada testsündmus</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Saadab ühe sündmuse kõne kohta, mida kunagi ei toimunud.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Kohalik juhtimine</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Luba selle arvuti teistel programmidel telefoni juhtida</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Väike veebiliides, mis vastab ainult sellele arvutile — miski võrgus ei pääse sellele ligi. Ilma allpool oleva juurdepääsuvõtmeta vastab see oma loenduritega ja mitte millegi muuga. Sellega võib programm, mis selle esitab, lugeda, kõnesid juhtida ja salvestatut muuta: kõik, mis saab siin programmi käivitada ja teab juurdepääsuvõtit, saab teie telefoni kasutada.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Juurdepääsuvõti</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Juurdepääs</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Ava API enda leht</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Aadress vastab loendiga kõigest, mida see pakub, inglise keeles, linkidega, mida saab brauseris järgida.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Kas eemaldada päise väärtus?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Salvestatud väärtus eemaldatakse sealt, kus see telefon seda hoidis, ja webhookid lähevad ilma selleta. Eemaldamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Kas eemaldada juurdepääsuvõti?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Salvestatud juurdepääsuvõti eemaldatakse sealt, kus see telefon seda hoidis. Ilma selleta vastab liides ainult oma loenduritega: miski ei saa selle kaudu kõnesid lugeda ega juhtida, kuni juurdepääsuvõti uuesti salvestatakse. Eemaldamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Võtmehoidja on lukus, seega ei saa vana aadressi jaoks hoitud päise väärtust veel kustutada. Sündmused lähevad edasi vanale aadressile, kuni see on võimalik.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Saatmine…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Kohale toimetatud: vastuvõtja vastas %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Kohale toimetamata: vastuvõtja vastas %1. Kontrollige aadressi ja päist, mida ta ootab.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Kohale toimetamata: aadressil ei vastanud keegi. Kontrollige seda ja et vastuvõtja töötab.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Testsündmust ei saadetud. Kontrollige ülalolevat aadressi.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Loo juhuslik juurdepääsuvõti</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Juurdepääsuvõtmes peab olema vähemalt 16 märki; seda ei salvestatud.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Juhuslik juurdepääsuvõti salvestati ja kopeeriti lõikelauale.</translation>
    </message>
</context>
</TS>
