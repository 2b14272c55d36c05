pragma Singleton
import QtQuick 2.15

// The keys of an open list, one way for every list that opens (a choice box's, a list box's, the
// point-type drop-down, a picker's tree); Up and Down, Return and Escape stay the list's own. Page
// Up and Page Down move the highlight a page less one row, Home and End to the first and the last
// row, and a character typed without Ctrl or Alt to the next row after the highlighted one whose
// text starts with it, from the top again after the last. A list gives only its count, its
// highlighted row, the rows a page of it shows and its rows' texts.
QtObject {
    // The row the key of `event` moves the highlight to (the highlighted row itself for a character
    // that starts no row), -1 for a key that is not one of these (left to the list). `current` is
    // the highlighted row (-1 none), `pageRows` the rows the list shows at once (its height over a
    // row's), textAt(row) a row's text: null for a list that finds a row by a character itself.
    function target(event, count, current, pageRows, textAt) {
        if (count <= 0)
            return -1
        const at = Math.max(0, Math.min(count - 1, current))
        if (event.key === Qt.Key_Home)
            return 0
        if (event.key === Qt.Key_End)
            return count - 1
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            const step = Math.max(1, Math.floor(pageRows) - 1)
            return Math.max(0, Math.min(count - 1, at + (event.key === Qt.Key_PageDown ? step : -step)))
        }
        // A character that prints (Escape, Return and Tab carry one that does not).
        if (!textAt || event.text.length !== 1 || event.text.trim() === "" || event.text.charCodeAt(0) < 32
                || event.text.charCodeAt(0) === 127 || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
            return -1
        const typed = event.text.toLowerCase()
        const from = current >= 0 && current < count ? current : -1
        for (let step = 1; step <= count; ++step) {
            const row = (from + step + count) % count
            const text = textAt(row)
            if (String(text === undefined || text === null ? "" : text).toLowerCase().indexOf(typed) === 0)
                return row
        }
        return from
    }
}
