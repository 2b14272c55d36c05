// Loop interface boards: loops per board, enabling, routing to the loops, aggregates, the board
// byte and device slot written into the image, and the board rebuilt from them.
#include <QtTest>

#include <QTemporaryDir>

#include <functional>

#include "KRData/KRConf.h"
#include "OS/result.h"
#include "csvfile.h"
#include "testutil.h"
#include "zdlib.h"

namespace {

constexpr int PHOT = 2;
constexpr int CON = 21;     // output module
constexpr int MON = 42;     // input module

constexpr uint32_t kKrx = 2;
constexpr uint32_t kDevices = 70;
constexpr uint32_t kNames = 134;
constexpr uint32_t kBrand = 5247;
constexpr int kModelQ7 = 0;     // two loops per board, ZEFA and ADV, brand 0
constexpr int kModelQ5 = 1;     // one loop per board
constexpr int kModelVTJ2 = 6;   // two loops per board, ZEFA and APOLLO, brands 4, 3, 2

PointType detector(int protocol, int hw, int subType = PHOT)
{
    return PointType(protocol, 1, seriesOf(quint16(hw)), hw, subType, 1);
}

PointType module(int protocol, int hw, int subType, int channels = 1)
{
    return PointType(protocol, 2, seriesOf(quint16(hw)), hw, subType, channels);
}

// Types the entry at address of the family of a loop, lets `edit` change it and stores it back.
void put(ZDLoop &loop, int family, int address, const PointType &type,
         const std::function<void(ZDGenericPoint &)> &edit = {})
{
    ZDGenericPoint p = *loop.point(address - 1, family);
    p.setPointType(type);
    if (edit)
        edit(p);
    QVERIFY(loop.setPoint(p));
}

uint32_t boardByteOffset(int cpu, int board)
{
    return 4 + 61 * uint32_t(cpu - 1) + 5 * uint32_t(board - 1);
}

QByteArray blockBytes(uint32_t dataType, uint32_t offset, uint32_t length)
{
    QByteArray out(int(length), '\0');
    KRConf::instance()->get_data(dataType, out.data(), length, offset);
    return out;
}

uint8_t byteOfBoard(int cpu, int board)
{
    return uint8_t(blockBytes(kKrx, boardByteOffset(cpu, board), 1).at(0));
}

void setBytes(uint32_t dataType, uint32_t offset, const QByteArray &bytes)
{
    KRConf *image = KRConf::instance();
    HooksSuspended held(image);
    QCOMPARE(image->set_data(dataType, bytes.constData(), uint32_t(bytes.size()), offset), 0);
}

// The two header bytes of slot s in its device block and in its name block, as hex.
QString headers(int slot)
{
    return QString::fromLatin1(blockBytes(kDevices + uint32_t(slot), 0, 2).toHex(' ') + " / "
                               + blockBytes(kNames + uint32_t(slot), 0, 2).toHex(' '));
}

// A default image of the model with every device slot unassigned, as the plant leaves it before
// the boards write.
void resetImage(int model)
{
    QCOMPARE(KRConf::instance()->init_model(model), 0);
    for (uint32_t s = 0; s < 64; ++s) {
        setBytes(kDevices + s, 0, QByteArray("\xff\xff", 2));
        setBytes(kNames + s, 0, QByteArray("\xff\xff", 2));
    }
}

// One line per valid point; a point with channels lists its channels, not its own settings.
QString pointText(const ZDGenericPoint &p)
{
    QString t = QStringLiteral("%1%2 p%3 s%4 hw%5")
                    .arg(p.family == ZD_FAMILY_SENSOR ? "S" : "M")
                    .arg(p.address)
                    .arg(p.protocol)
                    .arg(p.series)
                    .arg(p.hwType);
    if (!p.channels.empty()) {
        for (const ZDGenericSubPoint &ch : p.channels)
            t += QStringLiteral("\n  ch%1 %2").arg(ch.subIndex()).arg(ch.isValid() ? pointText(ch) : QStringLiteral("-"));
        return t;
    }
    return t + QStringLiteral(" st%1 in%2 '%3' z%4 a%5 f%6 t%7 o%8 sm%9 as%10 sens%11/%12/%13 al%14 fi%15/%16/%17")
                   .arg(p.subType)
                   .arg(p.inputType)
                   .arg(p.description)
                   .arg(p.zone)
                   .arg(int(p.audit))
                   .arg(int(p.flashing))
                   .arg(int(p.tracking))
                   .arg(int(p.omniRadio))
                   .arg(int(p.silenceMod))
                   .arg(int(p.autoSilenceMod))
                   .arg(p.sensNormal)
                   .arg(p.sensLow)
                   .arg(p.sensHigh)
                   .arg(p.alarmLevel)
                   .arg(p.fastInput1)
                   .arg(p.fastInput2)
                   .arg(int(p.fastInputLogic));
}

QString loopText(const ZDLoop &loop)
{
    QStringList lines{QStringLiteral("loop %1.%2 type %3 %4 (%5/%6)")
                          .arg(loop.cpuIndex)
                          .arg(loop.loopIndex)
                          .arg(loop.type)
                          .arg(loop.open ? "open" : "closed")
                          .arg(loop.sensors().size())
                          .arg(loop.modules().size())};
    for (const ZDLoop::PointList *list : {&loop.sensors(), &loop.modules()})
        for (const auto &p : *list)
            if (p->isValid())
                lines << pointText(*p);
    return lines.join('\n');
}

QString boardText(const ZDLib &board)
{
    QStringList loops{QStringLiteral("board %1.%2 %3").arg(board.cpu()).arg(board.index()).arg(board.isEnabled())};
    for (int p = 0; p < board.loopCount(); ++p)
        loops << loopText(*board.loop(p));
    return loops.join('\n');
}

// Devices for a loop by its type: a detector of each series the protocol offers and a
// multi-channel module, with texts and settings that travel through the record.
void populate(ZDLoop &loop)
{
    const int n = loop.loopIndex;
    switch (loop.type) {
    case ZD_LOOP_ADV:
        put(loop, 1, 1, detector(1, 20), [n](ZDGenericPoint &p) {
            p.zone = n;
            p.flashing = true;
            p.description = QStringLiteral("ADV %1 \u00e8").arg(n);
        });
        put(loop, 1, 159, detector(1, 0x4003), [](ZDGenericPoint &p) {
            p.zone = 2000;
            p.omniRadio = true;
            p.description = QStringLiteral("A name of exactly thirty-two ch.");
        });
        put(loop, 2, 3, module(1, 201, CON, 2), [n](ZDGenericPoint &p) {
            p.channels[0].zone = n + 1;
            p.channels[0].description = QStringLiteral("Bell");
            p.channels[1].zone = n + 2;
            p.channels[1].silenceMod = true;
        });
        put(loop, 2, 5, module(1, 182, MON), [](ZDGenericPoint &p) {
            p.fastInput1 = 1;
            p.fastInput2 = 159;
            p.fastInputLogic = true;
        });
        break;
    case ZD_LOOP_ZEFA:
        put(loop, 1, 99, detector(2, 0x4003), [n](ZDGenericPoint &p) {
            p.zone = 10 + n;
            p.tracking = true;
        });
        put(loop, 2, 1, module(2, 0x400F, MON, 4), [n](ZDGenericPoint &p) {
            for (ZDGenericSubPoint &ch : p.channels)
                ch.zone = 20 + n;
            p.channels[3].description = QStringLiteral("Door %1").arg(n);
        });
        put(loop, 2, 99, module(2, 128, CON), [](ZDGenericPoint &p) { p.autoSilenceMod = true; });
        break;
    case ZD_LOOP_APOLLO:
        put(loop, 1, 126, detector(4, 0xB400), [n](ZDGenericPoint &p) {
            p.zone = 30 + n;
            p.description = QStringLiteral("Apollo %1").arg(n);
        });
        put(loop, 2, 159, module(2, 128, CON), [](ZDGenericPoint &p) { p.zone = 5; });
        break;
    default:
        break;
    }
}

// Board `idx` of `cpu`, enabled, its loops given these settings and populated.
ZDLib makeBoard(int cpu, int idx, const QVector<QPair<bool, int>> &loops)
{
    ZDLib board{unsigned(cpu), unsigned(idx)};
    board.setEnabled(true, false);
    for (int p = 0; p < board.loopCount() && p < loops.size(); ++p) {
        ZDLoop loop(cpu, board.loop(p)->loopIndex, loops[p].first, loops[p].second);
        populate(loop);
        board.setLoop(loop);
    }
    return board;
}

// Boards to build: CPU, board number and the open flag and type of each loop.
struct BoardShape {
    int cpu;
    int idx;
    QVector<QPair<bool, int>> loops;
};
using Boards = QVector<BoardShape>;

} // namespace

Q_DECLARE_METATYPE(Boards)

class TstZDLib : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void construction_data();
    void construction();
    void constructionAsserts();
    void setEnabled();
    void routing();
    void setLoopTypeAndOpen();
    void aggregates();
    void copies();

    void boardByte_data();
    void boardByte();
    void roundTrip_data();
    void roundTrip();
    void loopTypesAcrossImage_data();
    void loopTypesAcrossImage();
    void apolloBoardWithoutApolloBrand();
    void allSlotsTaken();
    void channelBeforeItsParent();
    void namesOfAnotherBoard();
    void corruptSlot_data();
    void corruptSlot();
    void exportCSV();
};

void TstZDLib::init()
{
    resetImage(kModelQ7);
}

// ---- the board and its loops ----

void TstZDLib::construction_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("idx");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("loopsAfterEnabling");

    QTest::newRow("board 1, two loops per board") << kModelQ7 << 1 << true << "1 2";
    QTest::newRow("board 2, two loops per board") << kModelQ7 << 2 << false << "3 4";
    QTest::newRow("board 4, two loops per board") << kModelQ7 << 4 << false << "7 8";
    QTest::newRow("board 1, one loop per board") << kModelQ5 << 1 << true << "1";
}

void TstZDLib::construction()
{
    QFETCH(int, model);
    QFETCH(int, idx);
    QFETCH(bool, enabled);
    QFETCH(QString, loopsAfterEnabling);
    resetImage(model);

    ZDLib board(3, unsigned(idx));
    QCOMPARE(board.isEnabled(), enabled);
    QCOMPARE(board.cpu(), 3);
    QCOMPARE(board.index(), idx);
    QCOMPARE(board.loopCount() > 0, enabled);
    board.setEnabled(true, true);
    QStringList numbers;
    for (int p = 0; p < board.loopCount(); ++p) {
        const ZDLoop *l = board.loop(p);
        QCOMPARE(l->cpuIndex, 3);
        numbers << QString::number(l->loopIndex);
    }
    QCOMPARE(numbers.join(' '), loopsAfterEnabling);
    QVERIFY(!board.loop(-1));
    QVERIFY(!board.loop(board.loopCount()));
}

// A board numbered from 0, or of CPU 0, is a caller's fault that Q_ASSERT stops; a build without
// assertions (QT_NO_DEBUG, any build type but Debug) lets it pass unchecked.
void TstZDLib::constructionAsserts()
{
#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
    QSKIP("needs Q_ASSERT, which this build compiles out (QT_NO_DEBUG)");
#endif
    // The child stops at the assertion without a test log of its own.
    auto quietly = [](unsigned cpu, unsigned idx) {
        return [cpu, idx] {
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
                if (type == QtFatalMsg)
                    std::abort();
            });
            ZDLib board(cpu, idx);
        };
    };
    QVERIFY(testutil::diesInChild(quietly(1, 0)));
    QVERIFY(testutil::diesInChild(quietly(0, 1)));
    QVERIFY(!testutil::diesInChild(quietly(64, 4)));
}

void TstZDLib::setEnabled()
{
    ZDLib board(1, 1);
    put(*board.loop(1), 1, 4, detector(1, 20));
    QCOMPARE(board.countPoints(7, 3, 3), 1);

    board.setEnabled(true, true);   // already enabled: not even the reset
    QCOMPARE(board.countPoints(7, 3, 3), 1);
    board.setEnabled(false, false);   // disabled, devices kept
    QVERIFY(!board.isEnabled());
    QCOMPARE(board.countPoints(7, 3, 3), 1);
    board.setEnabled(true, false);
    QCOMPARE(board.countPoints(7, 3, 3), 1);
    board.setEnabled(false, true);   // disabled with a reset: loops kept, devices gone
    QCOMPARE(board.loopCount(), 2);
    QCOMPARE(board.countPoints(7, 3, 3), 0);
    QCOMPARE(board.loop(1)->sensors().size(), size_t(159));

    put(*board.loop(0), 2, 1, module(1, 128, CON));
    board.setEnabled(true, false);
    board.disable();
    QVERIFY(!board.isEnabled());
    QCOMPARE(board.countPoints(7, 3, 3), 0);
    QCOMPARE(board.loopCount(), 2);

    // A board enabled for the first time gets its loops, not a reset.
    ZDLib second(1, 2);
    second.setEnabled(true, true);
    QCOMPARE(second.loopCount(), 2);
}

void TstZDLib::routing()
{
    ZDLib board(2, 2);
    board.setEnabled(true, false);

    // Loop number 3 (0-based) of the CPU is this board's second loop.
    QCOMPARE(board.point(3, 0, 1), board.loop(1)->point(0, 1));
    QCOMPARE(board.point(2, 158, 2), board.loop(0)->point(158, 2));
    QVERIFY(!board.point(3, 159, 1));
    QVERIFY(!board.point(-1, 0, 1));

    ZDGenericPoint p = *board.loop(1)->point(6, 1);
    p.setPointType(detector(1, 20));
    board.setPoint(&p);
    QVERIFY(board.loop(1)->point(6, 1)->isValid());
    board.setPoint(nullptr);

    ZDGenericPoint foreign = p;   // another CPU, another board
    foreign.address = 8;
    foreign.cpu = 3;
    board.setPoint(&foreign);
    foreign.cpu = 2;
    foreign.loop = 1;
    board.setPoint(&foreign);
    board.replacePoint(foreign);
    QCOMPARE(board.countPoints(7, 3, 3), 1);

    // replacePoint goes by family: a detector's data into the module list.
    ZDGenericPoint asModule = p;
    asModule.family = ZD_FAMILY_MODULE;
    asModule.address = 2;
    board.replacePoint(asModule);
    QCOMPARE(board.loop(1)->point(1, 2)->hwType, quint16(20));
    QCOMPARE(board.countLoopPoints(1, 7, 2, 3), 1);
    QCOMPARE(board.countLoopPoints(2, 7, 2, 3), 0);

    // setLoop takes a loop of this CPU and board only.
    board.setLoop(ZDLoop(2, 3, true, ZD_LOOP_ZEFA));
    QCOMPARE(board.loop(0)->type, int(ZD_LOOP_ZEFA));
    board.setLoop(ZDLoop(2, 1, true, ZD_LOOP_ZEFA));
    board.setLoop(ZDLoop(1, 4, true, ZD_LOOP_ZEFA));
    QCOMPARE(board.loop(1)->type, int(ZD_LOOP_ADV));
}

void TstZDLib::setLoopTypeAndOpen()
{
    ZDLib board(1, 1);
    put(*board.loop(0), 1, 1, detector(1, 20));
    QVERIFY(!board.isLoopEmpty(0));
    QVERIFY(!board.isLoopEmpty(2));

    QVERIFY(!board.setLoopType(0, 7));
    QVERIFY(!board.isLoopEmpty(0));
    QVERIFY(!board.setLoopType(0, ZD_LOOP_ADV));   // the present type
    QVERIFY(!board.isLoopEmpty(0));
    QVERIFY(board.setLoopType(0, ZD_LOOP_APOLLO));
    QVERIFY(board.isLoopEmpty(0));
    QCOMPARE(board.loop(0)->sensors().size(), size_t(126));
    QVERIFY(!board.setLoopType(2, ZD_LOOP_ZEFA));

    QVERIFY(board.setLoopOpen(1, true));
    QVERIFY(board.loop(1)->open);
    QVERIFY(!board.setLoopOpen(-1, true));
    QVERIFY(!board.setLoopOpen(2, true));
}

void TstZDLib::aggregates()
{
    ZDLib board(1, 1);
    QVERIFY(board.areAreasAssigned());
    QVERIFY(!board.hasCBEErrors());
    QVERIFY(!board.hasInvalidTorvaInputs());

    // Only the first loop has a CBE error, only the second an unassigned zone and a TORVA input
    // module without its detector.
    board.loop(0)->point(4, 1)->cbeStatusCode = 520;
    put(*board.loop(1), 1, 2, detector(1, 20));
    put(*board.loop(1), 2, 3, module(1, 180, MON));
    QVERIFY(board.hasCBEErrors());
    QVERIFY(!board.areAreasAssigned());
    QVERIFY(board.hasInvalidTorvaInputs());

    board.setEnabled(false, false);
    QVERIFY(!board.hasCBEErrors());
    QVERIFY(board.areAreasAssigned());
    QVERIFY(!board.hasInvalidTorvaInputs());
    QCOMPARE(board.countPoints(7, 3, 3), 2);   // counted enabled or not

    const ZDLib empty(1, 2);
    QVERIFY(empty.areAreasAssigned());
    QVERIFY(!empty.hasInvalidTorvaInputs());
    QCOMPARE(empty.countPoints(7, 3, 3), 0);
}

void TstZDLib::copies()
{
    ZDLib board(1, 1);
    ZDLib copy(board);
    put(*copy.loop(0), 1, 1, detector(1, 20));
    QCOMPARE(board.countPoints(7, 3, 3), 0);
    board = copy;
    QCOMPARE(board.countPoints(7, 3, 3), 1);
    QVERIFY(board.loop(0) != copy.loop(0));
    QVERIFY(board.loop(0)->point(0, 1) != copy.loop(0)->point(0, 1));
}

// ---- the board byte ----

void TstZDLib::boardByte_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("open0");
    QTest::addColumn<int>("type0");
    QTest::addColumn<bool>("open1");
    QTest::addColumn<int>("type1");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("expected");

    // bit 0 enabled, bits 1 and 2 closed loops, bits 3-4 and 5-6 protocol codes, bit 7 kept
    QTest::newRow("closed ZEFA, open ADV") << true << false << 1 << true << 0 << 0x00 << 0x0B;
    QTest::newRow("open ADV, closed ZEFA, bit 7 kept") << true << true << 0 << false << 1 << 0xFF << 0xA5;
    QTest::newRow("APOLLO first makes both APOLLO") << true << false << 2 << true << 1 << 0x00 << 0x53;
    QTest::newRow("APOLLO first over ADV") << true << true << 2 << true << 0 << 0x00 << 0x51;
    QTest::newRow("APOLLO second writes ZEFA") << true << true << 1 << false << 2 << 0x00 << 0x2D;
    QTest::newRow("undefined first writes ZEFA") << true << false << 0xFFFF << true << 0 << 0x00 << 0x0B;
    QTest::newRow("disabled") << false << false << 0 << false << 0 << 0x01 << 0x06;
}

void TstZDLib::boardByte()
{
    QFETCH(bool, enabled);
    QFETCH(bool, open0);
    QFETCH(int, type0);
    QFETCH(bool, open1);
    QFETCH(int, type1);
    QFETCH(int, before);
    QFETCH(int, expected);

    ZDLib board(5, 3);
    board.setEnabled(true, false);
    board.setLoop(ZDLoop(5, 5, open0, type0));
    board.setLoop(ZDLoop(5, 6, open1, type1));
    board.setEnabled(enabled, false);
    setBytes(kKrx, boardByteOffset(5, 3), QByteArray(1, char(before)));
    QCOMPARE(board.writeConf(), int(LIB_OK));
    QCOMPARE(int(byteOfBoard(5, 3)), expected);
    QCOMPARE(headers(0), QString::fromLatin1(enabled ? "04 02 / 04 02" : "ff ff / ff ff"));
}

// ---- board -> image -> board ----

void TstZDLib::roundTrip_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<Boards>("boards");
    QTest::addColumn<QStringList>("boardBytes");   // per board, hex
    QTest::addColumn<QStringList>("slotHeaders");  // per board, in slot order

    const bool open = true;
    const bool closed = false;
    QTest::newRow("one board") << kModelQ7 << Boards{{1, 1, {{closed, ZD_LOOP_ZEFA}, {open, ZD_LOOP_ADV}}}}
                               << QStringList{"0b"} << QStringList{"00 00 / 00 00"};
    QTest::newRow("four boards behind one of another CPU")
        << kModelQ7
        << Boards{{1, 1, {{open, ZD_LOOP_ADV}, {open, ZD_LOOP_ADV}}},
                  {2, 1, {{closed, ZD_LOOP_ZEFA}, {closed, ZD_LOOP_ZEFA}}},
                  {2, 2, {{open, ZD_LOOP_ADV}, {closed, ZD_LOOP_ZEFA}}},
                  {2, 3, {{closed, ZD_LOOP_ADV}, {open, ZD_LOOP_ADV}}},
                  {2, 4, {{open, ZD_LOOP_ZEFA}, {open, ZD_LOOP_ADV}}}}
        << QStringList{"01", "2f", "25", "03", "09"}
        << QStringList{"00 00 / 00 00", "01 00 / 01 00", "01 01 / 01 01", "01 02 / 01 02", "01 03 / 01 03"};
    QTest::newRow("two boards on CPU 1, one on CPU 2")
        << kModelQ7
        << Boards{{1, 1, {{open, ZD_LOOP_ADV}, {open, ZD_LOOP_ZEFA}}},
                  {1, 2, {{closed, ZD_LOOP_ZEFA}, {open, ZD_LOOP_ADV}}},
                  {2, 1, {{closed, ZD_LOOP_ADV}, {closed, ZD_LOOP_ADV}}}}
        << QStringList{"21", "0b", "07"} << QStringList{"00 00 / 00 00", "00 01 / 00 01", "01 00 / 01 00"};
    QTest::newRow("one loop per board") << kModelQ5 << Boards{{1, 1, {{closed, ZD_LOOP_ZEFA}}}}
                                        << QStringList{"0b"} << QStringList{"00 00 / 00 00"};
    QTest::newRow("APOLLO brand") << kModelVTJ2 << Boards{{3, 1, {{closed, ZD_LOOP_APOLLO}, {open, ZD_LOOP_APOLLO}}}}
                                  << QStringList{"53"} << QStringList{"02 00 / 02 00"};
}

void TstZDLib::roundTrip()
{
    QFETCH(int, model);
    QFETCH(Boards, boards);
    QFETCH(QStringList, boardBytes);
    QFETCH(QStringList, slotHeaders);
    resetImage(model);
    if (model == kModelVTJ2)
        setBytes(kKrx, kBrand, QByteArray(1, char(4)));

    QVector<ZDLib> written;
    for (const BoardShape &board : boards) {
        written << makeBoard(board.cpu, board.idx, board.loops);
        QCOMPARE(written.last().writeConf(), int(LIB_OK));
    }
    for (int i = 0; i < written.size(); ++i) {
        const ZDLib &b = written[i];
        QCOMPARE(QByteArray(1, char(byteOfBoard(b.cpu(), b.index()))).toHex(), boardBytes[i].toLatin1());
        QCOMPARE(headers(i), slotHeaders[i]);
    }
    QCOMPARE(headers(written.size()), QStringLiteral("ff ff / ff ff"));

    for (int i = 0; i < written.size(); ++i) {
        const ZDLib &b = written[i];
        const ZDLib read(b.cpu() - 1, b.index() - 1, i);
        QCOMPARE(boardText(read), boardText(b));
    }
}

// What the board byte gives back as loop types: brand 4 makes every loop APOLLO; otherwise the
// protocol codes are read as written (an undefined loop and an APOLLO loop behind another type
// were written as ZEFA).
void TstZDLib::loopTypesAcrossImage_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("brand");
    QTest::addColumn<int>("type0");
    QTest::addColumn<int>("type1");
    QTest::addColumn<int>("codes");   // bits 3 to 6 of the board byte
    QTest::addColumn<int>("read0");
    QTest::addColumn<int>("read1");

    QTest::newRow("ZEFA, ADV") << kModelQ7 << 0 << 1 << 0 << 0x08 << 1 << 0;
    QTest::newRow("undefined, ADV") << kModelQ7 << 0 << 0xFFFF << 0 << 0x08 << 1 << 0;
    QTest::newRow("APOLLO, ZEFA, brand 3") << kModelVTJ2 << 3 << 2 << 1 << 0x50 << 2 << 2;
    QTest::newRow("ZEFA, APOLLO, brand 3") << kModelVTJ2 << 3 << 1 << 2 << 0x28 << 1 << 1;
    QTest::newRow("ZEFA, APOLLO, brand 4") << kModelVTJ2 << 4 << 1 << 2 << 0x28 << 2 << 2;
    QTest::newRow("APOLLO, APOLLO, brand 4") << kModelVTJ2 << 4 << 2 << 2 << 0x50 << 2 << 2;
    QTest::newRow("ZEFA, ZEFA, brand 4") << kModelVTJ2 << 4 << 1 << 1 << 0x28 << 2 << 2;
}

void TstZDLib::loopTypesAcrossImage()
{
    QFETCH(int, model);
    QFETCH(int, brand);
    QFETCH(int, type0);
    QFETCH(int, type1);
    QFETCH(int, codes);
    QFETCH(int, read0);
    QFETCH(int, read1);
    resetImage(model);
    setBytes(kKrx, kBrand, QByteArray(1, char(brand)));

    ZDLib board(1, 1);
    board.setLoop(ZDLoop(1, 1, false, type0));
    board.setLoop(ZDLoop(1, 2, false, type1));
    QCOMPARE(board.writeConf(), int(LIB_OK));
    QCOMPARE(byteOfBoard(1, 1) & 0x78, codes);

    const ZDLib read(0, 0, 0);
    QCOMPARE(read.loop(0)->type, read0);
    QCOMPARE(read.loop(1)->type, read1);
    QVERIFY(!read.loop(0)->open);
    QVERIFY(!read.loop(1)->open);
}

// An APOLLO board keeps its APOLLO loop and its devices without the APOLLO brand; the ZEFA loop
// behind it comes back APOLLO with its devices.
void TstZDLib::apolloBoardWithoutApolloBrand()
{
    resetImage(kModelVTJ2);
    setBytes(kKrx, kBrand, QByteArray(1, char(3)));
    using L = QVector<QPair<bool, int>>;
    const ZDLib board = makeBoard(1, 1, L{{false, ZD_LOOP_APOLLO}, {true, ZD_LOOP_ZEFA}});
    QCOMPARE(board.writeConf(), int(LIB_OK));

    const ZDLib read(0, 0, 0);
    QCOMPARE(loopText(*read.loop(0)), loopText(*board.loop(0)));
    QCOMPARE(read.loop(1)->type, int(ZD_LOOP_APOLLO));
    QString zefa = loopText(*board.loop(1));
    zefa.replace(QLatin1String("type 1 open (99/99)"), QLatin1String("type 2 open (126/159)"));
    QCOMPARE(loopText(*read.loop(1)), zefa);
}

// ---- the device slot ----

namespace {

// Every device block and name block, headers and records.
QByteArray allSlots()
{
    QByteArray out;
    for (uint32_t s = 0; s < 64; ++s)
        out += blockBytes(kDevices + s, 0, 2 + 43 * 700) + blockBytes(kNames + s, 0, 2 + 32 * 700);
    return out;
}

} // namespace

void TstZDLib::allSlotsTaken()
{
    for (uint32_t s = 0; s < 64; ++s)
        setBytes(kDevices + s, 0, QByteArray::fromHex(s == 5 ? "0300" : "3f03"));
    const QByteArray before = allSlots();

    ZDLib board(1, 1);
    put(*board.loop(0), 1, 1, detector(1, 20));
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression("^ZDLib::writeConf: every device slot is taken, CPU 1 board 1"));
    QCOMPARE(board.writeConf(), int(LIB_ERR_FULL));
    QVERIFY(allSlots() == before);
    QCOMPARE(byteOfBoard(1, 1) & 0x01, 0x01);   // the board byte is written all the same
}

// A channel record that comes before the records of its module's other channels.
void TstZDLib::channelBeforeItsParent()
{
    setBytes(kKrx, boardByteOffset(1, 1), QByteArray::fromHex("0b"));   // ZEFA, ADV
    setBytes(kDevices, 0, QByteArray::fromHex("0000"));
    setBytes(kNames, 0, QByteArray::fromHex("0000"));
    // address 5, module, side 0; hardware type 0x400F; MON with mode 1; zone 3; channel 3
    setBytes(kDevices, 2, QByteArray::fromHex("04800f406a030000020000"));
    setBytes(kNames, 2, QByteArray("Pump"));

    const ZDLib read(0, 0, 0);
    const ZDGenericPoint *m = read.loop(0)->point(4, 2);
    QCOMPARE(pointText(*m), QStringLiteral("M5 p2 s2 hw16399\n"
                                           "  ch1 -\n"
                                           "  ch2 -\n"
                                           "  ch3 M5 p2 s2 hw16399 st42 in1 'Pump' z3 a1 f0 t0 o0 sm0 as0 "
                                           "sens1/1/1 al0 fi0/0/0\n"
                                           "  ch4 -"));
    QCOMPARE(m->channels.size(), size_t(4));
    // The channels without a record are unassigned: no input type, not counted.
    QCOMPARE(m->channels[1].inputType, 0);
    QCOMPARE(read.countPoints(7, 3, 3), 1);
}

// Names are taken only from a name block labelled with this board.
void TstZDLib::namesOfAnotherBoard()
{
    setBytes(kDevices, 0, QByteArray::fromHex("0000"));
    setBytes(kNames, 0, QByteArray::fromHex("0001"));
    setBytes(kDevices, 2, QByteArray::fromHex("0000140002010001010101"));   // detector 1, zone 1
    setBytes(kNames, 2, QByteArray("Hall"));
    const ZDLib read(0, 0, 0);
    QCOMPARE(read.loop(0)->point(0, 1)->hwType, quint16(20));
    QCOMPARE(read.loop(0)->point(0, 1)->description, QString());
}

void TstZDLib::corruptSlot_data()
{
    QTest::addColumn<int>("brand");
    QTest::addColumn<quint32>("seed");

    QTest::newRow("brand 0") << 0 << 1u;
    QTest::newRow("brand 4") << 4 << 2u;
    QTest::newRow("brand 0, other bytes") << 0 << 3u;
}

// Any bytes in the board byte, the records and the names give a board that writes itself back.
void TstZDLib::corruptSlot()
{
    QFETCH(int, brand);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    auto noise = [&random](int n) {
        QByteArray out(n, '\0');
        for (char &c : out)
            c = char(random.bounded(256));
        return out;
    };
    setBytes(kKrx, kBrand, QByteArray(1, char(brand)));
    setBytes(kKrx, boardByteOffset(1, 1), noise(1));
    setBytes(kDevices, 0, QByteArray::fromHex("0000") + noise(43 * 700));
    setBytes(kNames, 0, QByteArray::fromHex("0000") + noise(32 * 700));

    const ZDLib read(0, 0, 0);
    QCOMPARE(read.loopCount(), 2);
    for (int p = 0; p < 2; ++p) {
        const ZDLoop &l = *read.loop(p);
        QCOMPARE(int(l.sensors().size()), ZDLoop::sensorCapacity(l.type));
        QCOMPARE(int(l.modules().size()), ZDLoop::moduleCapacity(l.type));
    }
    resetImage(kModelQ7);
    const int rc = read.writeConf();
    QVERIFY(rc == LIB_OK || rc == LIB_ERR_FULL);
}

void TstZDLib::exportCSV()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CsvFrame frame;
    ZDLib board(2, 2);
    QVERIFY(board.exportCSV(dir.path(), frame));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    board.setEnabled(true, false);
    QVERIFY(board.exportCSV(dir.path(), frame));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Loop_ 2_ 3.csv", "Loop_ 2_ 4.csv"}));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CSV: cannot open"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CSV: cannot open"));
    QVERIFY(!board.exportCSV(dir.filePath(QStringLiteral("missing")), frame));
}

QTEST_GUILESS_MAIN(TstZDLib)
#include "tst_zdlib.moc"
