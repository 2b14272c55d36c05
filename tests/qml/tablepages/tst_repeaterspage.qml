import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// The repeater page over the plant's repeaters: the state box and the description field of a
// selected row, Enter and Delete on a selection, the dimmed disabled rows; rendered in both themes.
TablePageFrame {
    id: appWnd

    ZDRepeaters {
        id: page
        anchors.fill: parent
    }

    TestCase {
        name: "RepeatersPage"
        when: windowShown

        readonly property var table: page.table

        // The delegates of a row appear once the table has laid it out.
        function cell(name, row) {
            tryVerify(function() { return findChild(table, name + row) !== null }, 2000, name + row)
            return findChild(table, name + row)
        }

        function initTestCase() {
            pageTest.watchWarnings()
        }

        function cleanup() {
            compare(pageTest.takeWarnings(), "")
        }

        function clickRow(row, modifiers) {
            const c = cell("indexCell", row)
            mouseClick(c, c.width / 2, c.height / 2, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        function init() {
            pageTest.resetPlant(400, 300)
            table.selection.clear()
            table.forceActiveFocus()
        }

        function test_stateBoxOneClick_data() {
            return [
                { tag: "selected row", select: true },
                { tag: "row not selected", select: false },
            ]
        }

        // One click on the box enables the repeater, whether its row was selected or not, and
        // leaves the row selected.
        function test_stateBoxOneClick(data) {
            if (data.select)
                clickRow(2)
            const box = cell("stateBox", 2)
            mouseClick(box, 10, box.height / 2)
            compare(pageTest.repeaterText(2), "1|")
            compare(pageTest.modified(), 0x80)
            compare(table.selectedRows(), [2])
            compare(pageTest.repeaterText(1), "0|")
            compare(pageTest.repeaterText(3), "0|")
        }

        function rowsAround(row) {
            return [pageTest.repeaterText(row - 1), pageTest.repeaterText(row), pageTest.repeaterText(row + 1)]
        }

        function test_typeIntoOneCell_data() {
            return [
                { tag: "description", cell: "descriptionCell", keys: [Qt.Key_End, "x", Qt.Key_Return], changed: "1|R5x" },
                { tag: "state", cell: "stateBox", keys: ["3", "x", Qt.Key_Tab], changed: "0|R5" },
                { tag: "number", cell: "indexCell", keys: ["3", Qt.Key_Space, Qt.Key_Tab], changed: "1|R5" },
            ]
        }

        // A click into a cell of a row not selected, then typing: only that cell of that row
        // changes, and the row becomes the selection. The row's description field and state box
        // had the focus before.
        function test_typeIntoOneCell(data) {
            zdRepeatersMdl.enableRPT([3, 4, 5], true)
            for (let r = 3; r <= 5; ++r)
                zdRepeatersMdl.setDescription([r], "R" + (r + 1))
            const before = rowsAround(4)
            clickRow(4)
            mouseClick(cell("descriptionField", 4))
            const box = cell("stateBox", 4)
            mouseClick(box, 10, box.height / 2)
            mouseClick(box, 10, box.height / 2)
            clickRow(6)
            compare(rowsAround(4), before)
            const c = cell(data.cell, 4)
            mouseClick(c, Math.min(10, c.width / 2), c.height / 2)
            for (let i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(rowsAround(4), [before[0], data.changed, before[2]])
            compare(table.selectedRows(), [4])
            compare(table.currentRow, 4)
        }

        // Enabled and described: the field takes 32 characters, Return stores them into every
        // selected repeater.
        function test_enableAndDescribe() {
            clickRow(2)
            clickRow(4, Qt.ControlModifier)
            const box = cell("stateBox", 4)
            mouseClick(box, 10, box.height / 2)
            compare(pageTest.repeaterText(2), "1|")
            compare(pageTest.repeaterText(4), "1|")
            const field = cell("descriptionField", 4)
            tryVerify(function() { return field.visible })
            verify(!cell("descriptionText", 4).visible)
            mouseClick(field)
            const text = "Booster stair B, floor 3 east #1X"
            compare(text.length, 33)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.text, text.substring(0, 32))
            keyClick(Qt.Key_Return)
            compare(pageTest.repeaterText(4), "1|" + text.substring(0, 32))
            compare(pageTest.repeaterText(2), "1|" + text.substring(0, 32))
            compare(pageTest.repeaterText(3), "0|")
            // A disabled repeater shows no description, selected or not.
            clickRow(3)
            verify(!cell("descriptionField", 3).visible)
            verify(!cell("descriptionText", 3).visible)
            tryVerify(function() { return cell("descriptionText", 4).visible })
            compare(cell("descriptionText", 4).text, text.substring(0, 32))
        }

        // Enter enables the selection; Remove is offered once one of it is enabled and Delete
        // disables it.
        function test_enterAndDelete() {
            clickRow(5)
            clickRow(1, Qt.ControlModifier)
            compare(page.menuBitmask, 0)
            keyClick(Qt.Key_Delete)
            compare(pageTest.modified(), 0)
            keyClick(Qt.Key_Return)
            compare(pageTest.repeaterText(1), "1|")
            compare(pageTest.repeaterText(5), "1|")
            compare(page.menuBitmask, 0x1)
            compare(cell("indexCell", 5).opacity, 1)
            compare(cell("indexCell", 0).opacity, 0.45)
            keyClick(Qt.Key_Delete)
            compare(pageTest.repeaterText(1), "0|")
            compare(pageTest.repeaterText(5), "0|")
            compare(page.menuBitmask, 0)
            keyClick(Qt.Key_Escape)
            compare(table.selectedRows().length, 0)
        }

        function test_zoom() {
            const rows = table.rowHeight
            mouseWheel(table, 50, 50, 0, 120, Qt.NoButton, Qt.ControlModifier)
            compare(table.rowHeight, 36 * 1.2)
            for (let i = 0; i < 6; ++i)
                mouseWheel(table, 50, 50, 0, 120, Qt.NoButton, Qt.ControlModifier)
            compare(table.rowHeight, 72)
            for (let i = 0; i < 10; ++i)
                mouseWheel(table, 50, 50, 0, -120, Qt.NoButton, Qt.ControlModifier)
            compare(table.rowHeight, 24)
            table.zoomFactor = 1
            table.rowHeight = rows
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

        function test_render() {
            clickRow(0)
            keyClick(Qt.Key_Return)
            clickRow(3)
            keyClick(Qt.Key_Return)
            const field = cell("descriptionField", 3)
            tryVerify(function() { return field.visible })
            mouseClick(field)
            const text = "Riser north"
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
            clickRow(0)
            mouseMove(appWnd, 5, appWnd.height - 5)
            wait(100)
            render("ZDRepeaters_dark")
            theThemeModel.clicked(1)
            wait(100)
            render("ZDRepeaters_light")
            theThemeModel.clicked(0)
        }
    }
}
