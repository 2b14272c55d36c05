// The application log "zdq7.log" in the writable application-data folder.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

// The log's category for frequent lines. It carries the name of the framework's default category,
// so the filter rules and the written lines are those of qDebug() and qInfo(), but qCDebug(zdLog)
// and qCInfo(zdLog) build no text for a level that is disabled.
Q_DECLARE_LOGGING_CATEGORY(zdLog)

// The program's filter rules: debug lines are off by default (the log gets info, warnings and
// errors), followed by extraRules. QT_LOGGING_RULES still switches debug lines on.
void applyDefaultLogRules(const QString &extraRules = QString());

// Whether text is logged for the first time by ZD_DEBUG_ONCE since the log was opened; the texts
// are forgotten when too many.
bool firstLogOfText(const QString &text);

// A debug line of a lookup answered again and again (icons, images): written once per text.
#define ZD_DEBUG_ONCE(text)                                                                                \
    do {                                                                                                   \
        if (zdLog().isDebugEnabled()) {                                                                    \
            const QString zdOnceText_ = (text);                                                            \
            if (firstLogOfText(zdOnceText_))                                                               \
                qCDebug(zdLog).noquote() << zdOnceText_;                                                   \
        }                                                                                                  \
    } while (false)

// Opens the log for appending (a file above 10 MiB is begun anew), forgets the texts logged once, installs
// logMessageHandler and writes the start banner with the application name and
// versionText. Without a usable folder or file the program runs without a log.
void openLogFile(const QString &versionText);

// Writes the end banner and closes the log; later messages are dropped.
void closeLogFile();

// Writes one message as one line with one write and a flush; safe to call from any thread.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Writes text as a critical line and gives back code, for a failure returned where it is logged.
int logged(int code, const QString &text);

// A flag as log lines write it: "true" or "false".
inline const char *logFlag(bool on)
{
    return on ? "true" : "false";
}

// Restart threshold: a file longer than this is deleted when the log is opened.
constexpr qint64 kLogSizeLimit = 0xA00000;
