/*
 * Types into the TONE element of the CBE editor key by key and compares what it took with a table.
 * The element is filled from left to right: tone, volume, a zone range and a condition in
 * parentheses. A number that has grown out of range is refused while it is typed; what cannot be
 * judged yet is taken and counted as an error instead. The limits of tone and volume depend on the
 * installed brand, which is not passed as an argument, so limits() installs it before it creates
 * the element.
 */
#include <QtTest>

#include "cbeeditor/cbetone.h"
#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::FakeBrand;
using cbetest::cursorText;
using cbetest::type;

namespace {

// brand: -1 no brand access; 0 brand 0 (32 tones, 3 volume levels); 4 Apollo (14 tones, 6 levels).
std::unique_ptr<FakeBrand> installBrand(int brand)
{
    if (brand == 0)
        return std::make_unique<FakeBrand>(0, 32, 3);
    if (brand == 4)
        return std::make_unique<FakeBrand>(4, 14, 6);
    return nullptr;
}

} // namespace

class TstCbeTone : public QObject
{
    Q_OBJECT

private slots:
    void names();
    void typing_data();
    void typing();
    void limits_data();
    void limits();
    void enabledTokens_data();
    void enabledTokens();
};

void TstCbeTone::names()
{
    auto tone = createTopLevelElement(CBE_TK_TONE);
    QCOMPARE(tone->getName(), QString("TONE(...)"));
    QCOMPARE(tone->getType(), 73);
    QVERIFY(tone->topLevel());
    QCOMPARE(cursorText(*tone), QString("TONE(|)"));
    ToneIndex toneIndex;
    VolumeIndex volumeIndex;
    QCOMPARE(toneIndex.getName(), QString("ToneIndex"));
    QCOMPARE(toneIndex.getType(), 4);
    QCOMPARE(volumeIndex.getName(), QString("VolumeIndex"));
    QCOMPARE(volumeIndex.getType(), 5);
    QCOMPARE(toneIndex.getErrorCode(), AppErrorCode(524));
    QCOMPARE(volumeIndex.getErrorCode(), AppErrorCode(525));
}

// Keys typed after "TONE(" without a brand access.
void TstCbeTone::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("code");

    // The marks hold one sign per key, + for taken and - for refused. A key is a token, not a
    // character: SYS counts once, so "12 3 Z1:Z10 (SYS" has 14 marks.
    auto row = [](const char *name, const char *keys, const char *marks, const char *texts, bool complete,
                  int errors, int code) {
        QTest::newRow(name) << QString(keys) << QString(marks) << QString(texts) << complete << errors << code;
    };
    row("only a digit first", " Z(G3", "----+", "TONE(3|)", false, 0, 0);
    // The 3 may still grow to 33, but 34 is over the limit, so the 4 is refused and the 3 stays.
    row("34 is above 33", "34", "+-", "TONE(3|)", false, 0, 0);
    row("tone 33", "33 4", "++++", "TONE(33 4|)", false, 0, 0);
    // The 0 is taken because 05 is a valid tone. Alone it is an error, 524, and the space that
    // would end it is refused.
    row("tone 0", "0 ", "+-", "TONE(0|)", false, 1, 524);
    row("tone 05", "05 1", "++++", "TONE(05 1|)", false, 0, 0);
    row("volume of one digit", "12 34", "++++-", "TONE(12 3|)", false, 0, 0);
    row("volume 5", "12 5", "+++-", "TONE(12 |)", false, 0, 0);
    row("volume 0", "12 0", "+++-", "TONE(12 |)", false, 0, 0);
    row("no space after the first zone", "12 3 Z1 ", "+++++++-", "TONE(12 3 Z1|)", false, 0, 0);
    row("no condition before the zones", "12 3 (", "+++++-", "TONE(12 3 |)", false, 0, 0);
    row("complete", "12 3 Z1:Z10 (SYS", "++++++++++++++", "TONE(12 3 Z1:Z10 (SYS|))", true, 0, 0);
    row("one zone twice", "12 3 Z1:Z1 (SYS", "+++++++++++++", "TONE(12 3 Z1:Z1 (SYS|))", true, 0, 0);
    // A wrong order of the zones is an error, 526, and not a refused key: while Z1 is being typed
    // it could still become Z12.
    row("last zone below the first", "12 3 Z10:Z1 (SYS", "++++++++++++++", "TONE(12 3 Z10:Z1 (SYS|))", false, 1,
        526);
    // Each > moves the cursor past one closing parenthesis, from "(SYS|))" to the end, where the
    // space and the "(" are refused.
    row("nothing after the condition", "12 3 Z1:Z2 (SYS>> (", "+++++++++++++++--", "TONE(12 3 Z1:Z2 (SYS))|", true, 0,
        0);
    row("condition errors", "12 3 Z1:Z2 (C65", "+++++++++++++++", "TONE(12 3 Z1:Z2 (C65|))", false, 1, 513);
    row("zone 2001", "12 3 Z2001", "+++++++++-", "TONE(12 3 Z200|)", false, 0, 0);
    // # is the backspace key. On an element with nothing typed yet it removes the whole element,
    // parentheses included.
    row("backspace on the parenthesis", "#", "+", "|", false, 0, 0);
    row("backspace of the volume", "12 3#", "+++++", "TONE(12 |)", false, 0, 0);
    row("backspace of a tone digit", "12#", "+++", "TONE(1|)", false, 0, 0);
}

void TstCbeTone::typing()
{
    auto node = createTopLevelElement(CBE_TK_TONE);
    cbetest::checkTypingRow(*node);
}

// Tones and volumes at the limits: 1-33 and 1-4, lowered to the brand's siren limits.
void TstCbeTone::limits_data()
{
    QTest::addColumn<int>("brand");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("maxTone");
    QTest::addColumn<int>("maxVolume");

    auto row = [](const char *name, int brand, const char *keys, const char *marks, int maxTone, int maxVolume) {
        QTest::newRow(name) << brand << QString(keys) << QString(marks) << maxTone << maxVolume;
    };
    // The smaller of the fixed limit and the brand's limit counts: brand 0 gives 32 and 3, while
    // Apollo gives 14 from the brand but 4, not 6, from the fixed limit.
    row("no brand: tone 33, volume 4", -1, "33 4", "++++", 33, 4);
    row("no brand: volume 5", -1, "33 5", "+++-", 33, 4);
    row("brand 0: tone 32", 0, "32 3", "++++", 32, 3);
    row("brand 0: tone 33", 0, "33", "+-", 32, 3);
    row("brand 0: volume 4", 0, "32 4", "+++-", 32, 3);
    row("Apollo: tone 14", 4, "14 4", "++++", 14, 4);
    row("Apollo: tone 15", 4, "15", "+-", 14, 4);
    row("Apollo: volume 5 above the fixed 4", 4, "14 5", "+++-", 14, 4);
    row("Apollo: tone 09", 4, "09 1", "++++", 14, 4);
}

void TstCbeTone::limits()
{
    QFETCH(int, brand);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(int, maxTone);
    QFETCH(int, maxVolume);

    auto access = installBrand(brand);
    QCOMPARE(maxToneIndex(), maxTone);
    QCOMPARE(maxVolumeIndex(), maxVolume);
    auto node = createTopLevelElement(CBE_TK_TONE);
    QCOMPARE(type(*node, keys), marks);
    QCOMPARE(node->getErrorCount(), 0);
}

void TstCbeTone::enabledTokens_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("after (") << "" << "0 1 2 3 4 5 6 7 8 9";
    // Two blanks at the end: one comes from join(), the other is the text of the blank token,
    // which may follow the 3.
    QTest::newRow("on the tone 3") << "3" << "0 1 2 3  ";
    QTest::newRow("after the tone and a space") << "12 " << "1 2 3 4";
    QTest::newRow("after the volume and a space") << "12 3 " << "Z";
    QTest::newRow("on the first zone") << "12 3 Z1" << "0 1 2 3 4 5 6 7 8 9 :";
    QTest::newRow("after the colon") << "12 3 Z1:" << "Z";
    QTest::newRow("after the zones and a space") << "12 3 Z1:Z2 " << "(";
}

void TstCbeTone::enabledTokens()
{
    QFETCH(QString, keys);
    QFETCH(QString, enabled);

    auto node = createTopLevelElement(CBE_TK_TONE);
    // A refused key would leave the cursor elsewhere, and the list below would describe the wrong
    // position.
    QVERIFY(!type(*node, keys).contains('-'));
    QStringList got;
    // Tokens are asked in code order, so the expected lists must follow it too: the digits, 0 to
    // 9, stand before the colon, 21.
    for (int token = 0; token < CBE_TK_COUNT; ++token) {
        if (node->isEnabled(token))
            got << editorTokenText(token);
    }
    QCOMPARE(got.join(' '), enabled);
}

QTEST_APPLESS_MAIN(TstCbeTone)
#include "tst_cbetone.moc"
