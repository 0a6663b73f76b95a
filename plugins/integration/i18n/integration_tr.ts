<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Tümleştirme</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Kaydedildi — değiştirmek için yazın</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>Düz http yalnızca bu bilgisayara gider. Başka bir makineye göndermek için adres https ile başlamalıdır; öyle olana kadar hiçbir şey gönderilmez, başlık değeri de.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Bu, telefonun kendi yerel denetimi. Ona hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Bu, bu telefonun gönderebileceği bir adres değil.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook&apos;lar</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Aramaları başka bir sisteme bildir</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Aşağıda işaretlediğiniz her olay için bir istek gönderilir.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Adres, örneğin %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Sorgu şablonu</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Bu telefonun bilmedikleri: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Örneğin: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Kullanabilecekleriniz: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Yetkilendirme</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Başlık adı</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Başlık değeri</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Deneme olayı gönder</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Hiç gerçekleşmemiş bir arama için bir olay gönderir.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Yerel denetim</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Bu bilgisayardaki diğer programlar telefonu yönetebilsin</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Yalnızca bu bilgisayara yanıt veren küçük bir web arayüzü — ağdaki hiçbir şey ona ulaşamaz. Aşağıda bir belirteç yoksa yalnızca sayaçlarıyla yanıt verir. Belirteç varsa, onu sunan bir program okuyabilir, aramaları denetleyebilir ve saklananları değiştirebilir: burada bir program çalıştırabilen ve belirteci bilen her şey telefonunuzu açabilir.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Belirteç</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>API&apos;nin kendi sayfasını aç</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adres, sunduğu her şeyin listesiyle, İngilizce olarak ve bir tarayıcıdan izlenebilecek bağlantılarla yanıt verir.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Başlık değeri kaldırılsın mı?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Kaydedilen değer bu telefonun onu nerede tuttuysa oradan çıkarılır ve webhook&apos;lar onsuz gider. Kaldırma geri alınamaz.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Belirteç kaldırılsın mı?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Kaydedilen belirteç bu telefonun onu nerede tuttuysa oradan çıkarılır. Belirteç olmadan arayüz yalnızca sayaçlarıyla yanıt verir: yeniden bir belirteç kaydedilene kadar hiçbir şey onun üzerinden aramaları okuyamaz ya da denetleyemez. Kaldırma geri alınamaz.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Anahtarlık kilitli, bu yüzden eski adres için tutulan başlık değeri henüz silinemiyor. Silinebilene kadar olaylar eski adrese gitmeye devam eder.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Teslim edildi: alıcı %1 ile yanıt verdi.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Teslim edilmedi: alıcı %1 ile yanıt verdi. Adresi ve beklediği başlığı denetleyin.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Teslim edilmedi: adreste hiçbir şey yanıt vermedi. Adresi ve alıcının çalıştığını denetleyin.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Deneme olayı gönderilmedi. Yukarıdaki adresi denetleyin.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Rastgele belirteç oluştur</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Bir belirteç en az 16 karakter olmalıdır; bu belirteç kaydedilmedi.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Rastgele bir belirteç kaydedildi ve panoya kopyalandı.</translation>
    </message>
</context>
</TS>
