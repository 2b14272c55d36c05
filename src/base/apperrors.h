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
    APP_ERR_WRITE_FILE = 258,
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

// What is wrong with a file, in words, for a box's informative text.
enum class FileProblem {
    NotPlantFile,     // not a plant file
    Damaged,          // truncated or does not unpack
    Checksum,         // damaged (checksum)
    OtherPanelModel,  // made for a panel model no preset serves
    Version,          // a file version this program does not read
    BadContent,       // the configuration in it is not valid
};

// Translated words of a problem.
QString fileProblemText(FileProblem problem);
// The words for a file whose name ends neither in the plant extension nor in ".bin".
QString unknownSuffixText(const QString &plantExtension);
// Translated words of a system error number (errno) of a read or a write; fallback when there are
// none of its own.
QString systemErrorText(int error, const QString &fallback);
// "cannot be read: " / "cannot be written: " and the reason, translated.
QString cannotReadText(const QString &reason);
QString cannotWriteText(const QString &reason);
// The informative text of a file's error box: the file's name and what is wrong.
QString fileErrorInfo(const QString &path, const QString &what);
