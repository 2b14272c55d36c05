// The direct expression: output targets, groups and SUB1 elements, or else only DIS
// operators, between one pair of parentheses and separated by single spaces.
#pragma once

#include "cbeoperator.h"

namespace ZDQ7 {

class CBEDirectOp : public CBEOperator
{
public:
    // "(" and ")" with the cursor on "(".
    CBEDirectOp();
    QString getName() const override;
    int getType() const override;
    // Nothing between the parentheses.
    bool isEmpty() const override;
    // At least one element, each complete; a trailing space counts as an element.
    bool isComplete() const override;
    bool isEnabled(int token) const override;
    // An element typed in front of another gets its space by itself.
    bool add(int token) override;
    // Never on the parentheses.
    bool canRemove() const override;
    // Never onto the ")".
    bool canMoveRight() const override;
    bool canMoveLeft() const override;

    // Every child between the parentheses is a space or a DIS operator (true for none).
    bool onlyDisElements() const;
    // Children, parentheses included, of the type.
    int countOfType(int type) const;
};

} // namespace ZDQ7
