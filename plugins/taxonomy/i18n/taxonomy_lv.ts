<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>high</source>
        <translation>augsta</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>dzēsts</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Vārdnīcas</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Kurā kategorijā sarunu var iedalīt, kādas birkas un brīdinājuma zīmes tai var piešķirt. Šos sarakstus rāda modeļiem, un no tiem modeļiem jāizvēlas, tāpēc atbilde vienmēr ir kaut kas, ko vēlāk varat meklēt.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Rādīt dzēstos</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorijas</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Par ko bija saruna; katrai sarunai tiek izvēlēta viena.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Birkas</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Apzīmējumi, kas visi var attiekties uz vienu un to pašu sarunu.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Brīdinājuma zīmes</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Lietas, kam vērts pievērst kāda uzmanību. Katra atrastā tiek saglabāta kopā ar vārdiem, kuros tā atrasta.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Norādes</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Tas, kas katrai uzvednei tiek pievienots par atbildes formu un valodu, kurā to rakstīt. Rakstīts tajā valodā, kādā bija šī programma, kad vārdnīcas tika aizpildītas, un netiek mainīts, kad jūs to maināt — tos pārraksta „Sākt no jauna“.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Noklusējumi</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Atjauno visas vārdnīcas tādas, kādas tās bija programmā sākotnēji. Tas, kurā kategorijā jūsu sarunas jau ir iedalītas, paliek neskarts.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Daži kopā ar programmu piegādātie ieraksti, kurus neviens nav mainījis, joprojām ir valodā, kurā programma runāja, kad tie tika aizpildīti.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Pārcelt tos šajā valodā</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Vārdnīcas</translation>
    </message>
</context>
</TS>
