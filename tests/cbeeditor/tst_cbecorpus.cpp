// Every formula the data library's CBE codec accepts survives the way the plant takes it over
// from the image: text -> stored form -> decoded text -> editor tree -> panel text -> stored form.
#include <QtTest>

#include <QDir>

#include <cstring>
#include <memory>

#include "KRData/KRConf.h"
#include "KRData/deviceprog.h"
#include "cbe/cbeexpr.h"
#include "cbeeditor/cbetokens.h"
#include "cbeeditor/cbetree.h"

using namespace ZDQ7;
using KRData::PointRef;

namespace {

// A device record: address, flags (bit 7 module, bit 6 side), type byte (bits 6-7 mode), byte 8.
QByteArray deviceRecord(uint8_t address, uint8_t flags, uint8_t typeByte, uint8_t b8 = 0)
{
    QByteArray r(43, '\0');
    r[0] = char(address);
    r[1] = char(flags);
    r[4] = char(typeByte);
    r[8] = char(b8);
    r[11] = char(0xF0);
    return r;
}

// Model 0, 300 direct groups; on CPU 1 detectors C1L1S1, C1L1S3 (mode 1), C1L2S5 and modules
// C1L1M1.1 (input), C1L1M2.1 and C1L1M4.2 (outputs), C1L1M13 (mode 1, number 12), C1L1M20.3
// (mode 2 output), C1L1M30.1 (mode 3 input); C2L5S100 on CPU 2.
std::unique_ptr<KRConf> buildImage()
{
    auto conf = std::make_unique<KRConf>(0);
    if (conf->init_model(0) != 0)
        return nullptr;
    constexpr uint8_t DET = 0x00, MOD = 0x80, SIDE1 = 0x40, MODE1 = 0x40, MODE2 = 0x80, MODE3 = 0xC0;
    QByteArray b0("\0\0", 2);
    b0 += deviceRecord(0, DET, 2);
    b0 += deviceRecord(2, DET, MODE1 | 2);
    b0 += deviceRecord(0, MOD, 42);
    b0 += deviceRecord(1, MOD, 13);
    b0 += deviceRecord(9, MOD, MODE1 | 43, 3);
    b0 += deviceRecord(19, MOD, MODE2 | 13, 2);
    b0 += deviceRecord(29, MOD, MODE3 | 44);
    b0 += deviceRecord(4, SIDE1 | DET, 2);
    b0 += deviceRecord(3, MOD, 13, 1);
    QByteArray b1("\1\2", 2);
    b1 += deviceRecord(99, DET, 2);
    conf->set_data(70, b0.constData(), uint32_t(b0.size()), 0);
    conf->set_data(71, b1.constData(), uint32_t(b1.size()), 0);
    return conf;
}

struct Owner {
    uint8_t kind;
    QByteArray bytes;
};

Owner moduleOwner() // C1L1M51.1, named by no formula
{
    const PointRef r = PointRef::make(0, 0, 1, 0, 50);
    return {CBE_OWNER_MODULE, QByteArray(reinterpret_cast<const char *>(r.b), 3)};
}

Owner detectorOwner() // C1L1S1
{
    const PointRef r = PointRef::make(0, 0, 0, 0, 0);
    return {CBE_OWNER_DETECTOR, QByteArray(reinterpret_cast<const char *>(r.b), 3)};
}

Owner groupOwner(uint16_t index) // zero-based
{
    QByteArray o(3, '\0');
    o[0] = char(index & 0xFF);
    o[1] = char(index >> 8);
    return {CBE_OWNER_GROUP, o};
}

// The codec on a copy of `text`: the 32 stored bytes, empty when it refuses.
QByteArray compile(KRConf *image, const QByteArray &text, const Owner &owner, bool direct)
{
    QByteArray buffer = text;
    buffer.append(QByteArray(std::max(32, text.size() + 1) - text.size(), '\0'));
    CBEExpr e;
    e.text = buffer.data();
    e.textSize = size_t(buffer.size());
    e.ownerKind = owner.kind;
    std::memcpy(e.owner, owner.bytes.constData(), 3);
    e.direct = direct ? 1 : 0;
    e.conf = image;
    if (CBEExpr_Parse(&e) < 1)
        return QByteArray();
    return buffer.left(32);
}

// The stored form back to text; a null text when it does not decode.
QString decode(KRConf *image, const QByteArray &stored)
{
    QByteArray buffer(int(CBE_TEXT_SIZE), '\0');
    std::memcpy(buffer.data(), stored.constData(), size_t(std::min(stored.size(), 32)));
    CBEExpr e;
    e.text = buffer.data();
    e.textSize = size_t(buffer.size());
    e.conf = image;
    if (CBEExpr_ToText(&e) != 0)
        return QString();
    return QString::fromLatin1(buffer.constData());
}

// ---- generated texts ----

const char *const kOperands[] = {
    "G1", "G2", "G300", "G1600", "Z1", "Z7", "Z2000", "SYS", "EVAC", "C1L1S1", "C1L1S3", "C1L2S5", "C2L5S100",
    "C1L1M1.1", "C1L1M1", "C1L1M13", "C1L1M20.3", "C1L1M30.1", "C1L1M2.1", "C1L1M4.2",
};
const char *const kOneOperand[] = {"NOT", "XGRP", "PRE", "FLT", "DIS", "TAC"};
const char *const kLists[] = {"OR", "AND", ""}; // "" the bare parentheses

QStringList generatedLogic()
{
    QStringList texts;
    for (const char *op : kOneOperand)
        for (const char *a : kOperands)
            texts << QStringLiteral("%1(%2)").arg(op, a);
    for (const char *list : kLists) {
        for (const char *a : kOperands) {
            texts << QStringLiteral("%1(%2)").arg(list, a);
            for (const char *b : {"G3", "Z4", "C1L1S1", "C1L1M20.3", "SYS"})
                texts << QStringLiteral("%1(%2 %3)").arg(list, a, b);
        }
        for (const char *op : kOneOperand)
            for (const char *other : kOneOperand)
                texts << QStringLiteral("%1(%2(Z1) %3(SYS) G5)").arg(list, op, other)
                      << QStringLiteral("%1(G5 %2(C1L1S1) %3(G2))").arg(list, op, other);
        texts << QStringLiteral("%1(AND(G1 G2) OR(Z1 NOT(Z2)))").arg(list)
              << QStringLiteral("%1(OR(AND(NOT(G1) G2) Z3) XGRP(G4))").arg(list)
              << QStringLiteral("%1(AND(OR(AND(OR(NOT(G1))))))").arg(list);
    }
    // Nesting up to the codec's depth.
    QString nested = QStringLiteral("Z1");
    for (int depth = 1; depth <= 7; ++depth) {
        nested = QStringLiteral("NOT(%1)").arg(nested);
        texts << nested << QStringLiteral("AND(%1 G1)").arg(nested);
    }
    return texts;
}

QStringList generatedTimed()
{
    QStringList texts;
    const QStringList inner = {"(Z1)", "(AND(G1 G2))", "(OR(G1 NOT(G2)))", "(C1L1S1)", "(DIS(Z3))"};
    for (const char *op : {"DEL", "SDEL"})
        for (const char *first : {"00.01", "00.59", "01.30", "10.00", "00.00"})
            for (const char *second : {"", " 00.01", " 03.07", " 10.00"})
                for (const QString &condition : inner)
                    texts << QStringLiteral("%1(%2%3 %4)").arg(op, first, second, condition);
    const QStringList days = {"MO", "TU", "WE", "TH", "FR", "SA", "SU", "MO TU", "SA SU", "SU MO TU WE TH FR SA",
                              "12-25-20", "02-29-04", "12-31-99", "01-01-00", "--", "-25-", "12-25-", "-29-04",
                              "--00", "--20", "12--20"};
    const QStringList times = {"", " 00.00 12.00", " 08.00 18.00", " 24.00 24.00", " 23.59 00.01"};
    for (const QString &day : days)
        for (const QString &time : times)
            texts << QStringLiteral("TIM(%1%2)").arg(day, time);
    texts << "TIM(08.00 18.00)" << "TIM(00.00 12.00)";
    for (const char *tone : {"01", "05", "5", "14", "32"})
        for (const char *volume : {"1", "2", "3"})
            for (const char *zones : {"Z1:Z10", "Z1:Z2000", "Z7:Z7"})
                for (const char *condition : {"(G7)", "(AND(G1 G2))", "(C1L1S1)"})
                    texts << QStringLiteral("TONE(%1 %2 %3 %4)").arg(tone, volume, zones, condition);
    return texts;
}

QStringList generatedDirect()
{
    QStringList texts;
    const char *const targets[] = {"G1", "G300", "G301", "G1600", "C1L1M4.2", "C1L1M20.3", "C1L1M2.1",
                                   "SUB(C1L1M4.2)"};
    for (const char *a : targets) {
        texts << QStringLiteral("(%1)").arg(a);
        for (const char *b : targets)
            texts << QStringLiteral("(%1 %2)").arg(a, b);
    }
    for (const char *a : {"C1L1S1", "C1L1S3", "Z3", "C1L1M1.1", "C1L1M30.1", "G1"}) {
        texts << QStringLiteral("(DIS(%1))").arg(a);
        for (const char *b : {"Z3", "C1L2S5", "C2L5S100"})
            texts << QStringLiteral("(DIS(%1) DIS(%2))").arg(a, b);
    }
    return texts;
}

struct Case {
    QString text;
    Owner owner;
    bool direct;
};

// The codec's own table of accepted texts, with the owners it compiles them for.
QVector<Case> tableCases()
{
    const Owner M = moduleOwner(), D = detectorOwner();
    QVector<Case> cases;
    for (const char *t :
         {"", "    ", "AND(G1 G2)", "AND( G1  G2 )", "AND (G1 G2)", "NOT(NOT(G1))", "NOT(NOT(NOT(NOT(NOT(NOT(Z1))))))",
          "(Z1)", "OR(SYS EVAC Z2000)", "(G1600)", "XGRP(G5)", "XGRP(G300)", "PRE(G2)", "TAC(SYS)", "DIS(Z7)",
          "AND(NOT(G1) PRE(G2))", "DEL(01.30 (AND(G1 G2)))", "DEL(01.30 02.00(AND(Z1 Z2)))", "DEL(10.00 (Z1))",
          "SDEL(00.59 03.07 (Z1))", "TIM(MO TU 08.00 18.00)", "TIM(TUMO 08.00 18.00)", "TIM(MO)",
          "TIM(SA FR TH WE TU MO SU)", "TIM(24.00 24.00)", "TIM(12-25-20 08.00 18.00)", "TIM(-25- 00.00 12.00)",
          "TIM(12-25- )", "TIM(12-25-)", "TIM(02-29-04 08.00 09.00)", "TIM(02/29/00 08.00 09.00)",
          "TIM(-29-04 08.00 09.00)", "TIM(12-31-99 08.00 09.00)", "TONE(05 2 Z1:Z10 (G7))", "TONE(5 2 Z1:Z10 (G7))",
          "TONE(32 3 Z1:Z2000 (G7))", "(C1L1S1)", "AND(C1L1M1.1)", "FLT(C1L1M2.1)",
          "OR(C1L1S1 C1L2S5 G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11)"})
        cases.append({QString::fromLatin1(t), M, false});
    for (const char *t : {"AND(C2L5S100 C1 L2S5)", "OR(C1L1M13)", "OR(C1L1M20.3 C1L1M4.2)", "OR(C1L1M1)", "(G300)"})
        cases.append({QString::fromLatin1(t), D, false});
    for (const char *t : {"", "(DIS(C1L1S1) DIS(Z3))", "(DIS(C1L1S3))", "(G1 C1L1M4.2)"})
        cases.append({QString::fromLatin1(t), M, true});
    cases.append({QStringLiteral("AND(C1L1M2.1)"), groupOwner(0), false});
    cases.append({QStringLiteral("FLT(C1L1M2.1)"), groupOwner(400), false});
    cases.append({QStringLiteral("(G6)"), groupOwner(4), false});
    return cases;
}

// The owner and form that the first byte of a fuzz input selects.
Case fuzzCase(uint8_t mode)
{
    static constexpr uint8_t kinds[4] = {CBE_OWNER_GROUP, CBE_OWNER_DETECTOR, CBE_OWNER_MODULE, CBE_OWNER_MODULE};
    Case c;
    c.owner.kind = kinds[(mode >> 1) & 3];
    c.direct = (mode & 0x08) != 0;
    const uint8_t number = uint8_t(mode >> 4);
    if (c.owner.kind == CBE_OWNER_GROUP) {
        c.owner = groupOwner(uint16_t(number * 25));
    } else {
        const PointRef r = PointRef::make(0, 0, c.owner.kind == CBE_OWNER_MODULE ? 1 : 0, 0, number);
        c.owner.bytes = QByteArray(reinterpret_cast<const char *>(r.b), 3);
    }
    return c;
}

} // namespace

class TstCbeCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void coverage();

private:
    void addCase(const QString &name, const Case &c);
    std::unique_ptr<KRConf> m_image;
    int m_accepted = 0;
    int m_kept = 0;
};

void TstCbeCorpus::initTestCase()
{
    m_image = buildImage();
    QVERIFY(m_image);
}

void TstCbeCorpus::addCase(const QString &name, const Case &c)
{
    QTest::newRow(qPrintable(name)) << c.text << int(c.owner.kind) << c.owner.bytes << c.direct;
}

void TstCbeCorpus::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<QByteArray>("owner");
    QTest::addColumn<bool>("direct");

    for (const Case &c : tableCases())
        addCase("table " + c.text, c);

    // The fuzz corpus: the first byte selects owner and form, the rest is a text or a stored form.
    const QDir corpus(QStringLiteral(TESSIVO_CBE_CORPUS));
    const QStringList seeds = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY(!seeds.isEmpty());
    for (const QString &name : seeds) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(!data.isEmpty());
        Case c = fuzzCase(uint8_t(data.at(0)));
        const QByteArray rest = data.mid(1);
        c.text = (data.at(0) & 1) ? decode(m_image.get(), rest.left(32)) : QString::fromLatin1(rest);
        addCase("fuzz " + name, c);
    }

    const Owner M = moduleOwner();
    for (const QString &t : generatedLogic())
        addCase("logic " + t, {t, M, false});
    for (const QString &t : generatedTimed())
        addCase("timed " + t, {t, M, false});
    for (const QString &t : generatedDirect())
        addCase("direct " + t, {t, M, true});
    // Group owners on both sides of the direct-group border, in both modes.
    for (uint16_t g : {uint16_t(4), uint16_t(299), uint16_t(300), uint16_t(1599)})
        for (const char *t : {"(G6)", "(G1)", "(G301 G1600)", "OR(G1 G1600)", "AND(XGRP(G5) PRE(Z1))", "(DIS(Z3))"})
            for (bool direct : {false, true})
                addCase(QStringLiteral("group %1 %2 %3").arg(g).arg(t).arg(direct), {t, groupOwner(g), direct});
}

// What the plant stores compiles to the bytes the image held. The one change: a logic formula
// that begins with "(" is read as an OR, which evaluates the same (0xA0 becomes 0xA2).
void TstCbeCorpus::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, ownerKind);
    QFETCH(QByteArray, owner);
    QFETCH(bool, direct);

    const Owner o{uint8_t(ownerKind), owner};
    const QByteArray stored = compile(m_image.get(), text.toLatin1(), o, direct);
    if (stored.isEmpty())
        QSKIP("the codec refuses the text");
    ++m_accepted;
    const QString decoded = decode(m_image.get(), stored);
    QVERIFY(!decoded.isNull());

    bool whole = false;
    const QString formula = CBETree::normalisePanelText(direct, decoded, &whole);
    if (!whole)
        ++m_kept;
    const bool formulaDirect = CBETree::textMode(formula) == CBETree::MODE_DIRECT;
    const QByteArray again = compile(m_image.get(), formula.toLatin1(), o, formulaDirect);
    QByteArray expected = stored;
    if (!direct && decoded.startsWith(QLatin1Char('(')))
        expected[0] = char(0xA2);
    // A time window of times only (weekday mask 0, every day) gets the "--" of every date.
    const QString everyDay = QStringLiteral("TIM(-- ") + decoded.mid(4);
    if (decoded.startsWith(QLatin1String("TIM(")) && formula == everyDay)
        expected = compile(m_image.get(), everyDay.toLatin1(), o, false);
    QVERIFY2(again == expected, qPrintable(QStringLiteral("decoded '%1' stored as '%2' (%3): %4 against %5")
                                               .arg(decoded, formula, whole ? "normalised" : "kept",
                                                    QString::fromLatin1(again.toHex(' ')),
                                                    QString::fromLatin1(expected.toHex(' ')))));
    // A text the tree takes whole is what the editor shows; one it does not is never cut.
    if (!whole)
        QVERIFY(formula.endsWith(decoded));
}

// The corpus reaches beyond a handful of texts, and most of it is normalised by the tree.
void TstCbeCorpus::coverage()
{
    qInfo("%d accepted formulas, %d kept as decoded", m_accepted, m_kept);
    QVERIFY(m_accepted > 1000);
    QVERIFY(m_kept * 4 < m_accepted);
}

QTEST_GUILESS_MAIN(TstCbeCorpus)
#include "tst_cbecorpus.moc"
