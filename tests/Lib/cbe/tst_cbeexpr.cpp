/*
 * Checks the conversion in both directions between expression text, such as AND(G1 G2), and a
 * 32-byte stored form made of packed nibbles. initTestCase builds four panel images that differ in
 * direct-group count, model and brand. A table row picks an image by id, and parse() passes it
 * with the text and the owner to CBEExpr_Parse, which replaces the text in the buffer by the
 * stored form. CBEExpr_ToText works in place the other way, and the round trips tie both
 * directions together. Further tests pin down the buffer limits, the owner bytes and the
 * dependence of a result on the image it is compiled against.
 */
#include <QtTest>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "cbe/cbeexpr.h"
#include "cbefixture.h"

using KRData::PointRef;

namespace {

// Images the rows run against.
enum ImageId {
    IMG_DEFAULT = 0,    // model 0, brand 0 (32 tones, 3 levels), 300 direct groups
    // With 5 direct groups, G5 is the last direct group and G6 the first reverse one, so short
    // group numbers reach both sides of the border.
    IMG_FEW_DIRECT = 1, // model 0, 5 direct groups
    // 2000 lies above the highest group number, 1600. The XGRP(G1601) row can therefore only be
    // refused by the fixed limit and not by the direct-group count.
    IMG_MANY_DIRECT = 2,// model 0, 2000 direct groups
    IMG_APOLLO = 3,     // model 5 with brand 4 (14 tones, 6 levels), 300 direct groups
};

// A device record: address, flags (bit 7 module, bit 6 side), type byte (bits 6-7 mode), byte 8.
QByteArray record(uint8_t address, uint8_t flags, uint8_t typeByte, uint8_t b8 = 0)
{
    // All 43 bytes start as zero, so a field that is not set below reads as 0.
    QByteArray r(43, '\0');
    r[0] = char(address);
    r[1] = char(flags);
    r[4] = char(typeByte);
    // Byte 8 depends on the mode. In modes 0, 2 and 3 it is the zero-based sub-address: address 19
    // with byte 8 = 2 is M20.3. In mode 1 it is added to the address to give one device number: 9
    // + 3 = index 12, written M13 without a sub-address.
    r[8] = char(b8);
    r[11] = char(0xF0);
    return r;
}

constexpr uint8_t DET = 0x00, MOD = 0x80, SIDE1 = 0x40;
constexpr uint8_t MODE1 = 0x40, MODE2 = 0x80, MODE3 = 0xC0;
constexpr uint8_t PHOT = 2, APND = 13, MON = 42, NCMN = 43, NONA = 44; // PHOT detector, APND output, others input

// The devices of the tests. CPU 1 (index 0) LIB 0 is block 70: line 1 is side 0, line 2 side 1.
// CPU 2 LIB 2 is block 71: its side 0 is line 5.
QByteArray board0()
{
    // A board is a two-byte header, CPU index and LIB index, followed by records of 43 bytes
    // without gaps. A record of another length would shift the ones after it.
    QByteArray b;
    b += char(0);                                     // CPU 0
    b += char(0);                                     // LIB 0
    b += record(0, DET, PHOT);                        // C1L1S1
    b += record(2, DET, MODE1 | PHOT);                // C1L1S3, protocol mode 1
    b += record(0, MOD, MON, 0);                      // C1L1M1.1 input
    b += record(1, MOD, APND, 0);                     // C1L1M2.1 output
    b += record(9, MOD, MODE1 | NCMN, 3);             // mode 1: device number 12, C1L1M13
    b += record(19, MOD, MODE2 | APND, 2);            // mode 2 output, C1L1M20.3
    b += record(29, MOD, MODE3 | NONA, 0);            // mode 3 input, C1L1M30.1
    b += record(4, SIDE1 | DET, PHOT);                // C1L2S5
    b += record(3, MOD, APND, 1);                     // C1L1M4.2 output
    return b;
}

QByteArray board1()
{
    QByteArray b;
    b += char(1); // CPU 1
    // The zero-based line is LIB * 2 + side. LIB 2 on side 0 gives 4, hence L5 in the texts, which
    // needs the third line bit of the owner bytes and the stored reference.
    b += char(2); // LIB 2
    b += record(99, DET, PHOT); // C2L5S100
    return b;
}

// Returns null when the model cannot be set up; initTestCase turns that into a failure before any
// row runs.
std::unique_ptr<KRConf> build_image(ImageId id)
{
    const int model = id == IMG_APOLLO ? 5 : 0;
    auto conf = std::make_unique<KRConf>(model);
    if (conf->init_model(model) != 0)
        return nullptr;
    if (id == IMG_APOLLO) {
        const uint8_t brand = 4;
        conf->set_data(2, &brand, 1, 5247);
    }
    const uint16_t dc = id == IMG_FEW_DIRECT ? 5 : id == IMG_MANY_DIRECT ? 2000 : 300;
    // The count is stored low byte first: 300 = 0x012C becomes 2C 01. initTestCase reads the two
    // bytes back in the same order.
    const uint8_t dcBytes[2] = {uint8_t(dc & 0xFF), uint8_t(dc >> 8)};
    conf->set_data(2, dcBytes, 2, 5206);
    // Device blocks last: a change of the panel-wide record may clear lines.
    const QByteArray b0 = board0(), b1 = board1();
    conf->set_data(70, b0.constData(), uint32_t(b0.size()), 0);
    conf->set_data(71, b1.constData(), uint32_t(b1.size()), 0);
    return conf;
}

QByteArray owner_bytes(const PointRef &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.b), 3);
}

// Takes the zero-based index while texts use one-based numbers, so group_owner(4) is the owner G5.
// The third byte is only there because parse() copies three bytes for any kind of owner.
QByteArray group_owner(uint16_t index)
{
    QByteArray o(3, '\0');
    o[0] = char(index & 0xFF);
    o[1] = char(index >> 8);
    return o;
}

// Zero-based coordinates.
QByteArray module_owner(uint8_t cpu, uint8_t line, uint8_t address, uint8_t sub)
{
    // PointRef::make takes the sub-address before the address, the reverse of this helper and of
    // find_device. Both are uint8_t, so swapping them would compile without a warning.
    return owner_bytes(PointRef::make(cpu, line, 1, sub, address));
}

QByteArray detector_owner(uint8_t cpu, uint8_t line, uint8_t address)
{
    return owner_bytes(PointRef::make(cpu, line, 0, 0, address));
}

// An owner module that no row names: C1L1M51.1.
const QByteArray kModuleOwner = module_owner(0, 0, 50, 0);
// This is C1L1S1 itself. Unlike a module, a detector owner may be named in its own text: the
// detectors row of the round trips begins with C1L1S1 and compiles for this owner.
const QByteArray kDetectorOwner = detector_owner(0, 0, 0);

// The stored form: the significant bytes followed by zeros.
QByteArray stored(const char *hex)
{
    // fromHex skips the blanks, so rows can space the bytes freely. The digits read as a nibble
    // stream: A3 91 00 92 00 A1 F0 is A3 for AND(, 9 100 for G1, 9 200 for G2, A1 for the closing
    // parenthesis, F for the end and a 0 to fill the byte. Rows must hold at most 32 bytes for the
    // padding to work.
    QByteArray b = QByteArray::fromHex(hex);
    b.append(QByteArray(32 - b.size(), '\0'));
    return b;
}

void add_owner_columns()
{
    // These five columns come first in the tables that use them, and the row lambdas stream their
    // values in the same order. A column added here has to be added to the lambdas of compiles,
    // refuses and roundTrip too.
    QTest::addColumn<int>("image");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<QByteArray>("owner");
    QTest::addColumn<bool>("direct");
}

} // namespace

// Qt Test pairs a slot with the table slot of the same name plus _data, so the two have to be
// renamed together.
class TstCbeExpr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compiles_data();
    void compiles();
    void refuses_data();
    void refuses();
    void toText_data();
    void toText();
    void toTextFails_data();
    void toTextFails();
    void roundTrip_data();
    void roundTrip();
    void boundedBuffers();
    void sameTextFollowsImageChanges();
    void groupOwnerBytes_data();
    void groupOwnerBytes();
    void pointOwnerBytes_data();
    void pointOwnerBytes();

private:
    // at() throws for an id that initTestCase did not build, instead of quietly adding a null
    // image as operator[] would.
    KRConf *image(int id) { return m_images.at(id).get(); }
    // Parses `text` into a buffer of at least 32 bytes; the buffer is returned in `buf`.
    int16_t parse(int image, const QByteArray &text, int ownerKind, const QByteArray &owner, bool direct,
                  CBEExpr &e, QByteArray &buf);

    // Owns the images for the whole run; a CBEExpr gets only the bare pointer. The tests share
    // them, so one that altered an image would change the outcome of rows that run later.
    std::map<int, std::unique_ptr<KRConf>> m_images;
};

// Qt Test runs this slot before the others and skips the rest when it fails, so a wrongly built
// image shows up here and not as hundreds of failing rows.
void TstCbeExpr::initTestCase()
{
    // A new ImageId has to be added to this list as well before rows can use it.
    for (ImageId id : {IMG_DEFAULT, IMG_FEW_DIRECT, IMG_MANY_DIRECT, IMG_APOLLO}) {
        m_images[id] = build_image(id);
        QVERIFY(m_images[id]);
    }
    // The images hold what the rows assume.
    uint8_t brand = 0;
    QCOMPARE(image(IMG_APOLLO)->get_data(2, &brand, 1, 5247), 0);
    QCOMPARE(brand, uint8_t(4));
    uint8_t dc[2] = {};
    QCOMPARE(image(IMG_FEW_DIRECT)->get_data(2, dc, 2, 5206), 0);
    QCOMPARE(dc[0] | dc[1] << 8, 5);
    KRData::DeviceProgRec rec;
    // Looks up one device of each board, in different images: C2L5S100 from block 71, then
    // C1L1M20.3 from block 70. The arguments are CPU, line, kind, address and sub-address, all
    // zero-based.
    QCOMPARE(image(IMG_DEFAULT)->find_device(&rec, 1, 4, 0, 99, 0), 0);
    QCOMPARE(image(IMG_APOLLO)->find_device(&rec, 0, 0, 1, 19, 2), 0);
}

int16_t TstCbeExpr::parse(int img, const QByteArray &text, int ownerKind, const QByteArray &owner, bool direct,
                          CBEExpr &e, QByteArray &buf)
{
    // Works on a copy because CBEExpr_Parse writes its result over the text. The row's own text
    // stays intact for later comparison.
    buf = text;
    buf.append('\0');
    // The stored form takes 32 bytes however short the text is. (Z1) with its NUL has only 5, so
    // 27 zeros are added; a text of 31 characters or more needs no padding.
    if (buf.size() < 32)
        buf.append(QByteArray(32 - buf.size(), '\0'));
    // The expression keeps a raw pointer into buf, so buf must be resized only after the call.
    // This is why the caller supplies it and reads the result there.
    e.text = buf.data();
    e.textSize = size_t(buf.size());
    e.ownerKind = uint8_t(ownerKind);
    // Copies exactly three bytes, so an owner column must hold at least three.
    std::memcpy(e.owner, owner.constData(), 3);
    e.direct = direct ? 1 : 0;
    e.conf = image(img);
    return CBEExpr_Parse(&e);
}

// ---- text -> stored form ----

void TstCbeExpr::compiles_data()
{
    add_owner_columns();
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("result");

    const int M = CBE_OWNER_MODULE, D = CBE_OWNER_DETECTOR, G = CBE_OWNER_GROUP;
    // The result column is the number of bytes in use, counting the end nibble and its filler,
    // without the zeros that stored() appends.
    auto row = [&](const char *name, int img, const char *text, int kind, const QByteArray &owner, bool direct,
                   const char *hex, int result) {
        QTest::newRow(name) << img << QByteArray(text) << kind << owner << direct << stored(hex) << result;
    };

    row("empty", IMG_DEFAULT, "", M, kModuleOwner, false, "F0", 1);
    // Blanks alone count as an empty expression, which is just the end nibble F and a filler.
    row("blanks", IMG_DEFAULT, "    ", M, kModuleOwner, false, "F0", 1);
    row("empty direct", IMG_DEFAULT, "", M, kModuleOwner, true, "F0", 1);
    row("blanks direct", IMG_DEFAULT, "  ", M, kModuleOwner, true, "F0", 1);
    row("AND of groups", IMG_DEFAULT, "AND(G1 G2)", M, kModuleOwner, false, "A3 91 00 92 00 A1 F0", 7);
    row("AND with blanks", IMG_DEFAULT, "AND( G1  G2 )", M, kModuleOwner, false, "A3 91 00 92 00 A1 F0", 7);
    row("AND with blank keyword", IMG_DEFAULT, "AND (G1 G2)", M, kModuleOwner, false, "A3 91 00 92 00 A1 F0", 7);
    row("NOT NOT", IMG_DEFAULT, "NOT(NOT(G1))", M, kModuleOwner, false, "A4 A4 91 00 A1 A1 F0", 7);
    // Six nested parentheses are the deepest accepted; the row with seven NOT is refused at the
    // start of the seventh keyword.
    row("six NOT", IMG_DEFAULT, "NOT(NOT(NOT(NOT(NOT(NOT(Z1))))))", M, kModuleOwner, false,
        "A4 A4 A4 A4 A4 A4 B1 00 A1 A1 A1 A1 A1 A1 F0", 15);
    row("zone in parentheses", IMG_DEFAULT, "(Z1)", M, kModuleOwner, false, "A0 B1 00 A1 F0", 5);
    // SYS and EVAC are stored as zone numbers 2001 and 2002, just above the highest real zone.
    // 2001 = 0x7D1 is written low nibble first as 1 D 7 behind the zone nibble B.
    row("SYS EVAC zone 2000", IMG_DEFAULT, "OR(SYS EVAC Z2000)", M, kModuleOwner, false,
        "A2 B1 D7 B2 D7 B0 D7 A1 F0", 9);
    // Group numbers are stored one-based in three nibbles, lowest first: 1600 = 0x640 becomes 0 4
    // 6 behind the nibble 9.
    row("group 1600", IMG_DEFAULT, "(G1600)", M, kModuleOwner, false, "A0 90 46 A1 F0", 5);
    row("XGRP", IMG_DEFAULT, "XGRP(G5)", M, kModuleOwner, false, "A5 95 00 A1 F0", 5);
    row("XGRP of the last direct group", IMG_DEFAULT, "XGRP(G300)", M, kModuleOwner, false, "A5 9C 21 A1 F0", 5);
    row("PRE", IMG_DEFAULT, "PRE(G2)", M, kModuleOwner, false, "A9 92 00 A1 F0", 5);
    row("TAC", IMG_DEFAULT, "TAC(SYS)", M, kModuleOwner, false, "AC B1 D7 A1 F0", 5);
    row("DIS logic", IMG_DEFAULT, "DIS(Z7)", M, kModuleOwner, false, "AB B7 00 A1 F0", 5);
    row("AND of one-operand functions", IMG_DEFAULT, "AND(NOT(G1) PRE(G2))", M, kModuleOwner, false,
        "A3 A4 91 00 A1 A9 92 00 A1 A1 F0", 11);

    // A delay is stored as its four decimal digits, 01.30 as 0130. FFFF stands for the second
    // delay that was not given, so it differs from a delay of 00.00.
    row("DEL one delay", IMG_DEFAULT, "DEL(01.30 (AND(G1 G2)))", M, kModuleOwner, false,
        "A6 01 30 FF FF A0 A3 91 00 92 00 A1 A1 A1 F0", 15);
    row("DEL two delays", IMG_DEFAULT, "DEL(01.30 02.00(AND(Z1 Z2)))", M, kModuleOwner, false,
        "A6 01 30 02 00 A0 A3 B1 00 B2 00 A1 A1 A1 F0", 15);
    // 10.00 is 600 seconds, the largest delay accepted; 10.01 is refused.
    row("DEL 600 s", IMG_DEFAULT, "DEL(10.00 (Z1))", M, kModuleOwner, false, "A6 10 00 FF FF A0 B1 00 A1 A1 F0",
        11);
    row("SDEL", IMG_DEFAULT, "SDEL(00.59 03.07 (Z1))", M, kModuleOwner, false,
        "A8 00 59 03 07 A0 B1 00 A1 A1 F0", 11);

    // Behind the nibble E come two nibbles of weekday bits, then start and stop time as four
    // digits each. Here they are 30, 0800 and 1800. Monday alone gives 20, so Tuesday adds 10, and
    // the order in the text does not matter.
    row("TIM weekdays", IMG_DEFAULT, "TIM(MO TU 08.00 18.00)", M, kModuleOwner, false,
        "A7 E3 00 80 01 80 0A 1F", 8);
    row("TIM weekdays unspaced", IMG_DEFAULT, "TIM(TUMO 08.00 18.00)", M, kModuleOwner, false,
        "A7 E3 00 80 01 80 0A 1F", 8);
    // Without a time range both times are stored as FFFF, which means the whole day.
    row("TIM weekday only", IMG_DEFAULT, "TIM(MO)", M, kModuleOwner, false, "A7 E2 0F FF FF FF FA 1F", 8);
    row("TIM every weekday", IMG_DEFAULT, "TIM(SA FR TH WE TU MO SU)", M, kModuleOwner, false,
        "A7 E7 FF FF FF FF FA 1F", 8);
    // With no weekday the bits are 00, which stands for any day. 24.00 is accepted as start as
    // well as stop.
    row("TIM time only", IMG_DEFAULT, "TIM(24.00 24.00)", M, kModuleOwner, false, "A7 E0 02 40 02 40 0A 1F", 8);
    // Behind the nibble 8 come month, day and year as two decimal digits each, then the times: 12
    // 25 20 0800 1800.
    row("TIM date", IMG_DEFAULT, "TIM(12-25-20 08.00 18.00)", M, kModuleOwner, false,
        "A7 81 22 52 00 80 01 80 0A 1F", 10);
    // A field left empty between the dashes is stored as FF, here for month and year.
    row("TIM any month", IMG_DEFAULT, "TIM(-25- 00.00 12.00)", M, kModuleOwner, false,
        "A7 8F F2 5F F0 00 01 20 0A 1F", 10);
    row("TIM any year whole day", IMG_DEFAULT, "TIM(12-25- )", M, kModuleOwner, false,
        "A7 81 22 5F FF FF FF FF FA 1F", 10);
    row("TIM year at the parenthesis", IMG_DEFAULT, "TIM(12-25-)", M, kModuleOwner, false,
        "A7 81 22 5F FF FF FF FF FA 1F", 10);
    row("TIM leap day", IMG_DEFAULT, "TIM(02-29-04 08.00 09.00)", M, kModuleOwner, false,
        "A7 80 22 90 40 80 00 90 0A 1F", 10);
    // Year 00 counts as a leap year, so 29 February is accepted.
    row("TIM leap day of year 00", IMG_DEFAULT, "TIM(02/29/00 08.00 09.00)", M, kModuleOwner, false,
        "A7 80 22 90 00 80 00 90 0A 1F", 10);
    // With the month left open the day has to exist in every month of the year. The 29th does in a
    // leap year, while the same text with year 03 is refused because of February.
    row("TIM 29th of any month in a leap year", IMG_DEFAULT, "TIM(-29-04 08.00 09.00)", M, kModuleOwner, false,
        "A7 8F F2 90 40 80 00 90 0A 1F", 10);
    row("TIM 31st of December", IMG_DEFAULT, "TIM(12-31-99 08.00 09.00)", M, kModuleOwner, false,
        "A7 81 23 19 90 80 00 90 0A 1F", 10);

    // The tone takes two decimal digits and the volume one. Both zone numbers follow low nibble
    // first without a leading B: 05, 2, 100, A00. The expression in parentheses comes after them.
    row("TONE", IMG_DEFAULT, "TONE(05 2 Z1:Z10 (G7))", M, kModuleOwner, false,
        "AE 05 21 00 A0 0A 09 70 0A 1A 1F", 11);
    row("TONE one-digit tone", IMG_DEFAULT, "TONE(5 2 Z1:Z10 (G7))", M, kModuleOwner, false,
        "AE 05 21 00 A0 0A 09 70 0A 1A 1F", 11);
    row("TONE brand limits", IMG_DEFAULT, "TONE(32 3 Z1:Z2000 (G7))", M, kModuleOwner, false,
        "AE 32 31 00 0D 7A 09 70 0A 1A 1F", 11);
    // Tone and volume limits come from the brand in the image: 14 and 6 here, 32 and 3 in the
    // default image.
    row("TONE Apollo limits", IMG_APOLLO, "TONE(14 6 Z1:Z2 (G7))", M, kModuleOwner, false,
        "AE 14 61 00 20 0A 09 70 0A 1A 1F", 11);

    row("detector", IMG_DEFAULT, "(C1L1S1)", M, kModuleOwner, false, "A0 C0 00 00 0A 1F", 6);
    // A detector is the nibble C and its three point bytes, each low nibble first. C2L5S100 has
    // the bytes 01 01 63 and is written 10 10 36. Blanks are allowed between the CPU number and L,
    // as in C1 L2S5.
    row("detectors on lines 2 and 5", IMG_DEFAULT, "AND(C2L5S100 C1 L2S5)", D, kDetectorOwner, false,
        "A3 C1 01 03 6C 04 00 40 A1 F0", 10);
    // Number 13 is resolved through the image to address 9 and byte 8 = 3, and those two are
    // stored: bytes 00 26 09, written 00 62 90.
    row("module by number in mode 1", IMG_DEFAULT, "OR(C1L1M13)", D, kDetectorOwner, false,
        "A2 D0 06 29 0A 1F", 6);
    row("module with sub-address", IMG_DEFAULT, "OR(C1L1M20.3 C1L1M4.2)", D, kDetectorOwner, false,
        "A2 D0 04 23 1D 00 22 30 A1 F0", 10);
    // M1 without a sub-address compiles to the same bytes as M1.1; the round trip writes the .1
    // out.
    row("module without sub-address", IMG_DEFAULT, "OR(C1L1M1)", D, kDetectorOwner, false, "A2 D0 00 20 0A 1F",
        6);
    // Which modules a text may name depends on its owner. In the logic form a module owner may
    // name inputs, but outputs only inside FLT or DIS. A direct group may name outputs and not
    // inputs, a detector both.
    row("input module, module owner", IMG_DEFAULT, "AND(C1L1M1.1)", M, kModuleOwner, false,
        "A3 D0 00 20 0A 1F", 6);
    row("output module inside FLT", IMG_DEFAULT, "FLT(C1L1M2.1)", M, kModuleOwner, false, "AA D0 00 21 0A 1F", 6);
    row("output module, direct group owner", IMG_DEFAULT, "AND(C1L1M2.1)", G, group_owner(0), false,
        "A3 D0 00 21 0A 1F", 6);
    // Index 400 is G401, a reverse group in an image with 300 direct groups. It is held to the
    // same limit as a module owner and reaches an output only through FLT.
    row("output module inside FLT, reverse group", IMG_DEFAULT, "FLT(C1L1M2.1)", G, group_owner(400), false,
        "AA D0 00 21 0A 1F", 6);

    // Group owners.
    row("direct group names a later one", IMG_DEFAULT, "(G6)", G, group_owner(4), false, "A0 96 00 A1 F0", 5);
    // The owner is G11, a reverse group as only 5 groups are direct. Reverse groups may name lower
    // numbers such as G10, while direct groups name higher ones.
    row("reverse group names an earlier one", IMG_FEW_DIRECT, "(G10)", G, group_owner(10), false,
        "A0 9A 00 A1 F0", 5);
    row("detector owner, last direct group", IMG_DEFAULT, "(G300)", D, kDetectorOwner, false, "A0 9C 21 A1 F0", 5);

    // Direct form.
    row("direct DIS", IMG_DEFAULT, "(DIS(C1L1S1) DIS(Z3))", M, kModuleOwner, true,
        "A0 AB C0 00 00 0A 1A BB 30 0A 1A 1F", 12);
    // In the direct form a mode-1 detector is accepted inside DIS only; the same reference
    // directly in the outer parentheses is refused.
    row("direct DIS of a mode-1 detector", IMG_DEFAULT, "(DIS(C1L1S3))", M, kModuleOwner, true,
        "A0 AB C0 00 02 0A 1A 1F", 8);
    row("direct group and output module", IMG_DEFAULT, "(G1 C1L1M4.2)", M, kModuleOwner, true,
        "A0 91 00 D0 02 23 0A 1F", 8);

    // 62 item nibbles: OR( + two detectors + G1..G11 + ).
    row("62 item nibbles", IMG_DEFAULT, "OR(C1L1S1 C1L2S5 G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11)", M, kModuleOwner,
        false,
        "A2 C0 00 00 0C 04 00 40 91 00 92 00 93 00 94 00 95 00 96 00 97 00 98 00 99 00 9A 00 9B 00 A1 F0", 32);
}

void TstCbeExpr::compiles()
{
    // This local hides the member function image(), so the lookup by id is left to parse().
    QFETCH(int, image);
    QFETCH(QByteArray, text);
    QFETCH(int, ownerKind);
    QFETCH(QByteArray, owner);
    QFETCH(bool, direct);
    QFETCH(QByteArray, expected);
    QFETCH(int, result);

    CBEExpr e;
    // Arbitrary marks that no parser call may touch when it succeeds; they are checked at the end.
    e.errorCode = 77;
    e.errorPos = 88;
    QByteArray buf;
    const int16_t rc = parse(image, text, ownerKind, owner, direct, e, buf);
    // Reports error code and position on a mismatch, which a plain comparison of the result would
    // not show.
    QVERIFY2(rc == result, qPrintable(QString("result %1, error %2 at %3").arg(rc).arg(e.errorCode).arg(e.errorPos)));
    // Compares all 32 bytes, so the zeros behind the end are checked too. Hex text keeps a failure
    // readable.
    QCOMPARE(buf.left(32).toHex(' '), expected.toHex(' '));
    // Success leaves the error fields alone.
    QCOMPARE(e.errorCode, uint8_t(77));
    QCOMPARE(e.errorPos, uint8_t(88));
}

// ---- parser errors ----

void TstCbeExpr::refuses_data()
{
    add_owner_columns();
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("pos");

    const int M = CBE_OWNER_MODULE, D = CBE_OWNER_DETECTOR, G = CBE_OWNER_GROUP;
    // code is the error number and pos the zero-based offset in the text, which often marks the
    // item at fault and not the place where reading stopped.
    auto row = [&](const char *name, int img, const QByteArray &text, int kind, const QByteArray &owner, bool direct,
                   int code, int pos) {
        QTest::newRow(name) << img << text << kind << owner << direct << code << pos;
    };
    auto logic = [&](const char *name, const char *text, int code, int pos) {
        row(name, IMG_DEFAULT, text, M, kModuleOwner, false, code, pos);
    };
    auto direct = [&](const char *name, const char *text, int code, int pos) {
        row(name, IMG_DEFAULT, text, M, kModuleOwner, true, code, pos);
    };

    // Grammar and nesting.
    logic("reference at the start", "Z1", 18, 0);
    logic("group at the start", "G1", 18, 0);
    logic("parenthesis after parenthesis", "((Z1))", 18, 1);
    logic("empty parentheses", "()", 18, 1);
    logic("close at depth 0", "(G1))", 5, 4);
    logic("close at the start", ")", 5, 0);
    logic("second expression", "(G1) (G2)", 18, 5);
    // The operand of NOT is judged when its own parenthesis closes, so the position is that of the
    // last character, 14, and not of AND at 4.
    logic("NOT of AND", "NOT(AND(G1 G2))", 34, 14);
    logic("NOT of XGRP", "NOT(XGRP(G1))", 34, 12);
    logic("XGRP of two", "XGRP(G1 G2)", 34, 10);
    logic("PRE of none", "PRE(Z1 Z2)", 34, 9);
    logic("seven NOT", "NOT(NOT(NOT(NOT(NOT(NOT(NOT(Z1)))))))", 0, 24);
    logic("keyword ends the text", "AND", 0, 3);
    logic("open at the end", "AND(G1 G2", 0, 9);
    // A zone number takes at most four digits. Z2000 is read as valid and the fifth digit is then
    // an unexpected character at 9, whereas Z2001 fails as a number at 5.
    logic("zone number then digit", "AND(Z20001)", 17, 9);
    logic("unknown character", "AND(G1 #)", 17, 7);
    logic("lower case", "AND(g1)", 17, 4);
    logic("E without VAC", "AND(EVA)", 17, 4);
    logic("function inside XGRP", "XGRP(NOT(G1))", 18, 5);
    logic("L without C", "AND(G1 L1)", 12, 7);
    logic("M without C", "AND(M1)", 13, 4);
    logic("S not SYS", "AND(SY)", 14, 4);
    logic("G after C", "AND(C1 G1)", 11, 7);
    logic("C inside XGRP", "XGRP(C1L1S1)", 43, 5);
    logic("G inside TAC", "TAC(G1)", 11, 4);
    logic("zone inside TAC", "TAC(Z1)", 45, 4);
    logic("EVAC inside TAC", "TAC(EVAC)", 52, 4);
    logic("EVAC inside XGRP", "XGRP(EVAC)", 52, 5);
    logic("SYS inside XGRP", "XGRP(SYS)", 45, 5);

    // References.
    logic("G without digits", "AND(G)", 9, 5);
    logic("group above 1600", "AND(G1601)", 9, 5);
    logic("group 0", "AND(G0)", 9, 5);
    logic("Z without digits", "AND(Z)", 44, 5);
    logic("zone 0", "AND(Z0)", 44, 5);
    logic("zone 2001", "AND(Z2001)", 44, 5);
    logic("C without digits", "AND(CL1S1)", 42, 5);
    logic("CPU 65", "AND(C65L1S1)", 42, 5);
    logic("CPU 0", "AND(C0L1S1)", 42, 5);
    logic("loop 9", "AND(C1L9S1)", 10, 7);
    logic("loop 0", "AND(C1L0S1)", 10, 7);
    logic("L without digit", "AND(C1LS1)", 10, 7);
    // C and L may be apart, but the letter S or M has to follow the line digit at once.
    logic("blank after L", "AND(C1L1 S1)", 35, 8);
    logic("other letter after L", "AND(C1L1G1)", 35, 8);
    logic("text ends after L", "AND(C1L1", 35, 8);
    logic("S without digits", "AND(C1L1S)", 16, 9);
    logic("no detector there", "AND(C1L1S99)", 16, 9);
    // 257 is index 256, which cut to one byte would be 0 and match the existing C1L1S1. The number
    // has to be checked before it is narrowed.
    logic("detector address 257 is no alias of 1", "AND(C1L1S257)", 16, 9);
    logic("M without digits", "AND(C1L1M)", 15, 9);
    logic("no module there", "AND(C1L1M99)", 15, 9);
    logic("no module at that sub-address", "AND(C1L1M1.2)", 15, 9);
    logic("dot without sub-address", "AND(C1L1M1.)", 15, 11);
    // The same trap in four bits: sub-address 17 is index 16, which would wrap to 0 and find M1.1.
    logic("sub-address 17 is no alias of 1", "AND(C1L1M1.17)", 15, 9);
    logic("sub-address 0", "AND(C1L1M1.0)", 15, 9);
    logic("output module, module owner", "AND(C1L1M2.1)", 15, 9);
    // The first reference to the output module is accepted inside FLT. The second, identical one
    // fails at 22, which shows that the permission ends with the parenthesis.
    logic("FLT ends at its parenthesis", "OR(FLT(C1L1M2.1) C1L1M2.1)", 15, 22);
    logic("DIS ends at its parenthesis", "OR(DIS(C1L1M2.1) C1L1M2.1)", 15, 22);
    // M1.1 is an input that other module owners may name, so only the match with the owner can
    // refuse it.
    row("module names its owner", IMG_DEFAULT, "AND(C1L1M1.1)", M, module_owner(0, 0, 0, 0), false, 15, 9);
    row("input module, direct group owner", IMG_DEFAULT, "AND(C1L1M1.1)", G, group_owner(0), false, 15, 9);
    row("output module, reverse group owner", IMG_DEFAULT, "AND(C1L1M2.1)", G, group_owner(400), false, 15, 9);

    // Group owners.
    row("direct group names itself", IMG_DEFAULT, "(G5)", G, group_owner(4), false, 9, 2);
    // The owner index 4 is G5, and a direct group may name only direct groups after it. G5 itself,
    // G1 and, with 5 direct groups, G6 are all refused, while G6 passes in the default image.
    row("direct group names an earlier one", IMG_DEFAULT, "(G1)", G, group_owner(4), false, 9, 2);
    row("direct group names a reverse one", IMG_FEW_DIRECT, "(G6)", G, group_owner(4), false, 9, 2);
    row("reverse group names itself", IMG_FEW_DIRECT, "(G11)", G, group_owner(10), false, 9, 2);
    row("detector owner, reverse group", IMG_DEFAULT, "(G301)", D, kDetectorOwner, false, 9, 2);
    row("module owner direct, reverse group", IMG_DEFAULT, "(G301)", M, kModuleOwner, true, 9, 2);

    // Direct-group references name an existing group.
    logic("XGRP of group 0", "XGRP(G0)", 9, 6);
    logic("PRE of group 0", "PRE(G0)", 9, 5);
    logic("FLT of group 0", "FLT(G0)", 9, 5);
    logic("DIS of group 0", "DIS(G0)", 9, 5);
    logic("XGRP beyond the direct groups", "XGRP(G301)", 9, 6);
    row("XGRP above 1600", IMG_MANY_DIRECT, "XGRP(G1601)", M, kModuleOwner, false, 9, 6);

    // DEL, SDEL, TIM and TONE stand first, once.
    logic("DEL behind a blank", " DEL(00.10 (Z1))", 40, 1);
    // These four functions are accepted only at offset 0, so even a leading blank counts as being
    // inside.
    logic("DEL inside", "(DEL(01.00 (Z1)))", 40, 1);
    logic("SDEL inside", "AND(SDEL(01.00 (Z1)))", 41, 4);
    logic("TIM inside", "(TIM(MO))", 20, 1);
    logic("TONE inside", "NOT(TONE(05 2 Z1:Z2 (G1)))", 46, 4);
    logic("DEL inside DEL", "DEL(01.00 (DEL(01.00 (Z1))))", 40, 11);

    // DEL and SDEL.
    logic("delay over 600 s", "DEL(10.01 (Z1))", 7, 4);
    logic("delay seconds 60", "DEL(01.60 (Z1))", 7, 4);
    logic("delay seconds one digit", "DEL(01.6 (Z1))", 7, 7);
    // Both parts of a delay need two digits, unlike the tone of TONE, which may have one.
    logic("delay minutes one digit", "DEL(1.30 (Z1))", 8, 4);
    logic("delay without dot", "DEL(0130 (Z1))", 36, 6);
    logic("text ends after the delay", "DEL(01.30", 37, 9);
    logic("text ends after the delay and blanks", "DEL(01.30   ", 37, 12);
    logic("second delay over 600 s", "SDEL(01.30 10.30 (Z1))", 7, 11);
    // A missing dot gives code 7 in the second delay but 36 in the first, so the two rows cannot
    // share an expected code.
    logic("second delay without dot", "DEL(01.30 02 (G1))", 7, 12);
    logic("reference after the delays", "DEL(01.30 G1)", 18, 10);
    logic("delayed expression not closed", "DEL(01.30 (G1)", 0, 14);

    // TIM.
    logic("text ends after a weekday", "TIM(MO", 37, 6);
    logic("text ends after a weekday and a blank", "TIM(MO ", 37, 7);
    logic("text ends before the time range", "TIM(12-25-20", 39, 12);
    logic("bad date field", "TIM(1x-25-20 08.00 09.00)", 0, 4);
    logic("date field at the end", "TIM(", 0, 4);
    logic("start after 24.00", "TIM(24.01 24.00)", 21, 4);
    logic("start minutes 60", "TIM(MO 08.60 09.00)", 21, 7);
    logic("start hours one digit", "TIM(MO 8.00 09.00)", 26, 7);
    logic("start without dot", "TIM(MO 08:00 09.00)", 23, 9);
    logic("text ends after the start", "TIM(MO 08.00", 37, 12);
    logic("stop hours one digit", "TIM(MO 08.00 9.00)", 22, 13);
    logic("stop without dot", "TIM(MO 08.00 09-00)", 23, 15);
    logic("stop minutes 60", "TIM(MO 08.00 09.60)", 24, 13);
    // Start and stop times have codes of their own: a value out of range is 21 for the start and
    // 24 for the stop.
    logic("stop after 24.00", "TIM(MO 08.00 25.00)", 24, 13);
    logic("TIM not closed", "TIM(MO 08.00 09.00", 0, 18);
    logic("reference inside TIM", "TIM(MO 08.00 09.00 G1)", 18, 19);
    logic("29 February of a common year", "TIM(02-29-03 08.00 09.00)", 33, 7);
    // With the year left open 29 February is refused, because it does not exist in every year.
    logic("29 February of any year", "TIM(02-29- 08.00 09.00)", 33, 7);
    logic("29th of any month in a common year", "TIM(-29-03 08.00 09.00)", 33, 5);
    logic("30 February of a leap year", "TIM(02-30-04 08.00 09.00)", 33, 7);
    logic("31 April", "TIM(04-31- 08.00 09.00)", 33, 7);
    logic("day 0", "TIM(12-00- 08.00 09.00)", 33, 7);
    logic("month 13", "TIM(13-01-20 08.00 09.00)", 32, 4);
    logic("month 0", "TIM(00-01- 08.00 09.00)", 32, 4);

    // TONE.
    logic("tone above the brand's count", "TONE(33 1 Z1:Z2 (G1))", 48, 5);
    logic("tone 0", "TONE(00 1 Z1:Z2 (G1))", 48, 5);
    // A missing field is reported with the code of the field expected there, so Z1 in place of the
    // tone gives the tone error.
    logic("tone missing", "TONE(Z1:Z2 (G1))", 48, 5);
    logic("volume above the brand's levels", "TONE(05 4 Z1:Z2 (G1))", 49, 8);
    logic("volume missing", "TONE(05 Z1:Z2 (G1))", 49, 8);
    row("Apollo tone 15", IMG_APOLLO, "TONE(15 1 Z1:Z2 (G1))", M, kModuleOwner, false, 48, 5);
    row("Apollo volume 7", IMG_APOLLO, "TONE(14 7 Z1:Z2 (G1))", M, kModuleOwner, false, 49, 8);
    logic("text ends before the zones", "TONE(05 2 ", 47, 10);
    logic("zone range without Z", "TONE(05 2 X1:Z2 (G1))", 47, 10);
    logic("zone range without colon", "TONE(05 2 Z1 Z2 (G1))", 47, 12);
    logic("zone range without second Z", "TONE(05 2 Z1:2 (G1))", 47, 13);
    logic("zone range from zone 0", "TONE(05 2 Z0:Z2 (G1))", 44, 11);
    logic("zone range to zone 2001", "TONE(05 2 Z1:Z2001 (G1))", 44, 14);
    logic("reference after the zones", "TONE(05 2 Z1:Z2 G1)", 18, 16);

    // Direct form.
    direct("blank before DIS", "( DIS(C1L1S1))", 51, 2);
    // DIS has to come directly after the outer parenthesis or after another DIS. A group before it
    // is refused here, and a group after it in the row for offset 13.
    direct("DIS after a group", "(G1 DIS(Z3))", 51, 4);
    direct("DIS first of the text", "DIS(Z3)", 51, 0);
    direct("group after DIS", "(DIS(C1L1S1) G1)", 18, 13);
    direct("zone", "(Z1)", 45, 1);
    direct("SYS", "(SYS)", 45, 1);
    direct("EVAC", "(EVAC)", 52, 1);
    direct("NOT", "(NOT(G1))", 18, 1);
    direct("reference first", "G1", 18, 0);
    direct("DEL first", "DEL(01.00 (G1))", 18, 0);
    direct("mode-1 detector outside DIS", "(C1L1S3)", 16, 6);
    direct("input module", "(C1L1M1.1)", 15, 6);
    direct("group inside DIS", "(DIS(G1))", 11, 5);
    direct("two inside DIS", "(DIS(C1L1S1 G1))", 34, 14);
    direct("after a zone only the parenthesis", "(DIS(Z1 Z2))", 18, 8);

    // Nibble limits: 63 item nibbles, and an item after 64.
    logic("63 item nibbles", "OR(C1L1S1 G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11 G12 G13)", 1, 53);
    // The text fills 64 nibbles with G12: 2 for OR(, 14 for two detectors and 48 for twelve
    // groups. G13 finds no room and is reported where it starts. The row before it has 63 and
    // fails only at the end of the text, as 62 is the most allowed.
    logic("item after 64 nibbles", "OR(C1L1S1 C1L2S5 G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11 G12 G13)", 1, 56);

    // The position counts modulo 256.
    logic("position modulo 256", "(" + QByteArray(300, ' ') + "(", 18, 301 % 256);
}

void TstCbeExpr::refuses()
{
    QFETCH(int, image);
    QFETCH(QByteArray, text);
    QFETCH(int, ownerKind);
    QFETCH(QByteArray, owner);
    QFETCH(bool, direct);
    QFETCH(int, code);
    QFETCH(int, pos);

    CBEExpr e;
    QByteArray buf;
    // A refused text must still be in buf afterwards, so the parser may not write any part of the
    // stored form before the whole text is accepted.
    const int16_t rc = parse(image, text, ownerKind, owner, direct, e, buf);
    QCOMPARE(rc, int16_t(-1));
    QCOMPARE(int(e.errorCode), code);
    QCOMPARE(int(e.errorPos), pos);
    // The text stays as it was.
    QCOMPARE(QByteArray(buf.constData()), text);
}

// ---- stored form -> text ----

void TstCbeExpr::toText_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << stored("F0") << QByteArray("");
    QTest::newRow("AND") << stored("A3 91 00 92 00 A1 F0") << QByteArray("AND(G1 G2)");
    QTest::newRow("date, any year, whole day") << stored("A7 81 22 5F FF FF FF FF FA 1F")
                                                << QByteArray("TIM(12-25- )");
    // The weekday bits come out in fixed order from Sunday, whatever order was typed. 60 is Sunday
    // 40 plus Monday 20.
    QTest::newRow("weekdays") << stored("A7 E6 0F FF FF FF FA 1F") << QByteArray("TIM(SU MO)");
    QTest::newRow("every day, time") << stored("A7 E0 00 80 01 80 0A 1F") << QByteArray("TIM(08.00 18.00)");
    QTest::newRow("two delays") << stored("A6 01 30 02 00 A0 A3 B1 00 B2 00 A1 A1 A1 F0")
                                << QByteArray("DEL(01.30 02.00(AND(Z1 Z2)))");
    QTest::newRow("one delay") << stored("A6 01 30 FF FF A0 B1 00 A1 A1 F0") << QByteArray("DEL(01.30 (Z1))");
    QTest::newRow("SDEL") << stored("A8 10 00 FF FF A0 B1 00 A1 A1 F0") << QByteArray("SDEL(10.00 (Z1))");
    QTest::newRow("TONE") << stored("AE 05 21 00 A0 0A 09 70 0A 1A 1F") << QByteArray("TONE(05 2 Z1:Z10 (G7))");
    // Zone 0xFFF is shown as EVAC too, just like 2002. Z0 is written out although the parser would
    // refuse it, since this direction does not judge values.
    QTest::newRow("zones") << stored("A2 B1 D7 B2 D7 BF FF B0 00 A1 F0") << QByteArray("OR(SYS EVAC EVAC Z0)");
    QTest::newRow("functions") << stored("A3 A5 91 00 A1 A9 92 00 A1 AA B3 00 A1 AB B4 00 A1 AC B1 D7 A1 A1 F0")
                               << QByteArray("AND(XGRP(G1)PRE(G2)FLT(Z3)DIS(Z4)TAC(SYS))");
    QTest::newRow("detectors") << stored("A3 C1 01 03 6C 04 00 40 A1 F0") << QByteArray("AND(C2L5S100 C1L2S5)");
    // The stored address 9 and sub-address 3 are found as a mode-1 device in the image, which
    // turns them into 9 + 3 + 1 = 13. Without the image the two forms could not be told apart.
    QTest::newRow("module of mode 1 by number") << stored("A2 D0 06 29 0A 1F") << QByteArray("OR(C1L1M13)");
    QTest::newRow("module of mode 0") << stored("A2 D0 00 20 0A 1F") << QByteArray("OR(C1L1M1.1)");
    QTest::newRow("module of mode 2") << stored("A2 D0 04 23 1A 1F") << QByteArray("OR(C1L1M20.3)");
    QTest::newRow("module of mode 3") << stored("A2 D0 00 2D 1A 1F") << QByteArray("OR(C1L1M30.1)");
    // When the image has no such device the address.sub form is used: bytes 00 28 FF give address
    // 255 + 1 and sub-address 4 + 1.
    QTest::newRow("module not in the image") << stored("A2 D0 08 2F FA 1F") << QByteArray("OR(C1L1M256.5)");
    QTest::newRow("close on an empty text") << stored("A1 F0") << QByteArray(")");
    // The nibble 1 alone also closes a parenthesis here. On an empty text it fails, while the pair
    // A1 gives a lone parenthesis.
    QTest::newRow("bare close nibble") << stored("A0 B1 00 1F") << QByteArray("(Z1)");
}

void TstCbeExpr::toText()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, text);

    QByteArray buf = stored;
    // Fills the rest of the buffer with x, so that a missing terminator lengthens the text and
    // fails the comparison.
    buf.append(QByteArray(int(CBE_TEXT_SIZE) - buf.size(), 'x'));
    CBEExpr e;
    e.text = buf.data();
    e.textSize = CBE_TEXT_SIZE;
    // A wrong length beforehand, which proves that the call sets it even for an empty text.
    e.textLength = 99;
    e.conf = image(IMG_DEFAULT);
    QCOMPARE(CBEExpr_ToText(&e), int16_t(0));
    QCOMPARE(QByteArray(buf.constData()), text);
    QCOMPARE(int(e.textLength), text.size());
}

void TstCbeExpr::toTextFails_data()
{
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("no end nibble") << stored("A3 91 00 92");
    QTest::newRow("all zeros") << stored("");
    // 13 and 15 are the operator numbers behind the nibble A for which no text is produced.
    QTest::newRow("operator 13") << stored("AD F0");
    QTest::newRow("operator 15") << stored("AF F0");
    QTest::newRow("item nibble 2") << stored("2F");
    QTest::newRow("item nibble E") << stored("E0");
    QTest::newRow("close nibble on an empty text") << stored("1F");
    // 31 bytes hold 62 nibbles of opening parentheses. The group nibble 9 then has one digit left
    // in the stream instead of three.
    QTest::newRow("group cut by the end of the stream") << QByteArray(31, char(0xA0)) + QByteArray(1, char(0x91));
    // 64 nibbles make sixteen complete groups of four, so it is the missing end nibble that causes
    // the failure.
    QTest::newRow("groups only") << QByteArray(32, char(0x99));
    QTest::newRow("closes only") << QByteArray(32, char(0xA1));
}

void TstCbeExpr::toTextFails()
{
    QFETCH(QByteArray, stored);

    QByteArray buf = stored;
    buf.append(QByteArray(int(CBE_TEXT_SIZE) - buf.size(), 'x'));
    CBEExpr e;
    e.text = buf.data();
    e.textSize = CBE_TEXT_SIZE;
    e.conf = image(IMG_DEFAULT);
    QCOMPARE(CBEExpr_ToText(&e), int16_t(-1));
    // The partial text is terminated within the buffer.
    QVERIFY(std::memchr(buf.constData(), '\0', CBE_TEXT_SIZE) != nullptr);
    QCOMPARE(int(e.textLength), int(std::strlen(buf.constData())));
}

// ---- text -> stored -> text -> stored ----

void TstCbeExpr::roundTrip_data()
{
    add_owner_columns();
    QTest::addColumn<QByteArray>("normalised");

    const int M = CBE_OWNER_MODULE, D = CBE_OWNER_DETECTOR;
    auto row = [&](const char *name, const char *text, int kind, const QByteArray &owner, bool direct,
                   const char *normalised) {
        // The column was declared as int and Qt Test checks the type of streamed values at run
        // time, hence the cast of the enum.
        QTest::newRow(name) << int(IMG_DEFAULT) << QByteArray(text) << kind << owner << direct
                            << QByteArray(normalised);
    };
    row("empty", "  ", M, kModuleOwner, false, "");
    row("blanks", "AND( G1  G2 )", M, kModuleOwner, false, "AND(G1 G2)");
    // No blank is written after a closing parenthesis, so the functions run together in the
    // normalised text. The parser accepts that form too.
    row("nesting", "OR(AND(G1 NOT(G2)) XGRP(G3) PRE(Z4) FLT(SYS) DIS(EVAC) TAC(SYS))", M, kModuleOwner, false,
        "OR(AND(G1 NOT(G2))XGRP(G3)PRE(Z4)FLT(SYS)DIS(EVAC)TAC(SYS))");
    row("DEL two delays", "DEL(01.30 02.00 (AND(Z1 Z2)))", M, kModuleOwner, false, "DEL(01.30 02.00(AND(Z1 Z2)))");
    row("DEL one delay", "DEL (01.30(Z1))", M, kModuleOwner, false, "DEL(01.30 (Z1))");
    row("SDEL", "SDEL(10.00 00.01 (OR(G1 NOT(G2))))", M, kModuleOwner, false, "SDEL(10.00 00.01(OR(G1 NOT(G2))))");
    row("TIM weekdays", "TIM(TU MO SU 08.00 18.00)", M, kModuleOwner, false, "TIM(SU MO TU 08.00 18.00)");
    // Naming a weekday twice sets the same bit again, so it comes back once.
    row("TIM repeated weekday", "TIM(MOMO)", M, kModuleOwner, false, "TIM(MO)");
    row("TIM date", "TIM(12-25-20 08.00 18.00)", M, kModuleOwner, false, "TIM(12-25-20 08.00 18.00)");
    row("TIM date whole day", "TIM(12-25-20)", M, kModuleOwner, false, "TIM(12-25-20)");
    row("TIM any month", "TIM(-25- 00.00 12.00)", M, kModuleOwner, false, "TIM(-25- 00.00 12.00)");
    row("TIM any year", "TIM(12-25-)", M, kModuleOwner, false, "TIM(12-25- )");
    // All three fields open is still a date, so it does not turn into the form for any weekday,
    // which has no dashes.
    row("TIM any date", "TIM(---)", M, kModuleOwner, false, "TIM(-- )");
    row("TIM any day", "TIM(08.00 18.00)", M, kModuleOwner, false, "TIM(08.00 18.00)");
    row("TONE", "TONE(5 2 Z1:Z10 (G7))", M, kModuleOwner, false, "TONE(05 2 Z1:Z10 (G7))");
    row("detectors", "OR(C1L1S1 C1 L2S5 C2L5S100)", D, kDetectorOwner, false, "OR(C1L1S1 C1L2S5 C2L5S100)");
    row("modules", "OR(C1L1M1 C1L1M13 C1L1M20.3 C1L1M30.1 C1L1M4.2)", D, kDetectorOwner, false,
        "OR(C1L1M1.1 C1L1M13 C1L1M20.3 C1L1M30.1 C1L1M4.2)");
    row("direct DIS", "(DIS(C1L1S1) DIS(Z3))", M, kModuleOwner, true, "(DIS(C1L1S1)DIS(Z3))");
    row("direct", "(G1 C1L1M4.2 C1L1M20.3)", M, kModuleOwner, true, "(G1 C1L1M4.2 C1L1M20.3)");
}

void TstCbeExpr::roundTrip()
{
    QFETCH(int, image);
    QFETCH(QByteArray, text);
    QFETCH(int, ownerKind);
    QFETCH(QByteArray, owner);
    QFETCH(bool, direct);
    QFETCH(QByteArray, normalised);

    CBEExpr e;
    QByteArray first;
    const int16_t n = parse(image, text, ownerKind, owner, direct, e, first);
    QVERIFY2(n > 0, qPrintable(QString("error %1 at %2").arg(e.errorCode).arg(e.errorPos)));
    // Keeps only the stored form and drops what a longer text left behind it in the buffer.
    first = first.left(32);

    QByteArray buf = first;
    buf.append(QByteArray(int(CBE_TEXT_SIZE) - 32, 'x'));
    e.text = buf.data();
    e.textSize = CBE_TEXT_SIZE;
    QCOMPARE(CBEExpr_ToText(&e), int16_t(0));
    const QByteArray back(buf.constData());
    QCOMPARE(back, normalised);

    QByteArray second;
    // The normalised text may differ from the typed one, but it has to compile to the same length
    // and the same bytes for the same owner.
    QCOMPARE(parse(image, back, ownerKind, owner, direct, e, second), n);
    QCOMPARE(second.left(32).toHex(' '), first.toHex(' '));
}

// ---- buffers ----

void TstCbeExpr::boundedBuffers()
{
    KRConf *conf = image(IMG_DEFAULT);

    // A text without NUL ends at textSize.
    {
        const QByteArray body = "(Z1)" + QByteArray(36, ' ');
        // Allocates exactly 40 bytes without a NUL, so that a read beyond textSize leaves the
        // allocation and a memory checker can report it.
        std::unique_ptr<char[]> text(new char[body.size()]);
        std::memcpy(text.get(), body.constData(), size_t(body.size()));
        CBEExpr e;
        e.text = text.get();
        e.textSize = size_t(body.size());
        e.ownerKind = CBE_OWNER_MODULE;
        e.conf = conf;
        QCOMPARE(CBEExpr_Parse(&e), int16_t(5));
        QCOMPARE(QByteArray(text.get(), 5).toHex(' '), QByteArray("a0 b1 00 a1 f0"));
        // The form takes 5 bytes and the other 27 of the 32 must be cleared, although blanks stood
        // there before.
        QCOMPARE(QByteArray(text.get() + 5, 27), QByteArray(27, '\0'));
    }
    // The same text cut by textSize inside a keyword.
    {
        char text[32];
        std::memset(text, ' ', sizeof text);
        // The keyword ends exactly at the last byte of the array. The search for its parenthesis
        // must stop at 32, which is also the reported position.
        std::memcpy(text + 28, "(AND", 4);
        CBEExpr e;
        e.text = text;
        e.textSize = sizeof text;
        e.ownerKind = CBE_OWNER_MODULE;
        e.conf = conf;
        QCOMPARE(CBEExpr_Parse(&e), int16_t(-1));
        QCOMPARE(int(e.errorCode), int(CBE_ERR_DEPTH));
        QCOMPARE(int(e.errorPos), 32);
    }
    // Buffers below 32 bytes, no text, an unknown owner kind.
    {
        // One byte less than the stored form needs. Both calls must refuse it and leave the text
        // as it is.
        char text[31] = "(Z1)";
        CBEExpr e;
        e.text = text;
        e.textSize = sizeof text;
        e.conf = conf;
        QCOMPARE(CBEExpr_Parse(&e), int16_t(-1));
        QCOMPARE(int(e.errorCode), int(CBE_ERR_ARGUMENT));
        QCOMPARE(CBEExpr_ToText(&e), int16_t(-1));
        QCOMPARE(QByteArray(text), QByteArray("(Z1)"));

        CBEExpr none;
        none.conf = conf;
        QCOMPARE(CBEExpr_Parse(&none), int16_t(-1));
        QCOMPARE(CBEExpr_ToText(&none), int16_t(-1));

        char big[32] = "(Z1)";
        CBEExpr bad;
        bad.text = big;
        bad.textSize = sizeof big;
        bad.ownerKind = 1;
        bad.conf = conf;
        QCOMPARE(CBEExpr_Parse(&bad), int16_t(-1));
        QCOMPARE(int(bad.errorCode), int(CBE_ERR_ARGUMENT));
    }
    // A text that does not fit the buffer given to CBEExpr_ToText fails within it.
    {
        // The full text has 40 characters and would need 41 bytes with its NUL. In a buffer of 40
        // the last parenthesis does not fit, so 39 characters and the terminator remain.
        const QByteArray form = stored("A2 D0 06 29 0D 00 42 31 D0 00 20 0D 00 02 D1 A1 F0");
        std::unique_ptr<char[]> small(new char[40]);
        std::memcpy(small.get(), form.constData(), 32);
        CBEExpr e;
        e.text = small.get();
        e.textSize = 40;
        e.conf = conf;
        QCOMPARE(CBEExpr_ToText(&e), int16_t(-1));
        QCOMPARE(int(e.textLength), 39);
        QCOMPARE(QByteArray(small.get()), QByteArray("OR(C1L1M13 C1L1M20.3 C1L1M1.1 C1L1M30.1"));
    }
    // The longest texts fit CBE_TEXT_SIZE: four TIM( of every weekday and five XGRP(.
    {
        // Each TIM takes 13 nibbles and gives 36 characters, each XGRP 2 nibbles and 5 characters.
        // 4 * 13 + 5 * 2 = 62 nibbles become 4 * 36 + 25 = 169 characters. Neither the nesting nor
        // a time such as 56.78 is checked in this direction.
        const QByteArray hex = QByteArray::fromHex(
            "A7E7F12345678A7E7F12345678A7E7F12345678A7E7F12345678A5A5A5A5A5F0");
        QCOMPARE(hex.size(), 32);
        QByteArray buf = hex + QByteArray(int(CBE_TEXT_SIZE) - 32, 'x');
        CBEExpr e;
        e.text = buf.data();
        e.textSize = CBE_TEXT_SIZE;
        e.conf = conf;
        QCOMPARE(CBEExpr_ToText(&e), int16_t(0));
        const QByteArray tim = "TIM(SU MO TU WE TH FR SA 12.34 56.78";
        QCOMPARE(QByteArray(buf.constData()), tim + tim + tim + tim + "XGRP(XGRP(XGRP(XGRP(XGRP(");
        QCOMPARE(int(e.textLength), 4 * tim.size() + 25);
    }
}

// A group owner is its zero-based index, little-endian in owner bytes 0-1; byte 2 is not its.
void TstCbeExpr::groupOwnerBytes_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("owner");
    QTest::newRow("first group") << 0 << QByteArray("00 00 5a");
    QTest::newRow("group 300") << 299 << QByteArray("2b 01 5a");
    QTest::newRow("last group") << 1599 << QByteArray("3f 06 5a");
    // Above the highest group on purpose, since the owner bytes carry all 16 bits without a range
    // check.
    QTest::newRow("both bytes") << 0xABCD << QByteArray("cd ab 5a");
}

void TstCbeExpr::groupOwnerBytes()
{
    QFETCH(int, group);
    QFETCH(QByteArray, owner);
    CBEExpr e;
    // Old bits in bytes 0 and 1 must be replaced completely, and byte 2 must keep its 5A.
    e.owner[0] = 0xFF;
    e.owner[1] = 0xFF;
    e.owner[2] = 0x5A;
    e.set_group_owner(uint16_t(group));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.owner), 3).toHex(' '), owner);
    CBEExpr read;
    const QByteArray bytes = QByteArray::fromHex(owner);
    std::memcpy(read.owner, bytes.constData(), 3);
    QCOMPARE(int(read.group_owner()), group);
}

// Owner bytes of a point: byte 0 bits 0-5 CPU index, bits 6-7 line bits 0-1; byte 1 bit 0 line
// bit 2, bits 1-4 sub-address index, bit 5 kind (1 module); byte 2 address index.
void TstCbeExpr::pointOwnerBytes_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("owner");
    QTest::newRow("C1L1S1") << 0 << 0 << 0 << 0 << 0 << QByteArray("00 00 00");
    QTest::newRow("C2L5S100: line bit 2 in byte 1") << 1 << 4 << 0 << 0 << 99 << QByteArray("01 01 63");
    // Line index 3 fills both line bits in byte 0: 2 + 3 * 64 = 0xC2. Byte 1 then holds only the
    // module bit, 0x20.
    QTest::newRow("C3L4M51.1: line bits 0-1 in byte 0") << 2 << 3 << 1 << 0 << 50 << QByteArray("c2 20 32");
    QTest::newRow("C1L2M5.3") << 0 << 1 << 1 << 2 << 4 << QByteArray("40 24 04");
    QTest::newRow("C64L8M160.16: every field full") << 63 << 7 << 1 << 15 << 159 << QByteArray("ff 3f 9f");
}

void TstCbeExpr::pointOwnerBytes()
{
    QFETCH(int, cpu);
    QFETCH(int, line);
    QFETCH(int, kind);
    QFETCH(int, sub);
    QFETCH(int, address);
    QFETCH(QByteArray, owner);
    CBEExpr e;
    // A mixed bit pattern in all three bytes shows up if a field is merged into the old value
    // instead of replacing it.
    e.owner[0] = 0x5A;
    e.owner[1] = 0x5A;
    e.owner[2] = 0x5A;
    e.set_point_owner(PointRef::make(uint8_t(cpu), uint8_t(line), uint8_t(kind), uint8_t(sub), uint8_t(address)));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.owner), 3).toHex(' '), owner);
    CBEExpr read;
    const QByteArray bytes = QByteArray::fromHex(owner);
    std::memcpy(read.owner, bytes.constData(), 3);
    const PointRef ref = read.point_owner();
    QCOMPARE(QString("%1 %2 %3 %4 %5").arg(ref.cpu()).arg(ref.line()).arg(ref.kind()).arg(ref.sub()).arg(ref.address()),
             QString("%1 %2 %3 %4 %5").arg(cpu).arg(line).arg(kind).arg(sub).arg(address));
}

QTEST_APPLESS_MAIN(TstCbeExpr)
// The same text compiled again after the image changed is compiled against the changed image:
// a device that changed type, the direct-group count and the brand's siren limits.
void TstCbeExpr::sameTextFollowsImageChanges()
{
    const PointRef module = PointRef::make(0, 0, 1, 0, 50);
    QVERIFY(cbefix::useImage(300));
    cbefix::putBoard(0, 0, 0, {{1, cbefix::MOD, cbefix::APND, 1}});
    // Only the first 17 characters are compared, which are six bytes in hex with five blanks
    // between them.
    QCOMPARE(cbefix::compile("(C1L1M2)", CBE_OWNER_MODULE, module, true).toHex(' ').left(17), QByteArray("a0 d0 00 21 0a 1f"));
    // The same address changes from output to input. The direct form accepts outputs only, so
    // compile() now returns an empty array.
    cbefix::putBoard(0, 0, 0, {{1, cbefix::MOD, cbefix::MON, 1}}); // the output becomes an input
    QCOMPARE(cbefix::compile("(C1L1M2)", CBE_OWNER_MODULE, module, true), QByteArray());

    const QByteArray owner = owner_bytes(PointRef::make(0, 0, 0, 0, 50));
    QString results;
    // Each text runs against two images in turn, so a result remembered from the first would show
    // in the second. G10 is direct among 300 groups but not among 5, and tone 20 is within 32
    // tones but not within 14.
    for (const auto &[id, text] : {std::make_pair(IMG_DEFAULT, "(G10)"), std::make_pair(IMG_FEW_DIRECT, "(G10)"),
                                   std::make_pair(IMG_DEFAULT, "TONE(20 2 Z1:Z2 (G7))"),
                                   std::make_pair(IMG_APOLLO, "TONE(20 2 Z1:Z2 (G7))")}) {
        CBEExpr e;
        QByteArray buf;
        // The texts that start with a parenthesis are compiled in the direct form. TONE is not, as
        // the direct form needs a parenthesis first.
        const int16_t rc = parse(id, text, CBE_OWNER_DETECTOR, owner, text[0] == '(', e, buf);
        // The error code is read only after a refusal, because a successful parse leaves it unset.
        results += QStringLiteral("%1:%2 ").arg(rc).arg(rc < 0 ? int(e.errorCode) : 0);
    }
    QCOMPARE(results, QStringLiteral("5:0 -1:9 11:0 -1:48 "));
}

#include "tst_cbeexpr.moc"
