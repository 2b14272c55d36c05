import QtQuick 2.15
import QtQuick.Window 2.15
import "../controls"

// The search window: a zone, a group, a detector or a module by its numbers. A hit selects the
// element and closes the window; otherwise "item not found" is shown.
Window {
    id: root

    // 0 zone, 1 group, 2 detector, 3 module; -1 none chosen.
    property int targetType: appLink.lastTargetType()
    readonly property bool pointTarget: targetType === 2 || targetType === 3
    property bool notFound: false

    // The number typed in a field, or -1 when it is empty or longer than maxDigits.
    function fieldValue(text, maxDigits) {
        return text.length >= 1 && text.length <= maxDigits ? parseInt(text, 10) : -1
    }

    function search() {
        if (targetType < 0)
            return
        const found = appLink.search(targetType, fieldValue(cpuField.text, 2), fieldValue(loopField.text, 2),
                                      fieldValue(numberField.text, 4))
        // Not searched: the main window says why.
        if (found < 0)
            return
        notFound = found === 0
        if (found > 0)
            close()
    }

    title: qsTrId("SearchDlg")
    flags: Qt.Dialog
    modality: Qt.NonModal
    width: 420
    height: 250
    color: ZDTheme.boxFillColor

    onClosing: destroy()

    ZDSearchLink { id: appLink }


    Rectangle {
        anchors.fill: parent
        color: ZDTheme.boxFillColor
    }

    Column {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        Grid {
            columns: 2
            columnSpacing: 24
            rowSpacing: 8

            Repeater {
                id: targets
                model: [qsTrId("searchZone"), qsTrId("searchGroup"), qsTrId("searchSensor"), qsTrId("searchModule")]

                ZDRadioBtn {
                    objectName: "target" + index
                    infoText: modelData
                    ctrlChecked: index === root.targetType
                    onCtrlActivated: {
                        root.targetType = index
                        root.notFound = false
                    }
                }
            }
        }

        Row {
            spacing: 10

            CTextField {
                id: cpuField
                objectName: "cpuField"
                visible: root.pointTarget
                width: 90
                maximumLength: 3
                validator: RegExpValidator { regExp: /[0-9]*/ }
                placeholderText: qsTrId("cpuAddress")
            }
            CTextField {
                id: loopField
                objectName: "loopField"
                visible: root.pointTarget
                width: 90
                maximumLength: 3
                validator: RegExpValidator { regExp: /[0-9]*/ }
                placeholderText: qsTrId("lineIndex")
            }
            CTextField {
                id: numberField
                objectName: "numberField"
                width: 160
                maximumLength: root.pointTarget ? 3 : 4
                validator: RegExpValidator { regExp: /[0-9]*/ }
                placeholderText: root.targetType === 1 ? qsTrId("groupAddress")
                               : root.pointTarget ? qsTrId("address") : qsTrId("areaIndex")
                onAccepted: root.search()
            }
        }

        Text {
            objectName: "notFound"
            visible: root.notFound
            text: qsTrId("itemNotFound")
            color: ZDTheme.editTextColor
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSize
        }

        Row {
            spacing: 10

            Repeater {
                model: [qsTrId("SearchDlg"), qsTrId("closeInfoBtn")]

                Rectangle {
                    objectName: index === 0 ? "searchButton" : "closeButton"
                    width: 110
                    height: 30
                    radius: 4
                    color: ZDTheme.boxFillColor
                    border.color: ZDTheme.boxBorderColor
                    opacity: index === 0 && root.targetType < 0 ? 0.4 : 1

                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        color: ZDTheme.editTextColor
                        font.family: ZDTheme.fontFamily
                        font.pixelSize: ZDTheme.fontSize
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: index === 0 ? root.search() : root.close()
                    }
                }
            }
        }
    }
}
