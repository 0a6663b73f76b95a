pragma Singleton
import QtQuick
import Tovalin

// The colour a call's drawing takes from the history's judgement of the call; the same on both
// themes, so that the meaning does not change with them.
QtObject {
    // HistoryViewModel.Mark, in the view model's order.
    readonly property int answeredHere: 0
    readonly property int placed: 1
    readonly property int gotAway: 2

    function forMark(mark) {
        if (mark === answeredHere)
            return Mark.good
        if (mark === placed)
            return Mark.info
        if (mark === gotAway)
            return Mark.bad
        return Mark.muted
    }
}
