// The prompt interface: scripted answers, the default without a prompt, and the real message box.
#include "scriptedprompt.h"
#include "zdmessageboxprompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

// The tests go from the one-line description of a request, through the shorthand functions
// answered by a script, to the real message box. ask() blocks until its box closes, so the tests
// of the real box queue a zero timer beforehand, and its lambda works the box from within the
// box's own event loop.
class TstPrompt : public QObject
{
    Q_OBJECT

private slots:
    void describesWhatTheBoxShows_data();
    void describesWhatTheBoxShows();
    void shorthandsAndScript();
    void withoutPromptEveryBoxIsClosed();
    void installRestoresThePrevious();
    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void buttonTextsStandInTheirButtons_data();
    void buttonTextsStandInTheirButtons();
};

namespace {

// The style of a desktop whose dialog buttons show icons beside their texts.
class ButtonIconsStyle : public QProxyStyle
{
public:
    // A fixed base style keeps the buttons the same whatever the platform's default is; the proxy
    // takes ownership of it.
    ButtonIconsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *ret) const override
    {
        // Only this hint is changed; the others go on to Fusion.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// The first and last columns of the button's picture that its text changes (the text itself, and
// its icon where the text moves it): those that differ from the button drawn without the text;
// (-1, -1) where none does.
QPair<int, int> textColumns(QPushButton *button)
{
    // Draws the button twice, with and without its text, and compares the two pictures column by
    // column. If the pixels differ from column 20 to column 50, the result is (20, 50).
    const QImage with = button->grab().toImage();
    const QString text = button->text();
    button->setText(QString());
    const QImage without = button->grab().toImage();
    // The text has to be back before the caller reads it for its report and before the box is
    // drawn again.
    button->setText(text);
    int first = -1, last = -1;
    // Pictures of different sizes are not compared, which keeps pixel() in range for both; the
    // result is then (-1, -1), as if nothing had changed.
    for (int x = 0; x < with.width() && with.size() == without.size(); ++x)
        for (int y = 0; y < with.height(); ++y)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                // The first differing column is set once, while the last moves on with each later
                // one. One differing pixel settles a column, so the rest of it is skipped.
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

// The expected line joins its parts with "|": icon, title, text, information and buttons, then the
// check box and the default answer where the request has them. An absent information text still
// leaves its empty place, as in "X?||Yes,No".
void TstPrompt::describesWhatTheBoxShows_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("infoText"); // as it stands
    QTest::addColumn<bool>("questionMark");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("defaultAnswer");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("line");

    const int yesNo = PromptRequest::Yes | PromptRequest::No;
    const int saveBox = PromptRequest::Save | PromptRequest::Discard | PromptRequest::Cancel;
    QTest::newRow("mark on text") << int(PromptRequest::Question) << QString() << QString() << true << yesNo
                                  << QStringList() << -1 << QString() << "Question|T|X?||Yes,No";
    QTest::newRow("mark on info") << int(PromptRequest::Question) << "I" << QString() << true << saveBox
                                  << QStringList() << int(PromptRequest::Save) << QString()
                                  << "Question|T|X|I?|Save,Discard,Cancel|default Save";
    QTest::newRow("no mark") << int(PromptRequest::Critical) << "I" << QString() << false << int(PromptRequest::Ok)
                             << QStringList() << -1 << QString() << "Critical|T|X|I|Ok";
    // Own buttons are answered as PromptChoice plus their index, so PromptChoice + 1 is "B". They
    // are written in brackets and come before the standard buttons.
    QTest::newRow("own buttons first") << int(PromptRequest::Question) << QString() << QString() << false
                                       << int(PromptRequest::Cancel) << QStringList{"A", "B"}
                                       << int(PromptChoice) + 1 << QString()
                                       << "Question|T|X||[A],[B],Cancel|default [B]";
    QTest::newRow("check box") << int(PromptRequest::Question) << QString() << QString() << true << yesNo << QStringList()
                               << int(PromptRequest::Yes) << "C" << "Question|T|X?||Yes,No|[ ] C|default Yes";
    QTest::newRow("text as it stands") << int(PromptRequest::Critical) << QString() << "/a/b.x: damaged" << false
                                       << int(PromptRequest::Ok) << QStringList() << -1 << QString()
                                       << "Critical|T|X|/a/b.x: damaged|Ok";
    // With both kinds of information the text of the id comes first, and the text as it stands
    // follows on a new line.
    QTest::newRow("text as it stands after the id's") << int(PromptRequest::Critical) << "I" << "f" << false
                                                      << int(PromptRequest::Ok) << QStringList() << -1 << QString()
                                                      << "Critical|T|X|I\nf|Ok";
    QTest::newRow("mark after the text as it stands") << int(PromptRequest::Question) << QString() << "f" << true << yesNo
                                                      << QStringList() << -1 << QString() << "Question|T|X|f?|Yes,No";
}

void TstPrompt::describesWhatTheBoxShows()
{
    QFETCH(int, icon);
    QFETCH(QString, info);
    QFETCH(QString, infoText);
    QFETCH(bool, questionMark);
    QFETCH(int, buttons);
    QFETCH(QStringList, choices);
    QFETCH(int, defaultAnswer);
    QFETCH(QString, checkBox);
    QFETCH(QString, line);

    // Title and text are the same in each row, so a difference in the line comes from the columns
    // of the table.
    PromptRequest r;
    r.icon = PromptRequest::Icon(icon);
    r.titleId = "T";
    r.textId = "X";
    r.infoId = info;
    r.infoText = infoText;
    r.questionMark = questionMark;
    r.buttons = buttons;
    r.choices = choices;
    r.defaultAnswer = defaultAnswer;
    r.checkBoxId = checkBox;
    QCOMPARE(r.describe(), line);
}

// The script holds two answers for three questions, and the third counts as closed, which
// promptYesNo() reports as false just like a No. The three message shorthands run without an
// answer in the script, yet their boxes are recorded too.
void TstPrompt::shorthandsAndScript()
{
    testutil::ScriptedPrompt prompt({PromptRequest::Yes, PromptRequest::No});
    QVERIFY(promptYesNo("T", "Q1"));
    QVERIFY(!promptYesNo("T", "Q2", "I", PromptRequest::No));
    QVERIFY(!promptYesNo("T", "Q3")); // script ran out: closed
    promptInform("T", "M1");
    promptWarn("T", "M2", "I");
    promptCritical("T", "M3");
    QCOMPARE(prompt.asked, QStringList({
        "Question|T|Q1?||Yes,No",
        "Question|T|Q2|I?|Yes,No|default No",
        "Question|T|Q3?||Yes,No",
        "Information|T|M1||Ok",
        "Warning|T|M2|I|Ok",
        "Critical|T|M3||Ok",
    }));
}

// Needs the scripted prompt of the slot before to have taken itself out again, since current() has
// to be null here.
void TstPrompt::withoutPromptEveryBoxIsClosed()
{
    QVERIFY(!ZDPrompt::current());
    // Keeps the expected warning out of the log and also demands it: the test fails if exactly
    // this message does not come.
    QTest::ignoreMessage(QtWarningMsg, "no prompt installed, box not shown: \"Question|T|Q?||Yes,No\"");
    QVERIFY(!promptYesNo("T", "Q"));
}

// Two prompts are nested by scope. The inner one answers No while it lives; once it is gone the
// outer one answers with its own, still unused Yes.
void TstPrompt::installRestoresThePrevious()
{
    testutil::ScriptedPrompt outer({PromptRequest::Yes});
    {
        testutil::ScriptedPrompt inner({PromptRequest::No});
        QVERIFY(!promptYesNo("T", "inner"));
    }
    QVERIFY(promptYesNo("T", "outer"));
    // The inner question must not have reached the outer prompt, whose record holds its own
    // question alone.
    QCOMPARE(outer.asked, QStringList("Question|T|outer?||Yes,No"));
}

// The answer is the button's value, PromptChoice plus the index for an own button, with
// PromptChecked added as a bit when the check box is ticked: "No" ticked gives No | PromptChecked.
void TstPrompt::messageBoxAnswers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("click"); // button text to click; empty: reject the box
    QTest::addColumn<bool>("tick");     // a check box shown and ticked before the click
    QTest::addColumn<int>("answer");

    const int saveBox = PromptRequest::Save | PromptRequest::Discard | PromptRequest::Cancel;
    QTest::newRow("save") << saveBox << QStringList() << "Save" << false << int(PromptRequest::Save);
    QTest::newRow("discard") << saveBox << QStringList() << "Discard" << false << int(PromptRequest::Discard);
    // No button text: the box is left with the Escape key, which has to count as Cancel.
    QTest::newRow("escape is cancel") << saveBox << QStringList() << QString() << false << int(PromptRequest::Cancel);
    QTest::newRow("own button") << int(PromptRequest::Cancel) << QStringList{"A", "B"} << "B" << false
                                << int(PromptChoice) + 1;
    QTest::newRow("no") << int(PromptRequest::Yes | PromptRequest::No) << QStringList() << "&No" << false
                        << int(PromptRequest::No);
    QTest::newRow("no, ticked") << int(PromptRequest::Yes | PromptRequest::No) << QStringList() << "&No" << true
                                << int(PromptRequest::No | PromptChecked);
}

void TstPrompt::messageBoxAnswers()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, choices);
    QFETCH(QString, click);
    QFETCH(bool, tick);
    QFETCH(int, answer);

    PromptRequest r;
    r.icon = PromptRequest::Question;
    r.titleId = "T";
    r.textId = "X";
    r.buttons = buttons;
    r.choices = choices;
    if (tick)
        r.checkBoxId = "C";

    QString shownText;
    // Queued before ask(), which does not return while the box is open. The timer fires in the
    // box's event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        // The tick has to come before the click, because the click closes the box and settles the
        // answer.
        if (tick) {
            QVERIFY(box->checkBox());
            box->checkBox()->setChecked(true);
        }
        if (click.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // A button matches by its text as it stands or without the mnemonic mark, so the table can
        // say "&No" as well as "Save". remove() works on the copy returned by text(), not on the
        // button.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == click || b->text().remove(QLatin1Char('&')) == click) {
                b->click();
                return;
            }
        QFAIL("button not found");
    });
    ZDMessageBoxPrompt prompt;
    QCOMPARE(prompt.ask(r), answer);
    // Filled in by the lambda, so it also shows that the box was really found.
    QCOMPARE(shownText, QString("X"));
}

// On a desktop whose dialog buttons show icons, each button of a box draws its whole text inside
// its frame, in either direction of the language (a right-to-left one mirrors the box).
void TstPrompt::buttonTextsStandInTheirButtons_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

void TstPrompt::buttonTextsStandInTheirButtons()
{
    QFETCH(int, direction);
    // The application takes ownership of the style and deletes the one set before, so each row can
    // install a new one.
    QApplication::setStyle(new ButtonIconsStyle);
    // Set before ask() builds the box, so that the box is laid out in this direction from the
    // start.
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));

    QStringList drawn;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without a box the list stays empty, and the comparison at the end fails.
        if (!box)
            return;
        for (QAbstractButton *b : box->buttons()) {
            auto *button = qobject_cast<QPushButton *>(b);
            const QPair<int, int> columns = textColumns(button);
            // Clear of the frame: two pixels at least from each edge.
            const bool inside = columns.first >= 2 && columns.second >= 0 && columns.second <= button->width() - 3;
            // A text that does not fit is listed with its columns and the button's width, so the
            // failed comparison shows by how much it misses.
            drawn << QStringLiteral("%1 %2").arg(button->text(), inside ? QStringLiteral("inside")
                                                                        : QStringLiteral("columns %1 to %2 of %3")
                                                                              .arg(columns.first)
                                                                              .arg(columns.second)
                                                                              .arg(button->width()));
        }
        // Ends the blocking ask(); its answer plays no part in this test.
        box->reject();
    });
    ZDMessageBoxPrompt prompt;
    PromptRequest r;
    r.icon = PromptRequest::Question;
    r.titleId = "T";
    r.textId = "X";
    r.buttons = PromptRequest::Yes | PromptRequest::No;
    prompt.ask(r);
    // Put back before the comparison, because a failed QCOMPARE returns at once and would leave
    // the direction to whatever runs next.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // Sorting makes the comparison independent of the order in which the box lists its buttons.
    drawn.sort();
    QCOMPARE(drawn.join(QStringLiteral(", ")), QStringLiteral("&No inside, &Yes inside"));
}

QTEST_MAIN(TstPrompt)
#include "tst_prompt.moc"
