<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopioi tämä vastaus</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopioi keskustelu mallin kanssa</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopioi tämä rivi</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Mitään ei kirjoitettu: vastauksen voi tallentaa vain tämän tietokoneen tiedostoon.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Tiedostoon %1 ei kirjoitettu mitään.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Tallenna nimellä…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Tallenna vastaus</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Poistetaanko tämä?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 poistetaan. Keskustelu ja sen litteraatti säilyvät, ja voit pyytää sitä uudelleen. Poistoa ei voi perua.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Tätä keskustelua litteroidaan parhaillaan.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Kysy</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Kysymyksesi</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Malli vastaa tämän keskustelun pohjalta.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Työstetään…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Malli ei löytänyt tästä keskustelusta varoitusmerkkejä.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Malli ei kirjoittanut tästä keskustelusta mitään.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Vastaus tarvitsee ensin tämän keskustelun litteraatin.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Vastaus tallennettiin tiedostoon %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Käsittely</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Käsittele keskustelut automaattisesti</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Pois käytöstä mitään ei tapahdu ennen kuin pyydät sitä nauhoiteikkunassa. Käytössä alla olevat säännöt suoritetaan – niiden avulla keskustelusta tulee yhteenveto, luokka ja kaikki muu ilman, että kenenkään tarvitsee painaa mitään. Pilvessä toimiva malli veloittaa jokaisesta niistä.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Kielimallit</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Se, mikä lukee litteraatin ja kirjoittaa siitä. Omalla koneellasi toimiva malli pitää jokaisen keskustelun talon sisällä, eikä sen käyttö maksa mitään.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>oletus</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>pois</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Kehotteet</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Mitä malleilta kysytään. Jokainen näistä tuli ohjelman mukana, ja jokaista niistä voit muuttaa – ja palauttaa.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>muutettu</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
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
        <source>Rules</source>
        <translation>Säännöt</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Mitä suoritetaan itsestään, tässä järjestyksessä. Kukin käynnistyy enintään kerran keskustelua kohti.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Kulut</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Raharaja kuukaudessa</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokeniraja kuukaudessa</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Kaksi rajaa niissä kahdessa yksikössä, joilla kuukautta voi mitata. Kun kumpi tahansa saavutetaan, säännöt pysähtyvät kuun vaihteeseen asti. Itse pyytämääsi ei koskaan pysäytetä.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Palauttaa kehotteet ja säännöt sellaisiksi kuin ne tulivat ohjelman mukana. Kielimallisi säilyvät ennallaan.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Mitään ei ole vielä määritetty, joten yhtäkään keskustelua ei voi tiivistää eikä siitä voi kysyä. Määritä malli painamalla Lisää.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Jotkin ohjelman mukana tulleet kehotteet, joita kukaan ei ole muuttanut, ovat yhä sillä kielellä, jota ohjelma puhui, kun ne täytettiin.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Vaihda ne tälle kielelle</translation>
    </message>
</context>
</TS>
