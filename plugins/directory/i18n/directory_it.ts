<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Impossibile aprire la rubrica, quindi i contatti non possono essere mostrati né modificati. Il telefono funziona come sempre.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Ancora nessun contatto. Aggiungi qualcuno, e le sue chiamate arriveranno con il suo nome.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Nulla qui corrisponde.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — questa linea non esiste più; le chiamate partono da quella attuale</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Un contatto ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Un contatto ha bisogno di un numero.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Eliminare questo contatto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 verrà eliminato. Le chiamate già nella cronologia mantengono il numero.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Contatti e chiamate</translation>
    </message>
</context>
</TS>
