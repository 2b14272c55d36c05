import QtQuick 2.15
import QtQuick.Window 2.15
import "../controls"

// The search window: a zone, a group, a detector or a module by its numbers. A hit selects the
// element and closes the window; otherwise "item not found" is shown. A text typed in the main
// window that its editor refuses stops the search: the window stays and shows the word the main
// window's information bar shows, until the cause is gone.
Window {
    id: root

    // 0 zone, 1 group, 2 detector, 3 module; -1 none chosen.
    property int targetType: appLink.lastTargetType()
    readonly property bool pointTarget: targetType === 2 || targetType === 3
    property bool notFound: false
    // Why the last Search did not run; empty once the refused text is stored or dropped.
    property string refusal: ""
    // A Search is asking for the pending edit to end: a refusal raised now is this search's.
    property bool searching: false

    // The number typed in a field, or -1 when it is empty or longer than maxDigits.
    function fieldValue(text, maxDigits) {
        return text.length >= 1 && text.length <= maxDigits ? parseInt(text, 10) : -1
    }

    function search() {
        if (targetType < 0)
            return
        searching = true
        const found = appLink.search(targetType, fieldValue(cpuField.text, 2), fieldValue(loopField.text, 2),
                                      fieldValue(numberField.text, 4))
        searching = false
        // Not searched: the refusal's word is shown (onRefused), and nothing was found or missed.
        if (found < 0) {
            notFound = false
            return
        }
        notFound = found === 0
        if (found > 0)
            close()
    }

    title: qsTrId("SearchDlg")
    flags: Qt.Dialog
    modality: Qt.NonModal
    width: 420
    // Taller when a word of two lines is shown.
    height: Math.max(250, content.implicitHeight + 2 * content.anchors.margins)
    color: ZDTheme.boxFillColor

    onClosing: destroy()

    ZDSearchLink { id: appLink }

    Connections {
        target: ZDEdits
        function onRefused(message) {
            if (root.searching)
                root.refusal = message
        }
        function onRefusalGone() { root.refusal = "" }
    }


    Rectangle {
        anchors.fill: parent
        color: ZDTheme.boxFillColor
    }

    Column {
        id: content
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

        Text {
            objectName: "refusal"
            width: parent.width
            visible: root.refusal !== ""
            text: root.refusal
            wrapMode: Text.WordWrap
            // From the side the language is read from, whatever the word begins with.
            horizontalAlignment: Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
            color: ZDTheme.warningTextColor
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
