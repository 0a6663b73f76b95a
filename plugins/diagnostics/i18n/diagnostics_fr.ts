<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>numérotation</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>sonnerie sortante</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>sonnerie entrante</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Aucun codec encore négocié</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · chiffré</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · charge utile émise %2, reçue %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 au total)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Inscriptions acceptées</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Inscriptions refusées</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Appels reçus</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Appels passés</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Appels décrochés</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Appels manqués</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Appels refusés</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Appels échoués</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Requêtes vers ce téléphone</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Requêtes rejetées</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks livrés</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks en échec</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks abandonnés</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Rien ici ne correspond à votre saisie.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Rien pour l’instant. Cette fenêtre est vide à chaque ouverture.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Les appels sont conservés jusqu’à la fermeture de cette fenêtre.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>de %1 via %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>vers %1 via %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n message plus ancien retiré pour alléger cette fenêtre.</numerusform>
            <numerusform>%n messages plus anciens retirés pour alléger cette fenêtre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n appel plus ancien retiré pour alléger cette fenêtre.</numerusform>
            <numerusform>%n appels plus anciens retirés pour alléger cette fenêtre.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Pas encore d’audio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>L’audio s’est arrêté&#xa0;; voici ses derniers chiffres.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Envoyés&#xa0;: %1 paquets, %2, %3 perdus</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Reçus&#xa0;: %1 paquets, %2, %3 perdus, %4 rejetés</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Gigue %1 · aller-retour %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Le chiffre des pertes à l’envoi provient du rapport de l’autre extrémité, pas du nôtre.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totaux depuis le démarrage</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Ouvrir le diagnostic</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Chaque message SIP que ce téléphone envoie ou reçoit, en temps réel, avec les statistiques audio des appels en cours. La fenêtre ne collecte que tant qu’elle est ouverte et ne garde rien après sa fermeture.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Niveau de détail du journal</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Prend effet immédiatement, y compris sur un appel déjà en cours — celui dont vous voulez la trace. Le réglage le plus détaillé consigne chaque message SIP&#xa0;; le fichier est volumineux, et les mots de passe en sont retirés avant toute écriture&#xa0;: il peut donc être joint sans risque à une demande d’assistance.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Envoyer une copie au journal du système</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Pour une machine dont les journaux sont collectés de façon centralisée. Le fichier ci-dessous est écrit dans tous les cas, et c’est lui qu’il faut joindre à une demande d’assistance.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Pour le lire</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Effacez le journal juste avant de reproduire un problème. L’effacement est définitif.</translation>
    </message>
</context>
</TS>
