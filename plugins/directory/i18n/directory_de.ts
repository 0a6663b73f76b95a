<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Das Adressbuch lässt sich nicht öffnen, daher können Kontakte weder angezeigt noch geändert werden. Das Telefon funktioniert wie gewohnt.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Noch keine Kontakte. Fügen Sie jemanden hinzu, dann erscheinen dessen Anrufe mit Namen.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Nichts hier passt dazu.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 – diese Leitung gibt es nicht mehr; Anrufe erfolgen über die aktuelle</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Ein Kontakt braucht einen Namen.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Ein Kontakt braucht eine Nummer.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Diesen Kontakt löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 wird gelöscht. Anrufe, die bereits im Verlauf stehen, behalten die Nummer.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakte und Anrufe</translation>
    </message>
</context>
</TS>
