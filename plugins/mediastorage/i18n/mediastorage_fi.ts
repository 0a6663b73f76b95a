<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Edellinen kuukausi</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Seuraava kuukausi</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nyt viimeinen päivä. Sama päivä uudelleen on yksittäinen päivä.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Paina ensimmäistä päivää, sitten viimeistä.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tyhjennä haku</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Toiminnot</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Tuo tiedostoista</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Vie CSV-tiedostoon</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Tuo keskusteluja</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Äänitiedostot (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Tallenna luettelo</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Laskentataulukot (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Nauhoitteet</translation>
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
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Tyhjennä epäonnistuneet</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopioi virhe</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Litteroi tai kysy mallilta…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Nauhoitteet</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Nimeä tämä keskustelu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Tämän keskustelun nimi. Se sai nimensä tiedostosta, josta se tuotiin.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Tämän keskustelun nimi. Se sai nimensä sovelluksesta, jossa se kuultiin.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Näytetään keskustelun nykyisen nimen vieressä. Jätä tyhjäksi, jos et halua mitään.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Ääntä ei enää säilytetä: säilytyssääntö poisti sen.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Tätä nauhoitetta ei voitu avata: tiedosto ei ole siellä, missä kirjasto sanoo sen olevan, tai jokin muu on kirjoittanut sen päälle.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Tätä keskustelua nauhoitetaan parhaillaan. Sen voi toistaa, kun nauhoitus loppuu.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Tallenna kopio tästä nauhoitteesta · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Sulje tämä keskustelu</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Toistonopeus</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kuunneltava ääni</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Eikö keskustelu?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Nauhoite poistuu. Sovellusta %1 ei nauhoiteta tästä lähtien; Asetukset → Kaappaus luettelee pois jätetyt ja poistaa sen luettelosta.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Poistetaanko tämä nauhoite?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Myös ääni poistuu. Keskustelusta ei säilytetä mitään. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Yksi puhelu</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Kaikki puhelut</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Saapuvat</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Lähtevät</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Kaapatut</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Tuodut</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Säilytetyt</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Neuvottelut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Levy täyttyi nauhoituksen aikana: se pysähtyi kohtaan %1, ja nauhoitettu osa säilytetään. Vapauta tilaa, jotta voit nauhoittaa taas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n keskustelu tuotu.</numerusform>
            <numerusform>%n keskustelua tuotu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n tiedosto ei ollut luettavissa nauhoitteena.</numerusform>
            <numerusform>%n tiedostoa ei voitu lukea nauhoitteena.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Luetteloa ei voitu kirjoittaa tiedostoon %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Nauhoitteita ei voi luetella: tietokanta ei auennut. Puhelin nauhoittaa yhä, ja tiedostot ovat siellä, missä asetukset sanovat.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Mikään ei vastaa hakuasi.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Mitään ei ole vielä nauhoitettu. Paina Nauhoita puhelun aikana, tai aseta puhelin nauhoittamaan jokainen puhelu asetuksissa.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopiota ei tallennettu: vain tämän tietokoneen tiedostoon voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopiota ei tallennettu: tiedostoon %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Tallenna nauhoite</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Äänitiedostot (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Haetaan…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Näytä vanhemmat keskustelut</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 henkilöä</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>ääni poistettu</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>nauhoitetaan</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Lopeta säilyttäminen</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Säilytä tämä</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ei keskustelu</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Poista tämä nauhoite</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Vastapuoli</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Molemmat</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Milloin tahansa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Eilen</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Viimeiset 7 päivää</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Valitse päivät…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Ajanjakso</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Mikä tahansa luokka</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Mikä tahansa tunniste tai merkki</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Merkintä</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>luovutti %n yrityksen jälkeen</numerusform>
            <numerusform>luovutti %n yrityksen jälkeen</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>luovutti</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>kuunnellaan</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>odottaa</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Luettelo tallennettiin tiedostoon %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopio tallennettiin tiedostoon %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
