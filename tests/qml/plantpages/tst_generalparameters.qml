import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// The general-parameters page over the real plant: values typed or stepped into the spin boxes
// stop at their limits, relay choices are stored as the plant's codes, the printer, brand and
// walk-test boxes follow the preset and the plant.
Item {
    id: appWnd

    signal plantChangeTypeRqst(int typeIndex)
    signal changedBrandType(int chosenBrand)

    width: 1200
    height: 1100

    PlantGeneralParameters { id: page; anchors.fill: parent }

    TestCase {
        name: "PlantGeneralParameters"
        when: windowShown

        function init() {
            pageTest.newPlant(false)
        }

        function cleanup() {
            page.visible = true
        }

        function child(name) {
            const item = findChild(page, name)
            verify(item, name)
            return item
        }

        // Replaces the spin box's text by the typed one and presses Return.
        function typeInto(box, text) {
            const spin = findChild(box, "spin")
            spin.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function step(box, key) {
            findChild(box, "spin").forceActiveFocus()
            keyClick(key)
        }

        // Turns a check box to the wanted state by clicking it.
        function setCheck(name, on) {
            const box = child(name)
            if (box.ctrlChecked !== on)
                mouseClick(box)
            compare(box.ctrlChecked, on)
        }

        function test_limits_data() {
            return [
                { tag: "sounder delay", box: "sirenDelayTime", property: "sirenDelayTime", check: "sirenInstantActivation", on: false,
                  min: theParameters.getSirenDelayTimeMinVal(), max: theParameters.getSirenDelayTimeMaxVal() },
                { tag: "detectors check", box: "detectorsCheckTime", property: "detectorsCheckTime", check: "detectorsCheckStat", on: true,
                  min: theParameters.getDetectorsCheckTimeMinVal(), max: theParameters.getDetectorsCheckTimeMaxVal() },
                { tag: "silence inhibition", box: "acknowledgementInhibitionTime", property: "acknowledgementInhibitionTime",
                  min: theParameters.getAcknowledgementInhibitionTimeMinVal(), max: theParameters.getAcknowledgementInhibitionTimeMaxVal() },
                { tag: "auto silence", box: "autoAcknowledgementTime", property: "autoAcknowledgementTime", check: "autoAcknowledgementStat", on: true,
                  min: theParameters.getAutoAcknowledgementTimeMinVal(), max: theParameters.getAutoAcknowledgementTimeMaxVal() },
                { tag: "mains fault", box: "failureSystemTime", property: "failureSystemTime",
                  min: theParameters.getFailureSystemTimeMinVal(), max: theParameters.getFailureSystemTimeMaxVal() },
                { tag: "maintenance fault", box: "faultMaintenanceTime", property: "faultMaintenanceTime",
                  min: theParameters.getFaultMaintenanceTimeMinVal(), max: theParameters.getFaultMaintenanceTimeMaxVal() },
                { tag: "pre-alarm level", box: "preAlarmLvl", property: "preAlarmLvl", min: 30, max: 99 },
                { tag: "sounder tone", box: "sirenSoundType", property: "sirenSoundType",
                  min: theParameters.getSirenSoundTypeMinVal(), max: config.sirenMaxType },
                { tag: "evacuation volume", box: "evacSoundVolume", property: "evacSoundVolume",
                  min: theParameters.getSirenVolumeMinVal(), max: config.sirenMaxVolume },
            ]
        }

        // The box and the plant stop at the limits: a digit that would pass the maximum is
        // refused, a value under the minimum is refused (never raised to it) and stays in the box
        // until Escape puts the stored value back, the arrows stop at both ends.
        function test_limits(data) {
            if (data.check)
                setCheck(data.check, data.on)
            const box = child(data.box)
            verify(box.enabled)
            compare(box.minimumValue, data.min)
            compare(box.maximumValue, data.max)
            typeInto(box, String(data.max))
            compare(activePlant[data.property], data.max)
            step(box, Qt.Key_Up)
            compare(activePlant[data.property], data.max)
            typeInto(box, String(data.max) + "9")
            compare(activePlant[data.property], data.max)
            step(box, Qt.Key_Down)
            compare(activePlant[data.property], data.max - 1)
            typeInto(box, String(data.min))
            compare(activePlant[data.property], data.min)
            step(box, Qt.Key_Down)
            compare(activePlant[data.property], data.min)
            if (data.min > 0) {
                typeInto(box, String(data.min - 1))
                compare(activePlant[data.property], data.min)
                compare(findChild(box, "spin").__text, String(data.min - 1))
                keyClick(Qt.Key_Escape)
            }
            compare(findChild(box, "spin").__text, String(data.min))
            compare(box.value, data.min)
        }

        // A box whose switch is off is disabled and keeps its value.
        function test_disabledWhileSwitchedOff() {
            activePlant.setSirenDelayTime(30)
            setCheck("sirenInstantActivation", true)
            compare(activePlant.sirenInstantActivation, true)
            compare(child("sirenDelayTime").enabled, false)
            compare(child("sirenDelayTime").value, 30)
            setCheck("sirenInstantActivation", false)
            compare(activePlant.sirenInstantActivation, false)
            compare(child("sirenDelayTime").enabled, true)
            compare(activePlant.sirenDelayTime, 30)
        }

        function test_relays_data() {
            return [
                { tag: "function relay 1: sounder", box: "plantReleFU1", label: "ReleFSirena", code: 6 },
                { tag: "function relay 1: disablement", box: "plantReleFU1", label: "ReleFExclusion", code: 1 },
                { tag: "function relay 1: pre-alarm", box: "plantReleFU1", label: "ReleFPreAllarme", code: 5 },
                { tag: "function relay 2: fault", box: "plantReleFU2", label: "ReleFGuasto", code: 2 },
                { tag: "function relay 2: evacuation", box: "plantReleFU2", label: "ReleFEvac", code: 3 },
                { tag: "function relay 2: alarm", box: "plantReleFU2", label: "ReleFAllarme", code: 4 },
                { tag: "alarm relay: resistor", box: "plantReleAll", label: "ReleCONTROLLEDRESISTOR", code: 2 },
                { tag: "user relay 1: diode", box: "plantReleU1", label: "ReleCONTROLLEDDIODE", code: 1 },
                { tag: "user relay 2: no", box: "plantReleU2", label: "ReleCONTROLLEDNO", code: 0 },
            ]
        }

        // The entry of a label stores the plant's code for that label (the texts show as ids
        // without a translation); the plant's text of the code is the same label.
        function test_relays(data) {
            const box = child(data.box)
            const combo = findChild(box, "combo")
            let target = -1
            for (let i = 0; i < box.choices.length; ++i) {
                if (box.choices[i].text === data.label)
                    target = i
            }
            verify(target >= 0, data.label)
            if (data.code === 0) {
                // Away and back, so that the choice is made.
                activePlant[data.box] = 1
                verify(combo.currentIndex !== target)
            }
            combo.forceActiveFocus()
            for (let n = 0; n < 20 && combo.currentIndex < target; ++n)
                keyClick(Qt.Key_Down)
            for (let n = 0; n < 20 && combo.currentIndex > target; ++n)
                keyClick(Qt.Key_Up)
            compare(activePlant[data.box], data.code)
            compare(combo.currentText, data.label)
            const which = { plantReleAll: 0, plantReleU1: 1, plantReleU2: 2, plantReleFU1: 3, plantReleFU2: 4 }[data.box]
            compare(activePlant.getReleValue(which), data.label)
        }

        // A code set by the plant selects its label.
        function test_relayFollowsPlant() {
            activePlant.plantReleFU2 = 6
            compare(findChild(child("plantReleFU2"), "combo").currentText, "ReleFSirena")
            activePlant.plantReleAll = 1
            compare(findChild(child("plantReleAll"), "combo").currentText, "ReleCONTROLLEDDIODE")
        }

        function test_printer() {
            const box = child("printerBox")
            const parity = findChild(child("printerParity"), "combo")
            compare(activePlant.printerStat, false)
            verify(!child("printerParity").enabled)
            mouseClick(child("printerOnOff"))
            compare(activePlant.printerStat, true)
            verify(child("printerParity").enabled)
            parity.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(activePlant.prnParity, 2)
            const rate = findChild(child("printerBaudRate"), "combo")
            rate.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(activePlant.prnBaudRate, 19200)
        }

        function test_printerHiddenForPreset_data() {
            return [{ tag: "preset 6", preset: 6, shown: false }, { tag: "preset 9", preset: 9, shown: true },
                    { tag: "preset 10", preset: 10, shown: true }]
        }

        function test_printerHiddenForPreset(data) {
            const before = config.configNumber
            config.set_configNumber(data.preset)
            compare(child("printerBox").visible, data.shown)
            config.set_configNumber(before)
        }

        function test_brandChooserOnlyForSeveralBrands_data() {
            return [{ tag: "one brand", brands: [2], shown: false }, { tag: "two brands", brands: [0, 2], shown: true }]
        }

        function test_brandChooserOnlyForSeveralBrands(data) {
            const before = config.brandChoices
            config.set_brandChoices(data.brands)
            compare(child("brandChoser").visible, data.shown)
            config.set_brandChoices(before)
        }

        // Walk test with one output module on a plant without output modules: the message, and
        // no tree to open.
        function test_walkTestWithoutOutputs() {
            const message = child("walkMessage")
            mouseClick(child("walkModule"))
            compare(activePlant.walkTest, 2)
            compare(message.text, "NonCiSonoModuliDiUscitaAttivi")
            verify(message.visible)
            verify(!child("walkTree").visible)
            mouseClick(child("walkSounders"))
            compare(activePlant.walkTest, 1)
            verify(!message.visible)
            verify(!child("walkModule").ctrlChecked)
            activePlant.setWalkTest(2)
            verify(child("walkModule").ctrlChecked)
            compare(message.text, "NonCiSonoModuliDiUscitaAttivi")
        }

        // The walk-test box over a plant with an output module at address 3 of CPU 1's loop 1:
        // after each step the picker shows the plant's walk-test point (its word where the point
        // names no output) and the message says where that point names no output module of the
        // plant. Steps: a mode button, "take" (the picker opened and the output chosen on its
        // tree), "remove"/"restore" (the module through the plant, as a loop page does while this
        // one is hidden), "hide"/"show" (the page).
        function test_walkBoxShowsThePlant_data() {
            const none = "WALK_TEST_OUTPUT_SELECTION"
            const invalid = "InvalidOutputModule"
            return [
                { tag: "module, nothing taken", steps: ["walkModule"], field: none, message: invalid, point: "-1.-1.-1.-1" },
                { tag: "output taken", steps: ["walkModule", "take"], field: "1.1.3 Bell", message: "", point: "1.1.3.1" },
                { tag: "taken, sounders, module", steps: ["walkModule", "take", "walkSounders", "walkModule"],
                  field: none, message: invalid, point: "-1.-1.-1.-1" },
                { tag: "taken, removed and put back while hidden, shown",
                  steps: ["walkModule", "take", "hide", "remove", "restore", "show"],
                  field: "1.1.3 Bell", message: "", point: "1.1.3.1" },
                // The point stays, named as the plant holds it (a module's own output is channel 1);
                // with no output module left the picker has nothing to offer.
                { tag: "taken, removed while hidden, shown", steps: ["walkModule", "take", "hide", "remove", "show"],
                  field: "1.1.3.1", message: "NonCiSonoModuliDiUscitaAttivi", point: "1.1.3.1", hidden: true },
                { tag: "taken, removed while hidden with another output left, shown",
                  steps: ["walkModule", "take", "hide", "other", "remove", "show"],
                  field: "1.1.3.1", message: invalid, point: "1.1.3.1" },
                { tag: "module while hidden, output added, shown", steps: ["remove", "walkModule", "hide", "restore", "show"],
                  field: none, message: invalid, point: "-1.-1.-1.-1" },
            ]
        }

        function test_walkBoxShowsThePlant(data) {
            verify(pageTest.setOutput(3, "Bell"))
            const picker = child("walkTree")
            for (const step of data.steps) {
                if (step === "take") {
                    picker.open()
                    const cpu = wtModel.index(0, 0)
                    const loop = wtModel.index(0, 0, cpu)
                    picker.choose(wtModel.index(0, 0, loop))
                    compare(picker.currentState, "base")
                } else if (step === "remove" || step === "restore") {
                    verify(pageTest.setOutput(3, step === "remove" ? "" : "Bell"))
                } else if (step === "other") {
                    verify(pageTest.setOutput(5, "Horn"))
                } else if (step === "hide" || step === "show") {
                    page.visible = step === "show"
                } else {
                    mouseClick(child(step))
                }
            }
            const message = child("walkMessage")
            const point = [activePlant.walkTestCPUID, activePlant.walkTestLoopID, activePlant.walkTestModuleID,
                           activePlant.walkTestSubID].join(".")
            compare([activePlant.walkTest, point, findChild(picker, "field").text, message.visible ? message.text : "",
                     picker.visible], [2, data.point, data.field, data.message, !data.hidden])
        }

        function test_checkBoxesReachPlant_data() {
            return [
                { tag: "flashing", box: "flashing", property: "flashingStat" },
                { tag: "drift alert", box: "driftAllert", property: "driftAllert" },
                { tag: "serial numbers", box: "serialNumbersCheckStat", property: "serialNumbersCheckStat" },
                { tag: "print and storage", box: "storagePrint", property: "storagePrint" },
                { tag: "sounder correlation", box: "sirenCorrelation", property: "sirenCorrelation" },
                { tag: "sounder phase", box: "sirenPhaseStat", property: "sirenPhaseStat" },
            ]
        }

        function test_checkBoxesReachPlant(data) {
            const before = activePlant[data.property]
            mouseClick(child(data.box))
            compare(activePlant[data.property], !before)
            activePlant[data.property] = before
            compare(child(data.box).ctrlChecked, before)
        }
    }
}
