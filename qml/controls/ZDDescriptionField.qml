import QtQuick 2.15

// The description editor of a table row: at most 32 characters from space to tilde and from
// U+00A1 to U+00FF. It shows storedText until the user edits it; committed reports the text when
// the edit finishes (Return, Enter or the focus leaving).
CTextField {
    id: root

    property string storedText

    signal committed(string text)

    text: storedText
    maximumLength: 32
    validator: RegExpValidator { regExp: /[\x20-\x7E\xA1-\xFF]*/ }

    onStoredTextChanged: {
        if (!activeFocus)
            text = storedText
    }
    onEditingFinished: committed(text)
}
