import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// The areas page over the plant's zones: the description, the two switches and the correlation of
// a selected row act on the whole selection; Remove, Copy and Paste by keys; the selection asked
// for by the application; rendered in both themes.
TablePageFrame {
    id: appWnd

    ZDAreasDataPage {
        id: page
        anchors.fill: parent
    }

    TestCase {
        name: "AreasPage"
        when: windowShown

        readonly property var table: page.table

        // The delegates of a row appear once the table has laid it out.
        function cell(name, row) {
            tryVerify(function() { return findChild(table, name + row) !== null }, 2000, name + row)
            return findChild(table, name + row)
        }

        function clickRow(row, modifiers) {
            const c = cell("indexCell", row)
            mouseClick(c, c.width / 2, c.height / 2, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function init() {
            pageTest.resetPlant(400, 300)
            page.indexForCopy = -1
            table.selection.clear()
            table.currentRow = -1
            table.positionViewAtRow(0, ListView.Beginning)
            table.forceActiveFocus()
        }

        function initTestCase() {
            pageTest.watchWarnings()
        }

        function cleanup() {
            compare(pageTest.takeWarnings(), "")
        }

        // Typed into the field of one of two selected rows, the description goes to both; Return
        // moves on to the next row with its field open.
        function test_descriptionOverTwoRows() {
            clickRow(2)
            clickRow(5, Qt.ControlModifier)
            const field = cell("descriptionField", 5)
            tryVerify(function() { return field.visible })
            verify(!cell("descriptionText", 5).visible)
            mouseClick(field)
            type("Hall B")
            keyClick(Qt.Key_Return)
            compare(pageTest.areaText(2), "Hall B|0|0|0")
            compare(pageTest.areaText(5), "Hall B|0|0|0")
            compare(pageTest.areaText(4), "|0|0|0")
            tryCompare(table, "currentRow", 6)
            compare(table.selectedRows(), [6])
            tryVerify(function() { return cell("descriptionField", 6).activeFocus })
            type("Lab")
            keyClick(Qt.Key_Return)
            compare(pageTest.areaText(6), "Lab|0|0|0")
            compare(pageTest.areaText(5), "Hall B|0|0|0")
            tryVerify(function() { return cell("descriptionText", 5).visible })
            compare(cell("descriptionText", 5).text, "Hall B")
        }

        // "description|night and day|pre-alarm|correlation" of the rows around row.
        function rowsAround(row) {
            return [pageTest.areaText(row - 1), pageTest.areaText(row), pageTest.areaText(row + 1)]
        }

        function test_typeIntoOneCell_data() {
            return [
                { tag: "description", cell: "descriptionCell", keys: [Qt.Key_End, "H", "a", "l", "l", Qt.Key_Tab], changed: "Zone 5Hall|0|0|2" },
                { tag: "correlation", cell: "correlationCell", keys: ["7", Qt.Key_Tab], changed: "Zone 5|0|0|6" },
                { tag: "night and day", cell: "nightAndDay", keys: ["3", Qt.Key_Tab], changed: "Zone 5|1|0|2" },
                { tag: "pre-alarm", cell: "preAlarm", keys: ["3", Qt.Key_Tab], changed: "Zone 5|0|1|2" },
            ]
        }

        // A click into a cell of a row not selected, then typing: only that cell of that row
        // changes, and the row becomes the selection. The row was edited before, so that its
        // description field had the focus once.
        function test_typeIntoOneCell(data) {
            for (let r = 3; r <= 5; ++r)
                pageTest.setArea(r, "Zone " + (r + 1), 2)
            const before = rowsAround(4)
            clickRow(4)
            mouseClick(cell("descriptionField", 4))
            clickRow(6)
            compare(rowsAround(4), before)
            const c = cell(data.cell, 4)
            mouseClick(c, Math.min(20, c.width / 2), c.height / 2)
            for (let i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(rowsAround(4), [before[0], data.changed, before[2]])
            compare(table.selectedRows(), [4])
            compare(table.currentRow, 4)
        }

        function test_switches_data() {
            return [
                { tag: "night and day", name: "nightAndDay", plant: "|1|0|0" },
                { tag: "pre-alarm", name: "preAlarm", plant: "|0|1|0" },
            ]
        }

        // One click on the switch of a row not selected switches that row and selects it (Ctrl
        // adds it to the selection, which it then switches); on a selected row it switches the
        // whole selection.
        function test_switches(data) {
            clickRow(2)
            const other = cell(data.name, 8)
            mouseClick(other)
            compare(pageTest.areaText(8), data.plant)
            compare(pageTest.areaText(2), "|0|0|0")
            compare(table.selectedRows(), [8])
            compare(table.currentRow, 8)
            verify(other.checkedStat)
            mouseClick(other)
            compare(pageTest.areaText(8), "|0|0|0")
            clickRow(1)
            clickRow(3, Qt.ControlModifier)
            const sw = cell(data.name, 3)
            mouseClick(sw)
            compare(pageTest.areaText(1), data.plant)
            compare(pageTest.areaText(3), data.plant)
            compare(pageTest.areaText(2), "|0|0|0")
            verify(sw.checkedStat)
            verify(cell(data.name, 1).checkedStat)
            mouseClick(sw)
            compare(pageTest.areaText(1), "|0|0|0")
            verify(!sw.checkedStat)
            const added = cell(data.name, 5)
            mouseClick(added, added.width / 2, added.height / 2, Qt.LeftButton, Qt.ControlModifier)
            compare(table.selectedRows().sort(), [1, 3, 5])
            compare(pageTest.areaText(1), data.plant)
            compare(pageTest.areaText(5), data.plant)
            compare(pageTest.areaText(4), "|0|0|0")
        }

        // The correlation spin box stores its value minus one; after a Copy it makes Paste
        // unavailable until the next Copy.
        function test_correlationForgetsCopy() {
            pageTest.setArea(4, "Hall", 2)
            clickRow(4)
            keyClick(Qt.Key_C, Qt.ControlModifier)
            compare(page.indexForCopy, 4)
            clickRow(7)
            compare(page.menuBitmask & 0x8, 0x8)
            const spin = findChild(cell("correlation", 7), "spin")
            mouseClick(spin, 10, spin.height / 2)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(pageTest.areaText(7), "|0|0|2")
            compare(page.indexForCopy, -1)
            compare(page.menuBitmask & 0x8, 0)
            for (let i = 0; i < 9; ++i)
                keyClick(Qt.Key_Up)
            compare(spin.value, 10)
            compare(pageTest.areaText(7), "|0|0|9")
        }

        // The wheel over the correlation box of a selected row scrolls the table and changes nothing,
        // also once the box has the focus.
        function test_wheelOverCorrelation() {
            pageTest.setArea(1, "Hall", 2)
            clickRow(1)
            const spin = findChild(cell("correlation", 1), "spin")
            verify(spin.visible && !spin.activeFocus)
            const view = table.flickableItem
            const top = view.contentY
            const at = spin.mapToItem(appWnd, spin.width / 2, spin.height / 2)
            mouseWheel(appWnd, at.x, at.y, 0, -120)
            compare(view.contentY, top + 20)
            for (let i = 0; i < 7; ++i)
                mouseWheel(appWnd, at.x, at.y, 0, -120)
            verify(view.contentY > top + 20)
            compare(pageTest.areaText(1), "Hall|0|0|2")
            compare(pageTest.modified(), 0)
            table.positionViewAtRow(0, ListView.Beginning)
            mouseClick(spin, 10, spin.height / 2)
            verify(spin.activeFocus)
            const focusedTop = view.contentY
            const focusedAt = spin.mapToItem(appWnd, spin.width / 2, spin.height / 2)
            mouseWheel(appWnd, focusedAt.x, focusedAt.y, 0, -120)
            compare(view.contentY, focusedTop + 20)
            compare(pageTest.areaText(1), "Hall|0|0|2")
            compare(pageTest.modified(), 0)
        }

        function test_copyPasteRemove() {
            pageTest.setArea(4, "Hall", 2)
            clickRow(9)
            compare(page.menuBitmask, 0)
            clickRow(4)
            compare(page.menuBitmask, 0x1 | 0x4)
            keyClick(Qt.Key_C, Qt.ControlModifier)
            compare(page.menuBitmask, 0x1 | 0x4)
            clickRow(7)
            clickRow(8, Qt.ControlModifier)
            clickRow(4, Qt.ControlModifier)
            compare(page.menuBitmask, 0x1 | 0x8)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(pageTest.areaText(7), "Hall|0|0|2")
            compare(pageTest.areaText(8), "Hall|0|0|2")
            compare(pageTest.areaText(6), "|0|0|0")
            clickRow(8)
            keyClick(Qt.Key_Delete)
            compare(pageTest.areaText(8), "|0|0|2")
            compare(pageTest.areaText(7), "Hall|0|0|2")
            keyClick(Qt.Key_Escape)
            compare(table.selectedRows(), [])
        }

        function test_remoteSelection_data() {
            return [
                { tag: "page shown", hidden: false },
                { tag: "page hidden", hidden: true },
            ]
        }

        function test_remoteSelection(data) {
            const area = Math.min(150, pageTest.areaCount())
            clickRow(2)
            page.visible = !data.hidden
            pageTest.selectArea(area)
            compare(page.remoteSelIndex, data.hidden ? area - 1 : -1)
            page.visible = true
            compare(page.remoteSelIndex, -1)
            compare(table.selectedRows(), [area - 1])
            compare(table.currentRow, area - 1)
            tryVerify(function() { return findChild(table, "indexCell" + (area - 1)) !== null })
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
            pageTest.setArea(0, "Entrance hall", 1)
            pageTest.setArea(3, "Server room", 4)
            clickRow(3)
            mouseClick(cell("nightAndDay", 3))
            clickRow(1)
            clickRow(2, Qt.ControlModifier)
            mouseClick(cell("preAlarm", 2))
            mouseMove(appWnd, 5, appWnd.height - 5)
            wait(100)
            render("ZDAreasDataPage_dark")
            theThemeModel.clicked(1)
            wait(100)
            render("ZDAreasDataPage_light")
            theThemeModel.clicked(0)
        }
    }
}
