<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Le carnet d’adresses ne peut pas être ouvert&#xa0;: les contacts ne peuvent donc être ni affichés ni modifiés. Le téléphone fonctionne normalement.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Aucun contact pour l’instant. Ajoutez quelqu’un, et ses appels arriveront avec son nom.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Rien ici ne correspond.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — cette ligne n’existe plus&#xa0;; les appels partent sur la ligne actuelle</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Un contact doit avoir un nom.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Un contact doit avoir un numéro.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Supprimer ce contact&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>Le contact «&#xa0;%1&#xa0;» sera supprimé. Les appels déjà dans l’historique gardent le numéro.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Contacts et appels</translation>
    </message>
</context>
</TS>
