/*
 * Lets a delay be typed token by token and tells at each step which token may follow. CBEDEL
 * offers a token first to the child under the cursor; only when that child refuses it and is
 * finished does it create a time slice, a space or a condition. CBETimeSlice works the same way
 * one level down, with two CBEIndex numbers around a dot. Both read their state back from the
 * child list and the cursor, so the fixed positions must hold: slices at 2 and 4 of a delay,
 * numbers at 0 and 2 of a slice.
 */
#include "cbedelay.h"

#include <algorithm>

#include "cbeindex.h"
#include "cbeleaves.h"
#include "cbetokens.h"

namespace ZDQ7 {

namespace {

constexpr int kDelayLimit = 600;
// Inclusive: 60 itself passes, so 01.60 counts as 120.
constexpr int kMaxSeconds = 60;

const CBEIndex *numberAt(const CBEOperator &node, int index)
{
    return dynamic_cast<const CBEIndex *>(node.child(index));
}

const CBETimeSlice *sliceAt(const CBEOperator &node, int index)
{
    return dynamic_cast<const CBETimeSlice *>(node.child(index));
}

bool hasTwoDigits(const CBEIndex *number)
{
    return number && number->childCount() == 2;
}

} // namespace

// ---- CBETimeSlice ----

CBETimeSlice::CBETimeSlice(int limit)
    : m_limit(limit)
{
}

QString CBETimeSlice::getName() const
{
    return QStringLiteral("MM.SS");
}

int CBETimeSlice::getType() const
{
    return CBE_NODE_TIME_SLICE;
}

// A second number that is missing counts as 0, so "05." gives 300 and 05.30 gives 330. Without a
// first number only a second one above 0 counts. The -1 keeps an empty slice apart from 00.00,
// which is a valid 0.
int CBETimeSlice::getSeconds() const
{
    if (childCount() == 0)
        return -1;
    const CBEIndex *second = numberAt(*this, 2);
    const int s = second ? second->getValue() : -1;
    if (const CBEIndex *first = numberAt(*this, 0)) {
        const int m = first->getValue();
        if (second)
            return m >= 0 ? m * 60 + std::max(s, 0) : (s > 0 ? s : -1);
        return m >= 0 ? m * 60 : -1;
    }
    return s > 0 ? s : -1;
}

bool CBETimeSlice::isComplete() const
{
    const int total = getSeconds();
    // The digit test refuses 5.30, although its total of 330 is within a limit of 600.
    return CBEOperator::isComplete() && childCount() == 3 && total >= 0 && total <= m_limit &&
           hasTwoDigits(numberAt(*this, 0)) && hasTwoDigits(numberAt(*this, 2));
}

int CBETimeSlice::getErrorCount() const
{
    return getErrorCode() != APP_ERR_NONE ? 1 : 0;
}

AppErrorCode CBETimeSlice::getErrorCode() const
{
    // The total is tested first: at a limit of 600, 10.75 (675) reports the slice, 05.75 (375) the
    // seconds.
    if (getSeconds() > m_limit)
        return APP_ERR_CBE_TIME_SLICE_TOO_BIG;
    const CBEIndex *second = numberAt(*this, 2);
    if (second && second->getValue() > kMaxSeconds)
        return APP_ERR_CBE_TIME_SECONDS_TOO_BIG;
    return APP_ERR_NONE;
}

bool CBETimeSlice::isEnabled(int token) const
{
    if (token != CBE_TK_DOT && !isDigitToken(token))
        return false;
    if (getErrorCount() != 0)
        return false;
    const CBEIndex *first = numberAt(*this, 0);
    if (token == CBE_TK_DOT)
        return first && childCount() <= 1 && hasTwoDigits(first);
    const CBEIndex *second = numberAt(*this, 2);
    // An empty slice is handled as cursor -1 whatever the cursor holds. On the dot a digit is
    // meant for the second number, so it is free while there is none and otherwise up to that
    // number.
    switch (childCount() == 0 ? -1 : cursor()) {
    case -1: return true;
    case 0: return first && first->isEnabled(token);
    case 1: return !child(2) || !second || second->isEnabled(token);
    case 2: return second && second->isEnabled(token);
    default: return false;
    }
}

bool CBETimeSlice::add(int token)
{
    const int n = childCount();
    const int c = cursor();
    if (token == CBE_TK_DOT) {
        // The implied first number gets two zeros, as isComplete asks for two digits.
        if (n == 0) {
            auto number = std::make_unique<CBEIndex>(0, 2);
            number->add(0);
            appendChild(std::move(number));
        } else if (n != 1) {
            return false;
        }
        appendChild(createTokenNode(CBE_TK_DOT));
        setCursor(1);
        return true;
    }
    if (!isDigitToken(token))
        return false;
    if (n == 0) {
        appendChild(std::make_unique<CBEIndex>(token, 2));
        setCursor(0);
        return true;
    }
    // Only a number and the dot: a digit typed on the dot starts the second number, one typed on
    // the first number goes into that.
    if (n == 2) {
        if (c == 1) {
            insertChild(2, std::make_unique<CBEIndex>(token, 2));
            setCursor(2);
            return true;
        }
        return c == 0 && child(0)->add(token);
    }
    if (c < 0 || c >= n)
        return false;
    if (c == 1) {
        // The cursor is on the dot with a second number behind it, so the digit goes in front of
        // that number's digits.
        CBEOperator *second = child(2);
        if (!second || !second->addBefore(token))
            return false;
        setCursor(2);
        return true;
    }
    return currentChild()->add(token);
}

bool CBETimeSlice::removeCurrent()
{
    if (!CBEOperator::removeCurrent())
        return false;
    // Taking 05 out of 05.30 leaves the dot in front. Dropping it too moves 30 to position 0,
    // where it is read as the first number.
    if (cursor() == 0 && child(0) && child(0)->getType() == tokenNodeType(CBE_TK_DOT))
        deleteChild(0);
    return true;
}

// ---- CBEDEL ----

CBEDEL::CBEDEL(bool topLevel)
    : CBEDEL(CBE_TK_DEL, topLevel)
{
}

// DEL and SDEL differ here only in the keyword, so positions, limit and checks are shared.
CBEDEL::CBEDEL(int keyword, bool topLevel)
    : CBEListOperator(keyword, 0)
{
    setTopLevel(topLevel);
}

QString CBEDEL::getName() const
{
    return QStringLiteral("DEL(...)");
}

int CBEDEL::getType() const
{
    return CBE_NODE_DEL;
}

bool CBEDEL::isComplete() const
{
    if (!CBEOperator::isComplete())
        return false;
    const CBETimeSlice *first = sliceAt(*this, 2);
    // A slice without digits gives -1 and is refused here; the second slice is optional.
    if (!first || first->getSeconds() < 0 || first->getSeconds() > kDelayLimit)
        return false;
    const CBETimeSlice *second = sliceAt(*this, 4);
    if (second && second->getSeconds() > kDelayLimit)
        return false;
    return hasOneCompleteCondition(*this);
}

bool CBEDEL::isEnabled(int token) const
{
    const int c = cursor();
    if (c < 1 || c >= childCount())
        return false;
    const CBEOperator *current = currentChild();
    if (current->isEnabled(token))
        return true;
    if (!CBEOperator::isFinished(current))
        return false;
    // Behind a slice or a condition only a space may follow; position 1, where the first slice is
    // typed, needs none.
    if (!CBEOperator::isSpace(current) && c != 1)
        return token == CBE_TK_SPACE;
    if (isDigitToken(token) || token == CBE_TK_DOT) {
        if (getErrorCount() != 0)
            return false;
        // Only a slice at 4 blocks this, so a second slice can still be typed in front of a
        // condition that already stands there.
        if (!sliceAt(*this, 4) && c == 3)
            return true;
        if (sliceAt(*this, 2))
            return false;
        return c == 1;
    }
    // The condition needs a first slice and follows the space at 3 (one slice) or at 5 (two
    // slices).
    if (token == CBE_TK_OPEN)
        return sliceAt(*this, 2) && (c == 3 || c == 5);
    return false;
}

bool CBEDEL::add(int token)
{
    const int c = cursor();
    if (c < 1 || c >= childCount())
        return false;
    CBEOperator *current = currentChild();
    // Same order as in isEnabled, but the positions and the number of slices are not tested again
    // here.
    if (current->add(token))
        return true;
    if (!CBEOperator::isFinished(current))
        return false;
    std::unique_ptr<CBEOperator> element;
    if (isDigitToken(token) || token == CBE_TK_DOT) {
        element = std::make_unique<CBETimeSlice>(kDelayLimit);
        element->add(token);
    } else if (token == CBE_TK_SPACE) {
        element = createTokenNode(token);
    } else if (token == CBE_TK_OPEN) {
        element = std::make_unique<CBELogicExp>();
    } else {
        return false;
    }
    return insertElement(std::move(element), true);
}

bool CBEDEL::canMoveRight() const
{
    // With 7 children the cursor gets to 5 at most, one short of the last child.
    return cursorChildCanMoveRight() || cursor() < childCount() - 2;
}

// ---- CBESDEL ----

CBESDEL::CBESDEL()
    : CBEDEL(CBE_TK_SDEL, false)
{
}

// The argument is ignored: createTopLevelElement passes true, and the node still is not top-level.
CBESDEL::CBESDEL(bool)
    : CBESDEL()
{
}

QString CBESDEL::getName() const
{
    return QStringLiteral("SDEL(...)");
}

int CBESDEL::getType() const
{
    return CBE_NODE_SDEL;
}

} // namespace ZDQ7
