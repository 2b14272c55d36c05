/*
 * Drives the operators that hold other elements in parentheses, and the condition list, through
 * typed keys and checks the text, cursor, completeness and error codes that result. The tests are
 * table driven: a row names a kind, makeOperator() builds it fresh, key strings are fed in, and
 * the outcome is compared with the row. The same kind is often built both as the root makes it and
 * as an operator makes it inside itself, because the two can differ in topLevel() and in how far
 * the arrows may go. The plant checks also need a FakePlant alive while they run.
 */
#include <QtTest>

#include "cbeeditor/cbelogic.h"
#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::FakePlant;
using cbetest::cursorText;
using cbetest::type;

namespace {

// "AND" and the like: the operator as the root makes it; "nested AND": as an operator makes
// it inside itself; "LOGIC": the condition list.
std::unique_ptr<CBEOperator> makeOperator(const QString &kind)
{
    // The condition list has no keyword and so no token to look up; it is built directly.
    if (kind == "LOGIC")
        return std::make_unique<CBELogicExp>();
    // The prefix "nested " is 7 characters long, so mid(7) turns "nested AND" into "AND" before
    // the token lookup.
    const bool nested = kind.startsWith("nested ");
    const int token = findEditorToken(nested ? kind.mid(7) : kind);
    return nested ? createLogicElement(token) : createTopLevelElement(token);
}

const char *const kAllKinds[] = {"AND", "OR", "LOGIC", "NOT", "XGRP", "FLT", "PRE", "DIS", "TAC",
                                 "nested AND", "nested OR", "nested NOT", "nested XGRP", "nested FLT",
                                 "nested PRE", "nested DIS", "nested TAC"};

} // namespace

// Each test has a _data function that Qt Test runs first to fill its rows; the pairing goes by
// name, so the two must be renamed together.
class TstCbeLogic : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void typing_data();
    void typing();
    void operandSets_data();
    void operandSets();
    void removeOnTheFrame_data();
    void removeOnTheFrame();
    void arrowBounds_data();
    void arrowBounds();
    void xgrpPlantCode_data();
    void xgrpPlantCode();
};

void TstCbeLogic::names_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("topLevel");

    auto row = [](const char *kind, const char *name, int type, const char *texts, bool topLevel) {
        QTest::newRow(kind) << QString(kind) << QString(name) << type << QString(texts) << topLevel;
    };
    row("AND", "AND(...)", 26, "AND(|)", true);
    row("OR", "OR(...)", 25, "OR(|)", true);
    row("LOGIC", "(LOGIC)", 24, "(|)", true);
    row("NOT", "NOT(...)", 20, "NOT(|)", true);
    row("XGRP", "XGRP(...)", 22, "XGRP(|)", true);
    row("FLT", "FLT(...)", 23, "FLT(|)", true);
    row("PRE", "PRE(...)", 21, "PRE(|)", true);
    // DIS and TAC answer false to topLevel() even when the root's factory makes them, unlike the
    // other kinds built that way.
    row("DIS", "DIS(...)", 19, "DIS(|)", false);
    row("TAC", "TAC(...)", 71, "TAC(|)", false);
    row("nested AND", "AND(...)", 26, "AND(|)", false);
    row("nested OR", "OR(...)", 25, "OR(|)", false);
    row("nested NOT", "NOT(...)", 20, "NOT(|)", false);
    row("nested XGRP", "XGRP(...)", 22, "XGRP(|)", false);
    row("nested FLT", "FLT(...)", 23, "FLT(|)", false);
    row("nested PRE", "PRE(...)", 21, "PRE(|)", false);
    row("nested DIS", "DIS(...)", 19, "DIS(|)", false);
    row("nested TAC", "TAC(...)", 71, "TAC(|)", false);
}

void TstCbeLogic::names()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, texts);
    QFETCH(bool, topLevel);

    auto node = makeOperator(kind);
    QVERIFY(node);
    QCOMPARE(node->getName(), name);
    QCOMPARE(node->getType(), type);
    QCOMPARE(cursorText(*node), texts);
    QCOMPARE(node->topLevel(), topLevel);
    // A new operator is incomplete but not empty, as its frame already stands, and the missing
    // operand does not count as an error.
    QVERIFY(!node->isComplete());
    QVERIFY(!node->isEmpty());
    QCOMPARE(node->getErrorCount(), 0);
}

// Keys typed into the new operator: '+' accepted, '-' refused by isEnabled, '!' refused by
// add, '<' '>' arrows, '#' backspace.
void TstCbeLogic::typing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("code");

    // Marks go by key, not by character: a keyword is a single key. "G1 AND" is the four keys G,
    // 1, space and AND, so its marks are "+++-".
    auto row = [](const char *name, const char *kind, const char *keys, const char *marks, const char *texts,
                  bool complete, int errors, int code) {
        QTest::newRow(name) << QString(kind) << QString(keys) << QString(marks) << QString(texts) << complete
                            << errors << code;
    };

    // AND.
    row("AND: no space after the parenthesis", "AND", " ", "-", "AND(|)", false, 0, 0);
    // A finished point takes a space as the way to the next operand, while the tokens S and the
    // closing parenthesis are not typed by hand: the frame already has its close.
    row("AND: only the space after a point", "AND", "C1L1S5C)", "++++++--", "AND(C1L1S5|)", true, 0, 0);
    row("AND: two points", "AND", "C1L1S5 C1L1S6", "+++++++++++++", "AND(C1L1S5 C1L1S6|)", true, 0, 0);
    row("AND: no second space", "AND", "G1  ", "+++-", "AND(G1 |)", true, 0, 0);
    row("AND: no AND after a space", "AND", "G1 AND", "+++-", "AND(G1 |)", true, 0, 0);
    row("AND: operands of every kind", "AND", "G1 Z2 SYS EVAC C1L1M3.1 NOTG4", "++++++++++++++++++++++",
        "AND(G1 Z2 SYS EVAC C1L1M3.1 NOT(G4|))", true, 0, 0);
    row("AND: nested operators, each closed with the arrow", "AND", "XGRPG2> PREZ1> FLTZ2> DISZ3> TACSYS> ORG1",
        "+++++++++++++++++++++++++++", "AND(XGRP(G2) PRE(Z1) FLT(Z2) DIS(Z3) TAC(SYS) OR(G1|))", true, 0, 0);
    // Seven keys: DEL, TIM, SDEL, TONE, SUB1 and the two parentheses.
    row("AND: no delays, TIM, TONE, SUB1 or parentheses", "AND", "DELTIMSDELTONESUB1()", "-------", "AND(|)",
        false, 0, 0);
    row("AND: no letters that start no operand", "AND", "LSM.:-MO", "-------", "AND(|)", false, 0, 0);
    row("AND: a trailing space is an element", "AND", "G1 ", "+++", "AND(G1 |)", true, 0, 0);
    // Six left arrows bring the cursor from behind the 6 back to the "(". Typing C there also
    // inserts the separating space, which has no key and so no mark of its own.
    row("AND: inserted in front gets a space", "AND", "C1L1S6<<<<<<C1L1S5", "++++++++++++++++++",
        "AND(C1L1S5| C1L1S6)", true, 0, 0);
    // Three left arrows put the cursor behind G1. The typed space comes in front of the one
    // already there, so Z3 lands between two spaces and no further one is added.
    row("AND: inserted after a new space gets none", "AND", "G1 G2<<< Z3", "+++++++++++", "AND(G1 Z3| G2)",
        true, 0, 0);
    // Removing the separator leaves the two groups side by side as separate elements, which still
    // counts as complete and free of errors.
    row("AND: backspace on a space", "AND", "G1 G2<<#", "++++++++", "AND(G1|G2)", true, 0, 0);
    row("AND: backspace through a point", "AND", "G1 C1#", "++++++", "AND(G1 C|)", false, 0, 0);
    // The first backspace takes the 1, the second the C. With its last character gone the point
    // itself goes, but the AND stays with what is left.
    row("AND: backspace removes the emptied point", "AND", "G1 C1##", "+++++++", "AND(G1 |)", true, 0, 0);
    row("AND: backspace on the last group digit", "AND", "G1#", "+++", "AND(G|)", false, 0, 0);
    // The number is accepted and then reported: 65 gives code 513, and from there the point
    // refuses to go on with L. Group 1601 below does the same with code 516 and the space.
    row("AND: CPU 65", "AND", "C65L", "+++-", "AND(C65|)", false, 1, 513);
    row("AND: group 1601 takes no space", "AND", "G1601 ", "+++++-", "AND(G1601|)", false, 1, 516);
    // OR.
    row("OR: no OR directly inside", "OR", "OR", "-", "OR(|)", false, 0, 0);
    row("OR: AND inside", "OR", "ANDG1 G2", "++++++", "OR(AND(G1 G2|))", true, 0, 0);
    // After the arrow the cursor is on the nested AND's close, and the AND still takes the keys.
    // That is why a second AND is refused here, though a new OR offers it.
    row("OR: a nested AND closed with the arrow takes the space", "OR", "ANDG1> AND", "+++++-",
        "OR(AND(G1) |)", true, 0, 0);
    // The counterpart: OR is accepted although an OR takes none directly, because the closed AND
    // receives it.
    row("OR: what follows belongs to the AND", "OR", "ANDG1> ORG2", "++++++++", "OR(AND(G1) OR(G2|))", true, 0,
        0);
    // NOT holds a single operand and refuses the space while the cursor is inside it. Once the
    // arrow has moved onto its close, the space is accepted and G2 becomes the next operand of the
    // OR.
    row("OR: after NOT's operand only with the arrow", "OR", "NOTG1 > G2", "+++-++++", "OR(NOT(G1) G2|)",
        true, 0, 0);
    // The second arrow reaches the OR's own close, so the space and G2 are added behind that
    // parenthesis, not before it.
    row("OR: moved past its own close, the space goes after it", "OR", "NOTG1>> G2", "++++++++",
        "OR(NOT(G1)) G2|", true, 0, 0);
    // The condition list.
    row("LOGIC: operands", "LOGIC", "C1L1S5 G2 Z3 SYS EVAC", "++++++++++++++++", "(C1L1S5 G2 Z3 SYS EVAC|)",
        true, 0, 0);
    row("LOGIC: NOT, PRE, TAC", "LOGIC", "NOTG1> PREZ1> TACSYS", "++++++++++++", "(NOT(G1) PRE(Z1) TAC(SYS|))",
        true, 0, 0);
    row("LOGIC: OR after a closed AND goes into the AND", "LOGIC", "ANDG1> ORG2", "++++++++",
        "(AND(G1) OR(G2|))", true, 0, 0);
    row("LOGIC: no XGRP, FLT or DIS", "LOGIC", "XGRPFLTDIS", "---", "(|)", false, 0, 0);
    // With no keyword in front, the cursor of a new list is on the "(", and a backspace there
    // empties the whole list.
    row("LOGIC: backspace on the parenthesis", "LOGIC", "#", "+", "|", false, 0, 0);
    // Single-operand operators.
    row("NOT: one point and nothing more", "NOT", "C1L1S5 G", "++++++--", "NOT(C1L1S5|)", true, 0, 0);
    row("NOT: no AND, OR, XGRP, NOT", "NOT", "ANDORXGRPNOT", "----", "NOT(|)", false, 0, 0);
    row("NOT: PRE inside", "NOT", "PREZ1", "+++", "NOT(PRE(Z1|))", true, 0, 0);
    row("NOT: SYS", "NOT", "SYS", "+", "NOT(SYS|)", true, 0, 0);
    // Unlike in AND, emptying the only operand takes the NOT with it, so nothing is left but the
    // cursor.
    row("NOT: backspace of the last character", "NOT", "C1##", "++++", "|", false, 0, 0);
    row("NOT: nothing on its close", "NOT", "SYS>G", "++-", "NOT(SYS)|", true, 0, 0);
    row("XGRP: G only", "XGRP", "CZSYSEVACNOTG5", "-----++", "XGRP(G5|)", true, 0, 0);
    row("XGRP: G1601", "XGRP", "G1601", "+++++", "XGRP(G1601|)", false, 1, 516);
    row("FLT: output module", "FLT", "C1L1M2.1", "++++++++", "FLT(C1L1M2.1|)", true, 0, 0);
    row("FLT: no group", "FLT", "GZ1", "-++", "FLT(Z1|)", true, 0, 0);
    // M is refused after C1L1 while S is taken; FLT above accepts the module form in the same
    // place.
    row("PRE: no module address", "PRE", "C1L1MS5", "++++-++", "PRE(C1L1S5|)", true, 0, 0);
    row("PRE: no group", "PRE", "GSYS", "-+", "PRE(SYS|)", true, 0, 0);
    row("DIS: point", "DIS", "SYSGC1L1S1", "--++++++", "DIS(C1L1S1|)", true, 0, 0);
    row("DIS: zone", "DIS", "Z3", "++", "DIS(Z3|)", true, 0, 0);
    row("TAC: SYS only", "TAC", "CGZEVACSYS", "----+", "TAC(SYS|)", true, 0, 0);
    // SYS is one element, so a single backspace removes it, and the TAC goes with it.
    row("TAC: backspace on SYS", "TAC", "SYS#", "++", "|", false, 0, 0);
}

void TstCbeLogic::typing()
{
    QFETCH(QString, kind);
    auto node = makeOperator(kind);
    // The helper gets only the operator, so the keys, marks and expected results have to reach it
    // through the current data row.
    cbetest::checkTypingRow(*node);
}

// Every token right after the "(" of a new operator: the operand set.
void TstCbeLogic::operandSets_data()
{
    QTest::addColumn<QString>("kind");
    // Listed in ascending token code, the order in which the loop collects them: Z, code 26, comes
    // after SYS, code 12, and before OR, code 30. A set in another order would fail.
    QTest::addColumn<QString>("enabled");

    QTest::newRow("AND") << "AND" << "C G SYS Z OR NOT XGRP PRE FLT DIS TAC EVAC";
    QTest::newRow("OR") << "OR" << "C G SYS Z AND NOT XGRP PRE FLT DIS TAC EVAC";
    QTest::newRow("LOGIC") << "LOGIC" << "C G SYS Z OR AND NOT PRE TAC EVAC";
    QTest::newRow("NOT") << "NOT" << "C G SYS Z PRE FLT DIS TAC EVAC";
    QTest::newRow("XGRP") << "XGRP" << "G";
    QTest::newRow("FLT") << "FLT" << "C SYS Z";
    QTest::newRow("PRE") << "PRE" << "C SYS Z";
    QTest::newRow("DIS") << "DIS" << "C Z";
    QTest::newRow("TAC") << "TAC" << "SYS";
    QTest::newRow("nested AND") << "nested AND" << "C G SYS Z OR NOT XGRP PRE FLT DIS TAC EVAC";
    QTest::newRow("nested PRE") << "nested PRE" << "C SYS Z";
}

void TstCbeLogic::operandSets()
{
    QFETCH(QString, kind);
    QFETCH(QString, enabled);

    auto node = makeOperator(kind);
    QStringList got;
    // Runs one step past both ends of the token range, so -1 and CBE_TK_COUNT are checked as
    // refused too.
    for (int token = -1; token <= CBE_TK_COUNT; ++token) {
        if (!node->isEnabled(token))
            continue;
        got << editorTokenText(token);
        // Each enabled token is taken and starts its element.
        auto fresh = makeOperator(kind);
        // Added to a fresh operator, so node stays new and each token is asked in the same state.
        QVERIFY(fresh->add(token));
        QVERIFY(fresh->getString().size() > node->getString().size());
    }
    QCOMPARE(got.join(' '), enabled);
    QCOMPARE(node->isEnabled(CBE_TK_NONE), false);
}

// Backspace on the keyword, the "(" and the ")" deletes the whole operator with its elements.
void TstCbeLogic::removeOnTheFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");

    QTest::newRow("AND of three") << "AND" << "G1 G2 G3";
    QTest::newRow("nested OR of two") << "nested OR" << "C1L1S1 Z2";
    QTest::newRow("LOGIC of two") << "LOGIC" << "SYS EVAC";
    QTest::newRow("NOT") << "NOT" << "Z5";
    QTest::newRow("XGRP") << "XGRP" << "G5";
    QTest::newRow("TAC") << "TAC" << "SYS";
    QTest::newRow("DIS without operand") << "DIS" << "";
}

void TstCbeLogic::removeOnTheFrame()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);

    // 0 is the first child, 1 the second, and a negative value stands for the last one, whose
    // index depends on the keys typed.
    for (int at : {0, 1, -2}) {
        auto node = makeOperator(kind);
        QVERIFY(!type(*node, keys).contains('-'));
        if (kind == "LOGIC" && at == 1)
            continue;  // no keyword: 1 is the first element
        if (at < 0) {
            node->moveToEnd();
        } else {
            node->moveToStart();
            if (at == 1)
                node->moveRight();
        }
        // Makes sure the cursor really is on the frame: child 0, child 1 or the last child.
        // Otherwise the removal below would test an ordinary element.
        QCOMPARE(node->cursor(), at >= 0 ? at : node->childCount() - 1);
        QVERIFY(node->removeCurrent());
        QVERIFY2(node->isEmpty(), qPrintable(QString::number(at)));
        QCOMPARE(node->getString(), QString());
    }
}

// Whether the arrows may move after the keys.
void TstCbeLogic::arrowBounds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");

    // The bounds are narrower than what moveRight() does. For a root NOT on its operand
    // canMoveRight() is false here, yet in the typing rows "SYS>" brings the same NOT to its
    // close.
    auto row = [](const char *name, const char *kind, const char *keys, bool left, bool right) {
        QTest::newRow(name) << QString(kind) << QString(keys) << left << right;
    };
    row("new AND", "AND", "", false, false);
    row("AND: on its last element", "AND", "G1", true, false);
    // Nested, the right arrow stays available on the last element; the root AND above stops there.
    row("nested AND: on its last element", "nested AND", "G1", true, true);
    row("AND: on an inner element", "AND", "G1 G2<<<", true, true);
    row("OR: on its last element", "OR", "Z1", true, false);
    row("new NOT", "NOT", "", false, false);
    row("NOT: on its operand", "NOT", "SYS", true, false);
    row("nested NOT: on its operand", "nested NOT", "SYS", true, true);
    row("PRE: on its operand", "PRE", "SYS", true, false);
    row("nested PRE: on its operand", "nested PRE", "SYS", true, true);
    // FLT, TAC and XGRP made by the root do let the cursor go right from their operand, unlike NOT
    // and PRE.
    row("FLT: on its operand", "FLT", "SYS", true, true);
    row("TAC: on its operand", "TAC", "SYS", true, true);
    row("new TAC", "TAC", "", false, true);
    row("new XGRP: left onto the keyword", "XGRP", "", true, true);
    row("XGRP: on its operand", "XGRP", "G1", true, true);
    row("new DIS", "DIS", "", true, true);
    row("new LOGIC", "LOGIC", "", false, false);
    row("LOGIC: on its last element", "LOGIC", "SYS", true, false);
    row("FLT: on its close", "FLT", "SYS>", true, false);
}

void TstCbeLogic::arrowBounds()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    QFETCH(bool, left);
    QFETCH(bool, right);

    auto node = makeOperator(kind);
    QVERIFY(!type(*node, keys).contains('-'));
    QCOMPARE(node->canMoveLeft(), left);
    QCOMPARE(node->canMoveRight(), right);
}

// XGRP(G...) against a plant of 10 groups.
void TstCbeLogic::xgrpPlantCode_data()
{
    QTest::addColumn<int>("directGroups");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("gLimit");
    QTest::addColumn<int>("code");

    auto row = [](const char *name, int directGroups, const char *kind, const char *keys, bool direct,
                  int gLimit, int code) {
        QTest::newRow(name) << directGroups << QString(kind) << QString(keys) << direct << gLimit << code;
    };
    // G5 with 3 direct groups gives 527. The next row has 5 of them and gives 0, so the limit
    // itself is still allowed.
    row("beyond the direct groups", 3, "XGRP", "G5", false, -1, 527);
    row("the last direct group", 5, "XGRP", "G5", false, -1, 0);
    row("the group's own code first", 5, "XGRP", "G5", false, 4, 530);
    row("in a direct check the group's own code", 5, "XGRP", "G3", true, 4, 528);
    // The code of an inner XGRP comes out through the OR that holds it.
    row("inside an OR", 3, "OR", "XGRPG5", false, -1, 527);
    row("inside a nested NOT inside an AND", 3, "AND", "G1 NOTG2", false, -1, 0);
    row("no group yet", 3, "XGRP", "", false, -1, 0);
}

void TstCbeLogic::xgrpPlantCode()
{
    QFETCH(int, directGroups);
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    QFETCH(bool, direct);
    QFETCH(int, gLimit);
    QFETCH(int, code);

    auto node = makeOperator(kind);
    {
        // The plant lives only inside these braces; its end is what makes the last comparison run
        // without one.
        FakePlant plant(10, directGroups, 100);
        QVERIFY(!type(*node, keys).contains('-'));
        QCOMPARE(node->getPlantErrorCode(direct, gLimit), AppErrorCode(code));
        // Plant findings stay apart from the operator's own errors: even where the row expects
        // 527, the plain error code remains 0.
        QCOMPARE(node->getErrorCode(), AppErrorCode(0));
    }
    // Without a plant the XGRP adds nothing.
    QCOMPARE(node->getPlantErrorCode(direct, gLimit), AppErrorCode(0));
}

QTEST_APPLESS_MAIN(TstCbeLogic)
#include "tst_cbelogic.moc"
