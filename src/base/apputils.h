// IPv4 checks and CRC-16 wrappers.
#pragma once

#include <QtGlobal>

// Octets a.b.c.d in the order of the dotted text. True when they form a netmask
// whose set bits run contiguously from bit 31 down; 0.0.0.0 and negative octets
// are refused. Octets above 255 are not refused: their high bits spill into
// the neighbouring octet.
bool isValidNetMask(int a, int b, int c, int d);

// True when every octet is 0-255 and the address is neither 0.0.0.0 nor 255.255.255.255.
bool isValidNetworkIP(int a, int b, int c, int d);

// Addresses as u32 with the first octet in the top byte.
bool isSameSubnet(quint32 ip, quint32 mask, quint32 gateway);

// CRC-16/MODBUS of the buffer (start 0xFFFF). A null buffer or a length
// below 1 counts as empty.
quint16 calcCrc16(const void *buffer, int length);
// Continues a CRC-16/MODBUS from the low 16 bits of startCrc.
quint16 calcCrc16Update(const void *buffer, int length, quint32 startCrc);
