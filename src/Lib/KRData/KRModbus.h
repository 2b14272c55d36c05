// The Modbus address map of the configuration image: the listed devices of the last device-index
// rebuild (all of them, and the detectors among them) and the writer of "ModbusMap.csv".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KRData/deviceprog.h"
#include "OS/os.h"

class KRConf;

class KRModbus
{
public:
    explicit KRModbus(KRConf *owner);
    ~KRModbus();
    KRModbus(const KRModbus &) = delete;
    KRModbus &operator=(const KRModbus &) = delete;

    int lock();
    int unlock();
    // Empties both lists; their storage is kept.
    void clear();
    // Appends a copy to the device list and, for a detector (kind bit 0), to the analog list: 0.
    // LIB_ERR_NO_OBJECT when there is no memory for it (nothing appended).
    int add(const DeviceEntry &entry);

    // Exchanges both lists with another map; the devices then name the image of their new map.
    void swap(KRModbus &other);

    const std::vector<DeviceEntry> &devices() const { return m_devices; }
    const std::vector<DeviceEntry> &analog_devices() const { return m_analogDevices; }

    // What a device-index rebuild feeds: lock and clear before the scan, add, unlock at the end.
    KRData::DeviceListSink *sink() { return &m_sink; }

    // The device behind a register of CPU slave 101..164. A register that names no device
    // coordinate (line 1..8, address 1..159, sub-address 1..10) gives an invalid entry.
    DeviceEntry reg_to_device(uint32_t slave, uint32_t reg);

    // Writes the map with CR LF line ends: 0; LIB_ERR_GENERAL when the file cannot be created or a write,
    // flush or close fails (logged).
    int write_map(const char *path);
    // The same map into bytes (replacing what they held): 0.
    int write_map(std::string &bytes);

private:
    class Sink : public KRData::DeviceListSink
    {
    public:
        explicit Sink(KRModbus &map) : m_map(map) {}
        void clear() override;
        void add(const DeviceEntry &entry) override;
        void finish() override;

    private:
        KRModbus &m_map;
    };

    KRConf *m_owner;
    os_Mutex m_lock = nullptr;
    std::vector<DeviceEntry> m_devices;
    std::vector<DeviceEntry> m_analogDevices;
    Sink m_sink;
};
