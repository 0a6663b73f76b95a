<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Pembisik</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Pembisik</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asisten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Batal memulai</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Berhenti mendengarkan. Yang sudah diucapkan tetap di layar.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Mulai mendengarkan panggilan ini</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Bisiki saya</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Akhiri balasan</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Akhiri balasan di sini dan sarankan apa yang harus diucapkan</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Akhiri balasan di sini, agar balasan berikutnya dimulai bersih</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Lupakan yang ada di layar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Ekspor…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Tulis kedua kolom ke file, beserta waktunya</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Gladi…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Coba asisten pada rekaman, bukan pada panggilan</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Pembisik tidak disimpan: %1 tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Salin ini</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Ikuti yang terbaru</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Lepaskan yang ini</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Baris terbaru muncul di sini</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrip</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Belum ada apa pun</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Saran</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Belum ada saran</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Bersihkan pembisik?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Kedua kolom hilang, begitu pula percakapan yang menjadi bahan saran berikutnya. Yang sudah dicatat pada rekaman tetap disimpan. Pembersihan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Belum ada percakapan di pustaka</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>File di komputer ini…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Gladi dengan file</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>File suara (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Simpan pembisik</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File teks (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Lembar kerja (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Pembisik disimpan sebagai %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Pembisik</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Hentikan rekaman di posisinya</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Putar rekaman ke pembisik</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Hentikan gladi</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Kembali mendengarkan panggilan</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Pembisik</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Pengenalan ucapan selagi percakapan berlangsung, dan saran yang ditulis sesuai instruksi Anda sendiri. Keduanya dikenai biaya per menit.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Izinkan pembisik dipakai</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Suara pihak lain dikirim ke pengenal ucapan saat diucapkan, yang sama saja dengan merekam mereka. Jika Pengaturan → Perekaman meminta agar mereka diberi tahu dulu, pembisik baru dimulai setelah mereka diberi tahu.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Ukuran teks</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Pembisik dibaca selagi Anda berbicara, sering dari jarak yang lebih jauh daripada bagian lain telepon. Pilih ukuran yang dapat Anda baca tanpa mencondongkan badan ke layar.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkrip dan saran: %n piksel</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Ulangi baris terbaru di atas kolom</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Baris terbaru tetap terlihat di atas kolom, cukup besar untuk dibaca sekilas. Seret pemisah di bawahnya untuk memperbesarnya. Tekan baris mana pun untuk menahannya di sana; tekan baris terbaru untuk mengikuti lagi.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Baris yang diulang: %n piksel</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asisten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Masing-masing mendengarkan percakapan selagi berlangsung dan menulis sesuatu di jendela pembisik: kata-kata saat diucapkan, terjemahannya, atau saran apa yang diucapkan berikutnya. Anda memilih mana yang dijalankan saat memulai pembisik.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>diubah</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>mati</translation>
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
        <source>Restore defaults</source>
        <translation>Pulihkan bawaan</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Mengembalikan prompt dan aturan seperti bawaan program. Model bahasa Anda dibiarkan.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Pengeluaran</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Terpisah dari yang boleh dibelanjakan aturan untuk percakapan yang sudah selesai. Ringkasan sebulan tidak boleh sampai membungkam pembisik di tengah percakapan.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Pengenal ucapan, per bulan</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Jika tercapai, pembisik yang sedang berjalan berhenti di akhir balasan yang sedang berlangsung — tidak pernah di tengah kata. Kosong berarti tanpa batas.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Model, per bulan</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Jika tercapai, pembisik berhenti memberi saran dan subtitel tetap berjalan — yang sudah berguna dengan sendirinya. Kosong berarti tanpa batas.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Pengenal ucapan ditambahkan di Transkripsi dan model di Pemrosesan. Pembisik ditawarkan setelah pengenal ucapan dan model dipilih dan diuji — tidak ada yang berfungsi sebelum memiliki alamat atau kunci.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · sekitar %n balasan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Salin semua saran</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Salin seluruh transkrip</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 dtk hilang —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Salin saran ini</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Salin baris ini</translation>
    </message>
</context>
</TS>
