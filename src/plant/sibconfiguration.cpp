// The SIB settings of a CPU: RS-485 address, network, gateway and supervisor block.
#include "sibconfiguration.h"

#include "apputils.h"

#include <QDebug>

#include <cstring>


namespace {

void dumpNet(const char *label, uint32_t value)
{
    qInfo().noquote().nospace() << label << value << "\t[" << SIBConfiguration::addressText(value) << "]";
}

} // namespace

// The block is compared byte by byte, whatever its supervisor type. Two configurations without a
// supervisor can therefore still differ through data bytes an earlier type left behind.
bool SIBConfiguration::operator==(const SIBConfiguration &o) const
{
    return m_rsAddress == o.m_rsAddress && m_sibEnabled == o.m_sibEnabled && m_ipAddress == o.m_ipAddress &&
           m_netMask == o.m_netMask && m_gateway == o.m_gateway && m_block == o.m_block;
}

KRData::NetSettings SIBConfiguration::getNetwork() const
{
    KRData::NetSettings n;
    n.ip = m_ipAddress;
    n.netmask = m_netMask;
    n.gateway = m_gateway;
    return n;
}

void SIBConfiguration::dump() const
{
    qInfo().noquote().nospace() << "RS SIB\t: Addr = " << int(m_rsAddress);
    dumpNet("NET SIB\t: ip = ", m_ipAddress);
    dumpNet("\t: gatway = ", m_gateway);
    dumpNet("\t: netmask = ", m_netMask);
}

// The gateway board's values have no members of their own: each getter decodes them from m_block,
// so a block taken over whole shows up here at once.
uint32_t SIBConfiguration::gwIpAddress() const { return KRData::gw_block::gateway_board(m_block.data()).ip; }
uint32_t SIBConfiguration::gwNetMask() const { return KRData::gw_block::gateway_board(m_block.data()).netmask; }
uint32_t SIBConfiguration::gwGateway() const { return KRData::gw_block::gateway_board(m_block.data()).gateway; }
// These three make sense for Modbus TCP and BACnet only. Under Modbus RTU the first two bytes of
// the same data hold address and baud, so supIpAddress() would return those mixed into an IP.
uint32_t SIBConfiguration::supIpAddress() const { return KRData::gw_block::supervisor_network(m_block.data()).ip; }
uint32_t SIBConfiguration::supNetMask() const { return KRData::gw_block::supervisor_network(m_block.data()).netmask; }
uint32_t SIBConfiguration::supGateway() const { return KRData::gw_block::supervisor_network(m_block.data()).gateway; }

void SIBConfiguration::reset()
{
    m_rsAddress = 0;
    m_sibEnabled = false;
    m_ipAddress = 0;
    m_netMask = 0;
    m_gateway = 0;
}

void SIBConfiguration::enableRSSIB(uint8_t address)
{
    m_sibEnabled = true;
    m_rsAddress = address;
}

// The RS-485 address keeps its value here, just as enableRSSIB keeps the network values; both
// share the one enabled flag.
void SIBConfiguration::enableNetworkSIB(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    m_sibEnabled = true;
    m_ipAddress = ip;
    m_netMask = netmask;
    m_gateway = gateway;
}

void SIBConfiguration::setNetworkGW(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    KRData::gw_block::set_gateway_board(m_block.data(), {ip, netmask, gateway});
}

// A null pointer leaves the block as it was. Any other pointer must give at least kBlockSize
// readable bytes, as the length is not passed along.
void SIBConfiguration::setGWSupervisorBlock(const uint8_t *block)
{
    if (block)
        std::memcpy(m_block.data(), block, m_block.size());
}

bool SIBConfiguration::setSupervisorNotInstalled()
{
    // Only the type decides: data bytes of the former supervisor stay in the block and do not
    // count as a change.
    if (supervisorType() == KRData::SUPERVISOR_NONE)
        return false;
    KRData::gw_block::set_type(m_block.data(), KRData::SUPERVISOR_NONE);
    return true;
}

bool SIBConfiguration::setSupervisorModbusRTU(uint8_t address, uint8_t baud)
{
    // The type is tested along with the data because the same bytes mean something else under
    // another type; equal bytes alone would not prove that nothing changes.
    if (supervisorType() == KRData::SUPERVISOR_MODBUS_RTU && mbAddress() == address && mbBaud() == baud)
        return false;
    KRData::gw_block::set_modbus_rtu(m_block.data(), address, baud);
    return true;
}

bool SIBConfiguration::setSupervisorModbusTCP(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    return setSupervisorNetwork(KRData::SUPERVISOR_MODBUS_TCP, ip, netmask, gateway);
}

bool SIBConfiguration::setSupervisorBacnet(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    return setSupervisorNetwork(KRData::SUPERVISOR_BACNET, ip, netmask, gateway);
}

// Modbus TCP and BACnet share one data layout and differ in the type code alone, so both setters
// end here. Switching between them with equal addresses still counts as a change.
bool SIBConfiguration::setSupervisorNetwork(uint8_t type, uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    if (supervisorType() == type && supIpAddress() == ip && supNetMask() == netmask && supGateway() == gateway)
        return false;
    KRData::gw_block::set_type(m_block.data(), type);
    KRData::gw_block::set_supervisor_network(m_block.data(), {ip, netmask, gateway});
    return true;
}

bool SIBConfiguration::acceptNetwork(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    // Only the full zero triple passes as unset. An ip of 0 with a gateway given goes on to the
    // address check like any other value.
    if (ip == 0 && netmask == 0 && gateway == 0)
        return true;
    const auto a = splitAddress(ip);
    const auto m = splitAddress(netmask);
    return isValidNetworkIP(a[0], a[1], a[2], a[3]) && isValidNetMask(m[0], m[1], m[2], m[3]) &&
           (gateway == 0 || isSameSubnet(ip, netmask, gateway));
}

QString SIBConfiguration::networkText(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    return QStringLiteral("ip %1 netmask %2 gateway %3").arg(addressText(ip), addressText(netmask), addressText(gateway));
}

void SIBConfiguration::noteStoredNetwork(const QString &what, uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    if (!acceptNetwork(ip, netmask, gateway))
        qWarning().noquote() << what << "holds a network the pages would refuse, kept as it stands:"
                             << networkText(ip, netmask, gateway);
}

std::array<uint8_t, 4> SIBConfiguration::splitAddress(uint32_t value)
{
    // 0xC0A8010A splits into 192, 168, 1 and 10.
    return {uint8_t(value >> 24), uint8_t((value >> 16) & 0xFF), uint8_t((value >> 8) & 0xFF), uint8_t(value & 0xFF)};
}

QString SIBConfiguration::addressText(uint32_t value)
{
    const auto o = splitAddress(value);
    return QStringLiteral("%1.%2.%3.%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]);
}
