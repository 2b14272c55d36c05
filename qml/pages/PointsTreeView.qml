import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQml.Models 2.15
import QtQuick.Window 2.15
import "../controls"

// The point table of the loop page over one point model: a row per address, child rows for the
// channels, editors in the cells of the selected rows acting on the whole selection, the type
// drop-down, Remove / Copy / Paste / Paste special from the menu or the keys, and the rows
// zoomed with Ctrl and the wheel. pointType: 1 detectors, 2 modules, 3 both (mixed).
Item {
    id: root

    // The table keeps its columns' order from the left in a mirrored window, as the plant tree
    // does: the view draws its branch marks only so, and opens on its first columns.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    property QtObject sensorModelData: null
    property int pointType: 1
    property bool advanceLoopType: true
    property real rowHeight: 36
    property real scaleFactor: 1
    // The row copied last (a model index); 0 while none.
    property var indexForCopy: 0
    property int copyPasteFilter: 0
    // 1 erase, 2 copy, 4 paste.
    property int menuBitmask: 0
    // The row the menu was opened on (a model index), which its Copy copies, the text of its
    // number cell, which the menu names, and whether it may be copied; set as the menu opens.
    property var menuIndex: 0
    property string menuRowText: ""
    property bool menuRowCopies: false
    property bool altOn: false
    property bool ctrlOn: false
    // The page shows this table (also while the CBE editing box covers it for a moment).
    property bool rowsWanted: true
    // Rows made ahead while the table is out of sight: it takes its model and is this many rows
    // high; 0 none. The view keeps the rows it made and reuses them when the table shows.
    property int rowsAhead: 0
    // Whether the rows made ahead fill the whole table, or the model has no more rows. The model
    // is asked itself: the view's count can lag behind a model just given to it.
    readonly property bool rowsAheadDone: (rowsAhead + 1) * rowHeight >= height
        || rowsAhead > (sensorModelData ? sensorModelData.rowCount() : 0)
    // Rises with every change of the model's rows or values: the cells ask the model again.
    property int revision: 0
    // A row whose description or zone field takes the focus once shown (Return in the field).
    property int continueRow: -1
    property string continueEditor: ""
    readonly property bool editorOpen: dropDown.visible || zoneEditing
    property bool zoneEditing: false
    readonly property alias view: view
    readonly property alias selection: selectionModel
    readonly property alias dropDown: dropDown
    readonly property alias contextMenu: menu
    readonly property real textSize: Math.max(10, Math.round(rowHeight * ZDTheme.fontSize / 36))

    // The loop page shows the CBE editing box for the selection.
    signal showCBEEditBox(string cbe, bool direct, string selectedIndexes)
    // For the information bar.
    signal infoMessage(string message)
    signal infoCleared()

    function selectedIndexes() {
        return selectionModel.selectedIndexes
    }

    // The keys to the table itself, not to an editor of one of its cells.
    function focusTable() {
        // A cell's editor keeps the focus inside the list's scopes until it lets it go. Only a
        // holder inside the list lets go so: the type drop-down beside it keeps the focus of its
        // own parts (its tree's key handlers), and has its keys again when it opens next.
        let inList = root.Window.activeFocusItem
        while (inList && inList !== view.__listView)
            inList = inList.parent
        for (let f = inList ? root.Window.activeFocusItem : null; f && f !== view.__listView; f = f.parent)
            f.focus = false
        view.__listView.forceActiveFocus()
        // The current row hands the keys to the cell that last had them in it: they stay here.
        for (let f = root.Window.activeFocusItem; f && f !== view.__listView && f !== view.__listView.currentItem; f = f.parent)
            f.focus = false
    }

    // The cells of the current row that the keyboard reaches (PointCell), in column order.
    function tabStops() {
        const stops = []
        collectStops(view.__listView.currentItem, stops)
        stops.sort(function(a, b) { return a.cellColumn - b.cellColumn })
        return stops
    }

    function collectStops(item, stops) {
        if (!item)
            return
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.tabStop !== undefined) {
                if (c.tabStop && c.visible && c.width > 0)
                    stops.push(c)
            } else {
                collectStops(c, stops)
            }
        }
    }

    // Tab (forward) or Shift+Tab from the cell of column fromColumn (-1: before the first,
    // a large number: after the last) to the next cell of the row that offers an editor.
    function moveCellFocus(fromColumn, forward) {
        const stops = tabStops()
        let target = null
        for (let i = 0; i < stops.length; ++i) {
            const c = stops[i].cellColumn
            if (forward && c > fromColumn && target === null)
                target = stops[i]
            else if (!forward && c < fromColumn)
                target = stops[i]
        }
        if (target)
            target.enterCell()
        return target !== null
    }

    // Scrolls the table sideways so that cell is in sight.
    function revealCell(cell) {
        revealSpan(cell.mapToItem(view.flickableItem.contentItem, 0, 0).x, cell.width)
    }

    // Scrolls the table sideways so that the columns' stretch from x (of the rows) is in sight.
    function revealSpan(x, width) {
        const flick = view.flickableItem
        if (x < flick.contentX)
            flick.contentX = Math.max(0, x)
        else if (x + width > flick.contentX + flick.width)
            flick.contentX = Math.min(Math.max(0, flick.contentWidth - flick.width), x + width - flick.width)
    }

    // A press at (x, y) of the table on a row's cell brings the whole cell into sight.
    function revealCellAt(x, y) {
        const list = view.__listView
        const p = mapToItem(list, x, y)
        if (p.x < 0 || p.y < 0 || p.x >= list.width || p.y >= list.height || list.indexAt(p.x + list.contentX, p.y + list.contentY) < 0)
            return
        const at = mapToItem(list.contentItem, x, y).x
        let left = 0
        for (let i = 0; i < view.columnCount; ++i) {
            const column = view.getColumn(i)
            if (!column.visible)
                continue
            if (at < left + column.width) {
                revealSpan(left, column.width)
                return
            }
            left += column.width
        }
    }

    function rowsChanged() {
        revision++
        updateMenu()
    }

    function hasSelection() {
        return selectionModel.selectedIndexes.length > 0
    }

    // Whether the point of a row is configured, from the row's model data (a cell's `model`);
    // a binding reading it follows the row's changes.
    function validRow(rowModel) {
        return rowModel !== undefined && rowModel !== null && rowModel.isValid === true
    }

    // The answer of call(model, index) about the row of index; false for no model or no row.
    // Reading revision makes a binding ask again after every change of the rows.
    function ask(call, index) {
        const plain = rowIndex(index)
        return plain === null ? false : call(sensorModelData, plain)
    }

    // The plain index of a cell's row; null for no model or no row. A row the view keeps through
    // a change of the rows comes as a persistent index, which the model's queries do not take.
    function rowIndex(index) {
        if (revision < 0 || sensorModelData === null || index === undefined || index === null || !index.valid
                || index.model !== sensorModelData)
            return null
        try {
            return String(index).indexOf("QPersistentModelIndex") === 0
                ? sensorModelData.index(index.row, 0, index.parent) : index
        } catch (e) {
            // The row went in the middle of the change and its index can no longer be read: the
            // cell asks again afterwards.
            return null
        }
    }

    function isModuleRow(index) {
        return sensorModelData !== null && index !== undefined && index !== null && index.valid === true
            && sensorModelData.data(index, sensorModelData.role("sensorType")) === 2
    }

    function isDetectorRow(index) {
        return sensorModelData !== null && index !== undefined && index !== null && index.valid === true
            && sensorModelData.data(index, sensorModelData.role("sensorType")) === 1
    }

    function updateMenu() {
        let mask = 0
        if (sensorModelData && hasSelection()) {
            const sel = selectedIndexes()
            if (sensorModelData.canErase(sel))
                mask |= 1
            if (sensorModelData.canBeUsedForCopy(sel))
                mask |= 2
            if (indexForCopy !== 0 && indexForCopy.valid)
                mask |= 4
        }
        menuBitmask = mask
    }

    // Asks first when more than one of the rows holds data.
    function remove() {
        updateMenu()
        const indexes = selectedIndexes()
        if ((menuBitmask & 1) && sensorModelData.confirmRemove(sensorModelData.rowsHoldingData(indexes)))
            sensorModelData.resetSensor(indexes)
    }

    // Copy by the keys: the current row, the one the keys move.
    function copy() {
        copyRow(view.currentIndex)
    }

    // The row of index copied, the source of the next paste onto every selected row.
    function copyRow(index) {
        updateMenu()
        if (!sensorModelData || !index || !index.valid)
            return
        const row = sensorModelData.index(index.row, 0, index.parent)
        if (sensorModelData.canBeUsedForCopy([row])) {
            indexForCopy = row
            updateMenu()
        }
    }

    function paste() {
        updateMenu()
        if (menuBitmask & 4)
            sensorModelData.copy(indexForCopy, selectedIndexes())
    }

    // The selective paste dialog, made for this use, starting from the last filter.
    function pasteSpecial() {
        updateMenu()
        if (!(menuBitmask & 4))
            return null
        const dlg = pasteDialog.createObject(root, { filter: root.copyPasteFilter })
        dlg.show()
        return dlg
    }

    function applyFilter(filter) {
        copyPasteFilter = filter
        if (sensorModelData && indexForCopy !== 0 && indexForCopy.valid && hasSelection())
            sensorModelData.copySpecial(indexForCopy, selectedIndexes(), filter)
    }

    // Only this index selected and current, scrolled into view.
    function selectIndex(index) {
        if (!index || !index.valid)
            return
        const row = rowOf(view, index)
        if (row >= 0) {
            view.__listView.currentIndex = row
            view.__listView.positionViewAtIndex(row, ListView.Contain)
        }
        selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
    }

    // The flat row (channel rows counted) of a tree view that shows index; -1 when none.
    function rowOf(treeView, index) {
        const count = treeView.__listView.count
        for (let r = 0; r < count; ++r) {
            if (treeView.__model.mapRowToModelIndex(r) === index)
                return r
        }
        return -1
    }

    // The flat row of the view (channel rows counted) as an index.
    function indexAtRow(row) {
        return view.__model.mapRowToModelIndex(row)
    }

    function moveCurrentBy(steps) {
        const count = view.__listView.count
        if (count === 0)
            return
        const from = Math.max(0, view.__currentRow)
        const to = Math.max(0, Math.min(count - 1, from + steps))
        selectIndex(indexAtRow(to))
    }

    function escapePressed() {
        selectionModel.clear()
        dropDown.close()
        view.__listView.currentIndex = -1
        if (sensorModelData)
            selectionModel.setCurrentIndex(sensorModelData.index(-1, -1), ItemSelectionModel.NoUpdate)
        continueRow = -1
        continueEditor = ""
        zoneEditing = false
        focusTable()
    }

    function selectAllRows() {
        if (!sensorModelData)
            return
        const all = sensorModelData.selectAll(view.currentIndex)
        selectionModel.clear()
        for (let i = 0; i < all.length; ++i)
            selectionModel.select(all[i], ItemSelectionModel.Select)
    }

    // Ctrl and the wheel: forward by 1.2, backward by 0.8, the row height between 24 and 72.
    function zoom(up) {
        if (editorOpen)
            return
        let factor = scaleFactor * (up ? 1.2 : 0.8)
        if (36 * factor < 24)
            factor = 24 / 36
        else if (36 * factor > 72)
            factor = 72 / 36
        scaleFactor = factor
        rowHeight = 36 * factor
    }

    // Return in a description or zone field: the next row current and selected, its field open.
    function continueOnNextRow(flatRow, editor) {
        if (flatRow + 1 >= view.__listView.count)
            return
        continueRow = flatRow + 1
        continueEditor = editor
        selectIndex(indexAtRow(flatRow + 1))
    }

    // The type cell of a selected row asks for the drop-down below its rectangle.
    function openTypeSelection(cell, index) {
        if (!sensorModelData || !sensorModelData.canOpenTypeSelection(selectedIndexes(), index))
            return
        const p = cell.mapToItem(root, 0, 0)
        dropDown.openAt(p.x, p.y, cell.width, cell.height, String(sensorModelData.data(index, sensorModelData.role("hardwareType"))), index)
    }

    // The zone a text typed into a zone box names: a zone number of the list, the text of a row of
    // the list, or the name of exactly one zone (blanks around it and case aside); -1 for none.
    function zoneOfText(text) {
        const list = theAreaListMdl
        const rows = list ? list.rowCount() : 0
        const typed = String(text).trim()
        const number = parseInt(typed, 10)
        if (String(number) === typed)
            return number < rows ? number : -1
        const role = list ? list.role("areaDescription") : -1
        const name = typed.toLowerCase()
        let named = -1
        let names = 0
        for (let r = 0; r < rows; ++r) {
            const shown = String(list.data(list.index(r, 0), role))
            if (shown === text || shown === typed)
                return r
            // A zone's row reads "<number>: <name>".
            const prefix = r + ": "
            if (r > 0 && name !== "" && shown.indexOf(prefix) === 0
                    && shown.substring(prefix.length).trim().toLowerCase() === name) {
                named = r
                ++names
            }
        }
        return names === 1 ? named : -1
    }

    // What the information bar says of a text in a zone box that names no zone: what to type.
    function zoneRefusal(text) {
        const rows = theAreaListMdl ? theAreaListMdl.rowCount() : 0
        return qsTrId("POINT_ZONE_REFUSED").arg(String(text).trim()).arg(Math.max(0, rows - 1))
    }

    // A new plant: the drop-down offers the table's own kind of points first.
    function plantOpened() {
        dropDown.modulesShown = pointType === 2
    }

    function typeTreeFor(index) {
        if (!sensorModelData)
            return null
        const modules = pointType === 2 || (pointType === 3 && !isDetectorRow(index))
        return modules ? sensorModelData.getModuleTypeTreeModel() : sensorModelData.getSensorTypeTreeModel()
    }

    // The columns in their order, each with whether this table shows it: the mark on the mixed
    // table, then the columns of the fields its model's rows can offer.
    ZDColumnPlan {
        id: columnPlan
        view: root.view
        columns: [
            [pointColumns.indexColumn, true],
            [pointColumns.markColumn, root.pointType === 3],
            [pointColumns.iconColumn, true],
            [pointColumns.typeColumn, true]
        ].concat(pointColumns.fieldPlan(root.sensorModelData))
    }

    onSensorModelDataChanged: revision++

    ZDLanguageWatch { id: lang }
    // The language watch of the cells: one for the table rather than one for each cell.
    readonly property QtObject cellLang: lang

    ItemSelectionModel {
        id: selectionModel
        model: root.sensorModelData
        onSelectionChanged: root.updateMenu()
        onCurrentChanged: {
            dropDown.close()
            root.zoneEditing = false
            if (root.sensorModelData)
                root.sensorModelData.onCurrentIndexChanged(current)
        }
    }

    TreeView {
        id: view
        objectName: "pointTable"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.rowsWanted || root.rowsAhead <= 0 ? parent.height
                                                      : Math.min(parent.height, (root.rowsAhead + 1) * root.rowHeight)
        // Rows only while wanted: a table out of sight (the other tab, another page) would make
        // its rows anew on every change of loop.
        model: root.rowsWanted || root.rowsAhead > 0 ? root.sensorModelData : null
        selection: selectionModel
        selectionMode: SelectionMode.ExtendedSelection
        frameVisible: false
        backgroundVisible: false
        alternatingRowColors: false
        focus: true
        // A notch of the wheel moves the platform's lines a notch in rows, whatever their height
        // (the editors in the cells scroll the table by the same).
        __wheelAreaScrollSpeed: Qt.styleHints.wheelScrollLines * root.rowHeight

        // The point of the row at the view's point (x, y), by its address (and its channel's under
        // it): a filter may show another point in that row after a change.
        function elementAt(x, y) {
            const index = indexAt(x, y)
            if (!index.valid || !model)
                return ""
            const role = model.role("deviceIndex")
            const own = String(model.data(index, role))
            return index.parent.valid ? model.data(index.parent, role) + own : own
        }

        // Rows are made when they come into view: a row made ahead in steps between frames would
        // outlive a reset of the model in the middle of them.
        Binding {
            target: view.__listView
            property: "cacheBuffer"
            value: 0
        }

        Keys.onPressed: keys.pressed(event)
        Keys.onReleased: keys.released(event)

        style: TreeViewStyle {
            backgroundColor: "transparent"
            alternateBackgroundColor: "transparent"
            textColor: ZDTheme.editTextColor
            highlightedTextColor: ZDTheme.editTextColorSelected
            indentation: 14
            transientScrollBars: false
            scrollBarBackground: Rectangle { implicitWidth: 12; implicitHeight: 12; color: "transparent" }
            handle: Item {
                implicitWidth: 12
                implicitHeight: 12
                Rectangle { anchors.fill: parent; anchors.margins: 2; radius: 4; color: ZDTheme.boxBorderColor; opacity: 0.7 }
            }
            incrementControl: Item {}
            decrementControl: Item {}
            branchDelegate: Text {
                width: 14
                text: styleData.isExpanded ? "\u25BE" : "\u25B8"
                color: ZDTheme.editTextColor
                font.pixelSize: root.textSize
            }
            headerDelegate: Rectangle {
                height: 30
                color: ZDTheme.boxFillColor
                border.color: ZDTheme.boxBorderColor
                Text {
                    id: headerText
                    objectName: "header_" + styleData.column
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: styleData.value
                    elide: Text.ElideRight
                    color: ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSizeCell
                    font.bold: true
                }
                // A title cut short shows whole in the tool tip while the pointer is over it; the
                // column can also be made wider by dragging its edge.
                readonly property bool tipShown: styleData.containsMouse && headerText.truncated
                onTipShownChanged: ZDToolTips.requested(tipShown ? headerText.text : "", tipShown, true)
            }
        }

        rowDelegate: Item {
            height: root.rowHeight
            Rectangle {
                anchors.fill: parent
                color: styleData.selected ? ZDTheme.boxBorderColor : "transparent"
                opacity: 0.4
            }
            // The current row while the rows have the keys.
            Rectangle {
                objectName: "focusFrame"
                anchors.fill: parent
                color: "transparent"
                border.width: 2
                border.color: styleData.selected ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                visible: root.rowsFocused && styleData.row === view.__listView.currentIndex
            }
        }
    }

    // The rows have the keys (not a cell or its editor); with no current row the table is framed.
    readonly property bool rowsFocused: view.activeFocus && root.Window.activeFocusItem !== null && keys.fromRows()
    Rectangle {
        objectName: "tableFocusFrame"
        anchors.fill: view
        color: "transparent"
        border.width: 2
        border.color: ZDTheme.editTextColor
        visible: root.rowsFocused && view.__listView.currentIndex < 0
    }

    PointTableKeys {
        id: keys
        table: root
    }

    PointTableColumns {
        id: pointColumns
        table: root
    }

    ZDTableMouse {
        anchors.fill: view
        onLeftPressed: root.revealCellAt(x, y)
        onZoomRequested: root.zoom(up)
        onContextRequested: {
            const index = view.indexAt(x, y)
            root.updateMenu()
            if (index.valid && selectionModel.isSelected(index) && root.menuBitmask !== 0) {
                const model = root.sensorModelData
                root.menuIndex = model.index(index.row, 0, index.parent)
                root.menuRowText = String(model.data(root.menuIndex, model.role("deviceIndex"))).replace("#", "").trim()
                root.menuRowCopies = model.canBeUsedForCopy([root.menuIndex])
                menu.popup()
            }
        }
    }

    PointTableMenu {
        id: menu
        table: root
    }

    PointTypeDropDown {
        id: dropDown
        objectName: "typeDropDown"
        table: root
        visible: false
        onChosenByClick: afterChoice.restart()
    }

    // For a moment after a click chose a type, the press that would make it a double click ends
    // here rather than selecting the row that lay under the drop-down.
    MouseArea {
        x: dropDown.x
        y: dropDown.y
        width: dropDown.width
        height: dropDown.height
        enabled: afterChoice.running
        Timer {
            id: afterChoice
            interval: Qt.styleHints.mouseDoubleClickInterval
        }
    }

    Component {
        id: pasteDialog
        SelectivePasteDlg {
            onApplyFilter: root.applyFilter(filter)
        }
    }

    Connections {
        target: root.sensorModelData
        // After a change of the rows the cells ask again once the view has followed it: before,
        // a cell may still hold the index of a row that went.
        function onDataChanged() { root.revision++; root.updateMenu() }
        function onModelReset() { Qt.callLater(root.rowsChanged) }
        function onRowsInserted() { Qt.callLater(root.rowsChanged) }
        function onRowsRemoved() { Qt.callLater(root.rowsChanged) }
        // Another loop, or another plant's, shows from the first column.
        function onActiveLoopChanged() {
            view.flickableItem.contentX = 0
            selectionModel.clear()
            root.indexForCopy = 0
            dropDown.close()
            Qt.callLater(root.rowsChanged)
        }
        function onPointSelected(ptIndex) { root.selectIndex(ptIndex) }
        function onSubPointSelected(isSubPoint) { dropDown.channelCurrent = isSubPoint }
    }
}
