<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Errores al leer el archivo</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>Versión de archivo no admitida</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>Archivo ZD antiguo cargado. Se recomienda comprobar el resultado de la importación.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Valor demasiado grande</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Índice de lazo demasiado grande</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Dirección de punto demasiado grande</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Índice de grupo demasiado grande</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valor de tiempo demasiado grande</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Mes no válido </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valor de tiempo demasiado grande</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>Hora de inicio posterior a la hora de fin</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Índice de zona demasiado grande</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Valor de tono no válido</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Valor de zona no válido </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Índice de grupo no válido</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Índice de grupo no válido</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Índice de grupo no válido</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Índice de grupo no válido</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Módulo de salida no válido</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Módulo de salida no válido</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Dirección de punto no válida</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>Demasiados paréntesis anidados</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Comando duplicado</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>Tiempo de retardo demasiado grande en el operador DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Número de lazo no válido </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>Operador 'G' inesperado</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>Operador 'L' inesperado </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>Operador 'M' inesperado</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>Operador 'D' inesperado</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>Dirección de módulo no válida</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Dirección de detector no válida</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Error genérico</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Error de operador</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Error de truncamiento</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM no es el único operador de la causa-efecto</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: hora de inicio no válida</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: no se encuentra la hora de fin</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: hora de inicio o de fin sin 'minutos'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: valor de hora de fin no válido</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: valor de horas no válido</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: separador de fecha no válido</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: valor de mes no válido</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: valor de día no válido</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: valor de año no válido</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: fecha no válida</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>Demasiados operandos</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Dirección de lazo no válida</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: separador incorrecto</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Expresión DEL o SDEL incompleta</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Expresión TIM incompleta</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL no es el único operador de la causa-efecto</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL no es el único operador de la causa-efecto</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Dirección de central no válida</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Operador 'C' inesperado</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Número de zona no válido</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Operador 'Z' inesperado</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE no es el único operador de la causa-efecto</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Número de zona no válido en TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: valor fuera de rango</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Valor de volumen no válido</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>Operando SYS no permitido</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS no es el único operador de la causa-efecto</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>Comandos DEL, SDEL: no se encuentra el retardo</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>Fórmula no terminada correctamente</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Operador no encontrado</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Dirección de detector no válida</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Dirección de detector no válida</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Subdirección no válida</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>Detector asociado ya utilizado </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>Filtro duplicado</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>Filtro irrelevante</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>Error genérico</translation>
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
        <translation>Nombre del archivo CSV</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Día/Noche</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Prealarma</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Correlación</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Filtro no definido</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>Averías del sistema</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>Anulaciones del sistema</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Alarmas de zona</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Averías de zona</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Alarmas y averías de zona</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Anulaciones de zona </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Zona en prueba</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Alarmas de detectores</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Averías de detectores</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Alarmas y averías de detectores</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Anulaciones de detectores</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Alarmas de módulos</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Averías de módulos</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Alarmas y averías de módulos</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Anulaciones de módulos</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Selección de la marca de los equipos</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>Tipo de filtro</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>Destino del filtro</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Panel sinóptico</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Grupo de baja sensibilidad</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>Grupo de alta sensibilidad</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Tipo de grupo</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Doble confirmación</translation>
    </message>
    <message id="CSV_CBE">
        <source>CBE</source>
        <translation>CBE</translation>
    </message>
    <message id="CSV_DIRECT">
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message id="CSV_REVERSE">
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>No definido</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>Tipo de lazo</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL">
        <source>Protocol</source>
        <translation>Protocolo</translation>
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
        <translation>Módulo</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>Destello</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Nivel de alarma</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Baja sensibilidad</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Sensibilidad normal</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>Alta sensibilidad</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>Fórmula causa-efecto</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Radio Omni</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>Entrada rápida 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>Entrada rápida 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>Lógica de entradas rápidas</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Entrada/salida</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Archivos abiertos recientemente</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Borrar la lista de archivos recientes</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Compilar para la central</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Tema de colores</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Guardar el archivo actual</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>Compilar</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>Comprobar errores de programación</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>Detector</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>Central</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>Lazo</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Introduzca el número de grupo</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Elemento no encontrado</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Versión de datos de la central</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Nuevo archivo de instalación</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Diodo</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Resistencia</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Anulación</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Avería</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Evacuación</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Prealarma</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Sirena</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 Parcial</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>Esta orden podría eliminar algunos datos de la instalación.
¿Desea cambiar el tipo de instalación</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Cambiar el protocolo del lazo</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>Esta operación eliminará todos los puntos del lazo.
¿Desea continuar</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>Se ha alcanzado el número máximo de lazos para el tipo de instalación activo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>El número máximo de lazos programables para el tipo de instalación activo es </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Número de grupo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>Demasiados equipos en la tarjeta de lazo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Número máximo de equipos por tarjeta de lazo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>Demasiados equipos de entrada en la tarjeta de lazo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Número máximo de equipos de entrada por tarjeta de lazo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>Demasiados equipos ZEFA en este lazo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>Este tipo de lazo admite pocos equipos ZEFA</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>Demasiados equipos en la zona</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Número máximo de equipos por zona</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>equipos no pegados: las direcciones que necesitan superan el final del lazo</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>Las direcciones que necesita este tipo de equipo no están libres</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>Conservar los ajustes del tipo anterior</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Sin zona asignada</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>Una tarjeta de lazo</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>Dos tarjetas de lazo</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Tres tarjetas de lazo</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Cuatro tarjetas de lazo</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Central autónoma</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Red de centrales ampliada </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Nivel</translation>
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
        <translation>Silencio automático</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Silencio automático habilitado</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Silencio automático deshabilitado</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Aviso de deriva habilitado</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Aviso de deriva deshabilitado</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Tiempo de inhibición del silencio</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Silencio automático</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Tiempo de silencio automático</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Avería por valor bajo de cámara</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Número de lazos</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Centrales</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Verificación de detectores</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Tiempo de verificación de detectores</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Tono de evacuación</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Volumen de evacuación</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Avería por respuesta no válida</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Retardo de avería de red</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Avería por Type-ID no válido</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Avería de mantenimiento</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Destello habilitado</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Avería por circuito abierto</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>Parámetros generales de la instalación</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Velocidad (baudios)</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>Repetidor de bus CAN</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Comprobación del número de serie</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>Dirección SIB</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Pasarela</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>Dirección RS-485</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Tiempo de retardo de sirenas</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Activación inmediata de sirenas</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Sincronización de sirenas</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Tono de sirenas</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Volumen de sirenas</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Dirección de central</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Índice de lazo</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Dirección de módulo</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Subdirección</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Compensación de deriva</translation>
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
        <translation>Destello habilitado</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Destello deshabilitado</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>Modo NONA</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Límite entre grupos directos e inversos</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Lazos</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Nivel de prealarma</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Relé de alarma supervisado</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>Relé de función usuario 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>Relé de función usuario 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>Relé de usuario 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>Relé de usuario 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Activación de sirenas por N alarmas en la zona=habilitada</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Sirena</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Impresión y registro habilitados</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Impresión y registro deshabilitados</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Silencio de sirenas</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Verificación de detectores habilitada</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Verificación de detectores deshabilitada</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Prueba de zona (walk test)</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Silencio</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Salida de alarma</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>Habilitar SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>Configuración SIB</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Configuración de la pasarela</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>Configuración RS-485</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Comprobación del número de serie habilitada</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Comprobación del número de serie deshabilitada</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>Deshabilitar SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Fase de sirenas habilitada</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Fase de sirenas deshabilitada</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Pasarela</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Tiempo de retardo de sirenas</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Averías</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Avería por valor bajo de cámara</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Avería por circuito abierto</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Avería por Type-ID erróneo</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Avería de mantenimiento</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Avería por respuesta no válida</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Dirección de central</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Introduzca una descripción</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Activación inmediata de sirenas deshabilitada</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Activación inmediata de sirenas habilitada</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Módulo de salida no válido</translation>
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
        <translation>Máscara de red</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>No hay módulos de salida disponibles para la prueba de zona</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Parámetros especiales</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Fiabilidad de los lazos</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Parámetros locales</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>Descripción de la instalación</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Parámetros de la impresora</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Alimentación de red</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Activación de sirenas por N alarmas en la zona deshabilitada</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Sirenas</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Impresora habilitada</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Impresora deshabilitada</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>Supervisión</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Tiempos</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Tiempo de inhibición del silencio</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Tiempo de silencio automático</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Tono de sirenas</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Tono de sirenas de evacuación</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Módulo de alerta de alimentación ausente</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Módulo de alerta de alimentación presente</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Verificación de detectores</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Volumen de sirenas</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Volumen de sirenas de evacuación</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Velocidad (baudios)</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>Contraseña de nivel 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>Contraseña de nivel 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>Contraseña de nivel 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>Topología de la instalación</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>Parámetros generales de la instalación</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Contraseñas</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Opciones de zonas</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Opciones de grupos</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>Repetidores de bus CAN</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Configuración de la central</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Panel de configuración</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Configuración del lazo </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Elija la salida de la prueba de zona</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Elija un equipo</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Elija una salida</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Seleccione un archivo</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Seleccione el archivo .BIN que desea importar</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>Filtro de archivos</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>Archivo .BIN de la central</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Informe de la instalación</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Seleccione una carpeta para guardar los archivos</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>Creación de archivos CSV</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>Archivos CSV creados correctamente</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>¿Desea abrir la carpeta</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>Creación del archivo PDF</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>Archivo PDF creado</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>Error de escritura del archivo</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>Creación del archivo .BIN de configuración de la central</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>Hay equipos sin zona asignada.
¿Desea continuar</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>Las fórmulas con errores se escriben vacías y la central no las ejecutará: %1.
¿Desea continuar</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>El archivo ya existe. ¿Desea sobrescribirlo</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>No se puede abrir la carpeta</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Datos modificados</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>¿Desea guardar</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Dirección de central</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Prueba de zona</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Aviso de deriva</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Impresión/Registro</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Espacio </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Borrar la expresión</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Cerrar el editor</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>No definido</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Grupos directos</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Grupos inversos</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Doble confirmación</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Abrir el editor</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>Direcciones de los repetidores de bus CAN</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Descripción del repetidor</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>Grupo de alta sensibilidad habilitado</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>Grupo de alta sensibilidad deshabilitado</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Grupo de baja sensibilidad habilitado</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Grupo de baja sensibilidad deshabilitado</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Error genérico</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Error genérico</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Descripción de la zona</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Sensibilidad día/noche</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Prealarma</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Prealarma habilitada</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Prealarma deshabilitada</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>Central</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>Lazo</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message id="Moduli">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="Tipo">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="Area">
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message id="ApriCBEEditor">
        <source>Open the CBE editor</source>
        <translation>Abrir el editor de causa-efecto</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Destello</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Baja sensibilidad</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Lógica de entradas rápidas</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Configurar el lazo como cerrado</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Configurar el lazo como abierto</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Configurar el protocolo del lazo como ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Configurar el protocolo del lazo como Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Mostrar todas las direcciones</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Mostrar solo las direcciones usadas</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Mostrar todos los puntos</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Mostrar solo los puntos con errores</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Selección del destino</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>Se ha alcanzado el número máximo de filtros</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>Se ha alcanzado el número máximo de repetidores LCD filtrados y sin filtrar.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>La central solo guarda los repetidores LCD del 1 al 16: los repetidores del 17 al 32 no se pueden habilitar.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>La configuración de la central no guarda el tipo de repetidor ni la zona inicial: la central y el archivo de la instalación reciben un repetidor normal.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>Zona inicial %1 reducida a %2: un panel sinóptico muestra 80 zonas y la instalación tiene %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>Zona inicial %1 rechazada: la instalación tiene las zonas de 1 a %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>«%1» no designa una sola zona: escriba un número de zona de 1 a %2 (0 para ninguna) o el nombre de una zona.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>«%1» no es un valor de este campo: escriba un número entero de %2 a %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>«%1» no está en la lista: elija una entrada, o escriba su número de 0 a %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>El valor escrito se ha guardado y lo que estaba bajo el puntero ha cambiado con él: la pulsación no se ha ejecutado. Pulse de nuevo.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>No disponible para las centrales de la familia VT.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>¿Seguro que desea eliminar un elemento que no está vacío</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>No hay ninguna instalación abierta. Cree un archivo de instalación nuevo o abra uno existente.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Anunciadores</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>no es un archivo de instalación</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>dañado (incompleto o corrupto)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>dañado (suma de control)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>hecho para otro modelo de central</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>versión de archivo no admitida</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>dañado (configuración no válida)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>disco lleno</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>archivo demasiado grande para el disco</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>disco de solo lectura</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Detectores activos</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Módulos activos</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Nivel de alerta</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>Entrada rápida 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>Entrada rápida 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>Pegado especial</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Añadir la dirección</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Dirección antes de la descripción</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>Fórmula causa-efecto</translation>
    </message>
    <message id="copyArea">
        <source>Zone</source>
        <translation>Zona</translation>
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
        <translation>Añadir filtro</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Eliminar filtro</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Página de zonas</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>Pantalla LCD</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>no es un archivo de instalación: el nombre debe terminar en %1 (instalación) o .bin (imagen de la central)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>No hay errores de programación</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Errores de programación encontrados: %1. Se muestra el primero.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 no está permitido en este punto de la fórmula.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>La fórmula no está completa: todavía no se puede guardar.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>Escritos en la carpeta %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>Archivos CSV escritos en la carpeta %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>¿Seguro que desea eliminar los datos de %1 filas</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>La fórmula no es válida para los grupos %1: no se ha asignado a ningún grupo.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>Copiar fila %1</translation>
    </message>
</context>
</TS>
