<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Panggil</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Angkat</translation>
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
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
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
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Tutup telepon</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Panggilan dari %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Jangan ganggu aktif — setiap panggilan masuk ditolak. Klik untuk mematikannya.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Jangan ganggu: tolak setiap panggilan masuk</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Mendengarkan</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferensi</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Rekam panggilan ini?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Jangan yang ini</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Dialihkan oleh %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Memanggil %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Mengalihkan ke %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>menahan Anda</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Tutup telepon</translation>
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
        <source>Answer</source>
        <translation>Angkat</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Tolak</translation>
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
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tahan</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Tutup semua</translation>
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
        <source>Hide keypad</source>
        <translation>Sembunyikan papan tombol</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Papan tombol</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Tidak selama panggilan ditahan.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Terus coba</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Berhenti mencoba</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tombol tidak berpengaruh selama Anda ditahan.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Mikrofon Anda mati.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Batalkan pengalihan</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Panggilan masuk</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Tahan dan angkat</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Akhiri dan angkat</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Dalam panggilan dengan %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
        <source>Reject</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Tutup telepon</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Panggil</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Panggil</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Hapus nomor</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Tampilkan panggilan terakhir</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Sembunyikan panggilan terakhir</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Sembunyikan tombol nomor</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Tampilkan tombol nomor</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Tidak ada perangkat suara yang dapat dibuka: panggilan tanpa suara di sini.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Segera mencoba lagi.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Telepon ini belum diatur. Buka Pengaturan untuk menambahkan akun Anda.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Panggilan dari %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Jangan ganggu</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Jangan ganggu aktif — setiap panggilan masuk ditolak. Klik untuk mematikannya.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Jangan ganggu: tolak setiap panggilan masuk</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Telepon tersambung begitu ada jaringan.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Tak terjawab</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Ditolak</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Semua panggilan</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Tak terjawab</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Tidak diangkat</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Ditolak</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Sibuk atau ditolak</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Diangkat di tempat lain</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Tidak tersambung</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Diangkat oleh sentral</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Diangkat otomatis</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 mnt %2 dtk</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Kemarin, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n percobaan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — saluran ini sudah tidak ada; panggilan keluar melalui saluran saat ini</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Riwayat panggilan tidak dapat dibuka, jadi panggilan terbaru tidak dapat ditampilkan. Telepon berfungsi seperti biasa.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Tidak ada panggilan yang cocok dengan yang Anda ketik.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Belum ada panggilan jenis itu.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Belum ada panggilan. Setiap panggilan yang Anda lakukan atau terima akan tercantum di sini.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Tampilkan panggilan sebelumnya</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Tambahkan ke kontak</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Dengarkan rekaman</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Hapus panggilan ini</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Panggil</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Hapus panggilan ini?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Panggilan ke %1 keluar dari riwayat dan tidak dapat dikembalikan. Rekamannya, jika ada, tetap di pustaka.</translation>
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
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Belum ada akun. Tambahkan akun yang diberikan penyedia atau administrator Anda.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Gunakan akun ini</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pindah ke atas</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pindah ke bawah</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Tidak ada perangkat suara yang dapat dibuka di komputer ini, jadi panggilan tanpa suara: tidak ada yang Anda ucapkan terkirim dan tidak ada ucapan pihak lain yang terdengar. Sambungkan satu perangkat dan mulai telepon lagi.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Mikrofon sistem Anda dipakai sampai mikrofon ini dicolokkan kembali.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Ucapkan sesuatu — ini bergerak saat mikrofon mendengar Anda.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Tidak selama ada panggilan</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Uji</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Speaker sistem Anda dipakai sampai speaker ini dicolokkan kembali</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Nada dering</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Berdering dengan suara Anda sendiri</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Pilih nada dering</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>File suara (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Sama dengan speaker</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Dering diarahkan ke speaker Anda sampai perangkat ini dicolokkan kembali.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Suara lain</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Nada untuk nomor sibuk, panggilan yang berakhir, dan panggilan yang diangkat untuk Anda.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Mengubah salah satunya langsung berlaku, baik saat dalam panggilan maupun tidak.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Kembali ke perangkat sistem sendiri, nada dering bawaan telepon, dan volume awalnya</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Pulihkan bawaan</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Ditawarkan dalam urutan ini. Pihak lain memilih dari yang Anda tawarkan.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>pita lebar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pindah ke atas</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pindah ke bawah</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Format ini disepakati saat panggilan dimulai, jadi perubahan berlaku mulai panggilan Anda berikutnya.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Panggilan tunggu</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Apa yang terjadi jika seseorang memanggil saat Anda sudah dalam panggilan. Panggilan interkom dari sentral Anda sendiri selalu masuk — begitulah panggilan yang dilakukan dari panel CTI sampai ke telepon ini.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Panggil ulang otomatis</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Jika panggilan tidak tersambung, kartu menawarkan untuk terus memanggil sampai tersambung.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Jeda antarpercobaan: %n detik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Menyerah setelah: %n menit</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Log panggilan adalah bukti, jadi tidak ada yang dihapus darinya kecuali Anda menyatakannya di sini.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Masa penyimpanan</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Bersihkan riwayat panggilan</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Menghapus semua panggilan sekaligus, apa pun masa yang ditetapkan di atas.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Bersihkan riwayat panggilan?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Semua panggilan dihapus. Tidak ada hal lain yang terpengaruh.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Perangkat</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Panggilan</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontak dan panggilan</translation>
    </message>
</context>
</TS>
