// The supervisor network as the gateway page writes it: one slot for the network supervisors.
#include "plant.h"

#include "KRData/krxprog.h"
#include "sibconfiguration.h"

#include <QDebug>

namespace {

// The address and netmask valid and the gateway none or on their subnet, as the pages require.
bool usableNetwork(const Plant &plant, uint ip, uint netmask, uint gateway)
{
    const auto a = SIBConfiguration::splitAddress(ip);
    const auto m = SIBConfiguration::splitAddress(netmask);
    return plant.isValidNetworkIP(a[0], a[1], a[2], a[3]) && plant.isValidNetworkMask(m[0], m[1], m[2], m[3])
        && plant.optionalNetworkGatway(ip, netmask, gateway);
}

} // namespace

void Plant::enableNetworkSUP(int cpuIndex, int type, uint ip, uint netmask, uint gateway)
{
    if (type != KRData::SUPERVISOR_MODBUS_TCP && type != KRData::SUPERVISOR_BACNET)
        return;
    if (!usableNetwork(*this, ip, netmask, gateway)) {
        qWarning().noquote() << "Plant::enableNetworkSUP: network refused:" << SIBConfiguration::addressText(ip)
                             << SIBConfiguration::addressText(netmask) << SIBConfiguration::addressText(gateway);
        return;
    }
    if (type == KRData::SUPERVISOR_MODBUS_TCP)
        setSupervisorModbusTCP(cpuIndex, ip, netmask, gateway);
    else
        setSupervisorBacnet(cpuIndex, ip, netmask, gateway);
}
