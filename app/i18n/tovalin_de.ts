<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Das Telefon konnte nicht starten.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Die vollständigen Angaben stehen in %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Kurz gesagt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Erwähnt</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Warnsignale</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Nur wenn alle diese Bedingungen zutreffen</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Welche</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Wie viele</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Diese Bedingung löschen</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Bedingung hinzufügen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkribieren</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>ein Modell fragen</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>ein Schlagwort vergeben</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>anhalten und keine weiteren Regeln ausführen</translation>
    </message>
    <message>
        <source>is</source>
        <translation>ist</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>ist nicht</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>ist mindestens</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>ist höchstens</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>die Kategorie</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>die Schlagwörter</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>die Warnsignale</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>die Richtung</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>das Konto</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>die Länge in Sekunden</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>die Nummer</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>die gesprochene Sprache</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>die Stunde des Beginns</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>die Herkunft</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Eingehender Anruf · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Sagen Sie den anderen, dass Sie aufnehmen. Dieses Telefon kann es nicht für Sie ansagen.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Wird verbunden…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Wird getrennt…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>klingelt</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>im Gespräch</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>die Leitung ist nicht registriert</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>Telefonanlage wird gefragt</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>die Telefonanlage kennt diese Nummer nicht</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>die Telefonanlage meldet diese Leitung nicht</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>keine Antwort von der Telefonanlage</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Der Server hat diesen Benutzernamen oder dieses Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Der Server hat dieses Konto abgewiesen. Prüfen Sie das Passwort und ob sich das Konto von hier aus registrieren darf.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Der Server kennt dieses Konto nicht.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Der Server war nicht erreichbar. Prüfen Sie die Adresse, den Port und Ihr Netzwerk.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Diese Serveradresse wurde nicht gefunden. Prüfen Sie sie auf Tippfehler.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Der Server ist vorübergehend nicht verfügbar.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden. Hat der Administrator des Servers es selbst erstellt, entfernen Sie in den Servereinstellungen das Häkchen bei „Zertifikat überprüfen“.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Etwas in diesen Einstellungen ist nicht gültig.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Das Passwort für dieses Konto konnte nicht aus dem Schlüsselbund gelesen werden. Entsperren Sie ihn und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Der Server hat die Verbindung aus unbekanntem Grund abgewiesen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (und %n weiteres Konto)</numerusform>
            <numerusform>%1: %2 (und %n weitere Konten)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Leitung %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Wird angerufen…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Klingelt…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Gegenseite hält</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>In Konferenz</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Im Gespräch</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Weiterverbunden</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Besetzt</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Anderswo angenommen</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Nummer hier unbekannt</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Kein gemeinsames Audioformat</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Der Server konnte den Anruf nicht verbinden</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Kein Mikrofon oder Lautsprecher</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Kam nicht zustande</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Anruf beendet</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 ist besetzt. Sie sind wieder im Gespräch.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 gibt es nicht. Sie sind wieder im Gespräch.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 hat sich nicht gemeldet. Sie sind wieder im Gespräch.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Ihr Server hat nie gemeldet, was aus dieser Weiterverbindung wurde – ein Fehler auf seiner Seite. Der Anruf ist wieder bei Ihnen, und die Weiterverbindung kann trotzdem noch zustande kommen.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Die Weiterverbindung kam nicht zustande. Sie sind wieder im Gespräch.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>wartet auf die Leitung</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>nächster Versuch in %n Sekunde</numerusform>
            <numerusform>nächster Versuch in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Versuch %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Warten, bis der Schlüsselbund entsperrt ist</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Ein Gespräch ist zu hören</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Diese Anwendung immer aufnehmen</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Der Anruf wird über das Banner angenommen und über den Infobereich gesteuert.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Der Anruf wird in der Leiste am Bildschirmrand angenommen und gesteuert.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Der Anruf wird im Fenster des Telefons angenommen und gesteuert.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Anruf in %n s…</numerusform>
            <numerusform>Anruf in %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Nicht stören – eingehende Anrufe werden abgewiesen</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>„%1“ ist kein Limit, das hier gelten kann. Geben Sie eine Zahl über 0 ein oder lassen Sie das Feld für kein Limit leer; das Limit bleibt, wie es war.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Zum Menü hinzufügen?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Dieses Telefon ist eine einzelne Datei, und eine Arbeitsumgebung startet es nicht per Doppelklick. Mit einem Eintrag im Anwendungsmenü finden Sie es dort, wo Sie auch Ihre anderen Programme finden.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Sie können das später in den Einstellungen unter „Programmstart“ ändern.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Der Pfad ist in der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>In diesem Monat wurde noch nichts verarbeitet.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Das Limit ist erreicht, daher ruhen die Regeln bis zum Monatswechsel. Sie können aber weiterhin selbst etwas anfordern.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Hauptfenster, Einstellungen, Symbole usw.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Die Tasten neben dem Wählfeld und ihre Lampen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Mitschnitt</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Ein Gespräch aufnehmen, das in einer anderen Anwendung stattfindet</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Der SIP-Trace, die Medienstatistik und die Zähler</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Das Adressbuch</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Die lokale API und Webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Medienspeicher</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Die Bibliothek der Gespräche und wie lange sie aufbewahrt werden</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompts und die Regeln, die sie auslösen</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Souffleur</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Einem laufenden Gespräch zuhören und Vorschläge machen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Anrufe aufnehmen und die Gegenseite darüber informieren</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, Konten, Anrufe, das Wählfeld und der Anrufverlauf</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Die Datenbank, die als lokaler Speicher dient</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Kataloge</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategorien, Schlagwörter und Warnsignale – die Codes, auf die sich alles andere bezieht</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Spracherkenner, die Warteschlange, die sie antreibt, und die Transkripte, die sie erstellen</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Browser-Oberfläche</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Einige Funktionen in einem lokalen Browser</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>In diesem Fenster gibt es kein Wählfeld. Das Modul, das es anzeigt, ist ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Adresse für Transkripte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Adresse für den Souffleur</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Leer wird aus der Adresse daneben abgeleitet.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Ein Souffleur braucht hier einen Eintrag.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modell für Transkripte</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Dieses Modell liefert die Wörter ohne Zeitangaben: Das Transkript ist lesbar, aber nicht in Zeilen gegliedert, und beim Abspielen wird nichts hervorgehoben.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modell für den Souffleur</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Leer sendet keinen Modellnamen. Dieser Anbieter veröffentlicht %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Leer sendet keinen Modellnamen.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Standard für Transkripte</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Als Standard verwenden</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Standard für den Souffleur</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Erweiterte Einstellungen ausblenden</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Antwortlimit</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Kontextlimit</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Gleichzeitige Anfragen</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Upload-Limit</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Längenlimit</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pause zwischen Redebeiträgen</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Genauigkeitsstufe</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>JSON als Parameter anfordern</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Zeitpunkt jedes Wortes anfordern</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Beide Seiten getrennt senden</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Sprecher erkennen lassen</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Zahlen als Ziffern schreiben</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Adresse für Operationen</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Äußerung beenden nach</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Kurze Äußerungen zusammenfassen innerhalb von</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Längste Äußerung</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Wie stark das Modell seine Formulierungen variieren darf. Null ergibt für dasselbe Gespräch jedes Mal dieselbe Antwort – das, was eine Zusammenfassung braucht, die jemand nachprüfen könnte. Lassen Sie das Feld leer für ein Modell, das keinen Wert annimmt.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Das Höchste, was das Modell in einer Antwort schreiben darf. Lassen Sie das Feld leer für ein Modell, das selbst entscheiden soll.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Das Höchste, was das Modell in einer Antwort schreiben darf. Dieser Anbieter verlangt den Wert, daher kann das Feld nicht leer bleiben.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Wie viel das Modell nach Einschätzung dieses Telefons auf einmal lesen kann. Dem Modell wird nichts davon mitgeteilt: Auf diese Größe wird ein langes Gespräch zusammengefasst.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Wie viele Anfragen dieses Telefon gleichzeitig laufen lässt.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Die größte Datei, die dieses Telefon sendet, in Bytes. Eine größere Aufnahme wird vor dem Hochladen abgewiesen statt danach.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Die längste Aufnahme, die dieses Telefon sendet, in Sekunden. Null überlässt es diesem Telefon, den Wert zu ermitteln: Manche Modelle nennen ein eigenes Limit, und eine längere Aufnahme wird in Teilen hochgeladen.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Dieser Wert gehört dem Telefon selbst. Ein Spracherkenner, der Wörter mit je einem Sprecher, aber ohne Redebeiträge liefert, lässt offen, wie lange eine Stille dauern muss, um einen Redebeitrag zu beenden – und genau das ist dieser Wert, in Millisekunden.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Die eigene Bezeichnung des Anbieters dafür, wie gründlich gearbeitet wird. Lassen Sie das Feld leer, um die Einstellung des Kontos zu verwenden.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Damit folgt das Transkript dem Ton. Ohne sie ist eine Zeile zwar lesbar, aber beim Abspielen wird nichts hervorgehoben.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Ein hier aufgenommener Anruf hat die beiden Personen auf zwei Kanälen, und nur wenn sie getrennt bleiben, weiß der Spracherkenner, wer was gesagt hat. Schalten Sie dies für einen Server aus, der es zu können behauptet, aber nicht kann.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Wer welche Zeile gesagt hat. Wo die beiden Seiten bereits als zwei Kanäle ankommen, benennt dies die Personen innerhalb eines Kanals.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Beträge, Daten und Telefonnummern kommen so zurück, wie man sie schreibt, statt ausgeschrieben, wie sie gesprochen wurden. Schalten Sie dies aus, um jedes Wort so zu behalten, wie es gesagt wurde.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Nur für ein IAM-Token eines persönlichen Kontos, das zu keinem Ordner gehört. Der API-Schlüssel eines Dienstkontos enthält seinen Ordner bereits, daher kann dieses Feld leer bleiben. Ist es gesetzt, wird ein Modellname ohne Ordner um diesen ergänzt.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Wo eine übergebene Erkennung abgefragt wird, bis sie fertig ist. Die Adresse von Yandex, sofern Ihre Installation keine andere hat.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Nach so langer Zeit ohne neue Wörter beendet der Souffleur die Äußerung: die einzige Grenze bei einem Spracherkenner, der selbst keine setzt, und eine Absicherung bei einem, der sie setzt und dann aufhört. Leer verwendet den kürzeren Standardwert des Souffleurs.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Manche Spracherkenner zerlegen einen Satz in mehrere kurze Äußerungen. Eine kurze Äußerung wartet so lange ab, ob die nächste dazugehört, und dann werden beide als eine angezeigt. Leer zeigt jede an, sobald sie ankommt.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Ein Spracherkenner, der seine Sätze selbst abgrenzt, kann mehrere Minuten einer Besprechung zusammenziehen. Ab so vielen Wörtern beendet der Souffleur die Äußerung bei der nächsten Pause. Leer wartet auf den Spracherkenner, so lange es dauert.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 unterstützt dies nicht, daher wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Ein zweibuchstabiger Sprachcode nach ISO 639-1. Bleibt das Feld leer, entscheidet der Spracherkenner – das ist richtig, sofern Ihre Anrufe nicht in einer Sprache geführt werden, die er immer wieder falsch versteht.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Zusätze</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ein Name = Wert pro Zeile – etwa top_p = 0.9 –, unverändert an das Modell übergeben. Lassen Sie das Feld leer, sofern der verwendete Server nichts dokumentiert.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ein Name = Wert pro Zeile – etwa vad_filter = true –, unverändert an den Spracherkenner übergeben. Lassen Sie das Feld leer, sofern der verwendete Server nichts dokumentiert.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Wartezeit, Minuten</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Bleibt das Feld leer, wird die Wartezeit aus der Länge jeder Aufnahme berechnet – so sollte es fast jede Installation halten. Setzen Sie einen Wert, wenn Sie wissen, dass Ihr eigener Rechner langsamer ist.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Preis pro Minute</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Was dieser Spracherkenner für eine Minute Live-Audio berechnet, laut seiner eigenen Preisliste. Der Souffleur zeigt, was eine Sitzung gekostet hat, und hält bei der monatlichen Obergrenze an, die Sie unter „Souffleur“ festlegen; ohne Eintrag hier sagt er, dass der Betrag geschätzt ist, statt einen anzuzeigen.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Preis Eingabe, pro Million</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Preis Ausgabe, pro Million</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Lassen Sie diese Felder für ein Modell auf Ihrem eigenen Rechner leer: Es kostet nichts im Betrieb, und die Kosten dieses Monats sagen das auch. Die Preise sind die des Anbieters – übernehmen Sie sie aus seiner Preisliste.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Diesen Monat: %1 Tokens in %n Anfrage, kostenlos.</numerusform>
            <numerusform>Diesen Monat: %1 Tokens in %n Anfragen, kostenlos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Diesen Monat: %1 in %n Anfrage.</numerusform>
            <numerusform>Diesen Monat: %1 in %n Anfragen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 ruft an. Beim Beenden wird der Anruf abgelehnt.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Sie telefonieren mit %1. Beim Beenden wird aufgelegt.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>%1 wird mitgeschnitten. Beim Beenden wird die Aufnahme gestoppt.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Telefon beenden?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Noch nicht verbunden, daher konnte dieser Anruf nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Es ist keine Leitung eingeschaltet, von der aus angerufen werden kann.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Auf dieser Taste liegt keine Nummer.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Es laufen bereits so viele Anrufe, wie dieses Telefon führen kann.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Dieser Anruf konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Der Datenträger ist voll: Die Aufnahme wurde gestoppt. Was aufgenommen wurde, bleibt in der Bibliothek.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Die Aufnahme ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Keine Aufnahme: Auf dem Datenträger sind %1 frei, und eine Aufnahme braucht mehr als %2. Geben Sie Platz frei oder senken Sie den Mindestplatz auf dem Datenträger in den Einstellungen.</translation>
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
        <translation>Nummer kopieren</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Anrufverlauf</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Anrufe und ihre Steuerung</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Ein neuer Anruf</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Ein Anruf endet</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Ein Anruf ändert seinen Zustand</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Diese Version hat keine Update-Adresse und fragt daher nie nach. Die auf der Website veröffentlichten Versionen haben eine.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Wird gesucht…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Sie haben die neueste Version.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Version %1 ist verfügbar. Heruntergeladen wird erst, wenn Sie es veranlassen.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Version %1 ist verfügbar. Diese Kopie wurde über ein Paket installiert, daher wird auch die neue auf diesem Weg installiert.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Version %1 wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Version %1 ist bereit. Das Telefon wird geschlossen und neu gestartet.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Kein Update-Server hat geantwortet.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Noch nicht geprüft.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentation: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>So können wir den besten Update-Server wählen, und es öffnet den Weg zu Sprachmodellen und Spracherkennung, die in Ihrem Land betrieben werden.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Dieser Computer ist online, die Server selbst waren also nicht erreichbar. Es kann helfen, oben anzugeben, in welchem Land sich dieses Telefon befindet: Vielleicht gibt es einen näher gelegenen.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Zuletzt geprüft: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Paket holen</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Die neue Version ist heruntergeladen. Die Installation startet das Telefon neu, daher wartet sie auf Sie: Drücken Sie die Schaltfläche oben, wenn gerade nichts läuft.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Was sich geändert hat</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Einmal am Tag und kurz nach dem Start des Telefons. Es fragt einen Server nach einer kleinen Datei; ohne Ihre Zustimmung wird nichts heruntergeladen oder installiert.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Bericht wird gesendet…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Telemetrie jetzt senden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Adresse für eine Antwort</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Beide Angaben sind freiwillig. Ohne Adresse können wir nicht antworten.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Protokoll anhängen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Jede Komponente wird unter der daneben genannten Lizenz verwendet. Bietet eine Komponente mehrere an, ist die genannte die gewählte.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Jede Anordnung enthält dieselben Fenster; der Unterschied ist, wo sie stehen. Zum Wechseln wird das Telefon geschlossen und wieder geöffnet.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Übernehmen und Telefon neu starten</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Nicht während eines Anrufs.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Anordnung ändern?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Das Telefon wird geschlossen und in der Anordnung „%1“ wieder geöffnet. Nichts von Ihren Einstellungen geht verloren.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Die Leiste steht am oberen Rand dieses Bildschirms.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Nur die Oberfläche. Welche Sprache in einem Anruf gesprochen wird, ist eine eigene Einstellung und gehört zu den Transkripten.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Beides wirkt sofort, während eines Anrufs ebenso wie außerhalb.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Die Bilder auf den Anruftasten. Eine Geschmacksfrage: Beide Strichstärken sind dieselben Zeichnungen, und die Größe ändert, wie groß sie gezeichnet werden, nicht welche Zeichnung verwendet wird.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Anrufkarte</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Die Karte kann zeigen, was sie hört, in beide Richtungen.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Nur wenn das Telefon nicht ohnehin im Vordergrund ist. Klingelton und Farbe des Symbols gehören zum Telefon, nicht zur Benachrichtigung, und kommen unabhängig von dieser Einstellung.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Nach einem Anruf</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Ein beendeter Anruf verschwindet sofort, und das Tastenfeld kommt gleich zurück.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Ein beendeter Anruf bleibt %n Sekunde lang sichtbar, lange genug, um zu lesen, wie er endete, dann kommt das Tastenfeld zurück.</numerusform>
            <numerusform>Ein beendeter Anruf bleibt %n Sekunden lang sichtbar, lange genug, um zu lesen, wie er endete, dann kommt das Tastenfeld zurück.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Servereinstellungen ausblenden</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Servereinstellungen</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Authentifizierungsbenutzer</translation>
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
        <translation>Zertifikat überprüfen</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Entfernen Sie das Häkchen nur bei einem Server, dessen Administrator das Zertifikat selbst erstellt hat. Die Verbindung bleibt verschlüsselt, aber jeder zwischen Ihnen und dem Server könnte sich als dieser ausgeben.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Anrufverschlüsselung</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Verschlüsselt den Ton der Anrufe dieses Kontos (SRTP). „Erforderlich“ lehnt einen Anruf ab, den der Server nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Outbound-Proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Neu registrieren, Sekunden</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tastentöne</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Anrufannahme</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Automatisch annehmen</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Vorher klingeln, Sekunden</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Zwischen 1 und %1 Sekunden. Lassen Sie die Verzögerung leer, um sofort ohne Klingeln anzunehmen. Ein Anruf, der eintrifft, während Sie bereits telefonieren, klingelt immer und wartet auf Sie.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Dieses Konto löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht und sein Passwort von dort entfernt, wo dieses Telefon es aufbewahrt hat. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Neu beginnen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Jede Kategorie, jedes Schlagwort, jedes Warnsignal und jede Anweisung verschwindet – die selbst geschriebenen ebenso wie die geänderten –, und die mitgelieferten treten an ihre Stelle. Worunter Ihre Gespräche bereits abgelegt, verschlagwortet und markiert sind, bleibt unberührt, doch ein Code, den Sie hinzugefügt hatten, steht nicht mehr in den Listen. Das Wiederherstellen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Gespräche tragen bereits %1, daher wird der Eintrag ausgeblendet statt verworfen: Er wird nicht mehr angeboten und nicht mehr an die Modelle gegeben, und die Gespräche, die ihn tragen, zeigen ihn weiterhin. Schalten Sie „Gelöschte anzeigen“ ein, um ihn wiederzufinden.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht. Noch verweist nichts darauf, daher ändert sich sonst nichts. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Jeder Prompt und jede Regel verschwindet – die selbst geschriebenen ebenso wie die geänderten –, und die mitgelieferten treten an ihre Stelle. Ihre Sprachmodelle, Ihre Kataloge und alles, was die Modelle bereits geschrieben haben, bleiben unberührt. Das Wiederherstellen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Anzeigen, ob diese Leitung besetzt ist</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Wählen Sie zuerst eine Leitung: Das Telefon fragt die Telefonanlage dieser Leitung nach dieser Nummer und muss daher wissen, welche es ist.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Diese Taste löschen?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Die Taste und was sie beobachtet werden gelöscht. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Protokoll leeren?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Alles bisher Aufgezeichnete verschwindet und lässt sich nicht zurückholen. Vor dem Nachstellen eines Problems geleert, wird die Datei lesbar; danach geleert, sind die Beweise weg.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>%1 ausschalten?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Diese brauchen es und werden mit ausgeschaltet: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Diese laufen weiter und können ohne es weniger: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Was sie bereits gespeichert haben, bleibt, wo es ist. Schalten Sie sie wieder ein, ist es wieder da.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Diesen Prompt löschen?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht. Er wurde mit dem Programm geliefert und kommt nicht zurück – wenn er nur nicht im Weg sein soll, schalten Sie ihn stattdessen aus. Was er bereits geschrieben hat, bleibt erhalten. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht. Was er bereits geschrieben hat, bleibt erhalten. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Diesen Spracherkenner löschen?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Dieses Modell löschen?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht und sein Schlüssel von dort entfernt, wo dieses Telefon ihn aufbewahrt hat. Transkripte, die er erstellt hat, bleiben erhalten. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht und sein Schlüssel von dort entfernt, wo dieses Telefon ihn aufbewahrt hat. Was es bereits geschrieben hat, bleibt erhalten. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Diese Regel löschen?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht. Sie wurde mit dem Programm geliefert und kommt nicht zurück – wenn sie nur nicht mehr wirken soll, schalten Sie sie stattdessen aus. Gespräche, auf die sie bereits angewendet wurde, behalten das Ergebnis. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht. Gespräche, auf die sie bereits angewendet wurde, behalten das Ergebnis. Das Löschen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Rückgängig machen</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Wird im Schlüsselbund dieses Computers aufbewahrt, nie in einer Einstellungsdatei.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Diese Arbeitsumgebung bietet keinen Schlüsselbund, daher wird die Eingabe in einer verschlüsselten Datei auf diesem Computer aufbewahrt. Ein anderer Rechner oder eine andere Installation kann sie nicht lesen – ein Schlüsselbund wäre trotzdem sicherer, denn er lässt sich sperren.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher kann nichts gespeichert werden. Entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Was dieser Computer aufbewahrt hat, ist nicht lesbar: Es wurde von einer anderen Installation geschrieben. Geben Sie es erneut ein, um es neu zu speichern.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Auf diesem Computer gibt es keinen Ort zum Aufbewahren, daher kann nichts gespeichert werden. Sie müssen die Eingabe jedes Mal wiederholen.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Halten oder fortsetzen</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Telefon ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Telefon in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Ein Banner beim Infobereich</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Eindringlich</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 ist nicht mehr vorhanden, daher klingelt das Telefon mit seinem eigenen Ton. Wählen Sie die Datei erneut oder einen der fünf Töne.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 ist ein Ordner und kein Ton.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 lässt sich nicht lesen – prüfen Sie, wer die Datei öffnen darf.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 ist keine WAV-Datei. Das Telefon spielt WAV ab; eine MP3- oder M4A-Datei muss vorher umgewandelt werden.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 ist eine WAV-Datei, die das Telefon nicht abspielen kann. Es spielt WAV mit 16 Bit oder in Telefonqualität, mono oder stereo, mit beliebiger Abtastrate.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 enthält keinen Ton.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Diese Sitzung der Arbeitsumgebung erlaubt keiner Anwendung, eine Taste für sich zu beanspruchen, daher funktioniert dies nur, solange das Telefon den Fokus hat.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Eine andere Anwendung belegt diese Kombination bereits. Wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Diese Tastatur hat keine solche Taste.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Halten Sie zusätzlich Ctrl, Alt oder Super gedrückt – eine Taste allein könnten Sie sonst nicht mehr tippen.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Diese Kombination kann diese Tastatur nicht erzeugen.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Besetzt melden</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Zweiten Anruf klingeln lassen</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Bei jedem Anruf fragen</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Jeden Anruf</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Ausgewählte Leitungen</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Eine Ansage</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Alle paar Sekunden ein Ton</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Ich habe ihre Einwilligung</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Gar nichts</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Zwei Pegel</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Laufende Balken</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Lichtkranz</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Säulen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Nur Fehler</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fehler und Warnungen</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Das Übliche</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Alles, mit SIP-Nachrichten</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Wie auf diesem Computer</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Wenn der Server es unterstützt</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Dieses Konto braucht einen Benutzernamen.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Dieses Konto braucht eine Serveradresse.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Ein Port ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Neu registriert wird in Abständen zwischen 30 Sekunden und 24 Stunden.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Zeilenumbrüche, Tabulatoren und andere Steuerzeichen können nicht in ein Konto aufgenommen werden.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Audiostream</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Als SIP-INFO-Nachrichten</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Im Audiostream (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Wird getrennt, wenn der Anruf darauf endet</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n Kanal</numerusform>
            <numerusform>%1 · %2 kHz · %n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n Änderung wird wirksam, wenn Ihre Anrufe beendet sind.</numerusform>
            <numerusform>%n Änderungen werden wirksam, wenn Ihre Anrufe beendet sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n Änderung gilt ab Ihrem nächsten Anruf.</numerusform>
            <numerusform>%n Änderungen gelten ab Ihrem nächsten Anruf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n Änderung wird beim nächsten Start der Anwendung wirksam.</numerusform>
            <numerusform>%n Änderungen werden beim nächsten Start der Anwendung wirksam.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Der Name</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Der Benutzername</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Der Authentifizierungsbenutzer</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Die Serveradresse</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Der Registrar</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Der Outbound-Proxy</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 ist länger als 256 Bytes.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Der Registrar ist ein Hostname wie sip.example.com oder eine IP-Adresse, wahlweise mit einem Port nach einem Doppelpunkt.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Der Outbound-Proxy ist ein Hostname oder eine IP-Adresse mit optionalem Port oder eine sip:-Adresse davon.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Die Serveradresse ist ein Hostname wie sip.example.com oder eine IP-Adresse, sonst nichts.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Bleibt beim alten Server, bis der Schlüsselbund entsperrt ist und das alte Passwort gelöscht hat</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Andere Anwendungen mitschneiden</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Ein Konto ist die SIP-Leitung, die Ihr Anbieter oder Ihre Firma Ihnen gegeben hat: ein Server, ein Benutzername und ein Passwort. Solange keines registriert ist, kann das Telefon weder anrufen noch Anrufe annehmen, und jeder Schritt unten wartet darauf. Einstellungen, unter „Konten“.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Drücken Sie oben auf dieser Seite „Hinzufügen“ und tragen Sie Server, Benutzername und Passwort ein. Der Punkt neben der Leitung wird grün, sobald sie registriert ist; wo nicht, zeigt die Leitung, was der Server geantwortet hat.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Einen Anruf tätigen</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Ein ausgehender Anruf bestätigt drei Dinge auf einmal: dass das Konto registriert ist, dass das verwendete Mikrofon das gemeinte ist und dass die Gegenseite Sie hört.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Tippen oder fügen Sie eine Nummer in das Feld oben im Telefon ein – die vollständige internationale Form ist am sichersten – und drücken Sie die grüne Taste. Auf der Karte, die an die Stelle des Tastenfelds tritt, wird der Anruf gehalten, stummgeschaltet, weiterverbunden und beendet.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Einen Anruf annehmen</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Ein eingehender Anruf erscheint auf einer Karte, die den Anrufer nennt. Ist das Fenster nicht im Vordergrund, kommt derselbe Anruf als Benachrichtigung mit einer Schaltfläche „Annehmen“.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Hierfür ist nichts einzurichten. Einstellen lohnt sich, wie das Telefon einen Anruf meldet – mit einer Benachrichtigung, indem es das Fenster nach vorn holt, oder gar nicht –, auf der Seite „Darstellung“ unter „Eingehende Anrufe“.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Einen Anruf aufnehmen</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Mit einer Aufnahme arbeitet der Rest dieser Liste: Sie wird transkribiert, zusammengefasst, verschlagwortet und durchsucht. Einstellungen, unter „Aufnahme“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Drücken Sie „Aufnehmen“ auf der Karte eines laufenden Anrufs. Das erste Element auf dieser Seite legt fest, was ohne Nachfrage geschieht – jeder Anruf, eine Frage bei jedem oder nur die Leitungen, die Sie auswählen –, und der Rest bestimmt, was der Gegenseite vor Beginn einer Aufnahme mitgeteilt wird.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Mitschnitt einschalten</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Gespräche in Zoom, Teams oder einem Browser sind keine Anrufe dieses Telefons, und trotzdem kann es sie aufnehmen: was der Computer abspielt, auf einem Kanal, Ihr Mikrofon auf dem anderen. Nichts anderes auf dieser Seite wirkt, bevor dies eingeschaltet ist. Einstellungen, unter „Mitschnitt“.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Setzen Sie das Häkchen bei „Tonmitschnitt erlauben“. Darunter: ob ein Mitschnitt von selbst beginnt, wie viele Sekunden vor dem Beginn behalten werden und welche Anwendungen nie aufgenommen werden.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Ein Gespräch mitschneiden</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Ein mitgeschnittenes Gespräch wird genauso gespeichert, transkribiert und verarbeitet wie ein Anruf dieses Telefons. Der Ton ist schlechter, weil er aus zwei Geräten des Betriebssystems zusammengesetzt wird, statt aus dem Inneren eines Anrufs zu stammen.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Beginnen Sie eine Besprechung in einer anderen Anwendung. Der Mitschnitt kann von selbst beginnen oder auf „Aufnehmen“ in der Leiste unter dem Wählfeld warten. Während er läuft, zeichnet die Leiste beide Kanäle, sodass Sie sehen, ob jede Seite ankommt.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Einem Gespräch einen Namen geben</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Ein mitgeschnittenes Gespräch wird unter der Anwendung abgelegt, in der es zu hören war, und das sagt nichts darüber, worum es ging. Der Name ist das, was die Liste und die Suche später zeigen.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Öffnen Sie das Aufnahmefenster, suchen Sie das Gespräch und drücken Sie „Umbenennen“ in seiner Zeile. Was Sie eingeben, ersetzt den Namen der Anwendung, statt daneben zu stehen.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Spracherkenner hinzufügen</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Ein Spracherkenner macht aus aufgenommener Sprache Text. Er kann auf diesem Rechner oder in Ihrem eigenen Netzwerk laufen – dann bleibt der Ton, wo er ist – oder ein Dienst anderswo sein. Einstellungen, unter „Transkription“.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Fügen Sie auf dieser Seite einen hinzu: seine Art, seine Adresse und bei einem Dienst einen Schlüssel. „Testen“ zeigt, ob er antwortet, bevor Sie sich auf ihn verlassen. Die in Anrufen gesprochene Sprache ist eine eigene Einstellung, getrennt von der Sprache der Oberfläche.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Ein Gespräch transkribieren</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Das Transkript ist das, was das Suchfeld liest und was ein Sprachmodell erhält. Ohne Transkript lässt sich eine Aufnahme nur abspielen.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Öffnen Sie ein Gespräch im Aufnahmefenster und drücken Sie „Transkribieren“, oder lassen Sie es bei jeder Aufnahme gleich nach dem Eintreffen erledigen. Es dauert eher Minuten als Sekunden, und die Leiste über der Liste zeigt, was gerade läuft.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Soufflieren erlauben</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Ein Häkchen entscheidet, ob überhaupt ein Souffleur gestartet werden kann, und nichts anderes auf dieser Seite wirkt, bevor es gesetzt ist. Es ist ein eigenes Häkchen, weil ein Souffleur das, was die Gegenseite sagt, schon beim Sprechen an einen Spracherkenner sendet, und das wird pro Minute berechnet. Einstellungen, unter „Souffleur“.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Setzen Sie das Häkchen bei „Nutzung des Souffleurs erlauben“. Darunter: welcher Spracherkenner zuhört, welches Modell gefragt wird und was beide im Monat ausgeben dürfen.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Souffleur starten</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Ein Souffleur hört einem Anruf zu, während er läuft, und schreibt mit, was gesagt wird, jede Seite in ihrer eigenen Spalte. Wo der Prompt ein Modell etwas fragt, erscheint die Antwort neben den Worten – genau das macht ihn wertvoll in einem Vorstellungsgespräch oder einem schwierigen Gespräch.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Drücken Sie „Starten“ im Souffleur-Fenster, während ein Anruf läuft. Die Schaltfläche bleibt ausgegraut, bis es ein Gespräch, einen Spracherkenner, der zuhören kann, und einen Prompt gibt, der sagt, was mit dem Gehörten zu tun ist, und das Fenster sagt, was davon fehlt.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Modell hinzufügen</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Ein Sprachmodell liest ein Transkript und schreibt, was aus dem Gespräch hervorging: eine Zusammenfassung, die Aufgaben, die behandelten Themen und alles, was einen zweiten Blick verdient. Einstellungen, unter „Verarbeitung“.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Fügen Sie ein Modell so hinzu wie einen Spracherkenner, und legen Sie eine Obergrenze für seine Ausgaben fest. Was es gefragt wird, ist ein Prompt, und die mitgelieferten Prompts stehen auf derselben Seite.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Ein Transkript verarbeiten</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Was ein Modell schreibt, wird neben der Aufnahme aufbewahrt und kann gelesen, kopiert und exportiert werden. Es ist auch das, was ein langes Gespräch noch ein Jahr später lesenswert macht.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Öffnen Sie ein Gespräch mit Transkript, drücken Sie die KI-Schaltfläche darüber und wählen Sie einen Prompt – oder lassen Sie es geschehen, sobald ein Transkript fertig ist. Die Antworten stehen in derselben Liste wie das Transkript.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Durchsuchen, was gesagt wurde</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Das Feld über der Liste liest die Transkripte ebenso wie die Namen und Nummern, sodass ein Wort, das jemand im März gesagt hat, genügt, um den Anruf zu finden, in dem es fiel.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Tippen Sie in das Feld über der Liste. Die Elemente daneben grenzen das Ergebnis ein – nach Art, Zeitraum, Kategorie und Markierung –, und sie wirken zusammen mit der Suche, nicht an ihrer Stelle.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Eine Aufnahme exportieren</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Ein Gespräch kann als Audiodatei gespeichert werden, um es weiterzugeben oder an einem Ort aufzubewahren, den dieses Telefon nicht verwaltet. Die Kopie in der Liste bleibt, wo sie ist, und die Aufbewahrungsregeln gelten weiter für sie.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Öffnen Sie ein Gespräch, drücken Sie im Player „Kopie speichern“ und wählen Sie, wohin die Datei soll.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Eine Zusammenfassung exportieren</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Was ein Modell geschrieben hat, kann als eigene Datei gespeichert werden. Meist ist es das, was tatsächlich weitergegeben wird, und nicht die Aufnahme.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Öffnen Sie die gewünschte Antwort neben dem Transkript und drücken Sie „Speichern unter“. Geschrieben wird der Text genau so, wie er auf dem Bildschirm steht.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Mit dem Computer starten</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Ein Telefon, das nicht läuft, klingelt nicht. Der Autostart startet es bei Ihrer Anmeldung, und es kann ohne Fenster im Infobereich starten. Einstellungen, unter „Programmstart“.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Setzen Sie das Häkchen bei „Telefon bei der Anmeldung starten“ und auch das zweite, wenn es ohne Fenster erscheinen soll. Sonst wird am Computer nichts verändert.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Auf dem neuesten Stand bleiben</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Das Telefon sucht einmal am Tag nach einer neuen Version und meldet sie, wenn es eine gibt. Bevor Sie es sagen, wird nichts heruntergeladen oder installiert. Einstellungen, unter „Info“.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Das Häkchen steht unter „Updates“ auf der Seite „Info“, daneben die Version und eine Schaltfläche, die sofort nachsieht.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Den erweiterten Bericht senden</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Der erweiterte Bericht ergänzt, wie viele Anrufe und Mitschnitte dieses Telefon bearbeitet hat und an welcher Art von Telefonanlage es sich registriert. Er enthält keine Nummer, keinen Namen und nichts, was gesagt wurde. Er sagt uns, welche Systeme wir weiter unterstützen müssen. Einstellungen, unter „Info“.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Die drei Stufen stehen auf dieser Seite, daneben die vollständige Liste dessen, was jede sendet. Sie lässt sich jederzeit ändern, in beide Richtungen.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Sagen Sie uns Ihre Meinung</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Was falsch ist, was fehlt und was Sie behindert hat, erreicht die Menschen, die das Telefon entwickeln. Das ist der kürzeste Weg von einem Fehler zu seiner Behebung.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Das Formular steht unten auf der Seite „Info“: ein Betreff, eine Nachricht und, wenn Sie eine Antwort möchten, eine Adresse. Die Version und die Art des Systems gehen mit, das Protokoll nur, wenn Sie es anhängen.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>%1 einschalten</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 ist ausgeschaltet, daher gilt nichts in dieser Gruppe, und nichts davon wird oben mitgezählt. Einstellungen, unter „Module“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Setzen Sie das Häkchen auf der Seite „Module“. Es wirkt sofort – das Telefon muss nicht neu gestartet werden –, und die Schritte, die das Modul mitbringt, erscheinen hier.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Zur Website %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n erledigt</numerusform>
            <numerusform>%n erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Alles ist eingerichtet. Hier wartet nichts auf Sie.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Drücken Sie auf eine Zeile, um zu lesen, wofür sie da ist, und um zu öffnen, wo sie eingestellt wird.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Dorthin</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Wartet auf ein anderes</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Hängt von sich selbst ab</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Plugin-Datei fehlt</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Alles, was dieses Telefon tut, gehört zu einem dieser Module. Das Ausschalten wirkt sofort und lässt, was ein Modul bereits gespeichert hat, wo es ist.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Auf dieser Kombination liegt bereits ein anderes Tastenkürzel.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klicken Sie auf ein Tastenkürzel und drücken Sie die Kombination; ein erneuter Klick – oder Escape – löscht es. „Überall“ nimmt die Kombination dem Rest der Arbeitsumgebung weg.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Telefon bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Minimiert starten, ohne Fenster</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Ein Telefon, das mit der Sitzung startet, nimmt Anrufe an, sobald Sie sich hinsetzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Telefon weiterlaufen lassen, wenn das Fenster geschlossen wird</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Ein geschlossenes Fenster ist kein aufgelegtes Telefon: Anrufe kommen weiterhin an, und das Symbol im Infobereich holt das Fenster zurück. Schalten Sie dies aus, beendet das Schließen des Fensters das Programm.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Ein geschlossenes Fenster ist kein aufgelegtes Telefon: Anrufe kommen weiterhin an, und das Telefon wartet minimiert in der Taskleiste. Schalten Sie dies aus, beendet das Schließen des Fensters das Programm.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Anruf-Links</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Dieses Telefon öffnet tel:-, callto:- und sip:-Links.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Telefonnummern auf Webseiten werden mit %1 geöffnet.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nichts auf diesem Computer öffnet Telefonnummern auf Webseiten.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Anruf-Links mit diesem Telefon öffnen</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Sofort anrufen, ohne „Anrufen“ zu drücken</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Eine angeklickte Nummer landet im Wählfeld und wartet dort. Schalten Sie dies ein, um sie sofort beim Eintreffen anzurufen.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Anwendungsmenü</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Telefon im Anwendungsmenü anzeigen</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Der Eintrag startet diese Datei an ihrem jetzigen Ort. Verschieben Sie sie, korrigiert das Telefon den Eintrag beim nächsten Start; löschen Sie sie, bietet Ihre Arbeitsumgebung sie nicht mehr an.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Wie soll das Telefon aussehen?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Dieselben Fenster in jeder Anordnung – der Unterschied ist, wo sie stehen.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Das lässt sich jederzeit in den Einstellungen unter „Darstellung“ ändern.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Diese behalten</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Diese verwenden und neu starten</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Ein Fenster</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Zwei Fenster</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Randleiste</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Nur Infobereich</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Mehrere Fenster</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Datenbank nicht lesbar</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Die Datenbank dieses Telefons wurde von einer anderen Version angelegt, und diese Version kann sie nicht lesen. Es gibt keinen Weg, sie zu übernehmen.

Beim Neubeginn wird eine leere angelegt. Eine Datenbank einer neueren Version wird umbenannt in %1 aufbewahrt, damit jene Version sie wieder nutzen kann; jede andere wird geleert, mit allen Kontakten und allen Anrufen im Verlauf, und das kann nicht rückgängig gemacht werden. Die Anrufe selbst sind nicht betroffen.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Die Einstellungsdatei konnte nicht vollständig gelesen werden: Sie ist vielleicht beschädigt, oder eine neuere Version des Telefons hat sie geschrieben. Was lesbar war, ist in Gebrauch, der Rest ist wie bei einem neuen Telefon.

Die Datei in ihrem früheren Zustand ist als %1 in %2 aufbewahrt. Um zu ihr zurückzukehren, beenden Sie das Telefon und benennen Sie sie in settings.json um.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Paket holen</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Version %1 ist bereit zur Installation. Das Telefon startet in der neuen Version neu.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Version %1 ist verfügbar. Diese Version wurde aus einem Paket installiert, daher wird die neue auf demselben Weg installiert.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Der Anruf konnte nicht in den Verlauf geschrieben werden</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Die Daten des Telefons konnten nicht geschrieben werden, wahrscheinlich weil der Datenträger voll ist. Der Anruf bleibt erhalten, mit seiner Dauer und seinem Ende, und wird in den Verlauf geschrieben, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Der Datenträger mit den Einstellungen ist voll. Die Änderungen gelten schon, sind aber noch nicht gespeichert: Sie werden gespeichert, sobald wieder Platz ist, und gehen verloren, wenn das Telefon vorher endet.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden. Die Änderungen gelten schon, sind aber noch nicht gespeichert: Das Telefon versucht es alle paar Sekunden erneut, und sie gehen verloren, wenn es vorher endet.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Die Datenbank dieses Telefons kann nicht gelesen werden: Die Datei ist beschädigt oder gar keine Datenbank.

Beim Neubeginn wird an ihrer Stelle eine leere angelegt: Alle Kontakte und alle Anrufe im Verlauf gehen verloren, und das kann nicht rückgängig gemacht werden. Die Anrufe selbst sind nicht betroffen.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Startet…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Der Ton- und SIP-Stack ließ sich nicht starten, daher kann dieses Telefon nicht anrufen: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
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
        <translation>Noch ist keine Leitung registriert.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Kein Konto ist eingeschaltet, daher gibt es keine Leitung, von der aus angerufen werden kann.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Diese Zeile hat keine Nummer für einen Rückruf.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Es laufen bereits so viele Anrufe, wie dieses Telefon führen kann.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Das Konto, von dem aus angerufen worden wäre, gibt es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Kleinbuchstaben, Ziffern und Bindestriche. Diesen Wert speichert alles andere, daher lässt er sich nicht mehr frei ändern, sobald ein Gespräch darauf verweist.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Code: %1 – fest, weil Gespräche bereits darauf verweisen. Der Name oben lässt sich frei ändern.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Was dem Modell gesagt wird</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Was dies bedeutet</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Wird wörtlich vor dem Prompt gesendet. Leeren Sie das Feld, wird nichts dieser Art gesendet; löschen Sie den Eintrag, wird stattdessen der mitgelieferte Text gesendet.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Dieser Satz wird dem Modell zusammen mit dem Namen gegeben; schreiben Sie also, was eine Antwort richtig machen würde, nicht wie der Eintrag heißt.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Was ein Vorkommen erhält, wenn das Modell nichts anderes angibt.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Ein gelöschter Eintrag wird nicht mehr angeboten und nicht mehr an die Modelle gegeben. Gespräche, die ihn bereits tragen, zeigen ihn weiterhin.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Dieser Eintrag wurde mit dem Programm geliefert, und sein Name ist übersetzt. Ändern Sie den Wortlaut hier, gehört er Ihnen und folgt nicht mehr der Sprache der Oberfläche.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Immer gesendet</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Zusätzlich gesendet, im Modus „Erweitert“</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nie gesendet, in keinem Modus</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Berichtsumfang</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Was gemeldet wird</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Dieses Programm sendet uns einen kleinen Bericht über sich selbst, damit wir wissen, welche Versionen und welche Systeme wir weiter unterstützen müssen. Hier steht genau, was das bedeutet, und Sie können es jederzeit in den Einstellungen unter „Info“ ändern.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Lesen Sie bis zum Ende, um fortzufahren.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Was aus der Antwort wird. Eine einzeilige Zusammenfassung steht in der Gesprächsliste neben dem Anrufer; eine Kategorie legt das Gespräch ab; Schlagwörter und Warnsignale kommen in ihre Kataloge und in die Filter.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Form der Antwort</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Die Form bestimmt, was vom Modell verlangt wird und wie die Antwort dargestellt wird. Der Wortlaut der Anfrage steht in der Zeile „%1“ unter „Kataloge → Anweisungen“.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Die Form bestimmt, was vom Modell verlangt wird und wie die Antwort dargestellt wird. Ändern Sie sie, kommt derselbe Prompt als Absatz, Liste oder Tabelle zurück.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Zusätzlich senden</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Wird nach dem Wortlaut der Form und dem Satz zur Sprache angefügt, in der aufgeführten Reihenfolge. Schreiben Sie eigene unter „Kataloge → Anweisungen“ – „kurz antworten“, „nie einen Preis nennen“ –, und jeder Prompt, bei dem Sie sie anhaken, sagt sie mit.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Spracherkenner</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Kein Spracherkenner hier kann zuhören, während ein Gespräch läuft. Fügen Sie unter „Transkription“ einen hinzu und drücken Sie „Testen“ – keiner funktioniert, bevor er eine Adresse oder einen Schlüssel hat.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Wann eine Äußerung beendet ist</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Sechs der Spracherkenner melden, wo eine Äußerung endet, vier nicht. „Der Spracherkenner entscheidet“ weicht auf eine Pause aus, wo er keine Angabe hat – deshalb ist dies die Einstellung, die Sie beibehalten sollten.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Auch meine Seite erkennen</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Eine zweite Sitzung beim selben Spracherkenner, zum doppelten Preis. Ihre Worte kommen in die Spalte und in das, was dem Modell gesagt wird, sind aber nie das, wonach es gefragt wird.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rolle – was das Modell ist</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Der Prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Bleibt das Feld leer, wird kein Modell gefragt – die Worte werden angezeigt, sobald sie ankommen, und bezahlt wird nur der Spracherkenner.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Verfügbar: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Sprache der Antwort</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Sprachcode</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Zusätze</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Ein Name = Wert pro Zeile – etwa temperature = 0.7. Diese gelten nur für diesen Prompt und haben Vorrang vor den Werten des Modells.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Einzeilige Zusammenfassung</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Warnsignale</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Namen und Nummern</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Eine Frage zum Anruf</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Etwas Eigenes</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Ein Live-Souffleur</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Ein Absatz</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Eine Liste mit Aufgaben</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Codes aus einem Katalog</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Eine Punktzahl mit Begründung</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriterien, einzeln beurteilt</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Vorkommen, mit Wortlaut und Zeitpunkt</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Eine Antwort mit ihren Belegen</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON in eigener Form</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Die gesprochene Sprache</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Die Sprache dieses Programms</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Immer eine feste Sprache</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Nummer oder Adresse</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Sofort weiterverbinden</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Erst rückfragen</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Oder an einen bestehenden Anruf übergeben</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>%1 weiterverbinden</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>%1 weiterverbinden</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Aufnahme läuft. %1 ruft an</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>%n Gespräch wird aufgenommen</numerusform>
            <numerusform>%n Gespräche werden aufgenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Mitschnitt: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 ruft an</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Gehalten: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Im Gespräch mit %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Das Telefon ist ausgeschaltet</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Kein Konto eingerichtet</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Nicht verbunden: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Wird verbunden…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n Leitung verbunden; %1 nicht</numerusform>
            <numerusform>%n Leitungen verbunden; %1 nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n Leitung verbunden</numerusform>
            <numerusform>%n Leitungen verbunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Mitschnitt von %1 beenden</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Mitschnitt starten</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Andere Anwendung</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Telefon ausblenden</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Telefon anzeigen</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontakte…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Anrufverlauf…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon an</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Aufnahme fortsetzen</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Aufnahme anhalten</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Weiterverbinden…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Mit %1 zusammenführen</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Alle zusammenführen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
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
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Das Telefon läuft weiter</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Anrufe kommen weiterhin an. Das Symbol hier holt das Fenster zurück, und unter „Einstellungen → Programmstart“ lässt sich das ausschalten.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Bereich öffnen</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nichts ist geöffnet. Wählen Sie einen Bereich aus der Liste unter dem Telefon.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nichts ist geöffnet. Wählen Sie einen Bereich über die Schaltfläche am Ende der Reiter.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nichts ist geöffnet. Wählen Sie einen Bereich über das Menü des Telefons im Infobereich.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nichts ist geöffnet. Öffnen Sie ein Fenster über die Schaltflächen am Telefon.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Besprechung in %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Noch ist kein Sprachmodell eingerichtet. Fügen Sie eines in den Einstellungen unter „Verarbeitung“ hinzu.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Alle Prompts sind ausgeschaltet. Schalten Sie einen in den Einstellungen unter „Verarbeitung“ ein.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Das Sprachmodell</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 hat geantwortet, aber nicht in der Form, die dieser Prompt verlangt. Wählen Sie unter „Einstellungen → Verarbeitung“ ein Modell, das in JSON antworten kann.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Was von %1 zurückkam, war keine Antwort eines Sprachmodells: Die Adresse führt womöglich anderswohin. Prüfen Sie die Adresse unter „Einstellungen → Verarbeitung“; bei den meisten Diensten endet sie auf /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 hat nicht geantwortet: %2. Prüfen Sie Adresse, Schlüssel und Modell unter „Einstellungen → Verarbeitung“.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>eingehend</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>ausgehend</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>dieses Telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>eine andere Anwendung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Wenn gilt: %1, dann %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>wird transkribiert</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>Modell wird gefragt</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n Transkription läuft</numerusform>
            <numerusform>%n Transkriptionen laufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n Antwort in Arbeit</numerusform>
            <numerusform>%n Antworten in Arbeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Benötigt das Modul „%1“, das fehlgeschlagen ist</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Benötigt das Modul „%1“, das nicht installiert ist</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Benötigt das Modul „%1“, das nicht läuft</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Es ließ sich nicht starten</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Es gibt kein Modul namens „%1“</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Das Soufflieren ist ausgeschaltet. Einstellungen → Souffleur.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Kein Spracherkenner hier kann zuhören, während jemand spricht. Einstellungen → Transkription.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Es gibt nichts auszuführen. Einstellungen → Souffleur, und fügen Sie einen Assistenten hinzu.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Wartet, bis der Anruf angenommen wird.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 fürs Zuhören, %2 fürs Fragen</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (geschätzt)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Das Monatsbudget für Modelle ist aufgebraucht. Die Worte laufen weiter; das Soufflieren hat aufgehört.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Das Monatsbudget für Spracherkenner ist aufgebraucht. Dieser Souffleur hat am Ende der letzten Äußerung angehalten.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Der Spracherkenner hat nicht zu hören begonnen. Prüfen Sie seine Live-Adresse und sein Modell unter „Einstellungen → Transkription“.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Der Spracherkenner, den dieser Prompt nennt, kann jetzt nicht zuhören: Er ist ausgeschaltet, oder er kann nicht zuhören, während jemand spricht. Wählen Sie im Prompt einen anderen, unter „Einstellungen → Souffleur“.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Kein Spracherkenner hier kann zuhören, während ein Gespräch läuft. Fügen Sie unter „Einstellungen → Transkription“ einen hinzu.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Die Gegenseite muss zuerst informiert werden. Starten Sie die Aufnahme dieses Gesprächs, oder ändern Sie, was unter „Einstellungen → Aufnahme“ zur Einwilligung festgelegt ist.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Diesmal kam kein Vorschlag zurück. Die Worte kommen weiterhin an.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Dieses Gespräch ist nicht mehr in der Bibliothek. Wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Diese Datei enthält keinen Ton, den dieses Telefon lesen kann. Es nimmt MP3 und WAV.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Ein Raum, daher hört der Souffleur alles als Gegenseite.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Gesagt</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 s fehlen]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Geantwortet</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Der Schlüssel für %1 konnte nicht im Schlüsselbund aufbewahrt werden, daher hat der Dienst keinen Schlüssel.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (auf Ihrem eigenen Rechner)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (auf Ihrem eigenen Rechner)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (auf Ihrem eigenen Rechner)</translation>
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
        <translation>OpenAI-kompatibel (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>OpenAI-kompatibel (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Wird gefragt…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Hat geantwortet und bietet %n Modell an.</numerusform>
            <numerusform>Hat geantwortet und bietet %n Modelle an.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Hat geantwortet. Bei diesem Spracherkenner gibt es kein Modell zur Auswahl.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Hat geantwortet. Er listet seine Modelle nicht auf – geben Sie den Namen ein.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Keine Antwort.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgewiesen: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Gespräche %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Gesprächspartner</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Warnsignale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>eingehend</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>ausgehend</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Ein Code besteht aus Kleinbuchstaben, Ziffern und Bindestrichen – vertrieb, vip, kartennummer-vorgelesen.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Ein anderer Eintrag in dieser Liste hat bereits diesen Code.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Programmstart, Version und Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Version des Betriebssystems, Gebietsschema, Land und Zeitzone</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Zähler für Anrufe und mitgeschnittene Gespräche</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Hersteller und Version der verbundenen Telefonanlage, nie die Adresse</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Wie viele Schritte der Übersicht erledigt sind, und die gewählte Anordnung</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Nummern, die Sie gewählt haben oder von denen Sie angerufen wurden</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Konten, Passwörter oder irgendetwas aus dem Schlüsselbund</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontakte, Gespräche, Transkripte oder Aufnahmen</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Alles, was Sie eingegeben haben, und alle privaten Daten auf diesem Computer</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Jede Installation erzeugt für sich eine zufällige Kennung, damit Berichte derselben Kopie des Programms als zusammengehörig erkannt werden. Sie wird aus nichts abgeleitet, was Sie oder Ihren Computer betrifft, und sie benennt niemanden – aber weil sie bestehen bleibt, lassen sich die Berichte, die sie trägt, miteinander verknüpfen. Damit sind sie pseudonym statt anonym, und wir sagen das lieber offen, als sie anonym zu nennen und uns zu irren.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Grundlage des Basisberichts ist ein berechtigtes Interesse: Zu wissen, welche Versionen im Einsatz sind, ermöglicht es, dass eine Fehlerbehebung die Menschen erreicht, die sie brauchen. Alles, was der erweiterte Bericht hinzufügt, ist da, weil Sie es gewählt haben, und Sie können das hier jederzeit ändern.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Das Ende des Protokolls, etwa %1 kB, und der letzte Absturzbericht, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Das Ende des Protokolls, etwa %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Noch nicht – der Hinweis wurde noch nicht beantwortet.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Angenommen von %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Kein Host hat ihn angenommen.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Vielen Dank – Ihre Nachricht wurde gesendet.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Die Nachricht konnte gerade nicht gesendet werden. Nichts ist verloren – versuchen Sie es in Kürze erneut.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Der Spracherkenner entscheidet</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Nach einer Pause</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Nur wenn ich es verlange</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Einen Platzhalter {{%1}} gibt es nicht. Die vorhandenen stehen unter dem Feld.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (Kopie)</translation>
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
        <translation>live</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Kein Spracherkenner ist eingerichtet, oder der gewählte ist ausgeschaltet. Einstellungen → Transkription.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Der Ton dieses Gesprächs ist nicht mehr vorhanden, daher gibt es nichts zu senden.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Dies konnte nicht in die Warteschlange gestellt werden. Die Aufnahmedatenbank ist möglicherweise nicht beschreibbar.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Der Spracherkenner</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 konnte dieses Gespräch nicht transkribieren: %2. Prüfen Sie Adresse, Schlüssel und Modell unter „Einstellungen → Transkription“.</translation>
    </message>
</context>
</TS>
