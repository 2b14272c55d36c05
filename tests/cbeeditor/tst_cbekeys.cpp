// Long random key sequences on every element the root can start: no crash, no leak, and the
// texts around the cursor always fit together.
#include <QRandomGenerator>
#include <QtTest>

#include "cbetestutil.h"

using namespace ZDQ7;

namespace {

// The cursor path ends on the letter of a group, zone or sensor index.
bool prefixUnderCursor(const CBEOperator &node)
{
    // Down the current children, no deeper than a formula goes: a path that turns back on
    // itself ends there.
    const CBEOperator *at = &node;
    for (int depth = 0; at->currentChild(); ++depth) {
        if (depth == 64)
            return false;
        at = at->currentChild();
    }
    const int type = at->getType();
    return type == tokenNodeType(CBE_TK_G) || type == tokenNodeType(CBE_TK_Z) || type == tokenNodeType(CBE_TK_S);
}

} // namespace

class TstCbeKeys : public QObject
{
    Q_OBJECT

private slots:
    void randomKeys_data();
    void randomKeys();
};

void TstCbeKeys::randomKeys_data()
{
    QTest::addColumn<int>("first");

    for (int token : {CBE_TK_OPEN, CBE_TK_OR, CBE_TK_AND, CBE_TK_NOT, CBE_TK_XGRP, CBE_TK_DEL, CBE_TK_TIM,
                      CBE_TK_SDEL, CBE_TK_PRE, CBE_TK_FLT, CBE_TK_DIS, CBE_TK_TAC, CBE_TK_TONE})
        QTest::newRow(qPrintable(editorTokenText(token))) << token;
}

void TstCbeKeys::randomKeys()
{
    QFETCH(int, first);

    QRandomGenerator random(quint32(first) * 7919u);
    cbetest::FakePlant plant(40, 20, 300);
    for (int round = 0; round < 100; ++round) {
        auto node = createTopLevelElement(first);
        QVERIFY(node);
        for (int step = 0; step < 60 && !node->isEmpty(); ++step) {
            const int key = random.bounded(CBE_TK_COUNT + 6);
            if (key == CBE_TK_COUNT) {
                node->moveLeft();
            } else if (key == CBE_TK_COUNT + 1) {
                node->moveRight();
            } else if (key == CBE_TK_COUNT + 2) {
                node->removeCurrent();
            } else {
                // Mostly tokens that are enabled, so the sequences get somewhere.
                int token = key % CBE_TK_COUNT;
                for (int tries = 0; tries < 20 && !node->isEnabled(token); ++tries)
                    token = random.bounded(CBE_TK_COUNT);
                if (!node->isEnabled(token))
                    continue;
                // The indices of a nested number offer a digit on their prefix letter but take it
                // only on the number.
                const bool onPrefix = isDigitToken(token) && prefixUnderCursor(*node);
                if (!node->add(token) && !onPrefix)
                    QFAIL(qPrintable(node->getString() + " + " + editorTokenText(token)));
            }
            const QString text = node->getString();
            if (node->currentChild())
                QCOMPARE(node->getStringBeforeCursor() + node->getGhostString(), text);
            QVERIFY(node->getErrorCount() >= 0);
            QVERIFY((node->getErrorCount() == 0) == (node->getErrorCode() == APP_ERR_NONE));
            node->getPlantErrorCode(first == CBE_TK_OPEN, 5);
            node->canRemove();
            node->canMoveLeft();
            node->canMoveRight();
            // The editor's text converts to the panel form and back unchanged.
            QCOMPARE(panelToEditorText(editorToPanelText(text)), text);
        }
    }
}

QTEST_APPLESS_MAIN(TstCbeKeys)
#include "tst_cbekeys.moc"
