<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linka</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Adresár sa nedá otvoriť, takže kontakty sa nedajú zobraziť ani zmeniť. Telefón funguje ako obvykle.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Zatiaľ žiadne kontakty. Pridajte niekoho a jeho hovory prídu s jeho menom.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Nič tu tomu nezodpovedá.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — táto linka už neexistuje; hovory pôjdu cez aktuálnu</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Kontakt potrebuje meno.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Kontakt potrebuje číslo.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Volať</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Odstrániť tento kontakt?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 sa odstráni. Hovory, ktoré už sú v histórii, si číslo ponechajú.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakty a hovory</translation>
    </message>
</context>
</TS>
