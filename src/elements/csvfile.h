// The one writer of the CSV exports: four frame lines, then the rows of the export.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

#include "wholefile.h"

// The first file of an export that was not written, and why in translated words.
struct CsvFailure {
    QString fileName;
    QString reason;

    // Keeps the file and its reason unless a failure is noted already.
    void note(const QString &file, const QString &why)
    {
        if (fileName.isEmpty())
            *this = {file, why};
    }
};

// What the frame lines name. The caller fills it: the separator from the settings' CSV
// token, the program's file name and version from the application.
struct CsvFrame {
    QString separator = QStringLiteral(",");
    QString programName; // application name, a blank, organisation name
    QString version;     // major "." minor
    QDateTime createdOn; // the current local time when null
    // When set, every file written with this frame notes its failure here (the first one stays).
    std::shared_ptr<CsvFailure> failure;
};

// Fields are written as they are, unless one holds the separator, a quote or a line break:
// then it is quoted with its quotes doubled (RFC 4180). Texts are UTF-8, lines end with "\n".
class CsvFile
{
public:
    // How a row ends: with the last field, or with one more separator after it.
    enum RowEnd { LastField, Separator };
    // How fields are quoted: only where needed (above), or every field.
    enum Quoting { AsNeeded, Always };

    explicit CsvFile(const CsvFrame &frame);
    CsvFile(const CsvFile &) = delete;
    CsvFile &operator=(const CsvFile &) = delete;

    // Starts the file and writes the frame lines; false (logged) when it cannot be created. The
    // file at path is replaced only by close().
    bool open(const QString &path);
    // The same without the frame lines: the file holds the rows only.
    bool openWithoutFrame(const QString &path);
    void setQuoting(Quoting quoting) { m_quoting = quoting; }
    void writeRow(const QStringList &fields, RowEnd end = LastField);
    // Puts the file in place: true when every byte reached it; else (logged) the file at path
    // stays as it was.
    bool close();
    QString errorString() const { return m_file ? m_file->errorString() : QString(); }

    // The field as it stands in a row.
    static QString field(const QString &text, const QString &separator, Quoting quoting = AsNeeded);

private:
    void writeBytes(const QByteArray &bytes);
    // The file and its reason into the frame's failure, when it has one and none is noted yet.
    void noteFailure();

    CsvFrame m_frame;
    Quoting m_quoting = AsNeeded;
    std::unique_ptr<WholeFile> m_file;
};
