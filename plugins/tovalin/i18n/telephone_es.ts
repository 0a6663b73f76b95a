<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Contestar</translation>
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
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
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
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Llamar desde %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>«No molestar» está activado: se rechazan todas las llamadas entrantes. Haga clic para desactivarlo.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>No molestar: rechazar todas las llamadas entrantes</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>¿Grabar esta llamada?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Esta no</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Transferida por %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Llamando a %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Transfiriendo a %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>le tiene en espera</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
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
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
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
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Colgar todas</translation>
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
        <source>Hide keypad</source>
        <translation>Ocultar teclado</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>No mientras la llamada está en espera.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Seguir intentando</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Dejar de intentar</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Las teclas no llegan a ninguna parte mientras le tienen en espera.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Su micrófono está silenciado.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Recuperar</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Retener y contestar</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Colgar y contestar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>En llamada con %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Borrar el número</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Mostrar las últimas llamadas</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Ocultar las últimas llamadas</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Ocultar las teclas de marcación</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Mostrar las teclas de marcación</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>No se pudo abrir ningún dispositivo de sonido: aquí las llamadas no tienen sonido.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Se volverá a intentar en breve.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Este teléfono aún no está configurado. Abra Ajustes para añadir su cuenta.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Llamar desde %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>«No molestar» está activado: se rechazan todas las llamadas entrantes. Haga clic para desactivarlo.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>No molestar: rechazar todas las llamadas entrantes</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>El teléfono se conecta en cuanto haya red.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Rechazadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Entrantes</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Salientes</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Todas las llamadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Sin contestar</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Línea ocupada o rechazada</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Contestada en otro teléfono</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>No se pudo establecer</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Contestada por la centralita</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Contestada automáticamente</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ayer, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — esta línea ya no existe; la llamada sale por la actual</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>No se puede abrir el historial de llamadas, así que no se pueden mostrar las llamadas recientes. El teléfono funciona con normalidad.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Ninguna llamada coincide con lo que ha escrito.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Todavía no hay llamadas de ese tipo.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Todavía no hay llamadas. Todas las llamadas que haga o reciba aparecerán aquí.</translation>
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
        <source>Show earlier calls</source>
        <translation>Mostrar llamadas anteriores</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Añadir a contactos</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Escuchar la grabación</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Eliminar esta llamada</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>¿Eliminar esta llamada?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>La llamada con %1 sale del historial y no se puede recuperar. Su grabación, si la hay, se queda en la biblioteca.</translation>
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
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Todavía no hay cuentas. Añada la que le dio su proveedor o su administrador.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Usar esta cuenta</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>No se pudo abrir ningún dispositivo de sonido en este ordenador, así que las llamadas no tienen sonido: no se envía nada de lo que usted dice ni se oye nada de lo que dice la otra parte. Conecte uno y vuelva a iniciar el teléfono.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Se usa el micrófono del sistema hasta que vuelva a conectar este.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Diga algo: esto se mueve cuando el micrófono le oye.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altavoces</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>No mientras haya una llamada en curso</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Se usan los altavoces del sistema hasta que vuelva a conectar estos</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Sonar con un sonido propio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Elegir un tono de llamada</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Archivos de sonido (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Igual que los altavoces</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>El timbre suena por sus altavoces hasta que vuelva a conectar este dispositivo.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Otros sonidos</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Los tonos de un número ocupado, de una llamada que ha terminado y de una llamada contestada automáticamente.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Cualquier cambio aquí tiene efecto al momento, tanto durante una llamada como fuera de ella.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Volver a los dispositivos del propio sistema, al tono de llamada que traía el teléfono y a los volúmenes iniciales</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formatos de audio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Se ofrecen en este orden. El otro extremo elige entre lo que usted ofrece.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>banda ancha</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Se acuerdan al empezar una llamada, así que un cambio se aplica a partir de su próxima llamada.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Llamada en espera</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Qué ocurre cuando alguien llama mientras usted ya está en una llamada. Un aviso por intercomunicador de su propia centralita siempre entra: así es como una llamada hecha desde un panel CTI llega a este teléfono.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Rellamada automática</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Cuando una llamada no consigue establecerse, la ficha ofrece seguir marcando hasta que lo consiga.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Espera entre intentos: %n segundo</numerusform>
            <numerusform>Espera entre intentos: %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Desistir tras: %n minuto</numerusform>
            <numerusform>Desistir tras: %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Un historial de llamadas es una prueba, así que no se quita nada de él salvo que usted lo indique aquí.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Periodo de conservación</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Vaciar el historial de llamadas</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Elimina todas las llamadas de una vez, diga lo que diga el periodo de arriba.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>¿Vaciar el historial de llamadas?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Se eliminan todas las llamadas. No afecta a nada más.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contactos y llamadas</translation>
    </message>
</context>
</TS>
