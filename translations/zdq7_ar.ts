<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="ERROR_NONE">
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message id="ENABLE_TO_READ_ZD_FILE">
        <source>Errors in reading the file</source>
        <translation>أخطاء في قراءة الملف</translation>
    </message>
    <message id="FILE_VERSION_NOT_SUPPORTED">
        <source>File version unsupported</source>
        <translation>إصدار الملف غير مدعوم</translation>
    </message>
    <message id="LegacyFileZDQ7">
        <source>ZD legacy file loaded.It is recommended to check the import result.</source>
        <translation>تم تحميل ملف ZD قديم. يوصى بالتحقق من نتيجة الاستيراد.</translation>
    </message>
    <message id="FILE_NOT_FOUND">
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message id="CBE_C_VAL_TOO_BIG">
        <source>Value too large</source>
        <translation>القيمة كبيرة جداً</translation>
    </message>
    <message id="CBE_L_VAL_TOO_BIG">
        <source>Loop index too large</source>
        <translation>رقم الحلقة كبير جداً</translation>
    </message>
    <message id="CBE_PT_IDX_TOO_BIG">
        <source>Point Address too large</source>
        <translation>عنوان النقطة كبير جداً</translation>
    </message>
    <message id="CBE_G_VAL_TOO_BIG">
        <source>Group index too large</source>
        <translation>رقم المجموعة كبير جداً</translation>
    </message>
    <message id="CBE_TIME_SLICE_TOO_BIG">
        <source>Time value too large</source>
        <translation>قيمة الوقت كبيرة جداً</translation>
    </message>
    <message id="CBE_INVALID_MONTH_INDEX">
        <source>Invalid month </source>
        <translation>شهر غير صالح </translation>
    </message>
    <message id="CBE_TIME_SECONDS_TOO_BIG">
        <source>Time value too large</source>
        <translation>قيمة الوقت كبيرة جداً</translation>
    </message>
    <message id="CBE_STIME_GREATER_THAN_END">
        <source>Starting time greater than ending time</source>
        <translation>وقت البدء بعد وقت الانتهاء</translation>
    </message>
    <message id="CBE_Z_VAL_TOO_BIG">
        <source>Zone index too large</source>
        <translation>رقم المنطقة كبير جداً</translation>
    </message>
    <message id="CBE_INVALID_TONE_INDEX">
        <source>Invalid tone value</source>
        <translation>قيمة النغمة غير صالحة</translation>
    </message>
    <message id="CBE_INVALID_AREA_INTERVAL">
        <source>Zone value invalid </source>
        <translation>قيمة المنطقة غير صالحة </translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>رقم المجموعة غير صالح</translation>
    </message>
    <message id="CBE_DIRECT_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>رقم المجموعة غير صالح</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX">
        <source>Invalid group index</source>
        <translation>رقم المجموعة غير صالح</translation>
    </message>
    <message id="CBE_REVERSE_INV_GROUP_IDX_1">
        <source>Invalid group index</source>
        <translation>رقم المجموعة غير صالح</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_MODULE">
        <source>Invalid output module</source>
        <translation>وحدة الخرج غير صالحة</translation>
    </message>
    <message id="CBE_DIRECT_INV_OUT_SUB">
        <source>Invalid output module</source>
        <translation>وحدة الخرج غير صالحة</translation>
    </message>
    <message id="CBE_INV_POINT">
        <source>Invalid point address</source>
        <translation>عنوان النقطة غير صالح</translation>
    </message>
    <message id="CBE_STACK_OVERFLOW">
        <source>Bracket overflow</source>
        <translation>أقواس متداخلة أكثر من اللازم</translation>
    </message>
    <message id="CBE_DUPLICATED_CMD">
        <source>Duplicated command</source>
        <translation>أمر مكرر</translation>
    </message>
    <message id="CBE_BAD_DEL_DELAY">
        <source>Delay time too large in DEL operator</source>
        <translation>زمن التأخير كبير جداً في المعامل DEL</translation>
    </message>
    <message id="CBE_LOOP_INDEX_OUT_OF_RANGE">
        <source>Invalid loop number </source>
        <translation>رقم حلقة غير صالح </translation>
    </message>
    <message id="CBE_UNEXPECTED_GROUP">
        <source>Unexpected 'G' operator</source>
        <translation>معامل 'G' غير متوقع</translation>
    </message>
    <message id="CBE_UNEXPECTED_LOOP">
        <source>Unexpected 'L' operator </source>
        <translation>معامل 'L' غير متوقع </translation>
    </message>
    <message id="CBE_UNEXPECTED_MODULE">
        <source>Unexpected 'M' operator</source>
        <translation>معامل 'M' غير متوقع</translation>
    </message>
    <message id="CBE_UNEXPECTED_SENSOR">
        <source>Unespected 'D' operator</source>
        <translation>معامل 'D' غير متوقع</translation>
    </message>
    <message id="CBE_MODULE_INDEX_OUT_OF_RANGE">
        <source>Invalid Module address</source>
        <translation>عنوان الوحدة غير صالح</translation>
    </message>
    <message id="CBE_SENSOR_INDEX_OUT_OF_RANGE">
        <source>Invalid Detector address</source>
        <translation>عنوان الكاشف غير صالح</translation>
    </message>
    <message id="CBE_UNEXPECTED_CASE">
        <source>Generic error</source>
        <translation>خطأ عام</translation>
    </message>
    <message id="CBE_NO_VALID_TOKEN">
        <source>Operator Error</source>
        <translation>خطأ في المعامل</translation>
    </message>
    <message id="CBE_UNEXPECTED_BREAK">
        <source>Truncation error</source>
        <translation>خطأ في الاقتطاع</translation>
    </message>
    <message id="CBE_TIM_NOT_ALONE">
        <source>TIM is not the only operator in the cbe</source>
        <translation>TIM ليس المعامل الوحيد في معادلة السبب والنتيجة</translation>
    </message>
    <message id="CBE_BAD_TIM_START_TIME">
        <source>TIM: invalid start time</source>
        <translation>TIM: وقت بدء غير صالح</translation>
    </message>
    <message id="CBE_TIM_STOP_TIME_NOT_FOUND">
        <source>TIM: Stop Time not found</source>
        <translation>TIM: لم يُعثر على وقت الانتهاء</translation>
    </message>
    <message id="CBE_TIM_NO_MINUTES">
        <source>TIM: Start Time or Stop Time without 'minutes'</source>
        <translation>TIM: وقت البدء أو الانتهاء بدون 'دقائق'</translation>
    </message>
    <message id="CBE_BAD_TIM_STOP_TIME">
        <source>TIM: invalid Stop Time value</source>
        <translation>TIM: قيمة وقت الانتهاء غير صالحة</translation>
    </message>
    <message id="CBE_TIM_START_TIME_HOURS_INVALID">
        <source>TIM: invalid hours value</source>
        <translation>TIM: قيمة الساعات غير صالحة</translation>
    </message>
    <message id="CBE_TIM_INVALID_DATE_SEPARATOR">
        <source>TIM: invalid date separator</source>
        <translation>TIM: فاصل التاريخ غير صالح</translation>
    </message>
    <message id="CBE_TIM_BAD_MONTH">
        <source>TIM: invalid month value</source>
        <translation>TIM: قيمة الشهر غير صالحة</translation>
    </message>
    <message id="CBE_TIM_BAD_DAY">
        <source>TIM: invalid day value</source>
        <translation>TIM: قيمة اليوم غير صالحة</translation>
    </message>
    <message id="CBE_TIM_BAD_YEAR">
        <source>TIM: invalid year value</source>
        <translation>TIM: قيمة السنة غير صالحة</translation>
    </message>
    <message id="CBE_TIM_BAD_DATE">
        <source>TIM: invalid date</source>
        <translation>TIM: تاريخ غير صالح</translation>
    </message>
    <message id="CBE_TOO_MANY_OPERANDS">
        <source>Too many operands</source>
        <translation>عدد كبير جداً من المعاملات</translation>
    </message>
    <message id="CBE_BAD_LOOP_SYNTAX">
        <source>Invalid loop address</source>
        <translation>عنوان الحلقة غير صالح</translation>
    </message>
    <message id="CBE_DEL_SDEL_INVALID_SEPARATOR">
        <source>DEL/SDEL incorrect separator</source>
        <translation>DEL/SDEL: فاصل غير صحيح</translation>
    </message>
    <message id="CBE_DEL_SDEL_INCOMPLETE">
        <source>Expression DEL or SDEL not complete</source>
        <translation>التعبير DEL أو SDEL غير مكتمل</translation>
    </message>
    <message id="CBE_TIM_INCOMPLETE">
        <source>Expression TIM not complete</source>
        <translation>التعبير TIM غير مكتمل</translation>
    </message>
    <message id="CBE_DEL_NOT_ALONE">
        <source>DEL is not the only operator in the CBE</source>
        <translation>DEL ليس المعامل الوحيد في معادلة السبب والنتيجة</translation>
    </message>
    <message id="CBE_SDEL_NOT_ALONE">
        <source>SDEL is not the only operator in the CBE</source>
        <translation>SDEL ليس المعامل الوحيد في معادلة السبب والنتيجة</translation>
    </message>
    <message id="CBE_CPU_INDEX_OUT_OF_RANGE">
        <source>Invalid CPU address</source>
        <translation>عنوان لوحة التحكم غير صالح</translation>
    </message>
    <message id="CBE_UNEXPECTED_CPU">
        <source>Unexpected 'C' operator</source>
        <translation>معامل 'C' غير متوقع</translation>
    </message>
    <message id="CBE_ZONE_INDEX_OUT_OF_RANGE">
        <source>Invalid Zone Number</source>
        <translation>رقم المنطقة غير صالح</translation>
    </message>
    <message id="CBE_UNEXPECTED_ZONE">
        <source>Unexpected 'Z' operator</source>
        <translation>معامل 'Z' غير متوقع</translation>
    </message>
    <message id="CBE_TONE_NOT_ALONE">
        <source>TONE is not the only operator in the CBE</source>
        <translation>TONE ليس المعامل الوحيد في معادلة السبب والنتيجة</translation>
    </message>
    <message id="CBE_TONE_BAD_ZONE">
        <source>Ivalid Zone number in TONE</source>
        <translation>رقم منطقة غير صالح في TONE</translation>
    </message>
    <message id="CBE_TONE_OUT_OF_RANGE">
        <source>TONE: Value out of range</source>
        <translation>TONE: القيمة خارج النطاق</translation>
    </message>
    <message id="CBE_VOL_OUT_OF_RANGE">
        <source>Invalid Volume value</source>
        <translation>قيمة مستوى الصوت غير صالحة</translation>
    </message>
    <message id="CBE_SYS_INVALID">
        <source>SYS operand not allowed</source>
        <translation>المعامل SYS غير مسموح به</translation>
    </message>
    <message id="CBE_DIS_NOT_ONLY">
        <source>DIS is not the only operator in the CBE</source>
        <translation>DIS ليس المعامل الوحيد في معادلة السبب والنتيجة</translation>
    </message>
    <message id="CBE_DEL_SDEL_DELAY_NOT_FOUND">
        <source>DEL, SDEL commands: delay not found</source>
        <translation>الأمران DEL و SDEL: لم يُعثر على التأخير</translation>
    </message>
    <message id="CBE_NOT_TERMINATED">
        <source>Formula not terminated correctly</source>
        <translation>المعادلة غير منتهية بشكل صحيح</translation>
    </message>
    <message id="CBE_NOTFOUND_TOKEN">
        <source>Operator not found</source>
        <translation>لم يُعثر على المعامل</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_1">
        <source>Invalid detector address</source>
        <translation>عنوان الكاشف غير صالح</translation>
    </message>
    <message id="TORVA_INVALID_INPUT_2">
        <source>Invalid detector address</source>
        <translation>عنوان الكاشف غير صالح</translation>
    </message>
    <message id="TORVA_INVALID_SUB">
        <source>Invalid sub-Address</source>
        <translation>العنوان الفرعي غير صالح</translation>
    </message>
    <message id="TORVA_DUPLICATED_INPUT">
        <source>Associated Detector already used </source>
        <translation>الكاشف المرتبط مستخدم مسبقاً </translation>
    </message>
    <message id="ERR_FLT_DUPLICATED">
        <source>Duplicated filter</source>
        <translation>مرشح مكرر</translation>
    </message>
    <message id="ERR_FLT_SMALLER">
        <source>Irrelevant filter</source>
        <translation>مرشح بلا تأثير</translation>
    </message>
    <message id="ERROR_UNDEF">
        <source>Generic Error</source>
        <translation>خطأ عام</translation>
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
        <translation>اسم ملف CSV</translation>
    </message>
    <message id="ID_ZD_VERSION_LBL">
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message id="CSV_CREATEDON">
        <source>Creation date</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message id="CSV_INDEX">
        <source>Index</source>
        <translation>الرقم</translation>
    </message>
    <message id="CSV_DESCRIPTION">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="NIGHTANDDAYCHECK">
        <source>Day/Night</source>
        <translation>نهار/ليل</translation>
    </message>
    <message id="PREALLARMENABLED">
        <source>Pre-alarm</source>
        <translation>إنذار مبدئي</translation>
    </message>
    <message id="AREA_CORRELATION">
        <source>Correlation</source>
        <translation>الترابط</translation>
    </message>
    <message id="SENSORCOUNT">
        <source>Detectors</source>
        <translation>الكواشف</translation>
    </message>
    <message id="MODULECOUNT">
        <source>Modules</source>
        <translation>الوحدات</translation>
    </message>
    <message id="CSV_ENABLEDSTAT">
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message id="LBL_EVT_FILTER_NONE">
        <source>Undefined filter</source>
        <translation>مرشح غير محدد</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_SYS">
        <source>System Faults</source>
        <translation>أعطال النظام</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_SYS">
        <source>System Disablements</source>
        <translation>تعطيلات النظام</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_ZONE">
        <source>Zone Alarms</source>
        <translation>إنذارات المنطقة</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_ZONE">
        <source>Zone Faults</source>
        <translation>أعطال المنطقة</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_ZONE">
        <source>Zone Alarm &amp; Faults</source>
        <translation>إنذارات وأعطال المنطقة</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_ZONE">
        <source>Zone Disablements </source>
        <translation>تعطيلات المنطقة </translation>
    </message>
    <message id="LBL_EVT_FILTER_TEST_ZONE">
        <source>Zone in test</source>
        <translation>منطقة قيد الاختبار</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_DET">
        <source>Detector Alarms</source>
        <translation>إنذارات الكواشف</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_DET">
        <source>Detector Faults</source>
        <translation>أعطال الكواشف</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_DET">
        <source>Detector Alarm &amp; Faults</source>
        <translation>إنذارات وأعطال الكواشف</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_DET">
        <source>Detector Disablements</source>
        <translation>تعطيلات الكواشف</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_MOD">
        <source>Module Alarms</source>
        <translation>إنذارات الوحدات</translation>
    </message>
    <message id="LBL_EVT_FILTER_FAIL_MOD">
        <source>Module Faults</source>
        <translation>أعطال الوحدات</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALARM_FAIL_MOD">
        <source>Module Alarm &amp; Faults</source>
        <translation>إنذارات وأعطال الوحدات</translation>
    </message>
    <message id="LBL_EVT_FILTER_EXCL_MOD">
        <source>Module Disablements</source>
        <translation>تعطيلات الوحدات</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_SYSTEM">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="LBL_EVT_FILTER_ALL_AREA">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="Dark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="Light">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="On">
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message id="Off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="Device Brand Chooser">
        <source>Device Brand Chooser</source>
        <translation>اختيار علامة الأجهزة التجارية</translation>
    </message>
    <message id="CSV_UNIT_TYPE">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="CSV_FILTER_TYPE">
        <source>Filter type</source>
        <translation>نوع المرشح</translation>
    </message>
    <message id="CSV_FILTER_TARGET">
        <source>Filter target</source>
        <translation>هدف المرشح</translation>
    </message>
    <message id="VIEWERVT">
        <source>VT-LCD7</source>
        <translation>VT-LCD7</translation>
    </message>
    <message id="MIMIC">
        <source>Mimic panel</source>
        <translation>لوحة المحاكاة</translation>
    </message>
    <message id="CSV_LOWSENSIBILITYGROUPINDEX">
        <source>Low sensitivity group</source>
        <translation>مجموعة الحساسية المنخفضة</translation>
    </message>
    <message id="CSV_HIGHTSENSIBILITYGROUPINDEX">
        <source>High sensitivity group</source>
        <translation>مجموعة الحساسية العالية</translation>
    </message>
    <message id="CSV_GROUPTYPE">
        <source>Group type</source>
        <translation>نوع المجموعة</translation>
    </message>
    <message id="CSV_DOUBLECONSENT">
        <source>Double consent</source>
        <translation>تأكيد مزدوج</translation>
    </message>
    <message id="CSV_CBE">
        <source>CBE</source>
        <translation>CBE</translation>
    </message>
    <message id="CSV_DIRECT">
        <source>Direct</source>
        <translation>مباشر</translation>
    </message>
    <message id="CSV_REVERSE">
        <source>Reverse</source>
        <translation>عكسي</translation>
    </message>
    <message id="STR_UNDEFINED">
        <source>Undefined</source>
        <translation>غير محدد</translation>
    </message>
    <message id="STR_ENABLED">
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message id="STR_DISABLED">
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message id="STR_PRESENT">
        <source>Present</source>
        <translation>موجود</translation>
    </message>
    <message id="STR_ABSENT">
        <source>Absent</source>
        <translation>غير موجود</translation>
    </message>
    <message id="CSV_LOOP_TYPE">
        <source>Loop type</source>
        <translation>نوع الحلقة</translation>
    </message>
    <message id="CSV_LOOP_TYPE_OPEN">
        <source>Open</source>
        <translation>مفتوحة</translation>
    </message>
    <message id="CSV_LOOP_TYPE_CLOSE">
        <source>Closed</source>
        <translation>مغلقة</translation>
    </message>
    <message id="CSV_LOOP_PROTOCOL">
        <source>Protocol</source>
        <translation>البروتوكول</translation>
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
        <translation>كاشف</translation>
    </message>
    <message id="CSV_PT_MODULE">
        <source>Module</source>
        <translation>وحدة</translation>
    </message>
    <message id="CSV_PT_FAMILY">
        <source>Family</source>
        <translation>الفئة</translation>
    </message>
    <message id="CSV_PT_INDEX">
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message id="Description">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="Type">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="checkAudit">
        <source>Audit</source>
        <translation>التدقيق</translation>
    </message>
    <message id="Tracking">
        <source>Tracking</source>
        <translation>التتبع</translation>
    </message>
    <message id="checkFlashing">
        <source>Flashing</source>
        <translation>الوميض</translation>
    </message>
    <message id="AlertLevel">
        <source>Alarm level</source>
        <translation>مستوى الإنذار</translation>
    </message>
    <message id="lowSensibility">
        <source>Low sensitivity</source>
        <translation>حساسية منخفضة</translation>
    </message>
    <message id="normalSensibility">
        <source>Normal sensitivity</source>
        <translation>حساسية عادية</translation>
    </message>
    <message id="highSensibility">
        <source>High sensitivity</source>
        <translation>حساسية عالية</translation>
    </message>
    <message id="FormulaCBE">
        <source>CBE formula</source>
        <translation>معادلة السبب والنتيجة</translation>
    </message>
    <message id="areaIndex">
        <source>Zone</source>
        <translation>المنطقة</translation>
    </message>
    <message id="checkOmniSCtrlDisa">
        <source>Omni radio</source>
        <translation>راديو Omni</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV1">
        <source>Fast input 1</source>
        <translation>دخل سريع 1</translation>
    </message>
    <message id="CSV_TORVA_INPUT_DEV2">
        <source>Fast input 2</source>
        <translation>دخل سريع 2</translation>
    </message>
    <message id="CSV_TORVA_INPUT_LGC">
        <source>Fast input logic</source>
        <translation>منطق المداخل السريعة</translation>
    </message>
    <message id="CSV_PT_TYPE_IN_OUT">
        <source>Input/output</source>
        <translation>دخل/خرج</translation>
    </message>
    <message id="File">
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message id="NuovoFile">
        <source>New File</source>
        <translation>ملف جديد</translation>
    </message>
    <message id="Apri">
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message id="openRecentFile">
        <source>Recentrly Opened Files</source>
        <translation>الملفات المفتوحة مؤخراً</translation>
    </message>
    <message id="clearRecentFilesList">
        <source>Clear recent File List</source>
        <translation>مسح قائمة الملفات الأخيرة</translation>
    </message>
    <message id="Salva">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="SalvaConNome">
        <source>Save as...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message id="EsportaPDF">
        <source>PDF Export</source>
        <translation>تصدير PDF</translation>
    </message>
    <message id="EsportaCSV">
        <source>CSV Export</source>
        <translation>تصدير CSV</translation>
    </message>
    <message id="CompilaPerCentrale">
        <source>Compile for Panel</source>
        <translation>ترجمة للوحة التحكم</translation>
    </message>
    <message id="ImportaFileCentrale">
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message id="Exit">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="Options">
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message id="Language">
        <source>Select Language</source>
        <translation>اختيار اللغة</translation>
    </message>
    <message id="ColorTheme">
        <source>Colour Theme</source>
        <translation>سمة الألوان</translation>
    </message>
    <message id="searchItem">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="Info">
        <source>About</source>
        <translation>حول البرنامج</translation>
    </message>
    <message id="OpenFile">
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message id="Crea un nuovo file">
        <source>New File</source>
        <translation>ملف جديد</translation>
    </message>
    <message id="Salva modifiche">
        <source>Save current File</source>
        <translation>حفظ الملف الحالي</translation>
    </message>
    <message id="Exporta dati in formato PDF">
        <source>PDF Export</source>
        <translation>تصدير PDF</translation>
    </message>
    <message id="Exporta dati in formato CSV">
        <source>CSV Export</source>
        <translation>تصدير CSV</translation>
    </message>
    <message id="Compila per centrale">
        <source>Compile</source>
        <translation>ترجمة</translation>
    </message>
    <message id="Importa file da centrale">
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message id="checkCBE">
        <source>Check programming errors</source>
        <translation>التحقق من أخطاء البرمجة</translation>
    </message>
    <message id="closeInfoBtn">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="SearchDlg">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="searchZone">
        <source>Zones</source>
        <translation>المناطق</translation>
    </message>
    <message id="searchGroup">
        <source>Group</source>
        <translation>مجموعة</translation>
    </message>
    <message id="searchSensor">
        <source>Detector</source>
        <translation>كاشف</translation>
    </message>
    <message id="searchModule">
        <source>Module</source>
        <translation>وحدة</translation>
    </message>
    <message id="cpuAddress">
        <source>Panel</source>
        <translation>لوحة التحكم</translation>
    </message>
    <message id="lineIndex">
        <source>Loop</source>
        <translation>الحلقة</translation>
    </message>
    <message id="groupAddress">
        <source>Enter Group Number</source>
        <translation>أدخل رقم المجموعة</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message id="itemNotFound">
        <source>Item not found</source>
        <translation>العنصر غير موجود</translation>
    </message>
    <message id="PANEL_DATA_VERSION">
        <source>Panel data version</source>
        <translation>إصدار بيانات لوحة التحكم</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_NAME">
        <source>Sandeval Group</source>
        <translation>Sandeval Group</translation>
    </message>
    <message id="ID_ZD_INFO_COPYRIGHT_SUFFIX">
        <source>All rights reserved.</source>
        <translation>جميع الحقوق محفوظة.</translation>
    </message>
    <message id="NEW_PLANT_FILE">
        <source>New System File</source>
        <translation>ملف نظام جديد</translation>
    </message>
    <message id="ReleCONTROLLEDNO">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="ReleCONTROLLEDDIODE">
        <source>Diode</source>
        <translation>ديود</translation>
    </message>
    <message id="ReleCONTROLLEDRESISTOR">
        <source>Resistor</source>
        <translation>مقاومة</translation>
    </message>
    <message id="ReleFNessuno">
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message id="ReleFExclusion">
        <source>Disablement</source>
        <translation>تعطيل</translation>
    </message>
    <message id="ReleFGuasto">
        <source>Fault</source>
        <translation>عطل</translation>
    </message>
    <message id="ReleFEvac">
        <source>Evacuation</source>
        <translation>إخلاء</translation>
    </message>
    <message id="ReleFAllarme">
        <source>Alarm</source>
        <translation>إنذار</translation>
    </message>
    <message id="ReleFPreAllarme">
        <source>Pre-Alarm</source>
        <translation>إنذار مبدئي</translation>
    </message>
    <message id="ReleFSirena">
        <source>Sounder</source>
        <translation>صفارة إنذار</translation>
    </message>
    <message id="printerParityNone">
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message id="printerParityOdd">
        <source>Odd</source>
        <translation>فردي</translation>
    </message>
    <message id="printerParityEven">
        <source>Even</source>
        <translation>زوجي</translation>
    </message>
    <message id="CSV_VIWER_FILE_PREFIX">
        <source>LCD-Q7</source>
        <translation>LCD-Q7</translation>
    </message>
    <message id="CSV_ANNUNCIATOR_FILE_PREFIX">
        <source>LCD-Q7 Partial</source>
        <translation>LCD-Q7 جزئي</translation>
    </message>
    <message id="USR_MSG_CONFIRM_PLANT_CHANGE_TYPE">
        <source>This command could remove some plant data.
Do you want to change plant type</source>
        <translation>قد يحذف هذا الأمر بعض بيانات النظام.
هل تريد تغيير نوع النظام</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST">
        <source>Change loop protocol</source>
        <translation>تغيير بروتوكول الحلقة</translation>
    </message>
    <message id="USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO">
        <source>This operation will remove any points on the line.
Do you want to continue</source>
        <translation>ستحذف هذه العملية جميع النقاط على الحلقة.
هل تريد المتابعة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS">
        <source>It has reached the maximum loop limit for the active plant type</source>
        <translation>تم بلوغ الحد الأقصى لعدد الحلقات لنوع النظام الحالي</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_LOOPS_DTL">
        <source>The maximum number of programmable lines for the type of active system is </source>
        <translation>الحد الأقصى لعدد الحلقات القابلة للبرمجة لنوع النظام الحالي هو </translation>
    </message>
    <message id="GROUP_INDEX">
        <source>Group Number</source>
        <translation>رقم المجموعة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB">
        <source>Too many devices on the loop interface board</source>
        <translation>عدد كبير جداً من الأجهزة على بطاقة الحلقة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXLIB_DTL">
        <source>Devices a loop interface board takes at most</source>
        <translation>الحد الأقصى لعدد الأجهزة على بطاقة الحلقة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB">
        <source>Too many input devices on the loop interface board</source>
        <translation>عدد كبير جداً من أجهزة الدخل على بطاقة الحلقة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL">
        <source>Input devices a loop interface board takes at most</source>
        <translation>الحد الأقصى لعدد أجهزة الدخل على بطاقة الحلقة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP">
        <source>Too many ZEFA devices on this loop</source>
        <translation>عدد كبير جداً من أجهزة ZEFA على هذه الحلقة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL">
        <source>This loop type takes only a few ZEFA devices</source>
        <translation>يقبل هذا النوع من الحلقات عدداً قليلاً من أجهزة ZEFA</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA">
        <source>Too many devices in the zone</source>
        <translation>عدد كبير جداً من الأجهزة في المنطقة</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_PTXAREA_DTL">
        <source>Devices a zone takes at most</source>
        <translation>الحد الأقصى لعدد الأجهزة في المنطقة</translation>
    </message>
    <message id="USR_ERR_ZEFA_PASTE">
        <source>devices were not pasted: the addresses they need are beyond the loop</source>
        <translation>أجهزة لم تُلصق: العناوين المطلوبة تتجاوز نهاية الحلقة</translation>
    </message>
    <message id="USR_ERR_NOT_EMPTY_SIBLING">
        <source>The addresses this device type needs are not free</source>
        <translation>العناوين التي يحتاجها هذا النوع من الأجهزة غير متاحة</translation>
    </message>
    <message id="USR_INFO_COPY_PARAM">
        <source>Keep the settings of the old type</source>
        <translation>الإبقاء على إعدادات النوع السابق</translation>
    </message>
    <message id="USR_MSG_DONT_SHOW_AGAIN">
        <source>Do not show message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message id="PT_NOT_ASSIGNED">
        <source>Unassigned to Zone</source>
        <translation>غير مخصص لمنطقة</translation>
    </message>
    <message id="CPUInfo-SingleLib">
        <source>Single Lib</source>
        <translation>بطاقة حلقة واحدة</translation>
    </message>
    <message id="CPUInfo-DoubleLibs">
        <source>Two Libs</source>
        <translation>بطاقتا حلقة</translation>
    </message>
    <message id="CPUInfo-ThreeLibs">
        <source>Three Libs</source>
        <translation>ثلاث بطاقات حلقة</translation>
    </message>
    <message id="CPUInfo-FourLibs">
        <source>Four Libs</source>
        <translation>أربع بطاقات حلقة</translation>
    </message>
    <message id="ID_PT_NONE">
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message id="PlantTypeStandAlone">
        <source>Stand-alone Panel</source>
        <translation>لوحة تحكم مستقلة</translation>
    </message>
    <message id="PlantTypeSuper">
        <source>Extended Panel Network </source>
        <translation>شبكة لوحات تحكم موسعة </translation>
    </message>
    <message id="SENSOR_ALLARM_MODEL_PREFIX">
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message id="ANNUNCIATOR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD قابل للترشيح</translation>
    </message>
    <message id="ANNUNCIATORKR">
        <source>Filterable KR-LCD</source>
        <translation>KR-LCD قابل للترشيح</translation>
    </message>
    <message id="ANNUNCIATORVT">
        <source>Filterable VT-LCD7</source>
        <translation>VT-LCD7 قابل للترشيح</translation>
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
        <translation>إسكات تلقائي</translation>
    </message>
    <message id="Autotacitazione abilitata">
        <source>Auto-acknowledgement enabled</source>
        <translation>الإسكات التلقائي مفعّل</translation>
    </message>
    <message id="Autotacitazione disabilitata">
        <source>Auto-acknowledgement disabled</source>
        <translation>الإسكات التلقائي معطّل</translation>
    </message>
    <message id="AvvisoDerivaAbilitato">
        <source>Drift warning enabled</source>
        <translation>تحذير الانحراف مفعّل</translation>
    </message>
    <message id="AvvisoDerivaDisabilitato">
        <source>Drift warning disabled</source>
        <translation>تحذير الانحراف معطّل</translation>
    </message>
    <message id="CSV_ACKNOWLEDGEMENTINHIBITIONTIME">
        <source>Silence inhibition time</source>
        <translation>زمن منع الإسكات</translation>
    </message>
    <message id="CSV_ADDRESS">
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message id="CSV_AREASSYSTEM">
        <source>Zones</source>
        <translation>المناطق</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTSTAT">
        <source>Auto-Silence</source>
        <translation>إسكات تلقائي</translation>
    </message>
    <message id="CSV_AUTOACKNOWLEDGEMENTTIME">
        <source>Auto-Silence time</source>
        <translation>زمن الإسكات التلقائي</translation>
    </message>
    <message id="CSV_CAMERALOWVALUETIMEFAILURE">
        <source>Low chamber value fault</source>
        <translation>عطل انخفاض قيمة الحجرة</translation>
    </message>
    <message id="CSV_CPUDESCRIPTION">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="CSV_CPULINECOUNT">
        <source>Loops count</source>
        <translation>عدد الحلقات</translation>
    </message>
    <message id="CSV_CPUSSYSTEM">
        <source>Panels</source>
        <translation>لوحات التحكم</translation>
    </message>
    <message id="CSV_DETECTORSCHECKSTAT">
        <source>Detectors check</source>
        <translation>فحص الكواشف</translation>
    </message>
    <message id="CSV_DETECTORSCHECKTIME">
        <source>Detectors verification time</source>
        <translation>زمن التحقق من الكواشف</translation>
    </message>
    <message id="CSV_EVACSOUNDTYPE">
        <source>Evacuation tone</source>
        <translation>نغمة الإخلاء</translation>
    </message>
    <message id="CSV_EVACSOUNDVOLUME">
        <source>Evacuation volume</source>
        <translation>مستوى صوت الإخلاء</translation>
    </message>
    <message id="CSV_FAILUREIVALIDRESPONSETIME">
        <source>Invalid reply fault</source>
        <translation>عطل استجابة غير صالحة</translation>
    </message>
    <message id="CSV_FAILURESYSTEMTIME">
        <source>Mains fault delay</source>
        <translation>تأخير عطل التغذية الرئيسية</translation>
    </message>
    <message id="CSV_FALSEFAILURETIMETYPEID">
        <source>Invalid type-ID fault</source>
        <translation>عطل Type-ID غير صالح</translation>
    </message>
    <message id="CSV_FAULTMAINTENANCETIME">
        <source>Maintenance fault</source>
        <translation>عطل الصيانة</translation>
    </message>
    <message id="CSV_FLASHINGSTAT">
        <source>Blink enabled</source>
        <translation>الوميض مفعّل</translation>
    </message>
    <message id="CSV_GROUPSSYSTEM">
        <source>Groups</source>
        <translation>المجموعات</translation>
    </message>
    <message id="CSV_OPENCIRCUITSFAILURETIME">
        <source>Open circuit fault</source>
        <translation>عطل دائرة مفتوحة</translation>
    </message>
    <message id="CSV_PLANTGENPARAMETER">
        <source>Plant general parameters</source>
        <translation>المعاملات العامة للنظام</translation>
    </message>
    <message id="CSV_PRINTERSTAT">
        <source>Printer</source>
        <translation>الطابعة</translation>
    </message>
    <message id="CSV_PRINTER_BAUD_RATE">
        <source>Baud Rate</source>
        <translation>معدل الباود</translation>
    </message>
    <message id="CSV_PRINTER_PARITY">
        <source>Parity</source>
        <translation>التكافؤ</translation>
    </message>
    <message id="CSV_REPEATER">
        <source>Can Bus Repeater</source>
        <translation>مكرر ناقل CAN</translation>
    </message>
    <message id="CSV_SERIALNUMBERSCHECKSTAT">
        <source>Serial number check</source>
        <translation>فحص الرقم التسلسلي</translation>
    </message>
    <message id="CSV_SIBADDRESS">
        <source>SIB Address</source>
        <translation>عنوان SIB</translation>
    </message>
    <message id="CSV_SIBNETGATEWAY">
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message id="CSV_SIBNETMASK">
        <source>Netmask</source>
        <translation>قناع الشبكة</translation>
    </message>
    <message id="CSV_SIBRSADDRESS">
        <source>RS-485 Address</source>
        <translation>عنوان RS-485</translation>
    </message>
    <message id="CSV_SIBTYPE">
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message id="CSV_SIRENDELAYTIME">
        <source>Sounders delay time</source>
        <translation>زمن تأخير صفارات الإنذار</translation>
    </message>
    <message id="CSV_SIRENINSTANTACTIVATION">
        <source>Instant sounders activation</source>
        <translation>تشغيل فوري لصفارات الإنذار</translation>
    </message>
    <message id="CSV_SIRENPHASESTAT">
        <source>Sounder synchronisation</source>
        <translation>مزامنة صفارات الإنذار</translation>
    </message>
    <message id="CSV_SIRENSOUNDTYPE">
        <source>Sounders tone</source>
        <translation>نغمة صفارات الإنذار</translation>
    </message>
    <message id="CSV_SIRENVOLUME">
        <source>Sounders volume</source>
        <translation>مستوى صوت صفارات الإنذار</translation>
    </message>
    <message id="CSV_WALKTESTCPUID">
        <source>Panel address</source>
        <translation>عنوان لوحة التحكم</translation>
    </message>
    <message id="CSV_WALKTESTLOOPID">
        <source>Loop Index</source>
        <translation>رقم الحلقة</translation>
    </message>
    <message id="CSV_WALKTESTMODULEID">
        <source>Module address</source>
        <translation>عنوان الوحدة</translation>
    </message>
    <message id="CSV_WALKTESTSUBID">
        <source>Sub address</source>
        <translation>العنوان الفرعي</translation>
    </message>
    <message id="Deriva">
        <source>Drift compensation</source>
        <translation>تعويض الانحراف</translation>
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
        <translation>الوميض مفعّل</translation>
    </message>
    <message id="LampeggioDisabilitato">
        <source>Blink Disabled</source>
        <translation>الوميض معطّل</translation>
    </message>
    <message id="ModalitaNona">
        <source>NONA Modality</source>
        <translation>نمط NONA</translation>
    </message>
    <message id="Modulo">
        <source>Module</source>
        <translation>وحدة</translation>
    </message>
    <message id="Nessuna">
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message id="NumeroGruppiDiretti">
        <source>Limit between Direct and Reverse Groups</source>
        <translation>الحد بين المجموعات المباشرة والعكسية</translation>
    </message>
    <message id="PDF_LOOP_SYS">
        <source>Loops</source>
        <translation>الحلقات</translation>
    </message>
    <message id="PDF_MODULE_SYS">
        <source>Modules</source>
        <translation>الوحدات</translation>
    </message>
    <message id="PDF_SENSOR_SYS">
        <source>Detectors</source>
        <translation>الكواشف</translation>
    </message>
    <message id="PRE_ALARM_LVL_PAR_LBL">
        <source>Pre-alarm level</source>
        <translation>مستوى الإنذار المبدئي</translation>
    </message>
    <message id="RLALLEnabled">
        <source>Controlled alarm relay</source>
        <translation>مرحل الإنذار المراقَب</translation>
    </message>
    <message id="RLFU1Enabled">
        <source>Function relay User 1</source>
        <translation>مرحل وظيفة المستخدم 1</translation>
    </message>
    <message id="RLFU2Enabled">
        <source>Function relay User 2</source>
        <translation>مرحل وظيفة المستخدم 2</translation>
    </message>
    <message id="RLU1Enabled">
        <source>User 1 relay</source>
        <translation>مرحل المستخدم 1</translation>
    </message>
    <message id="RLU2Enabled">
        <source>User 2 relay</source>
        <translation>مرحل المستخدم 2</translation>
    </message>
    <message id="SIRENE_CORRELATION_ENABLED">
        <source>Sounders activation for N.Alarms in the area=enabled</source>
        <translation>تشغيل صفارات الإنذار عند N إنذارات في المنطقة=مفعّل</translation>
    </message>
    <message id="Sirena">
        <source>Siren</source>
        <translation>صفارة</translation>
    </message>
    <message id="Stampa-ArchiviazioneAbilitata">
        <source>Print and storage enabled</source>
        <translation>الطباعة والتخزين مفعّلان</translation>
    </message>
    <message id="Stampa-ArchiviazioneDisabilitata">
        <source>Print and storage disabled</source>
        <translation>الطباعة والتخزين معطّلان</translation>
    </message>
    <message id="Tacitazione">
        <source>Sounders silence</source>
        <translation>إسكات صفارات الإنذار</translation>
    </message>
    <message id="Verifica rilevatori abilitata">
        <source>Detectors check enabled</source>
        <translation>فحص الكواشف مفعّل</translation>
    </message>
    <message id="Verifica rilevatori disabilitata">
        <source>Detectors check disabled</source>
        <translation>فحص الكواشف معطّل</translation>
    </message>
    <message id="WalkTest">
        <source>Zone Walk Test</source>
        <translation>اختبار المنطقة بالتجوال</translation>
    </message>
    <message id="ACNOWLEDGEMNT_LABEL_GRP">
        <source>Signal Silence</source>
        <translation>إسكات الإشارة</translation>
    </message>
    <message id="ALARM_OUTPUT_LBL">
        <source>Alarm output</source>
        <translation>خرج الإنذار</translation>
    </message>
    <message id="Abilita Sib">
        <source>Enable SIB</source>
        <translation>تفعيل SIB</translation>
    </message>
    <message id="Baud">
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message id="Centrale Abilitata">
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message id="Centrale Disabilitata">
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message id="ConfiguraSIB">
        <source>SIB Configuration</source>
        <translation>إعداد SIB</translation>
    </message>
    <message id="Configurazione Gateway">
        <source>Gateway Configuration</source>
        <translation>إعداد البوابة</translation>
    </message>
    <message id="Configurazione Network">
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message id="Configurazione RS-485">
        <source>RS-485 Configuration</source>
        <translation>إعداد RS-485</translation>
    </message>
    <message id="Controllo numero di serie abilitato">
        <source>Serial number check enabled</source>
        <translation>فحص الرقم التسلسلي مفعّل</translation>
    </message>
    <message id="Controllo numero di serie disabilitato">
        <source>Serial number check disabled</source>
        <translation>فحص الرقم التسلسلي معطّل</translation>
    </message>
    <message id="DETECTORS_PAR_LBL">
        <source>Detectors</source>
        <translation>الكواشف</translation>
    </message>
    <message id="Descrizione CPU">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="Descrizione Centrale Principale">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="Disabilita Sib">
        <source>Disable SIB</source>
        <translation>تعطيل SIB</translation>
    </message>
    <message id="Fase Sirene Abilitata">
        <source>Sounders phase enabled</source>
        <translation>طور صفارات الإنذار مفعّل</translation>
    </message>
    <message id="Fase Sirene Disabilitata">
        <source>Sounders phase disabled</source>
        <translation>طور صفارات الإنذار معطّل</translation>
    </message>
    <message id="Gateway">
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message id="GenParam-SirenDelayTime">
        <source>Sounders Delay Time</source>
        <translation>زمن تأخير صفارات الإنذار</translation>
    </message>
    <message id="Guasti">
        <source>Faults</source>
        <translation>الأعطال</translation>
    </message>
    <message id="Guasto di basso valore camera">
        <source>Low chamber value fault</source>
        <translation>عطل انخفاض قيمة الحجرة</translation>
    </message>
    <message id="Guasto di circuiti aperti">
        <source>Open circuit fault</source>
        <translation>عطل دائرة مفتوحة</translation>
    </message>
    <message id="Guasto di errato Type-ID">
        <source>Wrong Type-ID fault</source>
        <translation>عطل Type-ID خاطئ</translation>
    </message>
    <message id="Guasto di manutenzione">
        <source>Maintenance fault</source>
        <translation>عطل الصيانة</translation>
    </message>
    <message id="Guasto di risposta non valido">
        <source>Invalid reply fault</source>
        <translation>عطل استجابة غير صالحة</translation>
    </message>
    <message id="Indice Centrale">
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message id="Indirizzo Stazione">
        <source>Panel Address</source>
        <translation>عنوان لوحة التحكم</translation>
    </message>
    <message id="Inserisci la descrizione della centrale">
        <source>Insert Description</source>
        <translation>أدخل الوصف</translation>
    </message>
    <message id="InstantSirenActivationDisabled">
        <source>Immediate sounders activation disabled</source>
        <translation>التشغيل الفوري لصفارات الإنذار معطّل</translation>
    </message>
    <message id="InstantSirenActivationEnabled">
        <source>Immediate sounders activation enabled</source>
        <translation>التشغيل الفوري لصفارات الإنذار مفعّل</translation>
    </message>
    <message id="InvalidOutputModule">
        <source>Invalid output module</source>
        <translation>وحدة الخرج غير صالحة</translation>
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
        <translation>قناع الشبكة</translation>
    </message>
    <message id="NonCiSonoModuliDiUscitaAttivi">
        <source>No output modules available to use during Walk-Test</source>
        <translation>لا توجد وحدات خرج متاحة لاختبار التجوال</translation>
    </message>
    <message id="NotInstalled">
        <source>Not installed</source>
        <translation>غير مركّب</translation>
    </message>
    <message id="Parametri Speciali">
        <source>Special Parameters</source>
        <translation>معاملات خاصة</translation>
    </message>
    <message id="Parametri affidabilita'  linee">
        <source>Loop reliability</source>
        <translation>موثوقية الحلقات</translation>
    </message>
    <message id="ParametriLocali">
        <source>Local Parameters</source>
        <translation>المعاملات المحلية</translation>
    </message>
    <message id="PlantDescriprion">
        <source>System Description</source>
        <translation>وصف النظام</translation>
    </message>
    <message id="PlantRele">
        <source>Relay</source>
        <translation>المرحل</translation>
    </message>
    <message id="PrinterParameters">
        <source>Printer parameters</source>
        <translation>معاملات الطابعة</translation>
    </message>
    <message id="Protocollo">
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message id="Rete">
        <source>Mains Power line</source>
        <translation>التغذية الكهربائية الرئيسية</translation>
    </message>
    <message id="SIRENE_CORRELATION_DISABLED">
        <source>Sounders activation for N alarms in the area disabled</source>
        <translation>تشغيل صفارات الإنذار عند N إنذارات في المنطقة معطّل</translation>
    </message>
    <message id="SIRENE_PAR_LBL">
        <source>Sounders</source>
        <translation>صفارات الإنذار</translation>
    </message>
    <message id="Stampante abilitata">
        <source>Printer enabled</source>
        <translation>الطابعة مفعّلة</translation>
    </message>
    <message id="Stampante disabilitata">
        <source>Printer disabled</source>
        <translation>الطابعة معطّلة</translation>
    </message>
    <message id="SuperVisione">
        <source>SuperVision</source>
        <translation>الإشراف</translation>
    </message>
    <message id="TCP-IP">
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message id="TIMINGS_PAR_LBL">
        <source>Timings</source>
        <translation>الأزمنة</translation>
    </message>
    <message id="Tempo di inibizione per tacitazione">
        <source>Signal silence inhibition time</source>
        <translation>زمن منع إسكات الإشارة</translation>
    </message>
    <message id="Tempo per l'autotacitazione">
        <source>Auto-silence time</source>
        <translation>زمن الإسكات التلقائي</translation>
    </message>
    <message id="Tipo suono sirene">
        <source>Sounders tone</source>
        <translation>نغمة صفارات الإنذار</translation>
    </message>
    <message id="Tipo suono sirene evacuazione">
        <source>Evacuation sounders tone</source>
        <translation>نغمة صفارات الإخلاء</translation>
    </message>
    <message id="UPS Assente">
        <source>Power alert module missing</source>
        <translation>وحدة تنبيه التغذية غير موجودة</translation>
    </message>
    <message id="UPS Presente">
        <source>Power alert module present</source>
        <translation>وحدة تنبيه التغذية موجودة</translation>
    </message>
    <message id="Verifica rilevatori">
        <source>Detectors check</source>
        <translation>فحص الكواشف</translation>
    </message>
    <message id="Volume Sirene">
        <source>Sounders volume</source>
        <translation>مستوى صوت صفارات الإنذار</translation>
    </message>
    <message id="Volume Sirene Evacuazione">
        <source>Evacuation sounders volume</source>
        <translation>مستوى صوت صفارات الإخلاء</translation>
    </message>
    <message id="confirmPwdLbl">
        <source>Password Confirmation</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="newPwdLbl">
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="oldPwdLbl">
        <source>Current Password</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message id="printerBaudRate">
        <source>Baud Rate</source>
        <translation>معدل الباود</translation>
    </message>
    <message id="printerParity">
        <source>Parity</source>
        <translation>التكافؤ</translation>
    </message>
    <message id="pwdLevel2">
        <source>Level 2 password</source>
        <translation>كلمة مرور المستوى 2</translation>
    </message>
    <message id="pwdLevel3">
        <source>Level 3 password</source>
        <translation>كلمة مرور المستوى 3</translation>
    </message>
    <message id="pwdLevel3A">
        <source>3A level password</source>
        <translation>كلمة مرور المستوى 3A</translation>
    </message>
    <message id="PLANT_ROOT_PAGE">
        <source>System Topology</source>
        <translation>مخطط النظام</translation>
    </message>
    <message id="GEN_PARAMETERS_PAGE">
        <source>System general parameters</source>
        <translation>المعاملات العامة للنظام</translation>
    </message>
    <message id="PWD_MNG_PAGE">
        <source>Passwords</source>
        <translation>كلمات المرور</translation>
    </message>
    <message id="PLANT_AREA_PAGE">
        <source>Zone Options</source>
        <translation>خيارات المناطق</translation>
    </message>
    <message id="PLANT_GROUP_PAGE">
        <source>Group Options</source>
        <translation>خيارات المجموعات</translation>
    </message>
    <message id="PLANT_REPEATERS_PAGE">
        <source>CAN Bus Boosters</source>
        <translation>مكررات ناقل CAN</translation>
    </message>
    <message id="CPU_ROOT_PAGE">
        <source>Panel Configuration</source>
        <translation>إعداد لوحة التحكم</translation>
    </message>
    <message id="ACTIVE_CPU_PAGE">
        <source>Configuration panel</source>
        <translation>لوحة الإعداد</translation>
    </message>
    <message id="LOOP_PAGE">
        <source>Loop Configuration </source>
        <translation>إعداد الحلقة </translation>
    </message>
    <message id="SHORT_LABEL_SENSOR">
        <source>Detectors</source>
        <translation>الكواشف</translation>
    </message>
    <message id="SHORT_LABEL_MODULE">
        <source>Modules</source>
        <translation>الوحدات</translation>
    </message>
    <message id="WALK_TEST_OUTPUT_SELECTION">
        <source>Choose the walk-test output</source>
        <translation>اختر خرج اختبار التجوال</translation>
    </message>
    <message id="DEVICE_SELECTION">
        <source>Choose a device</source>
        <translation>اختر جهازاً</translation>
    </message>
    <message id="ScegliUnaUscita">
        <source>Choose an output</source>
        <translation>اختر خرجاً</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_FILE">
        <source>Select a file</source>
        <translation>اختر ملفاً</translation>
    </message>
    <message id="USR_MSG_PICK_UP_PLANT_BIN_FILE">
        <source>Select the .BIN file to import</source>
        <translation>اختر ملف .BIN المراد استيراده</translation>
    </message>
    <message id="USR_MSG_FILE_FILTER">
        <source>File filter</source>
        <translation>مرشح الملفات</translation>
    </message>
    <message id="USR_MSG_FILE_BIN_FILTER">
        <source>.BIN file from Panel</source>
        <translation>ملف .BIN من لوحة التحكم</translation>
    </message>
    <message id="USR_PDF_FILE_FILTER">
        <source>Plant report</source>
        <translation>تقرير النظام</translation>
    </message>
    <message id="USR_MSG_SAVE_AS">
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message id="USR_MSG_SELECTFOLDERTOEXPORT">
        <source>Select a folder to save the files</source>
        <translation>اختر مجلداً لحفظ الملفات</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_FILE">
        <source>CSV file creation</source>
        <translation>إنشاء ملفات CSV</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_CSV_DONE">
        <source>CSV files created correctly</source>
        <translation>تم إنشاء ملفات CSV بنجاح</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_OPEN_FOLDER">
        <source>Do you want to open the folder</source>
        <translation>هل تريد فتح المجلد</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_FILE">
        <source>PDF file creation</source>
        <translation>إنشاء ملف PDF</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_PDF_DONE">
        <source>Pdf file created</source>
        <translation>تم إنشاء ملف PDF</translation>
    </message>
    <message id="USR_MSG_ENABLE_TO_WRITE_ON_FILE">
        <source>File Write operation failed</source>
        <translation>فشلت كتابة الملف</translation>
    </message>
    <message id="FILE_WR_ERROR">
        <source>File writing error</source>
        <translation>خطأ في كتابة الملف</translation>
    </message>
    <message id="USR_MSG_EXPORT_TO_BIN_FILE">
        <source>Creation .BIN file Panel Configuration</source>
        <translation>إنشاء ملف .BIN لإعداد لوحة التحكم</translation>
    </message>
    <message id="USR_MSG_ASK_PLANT_NOT_ASSIGNED">
        <source>There are devices not assigned to a zone.
Do you want to proceed</source>
        <translation>توجد أجهزة غير مخصصة لأي منطقة.
هل تريد المتابعة</translation>
    </message>
    <message id="USR_MSG_FORMULAS_WRITTEN_EMPTY">
        <source>Formulas with errors are written empty and the panel will not run them: %1.
Do you want to proceed</source>
        <translation>تُكتب الصيغ التي تحتوي على أخطاء فارغة ولن تنفذها اللوحة: %1.
هل تريد المتابعة</translation>
    </message>
    <message id="USR_MSG_FORMULAS_MORE">
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_FILE_OVER_W">
        <source>File existing. Do you want to overwrite it</source>
        <translation>الملف موجود مسبقاً. هل تريد استبداله</translation>
    </message>
    <message id="USR_MSG_UNABLE_TO_OPEN_FOLDER">
        <source>Unabe to open the folder</source>
        <translation>تعذّر فتح المجلد</translation>
    </message>
    <message id="USR_MSG_DATIMODIFICATI">
        <source>Modified Data</source>
        <translation>بيانات معدّلة</translation>
    </message>
    <message id="USR_MSG_ASK_FOR_SAVE">
        <source>Do you want to save</source>
        <translation>هل تريد الحفظ</translation>
    </message>
    <message id="CSV_CPUINDEX">
        <source>Panel Address</source>
        <translation>عنوان لوحة التحكم</translation>
    </message>
    <message id="CSV_CPUSTAT">
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message id="CSV_WALKTEST">
        <source>Walk Test</source>
        <translation>اختبار التجوال</translation>
    </message>
    <message id="CSV_DRIFTALLERT">
        <source>Drift alert</source>
        <translation>تنبيه الانحراف</translation>
    </message>
    <message id="CSV_STORAGEPRINT">
        <source>Print/Storage</source>
        <translation>طباعة/تخزين</translation>
    </message>
    <message id="CBE_BTN_SPACE">
        <source>Space </source>
        <translation>مسافة </translation>
    </message>
    <message id="CBE_BTN_ENTER">
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message id="clearCBE">
        <source>Clear the expression</source>
        <translation>مسح التعبير</translation>
    </message>
    <message id="closeCBEEditBox">
        <source>Close the editor</source>
        <translation>إغلاق المحرر</translation>
    </message>
    <message id="CBE_UNDEFINED">
        <source>Undefined</source>
        <translation>غير محدد</translation>
    </message>
    <message id="Diretti">
        <source>Direct Groups</source>
        <translation>المجموعات المباشرة</translation>
    </message>
    <message id="Inversi">
        <source>Reverse Groups</source>
        <translation>المجموعات العكسية</translation>
    </message>
    <message id="groupDoubleConsent">
        <source>Double Consensus</source>
        <translation>تأكيد مزدوج</translation>
    </message>
    <message id="ApriEditorCBE">
        <source>Open Editor</source>
        <translation>فتح المحرر</translation>
    </message>
    <message id="Enabled">
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message id="Disabled">
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message id="REPEATERS_PAGE_DESCRIPTION">
        <source>CAN Bus Booster Addresses</source>
        <translation>عناوين مكررات ناقل CAN</translation>
    </message>
    <message id="Stato">
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message id="repeaterDescription">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="editRptDescription">
        <source>Repeater description</source>
        <translation>وصف المكرر</translation>
    </message>
    <message id="Rimuovi">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="Copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="Paste">
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message id="EnableHighSensibilityGroup">
        <source>High-sensitivity group enabled</source>
        <translation>مجموعة الحساسية العالية مفعّلة</translation>
    </message>
    <message id="DisableHighSensibilityGroup">
        <source>High-sensitivity group disabled</source>
        <translation>مجموعة الحساسية العالية معطّلة</translation>
    </message>
    <message id="EnableLowSensibilityGroup">
        <source>Low-sensitivity group enabled</source>
        <translation>مجموعة الحساسية المنخفضة مفعّلة</translation>
    </message>
    <message id="DisableLowSensibilityGroup">
        <source>Low-sensitivity group disabled</source>
        <translation>مجموعة الحساسية المنخفضة معطّلة</translation>
    </message>
    <message id="ERRORE">
        <source>Generic Error</source>
        <translation>خطأ عام</translation>
    </message>
    <message id="ERRORE : 1">
        <source>Generic Error</source>
        <translation>خطأ عام</translation>
    </message>
    <message id="AREAS_PAGE_DESCRIPTION">
        <source>Zones</source>
        <translation>المناطق</translation>
    </message>
    <message id="Descrizione">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="Descrizione Zona">
        <source>Zone description</source>
        <translation>وصف المنطقة</translation>
    </message>
    <message id="CheckSensibilitaGiornoNotte">
        <source>Day/night sensitivity</source>
        <translation>حساسية النهار/الليل</translation>
    </message>
    <message id="AbilitazionePreallarme">
        <source>Pre-alarm</source>
        <translation>إنذار مبدئي</translation>
    </message>
    <message id="PreAllarmeAbilitato">
        <source>Pre-alarm enabled</source>
        <translation>الإنذار المبدئي مفعّل</translation>
    </message>
    <message id="PreAllarmeDisabilitato">
        <source>Pre-alarm disabled</source>
        <translation>الإنذار المبدئي معطّل</translation>
    </message>
    <message id="SensoriPresenti">
        <source>Detectors</source>
        <translation>الكواشف</translation>
    </message>
    <message id="ModuliPresenti">
        <source>Modules</source>
        <translation>الوحدات</translation>
    </message>
    <message id="Centrale">
        <source>CPU</source>
        <translation>لوحة التحكم</translation>
    </message>
    <message id="Loop">
        <source>Loop</source>
        <translation>الحلقة</translation>
    </message>
    <message id="Sensori">
        <source>Detectors</source>
        <translation>الكواشف</translation>
    </message>
    <message id="Moduli">
        <source>Modules</source>
        <translation>الوحدات</translation>
    </message>
    <message id="Tipo">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="Area">
        <source>Zone</source>
        <translation>المنطقة</translation>
    </message>
    <message id="ApriCBEEditor">
        <source>Open the CBE editor</source>
        <translation>فتح محرر السبب والنتيجة</translation>
    </message>
    <message id="Verifica">
        <source>Audit</source>
        <translation>التدقيق</translation>
    </message>
    <message id="Lampeggio">
        <source>Flashing</source>
        <translation>الوميض</translation>
    </message>
    <message id="M/D">
        <source>M/D</source>
        <translation>M/D</translation>
    </message>
    <message id="LowSensibility">
        <source>Low sensitivity</source>
        <translation>حساسية منخفضة</translation>
    </message>
    <message id="fastInputLogic">
        <source>Fast input logic</source>
        <translation>منطق المداخل السريعة</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_CLOSE">
        <source>Set the loop to closed</source>
        <translation>ضبط الحلقة كمغلقة</translation>
    </message>
    <message id="SET_LOOP_TYPE_TO_OPEN">
        <source>Set the loop to open</source>
        <translation>ضبط الحلقة كمفتوحة</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ZEFA">
        <source>Set the loop protocol to ZEFA</source>
        <translation>ضبط بروتوكول الحلقة على ZEFA</translation>
    </message>
    <message id="SET_LOOP_PROTOCOL_TO_ADV">
        <source>Set the loop protocol to Advanced</source>
        <translation>ضبط بروتوكول الحلقة على Advanced</translation>
    </message>
    <message id="SHOW_ALL_ADDRESSES">
        <source>Show all addresses</source>
        <translation>إظهار جميع العناوين</translation>
    </message>
    <message id="SHOW_USED_ADDRESSES">
        <source>Show used addresses only</source>
        <translation>إظهار العناوين المستخدمة فقط</translation>
    </message>
    <message id="RESET_FILTER_ON_ERROR">
        <source>Show all points</source>
        <translation>إظهار جميع النقاط</translation>
    </message>
    <message id="SHOW_ONLY_ERROR">
        <source>Show only points with errors</source>
        <translation>إظهار النقاط ذات الأخطاء فقط</translation>
    </message>
    <message id="LBL_TARGET_SELECTION">
        <source>Target selection</source>
        <translation>اختيار الهدف</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_EVT_FILTER">
        <source>Maximum filter count reached</source>
        <translation>تم بلوغ الحد الأقصى لعدد المرشحات</translation>
    </message>
    <message id="USR_ERR_TOO_MANY_VIEWER">
        <source>The maximum number of filtered and unfiltered viewers was reached.</source>
        <translation>تم بلوغ الحد الأقصى لعدد شاشات LCD المكررة المرشّحة وغير المرشّحة.</translation>
    </message>
    <message id="USR_ERR_VIEWER_NOT_KEPT">
        <source>The panel keeps viewers 1 to 16 only: viewers 17 to 32 cannot be enabled.</source>
        <translation>تحتفظ اللوحة بشاشات LCD المكررة من 1 إلى 16 فقط: لا يمكن تفعيل الشاشات من 17 إلى 32.</translation>
    </message>
    <message id="USR_WARN_VIEWER_TYPE_NOT_KEPT">
        <source>The panel's configuration keeps no viewer type and no starting zone: the panel and the plant file get a plain viewer.</source>
        <translation>لا يحفظ تكوين اللوحة نوع الشاشة ولا منطقة البداية: تحصل اللوحة وملف النظام على شاشة عادية.</translation>
    </message>
    <message id="MIMIC_ZONE_LOWERED">
        <source>Starting zone %1 lowered to %2: a mimic panel shows 80 zones and the plant has %3.</source>
        <translation>تم خفض منطقة البداية %1 إلى %2: تعرض لوحة المحاكاة 80 منطقة وفي المنشأة %3.</translation>
    </message>
    <message id="MIMIC_ZONE_REFUSED">
        <source>Starting zone %1 refused: the plant has zones 1 to %2.</source>
        <translation>تم رفض منطقة البداية %1: في المنشأة المناطق من 1 إلى %2.</translation>
    </message>
    <message id="POINT_ZONE_REFUSED">
        <source>&quot;%1&quot; names no single zone: type a zone number from 1 to %2 (0 for none) or the name of one zone.</source>
        <translation>«%1» لا يدل على منطقة واحدة: اكتب رقم منطقة من 1 إلى %2 (0 لعدم التعيين) أو اسم منطقة واحدة.</translation>
    </message>
    <message id="VALUE_REFUSED">
        <source>&quot;%1&quot; is not a value of this field: type a whole number from %2 to %3.</source>
        <translation>«%1» ليست قيمة لهذا الحقل: اكتب عددًا صحيحًا من %2 إلى %3.</translation>
    </message>
    <message id="LIST_VALUE_REFUSED">
        <source>&quot;%1&quot; is not in the list: choose an entry, or type its number from 0 to %2.</source>
        <translation>«%1» ليس في القائمة: اختر عنصرًا، أو اكتب رقمه من 0 إلى %2.</translation>
    </message>
    <message id="PRESS_MOVED">
        <source>The typed value was stored and what lay under the pointer changed with it: the press was not carried out. Press again.</source>
        <translation>حُفظت القيمة المكتوبة وتغيّر ما كان تحت المؤشر: لم تُنفَّذ الضغطة. اضغط مرة أخرى.</translation>
    </message>
    <message id="ANNUNCIATOR_TAB_VT_TIP">
        <source>Not available for panels of the VT family.</source>
        <translation>غير متاح للوحات عائلة VT.</translation>
    </message>
    <message id="USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY">
        <source>Are you sure you want to remove a non-empty item</source>
        <translation>هل أنت متأكد من إزالة عنصر غير فارغ</translation>
    </message>
    <message id="START_NO_PLANT">
        <source>No system is open. Create a new system file or open an existing one.</source>
        <translation>لا يوجد نظام مفتوح. أنشئ ملف نظام جديدًا أو افتح ملفًا موجودًا.</translation>
    </message>
    <message id="ANNUNCIATORS_PAGE">
        <source>Annunciators</source>
        <translation>لوحات الإعلان</translation>
    </message>
    <message id="FILE_PROBLEM_NOT_PLANT_FILE">
        <source>not a plant file</source>
        <translation>ليس ملف منشأة</translation>
    </message>
    <message id="FILE_PROBLEM_DAMAGED">
        <source>damaged (incomplete or corrupt)</source>
        <translation>تالف (غير مكتمل أو معطوب)</translation>
    </message>
    <message id="FILE_PROBLEM_CHECKSUM">
        <source>damaged (checksum)</source>
        <translation>تالف (المجموع الاختباري)</translation>
    </message>
    <message id="FILE_PROBLEM_OTHER_PANEL_MODEL">
        <source>made for another panel model</source>
        <translation>مُعدّ لطراز لوحة آخر</translation>
    </message>
    <message id="FILE_PROBLEM_VERSION">
        <source>file version not supported</source>
        <translation>إصدار الملف غير مدعوم</translation>
    </message>
    <message id="FILE_PROBLEM_BAD_CONTENT">
        <source>damaged (configuration not valid)</source>
        <translation>تالف (إعدادات غير صالحة)</translation>
    </message>
    <message id="FILE_PROBLEM_DISK_FULL">
        <source>disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message id="FILE_PROBLEM_TOO_LARGE">
        <source>file too large for the disk</source>
        <translation>الملف كبير جدًا على القرص</translation>
    </message>
    <message id="FILE_PROBLEM_PERMISSION">
        <source>permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message id="FILE_PROBLEM_READ_ONLY">
        <source>read-only disk</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message id="FILE_PROBLEM_IS_FOLDER">
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message id="FILE_PROBLEM_NO_FOLDER">
        <source>the folder does not exist</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_READ">
        <source>cannot be read: %1</source>
        <translation>تتعذر قراءته: %1</translation>
    </message>
    <message id="FILE_PROBLEM_CANNOT_WRITE">
        <source>cannot be written: %1</source>
        <translation>تتعذر كتابته: %1</translation>
    </message>
    <message id="Aperto">
        <source>Open</source>
        <translation>مفتوحة</translation>
    </message>
    <message id="Chiuso">
        <source>Closed</source>
        <translation>مغلقة</translation>
    </message>
    <message id="Sensori attivi">
        <source>Active detectors</source>
        <translation>الكواشف النشطة</translation>
    </message>
    <message id="Moduli attivi">
        <source>Active modules</source>
        <translation>الوحدات النشطة</translation>
    </message>
    <message id="AllertLevel">
        <source>Alert level</source>
        <translation>مستوى الإنذار</translation>
    </message>
    <message id="fastInputDev1">
        <source>Fast input 1</source>
        <translation>دخل سريع 1</translation>
    </message>
    <message id="fastInputDev2">
        <source>Fast input 2</source>
        <translation>دخل سريع 2</translation>
    </message>
    <message id="PasteSpecial">
        <source>Paste special</source>
        <translation>لصق خاص</translation>
    </message>
    <message id="copyType">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="copyParam">
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message id="copyDescription">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="AddAddress">
        <source>Add the address</source>
        <translation>إضافة العنوان</translation>
    </message>
    <message id="PrefixAddress">
        <source>Address before the description</source>
        <translation>العنوان قبل الوصف</translation>
    </message>
    <message id="copyCBE">
        <source>CBE formula</source>
        <translation>معادلة السبب والنتيجة</translation>
    </message>
    <message id="copyArea">
        <source>Zone</source>
        <translation>المنطقة</translation>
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
        <translation>إضافة مرشح</translation>
    </message>
    <message id="REMOVE_ANNUNCIATOR_FILTER">
        <source>Remove filter</source>
        <translation>إزالة المرشح</translation>
    </message>
    <message id="PAGE_ZONE">
        <source>Zone page</source>
        <translation>صفحة المناطق</translation>
    </message>
    <message id="LCD">
        <source>LCD</source>
        <translation>شاشة LCD</translation>
    </message>
    <message id="FILE_PROBLEM_SUFFIX">
        <source>not a plant file: the name must end in %1 (plant) or .bin (panel image)</source>
        <translation>ليس ملف منشأة: يجب أن ينتهي الاسم بـ %1 (منشأة) أو ‎.bin (صورة اللوحة)</translation>
    </message>
    <message id="CBE_CHECK_NO_ERRORS">
        <source>No programming errors</source>
        <translation>لا توجد أخطاء في البرمجة</translation>
    </message>
    <message id="CBE_CHECK_ERRORS">
        <source>Programming errors found: %1. The first one is shown.</source>
        <translation>أخطاء البرمجة المكتشفة: %1. يتم عرض الخطأ الأول.</translation>
    </message>
    <message id="CBE_KEY_REFUSED">
        <source>%1 is not allowed at this point of the formula.</source>
        <translation>%1 غير مسموح به في هذا الموضع من الصيغة.</translation>
    </message>
    <message id="CBE_INCOMPLETE">
        <source>The formula is not complete: it cannot be stored yet.</source>
        <translation>الصيغة غير مكتملة: لا يمكن حفظها بعد.</translation>
    </message>
    <message id="USR_MSG_COMPILE_WRITTEN_IN">
        <source>Written in the folder %1:</source>
        <translation>كُتب في المجلد %1:</translation>
    </message>
    <message id="USR_MSG_CSV_WRITTEN_IN">
        <source>CSV files written in the folder %1</source>
        <translation>كُتبت ملفات CSV في المجلد %1</translation>
    </message>
    <message id="USR_MSG_REMOVE_ROWS">
        <source>Are you sure you want to remove the data of %1 rows</source>
        <translation>هل تريد بالتأكيد إزالة بيانات %1 من الصفوف</translation>
    </message>
    <message id="GROUP_CBE_REFUSED">
        <source>The formula is not valid for groups %1: no group was given it.</source>
        <translation>الصيغة غير صالحة للمجموعات %1: لم تُعطَ لأي مجموعة.</translation>
    </message>
    <message id="COPY_ROW">
        <source>Copy row %1</source>
        <translation>نسخ الصف %1</translation>
    </message>
</context>
</TS>
