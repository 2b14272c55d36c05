import QtQuick 2.15
import com.config 0.1
import "../controls"

// The general-parameters page: printer, device brand, walk test, local, system and special
// parameters and the relays of the open plant. Every change goes to the plant at once.
Item {
    id: root
    objectName: "plantGeneralParameters"

    // The open plant ("activePlant"); null while none is open.
    property QtObject plant: activePlant

    // A brand chosen on the brand box, for the main window.
    signal changedBrandType(int chosenBrand)

    implicitWidth: 1100
    implicitHeight: 760
    clip: true

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, boxes.width + 40)
        contentHeight: boxes.height + 40
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: boxes
            x: 20
            y: 20
            width: Math.max(columnWidth, flick.width - 40)
            spacing: 16

            readonly property int columnWidth: 340

            Column {
                spacing: 16
                width: boxes.columnWidth

                PrinterBox {
                    objectName: "printerBox"
                    width: parent.width
                    plant: root.plant
                    visible: config.configNumber !== Config.KRQ5_IT
                }

                BrandChoser {
                    objectName: "brandChoser"
                    onChangedBrandType: root.changedBrandType(chosenBrand)
                    width: parent.width
                    height: getFrameHeight()
                    visible: config.brandChoices.length > 1
                }

                WalkBox {
                    objectName: "walkBox"
                    width: parent.width
                    plant: root.plant
                }

                LocalParametersBox {
                    objectName: "localParametersBox"
                    width: parent.width
                    plant: root.plant
                }

                PlantReleEditBox {
                    objectName: "releBox"
                    width: parent.width
                    plant: root.plant
                }
            }

            SystemParametersEdtBox {
                objectName: "systemParametersBox"
                width: boxes.columnWidth
                plant: root.plant
            }

            ExtraParametersEdtBox {
                objectName: "specialParametersBox"
                width: boxes.columnWidth
                plant: root.plant
            }
        }
    }
}
