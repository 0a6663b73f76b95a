<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkripsi</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Percakapan ini masih direkam</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Suara percakapan ini sudah tidak ada</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Belum ada pengenal ucapan yang diatur. Tambahkan di Pengaturan, pada bagian Transkripsi.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (bawaan)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Transkrip tidak disimpan: hanya file di komputer ini yang dapat ditulis.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Transkrip tidak disimpan: %1 tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Mendengarkan…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Percakapan ini belum ditranskripsi. Atur pengenal ucapan di pengaturan, lalu tekan Transkripsikan.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Pengenal ucapan tidak mendengar apa pun dalam percakapan ini. Biasanya karena hening, panggilan terlalu singkat untuk didengar, atau bahasa yang salah — coba pengenal ucapan lain dari daftar di atas.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Salin baris ini</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Salin seluruh transkrip</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkripsikan</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Percakapan ini sedang ditranskripsi</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Kirim percakapan ini ke pengenal ucapan</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Gunakan transkripsi ini</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Jadikan transkripsi ini yang dipakai pencarian dan ringkasan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Simpan sebagai…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Hapus transkripsi ini</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Sebagai teks</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Sebagai subtitel (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Sebagai subtitel (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Sumber (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Simpan transkrip</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File teks (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Subtitel (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>File data (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Hapus transkripsi ini?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Percakapan dan suaranya tidak tersentuh. Hasil pengenal ucapan darinya dihapus, begitu pula jawaban pengenal itu sendiri di samping file.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Transkrip disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Percakapan ini belum ditranskripsi. Tekan Transkripsikan untuk menuliskannya.</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>by default</source>
        <translation>sebagai bawaan</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Tekan untuk mengubah</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripsi</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Percakapan ditranskripsi saat Anda memintanya di jendela rekaman — atau dengan sendirinya, jika Anda telah mengaktifkan pemrosesan di Pemrosesan. Pengenal ucapan di mesin Anda sendiri tidak berbiaya untuk dijalankan; pengenal di cloud mengenakan biaya per menit audio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Pengenal ucapan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Belum ada yang diatur. Server Whisper di mesin Anda sendiri menjaga setiap percakapan tetap di dalam gedung; OpenAI memerlukan kunci dan koneksi internet.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Mentranskripsi percakapan yang direkam</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Mendengarkan selagi percakapan berlangsung</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>mati</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkripsi</translation>
    </message>
</context>
</TS>
