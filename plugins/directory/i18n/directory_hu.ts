<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Névjegyek</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Névjegyek</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>A címjegyzék nem nyitható meg, így a névjegyek nem jeleníthetők meg és nem módosíthatók. A telefon a szokásos módon működik.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Még nincs névjegy. Vegyen fel valakit, és a hívásai a nevével érkeznek majd.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Itt semmi sem felel meg ennek.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — ez a vonal már nem létezik; a hívások a jelenlegin mennek ki</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>A névjegyhez név kell.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>A névjegyhez szám kell.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>A keresés törlése</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Hívás</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Név</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Törli ezt a névjegyet?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>A(z) %1 törlődik. Az előzményekben már szereplő hívások megtartják a számot.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Névjegyek és hívások</translation>
    </message>
</context>
</TS>
