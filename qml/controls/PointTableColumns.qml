import QtQuick 2.15
import QtQuick.Controls 1.4

// The columns of the point table (PointsTreeView), each a component the table's column plan adds
// when it shows the column: its title, width and cell, and what an edit in the cell asks of the
// table's model for the whole selection. The description, zone and alarm level cells with their
// editors are controls of their own (PointDescriptionCell, PointZoneCell, PointAlertCell).
QtObject {
    id: columns

    // The point table the cells belong to: its model, selection, theme and language.
    property Item table: null

    // The columns of the device fields (elements/devicefields.h) in the table's order, each with
    // the role name it shows: the table makes those that its model's rows can offer.
    readonly property var fieldColumns: [
        ["description", descriptionColumn],
        ["areaIndex", zoneColumn],
        ["cbe", cbeColumn],
        ["checkAudit", auditColumn],
        ["checkTracking", trackingColumn],
        ["checkFlashing", flashingColumn],
        ["checkSilenceMod", silenceColumn],
        ["checkAutoSilenceMod", autoSilenceColumn],
        ["alertLevelOMNI", alertColumn],
        ["sensLow", lowColumn],
        ["sensNormal", normalColumn],
        ["sensHigh", highColumn],
        ["checkOmniSCtrlDisa", omniColumn],
        ["fastInputDev1", fastInput1Column],
        ["fastInputDev2", fastInput2Column],
        ["fastInputLogic", fastLogicColumn]
    ]

    // The field columns as entries of a column plan (ZDColumnPlan) over a point model: each shown
    // when the model's rows can offer its field; none without a model.
    function fieldPlan(model) {
        return fieldColumns.map(c => [c[1], model !== null && model.showsField(model.role(c[0]))])
    }

    // Whether the row of a cell offers the field of a role (its name).
    function offers(role, index) {
        return table.ask((m, i) => m.offersField(i, m.role(role)), index)
    }

    // The field of a role (its name) set to value on the table's selection, or on the rows an
    // editor's value is stored on (asked of the selection as it is stored).
    function setField(role, value, rows) {
        const m = table.sensorModelData
        m.setField(rows ? rows : table.selectedIndexes(), m.role(role), value)
    }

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
        delegate: PointDescriptionCell {
            table: columns.table
            row: styleData.row
            selected: styleData.selected
            cellIndex: styleData.index
            cellValue: styleData.value
            rowModel: model
        }
    } }

    readonly property Component zoneColumn: Component { TableViewColumn {
        role: "areaIndex"
        title: qsTrId("Area") + columns.table.cellLang.empty()
        width: 210
        delegate: PointZoneCell {
            table: columns.table
            row: styleData.row
            selected: styleData.selected
            cellIndex: styleData.index
            rowModel: model
            shown: columns.offers("areaIndex", styleData.index)
        }
    } }

    readonly property Component cbeColumn: Component { TableViewColumn {
        role: "cbe"
        title: qsTrId("FormulaCBE") + columns.table.cellLang.empty()
        width: 220
        delegate: PointCell {
            id: cbeCell
            objectName: "cbeCell" + styleData.row
            readonly property bool shown: columns.offers("cbe", styleData.index)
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
                font.pixelSize: columns.table.textSize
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
            shown: columns.offers("checkAudit", styleData.index)
            onSwitched: columns.setField("checkAudit", on)
        }
    } }

    readonly property Component trackingColumn: Component { TableViewColumn {
        role: "checkTracking"
        title: qsTrId("Tracking") + columns.table.cellLang.empty()
        width: 90
        delegate: PointCheckCell {
            table: columns.table
            name: "tracking"
            shown: columns.offers("checkTracking", styleData.index)
            onSwitched: columns.setField("checkTracking", on)
        }
    } }

    readonly property Component flashingColumn: Component { TableViewColumn {
        role: "checkFlashing"
        title: qsTrId("Lampeggio") + columns.table.cellLang.empty()
        width: 90
        delegate: PointCheckCell {
            table: columns.table
            name: "flashing"
            shown: columns.offers("checkFlashing", styleData.index)
            onSwitched: columns.setField("checkFlashing", on)
        }
    } }

    readonly property Component silenceColumn: Component { TableViewColumn {
        role: "checkSilenceMod"
        title: qsTrId("Tacitazione") + columns.table.cellLang.empty()
        width: 100
        delegate: PointCheckCell {
            table: columns.table
            name: "silence"
            shown: columns.offers("checkSilenceMod", styleData.index)
            onSwitched: columns.setField("checkSilenceMod", on)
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
            shown: columns.offers("checkAutoSilenceMod", styleData.index)
            onSwitched: columns.setField("checkAutoSilenceMod", on)
        }
    } }

    readonly property Component alertColumn: Component { TableViewColumn {
        role: "alertLevelOMNI"
        title: qsTrId("AllertLevel") + columns.table.cellLang.empty()
        width: 200
        delegate: PointAlertCell {
            table: columns.table
            row: styleData.row
            selected: styleData.selected
            cellIndex: styleData.index
            cellValue: styleData.value
            rowModel: model
            shown: columns.offers("alertLevelOMNI", styleData.index)
            onLevelChosen: columns.setField("alertLevelOMNI", level)
        }
    } }

    readonly property Component lowColumn: Component { TableViewColumn {
        role: "sensLow"
        title: qsTrId("LowSensibility") + columns.table.cellLang.empty()
        width: 110
        delegate: PointLevelCell {
            table: columns.table
            name: "sensLow"
            shown: columns.offers("sensLow", styleData.index)
            onLevelEdited: columns.setField("sensLow", level, rows)
        }
    } }

    readonly property Component normalColumn: Component { TableViewColumn {
        role: "sensNormal"
        title: qsTrId("normalSensibility") + columns.table.cellLang.empty()
        width: 110
        delegate: PointLevelCell {
            table: columns.table
            name: "sensNormal"
            shown: columns.offers("sensNormal", styleData.index)
            onLevelEdited: columns.setField("sensNormal", level, rows)
        }
    } }

    readonly property Component highColumn: Component { TableViewColumn {
        role: "sensHigh"
        title: qsTrId("highSensibility") + columns.table.cellLang.empty()
        width: 110
        delegate: PointLevelCell {
            table: columns.table
            name: "sensHigh"
            shown: columns.offers("sensHigh", styleData.index)
            onLevelEdited: columns.setField("sensHigh", level, rows)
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
            shown: columns.offers("checkOmniSCtrlDisa", styleData.index)
            onSwitched: columns.setField("checkOmniSCtrlDisa", on)
        }
    } }

    readonly property Component fastInput1Column: Component { TableViewColumn {
        role: "fastInputDev1"
        title: qsTrId("fastInputDev1") + columns.table.cellLang.empty()
        width: 120
        delegate: PointFastInputCell {
            table: columns.table
            device: 0
            shown: columns.offers("fastInputDev1", styleData.index)
            onChosen: columns.setField("fastInputDev1", address)
        }
    } }

    readonly property Component fastInput2Column: Component { TableViewColumn {
        role: "fastInputDev2"
        title: qsTrId("fastInputDev2") + columns.table.cellLang.empty()
        width: 120
        delegate: PointFastInputCell {
            table: columns.table
            device: 1
            shown: columns.offers("fastInputDev2", styleData.index)
            onChosen: columns.setField("fastInputDev2", address)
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
            shown: columns.offers("fastInputLogic", styleData.index)
            onSwitched: columns.setField("fastInputLogic", on)
        }
    } }
}
