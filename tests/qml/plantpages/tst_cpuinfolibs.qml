import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// The CPU data page of a plant with three CPUs of three LIBs each on boards that offer one LIB:
// the information page of each CPU shows the CPU's own LIB count, whichever CPU was shown before;
// a loop node of the plant tree shows the loop page in its place.
Item {
    id: appWnd

    signal plantChangeTypeRqst(int typeIndex)

    width: 1100
    height: 900

    CPUDataPage { id: page; anchors.fill: parent }

    TestCase {
        name: "CPUInfoLibs"
        when: windowShown

        function initTestCase() {
            verify(pageTest.usePreset(10))
            for (let c = 0; c < 3; ++c) {
                activePlant.setCPUStat(c, true)
                activePlant.setCPULibCount(c, 3, false)
                compare(activePlant.getCPULibCount(c), 3)
            }
        }

        function libText() {
            const libs = findChild(page, "cpuLibCount")
            verify(libs)
            return findChild(libs, "combo").currentText
        }

        function test_libCountOfEachCpu_data() {
            return [ { tag: "CPU 1", cpu: 1 }, { tag: "CPU 2", cpu: 2 }, { tag: "CPU 3", cpu: 3 },
                     { tag: "CPU 1 again", cpu: 1 } ]
        }

        SignalSpy {
            id: loopSpy
            target: elementTreeViewModel
            signalName: "loopPageSelected"
        }

        // Clicks the nodes of the plant tree in order until one selects a loop page.
        function clickFirstLoop(parent, depth) {
            const tree = elementTreeViewModel
            for (let r = 0; r < tree.rowCount(parent) && loopSpy.count === 0; ++r) {
                const node = tree.index(r, 0, parent)
                tree.onTreeViewItemClicked(node)
                if (loopSpy.count === 0 && depth < 4)
                    clickFirstLoop(node, depth + 1)
            }
        }

        function test_loopNodeShowsLoopPage() {
            loopSpy.clear()
            clickFirstLoop(elementTreeViewModel.index(-1, -1), 0)
            compare(loopSpy.count, 1)
            const loopPage = findChild(page, "loopPage")
            tryVerify(function() { return loopPage.visible })
            verify(!findChild(page, "cpuInfo").active)
            compare(loopPage.localCPUIndex, loopSpy.signalArguments[0][0])
            compare(loopPage.localLoopIndex, loopSpy.signalArguments[0][1])
            compare(findChild(loopPage, "loopNumber").text, qsTrId("Loop") + ": " + (loopSpy.signalArguments[0][1] + 1))
            page.selectCpu(1)
            verify(!loopPage.visible)
            verify(findChild(page, "cpuInfo").active)
        }

        function test_libCountOfEachCpu(data) {
            page.selectCpu(data.cpu)
            tryVerify(function() { return findChild(page, "cpuLibCount") !== null })
            const three = theLibMdl.data(theLibMdl.index(2, 0), 257)
            verify(three !== "")
            tryCompare(findChild(findChild(page, "cpuLibCount"), "combo"), "currentText", three)
            compare(findChild(page, "cpuLibCount").currentCode, 3)
        }
    }
}
