<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Hat</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Adres defteri açılamıyor, bu yüzden kişiler gösterilemiyor ya da değiştirilemiyor. Telefon her zamanki gibi çalışır.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Henüz kişi yok. Birini ekleyin; aramaları adıyla gelsin.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Bununla eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — bu hat artık yok; aramalar geçerli hattan yapılır</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Kişinin bir adı olmalı.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Kişinin bir numarası olmalı.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Aranan metni temizle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Bu kişi silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 silinecek. Geçmişteki aramalar numarayı korur.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Kişiler ve aramalar</translation>
    </message>
</context>
</TS>
