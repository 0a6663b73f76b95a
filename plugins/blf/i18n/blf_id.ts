<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Tombol</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Tombol</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambahkan</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Tombol memanggil nomornya dengan sekali tekan. Tombol yang memantau salurannya juga menampilkan lampu: hijau saat saluran bebas, kuning saat berdering, merah selama panggilan, dan abu-abu jika sentral tidak mau memberi tahu.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Belum ada tombol. Tambahkan satu, dan panel muncul di samping papan nomor.</translation>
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
</TS>
