<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Hiba a fájl olvasásakor</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>A fájl verziója nem támogatott</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>Régi ZD fájl betöltve. Ajánlott ellenőrizni az importálás eredményét.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Túl nagy érték</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Túl nagy hurokszám</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Túl nagy pontcím</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Túl nagy csoportszám</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Túl nagy időérték</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Érvénytelen hónap </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Túl nagy időérték</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>A kezdési idő későbbi a befejezési időnél</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Túl nagy zónaszám</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Érvénytelen hangérték</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Érvénytelen zónaérték </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Érvénytelen csoportszám</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Érvénytelen csoportszám</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Érvénytelen csoportszám</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Érvénytelen csoportszám</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Érvénytelen kimeneti modul</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Érvénytelen kimeneti modul</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Érvénytelen pontcím</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>Túl sok egymásba ágyazott zárójel</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Ismétlődő parancs</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>Túl nagy késleltetés a DEL operátorban</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Érvénytelen hurokszám </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>Váratlan 'G' operátor</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>Váratlan 'L' operátor </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>Váratlan 'M' operátor</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>Váratlan 'D' operátor</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>Érvénytelen modulcím</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Érvénytelen érzékelőcím</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Általános hiba</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Operátorhiba</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Csonkolási hiba</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>A TIM nem az egyetlen operátor az ok-okozati kifejezésben</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: érvénytelen kezdési idő</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: a befejezési idő nem található</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: kezdési vagy befejezési idő 'perc' nélkül</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: érvénytelen befejezési idő</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: érvénytelen óraérték</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: érvénytelen dátumelválasztó</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: érvénytelen hónap</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: érvénytelen nap</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: érvénytelen év</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: érvénytelen dátum</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>Túl sok operandus</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Érvénytelen hurokcím</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: hibás elválasztó</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Hiányos DEL vagy SDEL kifejezés</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Hiányos TIM kifejezés</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>A DEL nem az egyetlen operátor az ok-okozati kifejezésben</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>Az SDEL nem az egyetlen operátor az ok-okozati kifejezésben</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Érvénytelen központcím</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Váratlan 'C' operátor</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Érvénytelen zónaszám</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Váratlan 'Z' operátor</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>A TONE nem az egyetlen operátor az ok-okozati kifejezésben</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Érvénytelen zónaszám a TONE-ban</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: az érték a tartományon kívül esik</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Érvénytelen hangerő</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>A SYS operandus nem megengedett</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>A DIS nem az egyetlen operátor az ok-okozati kifejezésben</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>DEL, SDEL parancs: a késleltetés nem található</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>A képlet nincs helyesen lezárva</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Az operátor nem található</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Érvénytelen érzékelőcím</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Érvénytelen érzékelőcím</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Érvénytelen alcím</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>A társított érzékelő már foglalt </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>Ismétlődő szűrő</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>Hatástalan szűrő</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>Általános hiba</translation>
    </message>
    <message id="Sandeval">
        <source>Sandeval</source>
        <translation>Sandeval</translation>
    </message>
    <message id="OrliMar">
        <source>OrliMar</source>
        <translation>OrliMar</translation>
    </message>
    <message id="Vennick">
        <source>Vennick</source>
        <translation>Vennick</translation>
    </message>
    <message id="Tamberline">
        <source>Tamberline</source>
        <translation>Tamberline</translation>
    </message>
    <message id="Apollo">
        <source>Apollo</source>
        <translation>Apollo</translation>
    </message>
    <message id="CSV_FILENAME">
        <source>CSV File Name</source>
        <translation>CSV-fájl neve</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Létrehozás dátuma</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Sorszám</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Nappal/Éjszaka</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Előjelzés</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Korreláció</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Érzékelők</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Modulok</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Nem meghatározott szűrő</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>Rendszerhibák</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>Rendszerkiiktatások</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Zónariasztások</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Zónahibák</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Zónariasztások és -hibák</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Zónakiiktatások </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Zóna tesztben</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Érzékelőriasztások</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Érzékelőhibák</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Érzékelőriasztások és -hibák</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Érzékelőkiiktatások</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Modulriasztások</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Modulhibák</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Modulriasztások és -hibák</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Modulkiiktatások</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Eszközgyártó kiválasztása</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>Szűrő típusa</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>Szűrő célja</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Szinoptikus tabló</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Alacsony érzékenységű csoport</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>Magas érzékenységű csoport</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Csoport típusa</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Kettős jóváhagyás</translation>
    </message>
    <message id="CSV_CBE">
        <source>CBE</source>
        <translation>CBE</translation>
    </message>
    <message id="CSV_DIRECT">
        <source>Direct</source>
        <translation>Közvetlen</translation>
    </message>
    <message id="CSV_REVERSE">
        <source>Reverse</source>
        <translation>Fordított</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>Nem meghatározott</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>Jelen van</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>Hiányzik</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>Hurok típusa</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Nyitott</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Zárt</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL_ADV">
        <source>ADVANCED</source>
        <translation>ADVANCED</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL_ZEFA">
        <source>ZEFA</source>
        <translation>ZEFA</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL_APOLLO">
        <source>Apollo</source>
        <translation>Apollo</translation>
    </message>
    <message id="CSV_PT_SENSOR">
        <source>Detector</source>
        <translation>Érzékelő</translation>
    </message>
    <message id="CSV_PT_MODULE">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>Család</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>Követés</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>Villogás</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Riasztási szint</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Alacsony érzékenység</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Normál érzékenység</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>Magas érzékenység</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>Ok-okozati képlet</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Zóna</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Omni rádió</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>Gyors bemenet 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>Gyors bemenet 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>Gyors bemenetek logikája</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Bemenet/kimenet</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>Új fájl</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Legutóbb megnyitott fájlok</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Legutóbbi fájlok listájának törlése</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>Mentés másként...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>Exportálás PDF-be</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Fordítás a központ számára</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Színtéma</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>Új fájl</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Aktuális fájl mentése</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>Exportálás PDF-be</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>Fordítás</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>Programozási hibák ellenőrzése</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>Zónák</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>Érzékelő</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>Központ</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>Hurok</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Adja meg a csoportszámot</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Az elem nem található</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Központi adatok verziója</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>Minden jog fenntartva.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Új rendszerfájl</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Dióda</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Ellenállás</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Kiiktatás</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Hiba</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Kiürítés</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Tűzriasztás</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Előjelzés</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Hangjelző</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Páratlan</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>Páros</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 Részleges</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>Ez a parancs törölhet egyes rendszeradatokat.
Megváltoztatja a rendszer típusát</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Hurokprotokoll módosítása</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>Ez a művelet a hurok összes pontját törli.
Folytatja</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>Elérte az aktív rendszertípus hurkainak legnagyobb számát</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>Az aktív rendszertípusnál programozható hurkok legnagyobb száma: </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Csoportszám</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>Túl sok eszköz a hurokkártyán</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Egy hurokkártya legfeljebb ennyi eszközt fogad</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>Túl sok bemeneti eszköz a hurokkártyán</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Egy hurokkártya legfeljebb ennyi bemeneti eszközt fogad</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>Túl sok ZEFA-eszköz ezen a hurkon</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>Ez a huroktípus csak kevés ZEFA-eszközt fogad</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>Túl sok eszköz a zónában</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Egy zóna legfeljebb ennyi eszközt fogad</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>eszköz nem lett beillesztve: a szükséges címek túlnyúlnak a hurkon</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>Az eszköztípushoz szükséges címek nem szabadok</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>A régi típus beállításainak megtartása</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Zónához nincs rendelve</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>Egy hurokkártya</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>Két hurokkártya</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Három hurokkártya</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Négy hurokkártya</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Önálló központ</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Bővített központhálózat </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>Szűrhető KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>Szűrhető KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>Szűrhető VT-LCD7</translation>
    </message>
    <message id="VIEWER">
        <source>KR-LCD</source>
        <translation>KR-LCD</translation>
    </message>
    <message id="VIEWERKR">
        <source>KR-LCD</source>
        <translation>KR-LCD</translation>
    </message>
    <message id="Auto-Tacitazione">
        <source>Auto-silence</source>
        <translation>Automatikus némítás</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Automatikus némítás engedélyezve</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Automatikus némítás letiltva</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Eltolódási figyelmeztetés engedélyezve</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Eltolódási figyelmeztetés letiltva</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Némítás tiltási ideje</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Zónák</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Automatikus némítás</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Automatikus némítás ideje</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Alacsony kamraérték hiba</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Hurkok száma</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Központok</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Érzékelők ellenőrzése</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Érzékelők ellenőrzési ideje</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Kiürítési hang</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Kiürítési hangerő</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Érvénytelen válasz hiba</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Hálózati hiba késleltetése</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Érvénytelen Type-ID hiba</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Karbantartási hiba</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Villogás engedélyezve</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Csoportok</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Szakadás hiba</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>A rendszer általános paraméterei</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Átviteli sebesség</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Paritás</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>CAN-busz ismétlő</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Sorozatszám ellenőrzése</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>SIB-cím</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Hálózati maszk</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>RS-485-cím</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Hangjelzők késleltetése</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Hangjelzők azonnali indítása</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Hangjelzők szinkronizálása</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Hangjelzők hangja</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Hangjelzők hangereje</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Központ címe</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Hurokszám</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Modulcím</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Alcím</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Eltolódás-kompenzáció</translation>
    </message>
    <message id="FastAnd">
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message id="FastOr">
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message id="LampeggioAbilitato">
        <source>Blink Enabled</source>
        <translation>Villogás engedélyezve</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Villogás letiltva</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>NONA üzemmód</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Határ a közvetlen és a fordított csoportok között</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Hurkok</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Modulok</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Érzékelők</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Előjelzési szint</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Felügyelt riasztási relé</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>1. felhasználói funkciórelé</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>2. felhasználói funkciórelé</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>1. felhasználói relé</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>2. felhasználói relé</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Hangjelzők indítása N riasztásnál a zónában=engedélyezve</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Sziréna</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Nyomtatás és tárolás engedélyezve</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Nyomtatás és tárolás letiltva</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Hangjelzők némítása</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Érzékelők ellenőrzése engedélyezve</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Érzékelők ellenőrzése letiltva</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Zóna bejárási teszt</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Némítás</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Riasztási kimenet</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>SIB engedélyezése</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>SIB beállítása</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Átjáró beállítása</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>RS-485 beállítása</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Sorozatszám ellenőrzése engedélyezve</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Sorozatszám ellenőrzése letiltva</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Érzékelők</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>SIB letiltása</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Hangjelzők fázisa engedélyezve</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Hangjelzők fázisa letiltva</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Hangjelzők késleltetése</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Hibák</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Alacsony kamraérték hiba</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Szakadás hiba</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Hibás Type-ID hiba</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Karbantartási hiba</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Érvénytelen válasz hiba</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Központ címe</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Adja meg a leírást</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Hangjelzők azonnali indítása letiltva</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Hangjelzők azonnali indítása engedélyezve</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Érvénytelen kimeneti modul</translation>
    </message>
    <message id="ModBusRTU">
        <source>Modbus RTU</source>
        <translation>Modbus RTU</translation>
    </message>
    <message id="ModBusTCP">
        <source>Modbus TCP</source>
        <translation>Modbus TCP</translation>
    </message>
    <message id="NetMask">
        <source>Netmask</source>
        <translation>Hálózati maszk</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>Nincs használható kimeneti modul a bejárási teszthez</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>Nincs telepítve</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Különleges paraméterek</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Hurkok megbízhatósága</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Helyi paraméterek</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>Rendszer leírása</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Nyomtató paraméterei</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Hálózati tápellátás</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Hangjelzők indítása N riasztásnál a zónában letiltva</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Hangjelzők</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Nyomtató engedélyezve</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Nyomtató letiltva</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>Felügyelet</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Időzítések</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Némítás tiltási ideje</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Automatikus némítás ideje</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Hangjelzők hangja</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Kiürítési hangjelzők hangja</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Tápfigyelő modul hiányzik</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Tápfigyelő modul jelen van</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Érzékelők ellenőrzése</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Hangjelzők hangereje</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Kiürítési hangjelzők hangereje</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Jelszó megerősítése</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>Új jelszó</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Jelenlegi jelszó</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Átviteli sebesség</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Paritás</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>2. szintű jelszó</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>3. szintű jelszó</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>3A szintű jelszó</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>Rendszertopológia</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>A rendszer általános paraméterei</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Jelszavak</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Zónabeállítások</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Csoportbeállítások</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>CAN-busz ismétlők</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Központ beállítása</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Beállítópanel</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Hurok beállítása </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Érzékelők</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Modulok</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Válassza ki a bejárási teszt kimenetét</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Válasszon eszközt</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Válasszon kimenetet</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Válasszon fájlt</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Válassza ki az importálandó .BIN fájlt</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>Fájlszűrő</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>.BIN fájl a központból</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Rendszerjelentés</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Mentés másként...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Válasszon mappát a fájlok mentéséhez</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>CSV-fájlok létrehozása</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>A CSV-fájlok létrejöttek</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>Megnyitja a mappát</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>PDF-fájl létrehozása</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>A PDF-fájl létrejött</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>A fájl írása nem sikerült</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>Fájlírási hiba</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>A központ beállításait tartalmazó .BIN fájl létrehozása</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>Vannak zónához nem rendelt eszközök.
Folytatja</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>A hibás képletek üresen íródnak ki, a központ nem hajtja végre őket: %1.
Folytatja</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>és még %1</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>A fájl már létezik. Felülírja</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>A mappa nem nyitható meg</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Módosított adatok</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>Menti a módosításokat</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Központ címe</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Bejárási teszt</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Eltolódási riasztás</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Nyomtatás/Tárolás</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Szóköz </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Bevitel</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Kifejezés törlése</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Szerkesztő bezárása</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>Nem meghatározott</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Közvetlen csoportok</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Fordított csoportok</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Kettős jóváhagyás</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Szerkesztő megnyitása</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>CAN-busz ismétlők címei</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Ismétlő leírása</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>Magas érzékenységű csoport engedélyezve</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>Magas érzékenységű csoport letiltva</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Alacsony érzékenységű csoport engedélyezve</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Alacsony érzékenységű csoport letiltva</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Általános hiba</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Általános hiba</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Zónák</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Zóna leírása</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Nappali/éjszakai érzékenység</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Előjelzés</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Előjelzés engedélyezve</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Előjelzés letiltva</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Érzékelők</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>Modulok</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>Központ</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>Hurok</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Érzékelők</translation>
    </message>
    <message id="Moduli">
        <source>Modules</source>
        <translation>Modulok</translation>
    </message>
    <message id="Tipo">
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message id="Area">
        <source>Zone</source>
        <translation>Zóna</translation>
    </message>
    <message id="ApriCBEEditor">
        <source>Open the CBE editor</source>
        <translation>Ok-okozati szerkesztő megnyitása</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Villogás</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Alacsony érzékenység</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Gyors bemenetek logikája</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Hurok beállítása zártra</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Hurok beállítása nyitottra</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Hurokprotokoll beállítása ZEFA-ra</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Hurokprotokoll beállítása Advanced-re</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Minden cím megjelenítése</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Csak a használt címek megjelenítése</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Minden pont megjelenítése</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Csak a hibás pontok megjelenítése</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Cél kiválasztása</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>Elérte a szűrők legnagyobb számát</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>Elérte a szűrt és szűretlen LCD-ismétlők legnagyobb számát.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>A központ csak az 1–16. LCD-ismétlőt tárolja: a 17–32. ismétlő nem engedélyezhető.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>A központ konfigurációja nem tárolja az ismétlő típusát és a kezdő zónát: a központ és a rendszerfájl egyszerű ismétlőt kap.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>A kezdőzóna (%1) helyett %2: a szinoptikus tabló 80 zónát mutat, a rendszerben %3 zóna van.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>A kezdőzóna (%1) elutasítva: a rendszer zónái: 1 – %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>A(z) „%1” nem egyetlen zónát jelöl: írjon be egy zónaszámot 1 és %2 között (0: nincs zóna), vagy egy zóna nevét.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>A(z) „%1” nem érvényes érték ebben a mezőben: írjon be egy egész számot %2 és %3 között.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>„%1” nem szerepel a listában: válasszon egy elemet, vagy írja be a számát 0 és %2 között.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>A beírt érték mentve, és a mutató alatt lévő elem megváltozott: a kattintás nem lett végrehajtva. Kattintson újra.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>A VT családba tartozó központoknál nem érhető el.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>Biztosan eltávolít egy nem üres elemet</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>Nincs megnyitott rendszer. Hozzon létre új rendszerfájlt, vagy nyisson meg egy meglévőt.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Kijelzőpanelek</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>nem létesítményfájl</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>sérült (hiányos vagy hibás)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>sérült (ellenőrzőösszeg)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>másik központtípushoz készült</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>a fájl verziója nem támogatott</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>sérült (érvénytelen konfiguráció)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>a lemez megtelt</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>a fájl túl nagy a lemezhez</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>hozzáférés megtagadva</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>csak olvasható lemez</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>ez egy mappa</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>a mappa nem létezik</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>nem olvasható: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>nem írható: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Nyitott</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Zárt</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Aktív érzékelők</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Aktív modulok</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Riasztási szint</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>Gyors bemenet 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>Gyors bemenet 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>Irányított beillesztés</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Cím hozzáadása</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Cím a leírás előtt</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>Ok-okozati képlet</translation>
    </message>
    <message id="copyArea">
        <source>Zone</source>
        <translation>Zóna</translation>
    </message>
    <message id="Advanced">
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message id="Zefa">
        <source>Zefa</source>
        <translation>Zefa</translation>
    </message>
    <message id="ADD_ANNUNCIATOR_FILTER">
        <source>Add filter</source>
        <translation>Szűrő hozzáadása</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Szűrő eltávolítása</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Zónaoldal</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>LCD-kijelző</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>nem létesítményfájl: a név végének %1 (létesítmény) vagy .bin (központ képfájl) kell lennie</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>Nincs programozási hiba</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Talált programozási hibák: %1. Az első látható.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 nem megengedett a képlet ezen pontján.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>A képlet nem teljes: még nem menthető.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>A(z) %1 mappába írva:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>A CSV-fájlok a(z) %1 mappába írva</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>Biztosan törli %1 sor adatait</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>A képlet nem érvényes a(z) %1 csoportokra: egyik csoport sem kapta meg.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>%1. sor másolása</translation>
    </message>
</context>
</TS>
