// A CPU record as one short text, also as the text of the CPU signals' argument.
#pragma once

#include <QMetaType>
#include <QString>

#include "cpudevice.h"

// The plant registers the type by name; the tests also need it at compile time.
Q_DECLARE_METATYPE(CPUDevice)

namespace testutil {

// "#2 on libs=1 ups=0 sib=0 'Hall'"; a disabled CPU shows "off".
inline QString cpuText(const CPUDevice &cpu)
{
    return QStringLiteral("#%1 %2 libs=%3 ups=%4 sib=%5 '%6'")
        .arg(cpu.number())
        .arg(cpu.isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(cpu.getLibCount())
        .arg(int(cpu.ups()))
        .arg(int(cpu.sib().sibEnabled()))
        .arg(cpu.description());
}

// Lets SignalRecorder print CPUDevice arguments with cpuText.
inline void registerCpuText()
{
    QMetaType::registerConverter<CPUDevice, QString>(&cpuText);
}

} // namespace testutil
