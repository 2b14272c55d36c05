import QtQuick 2.15
import QtQuick.Window 2.15

// The window a "qrc:/main.qml" of the test's own makes.
Window {
    objectName: "standaloneWindow"
    width: 120
    height: 80
}
