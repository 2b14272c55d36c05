// The topology file of the folder export: the panels and their devices read back from the CSV
// files of a folder written by hand, the lookups, the CSV reading, and a real plant exported.
#include <QtTest>

#include <QDomDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "configuration.h"
#include "csvfile.h"
#include "plant.h"
#include "zdparametersreference.h"
#include "zdtopologyxml.h"

namespace {

using Rows = XMLmodifier::Rows;

// Goes in front of the body of each file written by writeFolder. Its rows have no number in the
// first or second field, so they match no index and count as no enabled CPU.
const char kFrame[] = "CSV_FILENAME,x\nTessivo Acme,ID_ZD_VERSION_LBL,2.7\nCSV_CREATEDON,20260309 07:05\n\n";

// The first field is the zone number that a device row gives in its areaIndex column. Channel 5_2
// of kLoop11 names zone 9, which has no row here. The quoted name holds a comma, so the row splits
// correctly only if the reader honours quotes.
const char kAreas[] = "CSV_INDEX,CSV_DESCRIPTION,NIGHTANDDAYCHECK,PREALLARMENABLED,AREA_CORRELATION,SENSORCOUNT,"
                      "MODULECOUNT,\n"
                      "1,Hall,0,0,1,1,0,\n"
                      "2,\"Store, north\",0,0,1,0,1,\n";

// The second field is the enabled flag: CPUs 1 and 3 are on and 2 is off. With two enabled CPUs
// the panels keep their own numbers, see folderVariants_data.
const char kCpus[] = "CSV_CPUINDEX,CSV_CPUSTAT,CSV_CPUDESCRIPTION,CSV_CPULINECOUNT,CSV_SIBTYPE,CSV_SIBRSADDRESS,"
                     "CSV_SIBADDRESS,CSV_SIBNETMASK,CSV_SIBNETGATEWAY,\n"
                     "1,1,Main,4,STR_ENABLED,3,192.168.1.10,255.255.255.0,192.168.1.1,\n"
                     "2,0,,0,STR_DISABLED,,,,,\n"
                     "3,1,Annex,2,STR_DISABLED,,,,,\n";

// Stands between the frame and the device rows of a loop file. The blank line separates the loop's
// settings from the column titles, and none of these rows may come out as a device.
const char kLoopHead[] = "CSV_LOOP_TYPE,CSV_LOOP_TYPE_OPEN\nCSV_LOOP_PROTOCOL,CSV_LOOP_PROTOCOL_ADV\n\n"
                         "CSV_PT_FAMILY,CSV_PT_INDEX,Description,Type,checkAudit,Tracking,checkFlashing,AlertLevel,"
                         "lowSensibility,normalSensibility,highSensibility,FormulaCBE,areaIndex,checkOmniSCtrlDisa,"
                         "CSV_TORVA_INPUT_DEV1,CSV_TORVA_INPUT_DEV2,CSV_TORVA_INPUT_LGC,CSV_PT_TYPE_IN_OUT,\n";

// A module at 5 with two channels, then a detector at 6.
const char kLoop11[] = "CSV_PT_MODULE,5,,Quad relay,,,,,,,,,,,,,,,\n"
                       "CSV_PT_MODULE,5_1,Bell A,CON,,0,0,,,,,,2,,0,0,0,2,\n"
                       "CSV_PT_MODULE,5_2,\"Bell \"\"B\"\"\",CON,,0,0,,,,,,9,,0,0,0,2,\n"
                       "CSV_PT_SENSOR,6,Lobby & stairs,PHOT,1,0,0,1,1,1,1,OR(Z1),1,0,,,,1,\n";
// A channel before any device of the file, then a detector.
const char kLoop12[] = "CSV_PT_MODULE,7_1,Orphan,CON,,0,0,,,,,,1,,0,0,0,2,\n"
                       "CSV_PT_SENSOR,1,\"Store, north door\",PHOT,1,0,0,1,1,1,1,,2,0,,,,1,\n";
// A module, then a row too short to be a device.
const char kLoop31[] = "CSV_PT_MODULE,2,Door,MON,,0,0,,,,,,1,,0,0,0,1,\n"
                       "CSV_PT_SENSOR,3,Short\n";

// A failed check here leaves just this helper: the calling test is marked as failed but runs on.
// Truncating lets folderVariants overwrite a list that writeFolder has already written, and the
// file is closed on return, before the export reads it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The folder of a two-CPU export: area and CPU lists, loops 1 and 2 of CPU 1, loop 1 of CPU 3.
void writeFolder(const QString &folder, const QString &separator = QStringLiteral(","))
{
    // The replacement also reaches commas inside quotes, so with semicolons "Store, north" becomes
    // "Store; north". That is still one field, because the quotes stay around it.
    const auto put = [&](const char *name, const QByteArray &body) {
        QByteArray text = QByteArray(kFrame) + body;
        text.replace(',', separator.toUtf8());
        writeFile(folder + QLatin1Char('/') + QLatin1String(name), text);
    };
    put("CSV_AREASSYSTEM.csv", kAreas);
    put("CSV_CPUSSYSTEM.csv", kCpus);
    // The name carries the CPU number and then the loop number: "Loop_ 1_ 2.csv" is loop 2 of CPU
    // 1, whose detector at address 1 is shown as 2/1 by panelsText.
    put("Loop_ 1_ 1.csv", QByteArray(kLoopHead) + kLoop11);
    put("Loop_ 1_ 2.csv", QByteArray(kLoopHead) + kLoop12);
    put("Loop_ 3_ 1.csv", QByteArray(kLoopHead) + kLoop31);
}

QString outputPath(const QString &folder)
{
    return folder + QStringLiteral("/TessivoPlant.xml");
}

// A file that can't be opened gives an empty string instead of a failure of its own. panelsText
// turns that into "not XML", so the comparison in the test fails.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every panel as "Type|label|number: device positions", a device's channels in brackets.
QString panelsText(const QString &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        return QStringLiteral("not XML");
    QStringList panels;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("PanelData"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement panel = list.at(i).toElement();
        QStringList devices;
        for (QDomElement d = panel.firstChildElement(QStringLiteral("Device")); !d.isNull();
             d = d.nextSiblingElement(QStringLiteral("Device"))) {
            // A device reads as loop/position, with its channel numbers added if it has some: the
            // module at 5 on loop 1 with channels 5_1 and 5_2 becomes "1/5[1 2]".
            QString text = d.firstChildElement(QStringLiteral("LoopNumber")).text() + QLatin1Char('/') +
                           d.firstChildElement(QStringLiteral("PositionOnLoop")).text();
            QStringList channels;
            // Without a SubModule this is a null element, whose first child is null too. The loop
            // is then skipped and the device gets no brackets.
            const QDomElement sub = d.firstChildElement(QStringLiteral("SubModule"));
            for (QDomElement m = sub.firstChildElement(QStringLiteral("Module")); !m.isNull();
                 m = m.nextSiblingElement(QStringLiteral("Module")))
                channels << m.firstChildElement(QStringLiteral("Number")).text();
            if (!channels.isEmpty())
                text += QLatin1Char('[') + channels.join(QLatin1Char(' ')) + QLatin1Char(']');
            devices << text;
        }
        // The four values go in with one arg() call, so a percent sign in a label is not taken for
        // a place marker. A panel without devices ends in a colon and a blank, and the expected
        // texts include that blank.
        panels << QStringLiteral("%1|%2|%3: %4")
                      .arg(panel.attribute(QStringLiteral("Type")),
                           panel.firstChildElement(QStringLiteral("PanelLabel")).text(),
                           panel.firstChildElement(QStringLiteral("PanelNumber")).text(), devices.join(' '));
    }
    return panels.join('\n');
}

// The CPU index counts from 0. Both 0 and -1 are accepted as results of set_cpu_type; another
// value fails the check and is printed.
void setBoard(int cpuIndex, int board)
{
    const KRData::WriteAccess<KRData::IF_KrxProg> record(KRConf::instance()->krx_block());
    QVERIFY(record);
    const int rc = record->set_cpu_type(cpuIndex, board);
    QVERIFY2(rc == 0 || rc == -1, qPrintable(QString::number(rc)));
}

} // namespace

// Qt Test runs the slots in the order of declaration and feeds each test from the function of the
// same name ending in _data. The tests share the KRConf image and the global settings, so a test
// that changes either affects those after it.
class TstTopologyXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void wholeFolder();
    void folderVariants_data();
    void folderVariants();
    void noLoopFiles();
    void unwritableOutput();
    void lookups_data();
    void lookups();
    void countCPUs_data();
    void countCPUs();
    void parseCsv_data();
    void parseCsv();
    // Has to stay behind the folder tests: it loads another family into the shared KRConf image,
    // while they expect the VT-Q0 and VT-J2 boards set in initTestCase.
    void exportedPlant_data();
    void exportedPlant();
};

void TstTopologyXml::initTestCase()
{
    // A family with two boards: CPU 1 on the larger, CPU 3 on the smaller.
    QCOMPARE(KRConf::instance()->init_model(6), 0);
    // Indexes 0 and 2 are CPUs 1 and 3, the two that have loop files. Their boards appear as the
    // panel types in the expected texts. The family must be loaded first, as the boards belong to
    // it.
    setBoard(0, 8); // VT-Q0
    setBoard(2, 7); // VT-J2
    Configuration::instance()->set_appName(QStringLiteral("Tessivo"));
}

void TstTopologyXml::wholeFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFolder(dir.path());
    QVERIFY(XMLmodifier::exportTopology(dir.path()));
    const QString expected = readText(QStringLiteral(TESSIVO_IO_GOLDEN "/topology.xml"));
    const QStringList actual = readText(outputPath(dir.path())).split('\n');
    const QStringList lines = expected.split('\n');
    // Comparing line by line over the common length makes a failure show the first line that
    // differs. The size check after it catches lines missing or added at the end.
    for (int i = 0; i < qMin(actual.size(), lines.size()); ++i)
        QCOMPARE(actual.at(i), lines.at(i));
    QCOMPARE(actual.size(), lines.size());
}

void TstTopologyXml::folderVariants_data()
{
    QTest::addColumn<QString>("separator"); // of the files
    QTest::addColumn<QString>("token");     // CSV token of the settings
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<QString>("cpuList"); // replaces the CPU list; "leftover" adds a loop file instead
    QTest::addColumn<QString>("panels");

    // Traced from the loop files: 1/5[1 2] and 1/6 come from kLoop11 and 2/1 from kLoop12. Channel
    // 7_1 is absent because no device precedes it in its file, and so is the short row 3 of
    // kLoop31.
    const QString both = "VT-Q0|Main|1: 1/5[1 2] 1/6 2/1\nVT-J2|Annex|3: 1/2";
    QTest::newRow("as written") << "," << "," << QStringList() << "" << both;
    // With exactly one enabled CPU in the list every panel is number 0, whatever the files say.
    QTest::newRow("one enabled CPU") << "," << "," << QStringList() << "1,1,Main,\n3,0,Annex,\n"
                                     << "VT-Q0|Main|0: 1/5[1 2] 1/6 2/1\nVT-J2|Annex|0: 1/2";
    // Without the lists the panels have no label and keep their numbers.
    QTest::newRow("no CPU and area lists") << "," << "," << QStringList{"CSV_CPUSSYSTEM.csv", "CSV_AREASSYSTEM.csv"}
                                           << "" << "VT-Q0||1: 1/5[1 2] 1/6 2/1\nVT-J2||3: 1/2";
    // Files with the separator of the settings are read whole.
    QTest::newRow("semicolons") << ";" << ";" << QStringList() << "" << both;
    // Another separator than the settings' leaves rows of one column: no labels, no devices.
    QTest::newRow("other separator than the settings'") << ";" << "," << QStringList() << ""
                                                        << "VT-Q0||1: \nVT-J2||3: ";
    // A loop file left from an earlier export is read like the others.
    QTest::newRow("leftover loop file") << "," << "," << QStringList() << "leftover"
                                        << "VT-Q0|Main|1: 1/5[1 2] 1/6 2/1\nVT-J2|Annex|3: 1/2 2/8";
}

void TstTopologyXml::folderVariants()
{
    QFETCH(QString, separator);
    QFETCH(QString, token);
    QFETCH(QStringList, remove);
    QFETCH(QString, cpuList);
    QFETCH(QString, panels);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFolder(dir.path(), separator);
    for (const QString &name : remove)
        QVERIFY(QFile::remove(dir.filePath(name)));
    // "leftover" keeps the CPU list and adds a second loop file for CPU 3. Other non-empty texts
    // replace the list without frame or titles, which works because rows are found by their number
    // and not by their position.
    if (cpuList == QLatin1String("leftover"))
        writeFile(dir.filePath(QStringLiteral("Loop_ 3_ 2.csv")),
                  QByteArray(kFrame) + kLoopHead + "CSV_PT_SENSOR,8,Old,PHOT,1,0,0,1,1,1,1,,1,0,,,,1,\n");
    else if (!cpuList.isEmpty())
        writeFile(dir.filePath(QStringLiteral("CSV_CPUSSYSTEM.csv")), cpuList.toUtf8());
    ZDParametersReference parameters;
    parameters.parameters()->csvToken = token;
    // The folder is passed with a final slash here and without one in wholeFolder; the output must
    // land in the same place. The result is kept in a variable because a failing QVERIFY would
    // return before the token is restored.
    const bool written = XMLmodifier::exportTopology(dir.path() + QLatin1Char('/'));
    // The token outlives this local object, so a value left at ";" would change how later tests
    // read their files.
    parameters.parameters()->csvToken = QStringLiteral(",");
    QVERIFY(written);
    QCOMPARE(panelsText(readText(outputPath(dir.path()))), panels);
}

void TstTopologyXml::noLoopFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFolder(dir.path());
    // Removes the three loop files and leaves the area and CPU lists in place.
    for (const QString &name : QDir(dir.path()).entryList({QStringLiteral("Loop*")}, QDir::Files))
        QVERIFY(QFile::remove(dir.filePath(name)));
    // A folder named like a loop file is no loop file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Loop_ 1_ 9.csv")));
    QVERIFY(XMLmodifier::exportTopology(dir.path()));
    // The export still succeeds and writes an empty root: panels come from loop files, so a CPU
    // that is merely listed gives none.
    QCOMPARE(readText(outputPath(dir.path())), QStringLiteral("<TopologyImport/>\n"));
}

void TstTopologyXml::unwritableOutput()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Must come before the call that logs the warning. Qt Test also fails the test if the
    // announced message does not appear, so this checks that the failure is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Open the file for writing failed"));
    QVERIFY(!XMLmodifier::exportTopology(dir.filePath(QStringLiteral("missing"))));
    // The export must not create the missing folder in order to write its file.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

void TstTopologyXml::lookups_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");  // lookupLabel
    QTest::addColumn<QString>("third");  // lookupThirdColumn with the key as a number

    // Two rows have the number 2; the upper one wins, so B2 and b2 are not returned.
    QTest::newRow("first match") << "2" << "B" << "b";
    // Blanks are ignored in the key and in the cell, which is " 3" in the table. That row has just
    // two fields, so its third column reads as empty.
    QTest::newRow("blanks around the key") << " 3 " << "C" << "";
    QTest::newRow("no such row") << "9" << "" << "";
    // The key falls back to 0, but a cell that is not a number does not: the title row stands
    // above the row 0 and would otherwise answer with "head".
    QTest::newRow("not a number reads as 0") << "x" << "zero" << "nought";
    QTest::newRow("header text never matches") << "CSV_INDEX" << "zero" << "nought";
}

void TstTopologyXml::lookups()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(QString, third);
    const Rows rows = {{"CSV_INDEX", "head", "head"}, {""}, {"0", "zero", "nought"}, {"2", "B", "b"},
                       {"2", "B2", "b2"},           {" 3", "C"}};
    QCOMPARE(XMLmodifier::lookupLabel(rows, key), label);
    // This lookup takes a number, so the test converts the key itself; "x" and "CSV_INDEX" both
    // become 0 and find "nought".
    QCOMPARE(XMLmodifier::lookupThirdColumn(rows, key.trimmed().toInt()), third);
}

void TstTopologyXml::countCPUs_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<int>("count");

    // The flags are 1, 0 and 1, giving 2. The frame and the title row are in the text as well and
    // must add nothing.
    QTest::newRow("two of three") << QString::fromLatin1(kFrame) + kCpus << 2;
    QTest::newRow("none") << "" << 0;
    QTest::newRow("flag not a number") << "1,yes,A,\n2,1,B,\n" << 1;
    // A flag counts when it is a number other than 0, so both 2 and -1 mean enabled.
    QTest::newRow("flag other than 1") << "1,2,A,\n2,-1,B,\n" << 2;
    // The first row has a single field and is passed over without reading a second one.
    QTest::newRow("no flag column") << "1\n2,1\n" << 1;
}

void TstTopologyXml::countCPUs()
{
    QFETCH(QString, csv);
    QFETCH(int, count);
    QCOMPARE(XMLmodifier::countCPUs(XMLmodifier::parseCsv(csv)), count);
}

void TstTopologyXml::parseCsv_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("rows"); // rows joined by "|", fields by "^"

    // A separator at the end of a line opens one more, empty field: "1,2," has three fields. The
    // exported rows end that way.
    QTest::newRow("plain") << "a,b,c\n1,2,\n" << "," << "a^b^c|1^2^";
    // An empty line stays a row of its own instead of being dropped.
    QTest::newRow("empty line") << "a\n\nb\n" << "," << "a||b";
    QTest::newRow("no final line end") << "a,b" << "," << "a^b";
    QTest::newRow("CR LF") << "a,b\r\nc\r\n" << "," << "a^b|c";
    QTest::newRow("quoted comma") << "\"x, y\",z\n" << "," << "x, y^z";
    QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",z\n" << "," << "say \"hi\"^z";
    QTest::newRow("line break in quotes") << "\"one\ntwo\",z\n" << "," << "one\ntwo^z";
    // A quote opens a quoted field just at the field's start; further in it is ordinary text.
    QTest::newRow("quote inside a field") << "ab\"c,d\n" << "," << "ab\"c^d";
    QTest::newRow("semicolons") << "a;\"b;c\";d,e\n" << ";" << "a^b;c^d,e";
    // The separator is matched as a whole, so the single bar stays text and the row has the fields
    // "a" and "b|c".
    QTest::newRow("two-character separator") << "a||b|c\n" << "||" << "a^b|c";
    // Without a closing quote the rest of the text, separator and line end included, becomes one
    // field.
    QTest::newRow("unterminated quote") << "\"open,end\n" << "," << "open,end\n";
}

void TstTopologyXml::parseCsv()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, rows);
    QStringList joined;
    for (const QStringList &row : XMLmodifier::parseCsv(text, separator))
        joined << row.join('^');
    QCOMPARE(joined.join('|'), rows);
}

// Without a translation the files are named by their ids; in English by the export's file names.
void TstTopologyXml::exportedPlant_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("ids") << QString()
                         << QStringList{"CSV_AREASSYSTEM.csv", "CSV_CPUSSYSTEM.csv", "CSV_GROUPSSYSTEM.csv",
                                        "CSV_PLANTGENPARAMETER.csv"};
    QTest::newRow("English") << QStringLiteral(":/translations/zdq7_en.qm")
                             << QStringList{"Groups.csv", "Panels.csv", "Plant general parameters.csv", "Zones.csv"};
}

void TstTopologyXml::exportedPlant()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, files);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Runs on each way out, also after a failed check, so the next data row does not inherit the
    // English file names. Being declared after the translator, the guard acts before the
    // translator is destroyed.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // The plant's own folder export with this topology writer: the writers' files read back.
    // A networked panel of the family with two lines per LIB.
    KRConf *image = KRConf::instance();
    QCOMPARE(image->init_model(0), 0);
    const uint8_t network = 1;
    image->set_data(2, &network, 1, KRData::krx::OFF_NETWORK);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Plant plant;
    CPUDevice *cpu = plant.cpuSystem.cpu(0);
    cpu->setDescription(QStringLiteral("Main, east"));
    cpu->setLoopType(0, ZD_LOOP_ADV);
    plant.areas.area(0)->description = QStringLiteral("Hall");
    // The points are edited in this local loop and reach the CPU through setLoop below. It is
    // fetched after setLoopType so that it already has the new type when it is handed back.
    ZDLoop loop = cpu->getLoop(0);
    // Points are indexed from 0 and addresses count from 1: index 3 appears as 1/4 in the topology
    // and index 6 of the relays as 1/7.
    ZDGenericPoint detector = *loop.point(3, ZD_FAMILY_SENSOR);
    detector.setPointType(PointType(ZD_PROTOCOL_ADV, ZD_FAMILY_SENSOR, seriesOf(20), 20, 2, 1));
    // The quotes and the comma must survive being written to CSV and read back; the Label check at
    // the end compares the text unchanged.
    detector.description = QStringLiteral("Lobby \"east\", ground");
    // Zones count from 1, so this is area(0), "Hall", which the ZoneLabel check expects.
    detector.zone = 1;
    QVERIFY(loop.setPoint(detector));
    ZDGenericPoint relays = *loop.point(6, ZD_FAMILY_MODULE);
    relays.setPointType(PointType(ZD_PROTOCOL_ADV, ZD_FAMILY_MODULE, seriesOf(202), 202, 21, 4));
    QVERIFY(loop.setPoint(relays));
    cpu->setLoop(loop);
    // A second enabled CPU makes the panels keep the numbers 1 and 3; with a single one they would
    // be 0. It has no devices, yet its panel is listed.
    plant.cpuSystem.cpu(2)->setEnabled(true);
    plant.cpuSystem.cpu(2)->setDescription(QStringLiteral("Annex"));

    CsvFrame frame;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    QVERIFY(plant.exportToFolder(dir.path(), frame, [](const QString &to) { return XMLmodifier::exportTopology(to); }));
    const QStringList written = QDir(dir.path()).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    // Checks that these names are among the files written, not that they are the whole list; a
    // failure prints what was found.
    for (const QString &name : files)
        QVERIFY2(written.contains(name), qPrintable(written.join(QLatin1Char('|'))));
    const QString xml = readText(outputPath(dir.path()));
    QCOMPARE(panelsText(xml), QStringLiteral("KR-Q7|Main, east|1: 1/4 1/7[1 2 3 4]\nKR-Q7|Annex|3: "));
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    // The first child of the root is the panel of CPU 1, and its first device is the detector at
    // address 4, ahead of the relays at 7.
    const QDomElement device = doc.documentElement().firstChildElement().firstChildElement(QStringLiteral("Device"));
    QCOMPARE(device.firstChildElement(QStringLiteral("Label")).text(), detector.description);
    QCOMPARE(device.firstChildElement(QStringLiteral("ZoneLabel")).text(), QStringLiteral("Hall"));
}

QTEST_GUILESS_MAIN(TstTopologyXml)
#include "tst_topologyxml.moc"
