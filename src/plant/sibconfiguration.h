// The SIB of a CPU (RS-485 address, network address) and its gateway and supervisor block.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "KRData/krxprog.h"

// IPv4 values are u32 with the first octet of the dotted text in the top byte.
class SIBConfiguration
{
public:
    // The gateway and supervisor block as the image holds it (little-endian values).
    // Supervisor types: KRData::SUPERVISOR_NONE, _MODBUS_RTU, _MODBUS_TCP, _BACNET.
    static constexpr int kBlockSize = KRData::krx::GW_SUPERVISOR_SIZE;
    using Block = std::array<uint8_t, kBlockSize>;

    // Everything 0, the block included.
    SIBConfiguration() = default;
    SIBConfiguration(const SIBConfiguration &) = default;
    SIBConfiguration &operator=(const SIBConfiguration &) = default;
    virtual ~SIBConfiguration() = default;

    bool operator==(const SIBConfiguration &o) const;
    bool operator!=(const SIBConfiguration &o) const { return !(*this == o); }

    // ip, netmask, gateway of the SIB.
    virtual KRData::NetSettings getNetwork() const;
    // Four info lines: RS address, ip, gateway, netmask.
    virtual void dump() const;

    uint8_t rsAddress() const { return m_rsAddress; }
    bool sibEnabled() const { return m_sibEnabled; }
    uint32_t ipAddress() const { return m_ipAddress; }
    uint32_t netMask() const { return m_netMask; }
    uint32_t gateway() const { return m_gateway; }
    uint32_t gwIpAddress() const;
    uint32_t gwNetMask() const;
    uint32_t gwGateway() const;
    uint8_t supervisorType() const { return KRData::gw_block::type(m_block.data()); }
    // Modbus RTU data (bytes 0 and 1 of the supervisor data).
    uint8_t mbAddress() const { return KRData::gw_block::modbus_address(m_block.data()); }
    uint8_t mbBaud() const { return KRData::gw_block::modbus_rate(m_block.data()); }
    // Modbus TCP and BACnet data (bytes 0, 4 and 8 of the supervisor data).
    uint32_t supIpAddress() const;
    uint32_t supNetMask() const;
    uint32_t supGateway() const;
    const Block &gwSupervisorBlock() const { return m_block; }

    // RS address, enabled flag and the SIB network values to 0; the block stays.
    void reset();
    void copy(const SIBConfiguration &other) { *this = other; }
    void enableRSSIB(uint8_t address);
    void setSibEnabled(bool on) { m_sibEnabled = on; }

    // Network values are stored as they stand: a file or an image holds what it holds. The rule for
    // what the user types (acceptNetwork) is the plant slots' business.
    // SIB enabled and its network values stored.
    void enableNetworkSIB(uint32_t ip, uint32_t netmask, uint32_t gateway);
    // The gateway board's values stored; the enabled flag stays.
    void setNetworkGW(uint32_t ip, uint32_t netmask, uint32_t gateway);
    // The 54 bytes taken over as they are.
    void setGWSupervisorBlock(const uint8_t *block);
    void setGWSupervisorBlock(const Block &block) { m_block = block; }

    // True when the block changed. A type change writes only the bytes of the new type.
    bool setSupervisorNotInstalled();
    bool setSupervisorModbusRTU(uint8_t address, uint8_t baud);
    bool setSupervisorModbusTCP(uint32_t ip, uint32_t netmask, uint32_t gateway);
    bool setSupervisorBacnet(uint32_t ip, uint32_t netmask, uint32_t gateway);

    // A usable network triple: a valid address and netmask with a gateway of 0 (none) or on the
    // address's subnet; or all three 0, the unset value of a new record and of an empty image.
    static bool acceptNetwork(uint32_t ip, uint32_t netmask, uint32_t gateway);
    // "ip a.b.c.d netmask ... gateway ..." for log lines.
    static QString networkText(uint32_t ip, uint32_t netmask, uint32_t gateway);
    // Values read from a file or an image are kept as they stand; a triple acceptNetwork would
    // refuse is noted in the log (what names where it was read).
    static void noteStoredNetwork(const QString &what, uint32_t ip, uint32_t netmask, uint32_t gateway);
    // The four octets, most significant first.
    static std::array<uint8_t, 4> splitAddress(uint32_t value);
    // "a.b.c.d" in decimal.
    static QString addressText(uint32_t value);

private:
    bool setSupervisorNetwork(uint8_t type, uint32_t ip, uint32_t netmask, uint32_t gateway);

    uint8_t m_rsAddress = 0;
    bool m_sibEnabled = false;
    uint32_t m_ipAddress = 0;
    uint32_t m_netMask = 0;
    uint32_t m_gateway = 0;
    Block m_block{};
};
