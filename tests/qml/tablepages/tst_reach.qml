import QtQuick 2.15
import QtTest 1.15
import "../common/reach.js" as Reach

// The table pages in the page area of the window at its default 960x720 (640x560 once the plant
// tree and the bars have their room), over a plant of 400 groups: whatever does not fit lies in a
// table or view that scrolls and shows its scroll bar, so that every row and column can be reached.
TablePageFrame {
    id: appWnd

    Loader {
        id: loader
        width: 640
        height: 560
    }

    TestCase {
        name: "TableReach"
        when: windowShown

        function initTestCase() {
            pageTest.watchWarnings()
        }

        function init() {
            pageTest.resetPlant(400, 300)
        }

        function cleanup() {
            loader.source = ""
            compare(pageTest.takeWarnings(), "")
        }

        function test_reach_data() {
            return [
                { tag: "zones", page: "ZDAreasDataPage.qml" },
                { tag: "groups", page: "ZDGroupsDataPage.qml" },
                { tag: "repeaters", page: "ZDRepeaters.qml" },
            ]
        }

        function test_reach(data) {
            loader.source = "qrc:/qml/pages/" + data.page
            tryCompare(loader, "status", Loader.Ready)
            waitForRendering(loader.item)
            const result = Reach.check(loader.item)
            compare(result.problems, "")
            // Zones and groups are more than the page holds.
            if (data.tag !== "repeaters")
                verify(result.scrolls, "the table is longer than the page")
        }
    }
}
