<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>No se pudo iniciar el teléfono.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>El detalle completo está en %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>En pocas palabras</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mencionado</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Solo si se cumple todo lo siguiente</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Cómo</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Cuál</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Cuántos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Eliminar esta condición</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Añadir una condición</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transcribirla</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>preguntar a un modelo</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>ponerle una etiqueta</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>parar y no aplicar más reglas</translation>
    </message>
    <message>
        <source>is</source>
        <translation>es</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>no es</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>es como mínimo</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>es como máximo</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>hay al menos uno</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>no hay ninguno</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>la categoría</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>las etiquetas</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>las señales de alarma</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>el sentido</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>la cuenta</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>la duración en segundos</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>el número</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>el idioma hablado</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>la hora de inicio</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>la procedencia</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Llamada entrante · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Grabando %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Informe a los demás de que está grabando. Este teléfono no puede anunciarlo por usted.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Desconectando…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonando</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>en llamada</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>la línea no está registrada</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>consultando a la centralita</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>la centralita no tiene ese número</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>la centralita no informa del estado de esta línea</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>la centralita no responde</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>El servidor ha rechazado este nombre de usuario o esta contraseña.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>El servidor ha rechazado esta cuenta. Compruebe la contraseña y si la cuenta tiene permiso para registrarse desde aquí.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>El servidor no conoce esta cuenta.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>No se pudo contactar con el servidor. Compruebe la dirección, el puerto y su red.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>No se encontró esa dirección de servidor. Compruebe que no tenga errores de escritura.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>El servidor no está disponible temporalmente.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>No se pudo verificar el certificado del servidor. Si el administrador del servidor lo creó por su cuenta, desmarque «Verificar el certificado» en «Ajustes del servidor».</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Algo en estos ajustes no es válido.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>No se pudo leer del llavero la contraseña de esta cuenta. Desbloquéelo y vuelva a conectar.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>El servidor ha rechazado la conexión por un motivo desconocido.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (y %n cuenta más)</numerusform>
            <numerusform>%1: %2 (y %n cuentas más)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Llamando…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Sonando…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>En espera remota</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>En conferencia</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>En llamada</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferida</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Contestada en otro teléfono</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin contestar</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Llamada perdida</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Ese número no existe aquí</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>No permitida</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ningún formato de audio en común</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>El servidor no pudo conectarla</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>No se pudo contactar</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Sin micrófono ni altavoces</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>No se pudo establecer</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Llamada finalizada</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 está ocupado. Vuelve a estar en la llamada.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 no existe. Vuelve a estar en la llamada.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 no contestó. Vuelve a estar en la llamada.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Su servidor nunca indicó qué pasó con esta transferencia, lo que es un fallo por su parte. La llamada vuelve a estar con usted, y la transferencia aún podría completarse.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>La transferencia no se completó. Vuelve a estar en la llamada.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>esperando a la línea</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>siguiente intento en %n segundo</numerusform>
            <numerusform>siguiente intento en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Intento %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Esperando a que se desbloquee el llavero</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Se ha detectado una conversación</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Grabar siempre esta aplicación</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>La llamada se contesta desde el banner y se controla desde el área de notificación.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>La llamada se contesta y se controla en la barra a lo largo del borde de la pantalla.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>La llamada se contesta y se controla en la ventana del teléfono.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Llamando en %n s…</numerusform>
            <numerusform>Llamando en %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>No molestar — se rechazan las llamadas entrantes</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>«%1» no es un límite que se pueda guardar aquí. Escriba un número mayor que 0, o deje el campo vacío para no tener límite; el límite sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>¿Añadir al menú?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Este teléfono es un único archivo, y el escritorio no lo inicia con un doble clic. Una entrada en el menú de aplicaciones es lo que le permite encontrarlo donde encuentra sus demás programas.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Puede cambiarlo más adelante en Ajustes, en Inicio.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>La ruta está en el portapapeles</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Este mes no se ha procesado nada.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Se ha alcanzado el límite, así que las reglas se han detenido hasta que empiece el mes siguiente. Usted todavía puede pedir cosas por su cuenta.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Ventana principal, ajustes, iconos, etc.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Las teclas junto al marcador y sus pilotos</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Grabar una conversación que tiene lugar en otra aplicación</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>La traza SIP, las estadísticas de medios y los contadores</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>La libreta de direcciones</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integración</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>La API local y los webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>La biblioteca de conversaciones y cuánto tiempo se conservan</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Los prompts y las reglas que los lanzan</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Apuntador</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Escuchar una conversación en curso y hacer sugerencias</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Grabar llamadas e informar de ello a la otra parte</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, cuentas, llamadas, el marcador y el historial de llamadas</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Base de datos local</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>La base de datos que se usa como almacenamiento local</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Diccionarios</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Categorías, etiquetas y señales de alarma: los códigos a los que remite todo lo demás</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Los reconocedores, la cola que los alimenta y las transcripciones que producen</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interfaz en el navegador</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Algunas funciones en un navegador local</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>En esta ventana no hay marcador. El módulo que lo muestra está desactivado.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Dirección para transcripciones</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Dirección para el apuntador</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Si se deja vacía, se deduce de la dirección de al lado.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>El apuntador necesita este dato.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modelo para transcripciones</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Este modelo responde con las palabras y sin tiempos: la transcripción se puede leer, pero no se divide en líneas y nada se resalta mientras se reproduce.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modelo para el apuntador</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Si se deja vacío, no se envía ningún nombre de modelo. Este proveedor publica %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Si se deja vacío, no se envía ningún nombre de modelo.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Predeterminado para transcripciones</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Usar como predeterminado</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Predeterminado para el apuntador</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ocultar ajustes avanzados</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Límite de respuesta</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Límite de contexto</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Solicitudes simultáneas</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Límite de subida</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Límite de duración</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pausa entre intervenciones</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Punto de operación</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Pedir JSON como parámetro</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Pedir cuándo se dijo cada palabra</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Enviar las dos partes por separado</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Pedir quién habla</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Escribir los números con cifras</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Dirección de operaciones</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Terminar una intervención tras</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Unir intervenciones cortas en</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Intervención más larga</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Cuánto puede variar el modelo su redacción. Cero da la misma respuesta a la misma conversación cada vez, que es lo que necesita un resumen que alguien pueda revisar. Déjelo vacío para un modelo que no lo admita.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Lo máximo que el modelo puede escribir en una respuesta. Déjelo vacío para un modelo que deba decidirlo por sí mismo.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Lo máximo que el modelo puede escribir en una respuesta. Este proveedor lo exige, así que no puede quedar vacío.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Cuánto cree este teléfono que el modelo puede leer de una vez. Al modelo no se le comunica: es el tamaño al que se reduce una conversación larga para que quepa.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Cuántas solicitudes tendrá este teléfono en curso al mismo tiempo.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>El archivo más grande que enviará este teléfono, en bytes. Una grabación que lo supere se rechaza antes de subirla, y no después.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>La grabación más larga que enviará este teléfono, en segundos. Cero pide al teléfono que lo calcule: algunos modelos indican un límite propio, y una grabación más larga se sube por partes.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Este valor es del propio teléfono. Un reconocedor que devuelve palabras con un hablante en cada una y sin intervenciones deja a alguien la tarea de decidir cuánto silencio pone fin a una, y este es ese número, en milisegundos.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>El término del propio proveedor para el esfuerzo que debe dedicar. Déjelo vacío para usar lo que tenga configurado la cuenta.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Con estos datos, la transcripción sigue el sonido. Sin ellos, una línea se puede leer igualmente, pero nada se resalta mientras se reproduce.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Una llamada grabada aquí tiene a las dos personas en dos canales, y mantenerlos separados es lo que indica al reconocedor quién dijo qué. Desactívelo para un servidor que dice poder hacerlo y no puede.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Quién dijo cada línea. Cuando las dos partes ya llegan en dos canales, esto es lo que distingue a las personas dentro de uno de ellos.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Las cantidades, fechas y números de teléfono se devuelven escritos como se escriben, y no con letras tal como se dijeron. Desactívelo para conservar cada palabra tal como se pronunció.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Solo para un token IAM de una cuenta personal, que no pertenece a ninguna carpeta. La clave de API de una cuenta de servicio ya lleva la suya, así que esto puede quedar vacío. Si se indica, un nombre de modelo sin carpeta se completa con ella.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>La dirección a la que se pregunta por un reconocimiento ya entregado hasta que termina. La propia de Yandex, salvo que su despliegue tenga otra.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Tras este tiempo sin palabras nuevas, el apuntador da por terminada la intervención: es el único límite que hay con un reconocedor que no marca ninguno propio, y una red de seguridad con uno que los marca y luego deja de hacerlo. Vacío usa el valor predeterminado del apuntador, más corto.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Algunos reconocedores cortan una frase en varias intervenciones cortas. Una intervención corta espera este tiempo para ver si la siguiente va con ella, y las dos se muestran como una sola. Vacío muestra cada una según llega.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Un reconocedor que decide sus propias frases puede juntar varios minutos de una reunión. Pasado este número de palabras, el apuntador termina la intervención en la siguiente pausa. Vacío espera al reconocedor lo que haga falta.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 no admite este ajuste, así que no se envía nada.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Un código de idioma de dos letras, como en ISO 639-1. Déjelo vacío y el reconocedor decidirá, lo cual es lo correcto salvo que sus llamadas sean en un idioma que entienda mal una y otra vez.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Un par nombre = valor por línea (por ejemplo, top_p = 0.9), que se pasa tal cual al modelo. Déjelo vacío salvo que el servidor que utiliza documente algo.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Un par nombre = valor por línea (por ejemplo, vad_filter = true), que se pasa tal cual al reconocedor. Déjelo vacío salvo que el servidor que utiliza documente algo.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Espera, minutos</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Déjelo vacío y la espera se calculará a partir de la duración de cada grabación, que es lo que debería hacer casi cualquier instalación. Indíquelo si sabe que su propia máquina es más lenta que eso.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Precio por minuto</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Lo que cobra este reconocedor por un minuto de audio en directo, según su propia lista de precios. El apuntador muestra lo que ha costado una sesión y se detiene en el tope mensual que usted fije en Apuntador; si aquí no hay nada, indica que la cifra es una estimación en lugar de mostrarla.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Precio de entrada, por millón</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Precio de salida, por millón</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Deje esto vacío para un modelo en su propia máquina: no cuesta nada ejecutarlo, y así lo indicará lo que ha costado este mes. Los precios son los del propio proveedor: cópielos de su lista de precios.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Este mes: %1 tokens, en %n solicitud, sin coste.</numerusform>
            <numerusform>Este mes: %1 tokens, en %n solicitudes, sin coste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Este mes: %1, en %n solicitud.</numerusform>
            <numerusform>Este mes: %1, en %n solicitudes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 está llamando. Si sale, la llamada se rechazará.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Está en una llamada con %1. Si sale, se colgará.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Se está capturando %1. Si sale, la grabación se detendrá.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>¿Salir del teléfono?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Todavía no hay conexión, así que no se pudo hacer esa llamada.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>No hay ninguna línea activada desde la que llamar.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Esa tecla no tiene ningún número.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Ya hay tantas llamadas en curso como admite este teléfono.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>No se pudo hacer esa llamada.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>El disco está lleno: la grabación se ha detenido. Lo grabado se conserva en la biblioteca.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>No se pudo iniciar la grabación.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>No se graba: quedan %1 libres en el disco, y para grabar hace falta más de %2. Libere espacio o baje el umbral de espacio en disco en Ajustes.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Copiar el número</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Llamadas y su control</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Una llamada nueva</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Una llamada que termina</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Una llamada que cambia de estado</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Esta compilación no tiene dirección de actualizaciones, así que nunca consulta. Las compilaciones publicadas en el sitio web sí la tienen.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>La versión %1 está disponible. No se descarga nada hasta que usted lo pida.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>La versión %1 está disponible. Esta copia se instaló desde un paquete, así que la nueva se instala de la misma forma.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Descargando la versión %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>La versión %1 está lista. El teléfono se cerrará y volverá a iniciarse.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ningún servidor de actualizaciones ha respondido.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Aún no se ha comprobado.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Sitio web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentación: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Sin especificar</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Esto nos ayuda a elegir el mejor servidor de actualizaciones y abre la puerta a servicios de lenguaje y de voz alojados en su país.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Este ordenador tiene conexión, así que lo que no se pudo alcanzar fueron los propios servidores. Indicar arriba en qué país está este teléfono puede ayudar: quizá haya uno más cerca de usted.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obtener el paquete</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalar y reiniciar</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>La nueva versión está descargada. Instalarla reinicia el teléfono, así que espera a que usted lo decida: pulse el botón de arriba cuando no haya nada en curso.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Una vez al día y poco después de que se inicie el teléfono. Pide a un servidor un pequeño archivo, y no se descarga ni se instala nada sin que usted lo diga.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Enviando un informe…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Enviar la telemetría ahora</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Dirección para la respuesta</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Ambos son opcionales. Sin una dirección no hay forma de responderle.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Adjuntar el registro</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Creado con</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Cada uno se usa bajo la licencia que figura a su lado. Cuando un componente ofrece varias, la indicada es la elegida.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Todas las disposiciones tienen las mismas ventanas; lo que cambia es dónde se sitúan. El teléfono se cierra y se vuelve a abrir para cambiarla.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Aplicar y reiniciar el teléfono</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>No mientras haya una llamada en curso.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>¿Cambiar la disposición?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>El teléfono se cerrará y volverá a abrirse con la disposición «%1». No se pierde nada de lo que haya configurado.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>La barra se sitúa a lo largo del borde superior de esta pantalla.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Solo la interfaz. El idioma que se habla en una llamada es un ajuste aparte, que llega con las transcripciones.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Ambos se aplican al momento, tanto durante una llamada como fuera de ella.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Los dibujos de los botones de llamada. Es cuestión de gustos: los dos estilos son los mismos dibujos, y el tamaño cambia lo grandes que se dibujan, no qué dibujo se usa.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Ficha de llamada</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>La ficha puede mostrar lo que está oyendo, en ambos sentidos.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Llamadas entrantes</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Solo cuando el teléfono no está ya delante de usted. El tono de llamada y el color del icono son cosa del teléfono, no de una notificación, y se producen diga lo que diga este ajuste.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Después de una llamada</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Una llamada finalizada desaparece al momento y el teclado vuelve enseguida.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Una llamada finalizada permanece en pantalla %n segundo, lo suficiente para leer cómo terminó, y después vuelve el teclado.</numerusform>
            <numerusform>Una llamada finalizada permanece en pantalla %n segundos, lo suficiente para leer cómo terminó, y después vuelve el teclado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ocultar ajustes del servidor</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Ajustes del servidor</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Usuario de autenticación</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Verificar el certificado</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Desmárquelo solo para un servidor cuyo administrador creó él mismo su certificado. La conexión sigue cifrada, pero cualquiera que esté entre usted y el servidor podría hacerse pasar por él.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Cifrado de llamadas</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Cifra el sonido de las llamadas de esta cuenta (SRTP). «Obligatorio» rechaza una llamada que el servidor no quiera cifrar.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy de salida</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Servidor de registro</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Volver a registrarse, segundos</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tonos del teclado</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Contestación</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Contestar automáticamente</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Sonar antes, segundos</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Entre 1 y %1 segundos. Deje vacío el retardo para contestar al momento, sin que suene. Una llamada que llega mientras ya está en otra siempre suena y le espera.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>¿Eliminar esta cuenta?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Se eliminará %1 y su contraseña se borrará del lugar donde este teléfono la guardaba. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>¿Empezar de nuevo?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Desaparecen todas las categorías, etiquetas, señales de alarma e instrucciones —tanto las que usted escribió como las que modificó— y en su lugar se ponen las que traía el programa. Aquello con lo que sus conversaciones ya están clasificadas, etiquetadas y señaladas no se toca, pero un código que usted hubiera añadido dejará de aparecer en las listas. La restauración no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>¿Eliminar esta entrada?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Hay conversaciones que ya llevan %1, así que se oculta en lugar de descartarse: ya no se ofrece ni se da a los modelos, y las conversaciones que la llevan la siguen mostrando. Active «Mostrar eliminadas» para volver a encontrarla.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>Se eliminará %1. Todavía nada remite a ella, así que nada más cambia. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Desaparecen todos los prompts y todas las reglas —tanto los que usted escribió como los que modificó— y en su lugar se ponen los que traía el programa. Sus modelos de lenguaje, sus diccionarios y todo lo que los modelos ya han escrito no se tocan. La restauración no se puede deshacer.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Mostrar si esta línea está ocupada</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Elija primero una línea: el teléfono pregunta por este número a la centralita de esa línea, así que necesita saber cuál es.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>¿Eliminar esta tecla?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Se eliminarán la tecla y lo que vigila. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>¿Vaciar el registro?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Todo lo anotado hasta ahora desaparece y no se puede recuperar. Vaciarlo antes de reproducir un problema es lo que hace legible el archivo; vaciarlo después es tirar las pruebas.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>¿Desactivar %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Estos lo necesitan y se desactivan con él: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Estos siguen funcionando y hacen menos sin él: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Lo que ya han guardado se queda donde está. Al volver a activarlos, vuelve a estar disponible.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>¿Eliminar este prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Se eliminará %1. Venía con el programa y no volverá; si solo quiere quitarlo de en medio, desactívelo. Lo que ya ha escrito se conserva. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Se eliminará %1. Lo que ya ha escrito se conserva. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>¿Eliminar este reconocedor?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>¿Eliminar este modelo?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Se eliminará %1 y su clave se borrará del lugar donde este teléfono la guardaba. Las transcripciones que hizo se conservan. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Se eliminará %1 y su clave se borrará del lugar donde este teléfono la guardaba. Lo que ya ha escrito se conserva. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>¿Eliminar esta regla?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Se eliminará %1. Venía con el programa y no volverá; si solo quiere que deje de actuar, desactívela. Las conversaciones sobre las que ya actuó conservan lo que hizo. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Se eliminará %1. Las conversaciones sobre las que ya actuó conservan lo que hizo. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Se guarda en el llavero de este ordenador, nunca en un archivo de ajustes.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Este escritorio no ofrece llavero, así que se guarda en un archivo cifrado en este ordenador. No lo puede leer otra máquina ni otra instalación, aunque un llavero seguiría siendo más seguro, porque un llavero se puede bloquear.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>El llavero del sistema está bloqueado, así que no se puede guardar. Desbloquéelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Lo que este ordenador tiene guardado no se puede leer: lo escribió otra instalación. Vuelva a escribirlo para guardarlo de nuevo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>En este ordenador no hay dónde guardarlo, así que no se puede guardar. Tendrá que escribirlo cada vez.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Contestar una llamada</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Retener o reanudar</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Silenciar el micrófono</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Mostrar u ocultar el teléfono</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Traer el teléfono al frente</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Un banner junto al área de notificación</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insistente</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 ya no está, así que el teléfono suena con su propio tono. Vuelva a elegirlo o escoja uno de los cinco.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 es una carpeta, no un sonido.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 no se puede leer: compruebe quién tiene permiso para abrirlo.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 no es un archivo WAV. El teléfono reproduce WAV; un MP3 o un M4A hay que convertirlo antes.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 es un WAV que el teléfono no puede reproducir. Reproduce WAV de 16 bits o de calidad telefónica, mono o estéreo, con cualquier frecuencia de muestreo.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 no contiene sonido.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Esta sesión de escritorio no permite que una aplicación reserve una tecla para sí, así que esto solo funciona mientras el teléfono tiene el foco.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Otra aplicación ya usa esta combinación. Elija otra.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Este teclado no tiene esa tecla.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Mantenga pulsada también Ctrl, Alt o Super: una tecla sola es una tecla que ya no podría escribir.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Esa no es una combinación que este teclado pueda producir.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Dar ocupado</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Hacer sonar la segunda llamada</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manualmente</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Preguntar en cada llamada</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Todas las llamadas</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Las líneas elegidas</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Una locución</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Un tono cada pocos segundos</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Tengo su consentimiento</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nada en absoluto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dos niveles</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Barras deslizantes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errores y advertencias</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Lo habitual</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Todo, con los mensajes SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Igual que este ordenador</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Si el servidor lo admite</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Esta cuenta necesita un nombre de usuario.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Esta cuenta necesita una dirección de servidor.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Un puerto es un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>El nuevo registro se hace cada 30 segundos como mínimo y cada 24 horas como máximo.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Los saltos de línea, los tabuladores y otros caracteres de control no pueden formar parte de una cuenta.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Flujo de audio</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Como mensajes SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>En el flujo de audio (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Se retirará cuando termine su llamada</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>No se usa</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectada</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · estéreo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n canal</numerusform>
            <numerusform>%1 · %2 kHz · %n canales</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n cambio se aplicará cuando terminen sus llamadas.</numerusform>
            <numerusform>%n cambios se aplicarán cuando terminen sus llamadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n cambio se aplicará a su próxima llamada.</numerusform>
            <numerusform>%n cambios se aplicarán a su próxima llamada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n cambio se aplicará la próxima vez que se inicie la aplicación.</numerusform>
            <numerusform>%n cambios se aplicarán la próxima vez que se inicie la aplicación.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>El nombre</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>El nombre de usuario</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>El usuario de autenticación</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>La dirección del servidor</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>El servidor de registro</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>El proxy de salida</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 ocupa más de 256 bytes.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>El servidor de registro es un nombre de host como sip.example.com o una dirección IP, con un puerto tras dos puntos si indica uno.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>El proxy de salida es un nombre de host o una dirección IP con un puerto opcional, o una dirección sip: de uno de ellos.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>La dirección del servidor es un nombre de host como sip.example.com o una dirección IP, nada más.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Sigue en su servidor anterior hasta que el llavero se desbloquee y haya borrado la contraseña anterior</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Captura de otras aplicaciones</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Añadir una cuenta</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Una cuenta es la línea SIP que le ha dado su proveedor o su empresa: un servidor, un nombre de usuario y una contraseña. Hasta que haya una registrada, el teléfono no puede hacer ni recibir llamadas, y todos los pasos siguientes dependen de ello. Ajustes, en Cuentas.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Pulse «Añadir» en la parte superior de esa página y rellene el servidor, el nombre de usuario y la contraseña. El punto junto a la línea se pone verde cuando se ha registrado; si no, la línea muestra lo que respondió el servidor.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Hacer una llamada</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Una llamada saliente confirma tres cosas a la vez: que la cuenta está registrada, que el micrófono en uso es el que usted quería y que la otra parte le oye.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Escriba o pegue un número en el campo de la parte superior del teléfono (el formato internacional completo es el más seguro) y pulse el botón verde. La ficha que sustituye al teclado es donde la llamada se retiene, se silencia, se transfiere y se termina.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Contestar una llamada</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Una llamada entrante se ofrece en una ficha que muestra quién llama. Cuando la ventana no está delante de usted, el mismo aviso llega como una notificación con un botón «Contestar».</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Para esto no hay nada que configurar. Lo que sí merece la pena configurar es cómo anuncia el teléfono una llamada —con una notificación, trayendo la ventana al frente o de ninguna de las dos formas— en la página Apariencia, en «Llamadas entrantes».</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Grabar una llamada</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Una grabación es aquello con lo que trabaja el resto de esta lista: se transcribe, se resume, se etiqueta y se busca en ella. Ajustes, en Grabación.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Pulse «Grabar» en la ficha de una llamada en curso. El primer control de esa página decide qué ocurre sin que nadie lo pida —todas las llamadas, una pregunta en cada una o solo las líneas que usted elija— y el resto trata de lo que se comunica a la otra parte antes de que empiece una grabación.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Activar la captura</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Las conversaciones en Zoom, Teams o un navegador no son llamadas de este teléfono, pero aun así puede grabarlas: lo que reproduce el ordenador en un canal y su micrófono en el otro. Nada más de esa página tiene efecto hasta que esto esté activado. Ajustes, en Captura.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Marque «Permitir la captura de sonido». Debajo: si una captura empieza sola, cuántos segundos de antes del inicio se conservan y qué aplicaciones no se graban nunca.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Capturar una conversación</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Una conversación capturada se guarda, se transcribe y se procesa exactamente igual que una llamada del propio teléfono. El sonido es peor, porque se compone a partir de dos dispositivos del sistema operativo en lugar de tomarse del interior de una llamada.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Inicie una reunión en otra aplicación. La captura puede empezar sola o esperar a que pulse «Grabar» en la barra bajo el marcador. La barra dibuja ambos canales mientras trabaja, así que puede ver cómo llega cada parte.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Ponerle nombre</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Una conversación capturada se archiva con el nombre de la aplicación en la que se oyó, que no dice nada de su contenido. El nombre es lo que mostrarán después la lista y la búsqueda.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Abra la ventana de grabaciones, busque la conversación y pulse «Renombrar» en su fila. Lo que escriba sustituye al nombre de la aplicación, no se añade a él.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Añadir un reconocedor</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Un reconocedor convierte la voz grabada en texto. Puede funcionar en esta máquina o dentro de su propia red, que es lo que mantiene el audio donde está, o puede ser un servicio externo. Ajustes, en Transcripción.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Añada uno en esa página: su tipo, su dirección y, para un servicio, una clave. «Probar» indica si responde antes de que dependa de él. El idioma que se habla en las llamadas es un ajuste propio, independiente del idioma de la interfaz.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transcribir una conversación</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>La transcripción es lo que lee el cuadro de búsqueda y lo que recibe un modelo de lenguaje. Sin ella, una grabación solo se puede reproducir.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Abra una conversación en la ventana de grabaciones y pulse «Transcribir», o haga que se transcriba cada grabación según llega. Tarda minutos, no segundos, y la barra sobre la lista indica lo que está en curso.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Permitir el apuntador</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Una sola casilla decide si se puede iniciar un apuntador, y nada más de esa página tiene efecto hasta que esté marcada. Es una casilla aparte porque un apuntador envía a un reconocedor lo que dice la otra parte a medida que lo dice, y se cobra por minuto. Ajustes, en Apuntador.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Marque «Permitir el uso del apuntador». Debajo: qué reconocedor escucha, a qué modelo se pregunta y cuánto puede gastar cada uno en un mes.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Iniciar el apuntador</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Un apuntador escucha una llamada mientras tiene lugar y anota lo que se dice, cada parte en su propia columna. Cuando el prompt pide algo a un modelo, la respuesta llega junto a las palabras, y eso es lo que hace que valga la pena tenerlo abierto durante una entrevista o una conversación difícil.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Pulse «Iniciar» en la ventana del apuntador mientras haya una llamada en curso. Está inactivo hasta que hay una conversación, un reconocedor que pueda escuchar y un prompt que diga qué hacer con lo que oye, y la ventana indica cuál de ellos falta.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Añadir un modelo</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Un modelo de lenguaje lee una transcripción y escribe lo que resultó de la conversación: un resumen, las tareas, los temas que trató y todo lo que merezca una segunda mirada. Ajustes, en Procesamiento.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Añada un modelo igual que añadió un reconocedor y fije un tope de lo que puede gastar. Lo que se le pide es un prompt, y los prompts que trae este teléfono están en la misma página.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Procesar una transcripción</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Lo que escribe un modelo se guarda junto a la grabación y se puede leer, copiar y exportar. También es lo que hace que valga la pena abrir una conversación larga un año después.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Abra una conversación que tenga transcripción, pulse el botón IA situado encima y elija un prompt, o haga que ocurra cada vez que termine una transcripción. Las respuestas aparecen en la misma lista que la transcripción.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Buscar lo que se dijo</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>El cuadro sobre la lista lee las transcripciones además de los nombres y los números, así que una palabra que alguien dijo en marzo basta para encontrar la llamada en que se dijo.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Escriba en el cuadro sobre la lista. Los controles de al lado acotan lo que queda —por tipo, por periodo, por categoría y por marca— y funcionan junto con la búsqueda, no en su lugar.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportar una grabación</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Una conversación se puede guardar como archivo de audio, para enviarla o para conservarla en un lugar que este teléfono no gestiona. La copia de la lista se queda donde está y las reglas de conservación le siguen aplicando.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Abra una conversación, pulse «Guardar una copia» en el reproductor y elija dónde va el archivo.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportar un resumen</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Lo que escribió un modelo se puede guardar como un archivo propio. Normalmente es eso lo que se envía, más que la grabación.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Abra junto a la transcripción la respuesta que quiera y pulse «Guardar como…». Lo que se escribe es el texto exactamente como aparece en pantalla.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Iniciar con el ordenador</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Un teléfono que no está en marcha no suena. El inicio automático lo ejecuta al iniciar sesión, y puede arrancar sin ventana, en el área de notificación. Ajustes, en Inicio.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Marque «Iniciar el teléfono al iniciar sesión», y también la segunda casilla si debe arrancar sin ventana. No se cambia nada más del ordenador.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Mantenerlo actualizado</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>El teléfono busca una versión nueva una vez al día y avisa cuando la hay. No se descarga ni se instala nada hasta que usted lo diga. Ajustes, en Acerca de.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>La casilla está en «Actualizaciones», en la página Acerca de, con la versión al lado y un botón que busca ahora mismo.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Enviar el informe ampliado</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>El informe ampliado añade cuántas llamadas y capturas ha gestionado este teléfono y en qué tipo de centralita se registra. No lleva ningún número, ningún nombre ni nada de lo que se dijo. Es lo que nos dice qué sistemas debemos seguir haciendo funcionar. Ajustes, en Acerca de.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Los tres niveles están en esa página, con la lista completa de lo que envía cada uno a su lado. Se puede cambiar en cualquier momento, en cualquier sentido.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Díganos qué le parece</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Lo que falla, lo que falta y lo que le ha estorbado llega a las personas que hacen el teléfono. Es el camino más corto de un fallo a su solución.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>El formulario está al pie de la página Acerca de: un asunto, un mensaje y, si quiere respuesta, una dirección. La versión y el tipo de sistema van con él, y el registro solo si lo adjunta.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Activar %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>El módulo %1 está desactivado, así que nada de este grupo se aplica y nada de ello se cuenta arriba. Ajustes, en Módulos.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Márquelo en la página Módulos. Tiene efecto al momento —no hace falta reiniciar el teléfono— y los pasos que trae consigo aparecen aquí.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Ir al sitio %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n hecho</numerusform>
            <numerusform>%n hechos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Todo está configurado. Aquí no hay nada que espere por usted.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Pulse una línea para leer para qué sirve y abrir el lugar donde se configura.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Ir allí</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Esperando a otro</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Depende de sí mismo</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>No se inició</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>El archivo del módulo ya no está</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Todo lo que hace este teléfono es uno de estos. Desactivar uno tiene efecto al momento y deja donde está lo que ya haya guardado.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulse una tecla…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>En todas partes</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Otro atajo ya usa esta combinación.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Haga clic en un atajo y pulse la combinación; al hacer clic de nuevo, o al pulsar Escape, se borra. «En todas partes» reserva la combinación frente al resto del escritorio.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Iniciar el teléfono al iniciar sesión</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Iniciar minimizado, sin ventana</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Un teléfono que se inicia con la sesión recibe llamadas desde el momento en que usted se sienta.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Al cerrar</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Mantener el teléfono en marcha al cerrar la ventana</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Cerrar la ventana no es colgar el teléfono: las llamadas siguen llegando, y el icono del área de notificación vuelve a mostrar la ventana. Si lo desactiva, cerrar la ventana cierra el teléfono.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Cerrar la ventana no es colgar el teléfono: las llamadas siguen llegando, y el teléfono espera minimizado en la barra de tareas. Si lo desactiva, cerrar la ventana cierra el teléfono.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Enlaces de llamada</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Este teléfono abre los enlaces tel:, callto: y sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Los números de teléfono de las páginas web se abren con %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>En este ordenador, nada abre los números de teléfono de las páginas web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Abrir los enlaces de llamada con este teléfono</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Llamar directamente, sin pulsar «Llamar»</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Un número en el que se hace clic llega al marcador y espera allí. Active esto para llamarlo en cuanto llegue.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menú de aplicaciones</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Mostrar el teléfono en el menú de aplicaciones</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>La entrada inicia este archivo desde donde está ahora. Si lo mueve, el teléfono corrige la entrada la próxima vez que lo ejecute; si lo elimina, su escritorio deja de ofrecerlo.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>¿Qué aspecto debe tener el teléfono?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Las mismas ventanas en todas las disposiciones; lo que cambia es dónde se sitúan.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Se puede cambiar en cualquier momento en Ajustes, en Apariencia.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Mantener esta</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Usar esta y reiniciar</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Compacta</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Una ventana</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Dos ventanas</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Barra de borde</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Solo área de notificación</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Varias ventanas</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>No se puede leer la base de datos</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>La base de datos de este teléfono la creó otra versión, y esta no puede leerla. No hay forma de traspasarla.

Empezar de nuevo crea una vacía. Una base de datos creada por una versión más reciente se conserva, con otro nombre, en %1, para que esa versión pueda volver a usarla; cualquier otra se vacía, con todos los contactos y todas las llamadas del historial, y eso no se puede deshacer. Las llamadas en sí no se ven afectadas.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>No se pudieron leer algunos ajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>El archivo de ajustes no se pudo leer entero: puede estar dañado, o lo escribió una versión más reciente del teléfono. Lo que se pudo leer está en uso, y el resto está como en un teléfono nuevo.

El archivo tal como estaba se conserva como %1 en %2. Para volver a él, salga del teléfono y cámbiele el nombre a settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hay una versión nueva disponible</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obtener el paquete</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>La versión %1 está lista para instalarse. El teléfono se reiniciará con ella.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>La versión %1 está disponible. Esta compilación se instaló desde un paquete, así que la nueva se instala igual que esta.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>No se pudo anotar la llamada en el historial</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>No se pudieron escribir los datos del teléfono, probablemente porque el disco está lleno. La llamada se conserva, con su duración y cómo terminó, y se anotará en el historial en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>No se pudieron guardar los ajustes</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>El disco que contiene los ajustes está lleno. Los cambios están en uso, pero aún no se han guardado: se guardarán en cuanto haya espacio, y se perderán si el teléfono se detiene antes.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>No se pudo escribir el archivo de ajustes. Los cambios están en uso, pero aún no se han guardado: el teléfono vuelve a intentarlo cada pocos segundos, y se perderán si se detiene antes.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>No se puede leer la base de datos de este teléfono: el archivo está dañado o no es una base de datos.

Empezar de nuevo crea una vacía en su lugar: se pierden todos los contactos y todas las llamadas del historial, y eso no se puede deshacer. Las llamadas en sí no se ven afectadas.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>La pila de sonido y SIP no se pudo iniciar, así que este teléfono no puede hacer llamadas: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Todavía no hay ninguna línea registrada.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>No hay ninguna cuenta activada, así que no hay ninguna línea desde la que llamar.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Esta fila no tiene ningún número al que devolver la llamada.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Ya hay tantas llamadas en curso como admite este teléfono.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>La cuenta desde la que se habría llamado ya no existe.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Minúsculas, cifras y guiones. Esto es lo que guarda todo lo demás, así que deja de poder cambiarse en cuanto una conversación remite a ello.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Código: %1, fijo, porque ya hay conversaciones que remiten a él. El nombre de arriba se puede cambiar libremente.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Lo que se le dice al modelo</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Qué significa</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Se envía palabra por palabra, delante del prompt. Si lo vacía, no se envía nada de este tipo; si elimina la entrada, se envía en su lugar lo que traía el programa.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Esta frase se da al modelo junto con el nombre, así que escriba lo que haría correcta una respuesta, no cómo se llama la entrada.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>La que recibe cada aparición cuando el modelo no indica otra.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Una entrada eliminada ya no se ofrece ni se da a los modelos. Las conversaciones que ya la llevan la siguen mostrando.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Esta entrada venía con el programa y su nombre está traducido. Si cambia aquí las palabras, pasan a ser suyas y dejan de seguir el idioma de la interfaz.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Se envía siempre</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>También se envía, en el modo Ampliado</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>No se envía nunca, en ningún modo</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Envío de informes</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Ampliado</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Qué se envía</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Este programa nos envía un pequeño informe sobre sí mismo para que sepamos qué versiones y qué sistemas debemos seguir haciendo funcionar. Aquí se explica exactamente lo que eso significa, y puede cambiarlo cuando quiera en Ajustes, en Acerca de.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Lea hasta el final para continuar.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produce</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>En qué se convierte la respuesta. Un resumen de una línea va en la lista de conversaciones junto a quien llamó; una categoría clasifica la conversación; las etiquetas y las señales de alarma van a sus diccionarios y a los filtros.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma de la respuesta</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>La forma decide qué se le pide al modelo y cómo se presenta la respuesta. Las palabras con que se le pide están en la fila «%1» de Diccionarios → Instrucciones.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>La forma decide qué se le pide al modelo y cómo se presenta la respuesta. Si la cambia, el mismo prompt vuelve como un párrafo, una lista o una tabla.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Enviar también</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Se añaden tras las palabras propias de la forma y la frase sobre el idioma, en el orden en que aparecen. Escriba las suyas en Diccionarios → Instrucciones («responde con brevedad», «no cites nunca un precio») y cada prompt en que marque una la incluirá.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Reconocedor</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Ningún reconocedor de aquí puede escuchar mientras transcurre una conversación. Añada uno en Transcripción y pulse «Probar»: ninguno funciona hasta que tiene una dirección o una clave.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Cuándo ha terminado una intervención</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Seis de los reconocedores indican dónde termina una intervención y cuatro no. «Decide el reconocedor» recurre a una pausa cuando el reconocedor no lo indica, y por eso es la opción que conviene dejar.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Reconocer también mi parte</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Una segunda sesión en el mismo reconocedor, al doble de precio. Sus palabras van a la columna y a lo que se le dice al modelo, pero nunca son aquello sobre lo que se le pregunta.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rol: qué es el modelo</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>El prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Déjelo vacío y no se pedirá nada a ningún modelo: las palabras se muestran según llegan, y lo único que se paga es el reconocedor.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puede usar: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Responder en</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Código de idioma</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Un par nombre = valor por línea (por ejemplo, temperature = 0.7). Prevalecen sobre los del propio modelo, solo para este prompt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Resumen de una línea</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nombres y números</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Una pregunta sobre la llamada</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Algo propio</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Un apuntador en directo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Un párrafo</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Una lista de tareas</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Códigos de un diccionario</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Una puntuación, con motivos</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Criterios evaluados uno a uno</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Apariciones, con las palabras y el momento</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Una respuesta, con aquello en que se basa</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON con la forma que usted defina</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>El idioma en que se habló</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>El idioma de este programa</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Siempre un mismo idioma</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Número o dirección</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Transferir ya</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Consultar antes</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>O pasarla a una llamada que ya tiene</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transferir la llamada con %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transferir la llamada con %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Grabando. %1 está llamando</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Grabando %n conversación</numerusform>
            <numerusform>Grabando %n conversaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Grabando: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Capturando: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 está llamando</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>En espera: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>En llamada con %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>El teléfono está desactivado</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>No hay ninguna cuenta configurada</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>No conectada: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n línea conectada; %1 no</numerusform>
            <numerusform>%n líneas conectadas; %1 no</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n línea conectada</numerusform>
            <numerusform>%n líneas conectadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Dejar de capturar %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Otra aplicación</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Marcar…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ocultar el teléfono</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Mostrar el teléfono</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Contactos…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Historial de llamadas…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Quitar silencio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reanudar grabación</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausar grabación</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unir con %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unir todas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>El teléfono sigue en marcha</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Las llamadas siguen llegando. Este icono vuelve a mostrar la ventana, y en Ajustes → Inicio se puede desactivar esto.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Abrir una sección</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>No hay nada abierto. Elija una sección de la lista bajo el teléfono.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>No hay nada abierto. Elija una sección con el botón al final de las pestañas.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>No hay nada abierto. Elija una sección en el menú del teléfono del área de notificación.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>No hay nada abierto. Abra una ventana con los botones del teléfono.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Reunión en %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>no aplica</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>a medias</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Todavía no hay ningún modelo de lenguaje configurado. Añada uno en Ajustes, en Procesamiento.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Todos los prompts están desactivados. Active uno en Ajustes, en Procesamiento.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>El modelo de lenguaje</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 respondió, pero no en la forma que pide este prompt. Elija un modelo que pueda responder en JSON, en Ajustes → Procesamiento.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Lo que volvió de %1 no era la respuesta de un modelo de lenguaje: puede que su dirección lleve a otro sitio. Compruebe la dirección en Ajustes → Procesamiento; en la mayoría de los servicios termina en /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 no respondió: %2. Compruebe su dirección, su clave y su modelo en Ajustes → Procesamiento.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>entrante</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>saliente</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>este teléfono</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>otra aplicación</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Si %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, y </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transcribiendo</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>preguntando a un modelo</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transcripción en curso</numerusform>
            <numerusform>%n transcripciones en curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n respuesta en curso</numerusform>
            <numerusform>%n respuestas en curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallida</numerusform>
            <numerusform>%n fallidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Necesita el módulo «%1», que ha fallado</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Necesita el módulo «%1», que no está instalado</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Necesita el módulo «%1», que no está en marcha</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>No se pudo iniciar</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>No hay ningún módulo llamado «%1»</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>El apuntador está desactivado. Ajustes → Apuntador.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Ningún reconocedor de aquí puede escuchar mientras alguien habla. Ajustes → Transcripción.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>No hay nada que ejecutar. Vaya a Ajustes → Apuntador y añada un asistente.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Esperando a que se conteste la llamada.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>Escucha %1, responde %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (estimado)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Se ha agotado el presupuesto mensual para modelos. Las palabras siguen llegando; el apuntador ha dejado de sugerir.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Se ha agotado el presupuesto mensual para reconocedores. Este apuntador se detuvo al final de la última intervención.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>El reconocedor no empezó a escuchar. Compruebe su dirección en directo y su modelo en Ajustes → Transcripción.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>El reconocedor que indica este prompt no puede escuchar ahora: está desactivado o no puede escuchar mientras alguien habla. Elija otro en el prompt, en Ajustes → Apuntador.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Ningún reconocedor de aquí puede escuchar mientras transcurre una conversación. Añada uno en Ajustes → Transcripción.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Primero hay que informar a la otra parte. Empiece a grabar esta conversación o cambie lo que indica Ajustes → Grabación sobre el consentimiento.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Esta vez no ha llegado ninguna sugerencia. Las palabras siguen llegando.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Esa conversación ya no está en la biblioteca. Elija otra.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>En ese archivo no hay sonido que este teléfono pueda leer. Admite mp3 y wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Una sola sala, así que el apuntador lo oye todo como si fuera la otra parte.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Lo dicho</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [faltan %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respuestas</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>No se pudo guardar en el llavero la clave de %1, así que el servicio no tiene clave.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (en su propia máquina)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (en su propia máquina)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (en su propia máquina)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>Compatible con OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Compatible con OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Preguntando…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Ha respondido y ofrece %n modelo.</numerusform>
            <numerusform>Ha respondido y ofrece %n modelos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Ha respondido. Este reconocedor no tiene modelos entre los que elegir.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Ha respondido. No muestra sus modelos: escriba el nombre.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>No ha habido respuesta.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Conversaciones %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Interlocutor</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>entrante</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>saliente</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Un código se compone de minúsculas, cifras y guiones: ventas, vip, tarjeta-leida-en-voz-alta.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Otra entrada de esta lista ya usa ese código.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Que la aplicación se ha iniciado, su versión y el idioma de la interfaz</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versión del sistema operativo, configuración regional, país y zona horaria</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Contadores de llamadas y de conversaciones capturadas</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Fabricante y versión de la centralita conectada, nunca su dirección</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Cuántos pasos de la vista general están hechos, y la disposición elegida</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Los números que usted marcó o desde los que le llamaron</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Cuentas, contraseñas o cualquier cosa del llavero</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Contactos, conversaciones, transcripciones o grabaciones</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Cualquier cosa que usted haya escrito, y cualquier dato privado de este ordenador</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Cada instalación crea para sí un identificador aleatorio, para que los informes de una misma copia del programa puedan reconocerse como de una sola. No se deriva de nada relacionado con usted o con su ordenador, y no identifica a nadie; pero como perdura, los informes que lo llevan pueden vincularse entre sí. Eso los hace seudónimos y no anónimos, y preferimos decirlo antes que llamarlos anónimos y equivocarnos.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>El informe básico tiene como base jurídica un interés legítimo: saber qué versiones se usan es lo que permite que una corrección llegue a quienes la necesitan. Todo lo que añade el informe ampliado está ahí porque usted lo eligió, y puede cambiarlo aquí en cualquier momento.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>El final del registro, unos %1 kB, y el último informe de fallo, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>El final del registro, unos %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Todavía no: el aviso no se ha respondido.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Aceptado por %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ningún servidor lo aceptó.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Gracias: su mensaje se ha enviado.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Ahora mismo no se pudo enviar el mensaje. No se ha perdido nada: vuelva a intentarlo dentro de un rato.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Decide el reconocedor</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Tras una pausa</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Solo cuando lo pida</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>No existe el marcador {{%1}}. Los que hay aparecen bajo el cuadro.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (copia)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>en directo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>No hay ningún reconocedor configurado, o el elegido está desactivado. Ajustes → Transcripción.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>El sonido de esta conversación ya no está aquí, así que no hay nada que enviar.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>No se pudo poner en la cola. Puede que no se pueda escribir en la base de datos de grabaciones.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ellos</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>El reconocedor</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 no pudo transcribir esta conversación: %2. Compruebe su dirección, su clave y su modelo en Ajustes → Transcripción.</translation>
    </message>
</context>
</TS>
