<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Kontaktai</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Kontaktai</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Adresų knygos nepavyko atverti, todėl kontaktų negalima parodyti ar pakeisti. Telefonas veikia kaip įprasta.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Kontaktų dar nėra. Pridėkite ką nors, ir jų skambučiai ateis su vardu.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Niekas čia to neatitinka.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — šios linijos nebėra; skambinama dabartine linija</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Kontaktui reikia vardo.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Kontaktui reikia numerio.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Išvalyti paiešką</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Taisyti</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Skambinti</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numeris</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Ištrinti šį kontaktą?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 bus ištrintas. Jau istorijoje esantys skambučiai išsaugo numerį.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontaktai ir skambučiai</translation>
    </message>
</context>
</TS>
