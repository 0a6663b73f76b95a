import QtQuick
import Tovalin

// The transfer column and the small dial window: the column is a dialog in the phone's window, or a
// window of its own where the phone has no room for one; the dial window is built on the first request.
Item {
    id: aside

    required property var phone
    property DialWindow dialWindow: null

    function askWhereToTransfer() {
        if (transferApart.item)
            transferApart.item.ask() // qmllint disable type
        else
            transferDialog.open()
    }

    function dialWindowNow() {
        if (!dialWindow)
            dialWindow = dialWindowMaker.createObject(aside.phone, { phone: aside.phone, transientParent: aside.phone })
        return dialWindow
    }

    function askToDial() {
        dialWindowNow().ask()
    }

    TransferDialog {
        id: transferDialog
        page: aside.phone
    }
    Loader {
        id: transferApart
        active: aside.phone.isTheBar || aside.phone.hasNoWindow
        sourceComponent: Component {
            TransferWindow {
                phone: aside.phone
            }
        }
    }
    Component {
        id: dialWindowMaker
        DialWindow {}
    }
}
