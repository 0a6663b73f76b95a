<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integracja</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Zapisano – wpisz, aby zastąpić</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Zwykłe http jest wysyłane tylko do tego komputera. Aby wysyłać na inny komputer, adres musi zaczynać się od https; dopóki tak nie jest, nic nie jest wysyłane, także wartość nagłówka.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>To jest lokalne sterowanie samego telefonu. Nic nie jest do niego wysyłane.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>To nie jest adres, na który ten telefon może wysyłać.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooki</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informuj inny system o połączeniach</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Dla każdego zdarzenia zaznaczonego poniżej wysyłane jest żądanie.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adres, na przykład %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Szablon zapytania</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ten telefon nie zna: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na przykład: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Możesz użyć: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nazwa nagłówka</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Wartość nagłówka</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Wyślij zdarzenie testowe</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Wysyła jedno zdarzenie dla połączenia, które nigdy nie miało miejsca.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokalne sterowanie</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Pozwól innym programom na tym komputerze sterować telefonem</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Mały interfejs WWW, który odpowiada tylko temu komputerowi – nic w sieci nie ma do niego dostępu. Bez tokenu dostępu poniżej odpowiada tylko swoimi licznikami. Z tokenem program, który go przedstawi, może odczytywać dane, sterować połączeniami i zmieniać to, co jest zapisane: wszystko, co może uruchomić tu program i zna token, może odebrać twój telefon.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token dostępu</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otwórz własną stronę API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Pod tym adresem dostępna jest lista wszystkiego, co udostępnia, po angielsku, z linkami, które można otworzyć w przeglądarce.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Usunąć wartość nagłówka?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Zapisana wartość zostanie usunięta z miejsca, w którym ten telefon ją przechowywał, a webhooki będą wysyłane bez niej. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Usunąć token dostępu?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Zapisany token dostępu zostanie usunięty z miejsca, w którym ten telefon go przechowywał. Bez niego interfejs odpowiada tylko swoimi licznikami: nic nie może przez niego odczytywać danych ani sterować połączeniami, dopóki token nie zostanie ponownie zapisany. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Pęk kluczy jest zablokowany, więc wartości nagłówka zapisanej dla starego adresu nie można jeszcze usunąć. Zdarzenia nadal trafiają na stary adres, dopóki nie będzie to możliwe.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Dostarczono: odbiorca odpowiedział %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Nie dostarczono: odbiorca odpowiedział %1. Sprawdź adres i nagłówek, którego oczekuje.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Nie dostarczono: pod tym adresem nic nie odpowiedziało. Sprawdź go i to, czy odbiorca działa.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Zdarzenie testowe nie zostało wysłane. Sprawdź adres powyżej.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Utwórz losowy token</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Token musi mieć co najmniej 16 znaków; ten nie został zapisany.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Losowy token został zapisany i skopiowany do schowka.</translation>
    </message>
</context>
</TS>
