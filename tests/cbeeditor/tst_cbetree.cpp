/*
 * Tests how CBE text becomes a CBETree: first the choice between direct and logic mode from the
 * start of a text, then the loading of a panel text into a tree. Loading yields the editor form
 * twice, in the argument that is rewritten and in the tree's own getString(), and both must agree.
 * The way back to the panel form goes through editorToPanelText(), which need not restore the
 * original text.
 */
#include <QtTest>

#include "cbeeditor/cbetokens.h"
#include "cbeeditor/cbetree.h"

using namespace ZDQ7;

class TstCbeTree : public QObject
{
    Q_OBJECT

private slots:
    void textMode_data();
    void textMode();
    void newTreeIsEmpty();
    void loadPanelText_data();
    void loadPanelText();
};

// The mode follows from the first token that an empty expression accepts: "(" opens a
// direct expression, an operator keyword a logic one; ")" moves the cursor and is skipped;
// any other first token ends the parse undecided.
void TstCbeTree::textMode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");

    const int D = CBETree::MODE_DIRECT, L = CBETree::MODE_LOGIC, U = CBETree::MODE_UNDECIDED;
    QTest::newRow("empty") << "" << U;
    QTest::newRow("open alone") << "(" << D;
    QTest::newRow("empty direct") << "()" << D;
    QTest::newRow("direct list") << "(C1L1M5 G3)" << D;
    QTest::newRow("direct DIS") << "(DIS(C1L1S1) DIS(Z3))" << D;
    QTest::newRow("direct with SUB1") << "(G3 SUB1(C1L1M9))" << D;
    QTest::newRow("direct then garbage") << "( #x" << D;
    // The first "(" already decides, whatever follows it, just as OR does in "OR#" further down.
    QTest::newRow("parenthesised logic text") << "((Z1))" << D;
    QTest::newRow("OR") << "OR(G1)" << L;
    QTest::newRow("AND") << "AND(G1 G2)" << L;
    QTest::newRow("NOT") << "NOT(G1)" << L;
    QTest::newRow("XGRP") << "XGRP(G5)" << L;
    QTest::newRow("DEL") << "DEL(01.30 (Z1))" << L;
    QTest::newRow("TIM") << "TIM(MO)" << L;
    QTest::newRow("SDEL") << "SDEL(00.59 (Z1))" << L;
    QTest::newRow("PRE") << "PRE(G2)" << L;
    QTest::newRow("FLT") << "FLT(Z3)" << L;
    QTest::newRow("DIS") << "DIS(Z7)" << L;
    QTest::newRow("TAC") << "TAC(SYS)" << L;
    QTest::newRow("TONE") << "TONE(05 2 Z1:Z10 (G7))" << L;
    QTest::newRow("keyword alone") << "AND" << L;
    QTest::newRow("keyword then garbage") << "OR#" << L;
    QTest::newRow("AND then OR") << "ANDOR" << L;
    QTest::newRow("two operators") << "AND(G1) OR(G2)" << L;
    // SUB1 is followed by parentheses like an operator, but an empty expression does not take it,
    // so it decides nothing.
    QTest::newRow("SUB1 first") << "SUB1(C1L1M9)" << U;
    QTest::newRow("panel SUB first") << "SUB(C1L1M9)" << U;
    QTest::newRow("point first") << "C1L1S1" << U;
    QTest::newRow("group first") << "G1" << U;
    QTest::newRow("zone first") << "Z1" << U;
    QTest::newRow("SYS first") << "SYS" << U;
    QTest::newRow("EVAC first") << "EVAC" << U;
    QTest::newRow("digit first") << "1" << U;
    QTest::newRow("weekday first") << "MO" << U;
    QTest::newRow("dot first") << ".5" << U;
    // A blank is not skipped as ")" is: it ends the reading, and the "(" behind it no longer
    // counts.
    QTest::newRow("blank first") << " (G1)" << U;
    QTest::newRow("blank before an operator") << " AND(G1)" << U;
    QTest::newRow("close alone") << ")" << U;
    QTest::newRow("close then open") << ")(G1)" << D;
    QTest::newRow("closes then operator") << "))AND(G1)" << L;
    QTest::newRow("close then garbage") << ")x(G1)" << U;
    QTest::newRow("lower case") << "and(G1)" << U;
    QTest::newRow("no token") << "#" << U;
}

void TstCbeTree::textMode()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QCOMPARE(CBETree::textMode(text), mode);
}

void TstCbeTree::newTreeIsEmpty()
{
    // The mode flag alone adds no parentheses and no operator to the text.
    QCOMPARE(CBETree(true).getString(), QString());
    QCOMPARE(CBETree(false).getString(), QString());
}

// Well-formed panel texts come back in editor form; converted back they give the stored text.
void TstCbeTree::loadPanelText_data()
{
    // The stored text has a column of its own because loading can rewrite an expression, so it may
    // differ from the panel text that went in.
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("stored");

    QTest::newRow("empty") << false << "" << "" << "";
    QTest::newRow("direct list") << true << "(C1L1M5 G3)" << "(C1L1M5 G3)" << "(C1L1M5 G3)";
    QTest::newRow("direct with SUB") << true << "(G3 SUB(C1L1M9))" << "(G3 SUB1(C1L1M9))"
                                     << "(G3 SUB(C1L1M9))";
    QTest::newRow("logic") << false << "AND(G1 G2)" << "AND(G1 G2)" << "AND(G1 G2)";
    // In logic mode bare parentheses are loaded as an OR, so "(Z1)" is stored as "OR(Z1)"; in
    // direct mode, as in the next row, they stay as they are.
    QTest::newRow("logic text in parentheses reads as OR") << false << "(Z1)" << "OR(Z1)" << "OR(Z1)";
    QTest::newRow("direct text in parentheses") << true << "(G1)" << "(G1)" << "(G1)";
    QTest::newRow("nested operators") << false << "OR(AND(G1 G2) NOT(Z3))" << "OR(AND(G1 G2) NOT(Z3))"
                                      << "OR(AND(G1 G2) NOT(Z3))";
}

void TstCbeTree::loadPanelText()
{
    QFETCH(bool, direct);
    QFETCH(QString, panel);
    QFETCH(QString, editor);
    QFETCH(QString, stored);

    CBETree tree(direct);
    // loadPanelText() overwrites its text argument, so it gets a copy, and panel keeps the input.
    QString text = panel;
    tree.loadPanelText(direct, text);
    QCOMPARE(text, editor);
    QCOMPARE(tree.getString(), editor);
    // The conversion changes SUB1 only: "(G3 SUB1(C1L1M9))" goes back to "(G3 SUB(C1L1M9))".
    QCOMPARE(editorToPanelText(tree.getString()), stored);
}

QTEST_GUILESS_MAIN(TstCbeTree)
#include "tst_cbetree.moc"
