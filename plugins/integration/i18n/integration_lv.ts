<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrācija</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Saglabāts — rakstiet, lai aizstātu</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Nešifrēts http tiek sūtīts tikai uz šo datoru. Lai sūtītu uz citu datoru, adresei jāsākas ar https; kamēr tā nav, nekas netiek sūtīts, tostarp galvenes vērtība.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Šī ir paša tālruņa lokālā vadība. Uz to nekas netiek sūtīts.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Uz šo adresi šis tālrunis nevar sūtīt.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Tīmekļa āķi</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informēt citu sistēmu par zvaniem</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Par katru zemāk atzīmēto notikumu tiek nosūtīts pieprasījums.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adrese, piemēram, %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Notikumi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Vaicājuma veidne</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Šis tālrunis nepazīst: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Piemēram: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Var izmantot: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizācija</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Galvenes nosaukums</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Galvenes vērtība</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Noņemt</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Sūtīt pārbaudes notikumu</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Nosūta vienu notikumu par zvanu, kas nekad nav noticis.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokālā vadība</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Ļaut citām šī datora programmām vadīt tālruni</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Neliela tīmekļa saskarne, kas atbild tikai šim datoram — nekas tīklā to nevar sasniegt. Bez zemāk norādīta piekļuves marķiera tā atbild tikai ar saviem skaitītājiem. Ar to programma, kas to uzrāda, var lasīt, vadīt zvanus un mainīt saglabāto: jebkas, kas šeit var palaist programmu un zina marķieri, var pacelt jūsu tālruņa klausuli.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Piekļuves marķieris</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Piekļuve</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Atvērt API lapu</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adrese atbild ar sarakstu ar visu, ko tā piedāvā, angļu valodā, ar saitēm, kurām var sekot pārlūkā.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Noņemt galvenes vērtību?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Saglabātā vērtība tiek izņemta no vietas, kur šis tālrunis to glabāja, un tīmekļa āķi tiek sūtīti bez tās. Noņemšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Noņemt piekļuves marķieri?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Saglabātais piekļuves marķieris tiek izņemts no vietas, kur šis tālrunis to glabāja. Bez tā saskarne atbild tikai ar saviem skaitītājiem: caur to neko nevar lasīt un zvanus nevar vadīt, līdz marķieris atkal tiek saglabāts. Noņemšanu nevar atsaukt.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Atslēgu saišķis ir aizslēgts, tāpēc vecajai adresei saglabāto galvenes vērtību vēl nevar izdzēst. Kamēr to nevar izdarīt, notikumi joprojām tiek sūtīti uz veco adresi.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sūta…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Piegādāts: saņēmējs atbildēja ar %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nav piegādāts: saņēmējs atbildēja ar %1. Pārbaudiet adresi un galveni, ko tas gaida.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nav piegādāts: adresē neviens neatbildēja. Pārbaudiet to un vai saņēmējs darbojas.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Pārbaudes notikums netika nosūtīts. Pārbaudiet adresi augstāk.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Izveidot nejaušu marķieri</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Marķierim jābūt vismaz 16 rakstzīmēm; šis netika saglabāts.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Nejaušs marķieris tika saglabāts un nokopēts starpliktuvē.</translation>
    </message>
</context>
</TS>
