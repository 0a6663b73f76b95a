<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>high</source>
        <translation>υψηλή</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>διαγραμμένη</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Λεξικά</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Τι μπορεί να αποδοθεί σε μια συνομιλία ως κατηγορία, ετικέτα ή σημαία. Αυτές οι λίστες είναι ό,τι βλέπουν τα μοντέλα και από αυτές πρέπει να επιλέξουν, ώστε μια απόκριση να είναι πάντα κάτι που μπορείτε να αναζητήσετε αργότερα.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Εμφάνιση διαγραμμένων</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Κατηγορίες</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Το θέμα της συνομιλίας· επιλέγεται μία ανά συνομιλία.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Χαρακτηρισμοί που μπορεί να ισχύουν όλοι για την ίδια συνομιλία.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Κόκκινες σημαίες</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Πράγματα που αξίζουν την προσοχή κάποιου. Καθεμία που βρίσκεται διατηρείται μαζί με τα λόγια στα οποία βρέθηκε.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Οδηγίες</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Τι προστίθεται σε κάθε προτροπή για τη μορφή της απόκρισης και τη γλώσσα στην οποία θα γραφτεί. Γράφονται στη γλώσσα που είχε αυτό το πρόγραμμα όταν συμπληρώθηκαν τα λεξικά και μένουν ανέγγιχτες όταν την αλλάζετε — η «Επαναφορά από την αρχή» είναι αυτή που τις ξαναγράφει.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Επαναφέρει κάθε λεξικό όπως ήρθε με το πρόγραμμα. Η κατάταξη που έχουν ήδη οι συνομιλίες σας μένει ανέγγιχτη.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Μερικές καταχωρίσεις που ήρθαν με το πρόγραμμα, και που κανείς δεν έχει αλλάξει, είναι ακόμη στη γλώσσα που μιλούσε το πρόγραμμα όταν συμπληρώθηκαν.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Μεταφορά τους σε αυτή τη γλώσσα</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Λεξικά</translation>
    </message>
</context>
</TS>
