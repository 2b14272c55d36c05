// Leaf nodes: the keyword, letter, punctuation and weekday tokens, and the ten digits.
#pragma once

#include "cbeoperator.h"
#include "cbetokens.h"

namespace ZDQ7 {

// A token leaf: its text is its name; it has no cursor room, refuses every token and asks its
// holder to remove it.
class CBETk : public CBEOperator
{
public:
    // Text and size are derived from getName, so a concrete leaf supplies just its name and node
    // type.
    QString getString() const override;
    // Gives the whole text: a cursor on a token leaf counts as standing behind it. With the empty
    // ghost string, the two parts add up to the text exactly once.
    QString getStringBeforeCursor() const override;
    QString getGhostString() const override;
    int stringSize() const override;
    int stringSizeBeforeCursor() const override;
    bool isEnabled(int token) const override;
    // The deletion itself is done by the holder: a leaf has no children, so the inherited
    // removeCurrent returns true and isEmpty tells the holder to drop it.
    bool canRemove() const override;
    // False means the token was not consumed, and the holder may then place it itself.
    bool add(int token) override;
};

// A weekday leaf; getValue is its day bit (MO 1 ... SU 64).
class WeekDay : public CBETk
{
public:
    // The bits are distinct, so several days fit in one mask: MO and WE give 1 + 4 = 5.
    virtual int getValue() const = 0;
};

// Text and node type come from the same token argument, so they cannot drift apart. A new leaf
// also needs its entry in kFactories, at the index of its token code.
#define ZDQ7_TOKEN_LEAF(Class, Token)                                          \
    class Class final : public CBETk                                           \
    {                                                                          \
    public:                                                                    \
        QString getName() const override { return editorTokenText(Token); }   \
        int getType() const override { return tokenNodeType(Token); }          \
    };

#define ZDQ7_WEEKDAY_LEAF(Class, Token, Bit)                                   \
    class Class final : public WeekDay                                         \
    {                                                                          \
    public:                                                                    \
        QString getName() const override { return editorTokenText(Token); }   \
        int getType() const override { return tokenNodeType(Token); }          \
        int getValue() const override { return Bit; }                          \
    };

// The token argument decides what a leaf is, and class names can differ from it: LINETk carries
// CBE_TK_L and DTk carries CBE_TK_S.
ZDQ7_TOKEN_LEAF(CTk, CBE_TK_C)
ZDQ7_TOKEN_LEAF(GTk, CBE_TK_G)
ZDQ7_TOKEN_LEAF(SYSTk, CBE_TK_SYS)
ZDQ7_WEEKDAY_LEAF(MOTk, CBE_TK_MO, 1)
ZDQ7_WEEKDAY_LEAF(TUTk, CBE_TK_TU, 2)
ZDQ7_WEEKDAY_LEAF(WETk, CBE_TK_WE, 4)
ZDQ7_WEEKDAY_LEAF(THTk, CBE_TK_TH, 8)
ZDQ7_WEEKDAY_LEAF(FRTk, CBE_TK_FR, 16)
ZDQ7_WEEKDAY_LEAF(SATk, CBE_TK_SA, 32)
ZDQ7_WEEKDAY_LEAF(SUTk, CBE_TK_SU, 64)
ZDQ7_TOKEN_LEAF(DOTTk, CBE_TK_DOT)
ZDQ7_TOKEN_LEAF(DBLDOTTk, CBE_TK_COLON)
ZDQ7_TOKEN_LEAF(MINUSTk, CBE_TK_MINUS)
ZDQ7_TOKEN_LEAF(LINETk, CBE_TK_L)
ZDQ7_TOKEN_LEAF(DTk, CBE_TK_S)
ZDQ7_TOKEN_LEAF(MTk, CBE_TK_M)
ZDQ7_TOKEN_LEAF(ZTk, CBE_TK_Z)
ZDQ7_TOKEN_LEAF(SPACETk, CBE_TK_SPACE)
ZDQ7_TOKEN_LEAF(OpenTk, CBE_TK_OPEN)
ZDQ7_TOKEN_LEAF(CloseTk, CBE_TK_CLOSE)
ZDQ7_TOKEN_LEAF(ORTk, CBE_TK_OR)
ZDQ7_TOKEN_LEAF(ANDTk, CBE_TK_AND)
ZDQ7_TOKEN_LEAF(NOTTk, CBE_TK_NOT)
ZDQ7_TOKEN_LEAF(XGRPTk, CBE_TK_XGRP)
ZDQ7_TOKEN_LEAF(DELTk, CBE_TK_DEL)
ZDQ7_TOKEN_LEAF(TIMTk, CBE_TK_TIM)
ZDQ7_TOKEN_LEAF(SDELTk, CBE_TK_SDEL)
ZDQ7_TOKEN_LEAF(PRETk, CBE_TK_PRE)
ZDQ7_TOKEN_LEAF(FLTTk, CBE_TK_FLT)
ZDQ7_TOKEN_LEAF(DISTk, CBE_TK_DIS)
ZDQ7_TOKEN_LEAF(TACTk, CBE_TK_TAC)
ZDQ7_TOKEN_LEAF(SUB1Tk, CBE_TK_SUB1)
ZDQ7_TOKEN_LEAF(TONETk, CBE_TK_TONE)
ZDQ7_TOKEN_LEAF(EVACTk, CBE_TK_EVAC)

#undef ZDQ7_TOKEN_LEAF
#undef ZDQ7_WEEKDAY_LEAF

// A digit leaf; getValue is its digit.
class CBEDecDigit : public CBEOperator
{
public:
    QString getName() const override;
    int getType() const override;
    QString getString() const override;
    int stringSize() const override;
    // A single digit is complete by itself; the range is judged by the number that holds it.
    bool isComplete() const override;
    // A digit takes no further digit, so a longer number is a row of these leaves in one parent.
    bool isEnabled(int token) const override;
    bool canRemove() const override;
    bool add(int token) override;
    virtual int getValue() const = 0;
};

#define ZDQ7_DIGIT_LEAF(Class, Digit)                                          \
    class Class final : public CBEDecDigit                                     \
    {                                                                          \
    public:                                                                    \
        int getValue() const override { return Digit; }                        \
    };

// The value must equal the token code that creates the leaf, because getName looks its text up by
// value.
ZDQ7_DIGIT_LEAF(CBEN0, 0)
ZDQ7_DIGIT_LEAF(CBEN1, 1)
ZDQ7_DIGIT_LEAF(CBEN2, 2)
ZDQ7_DIGIT_LEAF(CBEN3, 3)
ZDQ7_DIGIT_LEAF(CBEN4, 4)
ZDQ7_DIGIT_LEAF(CBEN5, 5)
ZDQ7_DIGIT_LEAF(CBEN6, 6)
ZDQ7_DIGIT_LEAF(CBEN7, 7)
ZDQ7_DIGIT_LEAF(CBEN8, 8)
ZDQ7_DIGIT_LEAF(CBEN9, 9)

#undef ZDQ7_DIGIT_LEAF

// A new leaf of a token code 0-43 (a digit for 0-9); null for any other code.
std::unique_ptr<CBEOperator> createTokenNode(int token);

} // namespace ZDQ7
