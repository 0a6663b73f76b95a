<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>high</source>
        <translation>yüksek</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>silindi</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sözlükler</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Bir görüşmenin hangi kategoriye dosyalanabileceği, hangi etiketlerle etiketlenebileceği ya da hangi bayraklarla işaretlenebileceği. Bu listeler modellere gösterilen ve onların aralarından seçmek zorunda olduğu şeylerdir; böylece bir yanıt her zaman daha sonra arayabileceğiniz bir şey olur.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Silinenleri göster</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Görüşmenin neyle ilgili olduğu; her görüşme için bir tane seçilir.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Aynı görüşme için hepsi birden doğru olabilecek etiketler.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Kırmızı bayraklar</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Birinin dikkatine değer şeyler. Bulunan her biri, içinde bulunduğu sözcüklerle birlikte saklanır.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Talimatlar</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Her isteme yanıtın biçimi ve hangi dilde yazılacağı hakkında eklenenler. Sözlükler doldurulduğunda bu program hangi dildeyse o dilde yazılmıştır ve dili değiştirdiğinizde olduğu gibi kalır — onları yeniden yazan Baştan başla seçeneğidir.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Her sözlüğü programla geldiği hâline döndürür. Görüşmelerinizin zaten dosyalandığı kategorilere dokunulmaz.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Programla birlikte gelen ve kimsenin değiştirmediği bazı kayıtlar, doldurulduklarında programın konuştuğu dilde duruyor.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Bunları bu dile çevir</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sözlükler</translation>
    </message>
</context>
</TS>
