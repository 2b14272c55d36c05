import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// The CPU pages over the real plant of a networked preset: the main CPU edited through the
// plant, the other CPUs through the CPU table, the SIB and gateway tabs with their address rules,
// and the CPU data page following the plant tree.
Item {
    id: appWnd

    signal plantChangeTypeRqst(int typeIndex)

    width: 1100
    height: 1000

    CPUGenInfo { id: page; anchors.fill: parent }

    TestCase {
        name: "CPUPages"
        when: windowShown

        property bool sibBefore: false

        function initTestCase() {
            // The second allowed preset can network its panels.
            verify(pageTest.usePreset(10))
            verify(activePlant.getCpuMaxCount() > 1)
            sibBefore = config.has_sib
        }

        function init() {
            // The SIB is offered here whatever the preset says; the plant's SIB operations do not
            // depend on it.
            config.set_has_sib(true)
            pageTest.newPlant(true)
            settle()
        }

        // The rows are made again whenever the plant changes a CPU, and laid out with the next
        // frame.
        function settle() {
            tryVerify(function() { const last = findChild(page, "cpuRow62"); return last !== null && last.y > 0 })
        }

        function cleanupTestCase() {
            config.set_has_sib(sibBefore)
        }

        function child(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }

        function typeText(item, text) {
            item.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function typeInto(box, text) {
            typeText(findChild(box, "spin"), text)
        }

        // Moves a choice list to the entry of a code by keys.
        function chooseCode(box, code) {
            const target = box.indexOfCode(code)
            verify(target >= 0, "code " + code)
            const combo = findChild(box, "combo")
            verify(combo.enabled && combo.visible)
            combo.forceActiveFocus()
            for (let n = 0; n < 20 && combo.currentIndex < target; ++n)
                keyClick(Qt.Key_Down)
            for (let n = 0; n < 20 && combo.currentIndex > target; ++n)
                keyClick(Qt.Key_Up)
            compare(combo.currentIndex, target)
        }

        function mainBox() {
            return child(page, "mainCpuBox")
        }

        function row(r) {
            return child(page, "cpuRow" + r)
        }

        function test_mainDescription() {
            typeText(child(mainBox(), "cpuDescription"), "Main hall")
            compare(activePlant.getCPUDescription(0), "Main hall")
        }

        // Offers the board with the most LIBs through the box's board list (the plant asks, the
        // test answers Yes); false when no board carries more than one LIB.
        function chooseBiggestBoard(box, cpuIndex) {
            const boards = child(box, "cpuBoardType")
            verify(boards.visible)
            compare(boards.indexOfCode(8), 1)
            findChild(boards, "combo").forceActiveFocus()
            keyClick(Qt.Key_Down)
            settle()
            return activePlant.getNLIbMax(cpuIndex) > 1
        }

        // The main CPU's LIB count goes to the plant; the list offers the board's counts, and the
        // count already set changes nothing.
        function test_mainLibCount() {
            const libs = child(mainBox(), "cpuLibCount")
            compare(libs.choices.length, activePlant.getNLIbMax(0) - activePlant.getNLIbMin(0) + 1)
            const asked = pageTest.questionsAsked()
            chooseCode(libs, activePlant.getCPULibCount(0))
            compare(pageTest.questionsAsked(), asked)
            if (!chooseBiggestBoard(mainBox(), 0))
                skip("the plant keeps board " + activePlant.getCPUType(0) + " with one LIB when board 8 is chosen")
            chooseCode(libs, 2)
            compare(activePlant.getCPULibCount(0), 2)
        }

        // A second CPU is enabled and given its description and LIB count through its row of the
        // CPU table, which takes them to the plant.
        function test_libCountThroughCpuModel() {
            verify(!activePlant.getCPUStat(1))
            mouseClick(child(row(0), "cpuEnable"))
            verify(activePlant.getCPUStat(1))
            compare(cpusModelData.data(cpusModelData.index(0, 0), 259), true)
            compare(activePlant.getCPULibCount(1), 1)
            typeText(child(row(0), "cpuDescription"), "Annex")
            compare(activePlant.getCPUDescription(1), "Annex")
            compare(cpusModelData.data(cpusModelData.index(0, 0), 263), "Annex")
            const libs = child(row(0), "cpuLibCount")
            verify(libs.visible)
            compare(libs.choices.length, activePlant.getNLIbMax(1) - activePlant.getNLIbMin(1) + 1)
            if (!chooseBiggestBoard(row(0), 1))
                skip("the plant keeps board " + activePlant.getCPUType(1) + " with one LIB when board 8 is chosen")
            chooseCode(child(row(0), "cpuLibCount"), 2)
            compare(activePlant.getCPULibCount(1), 2)
            compare(cpusModelData.data(cpusModelData.index(0, 0), 260), 2)
        }

        // Disabling the CPU in its row takes it out of the plant.
        function test_disableThroughCpuModel() {
            activePlant.setCPUStat(1, true)
            settle()
            verify(row(0).cpuEnabled)
            mouseClick(child(row(0), "cpuEnable"))
            verify(!activePlant.getCPUStat(1))
            verify(!child(row(0), "cpuLibCount").visible)
        }

        // The SIB tab box shown under the main CPU; null when none.
        function shownTabs() {
            return child(mainBox(), "sibBox").item
        }

        function test_noSibWithoutSibBoards() {
            config.set_has_sib(false)
            verify(!child(mainBox(), "sibButton").visible)
            activePlant.enableSIB(0)
            compare(shownTabs(), null)
        }

        function sibTabs() {
            mouseClick(child(mainBox(), "sibButton"))
            verify(activePlant.isSIBEnabled(0))
            verify(shownTabs() !== null)
            return shownTabs()
        }

        function test_sibSwitch() {
            compare(shownTabs(), null)
            sibTabs()
            mouseClick(child(mainBox(), "sibButton"))
            verify(!activePlant.isSIBEnabled(0))
            compare(shownTabs(), null)
        }

        function test_stationAddress_data() {
            // 17: "1" stored, "7" refused by the box; 0: refused, the stored 5 kept.
            return [{ tag: "7", typed: "7", port: 7 }, { tag: "16", typed: "16", port: 16 },
                    { tag: "digit past 16 refused", typed: "169", port: 16 }, { tag: "17 refused", typed: "17", port: 1 },
                    { tag: "0 refused", typed: "0", port: 5 }]
        }

        function test_stationAddress(data) {
            const station = child(sibTabs(), "sibStation")
            typeInto(station, "5")
            compare(activePlant.getSIBRSPort(0), 5)
            typeInto(station, data.typed)
            compare(activePlant.getSIBRSPort(0), data.port)
            // A refused text stays until Escape puts the stored value back.
            keyClick(Qt.Key_Escape)
            compare(findChild(station, "spin").__text, String(data.port))
            compare(station.value, data.port)
        }

        // Types the twelve octets row by row.
        function typeNetwork(box, address, netmask, gateway) {
            const rows = { address: address, netmask: netmask, gateway: gateway }
            for (const name of ["address", "netmask", "gateway"]) {
                const octets = rows[name].split(".")
                for (let i = 0; i < 4; ++i)
                    typeInto(child(box, name + i), octets[i])
            }
        }

        // The network is written only while address and netmask are valid and the gateway is 0
        // or on the address's subnet; the labels say which row is wrong.
        function test_sibNetwork_data() {
            return [
                { tag: "no gateway", address: "192.168.1.10", netmask: "255.255.0.0", gateway: "0.0.0.0",
                  stored: ["192.168.1.10", "255.255.0.0", "0.0.0.0"], red: ["gateway"] },
                { tag: "gateway on the subnet", address: "192.168.1.10", netmask: "255.255.0.0", gateway: "192.168.7.1",
                  stored: ["192.168.1.10", "255.255.0.0", "192.168.7.1"], red: [] },
                { tag: "gateway off the subnet", address: "192.168.1.10", netmask: "255.255.0.0", gateway: "10.0.0.1",
                  stored: ["192.168.1.10", "255.255.0.0", "0.0.0.0"], red: ["gateway"] },
                // 255.0.0.0 was valid on the way and was written.
                { tag: "netmask with a hole", address: "192.168.1.10", netmask: "255.0.255.0", gateway: "0.0.0.0",
                  stored: ["192.168.1.10", "255.0.0.0", "0.0.0.0"], red: ["netmask", "gateway"] },
                { tag: "address 0.0.0.0", address: "0.0.0.0", netmask: "255.255.0.0", gateway: "0.0.0.0",
                  stored: ["", "", ""], red: ["address", "gateway"] },
            ]
        }

        function test_sibNetwork(data) {
            const tab = child(sibTabs(), "sibTab")
            const before = [activePlant.getSIBIPAddr(0), activePlant.getSIBNetMask(0), activePlant.getSIBGateway(0)]
            mouseClick(child(tab, "tab1"))
            const box = child(tab, "sibNetwork")
            verify(box.visible)
            typeNetwork(box, data.address, data.netmask, data.gateway)
            const stored = data.stored.map(function(s, i) { return s === "" ? before[i] : s })
            compare([activePlant.getSIBIPAddr(0), activePlant.getSIBNetMask(0), activePlant.getSIBGateway(0)], stored)
            const red = []
            for (const name of ["address", "netmask", "gateway"]) {
                if (Qt.colorEqual(child(box, name + "Label").color, "red"))
                    red.push(name)
            }
            compare(red, data.red)
        }

        function test_gatewayNetwork() {
            const tabs = sibTabs()
            mouseClick(child(tabs, "tab1"))
            const box = child(tabs, "gatewayNetwork")
            verify(box.visible)
            typeNetwork(box, "10.1.2.3", "255.255.255.0", "10.1.2.254")
            compare([activePlant.getGWIPAddr(0), activePlant.getGWNetMask(0), activePlant.getGWGateway(0)],
                    ["10.1.2.3", "255.255.255.0", "10.1.2.254"])
        }

        function test_supervisor() {
            const tabs = sibTabs()
            mouseClick(child(tabs, "tab1"))
            const gatewayTab = child(tabs, "gatewayTab")
            mouseClick(child(gatewayTab, "tab1"))
            const protocol = child(gatewayTab, "supervisorProtocol")
            chooseCode(protocol, 1)
            compare(activePlant.getSUPType(0), 1)
            typeInto(child(gatewayTab, "supervisorStation"), "2549")
            compare(activePlant.getSUPmbAddr(0), 254)
            // Not a station: refused, the stored one kept.
            typeInto(child(gatewayTab, "supervisorStation"), "0")
            compare(activePlant.getSUPmbAddr(0), 254)
            keyClick(Qt.Key_Escape)
            chooseCode(child(gatewayTab, "supervisorBaud"), 8)
            compare(activePlant.getSUPmbBaud(0), 8)
            verify(!child(gatewayTab, "supervisorNetwork").visible)
            // Modbus TCP is taken by the plant with its network.
            chooseCode(protocol, 2)
            const net = child(gatewayTab, "supervisorNetwork")
            verify(net.visible)
            typeNetwork(net, "172.16.0.5", "255.255.0.0", "0.0.0.0")
            compare([activePlant.getSUPIPAddr(0), activePlant.getSUPNetMask(0)], ["172.16.0.5", "255.255.0.0"])
            compare(activePlant.getSUPType(0), 2)
            chooseCode(protocol, 0)
            compare(activePlant.getSUPType(0), 0)
            verify(!net.visible)
        }
    }

    CPUDataPage { id: dataPage; visible: false; width: 800; height: 600 }

    TestCase {
        name: "CPUDataPage"
        when: windowShown

        function init() {
            pageTest.newPlant(true)
            dataPage.visible = true
            page.visible = false
        }

        function cleanup() {
            dataPage.visible = false
            page.visible = true
        }

        function info() {
            return findChild(dataPage, "cpuInfo")
        }

        // The tree gives CPU numbers; the page shows the CPU of that index.
        function test_cpuSelected_data() {
            return [{ tag: "CPU 1", number: 1, index: 0, shown: true }, { tag: "CPU 2", number: 2, index: 1, shown: true },
                    { tag: "none", number: -1, index: -1, shown: false }, { tag: "zero", number: 0, index: -1, shown: false }]
        }

        function test_cpuSelected(data) {
            dataPage.selectCpu(data.number)
            compare(dataPage.cpuIndex, data.index)
            compare(info().active, data.shown)
            if (data.shown) {
                compare(findChild(info().item, "cpuHeader").text, "Indice Centrale: " + data.number)
                compare(findChild(info().item, "cpuBox").cpuIndex, data.index)
            }
        }

        // Only the page of the first CPU offers the SIB.
        function test_sibOnlyOnFirstCpu() {
            config.set_has_sib(true)
            dataPage.selectCpu(2)
            verify(!findChild(info().item, "sibButton").visible)
            dataPage.selectCpu(1)
            verify(findChild(info().item, "sibButton").visible)
        }

        function test_newPlantClearsSelection() {
            dataPage.selectLoop(1, 0)
            pageTest.newPlant(true)
            compare(dataPage.cpuIndex, -1)
            compare(dataPage.loopIndex, -1)
        }

        function test_loopSelectedHidesCpuInformation() {
            dataPage.selectCpu(2)
            dataPage.selectLoop(1, 1)
            compare(dataPage.cpuIndex, 1)
            compare(dataPage.loopIndex, 1)
            verify(!info().active)
            const loop = findChild(dataPage, "loopPage")
            verify(loop.visible)
            compare(findChild(loop, "cpuNumber").text, "Centrale: 2")
            compare(findChild(loop, "loopNumber").text, "Loop: 2")
        }

        // A loop node of the tree shows its loop; a CPU node shows the CPU again.
        function test_treeNodesSwitchBetweenCpuAndLoop() {
            const loop = findChild(dataPage, "loopPage")
            elementTreeViewModel.loopPageSelected(0, 1)
            compare([dataPage.cpuIndex, dataPage.loopIndex, loop.visible, info().active], [0, 1, true, false])
            compare(findChild(loop, "loopNumber").text, "Loop: 2")
            elementTreeViewModel.cpuPageSelected(1)
            compare([dataPage.cpuIndex, dataPage.loopIndex, loop.visible, info().active], [0, -1, false, true])
        }
    }
}
