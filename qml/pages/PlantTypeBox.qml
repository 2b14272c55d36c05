import QtQuick 2.15
import "../controls"

// The plant types ("thePlantTypeMdl") side by side, the plant's own one highlighted. A click on
// another type asks for the change (plantChangeTypeRqst, for the main window); the highlight
// follows the plant's type, so a refused change shows the type that stays. Offered only when the
// panel family knows networked plants.
Item {
    id: root

    property QtObject plant: null
    readonly property int cellWidth: 220
    readonly property int cellHeight: 190

    signal plantChangeTypeRqst(int typeIndex)

    // Index of the plant's type; -1 without a plant.
    function refresh() {
        view.currentIndex = plant ? plant.getPlantType() : -1
    }

    function choose(index) {
        if (!plant || !enabled || index === view.currentIndex)
            return
        plantChangeTypeRqst(index)
        refresh()
    }

    implicitWidth: 2 * cellWidth + 20
    implicitHeight: cellHeight + 20
    enabled: config.has_network_type

    onPlantChanged: refresh()
    Component.onCompleted: refresh()


    Rectangle {
        anchors.fill: parent
        radius: 4
        color: ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor
    }

    PathView {
        id: view
        objectName: "typeView"
        x: 10
        y: 10
        width: 2 * root.cellWidth
        height: root.cellHeight
        model: thePlantTypeMdl
        interactive: false
        highlightRangeMode: PathView.NoHighlightRange
        path: Path {
            startX: root.cellWidth / 2
            startY: root.cellHeight / 2
            PathLine { x: 2.5 * root.cellWidth; y: root.cellHeight / 2 }
        }

        delegate: Item {
            id: cell
            objectName: "plantType" + index
            readonly property bool current: PathView.isCurrentItem && view.currentIndex >= 0
            width: root.cellWidth - 10
            height: root.cellHeight
            opacity: root.enabled && model.tyEnabled ? (current ? 1 : 0.55) : 0.3
            // Tab reaches a type that can be chosen; Space or Return chooses it.
            activeFocusOnTab: (root.enabled && model.tyEnabled) || activeFocus
            Keys.onSpacePressed: ZDEdits.command(() => root.choose(index))
            Keys.onReturnPressed: ZDEdits.command(() => root.choose(index))
            Keys.onEnterPressed: ZDEdits.command(() => root.choose(index))

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: "transparent"
                border.color: ZDTheme.boxBorderColor
                border.width: cell.current ? 3 : 0
            }

            Rectangle {
                objectName: "focusFrame"
                anchors.fill: parent
                anchors.margins: -3
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: ZDTheme.editTextColor
                visible: cell.activeFocus
            }

            Image {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: parent.width - 40
                height: parent.height - label.height - 24
                fillMode: Image.PreserveAspectFit
                source: ZDTheme.modelPicture(model.icon)
            }

            Text {
                id: label
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                text: model.name
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
                font.bold: cell.current
            }

            MouseArea {
                anchors.fill: parent
                enabled: root.enabled && model.tyEnabled
                cursorShape: Qt.PointingHandCursor
                onClicked: root.choose(index)
            }
        }
    }

    Connections {
        target: root.plant
        function onPlantTypeChanged() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
