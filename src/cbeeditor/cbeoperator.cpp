/*
 * Implements the tree node that operators and leaves derive from: it owns its children in order
 * and marks one with a cursor. The cursors of nested nodes form a path down to the edit position,
 * and removal and movement follow it recursively. The cursor child is tried first, and its result
 * tells the parent whether to act itself. Inserting or deleting by index leaves the cursor alone,
 * so the methods built on that set it.
 */
#include "cbeoperator.h"

#include "cbeleaves.h"

namespace ZDQ7 {

CBEOperator::CBEOperator()
{
    clearChildren();
}

CBEOperator::~CBEOperator()
{
    clearChildren();
}

QString CBEOperator::getString() const
{
    QString text;
    for (const auto &c : m_children)
        text += c->getString();
    return text;
}

// Children before the cursor count in full, the cursor child up to its own cursor. A childless
// node uses its virtual getString, so a digit leaf gives its whole text.
QString CBEOperator::getStringBeforeCursor() const
{
    QString text;
    for (int i = 0; i < m_cursor && i < childCount(); ++i)
        text += m_children[size_t(i)]->getString();
    const CBEOperator *current = currentChild();
    return text + (current ? current->getStringBeforeCursor() : getString());
}

int CBEOperator::stringSize() const
{
    int size = 0;
    for (const auto &c : m_children)
        size += c->stringSize();
    return size;
}

int CBEOperator::stringSizeBeforeCursor() const
{
    int size = 0;
    for (int i = 0; i < m_cursor && i < childCount(); ++i)
        size += m_children[size_t(i)]->stringSize();
    const CBEOperator *current = currentChild();
    return size + (current ? current->stringSizeBeforeCursor() : stringSize());
}

// The counterpart of getStringBeforeCursor: with the cursor on child 1 of 4, this is the rest of
// child 1 plus children 2 and 3.
QString CBEOperator::getGhostString() const
{
    const CBEOperator *current = currentChild();
    QString text = current ? current->getGhostString() : QString();
    for (int i = std::max(m_cursor + 1, 0); i < childCount(); ++i)
        text += m_children[size_t(i)]->getString();
    return text;
}

bool CBEOperator::isEmpty() const
{
    return m_children.empty();
}

// True for a node without children, so token leaves need no override, and operators that require
// content must count their children too.
bool CBEOperator::isComplete() const
{
    for (const auto &c : m_children) {
        if (!c->isComplete())
            return false;
    }
    return true;
}

int CBEOperator::getErrorCount() const
{
    int count = 0;
    for (const auto &c : m_children)
        count += c->getErrorCount();
    return count;
}

bool CBEOperator::isEnabled(int) const
{
    return false;
}

bool CBEOperator::canRemove() const
{
    return cursorChildCanRemove() || m_cursor >= 0;
}

bool CBEOperator::canMoveRight() const
{
    return cursorChildCanMoveRight() || m_cursor < childCount() - 1;
}

bool CBEOperator::canMoveLeft() const
{
    return cursorChildCanMoveLeft() || m_cursor > 0;
}

// Searches from left to right and stops at the first code that is not zero, so the leftmost error
// is the one reported.
AppErrorCode CBEOperator::getErrorCode() const
{
    for (const auto &c : m_children) {
        if (const AppErrorCode code = c->getErrorCode())
            return code;
    }
    return APP_ERR_NONE;
}

AppErrorCode CBEOperator::getPlantErrorCode(bool direct, int gLimit) const
{
    for (const auto &c : m_children) {
        if (const AppErrorCode code = c->getPlantErrorCode(direct, gLimit))
            return code;
    }
    return APP_ERR_NONE;
}

// Without a cursor child the answer is isEmpty, which is true for a leaf and lets its holder
// delete it. A child left empty is deleted here and the cursor moves one to the left, but not
// below 0.
bool CBEOperator::removeCurrent()
{
    CBEOperator *current = currentChild();
    if (!current)
        return isEmpty();
    const bool removed = current->removeCurrent();
    if (current->isEmpty()) {
        deleteChild(m_cursor);
        m_cursor = m_cursor > 0 ? m_cursor - 1 : 0;
        return true;
    }
    return removed;
}

// Steps the cursor back so that add inserts in front of the current child: from 3 it goes to 2 and
// the new node lands at index 3. At 0 it becomes -1 for the call. A refused token restores the
// cursor.
bool CBEOperator::addBefore(int token)
{
    --m_cursor;
    if (add(token))
        return true;
    ++m_cursor;
    return false;
}

// Also drops the top-level flag, so a node filled again afterwards has to be marked anew.
void CBEOperator::clearChildren()
{
    for (auto &c : m_children)
        c.reset();
    m_children.clear();
    m_cursor = 0;
    m_topLevel = false;
}

bool CBEOperator::moveToStart()
{
    m_cursor = 0;
    if (CBEOperator *first = child(0))
        first->moveToStart();
    return true;
}

bool CBEOperator::moveToEnd()
{
    m_cursor = m_children.empty() ? 0 : childCount() - 1;
    if (CBEOperator *last = currentChild())
        last->moveToEnd();
    return true;
}

// Moves inside the cursor child first, then to the end of the previous sibling. False means the
// left edge is reached and lets the parent make the step.
bool CBEOperator::moveLeft()
{
    const int n = childCount();
    if (m_cursor < 0)
        return false;
    if (n == 0) {
        if (m_cursor == 0)
            return false;
        m_cursor = 0;
        return true;
    }
    if (m_cursor >= n) {
        m_cursor = n - 1;
        return currentChild()->moveToEnd();
    }
    if (currentChild()->moveLeft())
        return true;
    if (m_cursor == 0)
        return false;
    --m_cursor;
    currentChild()->moveToEnd();
    return true;
}

bool CBEOperator::moveRight()
{
    const int n = childCount();
    if (m_cursor >= n)
        return false;
    // Reached just with a negative cursor, since a childless node at 0 has already returned false
    // above.
    if (n == 0) {
        m_cursor = 0;
        return true;
    }
    if (m_cursor < 0) {
        m_cursor = 0;
        return currentChild()->moveToStart();
    }
    // In NOT(SYS) all four children are leaves that refuse to move, so the cursor goes 1, 2, 3 and
    // then returns false.
    if (currentChild()->moveRight())
        return true;
    if (m_cursor == n - 1)
        return false;
    ++m_cursor;
    currentChild()->moveToStart();
    return true;
}

bool CBEOperator::cursorChildCanRemove() const
{
    const CBEOperator *current = currentChild();
    return current && current->canRemove();
}

bool CBEOperator::cursorChildCanMoveRight() const
{
    const CBEOperator *current = currentChild();
    return current && current->canMoveRight();
}

bool CBEOperator::cursorChildCanMoveLeft() const
{
    const CBEOperator *current = currentChild();
    return current && current->canMoveLeft();
}

// The cursor must be on the last child at each level down to a childless node; a null node gives
// false.
bool CBEOperator::isCursorAtEnd(const CBEOperator *node)
{
    while (node) {
        if (node->m_children.empty())
            return true;
        if (node->m_cursor != node->childCount() - 1)
            return false;
        node = node->currentChild();
    }
    return false;
}

// Null for an index out of range, which callers use as the test for a missing child.
CBEOperator *CBEOperator::child(int index) const
{
    return index >= 0 && index < childCount() ? m_children[size_t(index)].get() : nullptr;
}

// Takes ownership; a refused node is destroyed on return. An index equal to the child count
// appends. The raw pointer is taken before the move empties the smart pointer.
CBEOperator *CBEOperator::insertChild(int index, std::unique_ptr<CBEOperator> node)
{
    if (!node || index < 0 || index > childCount())
        return nullptr;
    CBEOperator *raw = node.get();
    m_children.insert(m_children.begin() + index, std::move(node));
    return raw;
}

CBEOperator *CBEOperator::appendChild(std::unique_ptr<CBEOperator> node)
{
    return insertChild(childCount(), std::move(node));
}

CBEOperator *CBEOperator::insertAfterCursor(std::unique_ptr<CBEOperator> node)
{
    // In an empty node the cursor is 0 with nothing under it, and 0 + 1 would lie past the end and
    // be refused.
    const int index = m_children.empty() ? 0 : m_cursor + 1;
    CBEOperator *inserted = insertChild(index, std::move(node));
    if (inserted)
        m_cursor = index;
    return inserted;
}

bool CBEOperator::addFirstToken(int token)
{
    if (!m_children.empty() || !appendChild(createTokenNode(token)))
        return false;
    m_cursor = 0;
    return true;
}

// The cursor is not adjusted, so the caller must move it off the deleted position.
void CBEOperator::deleteChild(int index)
{
    if (index < 0 || index >= childCount())
        return;
    // Out of the list first, so no pointer to the node stays reachable while it dies.
    std::unique_ptr<CBEOperator> doomed = std::move(m_children[size_t(index)]);
    m_children.erase(m_children.begin() + index);
}

} // namespace ZDQ7
