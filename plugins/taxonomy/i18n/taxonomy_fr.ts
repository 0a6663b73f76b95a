<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimée</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dictionnaires</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Ce sous quoi une conversation peut être classée, les étiquettes qu’elle peut recevoir et les alertes qu’elle peut déclencher. Ces listes sont montrées aux modèles, qui doivent y puiser leurs choix&#xa0;: une réponse est donc toujours quelque chose que vous pourrez rechercher plus tard.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Afficher les entrées supprimées</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Le sujet de la conversation&#xa0;; une seule est choisie par conversation.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Des étiquettes qui peuvent toutes s’appliquer à une même conversation.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Signaux d’alerte</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Ce qui mérite l’attention de quelqu’un. Chaque signal relevé est conservé avec les paroles où il a été trouvé.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ce qui est ajouté à chaque prompt sur la forme de la réponse et la langue dans laquelle la rédiger. Rédigées dans la langue qu’avait ce programme quand les dictionnaires ont été remplis, elles restent inchangées si vous changez de langue — c’est «&#xa0;Repartir de zéro&#xa0;» qui les réécrit.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Remet chaque dictionnaire tel qu’il était fourni avec le programme. Le classement déjà attribué à vos conversations reste inchangé.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Certaines entrées fournies avec le programme, que personne n’a modifiées, sont encore dans la langue que parlait le programme quand elles ont été remplies.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Les mettre dans cette langue</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dictionnaires</translation>
    </message>
</context>
</TS>
