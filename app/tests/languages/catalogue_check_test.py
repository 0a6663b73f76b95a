#!/usr/bin/env python3
"""The catalogue check over a tree of its own, sources and catalogues: complete catalogues pass, and
each fault a translator can make in a finished language, and each text the sources and the catalogues
no longer agree on, is named, with the file, the context and the source text."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[3] / "scripts" / "catalogues"
SETS = [("tovalin", "app/i18n", "app/qml")] + [("telephone", "plugins/tovalin/i18n", "plugins/tovalin/qml")] + [
    (plugin, f"plugins/{plugin}/i18n", f"plugins/{plugin}/qml") for plugin in
    "blf capture diagnostics directory integration mediastorage processing realtime recording taxonomy "
    "transcription webui".split()]
LANGUAGES = ("en ru de fr es it pt nl sv da nb fi pl cs sk hu ro bg hr sl et lv lt el tr uk id vi sr sr_Latn "
             "eo").split()
FORMS = {"ru": 3, "pl": 3, "sl": 4, "hu": 1}


def catalogue(language, messages):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">\n<context>\n    <name>CallCard</name>\n'
            f'{messages}</context>\n</TS>\n')


def plain(source, translation, kind=None):
    attribute = f' type="{kind}"' if kind else ""
    return (f"    <message>\n        <source>{source}</source>\n"
            f"        <translation{attribute}>{translation}</translation>\n    </message>\n")


def plural(source, forms):
    numerus = "".join(f"<numerusform>{form}</numerusform>" for form in forms)
    return (f'    <message numerus="yes">\n        <source>{source}</source>\n'
            f"        <translation>{numerus}</translation>\n    </message>\n")


# The window every set's catalogue is made from, as lupdate reads it.
CARD = """import QtQuick
Item {
    property string title: qsTr("Hold")
    property string caller: qsTr("<b>%1</b> is calling")
    property string calls: qsTr("%n call(s)", "", 2)
    property string notice: qsTr("The call is held.\\n\\nIt goes on when you take it back.")
}
"""


def good(language, held=None):
    """A finished catalogue: a title, a text with a placeholder and markup, a plural and a text in two
    paragraphs."""
    count = FORMS.get(language, 2)
    if language == "en":
        return catalogue(language, plural("%n call(s)", ["%n call", "%n calls"]))
    return catalogue(language, plain("Hold", held or f"Hold-{language}") +
                     plain("&lt;b&gt;%1&lt;/b&gt; is calling", f"&lt;b&gt;%1&lt;/b&gt; ruft-{language}") +
                     plural("%n call(s)", [f"%n call-{language}-{form}" for form in range(count)]) +
                     plain("The call is held.\n\nIt goes on when you take it back.",
                           f"Gehalten-{language}.\n\nWeiter-{language}."))


class CatalogueCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="catalogue-check-")
        self.root = pathlib.Path(self.folder.name)
        for prefix, folder, sources in SETS:
            (self.root / folder).mkdir(parents=True)
            (self.root / sources).mkdir(parents=True)
            (self.root / sources / "CallCard.qml").write_text(CARD, encoding="utf-8")
            for language in LANGUAGES:
                (self.root / folder / f"{prefix}_{language}.ts").write_text(good(language), encoding="utf-8")
        self.finish("ru de hu sl")
        self.glossary("")

    def tearDown(self):
        self.folder.cleanup()

    def finish(self, languages):
        text = "# the finished languages\n" + "".join(f"{language}\n" for language in languages.split())
        (self.root / "app/i18n/finished-languages.txt").write_text(text, encoding="utf-8")

    def glossary(self, text):
        (self.root / "app/i18n/glossary.txt").write_text("# the glossary\n" + text, encoding="utf-8")

    def write(self, folder, name, text):
        (self.root / folder / name).write_text(text, encoding="utf-8")

    def run_check(self):
        done = subprocess.run([sys.executable, str(CHECK), "check", "--root", str(self.root)],
                              capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout + done.stderr

    def test_complete_catalogues_pass(self):
        code, said = self.run_check()
        self.assertEqual(code, 0, said)
        self.assertIn("catalogues of en, ru, de, hu, sl: complete", said)

    def test_each_fault_of_a_finished_language_is_named(self):
        rows = [
            ("an unfinished message", "de", plain("Hold", "", "unfinished"), "'Hold': unfinished"),
            ("a message the sources dropped", "de", plain("Hold", "Halten", "vanished"), "'Hold': vanished"),
            ("an obsolete message", "ru", plain("Hold", "Удерживать", "obsolete"), "'Hold': obsolete"),
            ("an empty translation", "de", plain("Hold", ""), "'Hold': an empty translation"),
            ("a placeholder left out", "de", plain("%1 is calling", "Es ruft"), "placeholders [] where the source has ['1']"),
            ("a placeholder added", "de", plain("Hold", "%2 halten"), "placeholders ['2'] where the source has []"),
            ("the count left out of one form", "ru",
             plural("%n call(s)", ["%n звонок", "звонка", "%n звонков"]), "placeholders [] where the source has ['n']"),
            ("markup changed", "de", plain("&lt;b&gt;%1&lt;/b&gt; is calling", "&lt;i&gt;%1&lt;/i&gt; ruft"),
             "markup ['</i>', '<i>'] where the source has ['</b>', '<b>']"),
            ("too few plural forms", "sl", plural("%n call(s)", ["%n a", "%n b"]), "2 plural forms where sl has 4"),
            ("too many plural forms", "hu", plural("%n call(s)", ["%n a", "%n b"]), "2 plural forms where hu has 1"),
        ]
        for what, language, message, expected in rows:
            with self.subTest(what):
                self.write("plugins/capture/i18n", f"capture_{language}.ts", catalogue(language, message))
                code, said = self.run_check()
                self.write("plugins/capture/i18n", f"capture_{language}.ts", good(language))
                self.assertEqual(code, 1, said)
                self.assertIn(f"capture_{language}.ts: CallCard: ", said)
                self.assertIn(expected, said)

    def test_an_unfinished_language_is_not_held_to_it_until_it_is_listed(self):
        self.write("app/i18n", "tovalin_fr.ts", good("fr").replace("<translation>Hold-fr</translation>",
                                                                   '<translation type="unfinished"></translation>'))
        code, said = self.run_check()
        self.assertEqual(code, 0, said)
        self.finish("ru de hu sl fr")
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("tovalin_fr.ts: CallCard: 'Hold': unfinished", said)

    def test_english_plural_forms_are_always_held_to_being_finished(self):
        self.write("plugins/tovalin/i18n", "telephone_en.ts",
                   catalogue("en", plural("%n call(s)", ["", ""]).replace("<translation>", '<translation type="unfinished">')))
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("telephone_en.ts: CallCard: '%n call(s)': unfinished", said)

    def test_a_missing_catalogue_and_a_wrong_language_fail_for_any_language(self):
        (self.root / "plugins/webui/i18n/webui_sr_Latn.ts").unlink()
        self.write("plugins/blf/i18n", "blf_de.ts", good("de").replace('language="de"', 'language="nl"'))
        self.finish("ru de hu sl xx")
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("webui_sr_Latn.ts: missing", said)
        self.assertIn("blf_de.ts: says its language is nl, not de", said)
        self.assertIn("xx is no catalogue language", said)

    def test_a_message_one_catalogue_lacks_is_new_in_it(self):
        self.write("plugins/capture/i18n", "capture_de.ts", good("de").replace(
            plain("Hold", "Hold-de"), ""))
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("capture_de.ts: CallCard: 'Hold': new in the sources, not in the catalogue", said)
        self.assertEqual(said.count("new in the sources"), 1, said)

    def test_a_message_every_catalogue_lacks_is_new_in_each(self):
        for prefix, folder, _ in SETS[:1]:
            for language in LANGUAGES:
                file = self.root / folder / f"{prefix}_{language}.ts"
                file.write_text(file.read_text(encoding="utf-8").replace(plain("Hold", f"Hold-{language}"), ""),
                                encoding="utf-8")
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("tovalin_de.ts: CallCard: 'Hold': new in the sources", said)
        self.assertEqual(said.count("'Hold': new in the sources"), len(LANGUAGES) - 1, said)

    def test_a_text_changed_in_the_sources_alone_is_new_and_its_old_one_vanished(self):
        card = self.root / "plugins/realtime/qml/CallCard.qml"
        card.write_text(CARD.replace('qsTr("Hold")', 'qsTr("Hold the call")'), encoding="utf-8")
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("realtime_de.ts: CallCard: 'Hold the call': new in the sources", said)
        self.assertIn("realtime_de.ts: CallCard: 'Hold': vanished from the sources", said)
        self.assertIn("realtime_eo.ts: CallCard: 'Hold': vanished from the sources", said)

    def test_a_translation_that_is_its_source_needs_the_glossary(self):
        self.write("app/i18n", "tovalin_de.ts", good("de", held="Hold"))
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("tovalin_de.ts: CallCard: 'Hold': the translation is its source", said)
        for allowed in ("[de]\nsame: Hold\n", "[*]\nsame: Hold\n"):
            with self.subTest(allowed):
                self.glossary(allowed)
                code, said = self.run_check()
                self.assertEqual(code, 0, said)
        self.glossary("[ru]\nsame: Hold\n")
        code, said = self.run_check()
        self.assertEqual(code, 1, said)

    def test_a_line_break_written_as_backslash_n_is_named(self):
        self.write("plugins/tovalin/i18n", "telephone_ru.ts", good("ru").replace(
            "Gehalten-ru.\n\nWeiter-ru.", "Gehalten-ru.\\n\\nWeiter-ru."))
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("telephone_ru.ts: CallCard: 'The call is held.\\n\\nIt goes on when you take it back.': "
                      "a backslash and n where the source breaks the line", said)

    def test_the_glossary_terms_hold_in_every_message_with_the_word(self):
        self.glossary("[de]\nterm: Hold = hold- | halten\n[ru]\nnever: call = call-ru\n")
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("telephone_ru.ts: CallCard: '%n call(s)': 'call' is never call-ru in ru (glossary)", said)
        self.assertNotIn("_de.ts", said)
        self.write("app/i18n", "tovalin_de.ts", good("de", held="Parken"))
        self.glossary("[de]\nterm: Hold = hold- | halten\n")
        code, said = self.run_check()
        self.assertEqual(code, 1, said)
        self.assertIn("tovalin_de.ts: CallCard: 'Hold': 'Hold' is hold- or halten in de (glossary): Parken", said)
        self.assertEqual(said.count("(glossary)"), 1, said)


if __name__ == "__main__":
    unittest.main()
