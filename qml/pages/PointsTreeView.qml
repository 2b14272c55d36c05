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
    readonly property real textSize: Math.max(10, Math.round(rowHeight * theme.fontSize / 36))

    // The loop page shows the CBE editing box for the selection.
    signal showCBEEditBox(string cbe, bool direct, string selectedIndexes)

    function selectedIndexes() {
        return selectionModel.selectedIndexes
    }

    // The keys to the table itself, not to an editor of one of its cells.
    function focusTable() {
        // A cell's editor keeps the focus inside the list's scopes until it lets it go.
        for (let f = root.Window.activeFocusItem; f && f !== view.__listView; f = f.parent)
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

    // A query of the model about the row of index; false for no model or no row. Reading
    // revision makes a binding ask again after every change of the rows.
    function ask(query, index) {
        if (revision < 0 || sensorModelData === null || index === undefined || index === null || !index.valid
                || index.model !== sensorModelData)
            return false
        // A row the view keeps through a change of the rows comes as a persistent index, which the
        // model's queries do not take; its plain index is asked for.
        try {
            if (String(index).indexOf("QPersistentModelIndex") === 0)
                index = sensorModelData.index(index.row, 0, index.parent)
            return sensorModelData[query](index)
        } catch (e) {
            // A row that went in the middle of the change: the cell asks again afterwards.
            return false
        }
    }

    function isModuleRow(index) {
        return sensorModelData !== null && index !== undefined && index !== null && index.valid === true
            && sensorModelData.data(index, 261) === 2
    }

    function isDetectorRow(index) {
        return sensorModelData !== null && index !== undefined && index !== null && index.valid === true
            && sensorModelData.data(index, 261) === 1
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

    function remove() {
        updateMenu()
        if (menuBitmask & 1)
            sensorModelData.resetSensor(selectedIndexes())
    }

    function copy() {
        updateMenu()
        if ((menuBitmask & 2) && view.currentIndex.valid) {
            indexForCopy = sensorModelData.index(view.currentIndex.row, 0, view.currentIndex.parent)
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
        dropDown.openAt(p.x, p.y, cell.width, cell.height, String(sensorModelData.data(index, 258)), index)
    }

    // The row of the zone list whose text is text; -1 when none.
    function zoneOfText(text) {
        const list = typeof theAreaListMdl !== "undefined" ? theAreaListMdl : null
        const rows = list ? list.rowCount() : 0
        for (let r = 0; r < rows; ++r) {
            if (list.data(list.index(r, 0), 257) === text)
                return r
        }
        return -1
    }

    function typeTreeFor(index) {
        if (!sensorModelData)
            return null
        const modules = pointType === 2 || (pointType === 3 && !isDetectorRow(index))
        return modules ? sensorModelData.getModuleTypeTreeModel() : sensorModelData.getSensorTypeTreeModel()
    }

    // The columns in their order, each with whether this table shows it (pointType, and the
    // tracking flag of the points' loops).
    ZDColumnPlan {
        id: columnPlan
        view: root.view
        columns: [
            [indexColumn, true],
            [markColumn, root.pointType === 3],
            [iconColumn, true],
            [typeColumn, true],
            [descriptionColumn, true],
            [zoneColumn, true],
            [cbeColumn, true],
            [auditColumn, root.pointType !== 2],
            [trackingColumn, root.sensorModelData !== null && root.sensorModelData.isValidCheckTracking()],
            [flashingColumn, true],
            [silenceColumn, root.pointType !== 1],
            [autoSilenceColumn, root.pointType !== 1],
            [alertColumn, root.pointType !== 2],
            [lowColumn, root.pointType !== 2],
            [normalColumn, root.pointType !== 2],
            [highColumn, root.pointType !== 2],
            [omniColumn, root.pointType !== 2],
            [fastInput1Column, root.pointType !== 1],
            [fastInput2Column, root.pointType !== 1],
            [fastLogicColumn, root.pointType !== 1]
        ]
    }

    onSensorModelDataChanged: revision++

    ZDTheme { id: theme }
    ZDLanguageWatch { id: lang }
    // The theme of the cells: one for the table rather than one for each cell.
    readonly property QtObject cellTheme: theme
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

        // Rows are made when they come into view: a row made ahead in steps between frames would
        // outlive a reset of the model in the middle of them.
        Binding {
            target: view.__listView
            property: "cacheBuffer"
            value: 0
        }

        Keys.onPressed: {
            root.ctrlOn = (event.modifiers & Qt.ControlModifier) !== 0
            root.altOn = (event.modifiers & Qt.AltModifier) !== 0
            if (event.key === Qt.Key_Delete) {
                root.remove()
            } else if (event.matches(StandardKey.Copy)) {
                root.copy()
            } else if (event.matches(StandardKey.Paste) || (event.key === Qt.Key_V && root.ctrlOn)) {
                if (root.ctrlOn && root.altOn)
                    root.pasteSpecial()
                else
                    root.paste()
            } else if (event.key === Qt.Key_Escape) {
                root.escapePressed()
            } else if (event.matches(StandardKey.SelectAll)) {
                root.selectAllRows()
            } else if (event.matches(StandardKey.MoveToEndOfDocument) || event.key === Qt.Key_End) {
                view.__listView.positionViewAtEnd()
            } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                // Into the current row: its first cell, or its last with Shift.
                const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
                root.moveCellFocus(forward ? -1 : 1000000, forward)
            } else if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
                const page = Math.min(50, Math.max(1, Math.floor(view.__listView.height / root.rowHeight)))
                root.moveCurrentBy(event.key === Qt.Key_PageDown ? page : -page)
            } else {
                return
            }
            event.accepted = true
        }
        Keys.onReleased: {
            root.ctrlOn = (event.modifiers & Qt.ControlModifier) !== 0
            root.altOn = (event.modifiers & Qt.AltModifier) !== 0
        }

        style: TreeViewStyle {
            backgroundColor: "transparent"
            alternateBackgroundColor: "transparent"
            textColor: theme.editTextColor
            highlightedTextColor: theme.editTextColorSelected
            indentation: 14
            transientScrollBars: false
            scrollBarBackground: Rectangle { implicitWidth: 12; implicitHeight: 12; color: "transparent" }
            handle: Item {
                implicitWidth: 12
                implicitHeight: 12
                Rectangle { anchors.fill: parent; anchors.margins: 2; radius: 4; color: theme.boxBorderColor; opacity: 0.7 }
            }
            incrementControl: Item {}
            decrementControl: Item {}
            branchDelegate: Text {
                width: 14
                text: styleData.isExpanded ? "\u25BE" : "\u25B8"
                color: theme.editTextColor
                font.pixelSize: root.textSize
            }
            headerDelegate: Rectangle {
                height: 30
                color: theme.boxFillColor
                border.color: theme.boxBorderColor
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
                    color: theme.editTextColor
                    font.family: theme.fontFamily
                    font.pixelSize: theme.fontSizeCell
                    font.bold: true
                }
                // A title cut short shows whole in the tool tip while the pointer is over it; the
                // column can also be made wider by dragging its edge.
                readonly property bool tipShown: styleData.containsMouse && headerText.truncated
                onTipShownChanged: ZDToolTips.requested(tipShown ? headerText.text : "", tipShown, true)
            }
        }

        rowDelegate: Rectangle {
            height: root.rowHeight
            color: styleData.selected ? theme.boxBorderColor : "transparent"
            opacity: 0.4
        }

        Component { id: indexColumn; TableViewColumn {
            role: "deviceIndex"
            title: "#"
            width: 70
            movable: false
            delegate: PointCellText {
                objectName: "indexCell" + styleData.row
                table: root
                text: styleData.value !== undefined ? styleData.value : ""
            }
        } }

        Component { id: markColumn; TableViewColumn {
            role: "sensorType"
            title: qsTrId("M/D") + lang.empty()
            width: 50
            movable: false
            delegate: PointCellText {
                table: root
                horizontalAlignment: Text.AlignHCenter
                text: styleData.value === 1 ? "D" : styleData.value === 2 ? "M" : "-"
            }
        } }

        Component { id: iconColumn; TableViewColumn {
            role: "iconName"
            width: 40
            movable: false
            delegate: Item {
                readonly property bool valid: root.validRow(model)
                Image {
                    objectName: "statusIcon" + styleData.row
                    anchors.centerIn: parent
                    width: Math.min(parent.width, root.rowHeight) - 6
                    height: width
                    fillMode: Image.PreserveAspectFit
                    opacity: parent.valid ? 1 : 0.4
                    source: theme.resource(styleData.value ? styleData.value : "null.png")
                }
                ZDToolTipHandler {
                    anchors.fill: parent
                    enablePointing: false
                    locToolTipText: parent.valid ? String(root.ask("getIconToolTip", styleData.index) || "") : ""
                }
            }
        } }

        Component { id: typeColumn; TableViewColumn {
            role: "hardwareType"
            title: qsTrId("Tipo") + lang.empty()
            width: 180
            delegate: PointCell {
                id: typeCell
                objectName: "typeCell" + styleData.row
                readonly property bool editable: styleData.selected && root.ask("isEditable", styleData.index)
                table: root
                tabStop: editable
                onTriggered: root.openTypeSelection(typeCell, styleData.index)
                PointCellText {
                    anchors.fill: parent
                    table: root
                    text: styleData.value !== undefined ? styleData.value : ""
                    font.underline: typeCell.editable
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: typeCell.editable
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.openTypeSelection(typeCell, styleData.index)
                }
            }
        } }

        Component { id: descriptionColumn; TableViewColumn {
            role: "description"
            title: qsTrId("Descrizione") + lang.empty()
            width: 210
            delegate: PointCell {
                id: descriptionCell
                objectName: "descriptionCell" + styleData.row
                readonly property string value: styleData.value !== undefined ? styleData.value : ""
                readonly property bool shown: root.validRow(model) && root.ask("subCount", styleData.index) === 0
                table: root
                tabStop: styleData.selected && shown
                editor: fieldLoader.item
                PointCellText {
                    anchors.fill: parent
                    table: root
                    visible: !styleData.selected && parent.shown
                    text: parent.value
                }
                // The field only in a selected row: a row of fields for every row shown would make
                // the first showing of the page slow.
                Loader {
                    id: fieldLoader
                    anchors.fill: parent
                    anchors.margins: 2
                    active: styleData.selected && descriptionCell.shown
                    sourceComponent: Component {
                        ZDDescriptionField {
                            id: field
                            objectName: "descriptionField" + styleData.row
                            storedText: descriptionCell.value
                            font.pixelSize: root.textSize
                            placeholderText: qsTrId("Descrizione") + lang.empty()
                            // The cell moves the focus along the row.
                            activeFocusOnTab: false
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    selectAll()
                            }
                            // Escape puts the stored text back; once it is back, Escape goes to the table.
                            Keys.onEscapePressed: {
                                if (text !== storedText) {
                                    text = storedText
                                    selectAll()
                                } else {
                                    event.accepted = false
                                }
                            }
                            onCommitted: {
                                if (styleData.selected && root.sensorModelData && text !== descriptionCell.value)
                                    root.sensorModelData.setSensorDescription(root.selectedIndexes(), text)
                            }
                            onAccepted: Qt.callLater(root.continueOnNextRow, styleData.row, "description")
                            Component.onCompleted: {
                                if (styleData.row === root.continueRow && root.continueEditor === "description") {
                                    root.continueRow = -1
                                    forceActiveFocus()
                                }
                            }
                        }
                    }
                }
            }
        } }

        Component { id: zoneColumn; TableViewColumn {
            role: "areaIndex"
            title: qsTrId("Area") + lang.empty()
            width: 210
            delegate: PointCell {
                id: areaCell
                objectName: "areaCell" + styleData.row
                readonly property bool shown: root.ask("isValidAreaFlag", styleData.index)
                table: root
                tabStop: styleData.selected && shown
                editor: zoneLoader.item
                readonly property int zone: root.validRow(model) ? root.ask("getPointAreaIndex", styleData.index) || 0 : 0
                PointCellText {
                    anchors.fill: parent
                    table: root
                    visible: parent.shown && !styleData.selected
                    text: parent.zone > 0
                        ? String(root.ask("getPointAreaIndexStr", styleData.index))
                        : qsTrId("PT_NOT_ASSIGNED") + lang.empty()
                }
                Loader {
                    id: zoneLoader
                    anchors.fill: parent
                    anchors.margins: 2
                    active: areaCell.shown && styleData.selected
                    sourceComponent: Component {
                        ZDListBox {
                            id: zoneBox
                            objectName: "areaCombo" + styleData.row
                            // The list makes only the rows in sight: a plant may hold 2000 zones.
                            model: typeof theAreaListMdl !== "undefined" ? theAreaListMdl : null
                            textRole: 257
                            currentIndex: Math.max(0, areaCell.zone)
                            font.pixelSize: root.textSize
                            onActiveFocusChanged: root.zoneEditing = activeFocus
                            onActivated: {
                                if (styleData.selected && root.sensorModelData && index >= 0 && index < count)
                                    root.sensorModelData.setPointAreaIndex(root.selectedIndexes(), index)
                            }
                            onAccepted: {
                                // A zone number, or the text of a row of the list.
                                const typed = parseInt(text, 10)
                                const zone = String(typed) === text.trim() ? typed : root.zoneOfText(text)
                                const taken = styleData.selected && root.sensorModelData && zone >= 0 && zone < count
                                if (taken)
                                    root.sensorModelData.setPointAreaIndex(root.selectedIndexes(), zone)
                                // The stored zone again; a text that names no zone stays on this row.
                                restore()
                                if (taken)
                                    Qt.callLater(root.continueOnNextRow, styleData.row, "zone")
                                else
                                    field.selectAll()
                            }
                            Component.onCompleted: {
                                if (styleData.row === root.continueRow && root.continueEditor === "zone") {
                                    root.continueRow = -1
                                    forceActiveFocus()
                                }
                            }
                        }
                    }
                }
            }
        } }

        Component { id: cbeColumn; TableViewColumn {
            role: "cbe"
            title: qsTrId("FormulaCBE") + lang.empty()
            width: 220
            delegate: PointCell {
                id: cbeCell
                objectName: "cbeCell" + styleData.row
                readonly property bool shown: root.ask("isValidCBEFlag", styleData.index)
                table: root
                tabStop: styleData.selected && shown
                onTriggered: openEditor()

                // The CBE editing box of the loop page for the selection; for modules only where
                // the selection allows it.
                function openEditor() {
                    const m = root.sensorModelData
                    const sel = root.selectedIndexes()
                    const module = root.isModuleRow(styleData.index)
                    if (module && !m.isCBEEditEnabled(sel))
                        return
                    root.showCBEEditBox(styleData.value ? styleData.value : "", !module || m.isCBEEditDirect(sel),
                                        m.getSelectedIndexesStr(sel))
                }
                // The stored formula, or the translated "undefined", as the CBE cells draw it; one
                // text, not a CBE box with a theme of its own in every row.
                Text {
                    objectName: "cellText"
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    visible: parent.shown
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: styleData.value !== undefined && styleData.value !== null && String(styleData.value) !== ""
                        ? String(styleData.value) : qsTrId("CBE_UNDEFINED") + root.cellLang.empty()
                    color: root.cellTheme.editTextColor
                    font.family: root.cellTheme.fontFamily
                    font.pointSize: Math.max(1, (height - 8) / 2)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.shown && styleData.selected
                    cursorShape: Qt.PointingHandCursor
                    onClicked: cbeCell.openEditor()
                }
            }
        } }

        Component { id: auditColumn; TableViewColumn {
            role: "checkAudit"
            title: qsTrId("Verifica") + lang.empty()
            width: 90
            delegate: PointCheckCell {
                table: root
                name: "audit"
                shown: root.isDetectorRow(styleData.index) && root.ask("isValidCheckAudit", styleData.index)
                onSwitched: root.sensorModelData.setSensorCheckAudit(root.selectedIndexes(), on)
            }
        } }

        Component { id: trackingColumn; TableViewColumn {
            role: "checkTracking"
            title: qsTrId("Tracking") + lang.empty()
            width: 90
            delegate: PointCheckCell {
                table: root
                name: "tracking"
                shown: root.ask("isValidCheckTracking", styleData.index)
                onSwitched: root.sensorModelData.setSensorCheckTracking(root.selectedIndexes(), on)
            }
        } }

        Component { id: flashingColumn; TableViewColumn {
            role: "checkFlashing"
            title: qsTrId("Lampeggio") + lang.empty()
            width: 90
            delegate: PointCheckCell {
                table: root
                name: "flashing"
                shown: root.ask("isValidCheckFlashing", styleData.index)
                onSwitched: root.sensorModelData.setSensorCheckFlashing(root.selectedIndexes(), on)
            }
        } }

        Component { id: silenceColumn; TableViewColumn {
            role: "checkSilenceMod"
            title: qsTrId("Tacitazione") + lang.empty()
            width: 100
            delegate: PointCheckCell {
                table: root
                name: "silence"
                shown: root.ask("isValidCheckSilenceMod", styleData.index)
                onSwitched: root.sensorModelData.setCheckSilenceMod(root.selectedIndexes(), on)
            }
        } }

        Component { id: autoSilenceColumn; TableViewColumn {
            role: "checkAutoSilenceMod"
            title: qsTrId("Auto-Tacitazione") + lang.empty()
            width: 150
            delegate: PointCheckCell {
                table: root
                name: "autoSilence"
                textOn: qsTrId("Enabled") + lang.empty()
                textOff: qsTrId("Disabled") + lang.empty()
                shown: root.ask("isValidAutoCheckSilenceMod", styleData.index)
                onSwitched: root.sensorModelData.setCheckAutoSilenceMod(root.selectedIndexes(), on)
            }
        } }

        Component { id: alertColumn; TableViewColumn {
            role: "alertLevelOMNI"
            title: qsTrId("AllertLevel") + lang.empty()
            width: 200
            delegate: PointCell {
                id: alertCell
                objectName: "alertCell" + styleData.row
                readonly property bool shown: root.ask("isValidAlertLevelOMNI", styleData.index)
                readonly property int level: styleData.value !== undefined ? styleData.value : 0
                readonly property QtObject levels: typeof sensorAllarmLevelModel !== "undefined" ? sensorAllarmLevelModel : null
                table: root
                tabStop: styleData.selected && shown
                editor: alertLoader.item
                PointCellText {
                    objectName: "levelText"
                    anchors.fill: parent
                    table: root
                    visible: parent.shown && !styleData.selected
                    text: parent.levels && parent.shown
                        ? parent.levels.getLevelName(parent.level, root.ask("getAllarmLevelMdlType", styleData.index) || 0) + lang.empty()
                        : ""
                }
                Loader {
                    id: alertLoader
                    anchors.fill: parent
                    anchors.margins: 2
                    active: alertCell.shown && styleData.selected
                    sourceComponent: Component {
                        CComboBox {
                            id: alertBox
                            objectName: "alertCombo" + styleData.row
                            activeFocusOnTab: false
                            // The box takes Tab itself: the cell moves on from here.
                            Keys.onTabPressed: root.moveCellFocus(alertCell.cellColumn, true)
                            editable: false
                            model: alertCell.levels
                            textRole: "levelName"
                            currentIndex: alertCell.level
                            onPressedChanged: {
                                if (pressed && alertCell.levels && root.sensorModelData)
                                    alertCell.levels.setModelType(root.sensorModelData.getAllarmLevelMdlType(root.selectedIndexes()))
                            }
                            onActiveFocusChanged: {
                                if (activeFocus && alertCell.levels && root.sensorModelData)
                                    alertCell.levels.setModelType(root.sensorModelData.getAllarmLevelMdlType(root.selectedIndexes()))
                            }
                            onActivated: {
                                if (styleData.selected && root.sensorModelData && index >= 0)
                                    root.sensorModelData.setSensorAllarmLevel(root.selectedIndexes(), index + 1)
                                // The choice replaced the binding: the box follows the stored level again.
                                currentIndex = Qt.binding(function() { return alertCell.level })
                            }
                        }
                    }
                }
            }
        } }

        Component { id: lowColumn; TableViewColumn {
            role: "sensLow"
            title: qsTrId("LowSensibility") + lang.empty()
            width: 110
            delegate: PointLevelCell {
                table: root
                name: "sensLow"
                shown: root.ask("isValidLSens", styleData.index)
                onLevelEdited: root.sensorModelData.setSensorLowSensibilityLevel(root.selectedIndexes(), level)
            }
        } }

        Component { id: normalColumn; TableViewColumn {
            role: "sensNormal"
            title: qsTrId("normalSensibility") + lang.empty()
            width: 110
            delegate: PointLevelCell {
                table: root
                name: "sensNormal"
                shown: root.ask("isValidNSens", styleData.index)
                onLevelEdited: root.sensorModelData.setSensorNormalSensibilityLevel(root.selectedIndexes(), level)
            }
        } }

        Component { id: highColumn; TableViewColumn {
            role: "sensHigh"
            title: qsTrId("highSensibility") + lang.empty()
            width: 110
            delegate: PointLevelCell {
                table: root
                name: "sensHigh"
                shown: root.ask("isValidHSens", styleData.index)
                onLevelEdited: root.sensorModelData.setSensorHightSensibilityLevel(root.selectedIndexes(), level)
            }
        } }

        Component { id: omniColumn; TableViewColumn {
            role: "checkOmniSCtrlDisa"
            title: qsTrId("checkOmniSCtrlDisa") + lang.empty()
            width: 150
            delegate: PointCheckCell {
                table: root
                name: "omni"
                textOn: qsTrId("Enabled") + lang.empty()
                textOff: qsTrId("Disabled") + lang.empty()
                shown: root.ask("isValidOmniRadioFlag", styleData.index)
                onSwitched: root.sensorModelData.setOmniRadioFlag(root.selectedIndexes(), on)
            }
        } }

        Component { id: fastInput1Column; TableViewColumn {
            role: "fastInputDev1"
            title: qsTrId("fastInputDev1") + lang.empty()
            width: 120
            delegate: PointFastInputCell {
                table: root
                device: 0
            }
        } }

        Component { id: fastInput2Column; TableViewColumn {
            role: "fastInputDev2"
            title: qsTrId("fastInputDev2") + lang.empty()
            width: 120
            delegate: PointFastInputCell {
                table: root
                device: 1
            }
        } }

        Component { id: fastLogicColumn; TableViewColumn {
            role: "fastInputLogic"
            title: qsTrId("fastInputLogic") + lang.empty()
            width: 140
            delegate: PointCheckCell {
                table: root
                name: "fastLogic"
                textOn: qsTrId("FastAnd") + lang.empty()
                textOff: qsTrId("FastOr") + lang.empty()
                shown: root.ask("isValidFastInputLogic", styleData.index)
                onSwitched: root.sensorModelData.setFastInputDeviceLgc(root.selectedIndexes(), on)
            }
        } }
    }

    ZDTableMouse {
        anchors.fill: view
        onLeftPressed: root.revealCellAt(x, y)
        onZoomRequested: root.zoom(up)
        onContextRequested: {
            const index = view.indexAt(x, y)
            root.updateMenu()
            if (index.valid && selectionModel.isSelected(index) && root.menuBitmask !== 0)
                menu.popup()
        }
    }

    Menu {
        id: menu
        MenuItem {
            text: qsTrId("Rimuovi") + lang.empty()
            iconSource: theme.resource("cancel.png")
            enabled: (root.menuBitmask & 1) !== 0
            onTriggered: root.remove()
        }
        MenuItem {
            text: qsTrId("Copy") + lang.empty()
            iconSource: theme.resource("copy.png")
            enabled: (root.menuBitmask & 2) !== 0
            onTriggered: root.copy()
        }
        MenuItem {
            text: qsTrId("Paste") + lang.empty()
            iconSource: theme.resource("paste.png")
            enabled: (root.menuBitmask & 4) !== 0
            onTriggered: root.paste()
        }
        MenuItem {
            text: qsTrId("PasteSpecial") + lang.empty()
            enabled: (root.menuBitmask & 4) !== 0
            onTriggered: root.pasteSpecial()
        }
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
        ignoreUnknownSignals: true
        // After a change of the rows the cells ask again once the view has followed it: before,
        // a cell may still hold the index of a row that went.
        function onDataChanged() { root.revision++; root.updateMenu() }
        function onModelReset() { Qt.callLater(root.rowsChanged) }
        function onRowsInserted() { Qt.callLater(root.rowsChanged) }
        function onRowsRemoved() { Qt.callLater(root.rowsChanged) }
        function onActiveLoopChanged() {
            selectionModel.clear()
            root.indexForCopy = 0
            dropDown.close()
            Qt.callLater(root.rowsChanged)
        }
        function onPointSelected(ptIndex) { root.selectIndex(ptIndex) }
        function onSubPointSelected(isSubPoint) { dropDown.channelCurrent = isSubPoint }
    }

    Connections {
        target: theApp
        ignoreUnknownSignals: true
        function onNewPlant() { dropDown.modulesShown = root.pointType === 2 }
    }
}
