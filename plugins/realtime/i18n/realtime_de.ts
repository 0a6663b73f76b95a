<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Doch nicht starten</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Zuhören beenden. Das Gesagte bleibt auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Diesem Anruf zuhören</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Vorschlag holen</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Äußerung beenden</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Äußerung hier beenden und vorschlagen, was zu sagen ist</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Äußerung hier beenden, damit die nächste sauber beginnt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Vergessen, was auf dem Bildschirm steht</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Beide Spalten mit ihren Zeiten in eine Datei schreiben</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Proben…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Einen Assistenten an einer Aufnahme statt an einem Anruf ausprobieren</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Der Souffleur wurde nicht gespeichert: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Dies kopieren</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Der neuesten folgen</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Diese nicht mehr festhalten</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Die neueste Zeile erscheint hier</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Noch nichts</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Noch keine Vorschläge</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Souffleur leeren?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Beide Spalten verschwinden, und ebenso das Gespräch, aus dem der nächste Vorschlag entstanden wäre. Was bereits zu einer Aufnahme abgelegt wurde, bleibt erhalten. Das Leeren kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Noch keine Gespräche in der Bibliothek</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Eine Datei auf diesem Computer…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Mit einer Datei proben</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Audiodateien (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Souffleur speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Der Souffleur wurde als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Aufnahme an dieser Stelle anhalten</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Aufnahme in den Souffleur einspielen</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Probe beenden</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Zurück zum Zuhören bei Anrufen</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Spracherkennung während eines laufenden Gesprächs und Vorschläge nach Ihren eigenen Anweisungen. Beides wird pro Minute berechnet.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Nutzung des Souffleurs erlauben</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Die Stimme der Gegenseite wird schon beim Sprechen an einen Spracherkenner gesendet, und das ist nicht weniger als eine Aufnahme. Wo unter „Einstellungen → Aufnahme“ verlangt wird, sie vorher zu informieren, startet ein Souffleur erst, nachdem das geschehen ist.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Der Souffleur wird gelesen, während Sie sprechen, oft aus größerem Abstand als der Rest des Telefons. Wählen Sie eine Größe, die Sie erfassen können, ohne sich zum Bildschirm vorzubeugen.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkript und Vorschläge: %n Pixel</numerusform>
            <numerusform>Transkript und Vorschläge: %n Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Neueste Zeile über den Spalten wiederholen</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Die neueste Zeile bleibt über den Spalten im Blick, groß genug, um sie auf einen Blick zu lesen. Ziehen Sie den Trenner darunter, um sie höher zu machen. Drücken Sie auf eine beliebige Zeile, um sie dort festzuhalten; drücken Sie auf die neueste, um wieder zu folgen.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Die wiederholte Zeile: %n Pixel</numerusform>
            <numerusform>Die wiederholte Zeile: %n Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Jeder Assistent hört einem Gespräch zu, während es läuft, und schreibt etwas in das Fenster des Souffleurs: die Worte, wie sie gesagt werden, eine Übersetzung davon oder einen Vorschlag, was als Nächstes zu sagen ist. Welchen Sie ausführen, wählen Sie beim Start eines Souffleurs.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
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
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Setzt die Prompts und die Regeln auf den Auslieferungszustand zurück. Ihre Sprachmodelle bleiben unberührt.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Getrennt von dem, was die Regeln für beendete Gespräche ausgeben dürfen. Ein Monat voller Zusammenfassungen darf einen Souffleur nicht mitten in einem Gespräch verstummen lassen.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Spracherkenner, pro Monat</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Ist sie erreicht, hält ein laufender Souffleur am Ende der aktuellen Äußerung an – nie mitten im Wort. Leer bedeutet keine Obergrenze.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modelle, pro Monat</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Ist sie erreicht, endet das Soufflieren, und die Untertitel laufen weiter – was schon für sich nützlich ist. Leer bedeutet keine Obergrenze.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Spracherkenner werden unter „Transkription“ hinzugefügt, Modelle unter „Verarbeitung“. Ein Souffleur wird angeboten, sobald ein Spracherkenner und ein Modell gewählt und getestet sind – keiner funktioniert, bevor er eine Adresse oder einen Schlüssel hat.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · etwa %n Äußerung</numerusform>
            <numerusform>%1 · etwa %n Äußerungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Alle Vorschläge kopieren</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Ganzes Transkript kopieren</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>– %1 s fehlen –</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Diesen Vorschlag kopieren</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Diese Zeile kopieren</translation>
    </message>
</context>
</TS>
