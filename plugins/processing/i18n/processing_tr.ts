<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Bu yanıtı kopyala</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Modelle yapılan alışverişi kopyala</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Bu satırı kopyala</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Hiçbir şey yazılmadı: yanıt yalnızca bu bilgisayardaki bir dosyaya kaydedilebilir.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>%1 konumuna hiçbir şey yazılmadı.</translation>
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
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Yanıtı kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Bu silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Görüşme ve dökümü saklanır; onu yeniden isteyebilirsiniz. Silme geri alınamaz.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Bu görüşmenin dökümü şu anda çıkarılıyor.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Sorunuz</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model bu görüşmeye dayanarak yanıt verir.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Üzerinde çalışılıyor…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model bu görüşmede kırmızı bayrak bulmadı.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model bu görüşme hakkında hiçbir şey yazmadı.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Yanıt için önce bu görüşmenin dökümü gerekir.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Yanıt %1 olarak kaydedildi.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Görüşmeleri otomatik olarak işle</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Kapalıyken, siz kayıtlar penceresinde isteyene kadar hiçbir şey olmaz. Açıkken aşağıdaki kurallar çalışır — bir görüşmeyi, kimse bir şeye basmadan bir özete, bir kategoriye ve diğer her şeye dönüştüren budur. Buluttaki bir model bunların her biri için ücret alır.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Dil modelleri</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Dökümü okuyup onun hakkında yazan şey. Kendi makinenizdeki bir model her görüşmeyi binanın içinde tutar ve çalıştırmanın bir maliyeti yoktur.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>İstemler</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Modellere sorulanlar. Bunların her biri programla birlikte geldi ve her birini değiştirmek — ve geri koymak — size kalmış.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>değiştirildi</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kendiliğinden, bu sırayla çalışanlar. Her biri bir görüşmede en fazla bir kez tetiklenir.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Harcama</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Para sınırı, aylık</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Token sınırı, aylık</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Bir ayın sayılabileceği iki birimde iki sınır. Biri aşıldığında kurallar ay dönene kadar durur. Bir şeyi kendiniz istemeniz asla durdurulmaz.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>İstemleri ve kuralları programla geldikleri hâline döndürür. Dil modellerinize dokunulmaz.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Henüz hiçbir şey ayarlanmadı, bu yüzden hiçbir görüşme özetlenemez ya da hakkında soru sorulamaz. Bir model ayarlamak için Ekle düğmesine basın.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Programla birlikte gelen ve kimsenin değiştirmediği bazı istemler, doldurulduklarında programın konuştuğu dilde duruyor.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Bunları bu dile çevir</translation>
    </message>
</context>
</TS>
