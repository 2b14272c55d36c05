#include "KRConfIO.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "OS/debuglog.h"
#include "OS/result.h"
#include "OS/utils.h"

#define IO_LOG(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)

namespace {

constexpr uint32_t FIRST_TYPE = 2;
constexpr uint32_t LAST_TYPE = 199;
constexpr uint32_t LAST_V1_TYPE = 198;

struct FileCloser {
    void operator()(FILE *f) const
    {
        if (f)
            std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

bool read_exact(FILE *file, void *dst, size_t n)
{
    return n == 0 || std::fread(dst, 1, n, file) == n;
}

// Carries the caller's import progress into KRConf::post_load.
struct ProcessForward {
    CfgImportProgressFn fn;
    void *context;

    static void call(void *self, uint8_t value)
    {
        auto *p = static_cast<ProcessForward *>(self);
        p->fn(p->context, "Process", value);
    }
};

// Which kinds of block an import replaced.
struct Installed {
    bool devices = false; // 70-133
    bool aux = false;     // 198

    // Installs `obj` as the content of its block; the block takes ownership.
    void install(KRConfBlock *block, std::unique_ptr<KRData::IFace> obj, uint16_t crc)
    {
        const uint8_t type = block->dataType();
        os_DbgMask(1, "L_ImportCfg dataType=%d crc=%04X size=%d\n", int(type), unsigned(crc), int(obj->length()));
        block->set_iface(obj.release());
        devices |= type >= 70 && type <= 133;
        aux |= type == 198;
    }
};

// Holds back the image's change reactions for the lifetime of the object.
class HooksHeld
{
public:
    explicit HooksHeld(KRConf *conf) : m_conf(conf), m_before(conf->hooks_suspended())
    {
        m_conf->set_hooks_suspended(true);
    }
    ~HooksHeld() { resume(); }
    HooksHeld(const HooksHeld &) = delete;
    HooksHeld &operator=(const HooksHeld &) = delete;

    void resume() { m_conf->set_hooks_suspended(m_before); }

private:
    KRConf *m_conf;
    bool m_before;
};

// A file opened for writing; removed again unless close() succeeds.
class OutFile
{
public:
    explicit OutFile(const char *path) : m_path(path ? path : "")
    {
        if (!m_path.empty())
            m_file = std::fopen(m_path.c_str(), "wb");
        if (m_file) {
            std::error_code ec;
            // A failed write removes what it left behind, but only a plain file.
            m_regular = std::filesystem::is_regular_file(std::filesystem::u8path(m_path), ec);
            std::setvbuf(m_file, nullptr, _IOFBF, 1 << 16);
        }
    }
    ~OutFile()
    {
        if (m_file) {
            std::fclose(m_file);
            m_file = nullptr;
            discard();
        }
    }
    OutFile(const OutFile &) = delete;
    OutFile &operator=(const OutFile &) = delete;

    bool is_open() const { return m_file != nullptr; }
    bool write(const void *src, size_t n) { return std::fwrite(src, 1, n, m_file) == n; }
    long pos() const { return std::ftell(m_file); }
    // Closes the file: true when every byte reached it.
    bool close()
    {
        const bool ok = std::fclose(m_file) == 0;
        m_file = nullptr;
        if (!ok)
            discard();
        return ok;
    }

private:
    void discard()
    {
        if (m_regular)
            std::remove(m_path.c_str());
    }

    std::string m_path;
    FILE *m_file = nullptr;
    bool m_regular = false;
};

// Writes the image of a block in chunks read through KRConf::get_data; 0 or 1000.
int write_image(KRConf *conf, OutFile &out, uint32_t type, uint32_t length, bool logChunks)
{
    uint8_t buf[CFG_CHUNK_SIZE];
    uint32_t offset = 0;
    uint32_t got = CFG_CHUNK_SIZE;
    while (got == CFG_CHUNK_SIZE && offset < length) {
        got = 0;
        if (conf->get_data(type, buf, CFG_CHUNK_SIZE, offset, &got) != LIB_OK) {
            std::memset(buf, 0xAA, sizeof buf);
            IO_LOG("get data failed!\n");
            return LIB_ERR_GENERAL;
        }
        if (logChunks)
            os_DbgMask(1, "L_ExportCfg dataType=%d offset=%d\n", int(type), int(offset));
        if (!out.write(buf, got)) {
            IO_LOG("write failed!\n");
            return LIB_ERR_GENERAL;
        }
        offset += got;
    }
    return LIB_OK;
}

// CRC-16 of a block's image under its read lock.
uint16_t block_crc(KRConfBlock *block, uint32_t *length)
{
    const bool locked = block->rd_lock() == 0;
    *length = block->get_length();
    const uint16_t crc = block->data() ? crc16(block->data(), *length) : crc16(nullptr, 0);
    if (locked)
        block->unlock();
    return crc;
}

int read_records(KRConf *conf, FILE *file, const CfgHeader &header, CfgImportProgressFn progress, void *context,
                 Installed &installed)
{
    for (uint32_t n = 0; n < header.count; ++n) {
        uint8_t rec[CFG_RECORD_HEADER_SIZE];
        if (!read_exact(file, rec, sizeof rec)) {
            IO_LOG("too few blocks (%u < %u)\n", n, unsigned(header.count));
            return LIB_ERR_BAD_VALUE;
        }
        const uint8_t type = rec[0];
        const uint32_t size = get_u32_le(rec + 1);
        const uint16_t crc = get_u16_le(rec + 5);
        os_DbgMask(1, "Read dataType=%d size=%d crc=%04X\n", int(type), int(size), unsigned(crc));
        if (progress)
            progress(context, "Read", type);
        if (type >= KRCONF_BLOCKS) {
            IO_LOG("invalid datatype (%u)\n", unsigned(type));
            return LIB_ERR_BAD_VALUE;
        }
        KRConfBlock *block = conf->conf()[type];
        std::unique_ptr<KRData::IFace> obj(new_iface(block, 0, header.version));
        if (!obj) {
            IO_LOG("KRData::new_iface FAIL\n");
            return LIB_ERR_GENERAL;
        }
        if (obj->length() != size) {
            IO_LOG("Size mismatch (%d != %d)\n", int(obj->length()), int(size));
            return LIB_ERR_GENERAL;
        }
        if (!read_exact(file, obj->image(), size)) {
            IO_LOG("Can't read\n");
            return LIB_ERR_READ;
        }
        const uint16_t computed = crc16(obj->image(), size);
        if (computed != crc) {
            IO_LOG("Crc err (%04X != %04X)\n", unsigned(computed), unsigned(crc));
            return LIB_ERR_CRC;
        }
        installed.install(block, std::move(obj), crc);
    }
    return conf->update_all(KRData_curr::VERSION);
}

int read_v1(KRConf *conf, FILE *file, CfgImportProgressFn progress, void *context, Installed &installed)
{
    os_DbgMask(1, "Import Cfg\n");
    if (std::fseek(file, 0, SEEK_SET) != 0) {
        IO_LOG("Can't read\n");
        return LIB_ERR_READ;
    }
    uint16_t version = KRData::VERSION_2600;
    for (uint32_t type = FIRST_TYPE; type <= LAST_V1_TYPE; ++type) {
        if (progress)
            progress(context, "Read", type);
        KRConfBlock *block = conf->conf()[type];
        std::unique_ptr<KRData::IFace> obj(new_iface(block, 0, version));
        if (!obj) {
            IO_LOG("KRData::new_iface FAIL\n");
            return LIB_ERR_GENERAL;
        }
        if (!read_exact(file, obj->image(), obj->length())) {
            IO_LOG("Can't read\n");
            return LIB_ERR_READ;
        }
        if (type == FIRST_TYPE) {
            const uint16_t word = get_u16_le(obj->image() + KRData::krx::OFF_VERSION);
            if (word != KRData::VERSION_2600 && word != KRData::VERSION_2601) {
                IO_LOG("KRData VERSION 0x%.4X invalid for bin v1\n", unsigned(word));
                return LIB_ERR_BAD_VALUE;
            }
            if (word == KRData::VERSION_2601) {
                os_DbgMask(1, "Check KRData_curr::VERSION already 0x2601\n");
                version = KRData::VERSION_2601;
                std::unique_ptr<KRData::IFace> moved(new_iface(block, 0, version));
                if (!moved) {
                    IO_LOG("KRData::new_iface FAIL\n");
                    return LIB_ERR_GENERAL;
                }
                std::memcpy(moved->image(), obj->image(), obj->length());
                obj = std::move(moved);
            } else {
                os_DbgMask(1, "Check KRData_curr::VERSION OK\n");
            }
        }
        uint8_t crcBytes[2];
        if (!read_exact(file, crcBytes, sizeof crcBytes)) {
            IO_LOG("Can't read\n");
            return LIB_ERR_READ;
        }
        const uint16_t stored = get_u16_le(crcBytes);
        const uint16_t computed = crc16(obj->image(), obj->length());
        if (computed != stored) {
            IO_LOG("Crc err (%04X != %04X)\n", unsigned(computed), unsigned(stored));
            return LIB_ERR_CRC;
        }
        installed.install(block, std::move(obj), stored);
    }
    os_DbgMask(1, "Import Cfg ok\n");
    return conf->update_all(KRData_curr::VERSION);
}

} // namespace

int import_bin_v3(KRConf *conf, FILE *file, const CfgHeader &header, CfgImportProgressFn progress, void *context)
{
    if (!conf || !file)
        return LIB_ERR_INVALID;
    Installed installed;
    return read_records(conf, file, header, progress, context, installed);
}

int import_bin_v1(KRConf *conf, FILE *file, CfgImportProgressFn progress, void *context)
{
    if (!conf || !file)
        return LIB_ERR_INVALID;
    Installed installed;
    return read_v1(conf, file, progress, context, installed);
}

int import_cfg(KRConf *conf, const char *path, CfgImportProgressFn progress, void *context)
{
    if (!conf)
        return LIB_ERR_INVALID;
    Conf &table = conf->conf();
    table.set_valid_all_if_changed(false);

    os_DbgMask(1, "Import Config %s started\n", path ? path : "");
    FilePtr file(path && *path ? std::fopen(path, "rb") : nullptr);
    if (!file) {
        IO_LOG("Import Cfg file <%s> non found\n", path ? path : "");
        return LIB_ERR_NOT_FOUND;
    }
    uint8_t head[CFG_V3_HEADER_SIZE];
    if (!read_exact(file.get(), head, sizeof head)) {
        IO_LOG("file <%s> errore lettura\n", path);
        return LIB_ERR_READ;
    }

    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t)
        table[t]->wr_lock();

    // Blocks are installed one by one and may pass through older versions: the change reactions
    // wait for post_load, which rebuilds everything they would derive.
    HooksHeld held(conf);
    Installed installed;
    CfgHeader header;
    header.magic = get_u32_le(head);
    header.version = get_u16_le(head + 4);
    header.count = head[6];
    int rc;
    if (header.magic == CFG_V3_MAGIC) {
        header.model = head[7];
        os_DbgMask(1, "Import v3 Cfg %04X\n", unsigned(header.version));
        rc = read_records(conf, file.get(), header, progress, context, installed);
    } else if (header.magic == CFG_V2_MAGIC) {
        os_DbgMask(1, "Import v2 Cfg %04X\n", unsigned(header.version));
        rc = std::fseek(file.get(), CFG_V2_HEADER_SIZE, SEEK_SET) == 0
                 ? read_records(conf, file.get(), header, progress, context, installed)
                 : LIB_ERR_READ;
    } else {
        rc = read_v1(conf, file.get(), progress, context, installed);
    }
    held.resume();

    if (rc == LIB_OK) {
        KRConfBlock *krx = conf->get_block(0, 2, 2);
        const bool locked = krx->wr_lock() == 0;
        if (krx->data() && krx->get_length() > KRData::krx::OFF_MODEL)
            conf->set_model(krx->data()[KRData::krx::OFF_MODEL]);
        if (locked)
            krx->unlock();
        table.set_valid_all_if_changed(true);
        ProcessForward forward{progress, context};
        rc = conf->post_load(progress ? &ProcessForward::call : nullptr, progress ? &forward : nullptr);
    } else {
        // The index and zone status the held-back reactions would have derived from the blocks read.
        if (installed.devices)
            conf->rebuild_device_status(false);
        if (installed.devices || installed.aux)
            conf->zones().zone_status_update();
    }

    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t)
        table[t]->unlock();
    os_DbgMask(1, "Import Config completed\n");
    return rc;
}

int read_cfg_model(KRConf *, const char *path)
{
    FilePtr file(path && *path ? std::fopen(path, "rb") : nullptr);
    if (!file) {
        IO_LOG("Import Cfg file <%s> non found\n", path ? path : "");
        return KRCONF_MODEL_UNSET;
    }
    uint8_t head[CFG_V3_HEADER_SIZE];
    if (!read_exact(file.get(), head, sizeof head)) {
        IO_LOG("file <%s> errore lettura\n", path);
        return KRCONF_MODEL_UNSET;
    }
    return get_u32_le(head) == CFG_V3_MAGIC ? head[7] : KRCONF_MODEL_UNSET;
}

int export_bin_v3(KRConf *conf, const char *path, CfgExportProgressFn progress, void *context)
{
    os_DbgMask(1, "Export Cfg v3\n");
    if (!conf)
        return LIB_ERR_INVALID;
    if (!path || !*path) {
        IO_LOG("Can't open file\n");
        return LIB_ERR_NOT_FOUND;
    }

    // The header carries the version of the data objects, which fixes the record lengths a reader
    // expects; every block has to be at that version.
    KRConfBlock *krx = conf->get_block(0, 2, 2);
    uint16_t version = 0, word = 0;
    if (krx->rd_lock() == 0) {
        if (krx->iface()) {
            version = krx->iface()->version();
            if (krx->get_length() >= 2)
                word = get_u16_le(krx->data() + KRData::krx::OFF_VERSION);
        }
        krx->unlock();
    }
    if (word != version)
        os_DbgMask(1, "KRData version word 0x%04X, header 0x%04X\n", unsigned(word), unsigned(version));
    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t) {
        const uint16_t v = conf->conf()[t]->get_version();
        if (v != version || record_length(uint8_t(t), v) != conf->conf()[t]->get_length()) {
            IO_LOG("dataType=%d version 0x%04X, header 0x%04X\n", int(t), unsigned(v), unsigned(version));
            return LIB_ERR_INVALID;
        }
    }

    OutFile out(path);
    if (!out.is_open()) {
        IO_LOG("Can't open file\n");
        return LIB_ERR_NOT_FOUND;
    }
    uint8_t head[CFG_V3_HEADER_SIZE];
    put_u32_le(head, CFG_V3_MAGIC);
    put_u16_le(head + 4, version);
    head[6] = CFG_V3_RECORDS;
    head[7] = uint8_t(conf->model());
    if (!out.write(head, sizeof head)) {
        IO_LOG("write header failed!\n");
        return LIB_ERR_WRITE;
    }

    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t) {
        uint32_t length = 0;
        const uint16_t crc = block_crc(conf->conf()[t], &length);
        os_DbgMask(1, "Write dataType = %d (%lu bytes)\n", int(t), static_cast<unsigned long>(length));
        if (progress)
            progress(context, t);
        uint8_t rec[CFG_RECORD_HEADER_SIZE];
        rec[0] = uint8_t(t);
        put_u32_le(rec + 1, length);
        put_u16_le(rec + 5, crc);
        if (!out.write(rec, sizeof rec)) {
            IO_LOG("write elem_header failed!\n");
            return LIB_ERR_GENERAL;
        }
        const int rc = write_image(conf, out, t, length, false);
        if (rc != LIB_OK)
            return rc;
        os_DbgMask(1, "L_ExportCfg dataType=%d crc=%04X\n", int(t), unsigned(crc));
        os_DbgMask(1, "bin file pos = 0x%0X\n", unsigned(out.pos()));
    }
    if (!out.close()) {
        IO_LOG("close failed!\n");
        return LIB_ERR_GENERAL;
    }
    os_DbgMask(1, "Write cfg ok\n");
    return LIB_OK;
}

int export_cfg(KRConf *conf, const char *path, CfgExportProgressFn progress, void *context)
{
    return export_bin_v3(conf, path, progress, context);
}

int export_bin_v1(KRConf *conf, const char *path, CfgExportProgressFn progress, void *context)
{
    os_DbgMask(1, "Export Cfg\n");
    if (!conf)
        return LIB_ERR_INVALID;
    OutFile out(path);
    if (!out.is_open()) {
        IO_LOG("Can't open file\n");
        return LIB_ERR_NOT_FOUND;
    }
    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t) {
        uint32_t length = 0;
        const uint16_t crc = block_crc(conf->conf()[t], &length);
        os_DbgMask(1, "Write dataType = %d (%lu bytes)\n", int(t), static_cast<unsigned long>(length));
        if (progress)
            progress(context, t);
        const int rc = write_image(conf, out, t, length, true);
        if (rc != LIB_OK)
            return rc;
        os_DbgMask(1, "L_ExportCfg dataType=%d crc=%d\n", int(t), int(crc));
        uint8_t crcBytes[2];
        put_u16_le(crcBytes, crc);
        if (!out.write(crcBytes, sizeof crcBytes)) {
            IO_LOG("write crc failed!\n");
            return LIB_ERR_GENERAL;
        }
    }
    if (!out.close()) {
        IO_LOG("close failed!\n");
        return LIB_ERR_GENERAL;
    }
    os_DbgMask(1, "Write cfg ok\n");
    return LIB_OK;
}
