import QtQuick 2.15
import "qrc:/qml/controls"

// The target picker and the walk-test selector side by side, each with room for its pop-up.
Rectangle {
    width: 720
    height: 320
    color: theme.boxFillColor

    readonly property QtObject theme: ZDTheme

    ZDDeviceTreeView {
        objectName: "device"
        x: 20
        y: 20
        width: 300
        modelFilter: 26
        ignoreMouseEvent: false
    }

    ZDWalkTestTreeView {
        objectName: "walk"
        x: 380
        y: 20
        width: 320
    }
}
