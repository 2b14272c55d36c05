// The topology file of a folder export: panels and their loop devices, read back from the
// export's CPU, area and loop CSV files.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct CsvFailure;

class XMLmodifier : public QObject
{
    Q_OBJECT

public:
    using Rows = QList<QStringList>;

    explicit XMLmodifier(QObject *parent = nullptr);
    ~XMLmodifier() override;

    // Writes folder + application name + "Plant.xml" from the CSV files in folder: one "PanelData"
    // per run of loop files of a CPU, one "Device" per detector or module row, one "Module" per
    // channel row. The files are read with the CSV token of the settings, as they were written;
    // files that are missing read as empty. False (logged, and noted in failure when it holds no
    // earlier one) when the file could not be written.
    static bool exportTopology(const QString &folder, CsvFailure *failure = nullptr);

    // Column 1 of the first row whose column 0 is the number key (0 when key is none); empty when
    // there is no such row or it has no column 1.
    static QString lookupLabel(const Rows &rows, const QString &key);
    // The same with a number key, answering column 2.
    static QString lookupThirdColumn(const Rows &rows, int key);
    // Rows whose column 0 is a number and whose column 1 is a number other than 0.
    static int countCPUs(const Rows &rows);

    // Rows of a CSV text: separator between fields, fields in double quotes may hold the
    // separator, doubled quotes and line breaks; lines end with "\n" or "\r\n".
    static Rows parseCsv(const QString &text, const QString &separator = QStringLiteral(","));
    // parseCsv of a UTF-8 file; no rows when it cannot be read.
    static Rows readCsv(const QString &path, const QString &separator = QStringLiteral(","));
};
