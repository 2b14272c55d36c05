import QtQuick 2.15

// A count cell of a table: the value as the model formats it, right-aligned in a fixed family so
// that the digits line up. As a table's item delegate it takes the value from styleData.
Text {
    property var cellValue: typeof styleData === "undefined" ? "" : styleData.value

    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignRight
    rightPadding: 12
    text: cellValue !== undefined && cellValue !== null ? cellValue : ""
    color: ZDTheme.editTextColor
    font.family: "monospace"
    font.pixelSize: ZDTheme.fontSize
}
