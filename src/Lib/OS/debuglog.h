// The library's debug log: printf-style lines with an optional time stamp "[hh:mm:ss.mmm] "
// (UTC), source location and error mark, filtered by mask numbers, written to standard output
// and, once a file is set, to a log file that rotates at 2,000,000 bytes.
//
// Masks: 1 always passes, 0 never, 2 to 127 only while switched on; others are not valid and
// never pass.
#pragma once

#include <bitset>
#include <cstdarg>
#include <cstdint>
#include <fstream>
#include <string>

#include "OS/os.h"

class DebugLog
{
public:
    static constexpr int kMaskCount = 128;
    static constexpr long kRotateSize = 2000000;

    DebugLog();
    ~DebugLog();

    DebugLog(const DebugLog &) = delete;
    DebugLog &operator=(const DebugLog &) = delete;

    // Writes stamp + text (+ trace) to the outputs asked for; returns the length of stamp and
    // text, or 0 when the mask filters the text out. trace may be null.
    // The entry points that format (mask, print, error with a format) format nothing and return 0
    // when no output takes the line: the console is off (or not asked for) and no file is open.
    int write(int mask, bool toFile, bool toConsole, const char *text, const char *trace);

    // Text cut to 299 characters; to console and file, the file only, or the console only.
    int mask(int m, const char *fmt, ...) OS_PRINTF_FMT(3, 4);
    int maskV(int m, const char *fmt, va_list ap);
    int maskText(int m, const char *text);
    int maskFile(int m, const char *fmt, ...) OS_PRINTF_FMT(3, 4);
    int maskFileV(int m, const char *fmt, va_list ap);
    int maskFileText(int m, const char *text);
    int maskConsole(int m, const char *fmt, ...) OS_PRINTF_FMT(3, 4);
    int maskConsoleV(int m, const char *fmt, va_list ap);
    int maskConsoleText(int m, const char *text);

    // "file/func:line " at a line start, then the text cut to 300 characters; mask 1.
    int print(const char *file, const char *func, int line, const char *fmt, ...) OS_PRINTF_FMT(5, 6);
    int printV(const char *file, const char *func, int line, const char *fmt, va_list ap);
    int printText(const char *file, const char *func, int line, const char *text);

    // Error line "file/func:line E[msg]" followed by the call stack; mask 1.
    int error(const char *file, const char *func, int line, const char *fmt, ...) OS_PRINTF_FMT(5, 6);
    int errorV(const char *file, const char *func, int line, const char *fmt, va_list ap);
    int errorText(const char *file, const char *func, int line, const char *text);

    // Error line with ":name(code) " for a code other than 0, without call stack; mask 1.
    int errorCode(const char *file, const char *func, int line, int code, const char *fmt, ...)
        OS_PRINTF_FMT(6, 7);
    int errorCodeV(const char *file, const char *func, int line, int code, const char *fmt, va_list ap);
    int errorCodeText(const char *file, const char *func, int line, int code, const char *text);

    int isMaskOn(int m);
    void maskOn(int m);
    void maskOff(int m);
    void maskSet(int m, bool on);
    void listMasks();

    // Closes an open file and opens `name` for appending; 0, or LIB_ERR_GENERAL for an empty name (the file
    // switch is cleared) or a file that cannot be opened.
    int setFile(const char *name, bool fileOutput);
    void closeFile();
    void flush();
    void setTimestamps(bool on);
    void setConsole(bool on);
    void setFileOutput(bool on);

private:
    // "file/func:line E", "[msg]" for a message (its closing line end becomes the "]"),
    // ":name(code) " for a code other than 0, then a line end; 299 characters at most, the
    // message is cut to fit.
    static std::string errorLine(const char *file, const char *func, int line, int code, const char *msg);
    bool passes(int m);
    // True when the console or an open file would take a line for these outputs.
    bool heard(bool toFile, bool toConsole);
    int errorLineWrite(const char *file, const char *func, int line, int code, const char *msg, bool trace);
    void rotateIfBig();

    std::bitset<kMaskCount> m_masks;
    os_Mutex m_maskLock;
    uint8_t m_console = 1;
    os_Mutex m_fileLock;
    std::string m_fileName;
    std::ofstream m_file;
    uint8_t m_fileOutput = 0;
    uint8_t m_timestamps = 1;
    uint8_t m_atLineStart = 1;
};

// The global logger: constructed before any static object of a file that includes this header
// and destroyed after the last of them.
DebugLog &os_DbgLog();

namespace os_detail {
struct DebugLogInit
{
    DebugLogInit();
    ~DebugLogInit();
};
static DebugLogInit debugLogInit;
} // namespace os_detail

// Entry points on the global logger.
int os_DbgMask(int mask, const char *fmt, ...) OS_PRINTF_FMT(2, 3);
int os_DbgMaskV(int mask, const char *fmt, va_list ap);
int os_DbgMaskText(int mask, const char *text);
int os_DbgPrint(const char *file, const char *func, int line, const char *fmt, ...) OS_PRINTF_FMT(4, 5);
int os_DbgPrintV(const char *file, const char *func, int line, const char *fmt, va_list ap);
int os_DbgPrintText(const char *file, const char *func, int line, const char *text);
int os_DbgError(const char *file, const char *func, int line, const char *fmt, ...) OS_PRINTF_FMT(4, 5);
int os_DbgErrorV(const char *file, const char *func, int line, const char *fmt, va_list ap);
int os_DbgErrorText(const char *file, const char *func, int line, const char *text);
int os_DbgErrorCode(const char *file, const char *func, int line, int code, const char *fmt, ...)
    OS_PRINTF_FMT(5, 6);
int os_DbgErrorCodeV(const char *file, const char *func, int line, int code, const char *fmt, va_list ap);
int os_DbgErrorCodeText(const char *file, const char *func, int line, int code, const char *text);
int os_DbgIsMaskOn(int mask);
void os_DbgMaskOn(int mask);
void os_DbgMaskOff(int mask);
void os_DbgMaskSet(int mask, bool on);
void os_DbgListMasks();

#define OS_DBG_PRINT(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)
#define OS_DBG_ERROR(...) os_DbgError(__FILE__, __func__, __LINE__, __VA_ARGS__)
#define OS_DBG_ERROR_CODE(code, ...) os_DbgErrorCode(__FILE__, __func__, __LINE__, (code), __VA_ARGS__)
