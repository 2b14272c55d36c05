import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// StartPage: the new and open buttons and each recent file ask the window; an unavailable command
// asks nothing; without recent files their title is not shown.
Item {
    width: 640
    height: 560

    ListModel {
        id: recent
        // As the recent-files model gives them: the row number from 0.
        ListElement { itemFileIndex: 0; itemFileName: "/plants/north.vtd" }
        ListElement { itemFileIndex: 1; itemFileName: "/plants/south.vtd" }
    }
    ListModel { id: none }

    StartPage {
        id: page
        anchors.fill: parent
        recentFiles: recent
    }

    SignalSpy { id: newSpy; target: page; signalName: "newRequested" }
    SignalSpy { id: openSpy; target: page; signalName: "openRequested" }
    SignalSpy { id: recentSpy; target: page; signalName: "recentChosen" }

    TestCase {
        name: "StartPage"
        when: windowShown

        function init() {
            page.recentFiles = recent
            page.canCreate = true
            page.canOpen = true
            newSpy.clear()
            openSpy.clear()
            recentSpy.clear()
        }

        function recentRows() {
            const rows = []
            const walk = function(item) {
                if (item.objectName === "recentFile")
                    rows.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(page)
            return rows
        }

        function test_buttonsAsk() {
            mouseClick(findChild(page, "startNew"))
            mouseClick(findChild(page, "startOpen"))
            compare(newSpy.count, 1)
            compare(openSpy.count, 1)
            verify(findChild(page, "startHint").text !== "")
        }

        function test_recentFileAsksItsRow() {
            const rows = recentRows()
            compare(rows.length, 2)
            verify(findChild(page, "recentTitle").visible)
            mouseClick(rows[1])
            compare(recentSpy.count, 1)
            compare(recentSpy.signalArguments[0][0], 1)
        }

        function test_recentFilesNumberedFromOne() {
            const rows = recentRows()
            compare(rows.map(function(row) { return row.children[0].text }).join("|"),
                    "1  /plants/north.vtd|2  /plants/south.vtd")
        }

        function test_unavailableAsksNothing() {
            page.canCreate = false
            page.canOpen = false
            mouseClick(findChild(page, "startNew"))
            mouseClick(findChild(page, "startOpen"))
            mouseClick(recentRows()[0])
            compare(newSpy.count + openSpy.count + recentSpy.count, 0)
        }

        function test_noRecentFiles() {
            page.recentFiles = none
            compare(recentRows().length, 0)
            verify(!findChild(page, "recentTitle").visible)
        }
    }
}
