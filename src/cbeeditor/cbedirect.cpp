/*
 * Keeps a parenthesised list and decides which token may come next in it. A token goes first to
 * the child under the cursor; if that child refuses it, is complete and has its cursor at the end,
 * isEnabled judges whether a space or a new element fits, and add creates it. The parentheses stay
 * the first and the last child, which the loops and the cursor limits rely on.
 */
#include "cbedirect.h"

#include "cbeindex.h"
#include "cbeleaves.h"
#include "cbelogic.h"
#include "cbepoint.h"
#include "cbetokens.h"

namespace ZDQ7 {

namespace {

std::unique_ptr<CBEOperator> createDirectElement(int token)
{
    switch (token) {
    case CBE_TK_C: return std::make_unique<CBEActivateOutput>();
    case CBE_TK_G: return std::make_unique<CBEGroupIndex>();
    case CBE_TK_SPACE: return createTokenNode(token);
    // Both flags are the reverse of those createTopLevelElement passes for DIS.
    case CBE_TK_DIS: return std::make_unique<CBEDIS>(false, true);
    case CBE_TK_SUB1: return std::make_unique<CBESub1>();
    default: return nullptr;
    }
}

} // namespace

CBEDirectOp::CBEDirectOp()
{
    appendChild(createTokenNode(CBE_TK_OPEN));
    appendChild(createTokenNode(CBE_TK_CLOSE));
    setCursor(0);
}

QString CBEDirectOp::getName() const
{
    return QStringLiteral("(...)");
}

int CBEDirectOp::getType() const
{
    return CBE_NODE_DIRECT;
}

bool CBEDirectOp::isEmpty() const
{
    return childCount() < 3;
}

bool CBEDirectOp::isComplete() const
{
    return CBEOperator::isComplete() && childCount() > 2;
}

bool CBEDirectOp::isEnabled(int token) const
{
    const CBEOperator *current = currentChild();
    if (!current)
        return false;
    if (current->isEnabled(token))
        return true;
    if (!current->isComplete() || !isCursorAtEnd(current))
        return false;
    // An element needs a space before the next one, and nothing may follow the ")". On "(" or on a
    // space the switch decides, and as it has no case for a space, a second one in a row is
    // refused.
    if (!CBEOperator::isSpace(current) && cursor() != 0)
        return token == CBE_TK_SPACE && cursor() != childCount() - 1;
    switch (token) {
    case CBE_TK_DIS:
        // In an empty list DIS and the other elements are all enabled; the first one typed then
        // excludes the other kind.
        return onlyDisElements();
    case CBE_TK_C:
    case CBE_TK_G:
    case CBE_TK_SUB1:
        return countOfType(CBE_NODE_DIS) == 0;
    default:
        return false;
    }
}

bool CBEDirectOp::add(int token)
{
    CBEOperator *current = currentChild();
    if (!current)
        return false;
    if (current->add(token))
        return true;
    if (!current->isComplete() || !isCursorAtEnd(current))
        return false;
    const CBEOperator *inserted = insertAfterCursor(createDirectElement(token));
    if (!inserted)
        return false;
    const int at = cursor();
    // Typing C on the "(" of (G1) puts it at 1 with G1 at 2, so a space goes in at 2. Nothing is
    // added in front of the ")".
    if (at + 1 < childCount() - 1 && !CBEOperator::isSpace(child(at + 1)) && !CBEOperator::isSpace(inserted))
        insertChild(at + 1, createTokenNode(CBE_TK_SPACE));
    return true;
}

bool CBEDirectOp::canRemove() const
{
    return cursorChildCanRemove() && cursor() > 0 && cursor() < childCount() - 1;
}

bool CBEDirectOp::canMoveRight() const
{
    // In a list of one element the cursor may reach 1 but not 2.
    return cursorChildCanMoveRight() || cursor() < childCount() - 2;
}

bool CBEDirectOp::canMoveLeft() const
{
    return cursorChildCanMoveLeft() || cursor() > 0;
}

bool CBEDirectOp::onlyDisElements() const
{
    for (int i = 1; i < childCount() - 1; ++i) {
        const int type = child(i)->getType();
        if (type != CBE_NODE_SPACE && type != CBE_NODE_DIS)
            return false;
    }
    return true;
}

int CBEDirectOp::countOfType(int type) const
{
    int count = 0;
    for (int i = 0; i < childCount(); ++i)
        count += child(i)->getType() == type ? 1 : 0;
    return count;
}

} // namespace ZDQ7
