/*
 * Pins the results of the lookup and record functions declared in KRData/tables.h against literal
 * values, so a changed table entry shows up as a failed row. QtTest fills the rows from a slot
 * ending in _data, then runs the slot of the same name once per row; slots without such a partner
 * run once and check the tables against each other or probe edge cases. Codes with no entry are
 * tested as much as known ones: lookups must return fixed fallbacks such as "---" and 255. Each
 * record test builds its own SerialRec, so no state passes between tests.
 */
#include <QtTest>

#include <cstring>

#include "KRData/tables.h"

using Codes = QVector<int>;

// Copies the list into a vector so that QCOMPARE can check length, content and order in one step.
// Each byte widens to int, and an empty list gives an empty vector, which equals Codes{}.
static Codes toCodes(const CodeList &l)
{
    Codes out;
    for (uint8_t c : l)
        out << c;
    return out;
}

// QtTest finds the data slot by name, so a test and its _data partner must be renamed together.
// Without the partner the test would run once with no row, and its QFETCH calls would have nothing
// to read.
class TstTables : public QObject
{
    Q_OBJECT

private slots:
    void models_data();
    void models();
    void families_data();
    void families();
    void platforms_data();
    void platforms();
    void boards_data();
    void boards();
    void boardsMatchFamilies();
    void brands_data();
    void brands();
    void brandListsSortedByName();
    void codeListPastEnd();
    void lines_data();
    void lines();
    void libCount_data();
    void libCount();
    void serialLayout();
    void setBaudCode_data();
    void setBaudCode();
    void baudRate_data();
    void baudRate();
    void setSerialByte_data();
    void setSerialByte();
};

// 256 would read as model/family/board 0 if the code were cut to a byte.
void TstTables::models_data()
{
    // Column types must match what the rows stream in and what QFETCH asks for. That is why codes
    // carry the u suffix: a plain 0 is an int and would not fit a uint column.
    QTest::addColumn<uint>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("family");
    QTest::addColumn<Codes>("brands");

    QTest::newRow("0") << 0u << "KRQ7_SANDEVAL" << 0u << Codes{0};
    QTest::newRow("1") << 1u << "KRQ5_SANDEVAL" << 3u << Codes{0};
    QTest::newRow("2") << 2u << "KRJ1XE" << 4u << Codes{5};
    QTest::newRow("3") << 3u << "KRJ2XE" << 5u << Codes{5};
    QTest::newRow("4") << 4u << "KRJ6XE" << 6u << Codes{5};
    // Brand order counts here. The codes run 4, 3, 2 because the list goes by name: APOLLO,
    // TAMBERL., VENNICK QUORVEL. brandListsSortedByName checks the same rule directly.
    QTest::newRow("5") << 5u << "VTJ1_03" << 7u << Codes{4, 3, 2};
    QTest::newRow("6") << 6u << "VTJ2_03" << 8u << Codes{4, 3, 2};
    QTest::newRow("7") << 7u << "VTJ1_01" << 7u << Codes{4, 3};
    QTest::newRow("8") << 8u << "VTJ2_01" << 8u << Codes{4, 3};
    QTest::newRow("9") << 9u << "VTJ1_02" << 7u << Codes{2};
    QTest::newRow("10") << 10u << "VTJ2_02" << 8u << Codes{2};
    QTest::newRow("11") << 11u << "KRQ7N_SANDEVAL" << 1u << Codes{0};
    QTest::newRow("12") << 12u << "KRQ7N_ORLIMAR" << 1u << Codes{1};
    QTest::newRow("13") << 13u << "KRQ7_ORLIMAR" << 0u << Codes{1};
    QTest::newRow("14") << 14u << "KRQ5_ORLIMAR" << 3u << Codes{1};
    // A known model with a family but no brands, so an empty list alone does not mean an unknown
    // model; a family of 255 does.
    QTest::newRow("15 no brands") << 15u << "KRQ7G" << 2u << Codes{};
    QTest::newRow("16") << 16u << "VTJ1_04" << 7u << Codes{2};
    QTest::newRow("17") << 17u << "VTJ2_04" << 8u << Codes{2};
    // The first code past the last model. It must give the same fallback as 255 and the larger
    // codes below, so a new model 18 means changing this row.
    QTest::newRow("18") << 18u << "---" << 255u << Codes{};
    QTest::newRow("255 not set") << 255u << "---" << 255u << Codes{};
    QTest::newRow("256") << 256u << "---" << 255u << Codes{};
    QTest::newRow("max") << 0xFFFFFFFFu << "---" << 255u << Codes{};
}

void TstTables::models()
{
    QFETCH(uint, model);
    QFETCH(QString, name);
    QFETCH(uint, family);
    QFETCH(Codes, brands);
    // QCOMPARE needs both sides to be of one type. Names become QString so that text is compared
    // and printed, and small integers are widened to uint.
    QCOMPARE(QString::fromLatin1(model_name(model)), name);
    QCOMPARE(uint(model_family(model)), family);
    QCOMPARE(toCodes(model_brands(model)), brands);
}

void TstTables::families_data()
{
    QTest::addColumn<uint>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("platform");
    QTest::addColumn<uint>("minLines");
    QTest::addColumn<uint>("maxLines");
    QTest::addColumn<uint>("perLib");
    // networked / stand-alone
    QTest::addColumn<uint>("cpusNet");
    QTest::addColumn<uint>("cpus");
    QTest::addColumn<uint>("plantNet");
    QTest::addColumn<uint>("plant");
    QTest::addColumn<uint>("zonesNet");
    QTest::addColumn<uint>("zones");
    QTest::addColumn<uint>("groupsNet");
    QTest::addColumn<uint>("groups");
    // SIB, network, ADV, Apollo
    QTest::addColumn<QString>("features");
    QTest::addColumn<Codes>("boards");

    QTest::newRow("0") << 0u << "KRQ7" << 0u << 2u << 8u << 2u << 32u << 1u << 64u << 8u
                       << 2001u << 501u << 1600u << 400u << "SNA-" << Codes{1};
    QTest::newRow("1") << 1u << "KRQ7N" << 0u << 2u << 4u << 2u << 32u << 1u << 64u << 4u
                       << 2001u << 501u << 1600u << 400u << "SNA-" << Codes{9};
    // Has the network feature yet allows one cpu even when networked, unlike families 0 and 1 with
    // 32. Network support therefore cannot be inferred from the cpu limit.
    QTest::newRow("2 one cpu on network")
        << 2u << "KRQ7G" << 3u << 2u << 4u << 2u << 1u << 1u << 64u << 4u
        << 2001u << 501u << 1600u << 400u << "SNA-" << Codes{10};
    // For a family without the N feature, here 3 to 7, each networked limit equals its stand-alone
    // one, so the flag passed to the limit functions makes no difference.
    QTest::newRow("3") << 3u << "KRQ5" << 0u << 1u << 1u << 1u << 1u << 1u << 1u << 1u
                       << 501u << 501u << 400u << 400u << "S-A-" << Codes{2};
    QTest::newRow("4") << 4u << "KRJ1XE" << 1u << 1u << 1u << 1u << 1u << 1u << 1u << 1u
                       << 151u << 151u << 400u << 400u << "----" << Codes{3};
    QTest::newRow("5") << 5u << "KRJ2XE" << 1u << 2u << 2u << 2u << 1u << 1u << 2u << 2u
                       << 151u << 151u << 400u << 400u << "S---" << Codes{4};
    QTest::newRow("6") << 6u << "KRJ6XE" << 1u << 4u << 8u << 2u << 1u << 1u << 8u << 8u
                       << 151u << 151u << 400u << 400u << "S---" << Codes{5};
    QTest::newRow("7") << 7u << "VTJ1" << 2u << 1u << 1u << 1u << 1u << 1u << 1u << 1u
                       << 151u << 151u << 400u << 400u << "---P" << Codes{6};
    // The zone limit is 2001 with or without a network, while groups still fall from 1600 to 400.
    // It is also the one family here that offers two boards.
    QTest::newRow("8") << 8u << "VTJ2" << 2u << 2u << 8u << 2u << 64u << 1u << 128u << 8u
                       << 2001u << 2001u << 1600u << 400u << "-N-P" << Codes{7, 8};
    const char *others[] = {"9", "255 none", "256", "max"};
    // Paired by index with the row names above, and the loop bound is written out, so a new entry
    // needs a change in all three places. Unknown families fall back to limits of 1, not 0, but to
    // 2 lines per library.
    const uint codes[] = {9u, 255u, 256u, 0xFFFFFFFFu};
    for (int i = 0; i < 4; ++i)
        QTest::newRow(others[i]) << codes[i] << "---" << 255u << 1u << 1u << 2u << 1u << 1u << 1u << 1u
                                 << 1u << 1u << 1u << 1u << "----" << Codes{};
}

void TstTables::families()
{
    QFETCH(uint, family);
    QFETCH(QString, name);
    QFETCH(uint, platform);
    QFETCH(uint, minLines);
    QFETCH(uint, maxLines);
    QFETCH(uint, perLib);
    QFETCH(uint, cpusNet);
    QFETCH(uint, cpus);
    QFETCH(uint, plantNet);
    QFETCH(uint, plant);
    QFETCH(uint, zonesNet);
    QFETCH(uint, zones);
    QFETCH(uint, groupsNet);
    QFETCH(uint, groups);
    QFETCH(QString, features);
    QFETCH(Codes, boards);

    QCOMPARE(QString::fromLatin1(family_name(family)), name);
    QCOMPARE(uint(family_platform(family)), platform);
    QCOMPARE(uint(family_min_lines(family)), minLines);
    QCOMPARE(uint(family_max_lines(family)), maxLines);
    QCOMPARE(uint(family_lines_per_ll(family)), perLib);
    QCOMPARE(uint(family_max_cpus(family, true)), cpusNet);
    QCOMPARE(uint(family_max_cpus(family, false)), cpus);
    QCOMPARE(uint(family_max_plant_lines(family, true)), plantNet);
    QCOMPARE(uint(family_max_plant_lines(family, false)), plant);
    QCOMPARE(uint(family_max_zones(family, true)), zonesNet);
    QCOMPARE(uint(family_max_zones(family, false)), zones);
    QCOMPARE(uint(family_max_groups(family, true)), groupsNet);
    QCOMPARE(uint(family_max_groups(family, false)), groups);
    // Each letter has a fixed position, with a dash for a missing feature, so a features string
    // must have four characters. "-N-P" means network and Apollo without SIB or ADV.
    QCOMPARE(uint(family_has_sib(family)), uint(features[0] == 'S'));
    QCOMPARE(uint(family_has_network(family)), uint(features[1] == 'N'));
    QCOMPARE(uint(family_has_proto_adv(family)), uint(features[2] == 'A'));
    QCOMPARE(uint(family_has_proto_apollo(family)), uint(features[3] == 'P'));
    // Expected for every row, unknown families included, which is why it has no column.
    QCOMPARE(uint(family_has_proto_zefa(family)), 1u);
    QCOMPARE(toCodes(family_boards(family)), boards);
}

void TstTables::platforms_data()
{
    QTest::addColumn<uint>("platform");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("limit");

    QTest::newRow("0") << 0u << "KRQx" << 32000u;
    QTest::newRow("1") << 1u << "KRJxXE" << 10000u;
    QTest::newRow("2") << 2u << "VTJx" << 10000u;
    QTest::newRow("3") << 3u << "KRQxG" << 32000u;
    QTest::newRow("4") << 4u << "---" << 1u;
    // family_platform returns 255 for an unknown family, so passing its result straight on ends
    // here, with a limit of 1 and not 0.
    QTest::newRow("255 none") << 255u << "---" << 1u;
    QTest::newRow("256") << 256u << "---" << 1u;
}

void TstTables::platforms()
{
    QFETCH(uint, platform);
    QFETCH(QString, name);
    QFETCH(uint, limit);
    QCOMPARE(QString::fromLatin1(platform_name(platform)), name);
    QCOMPARE(uint(platform_limit(platform)), limit);
}

void TstTables::boards_data()
{
    QTest::addColumn<uint>("board");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("family");
    QTest::addColumn<uint>("minLines");
    QTest::addColumn<uint>("maxLines");

    // Board 0 has a name of its own but otherwise behaves like an unknown board: family 255 and
    // one line.
    QTest::newRow("0 undefined") << 0u << "UNDEFINED" << 255u << 1u << 1u;
    QTest::newRow("1") << 1u << "KR-Q7" << 0u << 2u << 8u;
    QTest::newRow("2") << 2u << "KR-Q5" << 3u << 1u << 1u;
    QTest::newRow("3") << 3u << "KRJ1XE" << 4u << 1u << 1u;
    QTest::newRow("4") << 4u << "KRJ2XE" << 5u << 2u << 2u;
    QTest::newRow("5") << 5u << "KRJ6XE" << 6u << 4u << 8u;
    QTest::newRow("6") << 6u << "VT-J1" << 7u << 1u << 1u;
    // Boards 7 and 8 share family 8, whose range is 2 to 8 lines. Board 7 has exactly 2 and board
    // 8 takes 4 to 8, so neither matches the family's full range.
    QTest::newRow("7") << 7u << "VT-J2" << 8u << 2u << 2u;
    QTest::newRow("8") << 8u << "VT-Q0" << 8u << 4u << 8u;
    QTest::newRow("9") << 9u << "KR-Q7N" << 1u << 2u << 4u;
    QTest::newRow("10") << 10u << "KR-Q7G" << 2u << 2u << 4u;
    QTest::newRow("11") << 11u << "---" << 255u << 1u << 1u;
    QTest::newRow("255") << 255u << "---" << 255u << 1u << 1u;
    QTest::newRow("256") << 256u << "---" << 255u << 1u << 1u;
}

void TstTables::boards()
{
    QFETCH(uint, board);
    QFETCH(QString, name);
    QFETCH(uint, family);
    QFETCH(uint, minLines);
    QFETCH(uint, maxLines);
    QCOMPARE(QString::fromLatin1(board_name(board)), name);
    QCOMPARE(uint(board_family(board)), family);
    QCOMPARE(uint(board_min_lines(board)), minLines);
    QCOMPARE(uint(board_max_lines(board)), maxLines);
}

// The board table against the family table: each offered board belongs to its family,
// and outside boards 7 and 8 a board's line counts follow from its family.
void TstTables::boardsMatchFamilies()
{
    // Runs one step past the last family: 9 has an empty board list, so the inner loop does
    // nothing for it.
    for (uint f = 0; f <= 9; ++f)
        for (uint8_t b : family_boards(f))
            QCOMPARE(uint(board_family(b)), f);
    // The reverse direction: each board must be listed by the family it names. Board 0 is left out
    // because family 255 lists no boards. With no data rows to name the case, the message carries
    // the board number.
    for (uint b = 1; b <= 10; ++b)
        QVERIFY2(toCodes(family_boards(board_family(b))).contains(int(b)), qPrintable(QString::number(b)));

    // Both ends, 0 and 11, resolve to family 255, so the fallbacks of the two tables are checked
    // against each other as well.
    for (uint b = 0; b <= 11; ++b) {
        if (b == 7 || b == 8)
            continue;
        const uint f = board_family(b);
        // The minimum is worked out here and not read from family_min_lines. Families 3, 4, 5 and
        // 7 have a fixed line count, so their minimum equals their maximum: 2 for family 5, 1 for
        // the others.
        uint min;
        if (f == 6)
            min = 4;
        else if (f == 0 || f == 1 || f == 2 || f == 8)
            min = 2;
        else if (f == 255)
            min = 1;
        else
            min = family_max_lines(f);
        QCOMPARE(uint(board_min_lines(b)), min);
        QCOMPARE(uint(board_max_lines(b)), uint(family_max_lines(f)));
    }
}

void TstTables::brands_data()
{
    QTest::addColumn<uint>("brand");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("siren");
    QTest::addColumn<uint>("tones");
    QTest::addColumn<uint>("levels");

    QTest::newRow("0") << 0u << "SANDEVAL" << 800u << 32u << 3u;
    QTest::newRow("1") << 1u << "ORLIMAR" << 800u << 32u << 3u;
    QTest::newRow("2") << 2u << "VENNICK QUORVEL" << 800u << 32u << 3u;
    QTest::newRow("3") << 3u << "TAMBERL." << 800u << 32u << 3u;
    // The limits are packed as levels * 256 + tones. Here 6 * 256 + 14 = 1550, and for the other
    // brands 3 * 256 + 32 = 800.
    QTest::newRow("4") << 4u << "APOLLO" << 1550u << 14u << 6u;
    QTest::newRow("5") << 5u << "T.B. SANDV" << 800u << 32u << 3u;
    // An unknown brand still gets usable limits, the common 800, and not zero.
    QTest::newRow("6") << 6u << "---" << 800u << 32u << 3u;
    QTest::newRow("255") << 255u << "---" << 800u << 32u << 3u;
    // If the code were cut to a byte, this would return APOLLO and 1550.
    QTest::newRow("260 (4 as a byte)") << 260u << "---" << 800u << 32u << 3u;
}

void TstTables::brands()
{
    QFETCH(uint, brand);
    QFETCH(QString, name);
    QFETCH(uint, siren);
    QFETCH(uint, tones);
    QFETCH(uint, levels);
    QCOMPARE(QString::fromLatin1(brand_name(brand)), name);
    const uint16_t w = brand_siren_limits(brand);
    QCOMPARE(uint(w), siren);
    QCOMPARE(uint(w & 0xFF), tones);
    QCOMPARE(uint(w >> 8), levels);
}

void TstTables::brandListsSortedByName()
{
    for (uint m = 0; m <= 18; ++m) {
        const CodeList l = model_brands(m);
        // Strictly less, so a repeated brand fails too. Starting at 1 means lists with no entry or
        // a single one pass without a comparison, and nothing is subtracted from an unsigned size
        // of 0.
        for (uint i = 1; i < l.size(); ++i)
            QVERIFY2(std::strcmp(brand_name(l[i - 1]), brand_name(l[i])) < 0, qPrintable(QString::number(m)));
    }
}

void TstTables::codeListPastEnd()
{
    // Model 7 has brands 4 and 3, so index 1 is the last valid one. Any index tested beyond the
    // end, even index 0 of an empty list, must give 255 and not read past the data.
    const CodeList l = model_brands(7);
    QCOMPARE(uint(l.size()), 2u);
    QCOMPARE(uint(l[1]), 3u);
    QCOMPARE(uint(l[2]), 255u);
    QCOMPARE(uint(l[1000]), 255u);
    QVERIFY(model_brands(15).empty());
    QCOMPARE(uint(model_brands(15)[0]), 255u);
}

void TstTables::lines_data()
{
    QTest::addColumn<uint>("line");
    QTest::addColumn<uint>("ll");
    QTest::addColumn<uint>("side");

    QTest::newRow("0") << 0u << 0u << 0u;
    QTest::newRow("1") << 1u << 0u << 1u;
    QTest::newRow("2") << 2u << 1u << 0u;
    QTest::newRow("5") << 5u << 2u << 1u;
    QTest::newRow("6") << 6u << 3u << 0u;
    QTest::newRow("7") << 7u << 3u << 1u;
}

void TstTables::lines()
{
    QFETCH(uint, line);
    QFETCH(uint, ll);
    QFETCH(uint, side);
    QCOMPARE(uint(line_to_ll(uint8_t(line))), ll);
    QCOMPARE(uint(line_to_side(uint8_t(line))), side);
    QCOMPARE(uint(ll_to_line(uint8_t(ll), uint8_t(side))), line);
}

void TstTables::libCount_data()
{
    QTest::addColumn<uint>("lines");
    QTest::addColumn<uint>("perLib");
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("packed");

    // The count is lines / perLib rounded down, but at least 1. The packed form holds the
    // remainder in the high byte and the count in the low byte: 7 of 4 gives 1 with 3 left over,
    // 0x0301.
    QTest::newRow("0 of 2") << 0u << 2u << 1u << 0x0001u;
    // When the count is raised from 0 to 1 the remainder is dropped: the result is 0x0001, not
    // 0x0101 as for 3 of 2.
    QTest::newRow("1 of 2") << 1u << 2u << 1u << 0x0001u;
    QTest::newRow("2 of 2") << 2u << 2u << 1u << 0x0001u;
    QTest::newRow("3 of 2") << 3u << 2u << 1u << 0x0101u;
    QTest::newRow("8 of 2") << 8u << 2u << 4u << 0x0004u;
    QTest::newRow("128 of 2") << 128u << 2u << 64u << 0x0040u;
    QTest::newRow("255 of 2") << 255u << 2u << 127u << 0x017Fu;
    QTest::newRow("1 of 1") << 1u << 1u << 1u << 0x0001u;
    QTest::newRow("255 of 1") << 255u << 1u << 255u << 0x00FFu;
    QTest::newRow("7 of 4") << 7u << 4u << 1u << 0x0301u;
    // A divisor of zero must give 0 for both functions, the one case where the minimum of 1 does
    // not apply.
    QTest::newRow("per LIB 0") << 8u << 0u << 0u << 0u;
}

void TstTables::libCount()
{
    QFETCH(uint, lines);
    QFETCH(uint, perLib);
    QFETCH(uint, count);
    QFETCH(uint, packed);
    QCOMPARE(uint(lib_count(uint8_t(lines), uint8_t(perLib))), count);
    QCOMPARE(uint(lib_count_packed(uint8_t(lines), uint8_t(perLib))), packed);
}

// Copies the raw memory of the record, including any padding, so comparisons catch changes in size
// and field offsets as well as in values.
static QByteArray bytesOf(const SerialRec &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

void TstTables::serialLayout()
{
    // Expects ten bytes without padding: a zero byte, enabled at offset 1, parity at 2 and
    // rate_code at 6. Natural alignment would move parity to 4. The low byte of each number comes
    // first, so this holds on little-endian machines. fromHex skips the spaces.
    SerialRec r{};
    r.enabled = 1;
    r.parity = 0x00000002;
    r.rate_code = 0x04030201;
    QCOMPARE(bytesOf(r), QByteArray::fromHex("00 01 02000000 01020304"));
}

// Start from a record with distinct bytes around the code field to see stray writes.
void TstTables::setBaudCode_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("rate");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("after");

    // Results are 0 when the code changed, -1 when the record already held it and 1005 when the
    // rate is not supported. The record must stay as it was for the last two.
    QTest::newRow("9600 on 4") << 4u << 9600u << -1 << QByteArray::fromHex("00 01 02000000 04000000");
    QTest::newRow("300") << 4u << 300u << 1005 << QByteArray::fromHex("00 01 02000000 04000000");
    QTest::newRow("9601") << 4u << 9601u << 1005 << QByteArray::fromHex("00 01 02000000 04000000");
    QTest::newRow("max") << 4u << 0xFFFFFFFFu << 1005 << QByteArray::fromHex("00 01 02000000 04000000");
    QTest::newRow("115200") << 4u << 115200u << 0 << QByteArray::fromHex("00 01 02000000 08000000");
    QTest::newRow("1200") << 8u << 1200u << 0 << QByteArray::fromHex("00 01 02000000 01000000");
    QTest::newRow("2400") << 0u << 2400u << 0 << QByteArray::fromHex("00 01 02000000 02000000");
    QTest::newRow("4800") << 0u << 4800u << 0 << QByteArray::fromHex("00 01 02000000 03000000");
    QTest::newRow("19200") << 0u << 19200u << 0 << QByteArray::fromHex("00 01 02000000 05000000");
    QTest::newRow("38400") << 0u << 38400u << 0 << QByteArray::fromHex("00 01 02000000 06000000");
    QTest::newRow("57600") << 0u << 57600u << 0 << QByteArray::fromHex("00 01 02000000 07000000");
    // Rate 0 is a valid request and stores code 0. The next row asks for it when it is already set
    // and gets -1.
    QTest::newRow("none") << 4u << 0u << 0 << QByteArray::fromHex("00 01 02000000 00000000");
    QTest::newRow("none on 0") << 0u << 0u << -1 << QByteArray::fromHex("00 01 02000000 00000000");
    // 0x104 has the low byte 4, the code for 9600, but is a different value. The full 32 bits must
    // be compared and written: 04 01 00 00 becomes 04 00 00 00 and the result is 0, not -1.
    QTest::newRow("9600 on stray code") << 0x104u << 9600u << 0 << QByteArray::fromHex("00 01 02000000 04000000");
}

void TstTables::setBaudCode()
{
    QFETCH(uint, code);
    QFETCH(uint, rate);
    QFETCH(int, result);
    QFETCH(QByteArray, after);
    SerialRec r{};
    r.enabled = 1;
    r.parity = 2;
    r.rate_code = code;
    QCOMPARE(set_baud_code(r, rate), result);
    QCOMPARE(bytesOf(r), after);
}

void TstTables::baudRate_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("rate");

    // Code 0 and the unknown codes below all give rate 0, so a caller cannot tell "none" from an
    // invalid code by the rate alone.
    QTest::newRow("0") << 0u << 0u;
    QTest::newRow("1") << 1u << 1200u;
    QTest::newRow("2") << 2u << 2400u;
    QTest::newRow("3") << 3u << 4800u;
    QTest::newRow("4") << 4u << 9600u;
    QTest::newRow("5") << 5u << 19200u;
    QTest::newRow("6") << 6u << 38400u;
    QTest::newRow("7") << 7u << 57600u;
    QTest::newRow("8") << 8u << 115200u;
    QTest::newRow("9") << 9u << 0u;
    // Must not be read as code 4, which would give 9600.
    QTest::newRow("0x104") << 0x104u << 0u;
    QTest::newRow("max") << 0xFFFFFFFFu << 0u;
}

void TstTables::baudRate()
{
    QFETCH(uint, code);
    QFETCH(uint, rate);
    SerialRec r{};
    r.rate_code = code;
    QCOMPARE(baud_rate(r), uint32_t(rate));
}

void TstTables::setSerialByte_data()
{
    QTest::addColumn<uint>("before");
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("after");

    // The value goes to the enabled byte at offset 1 and may be 0, 1 or 2. The result codes are
    // those of set_baud_code.
    QTest::newRow("0 to 1") << 0u << 1u << 0 << QByteArray::fromHex("00 01 02000000 04000000");
    QTest::newRow("1 to 2") << 1u << 2u << 0 << QByteArray::fromHex("00 02 02000000 04000000");
    QTest::newRow("2 to 0") << 2u << 0u << 0 << QByteArray::fromHex("00 00 02000000 04000000");
    QTest::newRow("equal 0") << 0u << 0u << -1 << QByteArray::fromHex("00 00 02000000 04000000");
    QTest::newRow("equal 2") << 2u << 2u << -1 << QByteArray::fromHex("00 02 02000000 04000000");
    // The first value out of range: it is refused with 1005 and the old 1 stays in place.
    QTest::newRow("3") << 1u << 3u << 1005 << QByteArray::fromHex("00 01 02000000 04000000");
    QTest::newRow("255") << 1u << 255u << 1005 << QByteArray::fromHex("00 01 02000000 04000000");
}

void TstTables::setSerialByte()
{
    QFETCH(uint, before);
    QFETCH(uint, value);
    QFETCH(int, result);
    QFETCH(QByteArray, after);
    SerialRec r{};
    r.enabled = uint8_t(before);
    r.parity = 2;
    r.rate_code = 4;
    QCOMPARE(set_serial_byte(r, uint8_t(value)), result);
    QCOMPARE(bytesOf(r), after);
}

// Supplies a main without an application object, which is enough as no test needs an event loop.
// The moc output is included below because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_APPLESS_MAIN(TstTables)
#include "tst_tables.moc"
