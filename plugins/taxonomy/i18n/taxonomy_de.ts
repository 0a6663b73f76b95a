<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kataloge</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Worunter ein Gespräch abgelegt, womit es verschlagwortet oder wofür es markiert werden kann. Diese Listen bekommen die Modelle gezeigt, und aus ihnen müssen sie wählen, sodass eine Antwort immer etwas ist, wonach Sie später suchen können.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Gelöschte anzeigen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Worum es im Gespräch ging; pro Gespräch wird eine gewählt.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Schlagwörter, die alle zugleich auf dasselbe Gespräch zutreffen können.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Warnsignale</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Dinge, die jemandes Aufmerksamkeit verdienen. Jedes gefundene wird mit den Worten aufbewahrt, in denen es gefunden wurde.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Was jedem Prompt über die Form der Antwort und die Sprache, in der sie zu schreiben ist, hinzugefügt wird. Geschrieben in der Sprache, die dieses Programm hatte, als die Kataloge befüllt wurden, und unverändert, wenn Sie diese wechseln – erst „Standard wiederherstellen“ schreibt sie neu.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Setzt jeden Katalog auf den Auslieferungszustand zurück. Worunter Ihre Gespräche bereits abgelegt sind, bleibt unberührt.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Einige Einträge, die mit dem Programm kamen und die niemand geändert hat, sind noch in der Sprache, die das Programm sprach, als sie angelegt wurden.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>In diese Sprache bringen</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kataloge</translation>
    </message>
</context>
</TS>
