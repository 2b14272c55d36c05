import QtQuick 2.15
import QtQuick.Controls 1.4

// Laid over a data table (view, a TableView): Ctrl with the mouse wheel zooms it, and a right click
// on a selected row opens the row menu with the commands that actions allows (0x1 remove, 0x4 copy,
// 0x8 paste). opening is emitted first, so that the page brings actions up to date.
ZDTableMouse {
    id: root

    property Item view: null
    property int actions: 0

    signal opening()
    signal removeTriggered()
    signal copyTriggered()
    signal pasteTriggered()

    anchors.fill: view
    onLeftPressed: view.noteKeysAtPress()
    onZoomRequested: view.zoom(up)
    onContextRequested: {
        const row = view.rowAt(x, y)
        opening()
        if (row >= 0 && view.selection.contains(row) && actions !== 0)
            menu.popup()
    }

    ZDLanguageWatch { id: lang }


    Menu {
        id: menu
        MenuItem {
            text: qsTrId("Rimuovi") + lang.empty()
            iconSource: ZDTheme.resource("cancel.png")
            visible: (root.actions & 0x1) !== 0
            onTriggered: root.removeTriggered()
        }
        MenuItem {
            text: qsTrId("Copy") + lang.empty()
            iconSource: ZDTheme.resource("copy.png")
            visible: (root.actions & 0x4) !== 0
            onTriggered: root.copyTriggered()
        }
        MenuItem {
            text: qsTrId("Paste") + lang.empty()
            iconSource: ZDTheme.resource("paste.png")
            visible: (root.actions & 0x8) !== 0
            onTriggered: root.pasteTriggered()
        }
    }
}
