import QtQuick 2.15
import QtQuick.Controls 1.4

// The columns of the point table (PointsTreeView), each a component the table's column plan adds
// when it shows the column: the cell of each column, its editor in a selected row, and what an
// edit asks of the table's model for the whole selection.
QtObject {
    id: columns

    // The point table the cells belong to: its model, selection, theme and language.
    property Item table: null

    readonly property Component indexColumn: Component { TableViewColumn {
        role: "deviceIndex"
        title: "#"
        width: 70
        movable: false
        delegate: PointCellText {
            objectName: "indexCell" + styleData.row
            table: columns.table
            text: styleData.value !== undefined ? styleData.value : ""
        }
    } }

    readonly property Component markColumn: Component { TableViewColumn {
        role: "sensorType"
        title: qsTrId("M/D") + columns.table.cellLang.empty()
        width: 50
        movable: false
        delegate: PointCellText {
            table: columns.table
            horizontalAlignment: Text.AlignHCenter
            text: styleData.value === 1 ? "D" : styleData.value === 2 ? "M" : "-"
        }
    } }

    readonly property Component iconColumn: Component { TableViewColumn {
        role: "iconName"
        width: 40
        movable: false
        delegate: Item {
            readonly property bool valid: columns.table.validRow(model)
            Image {
                objectName: "statusIcon" + styleData.row
                anchors.centerIn: parent
                width: Math.min(parent.width, columns.table.rowHeight) - 6
                height: width
                fillMode: Image.PreserveAspectFit
                opacity: parent.valid ? 1 : 0.4
                source: ZDTheme.resource(styleData.value ? styleData.value : "null.png")
            }
            ZDToolTipHandler {
                anchors.fill: parent
                enablePointing: false
                locToolTipText: parent.valid ? String(columns.table.ask((m, i) => m.getIconToolTip(i), styleData.index) || "") : ""
            }
        }
    } }

    readonly property Component typeColumn: Component { TableViewColumn {
        role: "hardwareType"
        title: qsTrId("Tipo") + columns.table.cellLang.empty()
        width: 180
        delegate: PointCell {
            id: typeCell
            objectName: "typeCell" + styleData.row
            readonly property bool editable: styleData.selected && columns.table.ask((m, i) => m.isEditable(i), styleData.index)
            table: columns.table
            tabStop: editable
            onTriggered: columns.table.openTypeSelection(typeCell, styleData.index)
            PointCellText {
                anchors.fill: parent
                table: columns.table
                text: styleData.value !== undefined ? styleData.value : ""
                font.underline: typeCell.editable
            }
            MouseArea {
                anchors.fill: parent
                enabled: typeCell.editable
                cursorShape: Qt.PointingHandCursor
                onClicked: columns.table.openTypeSelection(typeCell, styleData.index)
            }
        }
    } }

    readonly property Component descriptionColumn: Component { TableViewColumn {
        role: "description"
        title: qsTrId("Descrizione") + columns.table.cellLang.empty()
        width: 210
        delegate: PointCell {
            id: descriptionCell
            objectName: "descriptionCell" + styleData.row
            readonly property string value: styleData.value !== undefined ? styleData.value : ""
            readonly property bool shown: columns.table.validRow(model) && columns.table.ask((m, i) => m.subCount(i), styleData.index) === 0
            table: columns.table
            tabStop: styleData.selected && shown
            editor: fieldLoader.item
            PointCellText {
                anchors.fill: parent
                table: columns.table
                visible: !styleData.selected && parent.shown
                text: parent.value
            }
            // The field only in a selected row: a row of fields for every row shown would make
            // the first showing of the page slow.
            Loader {
                id: fieldLoader
                anchors.fill: parent
                anchors.margins: 2
                active: styleData.selected && descriptionCell.shown
                sourceComponent: Component {
                    ZDDescriptionField {
                        id: field
                        objectName: "descriptionField" + styleData.row
                        storedText: descriptionCell.value
                        font.pixelSize: columns.table.textSize
                        placeholderText: qsTrId("Descrizione") + columns.table.cellLang.empty()
                        // The cell moves the focus along the row.
                        activeFocusOnTab: false
                        onActiveFocusChanged: {
                            if (activeFocus)
                                selectAll()
                        }
                        // Escape puts the stored text back; once it is back, Escape goes to the table.
                        Keys.onEscapePressed: {
                            if (text !== storedText) {
                                text = storedText
                                selectAll()
                            } else {
                                event.accepted = false
                            }
                        }
                        onCommitted: {
                            if (styleData.selected && columns.table.sensorModelData && text !== descriptionCell.value)
                                columns.table.sensorModelData.setSensorDescription(columns.table.selectedIndexes(), text)
                        }
                        onAccepted: Qt.callLater(columns.table.continueOnNextRow, styleData.row, "description")
                        Component.onCompleted: {
                            if (styleData.row === columns.table.continueRow && columns.table.continueEditor === "description") {
                                columns.table.continueRow = -1
                                forceActiveFocus()
                            }
                        }
                    }
                }
            }
        }
    } }

    readonly property Component zoneColumn: Component { TableViewColumn {
        role: "areaIndex"
        title: qsTrId("Area") + columns.table.cellLang.empty()
        width: 210
        delegate: PointCell {
            id: areaCell
            objectName: "areaCell" + styleData.row
            readonly property bool shown: columns.table.ask((m, i) => m.isValidAreaFlag(i), styleData.index)
            table: columns.table
            tabStop: styleData.selected && shown
            editor: zoneLoader.item
            readonly property int zone: columns.table.validRow(model) ? columns.table.ask((m, i) => m.getPointAreaIndex(i), styleData.index) || 0 : 0
            PointCellText {
                anchors.fill: parent
                table: columns.table
                visible: parent.shown && !styleData.selected
                text: parent.zone > 0
                    ? String(columns.table.ask((m, i) => m.getPointAreaIndexStr(i), styleData.index))
                    : qsTrId("PT_NOT_ASSIGNED") + columns.table.cellLang.empty()
            }
            Loader {
                id: zoneLoader
                anchors.fill: parent
                anchors.margins: 2
                active: areaCell.shown && styleData.selected
                sourceComponent: Component {
                    ZDListBox {
                        id: zoneBox
                        objectName: "areaCombo" + styleData.row
                        // The list makes only the rows in sight: a plant may hold 2000 zones.
                        model: theAreaListMdl
                        textRole: 257
                        currentIndex: Math.max(0, areaCell.zone)
                        font.pixelSize: columns.table.textSize
                        onActiveFocusChanged: columns.table.zoneEditing = activeFocus
                        onActivated: {
                            if (styleData.selected && columns.table.sensorModelData && index >= 0 && index < count)
                                columns.table.sensorModelData.setPointAreaIndex(columns.table.selectedIndexes(), index)
                        }
                        onAccepted: {
                            // A zone number, or the text of a row of the list.
                            const typed = parseInt(text, 10)
                            const zone = String(typed) === text.trim() ? typed : columns.table.zoneOfText(text)
                            const taken = styleData.selected && columns.table.sensorModelData && zone >= 0 && zone < count
                            if (taken)
                                columns.table.sensorModelData.setPointAreaIndex(columns.table.selectedIndexes(), zone)
                            // The stored zone again; a text that names no zone stays on this row.
                            restore()
                            if (taken)
                                Qt.callLater(columns.table.continueOnNextRow, styleData.row, "zone")
                            else
                                field.selectAll()
                        }
                        Component.onCompleted: {
                            if (styleData.row === columns.table.continueRow && columns.table.continueEditor === "zone") {
                                columns.table.continueRow = -1
                                forceActiveFocus()
                            }
                        }
                    }
                }
            }
        }
    } }

    readonly property Component cbeColumn: Component { TableViewColumn {
        role: "cbe"
        title: qsTrId("FormulaCBE") + columns.table.cellLang.empty()
        width: 220
        delegate: PointCell {
            id: cbeCell
            objectName: "cbeCell" + styleData.row
            readonly property bool shown: columns.table.ask((m, i) => m.isValidCBEFlag(i), styleData.index)
            table: columns.table
            tabStop: styleData.selected && shown
            onTriggered: openEditor()

            // The CBE editing box of the loop page for the selection; for modules only where
            // the selection allows it.
            function openEditor() {
                const m = columns.table.sensorModelData
                const sel = columns.table.selectedIndexes()
                const module = columns.table.isModuleRow(styleData.index)
                if (module && !m.isCBEEditEnabled(sel))
                    return
                columns.table.showCBEEditBox(styleData.value ? styleData.value : "", !module || m.isCBEEditDirect(sel),
                                    m.getSelectedIndexesStr(sel))
            }
            // The stored formula, or the translated "undefined", as the CBE cells draw it; one
            // text, not a CBE box with a theme of its own in every row.
            Text {
                objectName: "cellText"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                visible: parent.shown
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: styleData.value !== undefined && styleData.value !== null && String(styleData.value) !== ""
                    ? String(styleData.value) : qsTrId("CBE_UNDEFINED") + columns.table.cellLang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pointSize: Math.max(1, (height - 8) / 2)
            }
            MouseArea {
                anchors.fill: parent
                enabled: parent.shown && styleData.selected
                cursorShape: Qt.PointingHandCursor
                onClicked: cbeCell.openEditor()
            }
        }
    } }

    readonly property Component auditColumn: Component { TableViewColumn {
        role: "checkAudit"
        title: qsTrId("Verifica") + columns.table.cellLang.empty()
        width: 90
        delegate: PointCheckCell {
            table: columns.table
            name: "audit"
            shown: columns.table.isDetectorRow(styleData.index) && columns.table.ask((m, i) => m.isValidCheckAudit(i), styleData.index)
            onSwitched: columns.table.sensorModelData.setSensorCheckAudit(columns.table.selectedIndexes(), on)
        }
    } }

    readonly property Component trackingColumn: Component { TableViewColumn {
        role: "checkTracking"
        title: qsTrId("Tracking") + columns.table.cellLang.empty()
        width: 90
        delegate: PointCheckCell {
            table: columns.table
            name: "tracking"
            shown: columns.table.ask((m, i) => m.isValidCheckTracking(i), styleData.index)
            onSwitched: columns.table.sensorModelData.setSensorCheckTracking(columns.table.selectedIndexes(), on)
        }
    } }

    readonly property Component flashingColumn: Component { TableViewColumn {
        role: "checkFlashing"
        title: qsTrId("Lampeggio") + columns.table.cellLang.empty()
        width: 90
        delegate: PointCheckCell {
            table: columns.table
            name: "flashing"
            shown: columns.table.ask((m, i) => m.isValidCheckFlashing(i), styleData.index)
            onSwitched: columns.table.sensorModelData.setSensorCheckFlashing(columns.table.selectedIndexes(), on)
        }
    } }

    readonly property Component silenceColumn: Component { TableViewColumn {
        role: "checkSilenceMod"
        title: qsTrId("Tacitazione") + columns.table.cellLang.empty()
        width: 100
        delegate: PointCheckCell {
            table: columns.table
            name: "silence"
            shown: columns.table.ask((m, i) => m.isValidCheckSilenceMod(i), styleData.index)
            onSwitched: columns.table.sensorModelData.setCheckSilenceMod(columns.table.selectedIndexes(), on)
        }
    } }

    readonly property Component autoSilenceColumn: Component { TableViewColumn {
        role: "checkAutoSilenceMod"
        title: qsTrId("Auto-Tacitazione") + columns.table.cellLang.empty()
        width: 150
        delegate: PointCheckCell {
            table: columns.table
            name: "autoSilence"
            textOn: qsTrId("Enabled") + columns.table.cellLang.empty()
            textOff: qsTrId("Disabled") + columns.table.cellLang.empty()
            shown: columns.table.ask((m, i) => m.isValidAutoCheckSilenceMod(i), styleData.index)
            onSwitched: columns.table.sensorModelData.setCheckAutoSilenceMod(columns.table.selectedIndexes(), on)
        }
    } }

    readonly property Component alertColumn: Component { TableViewColumn {
        role: "alertLevelOMNI"
        title: qsTrId("AllertLevel") + columns.table.cellLang.empty()
        width: 200
        delegate: PointCell {
            id: alertCell
            objectName: "alertCell" + styleData.row
            readonly property bool shown: columns.table.ask((m, i) => m.isValidAlertLevelOMNI(i), styleData.index)
            readonly property int level: styleData.value !== undefined ? styleData.value : 0
            readonly property QtObject levels: sensorAllarmLevelModel
            table: columns.table
            tabStop: styleData.selected && shown
            editor: alertLoader.item
            PointCellText {
                objectName: "levelText"
                anchors.fill: parent
                table: columns.table
                visible: parent.shown && !styleData.selected
                text: parent.levels && parent.shown
                    ? parent.levels.getLevelName(parent.level, columns.table.ask((m, i) => m.getAllarmLevelMdlType(i), styleData.index) || 0) + columns.table.cellLang.empty()
                    : ""
            }
            Loader {
                id: alertLoader
                anchors.fill: parent
                anchors.margins: 2
                active: alertCell.shown && styleData.selected
                sourceComponent: Component {
                    CComboBox {
                        id: alertBox
                        objectName: "alertCombo" + styleData.row
                        activeFocusOnTab: false
                        // The box takes Tab itself: the cell moves on from here.
                        Keys.onTabPressed: columns.table.moveCellFocus(alertCell.cellColumn, true)
                        editable: false
                        model: alertCell.levels
                        textRole: "levelName"
                        currentIndex: alertCell.level
                        onPressedChanged: {
                            if (pressed && alertCell.levels && columns.table.sensorModelData)
                                alertCell.levels.setModelType(columns.table.sensorModelData.getAllarmLevelMdlType(columns.table.selectedIndexes()))
                        }
                        onActiveFocusChanged: {
                            if (activeFocus && alertCell.levels && columns.table.sensorModelData)
                                alertCell.levels.setModelType(columns.table.sensorModelData.getAllarmLevelMdlType(columns.table.selectedIndexes()))
                        }
                        onActivated: {
                            if (styleData.selected && columns.table.sensorModelData && index >= 0)
                                columns.table.sensorModelData.setSensorAllarmLevel(columns.table.selectedIndexes(), index + 1)
                            // The choice replaced the binding: the box follows the stored level again.
                            currentIndex = Qt.binding(function() { return alertCell.level })
                        }
                    }
                }
            }
        }
    } }

    readonly property Component lowColumn: Component { TableViewColumn {
        role: "sensLow"
        title: qsTrId("LowSensibility") + columns.table.cellLang.empty()
        width: 110
        delegate: PointLevelCell {
            table: columns.table
            name: "sensLow"
            shown: columns.table.ask((m, i) => m.isValidLSens(i), styleData.index)
            onLevelEdited: columns.table.sensorModelData.setSensorLowSensibilityLevel(columns.table.selectedIndexes(), level)
        }
    } }

    readonly property Component normalColumn: Component { TableViewColumn {
        role: "sensNormal"
        title: qsTrId("normalSensibility") + columns.table.cellLang.empty()
        width: 110
        delegate: PointLevelCell {
            table: columns.table
            name: "sensNormal"
            shown: columns.table.ask((m, i) => m.isValidNSens(i), styleData.index)
            onLevelEdited: columns.table.sensorModelData.setSensorNormalSensibilityLevel(columns.table.selectedIndexes(), level)
        }
    } }

    readonly property Component highColumn: Component { TableViewColumn {
        role: "sensHigh"
        title: qsTrId("highSensibility") + columns.table.cellLang.empty()
        width: 110
        delegate: PointLevelCell {
            table: columns.table
            name: "sensHigh"
            shown: columns.table.ask((m, i) => m.isValidHSens(i), styleData.index)
            onLevelEdited: columns.table.sensorModelData.setSensorHightSensibilityLevel(columns.table.selectedIndexes(), level)
        }
    } }

    readonly property Component omniColumn: Component { TableViewColumn {
        role: "checkOmniSCtrlDisa"
        title: qsTrId("checkOmniSCtrlDisa") + columns.table.cellLang.empty()
        width: 150
        delegate: PointCheckCell {
            table: columns.table
            name: "omni"
            textOn: qsTrId("Enabled") + columns.table.cellLang.empty()
            textOff: qsTrId("Disabled") + columns.table.cellLang.empty()
            shown: columns.table.ask((m, i) => m.isValidOmniRadioFlag(i), styleData.index)
            onSwitched: columns.table.sensorModelData.setOmniRadioFlag(columns.table.selectedIndexes(), on)
        }
    } }

    readonly property Component fastInput1Column: Component { TableViewColumn {
        role: "fastInputDev1"
        title: qsTrId("fastInputDev1") + columns.table.cellLang.empty()
        width: 120
        delegate: PointFastInputCell {
            table: columns.table
            device: 0
        }
    } }

    readonly property Component fastInput2Column: Component { TableViewColumn {
        role: "fastInputDev2"
        title: qsTrId("fastInputDev2") + columns.table.cellLang.empty()
        width: 120
        delegate: PointFastInputCell {
            table: columns.table
            device: 1
        }
    } }

    readonly property Component fastLogicColumn: Component { TableViewColumn {
        role: "fastInputLogic"
        title: qsTrId("fastInputLogic") + columns.table.cellLang.empty()
        width: 140
        delegate: PointCheckCell {
            table: columns.table
            name: "fastLogic"
            textOn: qsTrId("FastAnd") + columns.table.cellLang.empty()
            textOff: qsTrId("FastOr") + columns.table.cellLang.empty()
            shown: columns.table.ask((m, i) => m.isValidFastInputLogic(i), styleData.index)
            onSwitched: columns.table.sensorModelData.setFastInputDeviceLgc(columns.table.selectedIndexes(), on)
        }
    } }
}
