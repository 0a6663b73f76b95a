<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Tangkapan</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Merekam %1 — tekan untuk berhenti</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Rekam percakapan yang berlangsung di aplikasi lain</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Build ini belum dapat merekam aplikasi lain di sistem ini.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Aktifkan di Pengaturan untuk merekam percakapan yang berlangsung di aplikasi lain.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telepon sedang memakai kartu suara. Tangkapan menunggunya.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Menunggu percakapan di aplikasi lain.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Siap. Tekan Rekam saat percakapan dimulai.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Aplikasi lain</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tangkapan</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tekan untuk mengganti nama</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Hentikan perekaman</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Rekam percakapan ini</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Tangkapan · menunggu percakapan</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Tangkapan · siap</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Tekan untuk mengganti nama</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Hentikan perekaman</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Rekam percakapan ini</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Beri nama rekaman ini</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Dengan nama inilah rekaman dicantumkan. Nama dapat diubah nanti di jendela rekaman.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Aplikasi lain</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Tidak pernah</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Selalu</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Tanya saya</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Anda</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Pihak lain</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Tangkapan</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Build ini belum dapat merekam aplikasi lain di sistem ini.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Izinkan penangkapan suara</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Ingatkan saya untuk memberi tahu pihak lain tentang perekaman</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Mulai otomatis</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Apa yang terjadi saat percakapan terdengar di aplikasi lain. Bertanya tidak membuat apa pun hilang: detik-detik sebelum Anda menjawab sudah disimpan.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Build ini belum dapat mendeteksi awal percakapan di sistem ini. Rekaman yang Anda mulai sendiri berfungsi seperti biasa.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Semua yang diputar komputer direkam, bukan hanya percakapannya. Telepon ini tidak dapat mengumumkan perekaman ke dalam rapat orang lain, jadi memberitahukannya menjadi tugas Anda.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Sebelum awal: %n detik</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Detik yang disimpan dari sebelum perekaman dimulai, agar tidak ada yang hilang selagi percakapan dikenali.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Gambar di jendela</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Gambar di bagian bawah</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Uji</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Bilah atas bergerak saat Anda berbicara, bilah bawah saat ada yang diputar.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikasi dengan jawaban berbeda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Hapus jawaban untuk %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 akan kembali mengikuti bawaan.</translation>
    </message>
</context>
</TS>
