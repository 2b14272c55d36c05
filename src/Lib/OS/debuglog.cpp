/*
 * Sends diagnostic text to the console and a log file, filtered by numbered masks. The os_Dbg
 * functions forward to one global DebugLog, whose formatting methods build a bounded text and pass
 * it to write, the single place where mask, time stamp and outputs are applied. Whether the last
 * text ended a line is remembered between calls and decides if a stamp or a source location is put
 * in front. One lock guards the mask set and another the file, including its rotation. The global
 * object is created on first use and destroyed with the last DebugLogInit.
 */
#include "OS/debuglog.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include "OS/stacktrace.h"

namespace {

constexpr unsigned kStackFrames = 32;
constexpr size_t kMaskTextSize = 300;  // text of the mask entry points: 299 characters
constexpr size_t kPrintTextSize = 301; // text of the print entry points: 300 characters
constexpr size_t kErrorLineSize = 300; // error line with its line end: 299 characters

const char *orEmpty(const char *s)
{
    return s ? s : "";
}

// printf into a buffer of `size` bytes: the text is cut to size - 1 characters.
std::string formatCut(size_t size, const char *fmt, va_list ap)
{
    // The buffer starts zeroed, so a null format yields an empty string. With size 300, a
    // 500-character result is cut to 299, and the resize drops the unused tail.
    std::string out(size, '\0');
    if (fmt)
        std::vsnprintf(&out[0], size, fmt, ap);
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::string location(const char *file, const char *func, int line)
{
    // Gives text such as "zone.cpp/clear:48 ", with the blank separating it from what follows.
    std::string out = orEmpty(file);
    out += '/';
    out += orEmpty(func);
    out += ':';
    out += std::to_string(line);
    out += ' ';
    return out;
}

} // namespace

DebugLog::DebugLog()
    : m_maskLock(os_MutexCreate()), m_fileLock(os_MutexCreate())
{
}

DebugLog::~DebugLog()
{
    // The file is closed first because closeFile still needs m_fileLock.
    closeFile();
    os_MutexFree(m_maskLock);
    os_MutexFree(m_fileLock);
}

bool DebugLog::passes(int m)
{
    return isMaskOn(m) != 0;
}

// Tells whether any output would take a line, so that callers can skip the formatting. The file
// lock is released on return, so the answer is only a snapshot, and write checks the outputs
// again.
bool DebugLog::heard(bool toFile, bool toConsole)
{
    if (toConsole && m_console)
        return true;
    if (!toFile && !m_fileOutput)
        return false;
    os_LockGuard lock(&m_fileLock);
    return m_file.is_open();
}

// Returns the length of stamp and text, even if no output took them, and 0 when the mask drops the
// line. The trace is left out of the count.
int DebugLog::write(int mask, bool toFile, bool toConsole, const char *text, const char *trace)
{
    if (!passes(mask))
        return 0;
    text = orEmpty(text);

    char stamp[40] = "";
    size_t stampLen = 0;
    if (m_timestamps && m_atLineStart) {
        struct timespec ts = {};
        struct tm t = {};
        if (std::timespec_get(&ts, TIME_UTC) == TIME_UTC && os_GmTime(ts.tv_sec, &t)) {
            // 42,000,000 ns at 09:05:07 gives "[09:05:07.042] ", 15 characters. If the clock or
            // the conversion fails, the line goes out without a stamp.
            const int n = std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d.%03ld] ", t.tm_hour,
                                        t.tm_min, t.tm_sec, static_cast<long>(ts.tv_nsec / 1000000));
            stampLen = n > 0 ? size_t(n) : 0;
        }
    }
    const size_t textLen = std::strlen(text);
    // Any output leaves the line start, so a message written right after its location gets no
    // second stamp. An empty write changes nothing, and a newline in the text sets the flag again
    // below.
    if (stampLen > 0 || textLen > 0)
        m_atLineStart = 0;
    if (std::memchr(text, '\n', textLen))
        m_atLineStart = 1;

    if (toConsole && m_console) {
        std::fwrite(stamp, 1, stampLen, stdout);
        std::fwrite(text, 1, textLen, stdout);
        if (trace)
            std::fputs(trace, stdout);
        std::fflush(stdout);
    }

    // m_fileOutput also copies console-only text to the file; toFile writes to an open file even
    // when that switch is off.
    if (toFile || m_fileOutput) {
        os_LockGuard lock(&m_fileLock);
        if (m_file.is_open()) {
            // Rotating before the write keeps stamp, text and trace together in one file, which
            // may therefore pass the limit by one entry.
            rotateIfBig();
            m_file.write(stamp, std::streamsize(stampLen));
            m_file.write(text, std::streamsize(textLen));
            if (trace)
                m_file << trace;
        }
    }
    return int(stampLen + textLen);
}

// Caller holds the file lock.
void DebugLog::rotateIfBig()
{
    // The file is opened at its end, so the position equals its size. A failed tellp gives -1,
    // which causes no rotation.
    const std::streamoff pos = m_file.tellp();
    if (pos <= kRotateSize)
        return;
    m_file.close();
    const std::string old = m_fileName + ".0";
    // One older file is kept. It is removed first because rename onto an existing name is not
    // portable. Should the rename fail, the append mode below continues the old file instead of
    // truncating it.
    std::remove(old.c_str());
    std::rename(m_fileName.c_str(), old.c_str());
    m_file.open(m_fileName, std::ios::out | std::ios::app | std::ios::ate);
}

// ---- Mask entry points ----------------------------------------------------------------------

int DebugLog::maskV(int m, const char *fmt, va_list ap)
{
    if (!passes(m) || !heard(true, true))
        return 0; // nothing formatted for a line the mask drops or no output takes
    return write(m, true, true, formatCut(kMaskTextSize, fmt, ap).c_str(), nullptr);
}

int DebugLog::maskText(int m, const char *text)
{
    // The text is passed on as it is: percent signs are not interpreted and the 299-character cut
    // does not apply.
    return write(m, true, true, text, nullptr);
}

int DebugLog::mask(int m, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = maskV(m, fmt, ap);
    va_end(ap);
    return n;
}

int DebugLog::maskFileV(int m, const char *fmt, va_list ap)
{
    if (!passes(m) || !heard(true, false))
        return 0; // nothing formatted for a line the mask drops or no output takes
    return write(m, true, false, formatCut(kMaskTextSize, fmt, ap).c_str(), nullptr);
}

int DebugLog::maskFileText(int m, const char *text)
{
    return write(m, true, false, text, nullptr);
}

int DebugLog::maskFile(int m, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = maskFileV(m, fmt, ap);
    va_end(ap);
    return n;
}

int DebugLog::maskConsoleV(int m, const char *fmt, va_list ap)
{
    if (!passes(m) || !heard(false, true))
        return 0; // nothing formatted for a line the mask drops or no output takes
    return write(m, false, true, formatCut(kMaskTextSize, fmt, ap).c_str(), nullptr);
}

int DebugLog::maskConsoleText(int m, const char *text)
{
    return write(m, false, true, text, nullptr);
}

int DebugLog::maskConsole(int m, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = maskConsoleV(m, fmt, ap);
    va_end(ap);
    return n;
}

// ---- Print ----------------------------------------------------------------------------------

int DebugLog::printText(const char *file, const char *func, int line, const char *text)
{
    int n = 0;
    // The location is added only at a line start, so several calls can build one line and only the
    // first names its source.
    if (m_atLineStart)
        n += write(1, true, true, location(file, func, line).c_str(), nullptr);
    return n + write(1, true, true, orEmpty(text), nullptr);
}

int DebugLog::printV(const char *file, const char *func, int line, const char *fmt, va_list ap)
{
    if (!heard(true, true))
        return 0;
    // The 300-character limit covers the message alone, not the location in front of it.
    return printText(file, func, line, formatCut(kPrintTextSize, fmt, ap).c_str());
}

int DebugLog::print(const char *file, const char *func, int line, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = printV(file, func, line, fmt, ap);
    va_end(ap);
    return n;
}

// ---- Errors ---------------------------------------------------------------------------------

std::string DebugLog::errorLine(const char *file, const char *func, int line, int code, const char *msg)
{
    // The finished line reads location, "E", the message in brackets, then the code text and the
    // line end. When it is too long, the location is cut first and only if it cannot fit beside
    // the tail; the message then gets what is left. The tail is never cut, so each error ends its
    // line.
    constexpr size_t kMax = kErrorLineSize - 1;
    std::string head = location(file, func, line) + "E";
    std::string tail;
    if (code != 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, ":%s(%d) ", os_ErrText(code), code);
        tail = buf;
    }
    tail += '\n';

    std::string text = orEmpty(msg);
    // Taken before the newline is stripped, so a message of just "\n" still prints empty brackets.
    const bool hasMsg = !text.empty();
    if (hasMsg && text.back() == '\n')
        text.pop_back();
    const size_t brackets = hasMsg ? 2 : 0;
    // The subtraction cannot wrap: the tail has at most 63 + 1 characters, which leaves at least
    // 299 - 2 - 64 = 233 for the head.
    if (head.size() + brackets + tail.size() > kMax)
        head.resize(kMax - brackets - tail.size());
    // With a head of 40, brackets and a bare line end, 299 - 40 - 2 - 1 leaves 256 characters for
    // the message.
    const size_t room = kMax - head.size() - brackets - tail.size();
    if (text.size() > room)
        text.resize(room);

    std::string out = head;
    if (hasMsg)
        out += "[" + text + "]";
    return out + tail;
}

int DebugLog::errorLineWrite(const char *file, const char *func, int line, int code, const char *msg,
                             bool trace)
{
    const std::string text = errorLine(file, func, line, code, msg);
    if (!trace)
        return write(1, true, true, text.c_str(), nullptr);
    // The stack text goes to write separately, so it does not count against the 299 characters of
    // the line.
    const std::string stack = os_StackTraceText(kStackFrames);
    return write(1, true, true, text.c_str(), stack.c_str());
}

int DebugLog::errorText(const char *file, const char *func, int line, const char *text)
{
    return errorLineWrite(file, func, line, 0, text, true);
}

int DebugLog::errorV(const char *file, const char *func, int line, const char *fmt, va_list ap)
{
    // Besides the formatting, this spares the stack walk when no output is active.
    if (!heard(true, true))
        return 0;
    return errorLineWrite(file, func, line, 0, formatCut(kErrorLineSize, fmt, ap).c_str(), true);
}

int DebugLog::error(const char *file, const char *func, int line, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = errorV(file, func, line, fmt, ap);
    va_end(ap);
    return n;
}

int DebugLog::errorCodeText(const char *file, const char *func, int line, int code, const char *text)
{
    // Errors with a code are written without a stack trace.
    return errorLineWrite(file, func, line, code, text, false);
}

int DebugLog::errorCodeV(const char *file, const char *func, int line, int code, const char *fmt,
                         va_list ap)
{
    if (!heard(true, true))
        return 0;
    return errorLineWrite(file, func, line, code, formatCut(kErrorLineSize, fmt, ap).c_str(), false);
}

int DebugLog::errorCode(const char *file, const char *func, int line, int code, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = errorCodeV(file, func, line, code, fmt, ap);
    va_end(ap);
    return n;
}

// ---- Masks ----------------------------------------------------------------------------------

int DebugLog::isMaskOn(int m)
{
    // Mask 1 cannot be switched off, and prints and errors use it, so they pass whatever maskSet
    // stored.
    if (m == 1)
        return 1;
    if (m <= 0 || m >= kMaskCount)
        return 0;
    os_LockGuard lock(&m_maskLock);
    return m_masks.test(size_t(m)) ? 1 : 0;
}

void DebugLog::maskSet(int m, bool on)
{
    if (m < 0 || m >= kMaskCount)
        return;
    os_LockGuard lock(&m_maskLock);
    m_masks.set(size_t(m), on);
}

void DebugLog::maskOn(int m)
{
    maskSet(m, true);
}

void DebugLog::maskOff(int m)
{
    maskSet(m, false);
}

void DebugLog::listMasks()
{
    // Lists the numbers 2 to 67 whether or not the masks are on.
    maskText(1, "Lista delle maschere:\n");
    for (int m = 2; m <= 67; ++m)
        mask(1, "%d\n", m);
}

// ---- Outputs --------------------------------------------------------------------------------

int DebugLog::setFile(const char *name, bool fileOutput)
{
    os_LockGuard lock(&m_fileLock);
    if (m_file.is_open())
        m_file.close();
    m_fileName = orEmpty(name);
    // A null or empty name thus serves to end file logging: the old file is already closed, and
    // the error code is returned.
    if (m_fileName.empty()) {
        m_fileOutput = 0;
        return LIB_ERR_GENERAL;
    }
    // At the end, so that the position is the size of what the file already holds.
    m_file.open(m_fileName, std::ios::out | std::ios::app | std::ios::ate);
    // Even with fileOutput false the file stays open, and the entry points that ask for the file
    // still write to it.
    m_fileOutput = fileOutput ? 1 : 0;
    return m_file.good() ? LIB_OK : LIB_ERR_GENERAL;
}

void DebugLog::closeFile()
{
    os_LockGuard lock(&m_fileLock);
    if (m_file.is_open())
        m_file.close();
}

void DebugLog::flush()
{
    os_LockGuard lock(&m_fileLock);
    if (m_file.is_open())
        m_file.flush();
}

void DebugLog::setTimestamps(bool on)
{
    m_timestamps = on ? 1 : 0;
    // The next text counts as a line start, so a stamp appears at once even if the previous line
    // was left unfinished.
    m_atLineStart = 1;
}

void DebugLog::setConsole(bool on)
{
    m_console = on ? 1 : 0;
}

void DebugLog::setFileOutput(bool on)
{
    m_fileOutput = on ? 1 : 0;
}

// ---- Global logger --------------------------------------------------------------------------

namespace {
// Constant-initialised, so valid before any dynamic initialisation runs.
alignas(DebugLog) unsigned char g_logStorage[sizeof(DebugLog)];
// Tells whether g_logStorage currently holds a constructed object; creation and destruction both
// go by it.
bool g_logAlive = false;
int g_logUsers = 0;
} // namespace

DebugLog &os_DbgLog()
{
    // Building on demand lets static initialisers in other source files log before this one's have
    // run. The check takes no lock, so the first call must not run in parallel with another.
    if (!g_logAlive) {
        new (g_logStorage) DebugLog();
        g_logAlive = true;
    }
    return *std::launder(reinterpret_cast<DebugLog *>(g_logStorage));
}

os_detail::DebugLogInit::DebugLogInit()
{
    ++g_logUsers;
    os_DbgLog();
}

os_detail::DebugLogInit::~DebugLogInit()
{
    // Only the last user destroys the log, so it outlives the objects that still count on it. A
    // later os_DbgLog call would find g_logAlive false and build a new one, without the former
    // file and masks.
    if (--g_logUsers == 0 && g_logAlive) {
        os_DbgLog().~DebugLog();
        g_logAlive = false;
    }
}

int os_DbgMaskV(int mask, const char *fmt, va_list ap)
{
    return os_DbgLog().maskV(mask, fmt, ap);
}

int os_DbgMaskText(int mask, const char *text)
{
    return os_DbgLog().maskText(mask, text);
}

// Variable arguments cannot be handed on to another variadic function, so this and its siblings
// call the va_list form directly.
int os_DbgMask(int mask, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = os_DbgLog().maskV(mask, fmt, ap);
    va_end(ap);
    return n;
}

int os_DbgPrintV(const char *file, const char *func, int line, const char *fmt, va_list ap)
{
    return os_DbgLog().printV(file, func, line, fmt, ap);
}

int os_DbgPrintText(const char *file, const char *func, int line, const char *text)
{
    return os_DbgLog().printText(file, func, line, text);
}

int os_DbgPrint(const char *file, const char *func, int line, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = os_DbgLog().printV(file, func, line, fmt, ap);
    va_end(ap);
    return n;
}

int os_DbgErrorV(const char *file, const char *func, int line, const char *fmt, va_list ap)
{
    return os_DbgLog().errorV(file, func, line, fmt, ap);
}

int os_DbgErrorText(const char *file, const char *func, int line, const char *text)
{
    return os_DbgLog().errorText(file, func, line, text);
}

int os_DbgError(const char *file, const char *func, int line, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = os_DbgLog().errorV(file, func, line, fmt, ap);
    va_end(ap);
    return n;
}

// The caller keeps ownership of ap and must call va_end; after the call its value can no longer be
// used for reading arguments.
int os_DbgErrorCodeV(const char *file, const char *func, int line, int code, const char *fmt, va_list ap)
{
    return os_DbgLog().errorCodeV(file, func, line, code, fmt, ap);
}

int os_DbgErrorCodeText(const char *file, const char *func, int line, int code, const char *text)
{
    return os_DbgLog().errorCodeText(file, func, line, code, text);
}

int os_DbgErrorCode(const char *file, const char *func, int line, int code, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = os_DbgLog().errorCodeV(file, func, line, code, fmt, ap);
    va_end(ap);
    return n;
}

int os_DbgIsMaskOn(int mask)
{
    return os_DbgLog().isMaskOn(mask);
}

void os_DbgMaskOn(int mask)
{
    os_DbgLog().maskOn(mask);
}

void os_DbgMaskOff(int mask)
{
    os_DbgLog().maskOff(mask);
}

void os_DbgMaskSet(int mask, bool on)
{
    os_DbgLog().maskSet(mask, on);
}

void os_DbgListMasks()
{
    os_DbgLog().listMasks();
}
