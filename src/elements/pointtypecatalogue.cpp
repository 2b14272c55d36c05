/*
 * Each function forwards to a lookup of the device library and converts the answer to Qt or plain
 * integer types. Nothing is cached; the platform is taken from the current configuration image on
 * every hardware type query.
 */
#include "pointtypecatalogue.h"

#include "KRData/KRConf.h"
#include "KRData/pointtypes.h"

namespace catalogue {

QVector<quint16> hardwareTypes(int protocolIndex, int kind)
{
    QVector<quint16> out;
    for (uint16_t code : allowed_device_codes(KRConf::instance()->platform(), uint32_t(protocolIndex), uint32_t(kind)))
        out << code;
    return out;
}

QVector<int> subTypes(quint16 hardwareType, int protocolIndex, int channel)
{
    QVector<int> out;
    // A negative channel would wrap to a huge number in the cast to uint32_t, so it ends here with
    // an empty list.
    if (channel < 0)
        return out;
    for (uint8_t type : allowed_point_types(hardwareType, uint32_t(protocolIndex), uint32_t(channel)))
        out << type;
    return out;
}

bool isModule(quint16 hardwareType)
{
    return code_is_module(hardwareType);
}

int channelCount(quint16 hardwareType)
{
    return code_sub_count(hardwareType);
}

quint16 defaultHardwareType(int subType)
{
    // The test comes before the cast, which would turn -1 into 4294967295.
    return subType < 0 ? 0 : point_type_default_code(uint32_t(subType));
}

} // namespace catalogue
