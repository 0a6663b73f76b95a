<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Kuiskaaja</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Kuiskaaja</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Avustaja</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Älä sittenkään aloita</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Lopeta kuuntelu. Sanottu jää näytölle.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Aloita tämän puhelun kuuntelu</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Ehdota</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Päätä repliikki</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Päätä repliikki tähän ja ehdota, mitä sanoa</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Päätä repliikki tähän, jotta seuraava alkaa puhtaalta pöydältä</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Unohda näytöllä oleva</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Vie…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Kirjoita molemmat sarakkeet aikoineen tiedostoon</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Harjoittele…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Kokeile avustajaa nauhoitteella puhelun sijaan</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Kuiskaajaa ei tallennettu: tiedostoon %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopioi tämä</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Seuraa uusinta</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Lopeta tämän pitäminen näkyvissä</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Uusin rivi näkyy tässä</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Litteraatti</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ei vielä mitään</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Ehdotukset</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Ei vielä ehdotuksia</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Tyhjennetäänkö kuiskaaja?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Molemmat sarakkeet poistuvat, samoin keskustelu, josta seuraava ehdotus olisi koottu. Nauhoitteeseen jo arkistoitu säilyy. Tyhjennystä ei voi perua.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Kirjastossa ei ole vielä keskusteluja</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Tiedosto tällä tietokoneella…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Harjoittele tiedoston avulla</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Äänitiedostot (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Tallenna kuiskaaja</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Laskentataulukot (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Kuiskaaja tallennettiin tiedostoon %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Kuiskaaja</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Pysäytä nauhoite tähän kohtaan</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Toista nauhoite kuiskaajalle</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Lopeta harjoittelu</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Takaisin puhelujen kuunteluun</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Kuiskaaja</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Puheentunnistus keskustelun aikana ja omien ohjeidesi mukaan kirjoitetut ehdotukset. Molemmista veloitetaan minuuttihinnalla.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Salli kuiskaajan käyttö</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Toisen osapuolen ääni lähetetään puheentunnistimelle sitä mukaa kuin hän puhuu, mikä ei ole yhtään vähempää kuin hänen nauhoittamisensa. Jos Asetukset → Nauhoitus vaatii kertomaan siitä ensin, kuiskaaja käynnistyy vasta, kun se on tehty.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstin koko</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Kuiskaajaa luetaan puhuessasi, usein kauempaa kuin muuta puhelinta. Valitse koko, jonka pystyt lukemaan kumartumatta näyttöä kohti.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Litteraatti ja ehdotukset: %n pikseli</numerusform>
            <numerusform>Litteraatti ja ehdotukset: %n pikseliä</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Toista uusin rivi sarakkeiden yläpuolella</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Uusin rivi pysyy näkyvissä sarakkeiden yläpuolella niin suurena, että sen voi lukea yhdellä silmäyksellä. Vedä sen alla olevaa jakajaa tehdäksesi siitä korkeamman. Paina mitä tahansa riviä pitääksesi sen siinä; paina uusinta seurataksesi taas.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Toistettu rivi: %n pikseli</numerusform>
            <numerusform>Toistettu rivi: %n pikseliä</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Avustajat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Kukin niistä kuuntelee keskustelua sen aikana ja kirjoittaa jotain kuiskaajan ikkunaan: sanat sitä mukaa kuin ne sanotaan, niiden käännöksen tai ehdotuksen siitä, mitä sanoa seuraavaksi. Valitset suoritettavan, kun käynnistät kuiskaajan.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>muutettu</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>pois</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Palauttaa kehotteet ja säännöt sellaisiksi kuin ne tulivat ohjelman mukana. Kielimallisi säilyvät ennallaan.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Kulut</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Erillään siitä, mitä säännöt saavat kuluttaa päättyneisiin keskusteluihin. Kuukauden yhteenvedot eivät saa voida vaientaa kuiskaajaa kesken keskustelun.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Puheentunnistimet, kuukaudessa</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Kun tämä saavutetaan, käynnissä oleva kuiskaaja pysähtyy meneillään olevan repliikin lopussa – ei koskaan kesken sanan. Tyhjänä kattoa ei ole.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Mallit, kuukaudessa</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Kun tämä saavutetaan, kuiskaaminen lakkaa ja tekstitys jatkuu – mikä on jo sinänsä hyödyllistä. Tyhjänä kattoa ei ole.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Puheentunnistimet lisätään kohdassa Litterointi ja mallit kohdassa Käsittely. Kuiskaajaa tarjotaan, kun puheentunnistin ja malli on valittu ja testattu – kumpikaan ei toimi ennen kuin sillä on osoite tai avain.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · noin %n repliikki</numerusform>
            <numerusform>%1 · noin %n repliikkiä</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopioi kaikki ehdotukset</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopioi koko litteraatti</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>– %1 s puuttuu –</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopioi tämä ehdotus</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopioi tämä rivi</translation>
    </message>
</context>
</TS>
