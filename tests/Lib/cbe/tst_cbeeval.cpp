// Evaluation of condition records written nibble by nibble from the record layout: operators and
// their operands, the operand-test modes, XGRP, errors, the delays on the 200-ms clock, the time
// window and the tone command. The compiler's records for the same texts are the same bytes.
#include <QtTest>

#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbesim.h"
#include "cbefixture.h"
#include "cbesimrun.h"
#include "testutil.h"

using namespace cbefix;
using KRData::PointRef;

namespace {

// Devices by the letters the rows use: S1 smoke and S2 heat detectors, M3 input and M4 output.
PointRef device(const QByteArray &name)
{
    if (name == "S1")
        return detector(1, 1, 1);
    if (name == "S2")
        return detector(1, 1, 2);
    if (name == "M3")
        return module(1, 1, 3);
    return module(1, 1, 4);
}

uint32_t deviceIndex(const QByteArray &name)
{
    return name == "S1" ? 0 : name == "S2" ? 1 : name == "M3" ? 2 : 3;
}

// "S1=3 G5=6 X:S2 DC5=0": device states and group statuses in the CPU image, exclusions and
// double-consent flags in the configuration image.
void applySetup(const QByteArray &setup)
{
    CBE_SelectImage(1);
    for (const QByteArray &item : setup.split(' ')) {
        if (item.isEmpty())
            continue;
        if (item.startsWith("X:")) {
            setExcluded(0, deviceIndex(item.mid(2)), true);
        } else if (item.startsWith("DC")) {
            const int group = item.mid(2, item.indexOf('=') - 2).toInt();
            setGroup(group, nibbles("F0"), item.endsWith("=1"));
        } else if (item.startsWith("G")) {
            const uint8_t status = uint8_t(item.mid(item.indexOf('=') + 1).toInt());
            CBE_WriteGroupStatus(uint32_t(item.mid(1, item.indexOf('=') - 1).toInt() - 1), 1, &status);
        } else {
            QCOMPARE(CBE_SetDevState(device(item.left(2)), uint8_t(item.mid(3).toInt())), 0);
        }
    }
}

struct Outcome {
    int result;
    int error;
    int count;
};

// The operator at nibble 0 evaluated in a context of its own on the CPU side.
Outcome evaluate(const QByteArray &record, uint16_t *counter)
{
    CBEAnalisysCtx c;
    c.record = reinterpret_cast<const uint8_t *>(record.constData());
    c.status = counter;
    c.kind = 3;
    CBE_SetCurrentCtx(&c);
    const int result = L_OperatorAnalisys(CBE_CPUFlags());
    CBE_SetCurrentCtx(nullptr);
    return {result, c.error, c.flags & 0x0F};
}

} // namespace

class TstCbeEval : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void operatorsOverOperands_data();
    void operatorsOverOperands();
    void errorsReadAsFalse_data();
    void errorsReadAsFalse();
    void emptyRecordIsFalseAndKeepsItsCounter();
    void trueOperandCountIsStored();
    void compiledRecordsAreTheHandWrittenOnes_data();
    void compiledRecordsAreTheHandWrittenOnes();
    void delayTurnsTrueAfterItsTicks();
    void latchedDelayRunsItsCourse();
    void timeWindowFollowsTheSimulatedClock_data();
    void timeWindowFollowsTheSimulatedClock();
    void everyDayWindowIsTheSameInBothStoredForms();
    void toneIsIssuedOnceOnEachSide();

private:
    CBEVirtualClock m_clock;
};

void TstCbeEval::initTestCase()
{
    cbesim::useUtc();
    QVERIFY(useImage(10));
    putBoard(0, 0, 0, {{0, DET, PHOT, 1}, {1, DET, THER, 1}, {2, MOD, MON, 1}, {3, MOD, APND, 2}});
}

void TstCbeEval::init()
{
    CBE_ResetState();
    CBE_SetClock(&m_clock);
    CBE_CPUInitCBE();
    CBE_LLInitCBE();
}

void TstCbeEval::cleanup()
{
    for (uint32_t i = 0; i < 4; ++i)
        setExcluded(0, i, false);
    setGroup(5, nibbles("F0"), true);
    CBE_SetClock(nullptr);
}

void TstCbeEval::operatorsOverOperands_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("count");

    // Operands: 9 group + number (3 nibbles, low first), B zone, C detector and D module + PointRef
    // (6 nibbles, low first): C1L1S1 000000, C1L1S2 000010, C1L1M3 000220, C1L1M4 000230.
    QTest::newRow("AND, one false") << QByteArray("A3 C000000 C000010 A1 F") << QByteArray("S1=3") << 0 << 1;
    QTest::newRow("AND, both true") << QByteArray("A3 C000000 C000010 A1 F") << QByteArray("S1=3 S2=3") << 1 << 2;
    QTest::newRow("OR, one true among false") << QByteArray("A2 C000000 C000010 9500 A1 F") << QByteArray("G5=4") << 1
                                              << 1;
    QTest::newRow("OR, all false") << QByteArray("A2 C000000 9500 A1 F") << QByteArray("S1=2 G5=8") << 0 << 0;
    QTest::newRow("( of one operand") << QByteArray("A0 D000220 A1 F") << QByteArray("M3=3") << 1 << 1;
    QTest::newRow("NOT of a false detector") << QByteArray("A4 C000000 A1 F") << QByteArray("") << 1 << 0;
    QTest::newRow("NOT of a true detector") << QByteArray("A4 C000000 A1 F") << QByteArray("S1=3") << 0 << 1;
    QTest::newRow("nested: AND(OR(S1 S2) NOT(M3))") << QByteArray("A3 A2 C000000 C000010 A1 A4 D000220 A1 A1 F")
                                                    << QByteArray("S2=3") << 1 << 1;
    QTest::newRow("XGRP, double consent, one activation") << QByteArray("A5 9500 A1 F") << QByteArray("G5=4") << 0 << 0;
    QTest::newRow("XGRP, double consent, two activations") << QByteArray("A5 9500 A1 F") << QByteArray("G5=6") << 1
                                                           << 1;
    QTest::newRow("XGRP, no double consent, b1 only") << QByteArray("A5 9500 A1 F") << QByteArray("G5=6 DC5=0") << 0
                                                      << 0;
    QTest::newRow("XGRP, no double consent, heat and smoke") << QByteArray("A5 9500 A1 F")
                                                             << QByteArray("G5=5 DC5=0") << 1 << 1;
    QTest::newRow("XGRP, a detector in alarm") << QByteArray("A5 C000000 A1 F") << QByteArray("S1=3") << 1 << 1;
    QTest::newRow("plain detector in pre-alarm") << QByteArray("A0 C000000 A1 F") << QByteArray("S1=2") << 0 << 0;
    QTest::newRow("PRE, detector in pre-alarm") << QByteArray("A9 C000000 A1 F") << QByteArray("S1=2") << 1 << 1;
    QTest::newRow("PRE, detector in alarm") << QByteArray("A9 C000000 A1 F") << QByteArray("S1=3") << 0 << 0;
    QTest::newRow("PRE, module on") << QByteArray("A9 D000220 A1 F") << QByteArray("M3=3") << 1 << 1;
    QTest::newRow("FLT, detector in fault") << QByteArray("AA C000010 A1 F") << QByteArray("S2=1") << 1 << 1;
    QTest::newRow("FLT, module in fault") << QByteArray("AA D000230 A1 F") << QByteArray("M4=1") << 1 << 1;
    QTest::newRow("DIS, excluded detector") << QByteArray("AB C000000 A1 F") << QByteArray("X:S1") << 1 << 1;
    QTest::newRow("DIS, detector not excluded, in alarm") << QByteArray("AB C000000 A1 F") << QByteArray("S1=3") << 0
                                                          << 0;
    QTest::newRow("TAC, detector in alarm") << QByteArray("AC C000000 A1 F") << QByteArray("S1=3") << 1 << 1;
    QTest::newRow("group active") << QByteArray("A0 9500 A1 F") << QByteArray("G5=4") << 1 << 1;
    QTest::newRow("PRE, group bit 3") << QByteArray("A9 9500 A1 F") << QByteArray("G5=8") << 1 << 1;
    QTest::newRow("FLT, group bit 4") << QByteArray("AA 9500 A1 F") << QByteArray("G5=16") << 1 << 1;
    QTest::newRow("DIS, group bit 5") << QByteArray("AB 9500 A1 F") << QByteArray("G5=32") << 1 << 1;
    QTest::newRow("DIS, active group") << QByteArray("AB 9500 A1 F") << QByteArray("G5=4") << 0 << 0;
    // After a nested operator the mode is plain: S2 in pre-alarm no longer counts.
    QTest::newRow("PRE after a nested operator") << QByteArray("A9 A2 C000000 A1 C000010 A1 F") << QByteArray("S2=2")
                                                 << 0 << 0;
    QTest::newRow("PRE after a nested operator, alarm") << QByteArray("A9 A2 C000000 A1 C000010 A1 F")
                                                        << QByteArray("S2=3") << 1 << 1;
    QTest::newRow("zone operand is false") << QByteArray("A2 B300 A1 F") << QByteArray("") << 0 << 0;
    QTest::newRow("group 0 reads no group") << QByteArray("A2 9000 A1 F") << QByteArray("G1=4") << 0 << 0;
}

void TstCbeEval::operatorsOverOperands()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, setup);
    QFETCH(int, result);
    QFETCH(int, count);
    applySetup(setup);
    CBE_SelectImage(1);
    uint16_t counter[2] = {0, 0};
    const Outcome o = evaluate(nibbles(record.constData()), counter);
    QCOMPARE(o.error, 0);
    QCOMPARE(o.result, result);
    QCOMPARE(o.count, count);
}

void TstCbeEval::errorsReadAsFalse_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("error");
    QTest::newRow("a second DEL") << QByteArray("A6 0005 FFFF A0 A6 0005 FFFF A0 C000000 A1 A1 A1 A1 F") << 9;
    QTest::newRow("TONE inside DEL") << QByteArray("A6 0005 FFFF A0 AE 12 3 100 100 A0 C000000 A1 A1 A1 A1 F") << 9;
    QTest::newRow("DEL without (") << QByteArray("A6 0005 FFFF C000000 A1 F") << 2;
    QTest::newRow("unknown operator") << QByteArray("AD C000000 A1 F") << 10;
    QTest::newRow(") where an operator belongs") << QByteArray("A1 F") << 10;
    QTest::newRow("operand nibble 8") << QByteArray("A0 8000 A1 F") << 8;
    QTest::newRow("end nibble as operand") << QByteArray("A0 F") << 8;
    QTest::newRow("no ) within the record") << QByteArray("A0 C000000 C000000 C000000 C000000 C000000 C000000 "
                                                          "C000000 C000000 C00000")
                                            << 4;
    QTest::newRow("TIM with day part 3") << QByteArray("A7 3 FFFF FFFF A1 F") << 11;
    QTest::newRow("TIM with half a window") << QByteArray("A7 E00 22 FF FF FF A1 F") << 11;
    QTest::newRow("TIM with a value after 0xFF") << QByteArray("A7 E00 FF 00 06 00 A1 F") << 11;
}

// An error stops the evaluation: the operator gives 0, the context holds the code, and the record
// as a whole reads as false.
void TstCbeEval::errorsReadAsFalse()
{
    QFETCH(QByteArray, record);
    QFETCH(int, error);
    applySetup("S1=3");
    CBE_SelectImage(1);
    uint16_t counter[2] = {0, 0};
    const QByteArray bytes = nibbles(record.constData());
    testutil::StdoutCapture out;
    const Outcome o = evaluate(bytes, counter);
    QCOMPARE(o.error, error);
    QCOMPARE(o.result, 0);
    QCOMPARE(L_CBEReverseAnalisys(reinterpret_cast<const uint8_t *>(bytes.constData()), counter, 3, false,
                                  CBE_CPUFlags()),
             0);
}

void TstCbeEval::emptyRecordIsFalseAndKeepsItsCounter()
{
    applySetup("S1=3");
    CBE_SelectImage(1);
    uint16_t counter[2] = {0x7001, 0x0004};
    QCOMPARE(L_CBEReverseAnalisys(reinterpret_cast<const uint8_t *>(nibbles("F0").constData()), counter, 3, false,
                                  CBE_CPUFlags()),
             0);
    QCOMPARE(int(counter[0]), 0x7001);
    QCOMPARE(int(counter[1]), 0x0004);
}

// The count of true operands lands in bits 12-15 of the owner's word 0; the activation count in
// bits 0-11 stays.
void TstCbeEval::trueOperandCountIsStored()
{
    applySetup("S1=3 S2=3 G5=4");
    CBE_SelectImage(1);
    uint16_t counter[2] = {0x0123, 0};
    const QByteArray r = nibbles("A2 C000000 C000010 9500 D000220 A1 F");
    QCOMPARE(L_CBEReverseAnalisys(reinterpret_cast<const uint8_t *>(r.constData()), counter, 3, false, CBE_CPUFlags()),
             1);
    QCOMPARE(int(counter[0]), 0x3123);
}

void TstCbeEval::compiledRecordsAreTheHandWrittenOnes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("OR") << QByteArray("OR(G5 C1L1S1)") << QByteArray("A2 9500 C000000 A1 F");
    QTest::newRow("AND NOT") << QByteArray("AND(C1L1S2 NOT(C1L1M3))") << QByteArray("A3 C000010 A4 D000220 A1 A1 F");
    QTest::newRow("XGRP") << QByteArray("XGRP(G5)") << QByteArray("A5 9500 A1 F");
    QTest::newRow("DEL") << QByteArray("DEL(00.05 (C1L1S1))") << QByteArray("A6 0005 FFFF A0 C000000 A1 A1 F");
    QTest::newRow("SDEL") << QByteArray("SDEL(00.10 00.20 (C1L1S1))")
                          << QByteArray("A8 0010 0020 A0 C000000 A1 A1 F");
    QTest::newRow("TIM weekdays") << QByteArray("TIM(SU MO 22.00 06.00)") << QByteArray("A7 E60 2200 0600 A1 F");
    QTest::newRow("TIM date") << QByteArray("TIM(--23 08.00 09.30)") << QByteArray("A7 8FF FF23 0800 0930 A1 F");
    QTest::newRow("TONE") << QByteArray("TONE(12 3 Z1:Z10 (C1L1S1))")
                          << QByteArray("AE 123 100 A00 A0 C000000 A1 A1 F");
    QTest::newRow("PRE FLT DIS") << QByteArray("OR(PRE(C1L1S1) FLT(C1L1M4) DIS(G5))")
                                 << QByteArray("A2 A9 C000000 A1 AA D000230 A1 AB 9500 A1 A1 F");
}

// What the compiler writes is what the evaluator reads: the same nibbles as the records written by
// hand above.
void TstCbeEval::compiledRecordsAreTheHandWrittenOnes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, record);
    const QByteArray compiled = compileGroup(text.constData(), 20, false);
    QCOMPARE(compiled.toHex(' '), nibbles(record.constData()).toHex(' '));
}

// DEL 5 s (25 ticks), no duration: false for the first 25 ticks of a true condition, then true as
// long as it stays true, false at once when it goes.
void TstCbeEval::delayTurnsTrueAfterItsTicks()
{
    const QByteArray r = nibbles("A6 0005 FFFF A0 C000000 A1 A1 F");
    const auto *rec = reinterpret_cast<const uint8_t *>(r.constData());
    applySetup("S1=3");
    CBE_SelectImage(1);
    uint16_t counter[2] = {0, 0};
    const uint32_t start = m_clock.ms();
    QString trace;
    for (uint32_t t = 0; t <= 30; ++t) {
        m_clock.wait_until(start + t * 200);
        CBE_ClockTick();
        if (t == 28)
            applySetup("S1=0");
        if (t == 29)
            applySetup("S1=3");
        CBE_SelectImage(1);
        trace += QString::number(L_CBEReverseAnalisys(rec, counter, 2, false, CBE_LLFlags()));
    }
    QCOMPARE(trace, QStringLiteral("0000000000000000000000000" "111" "0" "00"));
}

// SDEL 10 s delay, 20 s duration: started by a moment's condition, true from 10 s to 30 s after the
// start; no new start until the condition has been false once after the expiry.
void TstCbeEval::latchedDelayRunsItsCourse()
{
    const QByteArray r = nibbles("A8 0010 0020 A0 C000000 A1 A1 F");
    const auto *rec = reinterpret_cast<const uint8_t *>(r.constData());
    CBE_SelectImage(1);
    uint16_t counter[2] = {0, 0};
    const uint32_t start = m_clock.ms();
    const auto at = [&](uint32_t tick, const char *state) {
        m_clock.wait_until(start + tick * 200);
        CBE_ClockTick();
        applySetup(state);
        CBE_SelectImage(1);
        return L_CBEReverseAnalisys(rec, counter, 2, false, CBE_LLFlags());
    };
    QCOMPARE(at(0, "S1=3"), 0);
    QCOMPARE(at(1, "S1=0"), 0);
    QCOMPARE(at(49, "S1=0"), 0);
    QCOMPARE(at(50, "S1=0"), 1);
    QCOMPARE(at(149, "S1=0"), 1);
    QCOMPARE(at(150, "S1=0"), 0);
    // Expired, the condition back: no new start yet.
    QCOMPARE(at(160, "S1=3"), 0);
    QCOMPARE(at(215, "S1=3"), 0);
    // False once, then true: a new start, true 50 ticks later.
    QCOMPARE(at(220, "S1=0"), 0);
    QCOMPARE(at(221, "S1=3"), 0);
    QCOMPARE(at(270, "S1=3"), 0);
    QCOMPARE(at(271, "S1=3"), 1);
}

void TstCbeEval::timeWindowFollowsTheSimulatedClock_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("result");
    // Sunday and Monday, 22:00 to 06:00.
    const QByteArray night("A7 E60 2200 0600 A1 F");
    QTest::newRow("Monday 23:30") << night << qint64(1709595000) << 1;
    QTest::newRow("Monday 05:59") << night << qint64(1709531940) << 1;
    QTest::newRow("Monday 06:01") << night << qint64(1709532060) << 0;
    QTest::newRow("Monday 12:00") << night << qint64(1709553600) << 0;
    QTest::newRow("Monday 21:59") << night << qint64(1709589540) << 0;
    QTest::newRow("Tuesday 23:30") << night << qint64(1709681400) << 0;
    // Any month and day, year 23, no window: not in 2024.
    QTest::newRow("another year") << QByteArray("A7 8FF FF23 FFFF FFFF A1 F") << qint64(1709595000) << 0;
    QTest::newRow("this year") << QByteArray("A7 8FF FF24 FFFF FFFF A1 F") << qint64(1709595000) << 1;
    QTest::newRow("4 March, inside the window") << QByteArray("A7 8 03 04 FF 2300 2359 A1 F") << qint64(1709595000)
                                                << 1;
    QTest::newRow("5 March") << QByteArray("A7 8 03 05 FF 2300 2359 A1 F") << qint64(1709595000) << 0;
    QTest::newRow("every day, 09:00 to 17:00, at noon") << QByteArray("A7 E00 0900 1700 A1 F") << qint64(1709553600)
                                                        << 1;
}

void TstCbeEval::timeWindowFollowsTheSimulatedClock()
{
    QFETCH(QByteArray, record);
    QFETCH(qint64, time);
    QFETCH(int, result);
    CBE_ResetSimClock(time);
    CBE_SelectImage(1);
    uint16_t counter[2] = {0, 0};
    const Outcome o = evaluate(nibbles(record.constData()), counter);
    QCOMPARE(o.error, 0);
    QCOMPARE(o.result, result);
}

// "TIM(08.00 18.00)" is stored with weekday mask 0, "TIM(-- 08.00 18.00)" with any month, day and
// year: the plant loads the first as the second, so both must hold at the same moments.
void TstCbeEval::everyDayWindowIsTheSameInBothStoredForms()
{
    const QByteArray weekdays("A7 E00 0800 1800 A1 F");
    const QByteArray anyDate("A7 8FF FFFF 0800 1800 A1 F");
    const qint64 monday = 1709510400; // 2024-03-04 00:00 UTC
    int inside = 0;
    for (int day = 0; day < 7; ++day) {
        for (const int minute : {0, 479, 480, 720, 1080, 1081, 1439}) {
            const qint64 time = monday + day * 86400 + minute * 60;
            int results[2];
            for (int form = 0; form < 2; ++form) {
                CBE_ResetSimClock(time);
                CBE_SelectImage(1);
                uint16_t counter[2] = {0, 0};
                const Outcome o = evaluate(nibbles((form ? anyDate : weekdays).constData()), counter);
                QCOMPARE(o.error, 0);
                results[form] = o.result;
            }
            QVERIFY2(results[0] == results[1], qPrintable(QString("day %1, minute %2").arg(day).arg(minute)));
            inside += results[0];
        }
    }
    QCOMPARE(inside, 7 * 3);
}

// TONE(12 3 Z1:Z10 (C1L1S1)): a report line on the CPU side, an event to the CPU on the board
// side, each once while the condition stays, again after it went and came back.
void TstCbeEval::toneIsIssuedOnceOnEachSide()
{
    const QByteArray r = nibbles("AE 123 100 A00 A0 C000000 A1 A1 F");
    const auto *rec = reinterpret_cast<const uint8_t *>(r.constData());
    uint16_t cpuCounter[2] = {0, 0};
    uint16_t llCounter[2] = {0, 0};
    QString lines;
    int events = 0;
    for (const char *state : {"S1=3", "S1=3", "S1=0", "S1=3"}) {
        applySetup(state);
        CBE_SelectImage(1);
        testutil::StdoutCapture out;
        L_CBEReverseAnalisys(rec, cpuCounter, 3, false, CBE_CPUFlags());
        lines += QString::fromLatin1(out.take());
        CBE_SelectImage(0);
        CBE_SetDevState(detector(1, 1, 1), uint8_t(QByteArray(state).mid(3).toInt()));
        L_CBEReverseAnalisys(rec, llCounter, 2, false, CBE_LLFlags());
        CBEEvent e;
        // A read ahead that never ends stops at a third event, which the count then shows.
        for (bool restart = true; events < 3 && CBE_ReadEventFromCBEOUT(&e, restart); restart = false) {
            ++events;
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.b), 8).toHex(' '),
                     QByteArray("02 00 0b 02 00 00 09 00"));
        }
        CBE_ClearEventFromCBEOUT();
    }
    QCOMPARE(lines, QStringLiteral("[00000000] TONO=11, VOLUME=2 Z0:Z9]\n"
                                   "[00000000] TONO=11, VOLUME=2 Z0:Z9]\n"));
    QCOMPARE(events, 2);
}

QTEST_GUILESS_MAIN(TstCbeEval)
#include "tst_cbeeval.moc"
