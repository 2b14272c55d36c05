// The language list (built-in translations and the folder beside the program), the active
// row, and the switch that loads a translation and stores its code.
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>

#include "configuration.h"
#include "zdlanguagemodel.h"
#include "zdparameters.h"
#include "zdparametersreference.h"

namespace {

// Used for the numbered stores of freshStore() as well as the application's own organization name,
// so both kinds of settings go under the same organization.
const char kOrg[] = "TessivoTest";

// Keeps the order of the codes, because the listings are compared as lists: {"de", "en"} gives
// zdq7_de.qm, then zdq7_en.qm.
QStringList qmNames(const QStringList &codes)
{
    QStringList out;
    for (const QString &c : codes)
        out << QStringLiteral("zdq7_") + c + QStringLiteral(".qm");
    return out;
}

// The position of a code here is its row when the folder adds nothing: en 0, it 4, pt 7, ro 8. The
// active-row, click and switch cases use these numbers, so a code added or moved here shifts them.
// "ar" can also be loaded without a folder file, but is left out because the model does not list
// it then.
const QStringList kBuiltIn = {"en", "es", "fr", "hu", "it", "nl", "no", "pt", "ro"};

// What the menu shows for each code the listings below meet.
const QMap<QString, QString> kShownNames = {
    {"ar", "العربية"},  {"de", "Deutsch"},  {"en", "English"},    {"EN", "English"},
    {"es", "Español"},  {"fr", "Français"}, {"hu", "Magyar"},     {"it", "Italiano"},
    {"iw", "עברית"},    {"nl", "Nederlands"}, {"no", "Norsk"},    {"pt", "Português"},
    {"ro", "Română"},
};

// A folder holding the given files; a name ending in '/' is made a folder, a value names the
// built-in translation whose bytes the file gets, else the file holds some bytes of text.
struct Folder {
    // The members are initialized before this body runs, so ok already tells whether the temporary
    // folder exists. Each step then combines its result into ok, which stays false after the first
    // failure; the cases that pass files check it before they use the folder.
    explicit Folder(const QMap<QString, QString> &files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString path = dir.path() + QLatin1Char('/') + it.key();
            // The value of such an entry is ignored. "zdq7_fi.qm/" makes a folder whose name looks
            // like a translation file.
            if (it.key().endsWith(QLatin1Char('/'))) {
                ok = ok && QDir().mkpath(path);
                continue;
            }
            QFile f(path);
            ok = ok && f.open(QIODevice::WriteOnly);
            // Text is enough where only the file name counts, as in the listings, and it is what
            // makes a load fail in the cases about failed switches.
            if (it.value().isEmpty()) {
                f.write("not a translation\n");
            } else {
                // Name and content may differ on purpose: zdq7_pt.qm filled from zdq7_ro.qm
                // reports the language "ro", which shows that the folder's file was loaded and not
                // the built-in one.
                QFile src(QStringLiteral(":/translations/") + it.value());
                ok = ok && src.open(QIODevice::ReadOnly);
                f.write(src.readAll());
            }
        }
    }
    QString path() const { return dir.path(); }
    // Deletes the folder and its files when the Folder goes out of scope, so a Folder is declared
    // before the model that reads it.
    QTemporaryDir dir;
    // Has to stay below dir, since members are initialized in the order of their declaration and
    // this one reads dir.
    bool ok = dir.isValid();
};

using FileMap = QMap<QString, QString>;

} // namespace

// Lets the test tables hold a FileMap column. The alias keeps the comma of QMap<QString, QString>
// out of the macro's argument, and the macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FileMap)

class TstLanguageModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void languageCode_data();
    void languageCode();
    void nativeName_data();
    void nativeName();
    void listing_data();
    void listing();
    void noFolder();
    void activeRow_data();
    void activeRow();
    void clicked_data();
    void clicked();
    void switchLoads_data();
    void switchLoads();
    void switchMovesActiveRow();
    void failedSwitchKeepsTranslation_data();
    void failedSwitchKeepsTranslation();
    void storedLanguageWithoutTranslation_data();
    void storedLanguageWithoutTranslation();

private:
    void freshStore(const QString &language);

    // Belongs to the test object, so the settings folder lasts through all cases and is removed
    // after the last one.
    QTemporaryDir configHome;
    int storeCount = 0;
};

// Gives a case a store of its own, store1, store2 and so on, holding just the given language, so
// nothing stored by an earlier case shows through. The names are set first; otherwise the language
// would go into the previous store. Call it before building a model, whose active row depends on
// the stored code.
void TstLanguageModel::freshStore(const QString &language)
{
    ZDParameters::setSettingsNames(QLatin1String(kOrg), QStringLiteral("store%1").arg(++storeCount));
    ZDParametersReference().setActualLanguage(language);
}

void TstLanguageModel::initTestCase()
{
    QVERIFY(configHome.isValid());
    // QSignalSpy needs this type registered to record the roles argument of dataChanged, which
    // switchMovesActiveRow() reads back.
    qRegisterMetaType<QVector<int>>();
    // QSettings takes the user's settings folder from this variable on Unix, so it is set before
    // the first store is opened.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication::setOrganizationName(QLatin1String(kOrg));
    QCoreApplication::setApplicationName(QStringLiteral("VTJ1-02"));
    Configuration::instance()->loadDefaultConfig();
    // Every file name in the tables starts with this prefix. If the default configuration gave
    // another, the cases would fail for a reason that has nothing to do with what they test.
    QCOMPARE(Configuration::instance()->translationFileName(), QStringLiteral("zdq7"));
    freshStore(QStringLiteral("en"));
    // Proves that the redirection worked, so that the cases do not write into the settings of the
    // user who runs them. When this fails, Qt Test skips the remaining test functions.
    QVERIFY(ZDParameters::openSettings()->fileName().startsWith(configHome.path() + QLatin1Char('/')));
}

// The code is the text between the last underscore and the last dot, its case kept. Without a dot
// it runs to the end of the name; without an underscore it begins at the start.
void TstLanguageModel::languageCode_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "zdq7_en.qm" << "en";
    QTest::newRow("upper case") << "zdq7_EN.qm" << "EN";
    QTest::newRow("last underscore") << "zdq7_pt_BR.qm" << "BR";
    QTest::newRow("last dot") << "zdq7_de.qm.bak" << "de.qm";
    QTest::newRow("no extension") << "zdq7_it" << "it";
    QTest::newRow("no underscore") << "english.qm" << "english";
}

void TstLanguageModel::languageCode()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QCOMPARE(ZDLanguageModel::languageCode(file), code);
}

void TstLanguageModel::nativeName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    for (auto it = kShownNames.cbegin(); it != kShownNames.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    // "IT" is not in the table above, so this row shows that the lookup ignores case.
    QTest::newRow("upper-case IT") << "IT" << "Italiano";
    QTest::newRow("unknown code shown as it is") << "xq" << "xq";
    QTest::newRow("empty") << "" << "";
}

void TstLanguageModel::nativeName()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(ZDLanguageModel::nativeName(code), name);
}

void TstLanguageModel::listing_data()
{
    QTest::addColumn<FileMap>("folder");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("empty folder") << FileMap() << qmNames(kBuiltIn);
    // "de" sorts before "en", so the list grows from nine rows to ten and every built-in language
    // moves down by one.
    QTest::newRow("de added in order") << FileMap{{"zdq7_de.qm", ""}}
                                       << qmNames({"de", "en", "es", "fr", "hu", "it", "nl", "no", "pt", "ro"});
    // Names that differ only in case count as one language, and the folder's spelling wins: still
    // nine rows, with "EN" in the first.
    QTest::newRow("EN replaces en") << FileMap{{"zdq7_EN.qm", ""}}
                                    << qmNames({"EN", "es", "fr", "hu", "it", "nl", "no", "pt", "ro"});
    QTest::newRow("built-in name listed once") << FileMap{{"zdq7_it.qm", ""}} << qmNames(kBuiltIn);
    // Eleven rows, the one listing long enough to reach the two-digit row number checked at the
    // end of listing().
    QTest::newRow("ar and iw only from the folder")
        << FileMap{{"zdq7_ar.qm", ""}, {"zdq7_iw.qm", ""}}
        << qmNames({"ar", "en", "es", "fr", "hu", "it", "iw", "nl", "no", "pt", "ro"});
    // To be listed, an entry needs the exact prefix, an underscore, a code of two characters and
    // the ending .qm, and it must be a file: the last entry has a fitting name but is a folder.
    QTest::newRow("odd names ignored") << FileMap{{"zdq7_eng.qm", ""},
                                                  {"zdq7_e.qm", ""},
                                                  {"zdq7_de.txt", ""},
                                                  {"zdq7_de.qm.bak", ""},
                                                  {"zdq7-de.qm", ""},
                                                  {"other_de.qm", ""},
                                                  {"zdq7_fi.qm/", ""}}
                                       << qmNames(kBuiltIn);
}

void TstLanguageModel::listing()
{
    QFETCH(FileMap, folder);
    QFETCH(QStringList, files);

    // No file has the code "xx", so the model has no active row and the active role is false
    // throughout.
    freshStore(QStringLiteral("xx"));
    Folder dir(folder);
    QVERIFY(dir.ok);
    ZDLanguageModel model(dir.path());
    // Checks the model's consistency now and at each change it signals, and reports a violation as
    // a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.files(), files);
    QCOMPARE(model.rowCount(), files.size());
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.current(), -1);
    for (int row = 0; row < files.size(); ++row) {
        // The prefix "zdq7_" is five characters long: "zdq7_de.qm" gives "de".
        const QString code = files.at(row).mid(5, 2);
        for (int column = 0; column < 4; ++column) {
            const QModelIndex idx = model.index(row, column);
            QVERIFY2(kShownNames.contains(code), qPrintable(code));
            QCOMPARE(model.data(idx, 258), QVariant(kShownNames.value(code)));
            QCOMPARE(model.data(idx, 256), QVariant(QStringLiteral("../Resources/") + code + QStringLiteral(".png")));
            QCOMPARE(model.data(idx, 257), QVariant(false));
            // 163 is 128 + 32 + 2 + 1 in Qt::ItemFlag: never has children, enabled, editable and
            // selectable.
            QCOMPARE(int(model.flags(idx)), 163);
        }
    }
    // This role holds the row number counted from 0, right-aligned in two places after "# ", and
    // not the language code. Row 8 exists in every listing, as none has fewer than nine rows.
    QCOMPARE(model.data(model.index(0, 0), 259), QVariant(QStringLiteral("#  0")));
    QCOMPARE(model.data(model.index(8, 0), 259), QVariant(QStringLiteral("#  8")));
    if (files.size() > 10)
        QCOMPARE(model.data(model.index(10, 0), 259), QVariant(QStringLiteral("# 10")));
}

void TstLanguageModel::noFolder()
{
    freshStore(QStringLiteral("en"));
    QTemporaryDir base;
    // The base folder exists but the subfolder was never created, so the model has to manage with
    // the built-in list alone.
    ZDLanguageModel model(base.path() + QStringLiteral("/translations"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.files(), qmNames(kBuiltIn));
    QCOMPARE(model.current(), 0);

    // Beside the test program there is no "translations" folder either.
    QVERIFY(!QFileInfo::exists(ZDLanguageModel::defaultTranslationsFolder()));
    // Built without a path, the model looks beside the executable. The check before it matters
    // because files found there would change the expected list.
    ZDLanguageModel beside;
    QCOMPARE(beside.folder(), QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    QCOMPARE(beside.files(), qmNames(kBuiltIn));

    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(256), QByteArray("lgIconName"));
    QCOMPARE(roles.value(257), QByteArray("lgActive"));
    QCOMPARE(roles.value(258), QByteArray("lgDescription"));
    QCOMPARE(roles.value(259), QByteArray("lgCode"));
    // The data is offered under the model's own roles only; the display role gives an invalid
    // QVariant.
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole), QVariant());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model.property("emptyString"), QVariant(QString()));
}

void TstLanguageModel::activeRow_data()
{
    QTest::addColumn<FileMap>("folder");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("active");

    QTest::newRow("it") << FileMap() << "it" << 4;
    QTest::newRow("ro, last") << FileMap() << "ro" << 8;
    QTest::newRow("no match") << FileMap() << "de" << -1;
    QTest::newRow("empty") << FileMap() << "" << -1;
    // The same code rule as in the listing moves the rows: "de" comes first and takes row 0 from
    // "en".
    QTest::newRow("de from the folder") << FileMap{{"zdq7_de.qm", ""}} << "de" << 0;
    QTest::newRow("EN from the folder") << FileMap{{"zdq7_EN.qm", ""}} << "EN" << 0;
}

void TstLanguageModel::activeRow()
{
    QFETCH(FileMap, folder);
    QFETCH(QString, stored);
    QFETCH(int, active);

    freshStore(stored);
    Folder dir(folder);
    QVERIFY(dir.ok);
    ZDLanguageModel model(dir.path());
    QCOMPARE(model.current(), active);
    // Going through all rows also proves that no second row is marked, and that none is when the
    // expected row is -1.
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row, 0), 257).toBool(), row == active);
}

void TstLanguageModel::clicked_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selected"); // null: nothing emitted

    QTest::newRow("another language") << 7 << QStringLiteral("zdq7_pt.qm");
    QTest::newRow("first") << 0 << QStringLiteral("zdq7_en.qm");
    QTest::newRow("the active one") << 4 << QString();
    QTest::newRow("-1") << -1 << QString();
    // Nine rows are numbered 0 to 8, so 9 is the first invalid one.
    QTest::newRow("past the end") << 9 << QString();
}

void TstLanguageModel::clicked()
{
    QFETCH(int, row);
    QFETCH(QString, selected);

    freshStore(QStringLiteral("it"));
    // With parentheses, Folder dir(FileMap()) would declare a function; the braces make it an
    // object.
    Folder dir{FileMap()};
    ZDLanguageModel model(dir.path());
    QSignalSpy spy(&model, &ZDLanguageModel::selectLanguage);
    // Calling by name works only while the method is known to the meta-object system, so this
    // fails if clicked() stops being a slot or invokable.
    QVERIFY(QMetaObject::invokeMethod(&model, "clicked", Q_ARG(int, row)));
    if (selected.isNull()) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), selected);
    }
    // A click only asks for a language through the signal. The store changes when the receiver
    // calls switchTranslation().
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("it"));
}

void TstLanguageModel::switchLoads_data()
{
    QTest::addColumn<FileMap>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("loaded"); // language recorded in the file that was loaded
    QTest::addColumn<QString>("stored");

    QTest::newRow("built-in") << FileMap() << "zdq7_pt.qm" << "pt" << "pt";
    QTest::newRow("built-in ar") << FileMap() << "zdq7_ar.qm" << "ar" << "ar";
    // The stored code comes from the file name, "pt", even though the loaded content reports "ro".
    QTest::newRow("folder before built-in") << FileMap{{"zdq7_pt.qm", "zdq7_ro.qm"}} << "zdq7_pt.qm" << "ro"
                                            << "pt";
    QTest::newRow("folder only") << FileMap{{"zdq7_de.qm", "zdq7_it.qm"}} << "zdq7_de.qm" << "it" << "de";
}

void TstLanguageModel::switchLoads()
{
    QFETCH(FileMap, folder);
    QFETCH(QString, file);
    QFETCH(QString, loaded);
    QFETCH(QString, stored);

    freshStore(QStringLiteral("en"));
    Folder dir(folder);
    QVERIFY(dir.ok);
    QTranslator *translator = nullptr;
    QVERIFY(ZDLanguageModel::switchTranslation(translator, QStringLiteral("zdq7_en.qm"), this, dir.path()));
    // A QPointer turns null when its object is deleted, so the check after the second switch sees
    // that the first translator is gone at once, without waiting for the event loop.
    QPointer<QTranslator> first(translator);
    QCOMPARE(translator->language(), QStringLiteral("en"));

    QVERIFY(ZDLanguageModel::switchTranslation(translator, file, this, dir.path()));
    QVERIFY(!first); // replaced and deleted
    QCOMPARE(translator->language(), loaded);
    QCOMPARE(ZDParametersReference::GetActualLanguage(), stored);
    // removeTranslator() returns true only for a translator that was installed, so this line is a
    // check as well as cleanup.
    QVERIFY(QCoreApplication::removeTranslator(translator)); // it was installed
    delete translator;
}

// The whole switch as the application wires it: click, load, store, move the mark.
void TstLanguageModel::switchMovesActiveRow()
{
    freshStore(QStringLiteral("en"));
    Folder dir{FileMap()};
    ZDLanguageModel model(dir.path());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.current(), 0);

    QTranslator *translator = nullptr;
    // The model is told only after a successful switch, when the new code is already stored; told
    // earlier, it would find the old language. The lambda refers to local variables, which is fine
    // because the connection ends with the model at the end of this function.
    connect(&model, &ZDLanguageModel::selectLanguage, this, [&](const QString &file) {
        if (ZDLanguageModel::switchTranslation(translator, file, this, dir.path()))
            model.onApplicationLanguageChanged();
    });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy modelChanged(&model, &ZDLanguageModel::modelChanged);

    model.clicked(7);
    QVERIFY(translator);
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("pt"));
    QCOMPARE(model.current(), 7);
    QVERIFY(model.data(model.index(7, 0), 257).toBool());
    QVERIFY(!model.data(model.index(0, 0), 257).toBool());
    QCOMPARE(modelChanged.count(), 1);
    // One signal for the row that loses the mark and one for the row that gains it, each covering
    // a single row over all four columns.
    QCOMPARE(changed.count(), 2);
    QSet<int> rows;
    for (const QList<QVariant> &args : qAsConst(changed)) {
        const QModelIndex from = args.at(0).toModelIndex();
        const QModelIndex to = args.at(1).toModelIndex();
        QCOMPARE(from.row(), to.row());
        QCOMPARE(from.column(), 0);
        QCOMPARE(to.column(), 3);
        QVERIFY(args.at(2).value<QVector<int>>().isEmpty()); // all roles
        rows << from.row();
    }
    // Compared as a set, so the order of the two signals does not matter.
    QCOMPARE(rows, (QSet<int>{0, 7}));

    // The active language again: nothing happens.
    changed.clear();
    model.clicked(7);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(modelChanged.count(), 1);

    QVERIFY(QCoreApplication::removeTranslator(translator));
    delete translator;
}

void TstLanguageModel::failedSwitchKeepsTranslation_data()
{
    QTest::addColumn<FileMap>("folder");
    QTest::addColumn<QString>("file");

    QTest::newRow("broken file in the folder") << FileMap{{"zdq7_de.qm", ""}} << "zdq7_de.qm";
    // A built-in zdq7_it.qm exists, yet it is not tried once the folder holds a file of that name.
    QTest::newRow("broken file hides the built-in") << FileMap{{"zdq7_it.qm", ""}} << "zdq7_it.qm";
    QTest::newRow("no such file") << FileMap() << "zdq7_zz.qm";
}

void TstLanguageModel::failedSwitchKeepsTranslation()
{
    QFETCH(FileMap, folder);
    QFETCH(QString, file);

    freshStore(QStringLiteral("en"));
    Folder dir(folder);
    QVERIFY(dir.ok);
    QTranslator *translator = nullptr;
    QVERIFY(ZDLanguageModel::switchTranslation(translator, QStringLiteral("zdq7_en.qm"), this, dir.path()));
    QTranslator *const before = translator;

    // Has to come before the call. It also demands the message: the test fails if the warning does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be loaded")));
    QVERIFY(!ZDLanguageModel::switchTranslation(translator, file, this, dir.path()));
    QCOMPARE(translator, before);
    // qtTrId() returns the id itself when no translation has it, so getting the English text
    // proves that the earlier translator is still in use.
    QCOMPARE(qtTrId("FILE_NOT_FOUND"), QStringLiteral("File not found"));
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("en"));
    QVERIFY(QCoreApplication::removeTranslator(translator)); // still installed
    delete translator;
}

// A stored language whose translation does not load gives English and an error line; the code
// of English is stored. The C locale is English, with no error line.
void TstLanguageModel::storedLanguageWithoutTranslation_data()
{
    QTest::addColumn<FileMap>("folder");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("fallback");

    QTest::newRow("built-in language") << FileMap() << "it" << "it" << false;
    // The file is named for "de" but holds the Italian content, so the check below goes by the
    // path of the loaded file and not by its recorded language.
    QTest::newRow("language of the folder") << FileMap{{"zdq7_de.qm", "zdq7_it.qm"}} << "de" << "de" << false;
    QTest::newRow("C locale at first start") << FileMap() << "C" << "en" << false;
    QTest::newRow("unknown code") << FileMap() << "xx" << "en" << true;
    QTest::newRow("broken file in the folder") << FileMap{{"zdq7_de.qm", ""}} << "de" << "en" << true;
}

void TstLanguageModel::storedLanguageWithoutTranslation()
{
    QFETCH(FileMap, folder);
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    QFETCH(bool, fallback);

    freshStore(stored);
    Folder dir(folder);
    QVERIFY(dir.ok);
    const QString file = QStringLiteral("zdq7_") + stored + QStringLiteral(".qm");
    if (fallback) {
        // Both messages are expected only on fallback. For "xx" the warning ends with "zdq7_xx.qm
        // could not be loaded", and the error line names the same file and the code "xx".
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(file + QStringLiteral(" could not be loaded$")));
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("No translation %1 for the language \"%2\": "
                                                                      "zdq7_en.qm is used instead")
                                                           .arg(file, stored)));
    }
    QTranslator *translator = nullptr;
    QVERIFY(ZDLanguageModel::loadStoredLanguage(translator, this, dir.path()));
    QVERIFY(translator);
    // After a fallback the store no longer holds the failed code: "xx" has become "en".
    QCOMPARE(ZDParametersReference::GetActualLanguage(), loaded);
    const QString loadedFile = QStringLiteral("zdq7_") + loaded + QStringLiteral(".qm");
    QVERIFY2(translator->filePath().endsWith(QLatin1Char('/') + loadedFile), qPrintable(translator->filePath()));
    QVERIFY(QCoreApplication::removeTranslator(translator));
    delete translator;
}

// A QCoreApplication is enough, since the cases install translators and use the model without
// opening a window.
QTEST_GUILESS_MAIN(TstLanguageModel)
#include "tst_languagemodel.moc"
