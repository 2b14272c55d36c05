// The device list of a folder export: the loop CSV files of the folder merged into "example.csv".
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CSVModifier : public QObject
{
    Q_OBJECT

public:
    using Rows = QList<QStringList>;

    explicit CSVModifier(QObject *parent = nullptr);
    ~CSVModifier() override;

    // Writes folder + "example.csv": a header row, then one row per point or channel line (line 9
    // on) of every "Loop_<cpu>_<loop>.csv" file of the folder, in name order. The files are read
    // with the CSV token of the settings, as they were written; the result is written with "," and
    // every field in double quotes. A missing area list leaves the zone labels empty (logged); a
    // loop file whose name holds no CPU and loop number is skipped (logged); a device line of
    // fewer than 13 columns reads the missing ones as empty (logged). False (logged) when
    // "example.csv" could not be written.
    static bool convertLoopFiles(const QString &folder);

    // Column 1 of the first row whose column 0 is the number key; empty when there is none.
    static QString lookupLabel(const Rows &rows, const QString &key);

    // The header row of "example.csv".
    static QStringList headerRow();
    // The row of "example.csv" for a loop file row; missing columns read as empty.
    static QStringList deviceRow(int cpu, int loop, const QStringList &row, const Rows &areas);
    // "D005", "M005.01" or "M005.00" for a loop file row.
    static QString addressCode(const QStringList &row);
    // CPU and loop number of "Loop_<cpu>_<loop>.csv"; false when the name holds none.
    static bool loopFileNumbers(const QString &name, int *cpu, int *loop);
};
