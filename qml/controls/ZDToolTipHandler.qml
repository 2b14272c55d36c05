import QtQuick 2.15

// Hover area over a control: while the pointer is inside, the window shows its one tool tip with
// locToolTipText (asked through ZDToolTips). Clicks pass through to the control.
MouseArea {
    id: root

    property string locToolTipText
    property bool leftAlign: true
    // The pointing-hand cursor over the control.
    property bool enablePointing: true

    function mouseEntered() {
        if (locToolTipText !== "")
            ZDToolTips.requested(locToolTipText, true, leftAlign)
    }

    function mouseExited() {
        ZDToolTips.requested("", false, leftAlign)
    }

    function isHovered() {
        return containsMouse
    }

    // A new text is shown at once while the pointer is inside.
    function updateText(text) {
        locToolTipText = text
        if (containsMouse)
            mouseEntered()
    }

    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    cursorShape: enablePointing ? Qt.PointingHandCursor : Qt.ArrowCursor
    onEntered: mouseEntered()
    onExited: mouseExited()
}
