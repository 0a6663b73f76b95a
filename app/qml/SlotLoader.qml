import QtQuick

// What a plug-in contributes to a slot, or a settings section, built with the `page` it is handed.
// A build that ends in failure is asked for again through the event loop, at most three times in
// the loader's life: a window built by an incubator is abandoned whole when an object it already
// made is destroyed meanwhile, and that interruption passes. Only qrc: components are built: a
// contribution names a file of its own module, never one from disk or the network.
Loader {
    id: loader

    required property string what
    required property var page
    property string noun: "the contributed item"
    property bool aSection: false
    property int asked: 0
    readonly property int mostAsks: 3

    function build() {
        const url = aSection ? uiRegistry.componentOf(what) : uiRegistry.componentOfItem(what)
        const address = url.toString()
        if (address === "")
            return
        if (!address.startsWith("qrc:")) {
            console.warn(noun, what, "is not part of the program and is not loaded:", address)
            return
        }
        // Setting the source again would reload it, and cancel a build under way.
        if (source.toString() === address)
            return
        setSource(url, { page: loader.page })
    }

    function buildAgain() {
        source = ""
        build()
    }

    onStatusChanged: {
        if (status !== Loader.Error)
            return
        if (asked < mostAsks) {
            ++asked
            console.warn(noun, what, "was interrupted while it was being built; asking again, attempt", asked)
            Qt.callLater(loader.buildAgain)
        } else {
            console.warn(noun, what, "did not load:", source.toString())
        }
    }

    Component.onCompleted: build()
}
