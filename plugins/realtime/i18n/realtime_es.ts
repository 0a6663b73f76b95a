<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Apuntador</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Apuntador</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Al final, no iniciar</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Dejar de escuchar. Lo dicho se queda en pantalla.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Empezar a escuchar esta llamada</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Pedir sugerencia</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Terminar la intervención</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Terminar aquí la intervención y sugerir qué decir</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Terminar aquí la intervención, para que la siguiente empiece limpia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Olvidar lo que hay en pantalla</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Escribir ambas columnas en un archivo, con sus horas</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Ensayar…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Probar un asistente con una grabación en lugar de una llamada</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>El apuntador no se guardó: no se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Copiar esto</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Seguir la más reciente</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Dejar de mantener esta</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Aquí aparece la línea más reciente</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Todavía nada</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Todavía no hay sugerencias</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>¿Vaciar el apuntador?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Desaparecen ambas columnas, y también la conversación a partir de la cual se habría construido la siguiente sugerencia. Lo que ya se ha archivado con una grabación se conserva. El vaciado no se puede deshacer.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Todavía no hay conversaciones en la biblioteca</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Un archivo de este ordenador…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Ensayar con un archivo</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Archivos de sonido (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Guardar el apuntador</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Hojas de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>El apuntador se guardó como %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Apuntador</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Detener la grabación en este punto</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Reproducir la grabación en el apuntador</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Dejar de ensayar</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Volver a escuchar llamadas</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Apuntador</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Reconocimiento de voz mientras transcurre una conversación, y sugerencias escritas según sus propias instrucciones. Ambos se cobran por minuto.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Permitir el uso del apuntador</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>La voz de la otra parte se envía a un reconocedor a medida que habla, lo que equivale a grabarla. Cuando Ajustes → Grabación pide que se le informe antes, un apuntador solo se inicia después de haberlo hecho.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>El apuntador se lee mientras usted habla, a menudo desde más lejos que el resto del teléfono. Elija un tamaño que pueda leer sin inclinarse hacia la pantalla.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcripción y sugerencias: %n píxel</numerusform>
            <numerusform>Transcripción y sugerencias: %n píxeles</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Repetir la línea más reciente sobre las columnas</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>La línea más reciente se mantiene a la vista sobre las columnas, lo bastante grande para leerla de un vistazo. Arrastre el separador de debajo para hacerla más alta. Pulse cualquier línea para mantenerla ahí; pulse la más reciente para volver a seguirlas.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>La línea repetida: %n píxel</numerusform>
            <numerusform>La línea repetida: %n píxeles</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Cada uno escucha una conversación mientras transcurre y escribe algo en la ventana del apuntador: las palabras según se dicen, una traducción de ellas o una sugerencia de qué decir a continuación. Usted elige cuál ejecutar al iniciar un apuntador.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>desactivado</translation>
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
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Restaura los prompts y las reglas tal como venían con el programa. Sus modelos de lenguaje no se tocan.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Independiente de lo que pueden gastar las reglas en conversaciones terminadas. Un mes de resúmenes no debe poder silenciar a un apuntador en mitad de una conversación.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Reconocedores, al mes</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Al alcanzarlo, un apuntador en marcha se detiene al final de la intervención en curso, nunca a mitad de una palabra. Vacío es sin tope.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modelos, al mes</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Al alcanzarlo, las sugerencias se detienen y los subtítulos continúan, lo que ya vale la pena por sí solo. Vacío es sin tope.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Los reconocedores se añaden en Transcripción y los modelos en Procesamiento. Se ofrece un apuntador cuando se han elegido y probado un reconocedor y un modelo; ninguno funciona hasta que tiene una dirección o una clave.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · aprox. %n intervención</numerusform>
            <numerusform>%1 · aprox. %n intervenciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Copiar todas las sugerencias</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copiar toda la transcripción</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— faltan %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Copiar esta sugerencia</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiar esta línea</translation>
    </message>
</context>
</TS>
