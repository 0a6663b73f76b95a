<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiuj tę odpowiedź</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Kopiuj wymianę z modelem</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiuj ten wiersz</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nic nie zapisano: odpowiedź można zapisać tylko w pliku na tym komputerze.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Nic nie zapisano w %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Zapisz odpowiedź</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Usunąć to?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 – zostanie usunięte. Rozmowa i jej transkrypcja zostają zachowane i możesz poprosić o to ponownie. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ta rozmowa jest właśnie transkrybowana.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Twoje pytanie</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odpowiada na podstawie tej rozmowy.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Trwa przygotowywanie odpowiedzi…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model nie znalazł w tej rozmowie żadnych sygnałów ostrzegawczych.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model nic nie napisał o tej rozmowie.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Odpowiedź wymaga najpierw transkrypcji tej rozmowy.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Odpowiedź została zapisana jako %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Przetwarzaj rozmowy automatycznie</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Gdy wyłączone, nic się nie dzieje, dopóki nie poprosisz o to w oknie nagrań. Gdy włączone, działają poniższe reguły – to one zamieniają rozmowę w podsumowanie, kategorię i całą resztę, bez naciskania czegokolwiek. Model w chmurze pobiera opłatę za każde z nich.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modele językowe</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>To one czytają transkrypcję i o niej piszą. Model na twoim własnym komputerze zatrzymuje każdą rozmowę w firmie i nic nie kosztuje.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślny</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompty</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>O co pytane są modele. Każdy z nich został dostarczony z programem i każdy możesz zmienić – i przywrócić.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>zmieniony</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reguły</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Co działa samo, w tej kolejności. Każda reguła uruchamia się najwyżej raz na rozmowę.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Wydatki</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Miesięczny limit kwoty</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Miesięczny limit tokenów</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dwa limity, w dwóch jednostkach, w jakich można liczyć miesiąc. Gdy którykolwiek zostanie osiągnięty, reguły zatrzymują się do początku nowego miesiąca. Samodzielne prośby nigdy nie są wstrzymywane.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Przywraca prompty i reguły do postaci dostarczonej z programem. Twoje modele językowe pozostają nietknięte.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Nic nie jest jeszcze skonfigurowane, więc żadnej rozmowy nie można streścić ani o nią zapytać. Naciśnij Dodaj, aby skonfigurować model.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Niektóre prompty dostarczone z programem, których nikt nie zmienił, są wciąż w języku, w którym program mówił, gdy je wypełniano.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Przełóż je na ten język</translation>
    </message>
</context>
</TS>
