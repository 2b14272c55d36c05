// The dark and light colour themes of the pages, the rows of the theme menu and the application font.
#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "tablemodel.h"

// One row (and two equal columns) per theme; the row of a theme is its index: 0 "Dark", 1 "Light".
// The getters answer for the active theme: index 1 gives the light value, any other the dark one.
// Image names are relative to the resources folder; the pages put "../Resources/" in front.
class ZDThemeMdl : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ getEmptyString NOTIFY modelChanged)
    Q_PROPERTY(QString fontFamily READ getFont WRITE setFont NOTIFY currentFontChanged)

public:
    enum Roles {
        themeIconName = 256,
        themeActive = 257,
        themeDescription = 258,
    };
    Q_ENUM(Roles)

    static constexpr int kDark = 0;
    static constexpr int kLight = 1;

    // Reads the stored theme index, registers the resource fonts and lists the font families.
    explicit ZDThemeMdl(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int activeTheme() const { return currentTheme; }
    // The resource fonts, in the order they are registered.
    static QStringList resourceFonts();

signals:
    void modelChanged();
    void themeChanged();
    void currentFontChanged();

public slots:
    // Makes theme i active and stores its index; the active theme or an index without a row
    // changes nothing.
    void clicked(int i);
    QString getEmptyString() const { return QString(); }

    QString getToolBarName() const;
    QString toolTipBgImage() const;
    QString toolTipTextColor() const;
    QString menuBgImage() const;
    QString menuTextColor(bool enabled) const;
    QString waBgImage() const;
    int waBgFillMode() const;
    QString editTextColor(bool selected) const;
    QString infoBarBgImage() const;
    QString rowBgColor(bool selected) const;
    QString placeholderTextColor(bool selected) const;
    // What an edit box refuses, on the box's fill.
    QString warningTextColor() const;
    QString boxBorderColor() const;
    QString boxFillColor() const;
    QString tabBgImage() const;
    // Every text colour of the active theme with the ground it is drawn on, as maps of "name",
    // "text" (a colour) and "ground" (a colour, or an image name ending in ".png").
    QVariantList textGroundPairs() const;
    // The colours of the message boxes in the active theme: the boxes' texts on their fill.
    QPalette boxPalette() const;

    int getFontFamilySize() const;
    // Family id of the list, "Verdana" outside it.
    QString getFontFamily(int id) const;
    // The family last chosen with setFontFamily; "Verdana" for none and for index 0.
    QString getCurrentFont() const;
    // Makes family idx of the list the application font; an index outside the list is ignored.
    void setFontFamily(int idx);
    QString getFont() const { return currentFont; }
    // Stores and saves the family and emits currentFontChanged, also for the same family.
    void setFont(const QString &font);
    // text when it names the current font or a known family, else the current font.
    QString getFontMenuFontName(const QString &text) const;

protected:
    int rows() const override { return themes.size(); }
    QVariant cell(int row, int column, int role) const override;

private:
    void initThemes();
    void registerFonts();
    bool isLight() const { return currentTheme == kLight; }
    QString pick(const char *dark, const char *light) const;
    void emitRowChanged(int row);

    QStringList themes;
    int currentTheme = -1;
    int fontFamilyIndex = -1;
    QStringList fontFamilies;
    QString currentFont;
};
