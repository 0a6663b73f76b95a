<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Enregistrement de %1 — appuyez pour arrêter</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Enregistrer une conversation qui se déroule dans une autre application</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Cette version ne sait pas encore enregistrer d’autres applications sur ce système.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Activez la capture dans les Paramètres pour enregistrer une conversation qui se déroule dans une autre application.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Le téléphone utilise la carte son. La capture attend qu’elle se libère.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>En attente d’une conversation dans une autre application.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Prête. Appuyez sur «&#xa0;Enregistrer&#xa0;» quand une conversation commence.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Une autre application</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Appuyez pour renommer</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Enregistrer cette conversation</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Capture · en attente d’une conversation</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Capture · prête</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Appuyez pour renommer</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Enregistrer cette conversation</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Nommer cet enregistrement</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>C’est sous ce nom que l’enregistrement apparaît dans la liste. Il peut être modifié plus tard dans la fenêtre des enregistrements.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Une autre application</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Me demander</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>L’autre partie</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Cette version ne sait pas encore enregistrer d’autres applications sur ce système.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Autoriser la capture du son</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Me rappeler de prévenir les autres de l’enregistrement</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Lancement automatique</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Ce qui se passe quand une conversation est détectée dans une autre application. Demander ne fait rien perdre&#xa0;: les secondes précédant votre réponse sont déjà conservées.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Cette version ne sait pas encore détecter le début d’une conversation sur ce système. Les enregistrements que vous lancez vous-même fonctionnent normalement.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Tout ce que l’ordinateur diffuse est enregistré, pas seulement la conversation. Ce téléphone ne peut pas annoncer un enregistrement dans la réunion de quelqu’un d’autre&#xa0;: c’est donc à vous de le dire.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Avant le début&#xa0;: %n seconde</numerusform>
            <numerusform>Avant le début&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Secondes conservées avant le début d’un enregistrement, pour que rien ne soit perdu pendant la détection de la conversation.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Visualisation dans la fenêtre</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Visualisation en bas</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>La barre du haut bouge quand vous parlez, celle du bas quand un son est diffusé.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Applications réglées différemment</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Supprimer le réglage de %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 suivra de nouveau le réglage par défaut.</translation>
    </message>
</context>
</TS>
