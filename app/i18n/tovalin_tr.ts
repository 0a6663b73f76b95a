<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon başlatılamadı.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Ayrıntıların tamamı şurada: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Kısaca</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Konular</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Adı geçenler</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Kırmızı bayraklar</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Öneriler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>herhangi biri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Yalnızca bunların hepsi doğruysa</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Nasıl</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Hangisi</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kaç</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Bu koşulu sil</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Koşul ekle</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>İstem</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>dökümünü çıkar</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>bir modele sor</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>etiket ekle</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>dur ve başka kural çalıştırma</translation>
    </message>
    <message>
        <source>is</source>
        <translation>eşittir</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>eşit değildir</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>içerir</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>en az</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>en çok</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>var</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategori</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>etiketler</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>kırmızı bayraklar</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>yön</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>hesap</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>saniye olarak uzunluk</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numara</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>konuşulan dil</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>başladığı saat</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>nereden geldiği</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Gelen arama · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Gelen arama</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevapla</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reddet</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Kaydediliyor: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Kayıt yaptığınızı karşı tarafa söyleyin. Bu telefon bunu sizin yerinize duyuramaz.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Bağlantı kesiliyor…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>free</source>
        <translation>boşta</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>çalıyor</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>görüşmede</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>hat kayıtlı değil</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>santrale soruluyor</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>santralde böyle bir numara yok</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>santral bu hattın durumunu bildirmiyor</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>santralden yanıt yok</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Sunucu bu kullanıcı adını ya da parolayı reddetti.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Sunucu bu hesabı reddetti. Parolayı ve hesabın buradan kaydolmasına izin verilip verilmediğini denetleyin.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Sunucu bu hesabı tanımıyor.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Sunucuya ulaşılamadı. Adresi, bağlantı noktasını ve ağınızı denetleyin.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Bu sunucu adresi bulunamadı. Yazım hatası olup olmadığını denetleyin.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Sunucu geçici olarak kullanılamıyor.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Sunucunun sertifikası doğrulanamadı. Sertifikayı sunucunun yöneticisi kendisi oluşturduysa Sunucu ayarlarında Sertifikayı doğrula seçeneğinin işaretini kaldırın.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Bu ayarlardan biri geçerli değil.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Bu hesabın parolası anahtarlıktan okunamadı. Anahtarlığın kilidini açıp yeniden bağlanın.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Sunucu bağlantıyı bilinmeyen bir nedenle reddetti.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (ve %n hesap daha)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Hat %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Çalıyor…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Gelen arama</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Beklemede</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Karşı taraf bekletiyor</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferansta</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Görüşmede</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Aktarıldı</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Reddedildi</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Başka yerde cevaplandı</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Cevap yok</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Cevapsız arama</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ulaşılamıyor</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Burada böyle bir numara yok</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>İzin verilmiyor</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ortak ses biçimi yok</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Sunucu bağlantıyı kuramadı</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ulaşılamadı</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Mikrofon ya da hoparlör yok</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gerçekleşmedi</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Arama bitti</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 meşgul. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 diye bir numara yok. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 cevap vermedi. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Sunucunuz bu aktarmaya ne olduğunu hiç bildirmedi; bu, sunucu tarafındaki bir hatadır. Arama size geri döndü ve aktarma yine de gerçekleşebilir.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Aktarma gerçekleşmedi. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>hat bekleniyor</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>%n saniye sonra yeniden denenecek</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Deneme %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ağ yok</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Anahtarlığın kilidinin açılması bekleniyor</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Bir görüşme duyuldu</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayda al</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Bu uygulamayı her zaman kaydet</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Arama, afişten cevaplanır ve bildirim alanından yönetilir.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Arama, ekranın kenarındaki kenar çubuğunda cevaplanır ve yönetilir.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Arama, telefonun penceresinde cevaplanır ve yönetilir.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>%n sn içinde aranacak…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Rahatsız etmeyin — gelen aramalar reddediliyor</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>“%1” burada tutulabilecek bir sınır değil. 0&apos;dan büyük bir sayı yazın ya da sınır olmaması için alanı boş bırakın; sınır olduğu gibi kalır.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>Menüye eklensin mi?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Bu telefon tek bir dosyadır ve masaüstü onu çift tıklamayla başlatmaz. Uygulamalar menüsündeki bir girdi, onu diğer programlarınızı bulduğunuz yerde bulmanızı sağlar.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Bunu daha sonra Ayarlar&apos;da, Başlangıç bölümünde değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Yol panoya kopyalandı</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Bu ay hiçbir şey işlenmedi.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Sınıra ulaşıldı, bu yüzden kurallar ay dönene kadar durduruldu. Yine de bir şeyi kendiniz isteyebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Ana pencere, ayarlar, simgeler vb.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Çeviricinin yanındaki düğmeler ve üzerlerindeki lambalar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Başka bir uygulamada süren bir görüşmenin kaydedilmesi</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP izi, medya istatistikleri ve sayaçlar</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Rehber</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adres defteri</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Tümleştirme</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Yerel API ve webhook&apos;lar</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Medya deposu</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Görüşme kitaplığı ve görüşmelerin ne kadar süre saklanacağı</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>İstemler ve onları tetikleyen kurallar</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflör</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Süren bir görüşmeyi dinleme ve öneride bulunma</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Aramaları kaydetme ve bunu karşı tarafa bildirme</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, hesaplar, aramalar, çevirici ve arama geçmişi</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Yerel veritabanı</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Yerel depolama olarak kullanılan veritabanı</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Sözlükler</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategoriler, etiketler ve kırmızı bayraklar — diğer her şeyin başvurduğu kodlar</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Tanıyıcılar, onları çalıştıran kuyruk ve ürettikleri dökümler</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Tarayıcı arayüzü</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Bazı özellikler yerel bir tarayıcıda</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Bu pencerede çevirici yok. Onu çizen modül kapalı.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Dökümler için adres</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Örneğin: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Suflör için adres</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Boş bırakılırsa yanındaki adresten çıkarılır.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Suflör için bunun doldurulması gerekir.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Dökümler için model</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Bu model sözcükleri zaman bilgisi olmadan verir: döküm okunabilir, ancak satırlara bölünmez ve çalınırken hiçbir yer vurgulanmaz.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Suflör için model</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Boş bırakılırsa model adı gönderilmez. Bu sağlayıcının yayımladıkları: %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Boş bırakılırsa model adı gönderilmez.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Dökümler için varsayılan</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Varsayılan yap</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Suflör için varsayılan</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Gelişmiş ayarları gizle</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Yanıt sınırı</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Bağlam sınırı</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Aynı anda istek</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Yükleme sınırı</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Uzunluk sınırı</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Söz arası</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Çalışma noktası</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>JSON&apos;u parametre olarak iste</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Her sözcüğün ne zaman söylendiğini iste</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>İki tarafı ayrı gönder</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Kimin konuştuğunu iste</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Sayıları rakamla yaz</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>İşlemler adresi</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Sözü şu süreden sonra bitir</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Kısa sözleri şu süre içinde birleştir</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>En uzun söz</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Modelin ifadelerini ne kadar değiştirebileceği. Sıfır, aynı görüşmeye her seferinde aynı yanıt demektir; birinin denetleyebileceği bir özet için istenen de budur. Sıcaklık almayan bir model için boş bırakın.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Modelin tek bir yanıtta yazabileceği en fazla miktar. Kendi karar vermesi gereken bir model için boş bırakın.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Modelin tek bir yanıtta yazabileceği en fazla miktar. Bu sağlayıcı bunu zorunlu tuttuğundan boş bırakılamaz.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Bu telefonun, modelin bir seferde okuyabileceğini varsaydığı miktar. Modele bir şey bildirilmez: uzun bir görüşme bu miktara sığacak biçimde kısaltılır.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Bu telefonun aynı anda kaç isteği yolda tutacağı.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Bu telefonun göndereceği en büyük dosya, bayt olarak. Bunu aşan bir kayıt, yüklemeden sonra değil, önce reddedilir.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Bu telefonun göndereceği en uzun kayıt, saniye olarak. Sıfır, bunu telefonun kendisinin belirlemesini ister: bazı modeller kendi sınırlarını bildirir ve daha uzun bir kayıt parçalar hâlinde gönderilir.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Bu, telefonun kendi ayarıdır. Sözcükleri her birinde bir konuşmacıyla ama sözlere ayırmadan veren bir tanıyıcı, ne kadar uzun bir sessizliğin bir sözü bitirdiğine birinin karar vermesini gerektirir; bu sayı odur, milisaniye olarak.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Sağlayıcının, ne kadar emek harcanacağı için kullandığı kendi terimi. Hesap neye ayarlıysa onu kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Döküm, bunlarla sesi izler. Bunlar olmadan da bir satır okunabilir, ancak çalınırken hiçbir yer vurgulanmaz.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Burada kaydedilen bir aramada iki kişi iki ayrı kanaldadır ve onları ayrı tutmak, tanıyıcıya kimin ne söylediğini anlatan şeydir. Bunu yapabildiğini söyleyip yapamayan bir sunucu için kapatın.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Hangi satırı kimin söylediği. İki taraf zaten iki ayrı kanal olarak geliyorsa bu, bunlardan birinin içindeki kişileri adlandırır.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Tutarlar, tarihler ve telefon numaraları söylendikleri gibi harflerle değil, yazıldıkları gibi döner. Her sözcüğü söylendiği gibi tutmak için kapatın.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Yalnızca hiçbir klasöre ait olmayan kişisel bir hesabın IAM token&apos;ı için. Bir hizmet hesabının API anahtarı kendi klasörünü zaten taşır, bu yüzden bu alan boş kalabilir. Ayarlandığında, klasörü olmayan bir model adı bu klasörle tamamlanır.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Teslim edilmiş bir tanımanın, bitene kadar sorgulandığı adres. Kurulumunuzun başka bir adresi yoksa Yandex&apos;in kendi adresi.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Bu süre boyunca yeni sözcük gelmezse suflör sözü bitirir: kendi sınırlarını işaretlemeyen bir tanıyıcıda tek sınır budur, işaretleyip sonra duran bir tanıyıcıda ise bir güvencedir. Boş bırakılırsa suflörün kendi, daha kısa varsayılanı kullanılır.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Bazı tanıyıcılar bir cümleyi birkaç kısa söze böler. Kısa bir söz, sonrakinin ona ait olup olmadığını görmek için bu kadar bekler ve ikisi tek söz olarak gösterilir. Boş bırakılırsa her biri geldiği gibi gösterilir.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Kendi cümlelerine kendisi karar veren bir tanıyıcı, bir toplantının birkaç dakikasını birbirine katabilir. Bu kadar sözcükten sonra suflör sözü bir sonraki duraklamada bitirir. Boş bırakılırsa ne kadar sürerse sürsün tanıyıcı beklenir.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 bunu kabul etmiyor, bu yüzden hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>ISO 639-1&apos;deki gibi iki harfli bir dil kodu. Boş bırakırsanız tanıyıcı karar verir; aramalarınız sürekli yanlış duyduğu bir dilde değilse doğrusu budur.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Her satıra bir ad = değer — örneğin top_p = 0.9 — modele olduğu gibi iletilir. Kullandığınız sunucu bir şey belgelemiyorsa boş bırakın.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Her satıra bir ad = değer — örneğin vad_filter = true — tanıyıcıya olduğu gibi iletilir. Kullandığınız sunucu bir şey belgelemiyorsa boş bırakın.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Bekleme, dakika</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Bunu boş bırakırsanız bekleme süresi her kaydın uzunluğundan hesaplanır; hemen her kurulumun yapması gereken de budur. Kendi makinenizin bundan daha yavaş olduğunu biliyorsanız ayarlayın.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Dakika başına fiyat</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Bu tanıyıcının, kendi fiyat listesine göre bir dakikalık canlı ses için aldığı ücret. Suflör bir oturumun neye mal olduğunu gösterir ve Suflör bölümünde belirlediğiniz aylık tavanda durur; burada bir değer yoksa bir rakam göstermek yerine tutarın bir tahmin olduğunu söyler.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Giriş fiyatı, milyon başına</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Çıkış fiyatı, milyon başına</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Kendi makinenizdeki bir model için bunları boş bırakın: çalıştırmanın bir maliyeti yoktur ve bu ayın maliyeti de bunu söyler. Fiyatlar sağlayıcının kendi fiyatlarıdır — onları fiyat listesinden kopyalayın.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Bu ay: %n istekte %1 token, ücretsiz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Bu ay: %n istekte %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 arıyor. Çıkarsanız arama reddedilir.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>%1 ile görüşmedesiniz. Çıkarsanız arama kapatılır.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>%1 yakalanıyor. Çıkarsanız kayıt durur.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Telefondan çıkılsın mı?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Henüz bağlı değil, bu yüzden arama yapılamadı.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Arama yapılacak açık bir hat yok.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Bu tuşta numara yok.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Bu telefonun taşıyabileceği kadar arama zaten sürüyor.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Arama yapılamadı.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disk dolu: kayıt durdu. Kaydedilen kısım kitaplıkta saklanır.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Kayıt başlamadı.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Kaydedilmiyor: diskte %1 boş yer var, kayıt için ise %2 üzerinde yer gerekiyor. Biraz yer açın ya da Ayarlar&apos;da disk alanı eşiğini düşürün.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Numarayı kopyala</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Genel bakış</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modüller</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Arama geçmişi</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Aramalar ve denetimi</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Yeni arama</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Biten arama</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Durumu değişen arama</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Bu derlemenin güncelleme adresi yok, bu yüzden hiç sormaz. Web sitesinde yayımlanan derlemelerde bu adres vardır.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Bakılıyor…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>En yeni sürüme sahipsiniz.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>%1 sürümü çıktı. Siz istemedikçe hiçbir şey indirilmez.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>%1 sürümü çıktı. Bu kopya bir paketle kuruldu, bu yüzden yenisi de aynı yolla kurulur.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>%1 sürümü indiriliyor…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>%1 sürümü hazır. Telefon kapanıp yeniden başlayacak.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Hiçbir güncelleme sunucusu yanıt vermedi.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Henüz denetlenmedi.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Web sitesi: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Belgeler: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Belirtilmedi</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Otomatik algıla</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Bu, en uygun güncelleme sunucusunu seçmemize yardım eder ve ülkenizde barındırılan dil ve konuşma hizmetlerinin önünü açar.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Bu bilgisayar çevrimiçi, yani ulaşılamayan sunucuların kendisiydi. Yukarıda bu telefonun hangi ülkede olduğunu belirtmek yardımcı olabilir: size daha yakın bir sunucu olabilir.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Son denetim: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Paketi edin</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Kur ve yeniden başlat</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Yeni sürüm indirildi. Kurulum telefonu yeniden başlatır, bu yüzden sizi bekliyor: süren bir şey olmadığında yukarıdaki düğmeye basın.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Neler değişti</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Güncellemeleri otomatik olarak ara</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Günde bir kez ve telefon başladıktan kısa süre sonra. Bir sunucudan küçük bir dosya ister; siz söylemedikçe hiçbir şey indirilmez ya da kurulmaz.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Rapor gönderiliyor…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Telemetriyi şimdi gönder</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Yanıt için adres</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>İkisi de isteğe bağlı. Adres olmadan yanıt vermenin bir yolu yoktur.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Günlüğü ekle</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Kullanılan bileşenler</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Her biri yanındaki lisansla kullanılır. Bir bileşen birden fazla lisans sunuyorsa adı verilen, seçilen lisanstır.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Her yerleşimde aynı pencereler vardır; değişen, nerede durduklarıdır. Değiştirmek için telefon kapanıp yeniden açılır.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Uygula ve telefonu yeniden başlat</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Bir arama sürerken olmaz.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Düzen değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon kapanacak ve %1 yerleşimiyle yeniden açılacak. Ayarladığınız hiçbir şey kaybolmaz.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Kenar çubuğu bu ekranın üst kenarı boyunca durur.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Yalnızca arayüz. Bir aramada hangi dilin konuşulduğu ayrı bir ayardır ve dökümlerle birlikte gelir.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>İkisi de hemen, arama sırasında da arama dışında da etkili olur.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Arama düğmelerindeki resimler. Bir zevk meselesi: iki kalınlık da aynı çizimlerdir; boyut hangi çizimin kullanıldığını değil, ne kadar büyük çizildiğini değiştirir.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Arama kartı</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kart, her iki yönde duyduğunu gösterebilir.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Gelen aramalar</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Yalnızca telefon zaten önünüzde değilken. Zil sesi ve simgenin rengi bir bildirim değil telefonun kendisidir; burada ne yazarsa yazsın gerçekleşir.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Arama sonrasında</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Biten arama hemen kaybolur ve tuş takımı doğrudan geri gelir.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Biten arama, nasıl bittiğini okuyacak kadar, %n saniye ekranda kalır; sonra tuş takımı geri gelir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Ad (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Sunucu ayarlarını gizle</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Sunucu ayarları</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Kimlik doğrulama kullanıcısı</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Aktarım protokolü</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Sertifikayı doğrula</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>İşareti yalnızca yöneticisinin sertifikasını kendisi oluşturduğu bir sunucu için kaldırın. Bağlantı şifreli kalır, ancak sizinle sunucu arasındaki herhangi biri kendini sunucu gibi gösterebilir.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Arama şifrelemesi</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Bu hesaptaki aramaların sesini şifreler (SRTP). Zorunlu seçeneği, sunucunun şifrelemeyeceği bir aramayı reddeder.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Giden vekil sunucu</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Kayıt sunucusu</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Yeniden kaydolma, saniye</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tuş sesleri</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Cevaplama</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Otomatik cevapla</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Önce çaldır, saniye</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>1 ile %1 saniye arası. Çaldırmadan hemen cevaplamak için gecikmeyi boş bırakın. Zaten bir görüşmedeyken gelen arama her zaman çalar ve sizi bekler.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Bu hesap silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 silinecek ve parolası bu telefonun onu nerede tuttuysa oradan çıkarılacak. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Baştan başlansın mı?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Her kategori, etiket, kırmızı bayrak ve talimat gider — sizin yazdıklarınız da değiştirdikleriniz de — ve yerlerini programla birlikte gelenler alır. Görüşmelerinizin zaten dosyalandığı kategoriler, etiketleri ve bayrakları olduğu gibi kalır, ancak eklediğiniz bir kod artık listelerde yer almaz. Geri yükleme geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Bu girdi silinsin mi?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Görüşmeler zaten %1 taşıyor, bu yüzden atılmak yerine gizlenir: artık önerilmez ve modellere verilmez; onu taşıyan görüşmeler ise göstermeye devam eder. Yeniden bulmak için Silinenleri göster seçeneğini açın.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Henüz hiçbir şey ona başvurmuyor, bu yüzden başka hiçbir şey değişmez. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Her istem ve her kural gider — sizin yazdıklarınız da değiştirdikleriniz de — ve yerlerini programla birlikte gelenler alır. Dil modelleriniz, sözlükleriniz ve modellerin şimdiye dek yazdığı her şey olduğu gibi kalır. Geri yükleme geri alınamaz.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Hat</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Bu hattın meşgul olup olmadığını göster</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Önce bir hat seçin: telefon bu numarayı o hattın santraline sorar, bu yüzden hangisi olduğunu bilmesi gerekir.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Bu düğme silinsin mi?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Düğme ve izlediği şey silinecek. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Günlük temizlensin mi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Şimdiye dek yazılan her şey gider ve geri getirilemez. Bir sorunu yeniden oluşturmadan önce temizlemek dosyayı okunur kılar; sonra temizlemek ise kanıtı atar.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>%1 kapatılsın mı?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Şunlar ona ihtiyaç duyar ve onunla birlikte kapanır: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Şunlar çalışmaya devam eder, ancak onsuz daha az şey yapar: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Şimdiye dek sakladıkları olduğu yerde kalır. Yeniden açmak onu geri getirir.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Bu istem silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Programla birlikte geldi ve geri gelmeyecek — yalnızca aradan çekilmesini istiyorsanız bunun yerine kapatın. Şimdiye dek yazdıkları saklanır. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Şimdiye dek yazdıkları saklanır. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Bu tanıyıcı silinsin mi?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Bu model silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek ve anahtarı bu telefonun onu nerede tuttuysa oradan çıkarılacak. Yaptığı dökümler saklanır. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek ve anahtarı bu telefonun onu nerede tuttuysa oradan çıkarılacak. Şimdiye dek yazdıkları saklanır. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Bu kural silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Programla birlikte geldi ve geri gelmeyecek — yalnızca durmasını istiyorsanız bunun yerine kapatın. Üzerinde zaten işlem yaptığı görüşmeler, yaptıklarını korur. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Üzerinde zaten işlem yaptığı görüşmeler, yaptıklarını korur. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Ayar dosyasında değil, her zaman bu bilgisayarın anahtarlığında tutulur.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Bu masaüstü bir anahtarlık sunmuyor, bu yüzden bu bilgisayardaki şifreli bir dosyada tutulur. Başka bir makine ya da başka bir kurulum onu okuyamaz — yine de anahtarlık daha güvenli olurdu, çünkü anahtarlık kilitlenebilir.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Sistem anahtarlığınız kilitli, bu yüzden kaydedilemiyor. Kilidini açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Bu bilgisayarın sakladığı okunamıyor: başka bir kurulum tarafından yazılmış. Yeniden saklamak için tekrar yazın.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Bu bilgisayarda onu tutacak bir yer yok, bu yüzden kaydedilemiyor. Her seferinde yazmanız gerekecek.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Aramayı cevapla</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Aramayı bitir</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Beklet ya da sürdür</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Mikrofonu sessize al</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Telefonu göster ya da gizle</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Telefonu öne getir</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Hiçbir şey</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Bildirim alanının yanında bir afiş</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Çan</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Yumuşak</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Dijital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Israrlı</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 artık yok, bu yüzden telefon kendi sesiyle çalıyor. Yeniden seçin ya da beş sesten birini seçin.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 bir ses değil, bir klasör.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 okunamıyor — onu kimin açabileceğini denetleyin.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 bir WAV dosyası değil. Telefon WAV çalar; MP3 ya da M4A dosyasının önce dönüştürülmesi gerekir.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 telefonun çalamadığı bir WAV. Telefon 16 bit ya da telefon kalitesinde, mono ya da stereo, her örnekleme hızında WAV çalar.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 içinde ses yok.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Bu masaüstü oturumu, bir uygulamanın bir tuşu geri kalanından almasına izin vermiyor, bu yüzden bu yalnızca telefon odaktayken çalışır.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Bu tuş birleşimini başka bir uygulama zaten kullanıyor. Başka bir tane seçin.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Bu klavyede böyle bir tuş yok.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Ctrl, Alt ya da Super tuşunu da basılı tutun — tek başına bir tuş, artık yazamayacağınız bir tuş olur.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Bu, bu klavyenin üretebileceği bir birleşim değil.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n yıl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n ay</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Meşgul bildir</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>İkinci aramayı çaldır</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sınır yok</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Her aramada sor</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Her arama</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Seçili hatlar</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Bir duyuru</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Birkaç saniyede bir ton</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Onaylarını aldım</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Hiçbir şey</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dolu</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Anahat</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>İki seviye</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Kayan çubuklar</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Hale</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Dikey çubuklar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Yalnızca hatalar</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Hatalar ve uyarılar</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Olağan</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Ayrıntılı</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Her şey, SIP iletileriyle</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Bu bilgisayarla aynı</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Zorunlu</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Sunucu destekliyorsa</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Bu hesap için kullanıcı adı gerekir.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Bu hesap için sunucu adresi gerekir.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Bağlantı noktası 1 ile 65535 arasında bir sayıdır.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Yeniden kaydolma 30 saniye ile 24 saat arasındaki aralıklarla yapılır.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Satır sonları, sekmeler ve diğer denetim karakterleri bir hesaba girilemez.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Ses akışı</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>SIP INFO iletileri olarak</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Ses akışında (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Üzerindeki arama bitince ayrılıyor</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Kullanılmıyor</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (bağlı değil)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n değişiklik aramalarınız bitince uygulanacak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n değişiklik bir sonraki aramanızda uygulanacak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n değişiklik uygulama bir sonraki başlatılışında uygulanacak.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Kimlik doğrulama kullanıcısı</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Kayıt sunucusu</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Giden vekil sunucu</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 256 bayttan uzun.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Kayıt sunucusu, sip.example.com gibi bir ana makine adı ya da bir IP adresidir; bir bağlantı noktası belirtirseniz iki noktadan sonra yazılır.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Giden vekil sunucu, isteğe bağlı bir bağlantı noktasıyla birlikte bir ana makine adı ya da IP adresidir, ya da bunlardan birinin sip: adresidir.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Sunucu adresi, sip.example.com gibi bir ana makine adı ya da bir IP adresidir, başka bir şey değil.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ağ yok</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Anahtarlığın kilidi açılıp eski parola silinene kadar eski sunucusunda kalır</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Aramalar</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Diğer uygulamaları yakalama</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Hesap ekleyin</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Hesap, sağlayıcınızın ya da şirketinizin verdiği SIP hattıdır: bir sunucu, bir kullanıcı adı ve bir parola. Biri kaydolana kadar telefon arama yapamaz ve alamaz; aşağıdaki her adım da onu bekler. Ayarlar, Hesaplar bölümü.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>O sayfanın üstündeki Ekle düğmesine basın ve sunucuyu, kullanıcı adını ve parolayı doldurun. Hat kaydolunca yanındaki nokta yeşile döner; kaydolamazsa hat, sunucunun verdiği yanıtı gösterir.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Arama yapın</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Tek bir giden arama üç şeyi birden doğrular: hesabın kayıtlı olduğunu, kullanılan mikrofonun istediğiniz mikrofon olduğunu ve karşı tarafın sizi duyabildiğini.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Telefonun üstündeki alana bir numara yazın ya da yapıştırın — en güvenlisi tam uluslararası biçimdir — ve yeşil tuşa basın. Tuş takımının yerini alan kart, aramanın beklemeye alındığı, sessize alındığı, aktarıldığı ve bitirildiği yerdir.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Arama cevaplayın</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Gelen arama, arayanın adını gösteren bir kartta sunulur. Pencere önünüzde değilken aynı arama, üzerinde Cevapla düğmesi olan bir bildirim olarak gelir.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Bunun için ayarlanacak bir şey yok. Ayarlamaya değer olan, telefonun aramayı nasıl duyuracağıdır — bir bildirim, öne getirilen pencere ya da hiçbiri — Görünüm sayfasında, Gelen aramalar altında.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Arama kaydedin</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Bu listenin geri kalanı kayıt üzerinde çalışır: kaydın dökümü çıkarılır, özetlenir, etiketlenir ve içinde arama yapılır. Ayarlar, Kayıt bölümü.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Süren bir aramanın kartında Kayda al düğmesine basın. O sayfadaki ilk denetim, sorulmadan ne olacağını belirler — her arama, her birinde bir soru ya da yalnızca seçtiğiniz hatlar — geri kalanı ise kayıt başlamadan önce karşı tarafa ne söyleneceğidir.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Yakalamayı açın</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Zoom, Teams ya da bir tarayıcıda yapılan görüşmeler bu telefonun aramaları değildir, yine de telefon hepsini kaydedebilir: bilgisayarın çaldığı ses bir kanala, mikrofonunuz diğerine. Bu açık olmadıkça o sayfadaki başka hiçbir şeyin etkisi olmaz. Ayarlar, Yakalama bölümü.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Ses yakalamaya izin ver seçeneğini işaretleyin. Altında: yakalamanın kendiliğinden başlayıp başlamayacağı, başlangıçtan önceki kaç saniyenin tutulacağı ve hangi uygulamaların asla kaydedilmeyeceği.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Görüşme yakalayın</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Yakalanan bir görüşme, bu telefonun kendi aramaları gibi saklanır, dökümü çıkarılır ve işlenir. Ses daha zayıftır, çünkü bir aramanın içinden alınmak yerine işletim sisteminin iki aygıtından birleştirilir.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Başka bir uygulamada bir toplantı başlatın. Yakalama kendiliğinden başlayabilir ya da çeviricinin altındaki şeritte Kayda al düğmesini bekleyebilir. Şerit çalışırken iki kanalı da çizer, böylece her tarafın gelişini görebilirsiniz.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Birine ad verin</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Yakalanan bir görüşme, duyulduğu uygulamanın adıyla dosyalanır; bu da neyle ilgili olduğu hakkında bir şey söylemez. Ad, listenin ve aramanın daha sonra gösterdiği şeydir.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Kayıtlar penceresini açın, görüşmeyi bulun ve satırındaki Yeniden adlandır düğmesine basın. Yazdığınız, uygulamanın adının yanında durmaz, onun yerini alır.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Tanıyıcı ekleyin</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Tanıyıcı, kaydedilmiş konuşmayı metne dönüştürür. Bu makinede ya da kendi ağınızda çalışabilir — sesi olduğu yerde tutan budur — ya da başka bir yerdeki bir hizmet olabilir. Ayarlar, Döküm bölümü.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>O sayfada bir tane ekleyin: türü, adresi ve bir hizmet için bir anahtar. Dene, ona güvenmeden önce yanıt verip vermediğini bildirir. Aramalarda konuşulan dil, arayüzün dilinden ayrı, kendi başına bir ayardır.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Görüşmenin dökümünü çıkarın</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Döküm, arama kutusunun okuduğu ve bir dil modeline verilen şeydir. Döküm olmadan bir kayıt yalnızca çalınabilir.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Kayıtlar penceresinde bir görüşmeyi açıp Dökümünü çıkar düğmesine basın ya da bunun her kayda geldiği anda yapılmasını sağlayın. Saniyeler değil dakikalar sürer; listenin üstündeki şerit süren işleri bildirir.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Suflöre izin verin</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Tek bir işaret, bir suflörün başlatılıp başlatılamayacağına karar verir ve bu açık olmadıkça o sayfadaki başka hiçbir şeyin etkisi olmaz. Ayrı bir işarettir, çünkü suflör karşı tarafın söylediklerini söylendiği anda bir tanıyıcıya gönderir ve dakika başına ücretlendirilir. Ayarlar, Suflör bölümü.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Suflörün kullanılmasına izin ver seçeneğini işaretleyin. Altında: hangi tanıyıcının dinleyeceği, hangi modele sorulacağı ve ikisinin bir ayda ne kadar harcayabileceği.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Suflörü başlatın</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflör bir aramayı sürerken dinler ve söyleneni yazar, her taraf kendi sütununda. İstem bir modele bir şey soruyorsa yanıt sözcüklerin yanında gelir — bir mülakatta ya da zor bir görüşmede onu açık tutmaya değer kılan da budur.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Bir arama sürerken suflör penceresinde Başlat düğmesine basın. Bir görüşme, dinleyebilen bir tanıyıcı ve duyduğuyla ne yapılacağını söyleyen bir istem olana kadar karanlıktır; pencere bunlardan hangisinin eksik olduğunu söyler.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Model ekleyin</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Dil modeli bir dökümü okur ve görüşmeden ne çıktığını yazar: bir özet, yapılacaklar, değinilen konular ve ikinci kez bakmaya değer her şey. Ayarlar, İşleme bölümü.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Tanıyıcıyı eklediğiniz gibi bir model ekleyin ve ne kadar harcayabileceğine bir tavan koyun. Ona sorulan şey bir istemdir; bu telefonla gelen istemler de aynı sayfadadır.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Dökümü işleyin</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Modelin yazdığı kaydın yanında saklanır; okunabilir, kopyalanabilir ve dışa aktarılabilir. Uzun bir görüşmeyi bir yıl sonra açmaya değer kılan da budur.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Dökümü olan bir görüşmeyi açın, üstündeki AI düğmesine basıp bir istem seçin — ya da bunun her döküm bittiğinde yapılmasını sağlayın. Yanıtlar, dökümle aynı listede durur.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Söylenenlerde arayın</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Listenin üstündeki kutu, adların ve numaraların yanı sıra dökümleri de okur; böylece birinin mart ayında söylediği bir sözcük, söylendiği aramayı bulmaya yeter.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Listenin üstündeki kutuya yazın. Yanındaki denetimler kalanları daraltır — türe, döneme, kategoriye ve işarete göre — ve aramanın yerine değil, onunla birlikte çalışır.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Kaydı dışa aktarın</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Bir görüşme, iletmek ya da bu telefonun yönetmediği bir yerde saklamak için bir ses dosyası olarak kaydedilebilir. Listedeki kopya olduğu yerde kalır ve saklama kuralları ona uygulanmaya devam eder.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Bir görüşmeyi açın, oynatıcıda Kopyasını kaydet düğmesine basın ve dosyanın nereye gideceğini seçin.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Özeti dışa aktarın</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Modelin yazdığı kendi başına bir dosya olarak kaydedilebilir. Genellikle kaydın yerine asıl iletilen de budur.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>İstediğiniz yanıtı dökümün yanında açın ve Farklı kaydet düğmesine basın. Yazılan, metnin ekranda durduğu hâlinin aynısıdır.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Bilgisayarla başlatın</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Çalışmayan bir telefon çalmaz. Otomatik başlatma, oturum açtığınızda telefonu çalıştırır ve telefon penceresiz, bildirim alanında başlayabilir. Ayarlar, Başlangıç bölümü.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Oturum açtığımda telefonu başlat seçeneğini ve penceresiz açılması gerekiyorsa ikinci kutuyu da işaretleyin. Bilgisayarla ilgili başka hiçbir şey değişmez.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Güncel tutun</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon günde bir kez yeni sürüm olup olmadığını denetler ve varsa bildirir. Siz söyleyene kadar hiçbir şey indirilmez ya da kurulmaz. Ayarlar, Hakkında bölümü.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>İşaret, Hakkında sayfasında Güncellemeler altındadır; yanında sürüm ve hemen bakan bir düğme vardır.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Genişletilmiş raporu gönderin</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Genişletilmiş rapor, bu telefonun kaç arama ve yakalama işlediğini ve ne tür bir santrale kaydolduğunu ekler. Hiçbir numara, ad ya da söylenen bir şey içermez. Hangi sistemlerin çalışır tutulacağını bize söyleyen budur. Ayarlar, Hakkında bölümü.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Üç düzey o sayfadadır; her birinin gönderdiklerinin tam listesi yanlarındadır. İstediğiniz zaman, iki yönde de değiştirilebilir.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Düşüncelerinizi bize bildirin</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Yanlış olan, eksik olan ve önünüze çıkan her şey telefonu geliştirenlere ulaşır. Bir hatadan düzeltmeye giden en kısa yol budur.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Form, Hakkında sayfasının altındadır: bir konu, bir ileti ve yanıt istiyorsanız bir adres. Sürüm ve sistemin türü onunla birlikte gider; günlük ise yalnızca eklerseniz.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>%1 modülünü açın</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 kapalı, bu yüzden bu gruptaki hiçbir şey geçerli değil ve hiçbiri yukarıda sayılmıyor. Ayarlar, Modüller bölümü.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Modüller sayfasında işaretleyin. Hemen etkili olur — telefonun yeniden başlatılması gerekmez — ve getirdiği adımlar burada görünür.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>%1 sitesine gidin</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel bakış</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n tamamlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Her şey kuruldu. Burada sizi bekleyen bir şey yok.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Ne işe yaradığını okumak ve nerede ayarlandığını açmak için bir satıra basın.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Oraya git</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Bir başkasını bekliyor</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Kendine bağımlı</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Başlamadı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Eklenti dosyası yok</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modüller</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Bu telefonun yaptığı her şey bunlardan biridir. Birini kapatmak hemen etkili olur ve şimdiye dek sakladıklarını olduğu yerde bırakır.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Bir tuşa basın…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Her yerde</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Bu birleşimde başka bir kısayol var.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Bir kısayola tıklayın ve birleşime basın; yeniden tıklamak — ya da Escape tuşuna basmak — onu temizler. “Her yerde”, birleşimi masaüstünün geri kalanından alır.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Otomatik başlatma</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Oturum açtığımda telefonu başlat</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Simge durumunda, penceresiz başlat</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Oturumla birlikte başlayan bir telefon, oturduğunuz andan itibaren arama alır.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Kapatma</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Pencere kapatıldığında telefon çalışmaya devam etsin</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Kapatılmış bir pencere, kapatılmış bir telefon değildir: aramalar yine gelir ve bildirim alanındaki simge pencereyi geri getirir. Bunu kapatırsanız pencereyi kapatmak programdan çıkar.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Kapatılmış bir pencere, kapatılmış bir telefon değildir: aramalar yine gelir ve telefon görev çubuğunda simge durumunda bekler. Bunu kapatırsanız pencereyi kapatmak programdan çıkar.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Arama bağlantıları</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Bu telefon tel:, callto: ve sip: bağlantılarını açar.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Web sayfalarındaki telefon numaraları %1 ile açılır.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Bu bilgisayarda web sayfalarındaki telefon numaralarını açan bir şey yok.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Arama bağlantılarını bu telefonla aç</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Ara düğmesine basmadan hemen ara</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Tıklanan numara çeviriciye gelir ve orada bekler. Geldiği anda aranması için bunu açın.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Uygulamalar menüsü</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Telefonu uygulamalar menüsünde göster</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Girdi bu dosyayı şu anki yerinden başlatır. Dosyayı taşırsanız telefon, onu bir sonraki çalıştırışınızda girdiyi düzeltir; silerseniz masaüstünüz onu artık sunmaz.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Telefon nasıl görünsün?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Her yerleşimde aynı pencereler — değişen, nerede durduklarıdır.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Bu, istediğiniz zaman Ayarlar&apos;da, Görünüm bölümünde değiştirilebilir.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Bunu koru</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Bunu kullan ve yeniden başlat</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Sıkışık</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Tek pencere</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>İki pencere</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Yalnızca bildirim alanı</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Birden çok pencere</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Veritabanı okunamıyor</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Baştan başla</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Bu telefonun veritabanı başka bir sürüm tarafından oluşturulmuş ve bu sürüm onu okuyamıyor. Onu aktarmanın bir yolu yok.

Baştan başlamak boş bir veritabanı oluşturur. Daha yeni bir sürümün oluşturduğu veritabanı, o sürüm yeniden kullanabilsin diye adı değiştirilerek %1 içinde saklanır; diğer her veritabanı, her kişi ve geçmişteki her aramayla birlikte boşaltılır ve bu geri alınamaz. Aramaların kendisi bundan etkilenmez.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Bazı ayarlar okunamadı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Ayar dosyası bütünüyle okunamadı: bozulmuş olabilir ya da telefonun daha yeni bir sürümü yazmış olabilir. Okunabilenler kullanılıyor, geri kalanı yeni bir telefondaki gibi.

Dosyanın eski hâli %2 içinde %1 olarak saklanıyor. Ona geri dönmek için telefondan çıkın ve dosyanın adını settings.json olarak değiştirin.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yeni bir sürüm var</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Paketi edin</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>%1 sürümü kurulmaya hazır. Telefon yeniden başlayarak bu sürüme geçecek.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>%1 sürümü çıktı. Bu derleme bir paketten kuruldu, bu yüzden yenisi de bunun kurulduğu yolla kurulur.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Arama geçmişe yazılamadı</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Telefonun verileri yazılamadı, büyük olasılıkla disk dolu olduğu için. Arama, ne kadar sürdüğü ve nasıl bittiğiyle birlikte tutuluyor ve yer açılır açılmaz geçmişe yazılacak.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Ayarlar kaydedilemedi</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Ayarları tutan disk dolu. Değişiklikler kullanılıyor ama henüz kaydedilmedi: yer açılır açılmaz kaydedilirler; telefon ondan önce durursa kaybolurlar.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Ayar dosyası yazılamadı. Değişiklikler kullanılıyor ama henüz kaydedilmedi: telefon birkaç saniyede bir yeniden dener; ondan önce durursa kaybolurlar.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Bu telefonun veritabanı okunamıyor: dosya bozuk ya da hiç veritabanı değil.

Baştan başlamak yerine boş bir veritabanı oluşturur: tüm kişiler ve geçmişteki tüm aramalar gider ve bu geri alınamaz. Aramaların kendisi bundan etkilenmez.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Başlatılıyor…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Ses ve SIP yığını başlamadı, bu yüzden bu telefon arama yapamaz: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Pencereler</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Henüz kayıtlı hat yok.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Açık hesap yok, bu yüzden arama yapılacak hat yok.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Bu satırda geri aranacak numara yok.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Bu telefonun taşıyabileceği kadar arama zaten sürüyor.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Bu aramanın yapılacağı hesap artık yok.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Küçük harfler, rakamlar ve kısa çizgiler. Diğer her şeyin sakladığı budur, bu yüzden bir görüşme ona başvurduğu anda artık serbestçe değiştirilemez.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kod: %1 — sabit, çünkü görüşmeler zaten ona başvuruyor. Yukarıdaki ad serbestçe değiştirilebilir.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Modele söylenen</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Bunun anlamı</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>İstemin önünde, sözcüğü sözcüğüne gönderilir. Boşaltırsanız bu türden hiçbir şey gönderilmez; girdiyi silerseniz yerine programla gelen gönderilir.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Bu cümle adla birlikte modele verilir; bu yüzden girdinin adını değil, bir yanıtı doğru kılacak olanı yazın.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Önem derecesi</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Model aksini söylemediğinde bir rastlantının aldığı derece.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Silinmiş bir girdi artık önerilmez ve modellere verilmez. Onu zaten taşıyan görüşmeler göstermeye devam eder.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Bu girdi programla birlikte geldi ve adı çevrilmiş durumda. Buradaki sözcükleri değiştirmek onları sizin yapar ve artık arayüz dilini izlemezler.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Her zaman gönderilir</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Genişletilmiş kipte ayrıca gönderilir</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Hiçbir kipte asla gönderilmez</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Raporlama</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Genişletilmiş</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Neler bildiriliyor</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Bu program, hangi sürümlerin ve hangi sistemlerin çalışır tutulacağını bilmemiz için bize kendisi hakkında küçük bir rapor gönderir. Bunun tam olarak ne anlama geldiği burada; istediğiniz zaman Ayarlar&apos;da, Hakkında bölümünde değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Devam etmek için sonuna kadar okuyun.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Ürettiği</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Yanıtın neye dönüşeceği. Tek satırlık bir özet görüşme listesinde arayanın yanına gider; bir kategori görüşmeyi dosyalar; etiketler ve kırmızı bayraklar sözlüklerine ve süzgeçlere gider.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Yanıt biçimi</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Biçim, modelden ne isteneceğini ve yanıtın nasıl çizileceğini belirler. Modelin hangi sözcüklerle sorulacağı, Sözlükler → Talimatlar altındaki “%1” satırıdır.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Biçim, modelden ne isteneceğini ve yanıtın nasıl çizileceğini belirler. Onu değiştirirseniz aynı istem bir paragraf, bir liste ya da bir tablo olarak döner.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Ayrıca gönder</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Biçimin kendi sözcüklerinden ve dille ilgili cümleden sonra, listelendikleri sırayla eklenir. Kendinizinkini Sözlükler → Talimatlar altında yazın — “kısa yanıt ver”, “asla fiyat söyleme” — ve işaretlediğiniz her istem bunu söyler.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Tanıyıcı</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Buradaki hiçbir tanıyıcı bir görüşmeyi sürerken dinleyemez. Döküm altında bir tane ekleyip Dene düğmesine basın — hiçbiri bir adresi ya da anahtarı olmadan çalışmaz.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Söz bittiğinde</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Tanıyıcılardan altısı sözün nerede bittiğini söyler, dördü söylemez. Tanıyıcının kendi kararı, bunu söylemediği yerde bir duraklamaya geri döner; açık bırakılacak seçeneğin bu olmasının nedeni de budur.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Benim tarafımı da tanı</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Aynı tanıyıcıda ikinci bir oturum, iki kat fiyatla. Sözleriniz sütuna ve modele söylenenlere girer, ama asla modele sorulan şey olmaz.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rol — modelin ne olduğu</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>İstem</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Boş bırakırsanız bir modelden hiçbir şey istenmez — sözcükler geldikleri gibi gösterilir ve ücret ödenen tek şey tanıyıcıdır.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Kullanabilecekleriniz: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Yanıt dili</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Dil kodu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Her satıra bir ad = değer — örneğin temperature = 0.7. Bunlar yalnızca bu istem için modelin kendi değerlerinin önüne geçer.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Tek satırlık özet</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Değerlendirme</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Kırmızı bayraklar</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Konular</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Adlar ve numaralar</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Aramayla ilgili bir soru</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Kendinize ait bir şey</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Canlı suflör</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Bir paragraf</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Yapılacak işler listesi</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Bir sözlükten kodlar</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Gerekçeli bir puan</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Tek tek değerlendirilen ölçütler</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Sözcükleri ve anıyla rastlantılar</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Dayandığı şeyle birlikte bir yanıt</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Kendi biçiminizde JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Hangi dil konuşulduysa</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Bu programın dili</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Her zaman tek bir dil</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Numara ya da adres</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Hemen aktar</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Önce sor</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ya da zaten süren bir aramaya devredin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Aktar: %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Aktar: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Kaydediliyor. %1 arıyor</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>%n görüşme kaydediliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Kaydediliyor: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Yakalanıyor: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 arıyor</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Beklemede: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>%1 ile görüşmede</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon kapalı</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Hesap ayarlanmadı</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Bağlı değil: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n hat bağlı; %1 bağlı değil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n hat bağlı</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>%1 yakalamayı durdur</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Yakalamayı başlat</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Başka bir uygulama</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Ara…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Telefonu gizle</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Telefonu göster</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kişiler…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Arama geçmişi…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevapla</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Beklet</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessize al</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayda al</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Kayda devam et</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Kaydı duraklat</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Aktar…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>%1 ile birleştir</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Tümünü birleştir</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon hâlâ çalışıyor</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Aramalar yine gelir. Buradaki simge pencereyi geri getirir; bunu Ayarlar → Başlangıç bölümünden kapatabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Bir bölüm açın</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Açık bir şey yok. Telefonun altındaki listeden bir bölüm seçin.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Açık bir şey yok. Sekmelerin sonundaki düğmeden bir bölüm seçin.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Açık bir şey yok. Bildirim alanındaki telefon menüsünden bir bölüm seçin.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Açık bir şey yok. Telefondaki düğmelerden bir pencere açın.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>%1 üzerinde toplantı</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>düşük</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>yüksek</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>geçti</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>zayıf</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>kaldı</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Henüz bir dil modeli ayarlanmadı. Ayarlar&apos;da, İşleme bölümünde bir tane ekleyin.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Tüm istemler kapalı. Ayarlar&apos;da, İşleme bölümünde birini açın.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>yanıt</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Dil modeli</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 yanıt verdi, ancak bu istemin istediği biçimde değil. Ayarlar → İşleme altında JSON ile yanıt verebilen bir model seçin.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>%1 tarafından dönen şey bir dil modelinin yanıtı değildi: adresi başka bir yere gidiyor olabilir. Adresi Ayarlar → İşleme altında denetleyin; çoğu hizmette /v1 ile biter.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 yanıt vermedi: %2. Ayarlar → İşleme altında adresini, anahtarını ve modelini denetleyin.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>gelen</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>giden</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>bu telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>başka bir uygulama</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Eğer %1 ise, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> ve </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>dökümü çıkarılıyor</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>modele soruluyor</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n döküm sürüyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n yanıt sürüyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n başarısız</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>“%1” modülüne ihtiyaç duyuyor; bu modül başarısız oldu</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>“%1” modülüne ihtiyaç duyuyor; bu modül kurulu değil</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>“%1” modülüne ihtiyaç duyuyor; bu modül çalışmıyor</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Başlatılamadı</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>“%1” adında bir modül yok</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflör kapalı. Ayarlar → Suflör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Buradaki hiçbir tanıyıcı biri konuşurken dinleyemez. Ayarlar → Döküm.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Çalıştırılacak bir şey yok. Ayarlar → Suflör bölümünde bir yardımcı ekleyin.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Aramanın cevaplanması bekleniyor.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 dinliyor, %2 soruyor</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (tahmini)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Bu ayın modeller için ayrılan bütçesi tükendi. Sözcükler gelmeye devam ediyor; suflör durdu.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Bu ayın tanıyıcılar için ayrılan bütçesi tükendi. Bu suflör son sözün sonunda durdu.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Tanıyıcı dinlemeye başlamadı. Ayarlar → Döküm altında canlı adresini ve modelini denetleyin.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Bu istemin adını verdiği tanıyıcı şu anda dinleyemiyor: kapalı ya da biri konuşurken dinleyemiyor. Ayarlar → Suflör altında, istemde başka birini seçin.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Buradaki hiçbir tanıyıcı bir görüşmeyi sürerken dinleyemez. Ayarlar → Döküm altında bir tane ekleyin.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Önce karşı tarafa söylenmesi gerekiyor. Bu görüşmeyi kaydetmeye başlayın ya da Ayarlar → Kayıt bölümünün onay konusunda söylediklerini değiştirin.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Bu kez öneri gelmedi. Sözcükler gelmeye devam ediyor.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Bu görüşme artık kitaplıkta değil. Başka birini seçin.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Bu dosyada bu telefonun okuyabileceği bir ses yok. Telefon mp3 ve wav kabul eder.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Tek bir oda, bu yüzden suflör hepsini karşı taraf olarak duyar.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Söylenenler</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 sn eksik]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Verilen yanıtlar</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>%1 anahtarı anahtarlıkta tutulamadı, bu yüzden hizmetin anahtarı yok.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (kendi makinenizde)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (kendi makinenizde)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (kendi makinenizde)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>OpenAI uyumlu (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>OpenAI uyumlu (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Soruluyor…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Yanıt verdi ve %n model sunuyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Yanıt verdi. Bu tanıyıcının seçilecek bir modeli yok.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Yanıt verdi. Modellerini listelemiyor — adı yazın.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Yanıt veren olmadı.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Reddedildi: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Görüşmeler %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Ne zaman</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Kırmızı bayraklar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>gelen</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>giden</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kod; küçük harfler, rakamlar ve kısa çizgilerden oluşur — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Bu listedeki başka bir girdi zaten bu kodu kullanıyor.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Uygulamanın başlatıldığı bilgisi, sürümü ve arayüz dili</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>İşletim sistemi sürümü, yerel ayar, ülke ve saat dilimi</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Arama ve yakalanan görüşme sayaçları</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Bağlı santralin üreticisi ve sürümü, adresi asla</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Genel bakıştaki adımlardan kaçının tamamlandığı ve seçilen düzen</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Aradığınız ya da sizi arayan numaralar</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Hesaplar, parolalar ya da anahtarlıktaki herhangi bir şey</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kişiler, görüşmeler, dökümler ya da kayıtlar</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Yazdığınız herhangi bir şey ve bu bilgisayardaki her türlü özel veri</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Her kurulum kendisi için rastgele bir tanımlayıcı oluşturur; böylece programın aynı kopyasından gelen raporlar tek bir kaynak olarak tanınabilir. Sizinle ya da bilgisayarınızla ilgili hiçbir şeyden türetilmez ve kimsenin adını vermez — ama kalıcı olduğu için taşıdığı raporlar birbirine bağlanabilir. Bu da onları anonim değil takma adlı yapar; onlara anonim deyip yanılmaktansa bunu açıkça söylemeyi yeğleriz.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Temel raporun dayanağı meşru bir menfaattir: hangi sürümlerin kullanıldığını bilmek, bir düzeltmenin ona ihtiyacı olanlara ulaşmasını sağlar. Genişletilmiş raporun eklediği her şey, siz seçtiğiniz için oradadır ve bunu burada istediğiniz zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Günlüğün sonu, yaklaşık %1 kB, ve son çökme raporu, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Günlüğün sonu, yaklaşık %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Henüz değil — bildirim yanıtlanmadı.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Kabul eden: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Hiçbir sunucu kabul etmedi.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Teşekkürler — iletiniz gönderildi.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>İleti şu anda gönderilemedi. Hiçbir şey kaybolmadı — biraz sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Tanıyıcı karar verir</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Bir duraklamadan sonra</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Yalnızca ben istediğimde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>{{%1}} diye bir yer tutucu yok. Olanlar kutunun altında.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopya)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>canlı</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Ayarlanmış bir tanıyıcı yok ya da seçilen kapalı. Ayarlar → Döküm.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Bu görüşmenin sesi artık burada değil, bu yüzden gönderilecek bir şey yok.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Bu, kuyruğa alınamadı. Kayıt veritabanına yazılamıyor olabilir.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Siz</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Herkes</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Tanıyıcı</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 bu görüşmenin dökümünü çıkaramadı: %2. Ayarlar → Döküm altında adresini, anahtarını ve modelini denetleyin.</translation>
    </message>
</context>
</TS>
