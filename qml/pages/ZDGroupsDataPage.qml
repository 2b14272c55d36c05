import QtQuick 2.15
import "../controls"

// The group page: the general group parameters on top and two tabs below, the direct groups and
// the reverse groups, each with its table and CBE editing box over "zdGroupModel" (the tab sets the
// model's filter). The application's selectGroupIndex(n) shows group n: at once when the page is
// visible, else when it next becomes visible.
Item {
    id: root
    objectName: "groupsPage"

    readonly property QtObject groupModel: zdGroupModel
    property int activeTab: 0
    // The list position of a group to select when the page becomes visible; -1 none.
    property int pendingGroup: -1
    readonly property alias directTab: directTab
    readonly property alias reverseTab: reverseTab
    readonly property alias genParameters: genParameters

    // The messages of the parameters and of the CBE editing boxes, for the information bar of the
    // window.
    signal infoMessage(string message)
    signal infoCleared()

    function showTab(tab) {
        activeTab = tab
        if (groupModel)
            groupModel.setDirectGroupsFilter(tab === 0)
    }

    // n is a group number from 1.
    function selectGroup(n) {
        if (!visible) {
            pendingGroup = n - 1
            return
        }
        pendingGroup = -1
        if (!groupModel)
            return
        showTab(n <= groupModel.getDirectGrupsCount() ? 0 : 1)
        groupModel.select(n - 1)
    }

    implicitWidth: 800
    implicitHeight: 600

    onVisibleChanged: {
        if (visible && pendingGroup >= 0)
            selectGroup(pendingGroup + 1)
    }
    Component.onCompleted: showTab(0)

    ZDLanguageWatch { id: lang }

    ZDGroupsGenParameters {
        id: genParameters
        x: 20
        onInfoMessage: root.infoMessage(message)
        onInfoCleared: root.infoCleared()
        y: 16
        width: parent.width - 40
    }

    Row {
        id: tabBar
        objectName: "tabBar"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.top: genParameters.bottom
        anchors.topMargin: 16
        spacing: 2

        Repeater {
            model: [
                { text: qsTrId("Diretti") + lang.empty(), picture: "DirectPlantGroup.png" },
                { text: qsTrId("Inversi") + lang.empty(), picture: "InvertedPlantGroup.png" }
            ]

            Rectangle {
                objectName: "tab" + index
                readonly property bool current: root.activeTab === index
                width: Math.max(180, tabLabel.implicitWidth + tabPicture.width + 40)
                height: 34
                radius: 4
                color: current ? ZDTheme.boxFillColor : "transparent"
                border.color: ZDTheme.boxBorderColor
                border.width: current ? 2 : 1

                Image {
                    id: tabPicture
                    objectName: "tabPicture"
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 26
                    fillMode: Image.PreserveAspectFit
                    source: ZDTheme.resource(modelData.picture)
                    opacity: parent.current ? 1 : 0.7
                }

                Text {
                    id: tabLabel
                    objectName: "tabLabel"
                    anchors.left: tabPicture.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    color: ZDTheme.editTextColor
                    opacity: parent.current ? 1 : 0.7
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSizeTab
                    font.bold: parent.current
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.showTab(index)
                }
            }
        }
    }

    Rectangle {
        id: tabFrame
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom }
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        color: "transparent"
        border.color: ZDTheme.boxBorderColor

        ZDGroupsTab {
            id: directTab
            objectName: "directTab"
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
            anchors.fill: parent
            anchors.margins: 1
            directTab: true
            visible: root.activeTab === 0
        }

        ZDGroupsTab {
            id: reverseTab
            objectName: "reverseTab"
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
            anchors.fill: parent
            anchors.margins: 1
            directTab: false
            visible: root.activeTab === 1
        }
    }

    ZDPlantWatch {
        onSelectGroupIndex: root.selectGroup(groupIndex)
    }
}
