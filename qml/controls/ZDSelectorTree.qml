import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml.Models 2.15

// The tree of a selector's drop-down: each row's icon and description in the theme's colours, one
// row selected at a time. Rows are made when they come into view, never in steps ahead of it, so
// that a rebuild of the model cannot cut a row short (see ZDDataTable).
TreeView {
    id: tree

    // The tree keeps its left-to-right layout in a mirrored window, as the plant tree does: the
    // view draws its branch marks and indents its levels only there.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    headerVisible: false
    frameVisible: false
    selectionMode: SelectionMode.SingleSelection

    Binding {
        target: tree.__listView
        property: "cacheBuffer"
        value: 0
    }

    // Up and Down are the view's own; Page Up and Page Down, Home and End and a first character
    // (the start of a row's description: an output's address) move the current, selected row
    // (ZDListKeys).
    Keys.onPressed: {
        const role = model ? model.role("itemDescription") : -1
        const row = ZDListKeys.target(event, __listView.count, __listView.currentIndex, __listView.height / 24,
                                      model ? (at) => model.data(__model.mapRowToModelIndex(at), role) : null)
        if (row < 0)
            return
        __listView.currentIndex = row
        __listView.positionViewAtIndex(row, ListView.Contain)
        if (selection)
            selection.setCurrentIndex(__model.mapRowToModelIndex(row), ItemSelectionModel.ClearAndSelect)
        event.accepted = true
    }


    style: ZDTreeStyle {
        backgroundColor: ZDTheme.boxFillColor
        alternateBackgroundColor: ZDTheme.boxFillColor
        indentation: 16
        // Drawn beside the row's icon, so that a click anywhere on the row is one click.
        branchDelegate: Item {
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: styleData.isExpanded ? "\u25BE" : "\u25B8"
                color: ZDTheme.editTextColor
            }
        }
    }

    rowDelegate: Rectangle {
        height: 24
        color: styleData.selected ? ZDTheme.boxBorderColor : "transparent"
        opacity: styleData.selected ? 0.5 : 1
    }

    TableViewColumn {
        role: "itemIconName"
        width: 100
        delegate: Item {
            Image {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                fillMode: Image.PreserveAspectFit
                source: ZDTheme.icon(styleData.value)
            }
        }
    }

    TableViewColumn {
        role: "itemDescription"
        width: tree.width - 102
        delegate: Text {
            verticalAlignment: Text.AlignVCenter
            text: styleData.value !== undefined ? styleData.value : ""
            elide: Text.ElideRight
            color: ZDTheme.editTextColor
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSizeCell
        }
    }
}
