/*
 * Types keys into TIM nodes, which hold a time window with its weekdays, date or every-day marker,
 * and checks what the nodes accept and report. Every test function that types builds a fresh node
 * for each row, so no row depends on an earlier one. The typing rows compare the text, cursor,
 * completeness and errors, the calendar rows compare dates with the real calendar, and the last
 * test lists the tokens a node offers next. Typing and validity are separate throughout: many
 * wrong values are accepted as keys and show up only as an error code or as an incomplete node.
 */
#include <QtTest>

#include "cbeeditor/cbetim.h"
#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::cursorText;
using cbetest::type;

class TstCbeTim : public QObject
{
    Q_OBJECT

private slots:
    void names();
    // Qt finds the data function by the name of the test plus "_data", so the two must be renamed
    // together.
    void typing_data();
    void typing();
    void calendar_data();
    void calendar();
    void enabledTokens_data();
    void enabledTokens();
};

void TstCbeTim::names()
{
    auto tim = createTopLevelElement(CBE_TK_TIM);
    QCOMPARE(tim->getName(), QString("TIM(...)"));
    QCOMPARE(tim->getType(), 30);
    QVERIFY(tim->topLevel());
    QCOMPARE(cursorText(*tim), QString("TIM(|)"));
    // Being top level comes from createTopLevelElement(), not from the class: a plain CBETIM is
    // not top level.
    QVERIFY(!CBETIM().topLevel());
    Month month;
    Day day;
    Year year;
    QCOMPARE(month.getName() + day.getName() + year.getName(), QString("MonthDayYear"));
    QCOMPARE(QString("%1 %2 %3").arg(month.getType()).arg(day.getType()).arg(year.getType()), QString("2 3 1"));
    // A field without a number is an error.
    QCOMPARE(month.getErrorCode(), AppErrorCode(519));
    QCOMPARE(day.getErrorCode(), AppErrorCode(519));
    // An empty year has its own code, 520, the same one that year 00 gives in the typing rows;
    // month and day share 519.
    QCOMPARE(year.getErrorCode(), AppErrorCode(520));
}

// Keys typed after "TIM(".
void TstCbeTim::typing_data()
{
    QTest::addColumn<QString>("keys");
    // One mark per key, + for taken and - for refused. A weekday such as MO is a single key, # is
    // backspace and < moves the cursor left. In the texts column | shows the cursor.
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("code");

    auto row = [](const char *name, const char *keys, const char *marks, const char *texts, bool complete,
                  int errors, int code) {
        QTest::newRow(name) << QString(keys) << QString(marks) << QString(texts) << complete << errors << code;
    };
    // Every day.
    row("every day marker", "-", "+", "TIM(-- |)", false, 0, 0);
    row("every day", "-08.00 17.00", "++++++++++++", "TIM(-- 08.00 17.00|)", true, 0, 0);
    row("every day takes nothing more", "-08.00 17.00 0", "++++++++++++--", "TIM(-- 08.00 17.00|)", true, 0, 0);
    row("every day 00.00 to 23.59", "-00.00 23.59", "++++++++++++", "TIM(-- 00.00 23.59|)", true, 0, 0);
    row("start after end, cursor on the end", "-17.00 08.00", "++++++++++++", "TIM(-- 17.00 08.00|)", false, 0,
        0);
    // Six steps left pass "08.00" and the blank, which puts the cursor at the end of the start
    // time. Only there is the reversed window counted as error 522; with the cursor on the end
    // time the count is 0, and just the completeness is false.
    row("start after end, cursor on the start", "-17.00 08.00<<<<<<", "++++++++++++++++++",
        "TIM(-- 17.00| 08.00)", false, 1, 522);
    row("start equal to end", "-08.00 08.00<<<<<<", "++++++++++++++++++", "TIM(-- 08.00| 08.00)", false, 1,
        522);
    // The digits of hour 24 are kept and reported as 518, and the dot is refused until the hour is
    // corrected.
    row("24 hours", "-24.", "+++-", "TIM(-- 24|)", false, 1, 518);
    row("23.60", "-23.60", "++++++", "TIM(-- 23.60|)", false, 1, 518);
    row("22.60 is no error", "-22.60", "++++++", "TIM(-- 22.60|)", false, 0, 0);
    row("no slice starts with 3", "-3", "+-", "TIM(-- |)", false, 0, 0);
    row("no weekday after the marker", "-MO", "+-", "TIM(-- |)", false, 0, 0);
    // Weekdays.
    row("weekday", "MO", "+", "TIM(MO |)", false, 0, 0);
    row("weekday twice", "MOMO", "+-", "TIM(MO |)", false, 0, 0);
    row("weekdays", "MOWEFR08.00 17.00", "++++++++++++++", "TIM(MO WE FR 08.00 17.00|)", true, 0, 0);
    // After three weekdays and both times one more blank is accepted, but neither a digit nor
    // another weekday after it. With all seven days, in the next row, even that blank is refused.
    row("weekdays take a trailing space only", "MOWEFR08.00 17.00 0TU", "+++++++++++++++--",
        "TIM(MO WE FR 08.00 17.00 |)", true, 0, 0);
    row("all seven days take nothing more", "SUMOTUWETHFRSA00.00 23.59 ", "++++++++++++++++++-",
        "TIM(SU MO TU WE TH FR SA 00.00 23.59|)", true, 0, 0);
    row("after a weekday a digit starts the time", "MO1", "++", "TIM(MO 1|)", false, 0, 0);
    row("after a weekday no 3", "MO3", "+-", "TIM(MO |)", false, 0, 0);
    row("no weekday after the start time", "MO08.00 TU", "+++++++-", "TIM(MO 08.00 |)", false, 0, 0);
    // Date.
    row("month 13", "13-4", "++--", "TIM(13|)", false, 1, 519);
    row("month 00", "00", "++", "TIM(00|)", false, 1, 519);
    row("month of one digit refuses -", "5-", "+-", "TIM(5|)", false, 0, 0);
    row("month 05 takes -", "05-", "+++", "TIM(05-|)", false, 0, 0);
    // A + does not prove that the text changed: the 7 is reported as taken, yet the month remains
    // 05.
    row("a digit after a full month is dropped", "057", "+++", "TIM(05|)", false, 0, 0);
    row("weekday after a month", "05-MO", "+++-", "TIM(05-|)", false, 0, 0);
    row("full date", "05-31-99 00.00 23.59", "++++++++++++++++++++", "TIM(05-31-99 00.00 23.59|)", true, 0, 0);
    row("year of two digits from 0", "12-25-20 08.00 18.00", "++++++++++++++++++++", "TIM(12-25-20 08.00 18.00|)",
        true, 0, 0);
    row("day 00", "01-00", "+++++", "TIM(01-00|)", false, 1, 519);
    row("day 32", "01-32", "+++++", "TIM(01-32|)", false, 1, 519);
    row("year 00", "01-01-00", "++++++++", "TIM(01-01-00|)", false, 1, 520);
    row("year 01", "01-01-01 ", "+++++++++", "TIM(01-01-01 |)", false, 0, 0);
    row("a space after the day", "01-01 ", "++++++", "TIM(01-01 |)", false, 0, 0);
    // The blank is accepted straight after the day, as in the row above, but once the second dash
    // is typed a year has to follow.
    row("no any-year form", "01-01- ", "++++++-", "TIM(01-01-|)", false, 0, 0);
    row("no - after the year", "01-01-01-", "++++++++-", "TIM(01-01-01|)", false, 0, 0);
    // Backspace.
    row("backspace of the marker goes with its space only", "-#", "++", "TIM(--|)", false, 0, 0);
    row("backspace on the parenthesis", "#", "+", "|", false, 0, 0);
    row("backspace in the month", "12#", "+++", "TIM(1|)", false, 0, 0);
}

void TstCbeTim::typing()
{
    auto node = createTopLevelElement(CBE_TK_TIM);
    // Only the node is passed on; the helper has to fetch the columns of the current row itself,
    // so their names matter to it.
    cbetest::checkTypingRow(*node);
}

// Dates against the calendar of the years 2001-2099 (the data library's leap-year rule).
void TstCbeTim::calendar_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("code");

    // A year is a leap year when its two digits divide by four, as 04 and 96 do and 03 and 99 do
    // not. No century exception falls within these years.
    QTest::newRow("29 February of the leap year 04") << "02-29-04" << 0;
    QTest::newRow("29 February of the leap year 96") << "02-29-96" << 0;
    QTest::newRow("29 February of the common year 03") << "02-29-03" << 519;
    QTest::newRow("29 February of the common year 99") << "02-29-99" << 519;
    QTest::newRow("28 February of a common year") << "02-28-03" << 0;
    QTest::newRow("30 February of a leap year") << "02-30-04" << 519;
    QTest::newRow("31 April") << "04-31-21" << 519;
    QTest::newRow("30 April") << "04-30-21" << 0;
    QTest::newRow("31 June") << "06-31-21" << 519;
    QTest::newRow("31 September") << "09-31-21" << 519;
    QTest::newRow("31 November") << "11-31-21" << 519;
    QTest::newRow("31 December") << "12-31-99" << 0;
    QTest::newRow("31 January") << "01-31-01" << 0;
    QTest::newRow("31 July") << "07-31-01" << 0;
    QTest::newRow("31 August") << "08-31-01" << 0;
}

void TstCbeTim::calendar()
{
    QFETCH(QString, date);
    QFETCH(int, code);

    auto node = createTopLevelElement(CBE_TK_TIM);
    // Eight characters of date and twelve for the blank and the times make 20 keys. All must be
    // taken even for an impossible date, which is then reported through the error code.
    QCOMPARE(type(*node, date + " 08.00 09.00"), QString(20, '+'));
    QCOMPARE(node->getErrorCode(), AppErrorCode(code));
    QCOMPARE(node->getErrorCount(), code ? 1 : 0);
    QCOMPARE(node->isComplete(), code == 0);
    // The day is known bad before the year is typed when no year has it.
    auto partial = createTopLevelElement(CBE_TK_TIM);
    // The first five characters are month and day, such as "02-30", typed into a second node so
    // that the year cannot influence the result.
    type(*partial, date.left(5));
    // February 30 and a 31st in a 30-day month are wrong in every year. 02-29-03 also ends in 519,
    // but "02-29" alone must give 0 because a leap year could still follow.
    const bool neverValid = date.startsWith("02-30") || (date.mid(3, 2) == "31" && code != 0);
    QCOMPARE(partial->getErrorCode(), AppErrorCode(neverValid ? 519 : 0));
}

void TstCbeTim::enabledTokens_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("after (") << "" << "0 1 2 3 4 5 6 7 8 9 MO TU WE TH FR SA SU -";
    QTest::newRow("after the every-day marker") << "-" << "0 1 2";
    // MO itself is gone from the list, since a weekday can be given only once.
    QTest::newRow("after a weekday") << "MO" << "0 1 2 TU WE TH FR SA SU";
    QTest::newRow("after a month and -") << "05-" << "0 1 2 3 4 5 6 7 8 9";
    // The two blanks at the end are meant: one is the separator added by join(), the other is the
    // blank token itself, which is enabled here.
    QTest::newRow("on a full month") << "05" << "0 1 2 3 4 5 6 7 8 9 -  ";
    QTest::newRow("after the year and a space") << "05-31-99 " << "0 1 2";
    QTest::newRow("after a start time and a space") << "-08.00 " << "0 1 2";
}

void TstCbeTim::enabledTokens()
{
    QFETCH(QString, keys);
    QFETCH(QString, enabled);

    auto node = createTopLevelElement(CBE_TK_TIM);
    // This looks for a refused key in the returned marks, not for the dash among the keys. A
    // refused key would leave the node in another state than the row describes.
    QVERIFY(!type(*node, keys).contains('-'));
    QStringList got;
    // Tokens are collected in numerical order, so the expected lists must follow that order too.
    for (int token = 0; token < CBE_TK_COUNT; ++token) {
        if (node->isEnabled(token))
            got << editorTokenText(token);
    }
    QCOMPARE(got.join(' '), enabled);
}

QTEST_APPLESS_MAIN(TstCbeTim)
#include "tst_cbetim.moc"
