<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Stiki</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Stiki</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Adresarja ni mogoče odpreti, zato stikov ni mogoče prikazati ali spremeniti. Telefon deluje kot običajno.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Stikov še ni. Dodajte koga in njegovi klici bodo prihajali z imenom.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Nič tukaj se ne ujema s tem.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — te linije ni več; klici gredo prek trenutne</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Stik potrebuje ime.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Stik potrebuje številko.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Želite izbrisati ta stik?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 bo izbrisan iz stikov. Klici, ki so že v zgodovini, obdržijo številko.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Stiki in klici</translation>
    </message>
</context>
</TS>
