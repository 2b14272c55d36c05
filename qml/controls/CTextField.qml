import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The themed text field of the tables; selectStart, selectEnd and curPos follow the selection and
// the cursor. trailingRoom keeps room after the text for a mark of the field's own; warning draws
// the border in the theme's warning colour. In a language read from right to left the field is
// mirrored wherever it stands (also in a table, which keeps its columns from the left): its text,
// whatever its script, starts at the right and the room after it lies at the left, from the moment
// the language changes. A text wider than the field shows its start while the field is not edited.
TextField {
    id: root

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    // Set, not left to the text's script, so that it is mirrored with the field.
    horizontalAlignment: TextInput.AlignLeft

    property int selectStart: 0
    property int selectEnd: 0
    property int curPos: 0
    property int trailingRoom: 0
    property bool warning: false

    onSelectionStartChanged: selectStart = selectionStart
    onSelectionEndChanged: selectEnd = selectionEnd
    onCursorPositionChanged: curPos = cursorPosition

    // The text laid out again for the new side, once the field's parts have taken it: a set
    // alignment alone keeps the old layout until the next edit.
    function layOutForSide() {
        horizontalAlignment = TextInput.AlignRight
        horizontalAlignment = TextInput.AlignLeft
    }
    LayoutMirroring.onEnabledChanged: Qt.callLater(layOutForSide)

    // The whole text selected with the cursor at its start, which keeps the start in sight.
    function selectWhole() {
        select(length, 0)
    }

    // The view follows the cursor: at the start, the text is cut at its end.
    onTextChanged: {
        if (!activeFocus)
            cursorPosition = 0
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            cursorPosition = 0
    }

    font.family: ZDTheme.fontFamily
    font.pixelSize: ZDTheme.fontSize


    style: TextFieldStyle {
        textColor: ZDTheme.editTextColor
        placeholderTextColor: ZDTheme.placeholderTextColor
        selectionColor: ZDTheme.editTextColor
        selectedTextColor: ZDTheme.editTextColorSelected
        padding.right: Math.round(control.__contentHeight / 3) + control.trailingRoom
        background: Rectangle {
            implicitWidth: 120
            implicitHeight: 26
            radius: 3
            color: ZDTheme.boxFillColor
            border.color: control.warning ? ZDTheme.warningTextColor : ZDTheme.boxBorderColor
            border.width: control.activeFocus || control.warning ? 2 : 1
        }
    }
}
