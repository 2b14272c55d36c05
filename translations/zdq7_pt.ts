<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>Erros na leitura do ficheiro</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>Versão do ficheiro não suportada</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>Ficheiro ZD antigo carregado. Recomenda-se verificar o resultado da importação.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>Valor demasiado grande</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>Índice do laço demasiado grande</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>Endereço do ponto demasiado grande</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>Índice do grupo demasiado grande</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valor de tempo demasiado grande</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>Mês inválido </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>Valor de tempo demasiado grande</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>Hora de início posterior à hora de fim</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>Índice da zona demasiado grande</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>Valor de tom inválido</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>Valor de zona inválido </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Índice de grupo inválido</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Índice de grupo inválido</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>Índice de grupo inválido</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>Índice de grupo inválido</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>Módulo de saída inválido</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>Módulo de saída inválido</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>Endereço de ponto inválido</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>Demasiados parênteses encadeados</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>Comando duplicado</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>Tempo de atraso demasiado grande no operador DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>Número de laço inválido </translation>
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
        <translation>Endereço de módulo inválido</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>Endereço de detetor inválido</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>Erro genérico</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>Erro de operador</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>Erro de truncagem</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM não é o único operador da causa-efeito</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: hora de início inválida</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: hora de fim não encontrada</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: hora de início ou de fim sem 'minutos'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: valor da hora de fim inválido</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: valor das horas inválido</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: separador de data inválido</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: valor do mês inválido</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: valor do dia inválido</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: valor do ano inválido</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: data inválida</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>Demasiados operandos</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>Endereço de laço inválido</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: separador incorreto</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>Expressão DEL ou SDEL incompleta</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>Expressão TIM incompleta</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL não é o único operador da causa-efeito</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL não é o único operador da causa-efeito</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>Endereço de central inválido</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>Operador 'C' inesperado</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>Número de zona inválido</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>Operador 'Z' inesperado</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE não é o único operador da causa-efeito</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>Número de zona inválido em TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: valor fora do intervalo</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>Valor de volume inválido</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>Operando SYS não permitido</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS não é o único operador da causa-efeito</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>Comandos DEL, SDEL: atraso não encontrado</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>Fórmula não terminada corretamente</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>Operador não encontrado</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>Endereço de detetor inválido</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>Endereço de detetor inválido</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>Subendereço inválido</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>Detetor associado já utilizado </translation>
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
        <translation>Erro genérico</translation>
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
        <translation>Nome do ficheiro CSV</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>Data de criação</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>Dia/Noite</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>Pré-alarme</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>Correlação</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>Detetores</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>Filtro não definido</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>Avarias do sistema</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>Inibições do sistema</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>Alarmes de zona</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>Avarias de zona</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>Alarmes e avarias de zona</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>Inibições de zona </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>Zona em teste</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>Alarmes de detetores</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>Avarias de detetores</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>Alarmes e avarias de detetores</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>Inibições de detetores</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>Alarmes de módulos</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>Avarias de módulos</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>Alarmes e avarias de módulos</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>Inibições de módulos</translation>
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
        <translation>Escuro</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>Escolha da marca dos equipamentos</translation>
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
        <translation>Destino do filtro</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>Painel sinóptico</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>Grupo de baixa sensibilidade</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>Grupo de alta sensibilidade</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>Tipo de grupo</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>Dupla confirmação</translation>
    </message>
    <message id="CSV_CBE">
        <source>CBE</source>
        <translation>CBE</translation>
    </message>
    <message id="CSV_DIRECT">
        <source>Direct</source>
        <translation>Direto</translation>
    </message>
    <message id="CSV_REVERSE">
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>Não definido</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>Desativado</translation>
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
        <translation>Tipo de laço</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>Fechado</translation>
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
        <translation>Detetor</translation>
    </message>
    <message id="CSV_PT_MODULE">
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>Auditoria</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>Acompanhamento</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>Intermitência</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>Nível de alarme</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>Baixa sensibilidade</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>Sensibilidade normal</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>Alta sensibilidade</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>Fórmula causa-efeito</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>Rádio Omni</translation>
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
        <translation>Lógica das entradas rápidas</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>Entrada/saída</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>Novo ficheiro</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>Ficheiros abertos recentemente</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>Limpar a lista de ficheiros recentes</translation>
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
        <translation>Exportar para PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>Compilar para a central</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>Tema de cores</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>Novo ficheiro</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>Guardar o ficheiro atual</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>Exportar para PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>Exportar para CSV</translation>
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
        <translation>Verificar erros de programação</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>Procurar</translation>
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
        <translation>Detetor</translation>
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
        <translation>Laço</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>Introduza o número do grupo</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>Elemento não encontrado</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>Versão dos dados da central</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>Novo ficheiro de instalação</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>Díodo</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>Resistência</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>Inibição</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>Avaria</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>Evacuação</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>Pré-alarme</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>Sirene</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>Ímpar</translation>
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
        <translation>Este comando pode eliminar alguns dados da instalação.
Pretende alterar o tipo de instalação</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>Alterar o protocolo do laço</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>Esta operação vai eliminar todos os pontos do laço.
Pretende continuar</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>Foi atingido o número máximo de laços para o tipo de instalação ativo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>O número máximo de laços programáveis para o tipo de instalação ativo é </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>Número do grupo</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>Demasiados equipamentos na placa de laço</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>Número máximo de equipamentos por placa de laço</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>Demasiados equipamentos de entrada na placa de laço</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>Número máximo de equipamentos de entrada por placa de laço</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>Demasiados equipamentos ZEFA neste laço</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>Este tipo de laço aceita poucos equipamentos ZEFA</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>Demasiados equipamentos na zona</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>Número máximo de equipamentos por zona</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>equipamentos não colados: os endereços necessários ultrapassam o fim do laço</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>Os endereços necessários para este tipo de equipamento não estão livres</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>Manter as definições do tipo anterior</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>Sem zona atribuída</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>Uma placa de laço</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>Duas placas de laço</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>Três placas de laço</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>Quatro placas de laço</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>Central autónoma</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>Rede de centrais alargada </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD filtrável</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD filtrável</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>VT-LCD7 filtrável</translation>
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
        <translation>Silenciamento automático</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>Silenciamento automático ativado</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>Silenciamento automático desativado</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>Aviso de deriva ativado</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>Aviso de deriva desativado</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>Tempo de inibição do silenciamento</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>Silenciamento automático</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>Tempo de silenciamento automático</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>Avaria por valor baixo da câmara</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>Número de laços</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>Centrais</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>Verificação de detetores</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>Tempo de verificação de detetores</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>Tom de evacuação</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>Volume de evacuação</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>Avaria por resposta inválida</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>Atraso da avaria de rede</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>Avaria por Type-ID inválido</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>Avaria de manutenção</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>Intermitência ativada</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>Avaria por circuito aberto</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>Parâmetros gerais da instalação</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>Velocidade (baud)</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>Repetidor do bus CAN</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>Verificação do número de série</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>Endereço SIB</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>Endereço RS-485</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>Tempo de atraso das sirenes</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>Ativação imediata das sirenes</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>Sincronização das sirenes</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>Tom das sirenes</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>Volume das sirenes</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>Endereço da central</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>Índice do laço</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>Endereço do módulo</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>Subendereço</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>Compensação de deriva</translation>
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
        <translation>Intermitência ativada</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>Intermitência desativada</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>Limite entre grupos diretos e inversos</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>Laços</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>Detetores</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>Nível de pré-alarme</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>Relé de alarme supervisionado</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>Relé de função utilizador 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>Relé de função utilizador 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>Relé do utilizador 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>Relé do utilizador 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>Ativação das sirenes por N alarmes na zona=ativada</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>Sirene</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>Impressão e registo ativados</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>Impressão e registo desativados</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>Silenciamento das sirenes</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>Verificação de detetores ativada</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>Verificação de detetores desativada</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>Teste de zona (walk test)</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>Silenciamento</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>Saída de alarme</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>Ativar SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>Configuração SIB</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>Configuração do gateway</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>Configuração RS-485</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>Verificação do número de série ativada</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>Verificação do número de série desativada</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>Detetores</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>Desativar SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>Fase das sirenes ativada</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>Fase das sirenes desativada</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>Tempo de atraso das sirenes</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>Avarias</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>Avaria por valor baixo da câmara</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>Avaria por circuito aberto</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>Avaria por Type-ID errado</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>Avaria de manutenção</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>Avaria por resposta inválida</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>Endereço da central</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>Introduza a descrição</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>Ativação imediata das sirenes desativada</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>Ativação imediata das sirenes ativada</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>Módulo de saída inválido</translation>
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
        <translation>Máscara de rede</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>Não há módulos de saída disponíveis para o teste de zona</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>Parâmetros especiais</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>Fiabilidade dos laços</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>Parâmetros locais</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>Descrição da instalação</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>Parâmetros da impressora</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>Alimentação de rede</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>Ativação das sirenes por N alarmes na zona desativada</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>Sirenes</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>Impressora ativada</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>Impressora desativada</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>Supervisão</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>Temporizações</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>Tempo de inibição do silenciamento</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>Tempo de silenciamento automático</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>Tom das sirenes</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>Tom das sirenes de evacuação</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>Módulo de alerta de alimentação ausente</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>Módulo de alerta de alimentação presente</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>Verificação de detetores</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>Volume das sirenes</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>Volume das sirenes de evacuação</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>Confirmação da palavra-passe</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>Palavra-passe atual</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>Velocidade (baud)</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>Palavra-passe de nível 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>Palavra-passe de nível 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>Palavra-passe de nível 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>Topologia da instalação</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>Parâmetros gerais da instalação</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>Palavras-passe</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>Opções das zonas</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>Opções dos grupos</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>Repetidores do bus CAN</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>Configuração da central</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>Painel de configuração</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>Configuração do laço </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>Detetores</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>Escolha a saída do teste de zona</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>Escolha um equipamento</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>Escolha uma saída</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>Selecione um ficheiro</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>Selecione o ficheiro .BIN a importar</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>Filtro de ficheiros</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>Ficheiro .BIN da central</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>Relatório da instalação</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>Selecione uma pasta para guardar os ficheiros</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>Criação de ficheiros CSV</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>Ficheiros CSV criados corretamente</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>Pretende abrir a pasta</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>Criação do ficheiro PDF</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>Ficheiro PDF criado</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>Falha na escrita do ficheiro</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>Erro de escrita do ficheiro</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>Criação do ficheiro .BIN de configuração da central</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>Existem equipamentos sem zona atribuída.
Pretende continuar</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>As fórmulas com erros são escritas vazias e a central não as executará: %1.
Pretende continuar</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>O ficheiro já existe. Pretende substituí-lo</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>Não é possível abrir a pasta</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>Dados alterados</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>Pretende guardar</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>Endereço da central</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>Teste de zona</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>Alerta de deriva</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>Impressão/Registo</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>Espaço </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>Limpar a expressão</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>Fechar o editor</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>Não definido</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>Grupos diretos</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>Grupos inversos</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>Dupla confirmação</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>Abrir o editor</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>Endereços dos repetidores do bus CAN</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>Descrição do repetidor</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>Grupo de alta sensibilidade ativado</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>Grupo de alta sensibilidade desativado</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>Grupo de baixa sensibilidade ativado</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>Grupo de baixa sensibilidade desativado</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>Erro genérico</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>Erro genérico</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>Descrição da zona</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>Sensibilidade dia/noite</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>Pré-alarme</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>Pré-alarme ativado</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>Pré-alarme desativado</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>Detetores</translation>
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
        <translation>Laço</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>Detetores</translation>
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
        <translation>Abrir o editor de causa-efeito</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>Auditoria</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>Intermitência</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>Baixa sensibilidade</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>Lógica das entradas rápidas</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>Definir o laço como fechado</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>Definir o laço como aberto</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>Definir o protocolo do laço como ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>Definir o protocolo do laço como Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>Mostrar todos os endereços</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>Mostrar apenas os endereços usados</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>Mostrar todos os pontos</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>Mostrar apenas os pontos com erros</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>Seleção do destino</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>Foi atingido o número máximo de filtros</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>Foi atingido o número máximo de repetidores LCD filtrados e não filtrados.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>A central guarda apenas os repetidores LCD 1 a 16: os repetidores 17 a 32 não podem ser ativados.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>A configuração da central não guarda o tipo de repetidor nem a zona inicial: a central e o ficheiro da instalação recebem um repetidor simples.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>Zona inicial %1 reduzida para %2: um painel sinóptico mostra 80 zonas e a instalação tem %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>Zona inicial %1 recusada: a instalação tem as zonas 1 a %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>«%1» não designa uma única zona: escreva um número de zona de 1 a %2 (0 para nenhuma) ou o nome de uma zona.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>«%1» não é um valor deste campo: escreva um número inteiro de %2 a %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>«%1» não está na lista: escolha uma entrada, ou escreva o seu número de 0 a %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>O valor escrito foi guardado e o que estava sob o ponteiro mudou: o clique não foi executado. Clique novamente.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>Não disponível para as centrais da família VT.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>Tem a certeza de que pretende remover um elemento não vazio</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>Nenhuma instalação aberta. Crie um novo ficheiro de instalação ou abra um existente.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>Painéis repetidores</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>não é um ficheiro de instalação</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>danificado (incompleto ou corrompido)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>danificado (soma de verificação)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>feito para outro modelo de central</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>versão do ficheiro não suportada</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>danificado (configuração inválida)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>disco cheio</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>ficheiro demasiado grande para o disco</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>disco só de leitura</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>não pode ser escrito: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>Detetores ativos</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>Módulos ativos</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>Nível de alerta</translation>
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
        <translation>Colar especial</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>Adicionar o endereço</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>Endereço antes da descrição</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>Fórmula causa-efeito</translation>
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
        <translation>Adicionar filtro</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>Remover filtro</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>Página de zonas</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>Ecrã LCD</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>não é um ficheiro de instalação: o nome deve terminar em %1 (instalação) ou .bin (imagem da central)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>Sem erros de programação</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>Erros de programação encontrados: %1. É mostrado o primeiro.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 não é permitido neste ponto da fórmula.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>A fórmula não está completa: ainda não pode ser guardada.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>Escritos na pasta %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>Ficheiros CSV escritos na pasta %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>Tem a certeza de que pretende remover os dados de %1 linhas</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>A fórmula não é válida para os grupos %1: não foi atribuída a nenhum grupo.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>Copiar linha %1</translation>
    </message>
</context>
</TS>
