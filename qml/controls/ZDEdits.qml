pragma Singleton
import QtQuick 2.15

// The edit that a command ends before it runs. An editor that takes typed text without an OK of its
// own (a description, a list box, a spin box) reports here while its text differs from what its
// row stores; every command that reads, writes or replaces the plant runs through command(), which
// ends that edit, as Return would, first. Each such editor has endEdit(), which stores the text on
// the row the edit was opened on and answers whether it was taken; an editor that refuses its text
// says why (refuse), keeps it and takes the focus back, and the command does not run.
QtObject {
    // The editor holding typed text not stored yet; null when every editor shows what is stored.
    property Item pending: null
    // The editor whose refused text the information bar speaks of; null for a refusal whose text
    // is gone already (a value a box put back).
    property Item refusedEditor: null
    // A refusal is in the information bar.
    property bool refusalShown: false

    // What the information bar says of a typed text refused.
    signal refused(string message)
    // The cause of the refusal shown is gone (Escape, the text stored, a later command that ran).
    signal refusalGone()

    // Whether `editor` holds typed text not stored.
    function track(editor, typed) {
        if (typed) {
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

    // Ends the pending edit; false when the text was refused and stays in its editor.
    function end() {
        if (pending !== null) {
            const editor = pending
            if (!editor.endEdit())
                return false
            track(editor, false)
        }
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
}
