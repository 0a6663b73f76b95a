<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Grabando %1 — pulse para detener</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Grabar una conversación que tiene lugar en otra aplicación</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Esta compilación todavía no puede grabar otras aplicaciones en este sistema.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Actívelo en Ajustes para grabar una conversación que tenga lugar en otra aplicación.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>El teléfono está usando la tarjeta de sonido. La captura espera a que la deje libre.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Esperando una conversación en otra aplicación.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Preparada. Pulse «Grabar» cuando empiece una conversación.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Otra aplicación</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pulse para renombrar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Grabar esta conversación</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Captura · esperando una conversación</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Captura · preparada</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pulse para renombrar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Grabar esta conversación</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Poner nombre a esta grabación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Es el nombre con el que aparece la grabación en la lista. Se puede cambiar más tarde en la ventana de grabaciones.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Otra aplicación</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Preguntarme</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>La otra parte</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Esta compilación todavía no puede grabar otras aplicaciones en este sistema.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Permitir la captura de sonido</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Recordarme que informe a los demás de la grabación</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Qué ocurre cuando se detecta una conversación en otra aplicación. Preguntar no hace perder nada: los segundos previos a su respuesta ya se conservan.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Esta compilación todavía no puede detectar en este sistema cuándo empieza una conversación. Las grabaciones que inicie usted mismo funcionan con normalidad.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Se graba todo lo que reproduce el ordenador, no solo la conversación. Este teléfono no puede anunciar una grabación en la reunión de otra persona, así que avisar le corresponde a usted.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Antes del inicio: %n segundo</numerusform>
            <numerusform>Antes del inicio: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Segundos que se conservan de antes de que empiece una grabación, para que no se pierda nada mientras se detecta la conversación.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Visualización en la ventana</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Visualización al pie</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>La barra superior se mueve cuando usted habla, y la inferior cuando se reproduce algo.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplicaciones con una respuesta distinta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>¿Eliminar la respuesta para %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 volverá a seguir la opción predeterminada.</translation>
    </message>
</context>
</TS>
