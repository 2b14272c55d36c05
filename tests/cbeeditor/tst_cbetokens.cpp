/*
 * Checks the vocabulary of CBE text in its two spellings, the editor's and the panel's, and the
 * conversions between them. The cases build on one another: first the text of each code, then the
 * lookup that finds the longest token at the start of a text, and last whole texts, which are
 * converted token by token until a character starts no token. The two forms differ in code 41
 * alone, SUB1 in the editor and SUB on the panel, so many cases turn on that pair and on SU, which
 * begins both.
 */
#include <QtTest>

#include "cbeeditor/cbetokens.h"

using namespace ZDQ7;

class TstCbeTokens : public QObject
{
    Q_OBJECT

private slots:
    // QtTest joins a slot to its rows by name: texts() runs once for each row that texts_data()
    // adds, so both must be renamed together.
    void texts_data();
    void texts();
    void outsideTheVocabulary_data();
    void outsideTheVocabulary();
    void eachTextFindsItsOwnCode();
    void find_data();
    void find();
    void toPanel_data();
    void toPanel();
    void toEditor_data();
    void toEditor();
    void bothWays_data();
    void bothWays();
};

// ---- the vocabulary ----

void TstCbeTokens::texts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("panel");

    // The whole vocabulary in code order, 0 to 43 with no gap. A new token needs a row here, and
    // it also moves the bound 44 used in outsideTheVocabulary_data() and
    // eachTextFindsItsOwnCode().
    const struct {
        int code;
        const char *editor;
        const char *panel;
    } rows[] = {
        {0, "0", "0"},       {1, "1", "1"},         {2, "2", "2"},       {3, "3", "3"},
        {4, "4", "4"},       {5, "5", "5"},         {6, "6", "6"},       {7, "7", "7"},
        {8, "8", "8"},       {9, "9", "9"},         {10, "C", "C"},      {11, "G", "G"},
        {12, "SYS", "SYS"},  {13, "MO", "MO"},      {14, "TU", "TU"},    {15, "WE", "WE"},
        {16, "TH", "TH"},    {17, "FR", "FR"},      {18, "SA", "SA"},    {19, "SU", "SU"},
        {20, ".", "."},      {21, ":", ":"},        {22, "-", "-"},      {23, "L", "L"},
        {24, "S", "S"},      {25, "M", "M"},        {26, "Z", "Z"},      {27, " ", " "},
        {28, "(", "("},      {29, ")", ")"},        {30, "OR", "OR"},    {31, "AND", "AND"},
        {32, "NOT", "NOT"},  {33, "XGRP", "XGRP"},  {34, "DEL", "DEL"},  {35, "TIM", "TIM"},
        {36, "SDEL", "SDEL"}, {37, "PRE", "PRE"},   {38, "FLT", "FLT"},  {39, "DIS", "DIS"},
        {40, "TAC", "TAC"},  {41, "SUB1", "SUB"},   {42, "TONE", "TONE"}, {43, "EVAC", "EVAC"},
    };
    for (const auto &r : rows)
        QTest::addRow("%d %s", r.code, r.editor) << r.code << QString(r.editor) << QString(r.panel);
}

void TstCbeTokens::texts()
{
    QFETCH(int, code);
    QFETCH(QString, editor);
    QFETCH(QString, panel);

    QCOMPARE(editorTokenText(code), editor);
    QCOMPARE(panelTokenText(code), panel);
    QCOMPARE(checkTokenCode(code), code);
    // Codes 0 to 9 double as the digit's value: code 7 gives 7, while code 10, the letter C, gives
    // -1.
    QCOMPARE(digitTokenValue(code), code <= 9 ? code : -1);
}

void TstCbeTokens::outsideTheVocabulary_data()
{
    // -1 and 44 lie just outside the range on either side. 0xFFFF is what the lookups return when
    // nothing matches, so the result of a failed lookup can be passed on and gives an empty text.
    QTest::addColumn<int>("code");
    QTest::newRow("-1") << -1;
    QTest::newRow("44") << 44;
    QTest::newRow("no token") << 0xFFFF;
    QTest::newRow("int min") << std::numeric_limits<int>::min();
}

void TstCbeTokens::outsideTheVocabulary()
{
    QFETCH(int, code);
    QCOMPARE(editorTokenText(code), QString());
    QCOMPARE(panelTokenText(code), QString());
    QCOMPARE(checkTokenCode(code), 0xFFFF);
    QCOMPARE(digitTokenValue(code), -1);
}

// No two texts of one form are equal, and none is read as a longer one.
void TstCbeTokens::eachTextFindsItsOwnCode()
{
    for (int code = 0; code < 44; ++code) {
        QCOMPARE(findEditorToken(editorTokenText(code)), code);
        QCOMPARE(findPanelToken(panelTokenText(code)), code);
        // No token starts with a lower-case x, so the longer text must still give the same code:
        // "SUx" stays 19 and "SUB1x" stays 41.
        QCOMPARE(findEditorToken(editorTokenText(code) + "x"), code);
    }
}

// ---- longest match ----

void TstCbeTokens::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("editorCode");
    QTest::addColumn<int>("panelCode");

    const int NONE = 0xFFFF;
    // Both forms answer 41 here but match different lengths: the editor takes SUB1, the panel only
    // SUB, and leaves the 1 as a digit.
    QTest::newRow("SUB1( beats SU and S") << "SUB1(C1L2M3.4)" << 41 << 41;
    // The editor has no token SUB, so its longest match is SU, code 19. The panel matches all
    // three letters, code 41.
    QTest::newRow("SUB( is Sunday in the editor form") << "SUB(C1L2M3.4)" << 19 << 41;
    QTest::newRow("SUB alone") << "SUB" << 19 << 41;
    QTest::newRow("SU then blank") << "SU MO" << 19 << 19;
    QTest::newRow("SU then parenthesis") << "SU)" << 19 << 19;
    QTest::newRow("SA beats S") << "SA FR" << 18 << 18;
    QTest::newRow("SAT") << "SAT" << 18 << 18;
    QTest::newRow("SDEL beats S") << "SDEL(01.00 (Z1))" << 36 << 36;
    QTest::newRow("SYS beats S") << "SYS)" << 12 << 12;
    QTest::newRow("S then digits") << "S12" << 24 << 24;
    QTest::newRow("SY is S") << "SY" << 24 << 24;
    QTest::newRow("MO beats M") << "MO TU" << 13 << 13;
    QTest::newRow("M then digits") << "M45.3" << 25 << 25;
    QTest::newRow("TIM") << "TIM(" << 35 << 35;
    QTest::newRow("TONE") << "TONE(" << 42 << 42;
    QTest::newRow("TH") << "TH" << 16 << 16;
    QTest::newRow("TU then MO") << "TUMO" << 14 << 14;
    // T is no token by itself, though TU, TH, TIM, TAC and TONE start with it, so unlike S or M it
    // has nothing to fall back to.
    QTest::newRow("T alone") << "T" << NONE << NONE;
    QTest::newRow("TO") << "TO" << NONE << NONE;
    QTest::newRow("DIS") << "DIS(Z3)" << 39 << 39;
    QTest::newRow("DEL") << "DEL(" << 34 << 34;
    QTest::newRow("DE") << "DE" << NONE << NONE;
    QTest::newRow("EVAC") << "EVAC)" << 43 << 43;
    QTest::newRow("EVA") << "EVA)" << NONE << NONE;
    QTest::newRow("AND then OR") << "ANDOR" << 31 << 31;
    QTest::newRow("AN") << "AN" << NONE << NONE;
    QTest::newRow("XGRP") << "XGRP(G5)" << 33 << 33;
    QTest::newRow("XG") << "XG" << NONE << NONE;
    QTest::newRow("FR beats nothing shorter") << "FR" << 17 << 17;
    QTest::newRow("FLT") << "FLT(" << 38 << 38;
    QTest::newRow("WE") << "WE" << 15 << 15;
    // The vocabulary has single digits only; the 2 is a token of its own, and a number such as 12
    // is read as two of them.
    QTest::newRow("digits one at a time") << "12" << 1 << 1;
    QTest::newRow("zero") << "0" << 0 << 0;
    QTest::newRow("dot") << ".3" << 20 << 20;
    QTest::newRow("colon") << ":Z10" << 21 << 21;
    QTest::newRow("minus") << "-25-" << 22 << 22;
    QTest::newRow("blank") << " G1" << 27 << 27;
    QTest::newRow("open") << "(G1)" << 28 << 28;
    QTest::newRow("close") << ")" << 29 << 29;
    // Matching is case-sensitive: "and" finds nothing, although AND is code 31.
    QTest::newRow("lower case") << "and(G1)" << NONE << NONE;
    QTest::newRow("lower-case x") << "x" << NONE << NONE;
    QTest::newRow("slash") << "/29/00" << NONE << NONE;
    QTest::newRow("empty") << "" << NONE << NONE;
}

void TstCbeTokens::find()
{
    QFETCH(QString, text);
    QFETCH(int, editorCode);
    QFETCH(int, panelCode);

    QCOMPARE(findEditorToken(text), editorCode);
    QCOMPARE(findPanelToken(text), panelCode);
}

// ---- conversions ----

void TstCbeTokens::toPanel_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("panel");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("SUB1 element") << "SUB1(C1L2M3.4)" << "SUB(C1L2M3.4)";
    QTest::newRow("SUB1 in a direct list") << "(C1L1M5 SUB1(C1L2M3.4) G2)" << "(C1L1M5 SUB(C1L2M3.4) G2)";
    QTest::newRow("only tokens of one form") << "AND(C1L1S5 C1L1S6)" << "AND(C1L1S5 C1L1S6)";
    QTest::newRow("stops at a lower-case x") << "AND(C1L1S5) x" << "AND(C1L1S5) ";
    QTest::newRow("everything after the stop is dropped") << "AND(C1L1S5) x OR(G1)" << "AND(C1L1S5) ";
    QTest::newRow("lower-case start") << "and(G1)" << "";
    QTest::newRow("unknown first character") << "#AND(G1)" << "";
    // SU is read first, then B starts no token, and the conversion ends with "SU". An editor text
    // that uses the panel's spelling thus loses everything from the B on.
    QTest::newRow("SUB without 1 is Sunday, then B stops") << "SUB(C1)" << "SU";
    QTest::newRow("unknown character") << "AND(G1 #)" << "AND(G1 ";
    QTest::newRow("lower-case group") << "AND(g1)" << "AND(";
    QTest::newRow("E without VAC") << "AND(EVA)" << "AND(";
    // The digits 0 and 2 were already converted when the slash ends the reading, so half a date
    // stays in the result. A stop shows only in the cut text.
    QTest::newRow("slash in a date") << "TIM(02/29/00 08.00 09.00)" << "TIM(02";
    QTest::newRow("letter in a date") << "TIM(1x-25-20 08.00 09.00)" << "TIM(1";
    QTest::newRow("zone range without Z") << "TONE(05 2 X1:Z2 (G1))" << "TONE(05 2 ";
}

void TstCbeTokens::toPanel()
{
    QFETCH(QString, editor);
    QFETCH(QString, panel);
    QCOMPARE(editorToPanelText(editor), panel);
}

void TstCbeTokens::toEditor_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("editor");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("SUB element") << "SUB(C1L2M3.4)" << "SUB1(C1L2M3.4)";
    QTest::newRow("SUB in a direct list") << "(G1 SUB(C1L1M9))" << "(G1 SUB1(C1L1M9))";
    // Longest match again: the panel text splits into SUB and SU, and the SUB is written out as
    // SUB1.
    QTest::newRow("SU then B is always SUB") << "SUBSU" << "SUB1SU";
    // The conversion must not be run on text that is already in editor form: SUB becomes SUB1, the
    // old 1 follows as a digit, and the result has a 1 too many.
    QTest::newRow("SUB1 reads as SUB and the digit 1") << "SUB1(C1)" << "SUB11(C1)";
    QTest::newRow("Sunday and Saturday") << "TIM(SU SA)" << "TIM(SU SA)";
    QTest::newRow("SA beats S") << "SAS" << "SAS";
    QTest::newRow("stops at a lower-case x") << "AND(C1L1S5) x" << "AND(C1L1S5) ";
    QTest::newRow("lower-case start") << "x(G1)" << "";
}

void TstCbeTokens::toEditor()
{
    QFETCH(QString, panel);
    QFETCH(QString, editor);
    QCOMPARE(panelToEditorText(panel), editor);
}

// Texts made of tokens only convert to the other form and back unchanged. Most rows are the
// texts that the CBE compiler is tested with.
void TstCbeTokens::bothWays_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("panel");

    auto same = [](const char *text) { QTest::newRow(text) << QString(text) << QString(text); };
    same("AND(G1 G2)");
    same("AND( G1  G2 )");
    same("NOT(NOT(G1))");
    same("NOT(NOT(NOT(NOT(NOT(NOT(Z1))))))");
    same("(Z1)");
    same("OR(SYS EVAC Z2000)");
    same("(G1600)");
    same("XGRP(G5)");
    same("PRE(G2)");
    same("TAC(SYS)");
    same("DIS(Z7)");
    same("AND(NOT(G1) PRE(G2))");
    same("DEL(01.30 (AND(G1 G2)))");
    same("DEL(01.30 02.00(AND(Z1 Z2)))");
    same("DEL(10.00 (Z1))");
    same("SDEL(00.59 03.07 (Z1))");
    same("TIM(MO TU 08.00 18.00)");
    same("TIM(TUMO 08.00 18.00)");
    same("TIM(MO)");
    same("TIM(SA FR TH WE TU MO SU)");
    same("TIM(SU MO)");
    same("TIM(24.00 24.00)");
    same("TIM(12-25-20 08.00 18.00)");
    same("TIM(-25- 00.00 12.00)");
    same("TIM(12-25- )");
    same("TIM(12-25-)");
    same("TONE(05 2 Z1:Z10 (G7))");
    same("TONE(32 3 Z1:Z2000 (G7))");
    same("(C1L1S1)");
    same("AND(C2L5S100 C1 L2S5)");
    same("OR(C1L1M13)");
    same("OR(C1L1M20.3 C1L1M4.2)");
    same("FLT(C1L1M2.1)");
    same("(DIS(C1L1S1) DIS(Z3))");
    same("(G1 C1L1M4.2)");
    same("OR(C1L1S1 C1L2S5 G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11)");
    same("AND(XGRP(G1)PRE(G2)FLT(Z3)DIS(Z4)TAC(SYS))");
    same("OR(C1L1M256.5)");
    same("OR(SYS EVAC EVAC Z0)");
    // Conversion looks at single tokens, not at what they mean or whether parentheses match, so
    // this row and an unclosed "AND(G1 G2" pass through unchanged.
    same(")");
    same("((Z1))");
    same("(G1))");
    same("(G1) (G2)");
    same("AND(G1 G2");
    same("AND(C1L1");
    same("TIM(MO 08:00 09.00)");
    same("TONE(05 2 Z1:Z2001 (G1))");
    same("DEL(01.30   ");
    // The rows whose two forms differ. A SUB1 is replaced wherever it stands, twice in the second
    // row.
    QTest::newRow("SUB1 element") << "SUB1(C1L1M9)" << "SUB(C1L1M9)";
    QTest::newRow("direct list with SUB1") << "(C1L1M5 SUB1(C1L2M3.4) G10 SUB1(C2L1M9))"
                                           << "(C1L1M5 SUB(C1L2M3.4) G10 SUB(C2L1M9))";
}

void TstCbeTokens::bothWays()
{
    QFETCH(QString, editor);
    QFETCH(QString, panel);

    QCOMPARE(editorToPanelText(editor), panel);
    QCOMPARE(panelToEditorText(panel), editor);
    QCOMPARE(editorToPanelText(panelToEditorText(panel)), panel);
}

// A QCoreApplication is created but no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TstCbeTokens)
#include "tst_cbetokens.moc"
