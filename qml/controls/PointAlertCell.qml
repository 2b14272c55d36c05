import QtQuick 2.15

// The alarm level cell of a point-table row: the level's name by the detector kind's scale, and
// in a selected row the level list named for the selection's kind, whose choice it reports for
// the whole selection.
PointCell {
    id: alertCell

    // From the table's item delegate: the flat row, whether it is selected, the row's index,
    // its value and model data.
    property int row: -1
    property bool selected: false
    property var cellIndex
    property var cellValue
    property var rowModel
    objectName: "alertCell" + alertCell.row
    // Whether the row offers the level; the column asks the table's model.
    property bool shown: false
    readonly property int level: alertCell.cellValue !== undefined ? alertCell.cellValue : 0
    readonly property QtObject levels: sensorAllarmLevelModel
    // The level's name by the scale of the row's own detector. The list of a selected row is named
    // for the whole selection (the model is one for every row), set as it is pressed or takes the
    // keys; a closed box names its own row's level, whatever list was opened last.
    readonly property string levelText: alertCell.levels && alertCell.shown
        ? alertCell.levels.getLevelName(alertCell.level, alertCell.table.ask((m, i) => m.getAllarmLevelMdlType(i), alertCell.cellIndex) || 0)
          + (alertCell.table ? alertCell.table.cellLang.empty() : "")
        : ""

    // The level (1-based) the user chose for the selection.
    signal levelChosen(int level)
    tabStop: alertCell.selected && shown
    editor: alertLoader.item
    PointCellText {
        objectName: "levelText"
        anchors.fill: parent
        table: alertCell.table
        visible: parent.shown && !alertCell.selected
        text: alertCell.levelText
    }
    Loader {
        id: alertLoader
        anchors.fill: parent
        anchors.margins: 2
        active: alertCell.shown && alertCell.selected
        sourceComponent: Component {
            CComboBox {
                id: alertBox
                objectName: "alertCombo" + alertCell.row
                activeFocusOnTab: false
                // The box takes Tab itself: the cell moves on from here.
                Keys.onTabPressed: alertCell.table.moveCellFocus(alertCell.cellColumn, true)
                ofSelection: true
                textSize: alertCell.table.textSize
                model: alertCell.levels
                textRole: "levelName"
                valueIndex: alertCell.level
                valueText: alertCell.levelText
                onPressedChanged: {
                    if (pressed && alertCell.levels && alertCell.table.sensorModelData)
                        alertCell.levels.setModelType(alertCell.table.sensorModelData.getAllarmLevelMdlType(alertCell.table.selectedIndexes()))
                }
                onActiveFocusChanged: {
                    if (activeFocus && alertCell.levels && alertCell.table.sensorModelData)
                        alertCell.levels.setModelType(alertCell.table.sensorModelData.getAllarmLevelMdlType(alertCell.table.selectedIndexes()))
                }
                onActivated: {
                    // Seen by no guard (a choice from the list or by a key): taken once the
                    // pending edit has ended.
                    if (alertCell.selected && index >= 0)
                        ZDEdits.command(() => alertCell.levelChosen(index + 1))
                }
            }
        }
    }
}
