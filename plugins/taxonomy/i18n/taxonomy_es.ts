<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminada</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Diccionarios</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Con qué se puede clasificar, etiquetar o señalar una conversación. Estas listas son lo que se muestra a los modelos y entre lo que deben elegir, así que una respuesta siempre es algo que luego se puede buscar.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Mostrar eliminadas</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>De qué trató la conversación; se elige una por conversación.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etiquetas que pueden aplicarse todas a una misma conversación.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Señales de alarma</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Cosas que merecen la atención de alguien. Cada una que se encuentra se guarda con las palabras en que se encontró.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Lo que se añade a cada prompt sobre la forma de la respuesta y el idioma en que escribirla. Está escrito en el idioma que tenía este programa cuando se llenaron los diccionarios, y no cambia cuando usted cambia de idioma: «Empezar de nuevo» es lo que lo reescribe.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Restaura todos los diccionarios tal como venían con el programa. Aquello con lo que ya están clasificadas sus conversaciones no se toca.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Algunas entradas que venían con el programa, y que nadie ha cambiado, siguen en el idioma que hablaba el programa cuando se rellenaron.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Ponerlos en este idioma</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Diccionarios</translation>
    </message>
</context>
</TS>
