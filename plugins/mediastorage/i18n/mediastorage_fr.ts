<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Le mois précédent</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Le mois suivant</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Choisissez maintenant le dernier jour. Appuyer de nouveau sur le même jour sélectionne une seule journée.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Appuyez sur le premier jour, puis sur le dernier.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importer depuis des fichiers</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importer des conversations</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Fichiers audio (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Sauvegarder la liste</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Feuilles de calcul (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Effacer les échecs</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Copier l’erreur</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transcrire ou interroger un modèle…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Nommer cette conversation</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Le nom de cette conversation. Elle est arrivée sous le nom du fichier dont elle a été importée.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Le nom de cette conversation. Elle est arrivée sous le nom de l’application où elle a été entendue.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Affiché à côté du nom que cette conversation porte déjà. Laissez vide pour ne rien afficher.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>L’audio n’est plus conservé&#xa0;: une règle de conservation l’a supprimé.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Cet enregistrement n’a pas pu être ouvert&#xa0;: le fichier n’est pas là où la bibliothèque l’indique, ou quelque chose d’autre l’a écrasé.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Cette conversation est en cours d’enregistrement. Elle pourra être écoutée une fois l’enregistrement arrêté.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Sauvegarder une copie de cet enregistrement · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Fermer cette conversation</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Voix à écouter</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Pas une conversation&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>L’enregistrement disparaît. %1 ne sera plus enregistré désormais&#xa0;; Paramètres → Capture liste ce qui est exclu et permet de le retirer de la liste. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Supprimer cet enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>L’audio disparaît aussi. Rien de la conversation n’est conservé. La suppression est définitive.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Un appel</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tous les appels</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrants</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortants</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturés</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importés</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conférences</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Le disque s’est rempli pendant un enregistrement&#xa0;: celui-ci s’est arrêté à %1, et ce qui a été enregistré est conservé. Libérez de l’espace pour enregistrer de nouveau.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n conversation importée.</numerusform>
            <numerusform>%n conversations importées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être lu comme un enregistrement.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être lus comme des enregistrements.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>La liste n’a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Les enregistrements ne peuvent pas être listés&#xa0;: la base de données n’a pas voulu s’ouvrir. Le téléphone enregistre toujours, et les fichiers sont là où l’indiquent les paramètres.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Rien ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Rien n’a encore été enregistré. Appuyez sur «&#xa0;Enregistrer&#xa0;» pendant un appel, ou réglez le téléphone dans les Paramètres pour qu’il enregistre tous les appels.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>La copie n’a pas été sauvegardée&#xa0;: seul un fichier sur cet ordinateur peut être écrit.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>La copie n’a pas été sauvegardée&#xa0;: %1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Sauvegarder l’enregistrement</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Fichiers audio (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Afficher les conversations plus anciennes</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 personnes</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>audio supprimé</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>enregistrement en cours</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Pas une conversation</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Supprimer cet enregistrement</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Correspondant</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Toutes les dates</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Choisir les dates…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Toute étiquette ou alerte</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marque</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>abandon après %n tentative</numerusform>
            <numerusform>abandon après %n tentatives</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>abandon</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>à l’écoute</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>La liste a été sauvegardée sous %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>La copie a été sauvegardée sous %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
