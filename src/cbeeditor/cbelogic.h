// Logic operators: the lists AND, OR and the condition list, and the single-operand
// operators NOT, XGRP, FLT, PRE, DIS and TAC.
#pragma once

#include <QtGlobal>

#include "cbeoperator.h"

namespace ZDQ7 {

// A set of token codes 0-43, bit k for token k.
using CBETokenSet = quint64;

// A list of elements between "(" and ")", after an optional keyword. Elements are separated
// by spaces; a new element goes after a space or the "(", and one typed in front of an
// element gets its space by itself.
class CBEListOperator : public CBEOperator
{
public:
    bool isComplete() const override;
    bool isEnabled(int token) const override;
    bool canMoveRight() const override;
    bool canMoveLeft() const override;
    // On the keyword or one of its own parentheses the whole operator goes.
    bool removeCurrent() override;
    bool add(int token) override;

protected:
    // keyword CBE_TK_NONE: no keyword, the "(" comes first. operands: the tokens that may
    // start an element.
    CBEListOperator(int keyword, CBETokenSet operands);
    int openPosition() const { return m_open; }
    // The operator's own ")", the first after its "(".
    int closePosition() const;
    // Inserts right after the cursor and moves the cursor onto it. With autoSpace, a node
    // put in front of an element other than a space gets a space after it.
    bool insertElement(std::unique_ptr<CBEOperator> node, bool autoSpace);

private:
    CBETokenSet m_operands;
    int m_open;
};

// keyword ( operand ): one operand, no spaces.
class CBESingleOperator : public CBEOperator
{
public:
    bool isComplete() const override;
    bool isEnabled(int token) const override;
    bool canMoveRight() const override;
    bool canMoveLeft() const override;
    bool removeCurrent() override;
    bool add(int token) override;

protected:
    // leftBound: lowest cursor the left arrow reaches; flagBoundsRight: the top-level flag
    // keeps the right arrow off the ")". sensorsOnly: a point operand takes no module address.
    CBESingleOperator(int keyword, CBETokenSet operands, int leftBound, bool flagBoundsRight,
                      bool sensorsOnly = false);

private:
    CBETokenSet m_operands;
    int m_leftBound;
    bool m_flagBoundsRight;
    bool m_sensorsOnly;
};

// AND(...): no AND directly inside.
class CBEAND final : public CBEListOperator
{
public:
    explicit CBEAND(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
};

// OR(...): no OR directly inside.
class CBEOR final : public CBEListOperator
{
public:
    explicit CBEOR(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
};

// (...): the condition of the delays and of TONE; no XGRP, FLT or DIS inside. Top-level.
class CBELogicExp final : public CBEListOperator
{
public:
    CBELogicExp();
    QString getName() const override;
    int getType() const override;
};

class CBENOT final : public CBESingleOperator
{
public:
    explicit CBENOT(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
};

// XGRP(G...): the group must be a direct one.
class CBEXGRP final : public CBESingleOperator
{
public:
    explicit CBEXGRP(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
    // The group's own codes, then CBE_DIRECT_INV_GROUP_IDX above the plant's direct groups.
    AppErrorCode getPlantErrorCode(bool direct, int gLimit) const override;
};

class CBEFLT final : public CBESingleOperator
{
public:
    explicit CBEFLT(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
};

// PRE(...): a point operand takes sensor addresses only.
class CBEPRE final : public CBESingleOperator
{
public:
    explicit CBEPRE(bool topLevel = false);
    QString getName() const override;
    int getType() const override;
};

// DIS(...): the same in a logic and in a direct expression; the arguments change nothing.
class CBEDIS final : public CBESingleOperator
{
public:
    CBEDIS(bool topLevel, bool directForm);
    QString getName() const override;
    int getType() const override;
};

// TAC(SYS): never top-level, whatever the argument.
class CBETAC final : public CBESingleOperator
{
public:
    CBETAC();
    explicit CBETAC(bool topLevel);
    QString getName() const override;
    int getType() const override;
};

// The node holds exactly one condition list and that one is complete.
bool hasOneCompleteCondition(const CBEOperator &node);

// The element that a token starts inside a logic operator: operators in their nested form,
// points (sensor addresses only when sensorsOnly), groups, zones, SYS, EVAC and the space.
// Null for any other token.
std::unique_ptr<CBEOperator> createLogicElement(int token, bool sensorsOnly = false);

} // namespace ZDQ7
