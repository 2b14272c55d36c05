import QtQuick 2.15

// The one editor of a description: at most `limit` characters, by default from space to tilde and
// from U+00A1 to U+00FF. While it has the focus it shows how many characters it holds; a character
// typed or pasted past the limit is refused in sight: the count and the border turn to the warning
// colour until the next edit that fits. It shows storedText, the row's value, and follows it while
// nothing is typed; a text typed stays whatever the row shows meanwhile. Escape puts storedText
// back. committed reports the text when the edit ends, whatever ends it (Return, Enter, the focus
// leaving, the field going out of sight or away, a press elsewhere in the window or a command: see
// ZDEdits), with the rows selected as the text turned pending (no press or command changes the
// selection before it ends the edit), never those of the moment the field took the keys; a text
// equal to the field's own row's value is reported too once the user edited it while other rows
// are selected, for those rows whose value differs. A description is never refused.
CTextField {
    id: root

    property string storedText
    readonly property int limit: 32
    // The last key or paste went past the limit and was refused.
    property bool refused: false
    readonly property alias typed: edit.typed
    // The rows the field edits (a page's selection), asked as the text turns pending; null for a
    // field of one object.
    property var rowsOf: null
    property var editRows: null
    readonly property var parts: []

    signal committed(string text, var rows)

    // The edit protocol's calls (ZDEdits).
    function take() {
        edit.changedByUser = false
        committed(text, editRows)
        return ""
    }
    function restore() {
        edit.changedByUser = false
        edit.shown = storedText
        text = storedText
    }
    function keepKeys() {
        edit.keepKeys()
    }
    // Finishes the edit as Return does.
    function endEdit() {
        return edit.end()
    }

    // The edit protocol's side: the edit begins as the field takes the keys and ends once as they
    // leave (stored; then the field shows what its rows hold), or as the field goes out of sight or
    // away; what follows (the row's context gone) finds nothing typed.
    ZDEditor {
        id: edit
        differs: root.text !== root.storedText
        onLeft: {
            root.refused = false
            root.restore()
        }
    }

    // Whether inserting `added` characters in place of the selection would go past the limit.
    function wouldOverflow(added) {
        return length - Math.abs(selectionEnd - selectionStart) + added > limit
    }

    // A paste past the limit leaves the text as it was rather than cutting what is pasted.
    function pasteWhole() {
        const before = text
        const cursor = cursorPosition
        maximumLength = 32767
        paste()
        const tooLong = length > limit
        if (tooLong) {
            text = before
            cursorPosition = cursor
        }
        maximumLength = limit
        // After the text went back, which counts as an edit that fits.
        refused = tooLong
        // A text pasted over the same text is the user's edit too (textEdited tells only a change).
        if (!tooLong && edit.open)
            edit.changedByUser = true
    }

    maximumLength: limit
    validator: RegExpValidator { regExp: /[\x20-\x7E\xA1-\xFF]*/ }
    trailingRoom: activeFocus ? count.implicitWidth + 6 : 0
    warning: refused

    Component.onCompleted: restore()
    Keys.onPressed: {
        if (event.matches(StandardKey.Paste)) {
            pasteWhole()
            event.accepted = true
        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            // Tab ends the edit as Return does, also where no cell follows; the parents move the
            // focus on.
            endEdit()
        } else if (event.text.length > 0 && event.text.charCodeAt(0) >= 0x20 && event.text.charCodeAt(0) !== 0x7F
                   && (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) === 0) {
            refused = wouldOverflow(event.text.length)
        }
    }
    onTextChanged: {
        if (length < limit)
            refused = false
    }
    Keys.onEscapePressed: {
        if (text !== storedText || typed) {
            restore()
            selectAll()
        } else {
            event.accepted = false
        }
    }
    // The row's value changed: shown unless a text is typed over it.
    onStoredTextChanged: {
        if (edit.follows(text))
            text = storedText
        edit.shown = storedText
    }
    onEditingFinished: edit.end()


    Text {
        id: count
        objectName: "descriptionCount"
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        visible: root.activeFocus
        text: root.length + "/" + root.limit
        color: root.refused ? ZDTheme.warningTextColor : ZDTheme.placeholderTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSizeSmall
    }
}
