pragma Singleton
import QtQuick
import Tovalin

// Which drawing names a call of the history, the same in every list that draws one.
QtObject {
    // HistoryViewModel.Outcome, in the view model's order.
    readonly property int missed: 1
    readonly property int pickedUpElsewhere: 4

    function forRow(row) {
        if (row === null || row === undefined)
            return "call-outbound"
        if (row.refused === true)
            return "call-dismiss"
        if (row.outcome === pickedUpElsewhere)
            return "call-checkmark"
        if (row.outcome === missed && row.incoming === true)
            return "call-missed"
        if (row.incoming === true)
            return "call-inbound"
        return "call-outbound"
    }
}
