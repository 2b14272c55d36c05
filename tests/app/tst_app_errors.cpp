/*
 * Checks the application's error texts: which codes have an English text of their own, which fall
 * back to a generic text ending in the code, and how the parser's codes lead to the same texts.
 * The English translator is installed once before the tests and shared by them, since the
 * looked-up text depends on the translator in force. One test takes it out for a moment and must
 * put it back for those that follow. The tables compare whole strings, so a changed blank or
 * letter fails.
 */
#include <QtTest>

#include <QRegularExpression>

#include <climits>

#include "apperrors.h"
#include "englishtranslation.h"

class TstAppErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void errorText_data();
    void errorText();
    void everyTextCodeIsTranslated();
    void untranslatedShowsId();
    void parserBridge_data();
    void parserBridge();

private:
    // Lives as long as the test object, because installing a translator in Qt does not hand over
    // its ownership.
    testutil::EnglishTranslation english;
};

void TstAppErrors::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so they never compare against raw
    // ids.
    QVERIFY(english.install());
}

void TstAppErrors::errorText_data()
{
    // Column names and types must match the QFETCH calls in errorText(). Qt Test turns the plain
    // literals in the rows into QString.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 none") << 0 << "None";
    QTest::newRow("257") << 257 << "Errors in reading the file";
    QTest::newRow("260") << 260 << "File version unsupported";
    QTest::newRow("266") << 266 << "File not found";
    QTest::newRow("513 first CBE") << 513 << "Value too large";
    // The closing blank is part of the expected text; trimming it here would make the comparison
    // fail.
    QTest::newRow("519 trailing blank") << 519 << "Invalid month ";
    QTest::newRow("528") << 528 << "Invalid group index";
    QTest::newRow("543 as written") << 543 << "Unespected 'D' operator";
    QTest::newRow("552") << 552 << "TIM: Start Time or Stop Time without 'minutes'";
    QTest::newRow("579 last CBE") << 579 << "Operator not found";
    QTest::newRow("581") << 581 << "Invalid detector address";
    QTest::newRow("584 trailing blank") << 584 << "Associated Detector already used ";
    QTest::newRow("586 last") << 586 << "Irrelevant filter";
    // Codes without an id of their own.
    QTest::newRow("258") << 258 << "Generic Error:258";
    QTest::newRow("265") << 265 << "Generic Error:265";
    QTest::newRow("512 below files") << 512 << "Generic Error:512";
    QTest::newRow("517 gap") << 517 << "Generic Error:517";
    QTest::newRow("534 parentheses") << 534 << "Generic Error:534";
    QTest::newRow("535") << 535 << "Generic Error:535";
    QTest::newRow("580 gap") << 580 << "Generic Error:580";
    QTest::newRow("587 above") << 587 << "Generic Error:587";
    QTest::newRow("3840 save aborted") << 3840 << "Generic Error:3840";
    QTest::newRow("65535 unclassified") << 65535 << "Generic Error:65535";
    QTest::newRow("-1") << -1 << "Generic Error:-1";
    QTest::newRow("INT_MIN") << INT_MIN << "Generic Error:-2147483648";
    QTest::newRow("INT_MAX") << INT_MAX << "Generic Error:2147483647";
}

void TstAppErrors::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(getErrorText(code), text);
}

// Exactly the 72 codes with an id have a text of their own, and none of them
// shows a raw id.
void TstAppErrors::everyTextCodeIsTranslated()
{
    // Matches a text made only of capitals, digits and underscores, such as FILE_NOT_FOUND, which
    // is how an id without a translation shows up. "None" has small letters and does not match.
    const QRegularExpression rawId(QStringLiteral("^[A-Z0-9_]+$"));
    int own = 0;
    // Runs from below zero to 65536, one past the code for unclassified parser errors, so that a
    // text outside the known ranges is found too.
    for (int code = -16; code <= 0x10000; ++code) {
        const QString t = getErrorText(code);
        if (t.startsWith(QLatin1String("Generic Error:"))) {
            QCOMPARE(t, QStringLiteral("Generic Error:%1").arg(code));
            continue;
        }
        ++own;
        QVERIFY2(!rawId.match(t).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(code).arg(t)));
        // Own texts may sit at 0, in 257 to 266 or in 513 to 586. That makes 1 + 10 + 74 = 85
        // places, of which 13, such as 258 and 534, must give the generic text for the count to
        // end at 72.
        QVERIFY2(code == 0 || (code >= 257 && code <= 266) || (code >= 513 && code <= 586),
                 qPrintable(QString::number(code)));
    }
    QCOMPARE(own, 72);
}

void TstAppErrors::untranslatedShowsId()
{
    // Without a translator Qt returns the id itself. Both texts are fetched first and compared
    // only after the translator is back, because a failing QCOMPARE leaves the function at once
    // and parserBridge() would then run without English texts.
    QCoreApplication::removeTranslator(&english);
    const QString known = getErrorText(266);
    const QString unknown = getErrorText(534);
    QCoreApplication::installTranslator(&english);
    QCOMPARE(known, QStringLiteral("FILE_NOT_FOUND"));
    QCOMPARE(unknown, QStringLiteral("ERROR_UNDEF:534"));
}

void TstAppErrors::parserBridge_data()
{
    QTest::addColumn<int>("parserCode");
    QTest::addColumn<int>("appCode");
    QTest::addColumn<QString>("logText");
    QTest::addColumn<QString>("shown");
    QTest::newRow("INT_MIN") << INT_MIN << 65535 << "UNKNOWN" << "Generic Error:65535";
    QTest::newRow("-1") << -1 << 65535 << "UNKNOWN" << "Generic Error:65535";
    // Parser codes 0 and 5 share application code 534 but keep different log texts, so the mapping
    // cannot be reversed.
    QTest::newRow("0") << 0 << 534 << "bilanciamento parentesi errato" << "Generic Error:534";
    QTest::newRow("1") << 1 << 535 << "dimensione CBE troppo grande" << "Generic Error:535";
    QTest::newRow("2") << 2 << 578 << "CBE non terminata" << "Formula not terminated correctly";
    QTest::newRow("5") << 5 << 534 << "manca una parentesi aperta" << "Generic Error:534";
    QTest::newRow("6") << 6 << 537 << "DEL:  SDEL o TONE ripetuti" << "Duplicated command";
    QTest::newRow("9") << 9 << 528 << "indice gruppo fuori range" << "Invalid group index";
    QTest::newRow("14") << 14 << 543 << "'S' inaspettato" << "Unespected 'D' operator";
    QTest::newRow("25") << 25 << 549 << "TIM non e' l'unico operatore nella CBE"
                        << "TIM is not the only operator in the cbe";
    QTest::newRow("28") << 28 << 555 << "TIM: separatore data non valido" << "TIM: invalid date separator";
    QTest::newRow("32") << 32 << 559 << "TIM: data non valida" << "TIM: invalid date";
    QTest::newRow("33") << 33 << 559 << "TIM: data non valida" << "TIM: invalid date";
    QTest::newRow("35") << 35 << 561 << "es.: L1:  cioe' senza moduli o sensori" << "Invalid loop address";
    QTest::newRow("38") << 38 << 558 << "TIM: anno non valido" << "TIM: invalid year value";
    QTest::newRow("50") << 50 << 575 << "operando SYS non ammesso" << "SYS operand not allowed";
    QTest::newRow("51 last") << 51 << 576 << "DIS non e' l'unico operatore nella CBE"
                             << "DIS is not the only operator in the CBE";
    // Codes past the last mapped one get the same result as negative ones: 65535, which has no
    // text of its own.
    QTest::newRow("52 EVAC") << 52 << 65535 << "UNKNOWN" << "Generic Error:65535";
    QTest::newRow("53 EVAC") << 53 << 65535 << "UNKNOWN" << "Generic Error:65535";
    QTest::newRow("INT_MAX") << INT_MAX << 65535 << "UNKNOWN" << "Generic Error:65535";
}

void TstAppErrors::parserBridge()
{
    QFETCH(int, parserCode);
    QFETCH(int, appCode);
    QFETCH(QString, logText);
    QFETCH(QString, shown);
    QCOMPARE(cbeParseErrorToAppError(parserCode), appCode);
    QCOMPARE(cbeParseErrorText(parserCode), logText);
    // Follows the whole way to the text: parser code 9 becomes 528, and 528 gives "Invalid group
    // index".
    QCOMPARE(getErrorText(cbeParseErrorToAppError(parserCode)), shown);
}

QTEST_GUILESS_MAIN(TstAppErrors)
#include "tst_app_errors.moc"
