#include "KRModbus.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/namefield.h"
#include "KRData/pointtypes.h"
#include "OS/debuglog.h"
#include "OS/result.h"

namespace {

constexpr uint32_t FIRST_SLAVE = 101;
constexpr uint32_t LAST_SLAVE = 164;
constexpr uint32_t LINE_SPAN = 5000;
constexpr uint32_t LINES = 8;
constexpr uint32_t SENSOR_BASE = 2000;
constexpr uint32_t ANALOG_BASE = 3000;
constexpr uint32_t CHANNELS = 10;

constexpr uint32_t ZONE_BASE = 100;
constexpr uint32_t DEVICE_BASE = 15000;
constexpr uint32_t ANALOG_LIST_BASE = 3000;

const char kStatus[] = "Status (0=Normal 1=NotProgrammed 2=Excluded 3=Test 4=Active 5=Fault 6=PreAlarm)";
const char kCommand[] = "Cmd (0=DoNothing 1=Exclude 2=Include 3=ActivateOut 4=DeactivateOut)";
const char kAnalog[] = "Analog value";
const char kNone[] = "'-";

const char kZone0Status[] = "Status (0=Normal 1=Empty 4=Active 5=Fault 6=PreAlarm)";
const char kZoneStatus[] = "Status (0=Normal 1=Empty 2=Excluded 3=Test 4=Active 5=Fault 6=PreAlarm)";
const char kZoneCommand[] = "Cmd (0=DoNothing 1=Exclude 2=Include)";

struct Example {
    uint32_t reg;
    const char *coord;
    bool analog;
};

// Module = line * 5000 + address * 10 + channel; sensor = line * 5000 + 2000 + address;
// analog = line * 5000 + 3000 + address.
const Example kExamples[] = {
    {5011, "L1M1.1", false},    {5012, "L1M1.2", false},    {5020, "L1M1.10", false},
    {5021, "L1M2.1", false},    {6591, "L1M159.1", false},  {6600, "L1M159.10", false},
    {7001, "L1S1", false},      {7159, "L1S159", false},    {8001, "L1S1", true},
    {8159, "L1S159", true},     {10011, "L2M1.1", false},   {15011, "L3M1.1", false},
    {20011, "L4M1.1", false},   {25011, "L5M1.1", false},   {30011, "L6M1.1", false},
    {35011, "L7M1.1", false},   {40011, "L8M1.1", false},   {43159, "L8S159", true},
};

struct Coil {
    const char *name;
    uint32_t address;
    const char *desc;
};

const Coil kCoils[] = {
    {"Horn", 320, "1=Horn is on"},
    {"Buzzer", 321, "1=System buzzer is on"},
    {"Alarm led", 322, "0=Led is off 1=Led is solid on/blinking"},
    {"Alarm led blink", 323, "0=Led is solid on/off 1=Led is blinking"},
    {"Fault led", 324, "0=Led is off 1=Led is solid on/blinking"},
    {"Fault led blink", 325, "0=Led is solid on/off 1=Led is blinking"},
    {"Exclusion", 326, "1=There is an exclusion"},
    {"Horn Silenced", 327, "1=The horn is silenced"},
    {"Busy", 328, "1=Busy. Data could not be available. Retry later"},
    {"Test", 329, "1=Test event active"},
    {"Evacuate", 330, "1=Evacuation is active"},
};

struct Register {
    const char *name;
    uint32_t address;
    const char *read;
    const char *write;
};

const Register kRegisters[] = {
    {"FWVersion", 2, "Firmware Version", kNone},
    {"FWSubversion", 3, "Firmware Subversion", kNone},
    {"ProtocolVersion", 10, "MSB = Ver LSB = SubVer", kNone},
    {"Reserved", 11, kNone, kNone},
    {"Cpu Number", 12, "1-32", kNone},
    {"Line Number", 13, "2-64", kNone},
    {"Year", 14, "2000-2099", "2000-2099"},
    {"Month", 15, "1-12", "1-12"},
    {"Day", 16, "1-31", "1-31"},
    {"Hour", 17, "0-23", "0-23"},
    {"Minute", 18, "0-59", "0-59"},
    {"Second", 19, "0-59", "0-59"},
    {"CPU Status", 20, "Cpu status (Shared with COIL 320-335)", "-"},
    {"Buzzer Off", 80, kNone, "Silence the buzzer"},
    {"Reset", 81, kNone, "Resets fault status on devices"},
    {"Toggle Mute Horn", 82, kNone, "On/off silence horn"},
};

// The map's one output stream: fields are formatted into a buffer that goes to the file (or to
// memory) in large writes; lines end with CR LF whatever the platform. Remembers the first failed
// write.
class MapFile
{
public:
    explicit MapFile(std::FILE *f) : m_file(f) {}
    explicit MapFile(std::string &memory) : m_memory(&memory) {}
    MapFile(const MapFile &) = delete;
    MapFile &operator=(const MapFile &) = delete;

    void line(const char *text = "")
    {
        put(text, std::strlen(text));
        put("\r\n", 2);
    }
    // Fields separated by ';', then the line end.
    template <class First, class... Rest>
    void row(const First &first, const Rest &...rest)
    {
        field(first);
        ((put(";", 1), field(rest)), ...);
        put("\r\n", 2);
    }
    // Text into the current field.
    void put(const char *p, size_t n)
    {
        if (n > sizeof m_buf - m_used)
            flush();
        if (n > sizeof m_buf) {
            write(p, n);
            return;
        }
        std::memcpy(m_buf + m_used, p, n);
        m_used += n;
    }
    // Room for n more bytes (at most the buffer's size) at the end of the buffer; used() takes
    // what was written there.
    char *room(size_t n)
    {
        if (n > sizeof m_buf - m_used)
            flush();
        return m_buf + m_used;
    }
    void used(const char *end) { m_used = size_t(end - m_buf); }
    // Writes out what the buffer holds.
    void flush()
    {
        write(m_buf, m_used);
        m_used = 0;
    }
    // A number in decimal into the current field.
    void number(uint32_t v)
    {
        char digits[10];
        size_t n = 0;
        do {
            digits[sizeof digits - 1 - n++] = char('0' + v % 10);
            v /= 10;
        } while (v);
        put(digits + sizeof digits - n, n);
    }
    bool failed() const { return m_failed; }
    int error() const { return m_errno; }
    void fail(int err)
    {
        if (!m_failed) {
            m_failed = true;
            m_errno = err;
        }
    }

private:
    void field(const char *text) { put(text, std::strlen(text)); }
    void field(std::string_view text) { put(text.data(), text.size()); }
    void field(uint32_t v) { number(v); }
    template <class F, class = decltype(std::declval<const F &>()(std::declval<MapFile &>()))>
    void field(const F &writer)
    {
        writer(*this);
    }

    void write(const char *p, size_t n)
    {
        if (m_failed || n == 0)
            return;
        if (m_memory) {
            m_memory->append(p, n);
            return;
        }
        errno = 0;
        if (std::fwrite(p, 1, n, m_file) != n)
            fail(errno);
    }

    std::FILE *m_file = nullptr;
    std::string *m_memory = nullptr;
    bool m_failed = false;
    int m_errno = 0;
    size_t m_used = 0;
    // Each write call costs its own time: the largest map goes out in about ten.
    char m_buf[1 << 20];
};

// " (name)" after a label, for a name that is not empty; `name` holds at least name_field::SIZE bytes.
void put_name_suffix(MapFile &out, const char *name)
{
    const size_t n = strnlen(name, KRData::name_field::SIZE);
    if (n == 0)
        return;
    out.put(" (", 2);
    out.put(name, n);
    out.put(")", 1);
}

// The fixed part of the map: the slave 101-164 and slave 1 layouts, coils and registers.
void write_legend(MapFile &out)
{
    out.line("Address description slave address 101 - 164 maps CPU 1-64");
    out.line("This range of slave addresses map the data for direct access of device based on CxLxDx coordinates");
    out.line("Module Reg Address = Line * 5000 + module address * 10 + submodule");
    out.line("Sensor Reg Address = Line * 5000 + 2000 + sensor address");
    out.line("Sensor Analog Reg Address = Line * 5000 + 3000 + sensor address");
    out.line();
    out.line("HOLDING REGISTERS (examples)");
    out.line("Modbus address;Coord;Read Desc;Write Desc");
    for (const Example &e : kExamples)
        out.row(e.reg, e.coord, e.analog ? kAnalog : kStatus, e.analog ? kNone : kCommand);
    out.line();
    out.line();
    out.line();
    out.line("Address description slave address 1");
    out.line("The slave 1 address is for plant status and compressed mapping of devices");
    out.line();
    out.line("COILS (read only)");
    out.line("Name;Modbus address;Read Desc");
    for (const Coil &c : kCoils)
        out.row(c.name, c.address, c.desc);
    out.line();
    out.line("HOLDING REGISTERS");
    out.line("Name;Modbus address;Read Desc;Write Desc");
    for (const Register &r : kRegisters)
        out.row(r.name, r.address, r.read, r.write);
}

// One row per zone with devices.
void write_zones(KRConf &conf, MapFile &out)
{
    Zones &zones = conf.zones();
    const uint32_t last = zones.max_zone();
    for (uint32_t z = 0; z <= last && !out.failed(); ++z) {
        if (zones[z].count() == 0)
            continue;
        char name[64] = {};
        conf.get_zone_name(z, name);
        auto label = [&](MapFile &o) {
            o.put("Zone", 4);
            o.number(z);
            put_name_suffix(o, name);
        };
        out.row(label, z + ZONE_BASE, z == 0 ? kZone0Status : kZoneStatus, z == 0 ? "-" : kZoneCommand);
    }
}

// The labels (address text and " (name)") of the detectors of the device rows, kept for the
// analog rows, which list the same detectors in the same order.
struct DetectorLabels {
    struct Label {
        uint8_t ref[sizeof DeviceEntry::ref];
        uint32_t end; // end of the label in `text`
    };
    std::string text;
    std::vector<Label> labels;
};

// A register number counted up one at a time, kept as its decimal text at the start of a fixed
// buffer, which is copied whole (kSize bytes; size() of them count).
class RegisterText
{
public:
    static constexpr size_t kSize = 16;

    explicit RegisterText(uint32_t v)
    {
        char digits[10];
        size_t n = 0;
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v);
        while (n > 0)
            m_digits[m_size++] = digits[--n];
    }
    const char *data() const { return m_digits; }
    size_t size() const { return m_size; }
    void next()
    {
        size_t i = m_size;
        while (i > 0 && m_digits[i - 1] == '9')
            m_digits[--i] = '0';
        if (i > 0) {
            ++m_digits[i - 1];
        } else { // 9...9 + 1: one digit more
            m_digits[0] = '1';
            m_digits[m_size++] = '0';
        }
    }

private:
    char m_digits[kSize] = {};
    size_t m_size = 0;
};

// The label of a device at p: its address text (at most textRoom - 1 characters), then " (name)"
// for a name that is not empty; the position after it. `names` holds the name block of slot
// `namesSlot` while devices of that slot come.
char *put_device_label(KRConf &conf, const DeviceEntry &e, char *p, size_t textRoom,
                       std::optional<KRData::ReadAccess<KRData::IF_NameProg>> &names, uint32_t &namesSlot)
{
    p += std::min(size_t(device_address_text(e, p, textRoom)), textRoom - 1);
    if (e.block() >= KRData::BOARD_BLOCKS)
        return p;
    if (e.block() != namesSlot) {
        names.reset();
        names.emplace(conf.name_block(e.block()));
        namesSlot = e.block();
    }
    const uint8_t *name = *names ? (*names)->name_bytes(e.record()) : nullptr;
    const size_t nameLength = name ? strnlen(reinterpret_cast<const char *>(name), KRData::name_field::SIZE) : 0;
    if (nameLength > 0) {
        *p++ = ' ';
        *p++ = '(';
        std::memcpy(p, name, KRData::name_field::SIZE); // whole field; what follows the name is written over
        p += nameLength;
        *p++ = ')';
    }
    return p;
}

// One row per listed device: its label, then its register and the two texts, made in place in the
// output buffer; the tail, the same on every row, is made once. With `keep` the labels of detectors
// are kept; with `kept` a label kept for the same device is used instead of making it again.
void write_devices(KRConf &conf, MapFile &out, const std::vector<DeviceEntry> &devices, uint32_t base,
                   const char *read, const char *write, DetectorLabels *keep, const DetectorLabels *kept)
{
    std::string tail;
    tail.append(";").append(read).append(";").append(write).append("\r\n");
    // The names of one device slot, read under its lock until a device of another slot comes.
    std::optional<KRData::ReadAccess<KRData::IF_NameProg>> names;
    uint32_t namesSlot = KRData::BOARD_BLOCKS;
    constexpr size_t kText = 128;
    RegisterText reg(base);
    // Address text, " (name)", ';', the register's buffer and the tail.
    const size_t rowRoom = kText + 3 + KRData::name_field::SIZE + 1 + RegisterText::kSize + tail.size();
    for (size_t i = 0; i < devices.size() && !out.failed(); ++i) {
        const DeviceEntry &e = devices[i];
        char *const row = out.room(rowRoom);
        char *p;
        const DetectorLabels::Label *label = kept && i < kept->labels.size() ? &kept->labels[i] : nullptr;
        if (label && std::memcmp(label->ref, e.ref, sizeof e.ref) == 0) {
            const uint32_t start = i == 0 ? 0 : kept->labels[i - 1].end;
            const size_t n = label->end - start;
            std::memcpy(row, kept->text.data() + start, n);
            p = row + n;
        } else {
            p = put_device_label(conf, e, row, kText, names, namesSlot);
        }
        if (keep && !e.is_module()) {
            keep->text.append(row, size_t(p - row));
            DetectorLabels::Label made;
            std::memcpy(made.ref, e.ref, sizeof e.ref);
            made.end = uint32_t(keep->text.size());
            keep->labels.push_back(made);
        }
        *p++ = ';';
        std::memcpy(p, reg.data(), RegisterText::kSize);
        p += reg.size();
        std::memcpy(p, tail.data(), tail.size());
        p += tail.size();
        out.used(p);
        reg.next();
    }
}

// The whole map: the legend, the zones of the owner's image and the listed devices.
void write_content(KRConf *owner, KRModbus &map, MapFile &out)
{
    write_legend(out);
    if (!owner)
        return;
    write_zones(*owner, out);
    map.lock();
    DetectorLabels labels;
    labels.labels.reserve(map.analog_devices().size());
    labels.text.reserve(map.analog_devices().size() * 32);
    write_devices(*owner, out, map.devices(), DEVICE_BASE, kStatus, kCommand, &labels, nullptr);
    write_devices(*owner, out, map.analog_devices(), ANALOG_LIST_BASE, kAnalog, kNone, nullptr, &labels);
    map.unlock();
}

// Writes out the buffer, flushes and closes the file: LIB_OK, or LIB_ERR_GENERAL when any write failed.
int close_map(std::FILE *f, MapFile &out, const char *path)
{
    out.flush();
    errno = 0;
    if (std::fflush(f) != 0)
        out.fail(errno);
    errno = 0;
    if (std::fclose(f) != 0)
        out.fail(errno);
    if (out.failed()) {
        OS_DBG_ERROR("Can't write %s: %s\n", path, out.error() ? std::strerror(out.error()) : "write error");
        return LIB_ERR_GENERAL;
    }
    return LIB_OK;
}

} // namespace

// ---- KRModbus ----

KRModbus::KRModbus(KRConf *owner) : m_owner(owner), m_sink(*this)
{
    m_lock = os_MutexCreate();
}

KRModbus::~KRModbus()
{
    os_MutexFree(m_lock);
}

int KRModbus::lock()
{
    return os_MutexLock(m_lock, OS_WAIT_FOREVER);
}

int KRModbus::unlock()
{
    return os_MutexUnlock(m_lock);
}

void KRModbus::clear()
{
    m_devices.clear();
    m_analogDevices.clear();
}

void KRModbus::swap(KRModbus &other)
{
    m_devices.swap(other.m_devices);
    m_analogDevices.swap(other.m_analogDevices);
    for (KRModbus *map : {this, &other}) {
        for (DeviceEntry &e : map->m_devices)
            e.conf = map->m_owner;
        for (DeviceEntry &e : map->m_analogDevices)
            e.conf = map->m_owner;
    }
}

int KRModbus::add(const DeviceEntry &entry)
{
    try {
        m_devices.push_back(entry);
    } catch (const std::bad_alloc &) {
        OS_DBG_ERROR("Out of memory\n");
        return LIB_ERR_NO_OBJECT;
    }
    if (!entry.is_module()) {
        try {
            m_analogDevices.push_back(entry);
        } catch (const std::bad_alloc &) {
            m_devices.pop_back(); // a detector is in both lists or in neither
            OS_DBG_ERROR("Out of memory\n");
            return LIB_ERR_NO_OBJECT;
        }
    }
    return LIB_OK;
}

void KRModbus::Sink::clear()
{
    m_map.lock();
    m_map.clear();
}

void KRModbus::Sink::add(const DeviceEntry &entry)
{
    m_map.add(entry);
}

void KRModbus::Sink::finish()
{
    m_map.unlock();
}

DeviceEntry KRModbus::reg_to_device(uint32_t slave, uint32_t reg)
{
    if (slave < FIRST_SLAVE || slave > LAST_SLAVE || !m_owner)
        return DeviceEntry();
    const uint32_t lineNo = reg / LINE_SPAN;
    if (lineNo < 1 || lineNo > LINES)
        return DeviceEntry();
    const uint32_t m = reg % LINE_SPAN;

    uint8_t kind;
    uint32_t address; // 1-based
    uint32_t sub = 0;
    if (m > ANALOG_BASE) {
        kind = DEVICE_KIND_DETECTOR;
        address = m - ANALOG_BASE;
    } else if (m > SENSOR_BASE && m < ANALOG_BASE) {
        kind = DEVICE_KIND_DETECTOR;
        address = m - SENSOR_BASE;
    } else if (m > CHANNELS && m < SENSOR_BASE) {
        kind = DEVICE_KIND_MODULE;
        address = (m - 1) / CHANNELS;
        sub = (m - 1) % CHANNELS;
    } else {
        return DeviceEntry();
    }
    if (address < 1 || address > KRData::DEVICE_ADDRESS_LIMIT)
        return DeviceEntry();
    return m_owner->find_device_ref(uint8_t(slave - FIRST_SLAVE), uint8_t(lineNo - 1), kind, uint8_t(address - 1),
                                    uint8_t(sub));
}

int KRModbus::write_map(const char *path)
{
    std::FILE *f = path ? std::fopen(path, "wb") : nullptr;
    if (!f) {
        OS_DBG_ERROR("Can't open %s\n", path ? path : "(null)");
        return LIB_ERR_GENERAL;
    }
    // The buffer is the stream's: stdio passes its large writes straight on.
    std::setvbuf(f, nullptr, _IONBF, 0);
    auto out = std::make_unique<MapFile>(f);
    write_content(m_owner, *this, *out);
    return close_map(f, *out, path);
}

int KRModbus::write_map(std::string &bytes)
{
    bytes.clear();
    auto out = std::make_unique<MapFile>(bytes);
    write_content(m_owner, *this, *out);
    out->flush();
    return LIB_OK;
}
