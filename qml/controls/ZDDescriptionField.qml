import QtQuick 2.15

// The one editor of a description: at most `limit` characters, by default from space to tilde and
// from U+00A1 to U+00FF. While it has the focus it shows how many characters it holds; a character
// typed or pasted past the limit is refused in sight: the count and the border turn to the warning
// colour until the next edit that fits. It shows storedText until the user edits it; committed
// reports the text when the edit finishes (Return, Enter, the focus leaving, or a command of the
// window that ends the edit first: see ZDEdits).
CTextField {
    id: root

    property string storedText
    readonly property int limit: 32
    // The last key or paste went past the limit and was refused.
    property bool refused: false
    // The text as the field got the focus or last finished an edit: what it stores.
    property string finishedText
    property bool editing: false
    // Text typed and not finished yet.
    readonly property bool typed: editing && text !== finishedText

    signal committed(string text)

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
    onActiveFocusChanged: {
        if (activeFocus)
            finishedText = text
        else
            refused = false
        editing = activeFocus
    }
    onStoredTextChanged: {
        if (!activeFocus)
            text = storedText
    }
    onEditingFinished: {
        finishedText = text
        committed(text)
    }
    onTypedChanged: ZDEdits.track(root, typed)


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
