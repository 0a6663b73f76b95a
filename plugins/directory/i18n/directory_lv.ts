<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakti</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Adrešu grāmatu nevar atvērt, tāpēc kontaktus nevar parādīt vai mainīt. Tālrunis darbojas kā parasti.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Kontaktu vēl nav. Pievienojiet kādu, un viņa zvani pienāks ar viņa vārdu.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Šeit tam nekas neatbilst.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — šīs līnijas vairs nav; zvani tiek veikti no pašreizējās</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Kontaktam nepieciešams vārds.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Kontaktam nepieciešams numurs.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Notīrīt meklēšanu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zvanīt</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numurs</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Dzēst šo kontaktu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 tiks dzēsts. Zvani, kas jau ir vēsturē, saglabās numuru.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakti un zvani</translation>
    </message>
</context>
</TS>
