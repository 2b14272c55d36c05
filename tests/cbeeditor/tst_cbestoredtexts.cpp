// Texts that the data library's CBE codec accepts or writes, typed token by token into the
// editor's nodes.
#include <QtTest>

#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::Expression;

// Each row of typed_data() is one text and what the editor makes of it. typed() converts the text
// to the editor form, parses it into a fresh Expression and compares the mode, the text read back,
// whether the whole input was used, and completeness. Taken and complete are separate results:
// there are rows with either one true and the other false.
class TstCbeStoredTexts : public QObject
{
    Q_OBJECT

private slots:
    void typed_data();
    void typed();
};

// text: the codec's text; direct: a direct expression; panel: the panel text of what was
// typed; taken: every token of the text was taken. A logic text that begins with "(" is
// typed with OR in front, as the plant loads it.
void TstCbeStoredTexts::typed_data()
{
    // The order and types of these columns must match the values streamed by both lambdas below,
    // and typed() fetches them by these names.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("brand");

    // For texts that come back unchanged: the text serves as row name, input and expected panel
    // text, and the row expects it to be taken and complete without a brand.
    auto same = [](const char *text, bool direct = false) {
        QTest::newRow(text) << QString(text) << direct << QString(text) << true << true << -1;
    };
    // The default brand of -1 matches neither case in typed(), so such a row runs without a
    // FakeBrand.
    auto row = [](const char *name, const char *text, bool direct, const char *panel, bool taken, bool complete,
                  int brand = -1) {
        QTest::newRow(name) << QString(text) << direct << QString(panel) << taken << complete << brand;
    };

    // Taken as they stand.
    same("AND(G1 G2)");
    same("OR(SYS EVAC Z2000)");
    same("XGRP(G5)");
    same("XGRP(G300)");
    same("TAC(SYS)");
    same("DIS(Z7)");
    same("AND(C2L5S100 C1L2S5)");
    same("OR(C1L1M13)");
    same("OR(C1L1M20.3 C1L1M4.2)");
    same("OR(C1L1M1)");
    same("OR(C1L1M1.1)");
    same("OR(C1L1M20.3)");
    same("OR(C1L1M30.1)");
    same("AND(C1L1M1.1)");
    same("FLT(C1L1M2.1)");
    same("AND(C1L1M2.1)");
    same("OR(C1L1S1 C1L2S5 C2L5S100)");
    same("OR(C1L1M1.1 C1L1M13 C1L1M20.3 C1L1M30.1 C1L1M4.2)");
    same("OR(C1L1S1 C1L2S5 G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11)");
    same("(DIS(C1L1S1) DIS(Z3))", true);
    same("(DIS(C1L1S3))", true);
    same("(G1 C1L1M4.2)", true);
    same("(G1 C1L1M4.2 C1L1M20.3)", true);
    // The 0 is accepted and the text comes back whole; only isComplete() reports that the zone
    // will not do.
    row("zone 0 is typed but not complete", "OR(SYS EVAC EVAC Z0)", false, "OR(SYS EVAC EVAC Z0)", true, false);
    // The same with blanks after the closing parentheses.
    row("operators after a closed AND go into it", "OR(AND(G1 NOT(G2)) XGRP(G3) PRE(Z4) FLT(SYS) DIS(Z5) TAC(SYS))",
        false, "OR(AND(G1 NOT(G2)) XGRP(G3) PRE(Z4) FLT(SYS) DIS(Z5) TAC(SYS))", true, true);
    // A logic text in parentheses is an OR.
    row("zone in parentheses", "(Z1)", false, "OR(Z1)", true, true);
    row("group 1600 in parentheses", "(G1600)", false, "OR(G1600)", true, true);
    row("detector in parentheses", "(C1L1S1)", false, "OR(C1L1S1)", true, true);
    row("group 6 in parentheses", "(G6)", false, "OR(G6)", true, true);

    // Refused: the editor stops at the first token it does not take.
    row("blank after the parenthesis", "AND( G1  G2 )", false, "AND()", false, false);
    // The closing parenthesis in the expected panel text comes from the node itself, since typing
    // stopped at the blank, before the one in the text was reached.
    row("blank after the keyword", "AND (G1 G2)", false, "AND()", false, false);
    row("blank inside a point", "AND(C2L5S100 C1 L2S5)", false, "AND(C2L5S100 C1)", false, false);
    row("NOT inside NOT", "NOT(NOT(G1))", false, "NOT()", false, false);
    row("six NOT", "NOT(NOT(NOT(NOT(NOT(NOT(Z1))))))", false, "NOT()", false, false);
    row("group inside PRE", "PRE(G2)", false, "PRE()", false, false);
    row("group inside a nested PRE", "AND(NOT(G1) PRE(G2))", false, "AND(NOT(G1) PRE())", false, false);
    // Completeness covers only what was accepted. Nothing after XGRP(G1) gets in, but
    // AND(XGRP(G1)) is whole by itself, so the false in the taken column is the only sign that
    // four operators were lost.
    row("no blank after a closing parenthesis", "AND(XGRP(G1)PRE(G2)FLT(Z3)DIS(Z4)TAC(SYS))", false,
        "AND(XGRP(G1))", false, true);
    row("no blank after a nested AND",
        "OR(AND(G1 NOT(G2))XGRP(G3)PRE(Z4)FLT(SYS)DIS(EVAC)TAC(SYS))", false, "OR(AND(G1 NOT(G2)))", false, true);
    // Typing does not resume after a refused token: TAC(SYS) is lost too, although the same
    // operator is accepted in this place when DIS holds Z5.
    row("EVAC inside DIS", "OR(AND(G1 NOT(G2)) XGRP(G3) PRE(Z4) FLT(SYS) DIS(EVAC) TAC(SYS))", false,
        "OR(AND(G1 NOT(G2)) XGRP(G3) PRE(Z4) FLT(SYS) DIS())", false, false);
    row("no blank between direct DIS", "(DIS(C1L1S1)DIS(Z3))", true, "(DIS(C1L1S1))", false, true);
    // The digits of 256 all stay in the node. The first token refused is the dot, so an address
    // out of range shows in what may follow it.
    row("module address above 159", "OR(C1L1M256.5)", false, "OR(C1L1M256)", false, false);

    // Delays.
    same("DEL(01.30 (AND(G1 G2)))");
    same("DEL(01.30 02.00 (AND(Z1 Z2)))");
    same("DEL(10.00 (Z1))");
    same("DEL(01.30 (Z1))");
    same("SDEL(00.59 03.07 (Z1))");
    same("SDEL(10.00 (Z1))");
    same("SDEL(10.00 00.01 (OR(G1 NOT(G2))))");
    // The blank before the inner parenthesis is required. With it, the same delays and AND are
    // taken whole in the row above; without it the inner expression never starts, which leaves the
    // delay incomplete.
    row("no blank after the second delay", "DEL(01.30 02.00(AND(Z1 Z2)))", false, "DEL(01.30 02.00)", false, false);
    row("no blank after the second delay of SDEL", "SDEL(10.00 00.01(OR(G1 NOT(G2))))", false,
        "SDEL(10.00 00.01)", false, false);
    row("blank after DEL", "DEL (01.30(Z1))", false, "DEL()", false, false);
    // Time windows: weekdays, date, every day.
    same("TIM(MO TU 08.00 18.00)");
    same("TIM(SU MO TU 08.00 18.00)");
    same("TIM(12-25-20 08.00 18.00)");
    same("TIM(02-29-04 08.00 09.00)");
    same("TIM(12-31-99 08.00 09.00)");
    same("TIM(-- 08.00 18.00)");
    same("TIM(-- 00.00 12.00)");
    // A weekday brings its own blank into the panel text, so the result differs from the input by
    // one character even though every token was taken.
    row("weekday without times", "TIM(MO)", false, "TIM(MO )", true, false);
    row("weekdays without times", "TIM(SU MO)", false, "TIM(SU MO )", true, false);
    row("every weekday without times", "TIM(SA FR TH WE TU MO SU)", false, "TIM(SA FR TH WE TU MO SU )", true,
        false);
    row("date without times", "TIM(12-25-20)", false, "TIM(12-25-20)", true, false);
    row("any date without times", "TIM(-- )", false, "TIM(-- )", true, false);
    // The closing parenthesis is accepted after an empty year, so being taken to the end does not
    // mean that the date is finished.
    row("year left open at the parenthesis", "TIM(12-25-)", false, "TIM(12-25-)", true, false);
    row("weekdays without blanks", "TIM(TUMO 08.00 18.00)", false, "TIM(TU )", false, false);
    // Without a marker or weekday in front, digits begin a date: 08 is read as a month and the dot
    // after it is refused.
    row("times without the every-day marker", "TIM(08.00 18.00)", false, "TIM(08)", false, false);
    // This stops for the same reason as the row above, at the dot after a supposed month 24; the
    // hour is never examined.
    row("24.00", "TIM(24.00 24.00)", false, "TIM(24)", false, false);
    row("any month", "TIM(-25- 00.00 12.00)", false, "TIM(-- )", false, false);
    row("any year", "TIM(12-25- )", false, "TIM(12-25-)", false, false);
    row("slashes", "TIM(02/29/00 08.00 09.00)", false, "TIM(02)", false, false);
    row("29th of any month", "TIM(-29-04 08.00 09.00)", false, "TIM(-- )", false, false);
    row("year 00", "TIM(02-29-00 08.00 09.00)", false, "TIM(02-29-00)", false, false);
    // An impossible date does not stop the typing, so the times still go in and only completeness
    // fails. Year 00 in the row above differs: there the blank after the year is already refused.
    row("refused by both: 29 February 03", "TIM(02-29-03 08.00 09.00)", false, "TIM(02-29-03 08.00 09.00)", true,
        false);
    // Tones.
    same("TONE(05 2 Z1:Z10 (G7))");
    same("TONE(32 3 Z1:Z2000 (G7))");
    row("brand 0", "TONE(32 3 Z1:Z2000 (G7))", false, "TONE(32 3 Z1:Z2000 (G7))", true, true, 0);
    row("one-digit tone is kept as typed", "TONE(5 2 Z1:Z10 (G7))", false, "TONE(5 2 Z1:Z10 (G7))", true, true);
    row("Apollo tone 14", "TONE(14 4 Z1:Z2 (G7))", false, "TONE(14 4 Z1:Z2 (G7))", true, true, 4);
    row("Apollo volume 6", "TONE(14 6 Z1:Z2 (G7))", false, "TONE(14 )", false, false, 4);
    // The first 3 could still become 32, which this brand accepts above, so it is kept; the second
    // 3 would make 33 and is refused.
    row("refused by both: tone 33 of brand 0", "TONE(33 1 Z1:Z2 (G1))", false, "TONE(3)", false, false, 0);
}

void TstCbeStoredTexts::typed()
{
    QFETCH(QString, text);
    QFETCH(bool, direct);
    QFETCH(QString, panel);
    QFETCH(bool, taken);
    QFETCH(bool, complete);
    QFETCH(int, brand);

    // Declared before the expression, so it is destroyed after it and the brand stays in place for
    // all the checks. For -1 the pointer stays null.
    std::unique_ptr<cbetest::FakeBrand> access;
    if (brand == 0)
        access = std::make_unique<cbetest::FakeBrand>(0, 32, 3);
    else if (brand == 4)
        access = std::make_unique<cbetest::FakeBrand>(4, 14, 6);
    // The logic text "(Z1)" is loaded as "OR(Z1)", while the direct "(DIS(C1L1S3))" keeps its
    // leading parenthesis, which is what sets the two modes apart.
    const QString loaded = !direct && text.startsWith('(') ? "OR" + text : text;
    // The conversion to the editor form stops at a character that begins no token.
    const QString editorText = panelToEditorText(loaded);
    // Converting back exposes a conversion that stopped early. The shortened editor text could
    // still be parsed to its end, so the position alone would wrongly count the whole text as
    // taken.
    const bool converted = editorToPanelText(editorText) == loaded;
    Expression expression;
    const int position = expression.parse(editorText);
    // The mode is never set here, so parse() has to find it from the text.
    QCOMPARE(expression.mode(), int(direct ? Expression::Direct : Expression::Logic));
    QCOMPARE(editorToPanelText(expression.getString()), panel);
    QCOMPARE(converted && position >= editorText.size(), taken);
    QCOMPARE(expression.element()->isComplete(), complete);
}

QTEST_APPLESS_MAIN(TstCbeStoredTexts)
#include "tst_cbestoredtexts.moc"
