// What a person cannot read whole in a window: a text wider than its box that neither wraps nor is
// elided, a word too long for the line it wraps in, a text whose lines run out of its box below, a
// text beyond the window's edge, and two texts drawn over one another.
.pragma library

// Text's enumerations, which a library script cannot name.
const elideNone = 0
const noWrap = 0
const alignRight = 2
const alignHCenter = 4
const alignBottom = 64
const alignVCenter = 128

function isText(item) {
    return item.text !== undefined && item.textFormat !== undefined && item.contentWidth !== undefined &&
           item.elide !== undefined && item.wrapMode !== undefined
}

function shows(item) {
    return item.visible && item.opacity > 0 && item.width > 0 && item.height > 0 && String(item.text).length > 0
}

// The nearest thing the text scrolls in, where a text beyond its top or foot is only not scrolled to
// yet; none for a text that stands still in the window.
function scroller(item) {
    for (let up = item.parent; up; up = up.parent) {
        if (up.contentY !== undefined && up.contentHeight !== undefined)
            return up
    }
    return null
}

// Where the text's letters stand, in the window's coordinates.
function inked(item, window) {
    const left = item.horizontalAlignment === alignRight ? item.width - item.contentWidth
               : item.horizontalAlignment === alignHCenter ? (item.width - item.contentWidth) / 2 : 0
    const top = item.verticalAlignment === alignBottom ? item.height - item.contentHeight
              : item.verticalAlignment === alignVCenter ? (item.height - item.contentHeight) / 2 : 0
    const at = item.mapToItem(window, left, top)
    return { x: at.x, y: at.y, width: Math.min(item.contentWidth, item.width), height: item.contentHeight }
}

function textsIn(item, found) {
    if (!item || !item.visible)
        return found
    if (isText(item) && shows(item))
        found.push(item)
    const children = item.children
    for (let at = 0; children && at < children.length; ++at)
        textsIn(children[at], found)
    return found
}

function describe(item, why) {
    return why + ": \"" + String(item.text).substring(0, 60) + "\" (" + (item.objectName || item.toString()) + ")"
}

// Each fault as a sentence naming the text; empty when everything reads whole. A pixel of slack
// stands for the rounding of the text's metrics.
function faults(window) {
    const texts = textsIn(window, [])
    const said = []
    const boxes = []
    for (const item of texts) {
        const elided = item.elide !== elideNone
        if (!elided && item.contentWidth > item.width + 1) {
            said.push(describe(item, item.wrapMode === noWrap ? "cut at its edge" : "a word wider than its line"))
            continue
        }
        // A single line may stand taller than a box fitted to its letters; a second line may not.
        if (item.lineCount > 1 && !(elided && item.truncated) && item.contentHeight > item.height + 1) {
            said.push(describe(item, "lines below its box"))
            continue
        }
        const box = inked(item, window)
        const view = scroller(item)
        const room = view ? view.mapToItem(window, 0, 0, view.width, view.height)
                          : { x: 0, y: 0, width: window.width, height: window.height }
        const across = box.x < room.x - 1 || box.x + box.width > room.x + room.width + 1
        const down = !view && (box.y < room.y - 1 || box.y + box.height > room.y + room.height + 1)
        if (across || down)
            said.push(describe(item, view ? "beyond the edge of what it scrolls in" : "beyond the window's edge"))
        boxes.push({ item: item, box: box })
    }
    for (let one = 0; one < boxes.length; ++one) {
        for (let other = one + 1; other < boxes.length; ++other) {
            const a = boxes[one].box
            const b = boxes[other].box
            const across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
            const down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
            // Line boxes hold the font's leading, so two lines set tight share a few pixels unseen.
            if (across > 2 && down > Math.max(3, 0.4 * Math.min(a.height, b.height)))
                said.push(describe(boxes[one].item, "drawn over " + describe(boxes[other].item, "the text")))
        }
    }
    return said
}
