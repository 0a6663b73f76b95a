<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>A válasz másolása</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>A modellel folytatott párbeszéd másolása</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>A sor másolása</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Semmi sem íródott ki: a válasz csak ezen a számítógépen lévő fájlba menthető.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Semmi sem íródott ide: %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Mentés másként…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>A válasz mentése</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Törli ezt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>A(z) %1 törlődik. A beszélgetés és az átirata megmarad, és újra kérheti. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ennek a beszélgetésnek most készül az átirata.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Az Ön kérdése</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>A modell ebből a beszélgetésből válaszol.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Dolgozik rajta…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>A modell ebben a beszélgetésben nem talált intő jelet.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>A modell semmit sem írt erről a beszélgetésről.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>A válaszhoz előbb el kell készülnie a beszélgetés átiratának.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>A válasz mentve: %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Beszélgetések automatikus feldolgozása</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Kikapcsolva semmi sem történik, amíg a felvételek ablakában nem kéri. Bekapcsolva az alábbi szabályok futnak — ettől lesz egy beszélgetésből összefoglaló, kategória és minden más, anélkül hogy bárki bármit megnyomna. A felhőben futó modell mindegyikért díjat számít fel.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Nyelvi modellek</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ami elolvassa az átiratot, és ír róla. A saját gépen futó modell minden beszélgetést az épületen belül tart, és a futtatása nem kerül semmibe.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>ki</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Promptok</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Amit a modellektől kérdeznek. Mindegyik a programmal érkezett, és mindegyiket szabadon módosíthatja — és vissza is állíthatja.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>módosítva</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>ki</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Feljebb</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Lejjebb</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Szabályok</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ami magától fut, ebben a sorrendben. Mindegyik beszélgetésenként legfeljebb egyszer lép működésbe.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Költés</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Pénzkorlát, havonta</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokenkorlát, havonta</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Két korlát, abban a két mértékegységben, amelyben egy hónap mérhető. Ha bármelyik elfogy, a szabályok a hónap végéig leállnak. A saját kéréseit soha semmi nem állítja le.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértelmezések</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Visszaállítja a promptokat és a szabályokat úgy, ahogy a programmal érkeztek. A nyelvi modelljei érintetlenek maradnak.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Még semmi sincs beállítva, így egyetlen beszélgetésről sem készülhet összefoglaló, és kérdezni sem lehet róla. Modell beállításához nyomja meg a Hozzáadás gombot.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>A programmal érkezett promptok közül néhány, amelyet senki sem módosított, még azon a nyelven van, amelyen a program a kitöltésükkor beszélt.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Átírás erre a nyelvre</translation>
    </message>
</context>
</TS>
