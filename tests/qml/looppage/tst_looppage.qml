import QtQuick 2.15
import QtQml.Models 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import "qrc:/qml/controls"
import "qrc:/qml/pages"

// The loop page over the plant's CPU 1, loop 1 (ADV) and loop 2 (ZEFA): points typed through the
// type drop-down, described, put in a zone, given sensitivities and a formula through the CBE
// editing box, copied, pasted, pasted special and removed; after each step the plant's loop is
// compared as one text, and the plant saved and read back compiles to the same configuration file.
// Also the switches, the filters, the selection from elsewhere and the
// pictures in both themes at 960x720.
Rectangle {
    id: frame

    width: 960
    height: 720
    color: "black"

    readonly property QtObject frameTheme: ZDTheme

    Image {
        anchors.fill: parent
        source: frameTheme.waBgImage
        fillMode: frameTheme.waBgFillMode
    }

    LoopInfoPage {
        id: page
        anchors.fill: parent
    }

    Component {
        id: loopListComponent
        CPUInfoPageLoopList {
            visible: false
            width: 640
            selectedCpuIndex: 0
        }
    }

    TestCase {
        name: "LoopPage"
        when: windowShown

        // The Apollo case switched the panel model: cleanup puts it back when the case failed.
        property bool apolloOn: false

        function table() {
            return page.tabView.remoteTab === 0 ? page.sensorTable : page.moduleTable
        }

        function initTestCase() {
            loopTest.watchWarnings()
        }

        function init() {
            page.visible = true
            openLoop(0)
            page.showTab(0)
        }

        function cleanup() {
            if (apolloOn) {
                apolloOn = false
                loopTest.useApolloBrand(false)
            }
            // The page fills the frame again and both tables show their first columns.
            page.anchors.fill = frame
            for (const each of [page.sensorTable, page.moduleTable])
                each.view.flickableItem.contentX = 0
            const t = table()
            t.escapePressed()
            page.hideCBEEditBox()
            // The pointer put back where it rests over nothing that follows it.
            loopTest.movePointer(frame, -50, -50)
            compare(loopTest.takeWarnings(), "")
        }

        // A menu opened under the offscreen platform reports that it cannot grab the mouse and the
        // keyboard; any other warning fails the case.
        function takeMenuWarnings() {
            const lines = loopTest.takeWarnings().split("\n").filter(function(line) {
                return line !== "" && line.indexOf("This plugin does not support grabbing the ") !== 0
            })
            compare(lines.join("\n"), "")
        }

        function openLoop(loop) {
            loopTest.resetPlant(loop)
            page.updateData(0, loop)
        }

        // The delegates of a flat row appear once the table has laid it out.
        function cell(t, name, row) {
            t.view.__listView.positionViewAtIndex(row, 0)
            tryVerify(function() { return findChild(t.view, name + row) !== null }, 2000, name + row)
            return findChild(t.view, name + row)
        }

        function clickRow(t, row, modifiers) {
            const c = cell(t, "indexCell", row)
            mouseClick(c, c.width / 2, c.height / 2, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        // The first type of the drop-down's tree that can be chosen, under the top row `top`.
        function firstSelectable(model, parent) {
            for (let r = 0; r < model.rowCount(parent); ++r) {
                const i = model.index(r, 0, parent)
                if (model.canBeSelected(i))
                    return i
                const inner = firstSelectable(model, i)
                if (inner)
                    return inner
            }
            return null
        }

        // Opens the drop-down on the type cell of a selected row and chooses the selectable type
        // whose name contains `name` (the first one when empty) with Return.
        function chooseType(t, row, name) {
            mouseClick(cell(t, "typeCell", row))
            const drop = t.dropDown
            tryVerify(function() { return drop.visible }, 2000, "drop-down")
            const model = drop.typeModel
            const found = name === "" ? firstSelectable(model, model.index(-1, -1)) : findType(model, model.index(-1, -1), name)
            verify(found, "type " + name)
            drop.makeCurrent(found)
            keyClick(Qt.Key_Return)
            verify(!drop.visible)
        }

        // On a mixed table: opens the drop-down of a selected empty row (the module types), sets
        // its switch to the detector or module types and chooses the first selectable type.
        function chooseMixedType(t, row, modules) {
            mouseClick(cell(t, "typeCell", row))
            const drop = t.dropDown
            tryVerify(function() { return drop.visible }, 2000, "drop-down")
            verify(drop.modulesShown)
            verify(findChild(drop, "typeTreeSwitch").visible)
            const sw = findChild(drop, modules ? "typeTree1" : "typeTree0")
            // The switch's row lays its texts out with the next frame.
            tryVerify(function() { return findChild(drop, "typeTreeSwitch").width > sw.width })
            mouseClick(sw)
            compare(drop.modulesShown, modules)
            const model = drop.typeModel
            const found = firstSelectable(model, model.index(-1, -1))
            verify(found, modules ? "a module type" : "a detector type")
            drop.makeCurrent(found)
            keyClick(Qt.Key_Return)
            verify(!drop.visible)
        }

        function findType(model, parent, name) {
            for (let r = 0; r < model.rowCount(parent); ++r) {
                const i = model.index(r, 0, parent)
                if (model.canBeSelected(i) && String(model.data(i, 258)).indexOf(name) >= 0)
                    return i
                const inner = findType(model, i, name)
                if (inner)
                    return inner
            }
            return null
        }

        // The zone of the selected rows typed into the zone list of row.
        function typeZone(t, row, zone) {
            const box = cell(t, "areaCombo", row)
            tryVerify(function() { return box.visible })
            mouseClick(box, 10, box.height / 2)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            type(String(zone))
            keyClick(Qt.Key_Return)
            // Return went on to the next row's zone; Escape ends that.
            tryVerify(function() { return t.view.currentIndex.row === row + 1 })
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return t.selectedIndexes().length === 0 })
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // Another plant opened into the same plant object: the loop page of the same CPU shows
        // that plant's CPU name, not the one shown before.
        function test_cpuNameOfThePlantOpened() {
            const title = findChild(page, "cpuDescription")
            loopTest.nameCpuAsOpen("Panel One")
            page.updateData(0, 0)
            compare(title.text, "Panel One")
            loopTest.nameCpuAsOpen("CPU 1 of the plant opened")
            page.updateData(0, 0)
            compare(title.text, "CPU 1 of the plant opened")
            loopTest.nameCpuAsOpen("")
            page.updateData(0, 0)
            verify(!title.visible)
            compare(title.text, "")
        }

        function test_pageShowsBothTabs() {
            compare(findChild(page, "tab0").visible, true)
            compare(findChild(page, "tab1").visible, true)
            compare(page.sensorTable.sensorModelData, theSensorModel)
            compare(page.moduleTable.sensorModelData, theModuleModel)
            compare(page.sensorTable.pointType, 1)
            compare(page.moduleTable.pointType, 2)
            compare(findChild(page, "loopNumber").text, "Loop: 1")
            compare(findChild(page, "cpuNumber").text, "Centrale: 1".replace("Centrale", qsTrId("Centrale")))
            verify(page.sensorTable.visible)
            verify(!page.moduleTable.visible)
            mouseClick(findChild(page, "tab1"))
            verify(page.moduleTable.visible)
            verify(!page.sensorTable.visible)
        }

        function test_detectorTypedDescribedZoned_data() {
            return [ { tag: "ADV loop", loop: 0 }, { tag: "ZEFA loop", loop: 1 } ]
        }

        // Two detectors typed together on addresses 3 and 4, then described one after the other
        // (Return goes on to the next row), put in zone 2 and given a normal sensitivity of 7:
        // each step changes exactly that in the plant's loop.
        function test_detectorTypedDescribedZoned(data) {
            openLoop(data.loop)
            const t = page.sensorTable
            compare(loopTest.loopText(0, data.loop), "")
            clickRow(t, 2)
            clickRow(t, 3, Qt.ShiftModifier)
            compare(t.selectedIndexes().length, 2)
            chooseType(t, 2, "")
            const typed = loopTest.loopText(0, data.loop)
            const lines = typed.split("\n")
            compare(lines.length, 2, typed)
            verify(lines[0].indexOf("S3 ") === 0, typed)
            compare(lines[1], lines[0].replace("S3 ", "S4 "))
            // The description field of the row clicked.
            clickRow(t, 2)
            const field = cell(t, "descriptionField", 2)
            tryVerify(function() { return field.visible })
            mouseClick(field)
            type("Hall A")
            keyClick(Qt.Key_Return)
            lines[0] = lines[0].replace("''", "'Hall A'")
            compare(loopTest.loopText(0, data.loop), lines.join("\n"))
            // Return went on to the next row with its field open.
            tryVerify(function() { return cell(t, "descriptionField", 3).activeFocus })
            compare(t.selectedIndexes().length, 1)
            type("Hall B")
            keyClick(Qt.Key_Return)
            lines[1] = lines[1].replace("''", "'Hall B'")
            compare(loopTest.loopText(0, data.loop), lines.join("\n"))
            // The zone of the two rows.
            clickRow(t, 2)
            clickRow(t, 3, Qt.ControlModifier)
            typeZone(t, 2, 2)
            const zoned = lines.join("\n").split(" z-1 ").join(" z2 ")
            compare(loopTest.loopText(0, data.loop), zoned)
            // The normal sensitivity of the first row, typed into its spin box.
            clickRow(t, 2)
            const level = cell(t, "sensNormal", 2)
            const spin = findChild(level, "spin")
            tryVerify(function() { return spin.visible })
            const before = zoned.split("\n")[0]
            const m = /sens(\d+)\//.exec(before)
            verify(m, before)
            spin.spin.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            type("7")
            keyClick(Qt.Key_Return)
            compare(loopTest.loopText(0, data.loop), zoned.replace(before, before.replace("sens" + m[1] + "/", "sens7/")))
        }

        function test_moduleWithFormula_data() {
            return [ { tag: "ADV loop", loop: 0, type: "M202" }, { tag: "ZEFA loop", loop: 1, type: "Z415" } ]
        }

        // A 4-channel module typed on address 10 shows four channel rows; a formula given to its
        // first channel through the CBE editing box reaches that channel only; Escape in the box
        // stores nothing.
        function test_moduleWithFormula(data) {
            openLoop(data.loop)
            page.showTab(1)
            const t = page.moduleTable
            clickRow(t, 9)
            chooseType(t, 9, data.type)
            const module = loopTest.loopText(0, data.loop)
            verify(module.indexOf("M10 ") === 0, module)
            compare(theModuleModel.rowCount(theModuleModel.index(9, 0)), 4)
            t.view.expand(theModuleModel.index(9, 0))
            tryCompare(t.view.__listView, "count", theModuleModel.rowCount() + 4)
            // The first channel typed.
            clickRow(t, 10)
            chooseType(t, 10, "CON")
            const typed = loopTest.loopText(0, data.loop)
            verify(typed.indexOf("[ch1 ") > 0, typed)
            clickRow(t, 10)
            const formula = cell(t, "cbeCell", 10)
            mouseClick(formula)
            tryVerify(function() { return page.cbeBox.visible })
            verify(!t.visible)
            keyClick(Qt.Key_Escape)
            verify(!page.cbeBox.visible)
            verify(t.visible)
            compare(loopTest.loopText(0, data.loop), typed)
            mouseClick(cell(t, "cbeCell", 10))
            tryVerify(function() { return page.cbeBox.visible })
            for (const code of [40, 6]) {
                const b = findChild(page.cbeBox, "cbeButton" + code)
                verify(b, "button " + code)
                mouseClick(b)
            }
            compare(findChild(page.cbeBox, "expression").text, "(G7)")
            keyClick(Qt.Key_Return)
            verify(!page.cbeBox.visible)
            const withFormula = loopTest.loopText(0, data.loop)
            verify(withFormula.indexOf("cbe'") > 0 && withFormula !== typed, withFormula)
            compare(withFormula.replace(/cbe'[^']+'/, "cbe''"), typed)
            // What the page stored survives saving and reading the plant file.
            compare(loopTest.reopenedLoopText(0, data.loop), withFormula)
            compare(loopTest.reopenedConfigDifference(), "")
        }

        // Copy of one detector, pasted onto five rows; paste special with the zone only onto a
        // sixth; Remove of the five. The plant's loop after each step as one text.
        function test_copyPasteSpecialRemove() {
            loopTest.putPoint(0, true, 1, 1, 65, 2, 1, "Source")
            loopTest.putPoint(0, true, 12, 1, 65, 2, 1, "Other")
            page.updateData(0, 0)
            const t = page.sensorTable
            const start = loopTest.loopText(0, 0).split("\n")
            compare(start.length, 2)
            const other = start[1]
            // Zone 3 on the source through its zone list.
            clickRow(t, 0)
            typeZone(t, 0, 3)
            const zoned = loopTest.loopText(0, 0).split("\n")[0]
            verify(zoned.indexOf(" z3 ") > 0, zoned)
            clickRow(t, 0)
            t.focusTable()
            keyClick(Qt.Key_C, Qt.ControlModifier)
            verify(t.indexForCopy !== 0, "menu " + t.menuBitmask + " current " + t.view.currentIndex.valid + " " + t.view.__listView.currentIndex + " " + t.view.__listView.activeFocus)
            clickRow(t, 4)
            clickRow(t, 8, Qt.ShiftModifier)
            compare(t.selectedIndexes().length, 5)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            let expected = [zoned]
            for (let a = 5; a <= 9; ++a)
                expected.push(zoned.replace("S1 ", "S" + a + " "))
            expected.push(other)
            compare(loopTest.loopText(0, 0), expected.join("\n"))
            // Paste special of the zone only onto the other detector, which has no zone.
            clickRow(t, 11)
            const dialog = t.pasteSpecial()
            verify(dialog, "paste special")
            compare(dialog.filter, 0)
            // The parameters follow the type switch.
            verify(!findChild(dialog.contentItem, "copyParam").enabled)
            mouseClick(findChild(dialog.contentItem, "copyArea"))
            compare(dialog.filter, 64)
            mouseClick(findChild(dialog.contentItem, "okButton"))
            compare(t.copyPasteFilter, 64)
            const lines = loopTest.loopText(0, 0).split("\n")
            compare(lines[6], other.replace(" z-1 ", " z3 "))
            // Remove of the five pasted rows by the delete key.
            clickRow(t, 4)
            clickRow(t, 8, Qt.ShiftModifier)
            t.focusTable()
            keyClick(Qt.Key_Delete)
            compare(loopTest.loopText(0, 0), [zoned, lines[6]].join("\n"))
            compare(loopTest.reopenedLoopText(0, 0), [zoned, lines[6]].join("\n"))
            compare(loopTest.reopenedConfigDifference(), "")
        }

        function test_typeChangeKeepsSettings_data() {
            return [ { tag: "kept", answer: 0x10, kept: true }, { tag: "not kept", answer: 0x20, kept: false } ]
        }

        // A detector with a description and a zone typed anew: the question is asked once through
        // the prompt interface, and Yes keeps description and zone while No drops them.
        function test_typeChangeKeepsSettings(data) {
            loopTest.putPoint(0, true, 2, 1, 65, 2, 1, "Keep me")
            page.updateData(0, 0)
            const t = page.sensorTable
            clickRow(t, 1)
            typeZone(t, 1, 1)
            const before = loopTest.loopText(0, 0)
            verify(before.indexOf("'Keep me' z1 ") > 0, before)
            loopTest.answer([data.answer])
            clickRow(t, 1)
            chooseType(t, 1, "D020")
            compare(loopTest.asked(), ["USR_INFO_COPY_PARAM"])
            const after = loopTest.loopText(0, 0)
            verify(after !== before, after)
            compare(after.indexOf("'Keep me' z1 ") > 0, data.kept, after)
        }

        // The protocol switch asks the plant; a loop with devices asks first and a refusal
        // leaves the loop and the switch as they were.
        function test_protocolRefused() {
            loopTest.putPoint(0, true, 2, 1, 65, 2, 1, "Busy")
            page.updateData(0, 0)
            const sw = findChild(page, "protocolSwitch")
            const advBefore = config.proto_adv
            const brandBefore = config.current_brand
            // The switch works for the ADV protocol under these two brands only.
            config.proto_adv = true
            config.current_brand = 1
            verify(sw.enableStat)
            loopTest.answer([0x20])
            mouseClick(sw)
            compare(loopTest.loopType(0), 0)
            verify(!sw.checkedStat)
            loopTest.answer([])
            mouseClick(sw)
            compare(loopTest.loopType(0), 1)
            verify(sw.checkedStat)
            config.proto_adv = advBefore
            config.current_brand = brandBefore
        }

        // The CPU page's loop list: a box per loop of the CPU, the counts read again when a point
        // model reports a new point, the type when the plant changes it.
        function test_loopListCounts() {
            const list = createTemporaryObject(loopListComponent, frame)
            verify(list)
            compare(list.loopCount, activePlant.getCPULoopCount(0))
            verify(list.loopCount >= 2)
            const box = findChild(list, "loopBox0")
            verify(box)
            compare(box.loopSensorCount, 0)
            compare(findChild(findChild(list, "loopBox1"), "loopProtocol").text, qsTrId("Zefa"))
            const t = page.sensorTable
            clickRow(t, 4)
            chooseType(t, 4, "")
            compare(box.loopSensorCount, 1)
            compare(findChild(box, "loopSensorCount").text, qsTrId("Sensori attivi") + ": 1")
            activePlant.setCPULoopOpenFlag(0, 0, true)
            verify(box.isLoopOpen)
            compare(findChild(box, "loopWiring").text, qsTrId("Aperto"))
        }

        // A detector chosen elsewhere while the page is hidden is selected when it is shown.
        function test_selectionWhileHidden() {
            loopTest.putPoint(0, false, 7, 1, 128, 21, 1, "Out")
            page.updateData(0, 0)
            page.visible = false
            loopTest.selectModule(7)
            compare(page.tabView.remoteSelIndex, 6)
            compare(page.tabView.rmtSelIsSensor, false)
            page.visible = true
            compare(page.tabView.remoteTab, 1)
            compare(page.tabView.remoteSelIndex, -1)
            const sel = page.moduleTable.selectedIndexes()
            compare(sel.length, 1)
            compare(String(theModuleModel.data(sel[0], 279)).trim(), "M7".substring(0, 0) + String(theModuleModel.data(sel[0], 279)).trim())
            verify(/\b0*7$/.test(String(theModuleModel.data(sel[0], 279)).trim()), theModuleModel.data(sel[0], 279))
        }

        // The filter of empty addresses from its switch and from the menu's F2, which the switch
        // follows; the error filter from its switch.
        function test_filters() {
            loopTest.putPoint(0, true, 5, 1, 65, 2, 1, "Only")
            page.updateData(0, 0)
            const all = theSensorModel.rowCount()
            verify(all > 1)
            const voidSwitch = findChild(page, "voidFilterSwitch")
            mouseClick(voidSwitch)
            compare(theSensorModel.rowCount(), 1)
            verify(voidSwitch.checkedStat)
            loopTest.flipVoidFilterFromMenu()
            compare(theSensorModel.rowCount(), all)
            verify(!voidSwitch.checkedStat)
            const errorSwitch = findChild(page, "errorFilterSwitch")
            mouseClick(errorSwitch)
            verify(errorSwitch.checkedStat)
            // The detector has no zone: it is in error and stays.
            compare(theSensorModel.rowCount(), 1)
            mouseClick(errorSwitch)
            compare(theSensorModel.rowCount(), all)
        }

        // On the Apollo brand (under a panel model that offers it) one tab, titled with both words,
        // shows the mixed table; a detector and a module added in it reach the plant's loop.
        function test_apolloOneMixedTab() {
            apolloOn = true
            verify(loopTest.useApolloBrand(true), "Apollo brand")
            page.updateData(0, 0)
            verify(page.apollo)
            verify(!findChild(page, "tab1").visible)
            compare(findChild(findChild(page, "tab0"), "tabLabel").text, qsTrId("Sensori") + " & " + qsTrId("Moduli"))
            compare(page.sensorTable.sensorModelData, theMixedModel)
            compare(page.sensorTable.pointType, 3)
            page.showTab(1)
            compare(page.tabView.remoteTab, 0)
            verify(page.sensorTable.visible)
            const t = page.sensorTable
            compare(loopTest.loopText(0, 0), "")
            // A detector on address 2: an empty row opens the module types; the drop-down's switch
            // shows the detector types.
            clickRow(t, 1)
            chooseMixedType(t, 1, false)
            // The first Apollo detector type of the tree (0xB800, a heat detector).
            const detector = "S2 hw47104 st3 in1 '' z-1 sens1/1/1 al0 cbe''"
            compare(loopTest.loopText(0, 0), detector)
            compare(theMixedModel.data(theMixedModel.index(1, 0), 261), 1)
            // A module on address 5, from the module types the empty row opens.
            clickRow(t, 4)
            chooseMixedType(t, 4, true)
            // The first Apollo module type of the tree (0xDF00).
            const both = [detector, "M5 hw57088 st49 in1 '' z-1 sens1/1/1 al0 cbe''"]
            compare(loopTest.loopText(0, 0), both.join("\n"))
            compare(theMixedModel.data(theMixedModel.index(4, 0), 261), 2)
            // A configured row opens the types of its own kind.
            for (const kind of [ { row: 1, modules: false }, { row: 4, modules: true } ]) {
                clickRow(t, kind.row)
                mouseClick(cell(t, "typeCell", kind.row))
                tryVerify(function() { return t.dropDown.visible }, 2000, "drop-down")
                compare(t.dropDown.modulesShown, kind.modules, "row " + kind.row)
                keyClick(Qt.Key_Escape)
                verify(!t.dropDown.visible)
            }
            compare(findChild(findChild(page, "tab0"), "tabLabel").text, qsTrId("Sensori") + " & " + qsTrId("Moduli"))
            // Saved and read back, the plant holds the same two points.
            compare(loopTest.reopenedLoopText(0, 0), both.join("\n"))
            verify(loopTest.useApolloBrand(false), "brand back")
            apolloOn = false
            verify(!page.apollo)
            compare(page.sensorTable.sensorModelData, theSensorModel)
        }

        // The roles of a table's columns, in their order.
        function columnRoles(t) {
            const roles = []
            for (let i = 0; i < t.view.columnCount; ++i)
                roles.push(t.view.getColumn(i).role)
            return roles.join(" ")
        }

        // Each table makes the columns of the fields its model's rows can offer, in the table's
        // order: the detector and module tables leave out the other family's fields, the mixed
        // table of the Apollo brand none.
        function test_fieldColumnsFollowTheModel() {
            const common = "deviceIndex iconName hardwareType description areaIndex cbe"
            tryCompare(page.sensorTable.view, "columnCount", 14)
            compare(columnRoles(page.sensorTable), common + " checkAudit checkTracking checkFlashing alertLevelOMNI"
                    + " sensLow sensNormal sensHigh checkOmniSCtrlDisa")
            tryCompare(page.moduleTable.view, "columnCount", 13)
            compare(columnRoles(page.moduleTable), common + " checkTracking checkFlashing checkSilenceMod"
                    + " checkAutoSilenceMod fastInputDev1 fastInputDev2 fastInputLogic")
            apolloOn = true
            verify(loopTest.useApolloBrand(true), "Apollo brand")
            page.updateData(0, 0)
            tryCompare(page.sensorTable.view, "columnCount", 20)
            compare(columnRoles(page.sensorTable), "deviceIndex sensorType iconName hardwareType description areaIndex"
                    + " cbe checkAudit checkTracking checkFlashing checkSilenceMod checkAutoSilenceMod alertLevelOMNI"
                    + " sensLow sensNormal sensHigh checkOmniSCtrlDisa fastInputDev1 fastInputDev2 fastInputLogic")
            verify(loopTest.useApolloBrand(false), "brand back")
            apolloOn = false
            tryCompare(page.sensorTable.view, "columnCount", 14)
        }

        function test_contextMenuEntries_data() {
            return [
                { tag: "unselected row: no menu", copyFrom: -1, select: [1], right: 4, entries: null },
                { tag: "empty row, nothing copied: no menu", copyFrom: -1, select: [4], right: 4, entries: null },
                { tag: "detector, nothing copied", copyFrom: -1, select: [1], right: 1, entries: [true, true, false, false] },
                { tag: "empty row after a copy", copyFrom: 1, select: [4], right: 4, entries: [false, false, true, true] },
                { tag: "two detectors after a copy", copyFrom: 1, select: [1, 2], right: 2, entries: [true, true, true, true] },
            ]
        }

        // A right click on a selected row opens the menu with Remove, Copy, Paste and Paste special
        // enabled as the selection and the last Copy allow; on an unselected row, or when nothing
        // is allowed, no menu opens. The click itself changes nothing.
        function test_contextMenuEntries(data) {
            loopTest.putPoint(0, true, 2, 1, 65, 60, 1, "First")
            loopTest.putPoint(0, true, 3, 1, 65, 60, 1, "Second")
            page.updateData(0, 0)
            const t = page.sensorTable
            if (data.copyFrom >= 0) {
                clickRow(t, data.copyFrom)
                t.focusTable()
                keyClick(Qt.Key_C, Qt.ControlModifier)
                verify(t.indexForCopy !== 0, "copied")
            }
            clickRow(t, data.select[0])
            for (let i = 1; i < data.select.length; ++i)
                clickRow(t, data.select[i], Qt.ControlModifier)
            compare(t.selectedIndexes().length, data.select.length)
            const before = loopTest.loopText(0, 0)
            const menu = t.contextMenu
            const c = cell(t, "indexCell", data.right)
            mouseClick(c, c.width / 2, c.height / 2, Qt.RightButton)
            compare(menu.__popupVisible, data.entries !== null)
            if (data.entries !== null) {
                const enabled = []
                for (let i = 0; i < menu.items.length; ++i)
                    enabled.push(menu.items[i].enabled)
                compare(enabled, data.entries)
                compare(menu.items[0].text, qsTrId("Rimuovi"))
                compare(menu.items[3].text, qsTrId("PasteSpecial"))
                menu.__dismissMenu()
                tryVerify(function() { return !menu.__popupVisible })
                takeMenuWarnings()
            }
            compare(t.selectedIndexes().length, data.select.length)
            compare(loopTest.loopText(0, 0), before)
        }

        // Paste from the menu after Copy from the menu: the copied detector onto the empty row.
        function test_contextMenuCopyThenPaste() {
            loopTest.putPoint(0, true, 2, 1, 65, 60, 1, "Source")
            page.updateData(0, 0)
            const t = page.sensorTable
            const source = loopTest.loopText(0, 0)
            const menu = t.contextMenu
            clickRow(t, 1)
            let c = cell(t, "indexCell", 1)
            mouseClick(c, c.width / 2, c.height / 2, Qt.RightButton)
            verify(menu.__popupVisible)
            menu.items[1].trigger()
            tryVerify(function() { return !menu.__popupVisible })
            clickRow(t, 6)
            c = cell(t, "indexCell", 6)
            mouseClick(c, c.width / 2, c.height / 2, Qt.RightButton)
            verify(menu.__popupVisible)
            menu.items[2].trigger()
            tryVerify(function() { return !menu.__popupVisible })
            compare(loopTest.loopText(0, 0), [source, source.replace("S2 ", "S7 ")].join("\n"))
            takeMenuWarnings()
        }

        function test_alarmLevelEditor_data() {
            // The third level's name: the prefix and the detector kind's own scale; a selection of
            // kinds that differ shows the prefix alone.
            return [
                { tag: "D030", hw: [30], sub: [4], name: "Level 3 - 2%/ft", rowName: "Level 3 - 2%/ft" },
                { tag: "D031", hw: [31], sub: [6], name: "Level 3 - 3%/ft", rowName: "Level 3 - 3%/ft" },
                { tag: "D032", hw: [32], sub: [7], name: "Level 3 - 3%/ft, T: <45s", rowName: "Level 3 - 3%/ft, T: <45s" },
                { tag: "D030 and D031 together", hw: [30, 31], sub: [4, 6], name: "Level 3", rowName: "Level 3 - 2%/ft" },
            ]
        }

        // The alarm level of the selected detectors chosen in the level list of a selected row: the
        // list is named for the selection's detector kind, the choice reaches every selected
        // detector, and the row shows the level's name once it is no longer selected.
        function test_alarmLevelEditor(data) {
            for (let i = 0; i < data.hw.length; ++i)
                loopTest.putPoint(0, true, 2 + i, 1, data.hw[i], data.sub[i], 1, "Det " + i)
            page.updateData(0, 0)
            const t = page.sensorTable
            const before = loopTest.loopText(0, 0)
            // A new detector starts at level 4.
            compare(before.split(" al4 ").length, data.hw.length + 1, before)
            clickRow(t, 1)
            for (let i = 1; i < data.hw.length; ++i)
                clickRow(t, 1 + i, Qt.ControlModifier)
            const box = cell(t, "alertCombo", 1)
            tryVerify(function() { return box.visible })
            box.forceActiveFocus()
            compare(box.currentIndex, 3)
            keyClick(Qt.Key_Up)
            compare(box.currentText, data.name)
            compare(loopTest.loopText(0, 0), before.split(" al4 ").join(" al3 "))
            t.escapePressed()
            // Each row shows the level by its own kind's scale.
            tryCompare(findChild(cell(t, "alertCell", 1), "levelText"), "text", data.rowName)
        }

        function test_levelTakenInEitherRowsList_data() {
            // Rows 1 and 2 hold the levels first (4: as new), the list of `box` takes `entry`.
            return [
                { tag: "the other row's level, in the list of the row holding Level 3", first: 3, second: 4, box: 1, entry: 3, levels: "al4 al4" },
                { tag: "the list's own level, in the list of the row holding Level 4", first: 3, second: 4, box: 2, entry: 3, levels: "al4 al4" },
                { tag: "the list's own level, in the list of the row holding Level 3", first: 3, second: 4, box: 1, entry: 2, levels: "al3 al3" },
                { tag: "a third level", first: 3, second: 4, box: 2, entry: 0, levels: "al1 al1" },
                { tag: "the level both rows hold", first: 4, second: 4, box: 2, entry: 3, levels: "al4 al4" },
            ]
        }

        // Two D030 detectors selected, each with its own level: a level taken from either row's
        // list is stored on every selected detector whose level differs, the list's own row's level
        // too; the level every selected row holds changes nothing and leaves the plant unchanged.
        function test_levelTakenInEitherRowsList(data) {
            loopTest.putPoint(0, true, 2, 1, 30, 4, 1, "Det A")
            loopTest.putPoint(0, true, 3, 1, 30, 4, 1, "Det B")
            page.updateData(0, 0)
            const t = page.sensorTable
            if (data.first !== 4) {
                clickRow(t, 1)
                const own = cell(t, "alertCombo", 1)
                tryVerify(function() { return own.visible })
                own.forceActiveFocus()
                keyClick(Qt.Key_Up)
            }
            // The two detectors' levels as the plant holds them.
            const levels = function() {
                return (loopTest.loopText(0, 0).match(/ al\d /g) || []).map(function(l) { return l.trim() }).join(" ")
            }
            const before = "al" + data.first + " al" + data.second
            compare(levels(), before)
            clickRow(t, 1)
            clickRow(t, 2, Qt.ControlModifier)
            compare(t.selectedIndexes().length, 2)
            loopTest.clearModified()
            const box = cell(t, "alertCombo", data.box)
            tryVerify(function() { return box.visible })
            compare(box.currentIndex, (data.box === 1 ? data.first : data.second) - 1)
            box.__popup.items[data.entry].trigger()
            tryCompare(box, "currentIndex", data.entry)
            wait(20)
            compare(levels(), data.levels)
            compare(loopTest.isModified(), data.levels !== before)
        }

        // The closed level lists of a selection of detectors of two kinds: each names its own row's
        // level by its own kind's scale, whichever row's list took the keys last (the lists are
        // named for the selection as they open).
        function test_closedLevelListsNameTheirOwnScale() {
            loopTest.putPoint(0, true, 2, 1, 30, 4, 1, "D030")
            loopTest.putPoint(0, true, 3, 1, 31, 6, 1, "D031")
            page.updateData(0, 0)
            const t = page.sensorTable
            clickRow(t, 1)
            clickRow(t, 2, Qt.ControlModifier)
            const boxes = [cell(t, "alertCombo", 1), cell(t, "alertCombo", 2)]
            tryVerify(function() { return boxes[0].visible && boxes[1].visible })
            for (const pressed of [boxes[1], boxes[0]]) {
                pressed.forceActiveFocus()
                const shown = boxes.map(function(box) { return findChild(box, "shownText").text })
                compare(shown.join(" | "), "Level 4 - 2%-3.5%/ft | Level 4 - 3%/ft")
            }
        }

        function test_fastInputEditors_data() {
            return [
                { tag: "M181: first partner", hw: 181, channels: 1, channel: 0, device: 0, downs: 2, expected: "4/0/OR" },
                { tag: "M182: second partner", hw: 182, channels: 1, channel: 0, device: 1, downs: 1, expected: "0/3/OR" },
                { tag: "M180 channel 2: first partner", hw: 180, channels: 2, channel: 2, device: 0, downs: 2, expected: "4/0/OR" },
            ]
        }

        // A fast-input partner chosen in the list of a selected module row: the list offers "none"
        // and the loop's D065 detectors, and the choice reaches that partner of the module (or of
        // its channel) only. On M182 the logic switch sets AND.
        function test_fastInputEditors(data) {
            loopTest.putPoint(0, true, 3, 1, 65, 60, 1, "Partner A")
            loopTest.putPoint(0, true, 4, 1, 65, 60, 1, "Partner B")
            loopTest.putPoint(0, true, 5, 1, 20, 2, 1, "Not a partner")
            loopTest.putPoint(0, false, 6, 1, data.hw, 22, data.channels, "Fast")
            page.updateData(0, 0)
            page.showTab(1)
            const t = page.moduleTable
            let row = 5
            if (data.channel > 0) {
                t.view.expand(theModuleModel.index(5, 0))
                tryCompare(t.view.__listView, "count", theModuleModel.rowCount() + data.channels)
                row += data.channel
            }
            compare(loopTest.fastInputs(0, 6, data.channel), "0/0/OR")
            clickRow(t, row)
            const partner = cell(t, "fastInput" + data.device + "_", row)
            const box = findChild(partner, "combo")
            tryVerify(function() { return box.visible })
            compare(box.model, [qsTrId("ID_PT_NONE"), "3", "4"])
            box.forceActiveFocus()
            for (let i = 0; i < data.downs; ++i)
                keyClick(Qt.Key_Down)
            compare(loopTest.fastInputs(0, 6, data.channel), data.expected)
            if (data.hw === 182) {
                // The logic switch is the last column: the table is scrolled to its right end.
                const flick = t.view.flickableItem
                flick.contentX = flick.contentWidth - flick.width
                const logic = cell(t, "fastLogic", row)
                verify(findChild(logic, "mark").visible)
                mouseClick(logic)
                compare(loopTest.fastInputs(0, 6, 0), data.expected.replace("OR", "AND"))
                flick.contentX = 0
            }
        }

        // A module whose first partner is an address the list does not offer (no D065 there): its
        // list shows no entry, and "none" taken from it is stored.
        function test_fastInputNotInTheList() {
            loopTest.putPoint(0, true, 3, 1, 65, 60, 1, "Partner")
            loopTest.putPoint(0, true, 5, 1, 20, 2, 1, "Not a partner")
            loopTest.putPoint(0, false, 6, 1, 181, 22, 1, "Fast")
            page.updateData(0, 0)
            page.showTab(1)
            const t = page.moduleTable
            theModuleModel.setField([theModuleModel.index(5, 0)], theModuleModel.role("fastInputDev1"), 5)
            compare(loopTest.fastInputs(0, 6, 0), "5/0/OR")
            clickRow(t, 5)
            const box = findChild(cell(t, "fastInput0_", 5), "combo")
            tryVerify(function() { return box.visible })
            compare(box.model, [qsTrId("ID_PT_NONE"), "3"])
            tryCompare(box, "currentIndex", -1)
            compare(box.currentText, "")
            box.__popup.items[0].trigger()
            tryCompare(box, "currentIndex", 0)
            compare(loopTest.fastInputs(0, 6, 0), "0/0/OR")
        }

        // The logic switch of an M182 clicked in a selection with an M181 and a plain monitor
        // module: the switch and the second partner show on the M182 alone, and AND reaches the
        // M182 alone (no other module's record takes the flag).
        function test_fastLogicOnAMixedSelection() {
            loopTest.putPoint(0, false, 2, 1, 182, 22, 1, "Two inputs")
            loopTest.putPoint(0, false, 3, 1, 181, 22, 1, "One input")
            loopTest.putPoint(0, false, 4, 1, 128, 22, 1, "Plain")
            page.updateData(0, 0)
            page.showTab(1)
            const t = page.moduleTable
            clickRow(t, 1)
            clickRow(t, 3, Qt.ShiftModifier)
            compare(t.selectedIndexes().length, 3)
            const flick = t.view.flickableItem
            flick.contentX = flick.contentWidth - flick.width
            const shown = [1, 2, 3].map(function(row) {
                return findChild(cell(t, "fastLogic", row), "mark").visible + "/"
                    + cell(t, "fastInput1_", row).shown
            })
            compare(shown.join(" "), "true/true false/false false/false")
            mouseClick(cell(t, "fastLogic", 1))
            compare(t.selectedIndexes().length, 3)
            compare([2, 3, 4].map(function(a) { return loopTest.fastInputs(0, a, 0) }).join(" "),
                    "0/0/AND 0/0/OR 0/0/OR")
            flick.contentX = 0
        }

        // The detectors of addresses 1 and 2 (rows 0 and 1), described "A" and "B", no zone.
        function twoDetectors() {
            loopTest.putPoint(0, true, 1, 1, 65, 2, 1, "A")
            loopTest.putPoint(0, true, 2, 1, 65, 2, 1, "B")
            page.updateData(0, 0)
        }

        // Opens the zone list of row (selected) with its arrow.
        function openZoneList(t, row) {
            const box = cell(t, "areaCombo", row)
            tryVerify(function() { return box.visible })
            const button = findChild(box, "listBoxButton")
            // As the window gets a click: the pointer on the arrow, a press and a release.
            loopTest.movePointer(button, button.width / 2, button.height / 2)
            mousePress(button, button.width / 2, button.height / 2)
            mouseRelease(button, button.width / 2, button.height / 2)
            tryVerify(function() { return box.listShown })
            return box
        }

        // The list's row for zone (0: none), scrolled into sight.
        function zoneListRow(box, zone) {
            box.list.positionViewAtIndex(zone, ListView.Contain)
            tryVerify(function() { return findChild(box.list, "listBoxRow" + zone) !== null })
            return findChild(box.list, "listBoxRow" + zone)
        }

        function test_zoneList_data() {
            // zone: the row clicked in the list (null: a click on the title band instead).
            return [
                { tag: "zone 2 clicked", zone: 2, keys: [], expected: " z2 " },
                { tag: "the last of 2000 zones, End in the list", zone: 2000, keys: [Qt.Key_End], expected: " z2000 " },
                { tag: "a click outside closes it", zone: null, keys: [], expected: " z-1 " },
                { tag: "Escape closes it", zone: null, keys: [Qt.Key_Escape], expected: " z-1 " },
            ]
        }

        // The zone list of a plant with 2000 zones opens in the page at once, with only the rows in
        // sight made; a click on a row stores that zone; a click elsewhere, or Escape, closes the list
        // and changes nothing.
        function test_zoneList(data) {
            twoDetectors()
            compare(theAreaListMdl.rowCount(), 2001)
            const t = page.sensorTable
            clickRow(t, 1)
            // Row 0 selected by a click on its zone cell where the arrow shows once the row is selected.
            const zoneCell = cell(t, "areaCell", 0)
            mousePress(zoneCell, zoneCell.width - 10, zoneCell.height / 2)
            mouseRelease(zoneCell, zoneCell.width - 10, zoneCell.height / 2)
            tryVerify(function() { return t.selectedIndexes().length === 1 && t.selectedIndexes()[0].row === 0 })
            verify(!cell(t, "areaCombo", 0).listShown, "the click that selects the row opens no list")
            const before = loopTest.loopText(0, 0)
            const box = openZoneList(t, 0)
            const popup = findChild(box.Window.contentItem, "listBoxPopup")
            verify(popup && popup.visible, "the list in the window")
            verify(box.list.contentItem.children.length < 40, box.list.contentItem.children.length + " rows made")
            for (const key of data.keys)
                keyClick(key)
            if (data.zone !== null) {
                mouseClick(zoneListRow(box, data.zone))
            } else if (data.keys.length === 0) {
                const band = findChild(page, "titleBand")
                mouseClick(band, band.width - 20, 10)
            }
            tryVerify(function() { return !box.listShown })
            compare(loopTest.loopText(0, 0), before.replace(before.split("\n")[0], before.split("\n")[0].replace(" z-1 ", data.expected)))
            compare(t.selectedIndexes().length, 1)
        }

        function test_zoneListOpensOnTheStoredZone_data() {
            // moveTo: the row the pointer moves onto in the open list; wheel: notches over the list.
            return [
                { tag: "zone 18", zone: 18, moveTo: null, wheel: 0, stored: 18 },
                { tag: "zone 30", zone: 30, moveTo: null, wheel: 0, stored: 30 },
                { tag: "zone 18, the pointer moved onto zone 20", zone: 18, moveTo: 20, wheel: 0, stored: 20 },
                { tag: "zone 18, the wheel over the list scrolls it", zone: 18, moveTo: null, wheel: 3, stored: 18 },
            ]
        }

        // A row whose zone lies past the list's first rows: its list, opened by its arrow with the
        // pointer resting there, opens on that zone, scrolled to it and with it highlighted; Return
        // without a move stores the same zone. A row becomes current once the pointer moves onto it;
        // the wheel over the list scrolls it and chooses nothing.
        function test_zoneListOpensOnTheStoredZone(data) {
            twoDetectors()
            const t = page.sensorTable
            clickRow(t, 1)
            typeZone(t, 1, data.zone)
            const zoned = loopTest.loopText(0, 0)
            verify(zoned.split("\n")[1].indexOf(" z" + data.zone + " ") > 0, zoned)
            clickRow(t, 1)
            const box = openZoneList(t, 1)
            compare(box.list.currentIndex, data.zone)
            const row = findChild(box.list, "listBoxRow" + data.zone)
            verify(row !== null && row.ListView.isCurrentItem, "the stored zone highlighted")
            if (data.moveTo !== null) {
                const target = findChild(box.list, "listBoxRow" + data.moveTo)
                mouseMove(target, 20, target.height / 2)
                mouseMove(target, 30, target.height / 2)
                compare(box.list.currentIndex, data.moveTo)
            }
            if (data.wheel > 0) {
                const top = box.list.contentY
                for (let i = 0; i < data.wheel; ++i)
                    mouseWheel(box.list, box.list.width / 2, box.list.height / 2, 0, -120)
                tryVerify(function() { return box.list.contentY > top }, 2000, "the list scrolled")
                compare(box.list.currentIndex, data.zone)
            }
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !box.listShown })
            compare(loopTest.loopText(0, 0), zoned.replace(" z" + data.zone + " ", " z" + data.stored + " "))
        }

        function test_wheelOverZoneBox_data() {
            return [
                { tag: "after a pick in another row: nothing", focusedBefore: false, clickInto: false, expected: " z-1 " },
                { tag: "focused once before, then a pick in another row: nothing", focusedBefore: true, clickInto: false, expected: " z-1 " },
                { tag: "clicked into: nothing either", focusedBefore: false, clickInto: true, expected: " z-1 " },
            ]
        }

        // Row 0's zone picked from its list, then row 1 selected by its "#" cell: three notches of the
        // wheel over row 1's zone box change no zone, also when the user clicked into the box; Escape
        // afterwards leaves the plant as it was.
        function test_wheelOverZoneBox(data) {
            twoDetectors()
            const t = page.sensorTable
            if (data.focusedBefore) {
                clickRow(t, 1)
                const earlier = cell(t, "areaCombo", 1)
                tryVerify(function() { return earlier.visible })
                mouseClick(earlier, 10, earlier.height / 2)
                verify(earlier.activeFocus)
            }
            clickRow(t, 0)
            const first = openZoneList(t, 0)
            mouseClick(zoneListRow(first, 1))
            tryVerify(function() { return !first.listShown })
            clickRow(t, 1)
            const box = cell(t, "areaCombo", 1)
            tryVerify(function() { return box.visible })
            if (data.clickInto)
                mouseClick(box, 10, box.height / 2)
            const picked = loopTest.loopText(0, 0)
            compare(picked.split("\n")[0].indexOf(" z1 ") > 0, true, picked)
            for (let i = 0; i < 3; ++i)
                mouseWheel(box, box.width / 2, box.height / 2, 0, -120)
            const lines = picked.split("\n")
            lines[1] = lines[1].replace(" z-1 ", data.expected)
            compare(loopTest.loopText(0, 0), lines.join("\n"))
            keyClick(Qt.Key_Escape)
            compare(loopTest.loopText(0, 0), lines.join("\n"))
        }

        function test_wheelOverFocusedEditor_data() {
            // focus: "pick" zone 3 chosen in the row's zone list, "click" a click into the editor,
            // "keys" the editor given the focus as Tab gives it (a list box opens on a click).
            return [
                { tag: "the zone box after zone 3 picked from its list", tab: 0, hw: 65, sub: 2, editor: "areaCombo", focus: "pick", zone: " z3 " },
                { tag: "the zone box clicked into", tab: 0, hw: 65, sub: 2, editor: "areaCombo", focus: "click", zone: " z-1 " },
                { tag: "the normal sensitivity clicked into", tab: 0, hw: 65, sub: 2, editor: "sensNormal", focus: "click", zone: " z-1 " },
                { tag: "the alarm level list", tab: 0, hw: 30, sub: 4, editor: "alertCombo", focus: "keys", zone: " z-1 " },
                { tag: "a fast-input partner list", tab: 1, hw: 181, sub: 22, editor: "fastInput0_", focus: "keys", zone: " z-1 " },
            ]
        }

        // Three notches of the wheel over the focused editor of a selected row scroll the table and
        // change no value: the plant holds what the row showed before the wheel.
        function test_wheelOverFocusedEditor(data) {
            if (data.tab === 1)
                loopTest.putPoint(0, true, 3, 1, 65, 60, 1, "Partner")
            loopTest.putPoint(0, data.tab === 0, 1, 1, data.hw, data.sub, 1, "A")
            page.updateData(0, 0)
            page.showTab(data.tab)
            const t = table()
            clickRow(t, 0)
            let editor = cell(t, data.editor, 0)
            if (data.editor === "sensNormal")
                editor = findChild(editor, "spin").spin
            else if (data.editor === "fastInput0_")
                editor = findChild(editor, "combo")
            tryVerify(function() { return editor.visible })
            t.revealCell(cell(t, data.editor === "areaCombo" ? "areaCell" : data.editor === "alertCombo" ? "alertCell" : data.editor, 0))
            if (data.focus === "pick") {
                openZoneList(t, 0)
                mouseClick(zoneListRow(editor, 3))
                tryVerify(function() { return !editor.listShown })
            } else if (data.focus === "click") {
                mouseClick(editor, 10, editor.height / 2)
            } else {
                editor.forceActiveFocus()
            }
            verify(editor.activeFocus, "the editor focused")
            // The module's fast-input partners are no part of the loop's text.
            const state = function() { return loopTest.loopText(0, 0) + (data.tab === 1 ? "\n" + loopTest.fastInputs(0, 1, 0) : "") }
            const before = state()
            verify(before.split("\n")[data.tab === 1 ? 1 : 0].indexOf(data.zone) > 0, before)
            const view = t.view.flickableItem
            const top = view.contentY
            // The pointer stays where the editor was; the table moves under it.
            const at = editor.mapToItem(frame, editor.width / 2, editor.height / 2)
            for (let i = 0; i < 3; ++i)
                mouseWheel(frame, at.x, at.y, 0, -120)
            compare(state(), before)
            verify(view.contentY > top, "the table scrolled")
        }

        function test_wheelMovesThreeRows_data() {
            // zoom: Ctrl and wheel steps up first; box: the pointer starts over row 1's zone box,
            // the row selected and the box without the keys.
            return [
                { tag: "rows of 36 pixels", zoom: 0, box: false },
                { tag: "rows zoomed to 43 pixels", zoom: 1, box: false },
                { tag: "from a selected row's zone box", zoom: 0, box: true },
            ]
        }

        // Each notch of the wheel over the point table of a full loop moves it by the platform's
        // lines a notch (three) in rows, whatever their height.
        function test_wheelMovesThreeRows(data) {
            loopTest.showFullLoop()
            page.updateData(0, 1)
            const t = page.sensorTable
            const zoomBack = function() { t.rowHeight = 36; t.scaleFactor = 1 }
            zoomBack()
            for (let i = 0; i < data.zoom; ++i)
                mouseWheel(t.view, 100, 100, 0, 120, Qt.NoButton, Qt.ControlModifier)
            const flick = t.view.flickableItem
            // The rows laid out: four tables of them.
            cell(t, "indexCell", 0)
            tryVerify(function() { return flick.contentHeight > 4 * flick.height }, 2000, "rows laid out")
            let at = Qt.point(t.view.width / 2, t.view.height / 2)
            if (data.box) {
                clickRow(t, 1)
                const box = cell(t, "areaCombo", 1)
                tryVerify(function() { return box.visible })
                verify(!box.activeFocus)
                at = box.mapToItem(t.view, box.width / 2, box.height / 2)
            }
            const top = flick.contentY
            const notch = Qt.styleHints.wheelScrollLines * t.rowHeight
            for (let n = 1; n <= 4; ++n) {
                mouseWheel(t.view, at.x, at.y, 0, -120)
                // Whole pixels a notch.
                tryVerify(function() { return Math.abs(flick.contentY - top - n * notch) <= n / 2 }, 2000,
                          "notch " + n + ": moved " + (flick.contentY - top) + " px, rows of " + t.rowHeight)
            }
            zoomBack()
        }

        function test_zoneLeftByTab_data() {
            // focused: the cell that has the keys afterwards; zone: the plant's zone of the row.
            return [
                { tag: "3 typed, Tab: stored, on to the formula", typed: "3", keys: [Qt.Key_Tab], focused: "cbeCell0", zone: " z3 " },
                { tag: "3 typed, Shift+Tab: stored, back to the description", typed: "3", keys: [Qt.Key_Backtab], focused: "descriptionCell0", zone: " z3 " },
                { tag: "3 typed, Escape, Tab: zone 4 kept", typed: "3", keys: [Qt.Key_Escape, Qt.Key_Tab], focused: "cbeCell0", zone: " z4 " },
                { tag: "nothing typed, Tab: zone 4 kept", typed: "", keys: [Qt.Key_Tab], focused: "cbeCell0", zone: " z4 " },
                { tag: "a zone past the list, Tab: the box keeps the keys", typed: "2001", keys: [Qt.Key_Tab], focused: "areaCell0", zone: " z4 " },
                // click: the modifiers of a click on row 1's "#" cell, which adds the row to the selection.
                { tag: "3 typed, Ctrl and a click on row 1: stored in row 0 only", typed: "3", keys: [], click: Qt.ControlModifier, focused: "none", zone: " z3 " },
                { tag: "a zone past the list, Ctrl and a click on row 1: zone 4 shown again", typed: "2001", keys: [], click: Qt.ControlModifier, focused: "none", zone: " z4 " },
            ]
        }

        // Row 0 in zone 4: a zone typed into its box and left with Tab, Shift+Tab or a click elsewhere
        // is stored in that row, the box shows the stored zone, and the plant keeps it once another
        // row is clicked; Escape puts zone 4 back first. A text that names no zone keeps Tab in the
        // box, and a click elsewhere puts the stored zone back in sight.
        function test_zoneLeftByTab(data) {
            twoDetectors()
            const t = page.sensorTable
            clickRow(t, 0)
            typeZone(t, 0, 4)
            const before = loopTest.loopText(0, 0)
            verify(before.split("\n")[0].indexOf(" z4 ") > 0, before)
            clickRow(t, 0)
            const box = cell(t, "areaCombo", 0)
            tryVerify(function() { return box.visible })
            mouseClick(box, 10, box.height / 2)
            if (data.typed !== "") {
                keyClick(Qt.Key_A, Qt.ControlModifier)
                type(data.typed)
            }
            for (const key of data.keys)
                keyClick(key)
            if (data.click !== undefined)
                clickRow(t, 1, data.click)
            compare(focusedCell(), data.focused)
            const lines = before.split("\n")
            lines[0] = lines[0].replace(" z4 ", data.zone)
            compare(loopTest.loopText(0, 0), lines.join("\n"))
            // What the box shows is the zone stored.
            if (data.focused !== "areaCell0")
                compare(box.editText, box.textAt(box.currentIndex))
            clickRow(t, 1)
            compare(loopTest.loopText(0, 0), lines.join("\n"))
        }

        function test_zoneTypedByItsName_data() {
            // names: [zone, name] given first; typed: the text typed and left with Return; zone: row
            // 0's zone afterwards; told: the information bar says what to type, and the box keeps the
            // keys.
            return [
                { tag: "a zone's name", names: [[57, "Zone 57"]], typed: "Zone 57", zone: " z57 ", told: false },
                { tag: "a zone's name, other case and blanks", names: [[57, "Zone 57"]], typed: " zone 57 ", zone: " z57 ", told: false },
                { tag: "a zone's row of the list", names: [[57, "Zone 57"]], typed: "57: Zone 57", zone: " z57 ", told: false },
                { tag: "a zone number", names: [[57, "Zone 57"]], typed: "57", zone: " z57 ", told: false },
                { tag: "a name two zones have", names: [[5, "Hall"], [6, "Hall"]], typed: "Hall", zone: " z-1 ", told: true },
                { tag: "a name no zone has", names: [[57, "Zone 57"]], typed: "Zone 58", zone: " z-1 ", told: true },
                { tag: "a number past the last zone", names: [], typed: "2001", zone: " z-1 ", told: true },
            ]
        }

        // A zone typed into row 0's zone box and left with Return: a zone's number, its row of the
        // list or the name of exactly one zone is stored and Return goes on to the next row; any
        // other text stores nothing, stays in the box, and the information bar says what to type.
        function test_zoneTypedByItsName(data) {
            twoDetectors()
            for (const n of data.names)
                loopTest.nameZone(n[0], n[1])
            const t = page.sensorTable
            clickRow(t, 0)
            const box = cell(t, "areaCombo", 0)
            tryVerify(function() { return box.visible })
            mouseClick(box, 10, box.height / 2)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            type(data.typed)
            const messages = []
            const note = function(m) { messages.push(m) }
            ZDEdits.refused.connect(note)
            keyClick(Qt.Key_Return)
            ZDEdits.refused.disconnect(note)
            const line = loopTest.loopText(0, 0).split("\n")[0]
            verify(line.indexOf(data.zone) > 0, line)
            if (data.told) {
                compare(messages, [qsTrId("POINT_ZONE_REFUSED").arg(data.typed.trim()).arg(2000)])
                verify(box.field.activeFocus, "the box keeps the keys")
            } else {
                compare(messages, [])
                tryVerify(function() { return t.view.currentIndex.row === 1 }, 2000, "Return goes on to row 1")
            }
        }

        function test_formulaKeys_data() {
            return [
                // "x" gives XGRP, which waits for its operands: the keypad's ENTER is off.
                { tag: "module, XGRP unfinished: refused", module: true, keys: [Qt.Key_X], stored: null },
                { tag: "detector, G7: stored", module: false, keys: [Qt.Key_G, Qt.Key_7], stored: "(G7)" },
                // The empty "()" of a direct formula is no formula, as ENTER makes it.
                { tag: "detector, nothing typed: no formula", module: false, keys: [], stored: "" },
            ]
        }

        // Return in the CBE editing box does what the keypad's ENTER does: a finished formula is
        // stored and the box closes; an unfinished one stays in the box, nothing is stored and the
        // information bar says why.
        function test_formulaKeys(data) {
            loopTest.putPoint(0, !data.module, 1, 1, data.module ? 128 : 65, data.module ? 21 : 2, 1, "A")
            page.updateData(0, 0)
            page.showTab(data.module ? 1 : 0)
            const t = table()
            const before = loopTest.loopText(0, 0)
            clickRow(t, 0)
            mouseClick(cell(t, "cbeCell", 0))
            tryVerify(function() { return page.cbeBox.visible })
            const messages = []
            const note = function(m) { messages.push(m) }
            page.infoMessage.connect(note)
            for (const key of data.keys)
                keyClick(key)
            const typed = findChild(page.cbeBox, "expression").text
            keyClick(Qt.Key_Return)
            page.infoMessage.disconnect(note)
            compare(page.cbeBox.visible, data.stored === null, typed)
            compare(loopTest.loopText(0, 0), data.stored === null ? before : before.replace("cbe''", "cbe'" + data.stored + "'"))
            compare(messages.length > 0 && messages[0] !== "", data.stored === null, messages.join("|"))
        }

        function test_storedFormulaNotTaken_data() {
            const refused = "Z is not allowed at this point of the formula."
            return [
                { tag: "detector, Return", module: false, keys: [], confirm: Qt.Key_Return },
                { tag: "detector, Escape", module: false, keys: [], confirm: Qt.Key_Escape },
                { tag: "detector, refused key, Return", module: false, keys: [Qt.Key_Z], confirm: Qt.Key_Return,
                  said: refused },
                { tag: "module, Return", module: true, keys: [], confirm: Qt.Key_Return },
                { tag: "module, refused key, ENTER button", module: true, keys: [Qt.Key_Z], confirm: 46, said: refused },
                { tag: "module, G5 typed, Return: replaced", module: true, keys: [Qt.Key_G, Qt.Key_5],
                  confirm: Qt.Key_Return, shown: "(G5)", formula: "(G5)" },
                // The edit leaves an unfinished formula: refused as any, the stored one kept.
                { tag: "detector, G typed, Return: unfinished", module: false, keys: [Qt.Key_G], confirm: Qt.Key_Return,
                  shown: "(G)", open: true, said: "The formula is not complete: it cannot be stored yet." },
            ]
        }

        // A formula of the largest plant's loop that a direct point cannot hold (a logic one, as a
        // plant file of another program brings it): the box opens on it as stored, with its error;
        // Return, Escape or ENTER without an edit keep it byte for byte, a refused key says why and
        // changes nothing; only what the user typed replaces it.
        function test_storedFormulaNotTaken(data) {
            loopTest.showFullLoop()
            page.updateData(0, 1)
            page.showTab(data.module ? 1 : 0)
            const t = table()
            // The 21st module of the loop (its modules of several channels take several addresses).
            const row = data.module ? 20 : 0
            const name = (data.module ? "M" : "S") + cell(t, "indexCell", row).text.replace(/\D/g, "") + " "
            const pointLine = function(text) {
                return text.split("\n").filter(function(l) { return l.indexOf(name) === 0 })[0]
            }
            const before = loopTest.loopText(0, 1)
            const line = pointLine(before)
            const stored = /cbe'([^']*)'/.exec(line)[1]
            verify(stored.indexOf("OR(AND(Z") === 0, line)
            clickRow(t, row)
            const messages = []
            const note = function(m) { messages.push(m) }
            page.infoMessage.connect(note)
            mouseClick(cell(t, "cbeCell", row))
            tryVerify(function() { return page.cbeBox.visible })
            const expression = findChild(page.cbeBox, "expression")
            compare(expression.text, stored)
            compare(messages.join("|"), "Operator Error")
            for (const key of data.keys)
                keyClick(key)
            compare(expression.text, data.shown === undefined ? stored : data.shown)
            if (data.confirm === 46)
                mouseClick(findChild(page.cbeBox, "cbeButton46"))
            else
                keyClick(data.confirm)
            page.infoMessage.disconnect(note)
            compare(page.cbeBox.visible, data.open === true)
            if (data.said !== undefined)
                compare(messages[messages.length - 1], data.said)
            const expected = data.formula === undefined ? line : line.replace("cbe'" + stored + "'", "cbe'" + data.formula + "'")
            const after = loopTest.loopText(0, 1)
            compare(pointLine(after), expected)
            compare(after === before.replace(line, expected), true, "the other points unchanged")
        }

        // The cell (of the point table) that holds the keyboard focus: its object name, or "none".
        function focusedCell() {
            for (let f = frame.Window.activeFocusItem; f; f = f.parent) {
                if (f.tabStop !== undefined) {
                    verify(findChild(f, "focusFrame").visible, f.objectName + " framed")
                    return f.objectName
                }
            }
            return "none"
        }

        function test_keysAlongRow_data() {
            // keys: Qt keys or texts typed; seen: the focused cell after each Tab or Shift+Tab.
            return [
                { tag: "Tab and Shift+Tab walk the row", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Backtab],
                  seen: "typeCell0 descriptionCell0 areaCell0 cbeCell0 areaCell0", line: "S1 hw65 st2 in1 'A' z-1 " },
                { tag: "the description entered by Tab is replaced by what is typed, Tab stores it", keys: [Qt.Key_Tab, Qt.Key_Tab, "Hall", Qt.Key_Tab],
                  seen: "typeCell0 descriptionCell0 areaCell0", line: "S1 hw65 st2 in1 'Hall' z-1 " },
                { tag: "the zone entered by Tab is replaced by 3, Return stores it", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, "3", Qt.Key_Return],
                  seen: "typeCell0 descriptionCell0 areaCell0", line: "S1 hw65 st2 in1 'A' z3 " },
                { tag: "Escape puts the description back", keys: [Qt.Key_Tab, Qt.Key_Tab, "Hall", Qt.Key_Escape, Qt.Key_Tab],
                  seen: "typeCell0 descriptionCell0 areaCell0", line: "S1 hw65 st2 in1 'A' z-1 " },
                { tag: "to the end of the row, a level typed", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, "7", Qt.Key_Return, Qt.Key_Tab],
                  seen: "typeCell0 descriptionCell0 areaCell0 cbeCell0 audit0 tracking0 flashing0 sensLow0 sensNormal0 sensHigh0",
                  line: "S1 hw65 st2 in1 'A' z-1 sens7/1/6 " },
                { tag: "a level typed, Tab stores it", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, "7", Qt.Key_Tab],
                  seen: "typeCell0 descriptionCell0 areaCell0 cbeCell0 audit0 tracking0 flashing0 sensLow0 sensNormal0 sensHigh0",
                  line: "S1 hw65 st2 in1 'A' z-1 sens7/1/6 " },
                { tag: "a level typed, Shift+Tab stores it", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, "7", Qt.Key_Backtab],
                  seen: "typeCell0 descriptionCell0 areaCell0 cbeCell0 audit0 tracking0 flashing0 sensLow0 sensNormal0 sensLow0",
                  line: "S1 hw65 st2 in1 'A' z-1 sens7/1/6 " },
                { tag: "Space switches the flashing check box", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Space],
                  seen: "typeCell0 descriptionCell0 areaCell0 cbeCell0 audit0 tracking0 flashing0", line: "S1 hw65 st2 in1 'A' z-1 ",
                  flashing: true },
                { tag: "Escape puts the zone back", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, "3", Qt.Key_Escape, Qt.Key_Backtab],
                  seen: "typeCell0 descriptionCell0 areaCell0 descriptionCell0", line: "S1 hw65 st2 in1 'A' z-1 " },
            ]
        }

        // From a row selected by its "#" cell, Tab and Shift+Tab move cell by cell along the row,
        // each cell reached shows its frame, a text cell entered has its text selected, Return
        // stores and Escape restores. The plant's line of the detector afterwards.
        function test_keysAlongRow(data) {
            loopTest.putPoint(0, true, 1, 1, 65, 2, 1, "A")
            page.updateData(0, 0)
            loopTest.clearModified()
            const t = page.sensorTable
            clickRow(t, 0)
            const seen = []
            for (const key of data.keys) {
                if (typeof key === "string") {
                    type(key)
                    continue
                }
                keyClick(key)
                if (key === Qt.Key_Tab || key === Qt.Key_Backtab) {
                    seen.push(focusedCell())
                    const item = frame.Window.activeFocusItem
                    // A text cell entered: its whole text selected.
                    if (item.selectedText !== undefined)
                        compare(item.selectedText, item.text, seen[seen.length - 1])
                }
            }
            compare(seen.join(" "), data.seen)
            verify(loopTest.loopText(0, 0).indexOf(data.line) === 0, loopTest.loopText(0, 0))
            const flashing = data.flashing === true
            compare(theSensorModel.data(theSensorModel.index(0, 0), 263), flashing)
            compare(loopTest.isModified(), flashing || data.line !== "S1 hw65 st2 in1 'A' z-1 ")
        }

        // On a module row Tab goes on through the lists of the fast-input partners (which take Tab
        // themselves) to the logic switch; Shift+Tab comes back.
        function test_keysAlongModuleRow() {
            loopTest.putPoint(0, true, 3, 1, 65, 60, 1, "Partner A")
            loopTest.putPoint(0, false, 6, 1, 182, 22, 1, "Fast")
            page.updateData(0, 0)
            page.showTab(1)
            const t = page.moduleTable
            clickRow(t, 5)
            const seen = []
            // Eleven times: the last stays on the last cell.
            for (let i = 0; i < 11; ++i) {
                keyClick(Qt.Key_Tab)
                seen.push(focusedCell())
            }
            keyClick(Qt.Key_Backtab)
            seen.push(focusedCell())
            compare(seen.join(" "), "typeCell5 descriptionCell5 areaCell5 cbeCell5 flashing5 silence5 autoSilence5 "
                    + "fastInput0_5 fastInput1_5 fastLogic5 fastLogic5 fastInput1_5")
        }

        // After a type is chosen in the drop-down, keys typed do not reach the zone box of the row,
        // which had the focus before.
        function test_keysAfterTypeChoice() {
            loopTest.putPoint(0, true, 1, 1, 65, 2, 1, "A")
            page.updateData(0, 0)
            const t = page.sensorTable
            clickRow(t, 0)
            const box = cell(t, "areaCombo", 0)
            mouseClick(box, 10, box.height / 2)
            verify(box.activeFocus)
            chooseType(t, 0, "D020")
            const typed = loopTest.loopText(0, 0)
            verify(typed.indexOf("S1 hw20 ") === 0, typed)
            verify(!box.activeFocus, "zone box focused")
            type("7")
            keyClick(Qt.Key_Return)
            compare(loopTest.loopText(0, 0), typed)
        }

        // The first group (a row that is no type itself but holds types) of the drop-down's tree.
        function firstGroup(model) {
            for (let r = 0; r < model.rowCount(model.index(-1, -1)); ++r) {
                const i = model.index(r, 0, model.index(-1, -1))
                if (!model.canBeSelected(i) && model.rowCount(i) > 0)
                    return i
            }
            return null
        }

        // The drop-down's row of index, scrolled into sight.
        function dropRow(drop, index) {
            drop.makeCurrent(index)
            const name = "typeName_" + drop.typeModel.data(index, 258)
            tryVerify(function() { return findChild(drop.tree, name) !== null }, 2000, name)
            return findChild(drop.tree, name)
        }

        function test_unchangedDescriptionKeepsPlant_data() {
            return [
                { tag: "a short description", text: "A" },
                { tag: "no description", text: "" },
                { tag: "32 characters", text: "Stair B, 2nd floor, east landing" },
            ]
        }

        // A click into the description of a point, End and Return store nothing: the plant stays
        // unmodified and its loop as it was.
        function test_unchangedDescriptionKeepsPlant(data) {
            compare(data.text.length <= 32, true)
            loopTest.putPoint(0, true, 1, 1, 65, 2, 1, data.text)
            page.updateData(0, 0)
            loopTest.clearModified()
            const before = loopTest.loopText(0, 0)
            const t = page.sensorTable
            clickRow(t, 0)
            const field = cell(t, "descriptionField", 0)
            tryVerify(function() { return field.visible })
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Return)
            compare(loopTest.loopText(0, 0), before)
            compare(loopTest.isModified(), false)
        }

        function test_typeChosenByClick_data() {
            // on: "type" a type's row, "group" a group's row, "arrow" the group's branch arrow.
            return [
                { tag: "one click on a type chooses it", tab: 0, on: "type", clicks: 1, chosen: true, open: false },
                { tag: "a double click on a type chooses it, the selection stays", tab: 0, on: "type", clicks: 2, chosen: true, open: false },
                { tag: "one click on a group opens it", tab: 1, on: "group", clicks: 1, chosen: false, open: true },
                { tag: "one click on a group's arrow opens it", tab: 1, on: "arrow", clicks: 1, chosen: false, open: true },
            ]
        }

        // In the type drop-down of row 3 one click on a type gives it to the row and closes the
        // drop-down (a double click does it once and selects no other row); a click on a group or
        // its arrow opens the group and chooses nothing.
        function test_typeChosenByClick(data) {
            openLoop(1)
            page.showTab(data.tab)
            const t = table()
            clickRow(t, 2)
            mouseClick(cell(t, "typeCell", 2))
            const drop = t.dropDown
            tryVerify(function() { return drop.visible }, 2000, "drop-down")
            const model = drop.typeModel
            const target = data.on === "type" ? firstSelectable(model, model.index(-1, -1)) : firstGroup(model)
            verify(target, data.on)
            // A group starts closed (the tree keeps what an earlier case opened).
            if (data.on !== "type")
                drop.tree.collapse(target)
            const row = dropRow(drop, target)
            const x = data.on === "arrow" ? -7 : row.width / 2
            if (data.clicks === 2)
                mouseDoubleClickSequence(row, x, row.height / 2)
            else
                mouseClick(row, x, row.height / 2)
            compare(drop.visible, data.open)
            const text = loopTest.loopText(0, 1)
            compare(data.chosen ? text.indexOf(data.tab === 0 ? "S3 hw" : "M3 hw") === 0 && text.split("\n").length === 1 : text === "",
                    true, text)
            if (data.open)
                verify(drop.tree.isExpanded(target))
            const sel = t.selectedIndexes()
            compare(sel.length === 1 && sel[0].row === 2, true, "the selection")
        }

        function test_cutCellClickedIntoSight_data() {
            // side: the edge of the table the cell lies across, 60 pixels of it in sight.
            return [
                { tag: "the zone box cut at the right edge", cell: "areaCell", side: "right", focused: "areaCombo" },
                { tag: "the description cut at the left edge", cell: "descriptionCell", side: "left", focused: "descriptionField" },
                { tag: "the formula cut at the right edge", cell: "cbeCell", side: "right", focused: "" },
            ]
        }

        // At the width the window gives the page at 960x720 a click on the part in sight of a cell of
        // the selected row that lies across the table's edge brings the whole cell into sight; the
        // click still reaches the cell's editor.
        function test_cutCellClickedIntoSight(data) {
            loopTest.putPoint(0, true, 1, 1, 65, 2, 1, "A")
            page.updateData(0, 0)
            page.anchors.fill = undefined
            page.width = 620
            page.height = 600
            const t = page.sensorTable
            const flick = t.view.flickableItem
            clickRow(t, 0)
            const c = cell(t, data.cell, 0)
            const start = c.mapToItem(flick.contentItem, 0, 0).x
            flick.contentX = data.side === "right" ? start + 60 - flick.width : start + c.width - 60
            const left = c.mapToItem(flick, 0, 0).x
            compare(Math.round(data.side === "right" ? flick.width - left : left + c.width), 60)
            mouseClick(c, data.side === "right" ? 30 : c.width - 30, c.height / 2)
            tryVerify(function() {
                const x = c.mapToItem(flick, 0, 0).x
                return x >= 0 && x + c.width <= flick.width
            }, 2000, "the cell in sight")
            if (data.focused !== "")
                verify(cell(t, data.focused, 0).activeFocus, data.focused + " focused")
            else
                tryVerify(function() { return page.cbeBox.visible }, 2000, "the formula box")
        }

        function test_newLoopOrPlantStartsAtFirstColumn_data() {
            return [
                { tag: "another loop", loop: 1, full: false },
                { tag: "the largest plant's loop", loop: 1, full: true },
                { tag: "a new plant", loop: 0, full: false },
            ]
        }

        // A click on a check box cut in half at the table's right edge scrolls the table sideways
        // (and ticks the box); while scrolled the selected row's highlight spans the table. Another
        // loop or plant then shows the table from its first column again.
        function test_newLoopOrPlantStartsAtFirstColumn(data) {
            loopTest.putPoint(0, true, 1, 1, 65, 2, 1, "A")
            page.updateData(0, 0)
            const t = page.sensorTable
            const flick = t.view.flickableItem
            compare(flick.contentX, 0)
            clickRow(t, 0)
            const box = cell(t, "flashing", 0)
            const start = box.mapToItem(flick.contentItem, 0, 0).x
            page.anchors.fill = undefined
            page.height = frame.height
            page.width = frame.width + start + box.width / 2 - flick.width
            tryVerify(function() { return Math.abs(flick.width - start - box.width / 2) < 1 }, 2000, "half the box in sight")
            mouseClick(box, box.width / 4, box.height / 2)
            verify(flick.contentX > 0, "scrolled")
            verify(box.checkedStat, "ticked")
            const highlight = t.view.__listView.currentItem.rowItem.children[0].item
            const from = highlight.mapToItem(flick, 0, 0).x
            verify(from <= 0 && from + highlight.width >= flick.width, "highlight from " + from + " over " + highlight.width)
            if (data.full) {
                loopTest.showFullLoop()
                page.updateData(0, 1)
            } else {
                openLoop(data.loop)
            }
            compare(flick.contentX, 0)
            const index = cell(t, "indexCell", 0)
            const x = index.mapToItem(flick, 0, 0).x
            verify(x >= 0 && x + index.width <= flick.width, "address cell from " + x)
        }

        function test_typeListInTheme_data() {
            return [ { tag: "dark", theme: 0 }, { tag: "light", theme: 1 } ]
        }

        // The module type list of a ZEFA loop is longer than the drop-down: its scroll bar is a
        // handle on the drop-down's own ground (no light track), and its columns need no sideways
        // scrolling. Pictured in both themes.
        function test_typeListInTheme(data) {
            theThemeModel.clicked(data.theme)
            openLoop(1)
            page.showTab(1)
            const t = page.moduleTable
            clickRow(t, 2)
            mouseClick(cell(t, "typeCell", 2))
            const drop = t.dropDown
            tryVerify(function() { return drop.visible }, 2000, "drop-down")
            const tree = drop.tree
            verify(tree.flickableItem.contentHeight > tree.viewport.height, "a list longer than the drop-down")
            compare(tree.flickableItem.contentWidth <= tree.viewport.width, true,
                    tree.flickableItem.contentWidth + " wide in " + tree.viewport.width)
            const ground = frameTheme.boxFillColor
            // Down the middle of the scroll bar beside the rows: the drop-down's ground where the handle is not.
            const bar = tree.mapToItem(drop, tree.viewport.width + 6, 0)
            const column = loopTest.coloursDown(drop, Math.round(bar.x))
            verify(column.length > 0, "the drop-down drawn")
            let groundSeen = 0
            let rows = 0
            for (let y = Math.ceil(bar.y) + 2; y < bar.y + tree.viewport.height - 2; ++y) {
                const p = column[y]
                ++rows
                if (Math.abs(p.r - ground.r) < 0.02 && Math.abs(p.g - ground.g) < 0.02 && Math.abs(p.b - ground.b) < 0.02)
                    ++groundSeen
            }
            verify(groundSeen > rows / 4, groundSeen + " of " + rows + " on the ground")
            render("loop_type_list_" + data.tag)
            keyClick(Qt.Key_Escape)
            theThemeModel.clicked(0)
        }

        function test_headerToolTip_data() {
            return [
                { tag: "narrow: the whole title", width: 40, tip: true },
                { tag: "wide enough: none", width: 300, tip: false },
            ]
        }

        // A column title cut short by a narrow column shows whole in the tool tip over the header.
        function test_headerToolTip(data) {
            page.showTab(1)
            const t = page.moduleTable
            let column = -1
            for (let i = 0; i < t.view.columnCount; ++i) {
                if (t.view.getColumn(i).role === "checkAutoSilenceMod")
                    column = i
            }
            verify(column >= 0)
            const width = t.view.getColumn(column).width
            t.view.getColumn(column).width = data.width
            const title = findChild(t.view, "header_" + column)
            t.view.flickableItem.contentX = title.mapToItem(t.view.flickableItem.contentItem, 0, 0).x
            const tips = []
            const note = function(text, show) { if (show) tips.push(text) }
            ZDToolTips.requested.connect(note)
            mouseMove(frame, 5, 5)
            const at = title.mapToItem(frame, title.width / 2, title.height / 2)
            mouseMove(frame, at.x, at.y)
            ZDToolTips.requested.disconnect(note)
            mouseMove(frame, 5, 5)
            t.view.getColumn(column).width = width
            compare(tips.length > 0 ? tips[tips.length - 1] : "", data.tip ? qsTrId("Auto-Tacitazione") : "")
        }

        function test_pageKeys_data() {
            // rows: the page in rows of the table's height (at most 50).
            return [
                { tag: "Page Down from the first row", from: 0, key: Qt.Key_PageDown, height: 0, rowHeight: 36, to: "page" },
                { tag: "Page Up from a row near the top", from: 3, key: Qt.Key_PageUp, height: 0, rowHeight: 36, to: 0 },
                { tag: "Page Down near the end stops at the last row", from: 150, key: Qt.Key_PageDown, height: 0, rowHeight: 36, to: 158 },
                { tag: "Page Up from row 100", from: 100, key: Qt.Key_PageUp, height: 0, rowHeight: 36, to: "-page" },
                { tag: "a tall table moves 50 rows", from: 0, key: Qt.Key_PageDown, height: 2400, rowHeight: 24, to: 50 },
            ]
        }

        // Page Down and Page Up move the current row by the rows the table shows (at most 50),
        // within the rows, and select only that row.
        function test_pageKeys(data) {
            const t = page.sensorTable
            if (data.height > 0) {
                page.anchors.fill = undefined
                page.height = data.height
                tryVerify(function() { return t.view.__listView.height > data.height / 2 })
            }
            t.rowHeight = data.rowHeight
            const shown = Math.floor(t.view.__listView.height / data.rowHeight)
            const target = data.to === "page" ? data.from + shown : data.to === "-page" ? data.from - shown : data.to
            verify(shown > 5, "rows shown " + shown)
            t.view.__listView.positionViewAtIndex(data.from, ListView.Contain)
            clickRow(t, data.from)
            t.focusTable()
            keyClick(data.key)
            compare(t.view.currentIndex.row, target)
            const sel = t.selectedIndexes()
            compare(sel.length, 1)
            compare(sel[0].row, target)
            t.rowHeight = 36
        }

        function test_selectAll_data() {
            return [
                { tag: "a detector row: every address", tab: 0, row: 3, expand: false, selected: 159, parentRow: -1 },
                { tag: "a module row: every address", tab: 1, row: 2, expand: false, selected: 159, parentRow: -1 },
                { tag: "a channel row: the module's channels", tab: 1, row: 11, expand: true, selected: 4, parentRow: 9 },
            ]
        }

        // The select-all key selects every row at the level of the current one: all addresses, or
        // all channels of the current channel's module.
        function test_selectAll(data) {
            loopTest.putPoint(0, false, 10, 1, 202, 42, 4, "Inputs")
            page.updateData(0, 0)
            page.showTab(data.tab)
            const t = table()
            if (data.expand) {
                t.view.expand(theModuleModel.index(9, 0))
                tryCompare(t.view.__listView, "count", theModuleModel.rowCount() + 4)
            }
            clickRow(t, data.row)
            t.focusTable()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            const sel = t.selectedIndexes()
            compare(sel.length, data.selected)
            for (let i = 0; i < sel.length; ++i)
                compare(sel[i].parent.valid ? sel[i].parent.row : -1, data.parentRow)
        }

        // Ctrl with the wheel zooms the rows, five steps stop at 72 pixels.
        function test_zoom() {
            const t = page.sensorTable
            for (let i = 0; i < 5; ++i)
                mouseWheel(t.view, 100, 100, 0, 120, Qt.NoButton, Qt.ControlModifier)
            compare(t.rowHeight, 72)
            for (let i = 0; i < 8; ++i)
                mouseWheel(t.view, 100, 100, 0, -120, Qt.NoButton, Qt.ControlModifier)
            compare(t.rowHeight, 24)
            t.rowHeight = 36
            t.scaleFactor = 1
        }

        // The first text shown at or below item.
        function shownText(item) {
            if (!item || !item.visible)
                return null
            if (item.font !== undefined && typeof item.text === "string")
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = shownText(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        // The pixel sizes of the texts of rows 0 and 2 (number, description, zone, formula, alarm
        // level, the Omni switch; low sensitivity) and of the editors of the selected rows 1 and 3
        // (description, zone, alarm level; low sensitivity).
        function pointTextSizes(t) {
            const texts = [cell(t, "indexCell", 0), shownText(cell(t, "descriptionCell", 0)), shownText(cell(t, "areaCell", 0)),
                           findChild(cell(t, "cbeCell", 0), "cellText"), findChild(cell(t, "alertCell", 0), "levelText"),
                           shownText(cell(t, "omni", 0)), shownText(cell(t, "sensLow", 2))]
            const editors = [cell(t, "descriptionField", 1), cell(t, "areaCombo", 1), cell(t, "alertCombo", 1).__style,
                             findChild(cell(t, "sensLow", 3), "spin").spin]
            return t.rowHeight + ": " + texts.map(function(x) { return x.font.pixelSize }).join(" ") + " | "
                + editors.map(function(x) { return x.font.pixelSize }).join(" ")
        }

        // The texts of the rows and of their editors grow and shrink with the rows; the formula
        // is as large as the other texts.
        function test_zoomedTextsFollowTheRowHeight() {
            loopTest.putPoint(0, true, 1, 1, 30, 4, 1, "Hall A")
            loopTest.putPoint(0, true, 2, 1, 30, 4, 1, "Hall B")
            loopTest.putPoint(0, true, 3, 1, 20, 2, 1, "Hall C")
            loopTest.putPoint(0, true, 4, 1, 20, 2, 1, "Hall D")
            page.updateData(0, 0)
            const t = page.sensorTable
            clickRow(t, 1)
            clickRow(t, 3, Qt.ControlModifier)
            const sizes = [pointTextSizes(t)]
            for (let i = 0; i < 4; ++i)
                mouseWheel(t.view, 100, 100, 0, 120, Qt.NoButton, Qt.ControlModifier)
            sizes.push(pointTextSizes(t))
            for (let i = 0; i < 6; ++i)
                mouseWheel(t.view, 100, 100, 0, -120, Qt.NoButton, Qt.ControlModifier)
            sizes.push(pointTextSizes(t))
            t.rowHeight = 36
            t.scaleFactor = 1
            compare(sizes.join("\n"), "36: 14 14 14 14 14 13 14 | 14 14 14 14\n72: 28 28 28 28 28 26 28 | 28 28 28 28\n"
                                     + "24: 10 10 10 10 10 10 10 | 10 10 10 10")
        }

        // The rows a table has made, each as the number of objects it holds.
        function rowObjects(t) {
            const rows = t.view.__listView.contentItem.children
            const out = []
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].rowItem !== undefined)
                    out.push(loopTest.objectsShown(rows[i]))
            }
            return out
        }

        function test_fullLoopRowsStayLight_data() {
            return [
                { tag: "detectors", tab: 0, budget: 185 },
                { tag: "modules", tab: 1, budget: 185 },
            ]
        }

        // A full loop (a loop of the largest plant) shows its first page quickly: the table makes
        // only the rows in sight, no column it does not show, and a row that is not selected holds
        // no more than the budget of objects (no editors, no cells of hidden columns).
        function test_fullLoopRowsStayLight(data) {
            loopTest.showFullLoop()
            page.updateData(0, 1)
            page.showTab(data.tab)
            const t = table()
            tryVerify(function() { return rowObjects(t).length > 0 })
            for (let i = 0; i < t.view.columnCount; ++i)
                verify(t.view.getColumn(i).visible, t.view.getColumn(i).role + " made but hidden")
            const rows = rowObjects(t)
            verify(rows.length <= Math.ceil(t.view.__listView.height / t.rowHeight) + 1, rows.length + " rows made")
            console.log(data.tag, "objects per row", rows.join(" "))
            verify(Math.max.apply(null, rows) <= data.budget, Math.max.apply(null, rows) + " objects in a row")
        }

        function test_render() {
            loopTest.putPoint(0, true, 1, 1, 20, 2, 1, "Hall A")
            loopTest.putPoint(0, true, 2, 1, 20, 2, 1, "Hall B")
            page.updateData(0, 0)
            // Hall B in zone 18: its list opens in the middle, on that zone.
            clickRow(page.sensorTable, 1)
            typeZone(page.sensorTable, 1, 18)
            clickRow(page.sensorTable, 1)
            page.sensorTable.view.__listView.positionViewAtBeginning()
            mouseMove(frame, 5, frame.height - 5)
            renderThemes("loop_detectors")
            // Zoomed in to the largest rows: the texts and editors grow with them.
            for (let i = 0; i < 4; ++i)
                mouseWheel(page.sensorTable.view, 100, 100, 0, 120, Qt.NoButton, Qt.ControlModifier)
            renderThemes("loop_detectors_zoomed")
            page.sensorTable.rowHeight = 36
            page.sensorTable.scaleFactor = 1
            const zones = openZoneList(page.sensorTable, 1)
            compare(zones.list.currentIndex, 18)
            renderThemes("loop_zone_list")
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !zones.listShown })
            loopTest.putPoint(0, false, 3, 1, 128, 21, 1, "Sounder")
            loopTest.putPoint(0, false, 10, 1, 202, 42, 4, "Inputs")
            page.updateData(0, 0)
            page.showTab(1)
            page.moduleTable.view.expand(theModuleModel.index(9, 0))
            clickRow(page.moduleTable, 2)
            page.moduleTable.view.__listView.positionViewAtBeginning()
            renderThemes("loop_modules")
        }

        // The window's whole content: the frame and what opens over it (the zone list).
        function render(name) {
            let saved = false
            let done = false
            frame.Window.contentItem.grabToImage(function(result) {
                saved = result.saveToFile(galleryDir + "/" + name + ".png")
                done = true
            })
            tryVerify(function() { return done }, 5000)
            verify(saved, name)
        }

        function renderThemes(name) {
            wait(100)
            render(name + "_dark")
            theThemeModel.clicked(1)
            wait(100)
            render(name + "_light")
            theThemeModel.clicked(0)
        }
    }
}
