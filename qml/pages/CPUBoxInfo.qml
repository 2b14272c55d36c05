import QtQuick 2.15
import "../controls"

// One row of the CPU table ("cpusModelData"): a CPU after the main one. Enable state,
// description and power alert are written into the row, which takes them to the plant (or
// refuses them); the board type and the LIB count go to the plant directly, as on the CPU's own
// page, so that a change that could remove plant data asks the same question there. A click on
// the picture selects the CPU in the plant tree. The editors of a disabled CPU are not shown, so
// they are made only while the CPU is enabled.
Rectangle {
    id: root

    // The row and its roles (the delegate's model object).
    property int row: 0
    property var cpuModel: null
    property QtObject plant: null
    readonly property int cpuIndex: row + 1
    readonly property bool cpuEnabled: enable.ctrlChecked
    property var libChoices: []
    property var boardChoices: []
    // The row's values as last read, for the editors.
    property int libCount: 0
    property int boardType: 255
    property string descriptionText: ""
    property bool upsPresent: false

    function refresh() {
        if (!cpuModel)
            return
        enable.ctrlChecked = cpuModel.itemEnableStat
        descriptionText = cpuModel.itemDescription
        upsPresent = cpuModel.itemUPSPresent
        const choices = []
        if (plant) {
            // The board's counts, and the CPU's own count when the board does not offer it.
            const low = plant.getNLIbMin(cpuIndex)
            const high = plant.getNLIbMax(cpuIndex)
            const own = cpuModel.itemLibCount
            for (let n = Math.min(low, Math.max(1, own)); n <= Math.max(high, own); ++n) {
                if ((n >= low && n <= high) || n === own)
                    choices.push({ text: libName(n), code: n })
            }
        }
        libChoices = choices
        libCount = cpuModel.itemLibCount
        boardType = plant ? plant.getCPUType(cpuIndex) : 255
        if (editors.item)
            editors.item.show()
    }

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

    implicitWidth: 300
    implicitHeight: content.height + 20
    radius: 4
    color: ZDTheme.boxFillColor
    border.color: ZDTheme.boxBorderColor

    Component.onCompleted: {
        fillBoards()
        refresh()
    }

    ZDLanguageWatch { id: lang }

    Column {
        id: content
        x: 10
        y: 10
        width: root.width - 20
        spacing: 6

        // The picture and number at the side the language is read from.
        Row {
            anchors.left: parent.left
            spacing: 10

            Image {
                id: picture
                objectName: "cpuPicture"
                width: 64
                height: 64
                fillMode: Image.PreserveAspectFit
                source: root.cpuModel ? ZDTheme.resource(root.cpuModel.itemIconName) : ""
                opacity: root.cpuEnabled ? 1 : 0.4

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (cpusModelData)
                            cpusModelData.selectCPU(root.row)
                    }
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Text {
                    objectName: "cpuNumber"
                    text: root.cpuModel ? root.cpuModel.itemIndex : ""
                    color: ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSizeLarge
                    font.bold: true
                }

                ZDCheckBox {
                    id: enable
                    objectName: "cpuEnable"
                    cbTextOn: qsTrId("Centrale Abilitata") + lang.empty()
                    cbTextOff: qsTrId("Centrale Disabilitata") + lang.empty()
                    onCtrlClicked: {
                        if (root.cpuModel)
                            root.cpuModel.itemEnableStat = checked
                        root.refresh()
                    }
                }
            }
        }

        Loader {
            id: editors
            width: parent.width
            active: root.cpuEnabled
            visible: active
            sourceComponent: editorColumn
            onLoaded: item.show()
        }
    }

    Component {
        id: editorColumn

        Column {
            spacing: 6

            function show() {
                libs.show(root.libCount)
                board.show(root.boardType)
                description.storedText = root.descriptionText
                ups.ctrlChecked = root.upsPresent
            }

            ParameterComboBox {
                id: board
                objectName: "cpuBoardType"
                width: parent.width
                comboWidth: parent.width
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
                comboWidth: parent.width
                choices: root.libChoices
                onCodeChosen: {
                    if (root.plant && code !== root.plant.getCPULibCount(root.cpuIndex))
                        root.plant.setCPULibCount(root.cpuIndex, code, true)
                    root.refresh()
                }
            }

            ZDDescriptionField {
                id: description
                objectName: "cpuDescription"
                width: parent.width
                placeholderText: qsTrId("Descrizione CPU") + lang.empty()
                storedText: root.descriptionText
                onCommitted: {
                    if (root.cpuModel && text !== root.cpuModel.itemDescription)
                        root.cpuModel.itemDescription = text
                    if (root.cpuModel)
                        root.descriptionText = root.cpuModel.itemDescription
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
                    if (root.cpuModel)
                        root.cpuModel.itemUPSPresent = checked
                    root.refresh()
                }
            }
        }
    }

    Connections {
        target: cpusModelData
        function onDataChanged(topLeft, bottomRight) {
            if (topLeft.row <= root.row && root.row <= bottomRight.row)
                root.refresh()
        }
        function onRevertData(revertIndex) {
            if (revertIndex === root.row)
                root.refresh()
        }
    }

    // The names of the board types and LIB counts follow the language.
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
}
