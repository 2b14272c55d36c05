// The keypad object: buttons and their labels, presses and keys to expression text and enabled
// buttons, the length limit, the first error message, its signals, and formulas of points and
// groups loaded, edited and confirmed as a page does it.
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "cbeeditor/zdcbeeditor.h"
#include "cbetestutil.h"
#include "englishtranslation.h"

using namespace ZDQ7;

namespace {

// The keypad of the box: button index and label, written out by hand.
const char *const kLabels[ZDCBEEditor::BTN_COUNT] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "NOT", "AND", "OR", "DEL", "SDEL", "XGRP", "TIM", "DIS", "PRE", "FLT",
    "TAC", "TONE", "SUB1", "SYS", "MO", "TU", "WE", "TH", "FR", "SA", "SU",
    ".", ":", "-", "C", "L", "S", "M", "(", ")", "G", "Z",
    "Space ", "", "", "", "Enter", "EVAC",
};

// Short names of the buttons that edit or confirm, in scripts and enabled lists.
QString shortName(int button)
{
    switch (button) {
    case ZDCBEEditor::BTN_SPACE: return QStringLiteral("_");
    case ZDCBEEditor::BTN_REMOVE: return QStringLiteral("#");
    case ZDCBEEditor::BTN_LEFT: return QStringLiteral("<");
    case ZDCBEEditor::BTN_RIGHT: return QStringLiteral(">");
    case ZDCBEEditor::BTN_ENTER: return QStringLiteral("=");
    default: return QString::fromLatin1(kLabels[button]);
    }
}

// Button of the longest short name the script begins with at `at`.
int buttonAt(const QString &keys, int at)
{
    int found = -1;
    for (int b = 0; b < ZDCBEEditor::BTN_COUNT; ++b) {
        const QString name = shortName(b);
        if (keys.midRef(at).startsWith(name) && (found < 0 || name.size() > shortName(found).size()))
            found = b;
    }
    return found;
}

// Presses the buttons of a script the way a keypad button does: asks isEnabled, then add.
// Marks: '+' taken, '-' not enabled, '!' enabled but not taken by add.
QString press(ZDCBEEditor &editor, const QString &keys)
{
    QString marks;
    for (int at = 0; at < keys.size();) {
        const int button = buttonAt(keys, at);
        // A button of no name would be found there again for ever.
        if (button < 0 || shortName(button).isEmpty())
            return marks + QLatin1Char('?');
        marks += QLatin1Char(!editor.isEnabled(button) ? '-' : editor.add(button) ? '+' : '!');
        at += shortName(button).size();
    }
    return marks;
}

// The text with "|" at the cursor.
QString shown(const ZDCBEEditor &editor)
{
    const QString text = editor.getString();
    return text.left(text.size() - editor.getGhostString().size()) + QLatin1Char('|') + editor.getGhostString();
}

// Short names of the enabled buttons, in index order, as the keypad asks for them.
QString enabledButtons(ZDCBEEditor &editor)
{
    QStringList names;
    for (int b = 0; b < ZDCBEEditor::BTN_COUNT; ++b) {
        if (editor.isEnabled(b))
            names << shortName(b);
    }
    return names.join(QLatin1Char(','));
}

// "(G1 G2 ... Gn" and a last group, closed: lengths by hand, 2 + 2*9 + 3*(n-9) + (n-1) for n >= 9.
QString groups(int n, const char *last)
{
    QStringList list;
    for (int g = 1; g <= n; ++g)
        list << QStringLiteral("G%1").arg(g);
    list << QString::fromLatin1(last);
    return QLatin1Char('(') + list.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// A language of its own: a few labels and one message in "Italian".
class FakeItalian : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *id, const char *, int) const override
    {
        const QByteArray key(id);
        if (key == "CBE_BTN_SPACE")
            return QStringLiteral("Vuoto");
        if (key == "CBE_BTN_ENTER")
            return QStringLiteral("Invio");
        if (key == "CBE_G_VAL_TOO_BIG")
            return QStringLiteral("Gruppo troppo grande");
        return QString();
    }
};

} // namespace

class TstCbeEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buttons_data();
    void buttons();
    void labelsFollowTheLanguage();
    void presses_data();
    void presses();
    void enabling_data();
    void enabling();
    void lengthLimit_data();
    void lengthLimit();
    void keys_data();
    void keys();
    void refusedKeySaysWhich_data();
    void refusedKeySaysWhich();
    void firstError_data();
    void firstError();
    void signalsAndState();
    void withoutRoot();
    void randomPresses();
    void formulas_data();
    void formulas();
    void storedTextNotTaken_data();
    void storedTextNotTaken();

private:
    testutil::EnglishTranslation m_english;
};

void TstCbeEditor::initTestCase()
{
    QVERIFY(m_english.install());
}

// Every index names its token and label; outside 0-47 there is neither, and nothing is enabled.
void TstCbeEditor::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("token");
    QTest::addColumn<QString>("label");

    const int tokens[ZDCBEEditor::BTN_COUNT] = {
        1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 32, 31, 30, 34, 36, 33, 35, 39, 37, 38, 40, 42, 41, 12,
        13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 10, 23, 24, 25, 28, 29, 11, 26, 27,
        0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 43,
    };
    for (int b = 0; b < ZDCBEEditor::BTN_COUNT; ++b)
        QTest::newRow(qPrintable(QStringLiteral("button %1").arg(b))) << b << tokens[b] << QString(kLabels[b]);
    QTest::newRow("48") << 48 << 0xFFFF << QStringLiteral("?\\*");
    QTest::newRow("-1") << -1 << 0xFFFF << QStringLiteral("?\\*");
    QTest::newRow("255") << 255 << 0xFFFF << QStringLiteral("?\\*");
}

void TstCbeEditor::buttons()
{
    QFETCH(int, button);
    QFETCH(int, token);
    QFETCH(QString, label);

    ZDCBEEditor editor;
    QCOMPARE(ZDCBEEditor::buttonToken(button), token);
    QCOMPARE(editor.getBtnName(button), label);
    QCOMPARE(ZDCBEEditor::checkButtonIndex(button), button >= 0 && button < 48 ? button : 255);
    editor.init(false, QStringLiteral("OR(G1 G2)"));
    if (button < 0 || button >= 48) {
        QVERIFY(!editor.isEnabled(button));
        QVERIFY(!editor.add(button));
        QCOMPARE(editor.getString(), QStringLiteral("OR(G1 G2)"));
    }
}

// The labels change on the language signal, not before; letters then follow the new labels,
// also for buttons found enabled before the change.
void TstCbeEditor::labelsFollowTheLanguage()
{
    ZDCBEEditor editor;
    QSignalSpy labels(&editor, &ZDCBEEditor::applicationLanguageChanged);
    QSignalSpy controls(&editor, &ZDCBEEditor::enableControls);
    editor.init(false, QStringLiteral("AND(G1)"));
    QCOMPARE(enabledButtons(editor), QStringLiteral("_,#,<,="));

    FakeItalian italian;
    QCoreApplication::installTranslator(&italian);
    QCOMPARE(editor.getBtnName(42), QStringLiteral("Space "));
    editor.onApplicationLanguageChanged();
    QCOMPARE(labels.count(), 1);
    QCOMPARE(editor.getBtnName(42), QStringLiteral("Vuoto"));
    QCOMPARE(editor.getBtnName(46), QStringLiteral("Invio"));
    QCOMPARE(editor.getBtnName(14), QStringLiteral("SDEL"));
    QVERIFY(editor.handleKey(Qt::Key_V));
    QCOMPARE(shown(editor), QStringLiteral("AND(G1) |"));

    QCoreApplication::removeTranslator(&italian);
    editor.onApplicationLanguageChanged();
    QCOMPARE(labels.count(), 2);
    QCOMPARE(editor.getBtnName(42), QStringLiteral("Space "));
    QCOMPARE(editor.getBtnName(46), QStringLiteral("Enter"));
    QCOMPARE(controls.count(), 2); // the init and the blank, none for the languages
}

// Presses to text: the marks of the presses and the text with the cursor afterwards.
void TstCbeEditor::presses_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, bool direct, const char *text, const char *keys, const char *marks,
                  const char *expected) {
        QTest::newRow(name) << direct << QString(text) << QString(keys) << QString(marks) << QString(expected);
    };
    row("direct, empty", true, "", "", "", "(|)");
    row("direct point", true, "", "C1L2S34", "+++++++", "(C1L2S34|)");
    row("direct module with sub-address", true, "", "C1L1M4.2", "++++++++", "(C1L1M4.2|)");
    row("direct: no zone, no operator", true, "", "ZANDOR", "---", "(|)");
    row("direct group list", true, "", "G1_G12", "++++++", "(G1 G12|)");
    row("logic, empty", false, "", "", "", "|");
    row("logic operator opens its own parenthesis", false, "", "AND(G1_Z4)", "+-+++++-", "AND(G1 Z4|)");
    row("logic: no parenthesis first", false, "", "(G1", "---", "|");
    row("second operator after a blank", false, "AND(G1)", "_OR(Z1", "++-++", "AND(G1) OR(Z1|)");
    row("remove and arrows", false, "AND(G12)", "<#<>", "++++", "AND(G1|)");
    row("backspace in the operator after a blank", false, "AND(G1)", "_ORZ12#", "++++++", "AND(G1) OR(Z1|)");
    row("backspace on a trailing blank", false, "AND(G1)", "_#", "++", "AND(G1)|");
    row("no move before the first operand, no removal there", true, "(G1)", "<<<<#", "+++--", "(|G1)");
    row("removal down to the empty direct expression", true, "(G1)", "<###", "+++-", "(|)");
    row("removal down to nothing", false, "NOT(G1)", "<####", "+++--", "|");
    row("ENTER on a complete text changes nothing", false, "AND(G1)", "=", "!", "AND(G1)|");
    row("ENTER empties an empty direct expression", true, "", "=", "!", "|");
    row("ENTER refused on an incomplete text", false, "", "AND=", "+-", "AND(|)");
}

void TstCbeEditor::presses()
{
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, expected);

    ZDCBEEditor editor;
    editor.init(direct, text);
    QCOMPARE(press(editor, keys), marks);
    QCOMPARE(shown(editor), expected);
}

// The buttons the keypad shows enabled after an init and a few presses.
void TstCbeEditor::enabling_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("direct, empty: ENTER with the first operands") << true << "" << "" << "DIS,SUB1,C,G,=";
    QTest::newRow("logic, empty: operators and ENTER")
        << false << "" << "" << "NOT,AND,OR,DEL,SDEL,XGRP,TIM,DIS,PRE,FLT,TAC,TONE,=";
    QTest::newRow("inside an empty operator: operands, no ENTER")
        << false << "" << "AND" << "NOT,OR,XGRP,DIS,PRE,FLT,TAC,SYS,C,G,Z,#,EVAC";
    QTest::newRow("after a complete operator") << false << "AND(G1)" << "" << "_,#,<,=";
}

void TstCbeEditor::enabling()
{
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, enabled);

    ZDCBEEditor editor;
    editor.init(direct, text);
    press(editor, keys);
    QCOMPARE(enabledButtons(editor), enabled);
}

// From 250 characters on only remove and ENTER can be enabled, the arrows included.
void TstCbeEditor::lengthLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("atEnd");
    QTest::addColumn<QString>("inside");

    // (G1 .. G63) is 2 + 18 + 162 + 62 = 244 characters.
    QTest::newRow("249") << groups(63, "G100") << 249 << "<,=" << "1,2,3,4,5,6,7,8,9,0,#,<,>,=";
    QTest::newRow("250") << groups(63, "G1000") << 250 << "=" << "#,=";
}

void TstCbeEditor::lengthLimit()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, atEnd);
    QFETCH(QString, inside);

    ZDCBEEditor editor;
    editor.init(true, text);
    QCOMPARE(editor.getString().size(), length);
    QCOMPARE(enabledButtons(editor), atEnd);
    QVERIFY(editor.add(ZDCBEEditor::BTN_LEFT));
    QVERIFY(editor.add(ZDCBEEditor::BTN_LEFT));
    QCOMPARE(enabledButtons(editor), inside);
}

// Keys on the keyboard: the answers of handleKey, the text and the prefix left over. The keypad
// asks for every button's enabling before each key, as the box does after every change.
void TstCbeEditor::keys_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys"); // letters, digits and ( ) - . : as typed; '_' blank,
                                       // '#' backspace, '<' '>' arrows, '/' a key of no button
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("prefix");

    auto row = [](const char *name, bool direct, const char *text, const char *keys, const char *answers,
                  const char *expected, const char *prefix) {
        QTest::newRow(name) << direct << QString(text) << QString(keys) << QString(answers) << QString(expected)
                            << QString(prefix);
    };
    row("direct point by keys", true, "", "c1l2s3", "++++++", "(C1L2S3|)", "");
    row("digits, dot and blank", true, "", "c1l1m4.2_g9", "+++++++++++", "(C1L1M4.2 G9|)", "");
    row("S alone is SDEL when no other label begins with S", false, "", "s", "+", "SDEL(|)", "");
    row("D is DEL or DIS; E picks DEL", false, "", "de", "-+", "DEL(|)", "");
    row("D, I picks DIS", false, "", "di", "-+", "DIS(|)", "");
    row("T, O picks TONE", false, "", "to", "-+", "TONE(|)", "");
    row("prefix kept while ambiguous", false, "", "t", "-", "|", "T");
    row("S is SA or SU in a time window; A picks SA", false, "", "tisa", "-+-+", "TIM(SA |)", "");
    row("no label: prefix emptied, next letter starts anew", false, "", "qo", "-+", "OR(|)", "");
    row("no label after a prefix", false, "", "tq", "--", "|", "");
    row("a key of no button empties the prefix", false, "", "t/o", "--+", "OR(|)", "");
    row("E picks ENTER, which is never taken", false, "", "e", "-", "|", "E");
    row("a disabled button is not reached", true, "", "z", "-", "(|)", "");
    row("backspace and arrows", false, "AND(G12)", "<#<>", "++++", "AND(G1|)", "");
    row("time window by keys: - gives the every-day marker", false, "", "ti--_08.00_18.00", "-++--+++++++++++",
        "TIM(-- 08.00 18.00|)", "");
    row("parentheses are the operator's own", false, "", "n(g3)", "+-++-", "NOT(G3|)", "");
}

void TstCbeEditor::keys()
{
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, answers);
    QFETCH(QString, expected);
    QFETCH(QString, prefix);

    ZDCBEEditor editor;
    editor.init(direct, text);
    QString got;
    for (const QChar c : keys) {
        enabledButtons(editor);
        int key = c.toUpper().unicode();
        if (c == QLatin1Char('_'))
            key = Qt::Key_Space;
        else if (c == QLatin1Char('#'))
            key = Qt::Key_Backspace;
        else if (c == QLatin1Char('<'))
            key = Qt::Key_Left;
        else if (c == QLatin1Char('>'))
            key = Qt::Key_Right;
        else if (c == QLatin1Char('/'))
            key = Qt::Key_Slash;
        got += QLatin1Char(editor.handleKey(key) ? '+' : '-');
    }
    QCOMPARE(got, answers);
    QCOMPARE(shown(editor), expected);
    QCOMPARE(editor.typedPrefix(), prefix);
}

// The words of every key refused, one line each: a key of a button not allowed at the cursor, and
// letters that begin no label of an allowed button. A prefix that begins several labels, ENTER
// (confirmed by the box) and keys of no button say nothing.
void TstCbeEditor::refusedKeySaysWhich_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("said");

    const QString why = QStringLiteral(" is not allowed at this point of the formula.");
    QTest::newRow("Z at the start of a direct formula")
        << true << "" << QList<int>{Qt::Key_Z} << "Z" + why;
    QTest::newRow("a digit after an operator's opening")
        << false << "" << QList<int>{Qt::Key_A, Qt::Key_5} << "5" + why;
    QTest::newRow("a closing parenthesis with nothing to close")
        << false << "" << QList<int>{Qt::Key_ParenRight} << ")" + why;
    QTest::newRow("backspace and arrows on an empty formula")
        << false << "" << QList<int>{Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right}
        << QStringLiteral("\u232B") + why + "\n" + QStringLiteral("\u2190") + why + "\n"
               + QStringLiteral("\u2192") + why;
    QTest::newRow("a letter of no label") << false << "" << QList<int>{Qt::Key_Q} << "Q" + why;
    QTest::newRow("a prefix that ends in no label")
        << false << "" << QList<int>{Qt::Key_T, Qt::Key_Q} << "TQ" + why;
    QTest::newRow("a prefix of several labels waits") << false << "" << QList<int>{Qt::Key_T} << "";
    QTest::newRow("keys taken") << false << "" << QList<int>{Qt::Key_A, Qt::Key_G, Qt::Key_1} << "";
    QTest::newRow("E picks ENTER") << false << "" << QList<int>{Qt::Key_E} << "";
    QTest::newRow("a key of no button") << false << "" << QList<int>{Qt::Key_Slash, Qt::Key_F5} << "";
}

void TstCbeEditor::refusedKeySaysWhich()
{
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(QList<int>, keys);
    QFETCH(QString, said);

    ZDCBEEditor editor;
    editor.init(direct, text);
    QSignalSpy refused(&editor, &ZDCBEEditor::keyRefused);
    for (int key : keys) {
        enabledButtons(editor);
        editor.handleKey(key);
    }
    QStringList lines;
    for (const QList<QVariant> &args : refused)
        lines << args.at(0).toString();
    QCOMPARE(lines.join(QLatin1Char('\n')), said);
}

// The first error as the user reads it (English), with the count the viewer colours by.
void TstCbeEditor::firstError_data()
{
    QTest::addColumn<bool>("plant");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gLimit");
    QTest::addColumn<bool>("logical");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");

    QTest::newRow("no error") << false << false << "AND(G1)" << -1 << false << 0 << "None";
    QTest::newRow("group beyond 1600") << false << false << "AND(G1601)" << -1 << false << 1
                                       << "Group index too large";
    QTest::newRow("code without a text of its own") << false << true << "(C1L1M4.16)" << -1 << false << 1
                                                    << "Generic Error:517";
    QTest::newRow("plant check off: no plant error") << true << true << "(G2)" << 1 << false << 0 << "None";
    QTest::newRow("direct expression names a reverse group")
        << true << true << "(G2)" << 1 << true << 1 << "Invalid group index";
}

void TstCbeEditor::firstError()
{
    QFETCH(bool, plant);
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(int, gLimit);
    QFETCH(bool, logical);
    QFETCH(int, count);
    QFETCH(QString, message);

    std::unique_ptr<cbetest::FakePlant> open;
    if (plant)
        open = std::make_unique<cbetest::FakePlant>(3, 1, 100);
    ZDCBEEditor editor;
    editor.init(gLimit, direct, text);
    QCOMPARE(editor.getString(), text);
    editor.enableLogicalCtrl(logical);
    // The message follows the switch even before the box asks for the count.
    QCOMPARE(editor.getFirstErrorMsg(), message);
    QCOMPARE(editor.getErrorCount(), count);
}

// Which calls emit enableControls, the logical-control switch, and gLimit across inits.
void TstCbeEditor::signalsAndState()
{
    ZDCBEEditor editor;
    QSignalSpy controls(&editor, &ZDCBEEditor::enableControls);
    QString history;
    auto step = [&](const char *name) {
        history += QString::fromLatin1(name) + QLatin1Char('=') + QString::number(controls.count()) + QLatin1Char(' ');
        controls.clear();
    };
    editor.clear();
    step("clear without root");
    editor.removeCurrent();
    step("removeCurrent without root");
    editor.init(5, false, QString());
    step("init");
    editor.add(34); // C: no operand first in logic mode
    step("refused");
    editor.add(11);
    step("AND");
    editor.add(46);
    step("ENTER");
    editor.enableLogicalCtrl(false);
    step("same logical control");
    editor.enableLogicalCtrl(true);
    step("logical control on");
    editor.removeCurrent();
    step("removeCurrent");
    QCOMPARE(history, QStringLiteral("clear without root=1 removeCurrent without root=1 init=1 refused=0 AND=1 "
                                     "ENTER=0 same logical control=0 logical control on=1 removeCurrent=1 "));
    QVERIFY(editor.getLogicalCtrlStat());
    QCOMPARE(editor.getString(), QString());
    QCOMPARE(editor.gLimit(), 5);
    enabledButtons(editor); // the keypad asks after every change
    QVERIFY(!editor.handleKey(Qt::Key_T)); // TIM, TAC or TONE
    QCOMPARE(editor.typedPrefix(), QStringLiteral("T"));
    editor.init(true, QStringLiteral("(G1)"));
    QCOMPARE(editor.gLimit(), 5);
    QCOMPARE(editor.typedPrefix(), QString()); // a new expression starts without a prefix
    editor.init(-1, true, QString());
    QCOMPARE(editor.gLimit(), -1);
}

// Before the first init every question answers false, 0 or "" and no key is taken.
void TstCbeEditor::withoutRoot()
{
    ZDCBEEditor editor;
    for (int b = 0; b < ZDCBEEditor::BTN_COUNT; ++b) {
        QVERIFY(!editor.isEnabled(b));
        QVERIFY(!editor.add(b));
    }
    QVERIFY(!editor.handleKey(Qt::Key_1));
    QVERIFY(!editor.handleKey(Qt::Key_O));
    QCOMPARE(editor.getErrorCount(), 0);
    QCOMPARE(editor.getString(), QString());
    QCOMPARE(editor.getGhostString(), QString());
    QCOMPARE(editor.getFirstErrorMsg(), QString());
    QCOMPARE(editor.getBtnName(42), QStringLiteral("Space "));
}

// Random sessions of enabled presses and keys, as the box makes them: the text after the cursor is
// the end of the text, the prefix never outlives an edit and there is always a message to show.
void TstCbeEditor::randomPresses()
{
    QRandomGenerator random(4711);
    cbetest::FakePlant plant(40, 20, 300);
    ZDCBEEditor editor;
    for (int session = 0; session < 20; ++session) {
        editor.init(session % 7, session % 2 == 0, QString());
        for (int step = 0; step < 150; ++step) {
            bool changed = false;
            if (random.bounded(4) == 0) {
                changed = editor.handleKey(Qt::Key_A + random.bounded(26));
            } else {
                // Mostly growth: removal and the arrows now and then.
                QVector<int> enabled;
                for (int b = 0; b < ZDCBEEditor::BTN_ENTER; ++b) {
                    if (editor.isEnabled(b) && (b < ZDCBEEditor::BTN_REMOVE || random.bounded(30) == 0))
                        enabled << b;
                }
                if (enabled.isEmpty())
                    continue;
                changed = editor.add(enabled.at(random.bounded(enabled.size())));
            }
            const QString text = editor.getString();
            QVERIFY(text.endsWith(editor.getGhostString()));
            if (changed)
                QCOMPARE(editor.typedPrefix(), QString());
            QVERIFY(editor.getErrorCount() >= 0);
            QVERIFY(!editor.getFirstErrorMsg().isEmpty());
        }
    }
}

// A stored formula through the box and back as the pages do it: the stored text opens the box in
// editor form, the presses edit it, ENTER (button or keyboard) confirms getString and the model
// stores it in panel form. Points open with (direct, text), groups with (gLimit, direct, text).
void TstCbeEditor::formulas_data()
{
    QTest::addColumn<int>("gLimit"); // -2: a point
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("enterButton");
    QTest::addColumn<QString>("result");

    auto row = [](const char *name, int gLimit, bool direct, const char *stored, const char *keys, bool button,
                  const char *result) {
        QTest::newRow(name) << gLimit << direct << QString(stored) << QString(keys) << button << QString(result);
    };
    row("point: empty direct, ENTER button stores nothing", -2, true, "", "", true, "");
    row("point: empty direct, keyboard Enter stores ()", -2, true, "", "", false, "()");
    row("point: SUB kept through the editor form", -2, true, "(G3 SUB(C1L1M9))", "", true, "(G3 SUB(C1L1M9))");
    row("point: edited", -2, true, "(G3)", "<_G4", true, "(G3 G4)");
    row("point: undefined is empty", -2, false, "CBE_UNDEFINED", "ORG2", true, "OR(G2)");
    row("point: logic text for a direct selection starts over", -2, true, "AND(G1)", "G5", true, "(G5)");
    row("direct group", 4, true, "(G7)", "<#7", true, "(G7)");
    row("reverse group", 9, false, "AND(G1 G2)", "_NOTZ4", true, "AND(G1 G2) NOT(Z4)");
}

void TstCbeEditor::formulas()
{
    QFETCH(int, gLimit);
    QFETCH(bool, direct);
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    QFETCH(bool, enterButton);
    QFETCH(QString, result);

    ZDCBEEditor editor;
    const QString opened = panelToEditorText(stored);
    if (gLimit == -2)
        editor.init(direct, opened);
    else
        editor.init(gLimit, direct, opened);
    QVERIFY(!press(editor, keys).contains(QLatin1Char('-')));
    if (enterButton) {
        QVERIFY(editor.isEnabled(ZDCBEEditor::BTN_ENTER));
        QVERIFY(!editor.add(ZDCBEEditor::BTN_ENTER)); // not taken: the button confirms
    }
    QCOMPARE(editorToPanelText(editor.getString()), result);
    QCOMPARE(editor.getErrorCount(), 0);
}

// A stored text the tree does not give back as it is stays on show with "Operator Error", the cursor
// where the tree stopped taking it, until the first edit: ENTER, refused presses and moves keep it;
// the first edit goes on from what the tree took. Marks and "|" as in presses.
void TstCbeEditor::storedTextNotTaken_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("kept");

    auto row = [](const char *name, bool direct, const char *stored, const char *keys, const char *marks,
                  const char *expected, bool kept) {
        QTest::newRow(name) << direct << QString(stored) << QString(keys) << QString(marks) << QString(expected)
                            << kept;
    };
    const char *logic = "OR(AND(Z1 Z2) NOT(Z3) PRE(Z4))";
    row("logic text, direct point: nothing taken", true, logic, "", "", "|OR(AND(Z1 Z2) NOT(Z3) PRE(Z4))", true);
    row("ENTER keeps it", true, logic, "=", "!", "|OR(AND(Z1 Z2) NOT(Z3) PRE(Z4))", true);
    row("refused presses keep it", true, logic, "Z#", "--", "|OR(AND(Z1 Z2) NOT(Z3) PRE(Z4))", true);
    row("the first edit starts from the empty direct expression", true, logic, "G5", "++", "(G5|)", false);
    row("direct text, reverse group", false, "(G1)", "", "", "|(G1)", true);
    row("a token of no button: cursor where it stands", false, "AND(G1 Q2)", "", "", "AND(G1 |Q2)", true);
    row("a move is no edit", false, "AND(G1 Q2)", "<", "+", "AND(G1| Q2)", true);
    row("the first edit goes on from the part taken", false, "AND(G1 Q2)", "G2", "++", "AND(G1 G2|)", false);
    row("unclosed: the tree would close it", false, "AND(G1", "", "", "AND(G1|", true);
    row("removal is an edit", false, "AND(G1", "#", "+", "AND(G|)", false);
    row("a text given back as it is", false, "AND(G1)", "", "", "AND(G1)|", false);
    row("undefined is no text", true, "CBE_UNDEFINED", "", "", "(|)", false);
}

void TstCbeEditor::storedTextNotTaken()
{
    QFETCH(bool, direct);
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, expected);
    QFETCH(bool, kept);

    ZDCBEEditor editor;
    editor.init(direct, stored);
    QCOMPARE(press(editor, keys), marks);
    QCOMPARE(shown(editor), expected);
    QCOMPARE(editor.showsStoredText(), kept);
    QCOMPARE(editor.getErrorCount(), kept ? 1 : 0);
    QCOMPARE(editor.getFirstErrorMsg(), kept ? QStringLiteral("Operator Error") : QStringLiteral("None"));
    QVERIFY(editor.isEnabled(ZDCBEEditor::BTN_ENTER) || !kept);
    editor.clear();
    QVERIFY(!editor.showsStoredText());
    QCOMPARE(editor.getString(), direct ? QStringLiteral("()") : QString());
}

QTEST_MAIN(TstCbeEditor)
#include "tst_cbeeditor.moc"
