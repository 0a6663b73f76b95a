<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Išsaugota — įveskite, kad pakeistumėte</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Paprastas http siunčiamas tik į šį kompiuterį. Norint siųsti į kitą kompiuterį, adresas turi prasidėti https; kol taip nėra, niekas nesiunčiama, taip pat ir antraštės reikšmė.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Tai paties telefono vietinis valdymas. Į jį niekas nesiunčiama.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Tai ne adresas, kuriuo šis telefonas gali siųsti.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Žiniatinklio kabliai</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Pranešti kitai sistemai apie skambučius</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Užklausa siunčiama kiekvienam žemiau pažymėtam įvykiui.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresas, pavyzdžiui, %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Įvykiai</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Užklausos šablonas</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Šis telefonas nežino: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Pavyzdžiui: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Galite naudoti: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizacija</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Antraštės pavadinimas</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Antraštės reikšmė</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Siųsti bandomąjį įvykį</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Siunčia vieną įvykį apie skambutį, kurio niekada nebuvo.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Vietinis valdymas</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Leisti kitoms šio kompiuterio programoms valdyti telefoną</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Nedidelė žiniatinklio sąsaja, atsakanti tik šiam kompiuteriui — niekas tinkle jos nepasiekia. Be žemiau nurodyto prieigos žetono ji atsako tik savo skaitikliais. Su juo programa, kuri jį pateikia, gali skaityti, valdyti skambučius ir keisti tai, kas saugoma: bet kas, kas gali čia paleisti programą ir žino prieigos žetoną, gali pakelti jūsų telefono ragelį.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Prieigos žetonas</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Prieiga</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Atverti API puslapį</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresas atsako sąrašu visko, ką jis teikia, anglų kalba, su nuorodomis, kuriomis galima sekti naršyklėje.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Pašalinti antraštės reikšmę?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Išsaugota reikšmė pašalinama iš ten, kur šis telefonas ją laikė, ir žiniatinklio kabliai siunčiami be jos. Pašalinimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Pašalinti prieigos žetoną?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Išsaugotas prieigos žetonas pašalinamas iš ten, kur šis telefonas jį laikė. Be jo sąsaja atsako tik savo skaitikliais: niekas negali per ją skaityti ar valdyti skambučių, kol prieigos žetonas vėl neišsaugotas. Pašalinimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Raktinė užrakinta, todėl senajam adresui laikomos antraštės reikšmės dar negalima ištrinti. Kol to nebus galima padaryti, įvykiai ir toliau siunčiami senuoju adresu.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Siunčiama…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Pristatyta: gavėjas atsakė %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nepristatyta: gavėjas atsakė %1. Patikrinkite adresą ir antraštę, kurios jis laukia.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nepristatyta: šiuo adresu niekas neatsakė. Patikrinkite jį ir ar gavėjas veikia.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Bandomasis įvykis neišsiųstas. Patikrinkite adresą aukščiau.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Sukurti atsitiktinį žetoną</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Žetoną turi sudaryti bent 16 ženklų; šis neišsaugotas.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Atsitiktinis žetonas išsaugotas ir nukopijuotas į iškarpinę.</translation>
    </message>
</context>
</TS>
