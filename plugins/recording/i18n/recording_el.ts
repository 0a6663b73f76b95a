<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Ηχογράφηση</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Ηχογράφηση</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Γραμμές</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Δεν υπάρχουν ακόμη γραμμές.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Η ηχογράφηση ξεκινά όταν απαντηθεί η κλήση και ποτέ νωρίτερα, οπότε το κουδούνισμα και οι αριθμοί που πληκτρολογείτε δεν υπάρχουν στο αρχείο.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Συναίνεση</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Σε πολλά μέρη — στο μεγαλύτερο μέρος της Ευρώπης και σε αρκετές πολιτείες των ΗΠΑ — η ηχογράφηση μιας συνομιλίας χωρίς ενημέρωση της άλλης πλευράς είναι παράνομη. Η απόφαση είναι δική σας.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Το ενσωματωμένο ηχητικό σήμα</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Επιλογή…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Αν δεν επιλεγεί τίποτα, το τηλέφωνο αναπαράγει ένα σύντομο ηχητικό σήμα.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Διάστημα τόνου: %n δευτερόλεπτο</numerusform>
            <numerusform>Διάστημα τόνου: %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Διατήρηση της ειδοποίησης στην ηχογράφηση</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Η ανακοίνωση και ο τόνος αναπαράγονται στους συμμετέχοντες της κλήσης. Αν το ενεργοποιήσετε, υπάρχουν και στο αρχείο.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Διασκέψεις</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Ένα αρχείο για κάθε άτομο</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Μια κλήση είναι ένα στερεοφωνικό αρχείο: εσείς στο ένα κανάλι και όλοι οι άλλοι στο άλλο. Σε μια διάσκεψη το δεύτερο κανάλι είναι μείξη, οπότε ένα επιπλέον αρχείο ανά άτομο είναι αυτό που επιτρέπει σε μια μεταγραφή να λέει ποιος είπε τι.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Διατήρηση</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Περίοδος διατήρησης</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Όριο χώρου αποθήκευσης</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Αρχεία ανά άτομο</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Κατώφλι χώρου στον δίσκο</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Μια ηχογράφηση που έχετε καρφιτσώσει δεν διαγράφεται ποτέ από κανένα από αυτά και εξακολουθεί να μετρά στο όριο. Μία ώρα συνομιλίας είναι περίπου 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Επιλογή της ανακοίνωσης</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Αρχεία ήχου (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
</context>
</TS>
