<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Fouten bij het lezen van het bestand</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>Bestandsversie niet ondersteund</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>Oud ZD-bestand geladen. Controleer het resultaat van de import.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Waarde te groot</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Lusindex te groot</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Puntadres te groot</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Groepsindex te groot</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Tijdwaarde te groot</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Ongeldige maand </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Tijdwaarde te groot</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>Begintijd ligt na de eindtijd</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Zone-index te groot</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Ongeldige toonwaarde</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Ongeldige zonewaarde </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Ongeldige groepsindex</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Ongeldige groepsindex</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Ongeldige groepsindex</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Ongeldige groepsindex</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Ongeldige uitgangsmodule</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Ongeldige uitgangsmodule</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Ongeldig puntadres</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>Te veel geneste haakjes</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Dubbele opdracht</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>Vertragingstijd te groot in operator DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Ongeldig lusnummer </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>Onverwachte operator 'G'</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>Onverwachte operator 'L' </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>Onverwachte operator 'M'</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>Onverwachte operator 'D'</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>Ongeldig moduleadres</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Ongeldig melderadres</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Algemene fout</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Operatorfout</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Afkappingsfout</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM is niet de enige operator in de oorzaak-gevolgregel</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: ongeldige begintijd</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: eindtijd niet gevonden</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: begin- of eindtijd zonder 'minuten'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: ongeldige eindtijd</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: ongeldige uren</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: ongeldig datumscheidingsteken</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: ongeldige maand</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: ongeldige dag</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: ongeldig jaar</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: ongeldige datum</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>Te veel operanden</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Ongeldig lusadres</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: onjuist scheidingsteken</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Expressie DEL of SDEL onvolledig</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Expressie TIM onvolledig</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL is niet de enige operator in de oorzaak-gevolgregel</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL is niet de enige operator in de oorzaak-gevolgregel</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Ongeldig centrale-adres</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Onverwachte operator 'C'</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Ongeldig zonenummer</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Onverwachte operator 'Z'</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE is niet de enige operator in de oorzaak-gevolgregel</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Ongeldig zonenummer in TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: waarde buiten bereik</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Ongeldige volumewaarde</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>Operand SYS niet toegestaan</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS is niet de enige operator in de oorzaak-gevolgregel</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>Opdrachten DEL, SDEL: vertraging niet gevonden</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>Formule niet correct afgesloten</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Operator niet gevonden</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Ongeldig melderadres</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Ongeldig melderadres</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Ongeldig subadres</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>Gekoppelde melder al in gebruik </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>Dubbel filter</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>Overbodig filter</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>Algemene fout</translation>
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
        <translation>Naam CSV-bestand</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Nummer</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Dag/Nacht</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Vooralarm</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Correlatie</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Melders</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Niet-gedefinieerd filter</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>Systeemstoringen</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>Systeemuitschakelingen</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Zonealarmen</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Zonestoringen</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Zonealarmen en -storingen</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Zone-uitschakelingen </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Zone in test</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Melderalarmen</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Melderstoringen</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Melderalarmen en -storingen</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Melderuitschakelingen</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Modulealarmen</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Modulestoringen</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Modulealarmen en -storingen</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Module-uitschakelingen</translation>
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
        <translation>Donker</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Keuze van het merk van de apparaten</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>Filtertype</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>Filterdoel</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Synoptisch paneel</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Groep lage gevoeligheid</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>Groep hoge gevoeligheid</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Groepstype</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Dubbele bevestiging</translation>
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
        <translation>Omgekeerd</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>Aanwezig</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>Afwezig</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>Lustype</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Gesloten</translation>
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
        <translation>Melder</translation>
    </message>
    <message id="CSV_PT_MODULE">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Omschrijving</translation>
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
        <translation>Knipperen</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Alarmniveau</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Lage gevoeligheid</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Normale gevoeligheid</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>Hoge gevoeligheid</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>Oorzaak-gevolgformule</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Omni-radio</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>Snelle ingang 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>Snelle ingang 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>Logica snelle ingangen</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Ingang/uitgang</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>Nieuw bestand</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Recent geopende bestanden</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Lijst met recente bestanden wissen</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Compileren voor de centrale</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Taal kiezen</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Kleurenthema</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>O&amp;ver</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>Nieuw bestand</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Huidig bestand opslaan</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>Compileren</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>Programmeerfouten controleren</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>Melder</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>Centrale</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Voer het groepsnummer in</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Element niet gevonden</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Versie centralegegevens</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>Alle rechten voorbehouden.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Nieuw installatiebestand</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Weerstand</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Uitschakeling</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Storing</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Ontruiming</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Brandalarm</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Vooralarm</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Sirene</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Oneven</translation>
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
        <translation>LCD-Q7 Gedeeltelijk</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>Deze opdracht kan gegevens van de installatie verwijderen.
Wilt u het installatietype wijzigen</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Lusprotocol wijzigen</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>Deze bewerking verwijdert alle punten op de lus.
Wilt u doorgaan</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>Het maximale aantal lussen voor het actieve installatietype is bereikt</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>Het maximale aantal programmeerbare lussen voor het actieve installatietype is </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Groepsnummer</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>Te veel apparaten op de luskaart</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Maximaal aantal apparaten per luskaart</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>Te veel ingangsapparaten op de luskaart</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Maximaal aantal ingangsapparaten per luskaart</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>Te veel ZEFA-apparaten op deze lus</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>Dit lustype accepteert maar weinig ZEFA-apparaten</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>Te veel apparaten in de zone</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Maximaal aantal apparaten per zone</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>apparaten niet geplakt: de benodigde adressen liggen voorbij het einde van de lus</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>De adressen die dit apparaattype nodig heeft zijn niet vrij</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>Instellingen van het oude type behouden</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>Dit bericht niet meer tonen</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Niet aan een zone toegewezen</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>Eén luskaart</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>Twee luskaarten</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Drie luskaarten</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Vier luskaarten</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Zelfstandige centrale</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Uitgebreid centralenetwerk </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>Filterbare KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>Filterbare KR-LCD</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>Filterbare VT-LCD7</translation>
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
        <translation>Automatisch afstellen</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Automatisch afstellen ingeschakeld</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Automatisch afstellen uitgeschakeld</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Driftwaarschuwing ingeschakeld</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Driftwaarschuwing uitgeschakeld</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Blokkeertijd afstellen</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Automatisch afstellen</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Tijd automatisch afstellen</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Storing lage kamerwaarde</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Aantal lussen</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Centrales</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Meldercontrole</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Verificatietijd melders</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Ontruimingstoon</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Ontruimingsvolume</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Storing ongeldig antwoord</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Vertraging netstoring</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Storing ongeldige Type-ID</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Onderhoudsstoring</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Knipperen ingeschakeld</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Storing open circuit</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>Algemene parameters installatie</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Printer aanwezig</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>CAN-bus repeater</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Controle serienummer</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>SIB-adres</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Netmasker</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>RS-485-adres</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Vertragingstijd sirenes</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Directe activering sirenes</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Synchronisatie sirenes</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Toon sirenes</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Volume sirenes</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Adres centrale</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Lusnummer</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Moduleadres</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Subadres</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Driftcompensatie</translation>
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
        <translation>Knipperen ingeschakeld</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Knipperen uitgeschakeld</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>NONA-modus</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Grens tussen directe en omgekeerde groepen</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Lussen</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Melders</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Vooralarmniveau</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Bewaakt alarmrelais</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>Functierelais gebruiker 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>Functierelais gebruiker 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>Relais gebruiker 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>Relais gebruiker 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Activering sirenes bij N alarmen in de zone=ingeschakeld</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Sirene</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Afdrukken en opslaan ingeschakeld</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Afdrukken en opslaan uitgeschakeld</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Sirenes afstellen</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Meldercontrole ingeschakeld</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Meldercontrole uitgeschakeld</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Zonelooptest</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Afstellen</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>SIB inschakelen</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>SIB-configuratie</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Gatewayconfiguratie</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>RS-485-configuratie</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Controle serienummer ingeschakeld</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Controle serienummer uitgeschakeld</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Melders</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>SIB uitschakelen</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Fase sirenes ingeschakeld</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Fase sirenes uitgeschakeld</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Vertragingstijd sirenes</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Storingen</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Storing lage kamerwaarde</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Storing open circuit</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Storing onjuiste Type-ID</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Onderhoudsstoring</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Storing ongeldig antwoord</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Adres centrale</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Voer een omschrijving in</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Directe activering sirenes uitgeschakeld</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Directe activering sirenes ingeschakeld</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Ongeldige uitgangsmodule</translation>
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
        <translation>Netmasker</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>Geen uitgangsmodules beschikbaar voor de looptest</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Speciale parameters</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Betrouwbaarheid lussen</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Lokale parameters</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>Omschrijving installatie</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Printerparameters</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Netvoeding</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Activering sirenes bij N alarmen in de zone uitgeschakeld</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Sirenes</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Printer ingeschakeld</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Printer uitgeschakeld</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>Supervisie</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Tijden</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Blokkeertijd afstellen</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Tijd automatisch afstellen</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Toon sirenes</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Toon ontruimingssirenes</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Voedingsbewakingsmodule afwezig</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Voedingsbewakingsmodule aanwezig</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Meldercontrole</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Volume sirenes</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Volume ontruimingssirenes</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>Wachtwoord niveau 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>Wachtwoord niveau 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>Wachtwoord niveau 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>Topologie installatie</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>Algemene parameters installatie</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Wachtwoorden</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Zone-opties</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Groepsopties</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>CAN-bus repeaters</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Configuratie centrale</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Configuratiepaneel</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Configuratie lus </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Melders</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Kies de uitgang voor de looptest</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Kies een apparaat</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Kies een uitgang</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Selecteer een bestand</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Selecteer het .BIN-bestand om te importeren</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>Bestandsfilter</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>.BIN-bestand van de centrale</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Installatierapport</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Selecteer een map om de bestanden op te slaan</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>CSV-bestanden aanmaken</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>CSV-bestanden correct aangemaakt</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>Wilt u de map openen</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>PDF-bestand aanmaken</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>PDF-bestand aangemaakt</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>Schrijven van het bestand mislukt</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>Fout bij het schrijven van het bestand</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>Aanmaken .BIN-bestand centraleconfiguratie</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>Er zijn apparaten die niet aan een zone zijn toegewezen.
Wilt u doorgaan</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>Formules met fouten worden leeg weggeschreven en de centrale voert ze niet uit: %1.
Wilt u doorgaan</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>Het bestand bestaat al. Wilt u het overschrijven</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>Kan de map niet openen</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Gewijzigde gegevens</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>Wilt u opslaan</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Adres centrale</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Looptest</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Driftwaarschuwing</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Afdrukken/Opslaan</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Spatie </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Expressie wissen</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Editor sluiten</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Directe groepen</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Omgekeerde groepen</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Dubbele bevestiging</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Editor openen</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>Adressen CAN-bus repeaters</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Omschrijving repeater</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>Groep hoge gevoeligheid ingeschakeld</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>Groep hoge gevoeligheid uitgeschakeld</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Groep lage gevoeligheid ingeschakeld</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Groep lage gevoeligheid uitgeschakeld</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Algemene fout</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Algemene fout</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Zone-omschrijving</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Dag/nacht-gevoeligheid</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Vooralarm</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Vooralarm ingeschakeld</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Vooralarm uitgeschakeld</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Melders</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>Centrale</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>Lus</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Melders</translation>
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
        <translation>Oorzaak-gevolgeditor openen</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Knipperen</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Lage gevoeligheid</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Logica snelle ingangen</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Lus instellen als gesloten</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Lus instellen als open</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Lusprotocol instellen op ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Lusprotocol instellen op Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Alle adressen tonen</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Alleen gebruikte adressen tonen</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Alle punten tonen</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Alleen punten met fouten tonen</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Doelkeuze</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>Maximaal aantal filters bereikt</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>Het maximale aantal gefilterde en ongefilterde LCD-nevenpanelen is bereikt.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>De centrale bewaart alleen LCD-nevenpanelen 1 tot en met 16: nevenpanelen 17 tot en met 32 kunnen niet worden ingeschakeld.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>De configuratie van de centrale bewaart geen type nevenpaneel en geen startzone: de centrale en het installatiebestand krijgen een gewoon nevenpaneel.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>Beginzone %1 verlaagd naar %2: een synoptisch paneel toont 80 zones en de installatie heeft er %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>Beginzone %1 geweigerd: de installatie heeft de zones 1 tot en met %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>&quot;%1&quot; duidt niet precies één zone aan: typ een zonenummer van 1 tot en met %2 (0 voor geen) of de naam van één zone.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>&quot;%1&quot; is geen waarde van dit veld: typ een geheel getal van %2 tot en met %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>&quot;%1&quot; staat niet in de lijst: kies een item, of typ het nummer van 0 tot %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>De getypte waarde is opgeslagen en wat onder de aanwijzer lag is daardoor veranderd: de klik is niet uitgevoerd. Klik opnieuw.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>Niet beschikbaar voor centrales van de VT-familie.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>Weet u zeker dat u een niet-leeg element wilt verwijderen</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>Er is geen installatie geopend. Maak een nieuw installatiebestand of open een bestaand bestand.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Nevenpanelen</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>geen installatiebestand</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>beschadigd (onvolledig of corrupt)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>beschadigd (controlesom)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>gemaakt voor een ander centrale-model</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>bestandsversie niet ondersteund</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>beschadigd (ongeldige configuratie)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>schijf vol</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>bestand te groot voor de schijf</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>alleen-lezen schijf</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>kan niet worden geschreven: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Actieve melders</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Actieve modules</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Alarmniveau</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>Snelle ingang 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>Snelle ingang 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>Plakken speciaal</translation>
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
        <translation>Omschrijving</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Adres toevoegen</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Adres vóór de omschrijving</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>Oorzaak-gevolgformule</translation>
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
        <translation>Filter toevoegen</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Filter verwijderen</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Zonepagina</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>LCD-scherm</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>geen installatiebestand: de naam moet eindigen op %1 (installatie) of .bin (centrale-image)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>Geen programmeerfouten</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Gevonden programmeerfouten: %1. De eerste wordt getoond.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 is op deze plaats in de formule niet toegestaan.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>De formule is niet volledig: ze kan nog niet worden opgeslagen.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>Geschreven in de map %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>CSV-bestanden geschreven in de map %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>Weet u zeker dat u de gegevens van %1 rijen wilt verwijderen</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>De formule is niet geldig voor de groepen %1: geen enkele groep heeft haar gekregen.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>Rij %1 kopiëren</translation>
    </message>
</context>
</TS>
