<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>No se puede abrir la libreta de direcciones, así que los contactos no se pueden mostrar ni cambiar. El teléfono funciona con normalidad.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Todavía no hay contactos. Añada a alguien y sus llamadas llegarán con su nombre.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Nada de aquí coincide con eso.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — esta línea ya no existe; las llamadas salen por la actual</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Un contacto necesita un nombre.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Un contacto necesita un número.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>¿Eliminar este contacto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>Se eliminará %1. Las llamadas que ya están en el historial conservan el número.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Contactos y llamadas</translation>
    </message>
</context>
</TS>
