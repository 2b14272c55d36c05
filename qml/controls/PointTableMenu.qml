import QtQuick 2.15
import QtQuick.Controls 1.4

// The row menu of the point table (PointsTreeView): Remove, Copy, Paste and Paste special, each
// enabled by the table's menu bits (1 remove, 4 paste); Copy names and copies the row the menu was
// opened on, whichever rows are selected (the paste then goes onto each selected row).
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
        text: qsTrId("COPY_ROW").replace("%1", menu.table !== null ? menu.table.menuRowText : "") + lang.empty()
        iconSource: ZDTheme.resource("copy.png")
        enabled: menu.table !== null && menu.table.menuRowCopies
        onTriggered: {
            const index = menu.table.menuIndex
            ZDEdits.command(() => menu.table.copyRow(index))
        }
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
