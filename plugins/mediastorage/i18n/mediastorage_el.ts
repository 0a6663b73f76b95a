<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Ο προηγούμενος μήνας</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Ο επόμενος μήνας</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Τώρα την τελευταία ημέρα. Η ίδια ξανά σημαίνει μία μόνο ημέρα.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Πατήστε την πρώτη ημέρα και μετά την τελευταία.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Καθαρισμός της αναζήτησης</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Ενέργειες</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Εισαγωγή από αρχείο(α)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Εισαγωγή συνομιλιών</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Αρχεία ήχου (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Αποθήκευση της λίστας</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Υπολογιστικά φύλλα (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Ηχογραφήσεις</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Εκκαθάριση αποτυχιών</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Αντιγραφή του σφάλματος</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Μεταγραφή ή ερώτηση σε μοντέλο…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Ηχογραφήσεις</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Όνομα αυτής της συνομιλίας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Πώς λέγεται αυτή η συνομιλία. Πήρε το όνομα του αρχείου από το οποίο εισήχθη.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Πώς λέγεται αυτή η συνομιλία. Πήρε το όνομα της εφαρμογής στην οποία ακούστηκε.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Εμφανίζεται δίπλα στο όνομα που έχει ήδη αυτή η συνομιλία. Αφήστε το κενό για κανένα.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Ο ήχος δεν διατηρείται πια: τον διέγραψε ένας κανόνας διατήρησης.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Αυτή η ηχογράφηση δεν ήταν δυνατό να ανοιχτεί: το αρχείο δεν βρίσκεται εκεί που λέει η βιβλιοθήκη ή κάτι άλλο το αντικατέστησε.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Αυτή η συνομιλία ηχογραφείται τώρα. Μπορεί να αναπαραχθεί μόλις σταματήσει η ηχογράφηση.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Αποθήκευση αντιγράφου αυτής της ηχογράφησης · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Κλείσιμο αυτής της συνομιλίας</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Ποια φωνή θα ακούσετε</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Δεν είναι συνομιλία;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Η ηχογράφηση διαγράφεται. Το %1 δεν θα ηχογραφείται πια από εδώ και πέρα· οι Ρυθμίσεις → Καταγραφή δείχνουν τι εξαιρείται και το αφαιρούν από τη λίστα. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Διαγραφή αυτής της ηχογράφησης;</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Διαγράφεται και ο ήχος. Τίποτα από τη συνομιλία δεν διατηρείται. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Μία κλήση</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Όλες οι κλήσεις</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Εισερχόμενες</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Εξερχόμενες</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Καταγραμμένες</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Εισαγμένες</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Διατηρούμενες</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Διασκέψεις</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Ο δίσκος γέμισε κατά τη διάρκεια μιας ηχογράφησης: σταμάτησε στο %1 και ό,τι ηχογραφήθηκε διατηρείται. Ελευθερώστε χώρο για να ηχογραφήσετε ξανά.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>Εισήχθη %n συνομιλία.</numerusform>
            <numerusform>Εισήχθησαν %n συνομιλίες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n αρχείο δεν ήταν δυνατό να διαβαστεί ως ηχογράφηση.</numerusform>
            <numerusform>%n αρχεία δεν ήταν δυνατό να διαβαστούν ως ηχογράφηση.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Η λίστα δεν ήταν δυνατό να εγγραφεί στο %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Οι ηχογραφήσεις δεν μπορούν να εμφανιστούν: η βάση δεδομένων δεν άνοιξε. Το τηλέφωνο εξακολουθεί να ηχογραφεί και τα αρχεία βρίσκονται εκεί που ορίζουν οι ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Τίποτα δεν ταιριάζει με αυτό που αναζητάτε.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Δεν έχει ηχογραφηθεί τίποτα ακόμη. Πατήστε «Ηχογράφηση» κατά τη διάρκεια μιας κλήσης ή ρυθμίστε το τηλέφωνο να ηχογραφεί κάθε κλήση στις Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Το αντίγραφο δεν αποθηκεύτηκε: μπορεί να εγγραφεί μόνο αρχείο σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Το αντίγραφο δεν αποθηκεύτηκε: δεν ήταν δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Αποθήκευση της ηχογράφησης</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Αρχεία ήχου (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Ανάκτηση…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Εμφάνιση παλαιότερων συνομιλιών</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 άτομα</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>ο ήχος διαγράφηκε</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>ηχογράφηση</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Να μη διατηρείται</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Διατήρηση αυτής</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Δεν είναι συνομιλία</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Διαγραφή αυτής της ηχογράφησης</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Εγώ</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Αυτοί</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Και οι δύο</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Οποτεδήποτε</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Χθες</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Τελευταίες 7 ημέρες</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Επιλογή ημερομηνιών…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Περίοδος</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Οποιαδήποτε κατηγορία</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Οποιαδήποτε ετικέτα ή σημαία</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Σήμανση</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>εγκατάλειψη μετά από %n προσπάθεια</numerusform>
            <numerusform>εγκατάλειψη μετά από %n προσπάθειες</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>εγκαταλείφθηκε</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>ακρόαση</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>αναμονή</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Η λίστα αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Το αντίγραφο αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
