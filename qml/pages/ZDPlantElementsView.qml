import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQml.Models 2.15
import "../controls"

// The plant navigation tree over "elementTreeViewModel": each node's image with its error flag and
// tool tip, and the description. A click, or a move of the current row, is handed on as
// elementClicked; so is a node closed above the selected one, which takes its place. A row the
// model selects by itself becomes current without that; after the tree is built anew, that is how
// the node of the page that stays shown comes back. Made, the tree takes the keys; while it has them
// a frame marks its current node.
Rectangle {
    id: root

    property alias plantElementsTreeView: treeView
    property int defRowPixelHeight: 64

    // The clicked or new current index, for the main window (onPlantElementsClicked).
    signal elementClicked(var index)

    // The node of the page shown, as the window took the last click or the model chose it; null
    // once the tree is built anew, whose nodes an index of the old tree names no more.
    property var pageIndex: null

    // The window kept its page (an edit it could not end): the current row goes back to its node.
    function keepPage() {
        if (pageIndex !== null && pageIndex.valid)
            selectFromModel(pageIndex)
        else
            selectionModel.clearCurrentIndex()
    }

    color: "transparent"
    // The tree keeps its left-to-right layout in a mirrored window: the view draws its branch
    // marks only there.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true


    Image {
        anchors.fill: parent
        source: ZDTheme.waBgImage
        fillMode: ZDTheme.waBgFillMode
    }

    // The view's row of a model index; -1 while it is not shown.
    function rowOf(index) {
        for (let row = 0; row < treeView.__listView.count; ++row)
            if (treeView.__model.mapRowToModelIndex(row) === index)
                return row
        return -1
    }

    // The list's current row on `row`, scrolled into sight: the node made current is always seen.
    function showCurrentRow(row) {
        treeView.__listView.currentIndex = row
        treeView.__listView.positionViewAtIndex(row, ListView.Contain)
    }

    // The current row back on the selected node once the rows have moved, without a page
    // request. The list moves its current row by itself when rows go or come (off rows that went,
    // onto the row that took their place), at its next layout: that layout is made here, while
    // the move is still known as one, so that it never reads as the user's.
    function followSelectedRow() {
        treeView.ignoreSelChange = true
        treeView.__listView.forceLayout()
        const row = rowOf(selectionModel.currentIndex)
        if (row >= 0)
            treeView.__listView.currentIndex = row
        treeView.ignoreSelChange = false
        treeView.rowsMoving = false
    }

    // Whether `index` lies in the branch below `top`.
    function isBelow(index, top) {
        for (let at = elementTreeViewModel.parent(index); at.valid; at = elementTreeViewModel.parent(at)) {
            if (at === top)
                return true
        }
        return false
    }

    // A node closed: when the selected node (the page shown) went with its branch, the closed node
    // becomes current, highlighted, and its page is asked for as a click on it would ask. Any
    // other node closed leaves the current one as it is.
    function closedBranch(index) {
        const shown = selectionModel.currentIndex
        if (!shown.valid || !isBelow(shown, index))
            return
        treeView.ignoreSelChange = true
        selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        showCurrentRow(rowOf(index))
        treeView.ignoreSelChange = false
        root.elementClicked(index)
    }

    // A row the model chose: every node above it opened, the row made current, without a page
    // request. Rows that move while the nodes open do not ask either.
    function selectFromModel(index) {
        pageIndex = index
        treeView.ignoreSelChange = true
        for (let at = elementTreeViewModel.parent(index); at.valid; at = elementTreeViewModel.parent(at))
            treeView.expand(at)
        treeView.expand(index)
        selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        const row = rowOf(index)
        if (row >= 0)
            showCurrentRow(row)
        treeView.ignoreSelChange = false
    }

    TreeView {
        id: treeView
        objectName: "plantTree"

        // Rows are made when they come into view, never in steps ahead of it, so that a rebuild of
        // the model cannot cut a row short (see ZDDataTable).
        Binding {
            target: treeView.__listView
            property: "cacheBuffer"
            value: 0
        }

        // Set while the model itself moves the current row.
        property bool ignoreSelChange: false
        // Set while a node opens or closes: the rows move under the current row, which is put
        // back on the selected node afterwards, without a page request.
        property bool rowsMoving: false
        // Read again by every row's flags and tool tip.
        property int errorsRevision: 0
        property int languageRevision: 0
        // Read again by every row's title.
        property int descriptionRevision: 0

        anchors.fill: parent
        model: elementTreeViewModel
        headerVisible: false
        frameVisible: false
        backgroundVisible: false
        alternatingRowColors: false
        selectionMode: SelectionMode.SingleSelection
        selection: ItemSelectionModel {
            id: selectionModel
            model: elementTreeViewModel
        }

        rowDelegate: Item {
            height: root.defRowPixelHeight
            // The highlighted text/ground pair of the theme.
            Rectangle {
                anchors.fill: parent
                color: ZDTheme.boxBorderColor
                visible: styleData.selected
            }
            // The current node while the tree has the keys.
            Rectangle {
                objectName: "focusFrame"
                anchors.fill: parent
                anchors.margins: 1
                color: "transparent"
                border.width: 2
                border.color: styleData.selected ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                visible: treeView.activeFocus && styleData.row === treeView.__listView.currentIndex
            }
        }

        Component.onCompleted: forceActiveFocus()

        // A click on a node's arrow only opens or closes it.
        onClicked: {
            if (!__mouseArea.branchDecorationContains(__mouseArea.mouseX, __mouseArea.mouseY))
                root.elementClicked(index)
        }
        onCurrentIndexChanged: {
            if (rowsMoving && !ignoreSelChange)
                return
            if (!ignoreSelChange)
                root.elementClicked(currentIndex)
        }

        style: TreeViewStyle {
            backgroundColor: "transparent"
            alternateBackgroundColor: "transparent"
            indentation: 16
            transientScrollBars: false
            // The arrows in the text colours of the theme, on the highlight as its text.
            branchDelegate: Item {
                width: 16
                height: 16
                Text {
                    objectName: "branchMark"
                    anchors.centerIn: parent
                    text: styleData.isExpanded ? "\u25BE" : "\u25B8"
                    color: styleData.selected ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                    font.pixelSize: 16
                }
            }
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
        }
        onCollapsed: root.closedBranch(index)
        onDoubleClicked: {
            if (isExpanded(index))
                collapse(index)
            else
                expand(index)
        }

        TableViewColumn {
            id: imageColumn
            title: "Icon"
            role: "itemIconImagePath"
            // Wide enough for the icon of the deepest node (two levels in, 12 px each, past the
            // branch mark) so that it does not run under the title.
            width: root.defRowPixelHeight + 24 + 3 * 12

            // The view keeps the rows it takes away (the tree built anew, a branch closed) for reuse,
            // their cells alive with row -1 and no node behind their index: such a cell reads no
            // node, also when a revision below changes, until a row is given to it again.
            delegate: Item {
                id: cell
                readonly property int errorFlag: styleData.row < 0 ? 0
                                                 : (treeView.errorsRevision, elementTreeViewModel.getErrorFlag(styleData.index))
                readonly property string toolTipText: styleData.row < 0 ? ""
                                                      : (treeView.languageRevision, elementTreeViewModel.getInfoToolTip(styleData.index))

                Image {
                    objectName: "nodeImage"
                    anchors.centerIn: parent
                    width: root.defRowPixelHeight - 8
                    height: width
                    fillMode: Image.PreserveAspectFit
                    source: ZDTheme.icon(styleData.value)
                }
                Image {
                    objectName: "errorFlag"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 20
                    height: 20
                    visible: cell.errorFlag > 0
                    source: ZDTheme.resource(cell.errorFlag === 2 ? "errors.png"
                                                                : cell.errorFlag === 1 ? "warning.png" : "")
                }
                ZDToolTipHandler {
                    locToolTipText: styleData.selected ? "" : cell.toolTipText
                    enablePointing: model ? model.itemEnabled === true : false
                    onLocToolTipTextChanged: if (containsMouse) mouseEntered()
                }
            }
        }

        TableViewColumn {
            id: descriptionColumn
            title: "Descrizione"
            role: "itemDescription"
            width: treeView.width - imageColumn.width - 4

            // The node's title (the plant's description, the page's name, "Loop <n>") over its
            // description (a CPU's name, a loop's counts).
            delegate: Item {
                id: textCell
                // None for a row kept aside for reuse, as in the column before.
                readonly property string title: styleData.row < 0 ? ""
                                                : (treeView.languageRevision, treeView.descriptionRevision,
                                                   elementTreeViewModel.nodeTitle(styleData.index))
                readonly property color textColor: styleData.selected ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor

                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        objectName: "nodeTitle"
                        width: parent.width
                        // Beside the icon also for a right-to-left text.
                        horizontalAlignment: Text.AlignLeft
                        visible: text !== ""
                        text: textCell.title
                        elide: Text.ElideRight
                        color: textCell.textColor
                        font.family: ZDTheme.fontFamily
                        font.pixelSize: ZDTheme.fontSize
                        font.bold: true
                    }
                    Text {
                        objectName: "nodeText"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        visible: text !== ""
                        text: styleData.value ? styleData.value : ""
                        elide: Text.ElideRight
                        color: textCell.textColor
                        font.family: ZDTheme.fontFamily
                        font.pixelSize: ZDTheme.fontSizeCell
                    }
                }
            }
        }
    }

    // The tree has the keys and no node is current yet (Down takes the first).
    Rectangle {
        objectName: "treeFocusFrame"
        anchors.fill: treeView
        color: "transparent"
        border.width: 2
        border.color: ZDTheme.editTextColor
        visible: treeView.activeFocus && treeView.__listView.currentIndex < 0
    }

    Connections {
        target: treeView.__model
        function onRowsAboutToBeInserted() { treeView.rowsMoving = true }
        function onRowsAboutToBeRemoved() { treeView.rowsMoving = true }
        function onRowsInserted() { Qt.callLater(root.followSelectedRow) }
        function onRowsRemoved() { Qt.callLater(root.followSelectedRow) }
    }
    Connections {
        target: elementTreeViewModel
        function onModelReset() { root.pageIndex = null }
        function onItemSelected(itemIndex) { root.selectFromModel(itemIndex) }
        function onExpandModelIndex(itemIndex) { treeView.expand(itemIndex) }
        function onUpdateErrorsFlag() { ++treeView.errorsRevision }
    }
    ZDLanguageWatch {
        onChangesChanged: ++treeView.languageRevision
    }
    // Every row reads its description again.
    Connections {
        target: activePlant
        function onDescriptionChanged() { ++treeView.descriptionRevision }
        function onCpuDataChanged() {
            descriptionColumn.role = ""
            descriptionColumn.role = "itemDescription"
        }
    }
}
