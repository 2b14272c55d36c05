/*
 * Lists the program's translation files as table rows and switches the installed translators. A
 * row number is an index into the sorted file list, which joins the files of the folder with the
 * built-in names. The stored language, kept by ZDParametersReference, is what the rows, the
 * start-up load and the active mark refer to. A click only emits a signal with a file name; the
 * switch itself loads the file, replaces the old translator and stores the new code. The active
 * mark moves only when onApplicationLanguageChanged runs, so that has to come after the switch.
 */
#include "zdlanguagemodel.h"
#include "zdlog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

#include "configuration.h"
#include "zdparametersreference.h"

namespace {

// Last resort of loadStoredLanguage. The prefix is fixed here, while the other file names take
// theirs from the configuration.
const char kEnglish[] = "zdq7_en.qm";

// Compiled into the program's resources and offered even without the folder.
const char *const kBuiltInLanguages[] = {"en", "es", "fr", "it", "nl", "pt", "ro", "hu", "no"};

// The name each language of the program calls itself by.
struct NativeName {
    const char *code;
    // UTF-8 bytes, decoded with fromUtf8 in nativeName; saving this source in another encoding
    // would garble the menu.
    const char *name;
};
const NativeName kNativeNames[] = {
    {"ar", "العربية"}, {"en", "English"},    {"es", "Español"}, {"fr", "Français"},
    {"hu", "Magyar"},  {"it", "Italiano"},   {"iw", "עברית"},   {"nl", "Nederlands"},
    {"no", "Norsk"},   {"pt", "Português"}, {"ro", "Română"},
};

QString storedLanguage()
{
    return ZDParametersReference::GetActualLanguage();
}

// Qt's own texts (the standard buttons of the message boxes, the file dialog) come from the
// catalogues in Qt's translations folder. The languages whose catalogue has another name, first
// choice first: Hebrew under its current code, Norwegian in Nynorsk (no Bokmål catalogue is
// shipped), Portuguese of Portugal completed by that of Brazil.
QStringList qtCatalogues(const QString &code)
{
    if (code == QLatin1String("iw"))
        return {QStringLiteral("he")};
    if (code == QLatin1String("no"))
        return {QStringLiteral("nb"), QStringLiteral("nn")};
    if (code == QLatin1String("pt"))
        return {QStringLiteral("pt_PT"), QStringLiteral("pt_BR")};
    return {code};
}

// Object name that tells Qt's catalogues from the program's own translator, which has the same
// owner. Without it switchQtTranslation would find and delete that one too.
const char kQtTranslation[] = "qtTranslation";

// Replaces the installed Qt catalogues (children of owner) by those of the language; none for
// English, whose texts are Qt's own. The first choice is installed last, so it is asked first.
void switchQtTranslation(const QString &code, QObject *owner)
{
    const auto previous = owner->findChildren<QTranslator *>(QLatin1String(kQtTranslation), Qt::FindDirectChildrenOnly);
    for (QTranslator *t : previous) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // Tested after the removal, so that switching to English still takes out the catalogues of the
    // previous language.
    if (code == QLatin1String("en"))
        return;
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QStringList names = qtCatalogues(code);
    bool any = false;
    // Qt asks the translator installed last first. For "pt" the reverse walk installs qt_pt_BR and
    // then qt_pt_PT, so the Brazilian texts only fill what the Portuguese ones lack.
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        auto *t = new QTranslator(owner);
        // A catalogue that does not load is skipped, and the other choices are still tried; only
        // when none loads is the line below logged.
        if (!t->load(QStringLiteral("qt_") + *it, folder)) {
            delete t;
            continue;
        }
        t->setObjectName(QLatin1String(kQtTranslation));
        QCoreApplication::installTranslator(t);
        any = true;
    }
    if (!any)
        qInfo().noquote() << QStringLiteral("No Qt translation for \"%1\" in %2: Qt's own texts stay in English")
                                 .arg(code, folder);
}

} // namespace

ZDLanguageModel::ZDLanguageModel(QObject *parent) : ZDLanguageModel(defaultTranslationsFolder(), parent) {}

ZDLanguageModel::ZDLanguageModel(const QString &translationsFolder, QObject *parent)
    : TableModel({QStringLiteral("icon"), QStringLiteral("active"), QStringLiteral("description"), QStringLiteral("code")},
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent),
      m_folder(translationsFolder)
{
    buildList();
}

QString ZDLanguageModel::defaultTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString ZDLanguageModel::languageCode(const QString &fileName)
{
    // "zdq7_en.qm" is cut to "zdq7_en", and the text after the '_' at position 4 is "en". Without
    // a '_' lastIndexOf gives -1, so mid starts at 0 and the whole stem is returned.
    const QString stem = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
    return stem.mid(stem.lastIndexOf(QLatin1Char('_')) + 1);
}

QString ZDLanguageModel::nativeName(const QString &code)
{
    for (const NativeName &n : kNativeNames)
        if (code.compare(QLatin1String(n.code), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(n.name);
    // Another language added in the folder: its own name as the locale data gives it.
    const QLocale locale(code);
    // QLocale falls back to the C locale for a code it does not know; its name must not be shown
    // as a language, so the code itself is returned then.
    QString name = locale.language() == QLocale::C ? QString() : locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    // Locale data writes many language names in lower case; the menu shows them capitalised like
    // the table's. The check above guarantees a first character.
    name[0] = name.at(0).toUpper();
    return name;
}

bool ZDLanguageModel::isRightToLeft(const QString &code)
{
    // Answered before the locale lookup, so the result does not depend on the locale data knowing
    // the old code.
    if (code.compare(QLatin1String("iw"), Qt::CaseInsensitive) == 0)
        return true;
    const QLocale locale(code);
    return locale.language() != QLocale::C && locale.textDirection() == Qt::RightToLeft;
}

QString ZDLanguageModel::translationPath(const QString &fileName, const QString &folder)
{
    const QString local = folder + QLatin1Char('/') + fileName;
    // A file in the folder wins over the built-in one of the same name, so a translation can be
    // replaced without rebuilding. The built-in path is returned unchecked; a missing resource
    // shows up when it is loaded.
    if (QFile::exists(local))
        return local;
    const QString builtIn = QStringLiteral(":/translations/") + fileName;
    qDebug().noquote() << "translatorUrl = " + builtIn;
    return builtIn;
}

bool ZDLanguageModel::switchTranslation(QTranslator *&translator, const QString &fileName, QObject *owner,
                                        const QString &folder)
{
    const QString path = translationPath(fileName, folder);
    auto *next = new QTranslator(owner);
    // The new file is loaded before the old translator is touched; that order lets a failure
    // return with the current language intact.
    if (!next->load(path)) {
        delete next;
        qWarning().noquote() << "Translation " + path + " could not be loaded"
                + (translator ? QStringLiteral("; the current language stays") : QString());
        return false;
    }
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The caller's pointer is updated through the reference, since the object it pointed to has
    // just been deleted.
    translator = next;
    QCoreApplication::installTranslator(translator);
    switchQtTranslation(languageCode(fileName), owner);
    // Stored last and only on success. This also holds for the fallback: when loadStoredLanguage
    // ends up with English, "en" replaces the stored code that could not be loaded.
    ZDParametersReference().setActualLanguage(languageCode(fileName));
    return true;
}

bool ZDLanguageModel::loadStoredLanguage(QTranslator *&translator, QObject *owner, const QString &folder)
{
    const QString code = storedLanguage();
    qInfo().noquote() << QStringLiteral("Language from param: ") + code;
    // With a translationFileName of "ZDQ7" and the code "fr" this gives "zdq7_fr.qm".
    const QString fileName = Configuration::instance()->translationFileName().toLower() + QLatin1Char('_') + code
        + QStringLiteral(".qm");
    if (switchTranslation(translator, fileName, owner, folder))
        return true;
    const QString english = QString::fromLatin1(kEnglish);
    qCritical().noquote() << QStringLiteral("No translation %1 for the language \"%2\": %3 is used instead")
                                 .arg(fileName, code, english);
    if (switchTranslation(translator, english, owner, folder))
        return true;
    qCritical("LANGUAGE NOT FOUND");
    return false;
}

void ZDLanguageModel::buildList()
{
    const QString prefix = Configuration::instance()->translationFileName().toLower();
    const QDir dir(m_folder);
    QStringList files;
    // The two '?' admit two-character codes only: "zdq7_de.qm" is listed, "zdq7_pt_BR.qm" is not.
    // A missing folder just leaves the built-in names.
    if (!m_folder.isEmpty() && dir.exists())
        files = dir.entryList({prefix + QStringLiteral("_??.qm")}, QDir::Files);
    for (const char *code : kBuiltInLanguages) {
        const QString name = prefix + QLatin1Char('_') + QLatin1String(code) + QStringLiteral(".qm");
        // Compared without regard to case, so a built-in language that also has a file in the
        // folder gets one row, not two.
        if (!files.contains(name, Qt::CaseInsensitive))
            files << name;
    }
    std::sort(files.begin(), files.end());
    m_files = files;
    // Looked up after the sort, because m_current is a row number in the final order.
    m_current = rowOfStoredLanguage();
}

int ZDLanguageModel::rowOfStoredLanguage() const
{
    const QString lang = storedLanguage();
    for (int row = 0; row < m_files.size(); ++row)
        if (languageCode(m_files.at(row)) == lang)
            return row;
    // No row carries the active mark then; callers test for a negative row before making an index.
    return -1;
}

void ZDLanguageModel::resetModel()
{
    resetRows([this] {
        // Both m_files and m_current are renewed before dataUpdated goes out, so its receivers
        // read the new list.
        buildList();
        emit dataUpdated();
    });
}

QVariant ZDLanguageModel::cell(int row, int, int role) const
{
    // The column plays no part: each one answers by role alone. The row must be valid, as
    // m_files.at does not accept one out of range.
    switch (role) {
    case IconNameRole: {
        const QString icon = QStringLiteral("../Resources/") + languageCode(m_files.at(row)) + QStringLiteral(".png");
        ZD_DEBUG_ONCE(QStringLiteral(" output = ") + icon);
        return icon;
    }
    case ActiveRole:
        return row == m_current;
    case DescriptionRole:
        return nativeName(languageCode(m_files.at(row)));
    case CodeRole:
        // The number is padded with spaces to three places: row 5 gives "#  5".
        return QStringLiteral("#%1").arg(row, 3);
    default:
        qDebug().noquote().nospace() << "ZDLanguageModel::data:Role: " << role << "\tNot Handled";
        return QVariant();
    }
}

QHash<int, QByteArray> ZDLanguageModel::roleNames() const
{
    return {
        {IconNameRole, "lgIconName"},
        {ActiveRole, "lgActive"},
        {DescriptionRole, "lgDescription"},
        {CodeRole, "lgCode"},
    };
}

void ZDLanguageModel::clicked(int i)
{
    qDebug().noquote().nospace() << "\t\tclicked on index = " << i;
    if (i < 0 || i >= m_files.size())
        return;
    const QString code = languageCode(m_files.at(i));
    const QString lang = storedLanguage();
    qInfo().noquote() << "initials = " + code;
    qInfo().noquote() << "getActualLanguage = " + lang;
    // The signal carries the file name, not the code, which is the form switchTranslation takes.
    // Nothing is marked active here, since the load may still fail.
    if (code != lang)
        emit selectLanguage(m_files.at(i));
}

void ZDLanguageModel::onApplicationLanguageChanged()
{
    // The old row is kept because two rows change: the one that gains the mark and the one that
    // loses it. Either may be -1, which has no cells to report, and the same row is not reported
    // twice.
    const int previous = m_current;
    m_current = rowOfStoredLanguage();
    const int last = columnCount() - 1;
    if (m_current >= 0)
        emit dataChanged(index(m_current, 0), index(m_current, last));
    if (previous >= 0 && previous != m_current)
        emit dataChanged(index(previous, 0), index(previous, last));
    emit modelChanged();
}
