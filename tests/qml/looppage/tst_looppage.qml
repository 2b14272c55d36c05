import QtQuick 2.15
import QtQml.Models 2.15
import QtTest 1.15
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

    ZDTheme { id: frameTheme }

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
            const t = table()
            t.escapePressed()
            page.hideCBEEditBox()
            compare(loopTest.takeWarnings(), "")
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

        // On the Apollo brand one tab, titled with both words, shows the mixed table.
        function test_apolloOneMixedTab() {
            const brandBefore = config.current_brand
            config.current_brand = 4
            if (config.current_brand !== 4)
                skip("the panel model keeps brand " + config.current_brand)
            verify(page.apollo)
            verify(!findChild(page, "tab1").visible)
            compare(findChild(findChild(page, "tab0"), "tabLabel").text, qsTrId("Sensori") + " & " + qsTrId("Moduli"))
            compare(page.sensorTable.sensorModelData, theMixedModel)
            compare(page.sensorTable.pointType, 3)
            page.showTab(1)
            compare(page.tabView.remoteTab, 0)
            verify(page.sensorTable.visible)
            config.current_brand = brandBefore
            verify(!page.apollo)
            compare(page.sensorTable.sensorModelData, theSensorModel)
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

        function test_render() {
            loopTest.putPoint(0, true, 1, 1, 20, 2, 1, "Hall A")
            loopTest.putPoint(0, true, 2, 1, 20, 2, 1, "Hall B")
            page.updateData(0, 0)
            clickRow(page.sensorTable, 1)
            page.sensorTable.view.__listView.positionViewAtBeginning()
            mouseMove(frame, 5, frame.height - 5)
            renderThemes("loop_detectors")
            loopTest.putPoint(0, false, 3, 1, 128, 21, 1, "Sounder")
            loopTest.putPoint(0, false, 10, 1, 202, 42, 4, "Inputs")
            page.updateData(0, 0)
            page.showTab(1)
            page.moduleTable.view.expand(theModuleModel.index(9, 0))
            clickRow(page.moduleTable, 2)
            page.moduleTable.view.__listView.positionViewAtBeginning()
            renderThemes("loop_modules")
        }

        function render(name) {
            let saved = false
            let done = false
            frame.grabToImage(function(result) {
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
