import QtQuick 2.15
import "../controls"

// One CPU edited through the plant (the main CPU unless cpuIndex says otherwise): its picture,
// description, board type and LIB count, and, for the main CPU of a preset with SIB boards, the
// SIB switch with the SIB settings below it while the SIB is on.
Item {
    id: root

    property QtObject plant: null
    property int cpuIndex: 0
    readonly property bool sibOffered: cpuIndex === 0 && config.has_sib
    property bool sibEnabled: false
    property int libCount: 0
    property int boardType: 255
    // The LIB counts the board allows, as choices { text, code = count }.
    property var libChoices: []
    // The board types of the preset ("theCpuTypeMdl"), as choices { text, code }.
    property var boardChoices: []

    function libName(count) {
        if (!theLibMdl || count < 1 || count > theLibMdl.rowCount())
            return String(count)
        return theLibMdl.data(theLibMdl.index(count - 1, 0), theLibMdl.role("name"))
    }

    function fillBoards() {
        const choices = []
        const rows = theCpuTypeMdl ? theCpuTypeMdl.rowCount() : 0
        for (let r = 0; r < rows; ++r) {
            const index = theCpuTypeMdl.index(r, 0)
            choices.push({ text: theCpuTypeMdl.data(index, theCpuTypeMdl.role("name")),
                           code: theCpuTypeMdl.data(index, theCpuTypeMdl.role("code")) })
        }
        boardChoices = choices
    }

    function refresh() {
        const valid = plant !== null && cpuIndex >= 0
        description.storedText = valid ? plant.getCPUDescription(cpuIndex) : ""
        boardType = valid ? plant.getCPUType(cpuIndex) : 255
        libCount = valid ? plant.getCPULibCount(cpuIndex) : 0
        sibEnabled = valid && plant.isSIBEnabled(cpuIndex)
        ups.ctrlChecked = valid && plant.getCheckPower(cpuIndex)
        const choices = []
        if (valid) {
            // The board's counts, and the CPU's own count when the board does not offer it.
            const low = plant.getNLIbMin(cpuIndex)
            const high = plant.getNLIbMax(cpuIndex)
            const own = libCount
            for (let n = Math.min(low, Math.max(1, own)); n <= Math.max(high, own); ++n) {
                if ((n >= low && n <= high) || n === own)
                    choices.push({ text: libName(n), code: n })
            }
        }
        libChoices = choices
        libs.show(libCount)
        board.show(boardType)
        sibButton.checkedStat = sibEnabled
        if (sibBox.item)
            sibBox.item.refresh()
    }

    function storeDescription() {
        if (plant && description.text !== plant.getCPUDescription(cpuIndex))
            plant.setCPUDescription(cpuIndex, description.text)
        description.storedText = plant ? plant.getCPUDescription(cpuIndex) : ""
    }

    implicitWidth: 560
    implicitHeight: content.height

    onPlantChanged: refresh()
    onCpuIndexChanged: refresh()
    Component.onCompleted: {
        fillBoards()
        refresh()
    }

    ZDLanguageWatch { id: lang }

    Column {
        id: content
        width: parent.width
        spacing: 12

        Row {
            spacing: 16

            Image {
                id: picture
                objectName: "cpuPicture"
                width: 140
                height: 140
                fillMode: Image.PreserveAspectFit
                source: ZDTheme.resource(config.getBrandedIcon(root.libCount > 2 ? "centraleIntera%1.png" : "centrale%1.png", root.boardType))

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (cpusModelData)
                            cpusModelData.selectCPU(root.cpuIndex - 1)
                    }
                }
            }

            Column {
                spacing: 8
                width: root.width - picture.width - 16

                ZDDescriptionField {
                    id: description
                    objectName: "cpuDescription"
                    width: parent.width
                    placeholderText: qsTrId("Descrizione Centrale Principale") + lang.empty()
                    onCommitted: root.storeDescription()
                }

                ParameterComboBox {
                    id: board
                    objectName: "cpuBoardType"
                    width: parent.width
                    comboWidth: width
                    visible: config.cpuTypeList.length > 1
                    choices: root.boardChoices
                    onCodeChosen: {
                        if (root.plant)
                            root.plant.setCPUType(root.cpuIndex, code)
                        root.refresh()
                    }
                }

                ParameterComboBox {
                    id: libs
                    objectName: "cpuLibCount"
                    width: parent.width
                    comboWidth: width
                    choices: root.libChoices
                    onCodeChosen: {
                        if (root.plant && code !== root.plant.getCPULibCount(root.cpuIndex))
                            root.plant.setCPULibCount(root.cpuIndex, code, true)
                        root.refresh()
                    }
                }

                // The power-alert module is not offered on the page.
                ZDCheckBox {
                    id: ups
                    objectName: "cpuUps"
                    visible: false
                    cbTextOn: qsTrId("UPS Presente") + lang.empty()
                    cbTextOff: qsTrId("UPS Assente") + lang.empty()
                    onCtrlClicked: {
                        if (root.plant)
                            root.plant.setUPSFlag(root.cpuIndex, checked)
                    }
                }

                ZDbtnCheckBox {
                    id: sibButton
                    objectName: "sibButton"
                    visible: root.sibOffered
                    cbTextOn: qsTrId("ConfiguraSIB") + lang.empty()
                    cbTextOff: cbTextOn
                    toolTipText: (checkedStat ? qsTrId("Disabilita Sib") : qsTrId("Abilita Sib")) + lang.empty()
                    onCheckValueChanged: {
                        if (root.plant) {
                            if (newValue)
                                root.plant.enableSIB(root.cpuIndex)
                            else
                                root.plant.disableSIB(root.cpuIndex)
                        }
                        root.refresh()
                    }
                }
            }
        }

        Loader {
            id: sibBox
            objectName: "sibBox"
            width: parent.width
            active: root.sibOffered && root.sibEnabled
            sourceComponent: ConfigureSibMultipleTab {
                objectName: "sibTabs"
                width: sibBox.width
                plant: root.plant
                cpuIndex: root.cpuIndex
            }
        }
    }

    Connections {
        target: root.plant
        function onCpuDataChanged() { root.refresh() }
        function onCpuSibDataChanged() { root.refresh() }
        function onCpuExtensionFlagChanged() { root.refresh() }
        function onPlantTypeChanged() { root.refresh() }
    }

    Connections {
        target: theCpuTypeMdl
        function onModelReset() {
            root.fillBoards()
            root.refresh()
        }
    }

    Connections {
        target: theLibMdl
        function onModelReset() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
