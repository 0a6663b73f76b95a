<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Saluran</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Belum ada saluran.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Perekaman dimulai saat panggilan diangkat dan tidak pernah sebelumnya, jadi dering dan nomor yang Anda panggil tidak ada di file.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Persetujuan</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Di banyak tempat — sebagian besar Eropa, dan beberapa negara bagian Amerika — merekam percakapan tanpa memberi tahu pihak lain melanggar hukum. Keputusan ini ada di tangan Anda.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Bunyi bawaan</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Jika tidak ada yang dipilih, telepon memutar bunyi singkat.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Jarak nada: %n detik</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Simpan pemberitahuan dalam rekaman</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Pengumuman dan nada diputar kepada orang-orang dalam panggilan. Aktifkan ini agar keduanya juga ada di file.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferensi</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Satu file untuk setiap orang</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Satu panggilan adalah satu file stereo: Anda di satu kanal dan semua orang lain di kanal lainnya. Dalam konferensi, kanal kedua adalah campuran, jadi file tambahan per orang itulah yang membuat transkrip dapat menyebutkan siapa mengatakan apa.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Retensi</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Masa penyimpanan</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Batas penyimpanan</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>File per orang</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Ambang ruang disk</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Rekaman yang Anda sematkan tidak pernah dihapus oleh satu pun ketentuan ini, dan tetap dihitung dalam batas. Satu jam percakapan sekitar 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Pilih pengumuman</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>File suara (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
    </message>
</context>
</TS>
