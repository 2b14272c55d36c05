// The name fields of the records (KRData/namefield.h) as the plant holds them: Latin-1 text.
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <string>

#include "KRData/namefield.h"

namespace nametext {

// The text of a field as read by KRData::name_field::text.
inline QString of(const std::string &field)
{
    return QString::fromLatin1(field.data(), int(field.size()));
}

// The text of a 32-byte field or name buffer, not copied.
inline QLatin1String latin1(const char *field)
{
    return QLatin1String(field, int(strnlen(field, KRData::name_field::SIZE)));
}

// The text of a 32-byte field or name buffer.
inline QString of(const char *field)
{
    return latin1(field);
}

inline QString of(const uint8_t *field)
{
    return of(reinterpret_cast<const char *>(field));
}

// Sets `name` to the text of a 32-byte field, in the buffer `name` holds when that is its own and
// large enough.
inline void assign(QString &name, const char *field)
{
    name = latin1(field);
}

// The bytes a name is stored as; the record's setter keeps the first 32.
inline QByteArray bytes(const QString &name)
{
    return name.toLatin1();
}

// The first KRData::name_field::SIZE bytes of bytes(name), terminated, without allocating: all
// that a record's setter keeps.
struct Field {
    char text[KRData::name_field::SIZE + 1];
};
inline Field field(const QString &name)
{
    Field f;
    const int n = std::min(name.size(), int(KRData::name_field::SIZE));
    const QChar *c = name.constData();
    for (int i = 0; i < n; ++i)
        f.text[i] = c[i].unicode() > 0xFF ? '?' : char(c[i].unicode());
    f.text[n] = '\0';
    return f;
}

// Stores a name into a field of a record image the caller holds (KRData::name_field::set).
inline int set(uint8_t *field, const QString &name)
{
    return KRData::name_field::set(field, bytes(name).constData());
}

} // namespace nametext
