<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Sauvegardé — tapez pour le remplacer</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Le http simple ne va que vers cet ordinateur. Pour envoyer vers une autre machine, l’adresse doit commencer par https&#xa0;; tant que ce n’est pas le cas, rien n’est envoyé, ni la valeur de l’en-tête.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>C’est le contrôle local du téléphone lui-même. Rien ne lui est envoyé.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Ce téléphone ne peut pas envoyer à cette adresse.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informer un autre système des appels</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Une requête est envoyée pour chaque événement coché ci-dessous.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adresse, par exemple %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Gabarit de requête</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Inconnu de ce téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Par exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Vous pouvez utiliser&#xa0;: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nom de l’en-tête</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valeur de l’en-tête</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Envoyer un événement de test</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Envoie un événement pour un appel qui n’a jamais eu lieu.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Contrôle local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Laisser d’autres programmes de cet ordinateur piloter le téléphone</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Une petite interface web qui ne répond qu’à cet ordinateur — rien sur le réseau ne peut l’atteindre. Sans jeton ci-dessous, elle ne répond qu’avec ses compteurs. Avec un jeton, un programme qui le présente peut lire, piloter les appels et modifier ce qui est stocké&#xa0;: quiconque peut lancer un programme ici et connaît le jeton peut décrocher votre téléphone.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Ouvrir la page de l’API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>L’adresse répond par la liste de tout ce qu’elle propose, en anglais, avec des liens à suivre depuis un navigateur.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Retirer la valeur de l’en-tête&#xa0;?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>La valeur sauvegardée est retirée de l’endroit où ce téléphone la conservait, et les webhooks partent sans elle. Le retrait est définitif.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Retirer le jeton&#xa0;?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Le jeton sauvegardé est retiré de l’endroit où ce téléphone le conservait. Sans lui, l’interface ne répond qu’avec ses compteurs&#xa0;: rien ne peut lire ni piloter les appels par son biais tant qu’un jeton n’est pas de nouveau sauvegardé. Le retrait est définitif.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Le trousseau est verrouillé : la valeur de l’en-tête conservée pour l’ancienne adresse ne peut pas encore être effacée. Les événements continuent d’aller à l’ancienne adresse jusqu’à ce qu’elle puisse l’être.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Remis : le destinataire a répondu %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Non remis : le destinataire a répondu %1. Vérifiez l’adresse et l’en-tête qu’il attend.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Non remis : personne n’a répondu à cette adresse. Vérifiez-la, et que le destinataire est en marche.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>L’événement de test n’a pas été envoyé. Vérifiez l’adresse ci-dessus.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Créer un jeton aléatoire</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Un jeton doit compter au moins 16 caractères ; celui-ci n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Un jeton aléatoire a été enregistré et copié dans le presse-papiers.</translation>
    </message>
</context>
</TS>
