/*
 * Joins the per-loop CSV files of an export folder into one device list, example.csv, with a title
 * row and one row per device line. The conversion takes CPU and loop number from each file's name,
 * turns each device line into a row with a coded address, and looks the zone label up in the areas
 * file of the same folder. The whole table is built in memory before the output is opened. Files
 * that cannot be read or named are logged, not fatal; the result reports only whether the list was
 * written.
 */
#include "csvmodifier.h"

#include "csvfile.h"
#include "devicefields.h"
#include "csvreader.h"
#include "zdparametersreference.h"

#include <QDebug>
#include <QDir>

namespace {

// Rows of a loop file shorter than the zone's column lack the separator.
constexpr int kColumns = DeviceField::kColumnZone + 1;
// Lines 1 to 4 the frame, 5 to 8 the loop type, protocol, an empty line and the column titles.
constexpr int kFirstDeviceRow = 8;

// Text that is not a number gives 0, so a caller that must tell it from a real 0 has to pass `ok`.
int toNumber(const QString &text, bool *ok = nullptr)
{
    return text.trimmed().toInt(ok);
}

// Pads with zeros to at least `width`, without cutting longer numbers: 7 in width 3 gives "007",
// 1234 stays "1234".
QString digits(int n, int width)
{
    return QString::asprintf("%0*d", width, n);
}

} // namespace

CSVModifier::CSVModifier(QObject *parent) : QObject(parent) {}

CSVModifier::~CSVModifier() = default;

// A key that is not a number, an empty zone included, is looked up as 0.
QString CSVModifier::lookupLabel(const Rows &rows, const QString &key)
{
    bool ok = false;
    const int n = toNumber(key, &ok);
    return CsvReader::lookup(rows, ok ? n : 0, 1);
}

// The titles stand in the order of deviceRow's cells; a column added to one must be added to the
// other.
QStringList CSVModifier::headerRow()
{
    return {QStringLiteral("Panel Number"),
            QStringLiteral("Loop Number"),
            QStringLiteral("Device Address"),
            QStringLiteral("Device Class, Device Type, Subtype"),
            qtTrId("CSV_PT_FAMILY"),
            QStringLiteral("Device Label"),
            QStringLiteral("Zone Address"),
            QStringLiteral("Zone Label")};
}

// Detector 5 becomes "D005", module "12" becomes "M012.00" and its channel "12_3" becomes
// "M012.03". The kind is matched against the translated word, so the files must be in the language
// now loaded.
QString CSVModifier::addressCode(const QStringList &row)
{
    const QString address = row.value(DeviceField::kColumnAddress);
    if (row.value(DeviceField::kColumnKind).contains(qtTrId("CSV_PT_SENSOR"))) {
        const int n = toNumber(address);
        qDebug().noquote() << "DETECTOR " << n;
        return QLatin1Char('D') + digits(n, 3);
    }
    const QStringList parts = address.split(QLatin1Char('_'));
    qDebug().noquote() << "size" << parts.size();
    if (parts.size() == 2) {
        const int module = toNumber(parts.at(0));
        const int channel = toNumber(parts.at(1));
        qDebug().noquote() << "MODULE " << module << channel;
        return QLatin1Char('M') + digits(module, 3) + QLatin1Char('.') + digits(channel, 2);
    }
    return QLatin1Char('M') + digits(toNumber(address), 3) + QStringLiteral(".00");
}

QStringList CSVModifier::deviceRow(int cpu, int loop, const QStringList &row, const Rows &areas)
{
    qDebug().noquote() << "Before " << row.value(DeviceField::kColumnAddress);
    const QString code = addressCode(row);
    const QString kind = row.value(DeviceField::kColumnKind);
    const QString zone = row.value(DeviceField::kColumnZone);
    qDebug().noquote() << "After " << code << row.value(DeviceField::kColumnAddress) << kind << row.value(DeviceField::kColumnDescription) << zone;
    // The joined cell holds a comma of its own, so the list has to be written quoted.
    const QStringList out{QLatin1Char('C') + digits(cpu, 2),
                          QLatin1Char('L') + digits(loop, 3),
                          code,
                          kind + QStringLiteral(", ") + row.value(DeviceField::kColumnType),
                          kind,
                          row.value(DeviceField::kColumnDescription),
                          zone,
                          lookupLabel(areas, zone)};
    qDebug().noquote() << "line " << out;
    return out;
}

// "Loop_ 1_ 2.csv" gives CPU 1 and loop 2: the last 4 characters of the third part are dropped as
// the extension, and toNumber trims the padding. Both outputs are written even when the result is
// false.
bool CSVModifier::loopFileNumbers(const QString &name, int *cpu, int *loop)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    bool cpuOk = false;
    bool loopOk = false;
    *cpu = toNumber(parts.value(1), &cpuOk);
    const QString third = parts.value(2);
    *loop = toNumber(third.left(third.size() - 4), &loopOk);
    return parts.size() >= 3 && cpuOk && loopOk;
}

bool CSVModifier::convertLoopFiles(const QString &folderName)
{
    QString folder = folderName;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The separator the export's writers used.
    QString separator = ZDParametersReference().getCSVToken();
    if (separator.isEmpty())
        separator = QStringLiteral(",");
    Rows table{headerRow()};
    const QString areaFile = qtTrId("CSV_AREASSYSTEM") + QStringLiteral(".csv");
    QString error;
    const Rows areas = CsvReader::readFile(folder + areaFile, separator, &error);
    if (!error.isEmpty())
        qWarning().noquote() << "Device list: no zone labels, cannot read" << areaFile << error;
    const QStringList loopFiles = QDir(folder).entryList({QStringLiteral("Loop*")}, QDir::Files, QDir::Name);
    for (const QString &name : loopFiles) {
        int cpu = 0;
        int loop = 0;
        if (!loopFileNumbers(name, &cpu, &loop)) {
            qWarning().noquote() << "Device list: no CPU and loop number in" << name << "- skipped";
            continue;
        }
        const Rows rows = CsvReader::readFile(folder + name, separator, &error);
        if (!error.isEmpty())
            qWarning().noquote() << "Device list: cannot read" << name << error;
        // A short row is reported but still converted, since value() gives an empty text for a
        // missing column.
        for (int i = kFirstDeviceRow; i < rows.size(); ++i) {
            if (rows.at(i).size() < kColumns)
                qWarning().noquote() << "Device list:" << name << "line" << i + 1 << "has" << rows.at(i).size()
                                     << "columns, not the separator" << separator << "?";
            table << deviceRow(cpu, loop, rows.at(i), areas);
        }
    }
    CsvFile file(CsvFrame{});
    file.setQuoting(CsvFile::Always);
    if (!file.openWithoutFrame(folder + QStringLiteral("example.csv")))
        return false;
    for (const QStringList &row : table)
        file.writeRow(row);
    return file.close();
}
