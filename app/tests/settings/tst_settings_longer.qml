import QtQuick
import QtQuick.Controls
import Tovalin.Style
import QtTest
import Tovalin
import "../support/Fitting.js" as Fitting

// Every section of the settings in a language a good 40% longer than English (the pseudo-language
// made from the catalogues), at the window's least width: each text wraps or is elided, none is cut
// at an edge or drawn over another. The pictures are in the screenshots' folder.
SettingsCase {
    name: "SettingsLonger"

    function cleanup() {
        around.speakLonger(false)
    }

    function test_every_section_reads_whole_at_the_least_width_data() {
        return uiRegistry.settingsSections.map(section => ({ tag: section, section: section }))
    }

    function test_every_section_reads_whole_at_the_least_width(data) {
        verify(around.speakLonger(true), "the pseudo-language's catalogues load")
        const window = bodyShown()
        window.width = window.body.leastWidth
        tryCompare(window.contentItem, "width", window.body.leastWidth)
        window.body.section = data.section
        const loader = anyCalled(window.contentItem, "page-" + data.section)
        verify(loader !== null)
        tryVerify(() => loader.status === Loader.Ready && loader.item.width > 0, 5000, "the page is built")
        frames.waitForNext(window.contentItem)
        shoot(window, "longer-settings-" + data.section)
        compare(Fitting.faults(window.contentItem), [])
    }

    // The pseudo-language really stands in the window: the section list's own titles are longer.
    function test_the_longer_words_are_the_ones_shown() {
        const window = bodyShown()
        const title = () => ItemsCalled.under(window.contentItem, "section-appearance")
        tryVerify(() => title() !== null, 5000)
        verify(around.speakLonger(true))
        const longer = label => label.text.startsWith("Appearance") && label.text.length >= 14
        tryVerify(() => labelsIn(title(), []).some(longer), 5000, "the section's title is the pseudo-language's")
        around.speakLonger(false)
        tryVerify(() => labelsIn(title(), []).some(label => label.text === "Appearance"), 5000,
                  "and English again")
    }
}
