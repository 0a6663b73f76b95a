<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Gespeichert – zum Ersetzen tippen</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Einfaches http geht nur an diesen Computer. Um an einen anderen Rechner zu senden, muss die Adresse mit https beginnen; bis dahin wird nichts gesendet, auch nicht der Header-Wert.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Dies ist die eigene lokale Steuerung des Telefons. Dorthin wird nichts gesendet.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>An diese Adresse kann dieses Telefon nicht senden.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Ein anderes System über Anrufe informieren</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Für jedes Ereignis, das Sie unten anhaken, wird eine Anfrage gesendet.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresse, zum Beispiel %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Vorlage für die Abfrage</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Diesem Telefon unbekannt: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Verfügbar: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisierung</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Header-Name</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Header-Wert</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Testereignis senden</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sendet ein Ereignis für einen Anruf, der nie stattgefunden hat.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokale Steuerung</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Anderen Programmen auf diesem Computer erlauben, das Telefon zu steuern</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Eine kleine Weboberfläche, die nur diesem Computer antwortet – nichts im Netzwerk kann sie erreichen. Ohne Token unten antwortet sie nur mit ihren Zählern. Mit einem Token darf ein Programm, das es vorweist, lesen, Anrufe steuern und Gespeichertes ändern: Alles, was hier ein Programm ausführen kann und das Token kennt, kann Ihr Telefon bedienen.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Eigene Seite der API öffnen</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Die Adresse antwortet mit einer Liste von allem, was sie anbietet, auf Englisch, mit Links, denen Sie im Browser folgen können.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Header-Wert entfernen?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Der gespeicherte Wert wird von dort entfernt, wo dieses Telefon ihn aufbewahrt hat, und Webhooks gehen ohne ihn hinaus. Das Entfernen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Token entfernen?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Das gespeicherte Token wird von dort entfernt, wo dieses Telefon es aufbewahrt hat. Ohne Token antwortet die Schnittstelle nur mit ihren Zählern: Nichts kann darüber lesen oder Anrufe steuern, bis wieder ein Token gespeichert ist. Das Entfernen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Der Schlüsselbund ist gesperrt, daher kann der für die alte Adresse aufbewahrte Header-Wert noch nicht gelöscht werden. Ereignisse gehen weiter an die alte Adresse, bis er es kann.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Zugestellt: Der Empfänger antwortete mit %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nicht zugestellt: Der Empfänger antwortete mit %1. Prüfen Sie die Adresse und den Header, den er erwartet.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nicht zugestellt: Unter der Adresse hat niemand geantwortet. Prüfen Sie sie und ob der Empfänger läuft.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Das Testereignis wurde nicht gesendet. Prüfen Sie die Adresse oben.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Zufälliges Token erzeugen</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Ein Token braucht mindestens 16 Zeichen; dieses wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Ein zufälliges Token wurde gespeichert und in die Zwischenablage kopiert.</translation>
    </message>
</context>
</TS>
