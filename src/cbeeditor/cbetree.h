// The root of one CBE expression: its element, mode, cursor, error cache and text loaders.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "cbeerrors.h"

namespace ZDQ7 {

class CBEOperator;

// The root holds at most one element: the direct expression (mode 1) or the operator typed
// first (mode 2); everything typed later goes inside it. The cursor names the current element,
// -1 before the first one. A refused edit is a false result and changes nothing.
class CBETree
{
public:
    enum Mode : int {
        MODE_DIRECT = 1,
        MODE_LOGIC = 2,
        MODE_UNDECIDED = 0xFFFF,
    };

    // An empty expression in direct (true) or logic mode; used before loadPanelText.
    explicit CBETree(bool direct);
    // Parses an editor-form text from an undecided mode; used by textMode.
    explicit CBETree(const QString &text);
    // The editing root: the text when it parses in the required mode, else an empty expression
    // of that mode (the empty direct expression "()" in direct mode). An empty text and
    // "CBE_UNDEFINED" give the empty expression.
    CBETree(bool direct, const QString &text);
    CBETree(const char *) = delete; // would pick the bool form
    ~CBETree();
    CBETree(const CBETree &) = delete;
    CBETree &operator=(const CBETree &) = delete;

    // A text the editor is handed for a formula: not empty and not "CBE_UNDEFINED".
    static bool isGivenText(const QString &text);

    int mode() const { return m_mode; }
    int cursor() const { return m_cursor; }
    int elementCount() const { return int(m_elements.size()); }

    // Edits; true when something changed.
    bool add(int token);
    bool removeCurrent();
    // Deletes every element; in direct mode with reopen the empty direct expression comes back.
    void clear(bool reopen);
    bool moveLeft();
    bool moveRight();

    bool isEnabled(int token) const;
    bool canRemove() const;
    bool canMoveRight() const;
    bool canMoveLeft() const;
    bool isEmpty() const;
    bool isComplete() const;

    // Editor-form texts: whole, up to and including the cursor, after the cursor.
    QString getString() const;
    QString getStringBeforeCursor() const;
    QString getGhostString() const;
    // The size of getStringBeforeCursor, counted without building the text.
    int stringSizeBeforeCursor() const;

    // Range errors of the first element that has any; with logicalCtrl and no range error, 1
    // when the plant check finds an error. Cached until a change or other arguments.
    int getErrorCount(bool logicalCtrl, int gLimit);
    // First range error; with the logicalCtrl of the last count, else the first plant error.
    AppErrorCode getErrorCode(int gLimit) const;
    // First error against the open plant; APP_ERR_NONE without a plant.
    AppErrorCode getPlantErrorCode(int gLimit) const;

    // Elements of a node type.
    int countOfType(int type) const;
    // Every element is a DIS operator or a space (true without elements).
    bool onlyDisOperators() const;
    // Node type of the current element, 0xFFFF when the cursor names none.
    int currentType() const;

    // Types an editor-form text token by token; the rest after the first refused token is
    // dropped.
    void parse(const QString &text);
    // Loads a panel-form text into a new root. A logic text that begins with "(" is read as
    // "OR" followed by it; a blank goes in where the expression needs one between operands; a
    // time window whose first time has no "--" in front gets it. `text` is replaced by its
    // editor form. True when the tree took the whole text and its text is the input with those
    // blanks and markers; false when it stopped at a token it refused (the rest is dropped), the
    // text holds a character that begins no token, or a node added text the input lacks.
    bool loadPanelText(bool direct, QString &text);

    // The plant's text of a formula decoded from the image: the editor's normalised text
    // (through loadPanelText, getString and editorToPanelText) when the tree takes the whole
    // text; otherwise the panel text as loaded, "OR" in front of a logic text that begins with
    // "(", so that nothing of the formula is lost. `whole` (optional) tells which.
    // Each text is normalised once while the brand, its siren limits and the open plant's group and
    // zone counts stay as they are.
    static QString normalisePanelText(bool direct, const QString &text, bool *whole = nullptr);

    // MODE_DIRECT, MODE_LOGIC, or MODE_UNDECIDED when the text does not begin with an accepted
    // first token (closing parentheses in front of it are skipped).
    static int textMode(const QString &text);

private:
    // normalisePanelText without the shared texts.
    static QString normaliseThroughTree(bool direct, const QString &text, bool *whole);
    CBEOperator *current() const;
    CBEOperator *last() const;
    bool canStartAfterLast() const;
    bool enabledWithoutElements(int token) const;
    bool enabledAfterSpace(int token) const;
    void removeElement(int index);
    int countErrors(bool logicalCtrl, int gLimit) const;
    void updateErrorCount();

    std::vector<std::unique_ptr<CBEOperator>> m_elements;
    int m_mode = MODE_UNDECIDED;
    int m_cursor = -1;
    int m_errorCount = -1;
    bool m_complete = false;
    bool m_dirty = true;
    bool m_logicalCtrl = false;
    int m_gLimit = -1;
};

} // namespace ZDQ7
