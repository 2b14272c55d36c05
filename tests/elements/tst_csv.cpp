// The CSV writer: field quoting, the frame lines, UTF-8 and failures reported to the caller.
#include <QtTest>
#include <QFileInfo>

#include <QTemporaryDir>

#include "csvfile.h"
#include "csvreader.h"

namespace {

// Builds the frame shared by the tests, so that only the separator differs between them. The fixed
// program name, version and creation time turn up again in the expected text of
// frameAndRows_data(); a change here must be made there too.
CsvFrame testFrame(const QString &separator)
{
    CsvFrame frame;
    frame.separator = separator;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    // Month, day, hour and minute all have one digit, so the expected "20260309 07:05" also proves
    // the padding with zeros.
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    return frame;
}

} // namespace

// Qt Test runs each private slot as a test. A slot named like a test plus _data fills that test's
// table first, and the test then runs once per row. The file tests each make their own temporary
// directory, so they do not depend on one another's output.
class TstCsv : public QObject
{
    Q_OBJECT

private slots:
    void field_data();
    void field();
    void frameAndRows_data();
    void frameAndRows();
    void readBack_data();
    void readBack();
    void utf8();
    void currentTimeWhenNotGiven();
    void unopenableTarget();
    void unwritableTarget();
};

void TstCsv::field_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << "," << "Hall 1" << "Hall 1";
    QTest::newRow("empty") << "," << "" << "";
    QTest::newRow("separator") << "," << "Lab, west" << "\"Lab, west\"";
    QTest::newRow("other separator kept") << ";" << "Lab, west" << "Lab, west";
    QTest::newRow("semicolon separator") << ";" << "a;b" << "\"a;b\"";
    // A single colon is only half of the separator "::", so it must not cause quoting; the next
    // row holds the whole separator and must.
    QTest::newRow("two-character separator") << "::" << "a:b" << "a:b";
    QTest::newRow("two-character separator held") << "::" << "a::b" << "\"a::b\"";
    // Quotes inside the text are doubled and the whole field is then enclosed in quotes.
    QTest::newRow("quote") << "," << "the \"big\" one" << "\"the \"\"big\"\" one\"";
    // One quote is written as four: the opening quote, the doubled one and the closing quote.
    QTest::newRow("only a quote") << "," << "\"" << "\"\"\"\"";
    QTest::newRow("line feed") << "," << "two\nlines" << "\"two\nlines\"";
    QTest::newRow("carriage return") << "," << "two\rlines" << "\"two\rlines\"";
    // Blanks at either end are neither trimmed nor a reason to quote.
    QTest::newRow("leading blank kept") << "," << " x " << " x ";
}

void TstCsv::field()
{
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(CsvFile::field(text, separator), written);
}

void TstCsv::frameAndRows_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected"); // @PATH@ stands for the path as written in line 1

    // The header row ends in a separator because it is written with CsvFile::Separator; the data
    // row after it is not. The path is expected unquoted here, which presumes a temporary
    // directory whose own path needs no quoting.
    QTest::newRow("comma") << "," << "out.csv"
                           << "CSV_FILENAME,@PATH@\n"
                              "Tessivo Acme,ID_ZD_VERSION_LBL,2.7\n"
                              "CSV_CREATEDON,20260309 07:05\n"
                              "\n"
                              "A,B,\n"
                              "1,x\n";
    QTest::newRow("semicolon") << ";" << "out.csv"
                               << "CSV_FILENAME;@PATH@\n"
                                  "Tessivo Acme;ID_ZD_VERSION_LBL;2.7\n"
                                  "CSV_CREATEDON;20260309 07:05\n"
                                  "\n"
                                  "A;B;\n"
                                  "1;x\n";
    // The comma in the file name makes the whole path a quoted field, so the quotes stand around
    // the placeholder in the expected text.
    QTest::newRow("path holding the separator") << "," << "a,b.csv"
                                                << "CSV_FILENAME,\"@PATH@\"\n"
                                                   "Tessivo Acme,ID_ZD_VERSION_LBL,2.7\n"
                                                   "CSV_CREATEDON,20260309 07:05\n"
                                                   "\n"
                                                   "A,B,\n"
                                                   "1,x\n";
}

void TstCsv::frameAndRows()
{
    QFETCH(QString, separator);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);

    CsvFile csv(testFrame(separator));
    QVERIFY(csv.open(path));
    csv.writeRow({QStringLiteral("A"), QStringLiteral("B")}, CsvFile::Separator);
    csv.writeRow({QStringLiteral("1"), QStringLiteral("x")});
    // The file is read only after close(), whose result also tells whether the writing succeeded.
    QVERIFY(csv.close());

    // replace() changes the string it is called on, so it works on a copy of the fetched text.
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), QString(expected).replace(QLatin1String("@PATH@"), path));
}

void TstCsv::readBack_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("plain") << "," << QStringList{"1", "Hall", ""};
    // Quoted line breaks must stay inside their field: if the reader split on them, the row count
    // in readBack() would be wrong as well as the fields.
    QTest::newRow("separator, quote and line break")
        << "," << QStringList{"2", "Lab, \"B\"\nwing", "0", "\r\n", "\"\""};
    QTest::newRow("semicolon") << ";" << QStringList{"3", "a;b", "c,d", "e\"f"};
}

// Every row written comes back as the same fields, whatever it holds.
void TstCsv::readBack()
{
    QFETCH(QString, separator);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rows.csv"));

    CsvFile csv(testFrame(separator));
    QVERIFY(csv.open(path));
    csv.writeRow(fields);
    csv.writeRow(fields, CsvFile::Separator);
    QVERIFY(csv.close());

    const QList<QStringList> rows = testutil::readCsvFile(path, separator);
    // Three frame lines, the blank line and the two data rows. Line breaks inside quoted fields
    // add no rows.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows.at(0), (QStringList{"CSV_FILENAME", path}));
    // The blank line after the frame reads back as a row with one empty field, not as a row
    // without fields.
    QCOMPARE(rows.at(3), QStringList{QString()});
    QCOMPARE(rows.at(4), fields);
    // The separator at the end of the row reads back as one more, empty field.
    QCOMPARE(rows.at(5), fields + QStringList{QString()});
}

void TstCsv::utf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("utf8.csv"));
    CsvFile csv(testFrame(QStringLiteral(",")));
    QVERIFY(csv.open(path));
    csv.writeRow({QStringLiteral("Caff\u00E8 \u20AC")});
    QVERIFY(csv.close());
    // Compares raw bytes, so a wrong encoding cannot be hidden by decoding it again. The two line
    // feeds are the end of the third frame line and the blank line; the accented letter takes two
    // bytes and the euro sign three.
    QVERIFY(testutil::readAll(path).endsWith(QByteArray("\n\nCaff\xC3\xA8 \xE2\x82\xAC\n")));
}

void TstCsv::currentTimeWhenNotGiven()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("now.csv"));
    CsvFrame frame = testFrame(QStringLiteral(","));
    // An invalid time stands for "not given"; the writer must then put in the current time.
    frame.createdOn = QDateTime();
    // Taken before the writer is built, and its counterpart after the file is closed, so the stamp
    // lies between the two.
    const QDateTime before = QDateTime::currentDateTime();
    CsvFile csv(frame);
    QVERIFY(csv.open(path));
    QVERIFY(csv.close());
    const QDateTime after = QDateTime::currentDateTime();

    // value() gives an empty list when the third row is absent, so the size check below fails
    // cleanly before at(1) is reached.
    const QStringList line3 = testutil::readCsvFile(path).value(2);
    QCOMPARE(line3.size(), 2);
    const QString stamp = line3.at(1);
    const QString fmt = QStringLiteral("yyyyMMdd hh:mm");
    // The stamp has no seconds. If the minute changes during the test, from 07:59 to 08:00 say,
    // either one is right. This holds as long as the test takes less than a minute.
    QVERIFY2(stamp == before.toString(fmt) || stamp == after.toString(fmt), qPrintable(stamp));
}

void TstCsv::unopenableTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The directory "missing" is never created, so the file cannot be opened.
    const QString path = dir.filePath(QStringLiteral("missing/out.csv"));
    CsvFile csv(testFrame(QStringLiteral(",")));
    // Must be set before the call that warns. The test also fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSV: cannot open")));
    QVERIFY(!csv.open(path));
    // Writing after a failed open must do no harm, and close() must still report the failure.
    csv.writeRow({QStringLiteral("x")});
    QVERIFY(!csv.close());
    QVERIFY(!QFile::exists(path));
}

// A device that takes no bytes: the failure shows when the file is closed.
void TstCsv::unwritableTarget()
{
    // Needs a device node of that name: a regular file would take the bytes, and the test would
    // prove nothing.
    if (!(QFileInfo::exists(QStringLiteral("/dev/full")) && !QFileInfo(QStringLiteral("/dev/full")).isFile()))
        QSKIP("no /dev/full device");
    CsvFile csv(testFrame(QStringLiteral(",")));
    // Opening the device succeeds although it refuses all data, so the error can only be reported
    // later, by close().
    QVERIFY(csv.open(QStringLiteral("/dev/full")));
    csv.writeRow({QStringLiteral("x")});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSV: cannot write")));
    QVERIFY(!csv.close());
    // Written in place: a save file renamed over it would have replaced the device node.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

QTEST_GUILESS_MAIN(TstCsv)
#include "tst_csv.moc"
