pragma Singleton
import QtQuick 2.15

// The edit protocol, in one place. An editor that takes typed text without an OK of its own (a
// description, a list box, a spin box, the formula box) reports here while its edit is pending
// (track: the page's rows are asked then, aim), and has its edit ended here (finish): stored on those
// rows, or refused with a word that the information bar shows while the text stays in its editor
// with the keys. Every command that reads, writes or replaces the plant runs through command(), which ends
// the pending edit first and does not run on a refusal; the window's guard (ZDEditGuard) asks
// pressAllowed() before a press reaches any item, so that no press changes a selection under a
// pending edit.
//
// What an editor gives: `typed` (its edit is pending: its text differs from its row's value now, or
// the user edited it while other rows are selected with its own), `rowsOf` and `editRows`, `area`
// (where it names one: the item that takes its presses), `parts` (items of its own outside its
// bounds, such as an open list), take() (stores the typed text, answering "" when it did or the word
// on why it cannot), restore() (shows the stored value again) and keepKeys() (takes the keys back).
QtObject {
    // The editor holding typed text not stored yet; null when every editor shows what is stored.
    property Item pending: null
    // The editor whose refused text the information bar speaks of; null for a refusal whose text
    // is gone already (a value an editor put back).
    property Item refusedEditor: null
    // A refusal is in the information bar.
    property bool refusalShown: false

    // What the information bar says of a typed text refused.
    signal refused(string message)
    // The cause of the refusal shown is gone (Escape, the text stored, a later command that ran;
    // for a text gone already, the next press).
    signal refusalGone()

    // The rows a value of `editor` is stored on: its page's rows selected now (rowsOf), into
    // editRows; null for an editor of one object. Asked as its edit turns pending (track) and right
    // before an editor reports a value at once (a list entry taken, a step of a spin box, the
    // formula box's ENTER); never as the edit begins, so that a selection changed while the editor
    // keeps the keys with nothing pending is the one its next value goes to.
    function aim(editor) {
        if (!("editRows" in editor))
            return null
        editor.editRows = editor.rowsOf ? editor.rowsOf() : null
        return editor.editRows
    }

    // Whether `editor` edits more rows than its own: its page has others selected with it now.
    function editsOthers(editor) {
        const rows = editor.rowsOf ? editor.rowsOf() : null
        return rows !== null && rows !== undefined && rows.length > 1
    }

    // Whether `editor` holds typed text not stored.
    function track(editor, typed) {
        if (typed) {
            // A press after text typed anew is the user's next one, not the rest of a double
            // click whose first press was stopped.
            stoppedRest = 0
            // The text is for the rows selected now: while it is pending no press and no command
            // changes the selection before they end the edit (pressAllowed, command()).
            if (pending !== editor)
                aim(editor)
            pending = editor
        } else {
            if (pending === editor)
                pending = null
            if (refusedEditor === editor)
                clearRefusal()
        }
    }

    // A typed text refused, with the word for the information bar; `editor` keeps the text, or is
    // null when the text is gone already.
    function refuse(editor, message) {
        refusalShown = true
        refusedEditor = editor
        refused(message)
    }

    function clearRefusal() {
        refusedEditor = null
        if (refusalShown) {
            refusalShown = false
            refusalGone()
        }
    }

    // Ends the edit of `editor` as Return does: its typed text stored on the rows selected as it
    // turned pending, which are those selected now (true), or refused with its word (false). `keep`: a refused text stays in the editor, which takes the keys back;
    // otherwise (the editor lost the keys, went out of sight or is going) it shows its stored value
    // again, and the word says what was not taken.
    function finish(editor, keep) {
        if (!editor || !editor.typed) {
            if (editor)
                track(editor, false)
            return true
        }
        const refusal = editor.take()
        if (refusal === "") {
            track(editor, false)
            return true
        }
        if (keep) {
            refuse(editor, refusal)
            editor.keepKeys()
        } else {
            refuse(null, refusal)
            editor.restore()
            track(editor, false)
        }
        return false
    }

    // Out of sight or being destroyed: what was typed is stored, or refused with a word; never lost
    // without one.
    function gone(editor) {
        if (editor.typed)
            finish(editor, false)
        else
            track(editor, false)
    }

    // Ends the pending edit; false when the text was refused and stays in its editor.
    function end() {
        if (pending !== null && !finish(pending, true))
            return false
        clearRefusal()
        return true
    }

    // Runs a command once the pending edit has ended; false, without running it, when the text
    // was refused.
    function command(run) {
        if (!end())
            return false
        run()
        return true
    }

    // Whether the window point (x, y) lies on `item`, drawn.
    function covers(item, x, y) {
        if (!item || !item.visible)
            return false
        const p = item.mapFromItem(null, x, y)
        return p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height
    }

    // Whether the window point lies on the editor (its `area` where it names one: a spin box's own
    // box, not its label) or on one of its parts.
    function holds(editor, x, y) {
        if (covers(editor.area ? editor.area : editor, x, y))
            return true
        for (let i = 0; i < editor.parts.length; ++i) {
            if (covers(editor.parts[i], x, y))
                return true
        }
        return false
    }

    // Whether `item` takes presses of `button` itself: a mouse area (a control's, a view's) that
    // accepts the button, a text input or a flickable view (the left button).
    function takesPresses(item, button) {
        if (!item.enabled)
            return false
        if (item.acceptedButtons !== undefined)
            return (item.acceptedButtons & button) !== 0
        return button === Qt.LeftButton && (item.cursorPosition !== undefined || item.flickableDirection !== undefined)
    }

    // The items at the window point below `from` that take a press of `button` there, in the order
    // the window offers it to them: from the last painted (the highest z, then the last of equal
    // ones) down, children before their parent, past layers that take none there (the window's
    // overlay); `skip` left out.
    function pressTakers(from, x, y, skip, button, found) {
        const kids = []
        for (let i = 0; i < from.children.length; ++i) {
            const kid = from.children[i]
            if (kid !== skip && covers(kid, x, y))
                kids.push({ item: kid, order: i })
        }
        kids.sort((a, b) => b.item.z - a.item.z || b.order - a.order)
        for (const kid of kids)
            pressTakers(kid.item, x, y, skip, button, found)
        if (takesPresses(from, button))
            found.push(from)
        return found
    }

    // The first item at the window point below `from` that keeps a press of `button`, past the
    // areas laid over a table that let a left press pass on to what lies below
    // (`passesLeftPress`: ZDTableMouse); `from` when none.
    function itemAt(from, x, y, skip, button) {
        const found = pressTakers(from, x, y, skip, button, [])
            .filter(it => button !== Qt.LeftButton || it.passesLeftPress !== true)
        return found.length > 0 ? found[0] : from
    }

    // A scroll bar (ours or a view's) moves the view alone: it ends no edit.
    function isScrollBar(item) {
        for (let it = item; it; it = it.parent) {
            if (String(it).startsWith("ScrollBar"))
                return true
        }
        return false
    }

    // A view of rows: a table, a tree, a list.
    function isView(item) {
        return ["elementAt", "rowAt", "indexAt"].some(f => typeof item[f] === "function")
    }

    // The element of the row of a view at its point (x, y): what the view names by elementAt()
    // where it has one (a group by its number, a point by its address), else a table's row by its
    // number, a tree's node by its place among its parent's rows up to the top; "-1" or "" where
    // no row is.
    function elementOfView(view, x, y) {
        if (typeof view.elementAt === "function")
            return String(view.elementAt(x, y))
        if (typeof view.rowAt === "function")
            return String(view.rowAt(x, y))
        const path = []
        for (let index = view.indexAt(x, y); index.valid; index = index.parent)
            path.unshift(index.row)
        return path.join(".")
    }

    // One item that takes a press at the window point (x, y), as a press meets it: its type and
    // those of the items it lies in, up to `root`, with the state a check box or switch shows (a
    // store that flips it changes what a press does) and, for a view among them, the element of
    // its row there.
    function pressedItemText(item, root, x, y) {
        const parts = []
        for (let it = item; it && it !== root; it = it.parent) {
            let part = String(it).replace(/(_QML(TYPE)?_\d+)?\(.*$/, "")
            for (const state of ["ctrlChecked", "checkedStat", "checked"]) {
                if (typeof it[state] === "boolean") {
                    part += it[state] ? ":on" : ":off"
                    break
                }
            }
            if (isView(it)) {
                const p = it.mapFromItem(null, x, y)
                part += "=" + elementOfView(it, p.x, p.y)
            }
            parts.push(part)
        }
        return parts.join(" < ")
    }

    // What a press of `button` at the window point (x, y) would act on: every item there that
    // takes it, in the order the window offers it. Two presses with the same answer act on the
    // same elements in the same way.
    function pressTarget(root, x, y, guard, button) {
        return pressTakers(root, x, y, guard, button, []).map(it => pressedItemText(it, root, x, y)).join("\n")
    }

    // The spot and time of the last press stopped because the store moved what lay under it: the
    // rest of a double click begun there (its second press and the double click itself, within
    // the double-click interval) is stopped too, and nothing after it.
    property point stoppedAt: Qt.point(-1, -1)
    property double stoppedTime: 0
    property int stoppedRest: 0

    function stoppedBefore(x, y) {
        if (stoppedRest <= 0 || Math.abs(stoppedAt.x - x) > 4 || Math.abs(stoppedAt.y - y) > 4
                || Date.now() - stoppedTime > Qt.styleHints.mouseDoubleClickInterval)
            return false
        --stoppedRest
        return true
    }

    // The window's guard: whether a press at the window point (x, y) may reach the items there. A
    // press on the editor holding typed text (or its parts) or on a scroll bar goes on; any other
    // ends that edit first, as Return would, and goes on only when the text was taken and the
    // press still meets what it met as it began: where the store rebuilt or moved the rows under
    // it (another group now at that row), the press is not delivered and the information bar
    // says why. `button`: the mouse button pressed.
    function pressAllowed(root, x, y, guard, button) {
        if (stoppedBefore(x, y))
            return false
        if (pending === null) {
            // A word on a text already gone (its editor showed the stored value again) goes with
            // the next press.
            if (refusedEditor === null)
                clearRefusal()
            return true
        }
        if (holds(pending, x, y))
            return true
        if (isScrollBar(itemAt(root, x, y, guard, button)))
            return true
        const before = pressTarget(root, x, y, guard, button)
        if (!end())
            return false
        if (pressTarget(root, x, y, guard, button) === before)
            return true
        stoppedAt = Qt.point(x, y)
        stoppedTime = Date.now()
        stoppedRest = 2
        refuse(null, qsTrId("PRESS_MOVED"))
        return false
    }
}
