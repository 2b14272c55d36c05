import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// BrandChoser: one button per offered brand, the choice sent to the main window, the checked
// button following the configuration's brand.
Item {
    id: appWnd

    signal changedBrandType(int chosenBrand)

    width: 400
    height: 400

    BrandChoser {
        id: chooser
        x: 10; y: 10; width: 250; height: getFrameHeight()
        onChangedBrandType: appWnd.changedBrandType(chosenBrand)
    }
    SignalSpy { id: spy; target: appWnd; signalName: "changedBrandType" }

    TestCase {
        name: "BrandChoser"
        when: windowShown

        property int startBrand: -1
        property var startChoices: []

        function initTestCase() {
            startBrand = config.current_brand
            startChoices = config.brandChoices
        }

        // The buttons are built again for new choices: the old ones go at the next event loop,
        // the new ones take their places with the next frame.
        function offer(brands) {
            config.set_brandChoices(brands)
            wait(0)
            const last = button(brands[Math.min(brands.length, 4) - 1])
            tryVerify(function() { return last.y > 0 })
        }

        function init() {
            offer([0, 1, 2, 4])
            config.set_current_brand(2)
            // What the application announces after a refused change: the chooser shows the brand.
            theApp.newPlant()
            spy.clear()
        }

        function cleanupTestCase() {
            config.set_brandChoices(startChoices)
            config.set_current_brand(startBrand)
        }

        function button(brand) {
            return findChild(chooser, "brand" + brand)
        }

        // The brands with their buttons and check marks, as one text.
        function state() {
            let out = []
            for (const b of [0, 1, 2, 3, 4]) {
                const btn = button(b)
                if (btn)
                    out.push(b + ":" + btn.infoText + (btn.ctrlChecked ? "*" : ""))
            }
            return out.join(" ")
        }

        function test_buttonsOfTheChoices() {
            compare(state(), "0:Sandeval 1:OrliMar 2:Vennick* 4:Apollo")
            offer([4, 3, 2])
            compare(state(), "2:Vennick* 3:Tamberline 4:Apollo")
        }

        function test_atMostFourButtons() {
            offer([0, 1, 2, 3, 4])
            compare(state(), "0:Sandeval 1:OrliMar 2:Vennick* 3:Tamberline")
        }

        function test_choiceSentToTheWindow() {
            mouseClick(button(1))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 1)
            compare(state(), "0:Sandeval 1:OrliMar* 2:Vennick 4:Apollo")
            // The brand itself is the application's to change.
            compare(config.current_brand, 2)
        }

        function test_checkedButtonIgnored() {
            mouseClick(button(2))
            compare(spy.count, 0)
        }

        // The application refused the change and announces the plant that stays.
        function test_refusedChangeShowsBrandThatStays() {
            mouseClick(button(4))
            compare(state(), "0:Sandeval 1:OrliMar 2:Vennick 4:Apollo*")
            theApp.newPlant()
            compare(state(), "0:Sandeval 1:OrliMar 2:Vennick* 4:Apollo")
        }

        // A brand change announced by the configuration checks the button of its brand.
        function test_followsBrandChange() {
            mouseClick(button(0))
            compare(state(), "0:Sandeval* 1:OrliMar 2:Vennick 4:Apollo")
            config.current_brandChanged(config.current_brand)
            compare(state(), "0:Sandeval 1:OrliMar 2:Vennick* 4:Apollo")
            compare(spy.count, 1)
        }
    }
}
