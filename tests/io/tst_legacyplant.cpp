// Older tagged plant files read into a plant: every section kind, a whole plant of two CPUs (as
// text, and as the configuration file it compiles to), the refusals, and the presets under which
// the plant file reader hands such a file on.
#include <QtTest>

#include <QCursor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "configuration.h"
#include "englishtranslation.h"
#include "legacyplantreader.h"
#include "legacywriter.h"
#include "plantcontent.h"
#include "plantbuilder.h"
#include "scriptedprompt.h"
#include "zdfilemng.h"

using legacy::Items;

namespace {

// The sections a body holds, by id; missing ones get a filler body (an unknown tag).
struct Body {
    // bytes() writes the sections as 1, 2, 3, 12, 10, 15, 5. That is the order in which the reader
    // asks for them, and it does not go back, so a section moved here would be missed by it.
    Items s2, s3, s12, s10, s15, s5;
    QByteArray bytes() const
    {
        // An empty body would give a length of 0, and a section with that length fails its test
        // and hides those behind it. The filler, tag 200 with a value no reader uses, keeps the
        // section whole without changing the plant.
        const auto filled = [](const Items &i) { return i.bytes().isEmpty() ? Items().t32(200, 0).bytes() : i.bytes(); };
        return legacy::section(1, Items().tag(37).i32(2).i32(7).i32(0).bytes()) + legacy::section(2, filled(s2)) +
               legacy::section(3, filled(s3)) + legacy::section(12, filled(s12)) + legacy::section(10, filled(s10)) +
               legacy::section(15, filled(s15)) + legacy::section(5, filled(s5));
    }
};

// One CPU sub-section inside section 5.
Items cpuSection(const Items &cpu)
{
    return Items().section(6, cpu);
}

// The order of the tags matters: the hardware type (51) comes before the protocol (56), because
// reading protocol 2 changes the hardware type already read. Tag 57 gets the same number as 56;
// buildDirectly mirrors that by setting protocol and series alike.
Items pointItems(int cpu, int loop, int address, int hw, int subType, int input, int family, int protocol)
{
    return Items()
        .t32(40, cpu).t32(48, loop).t32(49, address).t32(51, hw).t32(52, subType)
        .t8(54, input).t8(55, family).t8(56, protocol).t8(57, protocol);
}

// Cuts the block of one CPU out of the plant's text: its own line and the indented ones below it.
// The result is empty if the CPU is not listed, which some tests use as proof that it was not
// stored.
QString cpuText(const Plant &p, int index)
{
    const QStringList lines = testutil::plantText(p).split('\n');
    QStringList out;
    bool in = false;
    for (const QString &l : lines) {
        // The blank behind the number keeps "CPU 1" from matching "CPU 10".
        if (l.startsWith("CPU "))
            in = l.startsWith(QString("CPU %1 ").arg(index));
        else if (!l.startsWith(' '))
            in = false;
        // A line that is neither a CPU line nor indented has ended the block by now, so areas and
        // groups do not get in.
        if (in)
            out << l;
    }
    return out.join('\n');
}

QString networkText(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    return SIBConfiguration::addressText(ip) + '/' + SIBConfiguration::addressText(netmask) + '/' +
           SIBConfiguration::addressText(gateway);
}

// Puts the plant into the program's one shared configuration and returns that as bytes; empty
// means that one of the two steps failed. The shared configuration stays changed, so a caller that
// wants a second, comparable image has to set the model again first.
QByteArray imageFile(Plant &plant)
{
    if (!plant.copyTo())
        return QByteArray();
    std::vector<uint8_t> bytes;
    // A result above 0 is taken as an error code here.
    if (export_cfg_data(KRConf::instance(), bytes) > 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

} // namespace

// Most tests follow one path: Body puts the sections together, read() packs them into a file and
// runs header and plant reader over it, and the plant is compared as text from
// testutil::plantText. The tests at the end go through Plant::readConfigFile instead, which picks
// the reader by the preset.
class TstLegacyPlant : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parameters();
    void passwordsOutOfRangeAreDropped();
    void relayChangeSignalsOnlyANewValue_data();
    void relayChangeSignalsOnlyANewValue();
    void areas();
    void groups();
    void repeaters();
    void sectionsAreFoundOnlyInOrder();
    void parametersAndDump_data();
    void parametersAndDump();
    void cpuDescriptionAndNumber_data();
    void cpuDescriptionAndNumber();
    void cpuEndsOnlyAtItsOwnEndWord();
    void sibData();
    void sibNetworksTakenAsTheFileHoldsThem();
    void loopsAndPoints();
    void pointProtocolTwoSetsHardwareHighByte();
    void subPointsAreAppendedUpToTheirIndex();
    void subPointIndexBoundedByTheDevice_data();
    void subPointIndexBoundedByTheDevice();
    void viewersAndAnnunciators();
    void wholePlant();
    void wholePlantCompilesAsThePlantBuiltDirectly();
    void refusals_data();
    void refusals();
    void presetsNineAndTenRefuseOlderFiles_data();
    void presetsNineAndTenRefuseOlderFiles();
    void presetThreeWithoutAReaderRefuses();
    void presetsThreeToSixReachTheReader_data();
    void presetsThreeToSixReachTheReader();
    void readingPreset_data();
    void readingPreset();
    void importBoxShowsTheNormalCursor();

private:
    // Has to live as long as the tests run: the expected text of the import box is the English
    // one.
    testutil::EnglishTranslation m_english;
    QTemporaryDir m_dir;
    int m_files = 0;

    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QString("p%1.zd").arg(++m_files));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }
    // The header has to be read first, and its error ends the matter: readPlant runs only after a
    // 0. A code from here can therefore come from either step, and the plant is untouched if the
    // header was refused.
    AppErrorCode read(Plant &plant, const QByteArray &body)
    {
        ZDFileMng reader(write(legacy::file(body)), false);
        const AppErrorCode rc = reader.readHeader();
        return rc != 0 ? rc : reader.readPlant(plant);
    }
    // A known starting point for the comparisons. It has to run before read(), since the reader
    // changes just what the file names and leaves the rest as it finds it.
    static void fresh(Plant &plant)
    {
        plant.newPlant();
        plant.setPlantType(1, false);
    }
    // A file whose CPU 1 holds one section 7, read into a fresh plant.
    AppErrorCode readSib(Plant &plant, const Items &sib)
    {
        // Section 7 sits in a CPU section 6, and that in section 5. The CPU number (tag 40) comes
        // first, because what stands before it is not kept.
        Body b;
        b.s5.raw(cpuSection(Items().t32(40, 1).section(7, sib)).bytes());
        fresh(plant);
        return read(plant, b.bytes());
    }
    Body wholeBody() const;
    void buildDirectly(Plant &plant) const;
};

void TstLegacyPlant::initTestCase()
{
    QVERIFY(m_english.install());
}

// Runs before each test and each data row. The model belongs to the program and not to a plant,
// and several tests change the shared configuration, so it is set anew here.
void TstLegacyPlant::init()
{
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

void TstLegacyPlant::parameters()
{
    Body b;
    // Nearly all values differ from one another, so that two tags mixed up show in the text below.
    // Tag 91 may occur several times: a one-byte index and an int32, here for passwords 0 and 2.
    b.s2.t32(1, 1).ts(4, QString::fromUtf8("Plant \xc3\xa9 north"))
        .tb(2, true).tb(3, true).t32(5, 2).t32(6, 2).t32(7, 3).t32(8, 17).t32(9, 2).tb(10, true)
        .t32(11, 300).t32(12, 60).tb(13, true).t32(14, 45).tb(15, true).t32(16, 600).t32(17, 1200).t32(18, 30)
        .tb(19, true).t32(20, 90).t32(21, 9).t32(22, 11).t32(23, 21).t32(24, 3).t32(25, 2).tb(26, true)
        .t32(27, 2).t32(28, 19200).tb(29, true).tb(30, true).t32(31, 6).t32(32, 200).t32(33, 4).t32(34, 3)
        .tag(91).i8(0).i32(12345).tag(91).i8(2).i32(99999)
        .t32(100, 55).tb(101, false).tb(102, true).tb(109, false).t32(111, 2);
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    const QStringList lines = testutil::plantText(plant).split('\n');
    // Password 1 was not in the file and keeps its -1. The first relay number, 2, is the value of
    // tag 111.
    QCOMPARE(lines.at(0), QString::fromUtf8("type 1 'Plant \xc3\xa9 north' relays 2 0 0 0 0 passwords 12345 -1 99999"));
    // The flags come first and the numbers behind them. 60 and 30, from tags 12 and 18, do not
    // appear in this line, nor does evacuationChecks; the three checks that follow cover them.
    QCOMPARE(lines.at(1), QString("parameters true,true,true,false,true,true,true,true,true,false,true,"
                                  "2,2,3,17,2,300,45,600,1200,90,9,11,21,3,2,2,19200,6,200,4,3,55"));
    QCOMPARE(plant.allarmsTxDelayTime, 60);
    QVERIFY(plant.evacuationChecks);
    QCOMPARE(plant.failureTxTime, 30);
}

void TstLegacyPlant::passwordsOutOfRangeAreDropped()
{
    Body b;
    // Index 3 and index -1 lie outside the three passwords, 100000 is one more than the 99999
    // accepted in the test above, and -1 is no password. Tag 5 at the end shows that reading goes
    // on behind each of them.
    b.s2.tag(91).i8(3).i32(1).tag(91).i8(1).i32(100000).tag(91).i8(-1).i32(5).tag(91).i8(1).i32(-1).t32(5, 1);
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    QCOMPARE(QString("%1 %2 %3").arg(plant.passwords[0]).arg(plant.passwords[1]).arg(plant.passwords[2]),
             QString("-1 -1 -1"));
    // Comes from the tag behind the four bad entries: a dropped password still has its index and
    // value read off the stream.
    QCOMPARE(plant.walkTest, 1);
}

void TstLegacyPlant::relayChangeSignalsOnlyANewValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("emitted");
    // A fresh plant has 0 here, so a 0 from the file is no change and must not raise the signal.
    QTest::newRow("same") << 0 << 0;
    QTest::newRow("new") << 2 << 1;
}

void TstLegacyPlant::relayChangeSignalsOnlyANewValue()
{
    QFETCH(int, value);
    QFETCH(int, emitted);
    Body b;
    b.s2.t32(111, value);
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(plant.plantReleAll, 0);
    // Attached after fresh(), so that the signals of setting up the plant are not counted.
    QSignalSpy spy(&plant, &Plant::plantReleAllChanged);
    QCOMPARE(read(plant, b.bytes()), 0);
    QCOMPARE(spy.count(), emitted);
    QCOMPARE(plant.plantReleAll, value);
}

void TstLegacyPlant::areas()
{
    Body b;
    // Tag 90 is the area's index from 0. A name outside a section 13 belongs to no area: the first
    // finds none yet, and the one behind the third sub-section must not land on the area just
    // read, which indeed comes out nameless. Indexes 2000 and -1 lie outside the 2000 areas and
    // are passed over without an error.
    b.s12.ts(87, "before any area")
        .section(13, Items().t32(90, 0).ts(87, "Hall").tb(88, true))
        .section(13, Items().t32(90, 1).ts(87, "Store").tb(89, true))
        .section(13, Items().t32(90, 2).t8(99, 0x2B))
        .ts(87, "after the sub-section")
        .section(13, Items().t32(90, 1999).ts(87, "Last"))
        .section(13, Items().t32(90, 2000).ts(87, "Beyond"))
        .section(13, Items().t32(90, -1).ts(87, "Negative"));
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(plant.areas.count(), 2000);
    QCOMPARE(read(plant, b.bytes()), 0);
    QStringList areas;
    // plantText lists just the areas that differ from a new one, so the four lines expected also
    // say that the other 1996 were left alone.
    for (const QString &l : testutil::plantText(plant).split('\n'))
        if (l.startsWith("area "))
            areas << l;
    // The third area was written with 0x2B for tag 99 and reads back as 11, that is 0x0B: the bit
    // 0x20 is not kept.
    QCOMPARE(areas.join('\n'), QString("area 1 'Hall' nd1 pre0 corr0\n"
                                       "area 2 'Store' nd0 pre1 corr0\n"
                                       "area 3 '' nd0 pre0 corr11\n"
                                       "area 2000 'Last' nd0 pre0 corr0"));
}

void TstLegacyPlant::groups()
{
    Body b;
    // Tag 86 is the group's index from 0, so 11 is the group shown as number 12; -1 is passed
    // over. Tags 79, 80 and 81 come back as direct, low and high in the text.
    b.s10.t32(78, 5).t32(79, 10).t32(80, 4).t32(81, 5)
        .section(11, Items().t32(86, 0).ts(82, "First").tb(83, true).ts(84, "OR(Z1)").tb(85, true))
        .section(11, Items().t32(86, 11).ts(82, "Twelfth").tb(83, false).ts(84, "AND(Z1 Z2)"))
        .section(11, Items().t32(86, -1).ts(84, "OR(Z9)"));
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    QStringList groups;
    for (const QString &l : testutil::plantText(plant).split('\n'))
        if (l.startsWith("group"))
            groups << l;
    // The second group lacks tag 85 and keeps the double consent of the first.
    QCOMPARE(groups.join('\n'), QString("groups %1 direct 10 low 4 high 5\n"
                                        "group 1 direct1 dc1 'OR(Z1)'\n"
                                        "group 12 direct0 dc1 'AND(Z1 Z2)'").arg(plant.groups.count()));
    QCOMPARE(plant.groups.group(0)->description(), QString("First"));
    QCOMPARE(plant.groups.group(11)->description(), QString("Twelfth"));
    // The formula is stored as the file has it, without a syntax check; its status says so until
    // somebody checks it.
    QCOMPARE(plant.groups.group(11)->cbeStatus(), ZDGroup::kCBEUnchecked);
}

void TstLegacyPlant::repeaters()
{
    Body b;
    QByteArray badRepeater = legacy::section(16, Items().t32(95, 4).ts(103, "Bad crc").bytes());
    // Just the CRC is wrong. Repeater 4 is skipped for it, and the one behind it, number 3, must
    // still be found.
    badRepeater[badRepeater.size() - 1] = char(badRepeater.at(badRepeater.size() - 1) ^ 0x55);
    // Tag 95 counts from 1, unlike the area and group indexes. The section alone switches a
    // repeater on: number 3 has no name and is on. Numbers 0 and 10 are outside 1 to 8 and change
    // nothing.
    b.s15.section(16, Items().t32(95, 1).ts(103, "Gatehouse"))
        .raw(badRepeater)
        .section(16, Items().t32(95, 3))
        .section(16, Items().t32(95, 0).ts(103, "Number 0"))
        .section(16, Items().t32(95, 10).ts(103, "Beyond eight"));
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    QStringList reps;
    for (const QString &l : testutil::plantText(plant).split('\n'))
        if (l.startsWith("repeater"))
            reps << l;
    // Repeater 3 does not take over the name of the one before it. Viewers do, as
    // viewersAndAnnunciators shows.
    QCOMPARE(reps.join('\n'), QString("repeater 1 on1 'Gatehouse'\n"
                                      "repeater 2 on0 ''\n"
                                      "repeater 3 on1 ''\n"
                                      "repeater 4 on0 ''\n"
                                      "repeater 5 on0 ''\n"
                                      "repeater 6 on0 ''\n"
                                      "repeater 7 on0 ''\n"
                                      "repeater 8 on0 ''"));
}

// Without section 3 the search for it passes over every later section.
void TstLegacyPlant::sectionsAreFoundOnlyInOrder()
{
    const QByteArray body = legacy::section(1, Items().tag(37).i32(2).i32(7).i32(0).bytes()) +
                            legacy::section(2, Items().ts(4, "Params").bytes()) +
                            legacy::section(12, Items().section(13, Items().t32(90, 0).ts(87, "Hall")).bytes()) +
                            legacy::section(5, cpuSection(Items().t32(40, 1).ts(4, "C1")).bytes());
    Plant plant(nullptr);
    fresh(plant);
    // Still 0: a missing section is no error, even though it costs everything behind it. Section 2
    // was read before the search for section 3 ran to the end of the body.
    QCOMPARE(read(plant, body), 0);
    QCOMPARE(plant.description, QString("Params"));
    QCOMPARE(plant.areas.area(0)->description, QString());
    QCOMPARE(plant.cpuSystem.cpu(0)->description(), QString());
}

// Section 2 alone, then the plant's dump, whatever the section's end: what was read stays and is
// dumped; the areas behind it are not read.
void TstLegacyPlant::parametersAndDump_data()
{
    QTest::addColumn<int>("endId");
    QTest::addColumn<int>("code");
    // The body of section 2 ends with an explicit end word, and this is the id behind it. Any id
    // but the section's own is reported as 264.
    QTest::newRow("own end id") << 2 << 0;
    QTest::newRow("end id 3") << 3 << 264;
}

void TstLegacyPlant::parametersAndDump()
{
    QFETCH(int, endId);
    QFETCH(int, code);
    Body b;
    // The end word is part of the body, so length and CRC cover it and the section passes its test
    // with either id.
    b.s2.ts(4, QStringLiteral("Dumped north")).t32(5, 2).tag(0xFFFF).i8(endId);
    b.s12.t32(90, 0).ts(87, QStringLiteral("Hall"));
    Plant plant(nullptr);
    fresh(plant);
    ZDFileMng reader(write(legacy::file(b.bytes())), false);
    QCOMPARE(reader.readHeader(), 0);
    QStringList dump;
    // A message handler is a plain function pointer, so the lambda cannot capture anything. The
    // static pointer is its way to the local list, and it is set anew for each data row.
    static QStringList *seen = nullptr;
    seen = &dump;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        // Of the whole dump just two lines are kept. simplified() turns the dump's tabs into
        // single blanks, which is the form compared below.
        if (m.contains(QLatin1String("m_description")) || m.contains(QLatin1String("walkTest\t")))
            seen->append(m.simplified());
    });
    const AppErrorCode rc = reader.readParametersAndDump(plant);
    // Put back before the first check: a failing QCOMPARE returns at once, and the handler would
    // go on writing to a list that no longer exists.
    qInstallMessageHandler(previous);
    QCOMPARE(rc, code);
    // Both lines are there for the end id 3 as well: the dump is made although the section was
    // refused.
    QCOMPARE(dump.join(QLatin1Char('|')), QStringLiteral("m_description = Dumped north|walkTest = 2"));
    QCOMPARE(plant.areas.area(0)->description, QString());
}

void TstLegacyPlant::cpuDescriptionAndNumber_data()
{
    QTest::addColumn<QByteArray>("cpu");
    QTest::addColumn<QString>("expected");
    QTest::newRow("description after the number")
        << cpuSection(Items().t32(40, 2).ts(4, "From the file").tb(41, true)).bytes()
        << "CPU 2 on1 ups1 'From the file'";
    // The CPU is stored and on, but the name read before its number is gone. A writer has to put
    // tag 40 first.
    QTest::newRow("description before the number")
        << cpuSection(Items().ts(4, "Lost").t32(40, 2)).bytes() << "CPU 2 on1 ups0 ''";
    // CPU numbers count from 1. 33 and 0 are outside the plant, and a CPU section without a number
    // has nowhere to go; in all three cases the section is dropped and the result stays 0.
    QTest::newRow("number beyond the plant") << cpuSection(Items().t32(40, 33).ts(4, "No such CPU")).bytes() << "";
    QTest::newRow("number 0") << cpuSection(Items().t32(40, 0).ts(4, "No such CPU")).bytes() << "";
    QTest::newRow("no number") << cpuSection(Items().ts(4, "No such CPU")).bytes() << "";
    // A well-formed section of another kind within section 5 is passed over. Sections 12 and 10
    // are stricter: there it ends the reading with 265, see refusals_data.
    QTest::newRow("other sub-section id")
        << Items().section(7, Items().t32(40, 2).ts(4, "Not a CPU")).bytes() << "";
    QByteArray badCrc = cpuSection(Items().t32(40, 2).ts(4, "Bad crc")).bytes();
    // The last but one byte is the low byte of the CRC of the CPU section. Section 5 around it is
    // framed afterwards, so its own CRC is right.
    badCrc[badCrc.size() - 2] = char(badCrc.at(badCrc.size() - 2) ^ 1);
    QTest::newRow("bad crc") << badCrc << "";
}

void TstLegacyPlant::cpuDescriptionAndNumber()
{
    QFETCH(QByteArray, cpu);
    QFETCH(QString, expected);
    Body b;
    b.s5.raw(cpu);
    Plant plant(nullptr);
    fresh(plant);
    const QString before = testutil::plantText(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    // An empty expectation means that the file must not have changed the plant at all, not merely
    // that CPU 2 is missing.
    if (expected.isEmpty()) {
        QCOMPARE(testutil::plantText(plant), before);
    } else {
        // Just the start of the line is fixed; the board type and the rest of it are not the
        // subject here.
        QVERIFY2(cpuText(plant, 2).startsWith(expected), qPrintable(cpuText(plant, 2)));
    }
}

// An end word with another id inside a CPU does not end it; a CPU whose stream runs out before
// its end word is dropped.
void TstLegacyPlant::cpuEndsOnlyAtItsOwnEndWord()
{
    Body b;
    // The end word with id 7 would end a stricter reader with 264. Here reading goes on, and the
    // second name replaces the first.
    b.s5.section(6, Items().t32(40, 2).ts(4, "Before").tag(0xFFFF).i8(7).ts(4, "After"))
        // The text's count swallows the CPU's end word.
        .section(6, Items().t32(40, 3).ts(4, "Never stored").tag(4).i32(8));
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    // "After" can only be there if the items behind the foreign end word were read.
    QVERIFY2(cpuText(plant, 2).startsWith("CPU 2 on1 ups0 'After'"), qPrintable(cpuText(plant, 2)));
    // The name "Never stored" had been read by then, but a CPU goes into the plant just when its
    // own end word has been met.
    QCOMPARE(cpuText(plant, 3), QString());
}

void TstLegacyPlant::sibData()
{
    Plant plant(nullptr);
    // Tag 42 is the serial address; 43 to 45, 112 to 114 and 118 to 120 are three networks of
    // address, mask and gateway, and 115 is the kind of supervisor. 0xC0A80164 is 192.168.1.100.
    QCOMPARE(readSib(plant, Items().t8(42, 7).t32(43, 0xC0A80164).t32(44, 0xFFFFFF00).t32(45, 0xC0A80101)
                                .t32(112, 0xC0A8010A).t32(113, 0xFFFFFF00).t32(114, 0xC0A80101)
                                .t8(115, 2).t32(118, 0xC0A80165).t32(119, 0xFFFFFF00).t32(120, 0xC0A80101)),
             0);
    Plant direct(nullptr);
    fresh(direct);
    // A copy: the changes reach the plant with updateCPU below.
    CPUDevice cpu = *direct.cpuSystem.cpu(0);
    cpu.setEnabled(true);
    cpu.enableRSSIB(7);
    cpu.enableNetworkSIB(0xC0A80164, 0xFFFFFF00, 0xC0A80101);
    cpu.setNetworkGW(0xC0A8010A, 0xFFFFFF00, 0xC0A80101);
    QVERIFY(cpu.setSupervisorModbusTCP(0xC0A80165, 0xFFFFFF00, 0xC0A80101));
    direct.updateCPU(cpu);
    // Compares the whole SIB block with one made by the program's own setters, so that fields the
    // file does not name count too. The checks after it name a few values, in case both sides were
    // equal but empty.
    QCOMPARE(plant.cpuSystem.cpu(0)->sib(), direct.cpuSystem.cpu(0)->sib());
    QVERIFY(plant.cpuSystem.cpu(0)->sib().sibEnabled());
    QCOMPARE(int(plant.cpuSystem.cpu(0)->sib().rsAddress()), 7);
    QCOMPARE(plant.cpuSystem.cpu(0)->sib().ipAddress(), 0xC0A80164u);
}

// Section 7's networks as the file holds them, also those the pages would not take from the user.
void TstLegacyPlant::sibNetworksTakenAsTheFileHoldsThem()
{
    Plant plant(nullptr);
    QCOMPARE(readSib(plant, Items().t8(42, 3).t32(43, 0xC0A8010A).t32(44, 0xFFFFFF00).t32(45, 0x0A000001)
                                .t32(112, 0).t32(113, 0xFFFFFF00).t32(114, 7)
                                .t8(115, 3).t32(118, 0xFFFFFFFF).t32(119, 0xFF00FF00).t32(120, 0x0A000001)),
             0);
    const SIBConfiguration &sib = plant.cpuSystem.cpu(0)->sib();
    // The networks are put in as dotted text, so that a difference shows which of the nine numbers
    // is off.
    QCOMPARE(QStringLiteral("SIB %1 rs %2 %3, gateway %4, supervisor %5 %6")
                 .arg(sib.sibEnabled())
                 .arg(sib.rsAddress())
                 .arg(networkText(sib.ipAddress(), sib.netMask(), sib.gateway()),
                      networkText(sib.gwIpAddress(), sib.gwNetMask(), sib.gwGateway()))
                 .arg(sib.supervisorType())
                 .arg(networkText(sib.supIpAddress(), sib.supNetMask(), sib.supGateway())),
             QStringLiteral("SIB 1 rs 3 192.168.1.10/255.255.255.0/10.0.0.1, gateway 0.0.0.0/255.255.255.0/0.0.0.7, "
                            "supervisor 3 255.255.255.255/255.0.255.0/10.0.0.1"));
}

void TstLegacyPlant::loopsAndPoints()
{
    Body b;
    // The nesting is 5, 6, 8, 9: CPU section, loop, point. A loop has to name its CPU, type and
    // number before its first point, since the type decides which lists the points go into. A
    // point names its own CPU and loop again and is refused when they are not those of the loop
    // around it.
    b.s5.raw(cpuSection(
                 Items().t32(40, 1)
                     .section(8, Items()
                                     // Before the loop's CPU and type: the lists are empty, the point refused.
                                     .section(9, pointItems(1, 1, 2, 0x4003, 2, 1, 1, 2).ts(58, "Too early"))
                                     .t32(40, 1).t8(47, 1).t32(48, 1).tb(46, true)
                                     .section(9, pointItems(1, 1, 1, 0x4003, 2, 1, 1, 2).ts(58, "Lobby smoke")
                                                     .t32(59, 1).t32(70, 2).t32(71, 3).t32(72, 4).t32(77, 2))
                                     .section(9, pointItems(1, 1, 3, 0x400B, 22, 2, 2, 2).ts(58, "Sounder hall")
                                                     .t32(59, 1).ts(75, "OR(Z1)"))
                                     // Another loop's point, and address 0: refused.
                                     .section(9, pointItems(1, 2, 4, 0x4003, 2, 1, 1, 2).ts(58, "Other loop"))
                                     .section(9, pointItems(1, 1, 0, 0x4003, 2, 1, 1, 2).ts(58, "Address 0")))
                     .section(8, Items().t32(40, 1).t8(47, 0).t32(48, 5)
                                     .section(9, pointItems(1, 5, 1, 20, 2, 1, 1, 1).ts(58, "Loop five"))))
                 .bytes());
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    // mid(1) leaves out the CPU's own line. Loop 5 is not one of the CPU's loops, so neither it
    // nor its point appears; loop 2 is listed as the plant had it. The sounder names no
    // sensitivities and shows the 1/1/1 a point starts with.
    QCOMPARE(cpuText(plant, 1).split('\n').mid(1).join('\n'),
             QString(" loop 1 type1 open1\n"
                     "  S1 hw16387 st2 in1 'Lobby smoke' z1 sens2/3/4 al2 cbe''\n"
                     "  M3 hw16395 st22 in2 'Sounder hall' z1 sens1/1/1 al0 cbe'OR(Z1)'\n"
                     " loop 2 type0 open1"));
}

// Protocol code 2 read after the hardware type puts 0x40 in its high byte; a sub-point keeps it.
void TstLegacyPlant::pointProtocolTwoSetsHardwareHighByte()
{
    ZDGenericPoint parent;
    // mid(9) drops the head of the section, because readSubPoint and readPoint take the slice that
    // takeSection would hand them.
    const QByteArray sub = legacy::section(14, Items().t32(50, 1).t32(51, 0x0123).t8(56, 2).bytes()).mid(9);
    QCOMPARE(ZDFileMng::readSubPoint(parent, sub), 0);
    QCOMPARE(int(parent.channels.size()), 1);
    QCOMPARE(parent.channels[0].hwType, quint16(0x0123));
    QCOMPARE(parent.channels[0].protocol, 2);

    ZDLoop zefa(1, 1, false, ZD_LOOP_ZEFA);
    // Makes the places for sensors and modules. Without them the loop has no place for an address
    // and the point would be refused, as the early one in loopsAndPoints is.
    zefa.fillSensors();
    zefa.fillModules();
    // pointItems writes protocol 1, and a second tag 56 with 2 follows; the later one counts.
    const QByteArray stored = legacy::section(9, pointItems(1, 1, 1, 0x0123, 2, 1, 1, 1).t8(56, 2).bytes()).mid(9);
    QCOMPARE(ZDFileMng::readPoint(zefa, stored), 0);
    // The high byte is replaced, not combined: 0x0123 becomes 0x4023, where setting one more bit
    // would have given 0x4123. The list index is the address less 1.
    QCOMPARE(zefa.point(0, ZD_FAMILY_SENSOR)->hwType, quint16(0x4023));
}

void TstLegacyPlant::subPointsAreAppendedUpToTheirIndex()
{
    ZDGenericPoint parent(ZD_FAMILY_MODULE, 1, 1, 20);
    parent.description = "Parent";
    // Sub-index 3 for a point that has no channels yet: the reader first has to make up channels 1
    // and 2.
    const QByteArray sub = legacy::section(14, Items().t32(50, 3).ts(58, "Third").t32(59, 7).bytes()).mid(9);
    QCOMPARE(ZDFileMng::readSubPoint(parent, sub), 0);
    QCOMPARE(int(parent.channels.size()), 3);
    QStringList text;
    for (const ZDGenericSubPoint &ch : parent.channels)
        text << QString("%1 '%2' z%3").arg(ch.subIdx).arg(ch.description).arg(ch.zone);
    // The channels made up on the way take the parent's name and have zone -1; just the third has
    // the name and zone from the file.
    QCOMPARE(text.join(", "), QString("1 'Parent' z-1, 2 'Parent' z-1, 3 'Third' z7"));

    // A sub-index beyond any device's channels is dropped.
    ZDGenericPoint other(ZD_FAMILY_MODULE, 1, 1, 21);
    const QByteArray huge = legacy::section(14, Items().t32(50, 0x7FFFFFFF).bytes()).mid(9);
    // Dropped without an error, so one bad index does not cost the rest of the file.
    QCOMPARE(ZDFileMng::readSubPoint(other, huge), 0);
    QVERIFY(other.channels.empty());
    // A wrong end id: 264.
    const QByteArray body = Items().t32(50, 1).tag(0xFFFF).i8(9).bytes();
    // Length, CRC and trailer id are those of a good section. The id 9 behind the end word within
    // the body is what gives the 264.
    QCOMPARE(ZDFileMng::readSubPoint(other, legacy::rawSection(14, body, body.size(), legacy::crc16(body), 14).mid(9)),
             264);
}

// A sub-point of the point's CPU, loop and address: at most as many channels as its device has
// (ten while the point is untyped); a larger index is skipped at once, nothing is allocated for it.
void TstLegacyPlant::subPointIndexBoundedByTheDevice_data()
{
    QTest::addColumn<int>("hardwareType"); // of the point and of its sub-point, 0 untyped
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<QString>("channels"); // sub-index and name of each channel afterwards

    // The expected channels after a read of that index: upTo(4) is 1, 2 and 3 named after the
    // parent and 4 with the name from the file.
    const auto upTo = [](int read) {
        QStringList l;
        for (int k = 1; k < read; ++k)
            l << QString("%1 'Parent'").arg(k);
        l << QString("%1 'Read'").arg(read);
        return l.join(", ");
    };
    QTest::newRow("last channel of a four-channel module") << 202 << 4 << upTo(4);
    // Type 202 has four channels, so 4 is the last index taken. With 5, channels 1 to 4 are not
    // made up either: the index is judged before the list grows.
    QTest::newRow("channel 5 of a four-channel module") << 202 << 5 << QString();
    QTest::newRow("10000000") << 202 << 10000000 << QString();
    QTest::newRow("0x7FFFFFFF") << 202 << 0x7FFFFFFF << QString();
    // For an untyped point the limit is ten, so 10 passes and 11 does not.
    QTest::newRow("untyped, channel 10") << 0 << 10 << upTo(10);
    QTest::newRow("untyped, channel 11") << 0 << 11 << QString();
    QTest::newRow("untyped, 0x7FFFFFFF") << 0 << 0x7FFFFFFF << QString();
}

void TstLegacyPlant::subPointIndexBoundedByTheDevice()
{
    QFETCH(int, hardwareType);
    QFETCH(int, subIndex);
    QFETCH(QString, channels);
    ZDGenericPoint parent(ZD_FAMILY_MODULE, 1, 1, 20);
    parent.hwType = quint16(hardwareType);
    parent.description = "Parent";
    // The hardware type stands before the sub-index, as in a written file, and is the same as the
    // point's.
    const QByteArray sub = legacy::section(14, Items().t32(40, 1).t32(48, 1).t32(49, 20).t32(51, hardwareType)
                                                   .t32(50, subIndex).ts(58, "Read").bytes()).mid(9);
    QCOMPARE(ZDFileMng::readSubPoint(parent, sub), 0);
    QStringList text;
    for (const ZDGenericSubPoint &ch : parent.channels)
        text << QString("%1 '%2'").arg(ch.subIdx).arg(ch.description);
    QCOMPARE(text.join(", "), channels);
    // A capacity of 0 says more than an empty list: no memory was asked for at any moment. With
    // 0x7FFFFFFF channels, even a list emptied again afterwards would have been too much.
    if (channels.isEmpty())
        QCOMPARE(parent.channels.capacity(), size_t(0));
}

void TstLegacyPlant::viewersAndAnnunciators()
{
    Body b;
    // Section 17 holds the viewers and 19 the annunciators; both use section 18 for a unit, with
    // its number from 1 in tag 96, and section 20 for a filter, with its type in tag 98. Number 0
    // is dropped together with its filter.
    b.s5.raw(cpuSection(
                 Items().t32(40, 1)
                     .section(17, Items()
                                      .section(18, Items().t32(96, 2).ts(97, "Viewer east"))
                                      // No name: it keeps the one before.
                                      .section(18, Items().t32(96, 4))
                                      .section(18, Items().t32(96, 0).ts(97, "Number 0")
                                                       .section(20, Items().t32(98, 3).t32(90, 1))))
                     .section(19, Items()
                                      .section(18, Items().t32(96, 1).ts(97, "First")
                                                       .section(20, Items().t32(98, 3).t32(90, 2))
                                                       .section(20, Items().t32(98, 1).t32(40, 2))
                                                       // Point filter with CPU 0: a plain filter.
                                                       .section(20, Items().t32(98, 9).t32(40, 0).t32(48, 1).t32(49, 5)))
                                      .section(18, Items().t32(96, 1).ts(97, "Reception panel")
                                                       .section(20, Items().t32(98, 3).t32(90, 2))
                                                       .section(20, Items().t32(98, 4).t32(90, 2500).t32(55, 9))
                                                       .section(20, Items().t32(98, 1).t32(40, 2))
                                                       .section(20, Items().t32(98, 9).t32(40, 0).t32(48, 1).t32(49, 5)))))
                 .bytes());
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, b.bytes()), 0);
    const CPUDevice *cpu = plant.cpuSystem.cpu(0);
    // Viewer 4 has no name of its own and shows that of viewer 2: the name last read stays in
    // force until another comes.
    QCOMPARE(testutil::unitsText("viewer", cpu->viewers()),
             QString("  viewer 2 'Viewer east' zone1 type0 {}\n"
                     "  viewer 4 'Viewer east' zone1 type0 {}"));
    const ZDAnnunciator *first = cpu->annunciators().unit(1);
    QVERIFY(first);
    // No tag gives this number. It is that of the CPU section around the unit.
    QCOMPARE(first->cpuNumber, 1);
    QStringList filters;
    for (int f = 0; f < first->filterCount(); ++f)
        filters << QString("%1:%2").arg(first->filter(f)->filterType()).arg(first->filter(f)->targetText());
    QCOMPARE(first->description, QString("Reception panel"));
    // Four filters in the order of the file, and none left from the first unit 1. Area index 2500
    // is beyond the 2000 areas and becomes 0; type 9 with CPU 0 becomes a filter of type 0 without
    // a target.
    QCOMPARE(filters.join(' '), QString("3:%1 4:%2 1:%3 0:").arg(KRAreaAlarmFilter(2).targetText(),
                                                                 KRAreaFailFilter(0).targetText(),
                                                                 KRCPUFailEvent(2).targetText()));
    // Two units with the number 1 were in the file. The second replaced the first, name and
    // filters, instead of being added.
    QCOMPARE(cpu->annunciators().count(), 1);
}

// The file half of a pair: buildDirectly makes the same plant through the plant's own functions. A
// value changed in one has to be changed in the other, or wholePlant and the tests that compare
// the two will fail.
Body TstLegacyPlant::wholeBody() const
{
    Body b;
    b.s2.t32(1, 1).ts(4, "Two CPUs").t32(11, 300).tag(91).i8(0).i32(1234).t32(100, 40).t32(111, 1);
    b.s3.section(4, Items().t32(1, 1)).section(4, Items().t32(2, 2));
    b.s12.section(13, Items().t32(90, 0).ts(87, "Hall").tb(88, true))
        .section(13, Items().t32(90, 1).ts(87, "Store").t8(99, 3))
        .section(13, Items().t32(90, 2).ts(87, "Car park"));
    // The second group has no tag 85. Its double consent comes from the group before it, so
    // buildDirectly has to set it there by hand.
    b.s10.t32(79, 10).t32(80, 4).t32(81, 5)
        .section(11, Items().t32(86, 0).ts(82, "Alarm").tb(83, true).ts(84, "OR(Z1)").tb(85, true))
        .section(11, Items().t32(86, 11).ts(82, "Both").tb(83, false).ts(84, "AND(Z1 Z2)"));
    b.s15.section(16, Items().t32(95, 1).ts(103, "Gatehouse"));
    // Tags 115 to 117 describe the supervisor: kind 1, baud code 3, address 12. The gateway's tags
    // 112 to 114 are left out on purpose of the comparison; buildDirectly sets that network to
    // zeros.
    const Items cpu1 =
        Items().t32(40, 1).ts(4, "Main hall").tb(41, true)
            .section(7, Items().t8(42, 7).t32(43, 0xC0A80164).t32(44, 0xFFFFFF00).t32(45, 0xC0A80101)
                            .t8(115, 1).t8(116, 3).t8(117, 12))
            .section(8, Items().t32(40, 1).t8(47, 1).t32(48, 1)
                            .section(9, pointItems(1, 1, 1, 0x4003, 2, 1, 1, 2).ts(58, "Lobby smoke").t32(59, 1)
                                            .t32(70, 2))
                            .section(9, pointItems(1, 1, 3, 0x400B, 22, 2, 2, 2).ts(58, "Sounder hall").t32(59, 1)
                                            .ts(75, "OR(Z1)")))
            .section(8, Items().t32(40, 1).t8(47, 0).t32(48, 2)
                            .section(9, pointItems(1, 2, 5, 20, 2, 1, 1, 1).ts(58, "Corridor").t32(59, 3)))
            .section(19, Items().section(18, Items().t32(96, 1).ts(97, "Reception panel")
                                                 .section(20, Items().t32(98, 3).t32(90, 2))
                                                 .section(20, Items().t32(98, 1).t32(40, 2))));
    // No section 7 here, so this CPU has to come out without a SIB, next to one that has it.
    const Items cpu2 =
        Items().t32(40, 2).ts(4, "Car park")
            .section(8, Items().t32(40, 2).t8(47, 0).t32(48, 1)
                            .section(9, pointItems(2, 1, 2, 20, 2, 1, 1, 1).ts(58, "Ramp").t32(59, 3)))
            .section(17, Items().section(18, Items().t32(96, 2).ts(97, "Viewer east")));
    b.s5.section(6, cpu1).section(6, cpu2);
    return b;
}

// The same plant through the plant's own operations.
void TstLegacyPlant::buildDirectly(Plant &p) const
{
    fresh(p);
    p.description = "Two CPUs";
    // Tag 11 of wholeBody. Tag 100 is preAlarmLvl and 111 plantReleAll, the other two numbers set
    // here.
    p.sirenDelayTime = 300;
    p.passwords[0] = 1234;
    p.preAlarmLvl = 40;
    p.plantReleAll = 1;
    p.areas.area(0)->description = "Hall";
    p.areas.area(0)->nightAndDay = true;
    p.areas.area(1)->description = "Store";
    p.areas.area(1)->correlation = 3;
    p.areas.area(2)->description = "Car park";
    p.groups.setDirectGroupsCount(10);
    p.groups.setLowSensitivityGroupIndex(4);
    p.groups.setHighSensitivityGroupIndex(5);
    // The group's own number counts from 1, its place in the list from 0; the two have to fit
    // together, 1 with 0 and 12 with 11.
    ZDGroup alarm{1};
    alarm.setDescription("Alarm");
    alarm.setDirect(true);
    alarm.setCBE("OR(Z1)");
    alarm.setDoubleConsent(true);
    *p.groups.group(0) = alarm;
    ZDGroup both{12};
    both.setDescription("Both");
    both.setCBE("AND(Z1 Z2)");
    // Not named in the file for this group. The reader leaves the value of the group before it in
    // force, and the two plants have to agree.
    both.setDoubleConsent(true);
    *p.groups.group(11) = both;
    // Index 0 is the repeater the file calls 1.
    p.repeaters.setEnabled(0, true, true);
    p.repeaters.repeater(0)->description = "Gatehouse";

    // The arguments are in the order of pointItems, with name and zone added. The hardware type is
    // given as it is after reading: for protocol 2 the caller has to pass 0x40 in the high byte
    // already.
    const auto point = [](int cpu, int loop, int address, int hw, int subType, int input, int family, int protocol,
                          const QString &text, int zone) {
        ZDGenericPoint pt;
        pt.cpu = cpu;
        pt.loop = loop;
        pt.address = address;
        pt.hwType = quint16(hw);
        pt.setSubType(subType, false);
        pt.inputType = input;
        pt.family = family;
        pt.protocol = protocol;
        pt.series = protocol;
        pt.description = text;
        pt.zone = zone;
        return pt;
    };
    // c1 is a copy. Nothing done to it is seen by the plant until updateCPU at the end.
    CPUDevice c1 = *p.cpuSystem.cpu(0);
    c1.setEnabled(true);
    c1.setDescription("Main hall");
    c1.setUPS(true);
    c1.enableRSSIB(7);
    c1.enableNetworkSIB(0xC0A80164, 0xFFFFFF00, 0xC0A80101);
    // The file has no gateway tags, and a SIB read from it has zeros there. Without this line the
    // SIB blocks would be compared with whatever a new one holds.
    c1.setNetworkGW(0, 0, 0);
    // Address first, then baud code; in the file it is the other way round, tag 116 with 3 and
    // then tag 117 with 12.
    c1.setSupervisorModbusRTU(12, 3);
    ZDLoop l1(1, 1, false, ZD_LOOP_ZEFA);
    // Both lists have to be filled before setPoint, which puts a point at the place of its
    // address.
    l1.fillSensors();
    l1.fillModules();
    ZDGenericPoint smoke = point(1, 1, 1, 0x4003, 2, 1, 1, 2, "Lobby smoke", 1);
    // Tag 70, the one sensitivity the file gives for this point. The other two stay at 1.
    smoke.sensNormal = 2;
    l1.setPoint(smoke);
    ZDGenericPoint sounder = point(1, 1, 3, 0x400B, 22, 2, 2, 2, "Sounder hall", 1);
    sounder.cbeFormula = "OR(Z1)";
    l1.setPoint(sounder);
    // The loop goes into the CPU after its points are set, and the CPU into the plant after its
    // loops: l1 and c1 are both local objects.
    c1.setLoop(l1);
    ZDLoop l2(1, 2, false, ZD_LOOP_ADV);
    l2.fillSensors();
    l2.fillModules();
    l2.setPoint(point(1, 2, 5, 20, 2, 1, 1, 1, "Corridor", 3));
    c1.setLoop(l2);
    ZDAnnunciator a;
    a.cpuNumber = 1;
    a.index = 1;
    a.description = "Reception panel";
    // The places 0 and 1 follow the order of the two sections 20 in the file.
    a.setFilter(0, KRAreaAlarmFilter(2));
    a.setFilter(1, KRCPUFailEvent(2));
    c1.annunciators().insert(1, a);
    p.updateCPU(c1);

    CPUDevice c2 = *p.cpuSystem.cpu(1);
    c2.setEnabled(true);
    c2.setDescription("Car park");
    ZDLoop l3(2, 1, false, ZD_LOOP_ADV);
    l3.fillSensors();
    l3.fillModules();
    l3.setPoint(point(2, 1, 2, 20, 2, 1, 1, 1, "Ramp", 3));
    c2.setLoop(l3);
    ZDAnnunciator v;
    v.cpuNumber = 2;
    v.index = 2;
    v.description = "Viewer east";
    // The key and the unit's index have to be the same number, here 2 as in tag 96.
    c2.viewers().insert(2, v);
    p.updateCPU(c2);
}

void TstLegacyPlant::wholePlant()
{
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, wholeBody().bytes()), 0);
    QStringList lines = testutil::plantText(plant).split('\n');
    // The parameters nobody wrote stay as the plant had them.
    QVERIFY(lines.at(1).startsWith("parameters "));
    lines.removeAt(1);
    QStringList expected{
        "type 1 'Two CPUs' relays 1 0 0 0 0 passwords 1234 -1 -1",
    };
    const QString cpus = cpuText(plant, 1) + '\n' + cpuText(plant, 2);
    // Board type, gateway block and filter texts are filled in from the plant or the filter
    // classes, so this comparison does not test the first two. The networks appear as plain
    // numbers: 3232235876 is 0xC0A80164, 192.168.1.100. Loop 2 of CPU 2 is not in the file and
    // shows open1, as the plant had it.
    testutil::compareLines(cpus,
                           QString("CPU 1 on1 ups1 'Main hall' board%1 sib1 rs7 3232235876/4294967040/3232235777 gw%2 libs1\n"
                                   " loop 1 type1 open0\n"
                                   "  S1 hw16387 st2 in1 'Lobby smoke' z1 sens2/1/1 al0 cbe''\n"
                                   "  M3 hw16395 st22 in2 'Sounder hall' z1 sens1/1/1 al0 cbe'OR(Z1)'\n"
                                   " loop 2 type0 open0\n"
                                   "  S5 hw20 st2 in1 'Corridor' z3 sens1/1/1 al0 cbe''\n"
                                   "  annunciator 1 'Reception panel' zone1 type0 {3:%3 1:%4}\n"
                                   "CPU 2 on1 ups0 'Car park' board%5 sib0 rs0 0/0/0 gw%6 libs1\n"
                                   " loop 1 type0 open0\n"
                                   "  S2 hw20 st2 in1 'Ramp' z3 sens1/1/1 al0 cbe''\n"
                                   " loop 2 type0 open1\n"
                                   "  viewer 2 'Viewer east' zone1 type0 {}")
                               .arg(plant.cpuSystem.cpu(0)->boardType())
                               .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(
                                                                       plant.cpuSystem.cpu(0)->sib().gwSupervisorBlock().data()),
                                                                   int(plant.cpuSystem.cpu(0)->sib().gwSupervisorBlock().size()))
                                                            .toHex()))
                               .arg(KRAreaAlarmFilter(2).targetText(), KRCPUFailEvent(2).targetText())
                               .arg(plant.cpuSystem.cpu(1)->boardType())
                               .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(
                                                                       plant.cpuSystem.cpu(1)->sib().gwSupervisorBlock().data()),
                                                                   int(plant.cpuSystem.cpu(1)->sib().gwSupervisorBlock().size()))
                                                            .toHex())));
    QCOMPARE(lines.at(0), expected.at(0));
    QStringList rest;
    for (const QString &l : lines)
        if (l.startsWith("area") || l.startsWith("group") || l.startsWith("repeater 1 "))
            rest << l;
    testutil::compareLines(rest.join('\n'), QString("area 1 'Hall' nd1 pre0 corr0\n"
                                                    "area 2 'Store' nd0 pre0 corr3\n"
                                                    "area 3 'Car park' nd0 pre0 corr0\n"
                                                    "groups %1 direct 10 low 4 high 5\n"
                                                    "group 1 direct1 dc1 'OR(Z1)'\n"
                                                    "group 12 direct0 dc1 'AND(Z1 Z2)'\n"
                                                    "repeater 1 on1 'Gatehouse'")
                                                .arg(plant.groups.count()));
    // The supervisor is Modbus RTU at address 12 with baud code 3.
    Plant direct(nullptr);
    buildDirectly(direct);
    // Covers what the text above took from the plant itself, the gateway block, and the
    // supervisor's settings.
    QCOMPARE(plant.cpuSystem.cpu(0)->sib(), direct.cpuSystem.cpu(0)->sib());
    // The last word on the whole plant: the line of parameters and everything not listed above are
    // compared too.
    testutil::compareLines(testutil::plantText(plant), testutil::plantText(direct));
}

void TstLegacyPlant::wholePlantCompilesAsThePlantBuiltDirectly()
{
    Plant plant(nullptr);
    fresh(plant);
    QCOMPARE(read(plant, wholeBody().bytes()), 0);
    const QByteArray fromFile = imageFile(plant);
    QVERIFY(!fromFile.isEmpty());
    // The first image left its plant in the shared configuration. Setting the model again gives
    // the second the same start, or leftovers of the first could hide a difference.
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
    Plant direct(nullptr);
    buildDirectly(direct);
    const QByteArray built = imageFile(direct);
    // The sizes come first because a failed QVERIFY on the next line would say nothing but "not
    // equal".
    QCOMPARE(fromFile.size(), built.size());
    QVERIFY(fromFile == built);
}

// Each row breaks one thing of a file that is otherwise whole; what the plant holds afterwards is
// named by markers: P parameters, A area 1, G group 1, R repeater 1, C CPU 1.
void TstLegacyPlant::refusals_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("holds");

    // Gives a body in which each of five sections carries one marker, after the row has changed
    // what it wants to break. The edit runs last, so it can add to a section as well as replace
    // it.
    const auto body = [](const std::function<void(Body &)> &edit) {
        Body b;
        b.s2.ts(4, "P");
        b.s12.section(13, Items().t32(90, 0).ts(87, "A"));
        b.s10.section(11, Items().t32(86, 0).ts(84, "OR(Z1)"));
        b.s15.section(16, Items().t32(95, 1).ts(103, "R"));
        b.s5.section(6, Items().t32(40, 1).ts(4, "C"));
        edit(b);
        return b.bytes();
    };
    const QByteArray good = body([](Body &) {});
    QTest::newRow("whole") << good << 0 << "P A G R C";
    // The body is whole. refusals() knows this row by its name and cuts the packed file in half.
    QTest::newRow("cut file") << good << 257 << "";
    QTest::newRow("unknown tags and stray bytes") << body([](Body &b) {
        b.s2.raw(QByteArray::fromHex("0001")).t32(999, 5);
        // The right-hand side is worked out first, so the old items of section 12 end up behind
        // the unknown tag and the stray bytes.
        b.s12 = Items().t32(1000, 1).raw(QByteArray("xyz")).raw(b.s12.bytes());
    }) << 0 << "P A G R C";

    // A wrong CRC skips that section only.
    {
        const QByteArray whole = good;
        const QByteArray areas = legacy::section(12, Items().section(13, Items().t32(90, 0).ts(87, "A")).bytes());
        QByteArray broken = areas;
        broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 1);
        QByteArray b = whole;
        // The broken copy differs from the original in one bit of its CRC, and the length is
        // unchanged. The reader can still step over the section, which is why G, R and C are found
        // behind it.
        b.replace(areas, broken);
        QTest::newRow("wrong section crc") << b << 0 << "P G R C";
    }
    // A text whose count runs past its section: the value is lost and the section ends.
    QTest::newRow("tag past its section") << body([](Body &b) { b.s2.tag(4).i32(0x7FFFFFF0).raw("AB"); })
                                          << 0 << "A G R C";
    // A nested CPU section longer than its parent, or of length 0x7FFFFFFF: skipped.
    QTest::newRow("nested longer than its parent") << body([](Body &b) {
        const QByteArray cpu = Items().t32(40, 1).ts(4, "C").bytes();
        // The CPU claims 40 bytes more than it has, which is more than is left of section 5.
        // Section 5 itself is framed afterwards and passes its test.
        b.s5 = Items().raw(legacy::rawSection(6, cpu, cpu.size() + 40, legacy::crc16(cpu), 6));
    }) << 0 << "P A G R";
    QTest::newRow("nested length 0x7FFFFFFF") << body([](Body &b) {
        const QByteArray cpu = Items().t32(40, 1).ts(4, "C").bytes();
        b.s5 = Items().raw(legacy::rawSection(6, cpu, 0x7FFFFFFF, legacy::crc16(cpu), 6));
    }) << 0 << "P A G R";
    QTest::newRow("loop length 0x7FFFFFFF") << body([](Body &b) {
        // The CPU reader scans on over the loop's items and its end word (id 8 does not end a CPU).
        const QByteArray loop = Items().t32(48, 1).t8(47, 0).bytes();
        // The claimed length is refused for the loop, but the CPU around it is whole and still
        // reaches its own end word, so C is stored.
        b.s5 = Items().section(6, Items().t32(40, 1).ts(4, "C").raw(legacy::rawSection(8, loop, 0x7FFFFFFF, 0, 8)));
    }) << 0 << "P A G R C";
    // Section 2 claims 0x7FFFFFFF bytes: its slice runs to the end of the body and fails the
    // test; nothing after it is found.
    {
        const QByteArray params = legacy::section(2, Items().ts(4, "P").bytes());
        QByteArray b = good;
        // Replaced within the finished body, since Body can only write sections with a right
        // length.
        b.replace(params, legacy::rawSection(2, Items().ts(4, "P").bytes(), 0x7FFFFFFF, 0, 2));
        QTest::newRow("section length 0x7FFFFFFF") << b << 0 << "";
    }
    // Unlike a bad CRC, a wrong end id stops the whole file: P was read and stays, the sections
    // behind are not looked at.
    QTest::newRow("parameters end with id 3") << body([](Body &b) { b.s2.tag(0xFFFF).i8(3); }) << 264 << "P";
    // 265 is for a well-framed sub-section of a kind that does not belong there. What was read
    // before it stays.
    QTest::newRow("area sub-section 14") << body([](Body &b) { b.s12.section(14, Items().t32(90, 1)); })
                                         << 265 << "P A";
    QTest::newRow("area end id 5") << body([](Body &b) { b.s12.tag(0xFFFF).i8(5); }) << 264 << "P A";
    QTest::newRow("group sub-section 13") << body([](Body &b) { b.s10.section(13, Items().t32(86, 1)); })
                                          << 265 << "P A G";
    // A point's sub-point with an index no device has: skipped, the rest of the file read.
    QTest::newRow("sub-point index 0x7FFFFFFF") << body([](Body &b) {
        // Type 202 has four channels. The sub-point is dropped, while its point, loop and CPU are
        // read to the end.
        b.s5 = Items().section(
            6, Items().t32(40, 1).ts(4, "C").section(
                   8, Items().t32(40, 1).t8(47, 0).t32(48, 1).section(
                          9, pointItems(1, 1, 3, 202, 53, 1, 2, 1).section(
                                 14, Items().t32(40, 1).t32(48, 1).t32(49, 3).t32(51, 202).t32(50, 0x7FFFFFFF)))));
    }) << 0 << "P A G R C";
    QTest::newRow("loop end id 9") << body([](Body &b) {
        const QByteArray loop = Items().t32(40, 1).tag(0xFFFF).i8(9).bytes();
        // The 264 comes up from the loop to the CPU, which is then not stored, although its name
        // had been read. Compare the row with the bad loop length, where C stays.
        b.s5 = Items().section(6, Items().t32(40, 1).ts(4, "C").raw(legacy::rawSection(8, loop, loop.size(),
                                                                                     legacy::crc16(loop), 8)));
    }) << 264 << "P A G R";
    QTest::newRow("filter end id 21") << body([](Body &b) {
        const QByteArray filter = Items().t32(98, 1).tag(0xFFFF).i8(21).bytes();
        // The same from four levels down: filter, unit, annunciator list and CPU each pass the 264
        // on.
        b.s5 = Items().section(6, Items().t32(40, 1).ts(4, "C").section(
                                   19, Items().section(18, Items().t32(96, 1).raw(legacy::rawSection(
                                                                   20, filter, filter.size(), legacy::crc16(filter), 20)))));
    }) << 264 << "P A G R";
}

void TstLegacyPlant::refusals()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, holds);
    Plant plant(nullptr);
    fresh(plant);
    AppErrorCode rc;
    if (QByteArray(QTest::currentDataTag()) == "cut file") {
        const QByteArray whole = legacy::file(body);
        // Half a file breaks off in the packed body, so the header reader already fails with 257
        // and readPlant is not called.
        ZDFileMng reader(write(whole.left(whole.size() / 2)), false);
        rc = reader.readHeader();
    } else {
        rc = read(plant, body);
    }
    QCOMPARE(rc, code);
    QStringList markers;
    // Each marker is looked for in the place its section fills, so the list shows how far the
    // reader got and not just what code it returned.
    if (plant.description == "P")
        markers << "P";
    if (plant.areas.area(0)->description == "A")
        markers << "A";
    if (plant.groups.group(0)->cbe() == "OR(Z1)")
        markers << "G";
    // The count is asked first, because a plant into which no section 15 was read may have no
    // repeaters at all.
    if (plant.repeaters.count() > 0 && plant.repeaters.repeater(0)->description == "R")
        markers << "R";
    if (plant.cpuSystem.cpu(0)->description() == "C")
        markers << "C";
    QCOMPARE(markers.join(' '), holds);
}

// The plant file reader, under a preset: one older file.
namespace {

struct CountingFactory {
    // Counts the calls, so a test can tell a file that was refused by its preset from one that got
    // as far as the reader.
    int made = 0;
    void install()
    {
        // The lambda keeps a pointer to this object. The tests therefore take the factory out
        // again, with nullptr, before the object goes out of scope.
        setLegacyPlantReaderFactory([this](const QString &path) {
            ++made;
            return std::make_unique<ZDFileMng>(path, false);
        });
    }
};

// A snapshot of the shared configuration, taken before and after a read to show that the read left
// it alone.
QByteArray imageNow()
{
    std::vector<uint8_t> bytes;
    export_cfg_data(KRConf::instance(), bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

} // namespace

void TstLegacyPlant::presetsNineAndTenRefuseOlderFiles_data()
{
    QTest::addColumn<int>("preset");
    QTest::newRow("9") << 9;
    QTest::newRow("10") << 10;
    QTest::newRow("2") << 2;
    QTest::newRow("7") << 7;
}

void TstLegacyPlant::presetsNineAndTenRefuseOlderFiles()
{
    QFETCH(int, preset);
    Configuration *config = Configuration::instance();
    const int before = config->configNumber();
    // The preset is a setting of the whole program. It is put back before the first check, since a
    // failing check returns at once and later tests would run under the wrong preset.
    config->set_configNumber(preset);
    CountingFactory factory;
    factory.install();
    // Filled on purpose: a refusal has to clear it, and with an empty one at the start that could
    // not be seen.
    CheckedConfig out(QByteArray("untouched"));
    const QByteArray image = imageNow();
    const AppErrorCode rc = Plant::readConfigFile(write(legacy::file(wholeBody().bytes())), true, out);
    config->set_configNumber(before);
    setLegacyPlantReaderFactory(nullptr);
    QCOMPARE(rc, 260);
    // The reader was not even made: the preset alone decides, before anything of the file but its
    // kind matters.
    QCOMPARE(factory.made, 0);
    QVERIFY(out.isEmpty());
    QVERIFY(imageNow() == image);
}

void TstLegacyPlant::presetThreeWithoutAReaderRefuses()
{
    Configuration *config = Configuration::instance();
    const int before = config->configNumber();
    config->set_configNumber(3);
    // Preset 3 would take the file, but nobody has registered a reader. The answer is the same 260
    // as for a preset that does not take it.
    setLegacyPlantReaderFactory(nullptr);
    CheckedConfig out(QByteArray("untouched"));
    const AppErrorCode rc = Plant::readConfigFile(write(legacy::file(wholeBody().bytes())), true, out);
    config->set_configNumber(before);
    QCOMPARE(rc, 260);
    QVERIFY(out.isEmpty());
}

void TstLegacyPlant::presetsThreeToSixReachTheReader_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("code");
    // Three rows for each of the four presets: a good file, a refusal by the plant reader and one
    // by the header reader.
    for (int p = 3; p <= 6; ++p) {
        QTest::newRow(qPrintable(QString("%1 good file").arg(p))) << p << 0;
        QTest::newRow(qPrintable(QString("%1 parameters end with id 3").arg(p))) << p << 264;
        // Every refusal of the header is reported as 257.
        QTest::newRow(qPrintable(QString("%1 header end with id 2").arg(p))) << p << 257;
    }
}

void TstLegacyPlant::presetsThreeToSixReachTheReader()
{
    QFETCH(int, preset);
    QFETCH(int, code);
    Configuration *config = Configuration::instance();
    const int before = config->configNumber();
    config->set_configNumber(preset);
    CountingFactory factory;
    factory.install();
    CheckedConfig config3;
    const QByteArray image = imageNow();
    Body b = wholeBody();
    QByteArray body = b.bytes();
    if (code == 264) {
        // The end word goes to the end of the items already in section 2, and the body is then
        // written anew, with a length and CRC that fit.
        b.s2.tag(0xFFFF).i8(3);
        body = b.bytes();
    } else if (code == 257) {
        const QByteArray header = Items().tag(37).i32(2).i32(7).i32(0).bytes();
        // Body has no member for section 1, so it is exchanged in the finished bytes. The section
        // with the end word is framed by the same writer and passes its CRC.
        body.replace(legacy::section(1, header), legacy::section(1, Items().raw(header).tag(0xFFFF).i8(2).bytes()));
    }
    // Starts at a value that is no model, so that the check below shows it was really set.
    int model = -1;
    // Answers the box in place of a user and keeps what was asked. It has to be there before the
    // read, which would otherwise wait for a click.
    testutil::ScriptedPrompt prompt;
    const AppErrorCode rc = Plant::readConfigFile(write(legacy::file(body)), true, config3, &model);
    // Neither program offers the reading presets 3 and 4: the preset stays as it was.
    const int after = config->configNumber();
    config->set_configNumber(before);
    setLegacyPlantReaderFactory(nullptr);
    QCOMPARE(after, preset);
    // One reader for one file, also when the file is refused later on.
    QCOMPARE(factory.made, 1);
    // A file read and converted whole asks the user to check the import; a refused one does not.
    QCOMPARE(prompt.asked.join('\n'),
             code == 0 ? QStringLiteral("Warning||ZD legacy file loaded.It is recommended to check the import "
                                        "result.||Ok|default Ok")
                       : QString());
    // The program's image is as it was, read or refused.
    QVERIFY(imageNow() == image);
    QCOMPARE(rc, code);
    if (code != 0) {
        QVERIFY(config3.isEmpty());
        return;
    }
    QCOMPARE(model, testutil::kModelQ7);
    // The configuration file holds the plant: loaded and taken over, it reads as the file's plant.
    QCOMPARE(Plant::loadConfig(config3), 0);
    Plant loaded(nullptr);
    QCOMPARE(loaded.copyFrom(), 0);
    // From here on the directly built plant takes the same way, into the configuration and back
    // out. The two texts then differ just where the file's reader differs, not where a
    // configuration holds less than a plant does.
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
    Plant direct(nullptr);
    buildDirectly(direct);
    QVERIFY(direct.copyTo());
    Plant expected(nullptr);
    QCOMPARE(expected.copyFrom(), 0);
    testutil::compareLines(testutil::plantText(loaded), testutil::plantText(expected));
}

void TstLegacyPlant::readingPreset_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("reading");
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 4;
    // 5 and 6 read as 4 and 3, crosswise and not in order. Presets outside this group come back
    // unchanged, as 9 does.
    QTest::newRow("5 reads as 4") << 5 << 4;
    QTest::newRow("6 reads as 3") << 6 << 3;
    QTest::newRow("9") << 9 << 9;
}

void TstLegacyPlant::readingPreset()
{
    QFETCH(int, preset);
    QFETCH(int, reading);
    QCOMPARE(legacyReadingPreset(preset), reading);
}

// The open runs under the busy cursor: the box shows with the normal one, the busy cursor returns
// after it, and the open's own restore leaves no override cursor behind.
void TstLegacyPlant::importBoxShowsTheNormalCursor()
{
    class CursorPrompt : public testutil::ScriptedPrompt
    {
    public:
        // Notes the shape of the cursor at the moment the box would show, -1 if there is no
        // override cursor, and leaves the answer to the scripted prompt.
        int ask(const PromptRequest &request) override
        {
            const QCursor *c = QGuiApplication::overrideCursor();
            cursors << (c ? int(c->shape()) : -1);
            return ScriptedPrompt::ask(request);
        }
        QList<int> cursors;
    };

    Configuration *config = Configuration::instance();
    const int before = config->configNumber();
    config->set_configNumber(3);
    CountingFactory factory;
    factory.install();
    CursorPrompt prompt;
    CheckedConfig out;
    // Stands in for the program, which sets the busy cursor around an open.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const AppErrorCode rc = Plant::readConfigFile(write(legacy::file(wholeBody().bytes())), true, out);
    const QCursor *during = QGuiApplication::overrideCursor();
    // Taken before the restore below: it tells whether the reader has put the busy cursor back
    // after the box.
    const int after = during ? int(during->shape()) : -1;
    QGuiApplication::restoreOverrideCursor();
    // Override cursors are a stack, and one restore takes off one. If the reader had put back one
    // too many, a busy cursor would remain here.
    const bool leftOver = QGuiApplication::overrideCursor() != nullptr;
    config->set_configNumber(before);
    setLegacyPlantReaderFactory(nullptr);
    QCOMPARE(rc, 0);
    // A list with one entry: the box was shown once, and no override cursor was set at the time.
    QCOMPARE(prompt.cursors, QList<int>({-1}));
    QCOMPARE(after, int(Qt::WaitCursor));
    QVERIFY(!leftOver);
}

// The cursor tests need a GUI application, so this is not the guiless main of the framing tests.
QTEST_MAIN(TstLegacyPlant)
#include "tst_legacyplant.moc"
