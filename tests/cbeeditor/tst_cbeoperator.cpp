/*
 * Qt Test cases for what a composite editor node derives from its children: the text before and
 * after the cursor, movement, removal, error reporting and ownership. Trees are either assembled
 * with put and place, which can set the cursor outside the children, or typed key by key through
 * the type helper, which returns a string of marks for the keys. A slot ending in _data fills the
 * table for the slot of the same name. A leaf that counts its live instances shows when nodes are
 * freed.
 */
#include <QtTest>

#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::Holder;
using cbetest::cursorText;
using cbetest::type;

namespace {

// A leaf that counts the live instances, to see each node deleted exactly once.
class CountedLeaf : public CBETk
{
public:
    explicit CountedLeaf(const char *text) : m_text(QString::fromLatin1(text)) { ++alive; }
    // The override compiles only because the base destructor is virtual, which deletion of leaves
    // through a base pointer depends on.
    ~CountedLeaf() override { --alive; }
    QString getName() const override { return m_text; }
    int getType() const override { return 99; }
    static int alive;

private:
    QString m_text;
};

// One counter serves the whole run, so a leaf left alive by one test would upset the totals of the
// next.
int CountedLeaf::alive = 0;

// "(", "1", ")" with the cursor at c.
std::unique_ptr<Holder> threeLeaves(int c)
{
    auto h = std::make_unique<Holder>();
    h->put(createTokenNode(CBE_TK_OPEN));
    h->put(createTokenNode(1));
    h->put(createTokenNode(CBE_TK_CLOSE));
    // Placed after the last put, so that c alone decides the position; c may lie outside 0 to 2,
    // as the row with -1 needs.
    h->place(c);
    return h;
}

} // namespace

class TstCbeOperator : public QObject
{
    Q_OBJECT

private slots:
    void textsAroundTheCursor_data();
    void textsAroundTheCursor();
    void emptyNode();
    void removeLeaf_data();
    void removeLeaf();
    void movesStopAtTheEnds();
    void typing_data();
    void typing();
    void arrowsAndRemoveKey_data();
    void arrowsAndRemoveKey();
    void errorsComeFromTheChildren();
    void cursorAtEnd();
    void clearChildren();
    void eachNodeDeletedOnce();
    void removeFreesTheNode();
};

void TstCbeOperator::textsAroundTheCursor_data()
{
    // QFETCH looks columns up by name at run time, so names and types here must match those in the
    // test function.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("ghost");

    QTest::newRow("on the open parenthesis") << 0 << "(" << "1)";
    // The child under the cursor belongs to the text before it: with the cursor at 1, "(1" comes
    // before and only ")" is left over.
    QTest::newRow("on the digit") << 1 << "(1" << ")";
    QTest::newRow("on the close parenthesis") << 2 << "(1)" << "";
    // At -1 both texts are the whole "(1)". Joining them would give "(1)(1)", so the two halves
    // make up the full text only while the cursor is on a child.
    QTest::newRow("before the first child") << -1 << "(1)" << "(1)";
}

void TstCbeOperator::textsAroundTheCursor()
{
    QFETCH(int, cursor);
    QFETCH(QString, before);
    QFETCH(QString, ghost);

    auto h = threeLeaves(cursor);
    QCOMPARE(h->getString(), QString("(1)"));
    QCOMPARE(h->getStringBeforeCursor(), before);
    QCOMPARE(h->getGhostString(), ghost);
}

void TstCbeOperator::emptyNode()
{
    Holder h;
    QCOMPARE(h.cursor(), 0);
    QVERIFY(!h.topLevel());
    QVERIFY(h.isEmpty());
    // A holder without children counts as complete and removable, and removing from it succeeds
    // without changing anything.
    QVERIFY(h.isComplete());
    QCOMPARE(h.getErrorCount(), 0);
    QCOMPARE(h.getErrorCode(), AppErrorCode(0));
    QVERIFY(h.canRemove());
    QVERIFY(!h.canMoveLeft());
    QVERIFY(!h.canMoveRight());
    QVERIFY(h.removeCurrent());
    QCOMPARE(cursorText(h), QString("|"));
}

void TstCbeOperator::removeLeaf_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");

    // There is no child to the left to fall back on, so index 0 stays and now names the former
    // second child, "1".
    QTest::newRow("first leaf: cursor stays 0") << 0 << "1)" << 0;
    // Removal works like a backspace: the cursor falls to the child before the gap, here from 1 to
    // 0.
    QTest::newRow("middle leaf: cursor back by one") << 1 << "()" << 0;
    QTest::newRow("last leaf") << 2 << "(1" << 1;
}

void TstCbeOperator::removeLeaf()
{
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);

    auto h = threeLeaves(cursor);
    QVERIFY(h->removeCurrent());
    QCOMPARE(h->getString(), text);
    QCOMPARE(h->cursor(), cursorAfter);
    QCOMPARE(h->childCount(), 2);
}

void TstCbeOperator::movesStopAtTheEnds()
{
    auto h = threeLeaves(0);
    // A refused move must return false and also leave the cursor alone; canMoveLeft and
    // canMoveRight have to agree with it at both ends.
    QVERIFY(!h->moveLeft());
    QCOMPARE(h->cursor(), 0);
    QVERIFY(!h->canMoveLeft());
    QVERIFY(h->canMoveRight());

    h->place(2);
    QVERIFY(!h->moveRight());
    QCOMPARE(h->cursor(), 2);
    QVERIFY(!h->canMoveRight());
    QVERIFY(h->canMoveLeft());

    // From outside the children the moves come back in.
    h->place(3);
    QVERIFY(h->moveLeft());
    QCOMPARE(h->cursor(), 2);
    h->place(-1);
    QVERIFY(h->moveRight());
    QCOMPARE(h->cursor(), 0);
    QVERIFY(!h->moveLeft());
}

// Typing into a holder of indices: what each key did and the texts around the cursor.
void TstCbeOperator::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");

    QTest::newRow("point") << "C12L3S17" << "++++++++" << "C12L3S17|";
    QTest::newRow("module and sub-address") << "C1L2M45.3" << "+++++++++" << "C1L2M45.3|";
    QTest::newRow("letter after a leaf") << "C1 G2" << "+++++" << "C1 G2|";
}

void TstCbeOperator::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);

    Holder h;
    QCOMPARE(type(h, keys), marks);
    QCOMPARE(cursorText(h), texts);
}

// Left (<), right (>) and remove (#) across leaves and indices of C12L3, C1L2S17 and
// C1L2M45.3: texts before and after the cursor.
void TstCbeOperator::arrowsAndRemoveKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");

    QTest::newRow("left onto the L") << "C12L3" << "<" << "+" << "C12L|3";
    QTest::newRow("left into the CPU index") << "C12L3" << "<<" << "++" << "C12|L3";
    QTest::newRow("left onto the first digit") << "C12L3" << "<<<" << "+++" << "C1|2L3";
    QTest::newRow("left onto the C") << "C12L3" << "<<<<" << "++++" << "C|12L3";
    // Four moves lead from the 3 over L, 2 and 1 to the C. The fifth is refused, and the C stays
    // in the text before the cursor because the cursor is on it.
    QTest::newRow("left stops at the start") << "C12L3" << "<<<<<" << "++++-" << "C|12L3";
    QTest::newRow("right from the start") << "C12L3" << "<<<<<>" << "++++-+" << "C1|2L3";
    QTest::newRow("right onto the last digit") << "C12L3" << "<<<>" << "++++" << "C12|L3";
    QTest::newRow("right into the next index") << "C12L3" << "<<<>>" << "+++++" << "C12L|3";
    QTest::newRow("right stops at the end") << "C12L3" << ">" << "-" << "C12L3|";
    QTest::newRow("remove the last digit") << "C12L3" << "#" << "+" << "C12L|";
    // The first # takes the 3, the second the L. The cursor then falls back into the CPU index,
    // onto its last digit.
    QTest::newRow("remove on the L empties the loop index") << "C12L3" << "##" << "++" << "C12|";
    QTest::newRow("remove a first digit") << "C12L3" << "<<<#" << "++++" << "C|2L3";
    // Removing the C takes its digits 1 and 2 along. The loop index moves into first place and the
    // cursor lands on its L, hence "L|3".
    QTest::newRow("remove on the C empties the CPU index") << "C12L3" << "<<<<#" << "+++++" << "L|3";
    QTest::newRow("remove everything") << "C12L3" << "#####" << "+++++" << "|";
    QTest::newRow("digit typed on the C goes first") << "C12L3" << "<<<<5" << "+++++" << "C5|12L3";
    QTest::newRow("sensor: left inside its number") << "C1L2S17" << "<" << "+" << "C1L2S1|7";
    QTest::newRow("sensor: left onto the S") << "C1L2S17" << "<<" << "++" << "C1L2S|17";
    QTest::newRow("sensor: remove on the S") << "C1L2S17" << "<<#" << "+++" << "C1L2|";
    QTest::newRow("sensor: remove its digits") << "C1L2S17" << "##" << "++" << "C1L2S|";
    QTest::newRow("sensor: then the S") << "C1L2S17" << "###" << "+++" << "C1L2|";
    // The mark ! goes with a key that left the text as it was: a digit typed on the S is not
    // inserted, although one typed on the C in an earlier row is.
    QTest::newRow("sensor: digit after its S") << "C1L2S17" << "<<5" << "++!" << "C1L2S|17";
    QTest::newRow("sub-address: remove its digit") << "C1L2M45.3" << "#" << "+" << "C1L2M45.|";
    QTest::newRow("sub-address: then the dot") << "C1L2M45.3" << "##" << "++" << "C1L2M45|";
    QTest::newRow("sub-address: left onto the dot") << "C1L2M45.3" << "<" << "+" << "C1L2M45.|3";
    QTest::newRow("sub-address: left onto the module") << "C1L2M45.3" << "<<" << "++" << "C1L2M45|.3";
}

void TstCbeOperator::arrowsAndRemoveKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);

    Holder h;
    // The starting text has to go in whole, one plus per character, before the marks of the tested
    // keys mean anything.
    QCOMPARE(type(h, typed), QString(typed.size(), QLatin1Char('+')));
    QCOMPARE(type(h, keys), marks);
    QCOMPARE(cursorText(h), texts);
    QCOMPARE(h.getStringBeforeCursor() + h.getGhostString(), h.getString());
}

void TstCbeOperator::errorsComeFromTheChildren()
{
    Holder h;
    QCOMPARE(type(h, "C65L9M5"), QString("+++++++"));
    // 65 and 9 are out of range and M5 is not, which makes two errors. The code is that of the
    // first faulty child, 513 for C65.
    QCOMPARE(h.getErrorCount(), 2);
    QCOMPARE(h.getErrorCode(), AppErrorCode(513));
    QVERIFY(!h.isComplete());

    Holder g;
    // With the order turned round the code becomes 514, so position decides and not the lower
    // number.
    QCOMPARE(type(g, "L9C65"), QString("+++++"));
    QCOMPARE(g.getErrorCode(), AppErrorCode(514));
}

void TstCbeOperator::cursorAtEnd()
{
    // A null node is allowed and counts as not at its end, while an empty holder counts as at its
    // end.
    QVERIFY(!CBEOperator::isCursorAtEnd(nullptr));

    Holder empty;
    QVERIFY(CBEOperator::isCursorAtEnd(&empty));

    Holder h;
    type(h, "C12L3");
    QVERIFY(CBEOperator::isCursorAtEnd(&h));
    type(h, "<");  // on the L: the loop index is not at its end
    // Being on the last child is not enough: that child must be at its own end too. The CPU index
    // still is, since its own cursor never left the 2.
    QVERIFY(!CBEOperator::isCursorAtEnd(&h));
    QVERIFY(!CBEOperator::isCursorAtEnd(h.child(1)));
    QVERIFY(CBEOperator::isCursorAtEnd(h.child(0)));
    type(h, "<");  // on the last digit of the CPU index, which is not the last child
    QVERIFY(!CBEOperator::isCursorAtEnd(&h));
}

void TstCbeOperator::clearChildren()
{
    auto h = threeLeaves(2);
    // Set beforehand, like the cursor at 2, so that the checks below can see both being reset
    // along with the children.
    h->setTopLevel(true);
    h->clearChildren();
    QCOMPARE(h->childCount(), 0);
    QCOMPARE(h->cursor(), 0);
    QVERIFY(!h->topLevel());
    QCOMPARE(h->getString(), QString());
}

void TstCbeOperator::eachNodeDeletedOnce()
{
    {
        // The inner block ends the life of outer before the count is read. A leaked leaf would
        // leave the counter above 0, one deleted twice would take it below.
        Holder outer;
        outer.put(std::make_unique<CountedLeaf>("a"));
        auto inner = std::make_unique<Holder>();
        inner->put(std::make_unique<CountedLeaf>("b"));
        inner->put(std::make_unique<CountedLeaf>("c"));
        outer.put(std::move(inner));
        outer.put(std::make_unique<CountedLeaf>("d"));
        QCOMPARE(CountedLeaf::alive, 4);
        QCOMPARE(outer.getString(), QString("abcd"));
    }
    QCOMPARE(CountedLeaf::alive, 0);

    Holder h;
    h.put(std::make_unique<CountedLeaf>("a"));
    h.put(std::make_unique<CountedLeaf>("b"));
    // The leaves must be gone at once, while h itself is still in scope.
    h.clearChildren();
    QCOMPARE(CountedLeaf::alive, 0);
}

void TstCbeOperator::removeFreesTheNode()
{
    Holder h;
    h.put(std::make_unique<CountedLeaf>("a"));
    auto inner = std::make_unique<Holder>();
    inner->put(std::make_unique<CountedLeaf>("b"));
    h.put(std::move(inner));
    // Index 1 is the inner holder, so the removal asked of the outer one has to reach the leaf
    // inside it.
    h.place(1);
    QCOMPARE(CountedLeaf::alive, 2);

    // The inner holder loses its only leaf and goes with it.
    QVERIFY(h.removeCurrent());
    QCOMPARE(CountedLeaf::alive, 1);
    QCOMPARE(h.childCount(), 1);
    QCOMPARE(h.cursor(), 0);
    QCOMPARE(cursorText(h), QString("a|"));

    // The cursor has fallen back to "a", so a second removal empties the outer holder, which
    // itself stays usable.
    QVERIFY(h.removeCurrent());
    QCOMPARE(CountedLeaf::alive, 0);
    QCOMPARE(h.childCount(), 0);
}

// Runs the slots under a QCoreApplication, without a GUI. The moc file is included below because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstCbeOperator)
#include "tst_cbeoperator.moc"
