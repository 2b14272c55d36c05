<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Errors in reading the file</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>File version unsupported</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>ZD legacy file loaded.It is recommended to check the import result.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Value too large</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Loop index too large</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Point Address too large</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Group index too large</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Time value too large</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Invalid month </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Time value too large</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>Starting time greater than ending time</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Zone index too large</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Invalid tone value</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Zone value invalid </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Invalid group index</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Invalid group index</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Invalid group index</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Invalid group index</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Invalid output module</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Invalid output module</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Invalid point address</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>Bracket overflow</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Duplicated command</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>Delay time too large in DEL operator</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Invalid loop number </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>Unexpected 'G' operator</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>Unexpected 'L' operator </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>Unexpected 'M' operator</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>Unespected 'D' operator</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>Invalid Module address</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Invalid Detector address</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Generic error</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Operator Error</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Truncation error</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM is not the only operator in the cbe</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: invalid start time</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: Stop Time not found</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: Start Time or Stop Time without 'minutes'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: invalid Stop Time value</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: invalid hours value</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: invalid date separator</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: invalid month value</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: invalid day value</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: invalid year value</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: invalid date</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>Too many operands</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Invalid loop address</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL incorrect separator</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Expression DEL or SDEL not complete</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Expression TIM not complete</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL is not the only operator in the CBE</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL is not the only operator in the CBE</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Invalid CPU address</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Unexpected 'C' operator</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Invalid Zone Number</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Unexpected 'Z' operator</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE is not the only operator in the CBE</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Ivalid Zone number in TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: Value out of range</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Invalid Volume value</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>SYS operand not allowed</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS is not the only operator in the CBE</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>DEL, SDEL commands: delay not found</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>Formula not terminated correctly</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Operator not found</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Invalid detector address</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Invalid detector address</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Invalid sub-Address</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>Associated Detector already used </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>Duplicated filter</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>Irrelevant filter</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>Generic Error</translation>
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
        <translation>CSV File Name</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Creation date</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Day/Night</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Pre-alarm</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Correlation</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Detectors</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Undefined filter</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>System Faults</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>System Disablements</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Zone Alarms</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Zone Faults</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Zone Alarm &amp; Faults</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Zone Disablements </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Zone in test</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Detector Alarms</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Detector Faults</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Detector Alarm &amp; Faults</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Detector Disablements</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Module Alarms</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Module Faults</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Module Alarm &amp; Faults</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Module Disablements</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Device Brand Chooser</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>Filter type</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>Filter target</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Mimic panel</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Low sensitivity group</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>High sensitivity group</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Group type</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Double consent</translation>
    </message>
    <message id="CSV_CBE">
        <source>CBE</source>
        <translation>CBE</translation>
    </message>
    <message id="CSV_DIRECT">
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message id="CSV_REVERSE">
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>Present</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>Loop type</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL">
        <source>Protocol</source>
        <translation>Protocol</translation>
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
        <translation>Detector</translation>
    </message>
    <message id="CSV_PT_MODULE">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>Family</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>Tracking</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>Flashing</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Alarm level</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Low sensitivity</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Normal sensitivity</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>High sensitivity</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>CBE formula</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Omni radio</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>Fast input 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>Fast input 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>Fast input logic</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Input/output</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Recentrly Opened Files</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Clear recent File List</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>PDF Export</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>CSV Export</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Compile for Panel</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Colour Theme</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>&amp;About</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Save current File</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>PDF Export</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>CSV Export</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>Compile</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>Check programming errors</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>Detector</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Enter Group Number</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Item not found</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Panel data version</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>New System File</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Resistor</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Disablement</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Fault</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Evacuation</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Pre-Alarm</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Sounder</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 Partial</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>This command could remove some plant data.
Do you want to change plant type</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Change loop protocol</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>This operation will remove any points on the line.
Do you want to continue</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>It has reached the maximum loop limit for the active plant type</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>The maximum number of programmable lines for the type of active system is </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Group Number</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>Too many devices on the loop interface board</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Devices a loop interface board takes at most</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>Too many input devices on the loop interface board</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Input devices a loop interface board takes at most</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>Too many ZEFA devices on this loop</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>This loop type takes only a few ZEFA devices</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>Too many devices in the zone</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Devices a zone takes at most</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>devices were not pasted: the addresses they need are beyond the loop</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>The addresses this device type needs are not free</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>Keep the settings of the old type</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>Do not show message again</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Unassigned to Zone</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>Single Lib</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>Two Libs</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Three Libs</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Four Libs</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Stand-alone Panel</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Extended Panel Network </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>Filterable KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>Filterable KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>Filterable VT-LCD7</translation>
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
        <translation>Auto-silence</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Auto-acknowledgement enabled</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Auto-acknowledgement disabled</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Drift warning enabled</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Drift warning disabled</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Silence inhibition time</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Auto-Silence</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Auto-Silence time</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Low chamber value fault</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Loops count</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Detectors check</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Detectors verification time</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Evacuation tone</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Evacuation volume</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Invalid reply fault</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Mains fault delay</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Invalid type-ID fault</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Maintenance fault</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Blink enabled</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Open circuit fault</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>Plant general parameters</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Baud Rate</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>Can Bus Repeater</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Serial number check</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>SIB Address</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Netmask</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>RS-485 Address</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Sounders delay time</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Instant sounders activation</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Sounder synchronisation</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Sounders tone</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Sounders volume</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Panel address</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Loop Index</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Module address</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Sub address</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Drift compensation</translation>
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
        <translation>Blink Enabled</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Blink Disabled</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>NONA Modality</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Limit between Direct and Reverse Groups</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Loops</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Detectors</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Pre-alarm level</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Controlled alarm relay</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>Function relay User 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>Function relay User 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>User 1 relay</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>User 2 relay</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Sounders activation for N.Alarms in the area=enabled</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Siren</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Print and storage enabled</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Print and storage disabled</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Sounders silence</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Detectors check enabled</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Detectors check disabled</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Zone Walk Test</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Signal Silence</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Alarm output</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>Enable SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>SIB Configuration</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Gateway Configuration</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>RS-485 Configuration</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Serial number check enabled</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Serial number check disabled</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Detectors</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>Disable SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Sounders phase enabled</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Sounders phase disabled</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Sounders Delay Time</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Faults</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Low chamber value fault</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Open circuit fault</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Wrong Type-ID fault</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Maintenance fault</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Invalid reply fault</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Panel Address</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Insert Description</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Immediate sounders activation disabled</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Immediate sounders activation enabled</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Invalid output module</translation>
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
        <translation>Netmask</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>No output modules available to use during Walk-Test</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>Not installed</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Special Parameters</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Loop reliability</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Local Parameters</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>System Description</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Relay</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Printer parameters</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Mains Power line</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Sounders activation for N alarms in the area disabled</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Sounders</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Printer enabled</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Printer disabled</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>SuperVision</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Timings</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Signal silence inhibition time</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Auto-silence time</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Sounders tone</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Evacuation sounders tone</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Power alert module missing</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Power alert module present</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Detectors check</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Sounders volume</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Evacuation sounders volume</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Password Confirmation</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Current Password</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Baud Rate</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>Level 2 password</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>Level 3 password</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>3A level password</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>System Topology</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>System general parameters</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Passwords</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Zone Options</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Group Options</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>CAN Bus Boosters</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Panel Configuration</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Configuration panel</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Loop Configuration </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Detectors</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Choose the walk-test output</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Choose a device</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Choose an output</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Select a file</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Select the .BIN file to import</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>File filter</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>.BIN file from Panel</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Plant report</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Select a folder to save the files</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>CSV file creation</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>CSV files created correctly</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>Do you want to open the folder</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>PDF file creation</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>Pdf file created</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>File Write operation failed</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>File writing error</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>Creation .BIN file Panel Configuration</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>There are devices not assigned to a zone.
Do you want to proceed</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>File existing. Do you want to overwrite it</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>Unabe to open the folder</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Modified Data</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>Do you want to save</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Panel Address</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>State</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Walk Test</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Drift alert</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Print/Storage</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Space </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Clear the expression</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Close the editor</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Direct Groups</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Reverse Groups</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Double Consensus</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Open Editor</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>CAN Bus Booster Addresses</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>State</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Repeater description</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>High-sensitivity group enabled</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>High-sensitivity group disabled</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Low-sensitivity group enabled</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Low-sensitivity group disabled</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Generic Error</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Generic Error</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Zone description</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Day/night sensitivity</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Pre-alarm</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Pre-alarm enabled</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Pre-alarm disabled</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Detectors</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Detectors</translation>
    </message>
    <message id="Moduli">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="Tipo">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="Area">
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message id="ApriCBEEditor">
        <source>Open the CBE editor</source>
        <translation>Open the CBE editor</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Flashing</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Low sensitivity</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Fast input logic</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Set the loop to closed</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Set the loop to open</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Set the loop protocol to ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Set the loop protocol to Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Show all addresses</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Show used addresses only</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Show all points</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Show only points with errors</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Target selection</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>Maximum filter count reached</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>The maximum number of filtered and unfiltered viewers was reached.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>Starting zone %1 refused: the plant has zones 1 to %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>Not available for panels of the VT family.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>Are you sure you want to remove a non-empty item</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>No system is open. Create a new system file or open an existing one.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Annunciators</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>not a plant file</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>damaged (incomplete or corrupt)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>damaged (checksum)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>made for another panel model</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>file version not supported</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>damaged (configuration not valid)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>disk full</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>file too large for the disk</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>read-only disk</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>cannot be written: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Active detectors</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Active modules</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Alert level</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>Fast input 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>Fast input 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>Paste special</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Add the address</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Address before the description</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>CBE formula</translation>
    </message>
    <message id="copyArea">
        <source>Zone</source>
        <translation>Zone</translation>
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
        <translation>Add filter</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Remove filter</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Zone page</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>not a plant file: the name must end in %1 (plant) or .bin (panel image)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>No programming errors</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Programming errors found: %1. The first one is shown.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 is not allowed at this point of the formula.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>The formula is not complete: it cannot be stored yet.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>Written in the folder %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>CSV files written in the folder %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>Are you sure you want to remove the data of %1 rows</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>The formula is not valid for groups %1: no group was given it.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>Copy row %1</translation>
    </message>
</context>
</TS>
