import QtQuick 2.15
import "../controls"

// The table cell of a stored CBE text: the text, or the translated "undefined" when there is
// none. As a table's item delegate it takes the value and the selection from styleData. Unless
// ignoreMouseEvent is cleared it neither reacts to the mouse nor shows a tool tip; a click on an
// enabled cell emits cbeClicked with the stored text.
Item {
    id: root

    property bool enableStat: true
    property bool ignoreMouseEvent: true
    property string toolTipText
    property int textMargin: 6
    // The pixel size of the text: that of the other cells of the table.
    property int textSize: ZDTheme.fontSize
    property var cellValue: typeof styleData === "undefined" ? "" : styleData.value
    property bool selected: typeof styleData === "undefined" ? false : styleData.selected
    readonly property string storedText: cellValue === undefined || cellValue === null ? "" : String(cellValue)

    signal cbeClicked(string cbe)

    ZDLanguageWatch { id: watch }

    Text {
        objectName: "cellText"
        anchors.fill: parent
        anchors.leftMargin: root.textMargin
        anchors.rightMargin: root.textMargin
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.storedText !== "" ? root.storedText : qsTrId("CBE_UNDEFINED") + watch.empty()
        // The tables draw their selected row as a translucent band: the cell's usual text
        // colour stays readable on it (the selected-text colour is for a full highlight).
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
    }

    MouseArea {
        anchors.fill: parent
        enabled: !root.ignoreMouseEvent && root.enableStat
        onClicked: root.cbeClicked(root.storedText)
    }

    ZDToolTipHandler {
        enabled: !root.ignoreMouseEvent
        locToolTipText: root.toolTipText
        enablePointing: root.enableStat
    }
}
