<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Απάντηση</translation>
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
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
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
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Κλήση από %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Η λειτουργία «Μην ενοχλείτε» είναι ενεργή — κάθε εισερχόμενη κλήση απορρίπτεται. Κάντε κλικ για να την απενεργοποιήσετε.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Μην ενοχλείτε: απόρριψη κάθε εισερχόμενης κλήσης</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ακρόαση</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Διάσκεψη</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Ηχογράφηση αυτής της κλήσης;</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ηχογράφηση</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Όχι αυτή</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Μεταβιβάστηκε από %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Κουδουνίζει: %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Μεταβίβαση σε %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>σας έχει σε αναμονή</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Τερματισμός</translation>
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
        <source>Answer</source>
        <translation>Απάντηση</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Απόρριψη</translation>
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
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Τερματισμός όλων</translation>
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
        <source>Hide keypad</source>
        <translation>Απόκρυψη πληκτρολογίου</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Όχι όσο η κλήση είναι σε αναμονή.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Συνέχεια προσπαθειών</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Διακοπή προσπαθειών</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Τα πλήκτρα δεν στέλνονται πουθενά όσο σας έχουν σε αναμονή.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Το μικρόφωνό σας είναι κλειστό.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Ακύρωση μεταβίβασης</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Εισερχόμενη κλήση</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Αναμονή και απάντηση</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Τερματισμός και απάντηση</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Σε κλήση με %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Reject</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Κλήση</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Διαγραφή του αριθμού</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Εμφάνιση των τελευταίων κλήσεων</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Απόκρυψη των τελευταίων κλήσεων</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Απόκρυψη των πλήκτρων κλήσης</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Εμφάνιση των πλήκτρων κλήσης</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Δεν ήταν δυνατό να ανοιχτεί καμία συσκευή ήχου: οι κλήσεις εδώ είναι χωρίς ήχο.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Νέα προσπάθεια σε λίγο.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Αυτό το τηλέφωνο δεν έχει ρυθμιστεί ακόμη. Ανοίξτε τις Ρυθμίσεις για να προσθέσετε τον λογαριασμό σας.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Κλήση από %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Μην ενοχλείτε</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Η λειτουργία «Μην ενοχλείτε» είναι ενεργή — κάθε εισερχόμενη κλήση απορρίπτεται. Κάντε κλικ για να την απενεργοποιήσετε.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Μην ενοχλείτε: απόρριψη κάθε εισερχόμενης κλήσης</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Θα συνδεθεί μόλις υπάρξει δίκτυο.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Αναπάντητες</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Απορριφθείσες</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Εισερχόμενες</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Εξερχόμενες</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Όλες οι κλήσεις</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Εισερχόμενη</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Εξερχόμενη</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Αναπάντητη</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Καμία απάντηση</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Απορρίφθηκε</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Κατειλημμένο ή απορρίφθηκε</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Απαντήθηκε αλλού</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Δεν ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Απαντήθηκε από το τηλεφωνικό κέντρο</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Απαντήθηκε αυτόματα</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 λεπ. %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Χθες, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n προσπάθεια</numerusform>
            <numerusform>%n προσπάθειες</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — αυτή η γραμμή δεν υπάρχει πια· η κλήση γίνεται από την τρέχουσα</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Το ιστορικό κλήσεων δεν μπορεί να ανοιχτεί, οπότε δεν εμφανίζονται οι πρόσφατες κλήσεις. Το τηλέφωνο λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Καμία κλήση δεν ταιριάζει με αυτό που πληκτρολογήσατε.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Δεν υπάρχουν ακόμη κλήσεις αυτού του είδους.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Δεν υπάρχουν ακόμη κλήσεις. Κάθε κλήση που κάνετε ή δέχεστε θα εμφανίζεται εδώ.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Καθαρισμός της αναζήτησης</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Εμφάνιση παλαιότερων κλήσεων</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Προσθήκη στις επαφές</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Ακρόαση της ηχογράφησης</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Διαγραφή αυτής της κλήσης</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Διαγραφή αυτής της κλήσης;</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Η κλήση προς %1 αφαιρείται από το ιστορικό και δεν μπορεί να ανακτηθεί. Η ηχογράφησή της, αν υπάρχει, μένει στη βιβλιοθήκη.</translation>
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
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Λογαριασμοί</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Δεν υπάρχουν ακόμη λογαριασμοί. Προσθέστε αυτόν που σας έδωσε ο πάροχος ή ο διαχειριστής σας.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Χρήση αυτού του λογαριασμού</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Μετακίνηση πάνω</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Δεν ήταν δυνατό να ανοιχτεί καμία συσκευή ήχου σε αυτόν τον υπολογιστή, οπότε οι κλήσεις είναι χωρίς ήχο: τίποτα από όσα λέτε δεν στέλνεται και τίποτα από όσα λέει η άλλη πλευρά δεν ακούγεται. Συνδέστε μια συσκευή και ξεκινήστε ξανά το τηλέφωνο.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Χρησιμοποιείται το μικρόφωνο του συστήματός σας μέχρι να συνδεθεί ξανά αυτό.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Πείτε κάτι — αυτό κινείται όταν το μικρόφωνο σας ακούει.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Ηχεία</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Όχι όσο υπάρχει κλήση</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Χρησιμοποιούνται τα ηχεία του συστήματός σας μέχρι να συνδεθούν ξανά αυτά</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ήχος κλήσης</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Κουδούνισμα με δικό σας ήχο</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Επιλογή ήχου κλήσης</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Αρχεία ήχου (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Όπως τα ηχεία</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Το κουδούνισμα πηγαίνει στα ηχεία σας μέχρι να συνδεθεί ξανά αυτή η συσκευή.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Άλλοι ήχοι</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Οι τόνοι για κατειλημμένο αριθμό, για κλήση που τερματίστηκε και για κλήση που απαντήθηκε για λογαριασμό σας.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Οποιαδήποτε αλλαγή σε αυτά ισχύει αμέσως, τόσο κατά τη διάρκεια μιας κλήσης όσο και εκτός.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Επιστροφή στις συσκευές του συστήματος, στον ήχο κλήσης με τον οποίο ήρθε το τηλέφωνο και στις αρχικές εντάσεις</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Μορφές ήχου</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Προσφέρονται με αυτή τη σειρά. Η άλλη πλευρά επιλέγει από όσα προσφέρετε.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>ευρυζωνική</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Μετακίνηση πάνω</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Αυτά συμφωνούνται όταν ξεκινά μια κλήση, οπότε μια αλλαγή ισχύει από την επόμενη κλήση σας.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Αναμονή κλήσης</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Τι γίνεται όταν σας καλεί κάποιος ενώ βρίσκεστε ήδη σε κλήση. Μια κλήση ενδοεπικοινωνίας από το δικό σας τηλεφωνικό κέντρο περνά πάντα — έτσι φτάνει σε αυτό το τηλέφωνο μια κλήση που έγινε από πίνακα CTI.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Αυτόματη επανάκληση</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Όταν μια κλήση δεν μπορεί να περάσει, η κάρτα προσφέρεται να συνεχίσει την κλήση μέχρι να περάσει.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Αναμονή μεταξύ προσπαθειών: %n δευτερόλεπτο</numerusform>
            <numerusform>Αναμονή μεταξύ προσπαθειών: %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Εγκατάλειψη μετά από: %n λεπτό</numerusform>
            <numerusform>Εγκατάλειψη μετά από: %n λεπτά</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Ένα αρχείο κλήσεων είναι αποδεικτικό στοιχείο, οπότε τίποτα δεν αφαιρείται από αυτό, εκτός αν το ορίσετε εδώ.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Περίοδος διατήρησης</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Εκκαθάριση του ιστορικού κλήσεων</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Διαγράφει όλες τις κλήσεις μαζί, ό,τι κι αν ορίζει η παραπάνω περίοδος.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Εκκαθάριση του ιστορικού κλήσεων;</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Όλες οι κλήσεις διαγράφονται. Τίποτα άλλο δεν επηρεάζεται.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Λογαριασμοί</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Κλήσεις</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Επαφές και κλήσεις</translation>
    </message>
</context>
</TS>
