// Plant files of the older tagged format, written byte by byte for the reader's fixtures.
//
// Section: 70 EB DE 91, id, i32 length L, L body bytes, 70 EB FF FF, id, u16 CRC-16/MODBUS of the
// body. Tagged item: 70 EB, tag low, tag high, then the value (little-endian; a text is a u32 byte
// count and UTF-16LE units). File: i32 magic 0x13F0C475, i16 version, u32 n, n bytes of qCompress.
#pragma once

#include <QByteArray>
#include <QString>

namespace legacy {

// CRC-16/MODBUS, bit by bit.
inline quint16 crc16(const QByteArray &bytes)
{
    quint16 c = 0xFFFF;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int i = 0; i < 8; ++i)
            c = (c & 1) ? quint16((c >> 1) ^ 0xA001) : quint16(c >> 1);
    }
    return c;
}

inline QByteArray le(quint64 value, int size)
{
    QByteArray b;
    for (int i = 0; i < size; ++i)
        b.append(char(value >> (8 * i)));
    return b;
}

// A section laid out with its own length and CRC (for broken fixtures).
inline QByteArray rawSection(quint8 id, const QByteArray &body, qint32 length, quint16 crc, quint8 endId)
{
    return le(0x91DEEB70, 4) + char(id) + le(quint32(length), 4) + body + le(0xFFFFEB70, 4) + char(endId) +
           le(crc, 2);
}

inline QByteArray section(quint8 id, const QByteArray &body)
{
    return rawSection(id, body, qint32(body.size()), crc16(body), id);
}

// A section body, item by item.
class Items
{
public:
    Items &tag(quint16 t) { return raw(le((quint32(t) << 16) | 0xEB70, 4)); }
    Items &i8(int v) { return raw(le(quint8(v), 1)); }
    Items &i16(int v) { return raw(le(quint16(v), 2)); }
    Items &i32(qint64 v) { return raw(le(quint32(v), 4)); }
    Items &i64(qint64 v) { return raw(le(quint64(v), 8)); }
    Items &flag(bool v) { return i8(v ? 1 : 0); }
    Items &text(const QString &s)
    {
        QByteArray units;
        for (QChar c : s)
            units += le(c.unicode(), 2);
        return i32(units.size()).raw(units);
    }
    // Section 1's text: a count byte and that many bytes.
    Items &latin(const QByteArray &bytes) { return i8(bytes.size()).raw(bytes); }
    Items &raw(const QByteArray &b)
    {
        m_bytes += b;
        return *this;
    }
    Items &section(quint8 id, const Items &body) { return raw(legacy::section(id, body.bytes())); }

    // A tag and its value.
    Items &t8(quint16 t, int v) { return tag(t).i8(v); }
    Items &t32(quint16 t, qint64 v) { return tag(t).i32(v); }
    Items &tb(quint16 t, bool v) { return tag(t).flag(v); }
    Items &ts(quint16 t, const QString &s) { return tag(t).text(s); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

inline QByteArray fileHead(qint16 version)
{
    return le(0x13F0C475, 4) + le(quint16(version), 2);
}

// A whole file around a body.
inline QByteArray file(const QByteArray &body, qint16 version = 0x0100)
{
    const QByteArray packed = qCompress(body);
    return fileHead(version) + le(quint32(packed.size()), 4) + packed;
}

} // namespace legacy
