<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Ενοποίηση</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Αποθηκεύτηκε — πληκτρολογήστε για αντικατάσταση</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Το απλό http στέλνεται μόνο σε αυτόν τον υπολογιστή. Για αποστολή σε άλλο μηχάνημα η διεύθυνση πρέπει να αρχίζει με https· μέχρι τότε δεν στέλνεται τίποτα, ούτε η τιμή της κεφαλίδας.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Αυτός είναι ο τοπικός έλεγχος του ίδιου του τηλεφώνου. Τίποτα δεν στέλνεται σε αυτόν.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Αυτή δεν είναι διεύθυνση στην οποία μπορεί να στείλει αυτό το τηλέφωνο.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Ενημέρωση άλλου συστήματος για τις κλήσεις</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Για κάθε συμβάν που επιλέγετε παρακάτω στέλνεται ένα αίτημα.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Διεύθυνση, για παράδειγμα %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Μέθοδος</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Συμβάντα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Πρότυπο ερωτήματος</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Αυτό το τηλέφωνο δεν γνωρίζει: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Για παράδειγμα: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Μπορείτε να χρησιμοποιήσετε: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Εξουσιοδότηση</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Όνομα κεφαλίδας</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Τιμή κεφαλίδας</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Αποστολή δοκιμαστικού συμβάντος</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Στέλνει ένα συμβάν για μια κλήση που δεν έγινε ποτέ.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Τοπικός έλεγχος</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Να επιτρέπεται σε άλλα προγράμματα αυτού του υπολογιστή να χειρίζονται το τηλέφωνο</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Ένα μικρό περιβάλλον ιστού που απαντά μόνο σε αυτόν τον υπολογιστή — τίποτα στο δίκτυο δεν μπορεί να το προσεγγίσει. Χωρίς διακριτικό πρόσβασης παρακάτω απαντά μόνο με τους μετρητές του. Με διακριτικό, ένα πρόγραμμα που το παρουσιάζει μπορεί να διαβάζει, να ελέγχει κλήσεις και να αλλάζει ό,τι είναι αποθηκευμένο: οτιδήποτε μπορεί να εκτελέσει πρόγραμμα εδώ και γνωρίζει το διακριτικό μπορεί να σηκώσει το τηλέφωνό σας.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Διακριτικό πρόσβασης</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Πρόσβαση</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Άνοιγμα της σελίδας του API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Η διεύθυνση απαντά με λίστα όλων όσων εξυπηρετεί, στα αγγλικά, με συνδέσμους που μπορείτε να ακολουθήσετε από ένα πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Αφαίρεση της τιμής κεφαλίδας;</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Η αποθηκευμένη τιμή αφαιρείται από όπου τη φύλαγε αυτό το τηλέφωνο και τα webhooks στέλνονται χωρίς αυτήν. Η αφαίρεση δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Αφαίρεση του διακριτικού πρόσβασης;</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Το αποθηκευμένο διακριτικό πρόσβασης αφαιρείται από όπου το φύλαγε αυτό το τηλέφωνο. Χωρίς αυτό το περιβάλλον απαντά μόνο με τους μετρητές του: τίποτα δεν μπορεί να διαβάσει ή να ελέγξει κλήσεις μέσω αυτού μέχρι να αποθηκευτεί ξανά διακριτικό. Η αφαίρεση δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Η κλειδοθήκη είναι κλειδωμένη, οπότε η τιμή κεφαλίδας που φυλάσσεται για την παλιά διεύθυνση δεν μπορεί ακόμη να διαγραφεί. Τα συμβάντα συνεχίζουν να στέλνονται στην παλιά διεύθυνση μέχρι να γίνει δυνατό.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Αποστολή…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Παραδόθηκε: ο παραλήπτης απάντησε %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Δεν παραδόθηκε: ο παραλήπτης απάντησε %1. Ελέγξτε τη διεύθυνση και την κεφαλίδα που περιμένει.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Δεν παραδόθηκε: τίποτα δεν απάντησε στη διεύθυνση. Ελέγξτε την, και ότι ο παραλήπτης λειτουργεί.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Το δοκιμαστικό συμβάν δεν στάλθηκε. Ελέγξτε τη διεύθυνση παραπάνω.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Δημιουργία τυχαίου διακριτικού</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Ένα διακριτικό χρειάζεται τουλάχιστον 16 χαρακτήρες· αυτό δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Ένα τυχαίο διακριτικό αποθηκεύτηκε και αντιγράφηκε στο πρόχειρο.</translation>
    </message>
</context>
</TS>
