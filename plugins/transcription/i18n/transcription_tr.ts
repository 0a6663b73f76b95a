<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Bu görüşme hâlâ kaydediliyor</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Bu görüşmenin sesi artık burada değil</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Henüz bir tanıyıcı ayarlanmadı. Ayarlar&apos;da, Döküm bölümünde bir tane ekleyin.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (varsayılan)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The transcript was not saved: only a file on this computer can be written.</source>
        <translation>Döküm kaydedilmedi: yalnızca bu bilgisayardaki bir dosyaya yazılabilir.</translation>
    </message>
    <message>
        <source>The transcript was not saved: %1 could not be written.</source>
        <translation>Döküm kaydedilmedi: %1 yazılamadı.</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Dinleniyor…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Bu görüşmenin dökümü çıkarılmadı. Ayarlarda bir tanıyıcı ayarlayın, ardından Dökümünü çıkar düğmesine basın.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Tanıyıcı bu görüşmede hiçbir şey duymadı. Bu genellikle sessizlik, duyulamayacak kadar kısa bir arama ya da yanlış dil demektir — yukarıdaki listeden başka bir tanıyıcı deneyin.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Bu satırı kopyala</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Dökümün tamamını kopyala</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Dökümünü çıkar</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Bu görüşmenin dökümü şu anda çıkarılıyor</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Bu görüşmeyi tanıyıcıya gönder</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Bu dökümü kullan</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Bunu, aramanın ve özetlerin kullandığı döküm yap</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Bu dökümü sil</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Metin olarak</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Altyazı olarak (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Altyazı olarak (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Kaynak (JSON)</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Dökümü kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Altyazılar (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Veri dosyaları (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Bu döküm silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Görüşmeye ve sesine dokunulmaz. Tanıyıcının ondan çıkardığı gider, dosyanın yanındaki kendi yanıtı da.</translation>
    </message>
    <message>
        <source>The transcript was saved as %1.</source>
        <translation>Döküm %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed yet. Press Transcribe to have it written down.</source>
        <translation>Bu görüşmenin dökümü henüz çıkarılmadı. Yazıya geçirilmesi için Dökümünü çıkar düğmesine basın.</translation>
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
        <translation>varsayılan olarak</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Değiştirmek için basın</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Bir görüşmenin dökümü, siz kayıtlar penceresinde istediğinizde çıkarılır — ya da İşleme altında işlemeyi açtıysanız kendiliğinden. Kendi makinenizdeki bir tanıyıcıyı çalıştırmanın bir maliyeti yoktur; buluttaki bir tanıyıcı ses dakikası başına ücret alır.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Tanıyıcılar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Henüz hiçbir şey ayarlanmadı. Kendi makinenizdeki bir Whisper sunucusu her görüşmeyi binanın içinde tutar; OpenAI bir anahtar ve internet bağlantısı gerektirir.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Kaydedilmiş görüşmelerin dökümünü çıkarır</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Bir görüşme sürerken dinler</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <extracomment>Said of a recogniser that is switched off</extracomment>
        <translation>kapalı</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Döküm</translation>
    </message>
</context>
</TS>
