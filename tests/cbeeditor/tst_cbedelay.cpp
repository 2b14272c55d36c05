/*
 * Checks the delay operators DEL and SDEL, and the MM.SS time slice they contain, by typing keys
 * and comparing the state that results. The slice is tried first on its own, then inside an
 * operator, where the dot, the blank and the condition follow further rules. Each _data slot fills
 * a table, and the slot of the same name runs once per row on a fresh object. A row pairs the keys
 * with one mark per key, a name such as SYS counting as one key, and with the text showing "|" at
 * the cursor.
 */
#include <QtTest>

#include "cbeeditor/cbedelay.h"
#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::cursorText;
using cbetest::type;

class TstCbeDelay : public QObject
{
    Q_OBJECT

private slots:
    void names();
    void slice_data();
    void slice();
    void typing_data();
    void typing();
    void enabledTokens_data();
    void enabledTokens();
    void conditionIsLast();
};

void TstCbeDelay::names()
{
    auto del = createTopLevelElement(CBE_TK_DEL);
    QCOMPARE(del->getName(), QString("DEL(...)"));
    QCOMPARE(del->getType(), 27);
    QVERIFY(del->topLevel());
    QCOMPARE(cursorText(*del), QString("DEL(|)"));
    auto sdel = createTopLevelElement(CBE_TK_SDEL);
    // The cast would also hold for a class derived from CBEDEL. What sets SDEL apart here is its
    // name, its type number and topLevel().
    QVERIFY(dynamic_cast<CBEDEL *>(sdel.get()));
    QCOMPARE(sdel->getName(), QString("SDEL(...)"));
    QCOMPARE(sdel->getType(), 29);
    // This object came from createTopLevelElement too, so being made there does not imply
    // topLevel().
    QVERIFY(!sdel->topLevel());
    QCOMPARE(cursorText(*sdel), QString("SDEL(|)"));
    CBETimeSlice slice(600);
    QCOMPARE(slice.getName(), QString("MM.SS"));
    QCOMPARE(slice.getType(), 28);
    // -1 means that nothing is typed yet, which keeps an empty slice apart from 00.00, whose value
    // is 0.
    QCOMPARE(slice.getSeconds(), -1);
    QVERIFY(slice.isEmpty());
    QVERIFY(!slice.isComplete());
}

// A slice of a delay (limit 600) or of a time window (1439), at its edges.
void TstCbeDelay::slice_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("code");

    // The values are streamed in the order of the addColumn calls above, so a new column has to go
    // into both at the same position.
    auto row = [](const char *name, int limit, const char *keys, const char *marks, const char *texts, int total,
                  bool complete, int code) {
        QTest::newRow(name) << limit << QString(keys) << QString(marks) << QString(texts) << total << complete
                            << code;
    };
    row("00.00", 600, "00.00", "+++++", "00.00|", 0, true, 0);
    row("05.30", 600, "05.30", "+++++", "05.30|", 330, true, 0);
    row("10.00", 600, "10.00", "+++++", "10.00|", 600, true, 0);
    // 10 * 60 + 1 = 601 is over 600. The digit that caused it stays in the text with code 518, the
    // slice is not complete, and the next digit is refused.
    row("10.01: the digit is taken, the error shown", 600, "10.011", "+++++-", "10.01|", 601, false, 518);
    row("00.60 is no error", 600, "00.60", "+++++", "00.60|", 60, true, 0);
    // The total of 61 is far below the limit, so this is about the seconds alone: 60 still passes,
    // 61 gives 521. Unlike 518, this code leaves isComplete() true.
    row("00.61: complete, with an error", 600, "00.61", "+++++", "00.61|", 61, true, 521);
    row("09.60", 600, "09.60", "+++++", "09.60|", 600, true, 0);
    row("11: over the limit before the dot", 600, "11.", "++-", "11|", 660, false, 518);
    // A lone digit already counts as whole minutes, 5 * 60 = 300, although the dot wants two
    // digits before it.
    row("one minute digit refuses the dot", 600, "5.", "+-", "5|", 300, false, 0);
    row("a bare slice refuses the dot", 600, ".", "-", "|", -1, false, 0);
    row("no third digit", 600, "123", "++-", "12|", 720, false, 518);
    row("no second dot", 600, "01..", "+++-", "01.|", 60, false, 0);
    row("only digits and dot", 600, "01:G", "++--", "01|", 60, false, 0);
    // A lone second digit counts as units: 60 + 3 = 63, not 90.
    row("one second digit", 600, "01.3", "++++", "01.3|", 63, false, 0);
    // The arrow puts the cursor on the dot, so the 5 goes in before the 3 and the value is 12 * 60
    // + 53 = 773.
    row("digit on the dot lands in front", 1439, "12.3<5", "++++++", "12.5|3", 773, true, 0);
    row("23.59", 1439, "23.59", "+++++", "23.59|", 1439, true, 0);
    row("24 refuses the dot", 1439, "24.", "++-", "24|", 1440, false, 518);
    // The limit applies to the total: 23 * 60 + 60 = 1440 is one over 1439, while 22.60 gives 1380
    // and passes.
    row("23.60", 1439, "23.60", "+++++", "23.60|", 1440, false, 518);
    row("22.60 is no error", 1439, "22.60", "+++++", "22.60|", 1380, true, 0);
    row("backspace of the seconds", 600, "05.30##", "+++++++", "05.|", 300, false, 0);
    row("backspace of the dot", 600, "05.#", "++++", "05|", 300, false, 0);
    // Four arrows lead to the first 0. Two removals empty the minutes and the dot goes with them,
    // so the 30 left over is read as minutes: 30 * 60 = 1800, over the limit.
    row("emptied minutes take the dot along", 600, "05.30<<<<##", "+++++++++++", "3|0", 1800, false, 518);
}

void TstCbeDelay::slice()
{
    QFETCH(int, limit);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);
    QFETCH(int, total);
    QFETCH(bool, complete);
    QFETCH(int, code);

    CBETimeSlice slice(limit);
    QCOMPARE(type(slice, keys), marks);
    QCOMPARE(cursorText(slice), texts);
    QCOMPARE(slice.getSeconds(), total);
    QCOMPARE(slice.isComplete(), complete);
    QCOMPARE(slice.getErrorCode(), AppErrorCode(code));
    QCOMPARE(slice.getErrorCount(), code ? 1 : 0);
}

// Keys typed after "DEL(" or "SDEL(".
void TstCbeDelay::typing_data()
{
    QTest::addColumn<int>("keyword");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("code");

    auto row = [](const char *name, int keyword, const char *keys, const char *marks, const char *texts,
                  bool complete, int errors, int code) {
        QTest::newRow(name) << keyword << QString(keys) << QString(marks) << QString(texts) << complete << errors
                            << code;
    };
    const int D = CBE_TK_DEL, S = CBE_TK_SDEL;
    // The operator puts the zeros in front of the dot itself; a bare slice refuses the same key.
    row("dot first", D, ".", "+", "DEL(00.|)", false, 0, 0);
    row("5 refuses the dot", D, "5.", "+-", "DEL(5|)", false, 0, 0);
    row("05 takes the dot", D, "05.", "+++", "DEL(05.|)", false, 0, 0);
    row("nothing but a slice first", D, " (SYSC", "----", "DEL(|)", false, 0, 0);
    row("after a slice only the space", D, "05.00(1", "+++++--", "DEL(05.00|)", false, 0, 0);
    row("10.00", D, "10.00 (SYS", "++++++++", "DEL(10.00 (SYS|))", true, 0, 0);
    row("00.00", D, "00.00 (SYS", "++++++++", "DEL(00.00 (SYS|))", true, 0, 0);
    row("10.01", D, "10.01 ", "+++++-", "DEL(10.01|)", false, 1, 518);
    // The slice alone counts as complete with 61 seconds, but the operator around it does not.
    row("00.61", D, "00.61", "+++++", "DEL(00.61|)", false, 1, 521);
    row("00.60", D, "00.60 (SYS", "++++++++", "DEL(00.60 (SYS|))", true, 0, 0);
    row("two slices", D, "05.00 01.00 (C1L1S1", "+++++++++++++++++++", "DEL(05.00 01.00 (C1L1S1|))", true, 0,
        0);
    row("second slice 10.01", D, "05.00 10.01", "+++++++++++", "DEL(05.00 10.01|)", false, 1, 518);
    row("no third slice", D, "05.00 01.00 0.", "++++++++++++--", "DEL(05.00 01.00 |)", false, 0, 0);
    // XGRP is refused inside the condition. OR is taken and opens its own parenthesis, so the
    // cursor ends two levels deep.
    row("the condition's own rules", D, "05.00 (XGRPORG1 G2", "+++++++-++++++", "DEL(05.00 (OR(G1 G2|)))", true, 0,
        0);
    row("only the space after a condition operand", D, "05.00 (SYSG", "++++++++-", "DEL(05.00 (SYS|))", true, 0,
        0);
    // Six arrows pass the characters of C1L1S1 and the seventh leaves its parenthesis. The "("
    // then opens another condition in front, with a blank put between the two. Two conditions make
    // the delay incomplete without counting as an error.
    row("second condition in front of the first", D, "05.00 (C1L1S1<<<<<<<(SYS", "++++++++++++++++++++++",
        "DEL(05.00 (SYS|) (C1L1S1))", false, 0, 0);
    row("condition errors", D, "05.00 (C65", "++++++++++", "DEL(05.00 (C65|))", false, 1, 513);
    // Removing the opening parenthesis of an empty delay takes the whole operator away, so no text
    // is left.
    row("backspace on the parenthesis", D, "#", "+", "|", false, 0, 0);
    row("backspace in the slice", D, "05.3#", "+++++", "DEL(05.|)", false, 0, 0);
    row("backspace of the whole slice", D, "05##", "++++", "DEL(|)", false, 0, 0);
    row("SDEL", S, "10.00 00.01 (ORG1", "++++++++++++++++", "SDEL(10.00 00.01 (OR(G1|)))", true, 0, 0);
    row("SDEL 10.01", S, "10.01", "+++++", "SDEL(10.01|)", false, 1, 518);
}

void TstCbeDelay::typing()
{
    QFETCH(int, keyword);
    auto node = createTopLevelElement(keyword);
    cbetest::checkTypingRow(*node);
}

void TstCbeDelay::enabledTokens_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("after (") << "" << "0 1 2 3 4 5 6 7 8 9 .";
    QTest::newRow("after a slice and a space") << "05.00 " << "0 1 2 3 4 5 6 7 8 9 . (";
    QTest::newRow("after two slices and a space") << "05.00 01.00 " << "(";
    // Five arrows go back over 10.01 to the blank. A third slice is not offered between the two
    // either.
    QTest::newRow("after a slice with an error and a space") << "05.00 10.01<<<<<" << "(";
}

void TstCbeDelay::enabledTokens()
{
    QFETCH(QString, keys);
    QFETCH(QString, enabled);

    auto node = createTopLevelElement(CBE_TK_DEL);
    // A refused key would leave the cursor somewhere other than the row's name says, and the list
    // below would describe the wrong place.
    QVERIFY(!type(*node, keys).contains('-'));
    QStringList got;
    // Tokens are asked in ascending number, so the expected lists must keep that order; going
    // through the whole range also catches a token enabled by mistake.
    for (int token = 0; token < CBE_TK_COUNT; ++token) {
        if (node->isEnabled(token))
            got << editorTokenText(token);
    }
    QCOMPARE(got.join(' '), enabled);
}

void TstCbeDelay::conditionIsLast()
{
    auto node = createTopLevelElement(CBE_TK_DEL);
    QCOMPARE(type(*node, "05.00 (SYS"), QString("++++++++"));
    // The cursor is still inside the condition, and the delay has nothing after it to move onto.
    QVERIFY(!node->canMoveRight());
    QVERIFY(node->canMoveLeft());
    // On the parenthesis the arrow goes no further left.
    auto fresh = createTopLevelElement(CBE_TK_DEL);
    QVERIFY(!fresh->canMoveLeft());
}

// No application object is created. The moc include that follows is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TstCbeDelay)
#include "tst_cbedelay.moc"
