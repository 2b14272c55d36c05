import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// ParameterBox: one title or two tabs, the tab limits and the height around its content.
Item {
    width: 500
    height: 400

    ParameterBox {
        id: box
        x: 10
        y: 10
        width: 300
        height: getFrameHeight()
        lbText: "first"
        lbTextSecondaryTab: "second"
        Rectangle { id: first; width: 100; height: 60 }
        secondaryContent: Rectangle { id: second; width: 100; height: 90 }
    }

    TestCase {
        name: "ParameterBox"
        when: windowShown

        function init() {
            box.multipleTabs = false
            box.activeTab = 0
            first.height = 60
        }

        function tab(i) {
            return findChild(box, "tab" + i)
        }

        function shown() {
            return (findChild(box, "content").visible ? "first" : "") + (findChild(box, "secondaryContent").visible ? "second" : "")
        }

        function test_singleTitle() {
            verify(tab(0).visible)
            verify(!tab(1).visible)
            compare(tab(0).opacity, 1)
            mouseClick(tab(0))
            compare(box.activeTab, 0)
            compare(shown(), "first")
            // activeTab alone does not show the second content without tabs.
            box.activeTab = 1
            compare(shown(), "first")
        }

        function test_tabsClicked() {
            box.multipleTabs = true
            compare(shown(), "first")
            compare(tab(1).opacity, box.notHighlightOpacity)
            mouseClick(tab(1))
            compare(box.activeTab, 1)
            compare(shown(), "second")
            compare(tab(0).opacity, box.notHighlightOpacity)
            compare(tab(1).opacity, 1)
            mouseClick(tab(1))
            compare(box.activeTab, 1)
            mouseClick(tab(0))
            compare(box.activeTab, 0)
            compare(shown(), "first")
        }

        function test_activeTabOutsideTheTabs_data() {
            return [{ tag: "-1", tab: -1 }, { tag: "2", tab: 2 }]
        }

        function test_activeTabOutsideTheTabs(data) {
            box.multipleTabs = true
            box.activeTab = data.tab
            compare(shown(), "first")
            compare(tab(0).opacity, 1)
        }

        // The frame follows the content shown.
        function test_frameHeight() {
            const titles = tab(0).height
            compare(box.getFrameHeight(), titles + 60 + 2 * box.frameMargin)
            compare(box.height, box.getFrameHeight())
            first.height = 150
            compare(box.height, titles + 150 + 2 * box.frameMargin)
            box.multipleTabs = true
            box.activeTab = 1
            compare(box.height, titles + 90 + 2 * box.frameMargin)
        }
    }
}
