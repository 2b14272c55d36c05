import QtQuick 2.15
import "qrc:/qml/controls"
import "qrc:/qml/pages"

// Every shared control in its states, on the working-area ground of the active theme.
Item {
    id: appWnd

    signal changedBrandType(int chosenBrand)

    width: 940
    height: 640

    readonly property QtObject theme: ZDTheme

    Image {
        anchors.fill: parent
        source: theme.waBgImage
        fillMode: theme.waBgFillMode
    }

    Column {
        anchors.fill: parent

        Image {
            width: parent.width
            height: 28
            source: theme.menuBgImage
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20
                Text { text: "File"; color: theme.menuTextColor; font.family: theme.fontFamily }
                Text { text: "Options"; color: theme.menuTextColor; font.family: theme.fontFamily }
                Text { text: "Disabled"; color: theme.menuTextColorDisabled; font.family: theme.fontFamily }
            }
        }

        Image {
            width: parent.width
            height: 56
            source: theme.toolBarImage
            Row {
                x: 6
                y: 4
                spacing: 6
                ZDToolButton { sourceDef: "openFile.png"; sourceOn: "openFileOn.png"; sourceOff: "openFileOff.png" }
                ZDToolButton { sourceDef: "FileNew.png"; sourceOn: "FileNewOn.png"; sourceOff: "fileNewOff.png" }
                ZDToolButton { sourceDef: "fileSave.png"; sourceOn: "fileSaveOn.png"; sourceOff: "fileSaveOff.png"; btnDisabled: true }
            }
        }

        Row {
            padding: 16
            spacing: 16

            Column {
                spacing: 16

                ParameterBox {
                    width: 300
                    height: getFrameHeight()
                    lbText: "ZDCheckBox"
                    Column {
                        spacing: 8
                        ZDCheckBox { cbTextOn: "Checked"; cbTextOff: "Unchecked"; ctrlChecked: true }
                        ZDCheckBox { cbTextOn: "Checked"; cbTextOff: "Unchecked" }
                        ZDCheckBox { cbTextOn: "Wrapped label of a narrow check box"; ctrlChecked: true; width: 180; itemWrapMode: Text.WordWrap }
                    }
                }

                ParameterBox {
                    width: 300
                    height: getFrameHeight()
                    lbText: "ZDbtnCheckBox"
                    Row {
                        spacing: 16
                        ZDbtnCheckBox { checkedStat: true }
                        ZDbtnCheckBox { }
                        ZDbtnCheckBox { enableStat: false; cbTextOff: "Disabled" }
                        ZDbtnCheckBox { imageOn: "printerEnabled.png"; imageOff: "printerEnabled.png"; checkedStat: true; textScaleFactor: 0.8 }
                    }
                }

                ParameterBox {
                    width: 300
                    height: getFrameHeight()
                    multipleTabs: true
                    lbText: "First tab"
                    lbTextSecondaryTab: "Second tab"
                    Column {
                        spacing: 8
                        ZDRadioBtn { infoText: "Checked radio"; ctrlChecked: true }
                        ZDRadioBtn { infoText: "Unchecked radio" }
                    }
                }
            }

            Column {
                spacing: 16

                BrandChoser { width: 240; height: getFrameHeight() }

                ParameterBox {
                    width: 240
                    height: getFrameHeight()
                    lbText: "OkCancelButton"
                    Row {
                        spacing: 12
                        OkCancelButton { }
                        OkCancelButton { okButton: false }
                        OkCancelButton { btnEnabled: false }
                    }
                }

                ParameterBox {
                    width: 240
                    height: getFrameHeight()
                    lbText: "SemiRectangle"
                    Row {
                        SemiRectangle { leftCurve: true; isActive: true }
                        SemiRectangle { leftCurve: false }
                    }
                }
            }

            Column {
                spacing: 16

                ParameterBox {
                    width: 300
                    height: getFrameHeight()
                    lbText: "CTextField / CComboBox"
                    Column {
                        spacing: 8
                        CTextField { width: 260; text: "Text field" }
                        CTextField { width: 260; placeholderText: "Placeholder" }
                        CComboBox { width: 260; model: ["Combo one", "Combo two"] }
                    }
                }

                ParameterBox {
                    width: 300
                    height: 150
                    lbText: "ScrollBar"
                    ListView {
                        id: list
                        width: 250
                        height: 100
                        clip: true
                        model: 20
                        delegate: Text { text: "Row " + index; color: theme.editTextColor; font.family: theme.fontFamily }
                    }
                    ScrollBar { x: 258; height: 100; scrollArea: list }
                }

                ZDToolTip { visible: true; text: "Tool tip" }
            }
        }
    }

    ZDInfoBar {
        id: info
        anchors.bottom: parent.bottom
        width: parent.width
        Component.onCompleted: showInfoMessage("Information bar message")
    }
}
