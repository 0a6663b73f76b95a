<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Hívás</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Fogadás</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tartás</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon be</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Felvétel folytatása</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Felvétel szüneteltetése</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Átkapcsolás…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Egyesítés ezzel: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Összes egyesítése</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Szétválasztás</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Hívás innen: %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>A Ne zavarjanak be van kapcsolva — minden bejövő hívás elutasítva. Kattintson a kikapcsoláshoz.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne zavarjanak: minden bejövő hívás elutasítása</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Figyel</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferencia</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Felveszi ezt a hívást?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ezt nem</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Átkapcsolta: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>%1 kicseng…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Átkapcsolás ide: %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>tartásba tette Önt</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Felvétel folytatása</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Felvétel szüneteltetése</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Fogadás</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon be</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tartás</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Összes bontása</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Átkapcsolás…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Egyesítés ezzel: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Összes egyesítése</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Szétválasztás</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Számbillentyűzet elrejtése</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Számbillentyűzet</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Tartott hívás közben nem.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Próbálkozás tovább</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Próbálkozás leállítása</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Amíg a túloldal tartja, a billentyűk hatástalanok.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>A mikrofonja ki van kapcsolva.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Visszavétel</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Bejövő hívás</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Tartás és fogadás</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Befejezés és fogadás</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Hívásban ezzel: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tartás</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Hívás</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Hívás</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>A szám törlése</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>A legutóbbi hívások megjelenítése</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>A legutóbbi hívások elrejtése</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>A tárcsázógombok elrejtése</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>A tárcsázógombok megjelenítése</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Egyetlen hangeszköz sem nyitható meg: itt a hívások némák.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Hamarosan újra megpróbálja.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ez a telefon még nincs beállítva. Nyissa meg a Beállításokat, és adja hozzá a fiókját.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Hívás innen: %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne zavarjanak</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>A Ne zavarjanak be van kapcsolva — minden bejövő hívás elutasítva. Kattintson a kikapcsoláshoz.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne zavarjanak: minden bejövő hívás elutasítása</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Amint van hálózat, csatlakozik.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Nem fogadottak</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Elutasítottak</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Bejövők</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Kimenők</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Minden hívás</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Bejövő</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Kimenő</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Nem fogadott</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Nincs válasz</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Elutasítva</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Foglalt vagy elutasítva</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Máshol fogadták</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nem ment át</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>A telefonközpont fogadta</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Automatikusan fogadva</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 perc %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Tegnap, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>MMMM d.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n kísérlet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — ez a vonal már nem létezik; a hívás a jelenlegin megy ki</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>A híváselőzmények nem nyithatók meg, így a legutóbbi hívások nem jeleníthetők meg. A telefon a szokásos módon működik.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Egy hívás sem felel meg annak, amit beírt.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ilyen hívás még nincs.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Még nincs hívás. Minden hívás, amelyet indít vagy fogad, itt jelenik meg.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>A keresés törlése</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Korábbi hívások megjelenítése</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Hozzáadás a névjegyekhez</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>A felvétel meghallgatása</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>A hívás törlése</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Hívás</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Törli ezt a hívást?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>A(z) %1 felé irányuló hívás kikerül az előzményekből, és nem hozható vissza. Ha van róla felvétel, az megmarad a könyvtárban.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Fiókok</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Még nincs fiók. Adja hozzá azt, amelyet a szolgáltatójától vagy a rendszergazdától kapott.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>A fiók használata</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Feljebb</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Lejjebb</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Ezen a számítógépen egyetlen hangeszköz sem nyitható meg, ezért a hívások némák: semmi sem jut el abból, amit mond, és semmi sem hallatszik abból, amit a másik fél mond. Csatlakoztasson egyet, és indítsa újra a telefont.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Amíg ezt vissza nem csatlakoztatja, a rendszer mikrofonja van használatban.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Mondjon valamit — ez megmozdul, amikor a mikrofon hallja Önt.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hangszórók</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Hívás közben nem</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Amíg ezeket vissza nem csatlakoztatja, a rendszer hangszórói vannak használatban</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Csengőhang</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Csengetés saját hanggal</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Csengőhang kiválasztása</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Hangfájlok (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Mint a hangszórók</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>A csengetés a hangszórókon szól, amíg ezt az eszközt vissza nem csatlakoztatja.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Egyéb hangok</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>A foglalt szám, a befejezett hívás és az Ön helyett fogadott hívás hangjelzései.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Ezek bármelyikének módosítása azonnal érvénybe lép, hívás közben és azon kívül is.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Vissza a rendszer saját eszközeihez, a telefonnal érkezett csengőhanghoz és a kezdeti hangerőkhöz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Hangformátumok</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Ebben a sorrendben felkínálva. A túloldal abból választ, amit felkínál.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>szélessávú</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Feljebb</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Lejjebb</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Ezekről a hívás kezdetén születik megállapodás, így a módosítás a következő hívástól érvényes.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Hívásvárakoztatás</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Mi történik, ha valaki akkor hív, amikor már hívásban van. A saját telefonközpontjától érkező kaputelefon-hívás mindig átjut — így ér el ehhez a telefonhoz egy CTI-panelről indított hívás.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatikus újratárcsázás</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Ha egy hívás nem jut át, a kártya felajánlja, hogy addig tárcsáz, amíg át nem jut.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Várakozás a kísérletek között: %n másodperc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Feladás ennyi után: %n perc</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>A hívásnapló bizonyíték, ezért semmi sem kerül ki belőle, hacsak itt nem rendelkezik így.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Megőrzési idő</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>A híváselőzmények ürítése</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Egyszerre töröl minden hívást, függetlenül a fenti időtartamtól.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Üríti a híváselőzményeket?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ürítés</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Minden hívás törlődik. Más nem változik.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Fiókok</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Hívások</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Névjegyek és hívások</translation>
    </message>
</context>
</TS>
