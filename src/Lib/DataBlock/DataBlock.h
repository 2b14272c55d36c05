// A typed block of the configuration image: lock, dirty flag, change hooks and its data object.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "OS/os.h"

// Kinds of change event.
enum : uint32_t {
    CHANGE_INSTALLED = 1, // data object installed, or changed by a record operation
    CHANGE_WRITTEN = 2,   // bytes written through DataBlock::set_data
};

struct ChangeEvent {
    uint32_t kind;
    uint8_t dataType;
    uint32_t offset;
    uint32_t length;
};

class DataBlock
{
public:
    // Owns a block's byte image and knows its record version.
    class IFace
    {
    public:
        IFace(DataBlock *block, uint32_t length, uint16_t version);
        virtual ~IFace();
        IFace(const IFace &) = delete;
        IFace &operator=(const IFace &) = delete;

        // Copies the other object's image (as far as both reach); -1.
        virtual int copy_from(const IFace &other);
        // Zero-fills the image; 0.
        virtual int set_default();

        uint32_t length() const { return m_length; }
        uint16_t version() const { return m_version; }
        void set_version(uint16_t v) { m_version = v; }
        uint8_t *image() { return m_image.get(); }
        const uint8_t *image() const { return m_image.get(); }
        DataBlock *block() const { return m_block; }

    protected:
        friend class DataBlock;
        // The object now belongs to `block` (its image goes with it).
        virtual void move_to(DataBlock *block) { m_block = block; }

    private:
        uint32_t m_length;
        uint16_t m_version;
        std::unique_ptr<uint8_t[]> m_image;
        DataBlock *m_block;
    };

    explicit DataBlock(uint8_t dataType);
    virtual ~DataBlock();
    DataBlock(const DataBlock &) = delete;
    DataBlock &operator=(const DataBlock &) = delete;

    // A new data object of `length` bytes at `version`; the caller owns it.
    virtual IFace *create_iface(uint32_t length, uint16_t version);
    virtual void on_change(const ChangeEvent &event);
    virtual void on_crc_change(uint16_t crc);

    // 0 when taken; a positive value when not (then skip the unlock).
    int rd_lock(int32_t timeoutMs = -1);
    int wr_lock(int32_t timeoutMs = -1);
    // Recomputes the CRC when the image changed since the last unlock (unless the CRC is deferred:
    // then the block stays dirty), then releases the lock.
    void unlock();
    void mark_dirty() { m_dirty = true; }
    bool is_dirty() const { return m_dirty; }

    uint8_t dataType() const { return m_dataType; }
    uint16_t get_version();
    uint32_t get_length() const;
    uint8_t *data();
    IFace *iface() { return m_iface.get(); }
    const IFace *iface() const { return m_iface.get(); }

    // LIB_ERR_RANGE when offset + length goes past the image, else 0.
    int check_range(uint32_t offset, uint32_t length) const;
    // Copies from `offset`; length 0 copies to the end. Bytes copied go to *lengthOut.
    int get_data(void *dst, uint32_t length, uint32_t offset, uint32_t *lengthOut = nullptr);
    // Writes bytes at `offset`; length and offset both 0 write a whole image.
    int set_data(const void *src, uint32_t length, uint32_t offset);
    // Installs `obj` (the block takes ownership); -1 when it is already installed.
    int set_iface(IFace *obj);
    // The same for an object whose image is known to have CRC `crc` (checked by the caller): the
    // CRC is taken as it is, not computed again.
    int set_iface(IFace *obj, uint16_t crc);

    // Exchanges the data objects (with their dirty marks) of two blocks without locking, change
    // events or CRC reports: each object then belongs to its new block.
    void swap_iface(DataBlock &other);

    // Reading a block from a file of its own.
    void set_file_name(const char *name);
    const char *file_name() const { return m_fileName.empty() ? nullptr : m_fileName.c_str(); }
    int load_file(FILE *file, uint16_t version, uint16_t crc);
    int load_v1_nolock(FILE *file);
    int load_v1_nocheck(FILE *file);
    int load_versioned(FILE *file);

protected:
    // While true, unlock leaves a dirty block's CRC for a later unlock (a bulk rewrite).
    virtual bool crc_deferred() const { return false; }
    // Installs a first data object without locking, dirty mark or hooks (construction only).
    void install_initial_iface(IFace *obj) { m_iface.reset(obj); }

private:
    // set_iface with the image's CRC when known, else computed at unlock.
    int install(IFace *obj, const uint16_t *crc);

    std::string m_fileName;
    uint8_t m_dataType;
    os_RWLock m_lock = nullptr;
    bool m_dirty = false;
    std::unique_ptr<IFace> m_iface;
};
