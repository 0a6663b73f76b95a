<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrasi</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Tersimpan — ketik untuk menggantinya</translation>
    </message>
    <message>
        <source>Plain http goes only to this computer. To send to another machine the address must start with https; until it does nothing is sent, and the header value with it.</source>
        <translation>http biasa hanya dikirim ke komputer ini. Untuk mengirim ke mesin lain, alamat harus diawali https; sampai saat itu tidak ada yang dikirim, termasuk nilai header.</translation>
    </message>
    <message>
        <source>This is the phone&apos;s own local control. Nothing is sent to it.</source>
        <translation>Ini adalah kendali lokal telepon sendiri. Tidak ada yang dikirim ke sana.</translation>
    </message>
    <message>
        <source>This is not an address this phone can send to.</source>
        <translation>Ini bukan alamat yang dapat dituju telepon ini.</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Beri tahu sistem lain tentang panggilan</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Satu permintaan dikirim untuk setiap peristiwa yang Anda centang di bawah.</translation>
    </message>
    <message>
        <source>Address, for example %1</source>
        <translation>Alamat, misalnya %1</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Peristiwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Templat kueri</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Telepon ini tidak mengenal: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Contoh: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Anda dapat memakai: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Otorisasi</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nama header</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Nilai header</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Kirim peristiwa uji</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Mengirim satu peristiwa untuk panggilan yang tidak pernah terjadi.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Kendali lokal</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Izinkan program lain di komputer ini mengendalikan telepon</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below it answers with its counters and nothing else. With one, a program that presents it may read, control calls and change what is stored: anything that can run a program here and knows the token can pick up your telephone.</source>
        <translation>Antarmuka web kecil yang hanya menjawab komputer ini — tidak ada apa pun di jaringan yang dapat menjangkaunya. Tanpa token di bawah, antarmuka ini hanya menjawab dengan penghitungnya. Dengan token, program yang menunjukkannya dapat membaca, mengendalikan panggilan, dan mengubah data yang tersimpan: apa pun yang dapat menjalankan program di sini dan mengetahui token itu dapat mengangkat telepon Anda.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Akses</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Buka halaman API-nya</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Alamat ini menjawab dengan daftar semua yang dilayaninya, dalam bahasa Inggris, dengan tautan yang dapat Anda ikuti dari peramban.</translation>
    </message>
    <message>
        <source>Remove the header value?</source>
        <translation>Hapus nilai header?</translation>
    </message>
    <message>
        <source>The saved value is taken out of wherever this phone kept it, and webhooks go without it. Removing cannot be undone.</source>
        <translation>Nilai yang tersimpan dikeluarkan dari tempat telepon ini menyimpannya, dan webhook dikirim tanpanya. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Remove the token?</source>
        <translation>Hapus token?</translation>
    </message>
    <message>
        <source>The saved token is taken out of wherever this phone kept it. Without it the interface answers with its counters alone: nothing can read or control calls through it until a token is saved again. Removing cannot be undone.</source>
        <translation>Token yang tersimpan dikeluarkan dari tempat telepon ini menyimpannya. Tanpanya, antarmuka hanya menjawab dengan penghitungnya: tidak ada yang dapat membaca atau mengendalikan panggilan melaluinya sampai token disimpan lagi. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>The keyring is locked, so the header value kept for the old address cannot be erased yet. Events keep going to the old address until it can.</source>
        <translation>Ring kunci terkunci, jadi nilai header yang disimpan untuk alamat lama belum dapat dihapus. Peristiwa tetap dikirim ke alamat lama sampai nilai itu dapat dihapus.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Mengirim…</translation>
    </message>
    <message>
        <source>Delivered: the receiver answered %1.</source>
        <translation>Terkirim: penerima menjawab %1.</translation>
    </message>
    <message>
        <source>Not delivered: the receiver answered %1. Check the address and the header it expects.</source>
        <translation>Tidak terkirim: penerima menjawab %1. Periksa alamat dan header yang diharapkannya.</translation>
    </message>
    <message>
        <source>Not delivered: nothing answered at the address. Check it, and that the receiver is running.</source>
        <translation>Tidak terkirim: tidak ada yang menjawab di alamat itu. Periksa alamatnya, dan apakah penerima sedang berjalan.</translation>
    </message>
    <message>
        <source>The test event was not sent. Check the address above.</source>
        <translation>Peristiwa uji tidak dikirim. Periksa alamat di atas.</translation>
    </message>
    <message>
        <source>Make a random token</source>
        <translation>Buat token acak</translation>
    </message>
    <message>
        <source>A token needs at least 16 characters; this one was not saved.</source>
        <translation>Token harus berisi setidaknya 16 karakter; token ini tidak disimpan.</translation>
    </message>
    <message>
        <source>A random token was saved and copied to the clipboard.</source>
        <translation>Token acak telah disimpan dan disalin ke papan klip.</translation>
    </message>
</context>
</TS>
