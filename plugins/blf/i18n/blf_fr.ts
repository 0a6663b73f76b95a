<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Une touche compose son numéro d’une seule pression. Une touche qui surveille sa ligne affiche aussi un voyant&#xa0;: vert quand la ligne est libre, orange pendant qu’elle sonne, rouge pendant un appel, et gris quand le standard ne donne pas l’information.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Aucune touche pour l’instant. Ajoutez-en une, et un panneau apparaît à côté du composeur.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
</context>
</TS>
