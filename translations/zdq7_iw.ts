<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="iw">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>שגיאות בקריאת הקובץ</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>גרסת הקובץ אינה נתמכת</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>קובץ ZD ישן נטען. מומלץ לבדוק את תוצאת הייבוא.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>הערך גדול מדי</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>מספר הלולאה גדול מדי</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>כתובת הנקודה גדולה מדי</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>מספר הקבוצה גדול מדי</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>ערך הזמן גדול מדי</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>חודש לא תקין </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>ערך הזמן גדול מדי</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>שעת ההתחלה מאוחרת משעת הסיום</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>מספר האזור גדול מדי</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>ערך צליל לא תקין</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>ערך אזור לא תקין </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>מספר קבוצה לא תקין</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>מספר קבוצה לא תקין</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>מספר קבוצה לא תקין</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>מספר קבוצה לא תקין</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>מודול יציאה לא תקין</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>מודול יציאה לא תקין</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>כתובת נקודה לא תקינה</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>יותר מדי סוגריים מקוננים</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>פקודה כפולה</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>זמן ההשהיה גדול מדי באופרטור DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>מספר לולאה לא תקין </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>אופרטור 'G' לא צפוי</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>אופרטור 'L' לא צפוי </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>אופרטור 'M' לא צפוי</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>אופרטור 'D' לא צפוי</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>כתובת מודול לא תקינה</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>כתובת גלאי לא תקינה</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>שגיאה כללית</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>שגיאת אופרטור</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>שגיאת קיטוע</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM אינו האופרטור היחיד בביטוי סיבה ותוצאה</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: שעת התחלה לא תקינה</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: שעת הסיום לא נמצאה</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: שעת התחלה או סיום ללא 'דקות'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: ערך שעת סיום לא תקין</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: ערך שעות לא תקין</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: מפריד תאריך לא תקין</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: ערך חודש לא תקין</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: ערך יום לא תקין</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: ערך שנה לא תקין</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: תאריך לא תקין</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>יותר מדי אופרנדים</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>כתובת לולאה לא תקינה</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: מפריד שגוי</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>ביטוי DEL או SDEL אינו שלם</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>ביטוי TIM אינו שלם</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL אינו האופרטור היחיד בביטוי סיבה ותוצאה</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL אינו האופרטור היחיד בביטוי סיבה ותוצאה</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>כתובת רכזת לא תקינה</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>אופרטור 'C' לא צפוי</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>מספר אזור לא תקין</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>אופרטור 'Z' לא צפוי</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE אינו האופרטור היחיד בביטוי סיבה ותוצאה</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>מספר אזור לא תקין ב-TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: הערך מחוץ לטווח</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>ערך עוצמה לא תקין</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>האופרנד SYS אינו מותר</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS אינו האופרטור היחיד בביטוי סיבה ותוצאה</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>פקודות DEL, SDEL: ההשהיה לא נמצאה</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>הנוסחה לא הסתיימה כראוי</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>האופרטור לא נמצא</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>כתובת גלאי לא תקינה</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>כתובת גלאי לא תקינה</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>תת-כתובת לא תקינה</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>הגלאי המשויך כבר בשימוש </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>מסנן כפול</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>מסנן חסר השפעה</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>שגיאה כללית</translation>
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
        <translation>שם קובץ CSV</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>תאריך יצירה</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>מספר</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>יום/לילה</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>התראה מוקדמת</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>מתאם</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>גלאים</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>מודולים</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>מסנן לא מוגדר</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>תקלות מערכת</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>נטרולי מערכת</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>אזעקות אזור</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>תקלות אזור</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>אזעקות ותקלות אזור</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>נטרולי אזור </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>אזור בבדיקה</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>אזעקות גלאים</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>תקלות גלאים</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>אזעקות ותקלות גלאים</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>נטרולי גלאים</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>אזעקות מודולים</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>תקלות מודולים</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>אזעקות ותקלות מודולים</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>נטרולי מודולים</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>בהיר</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>פועל</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>בחירת יצרן הרכיבים</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>סוג מסנן</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>יעד המסנן</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>לוח מימיקה</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>קבוצת רגישות נמוכה</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>קבוצת רגישות גבוהה</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>סוג קבוצה</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>אישור כפול</translation>
    </message>
    <message id="CSV_CBE">
        <source>CBE</source>
        <translation>CBE</translation>
    </message>
    <message id="CSV_DIRECT">
        <source>Direct</source>
        <translation>ישיר</translation>
    </message>
    <message id="CSV_REVERSE">
        <source>Reverse</source>
        <translation>הפוך</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>לא מוגדר</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>קיים</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>חסר</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>סוג לולאה</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>פתוחה</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>סגורה</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL">
        <source>Protocol</source>
        <translation>פרוטוקול</translation>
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
        <translation>גלאי</translation>
    </message>
    <message id="CSV_PT_MODULE">
        <source>Module</source>
        <translation>מודול</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>משפחה</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>ביקורת</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>מעקב</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>הבהוב</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>רמת אזעקה</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>רגישות נמוכה</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>רגישות רגילה</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>רגישות גבוהה</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>נוסחת סיבה ותוצאה</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>אזור</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>רדיו Omni</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>כניסה מהירה 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>כניסה מהירה 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>לוגיקת כניסות מהירות</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>כניסה/יציאה</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>קובץ חדש</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>פתיחת קובץ</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>קבצים שנפתחו לאחרונה</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>ניקוי רשימת הקבצים האחרונים</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>שמירה בשם...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>ייצוא ל-PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>ייצוא ל-CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>הידור עבור הרכזת</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>בחירת שפה</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>ערכת צבעים</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>פתיחת קובץ</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>קובץ חדש</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>שמירת הקובץ הנוכחי</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>ייצוא ל-PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>ייצוא ל-CSV</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>הידור</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>בדיקת שגיאות תכנות</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>אזורים</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>גלאי</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>מודול</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>רכזת</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>לולאה</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>הזן מספר קבוצה</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>הפריט לא נמצא</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>גרסת נתוני הרכזת</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>כל הזכויות שמורות.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>קובץ מערכת חדש</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>דיודה</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>נגד</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>נטרול</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>תקלה</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>פינוי</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>אזעקה</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>התראה מוקדמת</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>צופר</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>אי-זוגית</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>זוגית</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 חלקי</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>פקודה זו עלולה למחוק חלק מנתוני המערכת.
האם לשנות את סוג המערכת</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>שינוי פרוטוקול הלולאה</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>פעולה זו תמחק את כל הנקודות בלולאה.
האם להמשיך</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>הושג המספר המרבי של לולאות לסוג המערכת הפעיל</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>המספר המרבי של לולאות הניתנות לתכנות לסוג המערכת הפעיל הוא </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>מספר קבוצה</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>יותר מדי רכיבים בכרטיס הלולאה</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>המספר המרבי של רכיבים בכרטיס לולאה</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>יותר מדי רכיבי כניסה בכרטיס הלולאה</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>המספר המרבי של רכיבי כניסה בכרטיס לולאה</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>יותר מדי רכיבי ZEFA בלולאה זו</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>סוג לולאה זה מקבל רכיבי ZEFA מעטים בלבד</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>יותר מדי רכיבים באזור</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>המספר המרבי של רכיבים באזור</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>רכיבים לא הודבקו: הכתובות הדרושות חורגות מסוף הלולאה</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>הכתובות הדרושות לסוג רכיב זה אינן פנויות</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>שמירת ההגדרות של הסוג הקודם</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>אל תציג הודעה זו שוב</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>לא משויך לאזור</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>כרטיס לולאה אחד</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>שני כרטיסי לולאה</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>שלושה כרטיסי לולאה</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>ארבעה כרטיסי לולאה</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>רכזת עצמאית</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>רשת רכזות מורחבת </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD עם סינון</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD עם סינון</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>VT-LCD7 עם סינון</translation>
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
        <translation>השתקה אוטומטית</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>השתקה אוטומטית מופעלת</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>השתקה אוטומטית מושבתת</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>אזהרת סחיפה מופעלת</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>אזהרת סחיפה מושבתת</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>זמן חסימת השתקה</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>אזורים</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>השתקה אוטומטית</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>זמן השתקה אוטומטית</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>תקלת ערך תא נמוך</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>מספר לולאות</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>רכזות</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>בדיקת גלאים</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>זמן אימות גלאים</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>צליל פינוי</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>עוצמת פינוי</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>תקלת תגובה לא תקינה</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>השהיית תקלת מתח רשת</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>תקלת Type-ID לא תקין</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>תקלת תחזוקה</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>הבהוב מופעל</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>קבוצות</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>תקלת נתק</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>פרמטרים כלליים של המערכת</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>מדפסת</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>קצב באוד</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>זוגיות</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>משחזר אפיק CAN</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>בדיקת מספר סידורי</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>כתובת SIB</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>מסכת רשת</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>כתובת RS-485</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>זמן השהיית צופרים</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>הפעלה מיידית של צופרים</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>סנכרון צופרים</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>צליל צופרים</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>עוצמת צופרים</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>כתובת רכזת</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>מספר לולאה</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>כתובת מודול</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>תת-כתובת</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>פיצוי סחיפה</translation>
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
        <translation>הבהוב מופעל</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>הבהוב מושבת</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>מצב NONA</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>מודול</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>הגבול בין קבוצות ישירות להפוכות</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>לולאות</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>מודולים</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>גלאים</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>רמת התראה מוקדמת</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>ממסר אזעקה מפוקח</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>ממסר פונקציה משתמש 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>ממסר פונקציה משתמש 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>ממסר משתמש 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>ממסר משתמש 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>הפעלת צופרים ב-N אזעקות באזור=מופעלת</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>סירנה</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>הדפסה ושמירה מופעלות</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>הדפסה ושמירה מושבתות</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>השתקת צופרים</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>בדיקת גלאים מופעלת</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>בדיקת גלאים מושבתת</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>בדיקת הליכה לאזור</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>השתקה</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>יציאת אזעקה</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>הפעלת SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>הגדרת SIB</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>הגדרת שער</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>הגדרת RS-485</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>בדיקת מספר סידורי מופעלת</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>בדיקת מספר סידורי מושבתת</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>גלאים</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>השבתת SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>מופע צופרים מופעל</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>מופע צופרים מושבת</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>זמן השהיית צופרים</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>תקלות</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>תקלת ערך תא נמוך</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>תקלת נתק</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>תקלת Type-ID שגוי</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>תקלת תחזוקה</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>תקלת תגובה לא תקינה</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>כתובת רכזת</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>הזן תיאור</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>הפעלה מיידית של צופרים מושבתת</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>הפעלה מיידית של צופרים מופעלת</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>מודול יציאה לא תקין</translation>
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
        <translation>מסכת רשת</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>אין מודולי יציאה זמינים לבדיקת ההליכה</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>לא מותקן</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>פרמטרים מיוחדים</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>אמינות הלולאות</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>פרמטרים מקומיים</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>תיאור המערכת</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>ממסר</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>פרמטרי מדפסת</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>פרוטוקול</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>מתח רשת</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>הפעלת צופרים ב-N אזעקות באזור מושבתת</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>צופרים</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>מדפסת מופעלת</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>מדפסת מושבתת</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>פיקוח</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>זמנים</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>זמן חסימת השתקה</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>זמן השתקה אוטומטית</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>צליל צופרים</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>צליל צופרי פינוי</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>מודול התראת מתח חסר</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>מודול התראת מתח קיים</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>בדיקת גלאים</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>עוצמת צופרים</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>עוצמת צופרי פינוי</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>אימות סיסמה</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>סיסמה חדשה</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>סיסמה נוכחית</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>קצב באוד</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>זוגיות</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>סיסמת רמה 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>סיסמת רמה 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>סיסמת רמה 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>טופולוגיית המערכת</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>פרמטרים כלליים של המערכת</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>סיסמאות</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>אפשרויות אזורים</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>אפשרויות קבוצות</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>משחזרי אפיק CAN</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>הגדרת רכזת</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>לוח הגדרות</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>הגדרת לולאה </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>גלאים</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>מודולים</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>בחר את יציאת בדיקת ההליכה</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>בחר רכיב</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>בחר יציאה</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>בחר קובץ</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>בחר את קובץ ה-.BIN לייבוא</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>מסנן קבצים</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>קובץ .BIN מהרכזת</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>דוח מערכת</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>שמירה בשם...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>בחר תיקייה לשמירת הקבצים</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>יצירת קובצי CSV</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>קובצי ה-CSV נוצרו בהצלחה</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>האם לפתוח את התיקייה</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>יצירת קובץ PDF</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>קובץ ה-PDF נוצר</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>כתיבת הקובץ נכשלה</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>שגיאה בכתיבת הקובץ</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>יצירת קובץ .BIN של הגדרות הרכזת</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>יש רכיבים שאינם משויכים לאזור.
האם להמשיך</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>נוסחאות עם שגיאות נכתבות ריקות והרכזת לא תבצע אותן: %1.
האם להמשיך</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>ועוד %1</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>הקובץ כבר קיים. האם לשכתב אותו</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>לא ניתן לפתוח את התיקייה</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>נתונים ששונו</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>האם לשמור</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>כתובת רכזת</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>מצב</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>בדיקת הליכה</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>התראת סחיפה</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>הדפסה/שמירה</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>רווח </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>אישור</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>ניקוי הביטוי</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>סגירת העורך</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>לא מוגדר</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>קבוצות ישירות</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>קבוצות הפוכות</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>אישור כפול</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>פתיחת העורך</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>כתובות משחזרי אפיק CAN</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>מצב</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>תיאור המשחזר</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>קבוצת רגישות גבוהה מופעלת</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>קבוצת רגישות גבוהה מושבתת</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>קבוצת רגישות נמוכה מופעלת</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>קבוצת רגישות נמוכה מושבתת</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>שגיאה כללית</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>שגיאה כללית</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>אזורים</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>תיאור האזור</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>רגישות יום/לילה</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>התראה מוקדמת</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>התראה מוקדמת מופעלת</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>התראה מוקדמת מושבתת</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>גלאים</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>מודולים</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>רכזת</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>לולאה</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>גלאים</translation>
    </message>
    <message id="Moduli">
        <source>Modules</source>
        <translation>מודולים</translation>
    </message>
    <message id="Tipo">
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message id="Area">
        <source>Zone</source>
        <translation>אזור</translation>
    </message>
    <message id="ApriCBEEditor">
        <source>Open the CBE editor</source>
        <translation>פתיחת עורך סיבה ותוצאה</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>ביקורת</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>הבהוב</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>רגישות נמוכה</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>לוגיקת כניסות מהירות</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>הגדרת הלולאה כסגורה</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>הגדרת הלולאה כפתוחה</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>הגדרת פרוטוקול הלולאה ל-ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>הגדרת פרוטוקול הלולאה ל-Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>הצגת כל הכתובות</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>הצגת הכתובות בשימוש בלבד</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>הצגת כל הנקודות</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>הצגת נקודות עם שגיאות בלבד</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>בחירת יעד</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>הושג המספר המרבי של מסננים</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>הושג המספר המרבי של צגי LCD משניים עם סינון ובלי סינון.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>הרכזת שומרת רק צגי LCD משניים 1 עד 16: לא ניתן להפעיל צגים 17 עד 32.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>תצורת הרכזת אינה שומרת את סוג הצג ואת אזור ההתחלה: הרכזת וקובץ המערכת מקבלים צג רגיל.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>אזור ההתחלה %1 הונמך ל-%2: לוח מימיקה מציג 80 אזורים ובמתקן יש %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>אזור ההתחלה %1 נדחה: במתקן יש אזורים 1 עד %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>&quot;%1&quot; אינו מציין אזור יחיד: הקלד מספר אזור מ-1 עד %2 (0 ללא אזור) או שם של אזור אחד.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>&quot;%1&quot; אינו ערך של שדה זה: הקלד מספר שלם מ-%2 עד %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>&quot;%1&quot; אינו ברשימה: בחרו פריט, או הקלידו את מספרו מ-0 עד %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>הערך שהוקלד נשמר ומה שהיה מתחת לסמן השתנה: הלחיצה לא בוצעה. לחצו שוב.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>לא זמין לרכזות ממשפחת VT.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>האם אתה בטוח שברצונך להסיר פריט שאינו ריק</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>אין מערכת פתוחה. צור קובץ מערכת חדש או פתח קובץ קיים.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>לוחות חיווי</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>אינו קובץ מתקן</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>פגום (חלקי או משובש)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>פגום (סכום ביקורת)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>נוצר עבור דגם רכזת אחר</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>גרסת הקובץ אינה נתמכת</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>פגום (תצורה לא תקינה)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>הקובץ גדול מדי עבור הדיסק</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>דיסק לקריאה בלבד</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>זוהי תיקייה</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>התיקייה אינה קיימת</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>לא ניתן לקרוא: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>לא ניתן לכתוב: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>פתוחה</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>סגורה</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>גלאים פעילים</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>מודולים פעילים</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>רמת התראה</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>כניסה מהירה 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>כניסה מהירה 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>הדבקה מיוחדת</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>פרמטרים</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>הוספת הכתובת</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>כתובת לפני התיאור</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>נוסחת סיבה ותוצאה</translation>
    </message>
    <message id="copyArea">
        <source>Zone</source>
        <translation>אזור</translation>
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
        <translation>הוסף מסנן</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>הסר מסנן</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>דף אזורים</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>מסך LCD</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>אינו קובץ מתקן: השם חייב להסתיים ב-%1 (מתקן) או ב-‎.bin (תמונת הרכזת)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>אין שגיאות תכנות</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>נמצאו שגיאות תכנות: %1. הראשונה מוצגת.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 אינו מותר בנקודה זו של הנוסחה.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>הנוסחה אינה שלמה: עדיין לא ניתן לשמור אותה.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>נכתבו בתיקייה %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>קובצי ה-CSV נכתבו בתיקייה %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>האם אתה בטוח שברצונך להסיר את הנתונים של %1 שורות</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>הנוסחה אינה תקפה עבור הקבוצות %1: היא לא ניתנה לאף קבוצה.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>העתק שורה %1</translation>
    </message>
</context>
</TS>
