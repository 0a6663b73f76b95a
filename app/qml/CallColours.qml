import QtQuick
import QtQuick.Controls.Material
import Tovalin.Style
import Tovalin
import Tovalin.ViewModels

// The colours of calls, lines and lamps, and the drawing a sound view is painted with, in the
// window's own theme.
QtObject {
    property int theme: Material.Light
    property color accent: "teal"
    property color foreground: "black"
    property color ground: "white"
    property bool dark: false

    function statusColor(state) {
        switch (state) {
        case AccountsViewModel.Registered: return Mark.good
        case AccountsViewModel.Registering:
        case AccountsViewModel.Unregistering: return Mark.warn(theme)
        case AccountsViewModel.Failed: return Mark.bad
        default: return Mark.muted
        }
    }

    function lineColor(entry) {
        if (!entry || entry.enabled !== true)
            return Mark.muted
        return statusColor(entry.state)
    }

    function callColor(entry) {
        if (!entry || entry.state === CallViewModel.Ended)
            return Mark.muted
        if (entry.state === CallViewModel.RingingIn)
            return Mark.info
        if (entry.held || entry.heldByThem)
            return Mark.warn(theme)
        if (entry.state === CallViewModel.Active)
            return Mark.good
        return accent
    }

    // The lamps' states in the order the busy-lamp view model numbers them: unknown, idle, ringing, busy.
    function lampColour(state) {
        switch (state) {
        case 1: return Mark.good
        case 2: return Mark.warn(theme)
        case 3: return Mark.bad
        default: return Qt.alpha(foreground, 0.22)
        }
    }

    // The colour laid over the page's ground as one opaque colour: a drawing handed a colour may
    // overwrite its alpha, so the muting is in the channels.
    function overGround(ink, alpha) {
        return Qt.rgba(ink.r * alpha + ground.r * (1 - alpha), ink.g * alpha + ground.g * (1 - alpha),
                       ink.b * alpha + ground.b * (1 - alpha), 1)
    }

    function onDark(colour) {
        return Material.color(colour, dark ? Material.Shade700 : Material.Shade500)
    }

    // What the person chose to see, and the shape that paints it.
    function shapeOf(drawing) {
        switch (drawing) {
        case SoundViewModel.Histogram: return SignalDrawing.Histogram
        case SoundViewModel.Wave: return SignalDrawing.Wave
        case SoundViewModel.Spectrum: return SignalDrawing.Spectrum
        case SoundViewModel.Aurora: return SignalDrawing.Aurora
        case SoundViewModel.Halo: return SignalDrawing.Halo
        default: return SignalDrawing.Bar
        }
    }
}
