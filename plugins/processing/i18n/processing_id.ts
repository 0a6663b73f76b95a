<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Salin jawaban ini</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Salin percakapan dengan model</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Salin baris ini</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Tidak ada yang ditulis: jawaban hanya dapat disimpan ke file di komputer ini.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Tidak ada yang ditulis ke %1.</translation>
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
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Simpan jawaban</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File teks (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Hapus ini?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 akan dihapus. Percakapan dan transkripnya tetap disimpan, dan Anda dapat memintanya lagi. Penghapusan tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Percakapan ini sedang ditranskripsi.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Tanya</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Pertanyaan Anda</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model menjawab berdasarkan percakapan ini.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Sedang dikerjakan…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model tidak menemukan tanda bahaya dalam percakapan ini.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model tidak menulis apa pun tentang percakapan ini.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Jawaban memerlukan transkrip percakapan ini terlebih dahulu.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Jawaban disimpan sebagai %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Pemrosesan</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Proses percakapan secara otomatis</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Jika mati, tidak ada yang terjadi sampai Anda memintanya di jendela rekaman. Jika aktif, aturan di bawah dijalankan — itulah yang mengubah percakapan menjadi ringkasan, kategori, dan lainnya tanpa ada yang menekan apa pun. Model di cloud mengenakan biaya untuk masing-masing.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Model bahasa</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Yang membaca transkrip dan menulis tentangnya. Model di mesin Anda sendiri menjaga setiap percakapan tetap di dalam gedung dan tidak berbiaya untuk dijalankan.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>bawaan</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>mati</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Apa yang ditanyakan kepada model. Semuanya bawaan program dan semuanya boleh Anda ubah — dan kembalikan.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>diubah</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Aturan</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Yang berjalan dengan sendirinya, dalam urutan ini. Masing-masing dijalankan paling banyak sekali per percakapan.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Pengeluaran</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Batas uang, bulanan</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Batas token, bulanan</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dua batas, dalam dua satuan yang dapat dihitung per bulan. Jika salah satunya tercapai, aturan berhenti sampai bulan berganti. Meminta sesuatu sendiri tidak pernah dihentikan.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Mengembalikan prompt dan aturan seperti bawaan program. Model bahasa Anda dibiarkan.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Pulihkan bawaan</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Belum ada yang diatur, jadi tidak ada percakapan yang dapat diringkas atau ditanyai. Tekan Tambahkan untuk mengatur model.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Beberapa prompt yang datang bersama program, dan yang belum diubah siapa pun, masih dalam bahasa yang dipakai program saat prompt itu diisi.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Ubah ke bahasa ini</translation>
    </message>
</context>
</TS>
