import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The themed text field of the tables; selectStart, selectEnd and curPos follow the selection and
// the cursor.
TextField {
    id: root

    property int selectStart: 0
    property int selectEnd: 0
    property int curPos: 0

    onSelectionStartChanged: selectStart = selectionStart
    onSelectionEndChanged: selectEnd = selectionEnd
    onCursorPositionChanged: curPos = cursorPosition

    font.family: theme.fontFamily
    font.pixelSize: theme.fontSize

    ZDTheme { id: theme }

    style: TextFieldStyle {
        textColor: theme.editTextColor
        placeholderTextColor: theme.placeholderTextColor
        selectionColor: theme.editTextColor
        selectedTextColor: theme.editTextColorSelected
        background: Rectangle {
            implicitWidth: 120
            implicitHeight: 26
            radius: 3
            color: theme.boxFillColor
            border.color: theme.boxBorderColor
            border.width: control.activeFocus ? 2 : 1
        }
    }
}
