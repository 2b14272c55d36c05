// Repeaters: the list, its bounds and its CSV.
#include <QtTest>
#include <QFileInfo>

#include <QTemporaryDir>

#include <climits>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "csvfile.h"
#include "csvreader.h"
#include "krrepeater.h"

namespace {

// "index:flag" per repeater, flag 1 enabled.
QString listText(const KRRepeatersSystem &list)
{
    QStringList out;
    // The printed number is the stored index, not the position p. Entries made by init() show 0,
    // while those added by extending the list show their position.
    for (int p = 0; p < list.count(); ++p) {
        const KRRepeater *r = list.repeater(p);
        out << QStringLiteral("%1:%2").arg(r->index).arg(int(r->enabled));
    }
    return out.join(QLatin1Char(' '));
}

// Name, version and creation time are fixed, so the exported header can be compared with a stored
// golden text.
CsvFrame testFrame()
{
    CsvFrame frame;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    return frame;
}

// Eight repeaters, three of them enabled. Position 3 has a description but is disabled: the CSV
// must still show its text, while the panel record must drop it.
KRRepeatersSystem csvRepeaters()
{
    KRRepeatersSystem list;
    list.init(8);
    // The second description holds a comma, quotes and a line break to exercise CSV quoting; the
    // third has a UTF-8 letter of two bytes, decoded by fromUtf8() below.
    const struct {
        int position;
        bool enabled;
        const char *description;
    } rows[] = {{0, true, "Main hall"},
                {2, true, "Gate, \"east\"\nside"},
                {3, false, "Caff\xC3\xA8"},
                {7, true, "Tower"}};
    for (const auto &r : rows) {
        // No extension is needed, because init(8) has already made positions 0 to 7.
        list.setEnabled(r.position, r.enabled, false);
        list.repeater(r.position)->description = QString::fromUtf8(r.description);
    }
    return list;
}

} // namespace

class TstRepeaters : public QObject
{
    Q_OBJECT

private slots:
    void setEnabled_data();
    void setEnabled();
    void countsAndReset();
    void copiesAreValues();
    void csv();
    void panelRecord();
    void csvUnwritable();
};

void TstRepeaters::setEnabled_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("extend");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("after");

    QTest::newRow("within the list") << 8 << 3 << false << true << "0:0 0:0 0:0 0:1 0:0 0:0 0:0 0:0";
    QTest::newRow("within the list, extend") << 2 << 1 << true << true << "0:0 0:1";
    QTest::newRow("beyond without extend") << 2 << 3 << false << false << "0:0 0:0";
    // Growing from two entries to reach position 5 adds 2, 3, 4 and 5, and only the last is
    // enabled.
    QTest::newRow("beyond with extend") << 2 << 5 << true << true << "0:0 0:0 2:0 3:0 4:0 5:1";
    QTest::newRow("last repeater on an empty list")
        << 0 << 7 << true << true << "0:0 1:0 2:0 3:0 4:0 5:0 6:0 7:1";
    // Position 7 is the highest one, so 8 is refused even with extend.
    QTest::newRow("past the network's repeaters") << 8 << 8 << true << false << "0:0 0:0 0:0 0:0 0:0 0:0 0:0 0:0";
    QTest::newRow("far past") << 8 << 10 << true << false << "0:0 0:0 0:0 0:0 0:0 0:0 0:0 0:0";
    // The index has to be refused before the list grows towards it; the list stays empty.
    QTest::newRow("huge index") << 0 << INT_MAX << true << false << "";
    QTest::newRow("negative") << 2 << -1 << true << false << "0:0 0:0";
}

// Checks the answer and the list together, so a refused call must also leave the entries as they
// were.
void TstRepeaters::setEnabled()
{
    QFETCH(int, initial);
    QFETCH(int, index);
    QFETCH(bool, extend);
    QFETCH(bool, set);
    QFETCH(QString, after);
    KRRepeatersSystem list;
    list.init(initial);
    QCOMPARE(list.setEnabled(index, true, extend), set);
    QCOMPARE(listText(list), after);
}

void TstRepeaters::countsAndReset()
{
    KRRepeatersSystem list;
    QCOMPARE(list.enabledCount(), 0u);
    // Extends the empty list to five entries, which is why position 1 can be set next without
    // extending.
    list.setEnabled(4, true, true);
    list.setEnabled(1, true, false);
    list.repeater(1)->description = QStringLiteral("B");
    QCOMPARE(list.enabledCount(), 2u);
    list.setEnabled(1, false, false);
    QCOMPARE(list.enabledCount(), 1u);

    list.setEnabled(1, true, false);
    // Clears flags and descriptions but keeps the five entries and their indexes.
    list.resetAll();
    QCOMPARE(list.enabledCount(), 0u);
    QCOMPARE(listText(list), QStringLiteral("0:0 1:0 2:0 3:0 4:0"));
    QVERIFY(list.repeater(1)->description.isEmpty());
    // Position 5 is just past the five entries; it and -1 both give a null pointer.
    QVERIFY(!list.repeater(5));
    QVERIFY(!list.repeater(-1));
}

void TstRepeaters::copiesAreValues()
{
    KRRepeatersSystem list;
    list.init(3);
    KRRepeatersSystem copy(list);
    // Enabling in the copy must not show in the original, which would happen if both shared their
    // repeaters.
    copy.setEnabled(0, true, false);
    QCOMPARE(list.enabledCount(), 0u);
    list = copy;
    QCOMPARE(listText(list), QStringLiteral("0:1 0:0 0:0"));
}

// Every repeater is listed, enabled or not; data lines end without a separator.
void TstRepeaters::csv()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Can Bus Repeater.csv"));
    const KRRepeatersSystem list = csvRepeaters();

    QVERIFY(list.exportCSV(path, testFrame()));

    // The golden text carries @PATH@ where the export writes the path of its own file, which
    // changes with each temporary directory.
    const QString expected =
        QString::fromUtf8(testutil::readAll(QStringLiteral(TESSIVO_ELEMENTS_GOLDEN "/repeaters.csv")));
    // An unreadable golden file would give an empty text; this check reports that before the
    // comparison does.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), QString(expected).replace(QLatin1String("@PATH@"), path));

    const QList<QStringList> rows = testutil::readCsvFile(path);
    // Five lines come before the data, then one row per repeater. The count also proves that the
    // line break inside a description did not start a new row.
    QCOMPARE(rows.size(), 5 + 8);
    for (int p = 0; p < list.count(); ++p) {
        const KRRepeater &r = *list.repeater(p);
        // The first column counts from 1, so position 0 is written as 1.
        QCOMPARE(rows.at(5 + p), (QStringList{QString::number(p + 1), r.description, QString::number(int(r.enabled))}));
    }
}

// The repeaters' part of the panel-wide record (8 entries of 33 bytes from 4880: byte 0 present,
// bytes 1-32 the name), and the list read back from it into an empty list.
void TstRepeaters::panelRecord()
{
    // A configuration of its own, so the shared instance is not touched.
    KRConf conf(0);
    conf.set_default_all(KRData_curr::VERSION);
    const KRRepeatersSystem written = csvRepeaters();
    {
        // The block scope ends the write access before the bytes are copied out below.
        const KRData::WriteAccess<KRData::IF_KrxProg> record(conf.krx_block());
        QVERIFY(record);
        written.writeConf(*record);
    }
    const QByteArray block(reinterpret_cast<const char *>(conf.krx_block()->data()), int(conf.krx_block()->get_length()));
    // Enabled with a name: the flag and the name. Disabled (3): neither flag nor name.
    QByteArray expected(8 * 33, '\0');
    // Fills one 33-byte entry: for r = 2 the flag is at 66 and the name starts at 67. Replacing as
    // many bytes as the name has keeps the array at 264 bytes, and the rest stays zero.
    const auto entry = [&expected](int r, const QByteArray &name) {
        expected[33 * r] = 1;
        expected.replace(33 * r + 1, name.size(), name);
    };
    entry(0, "Main hall");
    entry(2, "Gate, \"east\"\nside");
    entry(7, "Tower");
    QCOMPARE(block.mid(4880, 8 * 33).toHex(' '), expected.toHex(' '));

    KRRepeatersSystem read;
    {
        const KRData::ReadAccess<KRData::IF_KrxProg> record(conf.krx_block());
        QVERIFY(record);
        read.readConf(*record);
    }
    // The indexes equal the positions here, because reading had to create the entries in an empty
    // list.
    QCOMPARE(listText(read), QStringLiteral("0:1 1:0 2:1 3:0 4:0 5:0 6:0 7:1"));
    QStringList names;
    for (int p = 0; p < read.count(); ++p)
        names << read.repeater(p)->description;
    // Position 3 comes back without its text, since a disabled repeater's name was not written.
    QCOMPARE(names.join(QLatin1Char('|')), QStringLiteral("Main hall||Gate, \"east\"\nside|||||Tower"));
}

void TstRepeaters::csvUnwritable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The directory "missing" does not exist, so opening the file fails.
    const QString path = dir.filePath(QStringLiteral("missing/r.csv"));
    // Must be announced before the call that logs it; QtTest also fails the test if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSV: cannot open")));
    QVERIFY(!csvRepeaters().exportCSV(path, testFrame()));
    QVERIFY(!QFile::exists(path));
    // On Linux this device can be opened, but writes to it fail for lack of space, which reaches
    // the write error instead of the open error. Where it does not exist, or is an ordinary file,
    // the step is skipped.
    if (QFileInfo::exists(QStringLiteral("/dev/full")) && !QFileInfo(QStringLiteral("/dev/full")).isFile()) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSV: cannot write")));
        QVERIFY(!csvRepeaters().exportCSV(QStringLiteral("/dev/full"), testFrame()));
    }
}

QTEST_GUILESS_MAIN(TstRepeaters)
#include "tst_repeaters.moc"
