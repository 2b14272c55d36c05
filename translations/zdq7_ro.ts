<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Erori la citirea fișierului</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>Versiune de fișier neacceptată</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>Fișier ZD vechi încărcat. Se recomandă verificarea rezultatului importului.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>Fișierul nu a fost găsit</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Valoare prea mare</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Indice de buclă prea mare</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Adresă de punct prea mare</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Indice de grup prea mare</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valoare de timp prea mare</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Lună nevalidă </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valoare de timp prea mare</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>Ora de început este după ora de sfârșit</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Indice de zonă prea mare</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Valoare de ton nevalidă</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Valoare de zonă nevalidă </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Indice de grup nevalid</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Indice de grup nevalid</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Indice de grup nevalid</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Indice de grup nevalid</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Modul de ieșire nevalid</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Modul de ieșire nevalid</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Adresă de punct nevalidă</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>Prea multe paranteze imbricate</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Comandă duplicată</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>Timp de întârziere prea mare în operatorul DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Număr de buclă nevalid </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>Operator 'G' neașteptat</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>Operator 'L' neașteptat </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>Operator 'M' neașteptat</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>Operator 'D' neașteptat</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>Adresă de modul nevalidă</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Adresă de detector nevalidă</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Eroare generică</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Eroare de operator</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Eroare de trunchiere</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM nu este singurul operator din cauză-efect</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: oră de început nevalidă</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: ora de sfârșit nu a fost găsită</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: oră de început sau de sfârșit fără 'minute'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: valoare nevalidă a orei de sfârșit</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: valoare nevalidă a orelor</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: separator de dată nevalid</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: valoare nevalidă a lunii</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: valoare nevalidă a zilei</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: valoare nevalidă a anului</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: dată nevalidă</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>Prea mulți operanzi</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Adresă de buclă nevalidă</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: separator incorect</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Expresie DEL sau SDEL incompletă</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Expresie TIM incompletă</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL nu este singurul operator din cauză-efect</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL nu este singurul operator din cauză-efect</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Adresă de centrală nevalidă</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Operator 'C' neașteptat</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Număr de zonă nevalid</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Operator 'Z' neașteptat</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE nu este singurul operator din cauză-efect</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Număr de zonă nevalid în TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: valoare în afara intervalului</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Valoare de volum nevalidă</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>Operandul SYS nu este permis</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS nu este singurul operator din cauză-efect</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>Comenzile DEL, SDEL: întârzierea nu a fost găsită</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>Formula nu este încheiată corect</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Operatorul nu a fost găsit</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Adresă de detector nevalidă</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Adresă de detector nevalidă</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Subadresă nevalidă</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>Detectorul asociat este deja folosit </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>Filtru duplicat</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>Filtru fără efect</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>Eroare generică</translation>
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
        <translation>Numele fișierului CSV</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Data creării</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Zi/Noapte</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Prealarmă</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Corelare</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Detectoare</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Filtru nedefinit</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>Defecte de sistem</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>Dezactivări de sistem</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Alarme de zonă</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Defecte de zonă</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Alarme și defecte de zonă</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Dezactivări de zonă </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Zonă în test</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Alarme detectoare</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Defecte detectoare</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Alarme și defecte detectoare</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Dezactivări detectoare</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Alarme module</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Defecte module</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Alarme și defecte module</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Dezactivări module</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>Întunecat</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Luminos</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>Pornit</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Alegerea mărcii echipamentelor</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>Tip de filtru</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>Ținta filtrului</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Panou sinoptic</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Grup de sensibilitate scăzută</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>Grup de sensibilitate ridicată</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Tip de grup</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Dublă confirmare</translation>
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
        <translation>Invers</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>Nedefinit</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>Prezent</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>Tip de buclă</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Deschisă</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Închisă</translation>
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
        <translation>Modul</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>Urmărire</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>Clipire</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Nivel de alarmă</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Sensibilitate scăzută</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Sensibilitate normală</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>Sensibilitate ridicată</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>Formulă cauză-efect</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Zonă</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Radio Omni</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>Intrare rapidă 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>Intrare rapidă 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>Logica intrărilor rapide</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Intrare/ieșire</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>Fișier nou</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Deschide fișier</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Fișiere deschise recent</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Golește lista fișierelor recente</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>Salvează ca...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>Export PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>Export CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Compilează pentru centrală</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Opțiuni</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Alege limba</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Temă de culori</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Deschide fișier</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>Fișier nou</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Salvează fișierul curent</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>Export PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>Export CSV</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>Compilează</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>Verifică erorile de programare</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>Detector</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>Centrală</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>Buclă</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Introduceți numărul grupului</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Elementul nu a fost găsit</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Versiunea datelor centralei</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>Toate drepturile rezervate.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Fișier nou de instalație</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Diodă</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Rezistor</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Dezactivare</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Defect</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Evacuare</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Alarmă</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Prealarmă</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Sirenă</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Impară</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>Pară</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 Parțial</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>Această comandă poate șterge unele date ale instalației.
Doriți să schimbați tipul instalației</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Schimbarea protocolului buclei</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>Această operație va șterge toate punctele de pe buclă.
Doriți să continuați</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>S-a atins numărul maxim de bucle pentru tipul de instalație activ</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>Numărul maxim de bucle programabile pentru tipul de instalație activ este </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Numărul grupului</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>Prea multe echipamente pe placa de buclă</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Numărul maxim de echipamente pe o placă de buclă</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>Prea multe echipamente de intrare pe placa de buclă</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Numărul maxim de echipamente de intrare pe o placă de buclă</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>Prea multe echipamente ZEFA pe această buclă</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>Acest tip de buclă acceptă puține echipamente ZEFA</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>Prea multe echipamente în zonă</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Numărul maxim de echipamente într-o zonă</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>echipamente nelipite: adresele necesare depășesc capătul buclei</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>Adresele necesare acestui tip de echipament nu sunt libere</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>Păstrează setările tipului vechi</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Neatribuit unei zone</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>O placă de buclă</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>Două plăci de buclă</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Trei plăci de buclă</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Patru plăci de buclă</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Centrală independentă</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Rețea extinsă de centrale </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD filtrabil</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD filtrabil</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>VT-LCD7 filtrabil</translation>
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
        <translation>Silențiere automată</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Silențiere automată activată</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Silențiere automată dezactivată</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Avertizare de derivă activată</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Avertizare de derivă dezactivată</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Timp de blocare a silențierii</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Silențiere automată</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Timp de silențiere automată</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Defect valoare scăzută a camerei</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Număr de bucle</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Centrale</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Verificarea detectoarelor</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Timp de verificare a detectoarelor</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Ton de evacuare</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Volum de evacuare</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Defect răspuns nevalid</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Întârziere defect rețea</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Defect Type-ID nevalid</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Defect de întreținere</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Clipire activată</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Grupuri</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Defect circuit deschis</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>Parametrii generali ai instalației</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Imprimantă</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Viteză (baud)</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Paritate</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>Repetor magistrală CAN</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Verificarea numărului de serie</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>Adresă SIB</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Mască de rețea</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>Adresă RS-485</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Timp de întârziere a sirenelor</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Activare imediată a sirenelor</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Sincronizarea sirenelor</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Tonul sirenelor</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Volumul sirenelor</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Adresa centralei</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Indicele buclei</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Adresa modulului</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Subadresă</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Compensarea derivei</translation>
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
        <translation>Clipire activată</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Clipire dezactivată</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>Mod NONA</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Limita dintre grupurile directe și inverse</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Bucle</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Detectoare</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Nivel de prealarmă</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Releu de alarmă supravegheat</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>Releu de funcție utilizator 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>Releu de funcție utilizator 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>Releu utilizator 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>Releu utilizator 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Activarea sirenelor la N alarme în zonă=activată</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Sirenă</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Tipărire și arhivare activate</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Tipărire și arhivare dezactivate</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Silențierea sirenelor</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Verificarea detectoarelor activată</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Verificarea detectoarelor dezactivată</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Test de zonă (walk test)</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Silențiere</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Ieșire de alarmă</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>Activează SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>Configurare SIB</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Configurare gateway</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Rețea</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>Configurare RS-485</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Verificarea numărului de serie activată</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Verificarea numărului de serie dezactivată</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Detectoare</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>Dezactivează SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Faza sirenelor activată</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Faza sirenelor dezactivată</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Timp de întârziere a sirenelor</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Defecte</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Defect valoare scăzută a camerei</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Defect circuit deschis</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Defect Type-ID greșit</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Defect de întreținere</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Defect răspuns nevalid</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Adresa centralei</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Introduceți descrierea</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Activarea imediată a sirenelor dezactivată</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Activarea imediată a sirenelor activată</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Modul de ieșire nevalid</translation>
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
        <translation>Mască de rețea</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>Nu există module de ieșire disponibile pentru testul de zonă</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>Neinstalat</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Parametri speciali</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Fiabilitatea buclelor</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Parametri locali</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>Descrierea instalației</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Releu</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Parametrii imprimantei</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Alimentare de la rețea</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Activarea sirenelor la N alarme în zonă dezactivată</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Sirene</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Imprimantă activată</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Imprimantă dezactivată</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>Supraveghere</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Temporizări</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Timp de blocare a silențierii</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Timp de silențiere automată</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Tonul sirenelor</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Tonul sirenelor de evacuare</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Modul de alertă alimentare absent</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Modul de alertă alimentare prezent</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Verificarea detectoarelor</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Volumul sirenelor</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Volumul sirenelor de evacuare</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Confirmarea parolei</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>Parolă nouă</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Parola actuală</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Viteză (baud)</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Paritate</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>Parolă de nivel 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>Parolă de nivel 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>Parolă de nivel 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>Topologia instalației</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>Parametrii generali ai instalației</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Parole</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Opțiunile zonelor</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Opțiunile grupurilor</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>Repetoare magistrală CAN</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Configurarea centralei</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Panou de configurare</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Configurarea buclei </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Detectoare</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Alegeți ieșirea pentru testul de zonă</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Alegeți un echipament</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Alegeți o ieșire</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Selectați un fișier</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Selectați fișierul .BIN de importat</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>Filtru de fișiere</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>Fișier .BIN din centrală</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Raportul instalației</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Salvează ca...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Selectați un dosar pentru salvarea fișierelor</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>Crearea fișierelor CSV</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>Fișierele CSV au fost create corect</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>Doriți să deschideți dosarul</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>Crearea fișierului PDF</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>Fișierul PDF a fost creat</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>Scrierea fișierului a eșuat</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>Eroare la scrierea fișierului</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>Crearea fișierului .BIN de configurare a centralei</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>Există echipamente neatribuite unei zone.
Doriți să continuați</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>Formulele cu erori sunt scrise goale și centrala nu le va executa: %1.
Doriți să continuați</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>și încă %1</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>Fișierul există deja. Doriți să îl suprascrieți</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>Dosarul nu poate fi deschis</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Date modificate</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>Doriți să salvați</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Adresa centralei</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>Stare</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Test de zonă</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Alertă de derivă</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Tipărire/Arhivare</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Spațiu </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Șterge expresia</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Închide editorul</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>Nedefinit</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Grupuri directe</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Grupuri inverse</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Dublă confirmare</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Deschide editorul</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>Adresele repetoarelor de magistrală CAN</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>Stare</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Descrierea repetorului</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>Grup de sensibilitate ridicată activat</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>Grup de sensibilitate ridicată dezactivat</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Grup de sensibilitate scăzută activat</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Grup de sensibilitate scăzută dezactivat</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Eroare generică</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Eroare generică</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Descrierea zonei</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Sensibilitate zi/noapte</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Prealarmă</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Prealarmă activată</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Prealarmă dezactivată</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Detectoare</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>Centrală</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>Buclă</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Detectoare</translation>
    </message>
    <message id="Moduli">
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message id="Tipo">
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message id="Area">
        <source>Zone</source>
        <translation>Zonă</translation>
    </message>
    <message id="ApriCBEEditor">
        <source>Open the CBE editor</source>
        <translation>Deschide editorul cauză-efect</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Clipire</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Sensibilitate scăzută</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Logica intrărilor rapide</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Setează bucla ca închisă</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Setează bucla ca deschisă</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Setează protocolul buclei la ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Setează protocolul buclei la Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Afișează toate adresele</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Afișează doar adresele folosite</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Afișează toate punctele</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Afișează doar punctele cu erori</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Alegerea țintei</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>S-a atins numărul maxim de filtre</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>S-a atins numărul maxim de repetoare LCD filtrate și nefiltrate.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>Centrala păstrează doar repetoarele LCD de la 1 la 16: repetoarele de la 17 la 32 nu pot fi activate.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>Configurația centralei nu păstrează tipul repetorului și zona de început: centrala și fișierul instalației primesc un repetor simplu.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>Zona de început %1 coborâtă la %2: un panou sinoptic arată 80 de zone, iar instalația are %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>Zona de început %1 refuzată: instalația are zonele de la 1 la %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>„%1” nu denumește o singură zonă: tastați un număr de zonă de la 1 la %2 (0 pentru niciuna) sau numele unei zone.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>„%1” nu este o valoare a acestui câmp: tastați un număr întreg de la %2 la %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>„%1” nu este în listă: alegeți o intrare, sau tastați numărul ei de la 0 la %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>Valoarea tastată a fost salvată și ceea ce se afla sub indicator s-a schimbat: apăsarea nu a fost executată. Apăsați din nou.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>Indisponibil pentru centralele din familia VT.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>Sigur doriți să eliminați un element care nu este gol</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>Nicio instalație deschisă. Creați un fișier nou de instalație sau deschideți unul existent.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Panouri de semnalizare</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>nu este un fișier de instalație</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>deteriorat (incomplet sau corupt)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>deteriorat (sumă de control)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>creat pentru alt model de centrală</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>versiunea fișierului nu este acceptată</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>deteriorat (configurație nevalidă)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>disc plin</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>fișier prea mare pentru disc</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>permisiune refuzată</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>disc doar pentru citire</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>este un dosar</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>dosarul nu există</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>nu poate fi citit: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>nu poate fi scris: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Deschisă</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Închisă</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Detectoare active</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Module active</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Nivel de alertă</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>Intrare rapidă 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>Intrare rapidă 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>Lipire specială</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Adaugă adresa</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Adresa înaintea descrierii</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>Formulă cauză-efect</translation>
    </message>
    <message id="copyArea">
        <source>Zone</source>
        <translation>Zonă</translation>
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
        <translation>Adaugă filtru</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Elimină filtru</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Pagină zone</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>Ecran LCD</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>nu este un fișier de instalație: numele trebuie să se termine cu %1 (instalație) sau .bin (imaginea centralei)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>Nicio eroare de programare</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Erori de programare găsite: %1. Este afișată prima.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 nu este permis în acest punct al formulei.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>Formula nu este completă: nu poate fi încă salvată.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>Scrise în dosarul %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>Fișierele CSV au fost scrise în dosarul %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>Sigur doriți să eliminați datele a %1 rânduri</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>Formula nu este validă pentru grupurile %1: nu a fost atribuită niciunui grup.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>Copiază rândul %1</translation>
    </message>
</context>
</TS>
