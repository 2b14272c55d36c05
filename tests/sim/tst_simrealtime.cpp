// A short script played in real time on the host clock gives the lines of the virtual-clock run:
// every time-stamped line once, its stamp no more than 50 ms early (a loaded host may be late by
// any amount: a slow scan delays the outputs of its moment, so no upper bound is compared; lines of
// one moment may come in two reports on a real host: their order is not compared); the other lines
// in their order. The header's date (the host's calendar) and the three measured cycle maxima (the
// host's speed) are not compared. Lines are more than 500 ms apart however late the host.
#include <QtTest>

#include <QRegularExpression>

#include "cbesimrun.h"
#include "simplants.h"

namespace {

constexpr int kToleranceMs = 50;

} // namespace

class TstSimRealTime : public QObject
{
    Q_OBJECT

private slots:
    void hostClockRunGivesTheVirtualRunsLines();
};

void TstSimRealTime::hostClockRunGivesTheVirtualRunsLines()
{
    cbesim::useUtc();
    QTemporaryDir dir;
    simplants::compile(simplants::groupsAndOutputs(), dir);
    if (QTest::currentTestFailed())
        return;
    const QByteArray script("C1L1S1=ALARM\nC1L1S2=ALARM\nC1L1M5=ON\nC1L1S1=NORM\n");
    const cbesim::Run ideal = cbesim::simulate(script);
    QCOMPARE(ideal.rc, 0);

    CBE_ResetState();
    CBEHostClock host;
    QElapsedTimer took;
    took.start();
    const cbesim::Run real = cbesim::simulate(script, host);
    QCOMPARE(real.rc, 0);
    // Four lines 501 ms apart and 2.5 s to the end: about 4.5 s of real time.
    QVERIFY2(took.elapsed() >= 4500, qPrintable(QString::number(took.elapsed())));

    const QRegularExpression stamped(QStringLiteral("^\\[(\\d{8})\\](.*)$"));
    struct Line {
        int ms;
        QString text;
    };
    const auto split = [&stamped](const QString &report, QList<Line> &lines, QStringList &others) {
        const QStringList all = report.split('\n');
        for (int i = 1; i < all.size(); ++i) {
            const QRegularExpressionMatch m = stamped.match(all.at(i));
            if (m.hasMatch())
                lines << Line{m.captured(1).toInt(), m.captured(2)};
            else if (all.at(i).startsWith(QStringLiteral("# ciclo max")))
                others << all.at(i).section('=', 0, 0);
            else
                others << all.at(i);
        }
    };
    QList<Line> expected, actual;
    QStringList expectedOthers, actualOthers;
    split(ideal.report, expected, expectedOthers);
    split(real.report, actual, actualOthers);
    QCOMPARE(actualOthers, expectedOthers);
    QCOMPARE(actual.size(), expected.size());
    int largest = 0;
    for (const Line &e : expected) {
        int found = -1;
        for (int i = 0; i < actual.size() && found < 0; ++i)
            if (actual.at(i).text == e.text && actual.at(i).ms >= e.ms - kToleranceMs)
                found = i;
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("[%1]%2 not at %3 ms before or later in:\n%4")
                                            .arg(e.ms, 8, 10, QLatin1Char('0'))
                                            .arg(e.text)
                                            .arg(kToleranceMs)
                                            .arg(real.report)));
        largest = qMax(largest, qAbs(actual.at(found).ms - e.ms));
        actual.removeAt(found);
    }
    qInfo("largest difference of a time stamp: %d ms", largest);
    QCOMPARE(expected.size(), 18);

    // However late the host, each line waited more than 500 ms from the line before.
    QCOMPARE(cbesim::execStamps(real.report).size(), 4);
    QCOMPARE(cbesim::linesTooClose(real.report), QString());
}

QTEST_GUILESS_MAIN(TstSimRealTime)
#include "tst_simrealtime.moc"
