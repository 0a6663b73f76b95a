<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Τελικά να μην ξεκινήσει</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Διακοπή ακρόασης. Όσα ειπώθηκαν μένουν στην οθόνη.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Έναρξη ακρόασης αυτής της κλήσης</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Πρόταση τώρα</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Τέλος παρέμβασης</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Τέλος της παρέμβασης εδώ και πρόταση για το τι να πείτε</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Τέλος της παρέμβασης εδώ, ώστε η επόμενη να ξεκινήσει καθαρά</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Διαγραφή όσων εμφανίζονται στην οθόνη</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Εξαγωγή…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Εγγραφή και των δύο στηλών σε αρχείο, με τους χρόνους τους</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Πρόβα…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Δοκιμή ενός βοηθού σε ηχογράφηση αντί για κλήση</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Ο υποβολέας δεν αποθηκεύτηκε: δεν ήταν δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Παρακολούθηση της νεότερης</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Να μην κρατιέται πια αυτή</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Η νεότερη γραμμή εμφανίζεται εδώ</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Μεταγραφή</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Τίποτα ακόμη</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Προτάσεις</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Καμία πρόταση ακόμη</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Εκκαθάριση του υποβολέα;</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Φεύγουν και οι δύο στήλες, όπως και η συνομιλία από την οποία θα προέκυπτε η επόμενη πρόταση. Ό,τι έχει ήδη καταχωριστεί σε μια ηχογράφηση διατηρείται. Η εκκαθάριση δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Δεν υπάρχουν ακόμη συνομιλίες στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Ένα αρχείο σε αυτόν τον υπολογιστή…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Πρόβα με αρχείο</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Αρχεία ήχου (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Αποθήκευση του υποβολέα</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Υπολογιστικά φύλλα (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Ο υποβολέας αποθηκεύτηκε ως %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Διακοπή της ηχογράφησης στο σημείο που βρίσκεται</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Αναπαραγωγή της ηχογράφησης στον υποβολέα</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Τέλος πρόβας</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Επιστροφή στην ακρόαση κλήσεων</translation>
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
        <translation>Υποβολέας</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Αναγνώριση ομιλίας την ώρα που γίνεται μια συνομιλία και προτάσεις γραμμένες σύμφωνα με τις δικές σας οδηγίες. Και τα δύο χρεώνονται με το λεπτό.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Να επιτρέπεται η χρήση του υποβολέα</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Η φωνή της άλλης πλευράς στέλνεται σε έναν αναγνωριστή την ώρα που μιλά, κάτι που δεν διαφέρει από την ηχογράφησή της. Όπου οι Ρυθμίσεις → Ηχογράφηση ζητούν να ενημερωθεί πρώτα, ο υποβολέας ξεκινά μόνο αφού ενημερωθεί.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Μέγεθος κειμένου</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Ο υποβολέας διαβάζεται ενώ μιλάτε, συχνά από πιο μακριά από ό,τι το υπόλοιπο τηλέφωνο. Επιλέξτε ένα μέγεθος που διαβάζετε χωρίς να σκύβετε προς την οθόνη.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Μεταγραφή και προτάσεις: %n pixel</numerusform>
            <numerusform>Μεταγραφή και προτάσεις: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Επανάληψη της νεότερης γραμμής πάνω από τις στήλες</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Η νεότερη γραμμή μένει ορατή πάνω από τις στήλες, αρκετά μεγάλη ώστε να διαβάζεται με μια ματιά. Σύρετε το διαχωριστικό κάτω από αυτήν για να την ψηλώσετε. Πατήστε οποιαδήποτε γραμμή για να μείνει εκεί· πατήστε τη νεότερη για να την ακολουθείτε ξανά.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Η επαναλαμβανόμενη γραμμή: %n pixel</numerusform>
            <numerusform>Η επαναλαμβανόμενη γραμμή: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Βοηθοί</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Ο καθένας ακούει μια συνομιλία την ώρα που γίνεται και γράφει κάτι στο παράθυρο του υποβολέα: τα λόγια όπως λέγονται, μια μετάφρασή τους ή μια πρόταση για το τι να πείτε μετά. Επιλέγετε ποιον θα εκτελέσετε όταν ξεκινάτε έναν υποβολέα.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>αλλαγμένη</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>ανενεργή</translation>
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
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Επαναφέρει τις προτροπές και τους κανόνες όπως ήρθαν με το πρόγραμμα. Τα γλωσσικά μοντέλα σας μένουν ανέγγιχτα.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Δαπάνες</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Ξεχωριστά από όσα μπορούν να ξοδέψουν οι κανόνες σε ολοκληρωμένες συνομιλίες. Ένας μήνας συνόψεων δεν πρέπει να μπορεί να φιμώσει έναν υποβολέα στη μέση μιας συνομιλίας.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Αναγνωριστές, ανά μήνα</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Όταν συμπληρωθεί, ένας υποβολέας σε λειτουργία σταματά στο τέλος της παρέμβασης στην οποία βρίσκεται — ποτέ στη μέση μιας λέξης. Κενό σημαίνει χωρίς ανώτατο όριο.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Μοντέλα, ανά μήνα</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Όταν συμπληρωθεί, οι προτάσεις σταματούν και οι υπότιτλοι συνεχίζουν — κάτι που αξίζει από μόνο του. Κενό σημαίνει χωρίς ανώτατο όριο.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Οι αναγνωριστές προστίθενται στη «Μεταγραφή» και τα μοντέλα στην «Επεξεργασία». Ένας υποβολέας προσφέρεται μόλις επιλεγούν και δοκιμαστούν ένας αναγνωριστής και ένα μοντέλο — κανένα από τα δύο δεν λειτουργεί μέχρι να έχει διεύθυνση ή κλειδί.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · περίπου %n παρέμβαση</numerusform>
            <numerusform>%1 · περίπου %n παρεμβάσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Αντιγραφή όλων των προτάσεων</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Αντιγραφή ολόκληρης της μεταγραφής</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— λείπουν %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Αντιγραφή αυτής της πρότασης</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Αντιγραφή αυτής της γραμμής</translation>
    </message>
</context>
</TS>
