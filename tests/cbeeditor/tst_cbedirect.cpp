/*
 * Checks the direct expression, a list of outputs, groups, SUB1 and DIS elements inside one pair
 * of parentheses. Keys are typed into a newly made tree, which is then examined from four sides:
 * its text and errors, the tokens it offers at the cursor, whether removal and the arrows are
 * possible, and the codes it gives when held against a plant. Only the last of these sets up a
 * plant; the others depend on the keys alone.
 */
#include <QtTest>

#include "cbeeditor/cbedirect.h"
#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::FakePlant;
using cbetest::cursorText;
using cbetest::plantPoint;
using cbetest::type;

namespace {

// The direct expression as the root makes it for "(".
std::unique_ptr<CBEOperator> makeDirect()
{
    return createTopLevelElement(CBE_TK_OPEN);
}

} // namespace

// The class keeps no data and each slot builds its own tree, so the tests can run alone or in
// another order.
class TstCbeDirect : public QObject
{
    Q_OBJECT

private slots:
    void newExpression();
    void typing_data();
    void typing();
    void firstTokens_data();
    void firstTokens();
    void keys_data();
    void keys();
    void plantCodes_data();
    void plantCodes();
};

void TstCbeDirect::newExpression()
{
    auto node = makeDirect();
    // The factory hands back the base type; the cast proves which class it chose for "(".
    auto *direct = dynamic_cast<CBEDirectOp *>(node.get());
    QVERIFY(direct);
    QCOMPARE(direct->getName(), QString("(...)"));
    QCOMPARE(direct->getType(), 6);
    QVERIFY(direct->topLevel());
    QCOMPARE(cursorText(*direct), QString("(|)"));
    // Empty although countOfType finds one element each of types 59 and 60 below: those two do not
    // count as content.
    QVERIFY(direct->isEmpty());
    QVERIFY(!direct->isComplete());
    // This holds for an empty list too, so a true answer does not mean that a DIS is present.
    QVERIFY(direct->onlyDisElements());
    QCOMPARE(direct->countOfType(59), 1);
    QCOMPARE(direct->countOfType(60), 1);
    // The parentheses cannot be removed; nothing to the right of "(" to move onto.
    QVERIFY(!direct->canRemove());
    QVERIFY(!direct->canMoveLeft());
    QVERIFY(!direct->canMoveRight());
}

// Keys typed after "(": '+' accepted, '-' refused by isEnabled, '<' '>' arrows, '#' backspace.
void TstCbeDirect::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("code");

    auto row = [](const char *name, const char *keys, const char *marks, const char *texts, const char *panel,
                  bool complete, int errors, int code) {
        QTest::newRow(name) << QString(keys) << QString(marks) << QString(texts) << QString(panel) << complete
                            << errors << code;
    };
    row("output, then only the space", "C1L1M5CG", "++++++--", "(C1L1M5|)", "(C1L1M5)", true, 0, 0);
    row("output, space, group", "C1L1M5 G10", "++++++++++", "(C1L1M5 G10|)", "(C1L1M5 G10)", true, 0, 0);
    row("no second space", "C1L1M5  ", "+++++++-", "(C1L1M5 |)", "(C1L1M5 )", true, 0, 0);
    row("a trailing space leaves it complete", "G1 ", "+++", "(G1 |)", "(G1 )", true, 0, 0);
    row("no DIS after an output", "C1L1M5 DIS", "+++++++-", "(C1L1M5 |)", "(C1L1M5 )", true, 0, 0);
    // The ">" steps out of the DIS parenthesis; the blank that follows then belongs to the list.
    // C, G and SUB1 are refused there, each with one mark.
    row("after DIS only DIS", "DISC1L1S1> CGSUB1DISZ3", "+++++++++---+++", "(DIS(C1L1S1) DIS(Z3|))",
        "(DIS(C1L1S1) DIS(Z3))", true, 0, 0);
    row("DIS takes C and Z only", "DISGSYSEVACZ3", "+---++", "(DIS(Z3|))", "(DIS(Z3))", true, 0, 0);
    row("no logic operands", "ZSYSEVACNOTAND(", "------", "(|)", "()", false, 0, 0);
    // SUB1 brings "(C" along, so the next key is already the digit after C. The panel form writes
    // SUB where the editor form has SUB1.
    row("SUB1", "SUB11L1M9.2", "++++++++", "(SUB1(C1L1M9.2|))", "(SUB(C1L1M9.2))", true, 0, 0);
    // Inside the parenthesis of SUB1 the blank is refused; after the arrow it is taken as the
    // separator of the list.
    row("SUB1 takes the space after the arrow", "SUB11L1M9 > G2", "++++++-++++", "(SUB1(C1L1M9) G2|)",
        "(SUB(C1L1M9) G2)", true, 0, 0);
    // Six arrows go back to the "(". The new G has no number yet, which makes the list incomplete
    // but is not counted as an error.
    row("group in front of an output gets a space", "C1L1M5<<<<<<G", "+++++++++++++", "(G| C1L1M5)",
        "(G C1L1M5)", false, 0, 0);
    // The cursor stands right behind G1, in front of the existing blank. A second blank is
    // accepted here, though not at the end of the list, and the list stays complete.
    row("space in front of an element gets none", "G1 G2<<< ", "+++++++++", "(G1 | G2)", "(G1  G2)", true, 0,
        0);
    // Three arrows lead to the end of G3 and two removals take the 3 and the G. The blanks on both
    // sides remain, and the list is still complete.
    row("backspace in the middle leaves two spaces", "C1L1M5 G3 G4<<<##", "+++++++++++++++++", "(C1L1M5 | G4)",
        "(C1L1M5  G4)", true, 0, 0);
    row("backspace of the only element", "G1##", "++++", "(|)", "()", false, 0, 0);
    row("CPU 65", "C65", "+++", "(C65|)", "(C65)", false, 1, 513);
    // The digit that makes the number too large is taken and reported with 516; it is the blank
    // after it that is refused.
    row("group 1601", "G1601 ", "+++++-", "(G1601|)", "(G1601)", false, 1, 516);
}

void TstCbeDirect::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);
    QFETCH(QString, panel);
    QFETCH(bool, complete);
    QFETCH(int, errors);
    QFETCH(int, code);

    auto node = makeDirect();
    QCOMPARE(type(*node, keys), marks);
    QCOMPARE(cursorText(*node), texts);
    QCOMPARE(editorToPanelText(node->getString()), panel);
    QCOMPARE(node->isComplete(), complete);
    QCOMPARE(node->getErrorCount(), errors);
    QCOMPARE(node->getErrorCode(), AppErrorCode(code));
}

// The tokens enabled after the keys.
void TstCbeDirect::firstTokens_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("after (") << "" << "C G DIS SUB1";
    // The last enabled token is the blank itself, so the joined list ends in two spaces: the
    // separator and the token's own text.
    QTest::newRow("on a complete output") << "C1L1M5" << "0 1 2 3 4 5 6 7 8 9 .  ";
    QTest::newRow("on a complete sensor output") << "C1L1S5" << "0 1 2 3 4 5 6 7 8 9  ";
    // DIS is offered in an empty list but not behind an output, and behind a DIS nothing else is
    // offered: the two kinds do not mix.
    QTest::newRow("after an output and a space") << "C1L1M5 " << "C G SUB1";
    QTest::newRow("after a DIS and a space") << "DISZ1> " << "DIS";
    QTest::newRow("on a DIS's operand") << "DISZ1" << "0 1 2 3 4 5 6 7 8 9";
}

void TstCbeDirect::firstTokens()
{
    QFETCH(QString, keys);
    QFETCH(QString, enabled);

    auto node = makeDirect();
    QVERIFY(!type(*node, keys).contains('-'));
    QStringList got;
    for (int token = 0; token < CBE_TK_COUNT; ++token) {
        if (node->isEnabled(token))
            got << editorTokenText(token);
    }
    QCOMPARE(got.join(' '), enabled);
}

// Arrow and backspace keys after the keys typed.
void TstCbeDirect::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");

    QTest::newRow("on the only element") << "C1L1M5" << true << true << false;
    // Three arrows lead from the end of G2 to the end of G1, where removal and both directions are
    // possible.
    QTest::newRow("on the first of two") << "G1 G2<<<" << true << true << true;
    // On the closing parenthesis there is nothing to remove, and the only way is back to the left.
    QTest::newRow("moved onto the close") << "G1>" << false << true << false;
    QTest::newRow("back on the open") << "G1<<" << false << false << true;
}

void TstCbeDirect::keys()
{
    QFETCH(QString, keys);
    QFETCH(bool, remove);
    QFETCH(bool, left);
    QFETCH(bool, right);

    auto node = makeDirect();
    QVERIFY(!type(*node, keys).contains('-'));
    QCOMPARE(node->canRemove(), remove);
    QCOMPARE(node->canMoveLeft(), left);
    QCOMPARE(node->canMoveRight(), right);
}

// The plant codes come from the elements, in order.
void TstCbeDirect::plantCodes_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("gLimit");
    QTest::addColumn<int>("code");

    QTest::newRow("configured module") << "C1L1M5" << -1 << 0;
    QTest::newRow("missing module") << "C1L1M6" << -1 << 531;
    QTest::newRow("module channel it cannot drive") << "C1L1M5.2" << -1 << 532;
    // Both elements are wrong, 532 for the first and 531 for the second; the code of the first one
    // wins.
    QTest::newRow("first element answers first") << "C1L1M5.2 C1L1M6" << -1 << 532;
    QTest::newRow("reverse group") << "G7" << -1 << 527;
    // The limit excludes itself: with 3, G3 gives 528 while G4 in the next row passes.
    QTest::newRow("group not after the edited one") << "G3" << 3 << 528;
    QTest::newRow("group after the edited one") << "G4 C1L1M5" << 3 << 0;
    QTest::newRow("SUB1 of a missing module") << "SUB11L1M6" << -1 << 531;
    QTest::newRow("DIS of a missing point") << "DISC1L1S9" << -1 << 533;
}

void TstCbeDirect::plantCodes()
{
    QFETCH(QString, keys);
    QFETCH(int, gLimit);
    QFETCH(int, code);

    // The plant is never handed to the expression, which has to find it by itself, so this object
    // must live until the code has been asked for.
    FakePlant plant(10, 5, 100);
    // This puts a module at C1L1M5, the address the first row expects to find; C1L1M6 and C1L1S9
    // are left out on purpose to get 531 and 533.
    plant.addPoint(1, 1, 5, plantPoint(2, 1, 1));
    auto node = makeDirect();
    QVERIFY(!type(*node, keys).contains('-'));
    QCOMPARE(node->getPlantErrorCode(true, gLimit), AppErrorCode(code));
}

QTEST_APPLESS_MAIN(TstCbeDirect)
#include "tst_cbedirect.moc"
