<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Copy this answer</source>
        <translation>Copiază acest răspuns</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <translation>Copiază schimbul cu modelul</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiază acest rând</translation>
    </message>
    <message>
        <source>Nothing was written: the answer can only be saved to a file on this computer.</source>
        <translation>Nu s-a scris nimic: răspunsul poate fi salvat numai într-un fișier de pe acest calculator.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>Nu s-a scris nimic în %1.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvează ca…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Salvează răspunsul</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Ștergeți acest element?</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 va fi șters. Conversația și transcrierea ei se păstrează și îl puteți cere din nou. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Această conversație se transcrie acum.</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Întreabă</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Întrebarea dumneavoastră</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modelul răspunde pe baza acestei conversații.</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <translation>Se lucrează…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modelul nu a găsit niciun semnal de alarmă în această conversație.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modelul nu a scris nimic despre această conversație.</translation>
    </message>
    <message>
        <source>An answer needs a transcript of this conversation first.</source>
        <translation>Un răspuns are nevoie mai întâi de o transcriere a acestei conversații.</translation>
    </message>
    <message>
        <source>The answer was saved as %1.</source>
        <translation>Răspunsul a fost salvat ca %1.</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <translation>Procesează automat conversațiile</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Dezactivat, nu se întâmplă nimic până nu cereți în fereastra înregistrărilor. Activat, rulează regulile de mai jos — ceea ce transformă o conversație într-un rezumat, o categorie și tot restul fără ca cineva să apese ceva. Un model în cloud percepe o taxă pentru fiecare dintre acestea.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modele de limbaj</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ce citește o transcriere și scrie despre ea. Un model pe propriul calculator păstrează fiecare conversație în clădire și nu costă nimic să ruleze.</translation>
    </message>
    <message>
        <source>default</source>
        <translation>implicit</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>dezactivat</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompturi</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ce li se cere modelelor. Fiecare dintre acestea a venit cu programul și fiecare poate fi schimbat de dumneavoastră — și readus la forma inițială.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificat</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>dezactivat</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mută în jos</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reguli</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ce rulează singur, în această ordine. Fiecare se declanșează cel mult o dată pentru fiecare conversație.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Cheltuieli</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limită de bani, lunar</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limită de tokeni, lunar</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Două limite, în cele două unități în care se poate număra o lună. Când oricare este atinsă, regulile se opresc până la începutul lunii următoare. Cererile făcute de dumneavoastră nu sunt niciodată oprite.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori implicite</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Readuce prompturile și regulile la forma cu care a venit programul. Modelele de limbaj rămân neatinse.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restabilește valorile implicite</translation>
    </message>
    <message>
        <source>Nothing is set up yet, so no conversation can be summarised or asked about. Press Add to set up a model.</source>
        <translation>Încă nu este nimic configurat, deci nicio conversație nu poate fi rezumată sau întrebată. Apăsați Adaugă pentru a configura un model.</translation>
    </message>
    <message>
        <source>Some prompts that came with the program, and that nobody has changed, are still in the language the program spoke when they were filled in.</source>
        <translation>Unele prompturi venite cu programul, pe care nu le-a schimbat nimeni, sunt încă în limba pe care o vorbea programul când au fost completate.</translation>
    </message>
    <message>
        <source>Put them in this language</source>
        <translation>Treceți-le în această limbă</translation>
    </message>
</context>
</TS>
