<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Αντιγραφή αυτής της απόκρισης</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Αντιγραφή της συνομιλίας με το μοντέλο</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Αντιγραφή αυτής της γραμμής</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Δεν γράφτηκε τίποτα: η απόκριση μπορεί να αποθηκευτεί μόνο σε αρχείο σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Δεν γράφτηκε τίποτα στο %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Αποθήκευση ως…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Αποθήκευση της απόκρισης</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Διαγραφή;</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Το %1 θα διαγραφεί. Η συνομιλία και η μεταγραφή της διατηρούνται και μπορείτε να το ζητήσετε ξανά. Η διαγραφή δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Αυτή η συνομιλία μεταγράφεται τώρα.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Η ερώτησή σας</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Το μοντέλο απαντά με βάση αυτή τη συνομιλία.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Σε εξέλιξη…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Το μοντέλο δεν βρήκε κόκκινες σημαίες σε αυτή τη συνομιλία.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Το μοντέλο δεν έγραψε τίποτα για αυτή τη συνομιλία.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Μια απόκριση χρειάζεται πρώτα μεταγραφή αυτής της συνομιλίας.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Η απόκριση αποθηκεύτηκε ως %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Αυτόματη επεξεργασία συνομιλιών</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Όταν είναι ανενεργό, τίποτα δεν γίνεται μέχρι να το ζητήσετε στο παράθυρο ηχογραφήσεων. Όταν είναι ενεργό, εκτελούνται οι παρακάτω κανόνες — αυτό μετατρέπει μια συνομιλία σε σύνοψη, κατηγορία και όλα τα υπόλοιπα χωρίς να πατήσει κανείς τίποτα. Ένα μοντέλο στο cloud χρεώνει για καθένα από αυτά.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Γλωσσικά μοντέλα</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Αυτό που διαβάζει μια μεταγραφή και γράφει γι&apos; αυτήν. Ένα μοντέλο στο δικό σας μηχάνημα κρατά κάθε συνομιλία μέσα στο κτίριο και η εκτέλεσή του δεν κοστίζει τίποτα.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>προεπιλογή</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>ανενεργό</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Προτροπές</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Τι ζητείται από τα μοντέλα. Όλες αυτές ήρθαν με το πρόγραμμα και μπορείτε να αλλάξετε την καθεμία — και να την επαναφέρετε.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>αλλαγμένη</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Κανόνες</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Τι εκτελείται αυτόματα, με αυτή τη σειρά. Ο καθένας ενεργοποιείται το πολύ μία φορά ανά συνομιλία.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Δαπάνες</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Χρηματικό όριο, μηνιαίο</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Όριο tokens, μηνιαίο</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Δύο όρια, στις δύο μονάδες με τις οποίες μετριέται ένας μήνας. Όταν συμπληρωθεί οποιοδήποτε από τα δύο, οι κανόνες σταματούν μέχρι να αλλάξει ο μήνας. Ό,τι ζητάτε εσείς οι ίδιοι δεν σταματά ποτέ.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Επαναφέρει τις προτροπές και τους κανόνες όπως ήρθαν με το πρόγραμμα. Τα γλωσσικά μοντέλα σας μένουν ανέγγιχτα.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Δεν έχει ρυθμιστεί τίποτα ακόμη, οπότε καμία συνομιλία δεν μπορεί να συνοψιστεί ή να ερωτηθεί. Πατήστε «Προσθήκη» για να ρυθμίσετε ένα μοντέλο.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Μερικές προτροπές που ήρθαν με το πρόγραμμα, και που κανείς δεν έχει αλλάξει, είναι ακόμη στη γλώσσα που μιλούσε το πρόγραμμα όταν συμπληρώθηκαν.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Μεταφορά τους σε αυτή τη γλώσσα</translation>
    </message>
</context>
</TS>
