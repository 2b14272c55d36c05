import QtQuick 2.15
import QtTest 1.15
import "../common/wheel.js" as Wheel

// The pages with spin boxes and combo boxes in a small window: the wheel over a control that does
// not have the focus scrolls the page and changes nothing; once the control has the focus the
// wheel steps it.
Item {
    id: appWnd

    signal plantChangeTypeRqst(int typeIndex)
    signal changedBrandType(int chosenBrand)

    width: 800
    height: 600

    Loader {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "Wheel"
        when: windowShown

        function initTestCase() {
            // The networked preset: the CPU pages show their boxes.
            verify(pageTest.usePreset(10))
        }

        function init() {
            pageTest.newPlant(true)
        }

        function cleanup() {
            loader.source = ""
        }

        function test_wheel_data() {
            return [
                { tag: "general parameters", page: "PlantGeneralParameters.qml", count: 15, scrolls: true },
                { tag: "CPUs", page: "CPUGenInfo.qml", count: 2, scrolls: true },
                // Fits the window: nothing to scroll.
                { tag: "one CPU", page: "CPUInfoPage.qml", count: 2, scrolls: false },
            ]
        }

        function open(page) {
            loader.source = "qrc:/qml/pages/" + page
            tryCompare(loader, "status", Loader.Ready)
            waitForRendering(loader.item)
        }

        // Eight steps of the wheel down over each control: the page scrolls (when it is longer
        // than the window), no control changes and the plant stays as it was.
        function test_wheel(data) {
            open(data.page)
            const list = Wheel.controls(loader.item)
            verify(list.length >= data.count, list.length + " controls")
            const view = Wheel.firstView(loader.item)
            verify(view)
            const before = Wheel.values(list)
            const modified = activePlant.getModificationStat()
            let scrolled = false
            for (let c of list) {
                appWnd.forceActiveFocus()
                Wheel.showNearTop(view, c)
                const top = view.contentY
                // The pointer stays where the control was; the page moves under it.
                const at = c.mapToItem(appWnd, c.width / 2, c.height / 2)
                for (let i = 0; i < 8; ++i)
                    mouseWheel(appWnd, at.x, at.y, 0, -120)
                scrolled = scrolled || view.contentY !== top
                compare(Wheel.values(list), before, c.parent.objectName)
            }
            compare(scrolled, data.scrolls)
            compare(activePlant.getModificationStat(), modified)
        }

        function test_wheelStepsFocusedControl_data() {
            return [
                { tag: "spin box", page: "PlantGeneralParameters.qml", control: "spin" },
                { tag: "combo box", page: "PlantGeneralParameters.qml", control: "combo" },
            ]
        }

        // A control with the focus takes the wheel: a step down changes it and the plant.
        function test_wheelStepsFocusedControl(data) {
            open(data.page)
            const list = Wheel.controls(loader.item).filter(function(c) { return c.objectName === data.control })
            verify(list.length > 0)
            const view = Wheel.firstView(loader.item)
            // The first that a step down changes.
            for (let c of list) {
                Wheel.showNearTop(view, c)
                c.forceActiveFocus()
                const before = Wheel.values([c])[0]
                const modified = activePlant.getModificationStat()
                const top = view.contentY
                mouseWheel(c, c.width / 2, c.height / 2, 0, data.control === "spin" ? 120 : -120)
                if (Wheel.values([c])[0] === before)
                    continue
                compare(view.contentY, top)
                verify(activePlant.getModificationStat() !== modified)
                return
            }
            fail("no " + data.control + " took a step of the wheel")
        }
    }
}
