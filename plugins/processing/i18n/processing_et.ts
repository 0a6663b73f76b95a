<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopeeri see vastus</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopeeri vestlus mudeliga</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopeeri see rida</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Midagi ei kirjutatud: vastuse saab salvestada ainult selle arvuti faili.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Faili %1 ei kirjutatud midagi.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvesta nimega…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Salvesta vastus</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstifailid (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Kas kustutada see?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 kustutatakse. Vestlus ja selle transkriptsioon säilivad ning seda saab uuesti küsida. Kustutamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Töötlus</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Seda vestlust transkribeeritakse praegu.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Küsi</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Teie küsimus</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Mudel vastab selle vestluse põhjal.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Töötan selle kallal…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Mudel ei leidnud selles vestluses ühtegi ohumärki.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Mudel ei kirjutanud sellest vestlusest midagi.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Vastuse jaoks on kõigepealt vaja selle vestluse transkriptsiooni.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Vastus salvestati faili %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Töötlus</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Töötlus</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Töötle vestlusi automaatselt</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Väljas ei juhtu midagi enne, kui seda salvestiste aknas palute. Sees käivituvad allolevad reeglid — need muudavadki vestluse kokkuvõtteks, kategooriaks ja kõigeks muuks, ilma et keegi midagi vajutaks. Pilves olev mudel võtab igaühe eest tasu.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Keelemudelid</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>See, mis loeb transkriptsiooni ja kirjutab selle kohta. Teie oma masinas olev mudel hoiab iga vestluse majas ja selle käitamine ei maksa midagi.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>vaikimisi</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>väljas</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Viibad</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Mida mudelitelt küsitakse. Iga viip tuli programmiga kaasa ja igaüht saate muuta — ning taastada.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>muudetud</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>väljas</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Liiguta alla</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reeglid</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Mis käivitub iseenesest, selles järjekorras. Iga reegel käivitub vestluse kohta kõige rohkem üks kord.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Kulu</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Rahaline piirang kuus</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokenite piirang kuus</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Kaks piirangut, kahes ühikus, milles kuud saab mõõta. Kui kumbki saab täis, peatuvad reeglid kuni kuu vahetumiseni. Ise millegi küsimist ei peatata kunagi.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vaikeseaded</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Taastab viibad ja reeglid nii, nagu need programmiga kaasa tulid. Teie keelemudelid jäävad puutumata.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeseaded</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Midagi pole veel seadistatud, seega ei saa ühestki vestlusest kokkuvõtet teha ega selle kohta küsida. Mudeli seadistamiseks vajutage „Lisa“.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Mõned programmiga kaasa tulnud viibad, mida keegi pole muutnud, on ikka veel selles keeles, mida programm rääkis, kui need täideti.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Pane need selle keelde</translation>
    </message>
</context>
</TS>
