import QtQuick 2.15

// The text of a point-table cell, dimmed for a row whose point is not valid; its size follows
// the table's row height. Every row's text starts at the side the language is read from, whatever
// the script of the text (a type's name, the "none" of an empty row).
Text {
    property Item table: null
    readonly property bool rowValid: table !== null && typeof model !== "undefined" && table.validRow(model)

    horizontalAlignment: Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
    leftPadding: 6
    rightPadding: 4
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    opacity: rowValid ? 1 : 0.4
    color: table ? ZDTheme.editTextColor : "white"
    font.family: table ? ZDTheme.fontFamily : ""
    font.pixelSize: table ? table.textSize : 13
}
