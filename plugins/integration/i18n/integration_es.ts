<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integración</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Guardado: escriba para sustituirlo</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>El http sin cifrar solo se envía a este ordenador. Para enviar a otra máquina, la dirección debe empezar por https; hasta entonces no se envía nada, ni tampoco el valor de la cabecera.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Este es el control local del propio teléfono. No se le envía nada.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Esta no es una dirección a la que este teléfono pueda enviar.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informar a otro sistema de las llamadas</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Se envía una solicitud por cada evento que marque abajo.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Dirección, por ejemplo %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Plantilla de consulta</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Este teléfono no conoce: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puede usar: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nombre de la cabecera</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valor de la cabecera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Enviar un evento de prueba</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Envía un evento de una llamada que nunca tuvo lugar.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Control local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permitir que otros programas de este ordenador controlen el teléfono</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Una pequeña interfaz web que solo responde a este ordenador: nada de la red puede alcanzarla. Sin un token abajo, responde con sus contadores y nada más. Con uno, un programa que lo presente puede leer, controlar llamadas y cambiar lo guardado: cualquier cosa que pueda ejecutar un programa aquí y conozca el token puede hacerse con su teléfono.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Abrir la página de la propia API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>La dirección responde con una lista de todo lo que ofrece, en inglés, con enlaces que puede seguir desde un navegador.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>¿Quitar el valor de la cabecera?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>El valor guardado se borra del lugar donde este teléfono lo guardaba, y los webhooks se envían sin él. Quitarlo no se puede deshacer.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>¿Quitar el token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>El token guardado se borra del lugar donde este teléfono lo guardaba. Sin él, la interfaz responde solo con sus contadores: nada puede leer ni controlar llamadas a través de ella hasta que se vuelva a guardar un token. Quitarlo no se puede deshacer.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>El llavero está bloqueado, así que aún no se puede borrar el valor de la cabecera guardado para la dirección anterior. Los eventos siguen yendo a la dirección anterior hasta que se pueda.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Entregado: el receptor respondió %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>No entregado: el receptor respondió %1. Compruebe la dirección y la cabecera que espera.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>No entregado: nadie respondió en esa dirección. Compruébela, y que el receptor esté en marcha.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>El evento de prueba no se envió. Compruebe la dirección de arriba.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Crear un token aleatorio</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Un token necesita al menos 16 caracteres; este no se ha guardado.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Se ha guardado un token aleatorio y se ha copiado al portapapeles.</translation>
    </message>
</context>
</TS>
