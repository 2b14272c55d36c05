// The CBE token vocabulary: 44 token codes with their editor and panel texts.
#pragma once

#include <QString>
#include <QStringView>

namespace ZDQ7 {

// Token codes. The two text forms differ only in CBE_TK_SUB1 ("SUB1" in the editor, "SUB" in
// the panel form).
enum CBETokenCode : int {
    CBE_TK_0 = 0,  // digits 0-9 are their own codes
    CBE_TK_9 = 9,
    CBE_TK_C = 10,
    CBE_TK_G = 11,
    CBE_TK_SYS = 12,
    CBE_TK_MO = 13,
    CBE_TK_TU = 14,
    CBE_TK_WE = 15,
    CBE_TK_TH = 16,
    CBE_TK_FR = 17,
    CBE_TK_SA = 18,
    CBE_TK_SU = 19,
    CBE_TK_DOT = 20,
    CBE_TK_COLON = 21,
    CBE_TK_MINUS = 22,
    CBE_TK_L = 23,
    CBE_TK_S = 24,
    CBE_TK_M = 25,
    CBE_TK_Z = 26,
    CBE_TK_SPACE = 27,
    CBE_TK_OPEN = 28,
    CBE_TK_CLOSE = 29,
    CBE_TK_OR = 30,
    CBE_TK_AND = 31,
    CBE_TK_NOT = 32,
    CBE_TK_XGRP = 33,
    CBE_TK_DEL = 34,
    CBE_TK_TIM = 35,
    CBE_TK_SDEL = 36,
    CBE_TK_PRE = 37,
    CBE_TK_FLT = 38,
    CBE_TK_DIS = 39,
    CBE_TK_TAC = 40,
    CBE_TK_SUB1 = 41,
    CBE_TK_TONE = 42,
    CBE_TK_EVAC = 43,
    CBE_TK_COUNT = 44,
    CBE_TK_NONE = 0xFFFF,
};

inline bool isDigitToken(int token) { return token >= CBE_TK_0 && token <= CBE_TK_9; }

// The code itself for 0-43, CBE_TK_NONE otherwise.
int checkTokenCode(int code);
// The digit of a digit code, -1 for any other code.
int digitTokenValue(int code);

// Text of a code in either form; empty outside 0-43.
QString editorTokenText(int code);
QString panelTokenText(int code);

// Code of the token at the start of the text: the longest text that the text begins with
// (case-sensitive). CBE_TK_NONE when none matches, or when several of the same length match
// (each is then logged at critical level).
int findEditorToken(QStringView text);
int findPanelToken(QStringView text);

// Token-by-token conversion between the forms. The conversion stops at the first character
// that begins no token and leaves out the rest.
QString editorToPanelText(const QString &text);
QString panelToEditorText(const QString &text);

} // namespace ZDQ7
