/*
 * Checks the byte-level helpers: CRC-16 and CRC-32, hex and BCD digits, byte order access and
 * in-place string editing. Known values pin each function down, and the CRCs are also compared
 * with separate reference implementations over many lengths and start offsets. Both reference
 * tests take their rows from one generator, so a change to it alters the coverage of both. The
 * string tests pin how null, empty and non-matching input is reported, which callers depend on.
 */
#include <QtTest>

#include <cstring>

#include "OS/utils.h"
#include "testutil.h"

// Several slots have the same name as the library function they test. Inside the class the member
// hides it, so those calls need the leading `::`.
class TstUtils : public QObject
{
    Q_OBJECT

private slots:
    void crc16_data();
    void crc16();
    void crc16Pieces();
    void crc16Reference_data();
    void crc16Reference();
    void crc32_data();
    void crc32();
    void crc32UpdateAndFill();
    void crc32Reference_data();
    void crc32Reference();
    void hexDigits_data();
    void hexDigits();
    void bcd_data();
    void bcd();
    void byteOrder();
    void trim_data();
    void trim();
    void trimNull();
    void replaceChar();
    void endsWith_data();
    void endsWith();
};

void TstUtils::crc16_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("crc");
    // With no input the start value 0xFFFF comes back unchanged: this CRC has no final inversion,
    // unlike the 32-bit one.
    QTest::newRow("empty") << QByteArray() << 0xFFFFu;
    QTest::newRow("123456789") << QByteArray("123456789") << 0x4B37u;
    QTest::newRow("abc") << QByteArray("abc") << 0x5749u;
    // One zero byte: 0xFFFF ^ 0x00 -> table[0xFF] ^ 0x00FF = 0x40BF
    QTest::newRow("00") << QByteArray(1, '\0') << 0x40BFu;
}

void TstUtils::crc16()
{
    QFETCH(QByteArray, data);
    QFETCH(uint, crc);
    QCOMPARE(uint(::crc16(data.constData(), uint32_t(data.size()))), crc);
}

void TstUtils::crc16Pieces()
{
    const QByteArray all("123456789");
    // The cut runs from 0 to 9 inclusive, so an empty first part and an empty second part are
    // covered too. The result of one call is passed on as it is to the next.
    for (int cut = 0; cut <= all.size(); ++cut) {
        uint16_t c = crc16_update(all.constData(), uint32_t(cut), 0xFFFF);
        c = crc16_update(all.constData() + cut, uint32_t(all.size() - cut), c);
        QCOMPARE(uint(c), 0x4B37u);
    }
}

namespace {

// Bytes 0..n-1 of a pseudo-random sequence of `seed`.
QByteArray randomBytes(int n, uint32_t seed)
{
    // The sequence depends on the seed alone, so a failing row can be reproduced. The unsigned
    // product wraps modulo 2^32, and the output is taken from bits 16 to 23 because the low bits
    // of such a generator repeat after short periods.
    QByteArray out(n, '\0');
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        out[i] = char(seed >> 16);
    }
    return out;
}

// CRC-32 bit by bit, independent of the library.
uint32_t crc32Bitwise(const QByteArray &a)
{
    // The register starts with all bits set and is inverted at the end. Bits are handled lowest
    // first, hence the shift to the right and the reflected polynomial.
    uint32_t reg = 0xFFFFFFFFu;
    for (char ch : a) {
        // The cast is needed where char is signed: a byte such as 0x80 would otherwise extend to
        // 0xFFFFFF80 and disturb the upper 24 bits.
        reg ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            reg = (reg & 1) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
    }
    return ~reg;
}

// Lengths 0..64 at odd and even offsets into a buffer, every length up to 4 x 64 + 16 at an odd
// offset (each count of 64-byte steps, 16-byte steps and bytes left), then longer random buffers.
void referenceRows()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("offset");
    // 280 random bytes cover the longest slice taken below, 5 + 272 = 277.
    const QByteArray base = randomBytes(4 * 64 + 16 + 8, 7);
    // Each row keeps the `offset` bytes in front of the data and the test skips them, so its data
    // starts that far into the buffer.
    for (int offset : {0, 1, 3, 7})
        for (int n = 0; n <= 64; ++n)
            QTest::addRow("len %d at %d", n, offset) << base.mid(0, offset + n) << offset;
    for (int n = 65; n <= 4 * 64 + 16; ++n)
        QTest::addRow("len %d at 5", n) << base.mid(0, 5 + n) << 5;
    // `seed & 1` is the offset. Seed 1 checks n bytes from offset 1 and seed 2 all n + 1 bytes
    // from offset 0, so 255 also covers a length of 256.
    for (int n : {255, 4097, 70001})
        for (uint32_t seed : {1u, 2u})
            QTest::addRow("random %d seed %u", n, seed) << randomBytes(n + 1, seed) << int(seed & 1);
}

} // namespace

void TstUtils::crc16Reference_data()
{
    referenceRows();
}

void TstUtils::crc16Reference()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, offset);
    // Points into the buffer instead of copying the tail, because a copy would lose the chosen
    // offset.
    const char *p = buffer.constData() + offset;
    const uint32_t n = uint32_t(buffer.size() - offset);
    const uint16_t want = testutil::crc16Modbus(p, n);
    QCOMPARE(uint(::crc16(p, n)), uint(want));
    // Split anywhere, the second part starting at any alignment.
    for (uint32_t cut : {0u, 1u, n / 3, n / 2 + 1, n})
        if (cut <= n)
            QCOMPARE(uint(crc16_update(p + cut, n - cut, crc16_update(p, cut, 0xFFFF))), uint(want));
}

void TstUtils::crc32Reference_data()
{
    referenceRows();
}

void TstUtils::crc32Reference()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, offset);
    const QByteArray data = buffer.mid(offset);
    const uint32_t n = uint32_t(data.size());
    const uint32_t want = crc32Bitwise(data);
    QCOMPARE(uint(::crc32(data.constData(), n)), uint(want));
    const uint32_t cut = n / 3;
    // The finished CRC is inverted to get back the running register. For cut = 0 the CRC is 0 and
    // its inversion 0xFFFFFFFF, just the start value.
    QCOMPARE(uint(crc32_update(data.constData() + cut, n - cut, ~::crc32(data.constData(), cut))), uint(want));
    // Filling must equal the CRC of n real copies of the byte. The offset only varies the byte:
    // offset 3 gives 0x44.
    QCOMPARE(uint(crc32_fill(uint8_t(offset + 0x41), n, 0xFFFFFFFFu)),
             uint(crc32Bitwise(QByteArray(int(n), char(offset + 0x41)))));
}

void TstUtils::crc32_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("crc");
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("123456789") << QByteArray("123456789") << 0xCBF43926u;
    QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43u;
}

void TstUtils::crc32()
{
    QFETCH(QByteArray, data);
    QFETCH(uint, crc);
    QCOMPARE(uint(::crc32(data.constData(), uint32_t(data.size()))), crc);
    // The update function returns the finished, already inverted value, so starting it with
    // 0xFFFFFFFF equals the one-shot call.
    QCOMPARE(uint(crc32_update(data.constData(), uint32_t(data.size()), 0xFFFFFFFFu)), crc);
}

void TstUtils::crc32UpdateAndFill()
{
    // Continuing a finished CRC: pass its inversion.
    const uint32_t first = ::crc32("1234", 4);
    QCOMPARE(uint(crc32_update("56789", 5, ~first)), 0xCBF43926u);

    const QByteArray zeros(1000, '\x7E');
    QCOMPARE(crc32_fill(0x7E, 1000, 0xFFFFFFFFu), ::crc32(zeros.constData(), 1000));
    // A length of 0 gives the CRC of no data: ~0xFFFFFFFF = 0.
    QCOMPARE(crc32_fill(0x7E, 0, 0xFFFFFFFFu), 0u);
}

void TstUtils::hexDigits_data()
{
    QTest::addColumn<char>("c");
    QTest::addColumn<int>("any");
    QTest::addColumn<int>("upper");
    QTest::newRow("0") << '0' << 0 << 0;
    QTest::newRow("9") << '9' << 9 << 9;
    QTest::newRow("A") << 'A' << 10 << 10;
    QTest::newRow("F") << 'F' << 15 << 15;
    // The upper-case variant reads lower-case digits as 0.
    QTest::newRow("a") << 'a' << 10 << 0;
    QTest::newRow("f") << 'f' << 15 << 0;
    // Invalid characters also give 0, the same as the digit '0', so callers must validate
    // beforehand. The characters from here on are neighbours of the valid ranges in ASCII, where
    // an off-by-one comparison would show.
    QTest::newRow("G") << 'G' << 0 << 0;
    QTest::newRow("g") << 'g' << 0 << 0;
    QTest::newRow("/") << '/' << 0 << 0;
    QTest::newRow(":") << ':' << 0 << 0;
    QTest::newRow("@") << '@' << 0 << 0;
}

void TstUtils::hexDigits()
{
    QFETCH(char, c);
    QFETCH(int, any);
    QFETCH(int, upper);
    QCOMPARE(int(hex_digit_value(c)), any);
    QCOMPARE(int(hex_digit_value_upper(c)), upper);
}

void TstUtils::bcd_data()
{
    QTest::addColumn<uint>("bin");
    QTest::addColumn<uint>("bcd");
    QTest::addColumn<uint>("back"); // bcd_to_bin of the bcd column
    QTest::newRow("0") << 0u << 0x00u << 0u;
    QTest::newRow("45") << 45u << 0x45u << 45u;
    QTest::newRow("99") << 99u << 0x99u << 99u;
    // The tens are not limited to one digit: 123 is 12 tens and 3, giving 0xC3, and the way back
    // is 12 * 10 + 3 = 123.
    QTest::newRow("123") << 123u << 0xC3u << 123u;
    QTest::newRow("255") << 255u << 0x195u << 95u; // only the low byte 0x95 is read back
    // Only the low byte of the input counts: 0x12D becomes 0x2D = 45.
    QTest::newRow("high bits ignored") << 0x12Du << 0x45u << 45u;
}

void TstUtils::bcd()
{
    QFETCH(uint, bin);
    QFETCH(uint, bcd);
    QFETCH(uint, back);
    QCOMPARE(bin_to_bcd(bin), bcd);
    QCOMPARE(bcd_to_bin(bcd), back);
    // Nibbles are weighted without a check: 4 * 10 + 10 = 50.
    QCOMPARE(bcd_to_bin(0x4A), 50u); // no digit check
}

void TstUtils::byteOrder()
{
    // Unaligned on purpose: offset 1.
    uint8_t buf[9] = {0xEE, 0x01, 0x02, 0x03, 0x04, 0xEE, 0xEE, 0xEE, 0xEE};
    QCOMPARE(uint(get_u16_le(buf + 1)), 0x0201u);
    QCOMPARE(uint(get_u32_le(buf + 1)), 0x04030201u);
    QCOMPARE(uint(get_u16_be(buf + 1)), 0x0102u);
    QCOMPARE(uint(get_u32_be(buf + 1)), 0x01020304u);

    uint8_t out[6] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    // The 0xAA bytes on both sides show any write outside the two or four bytes meant.
    put_u16_le(out + 1, 0x12345678); // low 16 bits only
    const uint8_t le16[6] = {0xAA, 0x78, 0x56, 0xAA, 0xAA, 0xAA};
    QVERIFY(std::memcmp(out, le16, 6) == 0);
    put_u32_le(out + 1, 0x12345678);
    const uint8_t le32[6] = {0xAA, 0x78, 0x56, 0x34, 0x12, 0xAA};
    QVERIFY(std::memcmp(out, le32, 6) == 0);
    // The steps build on each other: bytes 3 and 4 still hold 0x34 and 0x12 from the 32-bit write
    // before, so the expected arrays depend on this order.
    put_u16_be(out + 1, 0xABCD1234);
    const uint8_t be16[6] = {0xAA, 0x12, 0x34, 0x34, 0x12, 0xAA};
    QVERIFY(std::memcmp(out, be16, 6) == 0);
    put_u32_be(out + 1, 0x12345678);
    const uint8_t be32[6] = {0xAA, 0x12, 0x34, 0x56, 0x78, 0xAA};
    QVERIFY(std::memcmp(out, be32, 6) == 0);
}

void TstUtils::trim_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("both");
    QTest::newRow("three blanks") << QByteArray("   ") << QByteArray("") << QByteArray("") << QByteArray("");
    QTest::newRow("ab + 2") << QByteArray("ab  ") << QByteArray("ab") << QByteArray("ab  ") << QByteArray("ab");
    QTest::newRow("2 + ab") << QByteArray("  ab") << QByteArray("  ab") << QByteArray("ab") << QByteArray("ab");
    QTest::newRow("ab") << QByteArray("ab") << QByteArray("ab") << QByteArray("ab") << QByteArray("ab");
    QTest::newRow("inner kept") << QByteArray(" a b ") << QByteArray(" a b") << QByteArray("a b ") << QByteArray("a b");
    // Only spaces are trimmed; tabs stay at both ends.
    QTest::newRow("tab is no blank") << QByteArray("\tab\t") << QByteArray("\tab\t") << QByteArray("\tab\t") << QByteArray("\tab\t");
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << QByteArray("") << QByteArray("");
}

void TstUtils::trim()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, right);
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, both);
    // The three copies share their data at first; data() detaches each one, so every function
    // edits a buffer of its own.
    QByteArray a = in, b = in, c = in;
    str_trim_right(a.data());
    str_trim_left(b.data());
    str_trim(c.data());
    // Built from the pointer so that the length is measured anew up to the terminator. The size of
    // `a` itself does not change when the text is shortened in place.
    QCOMPARE(QByteArray(a.constData()), right);
    QCOMPARE(QByteArray(b.constData()), left);
    QCOMPARE(QByteArray(c.constData()), both);
}

void TstUtils::trimNull()
{
    str_trim_right(nullptr);
    str_trim_left(nullptr);
    str_trim(nullptr);
    // Null must be accepted by all the in-place functions and do nothing.
    str_replace_char(nullptr, 'a', 'b');
}

void TstUtils::replaceChar()
{
    // An array, not a pointer to a literal, because the function writes into the string.
    char s[] = "a.b.c";
    str_replace_char(s, '.', '_');
    QCOMPARE(QByteArray(s), QByteArray("a_b_c"));
}

void TstUtils::endsWith_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("suffix");
    QTest::addColumn<int>("result");
    // The result is 0 for a match and -1 otherwise, so using it directly as a condition would
    // reverse the meaning.
    QTest::newRow("tail") << QByteArray("CFG_IN.BIN") << QByteArray(".BIN") << 0;
    QTest::newRow("swapped") << QByteArray(".BIN") << QByteArray("CFG_IN.BIN") << -1;
    QTest::newRow("equal") << QByteArray(".BIN") << QByteArray(".BIN") << 0;
    QTest::newRow("case") << QByteArray("CFG_IN.BIN") << QByteArray(".bin") << -1;
    // An empty suffix counts as no match, contrary to the usual convention that every text ends
    // with the empty string.
    QTest::newRow("empty suffix") << QByteArray("CFG_IN.BIN") << QByteArray("") << -1;
    QTest::newRow("empty text") << QByteArray("") << QByteArray(".BIN") << -1;
    QTest::newRow("not a tail") << QByteArray("CFG_IN.BIN.OLD") << QByteArray(".BIN") << -1;
}

void TstUtils::endsWith()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, suffix);
    QFETCH(int, result);
    QCOMPARE(str_ends_with(text.constData(), suffix.constData()), result);
    // Null on either side gives -1 as well, so it cannot be told apart from a plain mismatch.
    QCOMPARE(str_ends_with(nullptr, suffix.constData()), -1);
    QCOMPARE(str_ends_with(text.constData(), nullptr), -1);
}

QTEST_APPLESS_MAIN(TstUtils)
#include "tst_utils.moc"
