// The node base of a CBE expression tree.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "cbeerrors.h"

namespace ZDQ7 {

// Node type codes (getType). Token leaves report their token code + 31 (41-74); the TAC and
// TONE operators share the code of their keyword leaf.
enum CBENodeType : int {
    CBE_NODE_YEAR = 1,
    CBE_NODE_MONTH = 2,
    CBE_NODE_DAY = 3,
    CBE_NODE_TONE_INDEX = 4,
    CBE_NODE_VOLUME_INDEX = 5,
    CBE_NODE_DIRECT = 6,
    CBE_NODE_OUTPUT = 7,
    CBE_NODE_POINT = 8,
    CBE_NODE_CPU_INDEX = 9,
    CBE_NODE_LOOP_INDEX = 10,
    CBE_NODE_MODULE_INDEX = 11,
    CBE_NODE_SENSOR_INDEX = 12,
    CBE_NODE_DIGIT = 13,
    CBE_NODE_SUB_INDEX = 14,
    CBE_NODE_GROUP_INDEX = 15,
    CBE_NODE_AREA_INDEX = 16,
    CBE_NODE_INDEX = 17,
    CBE_NODE_SUB1 = 18,
    CBE_NODE_DIS = 19,
    CBE_NODE_NOT = 20,
    CBE_NODE_PRE = 21,
    CBE_NODE_XGRP = 22,
    CBE_NODE_FLT = 23,
    CBE_NODE_LOGIC = 24,
    CBE_NODE_OR = 25,
    CBE_NODE_AND = 26,
    CBE_NODE_DEL = 27,
    CBE_NODE_TIME_SLICE = 28,
    CBE_NODE_SDEL = 29,
    CBE_NODE_TIM = 30,
    CBE_NODE_SPACE = 58,  // the blank leaf
    CBE_NODE_TAC = 71,
    CBE_NODE_TONE = 73,
};

// Type code of the leaf of a token code 10-43.
constexpr int tokenNodeType(int token) { return token + 31; }

// A node: its children in text order (owned), a cursor naming the current child and a
// top-level flag. Destroying or clearing a node destroys its whole subtree. Node classes
// override the virtual questions and edits they need; the defaults work on the children.
// A refused token is a false result and leaves the node as it was; content errors are
// counted and named, never thrown.
class CBEOperator
{
public:
    CBEOperator();
    virtual ~CBEOperator();
    CBEOperator(const CBEOperator &) = delete;
    CBEOperator &operator=(const CBEOperator &) = delete;

    virtual QString getName() const = 0;
    virtual int getType() const = 0;
    // Editor-form text: of the whole node, up to and including the cursor, after the cursor.
    virtual QString getString() const;
    virtual QString getStringBeforeCursor() const;
    virtual QString getGhostString() const;
    // The sizes of getString and getStringBeforeCursor, counted without building the texts; a
    // node that overrides getString overrides stringSize with the size of its text.
    virtual int stringSize() const;
    virtual int stringSizeBeforeCursor() const;
    virtual bool isEmpty() const;
    virtual bool isComplete() const;
    virtual int getErrorCount() const;
    // Whether the token may be typed at the cursor.
    virtual bool isEnabled(int token) const;
    virtual bool canRemove() const;
    virtual bool canMoveRight() const;
    virtual bool canMoveLeft() const;
    // First syntax or range error, APP_ERR_NONE when none.
    virtual AppErrorCode getErrorCode() const;
    // First error against the open plant; direct: the edited expression is a direct one;
    // gLimit: number of the group being edited, -1 when none.
    virtual AppErrorCode getPlantErrorCode(bool direct, int gLimit) const;
    // Removes at the cursor. True when something went or when the node asks its owner to
    // remove it.
    virtual bool removeCurrent();
    // Inserts a token after the cursor; callers ask isEnabled first.
    virtual bool add(int token) = 0;
    // Inserts a token in front of the current child.
    virtual bool addBefore(int token);

    // Deletes every child, first to last; cursor 0, top-level flag clear.
    void clearChildren();

    // Cursor movement through the subtree; a move enters a child from the side it comes from.
    bool moveToStart();
    bool moveToEnd();
    bool moveLeft();
    bool moveRight();

    // The current child's canRemove, canMoveRight, canMoveLeft; false without one.
    bool cursorChildCanRemove() const;
    bool cursorChildCanMoveRight() const;
    bool cursorChildCanMoveLeft() const;

    // True when the cursor path from the node ends at a childless node with every cursor on
    // the last child of its node. False for null.
    static bool isCursorAtEnd(const CBEOperator *node);
    // The node exists and is of the node type `type`.
    static bool isOfType(const CBEOperator *node, int type) { return node && node->getType() == type; }
    static bool isSpace(const CBEOperator *node) { return isOfType(node, CBE_NODE_SPACE); }
    // The node exists, is complete and holds the cursor at its end.
    static bool isFinished(const CBEOperator *node) { return node && node->isComplete() && isCursorAtEnd(node); }

    int childCount() const { return int(m_children.size()); }
    // The child at index, null outside the children.
    CBEOperator *child(int index) const;
    // The child under the cursor, null when the cursor names none.
    CBEOperator *currentChild() const { return child(m_cursor); }
    int cursor() const { return m_cursor; }
    bool topLevel() const { return m_topLevel; }
    void setTopLevel(bool topLevel) { m_topLevel = topLevel; }

protected:
    void setCursor(int cursor) { m_cursor = cursor; }
    // Takes ownership; index 0 to childCount(). Returns the node, null when refused (null
    // node or index outside).
    CBEOperator *insertChild(int index, std::unique_ptr<CBEOperator> node);
    CBEOperator *appendChild(std::unique_ptr<CBEOperator> node);
    // Inserts right after the cursor (at 0 into a childless node) and moves the cursor onto
    // the new child.
    CBEOperator *insertAfterCursor(std::unique_ptr<CBEOperator> node);
    // Appends the leaf of the token as the only child, cursor 0; false when the node has
    // children.
    bool addFirstToken(int token);
    // Deletes the child at index; nothing outside the children.
    void deleteChild(int index);

private:
    std::vector<std::unique_ptr<CBEOperator>> m_children;
    bool m_topLevel = false;
    int m_cursor = 0;
};

} // namespace ZDQ7
