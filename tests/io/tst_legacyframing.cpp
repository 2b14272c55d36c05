// The older tagged plant file: its byte layout, the section search and test, the header section and
// every refusal of a file.
#include <QtTest>

#include <QTemporaryDir>

#include "appversion.h"
#include "legacywriter.h"
#include "zdfilemng.h"

using legacy::Items;

namespace {

// The literals passed in are written one field per piece; the compiler joins neighbouring pieces,
// and fromHex turns two digits into one byte. Read "10000000" as four bytes, lowest first: 0x10,
// so a body of 16 bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The header section (id 1) with the writer version 2.7.0.
const char kSection1[] = "70ebde91" "01" "10000000"
                         "70eb2500" "02000000" "07000000" "00000000"
                         "70ebffff" "01" "ac9f";
// Section 2: description "AB", drift alert on.
const char kSection2[] = "70ebde91" "02" "11000000"
                         "70eb0400" "04000000" "41004200" "70eb0200" "01"
                         "70ebffff" "02" "1beb";

} // namespace

// The writer in legacywriter.h is checked first against bytes written by hand; the other tests
// then use it to make their input. Most searches and scans are run twice, once over a byte array
// and once over a file with the same bytes, because ZDFileMng has separate functions for the two.
class TstLegacyFraming : public QObject
{
    Q_OBJECT

private slots:
    void writerLaysOutHandWrittenBytes_data();
    void writerLaysOutHandWrittenBytes();
    void tagWordTestsTheBitsOfEB70_data();
    void tagWordTestsTheBitsOfEB70();
    void sectionTest_data();
    void sectionTest();
    void searchInMemoryAndInFile_data();
    void searchInMemoryAndInFile();
    void searchSkipsOtherSectionsAndStrayBytes();
    void searchStopsAtAnEndWord();
    void searchNeverMovesBack_data();
    void searchNeverMovesBack();
    void tagScanInMemoryAndInFile();
    void fileRangeCrc_data();
    void fileRangeCrc();
    void tagScanStepsOverStrayBytes();
    void headerSection();
    void writerVersionWithoutItsTagIsTheProgramsOwn();
    void creatorStopsAtItsZeroByte();
    void headerSectionEndWithWrongId();
    void headerValuePastTheSlice();
    void headerSectionInMemoryAndInFile_data();
    void headerSectionInMemoryAndInFile();
    void readHeaderRefusals_data();
    void readHeaderRefusals();
    void writeFlagOpensNothing();

private:
    // Removed with its files when the test object goes, so the tests do not clean up after
    // themselves.
    QTemporaryDir m_dir;
    // Shared by all tests of the run: the counter gives each written file a name of its own, so no
    // test reads the bytes of an earlier one.
    int m_files = 0;
    // Returns the path of a new file, or an empty string if it could not be opened or was written
    // short. The QFile is local, so the file is closed and flushed before the caller gives the
    // path to a reader.
    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QString("f%1.zd").arg(++m_files));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }
};

void TstLegacyFraming::writerLaysOutHandWrittenBytes_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");
    // The nine digits give 0x4B37, written low byte first as 37 4b. The fileRangeCrc test expects
    // the same number from the reader, which ties the two CRC routines together.
    QTest::newRow("crc of 123456789") << legacy::le(legacy::crc16("123456789"), 2) << hex("374b");
    // A tag word is 0xEB70 in the low half and the tag number in the high half. Tag 35 is 0x23, so
    // the word is 0x0023EB70, stored as 70 eb 23 00.
    QTest::newRow("tag word") << Items().tag(35).bytes() << hex("70eb2300");
    // The count in front of a text is in bytes, not characters: "AB" as UTF-16 takes 4 bytes, so
    // the count is 4.
    QTest::newRow("text") << Items().ts(4, "AB").bytes() << hex("70eb0400" "04000000" "41004200");
    // The value follows its tag with no length or type in between, so a reader has to know the
    // width from the tag number: four bytes for tag 5 here, one for tag 2.
    QTest::newRow("int32 and bool") << Items().t32(5, -2).tb(2, true).bytes()
                                    << hex("70eb0500" "feffffff" "70eb0200" "01");
    // The framing adds 16 bytes: start word, id and length take 9, the end word, the id again and
    // the CRC take 7. The length field counts the body alone, here a tag word and three int32, 4 +
    // 12 = 16.
    QTest::newRow("section 1") << legacy::section(1, Items().tag(37).i32(2).i32(7).i32(0).bytes()) << hex(kSection1);
    QTest::newRow("section 2") << legacy::section(2, Items().ts(4, "AB").tb(2, true).bytes()) << hex(kSection2);
    // A sub-section is framed like a section of its own and stands among the items of its parent.
    // Its CRC covers just the 8 body bytes, tag 98 and its value, not the start word, id or
    // length.
    QTest::newRow("nested")
        << Items().section(20, Items().t32(98, 1)).bytes()
        << hex("70ebde91" "14" "08000000" "70eb6200" "01000000" "70ebffff" "14")
               + legacy::le(legacy::crc16(hex("70eb6200" "01000000")), 2);
    // The first ten bytes: four of magic, two of version and four that count the packed body. That
    // count includes the 4-byte size qCompress puts in front of its zlib data.
    QTest::newRow("file head") << legacy::file(QByteArray("x")).left(10)
                               << hex("75c4f013" "0001") + legacy::le(quint32(qCompress(QByteArray("x")).size()), 4);
}

// Compared as hex text so that a mismatch prints readable bytes.
void TstLegacyFraming::writerLaysOutHandWrittenBytes()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QCOMPARE(written.toHex(), expected.toHex());
}

// A word is a tag if all bits of 0xEB70 are set in its low half and its high half is not 0.
// Further bits do no harm: 0xFB71 & 0xEB70 is 0xEB70 again, while 0xEB60 lacks bit 4. Start and
// end words pass the same test, with 0x91DE and 0xFFFF as their numbers, so whoever scans for tags
// has to deal with them.
void TstLegacyFraming::tagWordTestsTheBitsOfEB70_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<bool>("isTag");
    QTest::newRow("tag 1") << 0x0001EB70u << true;
    QTest::newRow("extra bits set") << 0x0001FB71u << true;
    QTest::newRow("start word") << 0x91DEEB70u << true;
    QTest::newRow("end word") << 0xFFFFEB70u << true;
    QTest::newRow("high half 0") << 0x0000EB70u << false;
    QTest::newRow("bit 4 clear") << 0x0001EB60u << false;
    QTest::newRow("bit 15 clear") << 0x00016B70u << false;
}

void TstLegacyFraming::tagWordTestsTheBitsOfEB70()
{
    QFETCH(quint32, word);
    QFETCH(bool, isTag);
    QCOMPARE(ZDFileMng::isTagWord(word), isTag);
}

// The file's test of the bytes behind the stream takes no id and no length of its own: only the
// CRC counts.
void TstLegacyFraming::sectionTest_data()
{
    QTest::addColumn<QByteArray>("slice");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<bool>("passesInFile");
    // Without the first 9 bytes (start word, id, length) what is left is the slice checkSection
    // takes: 16 bytes of body and the 7-byte trailer.
    const QByteArray good = hex(kSection1).mid(9);
    QTest::newRow("good") << good << 1 << true << true;
    // Id 2 is asked of a section whose trailer says 1. The test in memory compares the two and
    // fails; the one in the file is not told the id and passes.
    QTest::newRow("other id asked") << good << 2 << false << true;
    QByteArray badCrc = good;
    // The last byte is the high byte of the CRC; one flipped bit is enough to fail both tests.
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 1);
    QTest::newRow("wrong crc") << badCrc << 1 << false << false;
    QByteArray badBody = good;
    // Offset 5 is the second byte of the first int32 behind the tag word, so 2 becomes 0x0302
    // while the stored CRC stays that of the old body.
    badBody[5] = 3;
    QTest::newRow("changed body") << badBody << 1 << false << false;
    // Right CRC, wrong trailer id.
    QTest::newRow("trailer id") << legacy::rawSection(1, hex("70eb2500"), 4, legacy::crc16(hex("70eb2500")), 2).mid(9)
                                << 1 << false << true;
    // Body length 0: a 7-byte slice, whose CRC is that of no bytes.
    QTest::newRow("empty body") << legacy::section(1, QByteArray()).mid(9) << 1 << false << true;
    // Five bytes cannot hold the 7-byte trailer, so there is no body length to speak of and both
    // tests have to say no.
    QTest::newRow("short") << hex("70ebffff01") << 1 << false << false;
}

void TstLegacyFraming::sectionTest()
{
    QFETCH(QByteArray, slice);
    QFETCH(int, id);
    QFETCH(bool, passes);
    QFETCH(bool, passesInFile);
    QCOMPARE(ZDFileMng::checkSection(quint8(id), slice), passes);

    // The slice in a file behind a start word; the stream is left where it was, so a second test
    // reads the same bytes.
    ZDFileMng reader(write(hex("70ebde91") + slice), false);
    qint64 pos = 0;
    // The search stops right behind the start word, at position 4. The file made here has no id or
    // length after it, so the stream already stands on the body, where checkFileSection expects
    // it.
    QCOMPARE(reader.findFileStartMarker(pos), 0);
    QCOMPARE(pos, qint64(4));
    // The slice less its trailer. For the "short" row this is 5 - 7, which wraps to 0xFFFFFFFE as
    // an unsigned number: a body length far past the end of the file, which must be refused as
    // well.
    const quint32 size = quint32(slice.size() - 7);
    QCOMPARE(reader.checkFileSection(size), passesInFile);
    QCOMPARE(reader.checkFileSection(size), passesInFile);
}

// The section search over the body in memory and over the same bytes in a file: the same, but for
// an end word, which stops the search in memory only.
void TstLegacyFraming::searchInMemoryAndInFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("fileCode");
    QTest::addColumn<int>("filePosition");
    // Both sections are 24 bytes long: 9 of head, 8 of body (tag and int32) and 7 of trailer. The
    // positions below are sums of these.
    const QByteArray s2 = legacy::section(2, Items().t32(5, 1).bytes());
    const QByteArray s7 = legacy::section(7, Items().t32(42, 1).bytes());
    const QByteArray stray = hex("0102") + s2 + hex("aabbcc") + s7 + hex("00");
    // The position found is 5 bytes into the section, past start word and id and on the length
    // field: 2 stray bytes + 24 + 3 stray bytes + 5 = 34.
    const int at7 = 2 + s2.size() + 3 + 5;
    QTest::newRow("past stray bytes and another section") << stray << 7 << 0 << at7 << 0 << at7;
    QTest::newRow("first of two") << stray << 2 << 0 << 7 << 0 << 7;
    // A position of -1 means that the row does not fix where the search ended; the test then just
    // checks that it is inside the body.
    QTest::newRow("absent") << stray << 9 << 263 << -1 << 263 << -1;
    // Id 0 is turned down before the search starts, so the position is still 0.
    QTest::newRow("id 0 never") << stray << 0 << 263 << 0 << 263 << 0;
    // One stray byte, a 4-byte end word, then the section: the file search gets to 1 + 4 + 5 = 10,
    // while the one in memory gives up at the end word.
    const QByteArray endFirst = hex("00") + Items().tag(0xFFFF).bytes() + s2;
    QTest::newRow("behind an end word") << endFirst << 2 << 263 << -1 << 0 << 10;
    // A length of -20 cannot be used to jump over the section. Both searches go on from inside it;
    // in memory its end word then hides the section behind, in the file it does not.
    const QByteArray negative = legacy::rawSection(3, Items().t32(5, 1).bytes(), -20, 0, 3);
    QTest::newRow("behind a negative length") << negative + s2 << 2 << 263 << -1 << 0 << negative.size() + 5;
    const QByteArray zero = legacy::rawSection(3, Items().t32(5, 1).bytes(), 0, 0, 3);
    QTest::newRow("behind a length 0") << zero + s2 << 2 << 263 << -1 << 0 << zero.size() + 5;
}

void TstLegacyFraming::searchInMemoryAndInFile()
{
    QFETCH(QByteArray, body);
    QFETCH(int, id);
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(int, fileCode);
    QFETCH(int, filePosition);
    quint32 pos = 0;
    QCOMPARE(ZDFileMng::findSection(body, quint8(id), pos), code);
    if (position >= 0)
        QCOMPARE(int(pos), position);
    // Holds for failed searches too: callers go on using the position after a 263, so it must not
    // point past the body.
    QVERIFY(pos <= quint32(body.size()));

    // The bytes are written bare, without magic, version or packing, so that positions in the file
    // equal positions in the body.
    ZDFileMng reader(write(body), false);
    qint64 filePos = 0;
    QCOMPARE(reader.findFileSection(quint8(id), filePos), fileCode);
    if (filePosition >= 0)
        QCOMPARE(int(filePos), filePosition);
    QVERIFY(filePos <= body.size());
}

void TstLegacyFraming::searchSkipsOtherSectionsAndStrayBytes()
{
    const QByteArray s2 = legacy::section(2, Items().t32(5, 1).bytes());
    const QByteArray s7 = legacy::section(7, Items().t32(42, 1).bytes());
    const QByteArray body = hex("0102") + s2 + hex("aabbcc") + s7 + hex("00");
    quint32 pos = 0;
    QCOMPARE(ZDFileMng::findSection(body, 7, pos), 0);
    // findSection leaves the position on the length field. takeSection below starts again from 0
    // and does the whole step: find, cut out, test, and move on.
    QCOMPARE(pos, quint32(2 + s2.size() + 3 + 5));
    QByteArray slice;
    pos = 0;
    QCOMPARE(ZDFileMng::takeSection(body, 7, pos, slice), ZDFileMng::Take::Taken);
    // The slice handed out is the body with its trailer but without the 9-byte head, the form
    // checkSection takes.
    QCOMPARE(slice, s7.mid(9));
    // After a section is taken the position is behind its CRC: 2 + 24 + 3 + 24 = 53, with the one
    // stray byte left.
    QCOMPARE(pos, quint32(2 + s2.size() + 3 + s7.size()));
    // Sections are found only in order: section 2 lies behind the position now.
    QCOMPARE(ZDFileMng::takeSection(body, 2, pos, slice), ZDFileMng::Take::Absent);
    pos = 0;
    QCOMPARE(ZDFileMng::findSection(body, 0, pos), 263);
    QCOMPARE(ZDFileMng::findSection(body, 9, pos), 263);
}

void TstLegacyFraming::searchStopsAtAnEndWord()
{
    const QByteArray s2 = legacy::section(2, Items().t32(5, 1).bytes());
    const QByteArray body = hex("00") + Items().tag(0xFFFF).bytes() + s2;
    quint32 pos = 0;
    QCOMPARE(ZDFileMng::findStartMarker(body, pos), 263);
    // The position is left on the end word, not behind it. That is why the search on the next
    // line, which starts from there, stops at once although a whole section 2 follows.
    QCOMPARE(pos, 1u);
    QCOMPARE(ZDFileMng::findSection(body, 2, pos), 263);
}

// A length field that is negative or runs past the body: every search still ends, and the
// position only moves forward.
void TstLegacyFraming::searchNeverMovesBack_data()
{
    QTest::addColumn<qint32>("length");
    QTest::newRow("negative") << qint32(-20);
    QTest::newRow("0x7FFFFFFF") << qint32(0x7FFFFFFF);
    QTest::newRow("0x80000000") << qint32(0x80000000);
    QTest::newRow("0") << qint32(0);
}

void TstLegacyFraming::searchNeverMovesBack()
{
    QFETCH(qint32, length);
    // The length field is free here, and the CRC is given as 0. Id and trailer id are both 3, so
    // neither of them is what is wrong with the section.
    const QByteArray bad = legacy::rawSection(3, Items().t32(5, 1).bytes(), length, 0, 3);
    const QByteArray good = legacy::section(2, Items().t32(5, 1).bytes());
    const QByteArray body = bad + good;
    quint32 pos = 0;
    QByteArray slice;
    // Failed, not Absent: the section was found but its slice did not pass. The position must be
    // past the 9-byte head all the same, or a caller that tries again would find the same section
    // for ever.
    QCOMPARE(ZDFileMng::takeSection(body, 3, pos, slice), ZDFileMng::Take::Failed);
    QVERIFY(pos >= 9u && pos <= quint32(body.size()));
    pos = 0;
    const ZDFileMng::Take second = ZDFileMng::takeSection(body, 2, pos, slice);
    // The search stops at the broken section's end word, or has jumped past the body.
    QCOMPARE(second, ZDFileMng::Take::Absent);
    QVERIFY(pos <= quint32(body.size()));
}

// The tag scan over a stream in memory and over the file: the same tags, stepping over the values
// and stray bytes alike, then 0 at the end.
void TstLegacyFraming::tagScanInMemoryAndInFile()
{
    const QByteArray slice = Items().raw(hex("0102")).t32(5, 7).raw(hex("ff")).tag(0xFFFF).i8(2).bytes();
    QDataStream s(slice);
    // QDataStream is big-endian unless told otherwise, and nextTag takes the stream as it gets it;
    // without this the bytes 70 eb would not make up a tag word.
    s.setByteOrder(QDataStream::LittleEndian);
    // Up to the end tag (0), four tags at most: a reader that never ends shows its fifth.
    QList<quint16> inMemory;
    // The 1 just gets the loop started. nextTag does not read values: the four bytes of the 7 are
    // left in the stream, and the next call steps over them while it looks for a tag word.
    for (quint16 tag = 1; tag != 0 && inMemory.size() < 5;)
        inMemory << (tag = ZDFileMng::nextTag(s));
    ZDFileMng reader(write(slice), false);
    QList<quint16> inFile;
    for (quint16 tag = 1; tag != 0 && inFile.size() < 5;)
        inFile << (tag = reader.nextFileTag());
    // The end word comes out as tag 0xFFFF, not as the end of the scan. The id byte behind it is
    // too little for another tag word, hence the 0.
    QCOMPARE(inMemory, (QList<quint16>{5, 0xFFFF, 0}));
    QCOMPARE(inFile, inMemory);
}

void TstLegacyFraming::fileRangeCrc_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<quint32>("crc");
    // The range runs from the first offset up to, but not including, the second: 0 to 9 is the
    // nine digits, and 10 is already past the end.
    QTest::newRow("whole file") << 0 << 9 << quint32(0x4B37);
    // No bytes at all leave the CRC at its starting value 0xFFFF. That is a valid answer; the
    // refusals below return 0xFFFFFFFF, which no 16-bit CRC can be.
    QTest::newRow("nothing") << 4 << 4 << quint32(0xFFFF);
    QTest::newRow("past the end") << 0 << 10 << quint32(0xFFFFFFFF);
    QTest::newRow("backwards") << 5 << 4 << quint32(0xFFFFFFFF);
    QTest::newRow("before the start") << -1 << 4 << quint32(0xFFFFFFFF);
}

void TstLegacyFraming::fileRangeCrc()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(quint32, crc);
    ZDFileMng reader(write("123456789"), false);
    QCOMPARE(reader.fileRangeCrc(from, to), crc);
}

void TstLegacyFraming::tagScanStepsOverStrayBytes()
{
    const QByteArray slice = Items().raw(hex("0102")).t32(5, 7).raw(hex("ff")).tag(0xFFFF).i8(2).bytes();
    QDataStream s(slice);
    s.setByteOrder(QDataStream::LittleEndian);
    QCOMPARE(ZDFileMng::nextTag(s), quint16(5));
    // The caller reads the value itself, and the next scan starts right behind it; the stray ff is
    // then stepped over.
    qint32 v = 0;
    s >> v;
    QCOMPARE(v, 7);
    QCOMPARE(ZDFileMng::nextTag(s), quint16(0xFFFF));
    qint8 id = 0;
    s >> id;
    QCOMPARE(id, qint8(2));
    QCOMPARE(ZDFileMng::nextTag(s), quint16(0));

    quint32 pos = 0;
    QCOMPARE(ZDFileMng::readTagWord(slice, pos), quint16(5));
    // Two stray bytes and the four of the tag word: the position ends on the first byte of the
    // value.
    QCOMPARE(pos, 6u);
}

// A header section without tag 37 leaves the version the reader starts with: the program's own.
void TstLegacyFraming::writerVersionWithoutItsTagIsTheProgramsOwn()
{
    // Tag 36 alone, so that the creator shows the section was really read and the version was not
    // just left out because the section was skipped.
    const QByteArray s1 = legacy::section(1, Items().tag(36).latin("Tool").bytes());
    const QString path = write(legacy::file(s1));
    ZDFileMng reader(path, false);
    QCOMPARE(reader.readHeader(), 0);
    QCOMPARE(reader.creator(), QString("Tool"));
#ifdef TESSIVO_EDITION_XE
    const QString own = QStringLiteral("2.4.0");
#else
    const QString own = QStringLiteral("2.7.0");
#endif
    QCOMPARE(QString("%1.%2.%3").arg(reader.writerMajor()).arg(reader.writerMinor()).arg(reader.writerBuild()), own);
}

void TstLegacyFraming::headerSection()
{
    // The 64-bit value holds six numbers, the lower five in a byte each and 2019 from bit 40 up.
    // Tag 77 means nothing to the header reader: its value must be stepped over for tag 37 behind
    // it to be found.
    const QByteArray s1 = legacy::section(1, Items()
                                                 .tag(35).i64(qint64(2019) << 40 | qint64(6) << 32 | 15 << 24 | 10 << 16 | 30 << 8 | 5)
                                                 .tag(36).latin("Tool")
                                                 .tag(77).i32(1)
                                                 .tag(37).i32(2).i32(5).i32(11)
                                                 .bytes());
    const QString path = write(legacy::file(s1));
    ZDFileMng reader(path, false);
    QCOMPARE(reader.readHeader(), 0);
    // The packed value is returned as stored; the reader does not take it apart.
    QCOMPARE(reader.creationTime(), qint64(2019) << 40 | qint64(6) << 32 | 15 << 24 | 10 << 16 | 30 << 8 | 5);
    QCOMPARE(reader.creator(), QString("Tool"));
    QCOMPARE(QString("%1.%2.%3").arg(reader.writerMajor()).arg(reader.writerMinor()).arg(reader.writerBuild()),
             QString("2.5.11"));
}

// A count byte of 5 with "AB", a zero byte and two more: the creator is "AB" and reading goes on
// 6 bytes further on.
void TstLegacyFraming::creatorStopsAtItsZeroByte()
{
    const QByteArray s1 =
        legacy::section(1, Items().tag(36).raw(hex("05" "4142" "00" "5859")).tag(37).i32(3).i32(1).i32(4).bytes());
    ZDFileMng reader(write(legacy::file(s1)), false);
    QCOMPARE(reader.readHeader(), 0);
    QCOMPARE(reader.creator(), QString("AB"));
    QCOMPARE(reader.writerMajor(), 3);
    QCOMPARE(reader.writerBuild(), 4);
}

void TstLegacyFraming::headerSectionEndWithWrongId()
{
    // The end word of the body followed by 2: 264. The CRC covers the body only.
    const QByteArray body = Items().tag(37).i32(2).i32(7).i32(1).tag(0xFFFF).i8(2).bytes();
    // section() works out length and CRC over the body with the extra end word in it. The section
    // therefore passes its test, and the 264 can only come from reading its items.
    const QByteArray s1 = legacy::section(1, body);
    ZDFileMng reader(write(legacy::file(s1)), false);
    QCOMPARE(reader.readHeader(), 264);
}

// A value that runs past the slice ends the section; what came before stays.
void TstLegacyFraming::headerValuePastTheSlice()
{
    // Tag 36 announces 255 characters and has one. The version stands in front of it, so 4.0.9 is
    // kept, the creator stays empty, and the result is still 0.
    const QByteArray s1 = legacy::section(1, Items().tag(37).i32(4).i32(0).i32(9).tag(36).raw(hex("ff41")).bytes());
    ZDFileMng reader(write(legacy::file(s1)), false);
    QCOMPARE(reader.readHeader(), 0);
    QCOMPARE(reader.writerMajor(), 4);
    QCOMPARE(reader.creator(), QString());
}

// Section 1 read from the body of a plant file and from a file holding the same bytes unpacked,
// behind bytes that are no section.
void TstLegacyFraming::headerSectionInMemoryAndInFile_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("header");
    const qint64 created = qint64(2019) << 40 | qint64(6) << 32 | 15 << 24 | 10 << 16 | 30 << 8 | 5;
    QTest::newRow("every tag, one unknown")
        << legacy::section(1, Items().tag(35).i64(created).tag(36).latin("Tool").tag(77).i32(1)
                                  .tag(37).i32(2).i32(5).i32(11).bytes())
        << 0 << QStringLiteral("%1 Tool 2.5.11").arg(created);
    QTest::newRow("creator up to its zero byte")
        << legacy::section(1, Items().tag(36).raw(hex("05" "4142" "00" "5859")).tag(37).i32(3).i32(1).i32(4).bytes())
        << 0 << QStringLiteral("0 AB 3.1.4");
    // The version was read before the wrong end id was met and is kept, though the result is 264.
    // The two blanks in the expected text enclose an empty creator.
    QTest::newRow("end word with id 2")
        << legacy::section(1, Items().tag(37).i32(2).i32(7).i32(1).tag(0xFFFF).i8(2).bytes()) << 264
        << QStringLiteral("0  2.7.1");
    QByteArray badCrc = legacy::section(1, Items().tag(36).latin("Tool").bytes());
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 1);
    // A section that fails its CRC counts as missing, so time and creator are empty and the
    // version is the program's own.
    QTest::newRow("wrong crc: skipped") << badCrc << 0 << QStringLiteral("0  own");
}

void TstLegacyFraming::headerSectionInMemoryAndInFile()
{
    QFETCH(QByteArray, section);
    QFETCH(int, code);
    QFETCH(QString, header);
    // The program's own version differs between editions, so it is written as "own" and the rows
    // need no #ifdef. The versions in the other rows are ones neither edition has, or they would
    // turn into "own" too.
    const auto text = [](const ZDFileMng &r) {
        const QString version = QString("%1.%2.%3").arg(r.writerMajor()).arg(r.writerMinor()).arg(r.writerBuild());
        const AppVersion own = appVersion();
        return QString("%1 %2 %3")
            .arg(r.creationTime())
            .arg(r.creator(), version == QString("%1.%2.%3").arg(own.major).arg(own.minor).arg(own.patch)
                                  ? QStringLiteral("own")
                                  : version);
    };
    // Two stray bytes and a section 2 come first, so both readers have to search for section 1
    // rather than expect it at the start.
    const QByteArray body = hex("0102") + legacy::section(2, Items().t32(5, 1).bytes()) + section;
    ZDFileMng packed(write(legacy::file(body)), false);
    QCOMPARE(packed.readHeader(), code);
    QCOMPARE(text(packed), header);
    // Here the sections follow the magic directly, unpacked, with no version or byte count;
    // readFileHeaderSection searches the file itself.
    ZDFileMng unpacked(write(hex("75c4f013") + body), false);
    QCOMPARE(unpacked.readFileHeaderSection(), code);
    QCOMPARE(text(unpacked), header);
    // reportSuccess sets the code to 0 whatever it was, here 0 or 264.
    AppErrorCode result = code;
    ZDFileMng::reportSuccess(result);
    QCOMPARE(result, 0);
}

void TstLegacyFraming::readHeaderRefusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("code");
    const QByteArray body = hex(kSection1);
    const QByteArray whole = legacy::file(body);
    QTest::newRow("good") << whole << 0;
    QTest::newRow("empty file") << QByteArray() << 259;
    // A file that does not start with the magic, or is empty, gives 259. A version refused is 260,
    // and a file that is cut or does not unpack is 257.
    QTest::newRow("wrong magic") << hex("75c4f014") + whole.mid(4) << 259;
    QTest::newRow("version 512") << legacy::file(body, 512) << 260;
    // The version is handed to the writer as -1. The reader must not take it for a small number: 0
    // is accepted, 0xffff is not.
    QTest::newRow("version 0xffff") << legacy::file(body, qint16(-1)) << 260;
    QTest::newRow("version 0") << legacy::file(body, 0) << 0;
    // Five bytes are the magic and one of the two version bytes; the next row's eight stop after
    // two of the four count bytes.
    QTest::newRow("cut in the version") << whole.left(5) << 257;
    QTest::newRow("cut in the byte count") << whole.left(8) << 257;
    QTest::newRow("cut in the body") << whole.left(whole.size() - 1) << 257;
    // The count claims about 4 GB while a few bytes follow. The reader has to compare it with what
    // the file holds.
    QTest::newRow("byte count 0xFFFFFFFF") << legacy::fileHead(1) + hex("ffffffff") + whole.mid(10) << 257;
    // The count of 8 is right: four bytes of claimed size (qCompress stores it high byte first, so
    // 16) and four that are no zlib stream.
    QTest::newRow("body not zlib") << legacy::fileHead(1) + hex("08000000" "00000010" "01020304") << 257;
    // The stream itself comes from a good file; the size in front of it now claims 0xfffffff0
    // bytes. The count of 12 covers that size and 8 bytes of stream.
    QTest::newRow("claimed size huge") << legacy::fileHead(1) + hex("0c000000" "fffffff0") + whole.mid(14) << 257;
    QTest::newRow("no section 1") << legacy::file(legacy::section(2, hex("00"))) << 0;
    QByteArray badCrc = body;
    // Offset 12 is the last byte of the tag word behind the 9-byte head, so the body no longer
    // matches its CRC. The result is 0 as for a file without section 1.
    badCrc[12] = 9;
    QTest::newRow("section 1 bad crc is skipped") << legacy::file(badCrc) << 0;
}

void TstLegacyFraming::readHeaderRefusals()
{
    QFETCH(QByteArray, file);
    QFETCH(int, code);
    const QString path = write(file);
    // An empty path would make the reader fail with 257, which some rows expect; a failed write
    // must not look like a pass.
    QVERIFY(!path.isEmpty());
    ZDFileMng reader(path, false);
    QCOMPARE(reader.readHeader(), code);
}

void TstLegacyFraming::writeFlagOpensNothing()
{
    // With the flag set nothing is opened, so a path that does not exist gives no error. The
    // second reader, on the same path without the flag, shows that the first did not create the
    // file either.
    ZDFileMng reader(m_dir.filePath("missing.zd"), true);
    QCOMPARE(reader.readHeader(), 0);
    ZDFileMng missing(m_dir.filePath("missing.zd"), false);
    QCOMPARE(missing.readHeader(), 257);
}

// No window system is needed: the tests here use just files and byte arrays.
QTEST_GUILESS_MAIN(TstLegacyFraming)
#include "tst_legacyframing.moc"
