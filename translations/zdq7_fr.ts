<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Erreurs lors de la lecture du fichier</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>Version de fichier non prise en charge</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>Fichier ZD ancien chargé. Il est recommandé de vérifier le résultat de l'importation.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Valeur trop grande</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Indice de boucle trop grand</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Adresse de point trop grande</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Indice de groupe trop grand</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valeur de temps trop grande</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Mois non valide </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valeur de temps trop grande</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>Heure de début postérieure à l'heure de fin</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Indice de zone trop grand</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Valeur de tonalité non valide</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Valeur de zone non valide </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Indice de groupe non valide</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Indice de groupe non valide</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Indice de groupe non valide</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Indice de groupe non valide</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Module de sortie non valide</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Module de sortie non valide</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Adresse de point non valide</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>Trop de parenthèses imbriquées</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Commande en double</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>Temporisation trop longue dans l'opérateur DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Numéro de boucle non valide </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>Opérateur 'G' inattendu</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>Opérateur 'L' inattendu </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>Opérateur 'M' inattendu</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>Opérateur 'D' inattendu</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>Adresse de module non valide</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Adresse de détecteur non valide</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Erreur générique</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Erreur d'opérateur</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Erreur de troncature</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM n'est pas le seul opérateur de la cause à effet</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM : heure de début non valide</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM : heure de fin introuvable</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM : heure de début ou de fin sans 'minutes'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM : valeur d'heure de fin non valide</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM : valeur d'heures non valide</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM : séparateur de date non valide</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM : valeur de mois non valide</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM : valeur de jour non valide</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM : valeur d'année non valide</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM : date non valide</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>Trop d'opérandes</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Adresse de boucle non valide</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL : séparateur incorrect</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Expression DEL ou SDEL incomplète</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Expression TIM incomplète</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL n'est pas le seul opérateur de la cause à effet</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL n'est pas le seul opérateur de la cause à effet</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Adresse de centrale non valide</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Opérateur 'C' inattendu</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Numéro de zone non valide</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Opérateur 'Z' inattendu</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE n'est pas le seul opérateur de la cause à effet</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Numéro de zone non valide dans TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE : valeur hors plage</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Valeur de volume non valide</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>Opérande SYS non autorisé</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS n'est pas le seul opérateur de la cause à effet</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>Commandes DEL, SDEL : temporisation introuvable</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>Formule mal terminée</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Opérateur introuvable</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Adresse de détecteur non valide</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Adresse de détecteur non valide</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Sous-adresse non valide</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>Détecteur associé déjà utilisé </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>Filtre en double</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>Filtre sans effet</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>Erreur générique</translation>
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
        <translation>Nom du fichier CSV</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Date de création</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Numéro</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Jour/Nuit</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Préalarme</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Corrélation</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Détecteurs</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Filtre non défini</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>Dérangements système</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>Mises hors service système</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Alarmes de zone</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Dérangements de zone</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Alarmes et dérangements de zone</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Mises hors service de zone </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Zone en essai</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Alarmes détecteurs</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Dérangements détecteurs</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Alarmes et dérangements détecteurs</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Mises hors service détecteurs</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Alarmes modules</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Dérangements modules</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Alarmes et dérangements modules</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Mises hors service modules</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Choix de la marque des équipements</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>Type de filtre</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>Cible du filtre</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Tableau synoptique</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Groupe de sensibilité basse</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>Groupe de sensibilité haute</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Type de groupe</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Double confirmation</translation>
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
        <translation>Inverse</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>Type de boucle</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Fermée</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL">
        <source>Protocol</source>
        <translation>Protocole</translation>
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
        <translation>Détecteur</translation>
    </message>
    <message id="CSV_PT_MODULE">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>Contrôle</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>Clignotement</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Niveau d'alarme</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Sensibilité basse</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Sensibilité normale</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>Sensibilité haute</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>Formule de cause à effet</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Radio Omni</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>Entrée rapide 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>Entrée rapide 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>Logique des entrées rapides</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Entrée/sortie</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Effacer la liste des fichiers récents</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Compiler pour la centrale</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Thème de couleurs</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Enregistrer le fichier courant</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>Vérifier les erreurs de programmation</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>Détecteur</translation>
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
        <translation>Boucle</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Saisir le numéro de groupe</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Élément introuvable</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Version des données de la centrale</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Nouveau fichier d'installation</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Diode</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Résistance</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Mise hors service</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Dérangement</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Évacuation</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Préalarme</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Sirène</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 Partiel</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>Cette commande peut supprimer certaines données de l'installation.
Voulez-vous changer le type d'installation</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Changer le protocole de la boucle</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>Cette opération supprimera tous les points de la boucle.
Voulez-vous continuer</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>Le nombre maximal de boucles pour le type d'installation actif est atteint</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>Le nombre maximal de boucles programmables pour le type d'installation actif est </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Numéro de groupe</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>Trop d'équipements sur la carte de boucle</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Nombre maximal d'équipements par carte de boucle</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>Trop d'équipements d'entrée sur la carte de boucle</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Nombre maximal d'équipements d'entrée par carte de boucle</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>Trop d'équipements ZEFA sur cette boucle</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>Ce type de boucle n'accepte que peu d'équipements ZEFA</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>Trop d'équipements dans la zone</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Nombre maximal d'équipements par zone</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>équipements non collés : les adresses nécessaires dépassent la fin de la boucle</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>Les adresses nécessaires à ce type d'équipement ne sont pas libres</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>Conserver les réglages de l'ancien type</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Non affecté à une zone</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>Une carte de boucle</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>Deux cartes de boucle</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Trois cartes de boucle</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Quatre cartes de boucle</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Centrale autonome</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Réseau de centrales étendu </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD filtrable</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD filtrable</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>VT-LCD7 filtrable</translation>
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
        <translation>Arrêt automatique du signal sonore</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Arrêt automatique du signal sonore activé</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Arrêt automatique du signal sonore désactivé</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Avertissement de dérive activé</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Avertissement de dérive désactivé</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Temps d'inhibition de l'arrêt du signal sonore</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Arrêt automatique du signal sonore</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Temps d'arrêt automatique du signal sonore</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Dérangement valeur de chambre basse</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Nombre de boucles</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Centrales</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Vérification des détecteurs</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Temps de vérification des détecteurs</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Tonalité d'évacuation</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Volume d'évacuation</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Dérangement réponse non valide</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Temporisation du dérangement secteur</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Dérangement Type-ID non valide</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Dérangement de maintenance</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Clignotement activé</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Dérangement circuit ouvert</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>Paramètres généraux de l'installation</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Débit (bauds)</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>Répéteur bus CAN</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Contrôle du numéro de série</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>Adresse SIB</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>Adresse RS-485</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Temporisation des sirènes</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Activation immédiate des sirènes</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Synchronisation des sirènes</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Tonalité des sirènes</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Volume des sirènes</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Adresse de la centrale</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Numéro de boucle</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Adresse du module</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Sous-adresse</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Compensation de dérive</translation>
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
        <translation>Clignotement activé</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Clignotement désactivé</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>Mode NONA</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Limite entre groupes directs et inverses</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Boucles</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Détecteurs</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Niveau de préalarme</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Relais d'alarme surveillé</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>Relais de fonction utilisateur 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>Relais de fonction utilisateur 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>Relais utilisateur 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>Relais utilisateur 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Activation des sirènes pour N alarmes dans la zone=activée</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Sirène</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Impression et archivage activés</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Impression et archivage désactivés</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Arrêt du signal sonore</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Vérification des détecteurs activée</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Vérification des détecteurs désactivée</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Essai de zone (walk test)</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Arrêt du signal sonore</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Sortie d'alarme</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>Activer la SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>Configuration SIB</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Configuration de la passerelle</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>Configuration RS-485</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Contrôle du numéro de série activé</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Contrôle du numéro de série désactivé</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Détecteurs</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>Désactiver la SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Phase des sirènes activée</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Phase des sirènes désactivée</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Temporisation des sirènes</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Dérangements</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Dérangement valeur de chambre basse</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Dérangement circuit ouvert</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Dérangement Type-ID erroné</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Dérangement de maintenance</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Dérangement réponse non valide</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Adresse de la centrale</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Saisir un libellé</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Activation immédiate des sirènes désactivée</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Activation immédiate des sirènes activée</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Module de sortie non valide</translation>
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
        <translation>Masque de sous-réseau</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>Aucun module de sortie disponible pour l'essai de zone</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Paramètres spéciaux</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Fiabilité des boucles</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>Libellé de l'installation</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Paramètres de l'imprimante</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Alimentation secteur</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Activation des sirènes pour N alarmes dans la zone désactivée</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Sirènes</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Imprimante activée</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Imprimante désactivée</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>Supervision</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Temporisations</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Temps d'inhibition de l'arrêt du signal sonore</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Temps d'arrêt automatique du signal sonore</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Tonalité des sirènes</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Tonalité des sirènes d'évacuation</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Module d'alerte d'alimentation absent</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Module d'alerte d'alimentation présent</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Vérification des détecteurs</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Volume des sirènes</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Volume des sirènes d'évacuation</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Confirmation du mot de passe</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Débit (bauds)</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>Mot de passe de niveau 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>Mot de passe de niveau 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>Mot de passe de niveau 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>Topologie de l'installation</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>Paramètres généraux de l'installation</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Mots de passe</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Options des zones</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Options des groupes</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>Répéteurs bus CAN</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Configuration de la centrale</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Panneau de configuration</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Configuration de la boucle </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Détecteurs</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Choisir la sortie de l'essai de zone</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Choisir un équipement</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Choisir une sortie</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Sélectionner le fichier .BIN à importer</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>Fichier .BIN de la centrale</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Rapport d'installation</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Sélectionner un dossier pour enregistrer les fichiers</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>Création des fichiers CSV</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>Fichiers CSV créés correctement</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>Voulez-vous ouvrir le dossier</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>Création du fichier PDF</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>Fichier PDF créé</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>Échec de l'écriture du fichier</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>Erreur d'écriture du fichier</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>Création du fichier .BIN de configuration de la centrale</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>Des équipements ne sont affectés à aucune zone.
Voulez-vous continuer</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>Les formules comportant des erreurs sont écrites vides et la centrale ne les exécutera pas : %1.
Voulez-vous continuer</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>Impossible d'ouvrir le dossier</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Données modifiées</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>Voulez-vous enregistrer</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Adresse de la centrale</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>État</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Essai de zone</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Alerte de dérive</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Impression/Archivage</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Espace </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Effacer l'expression</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Fermer l'éditeur</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Groupes directs</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Groupes inverses</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Double confirmation</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Ouvrir l'éditeur</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>Adresses des répéteurs bus CAN</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>État</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Libellé du répéteur</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>Groupe de sensibilité haute activé</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>Groupe de sensibilité haute désactivé</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Groupe de sensibilité basse activé</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Groupe de sensibilité basse désactivé</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Erreur générique</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Erreur générique</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Libellé de la zone</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Sensibilité jour/nuit</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Préalarme</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Préalarme activée</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Préalarme désactivée</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Détecteurs</translation>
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
        <translation>Boucle</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Détecteurs</translation>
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
        <translation>Ouvrir l'éditeur de cause à effet</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Contrôle</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Clignotement</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Sensibilité basse</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Logique des entrées rapides</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Définir la boucle comme fermée</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Définir la boucle comme ouverte</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Définir le protocole de la boucle sur ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Définir le protocole de la boucle sur Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Afficher toutes les adresses</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Afficher uniquement les adresses utilisées</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Afficher tous les points</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Afficher uniquement les points en erreur</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Choix de la cible</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>Nombre maximal de filtres atteint</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>Le nombre maximal de répétiteurs LCD filtrés et non filtrés est atteint.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>La centrale ne conserve que les répétiteurs LCD 1 à 16 : les répétiteurs 17 à 32 ne peuvent pas être activés.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>La configuration de la centrale ne conserve ni le type de répétiteur ni la zone de départ : la centrale et le fichier de l'installation reçoivent un répétiteur simple.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>Zone de départ %1 abaissée à %2 : un tableau synoptique affiche 80 zones et l'installation en compte %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>Zone de départ %1 refusée : l'installation a les zones 1 à %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>« %1 » ne désigne pas une seule zone : saisissez un numéro de zone de 1 à %2 (0 pour aucune) ou le nom d'une zone.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>« %1 » n'est pas une valeur de ce champ : saisissez un nombre entier de %2 à %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>« %1 » n’est pas dans la liste : choisissez une entrée, ou tapez son numéro de 0 à %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>La valeur saisie a été enregistrée et ce qui se trouvait sous le pointeur a changé : le clic n'a pas été exécuté. Cliquez à nouveau.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>Non disponible pour les centrales de la famille VT.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>Voulez-vous vraiment supprimer un élément non vide</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>Aucune installation n'est ouverte. Créez un nouveau fichier d'installation ou ouvrez un fichier existant.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Tableaux répétiteurs</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>n'est pas un fichier d'installation</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>endommagé (incomplet ou corrompu)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>endommagé (somme de contrôle)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>conçu pour un autre modèle de centrale</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>version de fichier non prise en charge</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>endommagé (configuration non valide)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>fichier trop volumineux pour le disque</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>disque en lecture seule</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>c'est un dossier</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>le dossier n'existe pas</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>lecture impossible : %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>écriture impossible : %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Fermée</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Détecteurs actifs</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Modules actifs</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Niveau d'alerte</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>Entrée rapide 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>Entrée rapide 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>Collage spécial</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Ajouter l'adresse</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Adresse avant le libellé</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>Formule de cause à effet</translation>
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
        <translation>Ajouter un filtre</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Supprimer le filtre</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Page de zones</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>Écran LCD</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>n'est pas un fichier d'installation : le nom doit se terminer par %1 (installation) ou .bin (image de la centrale)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>Aucune erreur de programmation</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Erreurs de programmation trouvées : %1. La première est affichée.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 n'est pas autorisé à cet endroit de la formule.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>La formule n'est pas complète : elle ne peut pas encore être enregistrée.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>Écrits dans le dossier %1 :</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>Fichiers CSV écrits dans le dossier %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>Voulez-vous vraiment supprimer les données de %1 lignes</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>La formule n'est pas valide pour les groupes %1 : elle n'a été attribuée à aucun groupe.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>Copier la ligne %1</translation>
    </message>
</context>
</TS>
