import QtQuick 2.15
import QtQuick.Controls 1.4

// The row menu of the point table (PointsTreeView): Remove, Copy, Paste and Paste special, each
// enabled by the table's menu bits (1 remove, 2 copy, 4 paste).
Menu {
    id: menu

    property Item table: null
    readonly property ZDLanguageWatch lang: ZDLanguageWatch {}

    MenuItem {
        text: qsTrId("Rimuovi") + lang.empty()
        iconSource: ZDTheme.resource("cancel.png")
        enabled: menu.table !== null && (menu.table.menuBitmask & 1) !== 0
        onTriggered: ZDEdits.command(() => menu.table.remove())
    }
    MenuItem {
        text: qsTrId("Copy") + lang.empty()
        iconSource: ZDTheme.resource("copy.png")
        enabled: menu.table !== null && (menu.table.menuBitmask & 2) !== 0
        onTriggered: ZDEdits.command(() => menu.table.copy())
    }
    MenuItem {
        text: qsTrId("Paste") + lang.empty()
        iconSource: ZDTheme.resource("paste.png")
        enabled: menu.table !== null && (menu.table.menuBitmask & 4) !== 0
        onTriggered: ZDEdits.command(() => menu.table.paste())
    }
    MenuItem {
        text: qsTrId("PasteSpecial") + lang.empty()
        enabled: menu.table !== null && (menu.table.menuBitmask & 4) !== 0
        onTriggered: ZDEdits.command(() => menu.table.pasteSpecial())
    }
}
