import QtQuick 2.15
import "../controls"

// The password page: one box per password level of the plant (shown as levels 2, 3 and 3A).
Item {
    id: root
    objectName: "plantPasswordMng"

    // The open plant ("activePlant"); null while none is open.
    property QtObject plant: activePlant

    implicitWidth: boxes.implicitWidth + 40
    implicitHeight: boxes.implicitHeight + 40

    ZDLanguageWatch { id: lang }

    Column {
        id: boxes
        x: 20
        y: 20
        spacing: 16

        PwdEditBox {
            objectName: "pwdLevel0"
            level: 0
            plant: root.plant
            lbText: qsTrId("pwdLevel2") + lang.empty()
        }
        PwdEditBox {
            objectName: "pwdLevel1"
            level: 1
            plant: root.plant
            lbText: qsTrId("pwdLevel3") + lang.empty()
        }
        PwdEditBox {
            objectName: "pwdLevel2"
            level: 2
            plant: root.plant
            lbText: qsTrId("pwdLevel3A") + lang.empty()
        }
    }
}
