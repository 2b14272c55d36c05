// Binary configuration files of the configuration image: format v3 (written and read), v2 (read)
// and v1 (bare block images with their CRCs).
//
// v3: magic 0x284B2A4F, record version u16, record count u8, model code u8, then the records.
// v2: magic 0xA55ADEAD, record version u16, record count u8, then the records.
// Record: dataType u8, image length u32, CRC-16/MODBUS u16, image. Little-endian throughout.
// v1: the images of dataType 2 to 198, each followed by its CRC; the version is the panel-wide
// record's version word (0x2600 or 0x2601).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "KRData/records.h"

class KRConf;

constexpr uint32_t CFG_V3_MAGIC = 0x284B2A4F;
constexpr uint32_t CFG_V2_MAGIC = 0xA55ADEAD;
constexpr uint32_t CFG_V3_HEADER_SIZE = 8;
constexpr uint32_t CFG_V2_HEADER_SIZE = 7;
constexpr uint32_t CFG_RECORD_HEADER_SIZE = 7;
constexpr uint8_t CFG_V3_RECORDS = KRData::KIND_DEVICE_STATUS - KRData::KIND_KRX + 1; // dataType 2 to 199
constexpr uint32_t CFG_CHUNK_SIZE = 4096;

// The header of a v2 or v3 file (model 0 for v2).
struct CfgHeader {
    uint32_t magic = 0;
    uint16_t version = 0;
    uint8_t count = 0;
    uint8_t model = 0;
};

// Import progress: ("Read", dataType) before each block, ("Process", 0..195) while the device
// index is rebuilt.
using CfgImportProgressFn = void (*)(void *context, const char *phase, unsigned value);
// Export progress: the dataType before each block is written.
using CfgExportProgressFn = void (*)(void *context, unsigned dataType);

// Reads a v1, v2 or v3 file into the image. LIB_OK or LIB_NOCHANGE (the result of
// KRConf::post_load) on success, else the first error: LIB_ERR_NOT_FOUND no file, LIB_ERR_READ
// short header or image, LIB_ERR_BAD_VALUE bad content (too few records, bytes after the records
// of a v2 or v3 file, dataType 200+ or twice, bad v1 version), LIB_ERR_GENERAL size mismatch,
// LIB_ERR_CRC CRC error, LIB_ERR_INVALID unknown record version or no image. After a failure the
// blocks read so far hold the file's content and the valid bits stay clear.
int import_cfg(KRConf *conf, const char *path, CfgImportProgressFn progress = nullptr, void *context = nullptr);
// import_cfg of a file's bytes held in memory (LIB_ERR_INVALID for no image, or no data but a size).
int import_cfg_data(KRConf *conf, const uint8_t *data, size_t size, CfgImportProgressFn progress = nullptr,
                    void *context = nullptr);

// Writes the image as v3, the whole file in one write: LIB_OK, LIB_ERR_NOT_FOUND no path or file
// not creatable, LIB_ERR_INVALID blocks at differing record versions, LIB_ERR_GENERAL write or close
// failure (the partial file is removed).
int export_cfg(KRConf *conf, const char *path, CfgExportProgressFn progress = nullptr, void *context = nullptr);
// export_cfg into memory: bytes holds the whole v3 file on LIB_OK, nothing otherwise.
int export_cfg_data(KRConf *conf, std::vector<uint8_t> &bytes, CfgExportProgressFn progress = nullptr,
                    void *context = nullptr);

// The model code in byte 7 of a v3 file; 255 when the file is not v3, missing or shorter than 8 bytes.
int read_cfg_model(KRConf *conf, const char *path);

// Reads header.count block records from the file's position, which must end the file, and updates
// blocks 2-199 to the current version.
int import_bin_v3(KRConf *conf, FILE *file, const CfgHeader &header, CfgImportProgressFn progress = nullptr,
                  void *context = nullptr);
// Reads a v1 file from its start and updates blocks 2-199 to the current version.
int import_bin_v1(KRConf *conf, FILE *file, CfgImportProgressFn progress = nullptr, void *context = nullptr);

// The writers: v3 (export_cfg) and v1 (dataType 2 to 199, images and CRCs without header).
int export_bin_v3(KRConf *conf, const char *path, CfgExportProgressFn progress = nullptr, void *context = nullptr);
int export_bin_v1(KRConf *conf, const char *path, CfgExportProgressFn progress = nullptr, void *context = nullptr);
