<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Copier cette réponse</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Copier l’échange avec le modèle</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copier cette ligne</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Rien n’a été écrit&#xa0;: la réponse ne peut être sauvegardée que dans un fichier sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Rien n’a été écrit dans %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Sauvegarder sous…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Sauvegarder la réponse</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Supprimer ceci&#xa0;?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>La réponse «&#xa0;%1&#xa0;» sera supprimée. La conversation et sa transcription sont conservées, et vous pourrez la redemander. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Cette conversation est en cours de transcription.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Votre question</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Le modèle répond à partir de cette conversation.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Le modèle n’a relevé aucun signal d’alerte dans cette conversation.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Le modèle n’a rien écrit sur cette conversation.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Une réponse demande d’abord une transcription de cette conversation.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>La réponse a été sauvegardée sous %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Traiter les conversations automatiquement</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Désactivé, rien ne se passe tant que vous ne le demandez pas dans la fenêtre des enregistrements. Activé, les règles ci-dessous s’exécutent — c’est ce qui transforme une conversation en résumé, en catégorie et tout le reste sans que personne n’appuie sur rien. Un modèle dans le cloud facture chacune de ces opérations.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modèles de langage</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ce qui lit une transcription et écrit à son sujet. Un modèle sur votre propre machine garde chaque conversation dans vos murs et ne coûte rien à faire tourner.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompts</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ce qui est demandé aux modèles. Tous sont fournis avec le programme, et vous pouvez modifier chacun d’eux — puis le rétablir.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>désactivé</translation>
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
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ce qui s’exécute tout seul, dans cet ordre. Chaque règle se déclenche au plus une fois par conversation.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limite de dépenses, mensuelle</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limite de jetons, mensuelle</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Deux limites, dans les deux unités où se compte un mois. Dès que l’une est atteinte, les règles s’arrêtent jusqu’au mois suivant. Vos propres demandes ne sont jamais bloquées.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Remet les prompts et les règles tels qu’ils étaient fournis avec le programme. Vos modèles de langage restent intacts.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Rien n’est encore configuré : aucune conversation ne peut donc être résumée ni interrogée. Appuyez sur Ajouter pour configurer un modèle.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Certains prompts fournis avec le programme, que personne n’a modifiés, sont encore dans la langue que parlait le programme quand ils ont été remplis.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Les mettre dans cette langue</translation>
    </message>
</context>
</TS>
