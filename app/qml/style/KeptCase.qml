import QtQuick

// Material writes the words of its buttons in capitals by rules that are not every language's: Greek
// capitals drop the accents it keeps ("ΣΥΝΈΧΕΙΑ"), Turkish keeps the dot it drops ("YENIDEN" for
// "YENİDEN"). In those languages a button's words stay as they are written; in any other the theme's
// capitals stand, and what the button holds keeps its own font.
Binding {
    property: "font.capitalization"
    value: Font.MixedCase
    when: Qt.uiLanguage.startsWith("el") || Qt.uiLanguage.startsWith("tr")
}
