#include "cbetokens.h"

#include <QDebug>

namespace ZDQ7 {

namespace {

struct TokenTexts {
    const char *editor;
    const char *panel;
};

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

using TextOf = QString (*)(int);

int findToken(const QString &text, TextOf textOf)
{
    int candidates[CBE_TK_COUNT];
    int count = 0;
    int length = 0;
    for (int code = 0; code < CBE_TK_COUNT; ++code) {
        const QString t = textOf(code);
        if (!text.startsWith(t))
            continue;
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
    for (int i = 0; i < count; ++i)
        qCritical().noquote().nospace() << "Multiple maches found = " << textOf(candidates[i]);
    return CBE_TK_NONE;
}

QString convert(const QString &source, int (*find)(const QString &), TextOf sourceText, TextOf targetText)
{
    QString result;
    int consumed = 0;
    while (consumed < source.size()) {
        const int token = find(source.mid(consumed));
        const int next = consumed + sourceText(token).size();
        result += targetText(token);
        if (next <= consumed)
            break;
        consumed = next;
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
    return checkTokenCode(code) == CBE_TK_NONE ? QString() : QString::fromLatin1(kTokens[code].editor);
}

QString panelTokenText(int code)
{
    return checkTokenCode(code) == CBE_TK_NONE ? QString() : QString::fromLatin1(kTokens[code].panel);
}

int findEditorToken(const QString &text)
{
    return findToken(text, editorTokenText);
}

int findPanelToken(const QString &text)
{
    return findToken(text, panelTokenText);
}

QString editorToPanelText(const QString &text)
{
    return convert(text, findEditorToken, editorTokenText, panelTokenText);
}

QString panelToEditorText(const QString &text)
{
    return convert(text, findPanelToken, panelTokenText, editorTokenText);
}

} // namespace ZDQ7
