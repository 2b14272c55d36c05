// The root of a CBE expression: construction, typing through the root, cursor ends, removal,
// the error-count cache and the loading of panel texts.
#include <QtTest>

#include "cbeeditor/cbetree.h"
#include "cbetestutil.h"

using namespace ZDQ7;

namespace {

// Runs keys on the root: a token text or '_' for a blank ('+' taken, '-' refused by isEnabled, '!' refused by
// add), '<' moveLeft, '>' moveRight, '#' removeCurrent ('+' true, '-' false).
QString run(CBETree &tree, const QString &keys)
{
    // There is one mark per token or move, not per character: "_OR(Z1" has six characters but five
    // marks, because OR is a single token.
    QString marks;
    int at = 0;
    while (at < keys.size()) {
        const QChar key = keys.at(at);
        if (key == QLatin1Char('<') || key == QLatin1Char('>') || key == QLatin1Char('#')) {
            const bool done = key == QLatin1Char('<')   ? tree.moveLeft()
                              : key == QLatin1Char('>') ? tree.moveRight()
                                                        : tree.removeCurrent();
            marks += QLatin1Char(done ? '+' : '-');
            ++at;
            continue;
        }
        // The underscore makes blanks visible in the tables. Its token is set directly and not
        // looked up, and it always takes up one character.
        const bool blank = key == QLatin1Char('_');
        const int token = blank ? int(CBE_TK_SPACE) : findEditorToken(keys.mid(at));
        // A token of no text would be found there again for ever.
        if (token == CBE_TK_NONE || (!blank && editorTokenText(token).isEmpty()))
            return marks + QLatin1Char('?');
        // add is called only for a token that isEnabled has accepted, so a '-' leaves the tree
        // untouched and a '!' shows the two disagreeing.
        marks += QLatin1Char(!tree.isEnabled(token) ? '-' : tree.add(token) ? '+' : '!');
        at += blank ? 1 : editorTokenText(token).size();
    }
    return marks;
}

// Editor texts of the tokens the root accepts now.
QString enabledTokens(const CBETree &tree)
{
    // Tokens are tried in the order of their numbers, and the expected lists have to follow that
    // order.
    QStringList texts;
    for (int token = 0; token < CBE_TK_COUNT; ++token) {
        if (tree.isEnabled(token))
            texts << (token == CBE_TK_SPACE ? QStringLiteral("_") : editorTokenText(token));
    }
    return texts.join(QLatin1Char(','));
}

// Folds everything observable into one string, so that a failed comparison shows the whole state
// at once. Each arg call fills the lowest marker still open, so the calls must keep the order of
// the markers; %10 is read as ten.
QString state(const CBETree &tree)
{
    auto yes = [](bool b) { return b ? QLatin1Char('1') : QLatin1Char('0'); };
    return QStringLiteral("mode=%1 n=%2 cursor=%3 '%4|%5' empty=%6 complete=%7 remove=%8 left=%9 right=%10")
        .arg(tree.mode() == CBETree::MODE_UNDECIDED ? QStringLiteral("U") : QString::number(tree.mode()))
        .arg(tree.elementCount())
        .arg(tree.cursor())
        .arg(tree.getStringBeforeCursor(), tree.getGhostString())
        .arg(yes(tree.isEmpty()))
        .arg(yes(tree.isComplete()))
        .arg(yes(tree.canRemove()))
        .arg(yes(tree.canMoveLeft()))
        .arg(yes(tree.canMoveRight()));
}

// The plant stand-in that counts the group-count questions of the plant checks.
class CountingPlant : public cbetest::FakePlant
{
public:
    CountingPlant() : FakePlant(3, 1, 2000) {}
    int groupCount() const override
    {
        // Counting the questions shows whether an error count was worked out anew or came from the
        // stored value. The counter is mutable because groupCount is const.
        ++asked;
        return FakePlant::groupCount();
    }
    mutable int asked = 0;
};

} // namespace

class TstCbeRoot : public QObject
{
    Q_OBJECT

private slots:
    void editing_data();
    void editing();
    void enabledWithoutElements_data();
    void enabledWithoutElements();
    void errorCountCache();
    void errorCodes_data();
    void errorCodes();
    void loadPanelText_data();
    void loadPanelText();
    void normalisedTextFollowsPlantAndBrand();
    void destroysEveryNode();
};

// make: "edit" the editing constructor (direct, text), "new" the empty root of a mode, "text"
// the constructor of textMode; then the keys; then the whole state and the marks of the keys.
void TstCbeRoot::editing_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("marks");

    auto row = [](const char *name, const char *make, bool direct, const char *text, const char *keys,
                  const char *expected, const char *marks) {
        QTest::newRow(name) << QString(make) << direct << QString(text) << QString(keys) << QString(expected)
                            << QString(marks);
    };

    // Construction.
    row("direct, empty text", "edit", true, "", "",
        "mode=1 n=1 cursor=0 '(|)' empty=1 complete=0 remove=0 left=0 right=0", "");
    // A direct root without usable text still has one element, the empty pair "()", while a logic
    // root may have none, shown as n=0 and cursor=-1. CBE_UNDEFINED counts as no text in both
    // modes.
    row("logic, undefined", "edit", false, "CBE_UNDEFINED", "",
        "mode=2 n=0 cursor=-1 '|' empty=1 complete=0 remove=0 left=0 right=0", "");
    row("direct, undefined", "edit", true, "CBE_UNDEFINED", "",
        "mode=1 n=1 cursor=0 '(|)' empty=1 complete=0 remove=0 left=0 right=0", "");
    // A text that belongs to the other mode is dropped here and not converted, and the mode asked
    // for stays.
    row("logic, direct text", "edit", false, "(C1L1S1)", "",
        "mode=2 n=0 cursor=-1 '|' empty=1 complete=0 remove=0 left=0 right=0", "");
    row("direct, logic text", "edit", true, "AND(C1L1S1)", "",
        "mode=1 n=1 cursor=0 '(|)' empty=1 complete=0 remove=0 left=0 right=0", "");
    row("direct text kept, cursor on the closing parenthesis", "edit", true, "(G1 C1L1M4.2)", "",
        "mode=1 n=1 cursor=0 '(G1 C1L1M4.2)|' empty=0 complete=1 remove=0 left=1 right=0", "");
    // The closing parenthesis of an operator can be removed, that of the direct expression in the
    // row above cannot: remove is 1 here and 0 there.
    row("logic text kept", "edit", false, "AND(G1 G2)", "",
        "mode=2 n=1 cursor=0 'AND(G1 G2)|' empty=0 complete=1 remove=1 left=1 right=0", "");
    // The # in the text begins no token, so loading stops there and keeps "AND(G1 ". The closing
    // parenthesis seen after the cursor comes from the operator itself, which brings both.
    row("logic text cut at a refused token", "edit", false, "AND(G1 #G2)", "",
        "mode=2 n=1 cursor=0 'AND(G1 |)' empty=0 complete=1 remove=1 left=1 right=0", "");
    row("text root, undecided", "text", false, "SUB1(C1L1M9)", "",
        "mode=U n=0 cursor=-1 '|' empty=1 complete=0 remove=0 left=0 right=0", "");
    row("new logic root", "new", false, "", "", "mode=2 n=0 cursor=-1 '|' empty=1 complete=0 remove=0 left=0 right=0",
        "");

    // A ")" too many moves past the element: nothing is enabled there until a move back.
    row("close too many", "edit", false, "AND(G1)) OR(G2)", "",
        "mode=2 n=1 cursor=1 'AND(G1)|' empty=0 complete=1 remove=0 left=0 right=0", "");
    // The surplus ")" has left the cursor at 1, one past the only element. The first < returns to
    // the closing parenthesis, the second goes onto the 1, and the blank and G2 then go in before
    // the close.
    row("back from past the end", "edit", false, "AND(G1))", "<<_G2",
        "mode=2 n=1 cursor=0 'AND(G1 G2|)' empty=0 complete=1 remove=1 left=1 right=0", "+++++");
    row("past the end refuses tokens", "edit", false, "AND(G1))", "G_)>#",
        "mode=2 n=1 cursor=1 'AND(G1)|' empty=0 complete=1 remove=0 left=0 right=0", "-----");

    // Typing and removal.
    row("first token makes a logic root", "new", true, "", "DISZ3",
        "mode=2 n=1 cursor=0 'DIS(Z3|)' empty=0 complete=1 remove=1 left=1 right=1", "+++");
    // Repeated removal ends differently by mode: a logic root comes down to no elements, a direct
    // root keeps its one element, the empty pair, as in the next row.
    row("removal down to nothing in logic mode", "edit", false, "NOT(G1)", "<####",
        "mode=2 n=0 cursor=-1 '|' empty=1 complete=0 remove=0 left=0 right=0", "+++--");
    row("removal down to the empty direct expression", "edit", true, "(G1)", "<###",
        "mode=1 n=1 cursor=0 '(|)' empty=1 complete=0 remove=0 left=0 right=0", "++++");
    row("blank after a complete operator", "edit", false, "AND(G1)", "_",
        "mode=2 n=1 cursor=0 'AND(G1) |' empty=0 complete=1 remove=1 left=1 right=0", "+");
    // OR brings its own parentheses, so the typed "(" is refused and Z1 goes straight inside. n
    // stays 1, as the second operator joins the element that holds the first.
    row("second operator after the blank", "edit", false, "AND(G1)", "_OR(Z1",
        "mode=2 n=1 cursor=0 'AND(G1) OR(Z1|)' empty=0 complete=1 remove=1 left=1 right=1", "++-++");
    row("no parenthesis after the blank", "edit", false, "AND(G1)", "_(",
        "mode=2 n=1 cursor=0 'AND(G1) |' empty=0 complete=1 remove=1 left=1 right=0", "+-");
    row("no blank inside a one-operand operator", "edit", false, "XGRP(G5)", "<_",
        "mode=2 n=1 cursor=0 'XGRP(G5|)' empty=0 complete=1 remove=1 left=1 right=1", "+-");
    // From the closing parenthesis the moves go to 1, G, "(" and then off the element to -1; the
    // fifth has nowhere to go.
    row("left of the first element", "edit", true, "(G1)", "<<<<<",
        "mode=1 n=1 cursor=-1 '|(G1)' empty=0 complete=1 remove=0 left=0 right=1", "++++-");
    row("right from before the first element", "edit", true, "(G1)", "<<<<>",
        "mode=1 n=1 cursor=0 '(|G1)' empty=0 complete=1 remove=0 left=0 right=1", "+++++");
}

void TstCbeRoot::editing()
{
    QFETCH(QString, make);
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(QString, marks);

    // The constructors with one argument are told apart by its type: a QString gives the text
    // root, a bool the empty root of a mode.
    std::unique_ptr<CBETree> tree = make == QLatin1String("edit")   ? std::make_unique<CBETree>(direct, text)
                                    : make == QLatin1String("text") ? std::make_unique<CBETree>(text)
                                                                    : std::make_unique<CBETree>(direct);
    QCOMPARE(run(*tree, keys), marks);
    QCOMPARE(state(*tree), expected);
    // For a root this holds at every cursor position in the table, including -1 and one past the
    // last element.
    QCOMPARE(tree->getStringBeforeCursor() + tree->getGhostString(), tree->getString());
    // A cursor at or beyond the element count is past the end, where no token may be accepted. An
    // empty logic root has cursor -1 and count 0, so it is left out, as it must accept a first
    // token.
    if (tree->cursor() >= tree->elementCount())
        QCOMPARE(enabledTokens(*tree), QString());
}

// The first token: "(" only while the mode is open, C and G only for a direct root, DIS
// always, SUB1 unless logic, the operator keywords unless direct.
void TstCbeRoot::enabledWithoutElements_data()
{
    QTest::addColumn<int>("make"); // 0 text root (undecided), 1 direct, 2 logic
    QTest::addColumn<QString>("tokens");

    QTest::newRow("undecided") << 0 << "(,OR,AND,NOT,XGRP,DEL,TIM,SDEL,PRE,FLT,DIS,TAC,SUB1,TONE";
    QTest::newRow("direct") << 1 << "C,G,DIS,SUB1";
    QTest::newRow("logic") << 2 << "OR,AND,NOT,XGRP,DEL,TIM,SDEL,PRE,FLT,DIS,TAC,TONE";
}

void TstCbeRoot::enabledWithoutElements()
{
    QFETCH(int, make);
    QFETCH(QString, tokens);
    // The empty QString picks the text constructor and so leaves the mode undecided; true gives a
    // direct root, false a logic one.
    const CBETree tree = make == 0 ? CBETree(QString()) : CBETree(make == 1);
    QCOMPARE(enabledTokens(tree), tokens);
    // Moving right on a root without elements names no element and changes nothing else.
    CBETree moved = make == 0 ? CBETree(QString()) : CBETree(make == 1);
    // Had the move raised the cursor from -1 to 0 on a root without elements, it would be past the
    // end and the list of enabled tokens would come out empty.
    QVERIFY(!moved.moveRight());
    QCOMPARE(enabledTokens(moved), tokens);
}

// The count is taken once per change or per new arguments; cursor moves keep it.
void TstCbeRoot::errorCountCache()
{
    CountingPlant plant;
    CBETree tree(false, QStringLiteral("AND(G5)"));
    QCOMPARE(tree.getErrorCount(true, -1), 1);
    // Kept for comparison, since how many questions one count needs does not matter here, only
    // that a repeated call adds none.
    const int first = plant.asked;
    // Without this check the comparisons below would also hold if the plant were never asked at
    // all.
    QVERIFY(first > 0);
    QCOMPARE(tree.getErrorCount(true, -1), 1);
    QCOMPARE(plant.asked, first);
    tree.moveLeft();
    QCOMPARE(tree.getErrorCount(true, -1), 1);
    QCOMPARE(plant.asked, first);
    QCOMPARE(tree.getErrorCount(true, 7), 1); // gLimit alone forces a recount
    const int second = plant.asked;
    QVERIFY(second > first);
    QCOMPARE(tree.getErrorCount(false, 7), 0); // plain count: no plant question
    QCOMPARE(plant.asked, second);
    // The moveLeft above put the cursor on the 5, so this takes that digit and leaves a G without
    // a number.
    QVERIFY(tree.removeCurrent());
    QCOMPARE(tree.getString(), QStringLiteral("AND(G)"));
    QCOMPARE(tree.getErrorCount(false, 7), 0); // the removal marked the cache stale
    // The G without a number counts as no error, not even with the plant check, so the result
    // drops from 1 to 0.
    QCOMPARE(tree.getErrorCount(true, 7), 0);
    QCOMPARE(int(tree.getErrorCode(7)), 0);
}

// Range errors come first; plant errors only with logical control and an open plant.
void TstCbeRoot::errorCodes_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plant");
    QTest::addColumn<bool>("logical");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");

    QTest::newRow("range error") << false << "AND(G1601)" << false << true << 1 << 516;
    // G5 comes first in the text and fails the plant check, yet the range error of S160 wins. The
    // plant error is not added to the count either, which stays 1.
    QTest::newRow("range error before plant error") << false << "AND(G5 C1L1S160)" << true << true << 1 << 515;
    // The same code 516 is used for a group number outside the fixed range, as with G1601, and for
    // one the plant does not have.
    QTest::newRow("plant error with logical control") << false << "AND(G5)" << true << true << 1 << 516;
    QTest::newRow("plant error without logical control") << false << "AND(G5)" << true << false << 0 << 0;
    QTest::newRow("no plant: plain count") << false << "AND(G5)" << false << true << 0 << 0;
    QTest::newRow("direct expression names a reverse group") << true << "(G2)" << true << true << 1 << 527;
    QTest::newRow("clean") << true << "(G1)" << true << true << 0 << 0;
}

void TstCbeRoot::errorCodes()
{
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(bool, plant);
    QFETCH(bool, logical);
    QFETCH(int, count);
    QFETCH(int, code);

    // Created before the tree and destroyed after it, so the plant exists for the whole life of
    // the expression.
    std::unique_ptr<cbetest::FakePlant> open;
    if (plant)
        open = std::make_unique<cbetest::FakePlant>(3, 1, 100);
    CBETree tree(direct, text);
    // Shows that the constructor took the text whole, out-of-range numbers included; otherwise the
    // count would belong to a shortened expression.
    QCOMPARE(tree.getString(), text);
    QCOMPARE(tree.getErrorCount(logical, -1), count);
    // Must follow the getErrorCount call: getErrorCode is not told about logical control, yet
    // AND(G5) gives 516 or 0 by that flag alone.
    QCOMPARE(int(tree.getErrorCode(-1)), code);
}

// direct: the mode the plant loads in; editor: the text afterwards; whole: the tree took all;
// stored: what the plant keeps.
void TstCbeRoot::loadPanelText_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("stored");

    auto row = [](const char *name, bool direct, const char *panel, int mode, const char *editor, const char *tree,
                  bool whole, const char *stored) {
        QTest::newRow(name) << direct << QString(panel) << mode << QString(editor) << QString(tree) << whole
                            << QString(stored);
    };
    row("empty", false, "", 0xFFFF, "", "", true, "");
    // The panel text has no blanks between neighbouring operators. The tree puts them in, and a
    // text taken whole is stored in the tree's form.
    row("blanks between operators", false, "AND(XGRP(G1)PRE(Z4)FLT(SYS))", 2, "AND(XGRP(G1)PRE(Z4)FLT(SYS))",
        "AND(XGRP(G1) PRE(Z4) FLT(SYS))", true, "AND(XGRP(G1) PRE(Z4) FLT(SYS))");
    row("blank after a nested operator", false, "OR(AND(G1 NOT(G2))XGRP(G3))", 2, "OR(AND(G1 NOT(G2))XGRP(G3))",
        "OR(AND(G1 NOT(G2)) XGRP(G3))", true, "OR(AND(G1 NOT(G2)) XGRP(G3))");
    row("blank between direct DIS", true, "(DIS(C1L1S1)DIS(Z3))", 1, "(DIS(C1L1S1)DIS(Z3))",
        "(DIS(C1L1S1) DIS(Z3))", true, "(DIS(C1L1S1) DIS(Z3))");
    // Parentheses alone mean a direct expression, so for logic loading an OR is put in front of
    // them.
    row("logic text in parentheses", false, "(Z1)", 2, "OR(Z1)", "OR(Z1)", true, "OR(Z1)");
    // SUB becomes SUB1 for the editor and turns back into SUB in the stored text.
    row("SUB in a direct text", true, "(G3 SUB(C1L1M9))", 1, "(G3 SUB1(C1L1M9))", "(G3 SUB1(C1L1M9))", true,
        "(G3 SUB(C1L1M9))");
    // The tree adds "-- " in front of the times, and the text still counts as taken whole.
    row("time window without every-day marker", false, "TIM(08.00 18.00)", 2, "TIM(08.00 18.00)",
        "TIM(-- 08.00 18.00)", true, "TIM(-- 08.00 18.00)");
    // When the tree cannot take everything, the stored text keeps the panel's wording and not the
    // shortened tree: "TIM(00.00 12.00)" survives although the tree holds only "TIM(00)".
    row("time window from midnight", false, "TIM(00.00 12.00)", 2, "TIM(00.00 12.00)", "TIM(00)", false,
        "TIM(00.00 12.00)");
    row("time window of a year, any month and day", false, "TIM(--20 08.00 18.00)", 2, "TIM(--20 08.00 18.00)",
        "TIM(-- 0)", false, "TIM(--20 08.00 18.00)");
    row("time window of a year, whole day", false, "TIM(--00)", 2, "TIM(--00)", "TIM(-- 0)", false, "TIM(--00)");
    row("weekday without times", false, "TIM(MO)", 2, "TIM(MO)", "TIM(MO )", true, "TIM(MO )");
    row("time window with weekday", false, "TIM(MO 08.00 18.00)", 2, "TIM(MO 08.00 18.00)", "TIM(MO 08.00 18.00)",
        true, "TIM(MO 08.00 18.00)");
    row("NOT inside NOT", false, "NOT(NOT(G1))", 2, "NOT(NOT(G1))", "NOT()", false, "NOT(NOT(G1))");
    // The OR put in front stays in the stored text even though the tree stopped at the G2 inside
    // PRE.
    row("logic text in parentheses cut", false, "(G1 PRE(G2))", 2, "OR(G1 PRE(G2))", "OR(G1 PRE())", false,
        "OR(G1 PRE(G2))");
    row("zone in a direct text", true, "(Z1)", 1, "(Z1)", "()", false, "(Z1)");
    // The text decides the mode and not the flag: a direct root that loads an AND text ends up in
    // mode 2.
    row("logic text for a direct point", true, "AND(G1)", 2, "AND(G1)", "AND(G1)", true, "AND(G1)");
    // The editor text ends at the character that begins no token and so lacks its closing
    // parenthesis, which the tree's AND supplies. The stored text still has the original ending.
    row("character that begins no token", false, "AND(G1 #)", 2, "AND(G1 ", "AND(G1 )", false, "AND(G1 #)");
}

void TstCbeRoot::loadPanelText()
{
    QFETCH(bool, direct);
    QFETCH(QString, panel);
    QFETCH(int, mode);
    QFETCH(QString, editor);
    QFETCH(QString, tree);
    QFETCH(bool, whole);
    QFETCH(QString, stored);

    CBETree root(direct);
    // loadPanelText rewrites its argument into editor form, so it gets a copy and the panel text
    // stays intact for the normalising call below.
    QString text = panel;
    QCOMPARE(root.loadPanelText(direct, text), whole);
    QCOMPARE(text, editor);
    QCOMPARE(root.mode(), mode);
    QCOMPARE(root.getString(), tree);
    // Starts as the opposite of the expected value, so the check fails if normalisePanelText does
    // not write it.
    bool taken = !whole;
    QCOMPARE(CBETree::normalisePanelText(direct, panel, &taken), stored);
    QCOMPARE(taken, whole);
}

// The same text normalised again after the plant's counts or the brand changed is loaded anew,
// not taken from the texts normalised before.
void TstCbeRoot::normalisedTextFollowsPlantAndBrand()
{
    const QString zone = QStringLiteral("OR(Z20)");
    const QString tone = QStringLiteral("TONE(05 2 Z1:Z10 (G7))");
    QString texts;
    // Within this test the lambda hides the run function above. Each call adds one line with both
    // texts, each followed by 1 if it was taken whole and 0 if not.
    const auto run = [&] {
        for (const QString &text : {zone, tone}) {
            bool whole = false;
            const QString out = CBETree::normalisePanelText(false, text, &whole);
            texts += QStringLiteral("%1 %2|").arg(out).arg(int(whole));
        }
        texts += QLatin1Char('\n');
    };
    // With no plant and no brand both texts are taken. Every later run repeats the same two texts,
    // so a remembered result would show up as a wrong digit.
    run();
    {
        // This plant refuses Z20. The wider one is created while this one still exists and takes
        // over from it, so the digit for Z20 goes from 0 back to 1.
        cbetest::FakePlant plant(10, 5, 10);
        run();
        cbetest::FakePlant wider(20, 5, 30);
        run();
    }
    {
        // Only the TONE text depends on the brand's figures: this brand refuses it, and the one in
        // the next block takes it again.
        cbetest::FakeBrand brand(0, 3, 1);
        run();
    }
    {
        cbetest::FakeBrand brand(0, 33, 4);
        run();
    }
    QCOMPARE(texts, QStringLiteral("OR(Z20) 1|TONE(05 2 Z1:Z10 (G7)) 1|\n"
                                   "OR(Z20) 0|TONE(05 2 Z1:Z10 (G7)) 1|\n"
                                   "OR(Z20) 1|TONE(05 2 Z1:Z10 (G7)) 1|\n"
                                   "OR(Z20) 1|TONE(05 2 Z1:Z10 (G7)) 0|\n"
                                   "OR(Z20) 1|TONE(05 2 Z1:Z10 (G7)) 1|\n"));
}

// A root of every element kind goes down with all its nodes (the sanitizer checks for leaks).
void TstCbeRoot::destroysEveryNode()
{
    // The comparison with getString below makes sure each text was taken whole, so that every kind
    // of node named here really exists when the tree is cleared.
    for (const char *text : {"OR(AND(G1 NOT(G2)) XGRP(G3) PRE(Z4) FLT(SYS) DIS(Z5) TAC(SYS))",
                             "DEL(01.30 02.00 (AND(Z1 Z2)))", "SDEL(00.59 (Z1))", "TIM(12-25-20 08.00 18.00)",
                             "TONE(05 2 Z1:Z10 (G7))", "(G1 C1L1M4.2 SUB1(C1L1M20.3))"}) {
        auto tree = std::make_unique<CBETree>(QString::fromLatin1(text));
        QCOMPARE(tree->getString(), QString::fromLatin1(text));
        tree->clear(true);
        // Clearing a direct root leaves the one empty pair it is never without; the other roots
        // are left with no elements.
        QCOMPARE(tree->elementCount(), tree->mode() == CBETree::MODE_DIRECT ? 1 : 0);
    }
}

QTEST_GUILESS_MAIN(TstCbeRoot)
#include "tst_cberoot.moc"
