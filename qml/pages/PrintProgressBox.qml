import QtQuick 2.15
import QtQuick.Controls 2.15
import "../controls"

// The progress of the PDF report while a worker writes it: a running bar, the pages written so far
// and the Cancel button, which asks the job to stop.
Rectangle {
    id: root

    // The print job: its pages and cancelRequested, and cancel().
    property QtObject job: null

    implicitWidth: 360
    implicitHeight: 120
    color: theme.boxFillColor
    border.color: theme.boxBorderColor

    ZDTheme { id: theme }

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
                font.family: theme.fontFamily
                font.pixelSize: theme.fontSize
                color: theme.editTextColor
                text: root.job ? root.job.pages : 0
            }
        }
        OkCancelButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            okButton: false
            btnEnabled: root.job !== null && !root.job.cancelRequested
        }
    }

    Connections {
        target: cancelButton.btnMouseAreaID
        function onClicked() {
            if (root.job)
                root.job.cancel()
        }
    }
}
