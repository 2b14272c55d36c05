import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml.Models 2.15

// The target picker of an event filter: a one-line field that opens the picker tree
// ("theDevicesMdl") below it, rebuilt for modelFilter each time it opens. A click on a row opens or
// closes it; activating a row takes it only where the model calls it selectable.
FocusScope {
    id: root

    property var dvsModel: theDevicesMdl
    property int modelFilter: 0
    // Leave out zones, CPUs, loops and points without devices.
    property bool ignoreEmpty: true
    // While true the field does not open the picker and the click reaches what lies below.
    property bool ignoreMouseEvent: true
    property string currentState: "base"
    property string textValue: qsTrId("DEVICE_SELECTION")
    // The pixel size of the field's text; a table whose rows zoom sets it.
    property int textSize: ZDTheme.fontSize

    signal selectedItem()

    function getCPUAddress() { return dvsModel ? dvsModel.getSelectedCPUAddress() : -1 }
    function getLoopAddress() { return dvsModel ? dvsModel.getSelectedLoopAddress() : -1 }
    function getPointAddress() { return dvsModel ? dvsModel.getSelectedPointAddress() : -1 }
    function getSubAddress() { return dvsModel ? dvsModel.getSelectedSubAddress() : -1 }
    function getAreaAddress() { return dvsModel ? dvsModel.getSelectedAreaAddress() : -1 }

    function toggle() {
        if (currentState === "base") {
            if (dvsModel)
                dvsModel.rebuildModel(modelFilter, ignoreEmpty)
            placePopup()
        }
        currentState = currentState === "base" ? "dropDown" : "base"
    }

    // Activating a row (double click, Enter) takes it when the model allows, else opens it.
    function choose(index) {
        if (!dvsModel || !index.valid)
            return
        if (dvsModel.canBeSelected(index)) {
            dvsModel.select(index)
            selectedItem()
            currentState = "base"
        } else {
            tree.expand(index)
        }
    }

    // A click opens or closes a row.
    function toggleRow(index) {
        if (!index.valid)
            return
        if (tree.isExpanded(index))
            tree.collapse(index)
        else
            tree.expand(index)
    }

    width: 240
    height: 26
    onActiveFocusChanged: if (!activeFocus) currentState = "base"
    // A hidden picker (its row no longer selected) is closed, and opens closed when shown again.
    onVisibleChanged: if (!visible) currentState = "base"
    // The keys go to the tree while it is open and come back to the field when it closes.
    onCurrentStateChanged: {
        if (currentState === "dropDown")
            tree.forceActiveFocus()
        else if (tree.activeFocus)
            forceActiveFocus()
    }

    // While open, every key stays with the picker: a key its tree does not take (Down on the last
    // row) would move the rows of the view around it, which takes the focus and closes it. Closed
    // (by Escape, with the keys still here), Down, Space and F4 open it where a click would.
    Keys.onPressed: {
        if (currentState !== "dropDown") {
            if (!ignoreMouseEvent && (event.key === Qt.Key_Down || event.key === Qt.Key_Space || event.key === Qt.Key_F4)) {
                // A key is seen by no guard: the tree is rebuilt once the pending edit has ended.
                ZDEdits.command(() => toggle())
                event.accepted = true
            }
            return
        }
        if (event.key === Qt.Key_Escape)
            currentState = "base"
        event.accepted = true
    }


    ZDSelectorField {
        id: field
        objectName: "field"
        anchors.fill: parent
        text: root.textValue
        textSize: root.textSize
        focused: root.activeFocus
        ignoreMouseEvent: root.ignoreMouseEvent
        onClicked: {
            if (root.ignoreMouseEvent) {
                mouse.accepted = false
                return
            }
            root.forceActiveFocus()
            root.toggle()
        }
    }

    // Opens above the field when the view that clips it has no room below: a drop-down cut by that
    // view could neither be seen nor clicked there.
    function placePopup() {
        let clipper = root.parent
        while (clipper && !clipper.clip)
            clipper = clipper.parent
        if (!clipper) {
            popup.upward = false
            return
        }
        const top = root.mapToItem(clipper, 0, 0).y
        const below = clipper.height - (top + root.height)
        popup.upward = below < popup.height && top > below
    }

    Rectangle {
        id: popup
        objectName: "popup"
        property bool upward: false
        x: 0
        y: upward ? -height : root.height
        width: Math.max(root.width, 280)
        height: 240
        z: 100
        visible: root.currentState === "dropDown"
        color: ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor

        ZDSelectorTree {
            id: tree
            objectName: "tree"
            anchors.fill: parent
            anchors.margins: 1
            model: root.dvsModel
            selection: ItemSelectionModel { model: root.dvsModel }

            // Each opening starts on a new tree with no current row.
            onVisibleChanged: {
                if (!visible || !root.dvsModel)
                    return
                __listView.currentIndex = -1
                selection.clear()
                const parents = root.dvsModel.getParentIndexes()
                for (let i = 0; i < parents.length; ++i)
                    expand(parents[i])
            }
            // Enter as well as a double click: the choice runs once the pending edit has ended.
            onActivated: ZDEdits.command(() => root.choose(index))
            Keys.onEscapePressed: root.currentState = "base"
        }

        // The rows take their clicks here: a click makes the row current and opens or closes it, a
        // double click takes it once the button is up. Closing on the double click itself would
        // hide the mouse area before the release reaches it, and it would then let the next click
        // pass without a clicked signal. The scroll bar keeps its own clicks.
        MouseArea {
            objectName: "rowMouse"
            // The row of a double click, taken on the release.
            property var chosen: null
            x: tree.x
            y: tree.y
            width: tree.viewport.width
            height: tree.viewport.height
            onClicked: {
                const index = tree.indexAt(mouse.x, mouse.y)
                if (!index.valid)
                    return
                tree.forceActiveFocus()
                tree.__listView.currentIndex = tree.__listView.indexAt(0, mouse.y + tree.__listView.contentY)
                tree.selection.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
                root.toggleRow(index)
            }
            onDoubleClicked: chosen = tree.indexAt(mouse.x, mouse.y)
            onReleased: {
                const index = chosen
                chosen = null
                if (index)
                    root.choose(index)
            }
            onWheel: wheel.accepted = false
        }
    }
}
