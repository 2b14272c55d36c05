pragma Singleton
import QtQuick 2.15

// The edit that a command ends before it runs. An editor that takes typed text without an OK of its
// own (a description, a zone box, a spin box) reports here while it holds typed text it has not
// stored; the window ends that edit, as Return would, before every command that reads, writes or
// replaces the plant. Each such editor has endEdit(), which stores the text and answers whether it
// was taken; an editor that refuses its text keeps it and takes the focus back.
QtObject {
    // The editor holding typed text not stored yet; null when every editor shows what is stored.
    property Item pending: null

    // What the information bar says of a typed value its editor refuses by itself (a spin box);
    // a page that refuses a text says it through its own infoMessage.
    signal refused(string message)

    // Whether `editor` holds typed text not stored.
    function track(editor, typed) {
        if (typed)
            pending = editor
        else if (pending === editor)
            pending = null
    }

    // Ends the pending edit; false when the text was refused and stays in its editor.
    function end() {
        if (pending === null)
            return true
        const editor = pending
        if (!editor.endEdit())
            return false
        track(editor, false)
        return true
    }
}
