<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Καταγραφή</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Ηχογράφηση %1 — πατήστε για διακοπή</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Ηχογράφηση μιας συνομιλίας που γίνεται σε άλλη εφαρμογή</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Αυτή η έκδοση δεν μπορεί ακόμη να ηχογραφεί άλλες εφαρμογές σε αυτό το σύστημα.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Ενεργοποιήστε τη στις Ρυθμίσεις για να ηχογραφήσετε μια συνομιλία που γίνεται σε άλλη εφαρμογή.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Το τηλέφωνο χρησιμοποιεί την κάρτα ήχου. Η καταγραφή την περιμένει.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Αναμονή για συνομιλία σε άλλη εφαρμογή.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Έτοιμο. Πατήστε «Ηχογράφηση» όταν ξεκινήσει μια συνομιλία.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Άλλη εφαρμογή</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Πατήστε για μετονομασία</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή ηχογράφησης</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ηχογράφηση αυτής της συνομιλίας</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Καταγραφή · αναμονή για συνομιλία</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Καταγραφή · έτοιμη</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Πατήστε για μετονομασία</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή ηχογράφησης</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ηχογράφηση αυτής της συνομιλίας</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Όνομα αυτής της ηχογράφησης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Με αυτό το όνομα εμφανίζεται η ηχογράφηση στη λίστα. Μπορεί να αλλάξει αργότερα στο παράθυρο ηχογραφήσεων.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Άλλη εφαρμογή</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Πάντα</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Να ερωτώμαι</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Εσείς</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Η άλλη πλευρά</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Αυτή η έκδοση δεν μπορεί ακόμη να ηχογραφεί άλλες εφαρμογές σε αυτό το σύστημα.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Να επιτρέπεται η καταγραφή ήχου</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Υπενθύμιση να ενημερώνω τους άλλους για την ηχογράφηση</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Αυτόματη έναρξη</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Τι γίνεται όταν ακούγεται μια συνομιλία σε άλλη εφαρμογή. Η ερώτηση δεν κοστίζει τίποτα: τα δευτερόλεπτα πριν απαντήσετε διατηρούνται ήδη.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Αυτή η έκδοση δεν μπορεί ακόμη να αντιληφθεί την έναρξη μιας συνομιλίας σε αυτό το σύστημα. Οι ηχογραφήσεις που ξεκινάτε εσείς λειτουργούν κανονικά.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Ηχογραφείται ό,τι αναπαράγει ο υπολογιστής, όχι μόνο η συνομιλία. Αυτό το τηλέφωνο δεν μπορεί να ανακοινώσει μια ηχογράφηση μέσα στη σύσκεψη κάποιου άλλου, οπότε η ενημέρωση είναι δική σας ευθύνη.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Πριν από την έναρξη: %n δευτερόλεπτο</numerusform>
            <numerusform>Πριν από την έναρξη: %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Δευτερόλεπτα που διατηρούνται από πριν ξεκινήσει μια ηχογράφηση, ώστε να μη χαθεί τίποτα όσο γίνεται αντιληπτή η συνομιλία.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Εικόνα στο παράθυρο</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Εικόνα στο κάτω μέρος</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Η επάνω μπάρα κινείται όταν μιλάτε, η κάτω όταν αναπαράγεται κάτι.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Εφαρμογές με διαφορετική ρύθμιση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Διαγραφή της ρύθμισης για το %1;</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>Το %1 θα ακολουθεί ξανά την προεπιλογή.</translation>
    </message>
</context>
</TS>
