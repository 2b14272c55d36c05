import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQml.Models 2.15
import QtQuick.Window 2.15
import "../controls"

// The units of one CPU (viewers or annunciators, modelData) with their event filters below them.
// Every edit is a call of the model over the selection; a selection of rows of different kinds or
// units is cleared. Viewers of VT configurations show their type and zone range; annunciators
// show the error mark, the filter buttons and the filter target picker.
TreeView {
    id: root

    // The tree keeps its columns' order from the left in a mirrored window, as the point table
    // does, and opens on its first columns.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    property QtObject modelData: null
    property bool isViewer: false
    // The unit or filter row copied last; invalid for none.
    property var indexForCopy: null
    // 0x1 erase, 0x2 copy, 0x4 paste, 0x8 add filter, 0x10 remove filter.
    property int menuBitmask: 0
    property real baseRowHeight: 36
    property real zoomFactor: 1
    readonly property real rowHeight: Math.max(24, Math.min(72, baseRowHeight * zoomFactor))
    // The texts of the cells and of their editors follow the row height.
    readonly property int textSize: Math.max(10, Math.round(rowHeight * ZDTheme.fontSizeCell / baseRowHeight))
    readonly property int editorTextSize: Math.max(10, Math.round(rowHeight * ZDTheme.fontSize / baseRowHeight))
    // The columns of texts grow and shrink with them: a column's width at the theme's cell size
    // times this.
    readonly property real columnScale: textSize / ZDTheme.fontSizeCell
    // The other model, whose enabled units count against the same limit.
    property QtObject otherModel: null
    readonly property bool vtViewer: isViewer && modelData !== null && modelData.hasViewerTypes()
    readonly property alias selectionModel: selectionModel
    // Counts the model's changes: the cells that read other roles of their row follow it.
    property int revision: 0
    // The zone list of the zone-range editor.
    property QtObject zoneList: theAreaListMdl
    // The row whose starting-zone box takes the focus when it shows (after Return in the row above).
    property int continueRow: -1

    // Why a starting zone was lowered or refused, for the information bar; cleared by a zone
    // stored as chosen.
    signal infoMessage(string message)
    signal infoCleared()

    // A role (by its name) of a cell's row; undefined while the row is gone or has no index. The
    // index is taken again from the model: the view may still hold one of a row being removed.
    function rowData(index, role) {
        if (revision < 0 || !modelData || !index || !index.valid)
            return undefined
        const fresh = modelData.index(index.row, 0, index.parent)
        return fresh.valid ? modelData.data(fresh, modelData.role(role)) : undefined
    }

    // The filter type name of a filter row; "" for another row.
    function filterTypeText(index) {
        if (rowData(index, "isFilterItem") !== true)
            return ""
        return modelData.getFilterType(modelData.index(index.row, 0, index.parent))
    }

    // The row of the filter types' list that names a filter row's type, in the language shown;
    // -1 for another row.
    function filterTypeRow(index) {
        const text = filterTypeText(index) + lang.empty()
        const list = zdEvtFilterModel
        const role = list ? list.role("filterName") : -1
        for (let r = 0; list && r < list.rowCount(); ++r) {
            if (list.data(list.index(r, 0), role) === text)
                return r
        }
        return -1
    }

    function selected() {
        return selectionModel.selectedIndexes
    }

    function enabledTotal() {
        let n = modelData ? modelData.countEnabled() : 0
        if (otherModel)
            n += otherModel.countEnabled()
        return n
    }

    function updateMenu() {
        const s = selected()
        let mask = 0
        if (modelData && s.length > 0) {
            if (modelData.canBeResetted(s))
                mask |= 0x1
            if (modelData.canBeUsedForCopy(s))
                mask |= 0x2
            if (indexForCopy && indexForCopy.valid && modelData.canBeUsedForPaste(indexForCopy, s))
                mask |= 0x4
            if (modelData.canAddFilter(s))
                mask |= 0x8
            if (modelData.canRmFilter(s))
                mask |= 0x10
        }
        menuBitmask = mask
    }

    function enable(on) {
        if (modelData)
            modelData.enableDevice(selected(), on, enabledTotal())
    }

    // Asks first when more than one of the rows holds data.
    function remove() {
        updateMenu()
        const rows = selected()
        if ((menuBitmask & 0x1) && modelData.confirmRemove(modelData.rowsHoldingData(rows)))
            modelData.enableDevice(rows, false)
    }

    function copy() {
        updateMenu()
        if (menuBitmask & 0x2) {
            // An index of its own: the selection's current index follows the next click.
            const current = selectionModel.currentIndex
            indexForCopy = modelData.index(current.row, current.column, current.parent)
            updateMenu()
        }
    }

    function paste() {
        updateMenu()
        if (menuBitmask & 0x4)
            modelData.copy(indexForCopy, selected())
    }

    function addFilters() {
        updateMenu()
        if (menuBitmask & 0x8)
            modelData.addFilters(selected())
    }

    function removeFilters() {
        updateMenu()
        if (menuBitmask & 0x10)
            modelData.removeFilters(selected())
    }

    function selectAllRows() {
        if (!modelData || !selectionModel.currentIndex.valid)
            return
        const rows = modelData.selectAll(selectionModel.currentIndex)
        selectionModel.clearSelection()
        for (let i = 0; i < rows.length; ++i)
            selectionModel.select(rows[i], ItemSelectionModel.Select | ItemSelectionModel.Rows)
    }

    // The tree takes the keys back from a cell editor (Delete, copy, + and - are the tree's). Each
    // row keeps the editor that had the focus last and hands it back when the row gets the focus
    // again, so that editor loses it here.
    function takeFocus() {
        const view = root.__listView
        view.forceActiveFocus()
        let item = root.Window.activeFocusItem
        let inside = false
        for (let it = item; it; it = it.parent)
            inside = inside || it === view.contentItem
        if (!inside)
            return
        // The row's focus child is the outermost item below the row (whose parent is the row's
        // container in the list) that holds the focus; the editor keeps its own focus inside.
        let held = null
        for (; item && item.parent && item.parent !== view.contentItem && item.parent.parent !== view.contentItem; item = item.parent) {
            if (item.focus)
                held = item
        }
        if (held)
            held.focus = false
    }

    // A click on a row: the row alone, or added to the selection with Ctrl.
    function pressRow(index, modifiers) {
        forceActiveFocus()
        if (modifiers & Qt.ControlModifier)
            selectionModel.setCurrentIndex(index, ItemSelectionModel.Toggle | ItemSelectionModel.Rows)
        else
            selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Rows)
    }

    function expandAll() {
        if (!modelData || model !== modelData)
            return
        for (let r = 0; r < modelData.rowCount(); ++r)
            expand(modelData.index(r, 0))
    }

    // Ctrl and the wheel: forward by 1.2, backward by 0.8, the row height between 24 and 72.
    function zoom(up) {
        zoomFactor = Math.max(24 / baseRowHeight, Math.min(72 / baseRowHeight, zoomFactor * (up ? 1.2 : 0.8)))
    }

    // The starting zone a mimic's box names (a zone number, or an entry of the zone list, whose
    // text begins with it): 1 to the last zone; -1 for none.
    function startingZoneOf(text) {
        const last = zoneList ? zoneList.rowCount() - 1 : 0
        const zone = parseInt(String(text).trim(), 10)
        return isNaN(zone) || zone < 1 || zone > last ? -1 : zone
    }

    function startingZoneRefusal(text) {
        return qsTrId("MIMIC_ZONE_REFUSED").arg(String(text).trim()).arg(zoneList ? zoneList.rowCount() - 1 : 0)
    }

    // A mimic's starting zone stored on the rows of its edit, lowered so that its 80 zones end at
    // the last one; the information bar says why a zone was lowered.
    function startingZoneChosen(rows, zone) {
        if (!modelData || !zoneList || !rows)
            return
        const last = zoneList.rowCount() - 1
        const stored = Math.max(1, Math.min(zone, last - 79))
        modelData.setStartingZone(rows, stored)
        if (stored !== zone)
            infoMessage(qsTrId("MIMIC_ZONE_LOWERED").arg(zone).arg(stored).arg(last))
        else
            infoCleared()
    }

    // Return in a starting-zone box: the next unit row current and selected, its box open.
    function continueOnNextRow(index) {
        if (!modelData || !index || !index.valid)
            return
        const next = modelData.index(index.row + 1, 0, index.parent)
        if (!next.valid)
            return
        continueRow = next.row
        selectionModel.setCurrentIndex(next, ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Rows)
        __listView.positionViewAtIndex(next.row, ListView.Contain)
    }

    // The row that holds an open picker is raised above the rows below it, which would
    // otherwise take the clicks on its drop-down.
    function raiseRow(item, up) {
        let row = item
        while (row && row.parent !== root.__listView.contentItem)
            row = row.parent
        if (row)
            row.z = up ? 10 : 0
    }

    // The widths of the columns other than the one of role.
    function widthBeside(role) {
        let sum = 0
        for (let i = 0; i < columnCount; ++i) {
            const column = getColumn(i)
            if (column && column.role !== role)
                sum += column.width
        }
        return sum
    }

    // The columns in their order, each with whether this tree shows it: the viewers have no
    // filters; the type and zone range are for the viewers of VT configurations.
    ZDColumnPlan {
        view: root
        columns: [
            [addressColumn, true],
            [errorColumn, !root.isViewer],
            [stateColumn, true],
            [addFilterColumn, !root.isViewer],
            [removeFilterColumn, !root.isViewer],
            [descriptionColumn, true],
            [viewerTypeColumn, root.vtViewer],
            [zoneColumn, root.vtViewer],
            [targetColumn, !root.isViewer]
        ]
    }

    // The rows are made once the tree was shown: a tab or page never opened makes none.
    property bool shownOnce: false
    onVisibleChanged: {
        if (visible)
            shownOnce = true
    }
    model: shownOnce ? modelData : null
    selection: ItemSelectionModel {
        id: selectionModel
        model: root.modelData
        onSelectionChanged: {
            if (root.modelData && selectedIndexes.length > 1 && !root.modelData.areCoerent(selectedIndexes))
                clearSelection()
            root.updateMenu()
            if (root.activeFocus)
                root.takeFocus()
        }
    }
    selectionMode: SelectionMode.ExtendedSelection
    headerVisible: true
    frameVisible: false

    // Rows are made when they come into view, never ahead of it (see ZDSelectorTree).
    Binding {
        target: root.__listView
        property: "cacheBuffer"
        value: 0
    }

    onClicked: takeFocus()
    onModelChanged: Qt.callLater(expandAll)
    Component.onCompleted: {
        shownOnce = visible
        expandAll()
    }

    Connections {
        target: root.modelData
        function onModelReset() {
            ++root.revision
            root.indexForCopy = null
            Qt.callLater(root.expandAll)
        }
        // Opened once the view has taken the new rows in.
        function onRowsInserted(parent) {
            if (parent.valid)
                Qt.callLater(root.expand, parent)
        }
        function onDataChanged() {
            ++root.revision
            root.updateMenu()
        }
        function onRowsRemoved() { ++root.revision }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Delete) {
            ZDEdits.command(() => remove())
        } else if (event.matches(StandardKey.Copy)) {
            ZDEdits.command(() => copy())
        } else if (event.matches(StandardKey.Paste)) {
            ZDEdits.command(() => paste())
        } else if (event.matches(StandardKey.SelectAll)) {
            selectAllRows()
        } else if (event.key === Qt.Key_Escape) {
            selectionModel.clearSelection()
        } else if (event.key === Qt.Key_Plus) {
            if (!isViewer && modelData)
                ZDEdits.command(() => modelData.addFilter(selected()))
        } else if (event.key === Qt.Key_Minus) {
            if (!isViewer && modelData)
                ZDEdits.command(() => modelData.removeFilter(selected()))
        } else {
            return
        }
        event.accepted = true
    }

    ZDLanguageWatch { id: lang }

    style: TreeViewStyle {
        backgroundColor: "transparent"
        alternateBackgroundColor: "transparent"
        textColor: ZDTheme.editTextColor
        indentation: 16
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
        corner: Item {}
        branchDelegate: Item {
            width: 16
            Text {
                anchors.centerIn: parent
                text: styleData.isExpanded ? "\u25BE" : "\u25B8"
                color: ZDTheme.editTextColor
            }
        }
        headerDelegate: Rectangle {
            height: 28
            color: ZDTheme.boxFillColor
            border.color: ZDTheme.boxBorderColor
            // Clear of the lines at both ends, at the side the language is read from.
            Text {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
                text: styleData.value !== undefined ? styleData.value : ""
                elide: Text.ElideRight
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeCell
                font.bold: true
            }
        }
    }

    rowDelegate: Rectangle {
        height: root.rowHeight
        color: styleData.selected ? ZDTheme.boxBorderColor : "transparent"
        opacity: styleData.selected ? 0.45 : 1
    }

    // The mouse of a cell: the cell's row is pressed like a row of the tree; on a selected row the
    // editor below gets the click.
    // A text cut short shows its whole text as tool tip. Every row's text starts at the side the
    // language is read from, as its editor's does, whatever the script of the text.
    component CellText: Text {
        id: cellText
        horizontalAlignment: Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
        rightPadding: 6
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
        ZDToolTipHandler {
            objectName: "cellTip"
            anchors.fill: parent
            enablePointing: false
            locToolTipText: cellText.truncated ? cellText.text : ""
        }
    }

    Component { id: addressColumn; TableViewColumn {
        role: "itemAddress"
        title: "#"
        width: Math.round(90 * root.columnScale)
        delegate: CellText {
            objectName: "address_" + styleData.row
            text: styleData.value !== undefined ? styleData.value : ""
        }
    } }

    Component { id: errorColumn; TableViewColumn {
        role: "itemIconName"
        title: ""
        width: 32
        delegate: Item {
            objectName: "error_" + styleData.row
            // Shown only when the model names a picture (a filter repeated or covered by another);
            // a filter without a target is not an error: its target cell asks for one.
            readonly property bool marked: typeof styleData.value === "string" && styleData.value !== ""
            Image {
                objectName: "errorImage"
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: parent.marked
                fillMode: Image.PreserveAspectFit
                source: parent.marked ? ZDTheme.resource(styleData.value) : ""
            }
            ZDToolTipHandler {
                objectName: "errorTip"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                enablePointing: false
                locToolTipText: parent.marked ? root.rowData(styleData.index, "devErrInfo") || "" : ""
            }
        }
    } }

    Component { id: stateColumn; TableViewColumn {
        role: "devEnabled"
        title: qsTrId("Stato") + lang.empty()
        width: Math.round(140 * root.columnScale)
        delegate: Item {
            readonly property bool unitRow: root.rowData(styleData.index, "isFilterItem") === false
            ZDTableSwitch {
                id: enableSwitch
                objectName: "enable_" + styleData.row
                anchors.fill: parent
                visible: parent.unitRow
                textOn: qsTrId("Enabled") + lang.empty()
                textOff: qsTrId("Disabled") + lang.empty()
                textSize: root.textSize
                onSwitched: root.enable(on)

                // A click on the switch of a row not selected selects the row as a click on the
                // row would, then switches what ends up selected.
                MouseArea {
                    anchors.fill: parent
                    enabled: !styleData.selected
                    onClicked: {
                        root.pressRow(styleData.index, mouse.modifiers)
                        if (root.selectionModel.isSelected(styleData.index))
                            enableSwitch.flip()
                    }
                }
            }
        }
    } }

    Component { id: addFilterColumn; TableViewColumn {
        role: "addFilterCmd"
        title: ""
        width: 34
        // The button only in a selected row that offers it.
        delegate: Item {
            Loader {
                anchors.centerIn: parent
                active: styleData.selected && styleData.value === true
                sourceComponent: Rectangle {
                    objectName: "addFilter_" + styleData.row
                    width: 24
                    height: 24
                    radius: 4
                    color: ZDTheme.boxFillColor
                    border.color: ZDTheme.boxBorderColor
                    Text {
                        anchors.centerIn: parent
                        text: "+"
                        color: ZDTheme.editTextColor
                        font.pixelSize: 18
                        font.bold: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.modelData.addFilter(root.selected())
                    }
                    ZDToolTipHandler {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        locToolTipText: qsTrId("ADD_ANNUNCIATOR_FILTER") + lang.empty()
                    }
                }
            }
        }
    } }

    Component { id: removeFilterColumn; TableViewColumn {
        role: "removeFilterCmd"
        title: ""
        width: 34
        // The button only in a selected row that offers it.
        delegate: Item {
            Loader {
                anchors.centerIn: parent
                active: styleData.selected && styleData.value === true
                sourceComponent: Rectangle {
                    objectName: "removeFilter_" + styleData.row
                    width: 24
                    height: 24
                    radius: 4
                    color: ZDTheme.boxFillColor
                    border.color: ZDTheme.boxBorderColor
                    Text {
                        anchors.centerIn: parent
                        text: "\u2212"
                        color: ZDTheme.editTextColor
                        font.pixelSize: 18
                        font.bold: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.modelData.removeFilter(root.selected())
                    }
                    ZDToolTipHandler {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        locToolTipText: qsTrId("REMOVE_ANNUNCIATOR_FILTER") + lang.empty()
                    }
                }
            }
        }
    } }

    Component { id: descriptionColumn; TableViewColumn {
        role: "description"
        title: qsTrId("Descrizione") + lang.empty()
        width: Math.round(240 * root.columnScale)
        // The editors of a selected row are made when the row is selected.
        delegate: Item {
            id: descriptionCell
            readonly property bool filterRow: root.rowData(styleData.index, "isFilterItem") === true
            readonly property bool enabledUnit: !filterRow && root.rowData(styleData.index, "devEnabled") === true
            readonly property string value: styleData.value !== undefined ? styleData.value : ""

            CellText {
                objectName: "descriptionText_" + styleData.row
                anchors.fill: parent
                anchors.leftMargin: 6
                visible: !styleData.selected || !(parent.filterRow || parent.enabledUnit)
                text: parent.filterRow ? root.filterTypeText(styleData.index)
                                       : parent.enabledUnit ? parent.value : ""
            }

            Loader {
                anchors.fill: parent
                anchors.margins: 2
                active: styleData.selected && descriptionCell.enabledUnit
                sourceComponent: ZDDescriptionField {
                    objectName: "description_" + styleData.row
                    storedText: descriptionCell.value
                    font.pixelSize: root.editorTextSize
                    placeholderText: qsTrId("Descrizione") + lang.empty()
                    validator: RegExpValidator { regExp: /[A-Za-z0-9 .,+\-\\*|?!#%()àèìòù_$&°:;'=\/]*/ }
                    rowsOf: () => root.selected()
                    onCommitted: {
                        if (rows)
                            root.modelData.setDescription(rows, text)
                    }
                }
            }

            Loader {
                anchors.fill: parent
                anchors.margins: 2
                active: styleData.selected && descriptionCell.filterRow
                sourceComponent: CComboBox {
                    objectName: "filterType_" + styleData.row
                    ofSelection: true
                    textSize: root.editorTextSize
                    model: zdEvtFilterModel
                    textRole: "filterName"
                    valueIndex: root.filterTypeRow(styleData.index)
                    // Seen by no guard (a choice from the list or by a key): taken once the pending
                    // edit has ended; the stored type is shown again when that edit's text is refused.
                    onActivated: ZDEdits.command(() => root.modelData.setFilterType(root.selected(), index))
                }
            }
        }
    } }

    Component { id: viewerTypeColumn; TableViewColumn {
        role: "viewerType"
        title: qsTrId("Tipo") + lang.empty()
        width: Math.round(190 * root.columnScale)
        delegate: Item {
            readonly property bool enabledUnit: root.rowData(styleData.index, "devEnabled") === true
            readonly property var names: [qsTrId("VIEWERVT") + lang.empty(),
                                          qsTrId("VIEWERVT") + " M (" + qsTrId("MIMIC") + ")" + lang.empty()]
            CellText {
                objectName: "typeText_" + styleData.row
                anchors.fill: parent
                anchors.leftMargin: 6
                visible: parent.enabledUnit && !styleData.selected
                text: styleData.value === 1 ? parent.names[1] : parent.names[0]
            }
            Loader {
                id: typeLoader
                anchors.fill: parent
                anchors.margins: 2
                active: parent.enabledUnit && styleData.selected
                sourceComponent: CComboBox {
                    objectName: "viewerType_" + styleData.row
                    ofSelection: true
                    textSize: root.editorTextSize
                    model: typeLoader.parent.names
                    valueIndex: styleData.value === 1 ? 1 : 0
                    onActivated: ZDEdits.command(() => root.modelData.setViewerType(root.selected(), index))
                }
            }
        }
    } }

    Component { id: zoneColumn; TableViewColumn {
        role: "zoneRangeStart"
        title: qsTrId("PAGE_ZONE") + lang.empty()
        width: Math.round(160 * root.columnScale)
        delegate: Item {
            id: zoneCell
            readonly property bool mimic: root.rowData(styleData.index, "devEnabled") === true
                                          && root.rowData(styleData.index, "viewerType") === 1
            readonly property int start: styleData.value !== undefined ? styleData.value : 0
            CellText {
                objectName: "zoneText_" + styleData.row
                anchors.fill: parent
                anchors.leftMargin: 6
                visible: parent.mimic && !styleData.selected
                text: parent.start + " - " + (parent.start + 79)
            }
            // The box with the zone list only while the row is selected; the list makes only the
            // rows in sight (a plant may hold 2000 zones) and stays inside the tree.
            Loader {
                anchors.fill: parent
                anchors.margins: 2
                active: zoneCell.mimic && styleData.selected
                sourceComponent: ZDListBox {
                    objectName: "startingZone_" + styleData.row
                    model: root.zoneList
                    textRole: root.zoneList ? root.zoneList.role("areaDescription") : Qt.DisplayRole
                    bounds: root
                    currentIndex: zoneCell.start
                    font.pixelSize: root.editorTextSize
                    // Digits, or an entry's text; a number past the zones is refused with a word.
                    validator: RegExpValidator { regExp: /[0-9]*(: .*)?/ }
                    Component.onCompleted: {
                        if (styleData.row === root.continueRow) {
                            root.continueRow = -1
                            forceActiveFocus()
                        }
                    }
                    rowsOf: () => root.selected()
                    rowOfText: text => root.startingZoneOf(text)
                    refusalOf: text => root.startingZoneRefusal(text)
                    onActivated: {
                        if (index >= 1)
                            root.startingZoneChosen(editRows, index)
                        else
                            root.infoMessage(root.startingZoneRefusal(index))
                    }
                    // A refused text stays on this row.
                    onAccepted: {
                        if (editText === textAt(currentIndex))
                            Qt.callLater(root.continueOnNextRow, styleData.index)
                    }
                }
            }
        }
    } }

    Component { id: targetColumn; TableViewColumn {
        role: "filterTarget"
        title: ""
        // The rest of the width: the other columns of the annunciator tree and the lines between.
        width: Math.max(220, root.viewport.width - 1 - root.widthBeside(role))
        delegate: Item {
            id: targetCell
            readonly property int mask: root.rowData(styleData.index, "isFilterItem") === true
                                        ? root.rowData(styleData.index, "filterType") : 0
            readonly property string value: styleData.value !== undefined ? styleData.value : ""
            CellText {
                objectName: "targetText_" + styleData.row
                anchors.fill: parent
                anchors.leftMargin: 6
                visible: parent.mask > 0 && !styleData.selected
                text: parent.value
            }
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 4
                active: targetCell.mask > 0 && styleData.selected
                sourceComponent: ZDDeviceTreeView {
                    id: picker
                    objectName: "target_" + styleData.row
                    modelFilter: targetCell.mask
                    height: Math.max(26, root.rowHeight - 10)
                    textSize: root.editorTextSize
                    ignoreMouseEvent: false
                    textValue: targetCell.value !== "" ? targetCell.value : qsTrId("DEVICE_SELECTION") + lang.empty()
                    onCurrentStateChanged: root.raiseRow(picker, currentState === "dropDown")
                    onSelectedItem: root.modelData.selectTarget(styleData.index, getCPUAddress(), getLoopAddress(),
                                                                getPointAddress(), getSubAddress(), getAreaAddress())
                }
            }
        }
    } }

    Menu {
        id: menu
        objectName: "rowMenu"
        MenuItem {
            text: qsTrId("Copy") + lang.empty()
            iconSource: ZDTheme.resource("copy.png")
            visible: (root.menuBitmask & 0x2) !== 0
            onTriggered: ZDEdits.command(() => root.copy())
        }
        MenuItem {
            text: qsTrId("Paste") + lang.empty()
            iconSource: ZDTheme.resource("paste.png")
            visible: (root.menuBitmask & 0x4) !== 0
            onTriggered: ZDEdits.command(() => root.paste())
        }
        MenuItem {
            text: qsTrId("ADD_ANNUNCIATOR_FILTER") + lang.empty()
            visible: (root.menuBitmask & 0x8) !== 0
            onTriggered: ZDEdits.command(() => root.addFilters())
        }
        MenuItem {
            text: qsTrId("REMOVE_ANNUNCIATOR_FILTER") + lang.empty()
            visible: (root.menuBitmask & 0x10) !== 0
            onTriggered: ZDEdits.command(() => root.removeFilters())
        }
        MenuItem {
            text: qsTrId("Rimuovi") + lang.empty()
            iconSource: ZDTheme.resource("cancel.png")
            visible: (root.menuBitmask & 0x1) !== 0
            onTriggered: ZDEdits.command(() => root.remove())
        }
    }

    // Right click on a selected row opens the menu; Ctrl with the wheel zooms.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: {
            root.updateMenu()
            const index = root.indexAt(mouse.x, mouse.y)
            if (index.valid && selectionModel.isSelected(index) && root.menuBitmask !== 0)
                menu.popup()
        }
        onWheel: {
            if (wheel.modifiers & Qt.ControlModifier) {
                root.zoom(wheel.angleDelta.y > 0)
                wheel.accepted = true
            } else {
                wheel.accepted = false
            }
        }
    }
}
