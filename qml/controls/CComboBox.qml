import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The themed editable combo box of the tables. Enter ends the edit, Tab ends it and asks to go
// on editing: endEditing emits textAccepted and gives the focus back to theParent, when set. The
// wheel changes the choice only while the box has the focus, and never in a table. In a language
// read from right to left the box is mirrored wherever it stands (also in a table, which keeps its
// columns from the left): its text starts at the right, its arrow stands at the left.
ComboBox {
    id: root

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property Item theParent: null
    property color fillcolor: ZDTheme.boxFillColor
    // The pixel size of the box's text; a table whose rows zoom sets it.
    property int textSize: ZDTheme.fontSize

    signal textAccepted(bool contEdit)

    function endEditing(contEdit) {
        textAccepted(contEdit)
        if (theParent)
            theParent.forceActiveFocus()
    }

    editable: true
    onAccepted: endEditing(false)
    Keys.onTabPressed: endEditing(true)

    ZDWheelGuard {}


    style: ComboBoxStyle {
        textColor: ZDTheme.editTextColor
        selectionColor: ZDTheme.editTextColor
        selectedTextColor: ZDTheme.editTextColorSelected
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
        dropDownButtonWidth: 22
        background: Rectangle {
            implicitWidth: 140
            implicitHeight: 26
            radius: 3
            color: root.fillcolor
            border.color: ZDTheme.boxBorderColor
            border.width: control.activeFocus ? 2 : 1

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                source: ZDTheme.resource("comboArrow.png")
            }
        }
        // The chosen text, clear of the arrow; its alignment is set, so it is mirrored with the box.
        label: Item {
            implicitWidth: labelText.implicitWidth + 24
            baselineOffset: labelText.y + labelText.baselineOffset
            Text {
                id: labelText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 2
                // The label's own end is 6 from the box's: the arrow's 4, its 16 and a gap of 2.
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                text: control.currentText
                elide: Text.ElideRight
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: root.textSize
            }
        }
        // The drop-down list in the theme's box colours (the style's own ground is light grey).
        __dropDownStyle: MenuStyle {
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSize
            __labelColor: ZDTheme.editTextColor
            __selectedLabelColor: ZDTheme.editTextColorSelected
            __selectedBackgroundColor: ZDTheme.boxBorderColor
            __maxPopupHeight: 600
            __menuItemType: "comboboxitem"
            frame: Rectangle {
                color: ZDTheme.boxFillColor
                border.color: ZDTheme.boxBorderColor
            }
        }
        // The ground of the edited text (the style's own is white in both themes).
        __editor: Rectangle {
            implicitWidth: 100
            implicitHeight: 26
            color: root.fillcolor
            border.color: ZDTheme.boxBorderColor
            border.width: control.activeFocus ? 2 : 1
            radius: 3
        }
    }
}
