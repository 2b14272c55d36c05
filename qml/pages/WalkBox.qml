import QtQuick 2.15
import "../controls"

// The walk test of the plant: none, sounders, or one output module chosen on the walk-test tree
// ("wtModel"). With one output module the box says when the plant has no output module to offer
// (the tree then stays closed) or when the chosen one no longer exists.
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

    // The message of walk test 2.
    function check() {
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

    // The output chosen on the tree becomes the plant's walk-test point.
    function outputChosen() {
        if (plant && tree)
            plant.setWalkTestPoint(tree.getCPUIndex(), tree.getLoopIndex(), tree.getModuleIndex(), tree.getSubIndex())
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
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }

    ZDLanguageWatch {
        onChangesChanged: root.check()
    }
}
