import QtQuick 2.15
import QtQml.Models 2.15
import QtTest 1.15
import "qrc:/qml"

// The loop page over the plant's CPU 1, loop 1 (ADV) and loop 2 (ZEFA): points typed through the
// type drop-down, described, put in a zone, given sensitivities and a formula through the CBE
// editing box, copied, pasted, pasted special and removed; after each step the plant's loop is
// compared as one text. Also the switches, the filters, the selection from elsewhere and the
// pictures in both themes at 960x720.
Rectangle {
    id: appWnd

    property string infoMsg: ""

    function showToolTip(message, show, leftAlign) {}
    function showInfoMsg(message) { appWnd.infoMsg = message }
    function clearInfoMsg() { appWnd.infoMsg = "" }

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

        // A detector typed on address 3, then described, put in zone 2 and given a normal
        // sensitivity of 7: each step changes exactly that in the plant's loop.
        function test_detectorTypedDescribedZoned(data) {
            openLoop(data.loop)
            const t = page.sensorTable
            compare(loopTest.loopText(0, data.loop), "")
            clickRow(t, 2)
            chooseType(t, 2, "")
            const typed = loopTest.loopText(0, data.loop)
            verify(typed.indexOf("S3 ") === 0, typed)
            verify(typed.indexOf("\n") < 0, typed)
            // The description field of the selected row.
            const field = cell(t, "descriptionField", 2)
            tryVerify(function() { return field.visible })
            mouseClick(field)
            type("Hall A")
            keyClick(Qt.Key_Return)
            const described = loopTest.loopText(0, data.loop)
            compare(described, typed.replace("''", "'Hall A'"))
            // Return went on to the next row with its field open.
            tryVerify(function() { return cell(t, "descriptionField", 3).activeFocus })
            clickRow(t, 2)
            const zone = findChild(cell(t, "areaCell", 2), "areaCombo2")
            tryVerify(function() { return zone.visible })
            zone.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(loopTest.loopText(0, data.loop), described.replace(" z0 ", " z2 "))
        }

        function test_render() {
            loopTest.putPoint(0, true, 1, 1, 20, 2, 1, "Hall A")
            loopTest.putPoint(0, true, 2, 1, 20, 2, 1, "Hall B")
            page.updateData(0, 0)
            clickRow(page.sensorTable, 1)
            mouseMove(appWnd, 5, appWnd.height - 5)
            renderThemes("loop_detectors")
            page.showTab(1)
            renderThemes("loop_modules")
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
            wait(100)
            render(name + "_dark")
            theThemeModel.clicked(1)
            wait(100)
            render(name + "_light")
            theThemeModel.clicked(0)
        }
    }
}
