import QtQuick 2.15
import QtQuick.Controls 1.4
import "../controls"

// One password level of the plant: current, new and confirmed password, five digits each, shown
// masked. The new password is offered once the current one is right (or none is defined) and
// stored by OK once it is confirmed; Cancel drops what was entered. Nothing entered is logged.
ParameterBox {
    id: root

    property QtObject plant: null
    property int level: 0

    // The stored password; -1 when none is defined.
    property int stored: -1
    property bool edited: false
    property bool loading: false

    readonly property bool defined: stored >= 0
    readonly property bool currentValid: defined && current.text.length > 0 && Number(current.text) === stored
    readonly property bool mayChange: currentValid || !defined
    readonly property bool newValid: newPwd.text.length === 5
    readonly property bool confirmValid: confirm.text.length === 5 && confirm.text === newPwd.text

    // The stored password as its five digits; "" when none is defined.
    function digits(pwd) {
        return pwd >= 0 ? String(pwd).padStart(5, "0") : ""
    }

    function reload() {
        loading = true
        stored = plant ? plant.getPassword(level) : -1
        current.text = digits(stored)
        newPwd.text = ""
        confirm.text = ""
        edited = false
        loading = false
    }

    function fieldEdited() {
        if (!loading)
            edited = true
    }

    function accept() {
        if (!edited || !confirmValid)
            return
        if (plant)
            plant.setPassword(level, Number(newPwd.text))
        reload()
    }

    implicitWidth: 460
    height: getFrameHeight()

    onPlantChanged: reload()
    Component.onCompleted: reload()

    ZDLanguageWatch { id: lang }

    component PwdRow: Item {
        id: row
        property string text
        property bool valid: false
        default property alias field: slot.data
        width: parent.width
        height: 30

        // Label, field and tick in reading order: from the right in a mirrored window.
        Row {
            anchors.left: parent.left
            height: parent.height
            spacing: 10

            Text {
                objectName: "pwdLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                text: row.text
                elide: Text.ElideRight
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
            }
            Item {
                id: slot
                width: 140
                height: parent.height
            }
            Image {
                objectName: "tick"
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: ZDTheme.resource("tickOn.png")
                visible: row.valid
            }
        }
    }

    component PwdField: CTextField {
        anchors.fill: parent
        echoMode: TextInput.Password
        maximumLength: 5
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegExpValidator { regExp: /[0-9]{0,5}/ }
        opacity: enabled ? 1 : 0.45
        onTextChanged: root.fieldEdited()
    }

    Column {
        width: parent.width
        spacing: 8

        PwdRow {
            text: qsTrId("oldPwdLbl") + lang.empty()
            valid: root.currentValid
            PwdField {
                id: current
                objectName: "currentPwd"
                enabled: root.defined
            }
        }
        PwdRow {
            text: qsTrId("newPwdLbl") + lang.empty()
            valid: root.mayChange && root.newValid
            PwdField {
                id: newPwd
                objectName: "newPwd"
                enabled: root.mayChange
            }
        }
        PwdRow {
            text: qsTrId("confirmPwdLbl") + lang.empty()
            valid: root.mayChange && root.confirmValid
            PwdField {
                id: confirm
                objectName: "confirmPwd"
                enabled: root.mayChange && root.newValid
                // Return is seen by no guard: the password is taken once the pending edit has ended.
                onAccepted: ZDEdits.command(() => root.accept())
            }
        }

        Row {
            spacing: 16
            anchors.right: parent.right
            anchors.rightMargin: 20

            OkCancelButton {
                id: okButton
                objectName: "okButton"
                okButton: true
                btnEnabled: root.edited && root.mayChange && root.confirmValid
            }
            OkCancelButton {
                id: cancelButton
                objectName: "cancelButton"
                okButton: false
                btnEnabled: root.edited
            }
        }
    }

    Connections {
        target: okButton.btnMouseAreaID
        function onClicked() { root.accept() }
    }

    Connections {
        target: cancelButton.btnMouseAreaID
        function onClicked() { root.reload() }
    }

    ZDPlantWatch {
        onNewPlant: root.reload()
    }
}
