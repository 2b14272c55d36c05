import QtQuick 2.15
import QtQuick.Window 2.15

// The window's one guard of an open edit: over everything the window draws, it sees each press
// (any button) before the item under it. A press anywhere but on the editor that holds typed text
// (and its own parts) ends that edit first, as Return would: stored on its own rows, the press goes
// on to its item; refused, the press stops here and the information bar says why (ZDEdits). So no
// page's mouse area, tab, row menu, tree arrow, check box or switch acts past an open edit. The
// wheel and hover pass untouched, and so does a press on a scroll bar.
MouseArea {
    id: guard
    objectName: "editGuard"

    parent: Window.contentItem
    anchors.fill: parent
    z: 1000000
    acceptedButtons: Qt.AllButtons

    // Set by the program, whose window asks allow() before it delivers a press (so that the press
    // finds the rows an edit stored as it began has remade); the mouse area then stands aside.
    property bool filtered: false
    enabled: !filtered

    // Whether a press of `button` at the window point (x, y) goes on to the items there.
    function allow(x, y, button) {
        return ZDEdits.pressAllowed(parent, x, y, guard, button)
    }

    // The guard spans the window from its corner: the press's point is the window's.
    onPressed: mouse.accepted = !allow(mouse.x, mouse.y, mouse.button)
    onDoubleClicked: mouse.accepted = !allow(mouse.x, mouse.y, mouse.button)
}
