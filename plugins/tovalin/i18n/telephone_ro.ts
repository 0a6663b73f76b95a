<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Sună</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Răspunde</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reia</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Așteptare</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Cu sonor</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrează</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reia înregistrarea</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Întrerupe înregistrarea</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Transferă…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unește cu %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unește toate</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separă</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Apel de la %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Nu deranjați este activat — orice apel primit este refuzat. Faceți clic pentru a dezactiva.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nu deranjați: refuză orice apel primit</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Întreruptă</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ascultă</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferință</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Înregistrați acest apel?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrează</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Nu pe acesta</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Transferat de %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Sună la %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Se transferă către %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vă ține în așteptare</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reia înregistrarea</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Întrerupe înregistrarea</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspunde</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Cu sonor</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reia</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Așteptare</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Închide toate</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transferă…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unește cu %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unește toate</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separă</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Ascunde tastatura</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatură</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Nu cât timp apelul este în așteptare.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Continuă să încerci</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Nu mai încerca</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tastele nu ajung nicăieri cât timp vă țin în așteptare.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Microfonul dumneavoastră este oprit.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Anulează transferul</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Apel primit</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Pune în așteptare și răspunde</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Încheie și răspunde</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>În apel cu %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reia</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Așteptare</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Respinge</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Sună</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Sună</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Șterge numărul</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Arată ultimele apeluri</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Ascunde ultimele apeluri</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Ascunde tastele de formare</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Arată tastele de formare</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Niciun dispozitiv de sunet nu a putut fi deschis: apelurile sunt fără sunet aici.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Se reîncearcă în curând.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Acest telefon nu este încă configurat. Deschideți Setări pentru a adăuga contul.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Apel de la %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nu deranjați</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Nu deranjați este activat — orice apel primit este refuzat. Faceți clic pentru a dezactiva.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nu deranjați: refuză orice apel primit</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Se conectează imediat ce există o rețea.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Pierdute</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Respinse</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Primite</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Efectuate</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Toate apelurile</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Primit</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Efectuat</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Pierdut</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Niciun răspuns</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Respins</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Ocupat sau respins</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Preluat în altă parte</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nu a reușit</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Preluat de centrală</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Preluat automat</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ieri, %1</translation>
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
            <numerusform>%n încercare</numerusform>
            <numerusform>%n încercări</numerusform>
            <numerusform>%n de încercări</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — această linie nu mai există; apelul pleacă pe cea actuală</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Istoricul apelurilor nu poate fi deschis, deci apelurile recente nu pot fi afișate. Telefonul funcționează ca de obicei.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Niciun apel nu se potrivește cu ce ați tastat.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Încă nu există apeluri de acest tip.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Încă nu există apeluri. Fiecare apel pe care îl efectuați sau îl primiți va fi listat aici.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Golește căutarea</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Arată apelurile mai vechi</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Adaugă la contacte</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Ascultă înregistrarea</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Șterge acest apel</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Sună</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Ștergeți acest apel?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Apelul către %1 iese din istoric și nu mai poate fi recuperat. O înregistrare a lui, dacă există, rămâne în bibliotecă.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Conturi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Încă nu există conturi. Adăugați-l pe cel primit de la furnizor sau de la administrator.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Folosește acest cont</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectează</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectează</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mută în jos</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Niciun dispozitiv de sunet nu a putut fi deschis pe acest calculator, deci apelurile sunt fără sunet: nimic din ce spuneți nu este trimis și nimic din ce spune cealaltă parte nu se aude. Conectați unul și porniți telefonul din nou.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Microfonul sistemului este folosit până când acesta este conectat din nou.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Spuneți ceva — acesta se mișcă atunci când microfonul vă aude.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Difuzoare</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Nu în timpul unui apel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testează</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Difuzoarele sistemului sunt folosite până când acestea sunt conectate din nou</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ton de apel</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Sună cu un sunet propriu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Alegeți un ton de apel</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Fișiere de sunet (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>La fel ca difuzoarele</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Soneria merge la difuzoare până când acest dispozitiv este conectat din nou.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Alte sunete</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonurile pentru un număr ocupat, un apel încheiat și un apel preluat în locul dumneavoastră.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Orice modificare a acestora are efect imediat, atât în timpul unui apel, cât și în afara lui.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Înapoi la dispozitivele sistemului, tonul de apel cu care a venit telefonul și volumele de la început</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restabilește valorile implicite</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formate audio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Oferite în această ordine. Cealaltă parte alege dintre cele oferite.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>bandă largă</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mută în jos</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Acestea se negociază la începutul unui apel, deci o modificare se aplică de la următorul apel.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Apel în așteptare</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Ce se întâmplă când sună cineva în timp ce sunteți deja într-un apel. Un apel de interfon de la propria centrală trece întotdeauna — așa ajunge la acest telefon un apel efectuat dintr-un panou CTI.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Reapelare automată</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Când un apel nu poate trece, fișa se oferă să formeze în continuare până reușește.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Pauză între încercări: %n secundă</numerusform>
            <numerusform>Pauză între încercări: %n secunde</numerusform>
            <numerusform>Pauză între încercări: %n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Renunță după: %n minut</numerusform>
            <numerusform>Renunță după: %n minute</numerusform>
            <numerusform>Renunță după: %n de minute</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Un jurnal de apeluri este o dovadă, deci nu se elimină nimic din el decât dacă spuneți aici.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Perioada de stocare</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Golește istoricul apelurilor</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Șterge toate apelurile deodată, indiferent ce spune perioada de mai sus.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Goliți istoricul apelurilor?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Toate apelurile sunt șterse. Nimic altceva nu este afectat.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Conturi</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Apeluri</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contacte și apeluri</translation>
    </message>
</context>
</TS>
