import QtQuick 2.15
import QtQuick.Window 2.15

// An editor's side of the edit protocol (ZDEdits), written once for every editor that takes typed
// text without an OK of its own. The editor declares it inside itself (its parent is the `editor`)
// and gives it `input` (what takes the keys) and `differs` (its text against its row's value now).
// It begins the edit as the keys come in (or the editor comes back in sight with them), reports
// `typed` (the edit pending) while the edit is open and the text differs from its row's value, or
// the user edited the text during this edit (a key, a paste: `changedByUser`) while the page has
// other rows selected with the editor's own, whose values may differ; ends the edit as the keys
// leave (a refused text gives way, or stays without the keys where they left for outside `home`),
// as the editor goes out of sight and as it is destroyed (stored on the rows of the edit, asked as
// it turned pending, or refused with a word), and tells whether a row's value shown anew goes into
// the editor (follows). An editor whose edit lasts while it is in sight (`whileInSight`: the
// formula box, whose keypad is pressed as well as typed on) begins it as it comes in sight, and the
// keys leaving end nothing. The editor keeps how it reads, shows, compares and stores its value;
// what ZDEdits and the pages call on it is checked as it is made, and a duty it lacks is named in a
// warning.
Item {
    id: core

    visible: false

    // The editor ZDEdits holds: the item the core is declared in.
    property Item editor: parent
    // The item whose keys are the edit's; the editor itself by default.
    property Item input: editor
    // The editor's text differs from what its row stores now.
    property bool differs: false
    // Where a refused text gives way when the keys go there (a table); everywhere when null. Where
    // they leave for outside it (another window), the text stays for the command that took them.
    property Item home: null
    // The edit is open while the editor is in sight, whoever holds the keys: only its own keys, a
    // press elsewhere, a command or its going out of sight end it.
    property bool whileInSight: false

    // The edit is open: the keys are in `input`, or a refused text is held without them.
    property bool open: false
    // The user changed the text during this edit (a key typed, a paste, a cut; for an editor with
    // no text input of its own, what the editor says): a text equal to its own row's value still
    // goes to the other rows selected. Cleared as the edit closes, is stored or is put back.
    property bool changedByUser: false
    // Text typed and not stored: the edit open, and the text differing from its row's value or
    // edited while other rows are selected with it (set by settle() alone).
    property bool typed: false
    // The keys are leaving `input`: a refused text does not take them back.
    property bool leaving: false
    // The row's value as the editor showed it last.
    property string shown

    // The keys left `input` and the edit ended, or stays held: the editor's own parts settle.
    signal left()
    // The editor goes out of sight or away; its edit ends next.
    signal away()

    // What ZDEdits and the pages call on an editor.
    readonly property var duties: ["take()", "restore()", "keepKeys()", "endEdit()",
                                   "typed", "rowsOf", "editRows", "parts"]

    readonly property bool focused: input !== null && input.activeFocus
    // The text input inside `input` whose textEdited tells a change made by the user from one made
    // by the editor (a row's value shown, a list's choice put in); null where there is none.
    property Item textInput: null

    function findTextInput(item, depth) {
        if (!item)
            return null
        if (item instanceof TextInput)
            return item
        if (depth <= 0)
            return null
        for (let i = 0; i < item.children.length; ++i) {
            const found = findTextInput(item.children[i], depth - 1)
            if (found)
                return found
        }
        return null
    }
    readonly property bool inSight: editor !== null && editor.visible

    // A row's value shown anew goes into the editor unless a text is typed over what it showed.
    function follows(text) {
        return !open || text === shown
    }

    // Ends the edit as Return does; false, with the keys kept, for a refused text.
    function end() {
        return ZDEdits.finish(editor, true)
    }

    // A refused text takes the keys back, unless they are leaving for the command that took them.
    function keepKeys() {
        if (!leaving)
            input.forceActiveFocus()
    }

    // Whether the keys went outside home (or out of the window).
    function leftHome() {
        if (!home)
            return false
        for (let item = editor.Window.activeFocusItem; item; item = item.parent) {
            if (item === home)
                return false
        }
        return true
    }

    // Whether the keys went into one of the editor's own parts (an open list).
    function inParts() {
        for (let item = editor.Window.activeFocusItem; item; item = item.parent) {
            if (editor.parts.indexOf(item) >= 0)
                return true
        }
        return false
    }

    function begin() {
        if (!textInput)
            textInput = findTextInput(input, 4)
        open = true
    }

    // Out of sight or going: what was typed is stored, or refused with a word.
    function gone() {
        if (!editor)
            return
        away()
        ZDEdits.gone(editor)
        open = false
    }

    onFocusedChanged: {
        if (whileInSight)
            return
        if (focused) {
            begin()
            return
        }
        if (typed && !inParts()) {
            leaving = true
            const keep = leftHome()
            const held = !ZDEdits.finish(editor, keep) && keep
            leaving = false
            open = held
        } else {
            open = false
        }
        left()
    }
    onInSightChanged: {
        if (!inSight)
            gone()
        else if (focused || whileInSight)
            begin()
    }
    // A held text given way (put back, or its row now showing it) closes the edit.
    function settle() {
        const now = open && (differs || (changedByUser && ZDEdits.editsOthers(editor)))
        if (now === typed)
            return
        typed = now
        if (!now && !focused && !whileInSight)
            open = false
    }
    onOpenChanged: {
        if (!open)
            changedByUser = false
        settle()
    }
    onDiffersChanged: settle()
    onChangedByUserChanged: settle()
    Connections {
        target: core.textInput
        function onTextEdited() {
            if (core.open)
                core.changedByUser = true
        }
    }
    onTypedChanged: ZDEdits.track(editor, typed)
    Component.onDestruction: gone()

    Component.onCompleted: {
        if (!editor)
            return
        const missing = duties.filter(duty => duty.endsWith("()")
                                      ? typeof editor[duty.slice(0, -2)] !== "function" : !(duty in editor))
        if (missing.length > 0)
            console.warn("ZDEditor: " + editor + " lacks " + missing.join(", "))
        if (whileInSight && inSight)
            begin()
    }
}
