pragma Singleton
import QtQuick

// One reading form for every length of time: "4:07", "1:02:33".
QtObject {
    function twoDigits(n) {
        return n < 10 ? "0" + n : "" + n
    }
    function text(ms) {
        const value = Number(ms)
        const total = isFinite(value) && value > 0 ? Math.floor(value / 1000) : 0
        const seconds = total % 60
        const minutes = Math.floor(total / 60) % 60
        const hours = Math.floor(total / 3600)
        if (hours > 0)
            return hours + ":" + twoDigits(minutes) + ":" + twoDigits(seconds)
        return minutes + ":" + twoDigits(seconds)
    }
}
