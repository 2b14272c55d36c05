/*
 * Checks IPv4 settings and handles null or empty buffers before calling the shared CRC-16
 * routines; no function keeps state.
 */
#include "apputils.h"

#include "OS/utils.h"

bool isValidNetMask(int a, int b, int c, int d)
{
    if (a < 0 || b < 0 || c < 0 || d < 0)
        return false;
    const quint32 m = (quint32(a) << 24) | (quint32(b) << 16) | (quint32(c) << 8) | quint32(d);
    if (m == 0)
        return false;
    // Contiguous from bit 31 exactly when NOT m is of the form 2^k - 1.
    return (~m & (0u - m)) == 0;
}

bool isValidNetworkIP(int a, int b, int c, int d)
{
    for (int o : {a, b, c, d}) {
        if (o < 0 || o > 255)
            return false;
    }
    if (a == 0 && b == 0 && c == 0 && d == 0)
        return false;
    if (a == 255 && b == 255 && c == 255 && d == 255)
        return false;
    return true;
}

bool isSameSubnet(quint32 ip, quint32 mask, quint32 gateway)
{
    return (ip & mask) == (gateway & mask);
}

quint16 calcCrc16(const void *buffer, int length)
{
    if (!buffer || length < 1)
        return crc16(nullptr, 0);
    // Negative lengths must be caught before this cast, which would turn -1 into 4294967295.
    return crc16(buffer, uint32_t(length));
}

quint16 calcCrc16Update(const void *buffer, int length, quint32 startCrc)
{
    const uint16_t start = uint16_t(startCrc & 0xFFFFu);
    if (!buffer || length < 1)
        return start;
    return crc16_update(buffer, uint32_t(length), start);
}
