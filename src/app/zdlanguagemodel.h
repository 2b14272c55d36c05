// The languages the program can speak, one row per translation file, for the language page.
#pragma once

#include <QStringList>

#include "tablemodel.h"

class QTranslator;

class ZDLanguageModel : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ getEmptyString)

public:
    enum Roles {
        IconNameRole = 256,
        ActiveRole = 257,
        DescriptionRole = 258,
        CodeRole = 259,
    };
    Q_ENUM(Roles)

    // Lists the files of the "translations" folder beside the program and the built-in ones.
    explicit ZDLanguageModel(QObject *parent = nullptr);
    // The same with another folder in place of the one beside the program.
    explicit ZDLanguageModel(const QString &translationsFolder, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Lists the files again.
    void resetModel();

    QStringList files() const { return m_files; }
    int current() const { return m_current; }
    QString folder() const { return m_folder; }

    // The application folder followed by "/translations".
    static QString defaultTranslationsFolder();
    // "zdq7_en.qm" gives "en": the name without its extension, after its last '_'.
    static QString languageCode(const QString &fileName);
    // The language's name in that language ("fr" gives "Français"), shown in the menu; the
    // code itself when no name is known.
    static QString nativeName(const QString &code);
    // Whether the language is written from right to left (Arabic, Hebrew also under its old code "iw").
    static bool isRightToLeft(const QString &code);
    // folder/fileName when that file exists, else the built-in ":/translations/" + fileName.
    static QString translationPath(const QString &fileName, const QString &folder = defaultTranslationsFolder());

    // Loads fileName into a new translator (a child of owner). Only when it loads does it
    // take the place of `translator` (removed from the application and deleted), get
    // installed, with Qt's own catalogue of the language beside it (the standard buttons and the
    // file dialog; none for English), and its code become the stored language. Otherwise a
    // warning is logged and the installed translation and the stored language stay as they are.
    static bool switchTranslation(QTranslator *&translator, const QString &fileName, QObject *owner,
                                  const QString &folder = defaultTranslationsFolder());

    // Loads the translation of the stored language through switchTranslation; when it does not
    // load, logs an error and loads English. False, with an error, when English fails too (no
    // translation is installed then).
    static bool loadStoredLanguage(QTranslator *&translator, QObject *owner,
                                   const QString &folder = defaultTranslationsFolder());

signals:
    void dataUpdated();
    void modelChanged();
    void selectLanguage(QString lang);

public slots:
    // Asks for the language of row i unless it is the stored one.
    void clicked(int i);
    QString getEmptyString() const { return QString(); }
    // Moves the active mark to the row of the stored language.
    void onApplicationLanguageChanged();

protected:
    int rows() const override { return m_files.size(); }
    QVariant cell(int row, int column, int role) const override;

private:
    void buildList();
    int rowOfStoredLanguage() const;

    QString m_folder;
    QStringList m_files;
    int m_current = -1;
};
