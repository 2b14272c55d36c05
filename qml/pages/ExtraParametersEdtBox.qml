import QtQuick 2.15
import com.config 0.1
import "../controls"

// The special parameters of the plant: detector checks and pre-alarm level, print/storage mode,
// loop reliability times and the sounders, each written to the plant at once. The level and the
// times follow the ranges of the general-parameter table, the highest tone and volume the brand
// ("config").
ParameterBox {
    id: root

    property QtObject plant: null

    // The plant's value of a general parameter, or its default without a plant.
    function current(name) {
        return plant ? plant[name] : GeneralParameters.defaultValue(name)
    }

    function refresh() {
        drift.ctrlChecked = current("driftAllert")
        serialCheck.ctrlChecked = current("serialNumbersCheckStat")
        preAlarm.show(current("preAlarmLvl"))
        storagePrint.ctrlChecked = current("storagePrint")
        invalidResponse.show(current("failureIvalidResponseTime"))
        typeId.show(current("falseFailureTimeTypeID"))
        openCircuits.show(current("openCircuitsFailureTime"))
        lowChamber.show(current("cameraLowValueTimeFailure"))
        maintenance.show(current("faultMaintenanceTime"))
        correlation.ctrlChecked = current("sirenCorrelation")
        sirenTone.show(current("sirenSoundType"))
        evacTone.show(current("evacSoundType"))
        sirenVolume.show(current("sirenVolume"))
        evacVolume.show(current("evacSoundVolume"))
        sirenPhase.ctrlChecked = current("sirenPhaseStat")
    }

    lbText: qsTrId("Parametri Speciali") + lang.empty()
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
            minimumValue: GeneralParameters.minimum("preAlarmLvl")
            maximumValue: GeneralParameters.maximum("preAlarmLvl")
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
            minimumValue: GeneralParameters.minimum("failureIvalidResponseTime")
            maximumValue: GeneralParameters.maximum("failureIvalidResponseTime")
            onValueEdited: if (root.plant) root.plant.setFailureInvalidResponseTime(value)
        }
        ParameterSpinBox {
            id: typeId
            objectName: "falseFailureTimeTypeID"
            width: parent.width
            text: qsTrId("Guasto di errato Type-ID") + lang.empty()
            minimumValue: GeneralParameters.minimum("falseFailureTimeTypeID")
            maximumValue: GeneralParameters.maximum("falseFailureTimeTypeID")
            onValueEdited: if (root.plant) root.plant.setFalseFailureTimeTypeID(value)
        }
        ParameterSpinBox {
            id: openCircuits
            objectName: "openCircuitsFailureTime"
            width: parent.width
            text: qsTrId("Guasto di circuiti aperti") + lang.empty()
            minimumValue: GeneralParameters.minimum("openCircuitsFailureTime")
            maximumValue: GeneralParameters.maximum("openCircuitsFailureTime")
            onValueEdited: if (root.plant) root.plant.setOpenCircuitsFailureTime(value)
        }
        ParameterSpinBox {
            id: lowChamber
            objectName: "cameraLowValueTimeFailure"
            width: parent.width
            text: qsTrId("Guasto di basso valore camera") + lang.empty()
            minimumValue: GeneralParameters.minimum("cameraLowValueTimeFailure")
            maximumValue: GeneralParameters.maximum("cameraLowValueTimeFailure")
            onValueEdited: if (root.plant) root.plant.setCameraLowValueTimeFailure(value)
        }
        ParameterSpinBox {
            id: maintenance
            objectName: "faultMaintenanceTime"
            width: parent.width
            text: qsTrId("Guasto di manutenzione") + lang.empty()
            minimumValue: GeneralParameters.minimum("faultMaintenanceTime")
            maximumValue: GeneralParameters.maximum("faultMaintenanceTime")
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
            minimumValue: GeneralParameters.minimum("sirenSoundType")
            maximumValue: config.sirenMaxType
            onValueEdited: if (root.plant) root.plant.setSirenSoundType(value)
        }
        ParameterSpinBox {
            id: evacTone
            objectName: "evacSoundType"
            width: parent.width
            text: qsTrId("Tipo suono sirene evacuazione") + lang.empty()
            minimumValue: GeneralParameters.minimum("evacSoundType")
            maximumValue: config.sirenMaxType
            onValueEdited: if (root.plant) root.plant.setEvacSoundType(value)
        }
        ParameterSpinBox {
            id: sirenVolume
            objectName: "sirenVolume"
            width: parent.width
            text: qsTrId("Volume Sirene") + lang.empty()
            minimumValue: GeneralParameters.minimum("sirenVolume")
            maximumValue: config.sirenMaxVolume
            onValueEdited: if (root.plant) root.plant.setSirenVolume(value)
        }
        ParameterSpinBox {
            id: evacVolume
            objectName: "evacSoundVolume"
            width: parent.width
            text: qsTrId("Volume Sirene Evacuazione") + lang.empty()
            minimumValue: GeneralParameters.minimum("evacSoundVolume")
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

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
