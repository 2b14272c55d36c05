import QtQuick 2.15
import QtTest 1.15
import "../common/reach.js" as Reach

// The pages in the page area of the window at its default 960x720: whatever does not fit lies in a
// view that scrolls and shows a scroll bar, so that every part of a page can be reached.
Item {
    id: appWnd

    signal plantChangeTypeRqst(int typeIndex)
    signal changedBrandType(int chosenBrand)

    // The window less the plant tree (a third of it), the menu, tool and information bars.
    width: 640
    height: 560

    Loader {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "Reach"
        when: windowShown

        function initTestCase() {
            // The networked preset: the CPU pages show all their boxes.
            verify(pageTest.usePreset(10))
        }

        function init() {
            pageTest.newPlant(true)
        }

        function cleanup() {
            loader.source = ""
        }

        function test_reach_data() {
            return [
                { tag: "plant information", page: "PlantGeneralInfoPage.qml", scrolls: false },
                { tag: "general parameters", page: "PlantGeneralParameters.qml", scrolls: true },
                { tag: "passwords", page: "PlantPasswordMng.qml", scrolls: true },
                { tag: "CPUs", page: "CPUGenInfo.qml", scrolls: true },
            ]
        }

        function test_reach(data) {
            loader.source = "qrc:/qml/pages/" + data.page
            tryCompare(loader, "status", Loader.Ready)
            waitForRendering(loader.item)
            const result = Reach.check(loader.item)
            compare(result.problems, "")
            compare(result.scrolls, data.scrolls)
        }
    }
}
