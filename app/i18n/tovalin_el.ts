<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Το τηλέφωνο δεν μπόρεσε να ξεκινήσει.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Όλες οι λεπτομέρειες βρίσκονται στο %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Με λίγα λόγια</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Θέματα</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Αναφέρθηκαν</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Κόκκινες σημαίες</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Μετάφραση</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Προτάσεις</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>οποιαδήποτε από αυτές</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Μόνο αν ισχύουν όλες οι παρακάτω</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Τι</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Πώς</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Ποιο</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Πόσα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Διαγραφή αυτής της συνθήκης</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Προσθήκη συνθήκης</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Προτροπή</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργός</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>μεταγραφή</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>ερώτηση σε μοντέλο</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>διακοπή, χωρίς άλλους κανόνες</translation>
    </message>
    <message>
        <source>is</source>
        <translation>είναι</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>δεν είναι</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>περιέχει</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>είναι τουλάχιστον</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>είναι το πολύ</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>υπάρχει</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>δεν υπάρχει</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>η κατηγορία</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>οι ετικέτες</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>οι κόκκινες σημαίες</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>η κατεύθυνση</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>ο λογαριασμός</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>η διάρκεια σε δευτερόλεπτα</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>ο αριθμός</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>η γλώσσα ομιλίας</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>η ώρα έναρξης</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>η προέλευση</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Εισερχόμενη κλήση · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Εισερχόμενη κλήση</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Απάντηση</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Απόρριψη</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Ηχογράφηση %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Ενημερώστε τους άλλους ότι ηχογραφείτε. Αυτό το τηλέφωνο δεν μπορεί να το ανακοινώσει για εσάς.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Σύνδεση…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Αποσύνδεση…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Χωρίς σύνδεση</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>free</source>
        <translation>ελεύθερη</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>κουδουνίζει</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>σε κλήση</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>η γραμμή δεν είναι εγγεγραμμένη</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>ερώτηση στο τηλεφωνικό κέντρο</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>το τηλεφωνικό κέντρο δεν έχει αυτόν τον αριθμό</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>το τηλεφωνικό κέντρο δεν αναφέρει την κατάσταση αυτής της γραμμής</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>καμία απάντηση από το τηλεφωνικό κέντρο</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Ο διακομιστής απέρριψε αυτό το όνομα χρήστη ή τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Ο διακομιστής αρνήθηκε αυτόν τον λογαριασμό. Ελέγξτε τον κωδικό πρόσβασης και αν ο λογαριασμός επιτρέπεται να εγγραφεί από εδώ.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Ο διακομιστής δεν γνωρίζει αυτόν τον λογαριασμό.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Δεν ήταν δυνατή η επικοινωνία με τον διακομιστή. Ελέγξτε τη διεύθυνση, τη θύρα και το δίκτυό σας.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Δεν βρέθηκε αυτή η διεύθυνση διακομιστή. Ελέγξτε την για λάθη πληκτρολόγησης.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Ο διακομιστής δεν είναι διαθέσιμος προσωρινά.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Δεν ήταν δυνατή η επαλήθευση του πιστοποιητικού του διακομιστή. Αν το δημιούργησε ο ίδιος ο διαχειριστής του διακομιστή, καταργήστε την επιλογή «Επαλήθευση του πιστοποιητικού» στις ρυθμίσεις διακομιστή.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Κάτι σε αυτές τις ρυθμίσεις δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του κωδικού πρόσβασης αυτού του λογαριασμού από την κλειδοθήκη. Ξεκλειδώστε την και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Ο διακομιστής αρνήθηκε τη σύνδεση για άγνωστο λόγο.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (και %n ακόμη λογαριασμός)</numerusform>
            <numerusform>%1: %2 (και %n ακόμη λογαριασμοί)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Γραμμή %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Γίνεται κλήση…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Κουδουνίζει…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Εισερχόμενη κλήση</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Αναμονή απέναντι</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Σε διάσκεψη</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Σε κλήση</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Μεταβιβάστηκε</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Κατειλημμένο</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Απορρίφθηκε</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Απαντήθηκε αλλού</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Καμία απάντηση</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Αναπάντητη κλήση</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Μη διαθέσιμος</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Ο αριθμός δεν υπάρχει εδώ</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Δεν επιτρέπεται</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Καμία κοινή μορφή ήχου</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Ο διακομιστής δεν μπόρεσε να τη συνδέσει</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Δεν ήταν δυνατή η επικοινωνία</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Χωρίς μικρόφωνο ή ηχεία</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Δεν ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Η κλήση τερματίστηκε</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1: κατειλημμένο. Επιστρέψατε στην κλήση.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Δεν υπάρχει %1. Επιστρέψατε στην κλήση.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1: καμία απάντηση. Επιστρέψατε στην κλήση.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Ο διακομιστής σας δεν ανέφερε ποτέ τι έγινε με αυτή τη μεταβίβαση, κάτι που είναι σφάλμα από τη δική του πλευρά. Η κλήση επέστρεψε σε εσάς και η μεταβίβαση μπορεί ακόμη να ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Η μεταβίβαση δεν ολοκληρώθηκε. Επιστρέψατε στην κλήση.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>αναμονή για τη γραμμή</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>επόμενη προσπάθεια σε %n δευτερόλεπτο</numerusform>
            <numerusform>επόμενη προσπάθεια σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Προσπάθεια %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Χωρίς δίκτυο</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Αναμονή για ξεκλείδωμα της κλειδοθήκης</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Ακούστηκε μια συνομιλία</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ηχογράφηση</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Να ηχογραφείται πάντα αυτή η εφαρμογή</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Η κλήση απαντιέται από το πλαίσιο ειδοποίησης και ελέγχεται από την περιοχή ειδοποιήσεων.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Η κλήση απαντιέται και ελέγχεται από τη λωρίδα στο άκρο της οθόνης.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Η κλήση απαντιέται και ελέγχεται στο παράθυρο του τηλεφώνου.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Κλήση σε %n s…</numerusform>
            <numerusform>Κλήση σε %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Μην ενοχλείτε — οι εισερχόμενες κλήσεις απορρίπτονται</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>Το «%1» δεν είναι όριο που μπορεί να τηρηθεί. Πληκτρολογήστε έναν αριθμό μεγαλύτερο από 0 ή αφήστε το πεδίο κενό για κανένα όριο· το όριο μένει όπως ήταν.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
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
        <translation>Προσθήκη στο μενού;</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Αυτό το τηλέφωνο είναι ένα μόνο αρχείο και η επιφάνεια εργασίας δεν θα το εκκινήσει με διπλό κλικ. Μια καταχώριση στο μενού εφαρμογών σάς επιτρέπει να το βρίσκετε εκεί όπου βρίσκετε και τα άλλα προγράμματά σας.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Μπορείτε να το αλλάξετε αργότερα στις Ρυθμίσεις, στην ενότητα «Εκκίνηση».</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Η διαδρομή αντιγράφηκε στο πρόχειρο</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Τίποτα δεν έχει επεξεργαστεί αυτόν τον μήνα.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Το όριο συμπληρώθηκε, οπότε οι κανόνες σταμάτησαν μέχρι να αλλάξει ο μήνας. Μπορείτε ακόμη να ζητάτε πράγματα μόνοι σας.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Κύριο παράθυρο, ρυθμίσεις, εικονίδια κ.λπ.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Πλήκτρα</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Τα πλήκτρα δίπλα στο πεδίο κλήσης και οι λυχνίες τους</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Ηχογράφηση μιας συνομιλίας που γίνεται σε άλλη εφαρμογή</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Διαγνωστικά</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Το ίχνος SIP, τα στατιστικά πολυμέσων και οι μετρητές</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Κατάλογος</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Το βιβλίο διευθύνσεων</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Ενοποίηση</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Το τοπικό API και τα webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Αποθήκευση πολυμέσων</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Η βιβλιοθήκη των συνομιλιών και για πόσο διατηρούνται</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Οι προτροπές και οι κανόνες που τις ενεργοποιούν</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Ακρόαση μιας συνομιλίας σε εξέλιξη και προτάσεις</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ηχογράφηση</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Ηχογράφηση κλήσεων και ενημέρωση της άλλης πλευράς γι&apos; αυτό</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, λογαριασμοί, κλήσεις, το πεδίο κλήσης και το ιστορικό κλήσεων</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Τοπική βάση δεδομένων</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Η βάση δεδομένων που χρησιμοποιείται ως τοπικός χώρος αποθήκευσης</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Λεξικά</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Κατηγορίες, ετικέτες και κόκκινες σημαίες — οι κωδικοί στους οποίους παραπέμπουν όλα τα άλλα</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Μεταγραφή</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Οι αναγνωριστές, η ουρά που τους τροφοδοτεί και οι μεταγραφές που παράγουν</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Περιβάλλον προγράμματος περιήγησης</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Ορισμένες λειτουργίες σε τοπικό πρόγραμμα περιήγησης</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Δεν υπάρχει πεδίο κλήσης σε αυτό το παράθυρο. Το άρθρωμα που το σχεδιάζει είναι απενεργοποιημένο.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Διεύθυνση για μεταγραφές</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Για παράδειγμα: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Διεύθυνση για τον υποβολέα</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Αν μείνει κενό, προκύπτει από τη διεύθυνση δίπλα.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Ο υποβολέας χρειάζεται αυτό το πεδίο συμπληρωμένο.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Κλειδί</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Μοντέλο για μεταγραφές</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Αυτό το μοντέλο απαντά με τις λέξεις χωρίς χρόνους: η μεταγραφή διαβάζεται, αλλά δεν χωρίζεται σε γραμμές και τίποτα δεν επισημαίνεται κατά την αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Μοντέλο για τον υποβολέα</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Αν μείνει κενό, δεν στέλνεται όνομα μοντέλου. Αυτός ο προμηθευτής δημοσιεύει %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Αν μείνει κενό, δεν στέλνεται όνομα μοντέλου.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Προεπιλογή για μεταγραφές</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Χρήση ως προεπιλογή</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Προεπιλογή για τον υποβολέα</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργός</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Απόκρυψη σύνθετων ρυθμίσεων</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Σύνθετες ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Όριο απόκρισης</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Όριο περιεχομένου</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Ταυτόχρονα αιτήματα</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Όριο αποστολής</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Όριο διάρκειας</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Κενό μεταξύ παρεμβάσεων</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Σημείο λειτουργίας</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Αίτημα για JSON ως παράμετρο</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Αίτημα για τη χρονική στιγμή κάθε λέξης</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Ξεχωριστή αποστολή των δύο πλευρών</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Αίτημα για το ποιος μιλά</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Αριθμοί με ψηφία</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Διεύθυνση λειτουργιών</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Τέλος παρέμβασης μετά από</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Συνένωση σύντομων παρεμβάσεων εντός</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Μέγιστη παρέμβαση</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Πόσο μπορεί το μοντέλο να διαφοροποιεί τη διατύπωσή του. Με μηδέν δίνει την ίδια απόκριση στην ίδια συνομιλία κάθε φορά, όπως χρειάζεται μια σύνοψη που κάποιος μπορεί να ελέγξει. Αφήστε το κενό για μοντέλο που δεν δέχεται αυτή την τιμή.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Το μέγιστο που μπορεί να γράψει το μοντέλο σε μία απόκριση. Αφήστε το κενό για μοντέλο που πρέπει να αποφασίζει μόνο του.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Το μέγιστο που μπορεί να γράψει το μοντέλο σε μία απόκριση. Αυτός ο πάροχος το απαιτεί, οπότε δεν μπορεί να μείνει κενό.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Πόσο πιστεύει αυτό το τηλέφωνο ότι μπορεί να διαβάσει το μοντέλο με τη μία. Στο μοντέλο δεν λέγεται τίποτα: σε αυτό το μέγεθος συμπτύσσεται μια μεγάλη συνομιλία ώστε να χωρέσει.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Πόσα αιτήματα θα έχει σε εξέλιξη ταυτόχρονα αυτό το τηλέφωνο.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Το μεγαλύτερο αρχείο που θα στείλει αυτό το τηλέφωνο, σε byte. Μια ηχογράφηση που το υπερβαίνει απορρίπτεται πριν από την αποστολή και όχι μετά.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Η μεγαλύτερη ηχογράφηση που θα στείλει αυτό το τηλέφωνο, σε δευτερόλεπτα. Με μηδέν το τηλέφωνο το υπολογίζει μόνο του: ορισμένα μοντέλα δηλώνουν δικό τους όριο και μια μεγαλύτερη ηχογράφηση αποστέλλεται σε τμήματα.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Αυτή η τιμή ανήκει στο ίδιο το τηλέφωνο. Ένας αναγνωριστής που επιστρέφει λέξεις με ομιλητή στην καθεμία αλλά χωρίς παρεμβάσεις αφήνει σε κάποιον να αποφασίσει πόση σιωπή τερματίζει μια παρέμβαση, και αυτός είναι ο αριθμός, σε χιλιοστά του δευτερολέπτου.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Ο όρος του ίδιου του παρόχου για το πόσο εντατικά θα δουλέψει. Αφήστε το κενό για να χρησιμοποιηθεί ό,τι έχει οριστεί στον λογαριασμό.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Με αυτά η μεταγραφή ακολουθεί τον ήχο. Χωρίς αυτά μια γραμμή διαβάζεται κανονικά, αλλά τίποτα δεν επισημαίνεται κατά την αναπαραγωγή.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Μια κλήση που ηχογραφείται εδώ έχει τα δύο άτομα σε δύο κανάλια, και ο διαχωρισμός τους είναι αυτό που λέει στον αναγνωριστή ποιος είπε τι. Απενεργοποιήστε το για διακομιστή που δηλώνει ότι το υποστηρίζει ενώ δεν το υποστηρίζει.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Ποιος είπε ποια γραμμή. Όταν οι δύο πλευρές φτάνουν ήδη ως δύο κανάλια, αυτό ονομάζει τα άτομα μέσα σε ένα από αυτά.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Τα ποσά, οι ημερομηνίες και οι αριθμοί τηλεφώνου επιστρέφουν όπως γράφονται αντί να αναγράφονται ολογράφως όπως ειπώθηκαν. Απενεργοποιήστε το για να μείνει κάθε λέξη όπως ειπώθηκε.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Μόνο για IAM token προσωπικού λογαριασμού, που δεν ανήκει σε κανέναν φάκελο. Το κλειδί API ενός λογαριασμού υπηρεσίας φέρει ήδη τον δικό του, οπότε αυτό μπορεί να μείνει κενό. Όταν έχει οριστεί, ένα όνομα μοντέλου χωρίς φάκελο συμπληρώνεται με αυτόν.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Η διεύθυνση όπου ερωτάται μια αναγνώριση που έχει παραδοθεί, μέχρι να ολοκληρωθεί. Η διεύθυνση της ίδιας της Yandex, εκτός αν η εγκατάστασή σας έχει άλλη.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Μετά από τόσο χρόνο χωρίς νέες λέξεις, ο υποβολέας τερματίζει την παρέμβαση: είναι το μόνο όριο σε αναγνωριστή που δεν σημειώνει δικά του, και δικλίδα ασφαλείας σε όποιον τα σημειώνει και μετά σταματά. Αν μείνει κενό, ισχύει η συντομότερη προεπιλογή του υποβολέα.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Ορισμένοι αναγνωριστές κόβουν μία πρόταση σε πολλές σύντομες παρεμβάσεις. Μια σύντομη παρέμβαση περιμένει τόσο ώστε να φανεί αν η επόμενη ανήκει μαζί της, και οι δύο εμφανίζονται ως μία. Αν μείνει κενό, η καθεμία εμφανίζεται μόλις φτάσει.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Ένας αναγνωριστής που αποφασίζει μόνος του τις φράσεις μπορεί να ενώσει αρκετά λεπτά μιας σύσκεψης. Πέρα από τόσες λέξεις, ο υποβολέας τερματίζει την παρέμβαση στην επόμενη παύση. Αν μείνει κενό, περιμένει τον αναγνωριστή όσο χρειαστεί.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Περιοχή</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>Το %1 δεν δέχεται αυτή την τιμή, οπότε δεν στέλνεται τίποτα.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Ένας κωδικός γλώσσας δύο γραμμάτων, όπως στο ISO 639-1. Αφήστε το κενό και ο αναγνωριστής αποφασίζει, κάτι που είναι σωστό εκτός αν οι κλήσεις σας γίνονται σε γλώσσα που παρακούει συνεχώς.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Πρόσθετα</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ένα όνομα = τιμή ανά γραμμή — π.χ. top_p = 0.9 — που περνά στο μοντέλο όπως είναι. Αφήστε το κενό, εκτός αν ο διακομιστής που χρησιμοποιείτε τεκμηριώνει κάτι.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Ένα όνομα = τιμή ανά γραμμή — π.χ. vad_filter = true — που περνά στον αναγνωριστή όπως είναι. Αφήστε το κενό, εκτός αν ο διακομιστής που χρησιμοποιείτε τεκμηριώνει κάτι.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Αναμονή, λεπτά</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Αφήστε το κενό και η αναμονή υπολογίζεται από τη διάρκεια κάθε ηχογράφησης, όπως πρέπει να γίνεται σχεδόν σε κάθε εγκατάσταση. Ορίστε το όταν γνωρίζετε ότι το δικό σας μηχάνημα είναι πιο αργό από αυτό.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Τιμή ανά λεπτό</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Τι χρεώνει αυτός ο αναγνωριστής για ένα λεπτό ζωντανού ήχου, σύμφωνα με τον δικό του τιμοκατάλογο. Ο υποβολέας δείχνει πόσο κόστισε μια συνεδρία και σταματά στο μηνιαίο ανώτατο όριο που ορίζετε στην ενότητα «Υποβολέας»· χωρίς τιμή εδώ, αναφέρει ότι το ποσό είναι εκτίμηση αντί να το δείχνει.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Τιμή εισόδου, ανά εκατομμύριο</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Τιμή εξόδου, ανά εκατομμύριο</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Αφήστε τα κενά για μοντέλο στο δικό σας μηχάνημα: δεν κοστίζει τίποτα η εκτέλεσή του και το κόστος αυτού του μήνα θα το αναφέρει. Οι τιμές είναι του ίδιου του παρόχου — αντιγράψτε τις από τον τιμοκατάλογό του.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Αυτόν τον μήνα: %1 tokens, σε %n αίτημα, χωρίς χρέωση.</numerusform>
            <numerusform>Αυτόν τον μήνα: %1 tokens, σε %n αιτήματα, χωρίς χρέωση.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Αυτόν τον μήνα: %1, σε %n αίτημα.</numerusform>
            <numerusform>Αυτόν τον μήνα: %1, σε %n αιτήματα.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Σας καλεί: %1. Αν κλείσετε το πρόγραμμα, η κλήση θα απορριφθεί.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Βρίσκεστε σε κλήση με %1. Αν κλείσετε το πρόγραμμα, η κλήση θα τερματιστεί.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Γίνεται καταγραφή: %1. Αν κλείσετε το πρόγραμμα, η ηχογράφηση θα σταματήσει.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Έξοδος από το τηλέφωνο;</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Δεν υπάρχει ακόμη σύνδεση, οπότε η κλήση δεν ήταν δυνατό να πραγματοποιηθεί.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Δεν είναι ενεργή καμία γραμμή για κλήση.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Αυτό το πλήκτρο δεν έχει αριθμό.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Υπάρχουν ήδη όσες κλήσεις μπορεί να εξυπηρετήσει αυτό το τηλέφωνο.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Δεν ήταν δυνατό να πραγματοποιηθεί η κλήση.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Ο δίσκος γέμισε: η ηχογράφηση σταμάτησε. Ό,τι ηχογραφήθηκε διατηρείται στη βιβλιοθήκη.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Η ηχογράφηση δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Δεν γίνεται ηχογράφηση: στον δίσκο είναι ελεύθερα %1 και η ηχογράφηση χρειάζεται περισσότερα από %2. Ελευθερώστε χώρο ή χαμηλώστε το κατώφλι χώρου στον δίσκο στις Ρυθμίσεις.</translation>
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
        <translation>Αντιγραφή του αριθμού</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Επισκόπηση</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Εκκίνηση</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Συντομεύσεις</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Αρθρώματα</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Επαφές</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Ιστορικό κλήσεων</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Κλήσεις και ο έλεγχός τους</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Λογαριασμοί</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Νέα κλήση</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Τέλος κλήσης</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Αλλαγή κατάστασης κλήσης</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Αυτή η έκδοση δεν έχει διεύθυνση ενημερώσεων, οπότε δεν ελέγχει ποτέ. Οι εκδόσεις που δημοσιεύονται στον ιστότοπο έχουν.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Αναζήτηση…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Έχετε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Η έκδοση %1 είναι διαθέσιμη. Τίποτα δεν λαμβάνεται μέχρι να το ζητήσετε.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Η έκδοση %1 είναι διαθέσιμη. Αυτό το αντίγραφο εγκαταστάθηκε από πακέτο, οπότε και η νέα έκδοση εγκαθίσταται με τον ίδιο τρόπο.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Λήψη της έκδοσης %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Η έκδοση %1 είναι έτοιμη. Το τηλέφωνο θα κλείσει και θα ξεκινήσει ξανά.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Δεν απάντησε κανένας διακομιστής ενημερώσεων.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Δεν έχει ελεγχθεί ακόμη.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Ιστότοπος: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Τεκμηρίωση: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Χώρα</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Αυτόματος εντοπισμός</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Αυτό μας βοηθά να επιλέξουμε τον καλύτερο διακομιστή ενημερώσεων και ανοίγει τον δρόμο σε υπηρεσίες γλώσσας και ομιλίας που φιλοξενούνται στη χώρα σας.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Αυτός ο υπολογιστής είναι συνδεδεμένος, άρα δεν ήταν δυνατή η επικοινωνία με τους ίδιους τους διακομιστές. Αν δηλώσετε παραπάνω σε ποια χώρα βρίσκεται αυτό το τηλέφωνο, ίσως βοηθήσει: μπορεί να υπάρχει κάποιος πιο κοντά σας.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Τελευταίος έλεγχος %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Λήψη του πακέτου</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Εγκατάσταση και επανεκκίνηση</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Η νέα έκδοση έχει ληφθεί. Η εγκατάστασή της επανεκκινεί το τηλέφωνο, οπότε σας περιμένει: πατήστε το παραπάνω κουμπί όταν δεν βρίσκεται τίποτα σε εξέλιξη.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Τι άλλαξε</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Αυτόματος έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Μία φορά την ημέρα και λίγο μετά την εκκίνηση του τηλεφώνου. Ζητά από έναν διακομιστή ένα μικρό αρχείο και τίποτα δεν λαμβάνεται ή εγκαθίσταται χωρίς να το πείτε εσείς.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Τηλεμετρία</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Αποστολή αναφοράς…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Αποστολή τηλεμετρίας τώρα</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Διεύθυνση για απάντηση</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Και τα δύο είναι προαιρετικά. Χωρίς διεύθυνση δεν υπάρχει τρόπος να σας απαντήσουμε.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Επισύναψη του αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Αποστολή…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Κατασκευάστηκε με</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Το καθένα χρησιμοποιείται με την άδεια που αναγράφεται δίπλα του. Όταν ένα στοιχείο προσφέρει πολλές, ισχύει αυτή που αναφέρεται.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Διάταξη</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Κάθε διάταξη περιέχει τα ίδια παράθυρα· αυτό που διαφέρει είναι η θέση τους. Για να την αλλάξει, το τηλέφωνο κλείνει και ανοίγει ξανά.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Εφαρμογή και επανεκκίνηση του τηλεφώνου</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Όχι όσο βρίσκεται σε εξέλιξη μια κλήση.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Αλλαγή της διάταξης;</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Το τηλέφωνο θα κλείσει και θα ανοίξει ξανά στη διάταξη «%1». Τίποτα από όσα έχετε ορίσει δεν χάνεται.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Η λωρίδα βρίσκεται κατά μήκος του επάνω άκρου αυτής της οθόνης.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Μόνο το περιβάλλον εργασίας. Η γλώσσα που μιλιέται σε μια κλήση είναι ξεχωριστή ρύθμιση και βρίσκεται μαζί με τις μεταγραφές.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα εμφάνισης</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Και τα δύο ισχύουν αμέσως, τόσο κατά τη διάρκεια μιας κλήσης όσο και εκτός.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Εικονίδια</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Πάχος</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Οι εικόνες στα κουμπιά κλήσης. Θέμα γούστου: και τα δύο πάχη είναι τα ίδια σχέδια, και το μέγεθος αλλάζει πόσο μεγάλα σχεδιάζονται, όχι ποιο σχέδιο χρησιμοποιείται.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Κάρτα κλήσης</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Η κάρτα μπορεί να δείχνει τι ακούει, και προς τις δύο κατευθύνσεις.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Εισερχόμενες κλήσεις</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Μόνο όταν το τηλέφωνο δεν είναι ήδη μπροστά σας. Ο ήχος κλήσης και το χρώμα του εικονιδίου ανήκουν στο τηλέφωνο και όχι στις ειδοποιήσεις, και συμβαίνουν ό,τι κι αν λέει αυτή η ρύθμιση.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Μετά από μια κλήση</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Μια κλήση που τελείωσε εξαφανίζεται αμέσως και το πληκτρολόγιο επιστρέφει αμέσως.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Μια κλήση που τελείωσε μένει στην οθόνη για %n δευτερόλεπτο, αρκετά για να διαβάσετε πώς έληξε, και μετά επιστρέφει το πληκτρολόγιο.</numerusform>
            <numerusform>Μια κλήση που τελείωσε μένει στην οθόνη για %n δευτερόλεπτα, αρκετά για να διαβάσετε πώς έληξε, και μετά επιστρέφει το πληκτρολόγιο.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Όνομα (προαιρετικό)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Απόκρυψη ρυθμίσεων διακομιστή</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Ρυθμίσεις διακομιστή</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Χρήστης ταυτοποίησης</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Επαλήθευση του πιστοποιητικού</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Καταργήστε την επιλογή μόνο για διακομιστή του οποίου ο διαχειριστής δημιούργησε ο ίδιος το πιστοποιητικό. Η σύνδεση παραμένει κρυπτογραφημένη, αλλά οποιοσδήποτε βρίσκεται ανάμεσα σε εσάς και τον διακομιστή θα μπορούσε να παριστάνει τον διακομιστή.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Κρυπτογράφηση κλήσεων</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Κρυπτογραφεί τον ήχο των κλήσεων αυτού του λογαριασμού (SRTP). Με την επιλογή «Υποχρεωτική» απορρίπτεται μια κλήση που ο διακομιστής δεν κρυπτογραφεί.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Διακομιστής μεσολάβησης εξερχομένων</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Διακομιστής εγγραφής</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Επανεγγραφή, δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Τόνοι πληκτρολογίου</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Απάντηση</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Αυτόματη απάντηση</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Κουδούνισμα πρώτα, δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Από 1 έως %1 δευτερόλεπτα. Αφήστε την καθυστέρηση κενή για απάντηση αμέσως, χωρίς κουδούνισμα. Μια κλήση που φτάνει ενώ βρίσκεστε ήδη σε κλήση πάντα κουδουνίζει και σας περιμένει.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Διαγραφή αυτού του λογαριασμού;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>Ο λογαριασμός %1 θα διαγραφεί και ο κωδικός πρόσβασής του θα αφαιρεθεί από όπου τον φύλαγε αυτό το τηλέφωνο. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Επαναφορά από την αρχή;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Όλες οι κατηγορίες, οι ετικέτες, οι κόκκινες σημαίες και οι οδηγίες φεύγουν — όσες γράψατε και όσες αλλάξατε — και τη θέση τους παίρνουν εκείνες με τις οποίες ήρθε το πρόγραμμα. Η κατάταξη, οι ετικέτες και οι σημαίες που έχουν ήδη οι συνομιλίες σας μένουν ανέγγιχτες, αλλά ένας κωδικός που είχατε προσθέσει δεν θα υπάρχει πια στις λίστες. Η επαναφορά δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Διαγραφή αυτής της καταχώρισης;</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Υπάρχουν ήδη συνομιλίες με το %1, οπότε αποκρύπτεται αντί να πεταχτεί: δεν προτείνεται πια ούτε δίνεται στα μοντέλα, και οι συνομιλίες που το έχουν εξακολουθούν να το δείχνουν. Ενεργοποιήστε την «Εμφάνιση διαγραμμένων» για να το βρείτε ξανά.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>Το %1 θα διαγραφεί. Τίποτα δεν παραπέμπει ακόμη σε αυτό, οπότε τίποτα άλλο δεν αλλάζει. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Όλες οι προτροπές και όλοι οι κανόνες φεύγουν — όσα γράψατε και όσα αλλάξατε — και τη θέση τους παίρνουν εκείνα με τα οποία ήρθε το πρόγραμμα. Τα γλωσσικά μοντέλα σας, τα λεξικά σας και ό,τι έχουν ήδη γράψει τα μοντέλα μένουν ανέγγιχτα. Η επαναφορά δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα πλήκτρου</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Εμφάνιση αν αυτή η γραμμή είναι κατειλημμένη</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Επιλέξτε πρώτα γραμμή: το τηλέφωνο ρωτά το τηλεφωνικό κέντρο αυτής της γραμμής για τον αριθμό, οπότε πρέπει να ξέρει ποια.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Διαγραφή αυτού του πλήκτρου;</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Το πλήκτρο και ό,τι παρακολουθεί θα διαγραφούν. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Εκκαθάριση του αρχείου καταγραφής;</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Ό,τι έχει καταγραφεί μέχρι τώρα χάνεται και δεν μπορεί να ανακτηθεί. Η εκκαθάριση πριν αναπαραγάγετε ένα πρόβλημα κάνει το αρχείο ευανάγνωστο· η εκκαθάριση μετά πετά τα στοιχεία.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Απενεργοποίηση του %1;</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Αυτά το χρειάζονται και απενεργοποιούνται μαζί του: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Αυτά συνεχίζουν να λειτουργούν και κάνουν λιγότερα χωρίς αυτό: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Ό,τι έχουν ήδη αποθηκεύσει μένει εκεί που είναι. Με την επανενεργοποίησή τους επανέρχεται.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Διαγραφή αυτής της προτροπής;</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Η προτροπή %1 θα διαγραφεί. Ήρθε μαζί με το πρόγραμμα και δεν θα επανέλθει — αν θέλετε απλώς να μην εμποδίζει, απενεργοποιήστε την. Ό,τι έχει ήδη γράψει διατηρείται. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Η προτροπή %1 θα διαγραφεί. Ό,τι έχει ήδη γράψει διατηρείται. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Διαγραφή αυτού του αναγνωριστή;</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Διαγραφή αυτού του μοντέλου;</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>Το %1 θα διαγραφεί και το κλειδί του θα αφαιρεθεί από όπου το φύλαγε αυτό το τηλέφωνο. Οι μεταγραφές που έκανε διατηρούνται. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>Το %1 θα διαγραφεί και το κλειδί του θα αφαιρεθεί από όπου το φύλαγε αυτό το τηλέφωνο. Ό,τι έχει ήδη γράψει διατηρείται. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Διαγραφή αυτού του κανόνα;</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Ο κανόνας %1 θα διαγραφεί. Ήρθε μαζί με το πρόγραμμα και δεν θα επανέλθει — αν θέλετε απλώς να σταματήσει, απενεργοποιήστε τον. Οι συνομιλίες στις οποίες έχει ήδη ενεργήσει κρατούν ό,τι έκανε. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>Ο κανόνας %1 θα διαγραφεί. Οι συνομιλίες στις οποίες έχει ήδη ενεργήσει κρατούν ό,τι έκανε. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Φυλάσσεται στην κλειδοθήκη αυτού του υπολογιστή, ποτέ σε αρχείο ρυθμίσεων.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Αυτή η επιφάνεια εργασίας δεν προσφέρει κλειδοθήκη, οπότε φυλάσσεται σε κρυπτογραφημένο αρχείο σε αυτόν τον υπολογιστή. Δεν μπορεί να διαβαστεί από άλλο μηχάνημα ή από άλλη εγκατάσταση — και μια κλειδοθήκη θα ήταν και πάλι ασφαλέστερη, επειδή μπορεί να κλειδωθεί.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Η κλειδοθήκη του συστήματός σας είναι κλειδωμένη, οπότε δεν είναι δυνατή η αποθήκευση. Ξεκλειδώστε την και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Αυτό που έχει φυλάξει αυτός ο υπολογιστής δεν μπορεί να διαβαστεί: γράφτηκε από άλλη εγκατάσταση. Πληκτρολογήστε το ξανά για να αποθηκευτεί από την αρχή.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Δεν υπάρχει πουθενά σε αυτόν τον υπολογιστή χώρος για να φυλαχτεί, οπότε δεν είναι δυνατή η αποθήκευση. Θα πρέπει να το πληκτρολογείτε κάθε φορά.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Απάντηση σε κλήση</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Αναμονή ή συνέχιση</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Σίγαση του μικροφώνου</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Εμφάνιση ή απόκρυψη του τηλεφώνου</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Μεταφορά του τηλεφώνου στο προσκήνιο</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Τίποτα</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Πλαίσιο ειδοποίησης δίπλα στην περιοχή ειδοποιήσεων</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Κλασικός</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Καμπάνα</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Απαλός</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Ψηφιακός</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Επίμονος</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>Το %1 δεν υπάρχει πια, οπότε το τηλέφωνο κουδουνίζει με τον δικό του ήχο. Επιλέξτε το ξανά ή διαλέξτε έναν από τους πέντε.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>Το %1 είναι φάκελος και όχι ήχος.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Το %1 δεν μπορεί να διαβαστεί — ελέγξτε ποιος έχει δικαίωμα να το ανοίξει.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>Το %1 δεν είναι αρχείο WAV. Το τηλέφωνο αναπαράγει WAV· ένα MP3 ή ένα M4A πρέπει πρώτα να μετατραπεί.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>Το %1 είναι WAV που το τηλέφωνο δεν μπορεί να αναπαραγάγει. Αναπαράγει WAV 16 bit ή τηλεφωνικής ποιότητας, μονοφωνικό ή στερεοφωνικό, με οποιονδήποτε ρυθμό δειγματοληψίας.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>Το %1 δεν περιέχει ήχο.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Αυτή η συνεδρία επιφάνειας εργασίας δεν επιτρέπει σε μια εφαρμογή να δεσμεύσει ένα πλήκτρο από τις υπόλοιπες, οπότε αυτό λειτουργεί μόνο όσο το τηλέφωνο έχει την εστίαση.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Μια άλλη εφαρμογή χρησιμοποιεί ήδη αυτόν τον συνδυασμό. Επιλέξτε διαφορετικό.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Αυτό το πληκτρολόγιο δεν έχει τέτοιο πλήκτρο.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Κρατήστε πατημένο και το Ctrl, το Alt ή το Super — ένα πλήκτρο μόνο του είναι πλήκτρο που δεν θα μπορείτε πια να πληκτρολογείτε.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Αυτός δεν είναι συνδυασμός που μπορεί να παραγάγει αυτό το πληκτρολόγιο.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Πάντα</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n έτος</numerusform>
            <numerusform>%n έτη</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n μήνας</numerusform>
            <numerusform>%n μήνες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n ημέρα</numerusform>
            <numerusform>%n ημέρες</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Απάντηση «κατειλημμένο»</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Κουδούνισμα για τη δεύτερη κλήση</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Χωρίς όριο</translation>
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
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Ερώτηση σε κάθε κλήση</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Κάθε κλήση</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Επιλεγμένες γραμμές</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Ανακοίνωση</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Ένας τόνος ανά λίγα δευτερόλεπτα</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Έχω τη συναίνεσή τους</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Τίποτα απολύτως</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Συμπαγή</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Περίγραμμα</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Δύο στάθμες</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Κινούμενες μπάρες</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Κύμα</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Σέλας</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Φωτοστέφανο</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Κατακόρυφες</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Μεγάλο</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Μόνο σφάλματα</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Σφάλματα και προειδοποιήσεις</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Τα συνήθη</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Λεπτομερή</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Όλα, μαζί με τα μηνύματα SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>κενό</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Όπως σε αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Υποχρεωτική</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Αν την υποστηρίζει ο διακομιστής</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Αυτός ο λογαριασμός χρειάζεται όνομα χρήστη.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Αυτός ο λογαριασμός χρειάζεται διεύθυνση διακομιστή.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Η θύρα είναι ένας αριθμός από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Η επανεγγραφή γίνεται ανά διαστήματα από 30 δευτερόλεπτα έως 24 ώρες.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Αλλαγές γραμμής, στηλοθέτες και άλλοι χαρακτήρες ελέγχου δεν επιτρέπονται σε λογαριασμό.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Ροή ήχου</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Ως μηνύματα SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Μέσα στη ροή ήχου (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Αποχωρεί όταν τελειώσει η κλήση σε αυτόν</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Δεν χρησιμοποιείται</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Χωρίς σύνδεση</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · στερεοφωνικό</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n κανάλι</numerusform>
            <numerusform>%1 · %2 kHz · %n κανάλια</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (χωρίς σύνδεση)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n αλλαγή θα εφαρμοστεί όταν τελειώσουν οι κλήσεις σας.</numerusform>
            <numerusform>%n αλλαγές θα εφαρμοστούν όταν τελειώσουν οι κλήσεις σας.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n αλλαγή θα εφαρμοστεί στην επόμενη κλήση σας.</numerusform>
            <numerusform>%n αλλαγές θα εφαρμοστούν στην επόμενη κλήση σας.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n αλλαγή θα εφαρμοστεί την επόμενη φορά που θα ξεκινήσει η εφαρμογή.</numerusform>
            <numerusform>%n αλλαγές θα εφαρμοστούν την επόμενη φορά που θα ξεκινήσει η εφαρμογή.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Το όνομα</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Το όνομα χρήστη</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Ο χρήστης ταυτοποίησης</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Η διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Ο διακομιστής εγγραφής</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Ο διακομιστής μεσολάβησης εξερχομένων</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1: υπερβαίνει τα 256 byte.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Ο διακομιστής εγγραφής είναι ένα όνομα κεντρικού υπολογιστή όπως sip.example.com ή μια διεύθυνση IP, με θύρα μετά από άνω και κάτω τελεία αν ορίσετε κάποια.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Ο διακομιστής μεσολάβησης εξερχομένων είναι ένα όνομα κεντρικού υπολογιστή ή μια διεύθυνση IP με προαιρετική θύρα, ή μια διεύθυνση sip: αυτών.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Η διεύθυνση διακομιστή είναι ένα όνομα κεντρικού υπολογιστή όπως sip.example.com ή μια διεύθυνση IP, τίποτα περισσότερο.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Χωρίς δίκτυο</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Παραμένει στον παλιό διακομιστή μέχρι να ξεκλειδωθεί η κλειδοθήκη και να διαγραφεί ο παλιός κωδικός πρόσβασης</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Κλήσεις</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Καταγραφή άλλων εφαρμογών</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Μεταγραφή</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Ηχογραφήσεις</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Προσθήκη λογαριασμού</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Λογαριασμός είναι η γραμμή SIP που σας έδωσε ο πάροχός σας ή η εταιρεία σας: ένας διακομιστής, ένα όνομα χρήστη και ένας κωδικός πρόσβασης. Μέχρι να εγγραφεί ένας, το τηλέφωνο δεν μπορεί ούτε να κάνει ούτε να δεχτεί κλήσεις, και κάθε βήμα παρακάτω εξαρτάται από αυτόν. Ρυθμίσεις, ενότητα «Λογαριασμοί».</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Πατήστε «Προσθήκη» στην κορυφή εκείνης της σελίδας και συμπληρώστε τον διακομιστή, το όνομα χρήστη και τον κωδικό πρόσβασης. Η τελεία δίπλα στη γραμμή γίνεται πράσινη μόλις εγγραφεί· όπου δεν γίνεται, η γραμμή δείχνει τι απάντησε ο διακομιστής.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Πραγματοποίηση κλήσης</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Μία εξερχόμενη κλήση επιβεβαιώνει τρία πράγματα ταυτόχρονα: ότι ο λογαριασμός είναι εγγεγραμμένος, ότι το μικρόφωνο που χρησιμοποιείται είναι αυτό που εννοούσατε και ότι η άλλη πλευρά σας ακούει.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Πληκτρολογήστε ή επικολλήστε έναν αριθμό στο πεδίο στην κορυφή του τηλεφώνου — η πλήρης διεθνής μορφή είναι η ασφαλέστερη — και πατήστε το πράσινο πλήκτρο. Η κάρτα που παίρνει τη θέση του πληκτρολογίου είναι το σημείο όπου η κλήση τίθεται σε αναμονή, σε σίγαση, μεταβιβάζεται και τερματίζεται.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Απάντηση σε κλήση</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Μια εισερχόμενη κλήση προσφέρεται σε μια κάρτα που δείχνει ποιος καλεί. Όταν το παράθυρο δεν είναι μπροστά σας, η ίδια προσφορά φτάνει ως ειδοποίηση με κουμπί «Απάντηση».</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Εδώ δεν χρειάζεται καμία ρύθμιση. Αυτό που αξίζει να ρυθμίσετε είναι πώς το τηλέφωνο αναγγέλλει μια κλήση — ειδοποίηση, μεταφορά του παραθύρου στο προσκήνιο ή τίποτα από τα δύο — στη σελίδα «Εμφάνιση», στην ενότητα «Εισερχόμενες κλήσεις».</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Ηχογράφηση κλήσης</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Η ηχογράφηση είναι αυτό πάνω στο οποίο δουλεύει η υπόλοιπη λίστα: μεταγράφεται, συνοψίζεται, παίρνει ετικέτες και αναζητείται. Ρυθμίσεις, ενότητα «Ηχογράφηση».</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Πατήστε «Ηχογράφηση» στην κάρτα μιας κλήσης σε εξέλιξη. Το πρώτο στοιχείο ελέγχου εκείνης της σελίδας καθορίζει τι γίνεται χωρίς ερώτηση — κάθε κλήση, ερώτηση σε καθεμία ή μόνο οι γραμμές που επιλέγετε — και τα υπόλοιπα αφορούν τι ενημερώνεται η άλλη πλευρά πριν ξεκινήσει μια ηχογράφηση.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Ενεργοποίηση της καταγραφής</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Οι συνομιλίες στο Zoom, στο Teams ή σε πρόγραμμα περιήγησης δεν είναι κλήσεις αυτού του τηλεφώνου, αλλά μπορεί να τις ηχογραφεί κανονικά: ό,τι αναπαράγει ο υπολογιστής στο ένα κανάλι, το μικρόφωνό σας στο άλλο. Τίποτα άλλο σε εκείνη τη σελίδα δεν έχει αποτέλεσμα μέχρι να ενεργοποιηθεί αυτό. Ρυθμίσεις, ενότητα «Καταγραφή».</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Επιλέξτε «Να επιτρέπεται η καταγραφή ήχου». Από κάτω: αν μια καταγραφή ξεκινά μόνη της, πόσα δευτερόλεπτα πριν από την έναρξη διατηρούνται και ποιες εφαρμογές δεν ηχογραφούνται ποτέ.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Καταγραφή συνομιλίας</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Μια συνομιλία που καταγράφηκε αποθηκεύεται, μεταγράφεται και επεξεργάζεται ακριβώς όπως μια κλήση του ίδιου του τηλεφώνου. Ο ήχος είναι χειρότερος, επειδή συντίθεται από δύο συσκευές του λειτουργικού συστήματος αντί να λαμβάνεται μέσα από μια κλήση.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Ξεκινήστε μια σύσκεψη σε άλλη εφαρμογή. Η καταγραφή μπορεί να αρχίσει μόνη της ή να περιμένει το «Ηχογράφηση» στη λωρίδα κάτω από το πεδίο κλήσης. Η λωρίδα σχεδιάζει και τα δύο κανάλια όσο λειτουργεί, ώστε να βλέπετε πότε φτάνει η κάθε πλευρά.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Δώστε όνομα σε μια συνομιλία</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Μια συνομιλία που καταγράφηκε καταχωρίζεται με την εφαρμογή στην οποία ακούστηκε, κάτι που δεν λέει τίποτα για το θέμα της. Το όνομα είναι αυτό που δείχνουν αργότερα η λίστα και η αναζήτηση.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Ανοίξτε το παράθυρο ηχογραφήσεων, βρείτε τη συνομιλία και πατήστε «Μετονομασία» στη γραμμή της. Ό,τι πληκτρολογήσετε αντικαθιστά το όνομα της εφαρμογής αντί να μπαίνει δίπλα του.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Προσθήκη αναγνωριστή</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Ένας αναγνωριστής μετατρέπει την ηχογραφημένη ομιλία σε κείμενο. Μπορεί να εκτελείται σε αυτό το μηχάνημα ή μέσα στο δικό σας δίκτυο, ώστε ο ήχος να μένει εκεί που είναι, ή μπορεί να είναι υπηρεσία κάπου αλλού. Ρυθμίσεις, ενότητα «Μεταγραφή».</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Προσθέστε έναν σε εκείνη τη σελίδα: τον τύπο του, τη διεύθυνσή του και, για υπηρεσία, ένα κλειδί. Η «Δοκιμή» δείχνει αν απαντά πριν βασιστείτε σε αυτόν. Η γλώσσα που μιλιέται στις κλήσεις είναι ξεχωριστή ρύθμιση, ανεξάρτητη από τη γλώσσα του περιβάλλοντος εργασίας.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Μεταγραφή συνομιλίας</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Η μεταγραφή είναι αυτό που διαβάζει το πεδίο αναζήτησης και αυτό που δίνεται σε ένα γλωσσικό μοντέλο. Χωρίς αυτήν, μια ηχογράφηση μπορεί μόνο να αναπαραχθεί.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Ανοίξτε μια συνομιλία στο παράθυρο ηχογραφήσεων και πατήστε «Μεταγραφή» ή ορίστε να γίνεται για κάθε ηχογράφηση μόλις φτάνει. Χρειάζεται λεπτά αντί για δευτερόλεπτα, και η λωρίδα πάνω από τη λίστα δείχνει τι βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Να επιτρέπεται ο υποβολέας</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Μία επιλογή καθορίζει αν μπορεί να ξεκινήσει καθόλου ένας υποβολέας, και τίποτα άλλο σε εκείνη τη σελίδα δεν έχει αποτέλεσμα μέχρι να ενεργοποιηθεί. Είναι ξεχωριστή επιλογή επειδή ο υποβολέας στέλνει σε έναν αναγνωριστή ό,τι λέει η άλλη πλευρά την ώρα που λέγεται, και χρεώνεται με το λεπτό. Ρυθμίσεις, ενότητα «Υποβολέας».</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Επιλέξτε «Να επιτρέπεται η χρήση του υποβολέα». Από κάτω: ποιος αναγνωριστής ακούει, ποιο μοντέλο ερωτάται και πόσα μπορεί να ξοδέψει ο καθένας τους τον μήνα.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Έναρξη υποβολέα</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Ένας υποβολέας ακούει μια κλήση την ώρα που γίνεται και καταγράφει ό,τι λέγεται, κάθε πλευρά στη δική της στήλη. Όταν η προτροπή ζητά κάτι από ένα μοντέλο, η απόκριση εμφανίζεται δίπλα στα λόγια — γι&apos; αυτό αξίζει να είναι ανοιχτός σε μια συνέντευξη ή μια δύσκολη συνομιλία.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Πατήστε «Έναρξη» στο παράθυρο του υποβολέα όσο υπάρχει κλήση. Μένει σκοτεινό μέχρι να υπάρχει συνομιλία, αναγνωριστής που μπορεί να ακούσει και προτροπή που λέει τι να γίνει με όσα ακούει, και το παράθυρο δείχνει ποιο από αυτά λείπει.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Προσθήκη μοντέλου</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Ένα γλωσσικό μοντέλο διαβάζει μια μεταγραφή και γράφει τι προέκυψε από τη συνομιλία: μια σύνοψη, τις ενέργειες, τα θέματα που κάλυψε και ό,τι αξίζει δεύτερη ματιά. Ρυθμίσεις, ενότητα «Επεξεργασία».</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Προσθέστε ένα μοντέλο όπως προσθέσατε έναν αναγνωριστή και ορίστε ανώτατο όριο για το πόσα μπορεί να ξοδέψει. Αυτό που του ζητείται είναι μια προτροπή, και οι προτροπές με τις οποίες έρχεται αυτό το τηλέφωνο βρίσκονται στην ίδια σελίδα.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Επεξεργασία μεταγραφής</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Ό,τι γράφει ένα μοντέλο φυλάσσεται δίπλα στην ηχογράφηση και μπορεί να διαβαστεί, να αντιγραφεί και να εξαχθεί. Είναι επίσης αυτό που κάνει μια μεγάλη συνομιλία να αξίζει να ανοιχτεί ένα χρόνο μετά.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Ανοίξτε μια συνομιλία που έχει μεταγραφή, πατήστε το κουμπί AI πάνω από αυτήν και επιλέξτε μια προτροπή — ή ορίστε να γίνεται μόλις ολοκληρώνεται κάθε μεταγραφή. Οι αποκρίσεις βρίσκονται στην ίδια λίστα με τη μεταγραφή.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Αναζήτηση όσων ειπώθηκαν</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Το πεδίο πάνω από τη λίστα διαβάζει τις μεταγραφές καθώς και τα ονόματα και τους αριθμούς, οπότε μια λέξη που είπε κάποιος τον Μάρτιο αρκεί για να βρείτε την κλήση στην οποία ειπώθηκε.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Πληκτρολογήστε στο πεδίο πάνω από τη λίστα. Τα στοιχεία ελέγχου δίπλα του περιορίζουν ό,τι απομένει — κατά τύπο, περίοδο, κατηγορία και σήμανση — και λειτουργούν μαζί με την αναζήτηση, όχι αντί γι&apos; αυτήν.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Εξαγωγή ηχογράφησης</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Μια συνομιλία μπορεί να αποθηκευτεί ως αρχείο ήχου, για να την προωθήσετε ή να τη φυλάξετε κάπου που δεν διαχειρίζεται αυτό το τηλέφωνο. Το αντίγραφο στη λίστα μένει εκεί που είναι και οι κανόνες διατήρησης εξακολουθούν να ισχύουν γι&apos; αυτό.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Ανοίξτε μια συνομιλία, πατήστε «Αποθήκευση αντιγράφου» στο πρόγραμμα αναπαραγωγής και επιλέξτε πού θα πάει το αρχείο.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Εξαγωγή σύνοψης</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Ό,τι έγραψε ένα μοντέλο μπορεί να αποθηκευτεί ως ξεχωριστό αρχείο. Συνήθως αυτό προωθείται στην πράξη, και όχι η ηχογράφηση.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Ανοίξτε την απόκριση που θέλετε δίπλα στη μεταγραφή και πατήστε «Αποθήκευση ως». Αυτό που γράφεται είναι το κείμενο ακριβώς όπως εμφανίζεται στην οθόνη.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Εκκίνηση με τον υπολογιστή</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Ένα τηλέφωνο που δεν εκτελείται δεν κουδουνίζει. Η αυτόματη εκκίνηση το ξεκινά όταν συνδέεστε και μπορεί να ξεκινά χωρίς παράθυρο, στην περιοχή ειδοποιήσεων. Ρυθμίσεις, ενότητα «Εκκίνηση».</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Επιλέξτε «Εκκίνηση του τηλεφώνου κατά τη σύνδεσή μου», και το δεύτερο πλαίσιο επίσης αν πρέπει να ξεκινά χωρίς παράθυρο. Τίποτα άλλο στον υπολογιστή δεν αλλάζει.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Διατήρηση ενημερωμένου</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Το τηλέφωνο ελέγχει για νέα έκδοση μία φορά την ημέρα και σας ενημερώνει όταν υπάρχει. Τίποτα δεν λαμβάνεται ή εγκαθίσταται μέχρι να το πείτε. Ρυθμίσεις, ενότητα «Σχετικά».</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Η επιλογή βρίσκεται στις «Ενημερώσεις» της σελίδας «Σχετικά», με την έκδοση δίπλα της και ένα κουμπί που ελέγχει αμέσως.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Αποστολή της εκτεταμένης αναφοράς</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Η εκτεταμένη αναφορά προσθέτει πόσες κλήσεις και καταγραφές έχει χειριστεί αυτό το τηλέφωνο και σε τι είδους τηλεφωνικό κέντρο εγγράφεται. Δεν περιέχει κανέναν αριθμό, κανένα όνομα και τίποτα από όσα ειπώθηκαν. Μας λέει ποια συστήματα πρέπει να συνεχίσουμε να υποστηρίζουμε. Ρυθμίσεις, ενότητα «Σχετικά».</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Τα τρία επίπεδα βρίσκονται σε εκείνη τη σελίδα, με την πλήρη λίστα του τι στέλνει το καθένα δίπλα τους. Μπορεί να αλλάξει οποιαδήποτε στιγμή, προς οποιαδήποτε κατεύθυνση.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Πείτε μας τη γνώμη σας</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Ό,τι δεν λειτουργεί, ό,τι λείπει και ό,τι σας εμπόδισε φτάνει στους ανθρώπους που φτιάχνουν το τηλέφωνο. Είναι ο συντομότερος δρόμος από ένα σφάλμα στη διόρθωσή του.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Η φόρμα βρίσκεται στο κάτω μέρος της σελίδας «Σχετικά»: ένα θέμα, ένα μήνυμα και, αν θέλετε απάντηση, μια διεύθυνση. Η έκδοση και το είδος του συστήματος στέλνονται μαζί, και το αρχείο καταγραφής μόνο αν το επισυνάψετε.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Ενεργοποίηση: %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>Το άρθρωμα %1 είναι απενεργοποιημένο, οπότε τίποτα σε αυτή την ομάδα δεν ισχύει και τίποτα από αυτήν δεν μετρά παραπάνω. Ρυθμίσεις, ενότητα «Αρθρώματα».</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Επιλέξτε το στη σελίδα «Αρθρώματα». Ισχύει αμέσως — το τηλέφωνο δεν χρειάζεται επανεκκίνηση — και τα βήματα που φέρνει μαζί του εμφανίζονται εδώ.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Τεκμηρίωση</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Μετάβαση στον ιστότοπο %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Επισκόπηση</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n ολοκληρώθηκε</numerusform>
            <numerusform>%n ολοκληρώθηκαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n απομένει</numerusform>
            <numerusform>%n απομένουν</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Όλα έχουν ρυθμιστεί. Τίποτα εδώ δεν σας περιμένει.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Πατήστε μια γραμμή για να διαβάσετε σε τι χρησιμεύει και να ανοίξετε το σημείο όπου ρυθμίζεται.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Μετάβαση</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Σε λειτουργία</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Αναμονή για άλλο</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Εξαρτάται από τον εαυτό του</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Δεν ξεκίνησε</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Το αρχείο του προσθέτου λείπει</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Αρθρώματα</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Ό,τι κάνει αυτό το τηλέφωνο ανήκει σε ένα από αυτά. Η απενεργοποίηση ενός ισχύει αμέσως και αφήνει ό,τι έχει ήδη αποθηκεύσει εκεί που είναι.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Πατήστε ένα πλήκτρο…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Παντού</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Μια άλλη συντόμευση χρησιμοποιεί αυτόν τον συνδυασμό.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Κάντε κλικ σε μια συντόμευση και πατήστε τον συνδυασμό· ένα δεύτερο κλικ — ή το Escape — τον καταργεί. Το «Παντού» δεσμεύει τον συνδυασμό από την υπόλοιπη επιφάνεια εργασίας.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Αυτόματη εκκίνηση</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Εκκίνηση του τηλεφώνου κατά τη σύνδεσή μου</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Εκκίνηση ελαχιστοποιημένο, χωρίς παράθυρο</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Ένα τηλέφωνο που ξεκινά με τη συνεδρία δέχεται κλήσεις από τη στιγμή που κάθεστε.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Το τηλέφωνο συνεχίζει να λειτουργεί όταν κλείνει το παράθυρο</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Ένα κλειστό παράθυρο δεν σημαίνει κλειστό τηλέφωνο: οι κλήσεις εξακολουθούν να φτάνουν και το εικονίδιο στην περιοχή ειδοποιήσεων επαναφέρει το παράθυρο. Αν το απενεργοποιήσετε, το κλείσιμο του παραθύρου τερματίζει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Ένα κλειστό παράθυρο δεν σημαίνει κλειστό τηλέφωνο: οι κλήσεις εξακολουθούν να φτάνουν και το τηλέφωνο περιμένει ελαχιστοποιημένο στη γραμμή εργασιών. Αν το απενεργοποιήσετε, το κλείσιμο του παραθύρου τερματίζει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Σύνδεσμοι κλήσης</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Αυτό το τηλέφωνο ανοίγει συνδέσμους tel:, callto: και sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Οι αριθμοί τηλεφώνου σε ιστοσελίδες ανοίγουν με το %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Τίποτα σε αυτόν τον υπολογιστή δεν ανοίγει αριθμούς τηλεφώνου από ιστοσελίδες.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Άνοιγμα συνδέσμων κλήσης με αυτό το τηλέφωνο</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Άμεση κλήση, χωρίς πάτημα του «Κλήση»</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Ένας αριθμός στον οποίο κάνατε κλικ φτάνει στο πεδίο κλήσης και περιμένει εκεί. Ενεργοποιήστε αυτό για να καλείται τη στιγμή που φτάνει.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Μενού εφαρμογών</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Εμφάνιση του τηλεφώνου στο μενού εφαρμογών</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Η καταχώριση εκκινεί αυτό το αρχείο από εκεί που βρίσκεται τώρα. Αν το μετακινήσετε, το τηλέφωνο διορθώνει την καταχώριση την επόμενη φορά που θα το εκτελέσετε· αν το διαγράψετε, η επιφάνεια εργασίας σας παύει να το προσφέρει.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Πώς να εμφανίζεται το τηλέφωνο;</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Τα ίδια παράθυρα σε κάθε διάταξη — αυτό που διαφέρει είναι η θέση τους.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Αυτό μπορεί να αλλάξει οποιαδήποτε στιγμή στις Ρυθμίσεις, στην ενότητα «Εμφάνιση».</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Διατήρηση αυτής</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Χρήση αυτής και επανεκκίνηση</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Συμπαγής</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Ένα παράθυρο</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Δύο παράθυρα</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Λωρίδα άκρου</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Μόνο περιοχή ειδοποιήσεων</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Πολλά παράθυρα</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Η βάση δεδομένων δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Νέα αρχή</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Η βάση δεδομένων αυτού του τηλεφώνου δημιουργήθηκε από διαφορετική έκδοση και αυτή δεν μπορεί να τη διαβάσει. Δεν υπάρχει τρόπος να μεταφερθεί.

Με τη νέα αρχή δημιουργείται μια κενή. Μια βάση δεδομένων από νεότερη έκδοση διατηρείται, μετονομασμένη, στο %1, ώστε να τη χρησιμοποιήσει ξανά εκείνη η έκδοση· οποιαδήποτε άλλη αδειάζει, μαζί με κάθε επαφή και κάθε κλήση του ιστορικού, και αυτό δεν μπορεί να αναιρεθεί. Οι ίδιες οι κλήσεις δεν επηρεάζονται.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Ορισμένες ρυθμίσεις δεν ήταν δυνατό να διαβαστούν</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Το αρχείο ρυθμίσεων δεν ήταν δυνατό να διαβαστεί ολόκληρο: μπορεί να είναι κατεστραμμένο ή να το έγραψε νεότερη έκδοση του τηλεφώνου. Ό,τι μπόρεσε να διαβαστεί χρησιμοποιείται, και τα υπόλοιπα είναι όπως σε ένα καινούργιο τηλέφωνο.

Το αρχείο όπως ήταν διατηρείται ως %1 στο %2. Για να επιστρέψετε σε αυτό, κλείστε το τηλέφωνο και μετονομάστε το σε settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Λήψη του πακέτου</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Η έκδοση %1 είναι έτοιμη για εγκατάσταση. Το τηλέφωνο θα επανεκκινηθεί σε αυτήν.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Η έκδοση %1 είναι διαθέσιμη. Αυτή η έκδοση εγκαταστάθηκε από πακέτο, οπότε η νέα εγκαθίσταται με τον ίδιο τρόπο.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Η κλήση δεν ήταν δυνατό να καταχωριστεί στο ιστορικό</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Τα δεδομένα του τηλεφώνου δεν ήταν δυνατό να εγγραφούν, πιθανότατα επειδή ο δίσκος είναι γεμάτος. Η κλήση διατηρείται, με τη διάρκεια και τον τρόπο που έληξε, και θα καταχωριστεί στο ιστορικό μόλις υπάρξει χώρος.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Οι ρυθμίσεις δεν ήταν δυνατό να αποθηκευτούν</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Ο δίσκος με τις ρυθμίσεις είναι γεμάτος. Οι αλλαγές ισχύουν, αλλά δεν έχουν αποθηκευτεί ακόμη: θα αποθηκευτούν μόλις υπάρξει χώρος και θα χαθούν αν το τηλέφωνο σταματήσει νωρίτερα.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Το αρχείο ρυθμίσεων δεν ήταν δυνατό να εγγραφεί. Οι αλλαγές ισχύουν, αλλά δεν έχουν αποθηκευτεί ακόμη: το τηλέφωνο δοκιμάζει ξανά κάθε λίγα δευτερόλεπτα και θα χαθούν αν σταματήσει νωρίτερα.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Η βάση δεδομένων αυτού του τηλεφώνου δεν μπορεί να διαβαστεί: το αρχείο είναι κατεστραμμένο ή δεν είναι καν βάση δεδομένων.

Η νέα αρχή δημιουργεί στη θέση της μια κενή: χάνονται όλες οι επαφές και όλες οι κλήσεις του ιστορικού, και αυτό δεν αναιρείται. Οι ίδιες οι κλήσεις δεν επηρεάζονται.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Εκκίνηση…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Η στοίβα ήχου και SIP δεν ξεκίνησε, οπότε αυτό το τηλέφωνο δεν μπορεί να πραγματοποιεί κλήσεις: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Παράθυρα</translation>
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
        <translation>Καμία γραμμή δεν έχει εγγραφεί ακόμη.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Κανένας λογαριασμός δεν είναι ενεργός, οπότε δεν υπάρχει γραμμή για κλήση.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Αυτή η γραμμή δεν έχει αριθμό για επιστροφή κλήσης.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Υπάρχουν ήδη όσες κλήσεις μπορεί να εξυπηρετήσει αυτό το τηλέφωνο.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Ο λογαριασμός από τον οποίο θα γινόταν η κλήση δεν υπάρχει πια.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Πεζά γράμματα, ψηφία και παύλες. Αυτό αποθηκεύουν όλα τα υπόλοιπα, οπότε δεν μπορεί πια να αλλάξει ελεύθερα από τη στιγμή που θα παραπέμψει σε αυτό μια συνομιλία.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Κωδικός: %1 — σταθερός, επειδή υπάρχουν ήδη συνομιλίες που παραπέμπουν σε αυτόν. Το όνομα παραπάνω μπορεί να αλλάξει ελεύθερα.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Τι λέγεται στο μοντέλο</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Τι σημαίνει αυτό</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Στέλνεται αυτολεξεί, πριν από την προτροπή. Αδειάστε το και δεν στέλνεται τίποτα τέτοιο· διαγράψτε την καταχώριση και στέλνεται στη θέση του ό,τι συνόδευε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Αυτή η πρόταση δίνεται στο μοντέλο μαζί με το όνομα, οπότε γράψτε ό,τι θα έκανε μια απόκριση σωστή και όχι πώς λέγεται η καταχώριση.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Σοβαρότητα</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Τι παίρνει μια εμφάνιση όταν το μοντέλο δεν λέει κάτι άλλο.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Διαγραμμένη</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Μια διαγραμμένη καταχώριση δεν προτείνεται πια και δεν δίνεται πια στα μοντέλα. Οι συνομιλίες που την έχουν ήδη εξακολουθούν να τη δείχνουν.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Αυτή η καταχώριση ήρθε με το πρόγραμμα και το όνομά της είναι μεταφρασμένο. Αν αλλάξετε τις λέξεις εδώ, γίνονται δικές σας και παύουν να ακολουθούν τη γλώσσα του περιβάλλοντος εργασίας.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Στέλνεται πάντα</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Στέλνεται επιπλέον, σε εκτεταμένη λειτουργία</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Δεν στέλνεται ποτέ, σε καμία λειτουργία</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Αναφορές</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Εκτεταμένη</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Βασική</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένη</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Τι αναφέρεται</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Αυτό το πρόγραμμα μας στέλνει μια μικρή αναφορά για τον εαυτό του, ώστε να γνωρίζουμε ποιες εκδόσεις και ποια συστήματα πρέπει να συνεχίσουμε να υποστηρίζουμε. Ακολουθεί ακριβώς τι σημαίνει αυτό, και μπορείτε να το αλλάξετε όποτε θέλετε στις Ρυθμίσεις, στην ενότητα «Σχετικά».</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Διαβάστε μέχρι το τέλος για να συνεχίσετε.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Παράγει</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Τι γίνεται η απόκριση. Μια σύνοψη μίας γραμμής μπαίνει στη λίστα συνομιλιών δίπλα στον καλούντα· μια κατηγορία κατατάσσει τη συνομιλία· οι ετικέτες και οι κόκκινες σημαίες μπαίνουν στα λεξικά τους και στα φίλτρα.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Μορφή απόκρισης</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Η μορφή καθορίζει τι ζητείται από το μοντέλο και πώς εμφανίζεται η απόκριση. Οι λέξεις με τις οποίες ζητείται είναι η γραμμή «%1» στα Λεξικά → Οδηγίες.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Η μορφή καθορίζει τι ζητείται από το μοντέλο και πώς εμφανίζεται η απόκριση. Αλλάξτε την και η ίδια προτροπή επιστρέφει ως παράγραφος, λίστα ή πίνακας.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Αποστολή επίσης</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Προστίθενται μετά από τις λέξεις της ίδιας της μορφής και την πρόταση για τη γλώσσα, με τη σειρά που εμφανίζονται. Γράψτε τις δικές σας στα Λεξικά → Οδηγίες — «απάντησε σύντομα», «μην αναφέρεις ποτέ τιμή» — και κάθε προτροπή στην οποία τις επιλέγετε τις λέει.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Αναγνωριστής</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Κανένας αναγνωριστής εδώ δεν μπορεί να ακούει την ώρα που γίνεται μια συνομιλία. Προσθέστε έναν στη «Μεταγραφή» και πατήστε «Δοκιμή» — κανένας δεν λειτουργεί μέχρι να έχει διεύθυνση ή κλειδί.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Όταν τελειώσει μια παρέμβαση</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Έξι από τους αναγνωριστές δηλώνουν πού τελειώνει μια παρέμβαση και τέσσερις όχι. Η απόφαση του ίδιου του αναγνωριστή καταφεύγει σε παύση όπου δεν έχει δική της, γι&apos; αυτό αυτή είναι η επιλογή που πρέπει να μείνει.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Αναγνώριση και της δικής μου πλευράς</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Μια δεύτερη συνεδρία στον ίδιο αναγνωριστή, σε διπλάσια τιμή. Τα λόγια σας μπαίνουν στη στήλη και σε όσα λέγονται στο μοντέλο, αλλά ποτέ δεν είναι αυτό για το οποίο ερωτάται.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Ρόλος — τι είναι το μοντέλο</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Η προτροπή</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Αφήστε την κενή και δεν ζητείται τίποτα από μοντέλο — οι λέξεις εμφανίζονται μόλις φτάνουν και πληρώνεται μόνο ο αναγνωριστής.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Μπορείτε να χρησιμοποιήσετε: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Γλώσσα απόκρισης</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Κωδικός γλώσσας</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργή</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Πρόσθετα</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Ένα όνομα = τιμή ανά γραμμή — π.χ. temperature = 0.7. Αυτά υπερισχύουν εκείνων του μοντέλου μόνο για αυτή την προτροπή.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Διπλότυπο</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Σύνοψη μίας γραμμής</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Ενέργειες προς εκτέλεση</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Αξιολόγηση</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Κόκκινες σημαίες</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Θέματα</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Ονόματα και αριθμοί</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Μετάφραση</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Ερώτηση για την κλήση</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Κάτι δικό σας</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Ζωντανός υποβολέας</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Παράγραφος</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Λίστα εργασιών</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Κωδικοί από λεξικό</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Βαθμολογία, με αιτιολόγηση</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Κριτήρια, ένα προς ένα</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Εμφανίσεις, με τα λόγια και τη στιγμή</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Απόκριση, με αυτά στα οποία βασίζεται</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON δικής σας μορφής</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Όποια μιλήθηκε</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Η γλώσσα αυτού του προγράμματος</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Μία γλώσσα, πάντα</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Αριθμός ή διεύθυνση</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Μεταβίβαση τώρα</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Ερώτηση πρώτα</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ή παραδώστε την σε κλήση που έχετε ήδη</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Μεταβίβαση %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Μεταβίβαση %1</translation>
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
        <translation>Ηχογράφηση. Σας καλεί: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Ηχογράφηση %n συνομιλίας</numerusform>
            <numerusform>Ηχογράφηση %n συνομιλιών</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Ηχογράφηση: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Καταγραφή: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Σας καλεί: %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Σε αναμονή: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Σε κλήση με %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Το τηλέφωνο είναι απενεργοποιημένο</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Δεν έχει ρυθμιστεί λογαριασμός</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Χωρίς σύνδεση: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Σύνδεση…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n γραμμή συνδεδεμένη· η %1 όχι</numerusform>
            <numerusform>%n γραμμές συνδεδεμένες· η %1 όχι</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n γραμμή συνδεδεμένη</numerusform>
            <numerusform>%n γραμμές συνδεδεμένες</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Διακοπή καταγραφής: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Έναρξη καταγραφής</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Άλλη εφαρμογή</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Κλήση αριθμού…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Απόκρυψη του τηλεφώνου</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Εμφάνιση του τηλεφώνου</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Επαφές…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Ιστορικό κλήσεων…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ρυθμίσεις…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Απάντηση</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Άρση σίγασης</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Σίγαση</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ηχογράφηση</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Συνέχιση ηχογράφησης</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Παύση ηχογράφησης</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Μεταβίβαση…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Συγχώνευση με %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Συγχώνευση όλων</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Διαχωρισμός</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Τερματισμός</translation>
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
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Το τηλέφωνο εξακολουθεί να λειτουργεί</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Οι κλήσεις εξακολουθούν να φτάνουν. Το εικονίδιο εδώ επαναφέρει το παράθυρο, και οι Ρυθμίσεις → Εκκίνηση το απενεργοποιούν.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Άνοιγμα ενότητας</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Τίποτα δεν είναι ανοιχτό. Επιλέξτε μια ενότητα από τη λίστα κάτω από το τηλέφωνο.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Τίποτα δεν είναι ανοιχτό. Επιλέξτε μια ενότητα από το κουμπί στο τέλος των καρτελών.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Τίποτα δεν είναι ανοιχτό. Επιλέξτε μια ενότητα από το μενού του τηλεφώνου στην περιοχή ειδοποιήσεων.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Τίποτα δεν είναι ανοιχτό. Ανοίξτε ένα παράθυρο από τα κουμπιά του τηλεφώνου.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργή</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Σύσκεψη στο %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>χαμηλή</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>μεσαία</translation>
    </message>
    <message>
        <source>high</source>
        <translation>υψηλή</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>δ/υ</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>επιτυχία</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>οριακά</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>αποτυχία</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Δεν έχει ρυθμιστεί ακόμη γλωσσικό μοντέλο. Προσθέστε ένα στις Ρυθμίσεις, στην ενότητα «Επεξεργασία».</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Όλες οι προτροπές είναι απενεργοποιημένες. Ενεργοποιήστε μία στις Ρυθμίσεις, στην ενότητα «Επεξεργασία».</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>απόκριση</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Το γλωσσικό μοντέλο</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>Το %1 απάντησε, αλλά όχι στη μορφή που ζητά αυτή η προτροπή. Επιλέξτε ένα μοντέλο που μπορεί να απαντά σε JSON, στις Ρυθμίσεις → Επεξεργασία.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Ό,τι επέστρεψε από το %1 δεν ήταν απάντηση γλωσσικού μοντέλου: η διεύθυνσή του ίσως οδηγεί αλλού. Ελέγξτε τη διεύθυνση στις Ρυθμίσεις → Επεξεργασία· στις περισσότερες υπηρεσίες τελειώνει σε /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>Το %1 δεν απάντησε: %2. Ελέγξτε τη διεύθυνση, το κλειδί και το μοντέλο του στις Ρυθμίσεις → Επεξεργασία.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>εισερχόμενη</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>εξερχόμενη</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>αυτό το τηλέφωνο</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>άλλη εφαρμογή</translation>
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
        <translation>Αν %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> και </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Τύπος αρχείου:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>μεταγραφή</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>ερώτηση σε μοντέλο</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n μεταγραφή σε εξέλιξη</numerusform>
            <numerusform>%n μεταγραφές σε εξέλιξη</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n απόκριση σε εξέλιξη</numerusform>
            <numerusform>%n αποκρίσεις σε εξέλιξη</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n απέτυχε</numerusform>
            <numerusform>%n απέτυχαν</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Απαιτεί το άρθρωμα «%1», το οποίο απέτυχε</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Απαιτεί το άρθρωμα «%1», το οποίο δεν είναι εγκατεστημένο</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Απαιτεί το άρθρωμα «%1», το οποίο δεν εκτελείται</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Δεν ήταν δυνατή η εκκίνησή του</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Δεν υπάρχει άρθρωμα με το όνομα «%1»</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Ο υποβολέας είναι απενεργοποιημένος. Ρυθμίσεις → Υποβολέας.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Κανένας αναγνωριστής εδώ δεν μπορεί να ακούει ενώ κάποιος μιλά. Ρυθμίσεις → Μεταγραφή.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Δεν υπάρχει τίποτα για εκτέλεση. Ρυθμίσεις → Υποβολέας, και προσθέστε έναν βοηθό.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Αναμονή για απάντηση της κλήσης.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 ακούει, %2 ερωτάται</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (εκτίμηση)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Το μηνιαίο όριο για τα μοντέλα εξαντλήθηκε. Οι λέξεις συνεχίζουν· ο υποβολέας σταμάτησε.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Το μηνιαίο όριο για τους αναγνωριστές εξαντλήθηκε. Αυτός ο υποβολέας σταμάτησε στο τέλος της τελευταίας παρέμβασης.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Ο αναγνωριστής δεν άρχισε να ακούει. Ελέγξτε τη ζωντανή διεύθυνσή του και το μοντέλο του στις Ρυθμίσεις → Μεταγραφή.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Ο αναγνωριστής που ορίζει αυτή η προτροπή δεν μπορεί να ακούσει τώρα: είναι απενεργοποιημένος ή δεν μπορεί να ακούει ενώ κάποιος μιλά. Επιλέξτε άλλον στην προτροπή, στις Ρυθμίσεις → Υποβολέας.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Κανένας αναγνωριστής εδώ δεν μπορεί να ακούει την ώρα που γίνεται μια συνομιλία. Προσθέστε έναν στις Ρυθμίσεις → Μεταγραφή.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Η άλλη πλευρά πρέπει πρώτα να ενημερωθεί. Ξεκινήστε την ηχογράφηση αυτής της συνομιλίας ή αλλάξτε τι ορίζουν οι Ρυθμίσεις → Ηχογράφηση για τη συναίνεση.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Αυτή τη φορά δεν επέστρεψε καμία πρόταση. Οι λέξεις εξακολουθούν να φτάνουν.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Αυτή η συνομιλία δεν βρίσκεται πια στη βιβλιοθήκη. Επιλέξτε άλλη.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Δεν υπάρχει σε αυτό το αρχείο ήχος που μπορεί να διαβάσει αυτό το τηλέφωνο. Δέχεται mp3 και wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Ένα δωμάτιο, οπότε ο υποβολέας τα ακούει όλα ως την άλλη πλευρά.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Όσα ειπώθηκαν</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [λείπουν %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Αποκρίσεις</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Το κλειδί για το %1 δεν ήταν δυνατό να φυλαχτεί στην κλειδοθήκη, οπότε η υπηρεσία δεν έχει κλειδί.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (στο δικό σας μηχάνημα)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (στο δικό σας μηχάνημα)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (στο δικό σας μηχάνημα)</translation>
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
        <translation>Συμβατό με OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Συμβατό με OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Γίνεται ερώτηση…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Απάντησε και προσφέρει %n μοντέλο.</numerusform>
            <numerusform>Απάντησε και προσφέρει %n μοντέλα.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Απάντησε. Αυτός ο αναγνωριστής δεν έχει μοντέλο για επιλογή.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Απάντησε. Δεν παραθέτει τα μοντέλα του — πληκτρολογήστε το όνομα.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Δεν απάντησε τίποτα.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Απορρίφθηκε: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Συνομιλίες %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Πότε</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Κατεύθυνση</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Συνομιλητής</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Κόκκινες σημαίες</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>εισερχόμενη</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>εξερχόμενη</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Ένας κωδικός αποτελείται από πεζά γράμματα, ψηφία και παύλες — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Μια άλλη καταχώριση αυτής της λίστας έχει ήδη αυτόν τον κωδικό.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Γεγονός εκκίνησης της εφαρμογής, έκδοση και γλώσσα περιβάλλοντος εργασίας</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Έκδοση λειτουργικού συστήματος, τοπικές ρυθμίσεις, χώρα και ζώνη ώρας</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Μετρητές κλήσεων και συνομιλιών που καταγράφηκαν</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Κατασκευαστής και έκδοση του συνδεδεμένου τηλεφωνικού κέντρου, ποτέ η διεύθυνση</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Πόσα βήματα της επισκόπησης έχουν ολοκληρωθεί και η διάταξη που επιλέχθηκε</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Αριθμοί που καλέσατε ή από τους οποίους σας κάλεσαν</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Λογαριασμοί, κωδικοί πρόσβασης ή οτιδήποτε από την κλειδοθήκη</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Επαφές, συνομιλίες, μεταγραφές ή ηχογραφήσεις</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Οτιδήποτε πληκτρολογήσατε και οποιαδήποτε ιδιωτικά δεδομένα σε αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Κάθε εγκατάσταση δημιουργεί για τον εαυτό της ένα τυχαίο αναγνωριστικό, ώστε οι αναφορές από το ίδιο αντίγραφο του προγράμματος να αναγνωρίζονται ως μία. Δεν προκύπτει από τίποτα που αφορά εσάς ή τον υπολογιστή σας και δεν κατονομάζει κανέναν — αλλά επειδή διαρκεί, οι αναφορές που φέρει μπορούν να συνδεθούν μεταξύ τους. Αυτό τις κάνει ψευδωνυμικές και όχι ανώνυμες, και προτιμούμε να το πούμε παρά να τις αποκαλούμε ανώνυμες και να κάνουμε λάθος.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Η βασική αναφορά έχει ως βάση το έννομο συμφέρον: η γνώση του ποιες εκδόσεις χρησιμοποιούνται είναι αυτό που επιτρέπει σε μια διόρθωση να φτάσει σε όσους τη χρειάζονται. Ό,τι προσθέτει η εκτεταμένη αναφορά υπάρχει επειδή το επιλέξατε, και μπορείτε να το αλλάξετε εδώ οποιαδήποτε στιγμή.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Το τέλος του αρχείου καταγραφής, περίπου %1 kB, και η τελευταία αναφορά κατάρρευσης, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Το τέλος του αρχείου καταγραφής, περίπου %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Όχι ακόμη — δεν έχει δοθεί απάντηση στην ειδοποίηση.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Έγινε δεκτό από %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Κανένας διακομιστής δεν το δέχτηκε.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Ευχαριστούμε — το μήνυμά σας στάλθηκε.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Το μήνυμα δεν ήταν δυνατό να σταλεί αυτή τη στιγμή. Δεν χάθηκε τίποτα — δοκιμάστε ξανά σε λίγο.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Αποφασίζει ο αναγνωριστής</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Μετά από παύση</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Μόνο όταν το ζητώ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Δεν υπάρχει σύμβολο κράτησης θέσης {{%1}}. Όσα υπάρχουν βρίσκονται κάτω από το πλαίσιο.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (αντίγραφο)</translation>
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
        <translation>ζωντανά</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Δεν έχει ρυθμιστεί αναγνωριστής ή αυτός που επιλέχθηκε είναι απενεργοποιημένος. Ρυθμίσεις → Μεταγραφή.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Ο ήχος αυτής της συνομιλίας δεν υπάρχει πια εδώ, οπότε δεν υπάρχει τίποτα για αποστολή.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Δεν ήταν δυνατή η προσθήκη στην ουρά. Η βάση δεδομένων ηχογραφήσεων μπορεί να μην είναι εγγράψιμη.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Εσείς</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Αυτοί</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Όλοι</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Ο αναγνωριστής</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>Το %1 δεν μπόρεσε να μεταγράψει αυτή τη συνομιλία: %2. Ελέγξτε τη διεύθυνση, το κλειδί και το μοντέλο του στις Ρυθμίσεις → Μεταγραφή.</translation>
    </message>
</context>
</TS>
