<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hög</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>borttagen</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kataloger</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Vad en konversation kan arkiveras under, märkas med eller flaggas för. Dessa listor är det som modellerna visas och måste välja från, så ett svar är alltid något du kan söka efter senare.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Visa borttagna</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Vad konversationen handlade om; en väljs per konversation.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Taggar</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etiketter som alla kan stämma in på samma konversation.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varningsflaggor</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Saker som är värda någons uppmärksamhet. Var och en som hittas sparas med orden den hittades i.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Det som läggs till i varje prompt om svarets form och språket det ska skrivas på. Skrivna på det språk som programmet hade när katalogerna fylldes, och lämnas orörda när du byter det – Börja om är det som skriver om dem.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardvärden</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Återställer varje katalog som den följde med programmet. Det dina konversationer redan är arkiverade under lämnas orört.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Några poster som följde med programmet, och som ingen har ändrat, är fortfarande på det språk programmet talade när de fylldes i.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Sätt dem på det här språket</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Kataloger</translation>
    </message>
</context>
</TS>
