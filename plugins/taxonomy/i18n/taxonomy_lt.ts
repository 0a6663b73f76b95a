<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>high</source>
        <translation>aukšta</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>ištrintas</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Žodynai</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Kam pokalbis gali būti priskirtas, kokiomis žymomis pažymėtas ar kokiais pavojaus ženklais paženklintas. Šie sąrašai rodomi modeliams, ir iš jų modeliai privalo rinktis, todėl atsakymas visada yra tai, ko vėliau galite ieškoti.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Rodyti ištrintus</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorijos</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Apie ką buvo pokalbis; kiekvienam pokalbiui pasirenkama viena.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymos</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Žymos, kurios visos gali tikti tam pačiam pokalbiui.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Pavojaus ženklai</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Dalykai, verti kieno nors dėmesio. Kiekvienas rastas išsaugomas su žodžiais, kuriuose jis rastas.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Nurodymai</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Tai, kas pridedama prie kiekvieno raginimo apie atsakymo formą ir kalbą, kuria jį rašyti. Parašyta ta kalba, kuria veikė programa, kai buvo užpildyti žodynai, ir nekeičiama, kai ją pakeičiate — juos perrašo „Pradėti iš naujo“.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Grąžina kiekvieną žodyną tokį, koks buvo pateiktas su programa. Tai, kam jūsų pokalbiai jau priskirti, nepaliečiama.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Kai kurie su programa pateikti įrašai, kurių niekas nekeitė, vis dar yra ta kalba, kuria programa kalbėjo, kai jie buvo užpildyti.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Perkelti juos į šią kalbą</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Žodynai</translation>
    </message>
</context>
</TS>
