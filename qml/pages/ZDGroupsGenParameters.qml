import QtQuick 2.15
import "../controls"

// The general group parameters over "zdGroupModel": the border between direct and reverse groups,
// and the high and low sensitivity groups, each enabled by a check box and chosen among the
// reverse groups. Everything is read again on the model's dataUpdated.
Item {
    id: root
    objectName: "groupsGenParameters"

    readonly property QtObject groupModel: zdGroupModel
    readonly property alias directCount: directSpin
    readonly property alias highGroup: high
    readonly property alias lowGroup: low

    // The messages of the group number boxes, for the information bar of the window.
    signal infoMessage(string message)
    signal infoCleared()

    function refresh() {
        const count = groupModel ? groupModel.getGroupsCount() : 0
        const direct = groupModel ? groupModel.getDirectGrupsCount() : 0
        const minimum = theParameters.getDirectGroupMinCount()
        const h = groupModel ? groupModel.getHighSensibilityGroupIndex() : -1
        const l = groupModel ? groupModel.getLowSensibilityGroupIndex() : -1
        // New bounds may clamp the shown value: that is no edit.
        directSpin.showing = true
        directSpin.minimumValue = Math.min(minimum, Math.max(0, count))
        directSpin.maximumValue = Math.max(0, count)
        directSpin.showing = false
        directSpin.show(Math.max(0, direct))
        high.show(h >= 0, h, l, direct + 1, count)
        low.show(l >= 0, l, h, direct + 1, count)
    }

    implicitWidth: 640
    implicitHeight: column.implicitHeight

    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    Column {
        id: column
        width: parent.width
        spacing: 8

        ParameterSpinBox {
            id: directSpin
            anchors.left: parent.left
            objectName: "directCount"
            width: 500
            spinWidth: 90
            text: qsTrId("NumeroGruppiDiretti") + lang.empty()
            // A change the data question's Cancel refused shows the stored limit again.
            onValueEdited: {
                if (root.groupModel)
                    root.groupModel.setDirectGrupsCount(value)
                root.refresh()
            }
        }

        ZDGroupNumberBox {
            id: high
            anchors.left: parent.left
            objectName: "highGroup"
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
            textOn: qsTrId("EnableHighSensibilityGroup") + lang.empty()
            textOff: qsTrId("DisableHighSensibilityGroup") + lang.empty()
            errorText: qsTrId("ERRORE") + lang.empty()
            pictureName: "highSensibilityGroup"
            onEnableClicked: {
                if (root.groupModel)
                    root.groupModel.enableHighSensibilityGroup(enable)
                root.refresh()
            }
            onValueAccepted: {
                if (root.groupModel)
                    root.groupModel.setHighSensibilityGroupIndex(value)
                root.refresh()
            }
        }

        ZDGroupNumberBox {
            id: low
            anchors.left: parent.left
            objectName: "lowGroup"
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
            textOn: qsTrId("EnableLowSensibilityGroup") + lang.empty()
            textOff: qsTrId("DisableLowSensibilityGroup") + lang.empty()
            errorText: qsTrId("ERRORE : 1") + lang.empty()
            pictureName: "lowSensibilityGroup"
            onEnableClicked: {
                if (root.groupModel)
                    root.groupModel.enableLowSensibilityGroup(enable)
                root.refresh()
            }
            onValueAccepted: {
                if (root.groupModel)
                    root.groupModel.setLowSensibilityGroupIndex(value)
                root.refresh()
            }
        }
    }

    Connections {
        target: root.groupModel
        function onDataUpdated() { root.refresh() }
    }
}
