// Areas: the list, its zone blocks in the image and its CSV.
#include <QtTest>
#include <QFileInfo>

#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "KRData/interface.h"
#include "csvfile.h"
#include "csvreader.h"
#include "zdarea.h"

// Tests a numbered list of areas, how it is packed into two blocks of a KRConf image, and its CSV
// export. The helpers build areas and a freshly reset image, then turn lists and blocks into text
// or bytes that one QCOMPARE can check whole. Image tests fill a list, call writeConf and compare
// the raw block with expected bytes, or read it back through readConf. CSV tests export a fixed
// list and check the result both as text and as parsed rows. A list has to be sized before areas
// are set in it, and positions count from 0 while an area's index counts from 1.
Q_DECLARE_METATYPE(ZDArea)

namespace QTest {
template <>
char *toString(const ZDArea &a)
{
    // QtTest releases the returned text with delete[], so it must be heap memory of the kind
    // qstrdup allocates, not a pointer into the temporary QString.
    return qstrdup(qPrintable(QStringLiteral("#%1 \"%2\" nd=%3 pa=%4 corr=%5 s=%6 m=%7")
                                  .arg(a.index)
                                  .arg(a.description)
                                  .arg(a.nightAndDay)
                                  .arg(a.preAlarm)
                                  .arg(a.correlation)
                                  .arg(a.sensorCount)
                                  .arg(a.moduleCount)));
}
} // namespace QTest

namespace {

// These are indexes into the image's block table: 3 gives the 1500 bytes of flags and
// correlations, 4 the 64000 bytes of names.
constexpr uint32_t kZoneProg = 3;
constexpr uint32_t kZoneName = 4;

// The QByteArray constructor copies the bytes, so the result stays as it was even if the image is
// written again or destroyed.
QByteArray blockBytes(KRConf &conf, uint32_t type)
{
    KRConfBlock *b = conf.conf()[type];
    return QByteArray(reinterpret_cast<const char *>(b->data()), int(b->get_length()));
}

std::unique_ptr<KRConf> resetImage()
{
    auto conf = std::make_unique<KRConf>(0);
    conf->set_default_all(KRData_curr::VERSION);
    return conf;
}

// "position/flags/correlation": flags N (night and day) and P (pre-alarm).
void applyArea(ZDAreasSystem &areas, const QString &desc)
{
    const QStringList parts = desc.split(QLatin1Char('/'));
    ZDArea *a = areas.area(parts.at(0).toInt());
    QVERIFY(a);
    a->nightAndDay = parts.at(1).contains(QLatin1Char('N'));
    a->preAlarm = parts.at(1).contains(QLatin1Char('P'));
    // The cast keeps values above 15, such as 31, so that cutting them to 4 bits is left to
    // writeConf and can be tested there.
    a->correlation = uint8_t(parts.at(2).toInt());
}

// "offset:hex" entries set into a zeroed block of the given length.
QByteArray bytesWith(int length, const QStringList &changes)
{
    QByteArray out(length, '\0');
    for (const QString &c : changes) {
        const QStringList kv = c.split(QLatin1Char(':'));
        // The offset is decimal and the value hexadecimal: "500:F0" puts 0xF0 at byte 500. The
        // offset must lie below the given length.
        out[kv.at(0).toInt()] = char(kv.at(1).toInt(nullptr, 16));
    }
    return out;
}

// Prints the index stored in each area rather than the loop counter, so an area numbered wrongly
// shows up in the text.
QString listText(const ZDAreasSystem &areas)
{
    QStringList out;
    for (int i = 0; i < areas.count(); ++i) {
        const ZDArea *a = areas.area(i);
        out << QStringLiteral("%1:%2").arg(a->index).arg(a->description);
    }
    return out.join(QLatin1Char(' '));
}

CsvFrame testFrame(const QString &separator)
{
    CsvFrame frame;
    frame.separator = separator;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    // A fixed time keeps the export identical from run to run, which the comparison with a stored
    // file needs.
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    return frame;
}

ZDArea makeArea(int index, const QString &text, bool nd, bool pa, int correlation, unsigned sensors,
                unsigned modules)
{
    ZDArea a(index);
    a.description = text;
    a.nightAndDay = nd;
    a.preAlarm = pa;
    a.correlation = uint8_t(correlation);
    a.sensorCount = sensors;
    a.moduleCount = modules;
    return a;
}

// The descriptions cover what CSV must quote (separator, double quotes, line break) and a
// non-ASCII letter; the correlations include both ends of the 4-bit range, 0 and 15. init(4) comes
// first because setArea refuses an index beyond the list's count.
ZDAreasSystem csvAreas()
{
    ZDAreasSystem areas;
    areas.init(4);
    areas.setArea(makeArea(1, QStringLiteral("Hall"), true, false, 0, 3, 1));
    areas.setArea(makeArea(2, QStringLiteral("Lab, \"B\"\nwing"), false, true, 9, 4, 2));
    areas.setArea(makeArea(3, QStringLiteral("Caff\u00E8"), false, false, 15, 0, 0));
    areas.setArea(makeArea(4, QStringLiteral("Stair, north"), true, true, 4, 0, 7));
    return areas;
}

// "index:description:flags:correlation:sensors/modules" per area, flags N and P as in applyArea.
QString settingsText(const ZDAreasSystem &areas)
{
    QStringList out;
    for (int i = 0; i < areas.count(); ++i) {
        const ZDArea *a = areas.area(i);
        const QString flags = QString(a->nightAndDay ? "N" : "") + QString(a->preAlarm ? "P" : "");
        out << QStringLiteral("%1:%2:%3:%4:%5/%6")
                   .arg(a->index)
                   .arg(a->description, flags)
                   .arg(a->correlation)
                   .arg(a->sensorCount)
                   .arg(a->moduleCount);
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data: such a slot fills a
// table, and the slot of the same name without the suffix then runs once per row.
class TstAreas : public QObject
{
    Q_OBJECT

private slots:
    void areaCopyKeepsOrTakesIndex();
    void areaEquality_data();
    void areaEquality();
    void initNumbersByPosition();
    void setMaxCount();
    void setArea_data();
    void setArea();
    void copiesAreDeep();
    void zoneProgramming_data();
    void zoneProgramming();
    void readBackWhatWasWritten();
    void writerOnlySetsBits();
    void zoneNames_data();
    void zoneNames();
    void csv_data();
    void csv();
    void csvUnwritable_data();
    void csvUnwritable();
};

void TstAreas::areaCopyKeepsOrTakesIndex()
{
    const ZDArea source = makeArea(7, QStringLiteral("Roof"), true, true, 3, 2, 5);
    ZDArea copied(source);
    QCOMPARE(copied, source);

    // Copy construction takes over the source's index 7, while copySettings takes everything but
    // the index, so this area stays number 2. clear() also leaves the index alone, which makes the
    // result equal to a new ZDArea(2).
    ZDArea settings(2);
    settings.copySettings(source);
    QCOMPARE(settings.index, 2);
    QCOMPARE(settings, makeArea(2, QStringLiteral("Roof"), true, true, 3, 2, 5));

    settings.clear();
    QCOMPARE(settings, ZDArea(2));
}

// Each row differs from the base area in areaEquality in exactly one field, so a field left out of
// the comparison fails under its own name. A new field of ZDArea needs a row here.
void TstAreas::areaEquality_data()
{
    QTest::addColumn<ZDArea>("other");
    QTest::newRow("index") << makeArea(4, QStringLiteral("A"), true, false, 4, 1, 2);
    QTest::newRow("description") << makeArea(3, QStringLiteral("B"), true, false, 4, 1, 2);
    QTest::newRow("night and day") << makeArea(3, QStringLiteral("A"), false, false, 4, 1, 2);
    QTest::newRow("pre-alarm") << makeArea(3, QStringLiteral("A"), true, true, 4, 1, 2);
    QTest::newRow("correlation") << makeArea(3, QStringLiteral("A"), true, false, 5, 1, 2);
    QTest::newRow("sensors") << makeArea(3, QStringLiteral("A"), true, false, 4, 0, 2);
    QTest::newRow("modules") << makeArea(3, QStringLiteral("A"), true, false, 4, 1, 3);
}

void TstAreas::areaEquality()
{
    QFETCH(ZDArea, other);
    const ZDArea base = makeArea(3, QStringLiteral("A"), true, false, 4, 1, 2);
    // Both operators are exercised, == with an equal copy and != with the changed area.
    QVERIFY(base == ZDArea(base));
    QVERIFY(base != other);
}

void TstAreas::initNumbersByPosition()
{
    ZDAreasSystem areas;
    areas.init(3);
    QCOMPARE(listText(areas), QStringLiteral("1: 2: 3:"));
    areas.area(1)->description = QStringLiteral("x");
    areas.area(1)->sensorCount = 4;
    // Calling init with the same count still discards the contents; the edited second area must
    // come back blank with index 2.
    areas.init(3);
    QCOMPARE(listText(areas), QStringLiteral("1: 2: 3:"));
    QCOMPARE(*areas.area(1), ZDArea(2));
    // The result is 3 although all three areas are already blank, so it does not count only areas
    // that had something to clear.
    QCOMPARE(areas.clearAll(), 3u);
}

void TstAreas::setMaxCount()
{
    ZDAreasSystem areas;
    // The argument is one more than the number of areas wanted: 2001 gives 2000 areas, with
    // positions 0 to 1999 and indexes 1 to 2000.
    areas.setMaxCount(2001);
    QCOMPARE(areas.count(), 2000);
    QCOMPARE(areas.area(1999)->index, 2000);
    areas.area(149)->description = QStringLiteral("kept");
    areas.area(149)->preAlarm = true;

    // Shrinking to 150 keeps position 149, the last one that still fits, with its settings.
    areas.setMaxCount(151);
    QCOMPARE(areas.count(), 150);
    QCOMPARE(areas.area(149)->description, QStringLiteral("kept"));
    QVERIFY(areas.area(149)->preAlarm);

    // Growing keeps the existing areas and appends blank ones that continue the numbering:
    // position 150 gets index 151.
    areas.setMaxCount(501);
    QCOMPARE(areas.count(), 500);
    QCOMPARE(*areas.area(150), ZDArea(151));
    QCOMPARE(*areas.area(499), ZDArea(500));
    QCOMPARE(areas.area(149)->description, QStringLiteral("kept"));

    // Both 1 and a negative argument give an empty list, in which area(0) returns null.
    areas.setMaxCount(1);
    QCOMPARE(areas.count(), 0);
    areas.setMaxCount(-5);
    QCOMPARE(areas.count(), 0);
    QVERIFY(!areas.area(0));
}

void TstAreas::setArea_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("stored");
    QTest::newRow("first") << 1 << true;
    QTest::newRow("last") << 3 << true;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("beyond") << 4 << false;
}

void TstAreas::setArea()
{
    QFETCH(int, index);
    QFETCH(bool, stored);
    ZDAreasSystem areas;
    areas.init(3);
    // The snapshot shows that a refused setArea changes nothing. It relies on list copies being
    // independent, which copiesAreDeep checks.
    const ZDAreasSystem before(areas);
    const ZDArea a = makeArea(index, QStringLiteral("new"), true, true, 2, 1, 1);
    QCOMPARE(areas.setArea(a), stored);
    if (stored)
        QCOMPARE(*areas.area(index - 1), a);
    else
        QVERIFY(areas == before);
}

void TstAreas::copiesAreDeep()
{
    ZDAreasSystem areas;
    areas.init(2);
    areas.area(0)->description = QStringLiteral("one");

    ZDAreasSystem copy(areas);
    copy.area(0)->description = QStringLiteral("changed");
    QCOMPARE(areas.area(0)->description, QStringLiteral("one"));

    ZDAreasSystem assigned;
    // The target starts longer than the source, so assignment must also drop the three surplus
    // areas.
    assigned.init(5);
    assigned = areas;
    QCOMPARE(assigned.count(), 2);
    QVERIFY(assigned == areas);
    assigned.area(1)->moduleCount = 9;
    QCOMPARE(areas.area(1)->moduleCount, 0u);

    // Self-assignment must not empty the list, as it would if the old areas were freed before
    // copying.
    assigned = assigned;
    QCOMPARE(assigned.count(), 2);
}

// For position p, the night and day bit is bit p % 8 of byte p / 8, and the pre-alarm bit is the
// same one 250 bytes later. The correlation takes half of byte 500 + p / 2, the low half for even
// p and the high half for odd p. Position 9 with NP and 3 thus gives 1:02, 251:02 and 504:30.
void TstAreas::zoneProgramming_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("areas");   // position/flags/correlation
    QTest::addColumn<QStringList>("changes"); // offset:hex of the zone programming block

    QTest::newRow("first area") << 10 << QStringList{"0/N/5"} << QStringList{"0:01", "500:05"};
    QTest::newRow("tenth area") << 10 << QStringList{"9/NP/3"} << QStringList{"1:02", "251:02", "504:30"};
    QTest::newRow("last area of the image")
        << 2000 << QStringList{"1999/NP/15"} << QStringList{"249:80", "499:80", "1499:F0"};
    // Positions 2 and 3 set bits 0x04 and 0x08, together 0x0C in byte 0, and their correlations 1
    // and 2 join as 0x21 in byte 501.
    QTest::newRow("neighbours share bytes")
        << 4 << QStringList{"2/N/1", "3/NP/2"} << QStringList{"0:0C", "250:08", "501:21"};
    QTest::newRow("correlation masked to 4 bits") << 2 << QStringList{"1//31"} << QStringList{"500:F0"};
    // Position 2000 has no room in the image. Without a limit its night and day bit would land in
    // byte 250, as the first area's pre-alarm, and its correlation in byte 1500, past the end of
    // the block.
    QTest::newRow("area beyond the image") << 2001 << QStringList{"2000/NP/7"} << QStringList{};
    QTest::newRow("nothing set") << 2000 << QStringList{} << QStringList{};
}

void TstAreas::zoneProgramming()
{
    QFETCH(int, count);
    QFETCH(QStringList, areas);
    QFETCH(QStringList, changes);
    ZDAreasSystem list;
    list.init(count);
    for (const QString &a : areas)
        applyArea(list, a);
    auto conf = resetImage();
    // Confirms that the reset block is all zero; otherwise the expected bytes, built from zeros,
    // would not isolate what writeConf does.
    QCOMPARE(blockBytes(*conf, kZoneProg), QByteArray(1500, '\0'));

    list.writeConf(*conf);

    QCOMPARE(blockBytes(*conf, kZoneProg), bytesWith(1500, changes));
}

// The zone blocks read back give the areas that were written; what the reading list held before
// (a fifth area's name, the usage counts) is gone: counts are the plant's, not the image's.
void TstAreas::readBackWhatWasWritten()
{
    auto conf = resetImage();
    csvAreas().writeConf(*conf);
    ZDAreasSystem read;
    read.init(5);
    // Area 2 starts with night and day on, but the image has it off, so readConf has to clear
    // flags as well as set them.
    read.setArea(makeArea(2, QStringLiteral("Old"), true, true, 3, 8, 9));
    read.setArea(makeArea(5, QStringLiteral("Stale"), true, false, 1, 2, 2));

    QVERIFY(read.readConf(*conf));

    QCOMPARE(settingsText(read), QStringLiteral("1:Hall:N:0:0/0|2:Lab, \"B\"\nwing:P:9:0/0|3:Caff\u00E8::15:0/0|"
                                                "4:Stair, north:NP:4:0/0|5:::0:0/0"));
}

// writeConf merges into the block by OR. Position 1 adds 0x02 to 0x80 and 0x20 to 0x03, giving
// 0x82 and 0x23, while bits already set for areas whose flags are off stay. A list therefore only
// replaces older programming if the image is reset first.
void TstAreas::writerOnlySetsBits()
{
    auto conf = resetImage();
    uint8_t *prog = conf->conf()[kZoneProg]->data();
    prog[0] = 0x80;
    prog[250] = 0x01;
    prog[500] = 0x03;
    ZDAreasSystem list;
    list.init(8);
    applyArea(list, QStringLiteral("1/N/2"));

    list.writeConf(*conf);

    QCOMPARE(blockBytes(*conf, kZoneProg), bytesWith(1500, {"0:82", "250:01", "500:23"}));
}

// A name of exactly 32 characters fills its field with no terminating zero, longer ones are cut,
// and shorter ones are padded with zeros.
void TstAreas::zoneNames_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("field"); // the 32 bytes of the name

    const QByteArray zeros(32, '\0');
    QTest::newRow("31 characters") << QString(31, QLatin1Char('a')) << QByteArray(31, 'a') + QByteArray(1, '\0');
    QTest::newRow("32 characters") << QString(32, QLatin1Char('b')) << QByteArray(32, 'b');
    QTest::newRow("33 characters") << QString(32, QLatin1Char('c')) + QLatin1Char('d') << QByteArray(32, 'c');
    QTest::newRow("40 characters") << QString(40, QLatin1Char('e')) << QByteArray(32, 'e');
    QTest::newRow("empty") << QString() << zeros;
    QTest::newRow("Latin-1") << QStringLiteral("Zon\u00E9") << QByteArray("Zon\xE9", 4) + QByteArray(28, '\0');
    QTest::newRow("outside Latin-1") << QStringLiteral("\u20AC1") << QByteArray("?1", 2) + QByteArray(30, '\0');
}

// The name sits between two neighbours; nothing spills into them.
void TstAreas::zoneNames()
{
    QFETCH(QString, description);
    QFETCH(QByteArray, field);
    ZDAreasSystem list;
    list.init(3);
    list.area(0)->description = QStringLiteral("X");
    list.area(1)->description = description;
    list.area(2)->description = QStringLiteral("Y");
    auto conf = resetImage();

    list.writeConf(*conf);

    // The block holds 2000 names of 32 bytes. The second name occupies bytes 32 to 63, so X at 0
    // and Y at 64 reveal any shift or overrun.
    QByteArray expected(64000, '\0');
    expected[0] = 'X';
    expected.replace(32, 32, field);
    expected[64] = 'Y';
    QCOMPARE(blockBytes(*conf, kZoneName), expected);
}

void TstAreas::csv_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("golden");
    QTest::newRow("comma") << "," << "areas_comma.csv";
    QTest::newRow("semicolon") << ";" << "areas_semicolon.csv";
}

void TstAreas::csv()
{
    QFETCH(QString, separator);
    QFETCH(QString, golden);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Zones.csv"));
    const ZDAreasSystem areas = csvAreas();

    QVERIFY(areas.exportCSV(path, testFrame(separator)));

    // The golden folder macro must expand to a string literal, since it is joined to "/" at
    // compile time.
    const QString expected = QString::fromUtf8(testutil::readAll(QStringLiteral(TESSIVO_ELEMENTS_GOLDEN "/") + golden));
    QVERIFY(!expected.isEmpty());
    // The export contains its own path, which changes with the temporary folder, so the golden
    // file has @PATH@ in that place.
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), QString(expected).replace(QLatin1String("@PATH@"), path));

    const QList<QStringList> rows = testutil::readCsvFile(path, separator);
    // Five rows precede the areas. The line break inside the second description must stay within
    // its quoted field, or the row count would be too high.
    QCOMPARE(rows.size(), 5 + areas.count());
    for (int i = 0; i < areas.count(); ++i) {
        const ZDArea &a = *areas.area(i);
        // Correlation is exported one higher than stored, so 0 appears as 1 and 15 as 16. The
        // empty last field means that each area row ends with a separator.
        const QStringList fields{QString::number(a.index), a.description, QString::number(int(a.nightAndDay)),
                                 QString::number(int(a.preAlarm)), QString::number(a.correlation + 1),
                                 QString::number(a.sensorCount), QString::number(a.moduleCount), QString()};
        QCOMPARE(rows.at(5 + i), fields);
    }
}

void TstAreas::csvUnwritable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("warning");
    QTest::newRow("missing folder") << "%1/missing/Zones.csv" << "^CSV: cannot open";
    // /dev/full can be opened but refuses written data, which reaches the write failure rather
    // than the open failure. The row is added only where that device exists and is not an ordinary
    // file.
    if (QFileInfo::exists(QStringLiteral("/dev/full")) && !QFileInfo(QStringLiteral("/dev/full")).isFile())
        QTest::newRow("device full") << "/dev/full" << "^CSV: cannot write";
}

void TstAreas::csvUnwritable()
{
    QFETCH(QString, path);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = path.contains(QLatin1String("%1")) ? path.arg(dir.path()) : path;
    // This must precede the export. It keeps the expected warning out of the log and also makes
    // the test fail if no matching warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!csvAreas().exportCSV(target, testFrame(QStringLiteral(","))));
    // A failed export must leave no file behind; the device is exempt because it exists
    // regardless.
    if (target != QLatin1String("/dev/full"))
        QVERIFY(!QFile::exists(target));
}

// Creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TstAreas)
#include "tst_areas.moc"
