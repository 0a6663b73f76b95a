<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>high</source>
        <translation>tinggi</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>dihapus</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kamus</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Apa yang dapat menjadi kategori, label, atau tanda bagi suatu percakapan. Daftar inilah yang ditunjukkan kepada model dan yang harus dipilihnya, sehingga jawaban selalu berupa sesuatu yang dapat Anda cari nanti.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Tampilkan yang dihapus</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Pokok percakapan; satu dipilih untuk setiap percakapan.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Label yang semuanya dapat berlaku untuk percakapan yang sama.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Tanda bahaya</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Hal yang perlu mendapat perhatian seseorang. Setiap temuan disimpan bersama kata-kata tempat ia ditemukan.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruksi</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Yang ditambahkan ke setiap prompt tentang bentuk jawaban dan bahasa penulisannya. Ditulis dalam bahasa program ini saat kamus diisi, dan dibiarkan saat Anda mengganti bahasa — Mulai dari awal-lah yang menulisnya ulang.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Mengembalikan setiap kamus seperti bawaan program. Penggolongan percakapan Anda yang sudah ada dibiarkan.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Pulihkan bawaan</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Beberapa entri yang datang bersama program, dan yang belum diubah siapa pun, masih dalam bahasa yang dipakai program saat entri itu diisi.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Ubah ke bahasa ini</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kamus</translation>
    </message>
</context>
</TS>
