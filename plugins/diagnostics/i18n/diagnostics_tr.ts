<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Sayaçlar</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>boşta</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>aranıyor</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>karşıda çalıyor</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>gelen arama çalıyor</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>bağlı</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>bitti</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Henüz kodek üzerinde anlaşılmadı</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · şifreli</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · gönderilen yük %2, alınan %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (toplam %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Başarılı santral kayıtları</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Reddedilen santral kayıtları</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Gelen aramalar</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Yapılan aramalar</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Cevaplanan aramalar</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Cevapsız aramalar</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Reddedilen aramalar</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Başarısız aramalar</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Bu telefona gelen istekler</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Geri çevrilen istekler</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>İletilen webhook&apos;lar</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Başarısız webhook&apos;lar</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Bırakılan webhook&apos;lar</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Yazdığınızla eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Henüz bir şey yok. Bu pencere her açıldığında boş başlar.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>İletiyi kopyala</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Aramalar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Aranan metni sil</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Aramalar bu pencere kapatılana kadar tutulur.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>%1 kaynağından, %2 üzerinden</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>%1 hedefine, %2 üzerinden</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Bu pencereyi küçük tutmak için %n eski ileti atıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>Bu pencereyi küçük tutmak için %n eski arama atıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Henüz ses yok</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Ses durdu; bunlar son değerleri.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Gönderilen: %1 paket, %2, %3 kayıp</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Alınan: %1 paket, %2, %3 kayıp, %4 atıldı</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Titreşim %1 · gidiş-dönüş %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Gönderilenler için kayıp değeri karşı tarafın raporudur, bizim değil.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Başlangıçtan bu yana toplamlar</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Tanılamayı aç</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Bu telefonun gönderdiği ya da aldığı her SIP iletisi, olduğu anda, süren aramaların ses istatistikleriyle birlikte. Yalnızca açıkken toplar ve kapandıktan sonra hiçbir şey tutmaz.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Günlük ayrıntısı</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Hemen etkili olur, zaten süren bir aramada da — kaydını istediğiniz de odur. En ayrıntılı ayar her SIP iletisini yazar; büyüktür ve herhangi bir şey yazılmadan önce parolalar çıkarılır, bu yüzden dosya bir destek isteğiyle gönderilebilir.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Sistem günlüğüne bir kopya gönder</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Günlükleri merkezî olarak toplanan bir makine için. Aşağıdaki dosya her durumda yazılır ve bir destek isteğine eklenecek olan odur.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Okumak için</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Bir sorunu yeniden oluşturmadan hemen önce günlüğü temizleyin. Temizleme geri alınamaz.</translation>
    </message>
</context>
</TS>
