import QtQuick 2.15

// The one editor of a description: at most `limit` characters, by default from space to tilde and
// from U+00A1 to U+00FF. While it has the focus it shows how many characters it holds; a character
// typed or pasted past the limit is refused in sight: the count and the border turn to the warning
// colour until the next edit that fits. It shows storedText until the user edits it; Escape puts
// storedText back. committed reports the text when the edit ends, whatever ends it (Return, Enter,
// the focus leaving for another row, a tab or another window, the field going out of sight, or a
// command of the window: see ZDEdits), with the rows the edit was opened on: rowsOf() as the field
// took the focus, so that the text is stored on its own rows and never on those selected when the
// edit ends.
CTextField {
    id: root

    property string storedText
    readonly property int limit: 32
    // The last key or paste went past the limit and was refused.
    property bool refused: false
    property bool editing: false
    // Text typed that its rows do not store.
    readonly property bool typed: editing && text !== storedText
    // The rows the field edits (a page's selection), asked as the edit begins; null for a field of
    // one object.
    property var rowsOf: null
    property var editRows: null

    signal committed(string text, var rows)

    // Finishes the edit as Return does; a description is never refused.
    function endEdit() {
        if (typed)
            editingFinished()
        return true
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
    }

    text: storedText
    maximumLength: limit
    validator: RegExpValidator { regExp: /[\x20-\x7E\xA1-\xFF]*/ }
    trailingRoom: activeFocus ? count.implicitWidth + 6 : 0
    warning: refused

    Keys.onPressed: {
        if (event.matches(StandardKey.Paste)) {
            pasteWhole()
            event.accepted = true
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
        if (text !== storedText) {
            text = storedText
            selectAll()
        } else {
            event.accepted = false
        }
    }
    onActiveFocusChanged: {
        if (activeFocus) {
            editRows = rowsOf ? rowsOf() : null
            editing = true
        } else {
            refused = false
            // Stored as the focus leaves; then the field shows what its rows hold.
            endEdit()
            editing = false
            text = storedText
        }
    }
    onStoredTextChanged: {
        if (!activeFocus)
            text = storedText
    }
    onEditingFinished: {
        if (text !== storedText)
            committed(text, editRows)
    }
    onTypedChanged: ZDEdits.track(root, typed)
    // Out of sight or gone with its row: the edit ends as the focus leaving would end it.
    onVisibleChanged: {
        if (!visible)
            endEdit()
    }
    Component.onDestruction: endEdit()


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
