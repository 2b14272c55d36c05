/*
 * Checks the debug log: what DebugLog and the global os_Dbg functions write to standard output and
 * to a file, and the lengths they return. Most tests build their own DebugLog, switch time stamps
 * off where text is compared exactly, capture standard output and compare it after the calls. The
 * log remembers whether a line is still open, so the order of calls within a test matters: stamp
 * and location appear only at the start of a line. File tests work in a temporary directory and
 * close the log before reading the file back.
 */
#include <QtTest>

#include "testutil.h"

#include <cstdio>
#include <unistd.h>

#include "OS/debuglog.h"

namespace {

// A piece of a regular expression, not plain text. It stands for "[hh:mm:ss.mmm] ", which is 15
// characters long; the lengths written as 15 + n below rest on that.
const char kStamp[] = R"(\[\d\d:\d\d:\d\d\.\d\d\d\] )";
const char kHeading[] = "Stack trace (most recent call last)";

bool matches(const char *pattern, const QByteArray &text)
{
    // Latin-1 maps each byte to one character, so any output can be matched and positions in the
    // match equal byte positions. The search is not anchored; patterns bring their own ^ and $.
    return QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromLatin1(text)).hasMatch();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one in a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &data)
{
    // The file is closed when f goes out of scope, so the data is complete on disk before the log
    // opens the same path. A failed check returns from this helper only; the calling test goes on,
    // marked as failed.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

} // namespace

// Each row of a "_data" slot runs the slot of the same name once. Except for globalEntryPoints(),
// tests work on a log of their own, so masks and switches do not carry over.
class TstDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void errorLine_data();
    void errorLine();
    void errorWithStampAndTrace();
    void maskFiltering();
    void invalidMasks_data();
    void invalidMasks();
    void stampOncePerLine();
    void printLocationOnce_data();
    void printLocationOnce();
    void textsAreCut();
    void outputs_data();
    void outputs();
    void setFileFailures();
    void rotation_data();
    void rotation();
    void globalEntryPoints();
    void formattedLinesNobodyTakes_data();
    void formattedLinesNobodyTakes();
};

void TstDebugLog::errorLine_data()
{
    QTest::addColumn<QByteArray>("func");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("line");
    // An error line reads file/function:line E[message]. One closing line end of the message is
    // replaced by the bracket and the line gets its own; line ends inside the message stay.
    QTest::newRow("closing line end becomes ]") << QByteArray("operator[]") << 0
                                                << QByteArray("Invalid dataType: 250\n")
                                                << QByteArray("F/operator[]:184 E[Invalid dataType: 250]\n");
    QTest::newRow("no line end") << QByteArray("f") << 0 << QByteArray("no end")
                                 << QByteArray("F/f:184 E[no end]\n");
    QTest::newRow("inner line end kept") << QByteArray("f") << 0 << QByteArray("a\nb\n")
                                         << QByteArray("F/f:184 E[a\nb]\n");
    QTest::newRow("empty message, code 0") << QByteArray("f") << 0 << QByteArray()
                                           << QByteArray("F/f:184 E\n");
    QTest::newRow("with code") << QByteArray("f") << 1003 << QByteArray("bad\n")
                               << QByteArray("F/f:184 E[bad]:Unknown(1003) \n");
    // Without a message the brackets are left out, but the code is still shown.
    QTest::newRow("code only") << QByteArray("f") << 1008 << QByteArray()
                               << QByteArray("F/f:184 E:Unknown(1008) \n");
    // 299 characters at most: "F/f:184 E" (9) + "[" + 287 + "]" + "\n".
    QTest::newRow("long message cut") << QByteArray("f") << 0 << QByteArray(400, 'a')
                                      << "F/f:184 E[" + QByteArray(287, 'a') + "]\n";
    // ":Unknown(1018) " takes 15 characters, so the message shrinks from 287 to 272 and the line
    // stays at 299. The message gives way, never the code or the line end.
    QTest::newRow("long message cut, with code") << QByteArray("f") << 1018 << QByteArray(400, 'a')
                                                 << "F/f:184 E[" + QByteArray(287 - 15, 'a')
                                                        + "]:Unknown(1018) \n";
}

void TstDebugLog::errorLine()
{
    QFETCH(QByteArray, func);
    QFETCH(int, code);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, line);
    // Guards the table itself: an expected line over 299 characters would be a mistake in the row.
    QCOMPARE(line.size() <= 299, true);
    DebugLog log;
    log.setTimestamps(false);
    testutil::StdoutCapture cap;
    // The formatted and the plain-text form must give the same line, so the output is that line
    // twice. No call stack follows even when the code is 0, unlike with error().
    const int formatted = log.errorCode("F", func.constData(), 184, code, "%s", message.constData());
    const int text = log.errorCodeText("F", func.constData(), 184, code, message.constData());
    const QByteArray out = cap.take();
    QCOMPARE(out, line + line); // no call stack with a code
    QCOMPARE(formatted, line.size());
    QCOMPARE(text, line.size());
}

void TstDebugLog::errorWithStampAndTrace()
{
    DebugLog log;
    testutil::StdoutCapture cap;
    const int n = log.error("F", "operator[]", 184, "Invalid dataType: %d\n", 250);
    // Taken right after the call, so the stamp can be only slightly older than this.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QByteArray out = cap.take();

    // There is no $ at the end because the call stack follows the line.
    const QRegularExpression re(QStringLiteral(
        R"(^\[(\d\d):(\d\d):(\d\d)\.\d\d\d\] F/operator\[\]:184 E\[Invalid dataType: 250\]\n)"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(out));
    QVERIFY2(m.hasMatch(), out.left(300).constData());
    // The returned length covers the stamp and the line but not the call stack.
    QCOMPARE(n, int(m.capturedLength(0)));
    // The stamp is UTC time of day.
    const int stamped = m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
    const int utc = now.time().msecsSinceStartOfDay() / 1000;
    // The shorter way round the clock is used, so midnight between the two readings does no harm:
    // 86399 against 1 differs by 86398, and 86400 - 86398 = 2 seconds.
    const int skew = qAbs(utc - stamped);
    QVERIFY2(qMin(skew, 86400 - skew) <= 5, qPrintable(QString("%1 vs %2").arg(stamped).arg(utc)));

    // The call stack follows the line at once, with at least one frame.
    const QByteArray trace = out.mid(m.capturedEnd(0));
    QVERIFY2(trace.startsWith(kHeading), trace.left(200).constData());
    QVERIFY(trace.contains("\n#"));
    QVERIFY(!trace.contains("\x1b[")); // no colours
}

void TstDebugLog::maskFiltering()
{
    DebugLog log;
    log.setTimestamps(false);
    testutil::StdoutCapture cap;
    // In a new log mask 5 is off, and a filtered call returns 0 and prints nothing.
    QCOMPARE(log.isMaskOn(5), 0);
    QCOMPARE(log.mask(5, "five %d\n", 5), 0);
    log.maskOn(5);
    QCOMPARE(log.isMaskOn(5), 1);
    QCOMPARE(log.isMaskOn(6), 0);
    QCOMPARE(log.mask(5, "five %d\n", 5), 7);
    QCOMPARE(log.mask(6, "six\n"), 0);
    log.maskSet(5, false);
    QCOMPARE(log.mask(5, "five again\n"), 0);
    // 127 is the highest valid mask; 128 is among the refused ones in invalidMasks_data().
    log.maskSet(127, true);
    QCOMPARE(log.maskText(127, "top\n"), 4);
    log.maskOff(127);
    QCOMPARE(log.maskText(127, "top\n"), 0);
    QCOMPARE(log.isMaskOn(1), 1);
    QCOMPARE(log.maskText(1, "one\n"), 4); // mask 1 always passes
    // Only the three calls that returned a length may appear here.
    QCOMPARE(cap.take(), QByteArray("five 5\ntop\none\n"));
}

void TstDebugLog::invalidMasks_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("0 never") << 0;
    QTest::newRow("128") << 128;
    QTest::newRow("-1") << -1;
    QTest::newRow("100000") << 100000;
}

void TstDebugLog::invalidMasks()
{
    QFETCH(int, mask);
    DebugLog log;
    testutil::StdoutCapture cap;
    // Switching on a mask outside 1 to 127 must have no effect: it still reads as off and lets
    // nothing through. Time stamps are on in this test, so the empty output also rules out a lone
    // stamp.
    log.maskOn(mask);
    QCOMPARE(log.isMaskOn(mask), 0);
    QCOMPARE(log.mask(mask, "x\n"), 0);
    QCOMPARE(log.maskText(mask, "x\n"), 0);
    QCOMPARE(cap.take(), QByteArray());
}

void TstDebugLog::stampOncePerLine()
{
    DebugLog log;
    testutil::StdoutCapture cap;
    // The stamp counts in the returned length. This text has no line end, so the line stays open
    // and "second" below is added without a stamp, returning just its 7 characters.
    QCOMPARE(log.maskText(1, "first "), 15 + 6);
    QCOMPARE(log.maskText(1, "second\n"), 7);
    QCOMPARE(log.maskText(1, "third\n"), 15 + 6);
    log.setTimestamps(false);
    QCOMPARE(log.maskText(1, "plain "), 6);
    // "plain " left its line open, yet switching stamps on makes the next text count as a line
    // start, so a stamp appears in the middle of the line.
    log.setTimestamps(true); // the next text starts a line
    QCOMPARE(log.maskText(1, "stamped\n"), 15 + 8);
    const QByteArray out = cap.take();
    const QByteArray re = QByteArray("^") + kStamp + "first second\n" + kStamp + "third\nplain " + kStamp
                          + "stamped\n$";
    QVERIFY2(matches(re.constData(), out), out.constData());
}

void TstDebugLog::printLocationOnce_data()
{
    QTest::addColumn<bool>("stamps");
    QTest::newRow("with time stamps") << true;
    QTest::newRow("without time stamps") << false;
}

void TstDebugLog::printLocationOnce()
{
    QFETCH(bool, stamps);
    DebugLog log;
    log.setTimestamps(stamps);
    testutil::StdoutCapture cap;
    // The location is printed at the start of a line only. The next call finds this line open, so
    // its location fn:8 never shows; fn:9 does, because "b=2" ended the line.
    log.print("F", "fn", 7, "a=%d ", 1);
    log.print("F", "fn", 8, "b=%d\n", 2);
    log.printText("F", "fn", 9, "c\n");
    // A null text prints the location and nothing after it.
    log.printText("F", "fn", 10, nullptr);
    const QByteArray out = cap.take();
    const QByteArray s = stamps ? QByteArray(kStamp) : QByteArray();
    const QByteArray re = "^" + s + "F/fn:7 a=1 b=2\n" + s + "F/fn:9 c\n" + s + "F/fn:10 $";
    QVERIFY2(matches(re.constData(), out), out.constData());
}

void TstDebugLog::textsAreCut()
{
    DebugLog log;
    log.setTimestamps(false);
    const QByteArray big(400, 'z');
    testutil::StdoutCapture cap;
    // A formatted mask text is cut to 299 characters, while print() allows 300 and does not count
    // its location "F/f:1 " (6) against them.
    QCOMPARE(log.mask(1, "%s", big.constData()), 299);
    // Ends the open line; otherwise print() would continue it and leave out its location.
    QCOMPARE(log.maskText(1, "\n"), 1);
    QCOMPARE(log.print("F", "f", 1, "%s", big.constData()), 6 + 300);
    QCOMPARE(cap.take(), QByteArray(299, 'z') + "\nF/f:1 " + QByteArray(300, 'z'));
}

void TstDebugLog::outputs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("fileSwitch");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<bool>("toConsole");
    QTest::newRow("both") << "both" << false << true << true;
    QTest::newRow("file only") << "file" << false << true << false;
    QTest::newRow("console only") << "console" << false << false << true;
    // The second argument of setFile() makes console-only texts go to the file as well; with it
    // off, the row above leaves the file untouched.
    QTest::newRow("console only, file switch on") << "console" << true << true << true;
    QTest::newRow("error line") << "error" << false << true << true;
}

void TstDebugLog::outputs()
{
    QFETCH(QString, entry);
    QFETCH(bool, fileSwitch);
    QFETCH(bool, toFile);
    QFETCH(bool, toConsole);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dbg.log");
    // Existing content shows whether the log appends or starts the file anew.
    writeFile(path, "before\n");

    DebugLog log;
    log.setTimestamps(false);
    QCOMPARE(log.setFile(QFile::encodeName(path).constData(), fileSwitch), 0);
    testutil::StdoutCapture cap;
    if (entry == "both")
        log.mask(1, "%s\n", "hello");
    else if (entry == "file")
        log.maskFile(1, "%s\n", "hello");
    else if (entry == "console")
        log.maskConsole(1, "%s\n", "hello");
    else
        log.error("F", "f", 3, "%s", "hello");
    const QByteArray console = cap.take();
    // Closed before the file is read, so that none of the line can still be waiting in a buffer.
    log.closeFile();

    const QByteArray line = entry == "error" ? QByteArray("F/f:3 E[hello]\n") : QByteArray("hello\n");
    // Only the start is compared because error() adds a call stack after its line. Where nothing
    // is expected, the next check demands completely empty output.
    QCOMPARE(console.startsWith(line), toConsole);
    if (!toConsole)
        QCOMPARE(console, QByteArray());
    const QByteArray file = readFile(path);
    QCOMPARE(file.startsWith("before\n" + line), toFile); // appended
    if (!toFile)
        QCOMPARE(file, QByteArray("before\n"));
    if (entry == "error") {
        QVERIFY(console.mid(line.size()).startsWith(kHeading));
        // 7 is the length of "before\n"; the call stack must follow the line in the file just as
        // on the console.
        QVERIFY(file.mid(7 + line.size()).startsWith(kHeading));
    }

    // The console switch silences standard output.
    testutil::StdoutCapture cap2;
    log.setConsole(false);
    // The file is closed and the console is off, yet the call returns 6: a text given whole counts
    // its length even if no output takes it.
    QCOMPARE(log.maskText(1, "quiet\n"), 6);
    QCOMPARE(cap2.take(), QByteArray());
}

void TstDebugLog::setFileFailures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DebugLog log;
    log.setTimestamps(false);
    // An empty path, a null path and a missing directory all give the same code, 1000.
    QCOMPARE(log.setFile("", true), 1000);
    QCOMPARE(log.setFile(nullptr, true), 1000);
    const QByteArray bad = QFile::encodeName(dir.filePath("no/such/dir/dbg.log"));
    QCOMPARE(log.setFile(bad.constData(), true), 1000);
    // Writes skip the failed file silently.
    testutil::StdoutCapture cap;
    QCOMPARE(log.maskText(1, "still here\n"), 11);
    QCOMPARE(cap.take(), QByteArray("still here\n"));
    // Both are called with no file open and must cope with that.
    log.flush();
    log.closeFile();
}

void TstDebugLog::rotation_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("rotates");
    // Rotation needs more than 2,000,000 bytes; exactly that size is still kept.
    QTest::newRow("2,000,000 bytes: kept") << 2000000 << false;
    QTest::newRow("2,000,001 bytes: rotated") << 2000001 << true;
}

void TstDebugLog::rotation()
{
    QFETCH(int, size);
    QFETCH(bool, rotates);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dbg.log");
    const QByteArray big(size, 'x');
    writeFile(path, big);
    // An older ".0" file is put in place to show that rotation replaces it and that it stays as it
    // is without rotation.
    writeFile(path + ".0", "earlier\n");

    DebugLog log;
    log.setConsole(false);
    QCOMPARE(log.setFile(QFile::encodeName(path).constData(), false), 0);
    QCOMPARE(log.maskText(1, "line\n"), 15 + 5);
    log.closeFile();

    const QByteArray current = readFile(path);
    const QByteArray previous = readFile(path + ".0");
    const QByteArray lineRe = QByteArray("^") + kStamp + "line\n$";
    if (rotates) {
        // After rotation the old content sits whole in ".0", and the current file holds nothing
        // but the new line.
        QCOMPARE(previous.size(), size); // replaces the earlier ".0"
        QVERIFY(previous == big);
        QVERIFY2(matches(lineRe.constData(), current), current.left(100).constData());
    } else {
        QCOMPARE(previous, QByteArray("earlier\n"));
        // The new line is 15 characters of stamp plus 5 of text, appended behind the old content.
        QCOMPARE(current.size(), size + 20);
        QVERIFY(current.startsWith(big));
        QVERIFY(matches(lineRe.constData(), current.mid(size)));
    }
}

void TstDebugLog::globalEntryPoints()
{
    testutil::StdoutCapture cap;
    // The number must be that of the macro call, so OS_DBG_PRINT has to stay on the very next
    // line; putting anything in between breaks the pattern below. The same goes for codeLine and
    // OS_DBG_ERROR_CODE.
    const int line = __LINE__ + 1;
    OS_DBG_PRINT("x=%d\n", 42);
    QCOMPARE(os_DbgIsMaskOn(9), 0);
    QCOMPARE(os_DbgMask(9, "nine\n"), 0);
    os_DbgMaskOn(9);
    os_DbgMask(9, "nine\n");
    // These functions work on one log shared by the whole program, so mask 9 is switched off again
    // and not left on for others.
    os_DbgMaskSet(9, false);
    QCOMPARE(os_DbgIsMaskOn(9), 0);
    const int codeLine = __LINE__ + 1;
    OS_DBG_ERROR_CODE(1013, "range %d\n", 7);
    const QByteArray out = cap.take();

    // The path from __FILE__ is escaped because it contains dots, which would otherwise match any
    // character. "nine" is expected once, as the first call came before the mask was on.
    const QByteArray re = QByteArray("^") + kStamp + QRegularExpression::escape(__FILE__).toLatin1()
                          + "/globalEntryPoints:" + QByteArray::number(line) + " x=42\n" + kStamp
                          + "nine\n" + kStamp + QRegularExpression::escape(__FILE__).toLatin1()
                          + "/globalEntryPoints:" + QByteArray::number(codeLine)
                          + R"( E\[range 7\]:Unknown\(1013\) \n$)";
    QVERIFY2(matches(re.constData(), out), out.constData());
}

void TstDebugLog::formattedLinesNobodyTakes_data()
{
    QTest::addColumn<bool>("console");
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("written"); // standard output, then "|", then the file
    QTest::newRow("console, mask") << true << false << "mask" << 5 << QByteArray("n=42\n|");
    QTest::newRow("file, mask") << false << true << "mask" << 5 << QByteArray("|n=42\n");
    QTest::newRow("file, file-only mask") << false << true << "maskFile" << 5 << QByteArray("|n=42\n");
    // The log has an output, but not one this entry may use, so the result is 0 as if there were
    // none. The next row is the opposite case: a file, but a console-only entry and the file
    // switch off.
    QTest::newRow("console, file-only mask") << true << false << "maskFile" << 0 << QByteArray("|");
    QTest::newRow("file, console-only mask") << false << true << "maskConsole" << 0 << QByteArray("|");
    QTest::newRow("nothing, mask") << false << false << "mask" << 0 << QByteArray("|");
    QTest::newRow("nothing, print") << false << false << "print" << 0 << QByteArray("|");
    QTest::newRow("nothing, error") << false << false << "error" << 0 << QByteArray("|");
    QTest::newRow("nothing, error code") << false << false << "errorCode" << 0 << QByteArray("|");
    // The text is given whole, so its 5 characters count although nothing is written.
    QTest::newRow("nothing, text") << false << false << "maskText" << 5 << QByteArray("|");
}

// A formatted line that no output takes is not formatted: it returns 0. Texts given whole still
// count their length.
void TstDebugLog::formattedLinesNobodyTakes()
{
    QFETCH(bool, console);
    QFETCH(bool, file);
    QFETCH(QString, entry);
    QFETCH(int, length);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dbg.log");

    DebugLog log;
    log.setTimestamps(false);
    log.setConsole(console);
    if (file)
        QCOMPARE(log.setFile(QFile::encodeName(path).constData(), false), 0);
    testutil::StdoutCapture cap;
    int n = -1;
    if (entry == "mask")
        n = log.mask(1, "n=%d\n", 42);
    else if (entry == "maskFile")
        n = log.maskFile(1, "n=%d\n", 42);
    else if (entry == "maskConsole")
        n = log.maskConsole(1, "n=%d\n", 42);
    else if (entry == "print")
        n = log.print("F", "f", 1, "n=%d\n", 42);
    else if (entry == "error")
        n = log.error("F", "f", 1, "n=%d\n", 42);
    else if (entry == "errorCode")
        n = log.errorCode("F", "f", 1, 1013, "n=%d\n", 42);
    else
        n = log.maskText(1, "n=42\n");
    const QByteArray out = cap.take();
    log.closeFile();
    QCOMPARE(n, length);
    // Without a file the path was never created, so an empty text takes its place; readFile()
    // would return its marker for a missing file.
    QCOMPARE(out + "|" + (file ? readFile(path) : QByteArray()), written);
}

// As in the zone tests, main runs without an application object, and the .moc include has to
// follow because the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TstDebugLog)
#include "tst_debuglog.moc"
