import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"
import "../common/wheel.js" as Wheel

// The group page over the plant's groups: double consent and formulas of a selection (the formula
// through the CBE editing box), the border between direct and reverse groups, the sensitivity
// spin boxes that skip the other group's number, Copy, Paste and Remove, the group selected by the
// application; rendered in both themes.
TablePageFrame {
    id: appWnd

    ZDGroupsDataPage {
        id: page
        anchors.fill: parent
        onInfoMessage: appWnd.showInfoMsg(message)
        onInfoCleared: appWnd.clearInfoMsg()
    }

    TestCase {
        name: "GroupsPage"
        when: windowShown

        readonly property var direct: page.directTab
        readonly property var reverse: page.reverseTab
        readonly property var params: page.genParameters

        function tab(reverseTab) {
            return reverseTab ? reverse : direct
        }

        // The delegates of a row appear once the table has laid it out.
        function cell(table, name, row) {
            tryVerify(function() { return findChild(table, name + row) !== null }, 2000, name + row)
            return findChild(table, name + row)
        }

        function clickRow(table, row, modifiers) {
            const c = cell(table, "indexCell", row)
            mouseClick(c, c.width / 2, c.height / 2, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        function clickKeys(box, codes) {
            for (let i = 0; i < codes.length; ++i) {
                const b = findChild(box, "cbeButton" + codes[i])
                verify(b, "button " + codes[i])
                mouseClick(b)
            }
        }

        function clickTab(index) {
            mouseClick(findChild(page, "tab" + index))
        }

        function init() {
            pageTest.resetPlant(400, 300)
            clickTab(0)
            for (const t of [direct, reverse]) {
                t.list.table.selection.clear()
                t.list.table.currentRow = -1
                t.list.indexForCopy = -1
                t.list.table.positionViewAtRow(0, ListView.Beginning)
            }
            appWnd.infoMsg = ""
            direct.list.table.forceActiveFocus()
        }

        function initTestCase() {
            pageTest.watchWarnings()
        }

        function cleanup() {
            if (direct.editing)
                direct.closeEditor()
            if (reverse.editing)
                reverse.closeEditor()
            compare(pageTest.takeWarnings(), "")
        }

        function test_tabs() {
            compare(direct.list.table.rowCount, 300)
            verify(direct.visible && !reverse.visible)
            clickTab(1)
            verify(!direct.visible && reverse.visible)
            compare(reverse.list.table.rowCount, 100)
            compare(cell(reverse.list.table, "indexCell", 0).text, "#301")
            // No double consent on the reverse tab.
            verify(!cell(reverse.list.table, "consentBox", 0).visible)
        }

        // The plant's lists rebuilt while the table is still making rows leave no half-made row
        // behind (cleanup fails on the errors such a row reports). A list makes the rows beyond
        // its view a moment after it was drawn, in steps; here those steps are held, begun and
        // cut short by the rebuild.
        function test_rebuildWhileRowsAreMade() {
            const table = direct.list.table
            pageTest.holdIncubation(true)
            pageTest.resetPlant(400, 300)
            waitForRendering(table)
            for (let t = 0; t < 20 && pageTest.incubating() === 0; ++t)
                wait(50)
            pageTest.stepIncubation(3)
            pageTest.resetPlant(400, 300)
            pageTest.holdIncubation(false)
            waitForRendering(table)
            compare(table.rowCount, 300)
            verify(cell(table, "indexCell", 0))
        }

        // The check box of a selected row sets the double consent of the whole selection.
        function test_doubleConsent() {
            const table = direct.list.table
            clickRow(table, 1)
            clickRow(table, 3, Qt.ControlModifier)
            mouseClick(cell(table, "consentBox", 3), 10, 10)
            compare(pageTest.groupText(1), "|1|0")
            compare(pageTest.groupText(3), "|1|0")
            compare(pageTest.groupText(2), "|0|0")
            verify(cell(table, "consentBox", 1).ctrlChecked)
            verify((pageTest.modified() & 0x40) !== 0)
            mouseClick(cell(table, "consentBox", 1), 10, 10)
            compare(pageTest.groupText(1), "|0|0")
            compare(pageTest.groupText(3), "|0|0")
        }

        function rowsAround(row) {
            return [pageTest.groupText(row - 1), pageTest.groupText(row), pageTest.groupText(row + 1)]
        }

        function test_typeIntoOneCell_data() {
            return [
                { tag: "double consent", cell: "consentBox", keys: ["3", Qt.Key_Tab], changed: "|1|0" },
                { tag: "number", cell: "indexCell", keys: ["3", Qt.Key_Space, Qt.Key_Tab], changed: "|0|0" },
            ]
        }

        // One click on the check box of a row not selected sets the double consent of that row
        // and selects it; keys typed after a click on a row change none of its cells, also when
        // its check box had the focus before.
        function test_typeIntoOneCell(data) {
            const table = direct.list.table
            const before = rowsAround(4)
            clickRow(table, 4)
            const box = cell(table, "consentBox", 4)
            mouseClick(box, 10, 10)
            mouseClick(box, 10, 10)
            clickRow(table, 6)
            compare(rowsAround(4), before)
            const c = cell(table, data.cell, 4)
            mouseClick(c, 10, Math.min(10, c.height / 2))
            for (let i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(rowsAround(4), [before[0], data.changed, before[2]])
            compare(table.selectedRows(), [4])
            compare(table.currentRow, 4)
        }

        function test_formula_data() {
            return [
                // Group 5, init(5, true, ""): G3 lies below it.
                { tag: "direct group", reverseTab: false, rows: [4], header: "Group Number: 5",
                  keys: [40, 6], expression: "(G7)", positions: [4], plant: "(G7)|0|0", mark: "null.png" },
                // Stored with the plant's answer: a direct group names only groups after its own.
                { tag: "direct group naming an earlier one", reverseTab: false, rows: [4], header: "Group Number: 5",
                  keys: [40, 2], expression: "(G3)", positions: [4], plant: "(G3)|0|528", mark: "errors.png" },
                // Groups 303 and 306, init(303, false, "").
                { tag: "two reverse groups", reverseTab: true, rows: [2, 5], header: "Group Number: 303; 306",
                  keys: [11, 40, 0, 42, 40, 1], expression: "AND(G1 G2)", positions: [302, 305], plant: "AND(G1 G2)|0|0",
                  mark: "null.png" },
            ]
        }

        // A click on the formula of a selected row opens the editing box in place of the table;
        // ENTER stores the expression into the selected groups and shows the table again.
        function test_formula(data) {
            if (data.reverseTab)
                clickTab(1)
            const t = tab(data.reverseTab)
            for (let i = 0; i < data.rows.length; ++i)
                clickRow(t.list.table, data.rows[i], i > 0 ? Qt.ControlModifier : Qt.NoModifier)
            const formula = cell(t.list.table, "formulaCell", data.rows[0])
            compare(findChild(formula, "cellText").text, "Undefined")
            mouseClick(formula)
            verify(t.editing)
            verify(!t.list.visible)
            compare(findChild(t.editBox, "header").text, data.header)
            clickKeys(t.editBox, data.keys)
            compare(findChild(t.editBox, "expression").text, data.expression)
            clickKeys(t.editBox, [46])
            verify(!t.editing)
            verify(t.list.visible)
            for (let p of data.positions)
                compare(pageTest.groupText(p), data.plant)
            // The plant's check logs a formula it refuses.
            compare(pageTest.takeWarnings().indexOf("CBE ERROR") >= 0, data.mark === "errors.png")
            compare(pageTest.modified() & 0x100, 0x100)
            tryCompare(findChild(formula, "cellText"), "text", data.expression)
            const mark = cell(t.list.table, "stateMark", data.rows[0])
            compare(mark.name, data.mark)
            compare(mark.toolTipText === "", data.mark === "null.png")
        }

        function test_editorGroupLimit_data() {
            return [
                // init(5, true, ""): a direct group names groups after its own.
                { tag: "direct, own number", reverseTab: false, rows: [4], keys: [40, 4], errors: 1 },
                { tag: "direct, next group", reverseTab: false, rows: [4], keys: [40, 5], errors: 0 },
                // init(303, false, ""): 300 direct groups and the lowest row 2.
                { tag: "reverse, lowest selected", reverseTab: true, rows: [5, 2], keys: [11, 40, 2, 9, 2], errors: 1 },
                { tag: "reverse, before it", reverseTab: true, rows: [5, 2], keys: [11, 40, 2, 9, 1], errors: 0 },
            ]
        }

        // The limit the box is opened with, seen through the keypad object's plant checks.
        function test_editorGroupLimit(data) {
            if (data.reverseTab)
                clickTab(1)
            const t = tab(data.reverseTab)
            for (let i = 0; i < data.rows.length; ++i)
                clickRow(t.list.table, data.rows[i], i > 0 ? Qt.ControlModifier : Qt.NoModifier)
            mouseClick(cell(t.list.table, "formulaCell", data.rows[0]))
            verify(t.editing)
            cbeEditor.enableLogicalCtrl(true)
            clickKeys(t.editBox, data.keys)
            compare(cbeEditor.getErrorCount(), data.errors)
            compare(t.editBox.errorStat, data.errors > 0)
            compare(appWnd.infoMsg !== "", data.errors > 0)
            cbeEditor.enableLogicalCtrl(false)
            keyClick(Qt.Key_Escape)
            compare(appWnd.infoMsg, "")
        }

        function test_storedFormulaNotTaken_data() {
            const logic = "OR(AND(Z1 Z2) NOT(Z3) PRE(Z4))"
            return [
                { tag: "direct group, Return", reverseTab: false, row: 0, stored: logic, keys: [], confirm: Qt.Key_Return },
                { tag: "direct group, Escape", reverseTab: false, row: 0, stored: logic, keys: [], confirm: Qt.Key_Escape },
                { tag: "direct group, refused key, Return", reverseTab: false, row: 0, stored: logic, keys: [Qt.Key_Z],
                  confirm: Qt.Key_Return, said: "Z is not allowed at this point of the formula." },
                { tag: "direct group, ENTER button", reverseTab: false, row: 0, stored: logic, keys: [], confirm: 46 },
                { tag: "direct group, G5 typed, Return: replaced", reverseTab: false, row: 0, stored: logic,
                  keys: [Qt.Key_G, Qt.Key_5], confirm: Qt.Key_Return, shown: "(G5)", plant: "(G5)|0|0" },
                // A direct formula in a reverse group: the plant compiles it, the editor takes only
                // logic ones there.
                { tag: "reverse group, Return", reverseTab: true, row: 2, stored: "(G1)", keys: [], confirm: Qt.Key_Return },
                { tag: "reverse group, AND typed, Return: unfinished", reverseTab: true, row: 2, stored: "(G1)",
                  keys: [Qt.Key_A], confirm: Qt.Key_Return, shown: "AND()", open: true,
                  refusal: "The formula is not complete: it cannot be stored yet." },
            ]
        }

        // A group formula the editor does not take in the group's mode (as a plant file of another
        // program brings it, with its "Operator Error" mark): the box opens on it as stored, with
        // its error; Return, Escape or ENTER without an edit keep it, a refused key says why and
        // changes nothing; only what the user typed replaces it.
        function test_storedFormulaNotTaken(data) {
            const t = tab(data.reverseTab)
            const position = data.row + (data.reverseTab ? 300 : 0)
            if (data.reverseTab)
                clickTab(1)
            // The rows of the tab shown.
            zdGroupModel.setCBE([data.row], data.stored)
            // The plant's check logs the formulas it refuses.
            pageTest.takeWarnings()
            const before = pageTest.groupText(position)
            compare(before.split("|")[0], data.stored)
            clickRow(t.list.table, data.row)
            const formula = cell(t.list.table, "formulaCell", data.row)
            compare(findChild(formula, "cellText").text, data.stored)
            mouseClick(formula)
            verify(t.editing)
            const expression = findChild(t.editBox, "expression")
            compare(expression.text, data.stored)
            compare(appWnd.infoMsg, "Operator Error")
            for (const key of data.keys)
                keyClick(key)
            compare(expression.text, data.shown === undefined ? data.stored : data.shown)
            if (data.said !== undefined)
                compare(appWnd.infoMsg, data.said)
            if (data.confirm === 46)
                clickKeys(t.editBox, [46])
            else
                keyClick(data.confirm)
            compare(t.editing, data.open === true)
            compare(appWnd.infoMsg, data.open === true ? data.refusal : "")
            pageTest.takeWarnings()
            compare(pageTest.groupText(position), data.plant === undefined ? before : data.plant)
        }

        // Escape closes the box without storing anything and clears the information bar.
        function test_formulaQuit() {
            const t = direct
            clickRow(t.list.table, 0)
            mouseClick(cell(t.list.table, "formulaCell", 0))
            verify(t.editing)
            appWnd.infoMsg = "error"
            clickKeys(t.editBox, [40, 2])
            keyClick(Qt.Key_Escape)
            verify(!t.editing)
            compare(appWnd.infoMsg, "")
            compare(pageTest.groupText(0), "|0|0")
            // A formula cell of a row that is not selected opens nothing.
            mouseClick(cell(t.list.table, "formulaCell", 6))
            verify(!t.editing)
            compare(t.list.table.selectedRows(), [6])
        }

        // The border between direct and reverse groups, stepped with the keys.
        function test_directCount() {
            const spin = findChild(params.directCount, "spin")
            compare(spin.value, 300)
            mouseClick(spin, 10, spin.height / 2)
            keyClick(Qt.Key_Up)
            compare(pageTest.groupsText(), "400 301 -1 -1")
            compare(direct.list.table.rowCount, 301)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(pageTest.groupsText(), "400 299 -1 -1")
            compare(spin.maximumValue, 400)
        }

        // The wheel over a spin box of the group parameters changes it only once the box has the
        // focus.
        function test_wheel() {
            pageTest.setSensitivity(305, 301)
            const list = Wheel.controls(params)
            compare(list.length, 3)
            const groups = pageTest.groupsText()
            for (let c of list) {
                direct.list.table.forceActiveFocus()
                for (let i = 0; i < 8; ++i)
                    mouseWheel(c, c.width / 2, c.height / 2, 0, i % 2 ? 120 : -120)
                compare(Wheel.values(list), [300, 301, 305])
            }
            compare(pageTest.groupsText(), groups)
            compare(pageTest.modified(), 0)
            const spin = list[0]
            mouseClick(spin, 10, spin.height / 2)
            mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
            compare(pageTest.groupsText(), "400 301 305 301")
        }

        // Enabled by their check boxes: the first reverse group, the second for the other one.
        function test_enableSensitivity() {
            mouseClick(findChild(params.highGroup, "check"))
            compare(pageTest.groupsText(), "400 300 -1 301")
            verify(findChild(params.highGroup, "spin").visible)
            mouseClick(findChild(params.lowGroup, "check"))
            compare(pageTest.groupsText(), "400 300 302 301")
            compare(findChild(params.lowGroup, "spin").value, 302)
            verify(String(findChild(params.lowGroup, "picture").source).endsWith("/lowSensibilityGroup_on.png"))
            clickTab(1)
            compare(cell(reverse.list.table, "stateMark", 0).name, "highSensibilityGroup_on.png")
            compare(cell(reverse.list.table, "stateMark", 1).name, "lowSensibilityGroup_on.png")
            compare(cell(reverse.list.table, "stateMark", 2).name, "null.png")
            mouseClick(findChild(params.highGroup, "check"))
            compare(pageTest.groupsText(), "400 300 302 -1")
            verify(!findChild(params.highGroup, "spin").visible)
            verify(String(findChild(params.highGroup, "picture").source).endsWith("/highSensibilityGroup.png"))
            compare(cell(reverse.list.table, "stateMark", 0).name, "null.png")
        }

        function test_sensitivitySkipsOther_data() {
            return [
                { tag: "high up over the low group", count: 400, low: 306, high: 305, box: "high",
                  key: Qt.Key_Up, shown: 307, plant: "400 300 306 307" },
                { tag: "high up at the end of the range", count: 306, low: 306, high: 305, box: "high",
                  key: Qt.Key_Up, shown: 305, plant: "306 300 306 305" },
                { tag: "high down over the low group", count: 400, low: 304, high: 305, box: "high",
                  key: Qt.Key_Down, shown: 303, plant: "400 300 304 303" },
                { tag: "low down at the start of the range", count: 400, low: 302, high: 301, box: "low",
                  key: Qt.Key_Down, shown: 302, plant: "400 300 302 301" },
                { tag: "low up, nothing in the way", count: 400, low: 310, high: 301, box: "low",
                  key: Qt.Key_Up, shown: 311, plant: "400 300 311 301" },
            ]
        }

        // A sensitivity spin box never takes the other group's number.
        function test_sensitivitySkipsOther(data) {
            pageTest.resetPlant(data.count, 300)
            pageTest.setSensitivity(data.low, data.high)
            const box = data.box === "high" ? params.highGroup : params.lowGroup
            const spin = findChild(box, "spin")
            verify(spin.visible)
            mouseClick(spin, 10, spin.height / 2)
            keyClick(data.key)
            compare(spin.value, data.shown)
            compare(pageTest.groupsText(), data.plant)
            compare(appWnd.infoMsg, "")
        }

        // With two reverse groups both sensitivity groups get the same number: the information
        // bar shows the error until one of them takes a number of its own.
        function test_sensitivityConflict() {
            pageTest.resetPlant(302, 300)
            mouseClick(findChild(params.highGroup, "check"))
            mouseClick(findChild(params.lowGroup, "check"))
            compare(pageTest.groupsText(), "302 300 301 301")
            compare(appWnd.infoMsg, "Generic Error")
            const spin = findChild(params.lowGroup, "spin")
            mouseClick(spin, 10, spin.height / 2)
            keyClick(Qt.Key_Up)
            compare(pageTest.groupsText(), "302 300 302 301")
            compare(appWnd.infoMsg, "")
        }

        // An empty group offers neither Remove nor Copy; after Copy of group 3, Paste is offered on
        // another row and on a selection, and copies the group; Delete clears it.
        function test_copyPasteRemove() {
            const list = direct.list
            const table = list.table
            clickRow(table, 2)
            compare(list.menuBitmask, 0)
            mouseClick(cell(table, "consentBox", 2), 10, 10)
            compare(list.menuBitmask, 0x1 | 0x4)
            keyClick(Qt.Key_C, Qt.ControlModifier)
            compare(list.indexForCopy, 2)
            compare(list.menuBitmask, 0x1)
            clickRow(table, 7)
            compare(list.menuBitmask, 0x8)
            clickRow(table, 2, Qt.ControlModifier)
            compare(list.menuBitmask, 0x1 | 0x8)
            clickRow(table, 9)
            clickRow(table, 8, Qt.ControlModifier)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(pageTest.groupText(8), "|1|0")
            compare(pageTest.groupText(9), "|1|0")
            compare(pageTest.groupText(7), "|0|0")
            compare(list.menuBitmask, 0x1 | 0x8)
            // Two groups that hold data: asked first, with their count.
            pageTest.takeAsked()
            pageTest.answer([0x8])
            keyClick(Qt.Key_Delete)
            compare(pageTest.takeAsked(), "Warning||Are you sure you want to remove the data of 2 rows?||Ok,Cancel|default Cancel")
            compare(pageTest.groupText(8), "|1|0")
            compare(pageTest.groupText(9), "|1|0")
            keyClick(Qt.Key_Delete)
            compare(pageTest.takeAsked(), "Warning||Are you sure you want to remove the data of 2 rows?||Ok,Cancel|default Cancel")
            compare(pageTest.groupText(8), "|0|65535")
            compare(pageTest.groupText(9), "|0|65535")
            compare(pageTest.groupText(2), "|1|0")
        }

        function test_selectGroup_data() {
            return [
                { tag: "direct group, page shown", n: 12, hidden: false, reverseTab: false, row: 11 },
                { tag: "reverse group, page shown", n: 350, hidden: false, reverseTab: true, row: 49 },
                { tag: "reverse group, page hidden", n: 320, hidden: true, reverseTab: true, row: 19 },
            ]
        }

        function test_selectGroup(data) {
            page.visible = !data.hidden
            pageTest.selectGroup(data.n)
            compare(page.pendingGroup, data.hidden ? data.n - 1 : -1)
            page.visible = true
            compare(page.activeTab, data.reverseTab ? 1 : 0)
            const table = tab(data.reverseTab).list.table
            tryCompare(table, "currentRow", data.row)
            compare(table.selectedRows(), [data.row])
        }

        function render(name) {
            let saved = false
            let done = false
            appWnd.grabToImage(function(result) {
                saved = result.saveToFile(galleryDir + "/" + name + ".png")
                done = true
            })
            tryVerify(function() { return done }, 5000)
            verify(saved, name)
        }

        function renderThemes(name) {
            mouseMove(appWnd, 5, appWnd.height - 5)
            wait(100)
            render(name + "_dark")
            theThemeModel.clicked(1)
            wait(100)
            render(name + "_light")
            theThemeModel.clicked(0)
        }

        function test_render() {
            pageTest.setSensitivity(304, 301)
            zdGroupModel.setCBE([0], "(C1L1S1 G2)")
            zdGroupModel.setCBE([1], "(G1)")
            zdGroupModel.setDoubleConsentFlag([1, 3], true)
            verify(pageTest.takeWarnings().indexOf("CBE ERROR") >= 0)
            const table = direct.list.table
            clickRow(table, 1)
            clickRow(table, 2, Qt.ControlModifier)
            renderThemes("ZDGroupsDataPage")
            clickTab(1)
            zdGroupModel.setCBE([1], "AND(G1 G2) OR(G1700)")
            zdGroupModel.setCBE([5], "NOT(G4)")
            verify(pageTest.takeWarnings().indexOf("CBE ERROR") >= 0)
            clickRow(reverse.list.table, 5)
            renderThemes("ZDGroupsDataPage_reverse")
            mouseClick(cell(reverse.list.table, "formulaCell", 5))
            verify(reverse.editing)
            renderThemes("ZDGroupsDataPage_editing")
            keyClick(Qt.Key_Escape)
        }
    }
}
