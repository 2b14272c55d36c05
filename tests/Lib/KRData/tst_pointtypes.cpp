/*
 * Checks the lookups on point types, device codes and device entries, and the bounded lists they
 * return, against expected values written out as tables. Qt Test runs a slot that has a `_data`
 * twin once per row: the twin declares typed columns and fills rows, the slot fetches them by
 * name, calls the function under test and compares. The free helpers convert lists to Qt
 * containers, build raw entries and drive full lists to their refusal. Slots take no results from
 * each other; the one thing a slot changes beyond its own locals is the installed image platform
 * source, which it resets to null.
 */
#include <QtTest>

#include <algorithm>
#include <cstring>

#include "KRData/device_entry.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "OS/result.h"

using Codes = QVector<int>;


namespace {

// Widens each code to int and keeps the order, so comparing two Codes checks sequence as well as
// content, and a failing QCOMPARE can name the first index that differs.
Codes toCodes(const DeviceCodeList &l)
{
    Codes out;
    for (uint16_t c : l)
        out << c;
    return out;
}

// Goes through point_type_name, so a comparison on the result depends on the name table as well as
// on the list: renaming a type changes the expected lists in allowedTypes_data too.
QStringList toNames(const SubTypeList &l)
{
    QStringList out;
    for (uint8_t t : l)
        out << QString::fromLatin1(point_type_name(t));
    return out;
}

// Has the signature set_image_platform_source takes, a plain function pointer without arguments;
// imagePlatformSource installs it to make the image's platform read as 0.
uint8_t platformZero()
{
    return 0;
}

// An entry written byte by byte: cpu, line, sub-address, module flag, type and mode, code,
// address (block 3, record 0x0102, zone 0x0201).
DeviceEntry entry(int cpu, int line, int sub, bool module, int type, int mode, uint16_t code, int address)
{
    DeviceEntry e;
    e.ref[0] = uint8_t(cpu | ((line & 1) << 7));
    e.ref[1] = uint8_t(((line >> 1) & 3) | (sub << 2) | (module ? 0x40 : 0) | 0x80);
    e.ref[2] = uint8_t(type | (mode << 6));
    e.ref[3] = uint8_t(code & 0xFF);
    e.ref[4] = uint8_t(code >> 8);
    e.ref[5] = uint8_t(address);
    e.ref[6] = 3;
    e.ref[7] = 0x02;
    e.ref[8] = 0x01;
    e.ref[9] = 0x01;
    e.ref[10] = 0x02;
    return e;
}

// The lists built on FixedList: two of their own at the edges (a count of 255, the most the count
// holds; a `none` of a signed type) and the two the code fills.
enum class ListKind { Three, Byte255, SubTypes, DeviceCodes };
// What is tried once more on a full list: an append, an insert in front, in the middle, at the end
// and past it, and for the device codes an insert by catalogue text that would go in front, in the
// middle and at the end.
enum class FullTry { Append, InsertFront, InsertMiddle, InsertAtEnd, InsertPastEnd, ByNameFront, ByNameMiddle, ByNameEnd };

// Distinct codes that have a designation, in the order of their catalogue texts (strcmp), as the
// lists of platforms 1 and 2 hold them.
QVector<uint16_t> namedCodes(size_t count)
{
    // The counter is 32 bits wide because a uint16_t would wrap from 0xFFFF to 0 and never end the
    // loop when too few codes have a designation. In that case the result is shorter than `count`,
    // so the caller has to check the size. Code 0 is left out although its text is "---".
    QVector<uint16_t> codes;
    for (uint32_t c = 1; c <= 0xFFFF && size_t(codes.size()) < count; ++c)
        if (std::strlen(device_model_name(uint16_t(c))) > 0)
            codes << uint16_t(c);
    // Stable, so codes with equal texts stay in ascending order of their numbers. The order is by
    // byte value, as strcmp gives it, not by locale.
    std::stable_sort(codes.begin(), codes.end(), [](uint16_t a, uint16_t b) {
        return std::strcmp(device_model_name(a), device_model_name(b)) < 0;
    });
    return codes;
}

// A list followed by 16 bytes that nothing may write: a write past the list's array lands there.
template <typename List>
struct GuardedList {
    // The array must stay directly behind the list. Its element type has alignment 1, so no
    // padding comes between the end of `list` and the first guard byte.
    List list;
    unsigned char after[16];
};

// Fills a list, tries one more item on it and holds it to the refusal: the try answers false (or
// LIB_ERR_FULL), the count and every item stay, the bytes after the list stay, and every read, up
// to two places past the end, stays within the list (`none` past it).
template <typename T, size_t N, T none>
void checkFullList(const QVector<T> &values, FullTry how, T extra)
{
    using List = FixedList<T, N, none>;
    // The QCOMPARE and QVERIFY macros return from the function they stand in, here only from this
    // helper. The calling slot carries on after a failure, which is why each call below is the
    // last step of its case.
    QCOMPARE(size_t(values.size()), N);
    // Value-initialised first, then the guard gets the pattern 0xA5, so that a stray write of 0 or
    // of a small item value shows as a difference.
    GuardedList<List> g{};
    std::memset(g.after, 0xA5, sizeof g.after);
    for (T v : values)
        QVERIFY(g.list.append(v));
    QCOMPARE(g.list.size(), N);

    // Only one try is made per call. Each row therefore starts from a freshly filled list, and
    // damage done by one way of inserting can't hide behind another.
    switch (how) {
    case FullTry::Append:
        QVERIFY(!g.list.append(extra));
        break;
    case FullTry::InsertFront:
        QVERIFY(!g.list.insert(0, extra));
        break;
    case FullTry::InsertMiddle:
        // N / 2 is index 1 for three items, 127 for 255 and 32 for 64. An insert that shifted the
        // tail before looking at the count would change the items from there on, which the loop
        // below would notice.
        QVERIFY(!g.list.insert(N / 2, extra));
        break;
    case FullTry::InsertAtEnd:
        QVERIFY(!g.list.insert(N, extra));
        break;
    case FullTry::InsertPastEnd:
        // A position beyond the count as well as beyond the array. For the list of 255 it is 262,
        // which would become the valid index 6 if it were cut to a byte.
        QVERIFY(!g.list.insert(N + 7, extra));
        break;
    case FullTry::ByNameFront:
    case FullTry::ByNameMiddle:
    case FullTry::ByNameEnd:
        // The branch has to be dropped at compile time: insert_code_by_name takes a
        // DeviceCodeList, and the call would not compile for the other instantiations. A plain
        // `if` would still have to compile both sides.
        if constexpr (std::is_same<List, DeviceCodeList>::value)
            QCOMPARE(insert_code_by_name(g.list, extra), int(LIB_ERR_FULL));
        else
            QFAIL("an insert by catalogue text takes a device code list");
        break;
    }

    QCOMPARE(g.list.size(), N);
    QVERIFY(!g.list.empty());
    QCOMPARE(size_t(g.list.end() - g.list.begin()), N);
    // Items are read by index and through the iterators, so both ways of access are held to the
    // same content and order.
    for (size_t i = 0; i < N; ++i) {
        QVERIFY2(g.list[i] == values[int(i)], qPrintable(QStringLiteral("item %1").arg(i)));
        QVERIFY2(g.list.begin()[i] == values[int(i)], qPrintable(QStringLiteral("item %1 by iterator").arg(i)));
    }
    // Reads index N and N + 1. For the list of 255 these are 255 and 256; the second would come
    // back as item 0, value 1, instead of `none` if the index were cut to a byte.
    for (size_t i = N; i < N + 2; ++i)
        QVERIFY2(g.list[i] == none, qPrintable(QStringLiteral("read at %1, past the end").arg(i)));
    // Compared with the source vector rather than with false, because some callers pass an extra
    // that is already in the list, such as 0x80 for the 255 bytes.
    QCOMPARE(g.list.contains(extra), values.contains(extra));
    for (unsigned char b : g.after)
        QCOMPARE(int(b), 0xA5);
}

} // namespace

// Makes the enums usable as test columns: addColumn and QFETCH carry values through QVariant,
// which needs the metatype. The macro specialises a Qt template and so has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ListKind)
Q_DECLARE_METATYPE(FullTry)

class TstPointTypes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object, runs them in the order declared and pairs
    // them by name: `x_data` fills the table for `x`. A data slot whose name doesn't match its
    // test exactly is not picked up for it.
    void pointTypes_data();
    void pointTypes();
    void classFlag_data();
    void classFlag();
    void codes_data();
    void codes();
    void subCounts_data();
    void subCounts();
    void sensitivity_data();
    void sensitivity();
    void recordDefaults_data();
    void recordDefaults();
    void allowedTypes_data();
    void allowedTypes();
    void imagePlatformSource();
    void defaultPointType_data();
    void defaultPointType();
    void deviceCodes_data();
    void deviceCodes();
    void offeredCodesAreConsistent();
    void insertByName();
    void fullListRefuses_data();
    void fullListRefuses();
    void deviceNumber_data();
    void deviceNumber();
    void extendedAddress_data();
    void extendedAddress();
    void addressText_data();
    void addressText();
    void addressTextBuffer();
};

// Rows of the point-type table with the operations derived from them.
void TstPointTypes::pointTypes_data()
{
    // Values in a row are streamed in the order of the columns and have to match their types,
    // hence the `u` on the type numbers: a plain 1 would be an int in a uint column.
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cbeClass");
    QTest::addColumn<int>("defaultCode");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("listed");

    // Kind is -1 where a type has neither kind: type 0, the unnamed type 23 and the numbers from
    // 64 on. Type 0 still has a name, "---", while the others answer an empty text.
    QTest::newRow("0 none") << 0u << "---" << -1 << 0 << 0 << 0 << false;
    QTest::newRow("1 ION") << 1u << "ION" << 0 << 11 << 0 << 3 << true;
    QTest::newRow("2 PHOT") << 2u << "PHOT" << 0 << 11 << 0 << 3 << true;
    QTest::newRow("3 THER") << 3u << "THER" << 0 << 10 << 0 << 3 << true;
    QTest::newRow("4 MULTI") << 4u << "MULTI" << 0 << 12 << 0 << 3 << true;
    QTest::newRow("12 THERW") << 12u << "THERW" << 0 << 12 << 0 << 3 << true;
    QTest::newRow("13 APND") << 13u << "APND" << 1 << 0 << 0x400B << 2 << true;
    QTest::newRow("21 CON") << 21u << "CON" << 1 << 0 << 0x400B << 3 << true;
    QTest::newRow("22 FORC") << 22u << "FORC" << 1 << 0 << 0x400B << 3 << true;
    QTest::newRow("23 empty") << 23u << "" << -1 << 0 << 0 << 2 << true;
    QTest::newRow("24 GTS") << 24u << "GTS" << 1 << 0 << 0x400B << 2 << true;
    QTest::newRow("26 ZDIS") << 26u << "ZDIS" << 1 << 0 << 0x400B << 2 << true;
    // In these rows a type is listed exactly when its category is 2 or 3. UDS1 with category 1,
    // and UDS2 and UPSM with category 0, have names and kinds but are not listed.
    QTest::newRow("27 UDS1") << 27u << "UDS1" << 1 << 0 << 0x400D << 1 << false;
    QTest::newRow("28 REM") << 28u << "REM" << 1 << 0 << 0x400B << 2 << true;
    QTest::newRow("29 REMC") << 29u << "REMC" << 1 << 0 << 0x400B << 2 << true;
    QTest::newRow("30 GASV") << 30u << "GASV" << 1 << 0 << 0 << 2 << true;
    QTest::newRow("41 RPT") << 41u << "RPT" << 1 << 0 << 0 << 2 << true;
    QTest::newRow("42 MON") << 42u << "MON" << 1 << 1 << 0x400A << 3 << true;
    QTest::newRow("51 MRES") << 51u << "MRES" << 1 << 1 << 0x400A << 2 << true;
    QTest::newRow("52 SCO2") << 52u << "SCO2" << 1 << 1 << 0x400C << 3 << true;
    QTest::newRow("53 MON3") << 53u << "MON3" << 1 << 1 << 0x400A << 3 << true;
    QTest::newRow("54 UDS2") << 54u << "UDS2" << 1 << 1 << 0x400D << 0 << false;
    QTest::newRow("55 SCO2CA") << 55u << "SCO2CA" << 1 << 1 << 0 << 3 << true;
    QTest::newRow("56 UPSM") << 56u << "UPSM" << 1 << 1 << 0 << 0 << false;
    QTest::newRow("57 GSND") << 57u << "GSND" << 1 << 0 << 0x400B << 3 << true;
    QTest::newRow("59 GSTR") << 59u << "GSTR" << 1 << 0 << 0x400B << 3 << true;
    QTest::newRow("60 QK2750") << 60u << "QK2750" << 0 << 12 << 0 << 3 << true;
    QTest::newRow("63 COTHER") << 63u << "COTHER" << 0 << 12 << 0 << 3 << true;
    QTest::newRow("64") << 64u << "" << -1 << 0 << 0 << 0 << false;
    // 256 would read as type 0 if cut to a byte
    QTest::newRow("256") << 256u << "" << -1 << 0 << 0 << 0 << false;
}

void TstPointTypes::pointTypes()
{
    QFETCH(uint, type);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, cbeClass);
    QFETCH(int, defaultCode);
    QFETCH(int, category);
    QFETCH(bool, listed);

    // The type is passed at full width, not as a byte, so that the row for 256 reaches the range
    // check of each function.
    QCOMPARE(QString::fromLatin1(point_type_name(type)), name);
    QCOMPARE(point_type_kind(type), kind);
    QCOMPARE(point_type_cbe_class(type), cbeClass);
    QCOMPARE(int(point_type_default_code(type)), defaultCode);
    QCOMPARE(int(point_type_category(type)), category);
    QCOMPARE(point_type_is_listed(type), listed);
    // The table has rows for types 0 to 63, including unnamed ones such as 23; beyond that the row
    // pointer is null. Both sides are bool, as QCOMPARE wants equal types.
    QCOMPARE(point_type_row(type) != nullptr, type < 64);
}

// Class 0 reads mask bit 1, class 1 bit 0, class 2 bit 2.
void TstPointTypes::classFlag_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("cls");
    QTest::addColumn<bool>("offered");

    // The hex number in a row name is the type's class mask. MAINF with 0x6 has bits 1 and 2 set,
    // so class 1, which reads bit 0, is refused and class 2 is offered. A class above 2 and a type
    // above 63 both answer 0.
    QTest::newRow("UDS1 0x3 class 0") << 27u << 0u << true;
    QTest::newRow("UDS1 0x3 class 1") << 27u << 1u << true;
    QTest::newRow("UDS1 0x3 class 2") << 27u << 2u << false;
    QTest::newRow("GASV 0x2 class 0") << 30u << 0u << true;
    QTest::newRow("GASV 0x2 class 1") << 30u << 1u << false;
    QTest::newRow("GASV 0x2 class 2") << 30u << 2u << false;
    QTest::newRow("MAINF 0x6 class 1") << 33u << 1u << false;
    QTest::newRow("MAINF 0x6 class 2") << 33u << 2u << true;
    QTest::newRow("CO 0x4 class 0") << 61u << 0u << false;
    QTest::newRow("CO 0x4 class 2") << 61u << 2u << true;
    QTest::newRow("class 3") << 1u << 3u << false;
    QTest::newRow("type 64") << 64u << 0u << false;
}

void TstPointTypes::classFlag()
{
    QFETCH(uint, type);
    QFETCH(uint, cls);
    QFETCH(bool, offered);
    // Compared with 0 first, so the test holds whether the function answers 1 or the masked bit
    // itself.
    QCOMPARE(point_type_flag(type, cls) != 0, offered);
}

// Class, module and catalogue text of codes at the edges of the class and module rules.
void TstPointTypes::codes_data()
{
    // The rows stand on both sides of the limits. The class changes at 0x4000 and at 0x8000. The
    // module answer changes between low bytes 0x7F and 0x80 in class 0, and between 0x09 and 0x0A
    // in class 1.
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("cls");
    QTest::addColumn<bool>("module");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0u << 0 << false << "---";
    QTest::newRow("20") << 20u << 0 << false << "D020 (PHOT)";
    QTest::newRow("127") << 127u << 0 << false << "";
    QTest::newRow("128") << 128u << 0 << true << "M128 (OUT)";
    QTest::newRow("222, last of class 0") << 222u << 0 << true << "M222 (RPT)";
    QTest::newRow("255") << 255u << 0 << true << "";
    // The catalogue text belongs to the full 16-bit code: 0x0114 shares the low byte 0x14 with
    // code 20 but has no text. The same byte makes 0x4114 a module in class 1, since 0x14 is above
    // 0x09, while 0x0114 in class 0 is none.
    QTest::newRow("0x0114, low byte of code 20") << 0x0114u << 0 << false << "";
    QTest::newRow("0x3F7F") << 0x3F7Fu << 0 << false << "";
    QTest::newRow("0x3FFF") << 0x3FFFu << 0 << true << "";
    QTest::newRow("0x4000") << 0x4000u << 1 << false << "";
    QTest::newRow("0x4001") << 0x4001u << 1 << false << "THER";
    QTest::newRow("0x4002") << 0x4002u << 1 << false << "ION";
    QTest::newRow("0x4003") << 0x4003u << 1 << false << "PHOT";
    QTest::newRow("0x4004") << 0x4004u << 1 << false << "MULTI";
    QTest::newRow("0x4005") << 0x4005u << 1 << false << "PINN";
    QTest::newRow("0x4009") << 0x4009u << 1 << false << "";
    QTest::newRow("0x400A") << 0x400Au << 1 << true << "Z410 (IN)";
    QTest::newRow("0x4012") << 0x4012u << 1 << true << "Z418 (10 OUT)";
    QTest::newRow("0x4013") << 0x4013u << 1 << true << "";
    QTest::newRow("0x40FF") << 0x40FFu << 1 << true << "";
    QTest::newRow("0x4100") << 0x4100u << 1 << false << "";
    QTest::newRow("0x4114, low byte of code 20") << 0x4114u << 1 << true << "";
    QTest::newRow("0x4401, low byte of 0x4001") << 0x4401u << 1 << false << "";
    QTest::newRow("0x7FFF") << 0x7FFFu << 1 << true << "";
    // In class 2 the low byte settles nothing: 0xA400 is a module and 0xB400 is not, though both
    // end in 0x00. The rows from here on pin single codes instead of a limit.
    QTest::newRow("0x8000") << 0x8000u << 2 << false << "";
    QTest::newRow("0xA400") << 0xA400u << 2 << true << "AM-50 (SND)";
    QTest::newRow("0xA801") << 0xA801u << 2 << true << "AM-26 (6 IN/OUT)";
    QTest::newRow("0xB000") << 0xB000u << 2 << true << "AM-12 (IN)";
    QTest::newRow("0xB400") << 0xB400u << 2 << false << "AD-20 (PHOT)";
    QTest::newRow("0xC600") << 0xC600u << 2 << true << "AM-52 (2 SND)";
    QTest::newRow("0xC680") << 0xC680u << 2 << true << "AM-53 (2 SND)";
    QTest::newRow("0xC6A0") << 0xC6A0u << 2 << true << "AM-51 (SND)";
    QTest::newRow("0xCD20") << 0xCD20u << 2 << false << "AD-70 (CO)";
    QTest::newRow("0xDF00") << 0xDF00u << 2 << true << "AM-11 (IN)";
    QTest::newRow("0xE821") << 0xE821u << 2 << true << "AX-22 (IN/OUT)";
    QTest::newRow("0xE861") << 0xE861u << 2 << true << "AX-63 (3 IN/OUT)";
    QTest::newRow("0xF121") << 0xF121u << 2 << true << "AX-12 (IN)";
    QTest::newRow("0xF400") << 0xF400u << 2 << false << "AX-20 (PHOT)";
    QTest::newRow("0xFF01") << 0xFF01u << 2 << true << "AX-41 (IN)";
    QTest::newRow("0xFF00") << 0xFF00u << 2 << false << "";
    QTest::newRow("0xFFFF") << 0xFFFFu << 2 << false << "";
}

void TstPointTypes::codes()
{
    QFETCH(uint, code);
    QFETCH(int, cls);
    QFETCH(bool, module);
    QFETCH(QString, name);
    // The uint column is narrowed only here; the rows stay within 0xFFFF, so no value is cut.
    QCOMPARE(int(code_class(uint16_t(code))), cls);
    QCOMPARE(code_is_module(uint16_t(code)), module);
    QCOMPARE(QString::fromLatin1(device_model_name(uint16_t(code))), name);
}

void TstPointTypes::subCounts_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("count");

    // Groups the codes by their expected count, so a new code is added to one list. The last group
    // also holds 0x1234 and 0xFFFF, which have no designation: an unknown code counts as having
    // one sub-address, not zero.
    const struct {
        int count;
        Codes codes;
    } groups[] = {
        {10, {139, 206, 207, 208, 0x4010, 0x4011, 0x4012}},
        {6, {137, 138, 140, 0x400D, 0xA801}},
        {4, {202, 0x400F}},
        {3, {134, 0xE861}},
        {2, {133, 151, 154, 165, 180, 201, 209, 0x400E, 0xA800, 0xC600, 0xC680, 0xE821}},
        {1, {0, 128, 132, 150, 0x400A, 0x400B, 0x400C, 0xA400, 0xC6A0, 0xF121, 0xFF01, 0x1234, 0xFFFF}},
    };
    // Rows are named by the code in hex without a prefix, so code 139 appears as "8b" in the test
    // output and has to be selected by that name.
    for (const auto &g : groups)
        for (int c : g.codes)
            QTest::newRow(QByteArray::number(c, 16).constData()) << uint(c) << g.count;
}

void TstPointTypes::subCounts()
{
    QFETCH(uint, code);
    QFETCH(int, count);
    QCOMPARE(int(code_sub_count(uint16_t(code))), count);
}

void TstPointTypes::sensitivity_data()
{
    // The sensitivity defaults in these rows are half the maximum, rounded up: 9 gives 5, 6 gives
    // 3, 10 gives 5 and 5 gives 3. The alarm level doesn't follow this, as its maximum 5 goes with
    // default 4.
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("maxSens");
    QTest::addColumn<int>("defSens");
    QTest::addColumn<int>("maxAlarm");
    QTest::addColumn<int>("defAlarm");

    QTest::newRow("PHOT on 0x4003") << 0x4003u << 2u << 9 << 5 << 0 << 0;
    QTest::newRow("ION on 0x4002") << 0x4002u << 1u << 9 << 5 << 0 << 0;
    QTest::newRow("BEAM on 60") << 60u << 10u << 6 << 3 << 0 << 0;
    QTest::newRow("QK2750 on 65") << 65u << 60u << 10 << 5 << 0 << 0;
    QTest::newRow("THER 0x19 on 0x4001") << 0x4001u << 3u << 0 << 0 << 0 << 0;
    QTest::newRow("MULTI 0x3B on 0x4004") << 0x4004u << 4u << 0 << 0 << 5 << 4;
    QTest::newRow("MULTICIR 0x1B on 31") << 31u << 6u << 0 << 0 << 5 << 4;
    QTest::newRow("APND on 0x400B") << 0x400Bu << 13u << 0 << 0 << 0 << 0;
    QTest::newRow("CON on 0x400B") << 0x400Bu << 21u << 0 << 0 << 0 << 0;
    // 64 and 68 are beyond the type table. 68 is 64 + 4, so it would read as MULTI and answer 5
    // and 4 if the number were cut to six bits.
    QTest::newRow("PHOT type 64") << 0x4003u << 64u << 0 << 0 << 0 << 0;
    QTest::newRow("MULTI type 68") << 0x4004u << 68u << 0 << 0 << 0 << 0;
    // bits 15 and 14 set, detector code: 5 for any type
    QTest::newRow("0xF400 PHOT") << 0xF400u << 2u << 5 << 3 << 0 << 0;
    QTest::newRow("0xF400 APND") << 0xF400u << 13u << 5 << 3 << 0 << 0;
    // The type isn't looked at for such a detector code, so even 200, far outside the type table,
    // gets 5 and 3. For the codes further up, an out-of-range type gives 0.
    QTest::newRow("0xF400 type 200") << 0xF400u << 200u << 5 << 3 << 0 << 0;
    QTest::newRow("0xD700 MULTI") << 0xD700u << 4u << 5 << 3 << 0 << 0;
    QTest::newRow("0xC000 unlisted") << 0xC000u << 0u << 5 << 3 << 0 << 0;
    // bits 15 and 14 set, module code: the type decides; bit 15 rules out alarm levels
    QTest::newRow("0xC600 PHOT") << 0xC600u << 2u << 9 << 5 << 0 << 0;
    QTest::newRow("0xC600 APND") << 0xC600u << 13u << 0 << 0 << 0 << 0;
    QTest::newRow("0xE861 MULTI") << 0xE861u << 4u << 0 << 0 << 0 << 0;
    // bit 15 without bit 14
    QTest::newRow("0xB400 PHOT") << 0xB400u << 2u << 9 << 5 << 0 << 0;
    QTest::newRow("0xB700 MULTI") << 0xB700u << 4u << 0 << 0 << 0 << 0;
    QTest::newRow("0xB400 BEAM") << 0xB400u << 10u << 6 << 3 << 0 << 0;
    // bit 14 without bit 15
    QTest::newRow("0x7FFF MULTI") << 0x7FFFu << 4u << 0 << 0 << 5 << 4;
}

void TstPointTypes::sensitivity()
{
    QFETCH(uint, code);
    QFETCH(uint, type);
    QFETCH(int, maxSens);
    QFETCH(int, defSens);
    QFETCH(int, maxAlarm);
    QFETCH(int, defAlarm);
    const uint16_t c = uint16_t(code);
    // All four functions are asked for each row, so a row for a sensitivity also proves that no
    // alarm level is reported for it, and the other way round.
    QCOMPARE(int(max_sensitivity(c, type)), maxSens);
    QCOMPARE(int(default_sensitivity(c, type)), defSens);
    QCOMPARE(int(max_alarm_level(c, type)), maxAlarm);
    QCOMPARE(int(default_alarm_level(c, type)), defAlarm);
}

// Bytes 8, 9, 10 of a record whose point type is set.
void TstPointTypes::recordDefaults_data()
{
    // Three shapes occur: with a sensitivity the bytes are default, maximum and 1; with an alarm
    // level only the first is filled; with neither all three are 0.
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("sens");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");

    QTest::newRow("PHOT 0x4003") << 0x4003u << 2u << true << false << 5 << 9 << 1;
    QTest::newRow("BEAM 60") << 60u << 10u << true << false << 3 << 6 << 1;
    // The maximum alarm level, 5 for this pair in sensitivity_data, does not go into the record:
    // only the default 4 does, and the high and low bytes stay 0.
    QTest::newRow("MULTI 0x4004") << 0x4004u << 4u << false << true << 4 << 0 << 0;
    QTest::newRow("PHOT 0xF400") << 0xF400u << 2u << true << false << 3 << 5 << 1;
    QTest::newRow("CON 0x400B") << 0x400Bu << 21u << false << false << 0 << 0 << 0;
    QTest::newRow("THER 0x4001") << 0x4001u << 3u << false << false << 0 << 0 << 0;
    // The type decides, not the code it is paired with: 0x4003 gives 9 as the high value with PHOT
    // and 10 with QK2750.
    QTest::newRow("QK2750 0x4003, ten steps") << 0x4003u << 60u << true << false << 5 << 10 << 1;
    QTest::newRow("MULTI 0xB700, bit 15: no alarm level") << 0xB700u << 4u << false << false << 0 << 0 << 0;
}

void TstPointTypes::recordDefaults()
{
    QFETCH(uint, code);
    QFETCH(uint, type);
    QFETCH(bool, sens);
    QFETCH(bool, alarm);
    QFETCH(int, normal);
    QFETCH(int, high);
    QFETCH(int, low);
    // One call fills the whole structure; the flags tell which meaning the byte in `normal` has,
    // so read them before the values.
    const PointTypeDefaults d = point_type_defaults(uint16_t(code), type);
    QCOMPARE(d.has_sensitivity, sens);
    QCOMPARE(d.has_alarm_level, alarm);
    QCOMPARE(int(d.normal), normal);
    QCOMPARE(int(d.high), high);
    QCOMPARE(int(d.low), low);
}

// Lists written out by hand from the groups, the class masks and the names.
void TstPointTypes::allowedTypes_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("cls");
    QTest::addColumn<uint>("channel");
    QTest::addColumn<uint>("platform");
    QTest::addColumn<QStringList>("names");

    // The lists are in alphabetical order of the names, not in order of the type numbers, and
    // QCOMPARE checks that order. Put a new name at its sorted place.
    const QStringList group0Class1 = {
        "APND", "CON", "FORC", "GAC", "GAS", "GPND", "GSND", "GSTR", "GTC", "GTS", "MACK",
        "MON", "MON3", "MRES", "MTAC", "MTRB", "NCMN", "NONA", "PULL", "PWRC", "REM", "REMC",
        "SCO2", "SCON", "SND", "STAT", "STR", "TPND", "TRS", "UDS1", "UDS2", "ZDIS"};
    const QStringList group1 = {"MACK", "MON", "MON3", "MRES", "MTAC", "MTRB", "NCMN", "NONA",
                                "PULL", "SCON", "STAT"};
    // Same group as group1 but filtered by the class mask: MON and SCON drop out for class 2. The
    // other pairs of lists differ in the same way, for example group4Class1 is group4Class0
    // without MAINF, MAINFC, ZFLT and ZFLTC.
    const QStringList group1Class2 = {"MACK", "MON3", "MRES", "MTAC", "MTRB", "NCMN", "NONA",
                                      "PULL", "STAT"};
    const QStringList group3 = {"APND", "FORC", "GAC", "GPND", "GTC", "MAINF", "PWRC", "REM",
                                "TPND", "TRS", "ZDIS", "ZFLT"};
    const QStringList group4Class0 = {
        "APND", "CON", "FORC", "GAC", "GAS", "GPND", "GSND", "GSTR", "GTC", "GTS", "MAINF",
        "MAINFC", "PWRC", "REM", "REMC", "SND", "STR", "TPND", "TRS", "ZDIS", "ZFLT", "ZFLTC"};
    const QStringList group4Class1 = {"APND", "CON", "FORC", "GAC", "GAS", "GPND", "GSND", "GSTR",
                                      "GTC", "GTS", "PWRC", "REM", "REMC", "SND", "STR", "TPND",
                                      "TRS", "ZDIS"};
    const QStringList group5Class0 = {
        "APND", "CON", "CONV", "FORC", "GAC", "GAS", "GASV", "GPND", "GSND", "GSTR",
        "GTC", "GTS", "GTSV", "MAINF", "MAINFC", "MAINFV", "PWRC", "REM", "REMC", "REMV",
        "SND", "STR", "TPND", "TRS", "ZDIS", "ZFLT", "ZFLTC", "ZFLTV"};
    const QStringList group6Class0 = {"APND", "GAC", "GPND", "GSND", "GSTR", "GTC", "MAINF",
                                      "REM", "SND", "STR", "TPND", "TRS", "ZDIS", "ZFLT"};
    const QStringList group6Class1 = {"APND", "GAC", "GPND", "GSND", "GSTR", "GTC", "REM",
                                      "SND", "STR", "TPND", "TRS", "ZDIS"};
    const QStringList group6Class2 = {"APND", "FORC", "GAC", "GPND", "GSND", "GSTR", "GTC",
                                      "MAINF", "REM", "SND", "STR", "TPND", "TRS", "ZDIS", "ZFLT"};
    const QStringList sounders = {"GSND", "GSTR", "SND", "STR"};

    // Code 0 offers types for class 1 alone, whatever the channel or platform. Class 255 does not
    // widen this to a list, unlike its effect on the codes below.
    QTest::newRow("0 class 1") << 0u << 1u << 0u << 0u << group0Class1;
    QTest::newRow("0 class 1 ch 7") << 0u << 1u << 7u << 2u << group0Class1;
    QTest::newRow("0 class 0") << 0u << 0u << 0u << 0u << QStringList();
    QTest::newRow("0 class 2") << 0u << 2u << 0u << 2u << QStringList();
    QTest::newRow("0 class 255") << 0u << 255u << 0u << 0u << QStringList();

    // Channels 0 and 1 take UDS1 and those from 2 on take UDS2. Code 0x400D is itself of class 1,
    // yet it is also asked with class 0 and answers: the class argument is the one that filters,
    // not the class of the code.
    QTest::newRow("0x400D ch 0") << 0x400Du << 1u << 0u << 0u << QStringList{"UDS1"};
    QTest::newRow("0x400D ch 1") << 0x400Du << 1u << 1u << 0u << QStringList{"UDS1"};
    QTest::newRow("0x400D ch 2") << 0x400Du << 1u << 2u << 0u << QStringList{"UDS2"};
    QTest::newRow("0x400D ch 5") << 0x400Du << 0u << 5u << 0u << QStringList{"UDS2"};
    QTest::newRow("0x400D class 2") << 0x400Du << 2u << 0u << 2u << QStringList();
    QTest::newRow("0x400D class 255") << 0x400Du << 255u << 0u << 0u << QStringList{"UDS1"};

    QTest::newRow("0x4003") << 0x4003u << 1u << 0u << 0u << QStringList{"PHOT"};
    QTest::newRow("0x4003 ch 3") << 0x4003u << 1u << 3u << 0u << QStringList{"PHOT"};
    QTest::newRow("0xB600 class 2") << 0xB600u << 2u << 0u << 2u << QStringList{"IR"};
    QTest::newRow("0xB600 class 1") << 0xB600u << 1u << 0u << 2u << QStringList();
    // A class outside 0 to 2 does not filter: class 3 still gives IR, where class 1 gives an empty
    // list. The rows with class 255 show the same for 0x400D and 132.
    QTest::newRow("0xB600 class 3") << 0xB600u << 3u << 0u << 2u << QStringList{"IR"};
    QTest::newRow("145 class 0") << 145u << 0u << 0u << 0u << QStringList{"GTW"};
    QTest::newRow("145 class 1") << 145u << 1u << 0u << 0u << QStringList();
    QTest::newRow("200 class 0") << 200u << 0u << 0u << 0u << QStringList{"UPSM"};
    QTest::newRow("209") << 209u << 0u << 1u << 0u << QStringList{"UDS1"};
    QTest::newRow("10 unlisted") << 10u << 0u << 0u << 0u << QStringList();
    QTest::newRow("0x1234 unknown") << 0x1234u << 255u << 0u << 0u << QStringList();

    QTest::newRow("132 class 0") << 132u << 0u << 0u << 0u << group1;
    QTest::newRow("132 class 255") << 132u << 255u << 0u << 0u << group1;
    QTest::newRow("0xF121 class 2") << 0xF121u << 2u << 0u << 2u << group1Class2;
    QTest::newRow("130 class 1") << 130u << 1u << 0u << 0u
                                 << QStringList{"MACK", "MRES", "MTAC", "MTRB", "NCMN", "NONA",
                                                "PULL", "STAT"};
    QTest::newRow("129 class 0") << 129u << 0u << 0u << 0u << group3;
    QTest::newRow("0x400B class 0") << 0x400Bu << 0u << 0u << 0u << group4Class0;
    QTest::newRow("0x400B class 1") << 0x400Bu << 1u << 0u << 0u << group4Class1;
    QTest::newRow("128 class 0") << 128u << 0u << 0u << 0u << group5Class0;
    // The list of 128 shrinks to that of 0x400B in class 1, because the six names with a final V,
    // such as GASV, go along with the four that 0x400B loses as well.
    QTest::newRow("128 class 1") << 128u << 1u << 0u << 0u << group4Class1;

    QTest::newRow("150 class 0 platform 2") << 150u << 0u << 0u << 2u << group6Class0;
    QTest::newRow("150 class 1 platform 0") << 150u << 1u << 0u << 0u << group6Class1;
    // The platform matters here: for class 1 only platform 0 gets the twelve types of
    // group6Class1, while 1, 2 and 255 get the four in `sounders`. With class 0 or class 2,
    // platform 2 gets the long list.
    QTest::newRow("150 class 1 platform 1") << 150u << 1u << 0u << 1u << sounders;
    QTest::newRow("214 class 1 platform 2") << 214u << 1u << 0u << 2u << sounders;
    QTest::newRow("150 class 1 platform 255") << 150u << 1u << 0u << 255u << sounders;
    QTest::newRow("0xA400 class 2 platform 2") << 0xA400u << 2u << 0u << 2u << group6Class2;

    QTest::newRow("134 ch 1") << 134u << 0u << 1u << 0u << group1;
    QTest::newRow("134 ch 2") << 134u << 0u << 2u << 0u << group3;
    QTest::newRow("0xE861 ch 2") << 0xE861u << 2u << 2u << 2u << group3;
    QTest::newRow("201 ch 0") << 201u << 0u << 0u << 0u << group1;
    QTest::newRow("201 ch 1") << 201u << 0u << 1u << 0u << group4Class0;
    QTest::newRow("0x400E ch 1") << 0x400Eu << 1u << 1u << 0u << group4Class1;
    // Code 202 has four sub-addresses, each row with a fixed group: channel 1 takes group1,
    // channel 2 takes group3, channel 3 takes group4. Channel 4 is past the last one and gives an
    // empty list.
    QTest::newRow("202 ch 1") << 202u << 0u << 1u << 0u << group1;
    QTest::newRow("202 ch 2") << 202u << 0u << 2u << 0u << group3;
    QTest::newRow("202 ch 3") << 202u << 0u << 3u << 0u << group4Class0;
    QTest::newRow("202 ch 4") << 202u << 0u << 4u << 0u << QStringList();
    QTest::newRow("0x400F ch 9") << 0x400Fu << 0u << 9u << 0u << QStringList();
    QTest::newRow("206 ch 4") << 206u << 0u << 4u << 0u << group3;
    QTest::newRow("206 ch 5") << 206u << 0u << 5u << 0u << group1;
    QTest::newRow("0x4010 ch 9") << 0x4010u << 1u << 9u << 0u << group1;
    QTest::newRow("0xA800 ch 0") << 0xA800u << 2u << 0u << 2u << group1Class2;
    QTest::newRow("0xA800 ch 1") << 0xA800u << 2u << 1u << 2u << group3;
    QTest::newRow("0xA801 ch 2") << 0xA801u << 2u << 2u << 2u << group1Class2;
    QTest::newRow("0xA801 ch 3") << 0xA801u << 2u << 3u << 2u << group3;
    // Not every code has an upper limit for the channel: 0xA801 has six sub-addresses, but any
    // large number falls into its last range, which starts at channel 3. Compare 202, where
    // channel 4 gives nothing.
    QTest::newRow("0xA801 ch 70000") << 0xA801u << 2u << 70000u << 2u << group3;
}

void TstPointTypes::allowedTypes()
{
    QFETCH(uint, code);
    QFETCH(uint, cls);
    QFETCH(uint, channel);
    QFETCH(uint, platform);
    QFETCH(QStringList, names);
    // Uses the form with an explicit platform, so the result doesn't depend on the source that
    // imagePlatformSource installs.
    QCOMPARE(toNames(allowed_point_types(uint16_t(code), cls, channel, uint8_t(platform))), names);
}

// The three-argument form asks the image's platform through the installed source.
void TstPointTypes::imagePlatformSource()
{
    const QStringList sounders = {"GSND", "GSTR", "SND", "STR"};
    // Without a source: the platform of an image without model (not 0).
    QCOMPARE(toNames(allowed_point_types(150, 1, 0)), sounders);

    // The source is kept outside this test object and stays in force for later three-argument
    // calls until it is replaced.
    set_image_platform_source(platformZero);
    // Twelve is the length of group6Class1, the list platform 0 gets for this code and class; the
    // default platform gives four.
    QCOMPARE(allowed_point_types(150, 1, 0).size(), size_t(12));
    QCOMPARE(toNames(allowed_point_types(0x400D, 1, 2)), QStringList{"UDS2"});

    // Null is a valid argument and brings back the answer for an image without model, as the next
    // comparison shows. It also leaves the state as it was found.
    set_image_platform_source(nullptr);
    QCOMPARE(toNames(allowed_point_types(150, 1, 0)), sounders);
}

void TstPointTypes::defaultPointType_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("channel");
    QTest::addColumn<int>("type");

    // A default of 0 means that no type is proposed. That holds for unknown codes such as 0x1234,
    // but also for 0x400D and 0x4010, which do accept types: allowedTypes_data expects UDS1 for
    // 0x400D on channel 0.
    const struct {
        int code;
        uint channel;
        int type;
    } rows[] = {
        {10, 0, 1},      {0x4002, 0, 1},   {23, 0, 2},      {0xF403, 0, 2},  {56, 0, 3},
        {0xF801, 0, 3},  {33, 0, 4},       {0xF701, 0, 4},  {70, 0, 5},      {31, 0, 6},
        {32, 0, 7},      {96, 0, 8},       {34, 0, 9},      {0xF501, 0, 10}, {84, 0, 11},
        {116, 0, 12},    {65, 0, 60},      {138, 0, 22},    {164, 0, 22},    {182, 0, 22},
        {0x400B, 0, 22}, {0xC6A0, 0, 22},  {195, 0, 46},    {0xFF01, 0, 46}, {136, 0, 53},
        {167, 0, 53},    {0xF121, 0, 53},  {140, 0, 52},    {0xB000, 0, 52}, {145, 0, 40},
        {150, 0, 57},    {214, 0, 57},     {151, 0, 57},    {151, 1, 59},    {154, 1, 59},
        {152, 0, 59},    {162, 0, 55},     {200, 0, 56},    {209, 0, 27},    {222, 0, 41},
        {0xB600, 0, 62}, {0xCD20, 0, 61},  {0xCE00, 0, 63}, {134, 1, 53},    {134, 2, 22},
        {202, 1, 53},    {202, 3, 22},     {0xE861, 2, 22}, {201, 0, 53},    {201, 1, 22},
        {0xA800, 0, 53}, {0xE821, 1, 22},  {206, 4, 22},    {206, 5, 53},    {0xA801, 2, 53},
        {0xA801, 3, 22}, {0x400D, 0, 0},   {0x4010, 0, 0},  {0, 0, 0},       {0x1234, 0, 0},
    };
    // The row name is made of the hex code and the channel, so {202, 3, 22} is called "ca ch 3".
    // The same code may appear several times as long as the channel differs.
    for (const auto &r : rows)
        QTest::newRow(QStringLiteral("%1 ch %2").arg(r.code, 0, 16).arg(r.channel).toLatin1().constData())
            << uint(r.code) << r.channel << r.type;
}

void TstPointTypes::defaultPointType()
{
    QFETCH(uint, code);
    QFETCH(uint, channel);
    QFETCH(int, type);
    // Where a code has several channels, the default follows the group of the channel: 134 gives
    // 53 (MON3) on channel 1, whose list is group1, and 22 (FORC) on channel 2, whose list is
    // group3.
    QCOMPARE(int(default_point_type(uint16_t(code), channel)), type);
}

// Platforms 0 and 3 in the order given; platforms 1 and 2 in the order that the insertions by
// catalogue text give with our designations (worked out by hand).
void TstPointTypes::deviceCodes_data()
{
    QTest::addColumn<uint>("platform");
    QTest::addColumn<uint>("cls");
    QTest::addColumn<uint>("kind");
    QTest::addColumn<Codes>("codes");

    // The order is part of what is tested, so don't sort these four lists. They don't depend on
    // the catalogue texts; the lists for platforms 1 and 2 further down do, and change when a
    // designation is edited.
    const Codes p03c1det = {0x4002, 20, 30, 32, 52, 51, 53, 0x4004, 0x4003, 0x4005, 0x4001};
    const Codes p03c1mod = {0x400E, 201, 202, 0x400B, 208, 153, 154, 128, 129, 132, 133, 134,
                            135, 155, 130, 206, 0x400A, 207, 0x400C, 131, 150, 152, 151};
    const Codes p03c0det = {65, 0x4002, 31, 60, 20, 30, 32, 52, 51, 53, 0x4004, 0x4003, 0x4005, 0x4001};
    const Codes p03c0mod = {201, 0x400F, 202, 0x400B, 0x4012, 208, 153, 154, 128, 129, 132,
                            135, 155, 133, 134, 130, 0x4010, 206, 0x400A, 0x4011, 207, 0x400C,
                            139, 137, 0x400D, 209, 131, 150, 151, 152};
    // "ION" < "MULTI" < "PHOT" < "PINN" < "THER"
    const Codes c1det = {0x4002, 0x4004, 0x4003, 0x4005, 0x4001};
    // all inserted: "M150 (SND)" < "M151 (2 SND)" < ... < "M214 (SND)" < "Z411 (OUT)"
    const Codes p1c1mod = {150, 151, 152, 153, 154, 214, 0x400B};
    // 0x400B; 153 before it; 154, 150, 152 appended; 151 before 153; 214 appended
    const Codes p2c1mod = {151, 153, 0x400B, 154, 150, 152, 214};
    // all inserted: by designation "AD-10" ... "AD-71", "AM-11" ... "AM-53", "AX-10" ... "AX-63"
    const Codes p2c2 = {0xB800, 0xB900, 0xD800, 0xB400, 0xD400, 0xB700, 0xD700, 0xB600, 0xCD20, 0xCE00,
                        0xDF00, 0xB000, 0xA800, 0xA801, 0xA400, 0xC6A0, 0xC600, 0xC680,
                        0xF800, 0xF801, 0xF121, 0xF400, 0xF401, 0xE821, 0xF403, 0xF700, 0xF701,
                        0xFF01, 0xE861};

    QTest::newRow("0 c1 det") << 0u << 1u << 0u << p03c1det;
    QTest::newRow("3 c1 det") << 3u << 1u << 0u << p03c1det;
    QTest::newRow("0 c1 mod") << 0u << 1u << 1u << p03c1mod;
    // Kind 254 joins the two lists, detectors first. Other kinds above 1 give nothing on platforms
    // 0 and 3. The longest joined list, class 0, has 14 + 30 = 44 codes, which fits the 64 places
    // of a DeviceCodeList.
    QTest::newRow("0 c1 both") << 0u << 1u << 254u << (p03c1det + p03c1mod);
    QTest::newRow("3 c0 det") << 3u << 0u << 0u << p03c0det;
    QTest::newRow("0 c0 mod") << 0u << 0u << 1u << p03c0mod;
    QTest::newRow("3 c0 both") << 3u << 0u << 254u << (p03c0det + p03c0mod);
    QTest::newRow("0 c1 kind 2") << 0u << 1u << 2u << Codes();
    QTest::newRow("0 c1 kind 255") << 0u << 1u << 255u << Codes();
    QTest::newRow("0 c2 det") << 0u << 2u << 0u << Codes();
    QTest::newRow("3 c2 mod") << 3u << 2u << 1u << Codes();

    QTest::newRow("1 c0 det") << 1u << 0u << 0u << Codes();
    QTest::newRow("1 c1 det") << 1u << 1u << 0u << c1det;
    QTest::newRow("1 c1 mod") << 1u << 1u << 1u << p1c1mod;
    // On platform 1 only kind 0 selects detectors. Every other kind tried here, 254 included,
    // gives the modules alone, so 254 does not mean both as it does on platforms 0 and 3.
    QTest::newRow("1 c1 both") << 1u << 1u << 254u << p1c1mod;
    QTest::newRow("1 c1 kind 7") << 1u << 1u << 7u << p1c1mod;
    QTest::newRow("1 c2 det") << 1u << 2u << 0u << Codes();

    QTest::newRow("2 c0 det") << 2u << 0u << 0u << Codes();
    QTest::newRow("2 c1 det") << 2u << 1u << 0u << c1det;
    QTest::newRow("2 c1 mod") << 2u << 1u << 1u << p2c1mod;
    // Class 2 has a single list with detectors and modules mixed, and the kind makes no difference
    // to it.
    QTest::newRow("2 c2 det") << 2u << 2u << 0u << p2c2;
    QTest::newRow("2 c2 mod") << 2u << 2u << 1u << p2c2;
    QTest::newRow("2 c3") << 2u << 3u << 0u << Codes();

    QTest::newRow("4 c1") << 4u << 1u << 0u << Codes();
    QTest::newRow("255 c1") << 255u << 1u << 1u << Codes();
    // 256 would read as platform 0 if cut to a byte
    QTest::newRow("256 c1") << 256u << 1u << 0u << Codes();
}

void TstPointTypes::deviceCodes()
{
    QFETCH(uint, platform);
    QFETCH(uint, cls);
    QFETCH(uint, kind);
    QFETCH(Codes, codes);
    // Platform, class and kind go in as full uint values, so that the row with platform 256 is
    // judged by its real number.
    QCOMPARE(toCodes(allowed_device_codes(platform, cls, kind)), codes);
}

// Every offered code has a designation and accepts types on each of its channels; the
// detector and module lists hold detectors and modules.
void TstPointTypes::offeredCodesAreConsistent()
{
    // The combinations for which deviceCodes_data expects codes for both kinds. Platform 1 with
    // class 0, for instance, has none and would fail the check for an empty list, so a pair
    // belongs here only when it offers something.
    const struct {
        uint platform;
        uint cls;
    } offers[] = {{0, 0}, {0, 1}, {3, 0}, {3, 1}, {1, 1}, {2, 1}, {2, 2}};
    for (const auto &o : offers) {
        for (uint kind : {0u, 1u}) {
            const DeviceCodeList list = allowed_device_codes(o.platform, o.cls, kind);
            QVERIFY(!list.empty());
            for (uint16_t code : list) {
                // The loops are not split into rows, so the message has to say which combination
                // failed. The first failure ends the slot and leaves the remaining codes
                // unchecked.
                const QString where = QStringLiteral("platform %1 class %2 code 0x%3")
                                          .arg(o.platform).arg(o.cls).arg(code, 0, 16);
                QVERIFY2(std::strlen(device_model_name(code)) > 0, qPrintable(where));
                // Left out for class 2, whose one list is returned for either kind and holds
                // detectors and modules together.
                if (o.cls != 2)
                    QVERIFY2(code_is_module(code) == (kind == 1), qPrintable(where));
                // Asks for channel 0, with the same platform and class the code was offered for.
                // This ties the two functions together: a code added to an offer also needs point
                // types for that class.
                QVERIFY2(!allowed_point_types(code, o.cls, 0, uint8_t(o.platform)).empty(), qPrintable(where));
            }
        }
    }
}

// A code goes in front of the first entry whose text compares greater, after equal texts.
void TstPointTypes::insertByName()
{
    // The codes come in mixed order so that each rule is used: 0x2222 arrives when 0x1111 and 20
    // are stored and goes between them, after the equal empty text and before "D020 (PHOT)". Later
    // 23 lands between 20 and 0x4003.
    DeviceCodeList l;
    // 0x1111, 0x2222 and 0x3333 have no designation: equal empty texts.
    QCOMPARE(insert_code_by_name(l, 0x1111), int(LIB_OK));
    QCOMPARE(insert_code_by_name(l, 20), int(LIB_OK));        // "D020 (PHOT)"
    QCOMPARE(insert_code_by_name(l, 0x2222), int(LIB_OK));
    QCOMPARE(insert_code_by_name(l, 0x4003), int(LIB_OK));    // "PHOT"
    QCOMPARE(insert_code_by_name(l, 0x3333), int(LIB_OK));
    QCOMPARE(insert_code_by_name(l, 23), int(LIB_OK));        // "D023 (PHOT)"
    QCOMPARE(insert_code_by_name(l, 0x4002), int(LIB_OK));    // "ION"
    QCOMPARE(toCodes(l), (Codes{0x1111, 0x2222, 0x3333, 20, 23, 0x4002, 0x4003}));

    DeviceCodeList full;
    // The same code fills every place: append neither sorts nor refuses duplicates.
    for (size_t i = 0; i < DeviceCodeList::capacity; ++i)
        QVERIFY(full.append(uint16_t(0x4002)));
    // The text of code 0 is "---", which compares less than "ION", so the place would be the very
    // front. The refusal has to come before any item is moved, and the first item is checked for
    // that.
    QCOMPARE(insert_code_by_name(full, 0), int(LIB_ERR_FULL));
    QCOMPARE(full.size(), DeviceCodeList::capacity);
    QCOMPARE(int(full[0]), 0x4002);
    // Index `capacity` is one past the last item; the answer is 0xFFFF, the `none` value of this
    // list type, and not whatever lies behind the array.
    QCOMPARE(int(full[DeviceCodeList::capacity]), 0xFFFF);
}

// A list full to capacity refuses one item more, whichever way it comes, and is left as it was.
void TstPointTypes::fullListRefuses_data()
{
    // The rows are the product of the two tables below, less the combinations that make no sense:
    // four kinds with five tries each, plus three tries by name for device codes, 23 rows in all.
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<FullTry>("how");

    const struct {
        ListKind kind;
        const char *name;
    } kinds[] = {{ListKind::Three, "3 ints"},
                 {ListKind::Byte255, "255 bytes"},
                 {ListKind::SubTypes, "point types"},
                 {ListKind::DeviceCodes, "device codes"}};
    const struct {
        FullTry how;
        const char *name;
    } tries[] = {{FullTry::Append, "append"},
                 {FullTry::InsertFront, "insert in front"},
                 {FullTry::InsertMiddle, "insert in the middle"},
                 {FullTry::InsertAtEnd, "insert at the end"},
                 {FullTry::InsertPastEnd, "insert past the end"},
                 {FullTry::ByNameFront, "by name in front"},
                 {FullTry::ByNameMiddle, "by name in the middle"},
                 {FullTry::ByNameEnd, "by name at the end"}};
    for (const auto &k : kinds) {
        for (const auto &t : tries) {
            const bool byName = t.how == FullTry::ByNameFront || t.how == FullTry::ByNameMiddle || t.how == FullTry::ByNameEnd;
            // The other lists have no insert by text; running them would end in the QFAIL of
            // checkFullList.
            if (byName && k.kind != ListKind::DeviceCodes)
                continue;
            // addRow formats its name like printf, whereas newRow takes a finished string.
            QTest::addRow("%s, %s", k.name, t.name) << k.kind << t.how;
        }
    }
}

void TstPointTypes::fullListRefuses()
{
    QFETCH(ListKind, kind);
    QFETCH(FullTry, how);

    switch (kind) {
    case ListKind::Three:
        // The `none` value is -1, which none of the items equals, so a read past the end can be
        // told from an item. 40 is in no place of the list, so contains() must answer false for it
        // afterwards.
        checkFullList<int, 3, -1>({10, 20, 30}, how, 40);
        break;
    case ListKind::Byte255: {
        QVector<uint8_t> values;
        // An int counter, because a uint8_t can't exceed 255 and the loop would not end. Item i
        // holds i + 1, so the extra 0x80 is already present at index 127, just where the insert in
        // the middle aims; a shift would show at index 128 as 128 instead of 129.
        for (int v = 1; v <= 255; ++v)
            values << uint8_t(v);
        // 0 is `none`: an item shown where a read should answer none, or none where an item is,
        // fails either way.
        checkFullList<uint8_t, 255, 0>(values, how, uint8_t(0x80));
        break;
    }
    case ListKind::SubTypes: {
        QVector<uint8_t> values;
        for (uint8_t t = 0; t < POINT_TYPE_COUNT; ++t)
            values << t;
        // The items are the type numbers from 0 up, and `none` is 0xFF because 0 is an ordinary
        // item here. The extra 0x40 is 64, the first number without a row in the type table.
        checkFullList<uint8_t, POINT_TYPE_COUNT, 0xFF>(values, how, uint8_t(0x40));
        break;
    }
    case ListKind::DeviceCodes: {
        const QVector<uint16_t> codes = namedCodes(DeviceCodeList::capacity);
        // Has to pass before the vector is indexed below: with too few designated codes the middle
        // and last items would not be the ones meant, and the list would not be full.
        QCOMPARE(size_t(codes.size()), DeviceCodeList::capacity);
        // A code without designation sorts before every named one; a named code goes after the
        // codes of its own text.
        uint16_t extra = 0x1111;
        // Inserting by name puts an equal text after the existing ones, so a copy of the middle
        // code aims just behind the middle, and a copy of the last code aims at the end. The other
        // tries keep 0x1111, which namedCodes can't contain.
        if (how == FullTry::ByNameMiddle)
            extra = codes[codes.size() / 2];
        else if (how == FullTry::ByNameEnd || how == FullTry::Append || how == FullTry::InsertAtEnd)
            extra = codes.last();
        // The arguments have to spell out exactly the type DeviceCodeList stands for. If its
        // capacity or `none` changes, adapt them here, or checkFullList takes the QFAIL branch for
        // the tries by name.
        checkFullList<uint16_t, 64, 0xFFFF>(codes, how, extra);
        break;
    }
    }
}

void TstPointTypes::deviceNumber_data()
{
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("number");

    // A device number is the stored address, except for a module in mode 1, where the sub-address
    // is added: 10 + 3 = 13. An entry that yields no number answers -1.
    QTest::newRow("detector") << false << 2 << 0 << 0 << 4 << 4;
    QTest::newRow("detector mode 1") << false << 2 << 1 << 0 << 4 << 4;
    QTest::newRow("module mode 0") << true << 13 << 0 << 2 << 10 << 10;
    QTest::newRow("module mode 1") << true << 53 << 1 << 3 << 10 << 13;
    // The limit applies to the stored address and not to the sum: 158 is still valid and 158 + 15
    // gives 173, while the stored address 159 is refused in the last row.
    QTest::newRow("module mode 1 at 158") << true << 53 << 1 << 15 << 158 << 173;
    QTest::newRow("module mode 2") << true << 53 << 2 << 3 << 10 << 10;
    QTest::newRow("no type") << false << 0 << 0 << 0 << 4 << -1;
    QTest::newRow("address 159") << true << 13 << 1 << 1 << 159 << -1;
}

void TstPointTypes::deviceNumber()
{
    QFETCH(bool, module);
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(int, sub);
    QFETCH(int, address);
    QFETCH(int, number);
    // The code stays at 0x4003, a detector code, even in the module rows. The module flag in the
    // entry decides, not the class of code.
    QCOMPARE(device_number(entry(0, 1, sub, module, type, mode, 0x4003, address)), number);
}

void TstPointTypes::extendedAddress_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("brand");
    QTest::addColumn<int>("expected");

    QTest::newRow("mode 0") << 0 << 10 << 2 << 10;
    QTest::newRow("mode 1") << 1 << 10 << 2 << 10;
    // Modes 2 and 3 add 159 to the address: 10 becomes 169 and 158 becomes 317, which no longer
    // fits a byte, so the result is an int. Addresses 0 to 158 thus map to 159 to 317 without
    // overlapping the plain range.
    QTest::newRow("mode 2") << 2 << 10 << 2 << 169;
    QTest::newRow("mode 3 brand 0") << 3 << 10 << 0 << 169;
    QTest::newRow("mode 2 at 158") << 2 << 158 << 2 << 317;
    // Brand 4 switches the offset off for modes 2 and 3; brands 0, 2 and 5 keep it.
    QTest::newRow("mode 2 brand 4") << 2 << 10 << 4 << 10;
    QTest::newRow("mode 3 brand 4") << 3 << 0 << 4 << 0;
    QTest::newRow("mode 2 brand 5") << 2 << 0 << 5 << 159;
}

void TstPointTypes::extendedAddress()
{
    QFETCH(int, mode);
    QFETCH(int, address);
    QFETCH(int, brand);
    QFETCH(int, expected);
    // The entry carries sub-address 3 although no expected value contains it: in mode 1 this
    // function answers 10, where device_number would add the sub-address and answer 13.
    QCOMPARE(device_extended_address(entry(1, 2, 3, true, 13, mode, 0x400B, address), uint8_t(brand)), expected);
}

void TstPointTypes::addressText_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("sub");
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("text");

    // CPU, line and address are stored from 0 and shown from 1, so 0, 1, 4 reads C1L2S5. A
    // detector shows the designation of its code in the brackets, a module the name of its point
    // type.
    QTest::newRow("detector PHOT") << 0 << 1 << 0 << false << 2 << 0 << 0x4003u << 4 << "C1L2S5 (PHOT)";
    QTest::newRow("detector class 0") << 2 << 0 << 0 << false << 2 << 0 << 20u << 0 << "C3L1S1 (D020 (PHOT))";
    QTest::newRow("detector no designation") << 0 << 0 << 0 << false << 2 << 0 << 0x1234u << 7 << "C1L1S8 ()";
    // 202 has four sub-addresses
    QTest::newRow("module 202 sub 2") << 0 << 1 << 2 << true << 13 << 0 << 202u << 10 << "C1L2M11.3 (APND)";
    // The suffix appears because the code has several sub-addresses, even for the first one:
    // sub-address 0 is shown as .1.
    QTest::newRow("module 202 sub 0") << 0 << 1 << 0 << true << 53 << 0 << 202u << 10 << "C1L2M11.1 (MON3)";
    // one sub-address: no suffix
    QTest::newRow("module 0x400B") << 63 << 7 << 0 << true << 22 << 0 << 0x400Bu << 0 << "C64L8M1 (FORC)";
    // protocol mode 1: number = address + sub-address, no suffix
    QTest::newRow("module mode 1") << 0 << 1 << 3 << true << 53 << 1 << 202u << 10 << "C1L2M14 (MON3)";
    // invalid: the stored address; channels 1 for a detector, sub-address + 1 for a module
    QTest::newRow("detector without type") << 0 << 1 << 0 << false << 0 << 0 << 0x4003u << 4 << "C1L2S5 (PHOT)";
    // Without a valid number the suffix depends on the entry alone: sub-address 0 gives one
    // channel and so no suffix, although code 202 has four. In the next row sub-address 2 gives
    // .3, although 0x400B has just one.
    QTest::newRow("module at 159 sub 0") << 0 << 1 << 0 << true << 13 << 1 << 202u << 159 << "C1L2M160 (APND)";
    QTest::newRow("module at 159 sub 2") << 0 << 1 << 2 << true << 13 << 1 << 0x400Bu << 159 << "C1L2M160.3 (APND)";
    // numbers at the digit-count edges
    QTest::newRow("CPU 10, S10") << 9 << 0 << 0 << false << 3 << 0 << 0x4001u << 9 << "C10L1S10 (THER)";
    QTest::newRow("S99") << 0 << 0 << 0 << false << 3 << 0 << 0x4001u << 98 << "C1L1S99 (THER)";
    QTest::newRow("S100") << 0 << 0 << 0 << false << 3 << 0 << 0x4001u << 99 << "C1L1S100 (THER)";
    QTest::newRow("S109") << 0 << 0 << 0 << false << 3 << 0 << 0x4001u << 108 << "C1L1S109 (THER)";
    // Code 139 has ten sub-addresses, so the last one, 9, needs a two-digit suffix.
    QTest::newRow("M110.10") << 0 << 0 << 9 << true << 53 << 0 << 139u << 109 << "C1L1M110.10 (MON3)";
}

void TstPointTypes::addressText()
{
    QFETCH(int, cpu);
    QFETCH(int, line);
    QFETCH(int, sub);
    QFETCH(bool, module);
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(uint, code);
    QFETCH(int, address);
    QFETCH(QString, text);

    // The entry holds stored values, all counted from 0; the shift to numbers from 1 is left to
    // the function under test.
    const DeviceEntry e = entry(cpu, line, sub, module, type, mode, uint16_t(code), address);
    char buf[100];
    // Filled with a non-zero byte so that the terminator has to come from the function: without it
    // the text read back would run on into the x characters.
    std::memset(buf, 'x', sizeof buf);
    // The returned length leaves out the terminating zero, so it equals the length of the QString.
    QCOMPARE(device_address_text(e, buf, sizeof buf), text.size());
    QCOMPARE(QString::fromLatin1(buf), text);
    // The second form allocates the text itself and hands over ownership; it has to give the same
    // text as the one written to a caller's buffer.
    const std::unique_ptr<char[]> owned = device_address_text(e);
    QCOMPARE(QString::fromLatin1(owned.get()), text);
}

void TstPointTypes::addressTextBuffer()
{
    // An invalid entry (all 0xFF): CPU 127, line 7, module, address 255, sub-address 15, type 63.
    const DeviceEntry invalid;
    // The address 255 yields no device number, so the stored values are shown plus 1, and the
    // suffix is the sub-address plus 1, 16, although code 0xFFFF counts as having a single one.
    // The temporary array lives until the end of the statement, after fromLatin1 has copied it.
    QCOMPARE(QString::fromLatin1(device_address_text(invalid).get()), QStringLiteral("C128L8M256.16 (COTHER)"));

    const DeviceEntry e = entry(0, 1, 0, false, 2, 0, 0x4003, 4);   // "C1L2S5 (PHOT)", 13 characters
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    // A size of 5 leaves room for four characters and the terminator. The return value is still
    // the full length, 13, so a caller can tell that the text was cut: it fits only if the result
    // is less than the size.
    QCOMPARE(device_address_text(e, buf, 5), 13);
    QCOMPARE(QByteArray(buf), QByteArray("C1L2"));
    // The buffer is larger than the size passed, so the first byte that must stay untouched can be
    // read without leaving the array.
    QCOMPARE(buf[5], 'x');

    // Set again because the call before wrote 'C' here. With size 0 not even a terminator may be
    // written.
    buf[0] = 'x';
    QCOMPARE(device_address_text(e, buf, 0), 13);
    QCOMPARE(buf[0], 'x');
    // Null is accepted together with size 0, which gives a way to ask for the length before
    // allocating length + 1 bytes.
    QCOMPARE(device_address_text(e, nullptr, 0), 13);
}

// Supplies a main without an application object, as these slots need no event loop. The class is
// defined in a .cpp file, so the generated moc code has to be included after it.
QTEST_APPLESS_MAIN(TstPointTypes)
#include "tst_pointtypes.moc"
