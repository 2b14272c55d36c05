/*
 * Checks the fixed answers of the smallest editor elements, one class per token or digit. Two
 * tables pair an expected code or digit with a builder. The data functions turn the rows into test
 * cases, and each case builds its leaf directly, runs it through one shared list of default
 * answers and compares its class with what the factory returns for the same code. The weekday and
 * range checks use the factory alone.
 */
#include <QtTest>

#include <typeinfo>

#include "cbeeditor/cbeleaves.h"

using namespace ZDQ7;

namespace {

// Gives the leaf classes one common signature, so a table row can hold a plain function pointer
// and build a fresh leaf for each case.
template <class T>
std::unique_ptr<CBEOperator> make()
{
    return std::make_unique<T>();
}

// Every leaf class by name, with its token code and text.
const struct {
    int code;
    const char *text;
    std::unique_ptr<CBEOperator> (*make)();
} kLeaves[] = {
    {10, "C", make<CTk>},         {11, "G", make<GTk>},          {12, "SYS", make<SYSTk>},
    {13, "MO", make<MOTk>},       {14, "TU", make<TUTk>},        {15, "WE", make<WETk>},
    {16, "TH", make<THTk>},       {17, "FR", make<FRTk>},        {18, "SA", make<SATk>},
    {19, "SU", make<SUTk>},       {20, ".", make<DOTTk>},        {21, ":", make<DBLDOTTk>},
    {22, "-", make<MINUSTk>},     {23, "L", make<LINETk>},       {24, "S", make<DTk>},
    {25, "M", make<MTk>},         {26, "Z", make<ZTk>},          {27, " ", make<SPACETk>},
    {28, "(", make<OpenTk>},      {29, ")", make<CloseTk>},      {30, "OR", make<ORTk>},
    {31, "AND", make<ANDTk>},     {32, "NOT", make<NOTTk>},      {33, "XGRP", make<XGRPTk>},
    {34, "DEL", make<DELTk>},     {35, "TIM", make<TIMTk>},      {36, "SDEL", make<SDELTk>},
    {37, "PRE", make<PRETk>},     {38, "FLT", make<FLTTk>},      {39, "DIS", make<DISTk>},
    {40, "TAC", make<TACTk>},     {41, "SUB1", make<SUB1Tk>},    {42, "TONE", make<TONETk>},
    {43, "EVAC", make<EVACTk>},
};

// digits() uses the digit itself as the index, so the entry for n has to stay at position n.
// kLeaves is indexed by row number and has no such tie.
const struct {
    int digit;
    std::unique_ptr<CBEOperator> (*make)();
} kDigits[] = {
    {0, make<CBEN0>}, {1, make<CBEN1>}, {2, make<CBEN2>}, {3, make<CBEN3>}, {4, make<CBEN4>},
    {5, make<CBEN5>}, {6, make<CBEN6>}, {7, make<CBEN7>}, {8, make<CBEN8>}, {9, make<CBEN9>},
};

// What every leaf answers: its text whole and before the cursor, nothing after it, no cursor
// room, no errors, every token refused, and removal asks the holder to remove it.
void checkLeafDefaults(CBEOperator &leaf, const QString &text)
{
    // A failed QCOMPARE or QVERIFY returns from this helper only: the test is marked failed, but
    // the caller still goes on to its factory check.
    QCOMPARE(leaf.getString(), text);
    QCOMPARE(leaf.getStringBeforeCursor(), text);
    QCOMPARE(leaf.getGhostString(), QString());
    // A leaf counts as empty although it has text, and as complete at the same time.
    QVERIFY(leaf.isEmpty());
    QVERIFY(leaf.isComplete());
    QCOMPARE(leaf.getErrorCount(), 0);
    QCOMPARE(leaf.getErrorCode(), AppErrorCode(0));
    QCOMPARE(leaf.getPlantErrorCode(true, 5), AppErrorCode(0));
    QCOMPARE(leaf.getPlantErrorCode(false, -1), AppErrorCode(0));
    QVERIFY(leaf.canRemove());
    QVERIFY(!leaf.canMoveLeft());
    QVERIFY(!leaf.canMoveRight());
    QVERIFY(!leaf.moveLeft());
    QVERIFY(!leaf.moveRight());
    for (int token = 0; token < CBE_TK_COUNT; ++token) {
        QVERIFY2(!leaf.isEnabled(token), qPrintable(QString::number(token)));
        QVERIFY2(!leaf.add(token), qPrintable(QString::number(token)));
    }
    QVERIFY(leaf.removeCurrent());
    // Compared again because the refused tokens and the removal must leave the leaf's text
    // unchanged.
    QCOMPARE(leaf.getString(), text);
    QCOMPARE(leaf.childCount(), 0);
    QCOMPARE(CBEOperator::isCursorAtEnd(&leaf), true);
}

} // namespace

class TstCbeLeaves : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void digits_data();
    void digits();
    void weekdayBits();
    void noLeafOutsideTheVocabulary();
};

void TstCbeLeaves::tokens_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kLeaves)); ++i)
        QTest::addRow("%d %s", kLeaves[i].code, kLeaves[i].text) << i;
}

void TstCbeLeaves::tokens()
{
    QFETCH(int, row);
    const auto &r = kLeaves[row];
    const QString text = QString::fromLatin1(r.text);

    std::unique_ptr<CBEOperator> leaf = r.make();
    QCOMPARE(leaf->getName(), text);
    QCOMPARE(leaf->getName(), editorTokenText(r.code));
    // Types run 31 above the token codes: C, code 10, answers 41 and EVAC, code 43, answers 74.
    QCOMPARE(leaf->getType(), r.code + 31);
    QVERIFY(dynamic_cast<CBETk *>(leaf.get()));
    // Checks both directions: codes 13 to 19 must be weekdays and the other rows must not be.
    QCOMPARE(dynamic_cast<WeekDay *>(leaf.get()) != nullptr, r.code >= 13 && r.code <= 19);
    checkLeafDefaults(*leaf, text);

    // The factory gives the same class.
    std::unique_ptr<CBEOperator> made = createTokenNode(r.code);
    // Must come before the typeid comparison, which dereferences the pointer to find the actual
    // class.
    QVERIFY(made);
    QCOMPARE(typeid(*made), typeid(*leaf));
}

void TstCbeLeaves::digits_data()
{
    QTest::addColumn<int>("digit");
    for (const auto &d : kDigits)
        QTest::addRow("%d", d.digit) << d.digit;
}

void TstCbeLeaves::digits()
{
    QFETCH(int, digit);
    std::unique_ptr<CBEOperator> leaf = kDigits[digit].make();
    auto *dec = dynamic_cast<CBEDecDigit *>(leaf.get());
    QVERIFY(dec);
    QVERIFY(!dynamic_cast<CBETk *>(leaf.get()));
    QCOMPARE(dec->getValue(), digit);
    QCOMPARE(leaf->getName(), QString::number(digit));
    // The ten digits share one type, so only the value and the text tell them apart.
    QCOMPARE(leaf->getType(), 13);
    checkLeafDefaults(*leaf, QString::number(digit));

    std::unique_ptr<CBEOperator> made = createTokenNode(digit);
    QVERIFY(made);
    QCOMPARE(typeid(*made), typeid(*leaf));
}

void TstCbeLeaves::weekdayBits()
{
    int all = 0;
    const int expected[] = {1, 2, 4, 8, 16, 32, 64};
    for (int code = 13; code <= 19; ++code) {
        std::unique_ptr<CBEOperator> leaf = createTokenNode(code);
        auto *day = dynamic_cast<WeekDay *>(leaf.get());
        QVERIFY(day);
        QCOMPARE(day->getValue(), expected[code - 13]);
        // No bit may be used twice. For code 15 the value is expected[2] = 4, while all holds 1 +
        // 2 = 3, so the AND gives 0.
        QVERIFY((all & day->getValue()) == 0);
        all |= day->getValue();
    }
    QCOMPARE(all, 127);
}

void TstCbeLeaves::noLeafOutsideTheVocabulary()
{
    QVERIFY(!createTokenNode(-1));
    // One past 43, the last code in kLeaves.
    QVERIFY(!createTokenNode(44));
    QVERIFY(!createTokenNode(CBE_TK_NONE));
}

QTEST_GUILESS_MAIN(TstCbeLeaves)
#include "tst_cbeleaves.moc"
