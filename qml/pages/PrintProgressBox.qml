import QtQuick 2.15
import QtQuick.Controls 1.4
import "../controls"

// The progress of the PDF report while a worker writes it: a running bar, the pages written so far
// and the Cancel button, which sends cancelClicked until cancelling is set.
Rectangle {
    id: root

    property int pages: 0
    property bool cancelling: false

    signal cancelClicked()

    implicitWidth: 360
    implicitHeight: 120
    color: ZDTheme.boxFillColor
    border.color: ZDTheme.boxBorderColor


    Column {
        anchors.centerIn: parent
        spacing: 12

        Row {
            spacing: 12

            ProgressBar {
                objectName: "printProgress"
                width: 260
                anchors.verticalCenter: parent.verticalCenter
                indeterminate: true
            }
            Text {
                objectName: "printedPages"
                anchors.verticalCenter: parent.verticalCenter
                width: 50
                horizontalAlignment: Text.AlignRight
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
                color: ZDTheme.editTextColor
                text: root.pages
            }
        }
        OkCancelButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            okButton: false
            btnEnabled: !root.cancelling
        }
    }

    Connections {
        target: cancelButton.btnMouseAreaID
        function onClicked() {
            root.cancelClicked()
        }
    }
}
