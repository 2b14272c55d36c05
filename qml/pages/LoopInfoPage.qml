import QtQuick 2.15
import com.config 0.1
import "../controls"

// The page of one loop (0-based localCPUIndex, localLoopIndex): a title band with the CPU's
// description, the CPU and loop numbers, the wiring and protocol switches and the two row
// filters; below it the detector and module tabs, each with its point table (one mixed tab on the
// Apollo device brand) and, in place of the table while a formula is edited, the CBE editing box.
// A point chosen elsewhere is selected at once when the page is visible, else when it is shown.
Item {
    id: root
    objectName: "loopInfoPage"

    property QtObject plant: activePlant
    property int localCPUIndex: 0
    property int localLoopIndex: 0
    property bool descrOn: false
    // The CPU's name, read at each updateData: an open fills the same plant object, so no
    // property the title depends on changes then.
    property string cpuName: ""
    readonly property bool apollo: config.current_brand === Config.Apollo
    readonly property bool protocolSwitchable: config.proto_adv
        && (config.current_brand === Config.OrliMar || config.current_brand === Config.Sandeval)
    property int loopType: 0
    property bool loopOpen: false
    property bool voidFilterOn: false
    property bool errorFilterOn: false
    readonly property alias tabView: tabs
    readonly property alias sensorTable: sensorTable
    readonly property alias moduleTable: moduleTable
    readonly property alias cbeBox: cbeBox
    readonly property QtObject editor: cbeEditor

    // For the information bar of the window (the CBE editing box's errors).
    signal infoMessage(string message)
    signal infoCleared()

    function updateData(cpuIndex, loopIndex) {
        localCPUIndex = cpuIndex
        localLoopIndex = loopIndex
        refreshSwitches()
        cpuName = plant !== null ? plant.getCPUDescription(cpuIndex) : ""
        descrOn = cpuName !== ""
    }

    function refreshSwitches() {
        loopType = plant ? plant.getCPULoopType(localCPUIndex, localLoopIndex) : 0
        loopOpen = plant ? plant.isCPULoopOpen(localCPUIndex, localLoopIndex) : false
    }

    // A refusal (no plant, or the user declined) puts the switch back.
    function setProtocol(zefa) {
        if (plant)
            plant.setCPULoopType(localCPUIndex, localLoopIndex, zefa ? 1 : 0)
        refreshSwitches()
        protocolSwitch.checkedStat = loopType === 1
    }

    function setWiring(open) {
        if (plant)
            plant.setCPULoopOpenFlag(localCPUIndex, localLoopIndex, open)
        refreshSwitches()
        wiringSwitch.checkedStat = loopOpen
    }

    function showTab(tab) {
        if (tabs.remoteTab !== tab)
            hideCBEEditBox()
        tabs.remoteTab = apollo ? 0 : tab
    }

    // ptAddress from 1; sensor selects on the detector tab.
    function selectPoint(sensor, ptAddress) {
        if (!visible) {
            tabs.remoteSelIndex = ptAddress - 1
            tabs.rmtSelIsSensor = sensor
            return
        }
        tabs.remoteSelIndex = -1
        showTab(sensor ? 0 : 1)
        const model = sensor ? theSensorModel : theModuleModel
        if (model)
            model.select(ptAddress - 1)
    }

    function currentTable() {
        return tabs.remoteTab === 0 ? sensorTable : moduleTable
    }

    // The keypad object takes the formula before the box shows it.
    function showCBEEditBox(cbe, direct, selection) {
        tabs.cbeText = cbe
        tabs.cbeRequireDirect = direct
        tabs.cbeSelectedIndexes = selection
        if (editor)
            editor.init(direct, cbe)
        tabs.cbeEditBoxVisible = true
    }

    function hideCBEEditBox() {
        if (!tabs.cbeEditBoxVisible)
            return
        tabs.cbeEditBoxVisible = false
        if (cbeBox.errorStat) {
            cbeBox.errorStat = false
            infoCleared()
        }
        currentTable().focusTable()
    }

    // Stored on the points selected as it is confirmed.
    function applyCBE(text) {
        const model = tabs.remoteTab === 0 ? (apollo ? theMixedModel : theSensorModel) : theModuleModel
        if (model)
            model.setCBE(cbeBox.editRows, text)
        hideCBEEditBox()
    }

    // Rows made ahead (the tables' rowsAhead): a moment after the page is made with a plant open,
    // while it is out of sight, the detector table and then the module table make the rows that
    // fill them, one more a step, between frames, over the plant's first loop lent for it. The
    // page shown, or the rows made, ends it; the lent loop is given back while the page is hidden.
    // 0 not begun, 1 detectors, 2 modules, 3 over.
    property int aheadStage: 0

    function rowsAheadStep() {
        if (visible || plant === null)
            return endRowsAhead()
        if (aheadStage === 0) {
            if (!appLink.lendFirstLoop(true))
                return endRowsAhead()
            aheadStage = 1
        }
        const table = aheadStage === 1 ? sensorTable : moduleTable
        if (table.rowsAhead > 0 && table.rowsAheadDone) {
            table.rowsAhead = 0
            if (aheadStage === 2 || apollo)
                return endRowsAhead()
            aheadStage = 2
            return
        }
        table.rowsAhead++
    }

    function endRowsAhead() {
        aheadTimer.stop()
        const lent = aheadStage > 0 && aheadStage < 3
        aheadStage = 3
        sensorTable.rowsAhead = 0
        moduleTable.rowsAhead = 0
        if (lent && !visible)
            appLink.lendFirstLoop(false)
    }

    Timer {
        id: aheadTimer
        interval: 20
        repeat: true
        onTriggered: root.rowsAheadStep()
    }

    // The window's first frames and the plant's other pages come first.
    Timer {
        id: aheadStart
        interval: 500
        onTriggered: {
            if (root.aheadStage === 0)
                aheadTimer.start()
        }
    }

    Component.onCompleted: {
        if (plant !== null)
            aheadStart.start()
    }

    implicitWidth: 960
    implicitHeight: 640

    onVisibleChanged: {
        if (!visible)
            return
        if (apollo)
            tabs.remoteTab = 0
        if (tabs.remoteSelIndex >= 0)
            selectPoint(tabs.rmtSelIsSensor, tabs.remoteSelIndex + 1)
    }
    onApolloChanged: {
        if (apollo)
            tabs.remoteTab = 0
    }
    onPlantChanged: updateData(localCPUIndex, localLoopIndex)
    // The switches show the loop and the filters as they are, also after a refused toggle.
    onLoopOpenChanged: wiringSwitch.checkedStat = loopOpen
    onLoopTypeChanged: protocolSwitch.checkedStat = loopType === 1
    onVoidFilterOnChanged: voidSwitch.checkedStat = voidFilterOn
    onErrorFilterOnChanged: errorSwitch.checkedStat = errorFilterOn

    ZDLanguageWatch { id: lang }

    Rectangle {
        id: band
        objectName: "titleBand"
        x: 10
        y: 8
        width: parent.width - 20
        height: 56 + (root.descrOn ? 32 : 0)
        radius: 4
        color: ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor

        Text {
            objectName: "cpuDescription"
            visible: root.descrOn
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.descrOn ? root.cpuName : ""
            color: ZDTheme.editTextColor
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSizeLarge
            font.bold: true
        }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 14
            y: root.descrOn ? 38 : 6
            height: 44
            spacing: 18

            Text {
                objectName: "cpuNumber"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Centrale") + ": " + (root.localCPUIndex + 1) + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeLarge
                font.bold: true
            }

            Text {
                objectName: "loopNumber"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Loop") + ": " + (root.localLoopIndex + 1) + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeLarge
                font.bold: true
            }

            ZDbtnCheckBox {
                id: wiringSwitch
                objectName: "wiringSwitch"
                anchors.verticalCenter: parent.verticalCenter
                imageOn: "loopOpen.png"
                imageOff: "loopClosed.png"
                round: true
                cbTextOn: ""
                cbTextOff: ""
                toolTipText: (root.loopOpen ? qsTrId("SET_LOOP_TYPE_TO_CLOSE") : qsTrId("SET_LOOP_TYPE_TO_OPEN")) + lang.empty()
                onCheckValueChanged: root.setWiring(newValue)
            }

            ZDbtnCheckBox {
                id: protocolSwitch
                objectName: "protocolSwitch"
                anchors.verticalCenter: parent.verticalCenter
                enableStat: root.protocolSwitchable
                imageOn: "zefa.png"
                imageOff: root.apollo ? "apl.png" : "adv.png"
                imageDisable: root.loopType === 1 ? "zefa.png" : imageOff
                cbTextOn: ""
                cbTextOff: ""
                toolTipText: (root.loopType === 1 ? qsTrId("SET_LOOP_PROTOCOL_TO_ADV") : qsTrId("SET_LOOP_PROTOCOL_TO_ZEFA")) + lang.empty()
                onCheckValueChanged: root.setProtocol(newValue)
            }

            ZDbtnCheckBox {
                id: voidSwitch
                objectName: "voidFilterSwitch"
                anchors.verticalCenter: parent.verticalCenter
                cbTextOn: ""
                cbTextOff: ""
                toolTipText: (root.voidFilterOn ? qsTrId("SHOW_ALL_ADDRESSES") : qsTrId("SHOW_USED_ADDRESSES")) + "\t[F2]" + lang.empty()
                onCheckValueChanged: {
                    if (appLink.flipFilterOnVoidAddresses(false))
                        root.voidFilterOn = newValue
                    else
                        checkedStat = root.voidFilterOn
                }
            }

            ZDbtnCheckBox {
                id: errorSwitch
                objectName: "errorFilterSwitch"
                anchors.verticalCenter: parent.verticalCenter
                cbTextOn: ""
                cbTextOff: ""
                toolTipText: (root.errorFilterOn ? qsTrId("RESET_FILTER_ON_ERROR") : qsTrId("SHOW_ONLY_ERROR")) + lang.empty()
                onCheckValueChanged: {
                    if (appLink.flipFilterOnPointError(false))
                        root.errorFilterOn = newValue
                    else
                        checkedStat = root.errorFilterOn
                }
            }
        }
    }

    Row {
        id: tabBar
        objectName: "tabBar"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.top: band.bottom
        anchors.topMargin: 8
        spacing: 2

        Repeater {
            // The labels are translated where they are shown (tabLabel), so that they follow a
            // change of the language.
            model: ["sensore.png", "Moduli.png"]

            Rectangle {
                id: tabButton
                objectName: "tab" + index
                readonly property bool current: tabs.remoteTab === index
                visible: index === 0 || !root.apollo
                // Tab reaches each tab, Space or Return shows it.
                activeFocusOnTab: true
                Keys.onSpacePressed: ZDEdits.command(() => root.showTab(index))
                Keys.onReturnPressed: ZDEdits.command(() => root.showTab(index))
                Keys.onEnterPressed: ZDEdits.command(() => root.showTab(index))
                width: Math.max(180, tabLabel.implicitWidth + tabPicture.width + 40)
                height: 34
                radius: 4
                color: current ? ZDTheme.boxFillColor : "transparent"
                border.color: ZDTheme.boxBorderColor
                border.width: current ? 2 : 1

                Image {
                    id: tabPicture
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 26
                    fillMode: Image.PreserveAspectFit
                    source: ZDTheme.resource(modelData)
                    opacity: parent.current ? 1 : 0.7
                }

                Text {
                    id: tabLabel
                    objectName: "tabLabel"
                    anchors.left: tabPicture.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: (index === 1 ? qsTrId("Moduli")
                                       : root.apollo ? qsTrId("Sensori") + " & " + qsTrId("Moduli") : qsTrId("Sensori"))
                          + lang.empty()
                    color: ZDTheme.editTextColor
                    opacity: parent.current ? 1 : 0.7
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSizeTab
                    font.bold: parent.current
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ZDEdits.command(() => root.showTab(index))
                }

                Rectangle {
                    objectName: "focusFrame"
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 6
                    color: "transparent"
                    border.width: 2
                    border.color: ZDTheme.editTextColor
                    visible: tabButton.activeFocus
                }
            }
        }
    }

    // The tab area: its state is the tab view's of the page.
    FocusScope {
        id: tabs
        objectName: "tabView"

        property int remoteTab: 0
        property int remoteSelIndex: -1
        property bool rmtSelIsSensor: true
        property bool cbeEditBoxVisible: false
        property string cbeText
        property bool cbeRequireDirect: true
        property string cbeSelectedIndexes

        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom }
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 10

        onCbeEditBoxVisibleChanged: {
            if (cbeEditBoxVisible)
                cbeBox.forceActiveFocus()
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: ZDTheme.boxBorderColor
        }

        PointsTreeView {
            id: sensorTable
            objectName: "sensorTable"
            anchors.fill: parent
            anchors.margins: 1
            visible: tabs.remoteTab === 0 && !tabs.cbeEditBoxVisible
            rowsWanted: tabs.remoteTab === 0 && root.visible
            pointType: root.apollo ? 3 : 1
            sensorModelData: root.apollo ? theMixedModel : theSensorModel
            advanceLoopType: root.loopType !== 1
            onShowCBEEditBox: root.showCBEEditBox(cbe, direct, selectedIndexes)
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
        }

        PointsTreeView {
            id: moduleTable
            objectName: "moduleTable"
            anchors.fill: parent
            anchors.margins: 1
            visible: tabs.remoteTab === 1 && !root.apollo && !tabs.cbeEditBoxVisible
            rowsWanted: tabs.remoteTab === 1 && !root.apollo && root.visible
            pointType: 2
            sensorModelData: theModuleModel
            advanceLoopType: root.loopType !== 1
            onShowCBEEditBox: root.showCBEEditBox(cbe, direct, selectedIndexes)
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
        }

        Item {
            anchors.fill: parent
            visible: tabs.cbeEditBoxVisible

            ZDSensorCBEEditBox {
                id: cbeBox
                objectName: "cbeEditBox"
                cbeTextExpression: tabs.cbeText
                selectedIndexes: tabs.cbeSelectedIndexes
                rowsOf: () => root.currentTable().selectedIndexes()
                onCbeBoxEnterClicked: root.applyCBE(cbe)
                onCbeBoxQuitClicked: root.hideCBEEditBox()
                onInfoMessage: root.infoMessage(message)
                onInfoCleared: root.infoCleared()
            }
        }
    }

    Connections {
        target: root.plant
        function onLoopTypeChanged(cpuIndex, loopIndex, newVal) {
            if (cpuIndex === root.localCPUIndex && loopIndex === root.localLoopIndex)
                root.refreshSwitches()
        }
        function onLoopOpenFlagChanged(cpuIndex, loopIndex, newVal) {
            if (cpuIndex === root.localCPUIndex && loopIndex === root.localLoopIndex)
                root.refreshSwitches()
        }
    }

    // F2 shows the used addresses alone, or all of them again, while the page is shown.
    Shortcut {
        sequence: "F2"
        enabled: root.visible
        onActivated: appLink.flipFilterOnVoidAddresses(true)
    }

    ZDLoopPageLink {
        id: appLink
        onVoidAddressesFilterFlipped: root.voidFilterOn = !root.voidFilterOn
        onFilterOnPointErrorFlipped: root.errorFilterOn = !root.errorFilterOn
        onSelectSensor: root.selectPoint(true, ptAddress)
        onSelectModule: root.selectPoint(false, ptAddress)
        onNewPlant: {
            sensorTable.plantOpened()
            moduleTable.plantOpened()
            root.voidFilterOn = false
            root.errorFilterOn = false
            root.hideCBEEditBox()
            if (root.aheadStage === 0)
                aheadStart.restart()
            else
                root.endRowsAhead()
        }
    }

    Connections {
        target: theSensorModel
        function onActiveLoopChanged() { root.hideCBEEditBox() }
    }
    Connections {
        target: theModuleModel
        function onActiveLoopChanged() { root.hideCBEEditBox() }
    }
    Connections {
        target: theMixedModel
        function onActiveLoopChanged() { root.hideCBEEditBox() }
    }
}
