<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Il n’y a encore aucune ligne.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>L’enregistrement commence quand l’appel est décroché, jamais avant&#xa0;: la sonnerie et les numéros que vous composez ne figurent donc pas dans le fichier.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Consentement</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Dans de nombreux endroits — la majeure partie de l’Europe et plusieurs États américains —, enregistrer une conversation sans en avertir l’autre partie est illégal. C’est à vous d’en décider.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Le carillon fourni</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Si rien n’est choisi, le téléphone joue un court carillon.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Intervalle du bip&#xa0;: %n seconde</numerusform>
            <numerusform>Intervalle du bip&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Garder l’avertissement dans l’enregistrement</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>L’annonce et le bip sont diffusés aux personnes en ligne. Activez cette option pour qu’ils figurent aussi dans le fichier.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conférences</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Un fichier par personne</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Un appel forme un seul fichier stéréo&#xa0;: vous sur un canal et tous les autres sur l’autre. En conférence, le second canal est un mélange&#xa0;: un fichier supplémentaire par personne permet alors à la transcription de dire qui a dit quoi.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservation</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Durée de conservation</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limite de stockage</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Fichiers par personne</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Seuil d’espace disque</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Un enregistrement épinglé n’est jamais supprimé par aucun de ces réglages, et il compte tout de même dans la limite. Une heure de conversation représente environ 30 Mo.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Choisir l’annonce</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fichiers audio (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
</TS>
