// The plant file container: magic, version and the compressed configuration file of the image.
//
// Little-endian: magic i32 0x13F0C475, version u16 512, then a byte array (u32 length N, N bytes)
// holding the configuration file as qCompress packs it (u32 big-endian unpacked length, zlib stream).
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace plantfile {

constexpr qint32 kMagic = 0x13F0C475;
constexpr quint16 kVersion = 512;
// Upper bound of an unpacked configuration file; a larger claimed length is refused unread.
constexpr quint32 kMaxConfigSize = 16u * 1024u * 1024u;

enum class Status {
    Ok,
    BadMagic,     // also a file shorter than its head
    NewerVersion, // version above kVersion
    OlderVersion, // version below kVersion: the older tagged format
    Truncated,    // the byte array runs past the end of the file
    Corrupt,      // the packed data does not unpack, or claims more than kMaxConfigSize
};

struct Contents {
    Status status = Status::BadMagic;
    quint16 version = 0;
    QByteArray config; // the unpacked configuration file (Ok only)
};

// The container bytes around a configuration file.
QByteArray pack(const QByteArray &config);
// The configuration file inside the container bytes; never allocates beyond kMaxConfigSize.
Contents unpack(const QByteArray &file);
// Bytes packed as qCompress packs them; false (out empty) when they do not unpack or claim more
// than kMaxConfigSize.
bool inflate(const QByteArray &packed, QByteArray &out);

} // namespace plantfile
