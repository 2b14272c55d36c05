import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml.Models 2.15

// The target picker of an event filter: a one-line field that opens the picker tree
// ("theDevicesMdl") below it, rebuilt for modelFilter each time it opens. A click on a row opens or
// closes it; activating a row takes it only where the model calls it selectable.
FocusScope {
    id: root

    property var dvsModel: typeof theDevicesMdl !== "undefined" ? theDevicesMdl : null
    property int modelFilter: 0
    // Leave out zones, CPUs, loops and points without devices.
    property bool ignoreEmpty: true
    // While true the field does not open the picker and the click reaches what lies below.
    property bool ignoreMouseEvent: true
    property string currentState: "base"
    property string textValue: qsTrId("DEVICE_SELECTION")

    signal selectedItem()

    function getCPUAddress() { return dvsModel ? dvsModel.getSelectedCPUAddress() : -1 }
    function getLoopAddress() { return dvsModel ? dvsModel.getSelectedLoopAddress() : -1 }
    function getPointAddress() { return dvsModel ? dvsModel.getSelectedPointAddress() : -1 }
    function getSubAddress() { return dvsModel ? dvsModel.getSelectedSubAddress() : -1 }
    function getAreaAddress() { return dvsModel ? dvsModel.getSelectedAreaAddress() : -1 }

    function toggle() {
        if (dvsModel && currentState === "base")
            dvsModel.rebuildModel(modelFilter, ignoreEmpty)
        currentState = currentState === "base" ? "dropDown" : "base"
    }

    // Activating a row (double click, Enter) takes it when the model allows, else opens it.
    function choose(index) {
        if (!dvsModel || !index.valid)
            return
        if (dvsModel.canBeSelected(index)) {
            dvsModel.select(index)
            currentState = "base"
            selectedItem()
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

    ZDTheme { id: theme }

    ZDSelectorField {
        id: field
        objectName: "field"
        anchors.fill: parent
        text: root.textValue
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

    Rectangle {
        id: popup
        objectName: "popup"
        anchors.top: field.bottom
        anchors.left: field.left
        width: Math.max(root.width, 280)
        height: 240
        z: 100
        visible: root.currentState === "dropDown"
        color: theme.boxFillColor
        border.color: theme.boxBorderColor

        ZDSelectorTree {
            id: tree
            objectName: "tree"
            anchors.fill: parent
            anchors.margins: 1
            model: root.dvsModel
            selection: ItemSelectionModel { model: root.dvsModel }

            onVisibleChanged: {
                if (!visible || !root.dvsModel)
                    return
                const parents = root.dvsModel.getParentIndexes()
                for (let i = 0; i < parents.length; ++i)
                    expand(parents[i])
            }
            onClicked: root.toggleRow(index)
            onActivated: root.choose(index)
            Keys.onEscapePressed: root.currentState = "base"
        }
    }
}
