// Application error codes and their user texts.
#pragma once

#include <QString>
#include <QtGlobal>

// One code space for every failure shown to the user: 0 none, 257-266 plant and
// configuration files, 513-579 CBE expressions, 581-584 TORVA inputs, 585-586 event
// filters, 0xF00 save aborted by the user, 0xFFFF unclassified.
using AppErrorCode = qint32;

enum : AppErrorCode {
    APP_ERR_NONE = 0,
    APP_ERR_READ_FILE = 257,
    APP_ERR_FILE_VERSION = 260,
    APP_ERR_FILE_NOT_FOUND = 266,
    APP_ERR_SAVE_ABORTED = 0xF00,
    APP_ERR_UNCLASSIFIED = 0xFFFF,
};

// Translated text of a code. A code without its own id gives the text of
// "ERROR_UNDEF", ':' and the code in decimal.
QString getErrorText(AppErrorCode code);

// Application code of a CBE parser error code (0-51); 0xFFFF for anything else.
AppErrorCode cbeParseErrorToAppError(int parserCode);

// Diagnostic text of a CBE parser error code for the log (never translated);
// "UNKNOWN" outside 0-51.
QString cbeParseErrorText(int parserCode);
