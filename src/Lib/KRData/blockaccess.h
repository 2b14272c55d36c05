// Scoped typed access to one block of the configuration image: its lock is taken once and released
// once, a read access hands out a const view only. The one way any code reaches a typed record.
#pragma once

#include <type_traits>

#include "KRData/KRConfBlock.h"

namespace KRData {

// Holds the read or write lock of a block from construction to release() or scope end. A lock that
// is not taken is not released; the block's CRC is brought up to date at release when it is dirty.
class BlockHold
{
public:
    BlockHold(KRConfBlock *block, Access mode) : m_block(block), m_mode(mode) { take(); }
    ~BlockHold() { release(); }
    BlockHold(const BlockHold &) = delete;
    BlockHold &operator=(const BlockHold &) = delete;

    void release()
    {
        if (m_held)
            m_block->unlock();
        m_held = false;
    }
    // Takes the lock again after release().
    void take()
    {
        if (!m_held)
            m_held = (m_mode == Access::Write ? m_block->wr_lock() : m_block->rd_lock()) == 0;
    }
    bool held() const { return m_held; }
    KRConfBlock *block() const { return m_block; }

private:
    KRConfBlock *m_block;
    Access m_mode;
    bool m_held = false;
};

// The block's data object as T (DataBlock::IFace for the bare image) under the block's lock; null
// when the block holds another record class (an older version while a file is being read).
template <class T, Access Mode>
class BlockAccess : public BlockHold
{
public:
    using Object = std::conditional_t<Mode == Access::Write, T, const T>;

    explicit BlockAccess(KRConfBlock *block) : BlockHold(block, Mode), m_obj(dynamic_cast<Object *>(block->iface()))
    {
    }

    Object *get() const { return m_obj; }
    Object *operator->() const { return m_obj; }
    Object &operator*() const { return *m_obj; }
    explicit operator bool() const { return m_obj != nullptr; }

    // Runs f on the object: its result, or `fallback` when the block holds another record class.
    template <class R, class F>
    R apply(R fallback, F f) const
    {
        return m_obj ? R(f(*m_obj)) : fallback;
    }

private:
    Object *m_obj;
};

template <class T>
using ReadAccess = BlockAccess<T, Access::Read>;
template <class T>
using WriteAccess = BlockAccess<T, Access::Write>;

// One call of f on the typed object of a block under its read lock; `fallback` for another class.
template <class T, class R, class F>
R read_block(KRConfBlock *block, R fallback, F f)
{
    return ReadAccess<T>(block).apply(fallback, f);
}

// One call of f on the typed object of a block under its write lock; `fallback` for another class.
template <class T, class R, class F>
R write_block(KRConfBlock *block, R fallback, F f)
{
    return WriteAccess<T>(block).apply(fallback, f);
}

} // namespace KRData
