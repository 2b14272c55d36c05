/*
 * Translates between token codes and their texts in both directions. A code indexes its row in one
 * table, and a text is matched against the rows by its longest prefix. Conversion between the two
 * forms repeats that prefix search on the remaining text and writes the same row's other column.
 * The column is chosen by a pointer to member, so one set of helpers serves both forms.
 */
#include "cbetokens.h"

#include <QDebug>

#include <vector>

namespace ZDQ7 {

namespace {

struct TokenTexts {
    const char *editor;
    const char *panel;
};

// The position of a row is its token code, so the rows must stay in the order of CBETokenCode. A
// missing row would leave null pointers at the end, which the index below dereferences.
const TokenTexts kTokens[CBE_TK_COUNT] = {
    {"0", "0"},       {"1", "1"},       {"2", "2"},       {"3", "3"},     {"4", "4"},
    {"5", "5"},       {"6", "6"},       {"7", "7"},       {"8", "8"},     {"9", "9"},
    {"C", "C"},       {"G", "G"},       {"SYS", "SYS"},   {"MO", "MO"},   {"TU", "TU"},
    {"WE", "WE"},     {"TH", "TH"},     {"FR", "FR"},     {"SA", "SA"},   {"SU", "SU"},
    {".", "."},       {":", ":"},       {"-", "-"},       {"L", "L"},     {"S", "S"},
    {"M", "M"},       {"Z", "Z"},       {" ", " "},       {"(", "("},     {")", ")"},
    {"OR", "OR"},     {"AND", "AND"},   {"NOT", "NOT"},   {"XGRP", "XGRP"}, {"DEL", "DEL"},
    {"TIM", "TIM"},   {"SDEL", "SDEL"}, {"PRE", "PRE"},   {"FLT", "FLT"}, {"DIS", "DIS"},
    {"TAC", "TAC"},   {"SUB1", "SUB"},  {"TONE", "TONE"}, {"EVAC", "EVAC"},
};

using Which = const char *TokenTexts::*;

// The code is not checked here: CBE_TK_NONE would index far outside the table, so callers test for
// it first.
QLatin1String tokenText(int code, Which which)
{
    return QLatin1String(kTokens[code].*which);
}

// The codes of one column whose text begins with a given ASCII character, in table order.
struct FirstCharIndex {
    std::vector<int> codes[128];
    explicit FirstCharIndex(Which which)
    {
        // Files each code under its text's first character, so a search compares a few rows
        // instead of 44. The mask keeps the slot below 128.
        for (int code = 0; code < CBE_TK_COUNT; ++code)
            codes[static_cast<unsigned char>(*(kTokens[code].*which)) & 0x7F].push_back(code);
    }
};

const std::vector<int> &codesStartingWith(QChar first, Which which)
{
    static const FirstCharIndex editor(&TokenTexts::editor);
    static const FirstCharIndex panel(&TokenTexts::panel);
    static const std::vector<int> none;
    // The index has slots for ASCII only, and no token text begins with another character.
    if (first.unicode() >= 128)
        return none;
    return (which == &TokenTexts::editor ? editor : panel).codes[first.unicode()];
}

// The longest token text of the table column that `text` begins with; CBE_TK_NONE for none or
// for several of the same length.
int findToken(QStringView text, Which which)
{
    if (text.isEmpty())
        return CBE_TK_NONE;
    int candidates[CBE_TK_COUNT];
    int count = 0;
    int length = 0;
    for (const int code : codesStartingWith(text.front(), which)) {
        const QLatin1String t = tokenText(code, which);
        if (!text.startsWith(t))
            continue;
        // A longer match drops the shorter ones. For "SUB1(" in the editor form, SU is found first
        // with length 2, S is ignored as shorter, and SUB1 replaces SU. Two matches of equal
        // length mean two rows with the same text.
        if (count == 0 || t.size() > length) {
            candidates[0] = code;
            count = 1;
            length = t.size();
        } else if (t.size() == length) {
            candidates[count++] = code;
        }
    }
    if (count == 1)
        return candidates[0];
    // Without a match the count is 0, so nothing is logged.
    for (int i = 0; i < count; ++i)
        qCritical().noquote().nospace() << "Multiple maches found = " << tokenText(candidates[i], which);
    return CBE_TK_NONE;
}

// The texts of one column of the table.
std::vector<QString> column(Which which)
{
    std::vector<QString> texts;
    for (int code = 0; code < CBE_TK_COUNT; ++code)
        texts.push_back(tokenText(code, which));
    return texts;
}

QString convert(const QString &source, Which from, Which to)
{
    QString result;
    result.reserve(source.size());
    // Each pass consumes at least one character because no token text is empty, so the loop ends.
    // "SUB1(" becomes "SUB(" in two passes.
    for (int consumed = 0; consumed < source.size();) {
        const int token = findToken(QStringView(source).mid(consumed), from);
        if (token == CBE_TK_NONE)
            break;
        consumed += tokenText(token, from).size();
        result += tokenText(token, to);
    }
    return result;
}

} // namespace

int checkTokenCode(int code)
{
    return code >= 0 && code < CBE_TK_COUNT ? code : int(CBE_TK_NONE);
}

int digitTokenValue(int code)
{
    return isDigitToken(code) ? code : -1;
}

QString editorTokenText(int code)
{
    // Made once: the tree asks for these texts at every node of every formula.
    static const std::vector<QString> texts = column(&TokenTexts::editor);
    // The range check must come before the index, as the vector does not check it.
    return checkTokenCode(code) == CBE_TK_NONE ? QString() : texts[size_t(code)];
}

QString panelTokenText(int code)
{
    static const std::vector<QString> texts = column(&TokenTexts::panel);
    return checkTokenCode(code) == CBE_TK_NONE ? QString() : texts[size_t(code)];
}

int findEditorToken(QStringView text)
{
    return findToken(text, &TokenTexts::editor);
}

int findPanelToken(QStringView text)
{
    return findToken(text, &TokenTexts::panel);
}

QString editorToPanelText(const QString &text)
{
    return convert(text, &TokenTexts::editor, &TokenTexts::panel);
}

QString panelToEditorText(const QString &text)
{
    return convert(text, &TokenTexts::panel, &TokenTexts::editor);
}

} // namespace ZDQ7
