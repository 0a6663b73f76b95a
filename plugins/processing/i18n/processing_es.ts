<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Copiar esta respuesta</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Copiar el intercambio con el modelo</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiar esta línea</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>No se escribió nada: la respuesta solo se puede guardar en un archivo de este ordenador.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>No se escribió nada en %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Guardar la respuesta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>¿Eliminar esto?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Se eliminará %1. La conversación y su transcripción se conservan, y puede volver a pedirlo. La eliminación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Esta conversación se está transcribiendo ahora.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Su pregunta</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>El modelo responde a partir de esta conversación.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Trabajando en ello…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>El modelo no encontró ninguna señal de alarma en esta conversación.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>El modelo no escribió nada sobre esta conversación.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Una respuesta necesita antes una transcripción de esta conversación.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>La respuesta se guardó como %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Procesar las conversaciones automáticamente</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Desactivado, no ocurre nada hasta que usted lo pida en la ventana de grabaciones. Activado, se aplican las reglas de abajo, que es lo que convierte una conversación en un resumen, una categoría y todo lo demás sin que nadie pulse nada. Un modelo en la nube cobra por cada una de esas cosas.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modelos de lenguaje</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Lo que lee una transcripción y escribe sobre ella. Un modelo en su propia máquina mantiene cada conversación dentro de casa y no cuesta nada ejecutarlo.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompts</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Lo que se pregunta a los modelos. Todos venían con el programa, y usted puede cambiarlos todos, y también restaurarlos.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Lo que se ejecuta solo, en este orden. Cada una se aplica como máximo una vez por conversación.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Límite de gasto mensual</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Límite de tokens mensual</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dos límites, en las dos unidades en que se puede contar un mes. Cuando se alcanza cualquiera de ellos, las reglas se detienen hasta que empiece el mes siguiente. Lo que usted pida por su cuenta nunca se detiene.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Restaura los prompts y las reglas tal como venían con el programa. Sus modelos de lenguaje no se tocan.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Todavía no hay nada configurado, así que no se puede resumir ni preguntar sobre ninguna conversación. Pulse Añadir para configurar un modelo.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Algunos prompts que venían con el programa, y que nadie ha cambiado, siguen en el idioma que hablaba el programa cuando se rellenaron.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Ponerlos en este idioma</translation>
    </message>
</context>
</TS>
