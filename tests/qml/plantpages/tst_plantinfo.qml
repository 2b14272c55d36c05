import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// The plant information page over the real plant: the description typed into its field, the
// plant type chosen on the type box.
Item {
    id: appWnd

    signal plantChangeTypeRqst(int typeIndex)
    signal changedBrandType(int chosenBrand)

    width: 1000
    height: 700

    PlantGeneralInfoPage {
        id: page
        anchors.fill: parent
        onPlantChangeTypeRqst: appWnd.plantChangeTypeRqst(typeIndex)
    }
    SignalSpy { id: typeSpy; target: appWnd; signalName: "plantChangeTypeRqst" }

    TestCase {
        name: "PlantGeneralInfoPage"
        when: windowShown

        // The second allowed preset can network its panels.
        function initTestCase() {
            verify(pageTest.usePreset(10))
        }

        function init() {
            pageTest.newPlant(false)
            typeSpy.clear()
        }

        function field() {
            return findChild(page, "descriptionField")
        }

        // Key events with the characters, Latin-1 ones included.
        function type(text) {
            pageTest.typeText(field(), text)
        }

        function test_description_data() {
            return [
                { tag: "plain text", typed: "Site A", stored: "Site A" },
                { tag: "33 characters", typed: "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", stored: "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" },
                { tag: "upper Latin-1 letters", typed: "Caf\u00e9 \u00a1\u00ff", stored: "Caf\u00e9 \u00a1\u00ff" },
                { tag: "no-break space and DEL refused", typed: "a\u00a0b\u007fc", stored: "abc" },
            ]
        }

        // The text typed reaches the plant as its edit ends (here Return), not before.
        function test_description(data) {
            mouseClick(field())
            type(data.typed)
            compare(activePlant.description, "")
            keyClick(Qt.Key_Return)
            compare(activePlant.description, data.stored)
            compare(field().text, data.stored)
            verify(activePlant.isModified())
        }

        function test_followsPlant() {
            activePlant.setDescription("From the plant")
            compare(field().text, "From the plant")
            pageTest.newPlant(false)
            compare(field().text, "")
        }

        function typeView() {
            return findChild(page, "typeView")
        }

        // A click on the other type asks the window to change it; the highlight stays with the
        // plant's type until the plant changes.
        function test_typeChoice() {
            verify(config.has_network_type)
            compare(typeView().currentIndex, 0)
            mouseClick(findChild(page, "plantType0"))
            compare(typeSpy.count, 0)
            mouseClick(findChild(page, "plantType1"))
            compare(typeSpy.count, 1)
            compare(typeSpy.signalArguments[0][0], 1)
            compare(typeView().currentIndex, 0)
            pageTest.newPlant(true)
            compare(typeView().currentIndex, 1)
        }

        function test_typeBoxFollowsNetworkFlag() {
            const box = findChild(page, "plantTypeBox")
            compare(box.enabled, config.has_network_type)
            const before = config.has_network_type
            config.set_has_network_type(!before)
            compare(box.enabled, !before)
            config.set_has_network_type(before)
        }
    }
}
