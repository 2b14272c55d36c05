import QtQuick 2.15

// The clock of the information bar: local date and time as "dd/MM/yyyy hh:mm:ss", refreshed every
// 500 ms; timeChanged follows every refresh.
Text {
    id: root

    property int hours: 0
    property int minutes: 0
    property int seconds: 0
    property string timeString: "UNDEF"
    property bool night: false

    signal timeChanged()

    function refresh() {
        const now = new Date()
        hours = now.getHours()
        minutes = now.getMinutes()
        seconds = now.getSeconds()
        timeString = Qt.formatDateTime(now, "dd/MM/yyyy hh:mm:ss")
        timeChanged()
    }

    text: timeString
    color: ZDTheme.toolTipTextColor
    font.family: ZDTheme.fontFamily
    font.pixelSize: ZDTheme.fontSizeCell


    Timer {
        interval: 500
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: root.refresh()
    }
}
