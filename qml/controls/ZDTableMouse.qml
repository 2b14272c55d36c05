import QtQuick 2.15

// Laid over a table: Ctrl with the mouse wheel asks for a zoom step (other turns of the wheel
// scroll the table) and a right click reports where it was; a left press is reported where it
// was and passes on to what lies below.
MouseArea {
    // A left press goes on to what lies below (a cell, the view's scroll bars): the window's guard
    // of an open edit looks through this area to the item that keeps the press (ZDEdits).
    readonly property bool passesLeftPress: true

    signal zoomRequested(bool up)
    signal contextRequested(real x, real y)
    signal leftPressed(real x, real y)

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    onPressed: {
        if (mouse.button === Qt.LeftButton) {
            mouse.accepted = false
            leftPressed(mouse.x, mouse.y)
        }
    }
    onWheel: {
        if ((wheel.modifiers & Qt.ControlModifier) && wheel.angleDelta.y !== 0)
            zoomRequested(wheel.angleDelta.y > 0)
        else
            wheel.accepted = false
    }
    onClicked: contextRequested(mouse.x, mouse.y)
}
