import QtQuick 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import "qrc:/qml/controls"
import "qrc:/qml/pages"
import "../tablepages"

// The annunciator and viewer page over a real plant: a unit enabled, described and given filters
// of three types with their targets chosen in the picker (by keys and by mouse, several in a row),
// a viewer, a removal by Delete answered No and Ok, the error marks, the selection rule; the plant
// holds exactly the edits, and survives save, reopen and compile; rendered in both themes.
TablePageFrame {
    id: appWnd

    AnnunciatorsInfoPage {
        id: page
        anchors.fill: parent
    }

    Component {
        id: freshPage
        AnnunciatorsInfoPage {}
    }

    TestCase {
        name: "AnnunciatorPage"
        when: windowShown

        // The delegates of a row appear once the tree has laid it out; rows the view no longer
        // shows may keep theirs for a while, hidden.
        function shown(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = kids.length - 1; i >= 0; --i) {
                const found = shown(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        // A cell of a row, the row scrolled into view first.
        function cell(tree, name, row) {
            tree.__listView.positionViewAtIndex(row, ListView.Contain)
            tryVerify(function() { return shown(tree, name + row) !== null }, 2000, name + row)
            return shown(tree, name + row)
        }

        function clickRow(tree, row, modifiers) {
            const c = cell(tree, "address_", row)
            mouseClick(c, c.width / 2, c.height / 2, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function showTab(n) {
            const tab = findChild(page, "tab" + n)
            mouseClick(tab)
            compare(page.currentTab, n)
        }

        // The filter type of a selected filter row, chosen with the keys in its box.
        function chooseFilterType(tree, row, filterType) {
            const box = cell(tree, "filterType_", row)
            box.forceActiveFocus()
            // As many Down keys as the list has entries, no more: a box that does not move fails
            // here instead of taking keys for ever.
            for (let steps = 0; box.currentIndex < filterType && steps < box.count; ++steps)
                keyClick(Qt.Key_Down)
            compare(box.currentIndex, filterType,
                    "filter type " + filterType + " not reached with " + box.count + " Down keys")
            tryVerify(function() { return tree.filterTypeText(tree.selectionModel.currentIndex) === box.currentText },
                      2000, tree.filterTypeText(tree.selectionModel.currentIndex) + " / " + box.currentText)
        }

        // The picker of a selected filter row, opened with a click on its field.
        function openPicker(tree, row) {
            const picker = cell(tree, "target_", row)
            mouseClick(findChild(picker, "field"))
            compare(picker.currentState, "dropDown")
            const pickTree = findChild(picker, "tree")
            tryVerify(function() { return pickTree.visible && pickTree.__listView.count > 0 })
            return picker
        }

        // The target of a selected filter row taken in its picker with the keys alone.
        function chooseTargetByKeys(tree, row, keys) {
            const picker = openPicker(tree, row)
            for (let k = 0; k < keys.length; ++k)
                keyClick(keys[k])
            tryCompare(picker, "currentState", "base")
        }

        // The shown texts of the picker's tree.
        function pickerTexts(pickTree) {
            const texts = []
            const look = function(item) {
                if (!item || !item.visible)
                    return
                if (typeof item.text === "string")
                    texts.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    look(item.children[i])
            }
            look(pickTree.__listView.contentItem)
            return texts
        }

        // A shown row of the picker's tree by its text.
        function pickerRow(pickTree, text) {
            const row = function() { return pickerTexts(pickTree).find(function(t) { return t.text === text }) }
            tryVerify(function() { return row() !== undefined }, 2000,
                      "no picker row " + text + " in " + pickerTexts(pickTree).map(function(t) { return t.text }).join("|"))
            return row()
        }

        // The target of a selected filter row taken in its picker with the mouse: a click on each
        // row of `open`, a double click on the row taken.
        function chooseTargetByMouse(tree, row, open, take) {
            const picker = openPicker(tree, row)
            const pickTree = findChild(picker, "tree")
            for (let o = 0; o < open.length; ++o) {
                const before = pickTree.__listView.count
                mouseClick(pickerRow(pickTree, open[o]))
                tryVerify(function() { return pickTree.__listView.count > before }, 2000, "picker row " + open[o] + " not opened")
            }
            mouseDoubleClickSequence(pickerRow(pickTree, take))
            tryCompare(picker, "currentState", "base")
        }

        function init() {
            appWnd.width = 1100
            appWnd.height = 760
            verify(pageTest.resetPlant(10))
            verify(pageTest.isVT())
            // The programs' presets are all VT; the annunciator tab is opened for the tests.
            page.vt = false
            page.currentTab = 0
            page.viewerTree.selectionModel.clearSelection()
            page.annunciatorTree.selectionModel.clearSelection()
        }

        function initTestCase() {
            pageTest.watchWarnings()
        }

        function cleanup() {
            compare(pageTest.takeWarnings(), "")
        }

        // The rows a tree has made, each as the number of objects it holds.
        function rowObjects(tree) {
            const rows = tree.__listView.contentItem.children
            const out = []
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].rowItem !== undefined)
                    out.push(pageTest.objectsShown(rows[i]))
            }
            return out
        }

        // A page shown for the first time makes the rows of its open tab only, the other tab's
        // rows when that tab is first opened; each tree makes no column it does not show, and a row
        // that is not selected holds no more than the budget of objects (no editors).
        function test_firstShowingMakesOnlyWhatIsSeen() {
            const fresh = createTemporaryObject(freshPage, appWnd, { width: appWnd.width, height: appWnd.height })
            fresh.vt = false
            const trees = [fresh.viewerTree, fresh.annunciatorTree]
            for (let tab = 0; tab < 2; ++tab) {
                fresh.currentTab = tab
                const tree = trees[tab]
                tryVerify(function() { return rowObjects(tree).length > 0 }, 2000, tree.objectName)
                if (tab === 0)
                    compare(rowObjects(trees[1]).length, 0, "rows of the tab not shown")
                for (let i = 0; i < tree.columnCount; ++i)
                    verify(tree.getColumn(i).visible, tree.getColumn(i).role + " made but hidden")
                const rows = rowObjects(tree)
                verify(rows.length <= Math.ceil(tree.__listView.height / tree.rowHeight) + 1, rows.length + " rows made")
                console.log(tree.objectName, "objects per row", rows.join(" "))
                verify(Math.max.apply(null, rows) <= 85, Math.max.apply(null, rows) + " objects in a row")
            }
        }

        function test_titleBandShowsTheCpu() {
            compare(findChild(page, "cpuTitle").text, "CPU: 1")
            compare(findChild(page, "tab0").visible, true)
        }

        // One annunciator with a detector, a CPU and a zone filter (targets taken in the picker), and
        // one viewer: the plant holds exactly those units, and the saved plant opened again
        // compiles to the same file.
        function test_editsReachThePlant() {
            const tree = page.annunciatorTree
            showTab(1)
            clickRow(tree, 0)
            mouseClick(cell(tree, "enable_", 0))
            mouseClick(cell(tree, "description_", 0))
            type("Guard Desk")
            keyClick(Qt.Key_Return)
            for (let i = 0; i < 3; ++i)
                mouseClick(cell(tree, "addFilter_", 0))
            tryVerify(function() { return tree.__listView.count === 19 })

            clickRow(tree, 1)
            chooseFilterType(tree, 1, 8)
            chooseTargetByKeys(tree, 1, detector.keys)
            clickRow(tree, 2)
            chooseFilterType(tree, 2, 1)
            chooseTargetByMouse(tree, 2, cpu.open, cpu.take)
            clickRow(tree, 3)
            chooseFilterType(tree, 3, 3)
            chooseTargetByKeys(tree, 3, zone.keys)

            const viewers = page.viewerTree
            showTab(0)
            clickRow(viewers, 1)
            mouseClick(cell(viewers, "enable_", 1))
            mouseClick(cell(viewers, "description_", 1))
            type("Lobby")
            keyClick(Qt.Key_Return)

            // Detector 3 of loop 1 of CPU 1, CPU 1, zone 1.
            const units = "annunciator 1 'Guard Desk' zone1 type0 {8: 1: 1: 3 1: 1 3: 1}\n"
                        + "  viewer 2 'Lobby' zone1 type0 {}"
            compare(pageTest.unitsText(), units)
            compare(pageTest.otherChanges(), "")
            compare(pageTest.asked(), "")
            compare(pageTest.saveReopenCompile(), "same|  annunciator 1 'Guard Desk' zone1 type0 {8: 1: 1: 3 1: 1 3: 1}")
        }

        function test_filterTypeTakenInEitherRowsList_data() {
            // Filter 1 holds type 3 (zone), filter 2 type 1 (CPU); `box` is the row whose list takes `entry`.
            return [{ tag: "the list's own row's type, filter 2", box: 2, entry: 1, types: "1 1" },
                    { tag: "the list's own row's type, filter 1", box: 1, entry: 3, types: "3 3" },
                    { tag: "the other row's type", box: 1, entry: 1, types: "1 1" }]
        }

        // Two filter rows of different types selected: a type taken from either row's list is
        // stored on both, also where it is the list's own row's type.
        function test_filterTypeTakenInEitherRowsList(data) {
            const tree = page.annunciatorTree
            showTab(1)
            clickRow(tree, 0)
            mouseClick(cell(tree, "enable_", 0))
            for (let i = 0; i < 2; ++i)
                mouseClick(cell(tree, "addFilter_", 0))
            tryVerify(function() { return tree.__listView.count === 18 })
            clickRow(tree, 1)
            chooseFilterType(tree, 1, 3)
            clickRow(tree, 2)
            chooseFilterType(tree, 2, 1)
            // The two filters' types as the model holds them.
            const m = tree.modelData
            const types = function() {
                return [0, 1].map(function(r) { return tree.filterTypeRow(m.index(r, 0, m.index(0, 0))) }).join(" ")
            }
            compare(types(), "3 1")
            clickRow(tree, 1)
            clickRow(tree, 2, Qt.ControlModifier)
            compare(tree.selected().length, 2)
            const box = cell(tree, "filterType_", data.box)
            box.__popup.items[data.entry].trigger()
            tryCompare(box, "currentIndex", data.entry)
            wait(20)
            compare(types(), data.types)
        }

        // Targets of three kinds, each reached with the keys (Down past the last row included) or
        // the mouse.
        readonly property var detector: ({ type: 8, keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Right, Qt.Key_Down, Qt.Key_Return],
                                           open: ["1"], take: "3:Office Smoke", text: "8: 1: 1: 3" })
        readonly property var cpu: ({ type: 1, keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Return],
                                      open: [], take: "1:", text: "1: 1" })
        readonly property var zone: ({ type: 3, keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return],
                                       open: [], take: "1:", text: "3: 1" })

        function test_targetsPickedInARow_data() {
            const kinds = { detector: detector, cpu: cpu, zone: zone }
            const rows = []
            const orders = [["detector", "cpu"], ["cpu", "zone", "detector"], ["zone", "detector", "cpu"]]
            for (const by of ["keys", "mouse"]) {
                for (const order of orders) {
                    const picks = order.map(function(n) { return kinds[n] })
                    // Unit 1 at the top of the tree, unit 12 with its filter rows at the bottom.
                    for (const unit of [0, 11]) {
                        rows.push({ tag: by + ": " + order.join(", ") + " on unit " + (unit + 1), by: by, unit: unit,
                                    picks: picks, filters: picks.map(function(p) { return p.text }).join(" ") })
                    }
                }
            }
            return rows
        }

        // Two and three targets in a row on one page, each reaching its own filter.
        function test_targetsPickedInARow(data) {
            const tree = page.annunciatorTree
            const u = data.unit
            showTab(1)
            clickRow(tree, u)
            mouseClick(cell(tree, "enable_", u))
            for (let i = 0; i < data.picks.length; ++i)
                mouseClick(cell(tree, "addFilter_", u))
            tryVerify(function() { return tree.__listView.count === 16 + data.picks.length })
            for (let f = 0; f < data.picks.length; ++f) {
                const pick = data.picks[f]
                clickRow(tree, u + f + 1)
                chooseFilterType(tree, u + f + 1, pick.type)
                if (data.by === "keys")
                    chooseTargetByKeys(tree, u + f + 1, pick.keys)
                else
                    chooseTargetByMouse(tree, u + f + 1, pick.open, pick.take)
            }
            compare(pageTest.unitsText(), "annunciator " + (u + 1) + " '' zone1 type0 {" + data.filters + "}")
        }

        function test_unitRemovalAsksFirst_data() {
            const kept = "annunciator 1 'Guard Desk' zone1 type0 {8: 1: 1: 3 0:}"
            return [
                { tag: "after a type edit, No keeps the unit", last: "type", answer: 0x20, rows: 18, units: kept },
                { tag: "after a type edit, Ok removes it", last: "type", answer: 0x1, rows: 16, units: "" },
                { tag: "after a description edit, No keeps the unit", last: "description", answer: 0x20, rows: 18,
                  units: kept },
                { tag: "after a description edit, Ok removes it", last: "description", answer: 0x1, rows: 16,
                  units: "" },
            ]
        }

        // Delete on a unit whose filter has a target, right after an edit in a filter-type box or in
        // the unit's description: the key reaches the tree, the question is asked once, and its
        // answer decides.
        function test_unitRemovalAsksFirst(data) {
            const tree = page.annunciatorTree
            showTab(1)
            clickRow(tree, 0)
            mouseClick(cell(tree, "enable_", 0))
            mouseClick(cell(tree, "addFilter_", 0))
            mouseClick(cell(tree, "addFilter_", 0))
            tryVerify(function() { return tree.__listView.count === 18 })
            clickRow(tree, 1)
            chooseFilterType(tree, 1, detector.type)
            chooseTargetByKeys(tree, 1, detector.keys)
            const describe = function() {
                clickRow(tree, 0)
                mouseClick(cell(tree, "description_", 0))
                type("Guard Desk")
                keyClick(Qt.Key_Return)
            }
            if (data.last === "type")
                describe()
            clickRow(tree, 2)
            chooseFilterType(tree, 2, zone.type)
            if (data.last === "description")
                describe()

            clickRow(tree, 0)
            pageTest.script([data.answer])
            keyClick(Qt.Key_Delete)
            compare(pageTest.asked(), "Question||Are you sure you want to remove a non-empty item?||Ok,No"
                                      + "|[ ] Do not show message again|default No")
            compare(pageTest.unitsText(), data.units)
            compare(pageTest.otherChanges(), "")
            tryCompare(tree.__listView, "count", data.rows)
        }

        // The error mark of each row from 0 to last: "row:" and, when a picture is shown, its file
        // and its tool tip.
        function marks(tree, last) {
            const out = []
            for (let r = 0; r <= last; ++r) {
                const c = cell(tree, "error_", r)
                const picture = findChild(c, "errorImage")
                const tip = findChild(c, "errorTip")
                let mark = ""
                if (picture.visible) {
                    tryCompare(picture, "status", Image.Ready)
                    mark = String(picture.source).split("/").pop() + " " + tip.locToolTipText
                }
                out.push(r + ":" + mark)
            }
            return out.join("|")
        }

        function test_errorMarks_data() {
            const allZones = { type: 3, open: [], take: "ALL", text: "3:All" }
            return [
                { tag: "the same detector twice", picks: [detector, detector],
                  marks: "0:warning.png Duplicated filter|1:|2:warning.png Duplicated filter",
                  targets: "1:1:3: Office Smoke|1:1:3: Office Smoke" },
                { tag: "zone 1 under all zones", picks: [zone, allZones],
                  marks: "0:warning.png Irrelevant filter|1:warning.png Irrelevant filter|2:",
                  targets: "1: |ALL" },
                { tag: "detector and CPU", picks: [detector, cpu], marks: "0:|1:|2:",
                  targets: "1:1:3: Office Smoke|1: " },
                { tag: "no target yet", picks: [{ type: 8 }], marks: "0:|1:", targets: "Target selection" },
            ]
        }

        // The rows show the model's error mark with its text as tool tip: a filter repeated or
        // covered by another is marked with its unit; a filter without a target is not an error.
        function test_errorMarks(data) {
            const tree = page.annunciatorTree
            showTab(1)
            clickRow(tree, 0)
            mouseClick(cell(tree, "enable_", 0))
            for (let i = 0; i < data.picks.length; ++i)
                mouseClick(cell(tree, "addFilter_", 0))
            tryVerify(function() { return tree.__listView.count === 16 + data.picks.length })
            for (let f = 0; f < data.picks.length; ++f) {
                clickRow(tree, f + 1)
                chooseFilterType(tree, f + 1, data.picks[f].type)
                if (data.picks[f].take)
                    chooseTargetByMouse(tree, f + 1, data.picks[f].open, data.picks[f].take)
            }
            clickRow(tree, 0)
            compare(marks(tree, data.picks.length), data.marks)
            const targets = []
            for (let r = 1; r <= data.picks.length; ++r)
                targets.push(cell(tree, "targetText_", r).text)
            compare(targets.join("|"), data.targets)
        }

        // An enabled annunciator with one detector filter, row 1 selected.
        function unitWithFilter(tree) {
            showTab(1)
            clickRow(tree, 0)
            mouseClick(cell(tree, "enable_", 0))
            mouseClick(cell(tree, "addFilter_", 0))
            tryVerify(function() { return tree.__listView.count === 17 })
            clickRow(tree, 1)
            chooseFilterType(tree, 1, 8)
        }

        // A unit row and a filter row selected together: the selection is cleared.
        function test_mixedSelectionIsCleared() {
            const tree = page.annunciatorTree
            unitWithFilter(tree)
            clickRow(tree, 0)
            compare(tree.selectionModel.selectedIndexes.length, 1)
            clickRow(tree, 1, Qt.ControlModifier)
            compare(tree.selectionModel.selectedIndexes.length, 0)
        }

        function test_switchOfAnUnselectedRowTakesOneClick_data() {
            return [
                { tag: "viewers", tab: 0, units: ["viewer 3 '' zone1 type0 {}", "viewer 5 '' zone1 type0 {}", ""] },
                { tag: "annunciators", tab: 1,
                  units: ["annunciator 3 '' zone1 type0 {}", "annunciator 5 '' zone1 type0 {}", ""] },
            ]
        }

        // The rows selected in a tree, each once.
        function selectedRows(tree) {
            const rows = []
            for (const i of tree.selected()) {
                if (rows.indexOf(i.row) < 0)
                    rows.push(i.row)
            }
            return rows.sort().join(" ")
        }

        // One click on the switch of a row that is not selected selects that row alone and switches
        // it; a click on the switch of the selected row switches it back.
        function test_switchOfAnUnselectedRowTakesOneClick(data) {
            const tree = data.tab === 0 ? page.viewerTree : page.annunciatorTree
            showTab(data.tab)
            mouseClick(cell(tree, "enable_", 2))
            compare(pageTest.unitsText(), data.units[0])
            compare(selectedRows(tree), "2")
            mouseClick(cell(tree, "enable_", 4))
            compare(pageTest.unitsText(), data.units[0] + "\n  " + data.units[1])
            compare(selectedRows(tree), "4")
            mouseClick(cell(tree, "enable_", 4))
            mouseClick(cell(tree, "enable_", 2))
            compare(pageTest.unitsText(), data.units[2])
        }

        SignalSpy {
            id: infoSpy
            target: page
            signalName: "infoMessage"
        }
        // A typed zone refused: the word the editors give the information bar.
        SignalSpy {
            id: refusalSpy
            target: ZDEdits
            signalName: "refused"
        }

        // The viewer tab of the VT preset with the viewers of `rows` enabled as mimic panels, the
        // first of them selected.
        function mimics(rows) {
            const viewers = page.viewerTree
            page.vt = true
            showTab(0)
            for (let i = 0; i < rows.length; ++i) {
                const r = rows[i]
                clickRow(viewers, r)
                mouseClick(cell(viewers, "enable_", r))
                const type = cell(viewers, "viewerType_", r)
                type.forceActiveFocus()
                keyClick(Qt.Key_Down)
                tryCompare(type, "currentIndex", 1)
            }
            clickRow(viewers, rows[0])
            infoSpy.clear()
            refusalSpy.clear()
            return viewers
        }

        // The starting-zone box of a selected mimic row, its text replaced by typing `text`.
        function typeZone(viewers, row, text) {
            const box = cell(viewers, "startingZone_", row)
            mouseClick(box, 10, box.height / 2)
            verify(box.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            type(text)
            return box
        }

        // The zone list's entries read as the zone list does, and a choice moved with the keys takes
        // the zone of the entry.
        function test_startingZoneListShowsTheZones() {
            const viewers = mimics([0])
            compare(zoneList().rowCount(), 2001)
            const box = cell(viewers, "startingZone_", 0)
            tryCompare(box, "count", 2001)
            compare([box.textAt(0), box.textAt(1), box.textAt(2), box.textAt(2000)].join("|"),
                    zoneList().data(zoneList().index(0, 0), 257) + "|1|2|2000")
            mouseClick(box, 10, box.height / 2)
            keyClick(Qt.Key_Down)
            compare(pageTest.unitsText(), "viewer 1 '' zone2 type1 {}")
            compare(infoSpy.count, 0)
        }

        function zoneList() {
            return page.viewerTree.zoneList
        }

        function test_zoneListStaysInsideTheTree_data() {
            return [
                { tag: "first row: below the box", row: 0, below: true },
                { tag: "a row at the bottom of the tree: above the box", row: 15, below: false },
            ]
        }

        // The zone list opened with its arrow lies inside the tree, under the box or above it, and
        // scrolls through the 2000 zones with a scroll bar.
        function test_zoneListStaysInsideTheTree(data) {
            const viewers = mimics([data.row])
            const box = cell(viewers, "startingZone_", data.row)
            const button = findChild(box, "listBoxButton")
            verify(button)
            mouseClick(button)
            tryVerify(function() { return box.listShown })
            const popup = findChild(box.Window.contentItem, "listBoxPopup")
            verify(popup && popup.visible)
            const list = viewers.mapFromItem(popup, 0, 0)
            const boxTop = viewers.mapFromItem(box, 0, 0).y
            verify(list.y >= 0 && list.y + popup.height <= viewers.height,
                   list.y + " to " + (list.y + popup.height) + " in a tree of " + viewers.height)
            compare(list.y >= boxTop + box.height, data.below)
            verify(popup.height >= 5 * box.rowHeight, popup.height)
            let bar = null
            for (let i = 0; i < popup.children.length; ++i) {
                if (popup.children[i].scrollArea !== undefined)
                    bar = popup.children[i]
            }
            verify(bar && bar.visible, "scroll bar")
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !box.listShown })
        }

        function test_startingZoneTyped_data() {
            return [
                { tag: "a zone that fits", typed: "1200", units: "viewer 1 '' zone1200 type1 {}", shown: "1200 - 1279",
                  message: "" },
                { tag: "lowered so that the 80 zones end at the last", typed: "1990", units: "viewer 1 '' zone1921 type1 {}",
                  shown: "1921 - 2000",
                  message: "Starting zone 1990 lowered to 1921: a mimic panel shows 80 zones and the plant has 2000." },
                { tag: "the last zone", typed: "2000", units: "viewer 1 '' zone1921 type1 {}", shown: "1921 - 2000",
                  message: "Starting zone 2000 lowered to 1921: a mimic panel shows 80 zones and the plant has 2000." },
                { tag: "past the last zone: refused", typed: "2500", units: "viewer 1 '' zone1 type1 {}", shown: "1 - 80",
                  message: "Starting zone 2500 refused: the plant has zones 1 to 2000." },
                { tag: "zone 0: refused", typed: "0", units: "viewer 1 '' zone1 type1 {}", shown: "1 - 80",
                  message: "Starting zone 0 refused: the plant has zones 1 to 2000." },
            ]
        }

        // A zone typed and stored with Return: kept, lowered or refused, and the information bar
        // told why whenever the zone is not the one typed; a refused zone stays in its box.
        function test_startingZoneTyped(data) {
            const viewers = mimics([0])
            typeZone(viewers, 0, data.typed)
            keyClick(Qt.Key_Return)
            compare(pageTest.unitsText(), data.units)
            const spy = refusalSpy.count > 0 ? refusalSpy : infoSpy
            compare(spy.count > 0 ? spy.signalArguments[spy.count - 1][0] : "", data.message)
            compare(ZDEdits.pending !== null, refusalSpy.count > 0)
            clickRow(viewers, 2)
            compare(cell(viewers, "zoneText_", 0).text, data.shown)
        }

        // Return stores the zone, selects the next row and leaves its box open for the next zone.
        function test_returnGoesOnToTheNextRow() {
            const viewers = mimics([0, 1, 2])
            typeZone(viewers, 0, "30")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return viewers.selectionModel.isSelected(page.viewers.index(1, 0)) })
            const next = cell(viewers, "startingZone_", 1)
            tryVerify(function() { return next.activeFocus })
            type("40")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return cell(viewers, "startingZone_", 2).activeFocus })
            type("50")
            keyClick(Qt.Key_Return)
            compare(pageTest.unitsText(), "viewer 1 '' zone30 type1 {}\n  viewer 2 '' zone40 type1 {}\n  viewer 3 '' zone50 type1 {}")
        }

        // Ctrl and the wheel step the rows by 1.2 and 0.8 between 24 and 72 pixels.
        function test_ctrlWheelZooms() {
            const viewers = page.viewerTree
            page.vt = true
            showTab(0)
            const heights = [viewers.rowHeight]
            for (const step of [1, 1, 1, 1, -1, -1, -1, -1, -1, -1]) {
                mouseWheel(viewers, viewers.width / 2, viewers.height / 2, 0, 120 * step, Qt.NoButton, Qt.ControlModifier)
                heights.push(Math.round(viewers.rowHeight * 100) / 100)
            }
            compare(heights.join(" "), "36 43.2 51.84 62.21 72 57.6 46.08 36.86 29.49 24 24")
            viewers.zoomFactor = 1
        }

        // Ctrl and the wheel over a tree, steps times (forward for a positive count); the tree's rows
        // and columns laid out again, which takes a frame, before a click finds them.
        function zoomBy(tree, steps) {
            for (let i = 0; i < Math.abs(steps); ++i)
                mouseWheel(tree, tree.width / 2, tree.height / 2, 0, steps > 0 ? 120 : -120, Qt.NoButton, Qt.ControlModifier)
            waitForRendering(tree)
        }

        // The pixel sizes of the texts of an enabled mimic row (address, switch, description, type,
        // zone range) and of the editors of the selected row below it (description, type, starting
        // zone).
        function mimicTextSizes(viewers) {
            const texts = [cell(viewers, "address_", 0), findChild(cell(viewers, "enable_", 0), "label"),
                           cell(viewers, "descriptionText_", 0), cell(viewers, "typeText_", 0),
                           cell(viewers, "zoneText_", 0)]
            const editors = [cell(viewers, "description_", 1), cell(viewers, "viewerType_", 1).__style,
                             cell(viewers, "startingZone_", 1)]
            return texts.map(function(t) { return t.font.pixelSize }).join(" ") + " | "
                 + editors.map(function(e) { return e.font.pixelSize }).join(" ")
        }

        // The texts of the rows and of their editors grow and shrink with the rows.
        function test_zoomedTextsFollowTheRowHeight() {
            const viewers = mimics([0, 1])
            mouseClick(cell(viewers, "description_", 0))
            type("Lobby")
            keyClick(Qt.Key_Return)
            clickRow(viewers, 1)
            const sizes = [viewers.rowHeight + ": " + mimicTextSizes(viewers)]
            zoomBy(viewers, 4)
            sizes.push(viewers.rowHeight + ": " + mimicTextSizes(viewers))
            zoomBy(viewers, -6)
            sizes.push(viewers.rowHeight + ": " + mimicTextSizes(viewers))
            viewers.zoomFactor = 1
            compare(sizes.join("\n"), "36: 13 13 13 13 13 | 14 14 14\n72: 26 26 26 26 26 | 28 28 28\n24: 10 10 10 10 10 | 10 10 10")

            // A filter row of the annunciators: the target and, in the selected row, its picker.
            const tree = page.annunciatorTree
            page.vt = false
            unitWithFilter(tree)
            chooseTargetByKeys(tree, 1, detector.keys)
            tree.selectionModel.clearSelection()
            const targetSizes = function() {
                const text = cell(tree, "targetText_", 1).font.pixelSize
                clickRow(tree, 1)
                const picker = findChild(cell(tree, "target_", 1), "fieldText").font.pixelSize
                tree.selectionModel.clearSelection()
                return tree.rowHeight + ": " + text + " " + picker
            }
            const filterSizes = [targetSizes()]
            zoomBy(tree, 4)
            filterSizes.push(targetSizes())
            tree.zoomFactor = 1
            compare(filterSizes.join("\n"), "36: 13 14\n72: 26 28")
        }

        // Zoomed with Ctrl and the wheel, the columns grow and shrink with the texts: no text of an
        // enabled mimic row (address, state, description, type, zone range) nor the state of a
        // disabled row is cut short at any size.
        function test_zoomedColumnsKeepTheTextsWhole() {
            const viewers = mimics([0])
            mouseClick(cell(viewers, "description_", 0))
            type("Lobby")
            keyClick(Qt.Key_Return)
            clickRow(viewers, 2)
            const cut = function() {
                const texts = [cell(viewers, "address_", 0), findChild(cell(viewers, "enable_", 0), "label"),
                               cell(viewers, "descriptionText_", 0), cell(viewers, "typeText_", 0),
                               cell(viewers, "zoneText_", 0), findChild(cell(viewers, "enable_", 1), "label")]
                return viewers.rowHeight + ":" + texts.filter(function(t) { return t.truncated })
                                                      .map(function(t) { return " " + t.text }).join(",")
            }
            const found = [cut()]
            zoomBy(viewers, 4)
            found.push(cut())
            zoomBy(viewers, -6)
            found.push(cut())
            viewers.zoomFactor = 1
            compare(found.join("\n"), "36:\n72:\n24:")
        }

        // Viewers 17 to 32 of a VT plant: the plant keeps 16 viewers, so enabling one is refused on the
        // spot with a word, and the row stays disabled; a paste onto it is refused alike.
        function test_viewerThePlantCannotKeepIsRefused() {
            const viewers = page.viewerTree
            page.vt = true
            showTab(0)
            clickRow(viewers, 15)
            mouseClick(cell(viewers, "enable_", 15))
            mouseClick(cell(viewers, "description_", 15))
            type("Lobby")
            keyClick(Qt.Key_Return)
            clickRow(viewers, 16)
            pageTest.script([0x1])
            mouseClick(cell(viewers, "enable_", 16))
            const refusal = "Critical||The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.||Ok|default Ok"
            compare(pageTest.asked(), refusal)
            compare(pageTest.unitsText(), "viewer 16 'Lobby' zone1 type0 {}")
            compare(page.viewers.data(page.viewers.index(16, 0), 259), false)

            clickRow(viewers, 15)
            keyClick(Qt.Key_C, Qt.ControlModifier)
            clickRow(viewers, 16)
            pageTest.script([0x1])
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(pageTest.asked(), refusal + "\n" + refusal)
            compare(pageTest.unitsText(), "viewer 16 'Lobby' zone1 type0 {}")
            compare(page.viewers.data(page.viewers.index(16, 0), 259), false)
        }

        // The greyed annunciator tab of a VT plant says why it cannot be used; usable tabs say nothing.
        function test_greyedTabSaysWhy() {
            page.vt = true
            compare(findChild(page, "tabTip1").locToolTipText, "Not available for panels of the VT family.")
            compare(findChild(page, "tabTip0").locToolTipText, "")
            page.vt = false
            compare(findChild(page, "tabTip1").locToolTipText, "")
        }

        // A value cut short by its column shows its whole text as tool tip.
        function test_cutShortCellShowsItsText() {
            const viewers = mimics([0])
            clickRow(viewers, 1)
            let typeColumn = null
            for (let c = 0; c < viewers.columnCount; ++c) {
                if (viewers.getColumn(c).role === "viewerType")
                    typeColumn = viewers.getColumn(c)
            }
            verify(typeColumn)
            const width = typeColumn.width
            typeColumn.width = 60
            const text = cell(viewers, "typeText_", 0)
            tryVerify(function() { return text.truncated })
            compare(findChild(text, "cellTip").locToolTipText, "VT-LCD7 M (Mimic panel)")
            typeColumn.width = 400
            tryVerify(function() { return !text.truncated })
            compare(findChild(text, "cellTip").locToolTipText, "")
            // The width follows the zoom again.
            typeColumn.width = Qt.binding(function() { return Math.round(width * viewers.columnScale) })
        }

        // Both tabs in both themes at 960 x 720: the annunciator tab (opened for the test) with a
        // unit, three filters with their targets and a repeated one, its first filter selected,
        // then with its target picker open; the viewer tab of the VT preset with its type and
        // zone-range columns, also zoomed in, and with the zone list of a mimic panel open.
        function test_render() {
            appWnd.width = 960
            appWnd.height = 720
            const tree = page.annunciatorTree
            const picks = [detector, cpu, zone, detector]
            showTab(1)
            clickRow(tree, 0)
            mouseClick(cell(tree, "enable_", 0))
            mouseClick(cell(tree, "description_", 0))
            type("Guard Desk")
            keyClick(Qt.Key_Return)
            for (let i = 0; i < picks.length; ++i)
                mouseClick(cell(tree, "addFilter_", 0))
            tryVerify(function() { return tree.__listView.count === 16 + picks.length })
            for (let f = 0; f < picks.length; ++f) {
                clickRow(tree, f + 1)
                chooseFilterType(tree, f + 1, picks[f].type)
                chooseTargetByMouse(tree, f + 1, picks[f].open, picks[f].take)
            }
            clickRow(tree, 1)
            mouseMove(appWnd, 5, appWnd.height - 5)
            renderThemes("AnnunciatorsInfoPage_annunciators")
            const picker = openPicker(tree, 1)
            mouseClick(pickerRow(findChild(picker, "tree"), "1"))
            pickerRow(findChild(picker, "tree"), "3:Office Smoke")
            renderThemes("AnnunciatorsInfoPage_picker")
            keyClick(Qt.Key_Escape)
            compare(picker.currentState, "base")

            const viewers = page.viewerTree
            page.vt = true
            showTab(0)
            for (let v = 0; v < 2; ++v) {
                clickRow(viewers, v)
                mouseClick(cell(viewers, "enable_", v))
            }
            clickRow(viewers, 0)
            mouseClick(cell(viewers, "description_", 0))
            type("Lobby")
            keyClick(Qt.Key_Return)
            clickRow(viewers, 1)
            mouseMove(appWnd, 5, appWnd.height - 5)
            renderThemes("AnnunciatorsInfoPage_viewers_vt")
            // Zoomed in to the largest rows: the texts grow with them.
            zoomBy(viewers, 4)
            renderThemes("AnnunciatorsInfoPage_viewers_vt_zoomed")
            viewers.zoomFactor = 1

            // Viewer 2 a mimic panel, its zone list open.
            const typeBox = cell(viewers, "viewerType_", 1)
            typeBox.forceActiveFocus()
            keyClick(Qt.Key_Down)
            tryCompare(typeBox, "currentIndex", 1)
            const zones = cell(viewers, "startingZone_", 1)
            mouseClick(findChild(zones, "listBoxButton"))
            tryVerify(function() { return zones.listShown })
            renderThemes("AnnunciatorsInfoPage_zone_list")
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !zones.listShown })
        }

        function renderThemes(name) {
            waitForRendering(page)
            render(name + "_dark")
            theThemeModel.clicked(1)
            waitForRendering(page)
            render(name + "_light")
            theThemeModel.clicked(0)
            waitForRendering(page)
        }

        function render(name) {
            let saved = false
            let done = false
            // The window's whole content: the page and what opens over it (the zone list).
            appWnd.Window.contentItem.grabToImage(function(result) {
                saved = result.saveToFile(galleryDir + "/" + name + ".png")
                done = true
            })
            tryVerify(function() { return done }, 5000)
            verify(saved, name)
        }
    }
}
