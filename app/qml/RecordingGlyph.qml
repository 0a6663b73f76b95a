pragma Singleton
import QtQuick

// Which drawing names a recorded conversation; the caller adds the weight in force.
QtObject {
    function forRecording(row) {
        if (!row)
            return "call-outbound"
        if (row.imported === true)
            return "arrow-import"
        if (row.external === true)
            return "apps"
        if (row.incoming === true)
            return "call-inbound"
        return "call-outbound"
    }
}
