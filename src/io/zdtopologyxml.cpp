/*
 * Reads the CSV files of an exported folder back and saves them as one XML document.
 * exportTopology drives it: it loads the area and CPU tables, then takes the loop files in name
 * order and opens a new panel element when the CPU number in the file name changes. The rows of a
 * loop file become device elements, with zone labels looked up in the area table. Nesting depends
 * on row order: channel rows go into the last device row before them.
 */
#include "zdtopologyxml.h"

#include "KRData/KRConf.h"
#include "KRData/tables.h"
#include "configuration.h"
#include "csvfile.h"
#include "csvreader.h"
#include "devicefields.h"
#include "wholefile.h"
#include "zdparametersreference.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

namespace {

// Columns of a loop file row; rows with fewer columns are not devices.
constexpr int kLoopColumns = 15;

// The field as a number; ok false when it is none.
int number(const QString &field, bool *ok)
{
    // QString::toInt takes the whole field or nothing: "12a" fails and answers 0, so a caller that
    // must tell a real 0 from text has to look at ok.
    return field.trimmed().toInt(ok);
}

int numberOrZero(const QString &field)
{
    bool ok = false;
    const int n = number(field, &ok);
    return ok ? n : 0;
}

QString column(const QStringList &row, int i)
{
    return row.value(i);
}


QDomElement textElement(QDomDocument &doc, const QString &name, const QString &text)
{
    QDomElement e = doc.createElement(name);
    // An empty text still adds a text node, so the element is saved with an opening and a closing
    // tag, not as a self-closing one.
    e.appendChild(doc.createTextNode(text));
    return e;
}

// The elements a device row and a channel row share.
void appendPointTexts(QDomDocument &doc, QDomElement &parent, const QStringList &row)
{
    parent.appendChild(textElement(doc, QStringLiteral("Type"), column(row, DeviceField::kColumnType)));
    parent.appendChild(textElement(doc, QStringLiteral("Label"), column(row, DeviceField::kColumnDescription)));
}

void appendZoneTexts(QDomDocument &doc, QDomElement &parent, const QStringList &row, const XMLmodifier::Rows &areas)
{
    parent.appendChild(textElement(doc, QStringLiteral("ZoneAddress"), column(row, DeviceField::kColumnZone)));
    parent.appendChild(
        textElement(doc, QStringLiteral("ZoneLabel"), XMLmodifier::lookupLabel(areas, column(row, DeviceField::kColumnZone))));
}

QDomElement deviceElement(QDomDocument &doc, const QStringList &row, int loopNumber, const XMLmodifier::Rows &areas)
{
    QDomElement device = doc.createElement(QStringLiteral("Device"));
    device.appendChild(textElement(doc, QStringLiteral("LoopNumber"), QString::number(loopNumber)));
    device.appendChild(textElement(doc, QStringLiteral("PositionOnLoop"), column(row, DeviceField::kColumnAddress)));
    appendPointTexts(doc, device, row);
    appendZoneTexts(doc, device, row, areas);
    device.appendChild(textElement(doc, QStringLiteral("SerialNumber"), QString()));
    // The kind is compared with the translated word, so the language in use must give the word the
    // CSV file holds. Only rows accepted by isPointRow arrive here, so what is not a sensor is a
    // module and gets 1.
    const bool sensor = column(row, DeviceField::kColumnKind).contains(qtTrId("CSV_PT_SENSOR"));
    device.appendChild(
        textElement(doc, QStringLiteral("DeviceTypeID"), sensor ? QStringLiteral("0") : QStringLiteral("1")));
    device.appendChild(textElement(doc, QStringLiteral("DeviceManufactureDate"), QString()));
    return device;
}

QDomElement moduleElement(QDomDocument &doc, const QStringList &row, const XMLmodifier::Rows &areas)
{
    QDomElement module = doc.createElement(QStringLiteral("Module"));
    appendPointTexts(doc, module, row);
    const QString address = column(row, DeviceField::kColumnAddress);
    // What follows the underscore is the channel number: in "12_3" it is at index 2, so mid(3)
    // gives "3". Without an underscore indexOf answers -1 and mid(0) keeps the whole address.
    module.appendChild(textElement(doc, QStringLiteral("Number"), address.mid(address.indexOf(QLatin1Char('_')) + 1)));
    appendZoneTexts(doc, module, row, areas);
    return module;
}

bool isPointRow(const QStringList &row)
{
    if (row.size() < kLoopColumns)
        return false;
    const QString kind = column(row, DeviceField::kColumnKind);
    return kind.contains(qtTrId("CSV_PT_SENSOR")) || kind.contains(qtTrId("CSV_PT_MODULE"));
}

bool isChannel(const QStringList &row)
{
    return column(row, DeviceField::kColumnAddress).contains(QLatin1Char('_'));
}

// The devices of one loop file into panel. A device is added once its last channel is read.
void appendLoopDevices(QDomDocument &doc, QDomElement &panel, const XMLmodifier::Rows &rows, int loopNumber,
                       const XMLmodifier::Rows &areas)
{
    QDomElement device;
    QDomElement subModule;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        if (!isPointRow(row))
            continue;
        const bool channel = isChannel(row);
        // The look at the next row tells whether the device is complete. For "5", "5_1", "5_2" row
        // "5" only creates the elements, "5_1" adds its module, and "5_2", with no channel after
        // it, puts the device into panel.
        const bool nextChannel = i + 1 < rows.size() && isChannel(rows.at(i + 1));
        qDebug().noquote() << column(row, DeviceField::kColumnAddress) << (channel ? "true" : "false");
        if (nextChannel)
            qDebug().noquote() << column(rows.at(i + 1), DeviceField::kColumnAddress) << "NEXT IS SUBMODULE";
        if (!channel) {
            device = deviceElement(doc, row, loopNumber, areas);
            subModule = doc.createElement(QStringLiteral("SubModule"));
            if (!nextChannel) {
                // A device without channels still gets a SubModule element, and being complete at
                // once it goes into panel here.
                subModule.appendChild(doc.createTextNode(QString()));
                device.appendChild(subModule);
                panel.appendChild(device);
            }
            continue;
        }
        // A channel before any device of the file has nowhere to go.
        if (device.isNull())
            continue;
        // The last channel attaches the elements before its own module is added below. That works
        // because subModule is a handle to the node now inside the tree, so the module still lands
        // in the device.
        if (!nextChannel) {
            device.appendChild(subModule);
            panel.appendChild(device);
        }
        qDebug().noquote() << "DOING SUBMODULE";
        subModule.appendChild(moduleElement(doc, row, areas));
    }
}

// CPU and loop numbers of "Loop_<cpu>_<loop>.csv"; 0 where the name holds no number.
void loopFileNumbers(const QString &name, int *cpu, int *loop)
{
    // "Loop_2_13.csv" splits into "Loop", "2" and "13.csv", giving CPU 2 and loop 13. A name with
    // fewer parts yields empty strings and so 0.
    const QStringList parts = name.split(QLatin1Char('_'));
    *cpu = numberOrZero(parts.value(1));
    const QString third = parts.value(2);
    *loop = numberOrZero(third.left(third.indexOf(QLatin1Char('.'))));
}

} // namespace

XMLmodifier::XMLmodifier(QObject *parent) : QObject(parent) {}

XMLmodifier::~XMLmodifier() = default;

QString XMLmodifier::lookupLabel(const Rows &rows, const QString &key)
{
    return CsvReader::lookup(rows, numberOrZero(key), 1);
}

QString XMLmodifier::lookupThirdColumn(const Rows &rows, int key)
{
    return CsvReader::lookup(rows, key, 2);
}

int XMLmodifier::countCPUs(const Rows &rows)
{
    int n = 0;
    for (const QStringList &row : rows) {
        bool numbered = false;
        bool flagged = false;
        if (row.isEmpty())
            continue;
        number(row.first(), &numbered);
        const int enabled = number(column(row, 1), &flagged);
        // The conditions bind tighter than ?:, so a row adds 1 only when all three hold: "1,1"
        // counts, while "2,0" and a line of headings do not.
        n += numbered && flagged && enabled != 0 ? 1 : 0;
    }
    return n;
}

XMLmodifier::Rows XMLmodifier::parseCsv(const QString &text, const QString &separator)
{
    return CsvReader::parse(text, separator);
}

XMLmodifier::Rows XMLmodifier::readCsv(const QString &path, const QString &separator)
{
    return CsvReader::readFile(path, separator);
}

bool XMLmodifier::exportTopology(const QString &folderName, CsvFailure *failure)
{
    QString folder = folderName;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The separator the export's writers used.
    QString separator = ZDParametersReference().getCSVToken();
    if (separator.isEmpty())
        separator = QStringLiteral(",");
    // The names of the area and CPU files are translated texts, so the files are found only when
    // the language in use gives the names the export used.
    const Rows areas = readCsv(folder + qtTrId("CSV_AREASSYSTEM") + QStringLiteral(".csv"), separator);
    const Rows cpus = readCsv(folder + qtTrId("CSV_CPUSSYSTEM") + QStringLiteral(".csv"), separator);
    const int enabledCpus = countCPUs(cpus);
    qDebug().noquote() << "Number of CPUs:" << enabledCpus;
    // Sorting by name keeps the files of one CPU next to each other, which the panel change below
    // relies on. The order is by text, so loop 10 comes before loop 2.
    const QStringList loopFiles =
        QDir(folder).entryList({QStringLiteral("Loop*")}, QDir::Files, QDir::Name);
    qDebug().noquote() << "SIZE OF LOOPS" << loopFiles.size();

    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("TopologyImport"));
    QDomElement panel;
    int previousCpu = -1;
    for (const QString &name : loopFiles) {
        int cpu = 0;
        int loop = 0;
        loopFileNumbers(name, &cpu, &loop);
        if (cpu != previousCpu) {
            panel = doc.createElement(QStringLiteral("PanelData"));
            const uint8_t board = KRConf::instance()->cpu_type(uint32_t(cpu - 1));
            panel.setAttribute(QStringLiteral("Type"), QString::fromLatin1(board_name(board)));
            panel.appendChild(textElement(doc, QStringLiteral("PanelLabel"), lookupThirdColumn(cpus, cpu)));
            // With exactly one enabled CPU in the CPU table the panel number is 0, whatever number
            // the file name holds; otherwise it is the number from the file name.
            panel.appendChild(textElement(doc, QStringLiteral("PanelNumber"),
                                          enabledCpus == 1 ? QStringLiteral("0") : QString::number(cpu)));
        }
        appendLoopDevices(doc, panel, readCsv(folder + name, separator), loop, areas);
        // Appending a node that is already a child moves it to the end, so a second loop file of
        // the same CPU does not duplicate the panel.
        root.appendChild(panel);
        previousCpu = cpu;
    }
    doc.appendChild(root);

    WholeFile out(folder + Configuration::instance()->appName() + QStringLiteral("Plant.xml"));
    // Logs why the file was not written and notes it for the caller's box.
    const auto failed = [&out, failure](const char *what) {
        qWarning().noquote() << what << out.fileName() << out.errorString();
        if (failure)
            failure->note(out.fileName(), out.reason());
        return false;
    };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed("Open the file for writing failed:");
    QTextStream stream(out.device());
    stream << doc.toString(1);
    // Moves the buffered text to the device, so that the status test sees write errors and
    // commit() comes after all the text.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !out.commit())
        return failed("Writing failed:");
    qDebug().noquote() << "Writing is done";
    return true;
}
