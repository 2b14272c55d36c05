import QtQuick 2.15
import "../controls"

// The walk test of the plant: none, sounders, or one output module chosen on the walk-test tree
// ("wtModel"). With one output module the box says when the plant has no output module to offer
// (the tree then stays closed), and when the plant's walk-test point names no output module: none
// chosen yet (the configuration would name the network's first address) or one that no longer
// exists. The picker shows the plant's point as it is, and the box checks it again whenever the
// point, the plant or the language changes and when the box is shown.
ParameterBox {
    id: root

    property QtObject plant: null
    property int walkTest: 0
    property bool hasOutputs: false
    property string message: ""
    readonly property QtObject tree: wtModel

    function refresh() {
        walkTest = plant ? plant.walkTest : 0
        none.ctrlChecked = walkTest === 0
        sounders.ctrlChecked = walkTest === 1
        oneModule.ctrlChecked = walkTest === 2
        check()
    }

    // The message of walk test 2, in the language of the moment, and the picker's output taken
    // anew from the plant (a module at the point may have gone or changed meanwhile).
    function check() {
        if (tree)
            tree.takePlantPoint()
        hasOutputs = plant !== null && plant.getActiveOutputModuleCount() > 0
        if (walkTest !== 2)
            message = ""
        else if (!hasOutputs)
            message = qsTrId("NonCiSonoModuliDiUscitaAttivi")
        else if (tree && !tree.checkSelectedPoint())
            message = qsTrId("InvalidOutputModule")
        else
            message = ""
    }

    // The output chosen on the tree is the plant's walk-test point already (the tree stores it).
    function outputChosen() {
        check()
    }

    function choose(mode) {
        if (plant)
            plant.setWalkTest(mode)
        refresh()
    }

    lbText: qsTrId("WalkTest") + lang.empty()
    implicitWidth: 360
    height: getFrameHeight()

    onPlantChanged: refresh()
    onVisibleChanged: {
        if (visible)
            check()
    }
    // The open tree lies over the boxes below.
    z: outputs.currentState === "dropDown" ? 10 : 0
    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    Column {
        width: parent.width
        spacing: 8

        ZDRadioBtn {
            id: none
            objectName: "walkNone"
            infoText: qsTrId("Nessuna") + lang.empty()
            onCtrlActivated: root.choose(0)
        }
        ZDRadioBtn {
            id: sounders
            objectName: "walkSounders"
            infoText: qsTrId("Sirena") + lang.empty()
            onCtrlActivated: root.choose(1)
        }
        ZDRadioBtn {
            id: oneModule
            objectName: "walkModule"
            infoText: qsTrId("Modulo") + lang.empty()
            onCtrlActivated: root.choose(2)
        }

        ZDWalkTestTreeView {
            id: outputs
            objectName: "walkTree"
            width: parent.width
            // The open tree lies over the message below it.
            z: currentState === "dropDown" ? 1 : 0
            visible: root.walkTest === 2 && root.hasOutputs
            onVisibleChanged: {
                if (!visible)
                    currentState = "base"
            }
            onSelectedItem: root.outputChosen()
        }

        Text {
            objectName: "walkMessage"
            width: parent.width
            visible: text !== ""
            text: root.message + lang.empty()
            wrapMode: Text.WordWrap
            color: "red"
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSize
        }
    }

    Connections {
        target: root.plant
        function onWalkTestChanged() { root.refresh() }
        // The plant's output modules may have come or gone; a hidden box checks as it is shown.
        function onPlantDataChanged() {
            if (root.visible)
                root.check()
        }
    }

    // The chosen output or what lies at it changed (a module removed or retyped, a plant opened).
    Connections {
        target: root.tree
        function onSelectionChanged() { root.check() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }

    ZDLanguageWatch {
        onChangesChanged: root.check()
    }
}
