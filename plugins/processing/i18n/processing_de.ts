<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Diese Antwort kopieren</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Austausch mit dem Modell kopieren</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Diese Zeile kopieren</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nichts wurde geschrieben: Die Antwort kann nur in eine Datei auf diesem Computer gespeichert werden.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>In %1 wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Antwort speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Dies löschen?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht. Das Gespräch und sein Transkript bleiben erhalten, und Sie können es erneut anfordern. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Dieses Gespräch wird gerade transkribiert.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ihre Frage</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Das Modell antwortet anhand dieses Gesprächs.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>In Arbeit…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Das Modell hat in diesem Gespräch keine Warnsignale gefunden.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Das Modell hat nichts über dieses Gespräch geschrieben.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Eine Antwort braucht zuerst ein Transkript dieses Gesprächs.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Die Antwort wurde als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Gespräche automatisch verarbeiten</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Aus: Nichts geschieht, bis Sie es im Aufnahmefenster anfordern. Ein: Die Regeln unten laufen – so wird aus einem Gespräch eine Zusammenfassung, eine Kategorie und alles Weitere, ohne dass jemand etwas drückt. Ein Modell in der Cloud berechnet jeden dieser Schritte.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Sprachmodelle</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Was ein Transkript liest und darüber schreibt. Ein Modell auf Ihrem eigenen Rechner hält jedes Gespräch im Haus und kostet nichts im Betrieb.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompts</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Was die Modelle gefragt werden. Jeder dieser Prompts wurde mit dem Programm geliefert, und jeden können Sie ändern – und wieder zurücksetzen.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Was von selbst läuft, in dieser Reihenfolge. Jede Regel greift höchstens einmal pro Gespräch.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Geldlimit, monatlich</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Token-Limit, monatlich</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Zwei Limits, in den beiden Größen, in denen sich ein Monat messen lässt. Ist eines erreicht, ruhen die Regeln bis zum Monatswechsel. Wenn Sie selbst etwas anfordern, wird das nie gestoppt.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Setzt die Prompts und die Regeln auf den Auslieferungszustand zurück. Ihre Sprachmodelle bleiben unberührt.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Noch ist nichts eingerichtet, daher kann kein Gespräch zusammengefasst oder befragt werden. Drücken Sie „Hinzufügen“, um ein Modell einzurichten.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Einige Prompts, die mit dem Programm kamen und die niemand geändert hat, sind noch in der Sprache, die das Programm sprach, als sie angelegt wurden.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>In diese Sprache bringen</translation>
    </message>
</context>
</TS>
