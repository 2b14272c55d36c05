import QtQuick 2.15
import "../controls"

// The viewers and annunciators of one CPU: a title band with the CPU, then two tabs, each a tree
// over one of the two unit models ("theViewersMdl", "theAnnunciatorsMdl"). The CPU shown is the
// models' active CPU, which the plant tree's annunciator node sets. On VT configurations only the
// viewer tab is usable.
Item {
    id: root
    objectName: "annunciatorsPage"

    property QtObject plant: activePlant
    property QtObject viewers: theViewersMdl
    property QtObject annunciators: theAnnunciatorsMdl
    // 0-based; -1 none.
    property int selCPUindex: -1
    property int currentTab: 0
    // VT configurations: the annunciator tab cannot be used.
    property bool vt: config.isVT()
    readonly property bool vennick: config.central_brand === 2
    readonly property alias viewerTree: viewerTree
    readonly property alias annunciatorTree: annunciatorTree

    // For the window's information bar.
    signal infoMessage(string message)
    signal infoCleared()

    function refreshCpu() {
        selCPUindex = viewers ? viewers.getSelectedCPUAddress() - 1 : -1
        description.text = plant && selCPUindex >= 0 ? plant.getCPUDescription(selCPUindex) : ""
    }

    implicitWidth: 900
    implicitHeight: 600

    Component.onCompleted: refreshCpu()

    Connections {
        target: root.viewers
        function onActiveCPUChanged() { root.refreshCpu() }
    }

    Connections {
        target: root.plant
        function onCpuDataChanged(index) {
            if (typeof index === "number" && index === root.selCPUindex)
                root.refreshCpu()
        }
    }

    ZDLanguageWatch { id: lang }

    Item {
        id: band
        objectName: "titleBand"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        height: 72

        Image {
            id: picture
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: 64
            width: 64
            fillMode: Image.PreserveAspectFit
            source: ZDTheme.resource(config.getBrandedIcon("annunciator%1.png"))
        }

        Column {
            anchors.left: picture.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Text {
                objectName: "cpuTitle"
                text: qsTrId("Centrale") + ": " + (root.selCPUindex >= 0 ? root.selCPUindex + 1 : "") + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeTitle
                font.bold: true
            }
            Text {
                id: description
                objectName: "cpuDescription"
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
            }
        }
    }

    Row {
        id: tabs
        anchors { left: parent.left; top: band.bottom; leftMargin: 20; topMargin: 8 }
        spacing: 4

        Repeater {
            model: 2
            delegate: Rectangle {
                id: tabButton
                readonly property bool usable: index === 0 || !root.vt
                objectName: "tab" + index
                // Tab reaches a tab that can be used, Space or Return shows it.
                activeFocusOnTab: usable || activeFocus
                Keys.onSpacePressed: if (usable) ZDEdits.command(() => { root.currentTab = index })
                Keys.onReturnPressed: if (usable) ZDEdits.command(() => { root.currentTab = index })
                Keys.onEnterPressed: if (usable) ZDEdits.command(() => { root.currentTab = index })
                width: 200
                height: 32
                radius: 3
                color: root.currentTab === index ? ZDTheme.boxBorderColor : ZDTheme.boxFillColor
                border.color: ZDTheme.boxBorderColor
                opacity: usable ? 1 : 0.4

                Text {
                    objectName: "tabLabel"
                    anchors.centerIn: parent
                    text: (index === 0 ? qsTrId(root.vennick ? "LCD" : "VIEWER")
                                       : qsTrId(root.vennick ? "ANNUNCIATORVT" : "ANNUNCIATOR")) + lang.empty()
                    color: root.currentTab === index ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSize
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.usable
                    onClicked: root.currentTab = index
                }
                Rectangle {
                    objectName: "focusFrame"
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 5
                    color: "transparent"
                    border.width: 2
                    border.color: ZDTheme.editTextColor
                    visible: tabButton.activeFocus
                }
                // Why the tab cannot be used.
                ZDToolTipHandler {
                    objectName: "tabTip" + index
                    anchors.fill: parent
                    enablePointing: false
                    locToolTipText: parent.usable ? "" : qsTrId("ANNUNCIATOR_TAB_VT_TIP") + lang.empty()
                }
            }
        }
    }

    Item {
        id: area
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; margins: 20; topMargin: 0 }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: ZDTheme.boxBorderColor
        }

        AnnunciatorsTreeView {
            id: viewerTree
            objectName: "viewerTree"
            anchors.fill: parent
            anchors.margins: 1
            visible: root.currentTab === 0
            isViewer: true
            modelData: root.viewers
            otherModel: root.annunciators
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
        }

        AnnunciatorsTreeView {
            id: annunciatorTree
            objectName: "annunciatorTree"
            anchors.fill: parent
            anchors.margins: 1
            visible: root.currentTab === 1 && !root.vt
            isViewer: false
            modelData: root.annunciators
            otherModel: root.viewers
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
        }
    }
}
