pragma Singleton
import QtQuick
import Tovalin
import Tovalin.ViewModels

// The colour a call's drawing takes from the history's judgement of the call; the same on both
// themes, so that the meaning does not change with them.
QtObject {
    function forMark(mark) {
        if (mark === HistoryViewModel.Mark.AnsweredHere)
            return Mark.good
        if (mark === HistoryViewModel.Mark.Placed)
            return Mark.info
        if (mark === HistoryViewModel.Mark.GotAway)
            return Mark.bad
        return Mark.muted
    }
}
