import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Window 2.15

// The themed table of the data pages: extended selection, the selected rows as a list, the row
// height zoomed by steps (baseRowHeight × the factor, between 24 and 72), the selection of one
// row from elsewhere, Escape to clear the selection, and none kept for the next plant. The keys: Tab
// gives the table the keys, the arrows move and select the rows, Return or F2 takes the current
// row's first editor (a page that gives Return a meaning of its own keeps it), and Tab goes on from
// editor to editor. A press on a row outside its editors (its number) leaves the keys with the
// editor that held them as the press began, else gives them to the table, never to an editor of the
// row made current that held them before: Ctrl+A then selects the text of the box drawn focused or
// every row, alike early and late in a session. Shift+Up and Shift+Down extend the selection from
// the row last made current without Shift, as the point table does, whether Shift stays held
// between the keys or is pressed for each.
TableView {
    id: table

    property real baseRowHeight: 36
    property real rowHeight: baseRowHeight
    property real zoomFactor: 1

    // The model's role that names the element a row shows (a group's number), for tables whose
    // rows may stand for other elements after a change (the groups of a tab); empty: rows that
    // always show the same element, named by their row.
    property string elementRole: ""

    // The item that held the keys as the press now on a row began; the area laid over the table,
    // which sees the press first, notes it (noteKeysAtPress).
    property Item keysAtPress: null
    // The row the selection extends from with Shift and the arrows; -1 none.
    property int anchorRow: -1
    property bool extending: false

    // A zoom step was applied; step is the factor it changed by (the limit may shorten it).
    signal zoomed(real step)

    function noteKeysAtPress() {
        keysAtPress = Window.activeFocusItem
    }

    // After the table's own press on a row: the keys stay where they were as it began, or go to
    // the table itself rather than to whatever the current row kept focus on.
    function keysAfterPress() {
        const held = keysAtPress
        keysAtPress = null
        const now = Window.activeFocusItem
        if (now === held)
            return
        let inList = now
        while (inList && inList !== __listView)
            inList = inList.parent
        if (!inList)
            return
        for (let f = now; f && f !== __listView; f = f.parent)
            f.focus = false
        __listView.forceActiveFocus()
    }

    // Shift with an arrow: the current row moves by step and the selection spans from the anchor
    // row to it. Without Shift the table's own keys move the row.
    function extendBy(event, step) {
        if (!(event.modifiers & Qt.ShiftModifier)) {
            event.accepted = false
            return
        }
        event.accepted = true
        const to = currentRow + step
        if (rowCount === 0 || to < 0 || to >= rowCount)
            return
        if (anchorRow < 0 || anchorRow >= rowCount)
            anchorRow = Math.max(0, currentRow)
        extending = true
        currentRow = to
        extending = false
        selection.clear()
        selection.select(Math.min(anchorRow, to), Math.max(anchorRow, to))
        positionViewAtRow(to, ListView.Contain)
    }

    // The element of the row at the table's point (x, y); "" where no row is.
    function elementAt(x, y) {
        const row = rowAt(x, y)
        if (row < 0 || !model)
            return ""
        if (elementRole === "")
            return String(row)
        return String(model.data(model.index(row, 0), model.role(elementRole)))
    }

    // The columns keep their order from the left in a mirrored window, as the point table's do:
    // the table opens on its first columns.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // The selected rows in the order of the selection.
    function selectedRows() {
        const rows = []
        selection.forEach(function(row) { rows.push(row) })
        return rows
    }

    // Only this row selected and current, scrolled into the centre.
    function selectOnly(row) {
        selection.clear()
        if (row < 0 || row >= rowCount)
            return
        currentRow = row
        selection.select(row)
        positionViewAtRow(row, ListView.Center)
    }

    // A press on row as the table's own press handles it: Ctrl adds or removes the row, Shift
    // extends the selection from the current row, else the row alone; the row becomes current.
    function pressRow(row, modifiers) {
        if (row < 0 || row >= rowCount)
            return
        if ((modifiers & Qt.ShiftModifier) && currentRow >= 0)
            selection.select(currentRow, row)
        else if (modifiers & Qt.ControlModifier)
            selection.contains(row) ? selection.deselect(row) : selection.select(row)
        else {
            selection.clear()
            selection.select(row)
        }
        currentRow = row
    }

    // Up by 1.2 or down by 0.8; at a limit the factor becomes the limit's.
    function zoom(up) {
        const old = zoomFactor
        let factor = old * (up ? 1.2 : 0.8)
        if (baseRowHeight * factor < 24)
            factor = 24 / baseRowHeight
        else if (baseRowHeight * factor > 72)
            factor = 72 / baseRowHeight
        zoomFactor = factor
        rowHeight = baseRowHeight * factor
        zoomed(factor / old)
    }

    selectionMode: SelectionMode.ExtendedSelection
    frameVisible: false
    backgroundVisible: false
    alternatingRowColors: false

    // The editors of the current row that take the keys, from the first column.
    function rowEditors() {
        const editors = []
        const collect = function(item) {
            for (let i = 0; item && i < item.children.length; ++i) {
                const c = item.children[i]
                if (!c.visible || !c.enabled)
                    continue
                if (c.activeFocusOnTab)
                    editors.push(c)
                else
                    collect(c)
            }
        }
        collect(__listView.currentItem)
        editors.sort(function(a, b) { return a.mapToItem(table, 0, 0).x - b.mapToItem(table, 0, 0).x })
        return editors
    }

    // Whether the rows hold the keys (the list or its current row), not an editor of a cell.
    function rowsHoldKeys() {
        let f = Window.activeFocusItem
        if (f === __mouseArea)
            return true
        for (; f && f !== __listView; f = f.parent) {
            if (f.activeFocusOnTab)
                return false
        }
        return f === __listView
    }

    // The keys from the rows to the first editor of the current row, where the row is selected;
    // whether one took them.
    function enterRow() {
        if (!rowsHoldKeys() || currentRow < 0 || !selection.contains(currentRow))
            return false
        const editors = rowEditors()
        if (editors.length === 0)
            return false
        editors[0].forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // Given the keys itself (Tab), the table hands them to its rows, which move by the arrows.
    onActiveFocusChanged: {
        if (activeFocus && Window.activeFocusItem === table)
            __listView.forceActiveFocus(Qt.TabFocusReason)
    }

    Keys.onEscapePressed: selection.clear()
    // The rows' keys reach the table's own before a page's handler of the table's keys.
    Keys.forwardTo: [rowKeys]

    // Whether Return on the rows takes the current row's first editor; a page that gives Return a
    // meaning of its own on the rows clears it.
    property bool returnEntersRow: true

    Item {
        id: rowKeys
        Keys.onPressed: {
            const plain = !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier))
            if (plain && (event.key === Qt.Key_F2
                          || (table.returnEntersRow && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter))))
                event.accepted = table.enterRow()
        }
    }

    // A selection ends with its plant: another plant opened or made shows no row selected and none
    // current (the rows' editors close with it).
    ZDPlantWatch {
        onNewPlant: {
            table.selection.clear()
            table.currentRow = -1
        }
    }

    Keys.onUpPressed: extendBy(event, -1)
    Keys.onDownPressed: extendBy(event, 1)
    onCurrentRowChanged: {
        if (!extending)
            anchorRow = currentRow
    }

    Connections {
        target: table.__mouseArea
        function onPressed() { table.keysAfterPress() }
    }

    // Rows are made when they come into view, never ahead of it: a row the list makes ahead is
    // made in steps between frames, and a model reset (every rebuild of the plant's lists) in the
    // middle of those steps leaves the half-made row reporting errors.
    Binding {
        target: table.__listView
        property: "cacheBuffer"
        value: 0
    }

    style: TableViewStyle {
        backgroundColor: "transparent"
        alternateBackgroundColor: "transparent"
        textColor: ZDTheme.editTextColor
        highlightedTextColor: ZDTheme.editTextColorSelected
        transientScrollBars: false
        scrollBarBackground: Rectangle {
            implicitWidth: 12
            implicitHeight: 12
            color: "transparent"
        }
        handle: Item {
            implicitWidth: 12
            implicitHeight: 12
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 4
                color: ZDTheme.boxBorderColor
                opacity: 0.7
            }
        }
        incrementControl: Item {}
        decrementControl: Item {}
        headerDelegate: Rectangle {
            height: 30
            color: ZDTheme.boxFillColor
            border.color: ZDTheme.boxBorderColor

            Text {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                verticalAlignment: Text.AlignVCenter
                // A title the column leaves at the start stands at the side the language is
                // read from.
                horizontalAlignment: styleData.textAlignment === Text.AlignLeft
                                     && Qt.application.layoutDirection === Qt.RightToLeft
                                     ? Text.AlignRight : styleData.textAlignment
                text: styleData.value
                elide: Text.ElideRight
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeCell
                font.bold: true
            }
        }
    }

    rowDelegate: Item {
        height: table.rowHeight
        Rectangle {
            anchors.fill: parent
            color: styleData.selected ? ZDTheme.boxBorderColor : (styleData.alternate ? ZDTheme.boxFillColor : "transparent")
            opacity: styleData.selected ? 0.4 : 0.35
        }
        // The current row while the rows have the keys.
        Rectangle {
            objectName: "focusFrame"
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: styleData.selected ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
            visible: table.rowsFocused && styleData.row === table.currentRow
        }
    }

    // The rows have the keys (not an editor of a cell); with no current row the table is framed.
    readonly property bool rowsFocused: activeFocus && Window.activeFocusItem !== null && rowsHoldKeys()
    Rectangle {
        objectName: "tableFocusFrame"
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: ZDTheme.editTextColor
        visible: table.rowsFocused && table.currentRow < 0
    }

}
