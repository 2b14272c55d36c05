/*
 * Builds the logic part of an expression as a tree of nodes and decides which token may go where.
 * Two bases do the work: a list holds elements parted by spaces, a single operator at most one
 * operand, and the concrete operators supply keyword, token set and cursor bounds. A token typed
 * in a list is offered to the child under the cursor first; if a finished child refuses it,
 * createLogicElement turns it into a new node after the cursor. Removal also goes through that
 * child, and an operator that clears its children shows as empty to its holder.
 */
#include "cbelogic.h"

#include "cbeindex.h"
#include "cbeleaves.h"
#include "cbeplant.h"
#include "cbepoint.h"
#include "cbetokens.h"

namespace ZDQ7 {

namespace {

// The 1 is widened before the shift because token codes go up to 43, beyond a 32-bit int.
constexpr CBETokenSet bit(int token)
{
    return CBETokenSet(1) << token;
}

// Bit 31 (AND) is clear while bit 30 (OR) is set, so an AND takes an OR directly but not another
// AND.
constexpr CBETokenSet kAndOperands = 0x9e344001c00;
// The mirror of the set above: bit 31 (AND) is set and bit 30 (OR) is clear.
constexpr CBETokenSet kOrOperands = 0x9e384001c00;
constexpr CBETokenSet kConditionOperands = 0x921c4001c00;
// Holds neither AND nor OR, so a list cannot be negated as a whole.
constexpr CBETokenSet kNotOperands = bit(CBE_TK_C) | bit(CBE_TK_G) | bit(CBE_TK_SYS) | bit(CBE_TK_Z) |
                                     bit(CBE_TK_PRE) | bit(CBE_TK_FLT) | bit(CBE_TK_DIS) | bit(CBE_TK_TAC) |
                                     bit(CBE_TK_EVAC);
constexpr CBETokenSet kXgrpOperands = bit(CBE_TK_G);
constexpr CBETokenSet kFltOperands = bit(CBE_TK_C) | bit(CBE_TK_Z) | bit(CBE_TK_SYS);
constexpr CBETokenSet kPreOperands = kFltOperands;
constexpr CBETokenSet kDisOperands = bit(CBE_TK_C) | bit(CBE_TK_Z);
constexpr CBETokenSet kTacOperands = bit(CBE_TK_SYS);

// The range is tested before the shift, since shifting by a negative or too large count is
// undefined.
bool inSet(CBETokenSet set, int token)
{
    return token >= 0 && token < CBE_TK_COUNT && (set & bit(token)) != 0;
}

} // namespace

// An operator token yields the whole operator with its parentheses, whereas createTokenNode would
// give the bare keyword leaf. The defaulted constructors leave the top-level flag off. A null
// result makes the insertion fail, so the caller's add returns false.
std::unique_ptr<CBEOperator> createLogicElement(int token, bool sensorsOnly)
{
    switch (token) {
    // The flag is inverted because the point's argument permits module addresses. It reaches a
    // point created here and is not handed on to nested operators.
    case CBE_TK_C: return std::make_unique<CBEPoint>(!sensorsOnly);
    case CBE_TK_G: return std::make_unique<CBEGroupIndex>();
    case CBE_TK_Z: return std::make_unique<CBEAreaIndex>();
    case CBE_TK_SYS:
    case CBE_TK_EVAC:
    case CBE_TK_SPACE: return createTokenNode(token);
    case CBE_TK_OR: return std::make_unique<CBEOR>();
    case CBE_TK_AND: return std::make_unique<CBEAND>();
    case CBE_TK_NOT: return std::make_unique<CBENOT>();
    case CBE_TK_XGRP: return std::make_unique<CBEXGRP>();
    case CBE_TK_PRE: return std::make_unique<CBEPRE>();
    case CBE_TK_FLT: return std::make_unique<CBEFLT>();
    case CBE_TK_DIS: return std::make_unique<CBEDIS>(false, false);
    case CBE_TK_TAC: return std::make_unique<CBETAC>();
    default: return nullptr;
    }
}

bool hasOneCompleteCondition(const CBEOperator &node)
{
    bool found = false;
    for (int i = 0; i < node.childCount(); ++i) {
        const CBEOperator *c = node.child(i);
        if (c->getType() != CBE_NODE_LOGIC)
            continue;
        if (found)
            return false;
        found = c->isComplete();
    }
    return found;
}

// ---- CBEListOperator ----

CBEListOperator::CBEListOperator(int keyword, CBETokenSet operands)
    : m_operands(operands)
    , m_open(keyword == CBE_TK_NONE ? 0 : 1)
{
    if (keyword != CBE_TK_NONE)
        appendChild(createTokenNode(keyword));
    appendChild(createTokenNode(CBE_TK_OPEN));
    appendChild(createTokenNode(CBE_TK_CLOSE));
    // The cursor starts on the "(", so the first element lands between the parentheses.
    setCursor(m_open);
}

// The fixed nodes number m_open + 2: three with a keyword, two without. At least one more child is
// needed.
bool CBEListOperator::isComplete() const
{
    return CBEOperator::isComplete() && childCount() > m_open + 2;
}

// The child under the cursor is asked first, so a token that can extend an unfinished or nested
// element goes there. A finished element that refuses it leaves room for a new one in this list.
bool CBEListOperator::isEnabled(int token) const
{
    const int c = cursor();
    if (c < m_open || c >= childCount())
        return false;
    const CBEOperator *current = currentChild();
    if (current->isEnabled(token))
        return true;
    if (!CBEOperator::isFinished(current))
        return false;
    // Directly behind an element a space must come first. SPACE is in none of the operand sets, so
    // after a space a second one is not enabled.
    if (!CBEOperator::isSpace(current) && c != m_open)
        return token == CBE_TK_SPACE;
    return inSet(m_operands, token);
}

// Checks the token set but not the space rule, which isEnabled applies; ask isEnabled before
// adding.
bool CBEListOperator::add(int token)
{
    const int c = cursor();
    if (c < m_open || c >= childCount())
        return false;
    CBEOperator *current = currentChild();
    if (current->add(token))
        return true;
    if (!CBEOperator::isFinished(current))
        return false;
    if (token != CBE_TK_SPACE && !inSet(m_operands, token))
        return false;
    return insertElement(createLogicElement(token), true);
}

bool CBEListOperator::insertElement(std::unique_ptr<CBEOperator> node, bool autoSpace)
{
    const CBEOperator *inserted = insertAfterCursor(std::move(node));
    if (!inserted)
        return false;
    const int at = cursor();
    // The count includes the new node, so the test fails when it stands right before the last
    // child. In AND(G1), a C typed on the "(" lands at index 2 of 5 and gets a space before G1; in
    // an empty AND() it lands at 2 of 4 and gets none.
    if (autoSpace && at < childCount() - 2 && !CBEOperator::isSpace(inserted) && !CBEOperator::isSpace(child(at + 1)))
        insertChild(at + 1, createTokenNode(CBE_TK_SPACE));
    return true;
}

// Clearing the children leaves this node empty, which is the sign for the holder to delete it.
bool CBEListOperator::removeCurrent()
{
    const int c = cursor();
    if (c < 0)
        return false;
    // Elements typed after a closed AND or OR follow its ")" and are removed one by one.
    if (c <= m_open || c == closePosition()) {
        clearChildren();
        return true;
    }
    CBEOperator *current = currentChild();
    if (!current->removeCurrent())
        return false;
    // The cursor falls back to the left neighbour, at the lowest the "(", because c is above
    // m_open here.
    if (current->isEmpty()) {
        deleteChild(c);
        setCursor(c - 1);
    }
    return true;
}

// Finds the own ")" by type; those of nested operators are children of their own nodes and are not
// met here.
int CBEListOperator::closePosition() const
{
    for (int i = m_open + 1; i < childCount(); ++i)
        if (child(i)->getType() == tokenNodeType(CBE_TK_CLOSE))
            return i;
    return childCount() - 1;
}

// At top level the cursor stops before the last child: with four children the bound is 2, the
// element in front of the ")". A nested list lets it reach the ")", from where the parent can step
// on. moveRight does not apply this bound itself.
bool CBEListOperator::canMoveRight() const
{
    const int bound = childCount() - (topLevel() ? 2 : 1);
    return cursorChildCanMoveRight() || cursor() < bound;
}

bool CBEListOperator::canMoveLeft() const
{
    return cursorChildCanMoveLeft() || cursor() > m_open;
}

// ---- CBESingleOperator ----

CBESingleOperator::CBESingleOperator(int keyword, CBETokenSet operands, int leftBound, bool flagBoundsRight,
                                     bool sensorsOnly)
    : m_operands(operands)
    , m_leftBound(leftBound)
    , m_flagBoundsRight(flagBoundsRight)
    , m_sensorsOnly(sensorsOnly)
{
    appendChild(createTokenNode(keyword));
    appendChild(createTokenNode(CBE_TK_OPEN));
    appendChild(createTokenNode(CBE_TK_CLOSE));
    setCursor(1);
}

// Keyword, two parentheses and the operand make four children; three means the operand is still to
// come.
bool CBESingleOperator::isComplete() const
{
    return CBEOperator::isComplete() && childCount() == 4;
}

// Once the operand exists, tokens are enabled for it alone, with the cursor on it at index 2.
// Before that, the cursor must be on the "(" at index 1.
bool CBESingleOperator::isEnabled(int token) const
{
    if (childCount() == 4)
        return cursor() == 2 && child(2)->isEnabled(token);
    return cursor() == 1 && inSet(m_operands, token);
}

bool CBESingleOperator::add(int token)
{
    if (childCount() == 4)
        return child(2)->add(token);
    if (cursor() != 1 || !inSet(m_operands, token))
        return false;
    return insertAfterCursor(createLogicElement(token, m_sensorsOnly)) != nullptr;
}

// On the keyword or a parenthesis the whole operator goes; on the operand the removal is passed
// down.
bool CBESingleOperator::removeCurrent()
{
    const int c = cursor();
    if (c == 0 || c == 1 || (c >= 0 && c == childCount() - 1)) {
        clearChildren();
        return true;
    }
    CBEOperator *operand = currentChild();
    if (c != 2 || !operand)
        return false;
    if (!operand->removeCurrent())
        return false;
    // An emptied operand takes the operator with it, so no bare keyword with empty parentheses
    // stays behind.
    if (operand->isEmpty())
        clearChildren();
    return true;
}

// The bound is 2 with an operand when both the flag and top level hold, which keeps the cursor off
// the ")"; otherwise it is 3.
bool CBESingleOperator::canMoveRight() const
{
    const int bound = childCount() - (m_flagBoundsRight && topLevel() ? 2 : 1);
    return cursorChildCanMoveRight() || cursor() < bound;
}

bool CBESingleOperator::canMoveLeft() const
{
    return cursorChildCanMoveLeft() || cursor() > m_leftBound;
}

// ---- the operators ----

CBEAND::CBEAND(bool topLevel)
    : CBEListOperator(CBE_TK_AND, kAndOperands)
{
    setTopLevel(topLevel);
}

QString CBEAND::getName() const { return QStringLiteral("AND(...)"); }
int CBEAND::getType() const { return CBE_NODE_AND; }

CBEOR::CBEOR(bool topLevel)
    : CBEListOperator(CBE_TK_OR, kOrOperands)
{
    setTopLevel(topLevel);
}

QString CBEOR::getName() const { return QStringLiteral("OR(...)"); }
int CBEOR::getType() const { return CBE_NODE_OR; }

CBELogicExp::CBELogicExp()
    : CBEListOperator(CBE_TK_NONE, kConditionOperands)
{
    setTopLevel(true);
}

QString CBELogicExp::getName() const { return QStringLiteral("(LOGIC)"); }
int CBELogicExp::getType() const { return CBE_NODE_LOGIC; }

CBENOT::CBENOT(bool topLevel)
    : CBESingleOperator(CBE_TK_NOT, kNotOperands, 1, true)
{
    setTopLevel(topLevel);
}

QString CBENOT::getName() const { return QStringLiteral("NOT(...)"); }
int CBENOT::getType() const { return CBE_NODE_NOT; }

// The left bound 0 lets the cursor reach the keyword, where a removal takes the whole operator.
CBEXGRP::CBEXGRP(bool topLevel)
    : CBESingleOperator(CBE_TK_XGRP, kXgrpOperands, 0, false)
{
    setTopLevel(topLevel);
}

QString CBEXGRP::getName() const { return QStringLiteral("XGRP(...)"); }
int CBEXGRP::getType() const { return CBE_NODE_XGRP; }

// Keyword and "(" come first and carry no codes, then the group's own code wins over the
// direct-group test. With 10 direct groups, G12 gives the direct-group error and G10 none. Without
// an open plant that test is skipped.
AppErrorCode CBEXGRP::getPlantErrorCode(bool direct, int gLimit) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (const AppErrorCode code = child(i)->getPlantErrorCode(direct, gLimit))
            return code;
        const auto *group = dynamic_cast<const CBEGroupIndex *>(child(i));
        const CBEPlantAccess *plant = openPlant();
        if (group && plant)
            return group->getValue() > plant->directGroupsCount() ? AppErrorCode(APP_ERR_CBE_DIRECT_INV_GROUP_IDX)
                                                                  : AppErrorCode(APP_ERR_NONE);
    }
    return APP_ERR_NONE;
}

CBEFLT::CBEFLT(bool topLevel)
    : CBESingleOperator(CBE_TK_FLT, kFltOperands, 1, false)
{
    setTopLevel(topLevel);
}

QString CBEFLT::getName() const { return QStringLiteral("FLT(...)"); }
int CBEFLT::getType() const { return CBE_NODE_FLT; }

// The last argument makes add create its point with sensor addresses only.
CBEPRE::CBEPRE(bool topLevel)
    : CBESingleOperator(CBE_TK_PRE, kPreOperands, 1, true, true)
{
    setTopLevel(topLevel);
}

QString CBEPRE::getName() const { return QStringLiteral("PRE(...)"); }
int CBEPRE::getType() const { return CBE_NODE_PRE; }

CBEDIS::CBEDIS(bool, bool)
    : CBESingleOperator(CBE_TK_DIS, kDisOperands, 0, false)
{
}

QString CBEDIS::getName() const { return QStringLiteral("DIS(...)"); }
int CBEDIS::getType() const { return CBE_NODE_DIS; }

CBETAC::CBETAC()
    : CBESingleOperator(CBE_TK_TAC, kTacOperands, 1, false)
{
}

CBETAC::CBETAC(bool)
    : CBETAC()
{
}

QString CBETAC::getName() const { return QStringLiteral("TAC(...)"); }
int CBETAC::getType() const { return CBE_NODE_TAC; }

} // namespace ZDQ7
