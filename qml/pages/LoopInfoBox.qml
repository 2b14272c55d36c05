import QtQuick 2.15
import com.config 0.1
import "../controls"

// One loop of the CPU page's loop list: its picture, protocol and wiring (each switched by a
// click) and its active detector and module counts. The clicks only report the wish; the list
// takes it to the plant and reads the loop back.
Rectangle {
    id: root

    property int loopNumber: 1
    // 0 ADV, 1 ZEFA, 2 APOLLO.
    property int loopType: config.current_brand === Config.Apollo ? 2 : 0
    property bool isLoopOpen: false
    property int loopSensorCount: 0
    property int loopModuleCount: 0
    readonly property bool protocolSwitchable: config.proto_adv
        && (config.current_brand === Config.OrliMar || config.current_brand === Config.Sandeval)

    signal setLoopType(int value)
    signal setLoopOpenFlag(bool open)

    function pictureName() {
        if (loopType === 0)
            return isLoopOpen ? "loopAdvancedOpen.png" : "loopAdvancedClose.png"
        if (loopType === 1)
            return isLoopOpen ? "loopZefaOpen.png" : "loopZefaClose.png"
        return isLoopOpen ? "loopOpen.png" : "loopClosed.png"
    }

    function protocolText() {
        if (loopType === 1)
            return qsTrId("Zefa")
        if (loopType === 2)
            return qsTrId("Apollo")
        return qsTrId("Advanced")
    }

    implicitWidth: 300
    implicitHeight: 96
    radius: 4
    color: ZDTheme.boxFillColor
    border.color: ZDTheme.boxBorderColor

    ZDLanguageWatch { id: lang }

    // The picture at the side the language is read from, the texts beside it.
    Image {
        id: picture
        objectName: "loopPicture"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        fillMode: Image.PreserveAspectFit
        source: ZDTheme.resource(root.pictureName())
    }

    // An alignment set is mirrored with the page: the texts start at the language's side.
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        Text {
            objectName: "loopTitle"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: qsTrId("Loop") + ": " + root.loopNumber + lang.empty()
            color: ZDTheme.editTextColor
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSizeTab
            font.bold: true
        }

        Row {
            anchors.left: parent.left
            spacing: 12

            Text {
                objectName: "loopProtocol"
                text: root.protocolText() + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeCell
                font.underline: root.protocolSwitchable
                // Tab reaches it where it switches; Space or Return switches it.
                activeFocusOnTab: root.protocolSwitchable || activeFocus
                Keys.onSpacePressed: if (root.protocolSwitchable) ZDEdits.command(() => root.setLoopType(root.loopType === 1 ? 0 : 1))
                Keys.onReturnPressed: if (root.protocolSwitchable) ZDEdits.command(() => root.setLoopType(root.loopType === 1 ? 0 : 1))

                MouseArea {
                    anchors.fill: parent
                    enabled: root.protocolSwitchable
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.setLoopType(root.loopType === 1 ? 0 : 1)
                }
                Rectangle {
                    objectName: "focusFrame"
                    anchors.fill: parent
                    anchors.margins: -2
                    color: "transparent"
                    border.color: ZDTheme.editTextColor
                    visible: parent.activeFocus
                }
            }

            Text {
                objectName: "loopWiring"
                text: (root.isLoopOpen ? qsTrId("Aperto") : qsTrId("Chiuso")) + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeCell
                font.underline: true
                // Tab reaches it; Space or Return switches it.
                activeFocusOnTab: true
                Keys.onSpacePressed: ZDEdits.command(() => root.setLoopOpenFlag(!root.isLoopOpen))
                Keys.onReturnPressed: ZDEdits.command(() => root.setLoopOpenFlag(!root.isLoopOpen))

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.setLoopOpenFlag(!root.isLoopOpen)
                }
                Rectangle {
                    objectName: "focusFrame"
                    anchors.fill: parent
                    anchors.margins: -2
                    color: "transparent"
                    border.color: ZDTheme.editTextColor
                    visible: parent.activeFocus
                }
            }
        }

        Text {
            objectName: "loopSensorCount"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: qsTrId("Sensori attivi") + ": " + root.loopSensorCount + lang.empty()
            color: ZDTheme.editTextColor
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSizeCell
        }

        Text {
            objectName: "loopModuleCount"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: qsTrId("Moduli attivi") + ": " + root.loopModuleCount + lang.empty()
            color: ZDTheme.editTextColor
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSizeCell
        }
    }
}
