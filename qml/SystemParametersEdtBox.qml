import QtQuick 2.15

// The timings of the plant: alarm outputs, detector check, signal silence and mains fault, each
// written to the plant at once within the limits of the parameters ("theParameters").
ParameterBox {
    id: root

    property QtObject plant: null

    // A limit of the parameters, or the fallback without them.
    function limit(getter, fallback) {
        return theParameters ? theParameters[getter]() : fallback
    }

    function refresh() {
        instantSiren.ctrlChecked = plant ? plant.sirenInstantActivation : true
        sirenDelay.show(plant ? plant.sirenDelayTime : 0)
        detectorsCheck.ctrlChecked = plant ? plant.detectorsCheckStat : false
        detectorsTime.show(plant ? plant.detectorsCheckTime : 0)
        inhibition.show(plant ? plant.acknowledgementInhibitionTime : 0)
        autoSilence.ctrlChecked = plant ? plant.autoAcknowledgementStat : false
        autoSilenceTime.show(plant ? plant.autoAcknowledgementTime : 0)
        mainsFault.show(plant ? plant.failureSystemTime : 0)
    }

    lbText: qsTrId("TIMINGS_PAR_LBL") + lang.empty()
    implicitWidth: 360
    height: getFrameHeight()

    onPlantChanged: refresh()
    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }
    ZDTheme { id: theme }

    component Heading: Text {
        color: theme.editTextColor
        font.family: theme.fontFamily
        font.pixelSize: 14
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
            minimumValue: root.limit("getSirenDelayTimeMinVal", 0)
            maximumValue: root.limit("getSirenDelayTimeMaxVal", 600)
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
            minimumValue: root.limit("getDetectorsCheckTimeMinVal", 0)
            maximumValue: root.limit("getDetectorsCheckTimeMaxVal", 50)
            enabled: detectorsCheck.ctrlChecked
            onValueEdited: if (root.plant) root.plant.setDetectorsCheckTime(value)
        }

        Heading { text: qsTrId("ACNOWLEDGEMNT_LABEL_GRP") + lang.empty() }
        ParameterSpinBox {
            id: inhibition
            objectName: "acknowledgementInhibitionTime"
            width: parent.width
            text: qsTrId("Tempo di inibizione per tacitazione") + " [s]" + lang.empty()
            minimumValue: root.limit("getAcknowledgementInhibitionTimeMinVal", 0)
            maximumValue: root.limit("getAcknowledgementInhibitionTimeMaxVal", 255)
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
            minimumValue: root.limit("getAutoAcknowledgementTimeMinVal", 0)
            maximumValue: root.limit("getAutoAcknowledgementTimeMaxVal", 255)
            enabled: autoSilence.ctrlChecked
            onValueEdited: if (root.plant) root.plant.setAutoAcknowledgementTime(value)
        }

        Heading { text: qsTrId("Guasti") + lang.empty() }
        ParameterSpinBox {
            id: mainsFault
            objectName: "failureSystemTime"
            width: parent.width
            text: qsTrId("Rete") + " [s]" + lang.empty()
            minimumValue: root.limit("getFailureSystemTimeMinVal", 0)
            maximumValue: root.limit("getFailureSystemTimeMaxVal", 300)
            onValueEdited: if (root.plant) root.plant.setFailureSystemTime(value)
        }
    }

    Connections {
        target: root.plant
        ignoreUnknownSignals: true
        function onSirenInstantActivationChanged() { root.refresh() }
        function onSirenDelayTimeChanged() { root.refresh() }
        function onDetectorsCheckStatChanged() { root.refresh() }
        function onDetectorsCheckTimeChanged() { root.refresh() }
        function onAcknowledgementInhibitionTimeChanged() { root.refresh() }
        function onAutoAcknowledgementStatChanged() { root.refresh() }
        function onAutoAcknowledgementTimeChanged() { root.refresh() }
        function onFailureSystemTimeChanged() { root.refresh() }
    }

    Connections {
        target: theApp
        function onNewPlant() { root.refresh() }
    }
}
