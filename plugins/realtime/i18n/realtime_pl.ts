<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asystent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Jednak nie uruchamiaj</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Przestań słuchać. To, co zostało powiedziane, pozostaje na ekranie.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Zacznij słuchać tego połączenia</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Podpowiedz mi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Zakończ wypowiedź</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Zakończ tu wypowiedź i podpowiedz, co powiedzieć</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Zakończ tu wypowiedź, aby następna zaczęła się od nowa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Zapomnij to, co jest na ekranie</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Zapisz obie kolumny do pliku, z czasami</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Próba…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Wypróbuj asystenta na nagraniu zamiast na połączeniu</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>Sufler nie został zapisany: nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopiuj to</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Śledź najnowsze</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Przestań przytrzymywać ten wiersz</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Tutaj pojawia się najnowszy wiersz</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Jeszcze nic</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Nie ma jeszcze podpowiedzi</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Wyczyścić suflera?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Obie kolumny znikną, a wraz z nimi rozmowa, na podstawie której powstałaby następna podpowiedź. To, co zostało już przypisane do nagrania, zostaje zachowane. Wyczyszczenia nie można cofnąć.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>W bibliotece nie ma jeszcze rozmów</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Plik na tym komputerze…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Próba na podstawie pliku</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Pliki dźwiękowe (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Zapisz suflera</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Arkusze kalkulacyjne (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>Sufler został zapisany jako %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufler</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Zatrzymaj nagranie w tym miejscu</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Odtwórz nagranie do suflera</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Zakończ próbę</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Wróć do słuchania połączeń</translation>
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
        <translation>Sufler</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Rozpoznawanie mowy w trakcie rozmowy i podpowiedzi pisane według twoich instrukcji. Za oba naliczana jest opłata za minutę.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Zezwalaj na używanie suflera</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Głos drugiej strony jest wysyłany do silnika rozpoznawania na bieżąco, co jest niczym innym jak nagrywaniem. Jeśli Ustawienia → Nagrywanie wymagają wcześniejszego poinformowania rozmówców, sufler uruchamia się dopiero po ich poinformowaniu.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Sufler czyta się w trakcie rozmowy, często z większej odległości niż resztę telefonu. Wybierz rozmiar, który da się odczytać bez pochylania się do ekranu.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transkrypcja i podpowiedzi: %n piksel</numerusform>
            <numerusform>Transkrypcja i podpowiedzi: %n piksele</numerusform>
            <numerusform>Transkrypcja i podpowiedzi: %n pikseli</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Powtarzaj najnowszy wiersz nad kolumnami</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Najnowszy wiersz pozostaje widoczny nad kolumnami, na tyle duży, by przeczytać go jednym spojrzeniem. Przeciągnij separator pod nim, aby go powiększyć. Naciśnij dowolny wiersz, aby go tam zatrzymać; naciśnij najnowszy, aby znowu śledzić.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Powtarzany wiersz: %n piksel</numerusform>
            <numerusform>Powtarzany wiersz: %n piksele</numerusform>
            <numerusform>Powtarzany wiersz: %n pikseli</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asystenci</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Każdy z nich słucha rozmowy na bieżąco i pisze coś w oknie suflera: słowa w chwili, gdy padają, ich tłumaczenie albo podpowiedź, co powiedzieć dalej. Wybierasz, którego uruchomić, gdy włączasz suflera.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>zmieniony</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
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
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Przywraca prompty i reguły do postaci dostarczonej z programem. Twoje modele językowe pozostają nietknięte.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Wydatki</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Niezależnie od tego, ile mogą wydać reguły na zakończone rozmowy. Miesiąc podsumowań nie może uciszyć suflera w środku rozmowy.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Silniki rozpoznawania, miesięcznie</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Po osiągnięciu limitu działający sufler zatrzymuje się na końcu bieżącej wypowiedzi – nigdy w połowie słowa. Puste oznacza brak pułapu.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modele, miesięcznie</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Po osiągnięciu limitu podpowiedzi ustają, a napisy trwają dalej – co samo w sobie jest przydatne. Puste oznacza brak pułapu.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Silniki rozpoznawania dodaje się w sekcji Transkrypcja, a modele w sekcji Przetwarzanie. Sufler jest dostępny, gdy silnik rozpoznawania i model zostaną wybrane i sprawdzone – żaden nie działa, dopóki nie ma adresu lub klucza.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · około %n wypowiedź</numerusform>
            <numerusform>%1 · około %n wypowiedzi</numerusform>
            <numerusform>%1 · około %n wypowiedzi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopiuj wszystkie podpowiedzi</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiuj całą transkrypcję</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>– brak %1 s –</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopiuj tę podpowiedź</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiuj ten wiersz</translation>
    </message>
</context>
</TS>
