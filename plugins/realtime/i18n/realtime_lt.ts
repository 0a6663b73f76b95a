<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleris</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleris</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistentas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Sustabdyti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Vis dėlto nepradėti</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Nustoti klausytis. Tai, kas pasakyta, lieka ekrane.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Pradėti klausytis šio skambučio</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Pasufleruok</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Baigti repliką</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Baigti repliką čia ir pasiūlyti, ką sakyti</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Baigti repliką čia, kad kita prasidėtų švariai</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Pamiršti tai, kas ekrane</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuoti…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Įrašyti abu stulpelius į failą su jų laikais</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Repetuoti…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Išbandyti asistentą su įrašu vietoj skambučio</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Suflerio nepavyko išsaugoti: nepavyko įrašyti %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopijuoti tai</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Sekti naujausią</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Nebelaikyti šio</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Naujausia eilutė rodoma čia</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Kol kas nieko</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Pasiūlymai</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Pasiūlymų dar nėra</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Išvalyti suflerį?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Dingsta abu stulpeliai ir pokalbis, iš kurio būtų sukurtas kitas pasiūlymas. Tai, kas jau priskirta įrašui, išsaugoma. Išvalymo atšaukti negalima.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Bibliotekoje dar nėra pokalbių</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Failas šiame kompiuteryje…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Repetuoti su failu</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Garso failai (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Išsaugoti suflerį</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstiniai failai (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Skaičiuoklės (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Sufleris išsaugotas kaip %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleris</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Groti</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Sustabdyti įrašą ten, kur jis yra</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Groti įrašą sufleriui</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Baigti repeticiją</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Grįžti prie skambučių klausymosi</translation>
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
        <translation>Sufleris</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Kalbos atpažinimas pokalbiui vykstant ir pasiūlymai, parašyti pagal jūsų pačių nurodymus. Už abu mokama už minutę.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Leisti naudoti suflerį</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Kitos pusės balsas siunčiamas atpažintuvui vos jis ištariamas, o tai yra ne mažiau nei jos įrašymas. Jei Nustatymai → Įrašymas reikalauja pirmiau jai pranešti, sufleris paleidžiamas tik po to, kai pranešta.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Teksto dydis</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Sufleris skaitomas jums kalbant, dažnai iš toliau nei likęs telefonas. Pasirinkite dydį, kurį galite perskaityti nepasilenkdami prie ekrano.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkripcija ir pasiūlymai: %n pikselis</numerusform>
            <numerusform>Transkripcija ir pasiūlymai: %n pikseliai</numerusform>
            <numerusform>Transkripcija ir pasiūlymai: %n pikselių</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Kartoti naujausią eilutę virš stulpelių</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Naujausia eilutė lieka matoma virš stulpelių, pakankamai didelė, kad būtų perskaitoma vienu žvilgsniu. Vilkite skirtuką po ja, kad ji būtų aukštesnė. Paspauskite bet kurią eilutę, kad ji ten liktų; paspauskite naujausią, kad vėl sektumėte.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Kartojama eilutė: %n pikselis</numerusform>
            <numerusform>Kartojama eilutė: %n pikseliai</numerusform>
            <numerusform>Kartojama eilutė: %n pikselių</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistentai</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Kiekvienas jų klausosi pokalbio jam vykstant ir rašo į suflerio langą: žodžius, kai jie ištariami, jų vertimą arba pasiūlymą, ką sakyti toliau. Kurį paleisti, pasirenkate paleisdami suflerį.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>pakeistas</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Grąžina raginimus ir taisykles tokius, kokie buvo pateikti su programa. Jūsų kalbos modeliai nepaliečiami.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Išlaidos</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Atskirai nuo to, ką taisyklės gali išleisti baigtiems pokalbiams. Mėnesio santraukos neturi galėti nutildyti suflerio pokalbio viduryje.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Atpažintuvai per mėnesį</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Pasiekus ribą, veikiantis sufleris sustoja dabartinės replikos pabaigoje — niekada ne žodžio viduryje. Jei tuščia, ribos nėra.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeliai per mėnesį</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Pasiekus ribą, pasiūlymai sustoja, o subtitrai tęsiasi — jie vertingi ir patys savaime. Jei tuščia, ribos nėra.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Atpažintuvai pridedami skyriuje „Transkribavimas“, o modeliai – skyriuje „Apdorojimas“. Sufleris siūlomas, kai pasirenkamas ir išbandomas atpažintuvas ir modelis — nė vienas neveikia, kol neturi adreso ar rakto.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · apie %n repliką</numerusform>
            <numerusform>%1 · apie %n replikas</numerusform>
            <numerusform>%1 · apie %n replikų</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopijuoti visus pasiūlymus</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopijuoti visą transkripciją</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— trūksta %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopijuoti šį pasiūlymą</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopijuoti šią eilutę</translation>
    </message>
</context>
</TS>
