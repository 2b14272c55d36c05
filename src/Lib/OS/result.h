// Result codes returned by the library's operations (as int).
#pragma once

enum LibResult : int {
    LIB_OK = 0,                     // changed or done
    LIB_NOCHANGE = -1,              // nothing to do, the data stayed as it was
    LIB_ERR_GENERAL = 1000,         // general failure
    LIB_ERR_NULL = 1001,            // null object
    LIB_ERR_INVALID = 1003,         // invalid argument or version
    LIB_ERR_BAD_VALUE = 1005,       // invalid file content or value
    LIB_ERR_NO_OBJECT = 1006,       // no object or no memory
    LIB_ERR_NOT_FOUND = 1008,       // not found
    LIB_ERR_EMPTY = 1009,           // empty
    LIB_ERR_FULL = 1010,            // full
    LIB_ERR_NO_DEVICE_INDEX = 1011, // device index missing
    LIB_ERR_RANGE = 1013,           // out of range
    LIB_ERR_READ = 1015,            // read error
    LIB_ERR_WRITE = 1016,           // write error
    LIB_ERR_CRC = 1018,             // CRC error
};
