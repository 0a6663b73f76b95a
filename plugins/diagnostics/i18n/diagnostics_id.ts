<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Penghitung</translation>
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
        <translation>diam</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>memanggil</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>berdering keluar</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>berdering masuk</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>terhubung</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>berakhir</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>tidak diketahui</translation>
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
        <translation>Belum ada codec yang disepakati</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · terenkripsi</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · mengirim payload %2, menerima %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (total %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Pendaftaran diterima</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Pendaftaran ditolak</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Panggilan masuk</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Panggilan dilakukan</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Panggilan diangkat</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Panggilan tak terjawab</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Panggilan ditolak</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Panggilan gagal</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Permintaan ke telepon ini</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Permintaan yang ditolak</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhook terkirim</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhook gagal</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhook dibuang</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Tidak ada yang cocok dengan yang Anda ketik.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Belum ada apa pun. Jendela ini selalu kosong setiap kali dibuka.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Salin pesan</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Panggilan</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Kosongkan pencarian</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Panggilan disimpan sampai jendela ini ditutup.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>dari %1 melalui %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>ke %1 melalui %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n pesan lama dibuang agar jendela ini tetap kecil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n panggilan lama dibuang agar jendela ini tetap kecil.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Belum ada audio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Audio sudah berhenti; ini angka terakhirnya.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Terkirim: %1 paket, %2, %3 hilang</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Diterima: %1 paket, %2, %3 hilang, %4 dibuang</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · pulang-pergi %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Angka kehilangan untuk yang dikirim adalah laporan pihak lain, bukan laporan kami.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Total sejak mulai</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Debugging</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Buka diagnostik</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Setiap pesan SIP yang dikirim atau diterima telepon ini, saat terjadi, beserta statistik audio panggilan yang sedang berlangsung. Jendela ini hanya mengumpulkan selama terbuka dan tidak menyimpan apa pun setelah ditutup.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Pencatatan</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Rincian log</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Langsung berlaku, termasuk pada panggilan yang sedang berlangsung — yang memang ingin Anda rekam jejaknya. Pengaturan paling terperinci mencatat setiap pesan SIP; filenya besar, dan kata sandi dihapus darinya sebelum apa pun ditulis, jadi file ini aman dikirim bersama permintaan dukungan.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Kirim salinan ke log sistem</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Untuk mesin yang lognya dikumpulkan secara terpusat. File di bawah tetap ditulis, dan file itulah yang dilampirkan pada permintaan dukungan.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Untuk membacanya</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Basis data</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Rekaman</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Bersihkan log tepat sebelum Anda mereproduksi masalah. Pembersihan tidak dapat dibatalkan.</translation>
    </message>
</context>
</TS>
