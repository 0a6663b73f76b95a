import QtQuick
import QtQuick.Window
import Tovalin

// Where the phone's window stands: its width held to what the column wants, its place remembered and
// taken back, and how it comes up at the start.
Item {
    id: place

    required property var phone
    required property SidePanels panels

    // The three bounds of the width say one fact: set in an order that never clamps, so the
    // window resizes once.
    function fitTheWidth() {
        const phone = place.phone
        if (phone.zonesInside || phone.isTheBar)
            return
        const to = phone.wantedWidth
        if (phone.width === to && phone.minimumWidth === to && phone.maximumWidth === to)
            return
        if (to > phone.width) {
            phone.maximumWidth = to
            phone.width = to
            phone.minimumWidth = to
        } else {
            phone.minimumWidth = to
            phone.width = to
            phone.maximumWidth = to
        }
    }

    // What is remembered is where the window was asked to be: a window just mapped reports a
    // place a title bar off, and saving that would creep up the screen at every start.
    function rememberPlace() {
        if (place.phone.visibility !== Window.Windowed)
            return
        place.phone.wanted = Qt.point(place.phone.x, place.phone.y)
        place.phone.placeKnown = true
        rememberGeometry.restart()
    }

    function rememberSoon() {
        rememberGeometry.restart()
    }

    // A window that grows once the window manager has placed it (the lines under the keys come with
    // the first frames) is moved up so that its foot and lower edge stay on the screen.
    function keepTheFootOnTheScreen() {
        const phone = place.phone
        if (phone.isTheBar || phone.visibility !== Window.Windowed || !phone.screen
                || typeof desktop.frameOffset !== "function")
            return
        // Until the window manager has framed it, it has not placed it either.
        const title = desktop.frameOffset().y
        if (title <= 0)
            return
        const top = phone.screen.virtualY + title
        const lowest = phone.screen.virtualY + Math.min(phone.screen.height, phone.screen.desktopAvailableHeight)
                       - phone.height - Math.max(0, phone.frameRoom - title)
        if (phone.y > lowest)
            phone.y = Math.max(top, lowest)
    }

    // Moved by the shell to make room for a panel: asked for and remembered as a move of the person's.
    function moveOver(atX) {
        const phone = place.phone
        if (phone.isTheBar || phone.visibility !== Window.Windowed)
            return
        const atY = phone.placeKnown ? phone.wanted.y : phone.y
        phone.wanted = Qt.point(atX, atY)
        phone.placeKnown = true
        desktop.placeNow(phone, atX, atY)
        rememberGeometry.restart()
    }

    function takeThePlaceBack() {
        if (place.phone.placeKnown && typeof desktop.keepPlace === "function")
            desktop.keepPlace(place.phone, place.phone.wanted.x, place.phone.wanted.y)
    }

    // Once the window is built: where it stood last time, and the pages stood up unless its builder does.
    function start() {
        const phone = place.phone
        if (phone.strandedWithoutATray) {
            console.warn("this desktop has no notification area, so the phone is showing its "
                         + "window: the arrangement it was set to has no other way in")
        }
        if (phone.strandedWithoutATray)
            Qt.callLater(phone.showTheWindow)
        fitTheWidth()
        // The phone's own frame tells the windows opened beside it how much room a title bar takes.
        if (!phone.isTheBar)
            desktop.learnFrame(phone)
        if (phone.buildEveryWindow)
            place.panels.buildPluginWindows()
        if (phone.isTheBar)
            Qt.callLater(phone.placeTheBar)
        const stood = phone.isTheBar ? Qt.rect(0, 0, 0, 0) : windows.restore("main", phone.minimumWidth, phone.minimumHeight)
        if (stood.width > 0 && stood.height > 0) {
            phone.height = Math.min(stood.height, phone.screenRoom)
            phone.x = stood.x
            phone.y = stood.y
            phone.wanted = Qt.point(stood.x, stood.y)
            phone.placeKnown = true
        }
        if (!phone.builtInSlices)
            Qt.callLater(phone.standUp)
    }

    // The pages are built once the window itself is (in the slices of its own building Qt 6.4 piles
    // a layout's repeated items on each other), and the window is mapped only after them: a layout
    // made hidden in a window already shown is never laid out when it shows. So the first frame is
    // also the page, in place and in its own colours. A window built in slices is stood up by its
    // builder once the last slice is in: its completion comes slices before that, and a turn of the
    // event loop from there still lands inside the build.
    function standUp() {
        const phone = place.phone
        if (phone.standing)
            return
        phone.standing = true
        if (!startsHidden) {
            phone.visibility = Window.Windowed
            return
        }
        if (!phone.trayShown && !phone.strandedWithoutATray) {
            phone.visibility = Window.Minimized
            outOfTheWay.start()
        }
    }

    Timer {
        id: outOfTheWay
        interval: 200
        onTriggered: {
            if (place.phone.visibility !== Window.Minimized)
                place.phone.showMinimized()
        }
    }

    // Written half a second after the last change rather than at closing, so the place survives a
    // logout or an end that does not ask politely.
    Timer {
        id: rememberGeometry
        interval: 500
        onTriggered: {
            if (place.phone.placeKnown)
                windows.remember("main", place.phone.wanted.x, place.phone.wanted.y, place.phone.width, place.phone.height)
        }
    }
}
