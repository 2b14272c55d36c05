#include "zdcbeeditor.h"

#include "cbeerrors.h"
#include "cbetokens.h"
#include "cbetree.h"

namespace ZDQ7 {

namespace {

constexpr int kNone = CBE_TK_NONE;

// Token code of each button; 43-46 edit or confirm instead.
const int kButtonTokens[ZDCBEEditor::BTN_COUNT] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 0,                                  // digits 1-9, 0
    CBE_TK_NOT, CBE_TK_AND, CBE_TK_OR, CBE_TK_DEL, CBE_TK_SDEL,    // 10-14
    CBE_TK_XGRP, CBE_TK_TIM, CBE_TK_DIS, CBE_TK_PRE, CBE_TK_FLT,   // 15-19
    CBE_TK_TAC, CBE_TK_TONE, CBE_TK_SUB1, CBE_TK_SYS,              // 20-23
    CBE_TK_MO, CBE_TK_TU, CBE_TK_WE, CBE_TK_TH, CBE_TK_FR, CBE_TK_SA, CBE_TK_SU, // 24-30
    CBE_TK_DOT, CBE_TK_COLON, CBE_TK_MINUS, CBE_TK_C, CBE_TK_L,    // 31-35
    CBE_TK_S, CBE_TK_M, CBE_TK_OPEN, CBE_TK_CLOSE, CBE_TK_G,       // 36-40
    CBE_TK_Z, CBE_TK_SPACE,                                        // 41-42
    kNone, kNone, kNone, kNone,                                    // remove, left, right, ENTER
    CBE_TK_EVAC,                                                   // 47
};

// Keys that name a button whatever is enabled.
int fixedKeyButton(int keyCode)
{
    if (keyCode == Qt::Key_0)
        return 9;
    if (keyCode >= Qt::Key_1 && keyCode <= Qt::Key_9)
        return keyCode - Qt::Key_1;
    switch (keyCode) {
    case Qt::Key_Space: return ZDCBEEditor::BTN_SPACE;
    case Qt::Key_ParenLeft: return 38;
    case Qt::Key_ParenRight: return 39;
    case Qt::Key_Minus: return 33;
    case Qt::Key_Period: return 31;
    case Qt::Key_Colon: return 32;
    case Qt::Key_Backspace: return ZDCBEEditor::BTN_REMOVE;
    case Qt::Key_Left: return ZDCBEEditor::BTN_LEFT;
    case Qt::Key_Right: return ZDCBEEditor::BTN_RIGHT;
    default: return ZDCBEEditor::BTN_NONE;
    }
}

QString buttonLabel(int btnIndex)
{
    switch (btnIndex) {
    case ZDCBEEditor::BTN_SPACE: return qtTrId("CBE_BTN_SPACE");
    case ZDCBEEditor::BTN_ENTER: return qtTrId("CBE_BTN_ENTER");
    default: return editorTokenText(ZDCBEEditor::buttonToken(btnIndex));
    }
}

} // namespace

ZDCBEEditor::ZDCBEEditor(QObject *parent) : QObject(parent)
{
    initButtonNames();
}

ZDCBEEditor::~ZDCBEEditor() = default;

int ZDCBEEditor::buttonToken(int btnIndex)
{
    return checkButtonIndex(btnIndex) == BTN_NONE ? kNone : kButtonTokens[btnIndex];
}

int ZDCBEEditor::checkButtonIndex(int btnIndex)
{
    return btnIndex >= 0 && btnIndex < BTN_COUNT ? btnIndex : int(BTN_NONE);
}

void ZDCBEEditor::initButtonNames()
{
    m_buttonNames.clear();
    for (int b = 0; b < BTN_COUNT; ++b)
        m_buttonNames.insert(b, buttonLabel(b));
}

// The enabling cache takes the new labels too, so that letters follow the language shown.
void ZDCBEEditor::onApplicationLanguageChanged()
{
    initButtonNames();
    for (auto it = m_enabledButtons.begin(); it != m_enabledButtons.end(); ++it)
        it.value() = m_buttonNames.value(it.key());
    emit applicationLanguageChanged();
}

void ZDCBEEditor::init(bool cbeDirect, const QString &cbeText)
{
    m_tree = std::make_unique<CBETree>(cbeDirect, cbeText);
    // Confirming the tree's text unchanged would rewrite a text it does not give back.
    const bool given = CBETree::isGivenText(cbeText);
    m_storedText = given && m_tree->getString() != cbeText ? cbeText : QString();
    // A prefix typed into the previous expression must not pick a button in this one.
    m_typedPrefix.clear();
    m_enabledButtons.clear();
    emit enableControls();
}

void ZDCBEEditor::init(int gLimit, bool cbeDirect, const QString &cbeText)
{
    m_gLimit = gLimit;
    init(cbeDirect, cbeText);
}

int ZDCBEEditor::getErrorCount()
{
    if (showsStoredText())
        return 1;
    return m_tree ? m_tree->getErrorCount(m_logicalCtrl, m_gLimit) : 0;
}

bool ZDCBEEditor::enterEnabled() const
{
    return m_tree->isComplete() || m_tree->isEmpty();
}

bool ZDCBEEditor::rootEnables(int btnIndex) const
{
    switch (btnIndex) {
    case BTN_REMOVE: return m_tree->canRemove();
    case BTN_LEFT: return m_tree->canMoveLeft();
    case BTN_RIGHT: return m_tree->canMoveRight();
    case BTN_ENTER: return showsStoredText() || enterEnabled();
    default: {
        const int token = buttonToken(btnIndex);
        return token != kNone && m_tree->isEnabled(token);
    }
    }
}

bool ZDCBEEditor::isEnabled(int btnIndex)
{
    if (!m_tree)
        return false;
    bool enabled = false;
    if (m_tree->getString().size() < kMaxTextLength)
        enabled = rootEnables(btnIndex);
    else if (btnIndex == BTN_REMOVE || btnIndex == BTN_ENTER)
        enabled = rootEnables(btnIndex);
    if (!enabled)
        m_enabledButtons.remove(btnIndex);
    else if (!m_enabledButtons.contains(btnIndex))
        m_enabledButtons.insert(btnIndex, m_buttonNames.value(btnIndex));
    return enabled;
}

// ENTER changes nothing but an empty root, which loses even the "()" of a direct expression
// (not while the stored text is on show), and always answers false: the button then confirms.
bool ZDCBEEditor::applyButton(int btnIndex)
{
    switch (btnIndex) {
    case BTN_REMOVE: return m_tree->canRemove() && m_tree->removeCurrent();
    case BTN_LEFT: return m_tree->moveLeft();
    case BTN_RIGHT: return m_tree->moveRight();
    case BTN_ENTER:
        if (m_tree->isEmpty() && !showsStoredText())
            m_tree->clear(false);
        return false;
    default: {
        const int token = buttonToken(btnIndex);
        return token != kNone && m_tree->add(token);
    }
    }
}

bool ZDCBEEditor::add(int btnIndex)
{
    if (!m_tree || !applyButton(btnIndex))
        return false;
    // A move of the cursor is no edit.
    if (btnIndex != BTN_LEFT && btnIndex != BTN_RIGHT)
        m_storedText.clear();
    m_enabledButtons.clear();
    m_typedPrefix.clear();
    emit enableControls();
    return true;
}

// On the stored text the cursor stands where the tree's cursor stands in the part it took; at
// the start when it took nothing of it.
QString ZDCBEEditor::getGhostString() const
{
    if (!m_tree)
        return QString();
    if (!showsStoredText())
        return m_tree->getGhostString();
    const QString before = m_tree->getStringBeforeCursor();
    return m_storedText.startsWith(before) ? m_storedText.mid(before.size()) : m_storedText;
}

QString ZDCBEEditor::getString() const
{
    if (showsStoredText())
        return m_storedText;
    return m_tree ? m_tree->getString() : QString();
}

// The count is brought up to date first, so that the code follows the current logical control.
QString ZDCBEEditor::getFirstErrorMsg()
{
    if (!m_tree)
        return QString();
    if (showsStoredText())
        return getErrorText(APP_ERR_CBE_NO_VALID_TOKEN);
    m_tree->getErrorCount(m_logicalCtrl, m_gLimit);
    return getErrorText(m_tree->getErrorCode(m_gLimit));
}

void ZDCBEEditor::clear()
{
    if (m_tree) {
        m_tree->clear(true);
        m_storedText.clear();
    }
    emit enableControls();
}

void ZDCBEEditor::removeCurrent()
{
    if (m_tree && m_tree->removeCurrent())
        m_storedText.clear();
    emit enableControls();
}

QString ZDCBEEditor::getBtnName(int code) const
{
    return m_buttonNames.value(code, QStringLiteral("?\\*"));
}

int ZDCBEEditor::keyToButton(int keyCode)
{
    const int fixed = fixedKeyButton(keyCode);
    if (fixed != BTN_NONE || keyCode < Qt::Key_A || keyCode > Qt::Key_Z) {
        m_typedPrefix.clear();
        return checkButtonIndex(fixed);
    }
    m_typedPrefix += QLatin1Char(char('A' + (keyCode - Qt::Key_A)));
    int found = BTN_NONE;
    int candidates = 0;
    for (auto it = m_enabledButtons.cbegin(); it != m_enabledButtons.cend(); ++it) {
        if (it.value().startsWith(m_typedPrefix, Qt::CaseInsensitive)) {
            found = it.key();
            ++candidates;
        }
    }
    if (candidates == 0)
        m_typedPrefix.clear();
    return candidates == 1 ? checkButtonIndex(found) : int(BTN_NONE);
}

bool ZDCBEEditor::handleKey(int keyCode)
{
    if (!m_tree)
        return false;
    const bool letter = keyCode >= Qt::Key_A && keyCode <= Qt::Key_Z;
    const QString typed = letter ? m_typedPrefix + QLatin1Char(char('A' + (keyCode - Qt::Key_A))) : QString();
    const int button = keyToButton(keyCode);
    const bool enabled = button != BTN_NONE && isEnabled(button);
    if (enabled && add(button))
        return true;
    // A prefix that still begins several labels waits for the next letter; other keys are not the
    // formula's.
    QString refused;
    if (button != BTN_NONE && !enabled)
        refused = keyName(button);
    else if (letter && m_typedPrefix.isEmpty())
        refused = typed;
    if (!refused.isEmpty())
        emit keyRefused(qtTrId("CBE_KEY_REFUSED").arg(refused));
    return false;
}

QString ZDCBEEditor::keyName(int btnIndex) const
{
    switch (btnIndex) {
    case BTN_REMOVE: return QStringLiteral("\u232B");
    case BTN_LEFT: return QStringLiteral("\u2190");
    case BTN_RIGHT: return QStringLiteral("\u2192");
    default: return m_buttonNames.value(btnIndex).trimmed();
    }
}

void ZDCBEEditor::enableLogicalCtrl(bool enable)
{
    if (enable == m_logicalCtrl)
        return;
    m_logicalCtrl = enable;
    emit enableControls();
}

} // namespace ZDQ7
