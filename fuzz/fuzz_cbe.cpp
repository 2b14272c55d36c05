// Expression texts and stored forms of any content.
//
// First byte: bit 0 set = the rest is a stored form for CBEExpr_ToText, else a text for
// CBEExpr_Parse; bits 1-2 the owner kind (group, detector, module, module); bit 3 the direct form;
// bits 4-7 the owner's number. A text the parser accepts must come back from CBEExpr_ToText and
// compile again to the same bytes. Built with TESSIVO_FUZZ_CBE_EDITOR, every accepted text also
// goes through the CBE editor's tree (check_editor).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "KRData/KRConf.h"
#include "KRData/deviceprog.h"
#include "cbe/cbeexpr.h"
#ifdef TESSIVO_FUZZ_CBE_EDITOR
#include "fuzz_cbe_editor.h"
#endif

namespace {

void put_record(uint8_t *block, int index, uint8_t address, uint8_t flags, uint8_t typeByte, uint8_t b8)
{
    uint8_t *r = block + 2 + 43 * index;
    std::memset(r, 0, 43);
    r[0] = address;
    r[1] = flags;
    r[4] = typeByte;
    r[8] = b8;
    r[11] = 0xF0;
}

// Model 0 with detectors and modules of every protocol mode on CPU 1 lines 1 and 2.
KRConf *image()
{
    static KRConf *conf = [] {
        auto *c = new KRConf(0);
        if (c->init_model(0) != 0)
            std::abort();
        uint8_t b[2 + 43 * 9] = {0, 0};
        put_record(b, 0, 0, 0x00, 2, 0);          // C1L1S1
        put_record(b, 1, 2, 0x00, 0x40 | 2, 0);   // C1L1S3, mode 1
        put_record(b, 2, 0, 0x80, 42, 0);         // C1L1M1.1 input
        put_record(b, 3, 1, 0x80, 13, 0);         // C1L1M2.1 output
        put_record(b, 4, 9, 0x80, 0x40 | 43, 3);  // mode 1, C1L1M13
        put_record(b, 5, 19, 0x80, 0x80 | 13, 2); // mode 2, C1L1M20.3
        put_record(b, 6, 29, 0x80, 0xC0 | 44, 0); // mode 3, C1L1M30.1
        put_record(b, 7, 4, 0x40, 2, 0);          // C1L2S5
        put_record(b, 8, 3, 0x80, 13, 1);         // C1L1M4.2
        c->set_data(70, b, sizeof b, 0);
        return c;
    }();
    return conf;
}

void set_owner(CBEExpr &e, uint8_t mode)
{
    static constexpr uint8_t kinds[4] = {CBE_OWNER_GROUP, CBE_OWNER_DETECTOR, CBE_OWNER_MODULE, CBE_OWNER_MODULE};
    e.ownerKind = kinds[(mode >> 1) & 3];
    e.direct = (mode & 0x08) ? 1 : 0;
    const uint8_t number = uint8_t(mode >> 4);
    if (e.ownerKind == CBE_OWNER_GROUP) {
        const uint16_t group = uint16_t(number * 25); // both sides of the 300 direct groups
        e.owner[0] = uint8_t(group & 0xFF);
        e.owner[1] = uint8_t(group >> 8);
        e.owner[2] = 0;
    } else {
        const KRData::PointRef r =
            KRData::PointRef::make(0, 0, e.ownerKind == CBE_OWNER_MODULE ? 1 : 0, 0, number);
        std::memcpy(e.owner, r.b, 3);
    }
}

// The text must be terminated inside the buffer and textLength must match it.
void check_text(const CBEExpr &e, const char *buf, size_t size)
{
    const void *nul = std::memchr(buf, '\0', size);
    if (!nul || size_t(static_cast<const char *>(nul) - buf) != e.textLength)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;

    CBEExpr e;
    e.conf = image();
    set_owner(e, mode);

    if (mode & 1) {
        std::unique_ptr<char[]> buf(new char[CBE_TEXT_SIZE]());
        std::memcpy(buf.get(), data, size < CBE_STORED_SIZE ? size : CBE_STORED_SIZE);
        e.text = buf.get();
        e.textSize = CBE_TEXT_SIZE;
        const bool decoded = CBEExpr_ToText(&e) == 0;
        check_text(e, buf.get(), CBE_TEXT_SIZE);
#ifdef TESSIVO_FUZZ_CBE_EDITOR
        const std::string decodedText(buf.get());
#endif
        // Whatever came out is a text of its own.
        e.textSize = CBE_TEXT_SIZE;
        if (CBEExpr_Parse(&e) < 1 || !decoded)
            return 0;
#ifdef TESSIVO_FUZZ_CBE_EDITOR
        check_editor(e, decodedText.c_str(), reinterpret_cast<const uint8_t *>(buf.get()));
#endif
        return 0;
    }

    // The text fills its buffer exactly: no terminator unless it is shorter than 32 bytes.
    const size_t textSize = size < CBE_STORED_SIZE ? CBE_STORED_SIZE : size;
    std::unique_ptr<char[]> text(new char[textSize]());
    std::memcpy(text.get(), data, size);
    e.text = text.get();
    e.textSize = textSize;
    const int16_t n = CBEExpr_Parse(&e);
    if (n < 1) {
        if (n != -1 || e.errorCode > CBE_ERR_EVAC_DIRECT)
            std::abort();
        return 0;
    }
    if (n > int16_t(CBE_STORED_SIZE))
        std::abort();

    uint8_t first[CBE_STORED_SIZE];
    std::memcpy(first, text.get(), CBE_STORED_SIZE);
    std::unique_ptr<char[]> back(new char[CBE_TEXT_SIZE]());
    std::memcpy(back.get(), first, CBE_STORED_SIZE);
    e.text = back.get();
    e.textSize = CBE_TEXT_SIZE;
    if (CBEExpr_ToText(&e) != 0)
        std::abort();
    check_text(e, back.get(), CBE_TEXT_SIZE);
#ifdef TESSIVO_FUZZ_CBE_EDITOR
    const std::string decodedText(back.get());
#endif
    if (CBEExpr_Parse(&e) != n || std::memcmp(back.get(), first, CBE_STORED_SIZE) != 0)
        std::abort();
#ifdef TESSIVO_FUZZ_CBE_EDITOR
    check_editor(e, decodedText.c_str(), first);
#endif
    return 0;
}
