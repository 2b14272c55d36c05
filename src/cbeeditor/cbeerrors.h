// Application error codes of the CBE editor nodes.
#pragma once

#include "apperrors.h"

namespace ZDQ7 {

enum : AppErrorCode {
    APP_ERR_CBE_C_VAL_TOO_BIG = 513,            // CPU index above 64
    APP_ERR_CBE_L_VAL_TOO_BIG = 514,            // loop index above 8
    APP_ERR_CBE_PT_IDX_TOO_BIG = 515,           // module or sensor address above 159
    APP_ERR_CBE_G_VAL_TOO_BIG = 516,            // group above 1600 or beyond the plant's groups
    APP_ERR_CBE_SUB_IDX_TOO_BIG = 517,          // sub-address above 15 (no text of its own)
    APP_ERR_CBE_TIME_SLICE_TOO_BIG = 518,
    APP_ERR_CBE_INVALID_MONTH_INDEX = 519,      // month or day of a date (no text of its own for the day)
    APP_ERR_CBE_INVALID_YEAR_INDEX = 520,       // no text of its own
    APP_ERR_CBE_TIME_SECONDS_TOO_BIG = 521,
    APP_ERR_CBE_STIME_GREATER_THAN_END = 522,
    APP_ERR_CBE_Z_VAL_TOO_BIG = 523,            // zone above 2000 or the plant type's zones
    APP_ERR_CBE_INVALID_TONE_INDEX = 524,
    APP_ERR_CBE_INVALID_VOLUME_INDEX = 525,     // no text of its own
    APP_ERR_CBE_INVALID_AREA_INTERVAL = 526,
    APP_ERR_CBE_DIRECT_INV_GROUP_IDX = 527,     // direct expression names a reverse group
    APP_ERR_CBE_DIRECT_INV_GROUP_IDX_1 = 528,   // direct expression names a group not after its own
    APP_ERR_CBE_REVERSE_INV_GROUP_IDX = 529,
    APP_ERR_CBE_REVERSE_INV_GROUP_IDX_1 = 530,  // logic expression names a group not before its own
    APP_ERR_CBE_DIRECT_INV_OUT_MODULE = 531,
    APP_ERR_CBE_DIRECT_INV_OUT_SUB = 532,
    APP_ERR_CBE_INV_POINT = 533,
    APP_ERR_CBE_NO_VALID_TOKEN = 547,           // a token the editor does not take ("Operator Error")
};

} // namespace ZDQ7
