<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Le téléphone n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Le détail complet se trouve dans %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>En bref</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mentions</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Signaux d’alerte</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>peu importe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Seulement si toutes ces conditions sont remplies</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Combien</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Supprimer cette condition</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Ajouter une condition</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>la transcrire</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>interroger un modèle</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>lui attribuer une étiquette</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>s’arrêter et n’exécuter aucune autre règle</translation>
    </message>
    <message>
        <source>is</source>
        <translation>est</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>n’est pas</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>vaut au moins</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>vaut au plus</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>il y en a</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>il n’y en a pas</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>la catégorie</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>les étiquettes</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>les signaux d’alerte</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>le sens</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>le compte</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>la durée en secondes</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>le numéro</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>la langue parlée</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>l’heure de début</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>la provenance</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Appel entrant · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Décrocher</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Prévenez les autres participants que vous enregistrez. Ce téléphone ne peut pas l’annoncer à votre place.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Déconnexion…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonne</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>en communication</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>la ligne n’est pas inscrite</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>interrogation du standard</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>le standard ne connaît pas ce numéro</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>le standard ne donne pas l’état de cette ligne</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>pas de réponse du standard</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Le serveur a rejeté ce nom d’utilisateur ou ce mot de passe.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Le serveur a refusé ce compte. Vérifiez le mot de passe, et si le compte a le droit de s’inscrire depuis cet endroit.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Le serveur ne connaît pas ce compte.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Impossible de joindre le serveur. Vérifiez l’adresse, le port et votre réseau.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Adresse de serveur introuvable. Vérifiez qu’elle ne contient pas de faute de frappe.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Le serveur est temporairement indisponible.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Le certificat du serveur n’a pas pu être vérifié. Si l’administrateur du serveur l’a créé lui-même, décochez «&#xa0;Vérifier le certificat&#xa0;» dans «&#xa0;Paramètres du serveur&#xa0;».</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Un de ces paramètres n’est pas valide.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Le mot de passe de ce compte n’a pas pu être lu dans le trousseau. Déverrouillez celui-ci et reconnectez-vous.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Le serveur a refusé la connexion pour une raison inconnue.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1&#xa0;: %2 (et %n autre compte)</numerusform>
            <numerusform>%1&#xa0;: %2 (et %n autres comptes)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Appel…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Sonnerie…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Mis en attente</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>En conférence</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>En communication</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transféré</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Décroché ailleurs</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Appel manqué</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Numéro inexistant</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Aucun format audio commun</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Le serveur n’a pas pu l’acheminer</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Injoignable</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Ni micro ni haut-parleurs</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>N’a pas abouti</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Appel terminé</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 est occupé. Vous reprenez l’appel.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 n’existe pas. Vous reprenez l’appel.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 n’a pas décroché. Vous reprenez l’appel.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Votre serveur n’a jamais indiqué ce qu’il est advenu de ce transfert, ce qui est un défaut de son côté. L’appel vous revient, et le transfert peut encore aboutir.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Le transfert n’a pas abouti. Vous reprenez l’appel.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>en attente de la ligne</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>nouvel essai dans %n seconde</numerusform>
            <numerusform>nouvel essai dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Tentative %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>En attente du déverrouillage du trousseau</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Une conversation a été détectée</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Toujours enregistrer cette application</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>On décroche depuis la bannière, et l’appel se pilote depuis la zone de notification.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>On décroche et l’appel se pilote depuis le bandeau au bord de l’écran.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>On décroche et l’appel se pilote dans la fenêtre du téléphone.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Appel dans %n s…</numerusform>
            <numerusform>Appel dans %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Ne pas déranger — les appels entrants sont refusés</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une limite valable ici. Saisissez un nombre supérieur à 0, ou laissez le champ vide pour ne fixer aucune limite&#xa0;; la limite reste inchangée.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>Ajouter au menu&#xa0;?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Ce téléphone tient en un seul fichier, et un bureau ne le lance pas d’un double-clic. Une entrée dans le menu des applications vous permet de le trouver là où vous trouvez vos autres programmes.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Vous pourrez modifier ce choix plus tard dans Paramètres, rubrique Démarrage.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Le chemin est dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Rien n’a été traité ce mois-ci.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 La limite est atteinte&#xa0;: les règles sont suspendues jusqu’au mois prochain. Vous pouvez toujours faire des demandes vous-même.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Fenêtre principale, paramètres, icônes, etc.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Les touches à côté du composeur, et leurs voyants</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Enregistrer une conversation qui se déroule dans une autre application</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>La trace SIP, les statistiques média et les compteurs</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Le carnet d’adresses</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>L’API locale et les webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Stockage des médias</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>La bibliothèque des conversations et leur durée de conservation</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Les prompts et les règles qui les déclenchent</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Écouter une conversation en cours et faire des suggestions</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Enregistrer les appels, et en avertir l’autre partie</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, comptes, appels, composeur et historique des appels</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Base de données locale</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>La base de données qui sert de stockage local</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dictionnaires</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Catégories, étiquettes et signaux d’alerte — les codes auxquels tout le reste se réfère</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Les moteurs de reconnaissance, la file d’attente qui les alimente et les transcriptions qu’ils produisent</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interface web</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Certaines fonctions dans un navigateur local</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Cette fenêtre n’a pas de composeur&#xa0;: le module qui l’affiche est désactivé.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresse pour les transcriptions</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Par exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresse pour le souffleur</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Laissée vide, elle est déduite de l’adresse voisine.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Le souffleur a besoin que ce champ soit rempli.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modèle pour les transcriptions</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Ce modèle renvoie les mots sans leurs horodatages&#xa0;: la transcription peut être lue, mais elle n’est pas découpée en lignes et rien ne s’allume pendant la lecture.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modèle pour le souffleur</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Laissé vide, aucun nom de modèle n’est envoyé. Ce fournisseur publie %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Laissé vide, aucun nom de modèle n’est envoyé.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Par défaut pour les transcriptions</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Utiliser par défaut</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Par défaut pour le souffleur</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Masquer les paramètres avancés</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limite de réponse</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limite de contexte</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Requêtes simultanées</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limite d’envoi</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limite de durée</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Écart entre tours de parole</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Point de fonctionnement</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Demander du JSON par paramètre</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Demander l’horodatage de chaque mot</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Envoyer les deux côtés séparément</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Demander qui parle</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Écrire les nombres en chiffres</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresse des opérations</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Terminer une réplique après</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Joindre les répliques courtes sous</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Réplique la plus longue</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Dans quelle mesure le modèle peut varier sa formulation. Zéro donne toujours la même réponse pour la même conversation, ce qui convient à un résumé que quelqu’un pourrait vérifier. Laissez vide pour un modèle qui n’accepte pas ce paramètre.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Le maximum que le modèle peut écrire dans une réponse. Laissez vide pour un modèle qui doit en décider lui-même.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Le maximum que le modèle peut écrire dans une réponse. Ce fournisseur l’exige&#xa0;: le champ ne peut pas rester vide.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Ce que ce téléphone estime que le modèle peut lire en une fois. Rien ne lui en est dit&#xa0;: c’est la taille à laquelle une longue conversation est réduite pour tenir.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Le nombre de requêtes que ce téléphone peut avoir en cours en même temps.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Le plus gros fichier que ce téléphone enverra, en octets. Un enregistrement plus gros est refusé avant l’envoi plutôt qu’après.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Le plus long enregistrement que ce téléphone enverra, en secondes. Zéro laisse ce téléphone la déterminer&#xa0;: certains modèles annoncent leur propre limite, et un enregistrement plus long est envoyé en plusieurs morceaux.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ce réglage est propre au téléphone. Un moteur de reconnaissance qui renvoie des mots attribués chacun à un locuteur, sans tours de parole, laisse à quelqu’un le soin de décider au bout de quel silence un tour se termine&#xa0;: c’est cette durée, en millisecondes.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Le terme propre au fournisseur pour l’effort à y consacrer. Laissez vide pour utiliser le réglage du compte.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Ces horodatages permettent à la transcription de suivre le son. Sans eux, une ligne reste lisible, mais rien ne s’allume pendant la lecture.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Un appel enregistré ici place les deux personnes sur deux canaux, et les garder séparés indique au moteur de reconnaissance qui a dit quoi. Désactivez cette option pour un serveur qui prétend en être capable mais ne l’est pas.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Qui a dit quelle ligne. Quand les deux côtés arrivent déjà sur deux canaux, c’est ce qui distingue les personnes au sein de l’un d’eux.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Les montants, les dates et les numéros de téléphone reviennent sous leur forme écrite plutôt qu’en toutes lettres, comme ils ont été prononcés. Désactivez cette option pour garder chaque mot tel qu’il a été dit.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Uniquement pour un jeton IAM d’un compte personnel, qui n’appartient à aucun dossier. La clé d’API d’un compte de service porte déjà le sien&#xa0;: ce champ peut alors rester vide. S’il est renseigné, un nom de modèle sans dossier est complété avec celui-ci.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>L’adresse interrogée sur une reconnaissance transmise, jusqu’à ce qu’elle soit terminée. Celle de Yandex, sauf si votre déploiement en a une autre.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Après ce délai sans nouveaux mots, le souffleur termine la réplique&#xa0;: c’est la seule limite avec un moteur de reconnaissance qui n’en marque aucune lui-même, et un filet de sécurité avec un moteur qui les marque puis s’arrête. Vide, la valeur par défaut du souffleur, plus courte, s’applique.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Certains moteurs de reconnaissance découpent une phrase en plusieurs répliques courtes. Une réplique courte attend ce délai pour voir si la suivante s’y rattache, et les deux sont alors affichées comme une seule. Vide, chacune s’affiche dès son arrivée.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Un moteur de reconnaissance qui découpe lui-même ses phrases peut enchaîner plusieurs minutes d’une réunion. Au-delà de ce nombre de mots, le souffleur termine la réplique à la pause suivante. Vide, il attend le moteur aussi longtemps qu’il le faut.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 n’accepte pas ce paramètre&#xa0;: rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Un code de langue à deux lettres, selon ISO 639-1. Laissez vide pour que le moteur de reconnaissance décide, ce qui convient, sauf si vos appels sont dans une langue qu’il comprend sans cesse de travers.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Une paire nom = valeur par ligne — top_p = 0.9, par exemple — transmise telle quelle au modèle. Laissez vide, sauf si la documentation du serveur que vous utilisez en prévoit.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Une paire nom = valeur par ligne — vad_filter = true, par exemple — transmise telle quelle au moteur de reconnaissance. Laissez vide, sauf si la documentation du serveur que vous utilisez en prévoit.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Attente, minutes</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Laissé vide, le délai d’attente est calculé d’après la durée de chaque enregistrement, ce qui convient à presque toutes les installations. Renseignez-le si vous savez que votre machine est plus lente que cela.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Prix par minute</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Ce que ce moteur de reconnaissance facture pour une minute d’audio en direct, d’après ses propres tarifs. Le souffleur affiche le coût d’une session et s’arrête au plafond mensuel que vous avez fixé dans la rubrique Souffleur&#xa0;; sans prix ici, il indique que le montant est une estimation au lieu de l’afficher.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Prix en entrée, par million</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Prix en sortie, par million</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Laissez ces champs vides pour un modèle sur votre propre machine&#xa0;: il ne coûte rien à faire tourner, et le coût du mois l’indiquera. Les prix sont ceux du fournisseur — recopiez-les depuis ses tarifs.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Ce mois-ci&#xa0;: %1 jetons, en %n requête, sans frais.</numerusform>
            <numerusform>Ce mois-ci&#xa0;: %1 jetons, en %n requêtes, sans frais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Ce mois-ci&#xa0;: %1, en %n requête.</numerusform>
            <numerusform>Ce mois-ci&#xa0;: %1, en %n requêtes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 appelle. Quitter refusera l’appel.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Vous êtes en communication avec %1. Quitter raccrochera l’appel.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>%1 est en cours de capture. Quitter arrêtera l’enregistrement.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Quitter le téléphone&#xa0;?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Pas encore connecté&#xa0;: cet appel n’a pas pu être passé.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Aucune ligne n’est activée pour appeler.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Cette touche n’a pas de numéro.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Ce téléphone a déjà autant d’appels en cours qu’il peut en gérer.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Cet appel n’a pas pu être passé.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Le disque est plein&#xa0;: l’enregistrement s’est arrêté. Ce qui a été enregistré est conservé dans la bibliothèque.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>L’enregistrement n’a pas voulu démarrer.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Pas d’enregistrement&#xa0;: il reste %1 de libre sur le disque, et l’enregistrement en demande plus de %2. Libérez de la place, ou abaissez le seuil d’espace disque dans les Paramètres.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Copier le numéro</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Historique des appels</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Appels et leur contrôle</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Un nouvel appel</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Un appel qui se termine</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Un appel qui change d’état</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Cette version n’a pas d’adresse de mise à jour&#xa0;: elle ne vérifie donc jamais. Les versions publiées sur le site web en ont une.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Vous avez la dernière version.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>La version %1 est disponible. Rien n’est téléchargé tant que vous ne le demandez pas.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>La version %1 est disponible. Cette copie a été installée par un paquet&#xa0;: la nouvelle s’installe de la même façon.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Téléchargement de la version %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>La version %1 est prête. Le téléphone va se fermer et redémarrer.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Aucun serveur de mise à jour n’a répondu.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Pas encore vérifié.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Site web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Cela nous aide à choisir le meilleur serveur de mise à jour, et ouvre l’accès aux services de langage et de reconnaissance vocale hébergés dans votre pays.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Cet ordinateur est en ligne&#xa0;: ce sont donc les serveurs eux-mêmes qui sont injoignables. Indiquer ci-dessus le pays où se trouve ce téléphone peut aider&#xa0;: il en existe peut-être un plus proche de vous.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Dernière vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obtenir le paquet</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installer et redémarrer</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>La nouvelle version est téléchargée. Son installation redémarre le téléphone, elle attend donc votre feu vert&#xa0;: appuyez sur le bouton ci-dessus quand rien n’est en cours.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Une fois par jour, et peu après le démarrage du téléphone. Il demande un petit fichier à un serveur, et rien n’est téléchargé ni installé sans votre accord.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Envoi d’un rapport…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Envoyer la télémétrie maintenant</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresse pour la réponse</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Les deux sont facultatifs. Sans adresse, impossible de vous répondre.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Joindre le journal</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Réalisé avec</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Chacun est utilisé sous la licence indiquée à côté. Lorsqu’un composant en propose plusieurs, c’est celle qui est nommée qui s’applique.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Chaque disposition contient les mêmes fenêtres&#xa0;; seul leur emplacement change. Le téléphone se ferme et se rouvre pour en changer.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Appliquer et redémarrer le téléphone</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Pas pendant un appel en cours.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Changer de disposition&#xa0;?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Le téléphone va se fermer et se rouvrir avec la disposition «&#xa0;%1&#xa0;». Aucun de vos réglages n’est perdu.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Le bandeau se place le long du bord supérieur de cet écran.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>L’interface uniquement. La langue parlée pendant un appel est un réglage distinct, qui vient avec les transcriptions.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Les deux s’appliquent immédiatement, pendant un appel comme en dehors.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Les pictogrammes des boutons d’appel. Une affaire de goût&#xa0;: les deux styles reprennent les mêmes dessins, et la taille change leurs dimensions, pas le dessin utilisé.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Fiche d’appel</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>La fiche peut montrer ce qu’elle entend, dans les deux sens.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Appels entrants</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Seulement quand le téléphone n’est pas déjà sous vos yeux. La sonnerie et la couleur de l’icône relèvent du téléphone et non d’une notification&#xa0;: elles se produisent quel que soit ce réglage.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Après un appel</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Un appel terminé disparaît aussitôt et le clavier revient immédiatement.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Un appel terminé reste affiché %n seconde, le temps de lire comment il s’est terminé, puis le clavier revient.</numerusform>
            <numerusform>Un appel terminé reste affiché %n secondes, le temps de lire comment il s’est terminé, puis le clavier revient.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Masquer les paramètres du serveur</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Paramètres du serveur</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Utilisateur d’authentification</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Vérifier le certificat</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Ne décochez que pour un serveur dont l’administrateur a créé lui-même le certificat. La connexion reste chiffrée, mais n’importe qui entre vous et le serveur pourrait se faire passer pour lui.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Chiffrement des appels</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Chiffre le son des appels de ce compte (SRTP). «&#xa0;Obligatoire&#xa0;» refuse un appel que le serveur ne veut pas chiffrer.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy sortant</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Réinscription, secondes</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tonalités du clavier</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Décrochage</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Décrocher automatiquement</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Sonner d’abord, secondes</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Entre 1 et %1 secondes. Laissez le délai vide pour décrocher aussitôt, sans sonner. Un appel qui arrive alors que vous êtes déjà en communication sonne toujours et vous attend.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Supprimer ce compte&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Le compte «&#xa0;%1&#xa0;» sera supprimé, et son mot de passe retiré de l’endroit où ce téléphone le conservait. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Repartir de zéro&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Toutes les catégories, étiquettes, signaux d’alerte et instructions disparaissent — ceux que vous avez écrits comme ceux que vous avez modifiés — et ceux fournis avec le programme les remplacent. Le classement, les étiquettes et les signaux d’alerte déjà attribués à vos conversations ne changent pas, mais un code que vous aviez ajouté ne figurera plus dans les listes. Le rétablissement est définitif.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Supprimer cette entrée&#xa0;?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Des conversations portent déjà «&#xa0;%1&#xa0;»&#xa0;: l’entrée est donc masquée plutôt que supprimée. Elle n’est plus proposée ni transmise aux modèles, et les conversations qui la portent continuent de l’afficher. Activez «&#xa0;Afficher les entrées supprimées&#xa0;» pour la retrouver.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» sera supprimée. Rien n’y fait encore référence&#xa0;: rien d’autre ne change. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Tous les prompts et toutes les règles disparaissent — ceux que vous avez écrits comme ceux que vous avez modifiés — et ceux fournis avec le programme les remplacent. Vos modèles de langage, vos dictionnaires et tout ce que les modèles ont déjà écrit restent intacts. Le rétablissement est définitif.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Indiquer si cette ligne est occupée</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Choisissez d’abord une ligne&#xa0;: le téléphone interroge le standard de cette ligne au sujet de ce numéro, il doit donc savoir laquelle.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Supprimer cette touche&#xa0;?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>La touche et ce qu’elle surveille seront supprimés. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Effacer le journal&#xa0;?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Tout ce qui a été consigné jusqu’ici disparaît, sans retour possible. L’effacer avant de reproduire un problème rend le fichier lisible&#xa0;; l’effacer après, c’est jeter les preuves.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Désactiver «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ces modules en dépendent et seront désactivés avec lui&#xa0;: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ces modules continuent de fonctionner, mais en font moins sans lui&#xa0;: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Ce qu’ils ont déjà stocké reste en place. Les réactiver le fait réapparaître.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Supprimer ce prompt&#xa0;?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Le prompt «&#xa0;%1&#xa0;» sera supprimé. Il est fourni avec le programme et ne reviendra pas — si vous voulez seulement l’écarter, désactivez-le plutôt. Ce qu’il a déjà produit est conservé. La suppression est définitive.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Le prompt «&#xa0;%1&#xa0;» sera supprimé. Ce qu’il a déjà produit est conservé. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Supprimer ce moteur de reconnaissance&#xa0;?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Supprimer ce modèle&#xa0;?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Le moteur de reconnaissance «&#xa0;%1&#xa0;» sera supprimé, et sa clé retirée de l’endroit où ce téléphone la conservait. Les transcriptions qu’il a produites sont conservées. La suppression est définitive.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» sera supprimé, et sa clé retirée de l’endroit où ce téléphone la conservait. Ce qu’il a déjà écrit est conservé. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Supprimer cette règle&#xa0;?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>La règle «&#xa0;%1&#xa0;» sera supprimée. Elle est fournie avec le programme et ne reviendra pas — si vous voulez seulement qu’elle s’arrête, désactivez-la plutôt. Les conversations sur lesquelles elle a déjà agi gardent ce qu’elle a fait. La suppression est définitive.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>La règle «&#xa0;%1&#xa0;» sera supprimée. Les conversations sur lesquelles elle a déjà agi gardent ce qu’elle a fait. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Ce secret est conservé dans le trousseau de cet ordinateur, jamais dans un fichier de paramètres.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Ce bureau ne propose pas de trousseau&#xa0;: ce secret est donc conservé dans un fichier chiffré sur cet ordinateur. Il ne peut être lu ni par une autre machine ni par une autre installation — mais un trousseau resterait plus sûr, car un trousseau peut être verrouillé.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Le trousseau de votre système est verrouillé&#xa0;: impossible de sauvegarder ce secret. Déverrouillez le trousseau et réessayez.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Ce que cet ordinateur a conservé est illisible&#xa0;: une autre installation l’a écrit. Saisissez-le de nouveau pour le stocker à neuf.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Cet ordinateur n’offre aucun endroit où conserver ce secret&#xa0;: impossible de le sauvegarder. Vous devrez le saisir à chaque fois.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Décrocher un appel</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Mettre en attente ou reprendre</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Afficher ou masquer le téléphone</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Mettre le téléphone au premier plan</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Une bannière près de la zone de notification</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Douce</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insistante</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 n’existe plus&#xa0;: le téléphone sonne donc avec son propre son. Choisissez-le de nouveau, ou prenez l’une des cinq sonneries fournies.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 est un dossier, pas un son.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 est illisible — vérifiez qui a le droit de l’ouvrir.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 n’est pas un fichier WAV. Le téléphone lit le WAV&#xa0;; un MP3 ou un M4A doit d’abord être converti.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 est un WAV que le téléphone ne peut pas lire. Il lit le WAV 16 bits ou de qualité téléphonique, mono ou stéréo, à toute fréquence d’échantillonnage.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 ne contient aucun son.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Cette session de bureau ne permet pas à une application de s’approprier une touche, si bien que ce raccourci ne fonctionne que lorsque le téléphone a le focus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Une autre application utilise déjà cette combinaison. Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ce clavier n’a pas cette touche.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Maintenez aussi Ctrl, Alt ou Super — une touche seule deviendrait une touche que vous ne pourriez plus taper.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ce clavier ne peut pas produire cette combinaison.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Indéfiniment</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Signaler occupé</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Faire sonner le second appel</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuellement</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Demander à chaque appel</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Tous les appels</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Lignes choisies</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Une annonce</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Un bip toutes les quelques secondes</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>J’ai leur consentement</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Rien du tout</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Deux niveaux</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Barres défilantes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Erreurs uniquement</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erreurs et avertissements</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Habituel</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Tout, avec les messages SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Comme cet ordinateur</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Si le serveur le permet</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Ce compte a besoin d’un nom d’utilisateur.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Ce compte a besoin d’une adresse de serveur.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Un port est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>La réinscription a lieu à un intervalle compris entre 30 secondes et 24 heures.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Les sauts de ligne, tabulations et autres caractères de contrôle ne peuvent pas figurer dans un compte.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Flux audio</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Par messages SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Dans le flux audio (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Retrait à la fin de l’appel en cours</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stéréo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n canal</numerusform>
            <numerusform>%1 · %2 kHz · %n canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connecté)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n modification s’appliquera à la fin de vos appels.</numerusform>
            <numerusform>%n modifications s’appliqueront à la fin de vos appels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n modification s’appliquera à votre prochain appel.</numerusform>
            <numerusform>%n modifications s’appliqueront à votre prochain appel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n modification s’appliquera au prochain démarrage de l’application.</numerusform>
            <numerusform>%n modifications s’appliqueront au prochain démarrage de l’application.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Le nom d’utilisateur</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>L’utilisateur d’authentification</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>L’adresse du serveur</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Le registrar</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Le proxy sortant</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 dépasse 256 octets.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Le registrar est un nom d’hôte comme sip.example.com ou une adresse IP, suivi d’un port après deux-points si vous en indiquez un.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Le proxy sortant est un nom d’hôte ou une adresse IP avec un port facultatif, ou une adresse sip: de celui-ci.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>L’adresse du serveur est un nom d’hôte comme sip.example.com ou une adresse IP, rien de plus.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Reste sur son ancien serveur jusqu’à ce que le trousseau soit déverrouillé et ait effacé l’ancien mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Capture d’autres applications</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Un compte est la ligne SIP que votre fournisseur ou votre entreprise vous a attribuée&#xa0;: un serveur, un nom d’utilisateur et un mot de passe. Tant qu’aucun n’est inscrit, le téléphone ne peut ni passer ni recevoir d’appels, et toutes les étapes ci-dessous l’attendent. Paramètres, rubrique Comptes.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Appuyez sur «&#xa0;Ajouter&#xa0;» en haut de cette page et renseignez le serveur, le nom d’utilisateur et le mot de passe. Le point à côté de la ligne passe au vert une fois celle-ci inscrite&#xa0;; sinon, la ligne affiche la réponse du serveur.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Passer un appel</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Un seul appel sortant confirme trois choses à la fois&#xa0;: que le compte est inscrit, que le micro utilisé est bien celui que vous vouliez, et que votre correspondant vous entend.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Tapez ou collez un numéro dans le champ en haut du téléphone — le format international complet est le plus sûr — et appuyez sur la touche verte. La fiche qui remplace le clavier permet de mettre l’appel en attente, de couper le micro, de transférer l’appel et d’y mettre fin.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Décrocher un appel</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Un appel entrant s’affiche sur une fiche qui nomme l’appelant. Quand la fenêtre n’est pas sous vos yeux, le même appel arrive sous forme de notification, avec un bouton «&#xa0;Décrocher&#xa0;».</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Rien à configurer pour cette étape. Ce qui mérite d’être réglé, c’est la façon dont le téléphone annonce un appel — une notification, la fenêtre mise au premier plan, ou rien — sur la page Apparence, sous «&#xa0;Appels entrants&#xa0;».</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Enregistrer un appel</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Un enregistrement est la matière de tout le reste de cette liste&#xa0;: il est transcrit, résumé, étiqueté et fouillé. Paramètres, rubrique Enregistrement.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Appuyez sur «&#xa0;Enregistrer&#xa0;» sur la fiche d’un appel en cours. Le premier réglage de cette page décide de ce qui se passe sans qu’on vous le demande — tous les appels, une question à chaque appel, ou seulement les lignes choisies — et le reste définit ce que l’autre partie apprend avant le début d’un enregistrement.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Activer la capture</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Les conversations menées dans Zoom, Teams ou un navigateur ne sont pas des appels de ce téléphone, mais il peut tout de même les enregistrer&#xa0;: ce que l’ordinateur diffuse sur un canal, votre micro sur l’autre. Rien d’autre sur cette page n’a d’effet tant que cette option n’est pas activée. Paramètres, rubrique Capture.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Cochez «&#xa0;Autoriser la capture du son&#xa0;». En dessous&#xa0;: si une capture démarre d’elle-même, combien de secondes précédant le début sont conservées, et quelles applications ne sont jamais enregistrées.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Capturer une conversation</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Une conversation capturée est stockée, transcrite et traitée exactement comme un appel de ce téléphone. Le son est moins bon, car il est assemblé à partir de deux périphériques du système d’exploitation au lieu d’être pris à l’intérieur d’un appel.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Lancez une réunion dans une autre application. La capture peut démarrer d’elle-même, ou attendre que vous appuyiez sur «&#xa0;Enregistrer&#xa0;» dans le bandeau sous le composeur. Pendant la capture, le bandeau affiche les deux canaux&#xa0;: vous voyez ainsi arriver chaque côté.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Nommer une conversation</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Une conversation capturée est classée sous le nom de l’application où elle a été entendue, ce qui ne dit rien de son sujet. Le nom est ce que la liste et la recherche afficheront ensuite.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Ouvrez la fenêtre des enregistrements, trouvez la conversation et appuyez sur «&#xa0;Renommer&#xa0;» sur sa ligne. Ce que vous tapez remplace le nom de l’application au lieu de s’y ajouter.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Ajouter un moteur de reconnaissance</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Un moteur de reconnaissance transforme la parole enregistrée en texte. Il peut tourner sur cette machine ou dans votre propre réseau, ce qui garde l’audio chez vous, ou être un service hébergé ailleurs. Paramètres, rubrique Transcription.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Ajoutez-en un sur cette page&#xa0;: son type, son adresse et, pour un service, une clé. «&#xa0;Tester&#xa0;» indique s’il répond avant que vous ne comptiez dessus. La langue parlée pendant les appels est un réglage à part, distinct de la langue de l’interface.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transcrire une conversation</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>La transcription est ce que lit le champ de recherche et ce qui est confié à un modèle de langage. Sans elle, un enregistrement ne peut qu’être écouté.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Ouvrez une conversation dans la fenêtre des enregistrements et appuyez sur «&#xa0;Transcrire&#xa0;», ou faites-le faire pour chaque enregistrement dès son arrivée. Cela prend des minutes plutôt que des secondes, et le bandeau au-dessus de la liste indique ce qui est en cours.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Autoriser le souffleur</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Une case décide si un souffleur peut être lancé, et rien d’autre sur cette page n’a d’effet tant qu’elle n’est pas cochée. C’est une case à part, car un souffleur envoie les paroles de l’autre partie à un moteur de reconnaissance au fil de la conversation, et il est facturé à la minute. Paramètres, rubrique Souffleur.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Cochez «&#xa0;Autoriser l’utilisation du souffleur&#xa0;». En dessous&#xa0;: quel moteur de reconnaissance écoute, quel modèle est interrogé, et ce que chacun peut dépenser par mois.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Lancer le souffleur</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Un souffleur écoute un appel en direct et écrit ce qui se dit, chaque côté dans sa propre colonne. Lorsque le prompt pose une question à un modèle, la réponse arrive à côté des paroles — c’est ce qui le rend utile pendant un entretien ou une conversation difficile.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Appuyez sur «&#xa0;Démarrer&#xa0;» dans la fenêtre du souffleur pendant un appel. Le bouton reste éteint tant qu’il manque une conversation, un moteur de reconnaissance capable d’écouter ou un prompt qui dit quoi faire de ce qu’il entend, et la fenêtre indique ce qui manque.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Un modèle de langage lit une transcription et rédige ce qui ressort de la conversation&#xa0;: un résumé, les actions à mener, les sujets abordés et tout ce qui mérite un second regard. Paramètres, rubrique Traitement.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Ajoutez un modèle comme vous avez ajouté un moteur de reconnaissance, et fixez un plafond à ses dépenses. Ce qu’on lui demande est un prompt, et les prompts fournis avec ce téléphone se trouvent sur la même page.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Traiter une transcription</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Ce qu’écrit un modèle est conservé à côté de l’enregistrement, et peut être lu, copié et exporté. C’est aussi ce qui fait qu’une longue conversation vaut encore la peine d’être ouverte un an plus tard.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Ouvrez une conversation qui a une transcription, appuyez sur le bouton IA au-dessus et choisissez un prompt — ou faites-le faire à la fin de chaque transcription. Les réponses figurent dans la même liste que la transcription.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Rechercher ce qui a été dit</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Le champ au-dessus de la liste parcourt les transcriptions ainsi que les noms et les numéros&#xa0;: un mot prononcé en mars suffit à retrouver l’appel où il a été dit.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Tapez dans le champ au-dessus de la liste. Les filtres à côté restreignent ce qui reste — par type, par période, par catégorie et par marque — et s’ajoutent à la recherche au lieu de la remplacer.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exporter un enregistrement</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Une conversation peut être exportée en fichier audio, pour la transmettre ou la garder dans un endroit que ce téléphone ne gère pas. La copie de la liste reste en place, et les règles de conservation continuent de s’y appliquer.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Ouvrez une conversation, appuyez sur «&#xa0;Sauvegarder une copie&#xa0;» dans le lecteur, puis choisissez où placer le fichier.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exporter un résumé</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Ce qu’un modèle a écrit peut être sauvegardé dans un fichier à part. C’est généralement ce que l’on transmet, plutôt que l’enregistrement.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Ouvrez la réponse voulue à côté de la transcription et appuyez sur «&#xa0;Sauvegarder sous&#xa0;». Le fichier contient le texte exactement tel qu’il apparaît à l’écran.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Démarrer avec l’ordinateur</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Un téléphone qui ne tourne pas ne sonne pas. Le démarrage automatique le lance à l’ouverture de votre session, et il peut démarrer sans fenêtre, dans la zone de notification. Paramètres, rubrique Démarrage.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Cochez «&#xa0;Démarrer le téléphone à l’ouverture de ma session&#xa0;», et la seconde case aussi s’il doit démarrer sans fenêtre. Rien d’autre n’est modifié sur l’ordinateur.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Le tenir à jour</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Le téléphone recherche une nouvelle version une fois par jour et la signale s’il y en a une. Rien n’est téléchargé ni installé sans votre accord. Paramètres, rubrique À propos.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>La case se trouve sous «&#xa0;Mises à jour&#xa0;», sur la page À propos, avec la version à côté et un bouton qui vérifie tout de suite.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Envoyer le rapport étendu</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Le rapport étendu ajoute le nombre d’appels et de captures traités par ce téléphone, et le type de standard auprès duquel il s’inscrit. Il ne contient aucun numéro, aucun nom, ni rien de ce qui a été dit. C’est ce qui nous indique quels systèmes continuer à prendre en charge. Paramètres, rubrique À propos.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Les trois niveaux figurent sur cette page, avec à côté la liste complète de ce que chacun envoie. Ce choix peut être modifié à tout moment, dans un sens comme dans l’autre.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Donnez-nous votre avis</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Ce qui ne va pas, ce qui manque et ce qui vous a gêné parvient aux personnes qui développent le téléphone. C’est le plus court chemin d’un défaut à sa correction.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Le formulaire se trouve en bas de la page À propos&#xa0;: un objet, un message et, si vous souhaitez une réponse, une adresse. La version et le type de système l’accompagnent, et le journal seulement si vous le joignez.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Activer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Le module «&#xa0;%1&#xa0;» est désactivé&#xa0;: rien dans ce groupe ne s’applique, et rien n’en est compté ci-dessus. Paramètres, rubrique Modules.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Cochez-le sur la page Modules. Il prend effet immédiatement — inutile de redémarrer le téléphone — et les étapes qu’il apporte apparaissent ici.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Aller sur le site %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n terminée</numerusform>
            <numerusform>%n terminées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n restante</numerusform>
            <numerusform>%n restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Tout est configuré. Rien ici n’attend plus rien de vous.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Appuyez sur une ligne pour lire à quoi elle sert et ouvrir l’endroit où elle se règle.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Y aller</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>En marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>En attente d’un autre module</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Dépend de lui-même</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>N’a pas démarré</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Fichier du module introuvable</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Tout ce que fait ce téléphone relève de l’un de ces modules. En désactiver un prend effet immédiatement et laisse en place ce qu’il a déjà stocké.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Un autre raccourci utilise cette combinaison.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Cliquez sur un raccourci et appuyez sur la combinaison&#xa0;; cliquer de nouveau dessus — ou appuyer sur Échap — l’efface. «&#xa0;Partout&#xa0;» prend la combinaison au reste du bureau.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Démarrer le téléphone à l’ouverture de ma session</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Démarrer réduit, sans fenêtre</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Un téléphone qui démarre avec la session reçoit les appels dès que vous vous installez.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Laisser le téléphone tourner quand la fenêtre est fermée</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Une fenêtre fermée n’est pas un téléphone raccroché&#xa0;: les appels arrivent toujours, et l’icône de la zone de notification fait revenir la fenêtre. Si vous désactivez cette option, fermer la fenêtre quitte le téléphone.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Une fenêtre fermée n’est pas un téléphone raccroché&#xa0;: les appels arrivent toujours, et le téléphone attend, réduit dans la barre des tâches. Si vous désactivez cette option, fermer la fenêtre quitte le téléphone.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Liens d’appel</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Ce téléphone ouvre les liens tel:, callto: et sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Les numéros de téléphone des pages web s’ouvrent avec %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Rien sur cet ordinateur n’ouvre les numéros de téléphone des pages web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Ouvrir les liens d’appel avec ce téléphone</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Appeler aussitôt, sans appuyer sur «&#xa0;Appeler&#xa0;»</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Un numéro cliqué arrive dans le composeur et y attend. Activez cette option pour l’appeler dès son arrivée.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu des applications</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Afficher le téléphone dans le menu des applications</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>L’entrée lance ce fichier depuis son emplacement actuel. Déplacez le fichier, et le téléphone corrige l’entrée au prochain lancement&#xa0;; supprimez-le, et votre bureau cesse de la proposer.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Quelle apparence pour le téléphone&#xa0;?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Les mêmes fenêtres dans chaque disposition — seul leur emplacement change.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Ce choix peut être modifié à tout moment dans Paramètres, rubrique Apparence.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Garder celle-ci</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Utiliser celle-ci et redémarrer</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Compacte</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Une fenêtre</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Deux fenêtres</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Zone de notification seule</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Plusieurs fenêtres</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Base de données illisible</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Repartir de zéro</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>La base de données de ce téléphone a été créée par une autre version, et celle-ci ne peut pas la lire. Il n’existe aucun moyen de la récupérer.

Repartir de zéro en crée une vide. Une base créée par une version plus récente est conservée, renommée, dans %1, pour que cette version puisse la réutiliser&#xa0;; toute autre est vidée, avec tous les contacts et tous les appels de l’historique, et cela est irréversible. Les appels eux-mêmes ne sont pas affectés.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Certains paramètres n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Le fichier de paramètres n’a pas pu être lu en entier&#xa0;: il est peut-être endommagé, ou une version plus récente du téléphone l’a écrit. Ce qui a pu être lu est utilisé, et le reste est comme sur un téléphone neuf.

Le fichier d’origine est conservé sous le nom %1 dans %2. Pour y revenir, quittez le téléphone et renommez-le settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obtenir le paquet</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>La version %1 est prête à être installée. Le téléphone redémarrera sur cette version.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>La version %1 est disponible. Cette version a été installée depuis un paquet&#xa0;: la nouvelle s’installe donc de la même manière.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>L’appel n’a pas pu être ajouté à l’historique</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Les données du téléphone n’ont pas pu être écrites, très probablement parce que le disque est plein. L’appel est gardé, avec sa durée et la façon dont il s’est terminé, et sera ajouté à l’historique dès qu’il y aura de la place.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Les paramètres n’ont pas pu être sauvegardés</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Le disque qui contient les paramètres est plein. Les modifications sont appliquées, mais pas encore sauvegardées&#xa0;: elles le seront dès qu’il y aura de la place, et seront perdues si le téléphone s’arrête avant.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Le fichier de paramètres n’a pas pu être écrit. Les modifications sont appliquées, mais pas encore sauvegardées&#xa0;: le téléphone réessaie toutes les quelques secondes, et elles seront perdues s’il s’arrête avant.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>La base de données de ce téléphone ne peut pas être lue&#xa0;: le fichier est endommagé, ou ce n’est pas une base de données.

Repartir de zéro en crée une vide à sa place&#xa0;: tous les contacts et tous les appels de l’historique disparaissent, et cela est irréversible. Les appels eux-mêmes ne sont pas affectés.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>La pile audio et SIP n’a pas démarré, ce téléphone ne peut donc pas passer d’appels&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Aucune ligne n’est encore inscrite.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Aucun compte n’est activé&#xa0;: il n’y a donc aucune ligne pour appeler.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Cette entrée n’a pas de numéro à rappeler.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Ce téléphone a déjà autant d’appels en cours qu’il peut en gérer.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Le compte depuis lequel cet appel serait parti n’existe plus.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Lettres minuscules, chiffres et traits d’union. C’est ce que tout le reste stocke&#xa0;: il ne peut plus être modifié dès qu’une conversation y fait référence.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Code&#xa0;: %1 — figé, car des conversations y font déjà référence. Le nom ci-dessus peut être modifié librement.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Ce qui est dit au modèle</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ce que cela signifie</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Envoyé mot pour mot, avant le prompt. Videz-le, et rien de ce genre n’est envoyé&#xa0;; supprimez l’entrée, et c’est le texte fourni avec le programme qui est envoyé à la place.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Cette phrase est transmise au modèle avec le nom&#xa0;: écrivez donc ce qui rendrait une réponse juste, plutôt que le nom de l’entrée.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Ce qu’une occurrence reçoit quand le modèle n’indique rien d’autre.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimée</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Une entrée supprimée n’est plus proposée ni transmise aux modèles. Les conversations qui la portent déjà continuent de l’afficher.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Cette entrée est fournie avec le programme et son nom est traduit. Si vous modifiez le texte ici, il devient le vôtre et ne suit plus la langue de l’interface.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Toujours envoyé</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Envoyé en plus, en mode Étendu</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Jamais envoyé, dans aucun mode</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>De base</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Ce qui est transmis</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Ce programme nous envoie un petit rapport sur lui-même, pour que nous sachions quelles versions et quels systèmes continuer à prendre en charge. Voici exactement ce que cela implique&#xa0;; vous pouvez le modifier quand vous le souhaitez dans Paramètres, rubrique À propos.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Lisez jusqu’au bout pour continuer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Ce que devient la réponse. Un résumé en une ligne s’affiche dans la liste des conversations à côté de l’appelant&#xa0;; une catégorie classe la conversation&#xa0;; les étiquettes et les signaux d’alerte vont dans leurs dictionnaires et dans les filtres.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forme de la réponse</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>La forme détermine ce qui est demandé au modèle et comment la réponse est affichée. La formulation de la demande est la ligne «&#xa0;%1&#xa0;» dans Dictionnaires → Instructions.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>La forme détermine ce qui est demandé au modèle et comment la réponse est affichée. Changez-la, et le même prompt revient sous forme de paragraphe, de liste ou de tableau.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Envoyer aussi</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Ajoutées après le texte propre à la forme et la phrase sur la langue, dans l’ordre de la liste. Écrivez les vôtres dans Dictionnaires → Instructions — «&#xa0;répondre brièvement&#xa0;», «&#xa0;ne jamais citer de prix&#xa0;» — et chaque prompt où vous les cochez les transmet.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Moteur de reconnaissance</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Aucun moteur de reconnaissance ici ne peut écouter une conversation en direct. Ajoutez-en un dans la rubrique Transcription et appuyez sur «&#xa0;Tester&#xa0;» — aucun ne fonctionne tant qu’il n’a pas d’adresse ou de clé.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Quand une réplique est terminée</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Six des moteurs de reconnaissance indiquent où se termine une réplique, et quatre non. Le choix «&#xa0;Le moteur de reconnaissance décide&#xa0;» se rabat sur une pause quand le moteur n’en indique pas&#xa0;: c’est donc celui qu’il faut laisser.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Reconnaître aussi mon côté</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Une seconde session sur le même moteur de reconnaissance, pour le double du prix. Vos paroles vont dans la colonne et dans ce qui est dit au modèle, mais ne sont jamais l’objet de la question.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rôle — ce qu’est le modèle</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Le prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Laissez-le vide, et rien n’est demandé à un modèle — les paroles s’affichent au fur et à mesure, et seul le moteur de reconnaissance est payant.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Vous pouvez utiliser&#xa0;: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Répondre en</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Code de langue</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Une paire nom = valeur par ligne — temperature = 0.7, par exemple. Elles priment sur celles du modèle, pour ce prompt uniquement.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Résumé en une ligne</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Actions à mener</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Signaux d’alerte</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Noms et numéros</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Une question sur l’appel</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Une demande personnalisée</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Un souffleur en direct</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Un paragraphe</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Une liste de choses à faire</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Des codes d’un dictionnaire</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Une note, avec ses raisons</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Des critères jugés un par un</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Des occurrences, avec les paroles et le moment</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Une réponse, avec ce sur quoi elle repose</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Du JSON à la structure de votre choix</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>La langue parlée</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>La langue de ce programme</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Toujours une même langue</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Numéro ou adresse</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Transférer maintenant</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Demander d’abord</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ou le confier à un appel déjà en cours</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transférer %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transférer %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Enregistrement. %1 appelle</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Enregistrement de %n conversation</numerusform>
            <numerusform>Enregistrement de %n conversations</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Capture&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 appelle</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>En attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>En communication avec %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Le téléphone est désactivé</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Aucun compte n’est configuré</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Non connecté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n ligne connectée&#xa0;; %1 ne l’est pas</numerusform>
            <numerusform>%n lignes connectées&#xa0;; %1 ne l’est pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n ligne connectée</numerusform>
            <numerusform>%n lignes connectées</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Arrêter la capture de %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Une autre application</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Composer…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Masquer le téléphone</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Afficher le téléphone</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Contacts…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Historique des appels…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Décrocher</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mettre en attente</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le micro</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reprendre l’enregistrement</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Suspendre l’enregistrement</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transférer…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Fusionner avec %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Tout fusionner</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Le téléphone tourne toujours</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Les appels arrivent toujours. Cette icône fait revenir la fenêtre, et Paramètres → Démarrage permet de désactiver ce comportement.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Ouvrir une rubrique</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Rien n’est ouvert. Choisissez une rubrique dans la liste sous le téléphone.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Rien n’est ouvert. Choisissez une rubrique avec le bouton au bout des onglets.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Rien n’est ouvert. Choisissez une rubrique dans le menu du téléphone, dans la zone de notification.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Rien n’est ouvert. Ouvrez une fenêtre avec les boutons du téléphone.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Réunion dans %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>s.o.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>passable</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Aucun modèle de langage n’est encore configuré. Ajoutez-en un dans Paramètres, rubrique Traitement.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Tous les prompts sont désactivés. Activez-en un dans Paramètres, rubrique Traitement.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>réponse</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Le modèle de langage</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 a répondu, mais pas sous la forme que demande ce prompt. Choisissez un modèle capable de répondre en JSON, dans Paramètres → Traitement.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Ce qui est revenu de %1 n’était pas une réponse de modèle de langage : son adresse mène peut-être ailleurs. Vérifiez l’adresse dans Paramètres → Traitement ; pour la plupart des services, elle se termine par /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 n’a pas répondu : %2. Vérifiez son adresse, sa clé et son modèle dans Paramètres → Traitement.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>entrant</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>sortant</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>ce téléphone</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>une autre application</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Si %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Regarder dans&#xa0;:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transcription</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>interrogation d’un modèle</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transcription en cours</numerusform>
            <numerusform>%n transcriptions en cours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n réponse en cours</numerusform>
            <numerusform>%n réponses en cours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Nécessite le module «&#xa0;%1&#xa0;», qui a échoué</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Nécessite le module «&#xa0;%1&#xa0;», qui n’est pas installé</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Nécessite le module «&#xa0;%1&#xa0;», qui ne fonctionne pas</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Il n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Il n’existe aucun module nommé «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Le souffleur est désactivé. Paramètres → Souffleur.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Aucun moteur de reconnaissance ici ne peut écouter pendant que quelqu’un parle. Paramètres → Transcription.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Il n’y a rien à lancer. Paramètres → Souffleur, puis ajoutez un assistant.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>En attente du décrochage.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 à l’écoute, %2 interrogé</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (estimation)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Le budget mensuel des modèles est épuisé. Les paroles continuent de s’afficher&#xa0;; les suggestions se sont arrêtées.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Le budget mensuel des moteurs de reconnaissance est épuisé. Ce souffleur s’est arrêté à la fin de la dernière réplique.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Le moteur de reconnaissance n’a pas commencé à écouter. Vérifiez son adresse pour le souffleur et son modèle dans Paramètres → Transcription.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Le moteur de reconnaissance indiqué par ce prompt ne peut pas écouter maintenant&#xa0;: il est désactivé, ou il ne sait pas écouter pendant que quelqu’un parle. Choisissez-en un autre sur le prompt, dans Paramètres → Souffleur.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Aucun moteur de reconnaissance ici ne peut écouter une conversation en direct. Ajoutez-en un dans Paramètres → Transcription.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>L’autre partie doit d’abord être avertie. Lancez l’enregistrement de cette conversation, ou modifiez le réglage du consentement dans Paramètres → Enregistrement.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Aucune suggestion n’est revenue cette fois. Les paroles continuent d’arriver.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Cette conversation n’est plus dans la bibliothèque. Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Ce fichier ne contient aucun son que ce téléphone sache lire. Il accepte le mp3 et le wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Une seule pièce&#xa0;: le souffleur entend donc tout comme venant de l’autre partie.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Propos</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 s manquantes]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Réponses</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>La clé de %1 n’a pas pu être conservée dans le trousseau&#xa0;: le service n’a donc pas de clé.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (sur votre propre machine)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (sur votre propre machine)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (sur votre propre machine)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>Compatible OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Compatible OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Interrogation…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>A répondu, et propose %n modèle.</numerusform>
            <numerusform>A répondu, et propose %n modèles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>A répondu. Ce moteur de reconnaissance n’a pas de modèle à choisir.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>A répondu. Il ne liste pas ses modèles — saisissez le nom.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Aucune réponse.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Conversations %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Correspondant</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Signaux d’alerte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>entrant</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>sortant</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Un code se compose de lettres minuscules, de chiffres et de traits d’union — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Une autre entrée de cette liste porte déjà ce code.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Lancement de l’application, version et langue de l’interface</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Version du système d’exploitation, paramètres régionaux, pays et fuseau horaire</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Compteurs des appels et des conversations capturées</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Éditeur et version du standard connecté, jamais son adresse</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Le nombre d’étapes de la vue d’ensemble terminées, et la disposition choisie</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Les numéros que vous avez composés ou qui vous ont appelé</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Comptes, mots de passe, ou quoi que ce soit du trousseau</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Contacts, conversations, transcriptions ou enregistrements</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Tout ce que vous avez tapé, et toute donnée privée de cet ordinateur</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Chaque installation crée pour elle-même un identifiant aléatoire, afin que les rapports d’une même copie du programme puissent être reconnus comme tels. Il n’est tiré de rien qui vous concerne, vous ou votre ordinateur, et ne désigne personne — mais comme il est durable, les rapports qui le portent peuvent être reliés entre eux. Ils sont donc pseudonymes plutôt qu’anonymes, et nous préférons le dire plutôt que de les qualifier d’anonymes à tort.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Le rapport de base repose sur un intérêt légitime&#xa0;: savoir quelles versions sont utilisées permet à un correctif d’atteindre les personnes qui en ont besoin. Tout ce qu’ajoute le rapport étendu n’y figure que parce que vous l’avez choisi, et vous pouvez changer cela ici à tout moment.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>La fin du journal, environ %1 ko, et le dernier rapport de plantage, %2 ko</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>La fin du journal, environ %1 ko</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Pas encore — l’avis n’a pas reçu de réponse.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Accepté par %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Aucun hôte ne l’a accepté.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Merci — votre message a été envoyé.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Le message n’a pas pu être envoyé pour l’instant. Rien n’est perdu — réessayez dans un petit moment.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Le moteur de reconnaissance décide</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Après une pause</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Seulement quand je le demande</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Il n’existe pas de variable {{%1}}. Celles qui existent sont listées sous le champ.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (copie)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>en direct</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Aucun moteur de reconnaissance n’est configuré, ou celui choisi est désactivé. Paramètres → Transcription.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Le son de cette conversation n’est plus là&#xa0;: il n’y a donc rien à envoyer.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Impossible de mettre cela en file d’attente. La base de données des enregistrements n’est peut-être pas accessible en écriture.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Correspondant</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Le moteur de reconnaissance</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 n’a pas pu transcrire cette conversation : %2. Vérifiez son adresse, sa clé et son modèle dans Paramètres → Transcription.</translation>
    </message>
</context>
</TS>
