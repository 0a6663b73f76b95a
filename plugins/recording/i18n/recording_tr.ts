<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Hatlar</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Henüz hat yok.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Kayıt, arama cevaplandığında başlar, asla daha önce değil; bu yüzden çalma sesi ve çevirdiğiniz numaralar dosyada yer almaz.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Birçok yerde — Avrupa&apos;nın çoğunda ve birkaç Amerikan eyaletinde — bir görüşmeyi karşı tarafa söylemeden kaydetmek yasalara aykırıdır. Bu kararı siz vermelisiniz.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Programla gelen zil sesi</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Hiçbir şey seçilmezse telefon kısa bir zil sesi çalar.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Ton aralığı: %n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Bildirimi kayıtta tut</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Duyuru ve ton, aramadaki kişilere çalınır. Bunu açarsanız dosyada da yer alırlar.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferanslar</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Her kişi için bir dosya</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Bir arama tek bir stereo dosyadır: bir kanalda siz, diğerinde herkes. Konferansta ikinci kanal bir karışımdır, bu yüzden dökümün kimin ne söylediğini belirtebilmesini sağlayan, kişi başına ek bir dosyadır.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Saklama</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Saklama süresi</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Saklama sınırı</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Kişi başına dosyalar</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Disk alanı eşiği</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Sabitlediğiniz bir kayıt bunların hiçbiri tarafından asla silinmez ve yine de sınıra dahil edilir. Bir saatlik görüşme yaklaşık 30 MB&apos;tır.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Duyuruyu seçin</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Ses dosyaları (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
</TS>
