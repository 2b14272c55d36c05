import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/pages"

// The password page over the real plant: a new password is taken only when the current one is
// right (or none is defined), it has five digits and the confirmation repeats it.
Item {
    id: appWnd


    width: 700
    height: 800

    PlantPasswordMng { id: page; anchors.fill: parent }

    TestCase {
        name: "PlantPasswordMng"
        when: windowShown

        function box(level) {
            return findChild(page, "pwdLevel" + level)
        }

        function field(level, name) {
            return findChild(box(level), name)
        }

        // Replaces the text of an enabled field by typing.
        function typeInto(item, text) {
            mouseClick(item)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // Each row: the stored password, what is typed into the fields that are enabled (null:
        // left as it is), whether new and confirmation were open, whether OK was, and the
        // password the plant holds after a click on OK.
        function test_change_data() {
            return [
                { tag: "none defined, confirmed", level: 0, stored: -1, current: null, typed: "54321", confirm: "54321",
                  open: true, ok: true, result: 54321 },
                { tag: "none defined, four digits", level: 1, stored: -1, current: null, typed: "5432", confirm: "5432",
                  open: true, ok: false, result: -1 },
                { tag: "none defined, six digits typed", level: 2, stored: -1, current: null, typed: "123456", confirm: "12345",
                  open: true, ok: true, result: 12345 },
                { tag: "none defined, confirmation differs", level: 0, stored: -1, current: null, typed: "54321", confirm: "54322",
                  open: true, ok: false, result: -1 },
                { tag: "leading zeros", level: 1, stored: -1, current: null, typed: "00042", confirm: "00042",
                  open: true, ok: true, result: 42 },
                { tag: "letters refused", level: 2, stored: -1, current: null, typed: "12a345", confirm: "12345",
                  open: true, ok: true, result: 12345 },
                { tag: "stored, current kept", level: 0, stored: 12345, current: null, typed: "54321", confirm: "54321",
                  open: true, ok: true, result: 54321 },
                { tag: "stored, current wrong", level: 1, stored: 12345, current: "11111", typed: "54321", confirm: "54321",
                  open: false, ok: false, result: 12345 },
                { tag: "stored, current retyped", level: 2, stored: 7, current: "00007", typed: "99999", confirm: "99999",
                  open: true, ok: true, result: 99999 },
            ]
        }

        function test_change(data) {
            pageTest.newPlant(false)
            if (data.stored >= 0)
                activePlant.setPassword(data.level, data.stored)
            box(data.level).reload()
            const current = field(data.level, "currentPwd")
            compare(current.enabled, data.stored >= 0)
            if (data.current !== null)
                typeInto(current, data.current)
            const newPwd = field(data.level, "newPwd")
            const confirm = field(data.level, "confirmPwd")
            compare(newPwd.enabled, data.open)
            if (newPwd.enabled)
                typeInto(newPwd, data.typed)
            if (confirm.enabled)
                typeInto(confirm, data.confirm)
            const ok = field(data.level, "okButton")
            compare(ok.btnEnabled, data.ok)
            mouseClick(ok)
            compare(activePlant.getPassword(data.level), data.result)
            if (!data.ok)
                return
            // The box shows the stored password again, with nothing entered.
            compare(current.text, String(data.result).padStart(5, "0"))
            compare(newPwd.text, "")
            compare(box(data.level).edited, false)
        }

        // The confirmation opens only once the new password has five digits.
        function test_confirmationWaitsForFiveDigits() {
            pageTest.newPlant(false)
            box(0).reload()
            const confirm = field(0, "confirmPwd")
            verify(!confirm.enabled)
            typeInto(field(0, "newPwd"), "1234")
            verify(!confirm.enabled)
            keyClick("5")
            verify(confirm.enabled)
        }

        function test_cancel() {
            pageTest.newPlant(false)
            activePlant.setPassword(1, 22222)
            box(1).reload()
            typeInto(field(1, "newPwd"), "33333")
            typeInto(field(1, "confirmPwd"), "33333")
            const cancel = field(1, "cancelButton")
            verify(cancel.btnEnabled)
            mouseClick(cancel)
            compare(field(1, "newPwd").text, "")
            compare(field(1, "confirmPwd").text, "")
            verify(!field(1, "cancelButton").btnEnabled)
            compare(activePlant.getPassword(1), 22222)
        }

        // The fields are masked; a new plant empties every box.
        function test_maskedAndReloadedForNewPlant() {
            activePlant.setPassword(2, 44444)
            box(2).reload()
            compare(field(2, "currentPwd").echoMode, TextInput.Password)
            compare(field(2, "currentPwd").text, "44444")
            pageTest.newPlant(false)
            compare(field(2, "currentPwd").text, "")
            verify(!field(2, "currentPwd").enabled)
        }
    }
}
