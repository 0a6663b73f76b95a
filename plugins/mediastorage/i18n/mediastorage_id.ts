<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Sekarang hari terakhir. Hari yang sama lagi berarti satu hari saja.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Tekan hari pertama, lalu hari terakhir.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Tindakan</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Impor dari file</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Ekspor ke CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Impor percakapan</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>File suara (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Simpan daftar</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Lembar kerja (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Rekaman</translation>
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
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Bersihkan kegagalan</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Salin galat</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transkripsikan atau tanyakan ke model…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Rekaman</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Beri nama percakapan ini</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Nama percakapan ini. Awalnya dinamai menurut file asal impornya.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Nama percakapan ini. Awalnya dinamai menurut aplikasi tempat percakapan itu terdengar.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Ditampilkan di samping nama yang sudah dimiliki percakapan ini. Kosongkan jika tidak perlu.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Audio tidak lagi disimpan: aturan retensi menghapusnya.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Rekaman ini tidak dapat dibuka: filenya tidak berada di tempat yang disebut pustaka, atau sesuatu telah menimpanya.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Percakapan ini sedang direkam. Percakapan dapat diputar setelah perekaman berhenti.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Simpan salinan rekaman ini · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Tutup percakapan ini</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Kecepatan pemutaran</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Suara yang didengarkan</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Bukan percakapan?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Rekaman dihapus. %1 tidak direkam lagi mulai sekarang; Pengaturan → Tangkapan mencantumkan yang dikecualikan dan dapat mengeluarkannya dari daftar. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Hapus rekaman ini?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Audionya juga dihapus. Tidak ada yang disimpan tentang percakapan ini. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Satu panggilan</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Semua panggilan</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Ditangkap</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Diimpor</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Dipertahankan</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferensi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>Disk penuh selama perekaman: perekaman berhenti pada %1, dan yang sudah terekam disimpan. Kosongkan sebagian ruang untuk merekam lagi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n percakapan diimpor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>%n file tidak dapat dibaca sebagai rekaman.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Daftar tidak dapat ditulis ke %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Rekaman tidak dapat didaftar: basis data tidak mau terbuka. Telepon tetap merekam, dan filenya berada di tempat yang disebut pengaturan.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Tidak ada yang cocok dengan yang Anda cari.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Belum ada yang direkam. Tekan Rekam selama panggilan, atau atur telepon agar merekam setiap panggilan di Pengaturan.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>Salinan tidak disimpan: hanya file di komputer ini yang dapat ditulis.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>Salinan tidak disimpan: %1 tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Simpan rekaman</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>File suara (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Mengambil…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Tampilkan percakapan lama</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 orang</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>audio dihapus</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>merekam</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Berhenti mempertahankan</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Pertahankan yang ini</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Bukan percakapan</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Hapus rekaman ini</translation>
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
        <translation>Saya</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Mereka</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Keduanya</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kapan saja</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Kemarin</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 hari terakhir</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Pilih tanggal…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Kategori apa pun</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Tag atau tanda apa pun</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Tanda</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>menyerah setelah %n percobaan</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>menyerah</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>mendengarkan</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>menunggu</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>Daftar disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>Salinan disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
