// The reverse codec: 32-byte stored form -> expression text.
#include "cbe/cbeexpr.h"

#include <cstdio>
#include <cstring>

#include "KRData/KRConf.h"

using KRData::DeviceProgRec;
using KRData::PointRef;

namespace {

// Texts of the items by index.
constexpr const char *cbe_token_table[26] = {
    "(", ")", "OR(", "AND(", "NOT(", "XGRP(", "DEL(", "TIM(", "SDEL(", "G", "", "C", "L",
    "S", "M", ".", " ", "SYS", "Z", "PRE(", "FLT(", "DIS(", "TAC(", "TONE(", "EVAC", " ",
};

// Indices into cbe_token_table, so the two must keep the same order. Entries 10 and 25 have no
// name here.
enum : uint8_t {
    TX_OPEN = 0, TX_CLOSE = 1, TX_OR = 2, TX_AND = 3, TX_NOT = 4, TX_XGRP = 5, TX_DEL = 6, TX_TIM = 7,
    TX_SDEL = 8, TX_G = 9, TX_C = 11, TX_L = 12, TX_S = 13, TX_M = 14, TX_DOT = 15, TX_BLANK = 16,
    TX_SYS = 17, TX_Z = 18, TX_PRE = 19, TX_FLT = 20, TX_DIS = 21, TX_TAC = 22, TX_TONE = 23, TX_EVAC = 24,
};

constexpr uint8_t TX_NO_TEXT = 0xFF;

// Operator nibble after A -> its text; TX_NO_TEXT for the unused 13 and 15.
constexpr uint8_t kOperatorText[16] = {
    TX_OPEN, TX_CLOSE, TX_OR, TX_AND, TX_NOT, TX_XGRP, TX_DEL, TX_TIM,
    TX_SDEL, TX_PRE, TX_FLT, TX_DIS, TX_TAC, TX_NO_TEXT, TX_TONE, TX_NO_TEXT,
};

constexpr char kHex[] = "0123456789ABCDEF";

// Bounded writer over the caller's buffer. len stays below size, so buf[len] can take the closing
// NUL at any moment, even after a failed put. This needs a size of at least 1, which
// CBEExpr_ToText checks beforehand.
struct Writer {
    char *buf;
    size_t size;       // the NUL needs one byte of it
    size_t len = 0;
    bool full = false;

    bool put(char c)
    {
        if (len + 1 >= size) {
            full = true;
            return false;
        }
        buf[len++] = c;
        return true;
    }
    bool put(const char *t)
    {
        while (*t)
            if (!put(*t++))
                return false;
        return true;
    }
    bool put_number(unsigned v)
    {
        char tmp[12];
        size_t n = sizeof tmp;
        tmp[--n] = '\0';
        do {
            tmp[--n] = char('0' + v % 10);
            v /= 10;
        } while (v);
        return put(tmp + n);
    }
    // ")" takes the place of a trailing blank unless a "-" stands before that blank.
    bool close()
    {
        // Most items end in a blank, so "G21 " closes as "G21)". The blank after a "-" belongs to
        // a TIM date whose last pair is open: "TIM(-- " closes as "TIM(-- )".
        if (len >= 1 && buf[len - 1] == ' ' && !(len >= 2 && buf[len - 2] == '-')) {
            buf[len - 1] = ')';
            return true;
        }
        return put(')');
    }
};

struct Reader {
    uint8_t nib[CBE_MAX_NIBBLES];
    uint32_t i = 0;

    bool next(uint8_t &n)
    {
        if (i >= CBE_MAX_NIBBLES)
            return false;
        n = nib[i++];
        return true;
    }
    // Twelve bits, least significant nibble first: 5, 1, 0 give 0x015 = 21.
    bool next3(uint32_t &v)
    {
        uint8_t a, b, c;
        if (!next(a) || !next(b) || !next(c))
            return false;
        v = uint32_t(a) | uint32_t(b) << 4 | uint32_t(c) << 8;
        return true;
    }
    bool next_ref(PointRef &r)
    {
        for (uint8_t &b : r.b) {
            uint8_t lo, hi;
            if (!next(lo) || !next(hi))
                return false;
            b = uint8_t(lo | hi << 4);
        }
        return true;
    }
};

// Turns items into text. An item is a leading nibble, on which run() dispatches, and the operands
// its method consumes. Nesting needs no stack: an operator writes its opening text and returns,
// its arguments follow as items of their own, and so does the closing bracket. Nibbles A 4, 9 5 1
// 0, A 1, F give "NOT(", then "G21 ", then ")" over the blank: "NOT(G21)".
struct Decoder {
    Reader in;
    Writer out;
    KRConf *conf;

    bool digit(uint8_t n) { return n == 0xF || out.put(kHex[n]); }

    // Four pairs: first pair "." second pair " " third pair "." fourth pair; F writes nothing and
    // drops the separator that follows it.
    bool pairs()
    {
        static constexpr char kSep[8] = {0, '.', 0, ' ', 0, '.', 0, 0};
        for (int k = 0; k < 8; ++k) {
            uint8_t n;
            if (!in.next(n) || !digit(n))
                return false;
            // Only an F directly before a separator drops it. 1 2 3 0 F F F F gives "12.30 ",
            // which a following bracket turns into "12.30)".
            if (kSep[k] && n != 0xF && !out.put(kSep[k]))
                return false;
        }
        return true;
    }

    // Numbers up to 2000 are written as they are, 2001 is SYS and anything above is EVAC. Nibbles
    // 1 D 7 read as 0x7D1 = 2001 and give SYS.
    bool zone_text(uint32_t z, char trailing)
    {
        bool ok;
        if (z <= 2000)
            ok = out.put(cbe_token_table[TX_Z]) && out.put_number(z);
        else if (z == 2001)
            ok = out.put(cbe_token_table[TX_SYS]);
        else
            ok = out.put(cbe_token_table[TX_EVAC]);
        return ok && out.put(trailing);
    }

    bool group()
    {
        uint32_t n;
        return in.next3(n) && out.put(cbe_token_table[TX_G]) && out.put_number(n) &&
               out.put(cbe_token_table[TX_BLANK]);
    }

    bool zone()
    {
        uint32_t z;
        return in.next3(z) && zone_text(z, ' ');
    }

    bool device_head(const PointRef &r, uint8_t kindText)
    {
        return out.put(cbe_token_table[TX_C]) && out.put_number(r.cpu() + 1u) && out.put(cbe_token_table[TX_L]) &&
               out.put(kHex[r.line() + 1]) && out.put(cbe_token_table[kindText]);
    }

    bool detector()
    {
        PointRef r;
        return in.next_ref(r) && device_head(r, TX_S) && out.put_number(r.address() + 1u) &&
               out.put(cbe_token_table[TX_BLANK]);
    }

    // Protocol mode 1 numbers a module by its device number, which the parser finds back without a
    // sub-address; every other module is written with its address and sub-address.
    bool module()
    {
        PointRef r;
        if (!in.next_ref(r) || !device_head(r, TX_M))
            return false;
        DeviceProgRec rec;
        // A result of 0 means found. A module the configuration does not hold still gets a text,
        // through the address form: address 11, sub 0 give "M12.1 ".
        const bool found = conf->find_device(&rec, r.cpu(), r.line(), r.kind(), r.address(), r.sub()) == 0;
        bool ok;
        if (found && rec.get_mode() == 1)
            ok = out.put_number(unsigned(rec.get_number() + 1) % 256u);
        else
            ok = out.put_number(r.address() + 1u) && out.put(cbe_token_table[TX_DOT]) &&
                 out.put_number(r.sub() + 1u);
        return ok && out.put(cbe_token_table[TX_BLANK]);
    }

    bool tim()
    {
        uint8_t day;
        if (!in.next(day))
            return false;
        if (day == 0xE) {
            uint8_t hi, lo;
            if (!in.next(hi) || !in.next(lo))
                return false;
            // High nibble first here, unlike next3() and next_ref(): 4 then 1 is mask 0x41. The
            // names come out in the order of CBE_WEEKDAYS.
            const uint8_t mask = uint8_t(hi << 4 | lo);
            for (const CBEWeekday &w : CBE_WEEKDAYS)
                if ((mask & w.bit) && !(out.put(w.text) && out.put(' ')))
                    return false;
        } else {
            // In this form the day nibble only selects the branch. Separators are written even
            // after an F, unlike in pairs(), so six F give "-- ".
            static constexpr char kSep[6] = {0, '-', 0, '-', 0, ' '};
            for (int k = 0; k < 6; ++k) {
                uint8_t n;
                if (!in.next(n) || !digit(n))
                    return false;
                if (kSep[k] && !out.put(kSep[k]))
                    return false;
            }
        }
        return pairs();
    }

    // Nibbles 0 1 5, 1 0 0, 3 0 0 give "01 5 Z1:Z3 ". The first three bypass digit(), so an F
    // among them is written as "F".
    bool tone()
    {
        uint8_t t0, t1, v;
        uint32_t first, last;
        return in.next(t0) && in.next(t1) && in.next(v) && in.next3(first) && in.next3(last) &&
               out.put(kHex[t0]) && out.put(kHex[t1]) && out.put(' ') && out.put(kHex[v]) && out.put(' ') &&
               zone_text(first, ':') && zone_text(last, ' ');
    }

    bool function()
    {
        uint8_t op;
        if (!in.next(op))
            return false;
        // The table covers all 16 nibble values, so op needs no range check, but TX_NO_TEXT lies
        // beyond the token texts and must be caught before it is used as an index.
        const uint8_t text = kOperatorText[op];
        if (text == TX_NO_TEXT)
            return false;
        if (text == TX_CLOSE)
            return out.close();
        if (!out.put(cbe_token_table[text]))
            return false;
        switch (text) {
        case TX_DEL:
        case TX_SDEL:
            return pairs();
        case TX_TIM:
            return tim();
        case TX_TONE:
            return tone();
        default:
            return true;
        }
    }

    // 0 at the end nibble; -1 for a malformed stream or a full buffer.
    bool run()
    {
        for (;;) {
            uint8_t n;
            if (!in.next(n))
                return false;
            bool ok;
            switch (n) {
            // F ends the text only where an item would start; inside an operand the item's method
            // has already consumed it.
            case 0xF:
                out.buf[out.len] = '\0';
                return true;
            case 0x9: ok = group(); break;
            case 0xB: ok = zone(); break;
            case 0xC: ok = detector(); break;
            case 0xD: ok = module(); break;
            case 0xA: ok = function(); break;
            // A bare 1 closes a bracket as well, but is malformed as the very first item.
            case 0x1: ok = out.len > 0 && out.close(); break;
            default: ok = false; break;
            }
            if (!ok)
                return false;
        }
    }
};

} // namespace

// Rewrites expr->text in place. Refused arguments leave it untouched. A malformed stream gives -1
// with the partial text in the buffer and the stored form overwritten, so a caller that still
// needs that form must keep its own copy.
int16_t CBEExpr_ToText(CBEExpr *expr)
{
    if (!expr || !expr->text || expr->textSize < CBE_STORED_SIZE)
        return -1;
    Decoder d{{}, {expr->text, expr->textSize}, expr->conf ? expr->conf : KRConf::instance()};
    // The stored form is read from a copy: the text overwrites it from the start.
    const uint8_t *stored = reinterpret_cast<const uint8_t *>(expr->text);
    for (uint32_t k = 0; k < CBE_STORED_SIZE; ++k) {
        // High nibble first: byte 0xA4 gives A, then 4.
        d.in.nib[2 * k] = uint8_t(stored[k] >> 4);
        d.in.nib[2 * k + 1] = uint8_t(stored[k] & 0x0F);
    }
    const bool ok = d.run();
    if (!ok)
        d.out.buf[d.out.len] = '\0'; // the partial text, terminated
    // textLength is one byte, so a longer text is reported as 255; its NUL still marks the true
    // end.
    expr->textLength = uint8_t(d.out.len > 255 ? 255 : d.out.len);
    return ok ? 0 : -1;
}
