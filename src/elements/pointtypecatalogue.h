// The library's device catalogue as Qt values: hardware types offered on the panel of the
// configuration image, their channels and the sub-types each channel accepts.
#pragma once

#include <QVector>

namespace catalogue {

// Hardware types the image's platform offers for a protocol index and a kind (0 detectors,
// 1 modules), ordered by catalogue name.
QVector<quint16> hardwareTypes(int protocolIndex, int kind);
// Sub-types a hardware type accepts on a 0-based channel with a protocol index (no filter for
// ZD_NO_PROTOCOL_INDEX), ordered by sub-type name.
QVector<int> subTypes(quint16 hardwareType, int protocolIndex, int channel);
// True for a module's hardware type.
bool isModule(quint16 hardwareType);
// Channels of a hardware type; 1 for a single-channel device.
int channelCount(quint16 hardwareType);
// Hardware type a module sub-type defaults to; 0 for none.
quint16 defaultHardwareType(int subType);

} // namespace catalogue
