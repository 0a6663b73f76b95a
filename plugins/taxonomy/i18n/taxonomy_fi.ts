<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>high</source>
        <translation>korkea</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>poistettu</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sanastot</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Mihin keskustelu voidaan luokitella, millä tunnisteilla se voidaan merkitä tai mitä varoitusmerkkejä siinä voi olla. Nämä luettelot näytetään malleille, ja niistä niiden on valittava, joten vastaus on aina jotain, mitä voit myöhemmin hakea.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Näytä poistetut</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Luokat</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Mistä keskustelussa oli kyse; kullekin keskustelulle valitaan yksi.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tunnisteet</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Merkinnät, jotka voivat kaikki päteä samaan keskusteluun.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varoitusmerkit</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Asiat, jotka ansaitsevat jonkun huomion. Jokainen löydetty säilytetään niiden sanojen kanssa, joista se löytyi.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Mitä jokaiseen kehotteeseen lisätään vastauksen muodosta ja kielestä, jolla se kirjoitetaan. Kirjoitettu sillä kielellä, jota ohjelma käytti sanastoja täytettäessä, eikä niitä muuteta, kun vaihdat kieltä – Aloita alusta kirjoittaa ne uudelleen.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Palauttaa jokaisen sanaston sellaiseksi kuin se tuli ohjelman mukana. Se, mihin keskustelusi on jo luokiteltu, säilyy ennallaan.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Jotkin ohjelman mukana tulleet merkinnät, joita kukaan ei ole muuttanut, ovat yhä sillä kielellä, jota ohjelma puhui, kun ne täytettiin.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Vaihda ne tälle kielelle</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sanastot</translation>
    </message>
</context>
</TS>
