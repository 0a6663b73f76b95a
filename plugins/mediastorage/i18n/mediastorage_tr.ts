<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Şimdi son gün. Aynı günü yeniden seçmek tek bir gün demektir.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Önce ilk güne, sonra son güne basın.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Aranan metni temizle</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Eylemler</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Dosyadan içe aktar</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Görüşmeleri içe aktar</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Ses dosyaları (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Listeyi kaydet</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Hesap tabloları (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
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
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Başarısızları temizle</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Hatayı kopyala</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Dökümünü çıkar ya da modele sor…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Bu görüşmeye ad verin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Bu görüşmenin adı. Getirildiği dosyanın adıyla geldi.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Bu görüşmenin adı. Duyulduğu uygulamanın adıyla geldi.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Bu görüşmenin zaten var olan adının yanında gösterilir. Hiçbiri için boş bırakın.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Ses artık tutulmuyor: bir saklama kuralı onu sildi.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Bu kayıt açılamadı: dosya, kitaplığın söylediği yerde değil ya da başka bir şey üzerine yazmış.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Bu görüşme şu anda kaydediliyor. Kayıt durunca oynatılabilir.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Bu kaydın bir kopyasını kaydet · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Bu görüşmeyi kapat</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Hangi sesin dinleneceği</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Görüşme değil mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Kayıt gider. %1 bundan sonra kaydedilmez; Ayarlar → Yakalama dışarıda bırakılanları listeler ve onları listeden yeniden çıkarır. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Bu kayıt silinsin mi?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Ses de gider. Görüşmeyle ilgili hiçbir şey tutulmaz. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Tek arama</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tüm aramalar</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Gelen</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Giden</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Yakalanan</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>İçe aktarılan</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Saklanan</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferanslar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Disk bir kayıt sırasında doldu: kayıt %1 noktasında durdu ve kaydedilen kısım tutuluyor. Yeniden kayıt yapmak için biraz yer açın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n görüşme içe aktarıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n dosya kayıt olarak okunamadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Liste %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Kayıtlar listelenemiyor: veritabanı açılmadı. Telefon yine kayıt yapar ve dosyalar ayarların söylediği yerdedir.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Aradığınızla eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Henüz hiçbir şey kaydedilmedi. Bir arama sırasında Kayda al düğmesine basın ya da Ayarlar&apos;da telefonu her aramayı kaydedecek biçimde ayarlayın.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Kopya kaydedilmedi: yalnızca bu bilgisayardaki bir dosyaya yazılabilir.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Kopya kaydedilmedi: %1 yazılamadı.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Kaydı dosyaya kaydet</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Ses dosyaları (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Getiriliyor…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Daha eski görüşmeleri göster</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 kişi</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>ses silindi</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>kaydediliyor</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Saklamayı bırak</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Bunu sakla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Görüşme değil</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Bu kaydı sil</translation>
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
        <translation>Ben</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>İkisi</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Tarih seçin…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Her kategori</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Her etiket ya da bayrak</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>İşaret</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>%n denemeden sonra vazgeçildi</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>vazgeçildi</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>dinleniyor</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Liste %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Kopya %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
