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
        around.speakAsShipped("en")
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
        compare(cutTicks(loader.item, []), [], "a tick's words lose their end")
    }

    // The ticks shown whose words are cut short rather than wrapped: a setting's name is read whole.
    function cutTicks(item, found) {
        if (!item || !item.visible)
            return found
        if (item.checkState !== undefined && item.text && item.contentItem && item.contentItem.truncated)
            found.push(item.text)
        for (let at = 0; at < item.children.length; ++at)
            cutTicks(item.children[at], found)
        return found
    }

    // The section list is as wide as its longest title at the window's least width, in the
    // pseudo-language and in the shipped languages whose titles ran longest, and the page beside it
    // keeps its own least width.
    function test_the_section_list_holds_its_longest_title_data() {
        const rows = [{ tag: "longer", language: "" }]
        for (const language of ["ru", "bg", "uk", "ro", "hu", "de", "el"])
            rows.push({ tag: language, language: language })
        return rows
    }

    function test_the_section_list_holds_its_longest_title(data) {
        verify(data.language === "" ? around.speakLonger(true) : around.speakAsShipped(data.language),
               "the catalogues load")
        const window = bodyShown()
        const list = anyCalled(window.contentItem, "sectionList")
        verify(list !== null)
        const titles = () => uiRegistry.settingsSections.map(section => {
            const row = anyCalled(window.contentItem, "section-" + section)
            return row ? labelsIn(row, [])[0] : null
        })
        tryVerify(() => titles().every(title => title !== null && title.width > 0), 5000, "every title is shown")
        window.width = window.body.leastWidth
        tryCompare(window.contentItem, "width", window.body.leastWidth)
        frames.waitForNext(window.contentItem)
        shoot(window, "settings-sections-" + data.tag)
        for (const title of titles())
            verify(!title.truncated, title.text + " at " + title.width)
        verify(list.width <= window.width / 2, list.width + " of " + window.width)
        const page = anyCalled(window.contentItem, "settingsScroller")
        verify(page.width >= 358.5, "the page keeps its least width: " + page.width)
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
