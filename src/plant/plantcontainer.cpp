// The plant file container: read and write of the magic, version and compressed configuration file.
#include "plantcontainer.h"

#include <QDataStream>

#include <zlib.h>

namespace plantfile {

namespace {

constexpr int kHeadSize = 6;    // magic and version
constexpr int kLengthSize = 4;  // byte-array length, and the unpacked length inside it

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint32 be32(const uchar *p)
{
    return quint32(p[3]) | quint32(p[2]) << 8 | quint32(p[1]) << 16 | quint32(p[0]) << 24;
}

// qCompress form into the unpacked bytes; false for a claimed length of 0 or above the bound,
// a broken stream, or a stream longer than it claims.
bool inflateInto(const uchar *packed, quint32 size, QByteArray &out)
{
    if (size < kLengthSize)
        return false;
    const quint32 claimed = be32(packed);
    if (claimed == 0 || claimed > kMaxConfigSize)
        return false;
    out = QByteArray(int(claimed), Qt::Uninitialized);
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = const_cast<Bytef *>(packed + kLengthSize);
    zs.avail_in = size - kLengthSize;
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = claimed;
    const int rc = inflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return false;
    out.resize(int(produced));
    return true;
}

} // namespace

bool inflate(const QByteArray &packed, QByteArray &out)
{
    if (inflateInto(reinterpret_cast<const uchar *>(packed.constData()), quint32(packed.size()), out))
        return true;
    out.clear();
    return false;
}

QByteArray pack(const QByteArray &config)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << kMagic << kVersion << qCompress(config, -1);
    return out;
}

Contents unpack(const QByteArray &file)
{
    Contents c;
    const auto *p = reinterpret_cast<const uchar *>(file.constData());
    const quint32 total = quint32(file.size());
    if (total < quint32(kHeadSize) || qint32(le32(p)) != kMagic)
        return c;
    c.version = quint16(p[4] | p[5] << 8);
    if (c.version > kVersion) {
        c.status = Status::NewerVersion;
        return c;
    }
    if (c.version < kVersion) {
        c.status = Status::OlderVersion;
        return c;
    }
    const quint32 available = total - kHeadSize;
    if (available < quint32(kLengthSize) || le32(p + kHeadSize) > available - kLengthSize) {
        c.status = Status::Truncated;
        return c;
    }
    const quint32 size = le32(p + kHeadSize);
    c.status = inflateInto(p + kHeadSize + kLengthSize, size, c.config) ? Status::Ok : Status::Corrupt;
    if (c.status != Status::Ok)
        c.config.clear();
    return c;
}

} // namespace plantfile
