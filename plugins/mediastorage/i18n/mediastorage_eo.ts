<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>La antaŭa monato</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>La sekva monato</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nun la lastan tagon. La sama denove estas unu sola tago.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Premu la unuan tagon, poste la lastan.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Serĉi</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vakigi la serĉon</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Agoj</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importi el dosiero(j)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksporti al CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importi konversaciojn</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Sondosieroj (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Konservi la liston</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Kalkultabeloj (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Surbendigaĵoj</translation>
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
        <translation>Kaŝi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montri</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Vakigi malsukcesojn</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Haltigi</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Kopii la eraron</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transskribi aŭ demandi modelon…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Surbendigaĵoj</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Nomi ĉi tiun konversacion</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kiel ĉi tiu konversacio nomiĝas. Ĝi alvenis nomita laŭ la dosiero, el kiu ĝi estis importita.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kiel ĉi tiu konversacio nomiĝas. Ĝi alvenis nomita laŭ la aplikaĵo, en kiu ĝi estis aŭdita.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Montrata apud la nomo, kiun ĉi tiu konversacio jam havas. Lasu ĝin malplena por neniu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paŭzigi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ludi</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>La sono ne plu estas konservata: regulo de konservado forigis ĝin.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Ĉi tiu surbendigaĵo ne malfermeblis: la dosiero ne estas tie, kie la biblioteko diras, aŭ io alia skribis super ĝi.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ĉi tiu konversacio estas surbendigata nun. Ĝi estos ludebla, kiam la surbendigado haltos.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Konservi kopion de ĉi tiu surbendigaĵo · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Fermi ĉi tiun konversacion</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Kiom rapide ludi ĝin</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kiun voĉon aŭskulti</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ĉu ne konversacio?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>La surbendigaĵo foriras. %1 ne plu estos surbendigata de nun; Agordoj → Kaptado listigas, kio estas ekskludita, kaj forprenas ĝin de la listo. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Ĉu forigi ĉi tiun surbendigaĵon?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Ankaŭ la sono foriras. Nenio pri la konversacio estas konservata. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Unu voko</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Ĉiuj vokoj</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Envenaj</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Eliraj</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Kaptitaj</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importitaj</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Gardataj</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencoj</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>La disko pleniĝis dum surbendigado: ĝi haltis je %1, kaj kio estis surbendigita, estas konservata. Liberigu iom da spaco por surbendigi denove.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n konversacio importita.</numerusform>
            <numerusform>%n konversacioj importitaj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n dosiero ne legeblis kiel surbendigaĵo.</numerusform>
            <numerusform>%n dosieroj ne legeblis kiel surbendigaĵoj.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>La listo ne povis esti skribita al %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>La surbendigaĵoj ne listigeblas: la datumbazo ne volis malfermiĝi. La telefono daŭre surbendigas, kaj la dosieroj estas tie, kie la agordoj diras.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nenio kongruas kun tio, kion vi serĉas.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Nenio estas ankoraŭ surbendigita. Premu „Surbendigi“ dum voko, aŭ agordu la telefonon surbendigi ĉiun vokon en la agordoj.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>La kopio ne estis konservita: nur dosiero en ĉi tiu komputilo povas esti skribita.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>La kopio ne estis konservita: %1 ne povis esti skribita.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Konservi la surbendigaĵon</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Sondosieroj (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Akirante…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Montri pli malnovajn konversaciojn</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 homoj</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>sono forigita</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>surbendigado</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Ĉesi gardi ĝin</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Gardi ĉi tiun</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomi</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ne konversacio</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Forigi ĉi tiun surbendigaĵon</translation>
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
        <translation>Mi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ili</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Ambaŭ</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Iam ajn</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hodiaŭ</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hieraŭ</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Lastaj 7 tagoj</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Elekti datojn…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Ajna kategorio</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorio</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Ajna etikedo aŭ flago</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marko</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>rezignis post %n provo</numerusform>
            <numerusform>rezignis post %n provoj</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>rezignis</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>aŭskultante</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>atendante</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>La listo estis konservita kiel %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>La kopio estis konservita kiel %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
