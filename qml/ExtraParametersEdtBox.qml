import QtQuick 2.15

// The special parameters of the plant: detector checks and pre-alarm level, print/storage mode,
// loop reliability times and the sounders, each written to the plant at once. The times follow
// the limits of the parameters ("theParameters"), tones and volumes the limits of the brand
// ("config").
ParameterBox {
    id: root

    property QtObject plant: null

    // A limit of the parameters, or the fallback without them.
    function limit(getter, fallback) {
        return theParameters ? theParameters[getter]() : fallback
    }

    function refresh() {
        drift.ctrlChecked = plant ? plant.driftAllert : false
        serialCheck.ctrlChecked = plant ? plant.serialNumbersCheckStat : false
        preAlarm.show(plant ? plant.preAlarmLvl : 70)
        storagePrint.ctrlChecked = plant ? plant.storagePrint : false
        invalidResponse.show(plant ? plant.failureIvalidResponseTime : 5)
        typeId.show(plant ? plant.falseFailureTimeTypeID : 8)
        openCircuits.show(plant ? plant.openCircuitsFailureTime : 10)
        lowChamber.show(plant ? plant.cameraLowValueTimeFailure : 20)
        maintenance.show(plant ? plant.faultMaintenanceTime : 216)
        correlation.ctrlChecked = plant ? plant.sirenCorrelation : false
        sirenTone.show(plant ? plant.sirenSoundType : 1)
        evacTone.show(plant ? plant.evacSoundType : 1)
        sirenVolume.show(plant ? plant.sirenVolume : 1)
        evacVolume.show(plant ? plant.evacSoundVolume : 1)
        sirenPhase.ctrlChecked = plant ? plant.sirenPhaseStat : false
    }

    lbText: qsTrId("Parametri Speciali") + lang.empty()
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

        Heading { text: qsTrId("DETECTORS_PAR_LBL") + lang.empty() }
        ZDCheckBox {
            id: drift
            objectName: "driftAllert"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("AvvisoDerivaAbilitato") + lang.empty()
            cbTextOff: qsTrId("AvvisoDerivaDisabilitato") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setDriftAllert(checked)
                root.refresh()
            }
        }
        ZDCheckBox {
            id: serialCheck
            objectName: "serialNumbersCheckStat"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("Controllo numero di serie abilitato") + lang.empty()
            cbTextOff: qsTrId("Controllo numero di serie disabilitato") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setSerialNumbersCheckStat(checked)
                root.refresh()
            }
        }
        ParameterSpinBox {
            id: preAlarm
            objectName: "preAlarmLvl"
            width: parent.width
            text: qsTrId("PRE_ALARM_LVL_PAR_LBL") + lang.empty()
            minimumValue: 30
            maximumValue: 99
            onValueEdited: if (root.plant) root.plant.setPreAlarmLvl(value)
        }

        Heading { text: qsTrId("ModalitaNona") + lang.empty() }
        ZDCheckBox {
            id: storagePrint
            objectName: "storagePrint"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("Stampa-ArchiviazioneAbilitata") + lang.empty()
            cbTextOff: qsTrId("Stampa-ArchiviazioneDisabilitata") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setStoragePrint(checked)
                root.refresh()
            }
        }

        Heading { text: qsTrId("Parametri affidabilita'  linee") + lang.empty() }
        ParameterSpinBox {
            id: invalidResponse
            objectName: "failureIvalidResponseTime"
            width: parent.width
            text: qsTrId("Guasto di risposta non valido") + lang.empty()
            minimumValue: root.limit("getFailureInvalidResponseTimeMinVal", 1)
            maximumValue: root.limit("getFailureInvalidResponseTimeMaxVal", 30)
            onValueEdited: if (root.plant) root.plant.setFailureInvalidResponseTime(value)
        }
        ParameterSpinBox {
            id: typeId
            objectName: "falseFailureTimeTypeID"
            width: parent.width
            text: qsTrId("Guasto di errato Type-ID") + lang.empty()
            minimumValue: root.limit("getFalseFailureTimeTypeIDMinVal", 1)
            maximumValue: root.limit("getFalseFailureTimeTypeIDMaxVal", 30)
            onValueEdited: if (root.plant) root.plant.setFalseFailureTimeTypeID(value)
        }
        ParameterSpinBox {
            id: openCircuits
            objectName: "openCircuitsFailureTime"
            width: parent.width
            text: qsTrId("Guasto di circuiti aperti") + lang.empty()
            minimumValue: root.limit("getOpenCircuitsFailureTimeMinVal", 1)
            maximumValue: root.limit("getOpenCircuitsFailureTimeMaxVal", 30)
            onValueEdited: if (root.plant) root.plant.setOpenCircuitsFailureTime(value)
        }
        ParameterSpinBox {
            id: lowChamber
            objectName: "cameraLowValueTimeFailure"
            width: parent.width
            text: qsTrId("Guasto di basso valore camera") + lang.empty()
            minimumValue: root.limit("getCameraLowValueTimeFailureMinVal", 1)
            maximumValue: root.limit("getCameraLowValueTimeFailureMaxVal", 30)
            onValueEdited: if (root.plant) root.plant.setCameraLowValueTimeFailure(value)
        }
        ParameterSpinBox {
            id: maintenance
            objectName: "faultMaintenanceTime"
            width: parent.width
            text: qsTrId("Guasto di manutenzione") + lang.empty()
            minimumValue: root.limit("getFaultMaintenanceTimeMinVal", 1)
            maximumValue: root.limit("getFaultMaintenanceTimeMaxVal", 216)
            onValueEdited: if (root.plant) root.plant.setFaultMaintenanceTime(value)
        }

        Heading { text: qsTrId("SIRENE_PAR_LBL") + lang.empty() }
        ZDCheckBox {
            id: correlation
            objectName: "sirenCorrelation"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("SIRENE_CORRELATION_ENABLED") + lang.empty()
            cbTextOff: qsTrId("SIRENE_CORRELATION_DISABLED") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setSirenCorrelation(checked)
                root.refresh()
            }
        }
        ParameterSpinBox {
            id: sirenTone
            objectName: "sirenSoundType"
            width: parent.width
            text: qsTrId("Tipo suono sirene") + lang.empty()
            minimumValue: root.limit("getSirenSoundTypeMinVal", 1)
            maximumValue: config.sirenMaxType
            onValueEdited: if (root.plant) root.plant.setSirenSoundType(value)
        }
        ParameterSpinBox {
            id: evacTone
            objectName: "evacSoundType"
            width: parent.width
            text: qsTrId("Tipo suono sirene evacuazione") + lang.empty()
            minimumValue: root.limit("getSirenSoundTypeMinVal", 1)
            maximumValue: config.sirenMaxType
            onValueEdited: if (root.plant) root.plant.setEvacSoundType(value)
        }
        ParameterSpinBox {
            id: sirenVolume
            objectName: "sirenVolume"
            width: parent.width
            text: qsTrId("Volume Sirene") + lang.empty()
            minimumValue: root.limit("getSirenVolumeMinVal", 1)
            maximumValue: config.sirenMaxVolume
            onValueEdited: if (root.plant) root.plant.setSirenVolume(value)
        }
        ParameterSpinBox {
            id: evacVolume
            objectName: "evacSoundVolume"
            width: parent.width
            text: qsTrId("Volume Sirene Evacuazione") + lang.empty()
            minimumValue: root.limit("getSirenVolumeMinVal", 1)
            maximumValue: config.sirenMaxVolume
            onValueEdited: if (root.plant) root.plant.setEvacSoundVolume(value)
        }
        ZDCheckBox {
            id: sirenPhase
            objectName: "sirenPhaseStat"
            width: parent.width
            itemWrapMode: Text.WordWrap
            cbTextOn: qsTrId("Fase Sirene Abilitata") + lang.empty()
            cbTextOff: qsTrId("Fase Sirene Disabilitata") + lang.empty()
            onCtrlClicked: {
                if (root.plant)
                    root.plant.setSirenPhaseStat(checked)
                root.refresh()
            }
        }
    }

    Connections {
        target: root.plant
        ignoreUnknownSignals: true
        function onDriftAllertChanged() { root.refresh() }
        function onSerialNumbersCheckStatChanged() { root.refresh() }
        function onPreAlarmLvlChanged() { root.refresh() }
        function onStoragePrintChanged() { root.refresh() }
        function onFailureIvalidResponseTimeChanged() { root.refresh() }
        function onFalseFailureTimeTypeIDChanged() { root.refresh() }
        function onOpenCircuitsFailureTimeChanged() { root.refresh() }
        function onCameraLowValueTimeFailureChanged() { root.refresh() }
        function onFaultMaintenanceTimeChanged() { root.refresh() }
        function onSirenCorrelationChanged() { root.refresh() }
        function onSirenSoundTypeChanged() { root.refresh() }
        function onEvacSoundTypeChanged() { root.refresh() }
        function onSirenVolumeChanged() { root.refresh() }
        function onEvacSoundVolumeChanged() { root.refresh() }
        function onSirenPhaseStatChanged() { root.refresh() }
    }

    Connections {
        target: theApp
        function onNewPlant() { root.refresh() }
    }
}
