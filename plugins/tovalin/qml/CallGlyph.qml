pragma Singleton
import QtQuick
import Tovalin
import Tovalin.ViewModels

// Which drawing names a call of the history, the same in every list that draws one.
QtObject {
    function forRow(row) {
        if (row === null || row === undefined)
            return "call-outbound"
        if (row.refused === true)
            return "call-dismiss"
        if (row.outcome === HistoryViewModel.Outcome.PickedUpElsewhere)
            return "call-checkmark"
        if (row.outcome === HistoryViewModel.Outcome.Missed && row.incoming === true)
            return "call-missed"
        if (row.incoming === true)
            return "call-inbound"
        return "call-outbound"
    }
}
