<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Décrocher</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attente</translation>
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
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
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
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Appeler depuis %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>«&#xa0;Ne pas déranger&#xa0;» est activé — tous les appels entrants sont refusés. Cliquez pour le désactiver.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne pas déranger&#xa0;: refuser tous les appels entrants</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>À l’écoute</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Enregistrer cet appel&#xa0;?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Pas celui-ci</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Transféré par %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>%1 sonne…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Transfert vers %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vous a mis en attente</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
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
        <source>Answer</source>
        <translation>Décrocher</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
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
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Tout raccrocher</translation>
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
        <source>Hide keypad</source>
        <translation>Masquer le clavier</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Pas pendant que l’appel est en attente.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Continuer d’essayer</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Arrêter d’essayer</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Les touches ne sont transmises nulle part tant que votre correspondant vous met en attente.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Votre micro est coupé.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Récupérer</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Mettre en attente et décrocher</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Terminer et décrocher</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>En communication avec %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Effacer le numéro</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Afficher les derniers appels</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Masquer les derniers appels</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Masquer les touches de numérotation</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Afficher les touches de numérotation</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Aucun périphérique audio n’a pu être ouvert&#xa0;: les appels sont muets ici.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Nouvel essai sous peu.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ce téléphone n’est pas encore configuré. Ouvrez les Paramètres pour ajouter votre compte.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Appeler depuis %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>«&#xa0;Ne pas déranger&#xa0;» est activé — tous les appels entrants sont refusés. Cliquez pour le désactiver.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne pas déranger&#xa0;: refuser tous les appels entrants</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Le téléphone se connecte dès qu’un réseau est disponible.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Manqués</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Refusés</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Entrants</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Sortants</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tous les appels</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Manqué</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Occupé ou refusé</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Décroché ailleurs</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Non abouti</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Décroché par le standard</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Décroché automatiquement</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Hier à %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentative</numerusform>
            <numerusform>%n tentatives</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — cette ligne n’existe plus&#xa0;; l’appel part sur la ligne actuelle</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>L’historique des appels ne peut pas être ouvert&#xa0;: les appels récents ne peuvent donc pas être affichés. Le téléphone fonctionne normalement.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Aucun appel ne correspond à votre saisie.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Aucun appel de ce type pour l’instant.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Aucun appel pour l’instant. Chaque appel que vous passez ou recevez figurera ici.</translation>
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
        <source>Show earlier calls</source>
        <translation>Afficher les appels précédents</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Écouter l’enregistrement</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Supprimer cet appel</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Supprimer cet appel&#xa0;?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>L’appel avec %1 quitte l’historique, sans retour possible. Son enregistrement, s’il existe, reste dans la bibliothèque.</translation>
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
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Aucun compte pour l’instant. Ajoutez celui que votre fournisseur ou votre administrateur vous a donné.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Utiliser ce compte</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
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
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Aucun périphérique audio n’a pu être ouvert sur cet ordinateur&#xa0;: les appels sont donc muets, rien de ce que vous dites n’est transmis et vous n’entendez rien de votre correspondant. Branchez-en un et redémarrez le téléphone.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Le microphone du système est utilisé jusqu’à ce que celui-ci soit rebranché.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Dites quelque chose — cet indicateur bouge quand le microphone vous entend.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Pas pendant un appel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Les haut-parleurs du système sont utilisés jusqu’à ce que ceux-ci soient rebranchés</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Sonner avec un son de votre choix</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Choisir une sonnerie</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Fichiers audio (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Comme les haut-parleurs</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>La sonnerie passe par vos haut-parleurs jusqu’à ce que ce périphérique soit rebranché.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Autres sons</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Les tonalités d’un numéro occupé, d’un appel terminé et d’un appel décroché à votre place.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Toute modification prend effet immédiatement, pendant un appel comme en dehors.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Revenir aux périphériques du système, à la sonnerie d’origine du téléphone et aux volumes de départ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formats audio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Proposés dans cet ordre. L’autre extrémité choisit parmi ce que vous proposez.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>large bande</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Ils sont négociés au début d’un appel&#xa0;: une modification s’applique donc à partir de votre prochain appel.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Double appel</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Ce qui se passe quand quelqu’un appelle alors que vous êtes déjà en communication. Un appel d’interphone de votre propre standard passe toujours — c’est ainsi qu’un appel lancé depuis un panneau CTI parvient à ce téléphone.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Rappel automatique</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Quand un appel n’aboutit pas, la fiche propose de recomposer le numéro jusqu’à ce qu’il aboutisse.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Attente entre les tentatives&#xa0;: %n seconde</numerusform>
            <numerusform>Attente entre les tentatives&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Abandonner après&#xa0;: %n minute</numerusform>
            <numerusform>Abandonner après&#xa0;: %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Un journal d’appels fait foi&#xa0;: rien n’en est retiré, sauf si vous le demandez ici.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Durée de conservation</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Effacer l’historique des appels</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Supprime tous les appels d’un coup, quelle que soit la durée indiquée ci-dessus.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Effacer l’historique des appels&#xa0;?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Tous les appels sont supprimés. Rien d’autre n’est touché.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contacts et appels</translation>
    </message>
</context>
</TS>
