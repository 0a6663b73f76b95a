<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telepon tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Selengkapnya ada di %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Intinya</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kualitas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Topik</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Disebutkan</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Tanda bahaya</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Saran</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>salah satunya</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Hanya jika semua ini benar</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Apa</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Bagaimana</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Yang mana</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Berapa banyak</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Hapus syarat ini</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Tambahkan syarat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transkripsikan</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>tanyakan ke model</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>beri tag</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>berhenti, dan jangan jalankan aturan lain</translation>
    </message>
    <message>
        <source>is</source>
        <translation>adalah</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>bukan</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>berisi</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>paling sedikit</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>paling banyak</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>ada</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategorinya</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>tag-nya</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>tanda bahayanya</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>arahnya</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>akunnya</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>durasi dalam detik</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>nomornya</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>bahasa yang digunakan</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>jam dimulainya</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>asalnya</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Panggilan masuk · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Panggilan masuk</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Angkat</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Tolak</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Merekam %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Beri tahu pihak lain bahwa Anda sedang merekam. Telepon ini tidak dapat mengumumkannya untuk Anda.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Terhubung</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Memutuskan…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Tidak terhubung</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Luring</translation>
    </message>
    <message>
        <source>free</source>
        <translation>bebas</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>berdering</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>sedang dalam panggilan</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>saluran tidak terdaftar</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>menanyakan ke sentral</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>sentral tidak memiliki nomor ini</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>sentral tidak akan melaporkan saluran ini</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>tidak ada jawaban dari sentral</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Server menolak nama pengguna atau kata sandi ini.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Server menolak akun ini. Periksa kata sandinya, dan apakah akun ini diizinkan mendaftar dari sini.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Server tidak mengenal akun ini.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Tidak dapat menjangkau server. Periksa alamat, port, dan jaringan Anda.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Alamat server itu tidak ditemukan. Periksa apakah ada salah ketik.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Server untuk sementara tidak tersedia.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Sertifikat server tidak dapat diverifikasi. Jika administrator server membuatnya sendiri, hapus centang Verifikasi sertifikat di pengaturan Server.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Ada yang tidak valid dalam pengaturan ini.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Kata sandi akun ini tidak dapat dibaca dari ring kunci. Buka kuncinya dan hubungkan lagi.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Server menolak koneksi karena alasan yang tidak diketahui.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (dan %n akun lainnya)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Saluran %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Memanggil…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Berdering…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Panggilan masuk</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Ditahan</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Ditahan pihak lain</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Dalam konferensi</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Dalam panggilan</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Dialihkan</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Sibuk</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Ditolak</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Diangkat di tempat lain</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Tidak diangkat</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Panggilan tak terjawab</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Nomor ini tidak ada di sini</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Tidak diizinkan</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Tidak ada format audio yang sama</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Server tidak dapat menyambungkannya</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Tidak dapat dihubungi</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Tidak ada mikrofon atau speaker</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Tidak tersambung</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Panggilan berakhir</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 sedang sibuk. Anda kembali ke panggilan.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 tidak ada. Anda kembali ke panggilan.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 tidak mengangkat. Anda kembali ke panggilan.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Server Anda tidak pernah memberi tahu apa yang terjadi pada pengalihan ini, dan itu kesalahan di pihak server. Panggilan kembali kepada Anda, dan pengalihan mungkin masih berhasil.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Pengalihan tidak berhasil. Anda kembali ke panggilan.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>menunggu saluran</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>coba lagi dalam %n detik</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Percobaan %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Tidak ada jaringan</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Menunggu ring kunci dibuka</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Sebuah percakapan terdengar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jangan sekarang</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Selalu rekam aplikasi ini</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Panggil</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Panggilan diangkat dari banner dan dikendalikan dari area notifikasi.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Panggilan diangkat dan dikendalikan di bilah tepi layar.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Panggilan diangkat dan dikendalikan di jendela telepon.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Memanggil dalam %n dtk…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Jangan ganggu — panggilan masuk ditolak</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Matikan</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>“%1” bukan batas yang dapat dipakai. Ketik angka di atas 0, atau kosongkan kolom untuk tanpa batas; batasnya tetap seperti semula.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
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
        <translation>Tambahkan ke menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Telepon ini berupa satu file, dan desktop tidak akan menjalankannya dengan klik ganda. Entri di menu aplikasi membuat Anda dapat menemukannya di tempat program Anda yang lain berada.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Anda dapat mengubahnya nanti di Pengaturan, pada bagian Mulai.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Jalur telah disalin ke papan klip</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Belum ada yang diproses bulan ini.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Batas telah tercapai, jadi aturan berhenti sampai bulan berganti. Anda masih dapat meminta sendiri.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Jendela utama, pengaturan, ikon, dll.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tombol</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tombol di samping papan nomor, dan lampunya</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tangkapan</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Merekam percakapan yang berlangsung di aplikasi lain</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Jejak SIP, statistik media, dan penghitung</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Direktori</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Buku alamat</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integrasi</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>API lokal, dan webhook</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Penyimpanan media</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Pustaka percakapan dan berapa lama percakapan disimpan</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Prompt dan aturan yang menjalankannya</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Pembisik</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Mendengarkan percakapan yang sedang berlangsung, dan memberi saran</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Merekam panggilan, dan memberi tahu pihak lain tentang hal itu</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, akun, panggilan, papan nomor, dan riwayat panggilan</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Basis data lokal</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Basis data yang dipakai sebagai penyimpanan lokal</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Kamus</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategori, tag, dan tanda bahaya — kode yang dirujuk oleh semua bagian lain</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripsi</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Pengenal ucapan, antrean yang menjalankannya, dan transkrip yang dihasilkannya</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Antarmuka peramban</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Beberapa fitur di peramban lokal</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Tidak ada papan nomor di jendela ini. Modul yang menampilkannya dimatikan.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Alamat untuk transkrip</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Contoh: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Alamat untuk pembisik</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Jika kosong, diturunkan dari alamat di sebelahnya.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Pembisik memerlukan isian ini.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kunci</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Uji</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Model untuk transkrip</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Model ini menjawab dengan kata-kata tanpa waktu: transkripnya dapat dibaca, tetapi tidak dibagi menjadi baris dan tidak ada yang menyala saat diputar.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Model untuk pembisik</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Jika kosong, tidak ada nama model yang dikirim. Vendor ini menerbitkan %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Jika kosong, tidak ada nama model yang dikirim.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Bawaan untuk transkrip</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Jadikan bawaan</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Bawaan untuk pembisik</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Sembunyikan pengaturan lanjutan</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Pengaturan lanjutan</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Suhu</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Batas jawaban</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Batas konteks</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Permintaan sekaligus</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Batas unggahan</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Batas durasi</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Jeda giliran</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Titik operasi</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Minta JSON sebagai parameter</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Minta kapan setiap kata diucapkan</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Kirim kedua sisi secara terpisah</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Minta siapa yang berbicara</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Tulis bilangan sebagai angka</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Alamat operasi</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Akhiri balasan setelah</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Gabungkan balasan pendek dalam</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Balasan terpanjang</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Seberapa jauh model boleh memvariasikan susunan katanya. Nol berarti jawaban yang sama untuk percakapan yang sama setiap kali, dan itulah yang dibutuhkan ringkasan yang mungkin diperiksa seseorang. Kosongkan untuk model yang tidak menerimanya.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Jumlah terbanyak yang boleh ditulis model dalam satu jawaban. Kosongkan untuk model yang sebaiknya memutuskan sendiri.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Jumlah terbanyak yang boleh ditulis model dalam satu jawaban. Penyedia ini mewajibkannya, jadi tidak boleh dikosongkan.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Seberapa banyak yang menurut telepon ini dapat dibaca model sekaligus. Model tidak diberi tahu apa pun: sebesar inilah percakapan panjang dipadatkan agar muat.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Berapa banyak permintaan yang akan dijalankan telepon ini pada saat bersamaan.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>File terbesar yang akan dikirim telepon ini, dalam byte. Rekaman yang melebihinya ditolak sebelum diunggah, bukan sesudahnya.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Rekaman terpanjang yang akan dikirim telepon ini, dalam detik. Nol meminta telepon ini menghitungnya sendiri: beberapa model menyatakan batasnya sendiri, dan rekaman yang lebih panjang dikirim dalam beberapa bagian.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Yang ini milik telepon sendiri. Pengenal ucapan yang mengembalikan kata-kata dengan pembicara pada setiap kata tetapi tanpa giliran membuat seseorang harus memutuskan berapa lama jeda hening mengakhiri satu giliran, dan inilah angkanya, dalam milidetik.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Istilah penyedia sendiri untuk seberapa keras ia bekerja. Kosongkan untuk memakai apa pun yang diatur pada akun.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Dengan ini transkrip mengikuti suara. Tanpanya baris tetap dapat dibaca, tetapi tidak ada yang menyala saat diputar.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Panggilan yang direkam di sini menempatkan kedua orang di dua kanal, dan memisahkannya itulah yang memberi tahu pengenal ucapan siapa mengatakan apa. Matikan untuk server yang mengaku bisa melakukannya tetapi ternyata tidak.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Siapa mengucapkan baris yang mana. Jika kedua sisi sudah datang sebagai dua kanal, inilah yang menamai orang-orang di dalam salah satunya.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Jumlah, tanggal, dan nomor telepon dikembalikan sebagaimana ditulis, bukan dieja seperti diucapkan. Matikan agar setiap kata tetap seperti diucapkan.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Hanya untuk token IAM akun pribadi, yang tidak termasuk folder mana pun. Kunci API akun layanan sudah membawa foldernya sendiri, jadi ini boleh kosong. Jika diisi, nama model tanpa folder dilengkapi dengan folder ini.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Tempat pengenalan yang sudah diserahkan ditanyakan sampai selesai. Alamat Yandex sendiri, kecuali penerapan Anda memiliki alamat lain.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Setelah selama ini tanpa kata baru, pembisik mengakhiri balasan: satu-satunya batas yang ada pada pengenal ucapan yang tidak menandai batasnya sendiri, dan pengaman pada pengenal yang menandainya lalu berhenti. Jika kosong, dipakai bawaan pembisik yang lebih pendek.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Beberapa pengenal ucapan memotong satu kalimat menjadi beberapa balasan pendek. Balasan pendek menunggu selama ini untuk melihat apakah balasan berikutnya termasuk bagiannya, dan keduanya ditampilkan sebagai satu. Jika kosong, masing-masing ditampilkan begitu tiba.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Pengenal ucapan yang menentukan frasanya sendiri dapat menyatukan beberapa menit rapat. Lewat dari sekian kata ini, pembisik mengakhiri balasan pada jeda berikutnya. Jika kosong, pembisik menunggu pengenal ucapan berapa pun lamanya.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Wilayah</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 tidak menerima yang ini, jadi tidak ada yang dikirim.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Kode bahasa dua huruf, seperti dalam ISO 639-1. Kosongkan agar pengenal ucapan yang memutuskan; itu tepat, kecuali panggilan Anda memakai bahasa yang terus salah didengarnya.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tambahan</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Satu nama = nilai per baris — misalnya top_p = 0.9 — diteruskan ke model apa adanya. Kosongkan kecuali server yang Anda pakai mendokumentasikan sesuatu.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Satu nama = nilai per baris — misalnya vad_filter = true — diteruskan ke pengenal ucapan apa adanya. Kosongkan kecuali server yang Anda pakai mendokumentasikan sesuatu.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Tunggu, menit</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Kosongkan agar waktu tunggu dihitung dari durasi setiap rekaman; itulah yang sebaiknya dilakukan hampir setiap instalasi. Isi jika Anda tahu mesin Anda sendiri lebih lambat dari itu.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Harga per menit</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Tarif pengenal ucapan ini untuk satu menit audio langsung, dari daftar harganya sendiri. Pembisik menampilkan biaya satu sesi dan berhenti pada batas bulanan yang Anda atur di Pembisik; jika di sini kosong, pembisik menyatakan bahwa angkanya perkiraan alih-alih menampilkannya.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Harga masuk, per juta</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Harga keluar, per juta</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Kosongkan untuk model di mesin Anda sendiri: menjalankannya tidak berbiaya, dan biaya bulan ini akan menyatakan demikian. Harganya adalah harga penyedia sendiri — salin dari daftar harganya.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Bulan ini: %1 token, dalam %n permintaan, tanpa biaya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Bulan ini: %1, dalam %n permintaan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 sedang memanggil. Keluar akan menolak panggilan ini.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Anda sedang dalam panggilan dengan %1. Keluar akan menutup panggilan ini.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>%1 sedang ditangkap. Keluar akan menghentikan perekaman.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Keluar dari telepon?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Belum terhubung, jadi panggilan itu tidak dapat dilakukan.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Tidak ada saluran yang aktif untuk melakukan panggilan.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Tombol itu tidak memiliki nomor.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sudah sebanyak mungkin panggilan yang dapat ditangani telepon ini.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Panggilan itu tidak dapat dilakukan.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Disk penuh: perekaman berhenti. Yang sudah terekam disimpan di pustaka.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Perekaman tidak mau dimulai.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Tidak merekam: ruang kosong di disk tinggal %1, dan perekaman membutuhkan lebih dari %2. Kosongkan sebagian ruang, atau turunkan ambang ruang disk di Pengaturan.</translation>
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
        <translation>Salin nomor</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Riwayat panggilan</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Panggilan, dan pengendaliannya</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Panggilan baru</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Panggilan berakhir</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Panggilan berubah status</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Build ini tidak memiliki alamat pembaruan, jadi tidak pernah memeriksa. Build yang diterbitkan di situs web memilikinya.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Mencari…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Anda memiliki versi terbaru.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Versi %1 tersedia. Tidak ada yang diunduh sampai Anda memintanya.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Versi %1 tersedia. Salinan ini dipasang dari paket, jadi versi baru dipasang dengan cara yang sama.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Mengunduh versi %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Versi %1 siap. Telepon akan ditutup dan dimulai lagi.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Tidak ada server pembaruan yang menjawab.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Belum diperiksa.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Situs web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Dokumentasi: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Tidak ditentukan</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Deteksi otomatis</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Ini membantu kami memilih server pembaruan terbaik, dan membuka jalan ke layanan bahasa dan ucapan yang berada di negara Anda.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Komputer ini daring, jadi server itu sendiri yang tidak dapat dijangkau. Menyebutkan negara telepon ini di atas mungkin membantu: mungkin ada server yang lebih dekat dengan Anda.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Terakhir diperiksa %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Dapatkan paketnya</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Pasang dan mulai ulang</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Versi baru sudah diunduh. Memasangnya akan memulai ulang telepon, jadi versi itu menunggu Anda: tekan tombol di atas ketika tidak ada yang sedang berlangsung.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Apa yang berubah</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Cari pembaruan secara otomatis</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Sekali sehari, dan sesaat setelah telepon dimulai. Telepon meminta satu file kecil dari server, dan tidak ada yang diunduh atau dipasang tanpa persetujuan Anda.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Mengirim laporan…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Kirim telemetri sekarang</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subjek</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Alamat untuk balasan</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Keduanya opsional. Tanpa alamat, tidak ada cara untuk membalas.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Lampirkan log</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Mengirim…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Dibangun dengan</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Masing-masing dipakai di bawah lisensi di sebelahnya. Jika suatu komponen menawarkan beberapa lisensi, yang disebutkan adalah yang dipakai.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Tata letak</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Setiap tata letak memuat jendela yang sama; yang berbeda adalah letaknya. Telepon ditutup dan dibuka lagi untuk menggantinya.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Terapkan dan mulai ulang telepon</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Tidak selama ada panggilan yang berlangsung.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Ganti tata letak?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai ulang</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telepon akan ditutup dan dibuka lagi dengan tata letak %1. Tidak ada pengaturan Anda yang hilang.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Bilah berada di sepanjang tepi atas layar ini.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Hanya antarmuka. Bahasa yang diucapkan dalam panggilan adalah pengaturan terpisah, dan datang bersama transkrip.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Keduanya langsung berlaku, baik saat dalam panggilan maupun tidak.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikon</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Ketebalan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Gambar pada tombol panggilan. Soal selera: kedua ketebalan adalah gambar yang sama, dan ukurannya mengubah seberapa besar gambar digambar, bukan gambar mana yang dipakai.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Kartu panggilan</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kartu dapat menampilkan apa yang didengarnya, di kedua arah.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Panggilan masuk</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Hanya jika telepon belum berada di depan Anda. Nada dering dan warna ikon adalah bagian dari telepon, bukan notifikasi, dan keduanya terjadi apa pun pengaturan ini.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Setelah panggilan</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Panggilan yang selesai langsung hilang dan papan tombol segera kembali.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Panggilan yang selesai tetap di layar selama %n detik, cukup lama untuk membaca bagaimana panggilan berakhir, lalu papan tombol kembali.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nama (opsional)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Alamat server</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Sembunyikan pengaturan server</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Pengaturan server</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Pengguna autentikasi</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Verifikasi sertifikat</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Hapus centang hanya untuk server yang sertifikatnya dibuat sendiri oleh administratornya. Koneksi tetap terenkripsi, tetapi siapa pun di antara Anda dan server dapat menyamar sebagai server itu.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Enkripsi panggilan</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Mengenkripsi suara panggilan pada akun ini (SRTP). Wajib berarti menolak panggilan yang tidak mau dienkripsi server.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proksi keluar</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Daftar ulang, detik</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Nada papan tombol</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Mengangkat</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Angkat otomatis</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Berdering dulu, detik</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Antara 1 dan %1 detik. Kosongkan jeda untuk langsung mengangkat, tanpa berdering. Panggilan yang masuk saat Anda sudah dalam panggilan selalu berdering dan menunggu Anda.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Hapus akun ini?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus dan kata sandinya dikeluarkan dari tempat telepon ini menyimpannya. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Mulai dari awal?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Semua kategori, tag, tanda bahaya, dan instruksi hilang — yang Anda tulis maupun yang Anda ubah — dan yang bawaan program menggantikannya. Kategori, tag, dan tanda bahaya yang sudah dikenakan pada percakapan Anda tidak tersentuh, tetapi kode yang Anda tambahkan tidak akan ada lagi di daftar. Pemulihan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Hapus entri ini?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Percakapan sudah memuat %1, jadi entri ini disembunyikan, bukan dibuang: entri tidak lagi ditawarkan dan tidak lagi diberikan ke model, dan percakapan yang memilikinya tetap menampilkannya. Aktifkan Tampilkan yang dihapus untuk menemukannya lagi.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus. Belum ada yang merujuknya, jadi tidak ada hal lain yang berubah. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Semua prompt dan semua aturan hilang — yang Anda tulis maupun yang Anda ubah — dan yang bawaan program menggantikannya. Model bahasa Anda, kamus Anda, dan semua yang sudah ditulis model dibiarkan. Pemulihan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Saluran</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Tampilkan apakah saluran ini sibuk</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Pilih saluran dulu: telepon menanyakan nomor ini ke sentral saluran itu, jadi telepon perlu tahu saluran yang mana.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Hapus tombol ini?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tombol dan yang dipantaunya akan dihapus. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Bersihkan log?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Semua yang sudah tercatat hilang, dan tidak dapat dikembalikan. Membersihkannya sebelum Anda mereproduksi masalah membuat file mudah dibaca; membersihkannya sesudahnya membuang buktinya.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Matikan %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Matikan</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Yang berikut memerlukannya dan ikut mati: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Yang berikut tetap berjalan dan berkurang fungsinya tanpanya: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Yang sudah disimpannya tetap di tempatnya. Mengaktifkannya kembali akan mengembalikannya.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Hapus prompt ini?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus. Prompt ini bawaan program dan tidak akan kembali — jika Anda hanya ingin menyingkirkannya, matikan saja. Yang sudah ditulisnya tetap disimpan. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus. Yang sudah ditulisnya tetap disimpan. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Hapus pengenal ucapan ini?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Hapus model ini?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus dan kuncinya dikeluarkan dari tempat telepon ini menyimpannya. Transkrip yang dibuatnya tetap disimpan. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus dan kuncinya dikeluarkan dari tempat telepon ini menyimpannya. Yang sudah ditulisnya tetap disimpan. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Hapus aturan ini?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus. Aturan ini bawaan program dan tidak akan kembali — jika Anda hanya ingin menghentikannya, matikan saja. Percakapan yang sudah ditanganinya tetap menyimpan hasilnya. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus. Percakapan yang sudah ditanganinya tetap menyimpan hasilnya. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Disimpan di ring kunci komputer ini, tidak pernah di file pengaturan.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Desktop ini tidak menyediakan ring kunci, jadi disimpan dalam file terenkripsi di komputer ini. File itu tidak dapat dibaca oleh mesin lain atau instalasi lain — tetapi ring kunci tetap lebih aman, karena ring kunci dapat dikunci.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Ring kunci sistem Anda terkunci, jadi tidak dapat disimpan. Buka kuncinya dan coba lagi.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Yang disimpan komputer ini tidak dapat dibaca: ditulis oleh instalasi lain. Ketik lagi untuk menyimpannya dari awal.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Tidak ada tempat di komputer ini untuk menyimpannya, jadi tidak dapat disimpan. Anda harus mengetiknya setiap kali.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Angkat panggilan</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Tutup telepon</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Tahan atau lanjutkan</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Bisukan mikrofon</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Tampilkan atau sembunyikan telepon</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Bawa telepon ke depan</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Banner di dekat area notifikasi</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Lonceng</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Lembut</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Mendesak</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 sudah tidak ada, jadi telepon berdering dengan suaranya sendiri. Pilih lagi, atau pilih salah satu dari kelimanya.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 adalah folder, bukan suara.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 tidak dapat dibaca — periksa siapa yang diizinkan membukanya.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 bukan file WAV. Telepon memutar WAV; MP3 atau M4A harus dikonversi dulu.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 adalah WAV yang tidak dapat diputar telepon. Telepon memutar WAV 16-bit atau berkualitas telepon, mono atau stereo, pada laju sampel berapa pun.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 tidak berisi suara.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Sesi desktop ini tidak mengizinkan aplikasi mengambil tombol dari aplikasi lainnya, jadi ini hanya berfungsi selama telepon memiliki fokus.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Aplikasi lain sudah memakai kombinasi ini. Pilih kombinasi lain.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Keyboard ini tidak memiliki tombol tersebut.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Tahan juga Ctrl, Alt, atau Super — tombol tunggal adalah tombol yang tidak dapat Anda ketik lagi.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Itu bukan kombinasi yang dapat dihasilkan keyboard ini.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Selalu</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n tahun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Balas sibuk</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Deringkan panggilan kedua</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Tanpa batas</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Tanya setiap panggilan</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Setiap panggilan</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Saluran terpilih</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Pengumuman</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Nada setiap beberapa detik</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Saya sudah mendapat persetujuan mereka</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Tidak ada sama sekali</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Rendah</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Padat</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Garis luar</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dua tingkat</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Batang geser</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Gelombang</translation>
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
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Batang tegak</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Besar</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Hanya galat</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Galat dan peringatan</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Biasa</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Terperinci</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Semuanya, dengan pesan SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>kosong</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Sama dengan komputer ini</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wajib</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Jika server mendukungnya</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Akun ini memerlukan nama pengguna.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Akun ini memerlukan alamat server.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Port adalah angka dari 1 sampai 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Pendaftaran ulang dilakukan dengan jarak antara 30 detik dan 24 jam.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Pemisah baris, tab, dan karakter kontrol lainnya tidak boleh dimasukkan ke akun.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Aliran audio</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Sebagai pesan SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Dalam aliran audio (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Keluar saat panggilan di saluran itu berakhir</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Tidak dipakai</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Tidak terhubung</translation>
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
        <translation>Bawaan sistem</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (tidak terhubung)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n perubahan akan berlaku saat panggilan Anda berakhir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n perubahan akan berlaku pada panggilan Anda berikutnya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n perubahan akan berlaku saat aplikasi dimulai berikutnya.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Pengguna autentikasi</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Alamat server</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Proksi keluar</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 lebih panjang dari 256 byte.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Registrar adalah nama host seperti sip.example.com atau alamat IP, dengan port setelah titik dua jika Anda menyebutkannya.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Proksi keluar adalah nama host atau alamat IP dengan port opsional, atau alamat sip: dari salah satunya.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Alamat server adalah nama host seperti sip.example.com atau alamat IP, tidak lebih.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Tidak ada jaringan</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Tetap pada server lamanya sampai ring kunci dibuka dan kata sandi lama telah dihapus</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Panggilan</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Menangkap aplikasi lain</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripsi</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Rekaman</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Tambahkan akun</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Akun adalah saluran SIP yang diberikan penyedia atau perusahaan Anda: server, nama pengguna, dan kata sandi. Sebelum ada yang terdaftar, telepon tidak dapat melakukan maupun menerima panggilan, dan setiap langkah di bawah menunggunya. Pengaturan, pada bagian Akun.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Tekan Tambahkan di bagian atas halaman itu dan isi server, nama pengguna, dan kata sandi. Titik di samping saluran berubah hijau setelah terdaftar; jika tidak, saluran menampilkan jawaban server.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Lakukan panggilan</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Satu panggilan keluar memastikan tiga hal sekaligus: bahwa akun terdaftar, bahwa mikrofon yang dipakai adalah yang Anda maksud, dan bahwa pihak lain dapat mendengar Anda.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Ketik atau tempel nomor ke kolom di bagian atas telepon — format internasional lengkap adalah yang paling aman — lalu tekan tombol hijau. Kartu yang menggantikan papan tombol adalah tempat panggilan ditahan, dibisukan, dialihkan, dan diakhiri.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Angkat panggilan</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Panggilan masuk ditawarkan pada kartu yang menyebutkan nama penelepon. Jika jendela tidak berada di depan Anda, tawaran yang sama datang sebagai notifikasi dengan tombol Angkat.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Tidak ada yang perlu diatur untuk ini. Yang layak diatur adalah cara telepon mengumumkan panggilan — notifikasi, jendela dibawa ke depan, atau tidak keduanya — di halaman Tampilan, pada Panggilan masuk.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Rekam panggilan</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Rekaman adalah bahan kerja semua hal lain di daftar ini: rekaman ditranskripsi, diringkas, diberi tag, dan dicari. Pengaturan, pada bagian Perekaman.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Tekan Rekam pada kartu panggilan yang sedang berlangsung. Kontrol pertama di halaman itu menentukan apa yang terjadi tanpa ditanya — setiap panggilan, pertanyaan pada setiap panggilan, atau hanya saluran yang Anda pilih — dan sisanya adalah apa yang diberitahukan kepada pihak lain sebelum perekaman dimulai.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Aktifkan penangkapan</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Percakapan di Zoom, Teams, atau peramban bukan panggilan telepon ini, tetapi telepon tetap dapat merekam semuanya: yang diputar komputer di satu kanal, mikrofon Anda di kanal lain. Tidak ada hal lain di halaman itu yang berpengaruh sampai ini aktif. Pengaturan, pada bagian Tangkapan.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Centang Izinkan penangkapan suara. Di bawahnya: apakah tangkapan dimulai dengan sendirinya, berapa detik sebelum awal yang disimpan, dan aplikasi mana yang tidak pernah direkam.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Tangkap percakapan</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Percakapan yang ditangkap disimpan, ditranskripsi, dan diproses persis seperti panggilan telepon ini sendiri. Suaranya lebih buruk, karena disusun dari dua perangkat sistem operasi, bukan diambil dari dalam panggilan.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Mulai rapat di aplikasi lain. Tangkapan dapat dimulai dengan sendirinya, atau menunggu Rekam pada bilah di bawah papan nomor. Bilah itu menggambar kedua kanal selama bekerja, jadi Anda dapat melihat setiap sisi yang masuk.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Beri nama</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Percakapan yang ditangkap dicatat menurut aplikasi tempat percakapan itu terdengar, yang tidak mengatakan apa pun tentang isinya. Nama inilah yang nanti ditampilkan daftar dan pencarian.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Buka jendela rekaman, temukan percakapannya, lalu tekan Ganti nama pada barisnya. Yang Anda ketik menggantikan nama aplikasi, bukan berdiri di sampingnya.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Tambahkan pengenal ucapan</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Pengenal ucapan mengubah ucapan yang direkam menjadi teks. Pengenal dapat berjalan di mesin ini atau di dalam jaringan Anda sendiri, sehingga audio tetap di tempatnya, atau dapat berupa layanan di tempat lain. Pengaturan, pada bagian Transkripsi.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Tambahkan di halaman itu: jenisnya, alamatnya, dan, untuk layanan, kuncinya. Uji melaporkan apakah pengenal menjawab sebelum Anda mengandalkannya. Bahasa yang diucapkan dalam panggilan adalah pengaturan tersendiri, terpisah dari bahasa antarmuka.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transkripsikan percakapan</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Transkrip adalah yang dibaca kotak pencarian dan yang diberikan kepada model bahasa. Tanpa transkrip, rekaman hanya dapat diputar.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Buka percakapan di jendela rekaman dan tekan Transkripsikan, atau biarkan dilakukan pada setiap rekaman begitu tiba. Prosesnya memakan waktu beberapa menit, bukan detik, dan bilah di atas daftar melaporkan yang sedang berlangsung.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Izinkan pembisik</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Satu centang menentukan apakah pembisik dapat dimulai sama sekali, dan tidak ada hal lain di halaman itu yang berpengaruh sampai centang itu aktif. Centang ini berdiri sendiri karena pembisik mengirim ucapan pihak lain ke pengenal ucapan saat diucapkan, dan dikenai biaya per menit. Pengaturan, pada bagian Pembisik.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Centang Izinkan pembisik dipakai. Di bawahnya: pengenal ucapan mana yang mendengarkan, model mana yang ditanya, dan berapa yang boleh dibelanjakan masing-masing dalam sebulan.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Mulai pembisik</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Pembisik mendengarkan panggilan selagi berlangsung dan menuliskan apa yang diucapkan, masing-masing sisi di kolomnya sendiri. Jika prompt menanyakan sesuatu kepada model, jawabannya muncul di samping kata-kata — itulah yang membuatnya layak dibuka selama wawancara atau percakapan yang sulit.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Tekan Mulai di jendela pembisik selagi ada panggilan. Jendela tetap gelap sampai ada percakapan, pengenal ucapan yang dapat mendengarkan, dan prompt yang menyatakan apa yang harus dilakukan dengan yang didengarnya, dan jendela menyebutkan mana yang belum ada.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Tambahkan model</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Model bahasa membaca transkrip dan menulis hasil percakapan: ringkasan, butir tindakan, pokok bahasan, dan apa pun yang layak dilihat lagi. Pengaturan, pada bagian Pemrosesan.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Tambahkan model seperti Anda menambahkan pengenal ucapan, dan atur batas pengeluarannya. Yang ditanyakan kepadanya adalah prompt, dan prompt bawaan telepon ini ada di halaman yang sama.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Proses transkrip</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Yang ditulis model disimpan di samping rekaman dan dapat dibaca, disalin, dan diekspor. Itu juga yang membuat percakapan panjang layak dibuka setahun kemudian.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Buka percakapan yang memiliki transkrip, tekan tombol AI di atasnya, lalu pilih prompt — atau biarkan terjadi setiap kali transkrip selesai. Jawaban berada di daftar yang sama dengan transkrip.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Cari yang diucapkan</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Kotak di atas daftar membaca transkrip serta nama dan nomor, sehingga satu kata yang diucapkan seseorang di bulan Maret cukup untuk menemukan panggilannya.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Ketik di kotak di atas daftar. Kontrol di sampingnya mempersempit sisanya — menurut jenis, periode, kategori, dan tanda — dan bekerja bersama pencarian, bukan menggantikannya.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Ekspor rekaman</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Percakapan dapat disimpan sebagai file audio, untuk diteruskan atau disimpan di tempat yang tidak dikelola telepon ini. Salinan di daftar tetap di tempatnya dan aturan retensi tetap berlaku padanya.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Buka percakapan dan tekan Simpan salinan pada pemutar, lalu pilih tujuan file.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Ekspor ringkasan</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Yang ditulis model dapat disimpan sebagai file tersendiri. Biasanya itulah yang sebenarnya diteruskan, bukan rekamannya.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Buka jawaban yang Anda inginkan di samping transkrip dan tekan Simpan sebagai. Yang ditulis adalah teks persis seperti yang tampak di layar.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Mulai bersama komputer</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Telepon yang tidak berjalan tidak berdering. Mulai otomatis menjalankannya saat Anda masuk, dan telepon dapat dimulai tanpa jendela, di area notifikasi. Pengaturan, pada bagian Mulai.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Centang Mulai telepon saat saya masuk, dan kotak kedua juga jika telepon harus muncul tanpa jendela. Tidak ada hal lain di komputer yang diubah.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Tetap perbarui</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telepon memeriksa versi baru sekali sehari dan melaporkannya jika ada. Tidak ada yang diunduh atau dipasang sampai Anda memintanya. Pengaturan, pada bagian Tentang.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Centangnya ada di Pembaruan pada halaman Tentang, dengan versi di sampingnya dan tombol untuk memeriksa sekarang.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Kirim laporan lengkap</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Laporan lengkap menambahkan berapa banyak panggilan dan tangkapan yang ditangani telepon ini dan jenis sentral tempatnya mendaftar. Laporan ini tidak memuat nomor, nama, atau apa pun yang diucapkan. Laporan inilah yang memberi tahu kami sistem mana yang harus tetap didukung. Pengaturan, pada bagian Tentang.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Ketiga tingkatnya ada di halaman itu, dengan daftar lengkap yang dikirim masing-masing di sampingnya. Dapat diubah kapan saja, ke arah mana pun.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Beri tahu pendapat Anda</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Apa yang salah, apa yang kurang, dan apa yang menghalangi Anda sampai ke orang-orang yang membuat telepon ini. Itulah jalan terpendek dari kesalahan ke perbaikan.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Formulirnya ada di bagian bawah halaman Tentang: subjek, pesan, dan, jika Anda ingin jawaban, alamat. Versi dan jenis sistem ikut terkirim, dan log hanya jika Anda melampirkannya.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Aktifkan %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 dimatikan, jadi tidak ada yang berlaku di kelompok ini dan tidak ada yang dihitung di atas. Pengaturan, pada bagian Modul.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Centang di halaman Modul. Langsung berlaku — telepon tidak perlu dimulai ulang — dan langkah-langkah yang menyertainya muncul di sini.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentasi</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Buka situs %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ringkasan</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n selesai</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n tersisa</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Semuanya sudah diatur. Tidak ada yang menunggu Anda di sini.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Tekan satu baris untuk membaca kegunaannya dan membuka tempat pengaturannya.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Buka</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Berjalan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Menunggu modul lain</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Bergantung pada dirinya sendiri</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Tidak dimulai</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>File plugin hilang</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Semua yang dilakukan telepon ini adalah salah satu modul ini. Mematikan satu modul langsung berlaku dan membiarkan yang sudah disimpannya tetap di tempatnya.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pintasan keyboard</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Tekan tombol…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Di mana saja</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Pintasan lain memakai kombinasi ini.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Klik pintasan lalu tekan kombinasinya; mengkliknya lagi — atau menekan Escape — akan menghapusnya. “Di mana saja” mengambil kombinasi itu dari seluruh desktop.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Pulihkan bawaan</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Mulai otomatis</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Mulai telepon saat saya masuk</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Mulai diminimalkan, tanpa jendela</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Telepon yang dimulai bersama sesi menerima panggilan sejak Anda duduk.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Menutup</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Biarkan telepon berjalan saat jendela ditutup</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Menutup jendela tidak sama dengan menutup telepon: panggilan tetap masuk, dan ikon di area notifikasi mengembalikan jendela. Matikan ini agar menutup jendela berarti keluar.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Menutup jendela tidak sama dengan menutup telepon: panggilan tetap masuk, dan telepon menunggu diminimalkan di bilah tugas. Matikan ini agar menutup jendela berarti keluar.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Tautan panggilan</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Telepon ini membuka tautan tel:, callto:, dan sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Nomor telepon di halaman web dibuka dengan %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Tidak ada yang membuka nomor telepon di halaman web pada komputer ini.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Buka tautan panggilan dengan telepon ini</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Langsung panggil, tanpa menekan Panggil</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Nomor yang diklik masuk ke papan nomor dan menunggu di sana. Aktifkan ini agar nomor langsung dipanggil begitu masuk.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu aplikasi</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Tampilkan telepon di menu aplikasi</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Entri ini menjalankan file ini dari tempatnya sekarang. Pindahkan, dan telepon membetulkan entri saat Anda menjalankannya berikutnya; hapus, dan desktop Anda berhenti menawarkannya.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Seperti apa tampilan telepon?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Jendela yang sama di setiap tata letak — yang berbeda adalah letaknya.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Ini dapat diubah kapan saja di Pengaturan, pada bagian Tampilan.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Pertahankan yang ini</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Pakai yang ini dan mulai ulang</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Ringkas</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Satu jendela</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Dua jendela</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Bilah tepi</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Hanya area notifikasi</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Banyak jendela</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Basis data tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Mulai dari awal</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Basis data telepon ini dibuat oleh versi lain dan versi ini tidak dapat membacanya. Tidak ada cara untuk memindahkannya.

Memulai dari awal membuat basis data kosong. Basis data yang dibuat versi lebih baru disimpan, dengan nama baru, di %1, agar dapat dipakai lagi oleh versi itu; basis data lainnya dikosongkan, beserta setiap kontak dan setiap panggilan di riwayat, dan itu tidak dapat dibatalkan. Panggilan itu sendiri tidak terpengaruh.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Beberapa pengaturan tidak dapat dibaca</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>File pengaturan tidak dapat dibaca seluruhnya: mungkin rusak, atau ditulis oleh versi telepon yang lebih baru. Yang dapat dibaca sedang dipakai, dan sisanya seperti pada telepon baru.

File aslinya disimpan sebagai %1 di %2. Untuk kembali ke file itu, keluar dari telepon dan ganti namanya menjadi settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Perbarui sekarang</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Dapatkan paketnya</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Versi %1 siap dipasang. Telepon akan dimulai ulang ke versi itu.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Versi %1 tersedia. Build ini dipasang dari paket, jadi versi baru dipasang dengan cara yang sama.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Panggilan tidak dapat ditulis ke riwayat</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Data telepon tidak dapat ditulis, kemungkinan besar karena disk penuh. Panggilan tetap disimpan, beserta durasi dan cara berakhirnya, dan ditulis ke riwayat begitu ada ruang.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Pengaturan tidak dapat disimpan</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Disk yang memuat pengaturan penuh. Perubahan sudah dipakai, tetapi belum disimpan: perubahan disimpan begitu ada ruang, dan hilang jika telepon berhenti sebelum itu.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>File pengaturan tidak dapat ditulis. Perubahan sudah dipakai, tetapi belum disimpan: telepon mencoba lagi setiap beberapa detik, dan perubahan hilang jika telepon berhenti sebelum itu.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Basis data telepon ini tidak dapat dibaca: berkasnya rusak, atau sama sekali bukan basis data.

Mulai dari awal membuat basis data kosong sebagai gantinya: semua kontak dan semua panggilan di riwayat hilang, dan itu tidak dapat dibatalkan. Panggilan itu sendiri tidak terpengaruh.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Memulai…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Tumpukan suara dan SIP tidak mau dimulai, jadi telepon ini tidak dapat melakukan panggilan: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Jendela</translation>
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
        <translation>Belum ada saluran yang terdaftar.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Tidak ada akun yang aktif, jadi tidak ada saluran untuk melakukan panggilan.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Baris ini tidak memiliki nomor untuk dipanggil balik.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Sudah sebanyak mungkin panggilan yang dapat ditangani telepon ini.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Akun yang akan dipakai untuk panggilan ini sudah tidak ada.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Huruf kecil, angka, dan tanda hubung. Inilah yang disimpan oleh semua bagian lain, jadi kode ini tidak bebas diubah lagi begitu ada percakapan yang merujuknya.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kode: %1 — tetap, karena sudah ada percakapan yang merujuknya. Nama di atas bebas diubah.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Yang diberitahukan kepada model</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Artinya</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Dikirim kata demi kata, di depan prompt. Kosongkan, dan tidak ada yang semacam itu dikirim; hapus entrinya, dan yang bawaan program dikirim sebagai gantinya.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Kalimat ini diberikan kepada model bersama namanya, jadi tulis apa yang akan membuat jawaban tepat, bukan nama entrinya.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Tingkat keparahan</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Yang diberikan pada suatu kemunculan jika model tidak menyatakan lain.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Dihapus</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Entri yang dihapus tidak lagi ditawarkan dan tidak lagi diberikan kepada model. Percakapan yang sudah memuatnya tetap menampilkannya.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Entri ini bawaan program dan namanya diterjemahkan. Mengubah kata-kata di sini menjadikannya milik Anda, dan kata-kata itu tidak lagi mengikuti bahasa antarmuka.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Selalu dikirim</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Juga dikirim, dalam mode Lengkap</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Tidak pernah dikirim, dalam mode apa pun</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Pelaporan</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Lengkap</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Dasar</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Yang dilaporkan</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Program ini mengirimkan laporan kecil tentang dirinya kepada kami agar kami tahu versi dan sistem mana yang harus tetap didukung. Berikut ini persisnya artinya, dan Anda dapat mengubahnya kapan saja di Pengaturan, pada bagian Tentang.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Baca sampai akhir untuk melanjutkan.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Menghasilkan</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Akan menjadi apa jawabannya. Ringkasan satu baris masuk ke daftar percakapan di samping penelepon; kategori menggolongkan percakapan; tag dan tanda bahaya masuk ke kamusnya dan ke filter.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Bentuk jawaban</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Bentuk menentukan apa yang diminta dari model dan bagaimana jawaban ditampilkan. Kata-kata yang dipakai untuk memintanya ada di baris “%1” pada Kamus → Instruksi.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Bentuk menentukan apa yang diminta dari model dan bagaimana jawaban ditampilkan. Ubah, dan prompt yang sama kembali sebagai paragraf, daftar, atau tabel.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Kirim juga</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Ditambahkan setelah kata-kata bentuk itu sendiri dan kalimat tentang bahasa, sesuai urutan daftarnya. Tulis instruksi Anda sendiri di Kamus → Instruksi — “jawab dengan singkat”, “jangan pernah menyebut harga” — dan setiap prompt yang Anda centangi akan menyatakannya.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Pengenal ucapan</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Tidak ada pengenal ucapan di sini yang dapat mendengarkan selagi percakapan berlangsung. Tambahkan satu di Transkripsi dan tekan Uji — tidak ada yang berfungsi sebelum memiliki alamat atau kunci.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Ketika balasan berakhir</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Enam pengenal ucapan menyatakan di mana balasan berakhir dan empat tidak. Jawaban pengenal ucapan sendiri beralih ke jeda jika tidak ada, itulah sebabnya pilihan ini yang sebaiknya dibiarkan aktif.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Kenali juga sisi saya</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Sesi kedua pada pengenal ucapan yang sama, dengan harga dua kali lipat. Kata-kata Anda masuk ke kolom dan ke apa yang diberitahukan kepada model, dan tidak pernah menjadi hal yang ditanyakan kepadanya.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Peran — model itu apa</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Kosongkan, dan tidak ada yang ditanyakan kepada model — kata-kata ditampilkan begitu tiba, dan satu-satunya yang dibayar adalah pengenal ucapan.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Anda dapat memakai: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Jawab dalam</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kode bahasa</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tambahan</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Satu nama = nilai per baris — misalnya temperature = 0.7. Nilai ini mengalahkan nilai model sendiri, hanya untuk prompt ini.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Ringkasan satu baris</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Butir tindakan</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Penilaian</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Tanda bahaya</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Topik</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nama dan nomor</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Pertanyaan tentang panggilan</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Buatan Anda sendiri</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Pembisik langsung</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Paragraf</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Daftar hal yang harus dilakukan</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Kode dari kamus</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Skor, beserta alasannya</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Kriteria yang dinilai satu per satu</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Kemunculan, beserta kata-kata dan waktunya</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Jawaban, beserta dasarnya</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON dengan bentuk Anda sendiri</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Bahasa apa pun yang diucapkan</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Bahasa program ini</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Satu bahasa, selalu</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Pilih semua</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Nomor atau alamat</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Alihkan sekarang</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Tanya dulu</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Atau serahkan ke panggilan yang sudah ada</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Tutup telepon</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Alihkan %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Alihkan %1</translation>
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
        <translation>Merekam. %1 sedang memanggil</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Merekam %n percakapan</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Merekam: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Menangkap: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 sedang memanggil</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Ditahan: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Dalam panggilan dengan %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telepon dimatikan</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Belum ada akun yang diatur</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Tidak terhubung: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n saluran terhubung; %1 tidak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n saluran terhubung</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Hentikan penangkapan %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Mulai tangkapan</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Aplikasi lain</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Panggil…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Sembunyikan telepon</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Tampilkan telepon</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kontak…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Riwayat panggilan…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Angkat</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tahan</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bunyikan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Bisukan</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Lanjutkan perekaman</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Jeda perekaman</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Alihkan…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Gabungkan dengan %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Gabungkan semua</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Pisahkan</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Tutup telepon</translation>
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
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Telepon masih berjalan</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Panggilan tetap masuk. Ikon di sini mengembalikan jendela, dan Pengaturan → Mulai mematikan perilaku ini.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Buka bagian</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Tidak ada yang terbuka. Pilih bagian dari daftar di bawah telepon.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Tidak ada yang terbuka. Pilih bagian dari tombol di ujung tab.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Tidak ada yang terbuka. Pilih bagian dari menu telepon di area notifikasi.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Tidak ada yang terbuka. Buka jendela dari tombol pada telepon.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Rapat di %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>rendah</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>sedang</translation>
    </message>
    <message>
        <source>high</source>
        <translation>tinggi</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>t/a</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>lulus</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>lemah</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>gagal</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Belum ada model bahasa yang diatur. Tambahkan di Pengaturan, pada bagian Pemrosesan.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Semua prompt dimatikan. Aktifkan satu di Pengaturan, pada bagian Pemrosesan.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>jawaban</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Model bahasa</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 menjawab, tetapi tidak dalam bentuk yang diminta prompt ini. Pilih model yang dapat menjawab dalam JSON, di Pengaturan → Pemrosesan.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Yang kembali dari %1 bukan jawaban model bahasa: alamatnya mungkin mengarah ke tempat lain. Periksa alamat di Pengaturan → Pemrosesan; untuk sebagian besar layanan alamat itu berakhir dengan /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 tidak menjawab: %2. Periksa alamat, kunci, dan modelnya di Pengaturan → Pemrosesan.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>masuk</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>keluar</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>telepon ini</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>aplikasi lain</translation>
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
        <translation>Jika %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, dan </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Cari di:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Jenis berkas:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>mentranskripsi</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>menanyai model</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transkripsi sedang berjalan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n jawaban sedang dibuat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n gagal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Memerlukan modul “%1”, yang gagal</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Memerlukan modul “%1”, yang tidak terpasang</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Memerlukan modul “%1”, yang tidak berjalan</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Tidak dapat dimulai</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Tidak ada modul bernama “%1”</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Pembisik dimatikan. Pengaturan → Pembisik.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Tidak ada pengenal ucapan di sini yang dapat mendengarkan selagi seseorang berbicara. Pengaturan → Transkripsi.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Tidak ada yang dapat dijalankan. Pengaturan → Pembisik, lalu tambahkan asisten.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Menunggu panggilan diangkat.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 mendengarkan, %2 bertanya</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (perkiraan)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Jatah bulan ini untuk model sudah habis. Kata-kata tetap berdatangan; pembisik berhenti.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Jatah bulan ini untuk pengenal ucapan sudah habis. Pembisik ini berhenti di akhir balasan terakhir.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Pengenal ucapan tidak mulai mendengarkan. Periksa alamat langsung dan modelnya di Pengaturan → Transkripsi.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Pengenal ucapan yang disebut prompt ini tidak dapat mendengarkan sekarang: pengenal itu dimatikan, atau tidak dapat mendengarkan selagi seseorang berbicara. Pilih yang lain pada prompt, di Pengaturan → Pembisik.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Tidak ada pengenal ucapan di sini yang dapat mendengarkan selagi percakapan berlangsung. Tambahkan satu di Pengaturan → Transkripsi.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Pihak lain harus diberi tahu dulu. Mulai rekam percakapan ini, atau ubah ketentuan persetujuan di Pengaturan → Perekaman.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Tidak ada saran yang kembali kali ini. Kata-kata masih berdatangan.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Percakapan itu sudah tidak ada di pustaka. Pilih yang lain.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Tidak ada suara dalam file itu yang dapat dibaca telepon ini. Telepon menerima mp3 dan wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Satu ruangan, jadi pembisik mendengar semuanya sebagai pihak lain.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Diucapkan</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [%1 dtk hilang]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Dijawab</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Kunci untuk %1 tidak dapat disimpan di ring kunci, jadi layanan itu tidak memiliki kunci.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (di mesin Anda sendiri)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (di mesin Anda sendiri)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (di mesin Anda sendiri)</translation>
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
        <translation>Kompatibel OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Kompatibel OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Bertanya…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Penyedia menjawab, dan menawarkan %n model.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Penyedia menjawab. Pengenal ucapan ini tidak memiliki model untuk dipilih.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Penyedia menjawab. Modelnya tidak dicantumkan — ketik namanya.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Tidak ada yang menjawab.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Ditolak: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Percakapan %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kapan</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Arah</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Lawan bicara</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Detik</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Tanda bahaya</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>masuk</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>keluar</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kode terdiri atas huruf kecil, angka, dan tanda hubung — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Entri lain di daftar ini sudah memakai kode itu.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Fakta peluncuran aplikasi, versi, dan bahasa antarmuka</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versi sistem operasi, lokal, negara, dan zona waktu</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Penghitung panggilan dan percakapan yang ditangkap</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Vendor dan versi softswitch yang terhubung, tidak pernah alamatnya</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Berapa langkah ringkasan yang sudah selesai, dan tata letak yang dipilih</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Nomor yang Anda panggil atau yang memanggil Anda</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Akun, kata sandi, atau apa pun dari ring kunci</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kontak, percakapan, transkrip, atau rekaman</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Apa pun yang Anda ketik, dan data pribadi apa pun di komputer ini</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Setiap instalasi membuat satu pengenal acak untuk dirinya sendiri, agar laporan dari salinan program yang sama dapat dikenali sebagai satu. Pengenal itu tidak diturunkan dari apa pun tentang Anda atau komputer Anda, dan tidak menyebut nama siapa pun — tetapi karena bertahan lama, laporan yang dibawanya dapat dikaitkan satu sama lain. Karena itu laporan ini bersifat pseudonim, bukan anonim, dan kami lebih suka mengatakannya daripada menyebutnya anonim dan keliru.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Laporan dasar berlandaskan kepentingan yang sah: mengetahui versi mana yang dipakai memungkinkan perbaikan sampai ke orang yang membutuhkannya. Semua yang ditambahkan laporan lengkap ada karena Anda memilihnya, dan Anda dapat mengubahnya di sini kapan saja.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Bagian akhir log, sekitar %1 kB, dan laporan crash terakhir, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Bagian akhir log, sekitar %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Belum — pemberitahuan belum dijawab.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Diterima oleh %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Tidak ada host yang menerimanya.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Terima kasih — pesan Anda telah terkirim.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Pesan tidak dapat dikirim saat ini. Tidak ada yang hilang — coba lagi sebentar lagi.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Pengenal ucapan yang memutuskan</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Setelah jeda</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Hanya saat saya minta</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Tidak ada placeholder {{%1}}. Yang tersedia ada di bawah kotak.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (salinan)</translation>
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
        <translation>langsung</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Belum ada pengenal ucapan yang diatur, atau yang dipilih dimatikan. Pengaturan → Transkripsi.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Suara percakapan ini sudah tidak ada, jadi tidak ada yang dapat dikirim.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Ini tidak dapat dimasukkan ke antrean. Basis data rekaman mungkin tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Anda</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Mereka</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Semua orang</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Pengenal ucapan</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 tidak dapat mentranskripsi percakapan ini: %2. Periksa alamat, kunci, dan modelnya di Pengaturan → Transkripsi.</translation>
    </message>
</context>
</TS>
