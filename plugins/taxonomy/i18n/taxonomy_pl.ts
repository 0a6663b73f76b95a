<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoka</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>usunięta</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Słowniki</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Do jakiej kategorii rozmowa może należeć, jakie tagi może mieć i jakie sygnały ostrzegawcze można w niej znaleźć. Te listy są pokazywane modelom i modele muszą z nich wybierać, więc odpowiedź jest zawsze czymś, czego można później wyszukać.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Pokaż usunięte</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O czym była rozmowa; dla każdej rozmowy wybiera się jedną.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etykiety, które mogą jednocześnie pasować do tej samej rozmowy.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sygnały ostrzegawcze</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Rzeczy warte czyjejś uwagi. Każdy znaleziony sygnał jest zachowywany razem ze słowami, w których go znaleziono.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>To, co jest dodawane do każdego promptu na temat formy odpowiedzi i języka, w jakim ma być napisana. Zapisane w języku, w którym działał program, gdy wypełniano słowniki, i pozostawione bez zmian, gdy go zmienisz – przepisuje je dopiero „Zacznij od nowa”.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Przywraca wszystkie słowniki do postaci dostarczonej z programem. Kategorie już przypisane twoim rozmowom pozostają nietknięte.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Some entries that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Niektóre wpisy dostarczone z programem, których nikt nie zmienił, są wciąż w języku, w którym program mówił, gdy je wypełniano.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Przełóż je na ten język</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Słowniki</translation>
    </message>
</context>
</TS>
