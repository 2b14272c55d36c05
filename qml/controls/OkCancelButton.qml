import QtQuick 2.15

// The OK (okButton true) or Cancel image button of the edit boxes. The page handles the click of
// btnMouseAreaID, which only clicks while btnEnabled.
Image {
    id: root

    property bool okButton: true
    property bool btnEnabled: true
    property alias btnMouseAreaID: area

    source: ZDTheme.resource(okButton ? "okBtn.png" : "cancelBtn.png")
    opacity: btnEnabled ? 1 : 0.35


    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.btnEnabled
        cursorShape: Qt.PointingHandCursor
    }
}
