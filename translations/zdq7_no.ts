<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Feil ved lesing av filen</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>Filversjonen støttes ikke</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>Eldre ZD-fil lastet inn. Det anbefales å kontrollere resultatet av importen.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>Finner ikke filen</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Verdien er for stor</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Sløyfenummeret er for stort</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Punktadressen er for stor</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Gruppenummeret er for stort</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Tidsverdien er for stor</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Ugyldig måned </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Tidsverdien er for stor</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>Starttiden er senere enn sluttiden</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Sonenummeret er for stort</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Ugyldig toneverdi</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Ugyldig soneverdi </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Ugyldig gruppenummer</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Ugyldig gruppenummer</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Ugyldig gruppenummer</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Ugyldig gruppenummer</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Ugyldig utgangsmodul</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Ugyldig utgangsmodul</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Ugyldig punktadresse</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>For mange nestede parenteser</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Duplisert kommando</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>For lang forsinkelse i operatoren DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Ugyldig sløyfenummer </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>Uventet operator 'G'</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>Uventet operator 'L' </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>Uventet operator 'M'</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>Uventet operator 'D'</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>Ugyldig moduladresse</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Ugyldig detektoradresse</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Generell feil</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Operatorfeil</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Avkortingsfeil</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM er ikke den eneste operatoren i årsak-virkning-uttrykket</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: ugyldig starttid</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: finner ikke sluttid</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: starttid eller sluttid uten 'minutter'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: ugyldig sluttid</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: ugyldig timeverdi</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: ugyldig datoskilletegn</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: ugyldig måned</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: ugyldig dag</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: ugyldig år</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: ugyldig dato</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>For mange operander</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Ugyldig sløyfeadresse</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: feil skilletegn</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Uttrykket DEL eller SDEL er ufullstendig</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Uttrykket TIM er ufullstendig</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL er ikke den eneste operatoren i årsak-virkning-uttrykket</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL er ikke den eneste operatoren i årsak-virkning-uttrykket</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Ugyldig sentraladresse</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Uventet operator 'C'</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Ugyldig sonenummer</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Uventet operator 'Z'</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE er ikke den eneste operatoren i årsak-virkning-uttrykket</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Ugyldig sonenummer i TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: verdien er utenfor området</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Ugyldig volumverdi</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>Operanden SYS er ikke tillatt</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS er ikke den eneste operatoren i årsak-virkning-uttrykket</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>Kommandoene DEL, SDEL: finner ikke forsinkelsen</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>Formelen er ikke avsluttet riktig</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Finner ikke operatoren</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Ugyldig detektoradresse</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Ugyldig detektoradresse</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Ugyldig underadresse</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>Tilknyttet detektor er allerede i bruk </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>Duplisert filter</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>Overflødig filter</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>Generell feil</translation>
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
        <translation>CSV-filnavn</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Opprettet dato</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Nummer</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Dag/Natt</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Forvarsel</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Korrelasjon</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Detektorer</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Udefinert filter</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>Systemfeil</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>Systemutkoblinger</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Sonealarmer</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Sonefeil</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Sonealarmer og -feil</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Soneutkoblinger </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Sone i test</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Detektoralarmer</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Detektorfeil</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Detektoralarmer og -feil</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Detektorutkoblinger</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Modulalarmer</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Modulfeil</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Modulalarmer og -feil</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Modulutkoblinger</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>På</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Valg av enhetsmerke</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>Enhetstype</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>Filtertype</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>Filtermål</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Mimikkpanel</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Gruppe med lav følsomhet</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>Gruppe med høy følsomhet</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Gruppetype</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Dobbel bekreftelse</translation>
    </message>
    <message id="CSV_CBE">
        <source>CBE</source>
        <translation>CBE</translation>
    </message>
    <message id="CSV_DIRECT">
        <source>Direct</source>
        <translation>Direkte</translation>
    </message>
    <message id="CSV_REVERSE">
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>Udefinert</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>Til stede</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>Mangler</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>Sløyfetype</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Åpen</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Lukket</translation>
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
        <translation>Detektor</translation>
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
        <translation>Adresse</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Enhetstype</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>Revisjon</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>Sporing</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>Blinking</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Alarmnivå</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Lav følsomhet</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Normal følsomhet</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>Høy følsomhet</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>Årsak-virkning-formel</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Sone</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Omni-radio</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>Hurtiginngang 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>Hurtiginngang 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>Logikk for hurtiginnganger</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Inngang/utgang</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>Ny fil</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Nylig åpnede filer</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Tøm listen over nylige filer</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>Lagre som...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>Eksporter til PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>Eksporter til CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Kompiler for sentralen</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Velg språk</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Fargetema</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>&amp;Om</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Åpne fil</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>Ny fil</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Lagre gjeldende fil</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>Eksporter til PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>Eksporter til CSV</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>Kompiler</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>Kontroller programmeringsfeil</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>Soner</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>Detektor</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>Sentral</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>Sløyfe</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Skriv inn gruppenummer</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Finner ikke elementet</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Versjon av sentraldata</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>Med enerett.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Ny anleggsfil</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Motstand</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Utkobling</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Feil</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Evakuering</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Brannalarm</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Forvarsel</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Sirene</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Odde</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>Like</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 Delvis</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>Denne kommandoen kan fjerne noen anleggsdata.
Vil du endre anleggstype</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Endre sløyfeprotokoll</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>Denne handlingen fjerner alle punkter på sløyfen.
Vil du fortsette</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>Maksimalt antall sløyfer for den aktive anleggstypen er nådd</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>Maksimalt antall programmerbare sløyfer for den aktive anleggstypen er </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Gruppenummer</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>For mange enheter på sløyfekortet</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Maksimalt antall enheter per sløyfekort</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>For mange inngangsenheter på sløyfekortet</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Maksimalt antall inngangsenheter per sløyfekort</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>For mange ZEFA-enheter på denne sløyfen</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>Denne sløyfetypen tar bare noen få ZEFA-enheter</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>For mange enheter i sonen</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Maksimalt antall enheter per sone</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>enheter ble ikke limt inn: adressene de trenger ligger utenfor sløyfen</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>Adressene denne enhetstypen trenger er ikke ledige</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>Behold innstillingene for den gamle typen</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>Ikke vis meldingen igjen</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Ikke tilordnet sone</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>Ett sløyfekort</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>To sløyfekort</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Tre sløyfekort</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Fire sløyfekort</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Frittstående sentral</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Utvidet sentralnettverk </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>Filtrerbar KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>Filtrerbar KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>Filtrerbar VT-LCD7</translation>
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
        <translation>Automatisk avstilling</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Automatisk avstilling aktivert</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Automatisk avstilling deaktivert</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Driftvarsel aktivert</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Driftvarsel deaktivert</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Sperretid for avstilling</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Soner</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Automatisk avstilling</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Tid for automatisk avstilling</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Feil lav kammerverdi</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Antall sløyfer</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Sentraler</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Detektorkontroll</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Verifikasjonstid for detektorer</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Evakueringstone</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Evakueringsvolum</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Feil ugyldig svar</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Forsinkelse nettfeil</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Feil ugyldig Type-ID</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Vedlikeholdsfeil</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Blinking aktivert</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Feil åpen krets</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>Generelle anleggsparametere</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Skriver</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Overføringshastighet</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>CAN-buss-repeater</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Kontroll av serienummer</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>SIB-adresse</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Nettmaske</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>RS-485-adresse</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Forsinkelse for sirener</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Umiddelbar aktivering av sirener</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Synkronisering av sirener</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Sirenetone</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Sirenevolum</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Sentraladresse</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Sløyfenummer</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Moduladresse</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Underadresse</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Driftkompensasjon</translation>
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
        <translation>Blinking aktivert</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Blinking deaktivert</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>NONA-modus</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Grense mellom direkte og omvendte grupper</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Sløyfer</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Detektorer</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Forvarselnivå</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Overvåket alarmrelé</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>Funksjonsrelé bruker 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>Funksjonsrelé bruker 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>Relé bruker 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>Relé bruker 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Aktivering av sirener ved N alarmer i sonen=aktivert</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Sirene</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Utskrift og lagring aktivert</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Utskrift og lagring deaktivert</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Avstilling av sirener</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Detektorkontroll aktivert</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Detektorkontroll deaktivert</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Gangtest av sone</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Avstilling</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Alarmutgang</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>Aktiver SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>SIB-konfigurasjon</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Gateway-konfigurasjon</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>RS-485-konfigurasjon</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Kontroll av serienummer aktivert</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Kontroll av serienummer deaktivert</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Detektorer</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>Deaktiver SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Sirenefase aktivert</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Sirenefase deaktivert</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Forsinkelse for sirener</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Feil</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Feil lav kammerverdi</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Feil åpen krets</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Feil Type-ID</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Vedlikeholdsfeil</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Feil ugyldig svar</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Sentraladresse</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Skriv inn beskrivelse</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Umiddelbar aktivering av sirener deaktivert</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Umiddelbar aktivering av sirener aktivert</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Ugyldig utgangsmodul</translation>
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
        <translation>Nettmaske</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>Ingen utgangsmoduler tilgjengelig for gangtesten</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>Ikke installert</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Spesialparametere</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Sløyfepålitelighet</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Lokale parametere</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>Anleggsbeskrivelse</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Skriverparametere</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Nettforsyning</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Aktivering av sirener ved N alarmer i sonen deaktivert</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Sirener</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Skriver aktivert</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Skriver deaktivert</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>Overvåking</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Tider</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Sperretid for avstilling</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Tid for automatisk avstilling</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Sirenetone</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Tone for evakueringssirener</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Strømvarslingsmodul mangler</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Strømvarslingsmodul til stede</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Detektorkontroll</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Sirenevolum</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Volum for evakueringssirener</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Bekreft passord</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>Nytt passord</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Nåværende passord</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Overføringshastighet</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>Passord nivå 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>Passord nivå 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>Passord nivå 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>Anleggstopologi</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>Generelle anleggsparametere</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Passord</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Innstillinger for soner</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Innstillinger for grupper</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>CAN-buss-repeatere</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Sentralkonfigurasjon</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Konfigurasjonspanel</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Sløyfekonfigurasjon </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Detektorer</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Velg utgang for gangtesten</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Velg en enhet</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Velg en utgang</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Velg en fil</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Velg .BIN-filen som skal importeres</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>Filfilter</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>.BIN-fil fra sentralen</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Anleggsrapport</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Lagre som...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Velg en mappe for å lagre filene</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>Oppretting av CSV-filer</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>CSV-filene er opprettet</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>Vil du åpne mappen</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>Oppretting av PDF-fil</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>PDF-filen er opprettet</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>Skriving til filen mislyktes</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>Feil ved skriving til filen</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>Oppretting av .BIN-fil med sentralkonfigurasjon</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>Noen enheter er ikke tilordnet en sone.
Vil du fortsette</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>Formler med feil skrives tomme, og sentralen vil ikke kjøre dem: %1.
Vil du fortsette</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>og %1 til</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>Filen finnes allerede. Vil du overskrive den</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>Kan ikke åpne mappen</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Endrede data</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>Vil du lagre</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Sentraladresse</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Gangtest</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Driftvarsel</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Utskrift/Lagring</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Mellomrom </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Tøm uttrykket</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Lukk redigeringsprogrammet</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>Udefinert</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Direkte grupper</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Omvendte grupper</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Dobbel bekreftelse</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Åpne redigering</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>Adresser for CAN-buss-repeatere</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>Tilstand</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Beskrivelse av repeater</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>Gruppe med høy følsomhet aktivert</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>Gruppe med høy følsomhet deaktivert</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Gruppe med lav følsomhet aktivert</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Gruppe med lav følsomhet deaktivert</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Generell feil</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Generell feil</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Soner</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Sonebeskrivelse</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Dag/natt-følsomhet</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Forvarsel</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Forvarsel aktivert</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Forvarsel deaktivert</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Detektorer</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>Sentral</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>Sløyfe</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Detektorer</translation>
    </message>
    <message id="Moduli">
        <source>Modules</source>
        <translation>Moduler</translation>
    </message>
    <message id="Tipo">
        <source>Type</source>
        <translation>Enhetstype</translation>
    </message>
    <message id="Area">
        <source>Zone</source>
        <translation>Sone</translation>
    </message>
    <message id="ApriCBEEditor">
        <source>Open the CBE editor</source>
        <translation>Åpne årsak-virkning-redigering</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Revisjon</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Blinking</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Lav følsomhet</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Logikk for hurtiginnganger</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Sett sløyfen som lukket</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Sett sløyfen som åpen</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Sett sløyfeprotokollen til ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Sett sløyfeprotokollen til Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Vis alle adresser</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Vis bare brukte adresser</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Vis alle punkter</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Vis bare punkter med feil</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Valg av mål</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>Maksimalt antall filtre er nådd</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>Maksimalt antall filtrerte og ufiltrerte LCD-tablåer er nådd.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>Sentralen lagrer bare LCD-tablå 1 til 16: tablå 17 til 32 kan ikke aktiveres.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>Sentralens konfigurasjon lagrer ikke tablåtype eller startsone: sentralen og anleggsfilen får et vanlig tablå.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>Startsone %1 senket til %2: et mimikkpanel viser 80 soner, og anlegget har %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>Startsone %1 avvist: anlegget har sonene 1 til %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>«%1» angir ikke én bestemt sone: skriv et sonenummer fra 1 til %2 (0 for ingen) eller navnet på én sone.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>«%1» er ikke en verdi for dette feltet: skriv et heltall fra %2 til %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>«%1» er ikke i listen: velg en oppføring, eller skriv nummeret fra 0 til %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>Den innskrevne verdien er lagret, og det som lå under pekeren er endret: klikket ble ikke utført. Klikk på nytt.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>Ikke tilgjengelig for sentraler i VT-familien.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>Er du sikker på at du vil fjerne et element som ikke er tomt</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>Ingen anlegg er åpent. Opprett en ny anleggsfil eller åpne en eksisterende.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Betjeningspaneler</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>ikke en anleggsfil</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>skadet (ufullstendig eller korrupt)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>skadet (sjekksum)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>laget for en annen sentralmodell</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>filversjonen støttes ikke</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>skadet (ugyldig konfigurasjon)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>disken er full</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>filen er for stor for disken</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>tilgang nektet</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>skrivebeskyttet disk</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>det er en mappe</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>mappen finnes ikke</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>kan ikke leses: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>kan ikke skrives: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Åpen</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Lukket</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Aktive detektorer</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Aktive moduler</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Varslingsnivå</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>Hurtiginngang 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>Hurtiginngang 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>Lim inn utvalg</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>Enhetstype</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Legg til adressen</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Adresse foran beskrivelsen</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>Årsak-virkning-formel</translation>
    </message>
    <message id="copyArea">
        <source>Zone</source>
        <translation>Sone</translation>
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
        <translation>Legg til filter</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Fjern filter</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Soneside</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>LCD-skjerm</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>ikke en anleggsfil: navnet må slutte på %1 (anlegg) eller .bin (sentralbilde)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>Ingen programmeringsfeil</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Programmeringsfeil funnet: %1. Den første vises.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 er ikke tillatt på dette stedet i formelen.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>Formelen er ikke fullstendig: den kan ikke lagres ennå.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>Skrevet i mappen %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>CSV-filene er skrevet i mappen %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>Er du sikker på at du vil fjerne dataene i %1 rader</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>Formelen er ikke gyldig for gruppene %1: ingen gruppe fikk den.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>Kopier rad %1</translation>
    </message>
</context>
</TS>
