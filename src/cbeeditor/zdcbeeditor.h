// The keypad object behind the CBE editing box ("cbeEditor" in QML).
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace ZDQ7 {

class CBETree;

// Edits one CBE expression through the 48 keypad buttons (indexes 0-47, never token codes) and
// the keyboard: enabling, labels, edits and the first error. It stores nothing: the page takes
// getString when the user confirms. Calls before the first init answer false, 0 or "".
// A stored text the tree does not give back as it is (a token it refuses, the other mode) stays
// on show, with an error, until the first edit (a token, a removal, clear); the keys edit what the
// tree took of it, and ENTER changes nothing meanwhile: the page keeps the stored formula.
class ZDCBEEditor : public QObject
{
    Q_OBJECT

public:
    // Buttons the code names: the blank, the three edits, ENTER; the count and "no button".
    enum Button : int {
        BTN_SPACE = 42,
        BTN_REMOVE = 43,
        BTN_LEFT = 44,
        BTN_RIGHT = 45,
        BTN_ENTER = 46,
        BTN_COUNT = 48,
        BTN_NONE = 255,
    };
    Q_ENUM(Button)

    // Text at or above this length takes only removal and ENTER.
    static constexpr int kMaxTextLength = 250;

    explicit ZDCBEEditor(QObject *parent = nullptr);
    ~ZDCBEEditor() override;

    // Token code of a button, CBE_TK_NONE for 43-46 and outside 0-47.
    static int buttonToken(int btnIndex);
    // The index itself for 0-47, BTN_NONE otherwise.
    static int checkButtonIndex(int btnIndex);
    // Button of a Qt key code; letters collect a prefix of an enabled button's label.
    int keyToButton(int keyCode);
    // The 48 labels in the current language.
    void initButtonNames();

    int gLimit() const { return m_gLimit; }
    QString typedPrefix() const { return m_typedPrefix; }

signals:
    // Text, cursor or enabling changed: the box reads them again.
    void enableControls();
    // The labels were rebuilt in the new language.
    void applicationLanguageChanged();
    // handleKey refused a key of a keypad button or letters that begin no enabled label: why,
    // in words.
    void keyRefused(const QString &why);

public slots:
    void onApplicationLanguageChanged();
    // A new root over cbeText in the required mode; the three-argument form also sets gLimit.
    void init(bool cbeDirect, const QString &cbeText);
    void init(int gLimit, bool cbeDirect, const QString &cbeText);
    int getErrorCount();
    bool isEnabled(int btnIndex);
    bool add(int btnIndex);
    QString getGhostString() const;
    QString getString() const;
    QString getFirstErrorMsg();
    // The stored text of the last init is on show, not taken by the tree and not edited since.
    bool showsStoredText() const { return !m_storedText.isEmpty(); }
    void clear();
    void removeCurrent();
    QString getBtnName(int code) const;
    bool handleKey(int keyCode);
    bool getLogicalCtrlStat() const { return m_logicalCtrl; }
    void enableLogicalCtrl(bool enable);

private:
    bool rootEnables(int btnIndex) const;
    bool enterEnabled() const;
    bool applyButton(int btnIndex);
    // What the user reads for a button's key: its label, or the mark of an edit.
    QString keyName(int btnIndex) const;

    std::unique_ptr<CBETree> m_tree;
    // The stored text while showsStoredText.
    QString m_storedText;
    QString m_typedPrefix;
    QMap<int, QString> m_buttonNames;
    QMap<int, QString> m_enabledButtons;
    bool m_logicalCtrl = false;
    int m_gLimit = -1;
};

} // namespace ZDQ7
