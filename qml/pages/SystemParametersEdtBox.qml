import QtQuick 2.15
import com.config 0.1
import "../controls"

// The timings of the plant: alarm outputs, detector check, signal silence and mains fault, each
// written to the plant at once within the ranges of the general-parameter table.
ParameterBox {
    id: root

    property QtObject plant: null

    // The plant's value of a general parameter, or its default without a plant.
    function current(name) {
        return plant ? plant[name] : GeneralParameters.defaultValue(name)
    }

    function refresh() {
        instantSiren.ctrlChecked = current("sirenInstantActivation")
        sirenDelay.show(current("sirenDelayTime"))
        detectorsCheck.ctrlChecked = current("detectorsCheckStat")
        detectorsTime.show(current("detectorsCheckTime"))
        inhibition.show(current("acknowledgementInhibitionTime"))
        autoSilence.ctrlChecked = current("autoAcknowledgementStat")
        autoSilenceTime.show(current("autoAcknowledgementTime"))
        mainsFault.show(current("failureSystemTime"))
    }

    lbText: qsTrId("TIMINGS_PAR_LBL") + lang.empty()
    implicitWidth: 360
    height: getFrameHeight()

    onPlantChanged: refresh()
    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    component Heading: Text {
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSize
        font.bold: true
    }

    Column {
        width: parent.width
        spacing: 8

        Heading { text: qsTrId("ALARM_OUTPUT_LBL") + lang.empty() }
        ZDCheckBox {
            id: instantSiren
            objectName: "sirenInstantActivation"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("InstantSirenActivationEnabled") + lang.empty()
            cbTextOff: qsTrId("InstantSirenActivationDisabled") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setSirenInstantActivation(checked)
                root.refresh()
            }
        }
        ParameterSpinBox {
            id: sirenDelay
            objectName: "sirenDelayTime"
            width: parent.width
            text: qsTrId("GenParam-SirenDelayTime") + " [s]" + lang.empty()
            minimumValue: GeneralParameters.minimum("sirenDelayTime")
            maximumValue: GeneralParameters.maximum("sirenDelayTime")
            enabled: !instantSiren.ctrlChecked
            onValueEdited: if (root.plant) root.plant.setSirenDelayTime(value)
        }

        Heading { text: qsTrId("DETECTORS_PAR_LBL") + lang.empty() }
        ZDCheckBox {
            id: detectorsCheck
            objectName: "detectorsCheckStat"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("Verifica rilevatori abilitata") + lang.empty()
            cbTextOff: qsTrId("Verifica rilevatori disabilitata") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setDetectorsCheckStat(checked)
                root.refresh()
            }
        }
        ParameterSpinBox {
            id: detectorsTime
            objectName: "detectorsCheckTime"
            width: parent.width
            text: qsTrId("Verifica rilevatori") + " [s]" + lang.empty()
            minimumValue: GeneralParameters.minimum("detectorsCheckTime")
            maximumValue: GeneralParameters.maximum("detectorsCheckTime")
            enabled: detectorsCheck.ctrlChecked
            onValueEdited: if (root.plant) root.plant.setDetectorsCheckTime(value)
        }

        Heading { text: qsTrId("ACNOWLEDGEMNT_LABEL_GRP") + lang.empty() }
        ParameterSpinBox {
            id: inhibition
            objectName: "acknowledgementInhibitionTime"
            width: parent.width
            text: qsTrId("Tempo di inibizione per tacitazione") + " [s]" + lang.empty()
            minimumValue: GeneralParameters.minimum("acknowledgementInhibitionTime")
            maximumValue: GeneralParameters.maximum("acknowledgementInhibitionTime")
            onValueEdited: if (root.plant) root.plant.setAcknowledgementInhibitionTime(value)
        }
        ZDCheckBox {
            id: autoSilence
            objectName: "autoAcknowledgementStat"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("Autotacitazione abilitata") + lang.empty()
            cbTextOff: qsTrId("Autotacitazione disabilitata") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setAutoAcknowledgementStat(checked)
                root.refresh()
            }
        }
        ParameterSpinBox {
            id: autoSilenceTime
            objectName: "autoAcknowledgementTime"
            width: parent.width
            text: qsTrId("Tempo per l'autotacitazione") + " [s]" + lang.empty()
            minimumValue: GeneralParameters.minimum("autoAcknowledgementTime")
            maximumValue: GeneralParameters.maximum("autoAcknowledgementTime")
            enabled: autoSilence.ctrlChecked
            onValueEdited: if (root.plant) root.plant.setAutoAcknowledgementTime(value)
        }

        Heading { text: qsTrId("Guasti") + lang.empty() }
        ParameterSpinBox {
            id: mainsFault
            objectName: "failureSystemTime"
            width: parent.width
            text: qsTrId("Rete") + " [s]" + lang.empty()
            minimumValue: GeneralParameters.minimum("failureSystemTime")
            maximumValue: GeneralParameters.maximum("failureSystemTime")
            onValueEdited: if (root.plant) root.plant.setFailureSystemTime(value)
        }
    }

    Connections {
        target: root.plant
        function onSirenInstantActivationChanged() { root.refresh() }
        function onSirenDelayTimeChanged() { root.refresh() }
        function onDetectorsCheckStatChanged() { root.refresh() }
        function onDetectorsCheckTimeChanged() { root.refresh() }
        function onAcknowledgementInhibitionTimeChanged() { root.refresh() }
        function onAutoAcknowledgementStatChanged() { root.refresh() }
        function onAutoAcknowledgementTimeChanged() { root.refresh() }
        function onFailureSystemTimeChanged() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
