<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Sparat – skriv för att ersätta det</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Vanlig http går bara till den här datorn. För att skicka till en annan dator måste adressen börja med https; tills den gör det skickas ingenting, och inte heller rubrikens värde.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Det här är telefonens egen lokala styrning. Ingenting skickas till den.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Det här är ingen adress som den här telefonen kan skicka till.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Berätta för ett annat system om samtal</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>En förfrågan skickas för varje händelse du markerar nedan.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adress, till exempel %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metod</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Händelser</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Frågemall</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Den här telefonen känner inte till: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Till exempel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Du kan använda: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Auktorisering</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Rubrikens namn</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Rubrikens värde</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Skicka en testhändelse</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Skickar en händelse för ett samtal som aldrig ägde rum.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokal styrning</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Låt andra program på den här datorn styra telefonen</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Ett litet webbgränssnitt som bara svarar den här datorn – ingenting i nätverket kan nå det. Utan en åtkomsttoken nedan svarar det med sina räknare och inget annat. Med en kan ett program som visar upp den läsa, styra samtal och ändra det som är sparat: allt som kan köra ett program här och känner till åtkomsttoken kan lyfta din telefonlur.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Åtkomsttoken</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Åtkomst</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Öppna API:ets egen sida</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adressen svarar med en lista över allt den tillhandahåller, på engelska, med länkar du kan följa i en webbläsare.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Ta bort rubrikens värde?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Det sparade värdet tas ut ur det ställe där telefonen förvarade det, och webhooks skickas utan det. Borttagningen kan inte ångras.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Ta bort åtkomsttoken?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Den sparade åtkomsttoken tas ut ur det ställe där telefonen förvarade den. Utan den svarar gränssnittet bara med sina räknare: ingenting kan läsa eller styra samtal genom det förrän en åtkomsttoken sparas igen. Borttagningen kan inte ångras.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Nyckelringen är låst, så rubrikens värde som sparats för den gamla adressen kan inte raderas än. Händelser fortsätter att gå till den gamla adressen tills det går.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Skickar…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Levererat: mottagaren svarade %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Inte levererat: mottagaren svarade %1. Kontrollera adressen och rubriken den väntar sig.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Inte levererat: ingen svarade på adressen. Kontrollera den, och att mottagaren är igång.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Testhändelsen skickades inte. Kontrollera adressen ovan.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Skapa en slumpmässig token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>En token måste ha minst 16 tecken; den här sparades inte.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>En slumpmässig token sparades och kopierades till urklipp.</translation>
    </message>
</context>
</TS>
