// The root of one CBE expression.
#pragma once

#include <QString>

namespace ZDQ7 {

// For now the root keeps the expression as its editor-form text; it answers the mode of a
// text by the first token that an empty expression accepts.
class CBETree
{
public:
    enum Mode : int {
        MODE_DIRECT = 1,
        MODE_LOGIC = 2,
        MODE_UNDECIDED = 0xFFFF,
    };

    // An empty expression in direct (true) or logic mode; the text kept here does not depend
    // on the mode.
    explicit CBETree(bool direct);
    ~CBETree();
    CBETree(const CBETree &) = delete;
    CBETree &operator=(const CBETree &) = delete;

    // Loads a panel-form text. A logic text that begins with "(" is read as "OR" followed by
    // it. `text` is replaced by its editor form.
    void loadPanelText(bool direct, QString &text);

    // The whole expression in editor form.
    QString getString() const;

    // MODE_DIRECT when the first token that an empty expression accepts is "(", MODE_LOGIC
    // when it is an operator keyword, MODE_UNDECIDED otherwise (empty text, SUB1, a digit, a
    // space, a letter or anything that begins no token). Closing parentheses in front of that
    // token are skipped.
    static int textMode(const QString &text);

private:
    QString m_text;
};

} // namespace ZDQ7
