/*
 * Sorts event codes into classes by scanning a table of inclusive ranges from the top, and builds
 * the selection test on that class. The ranges overlap, so their order matters: 235 lies in both
 * 234-237 and 220-247 and gets class 3, because the narrower range stands first.
 */
#include "KRData/events.h"

namespace {

struct Range {
    uint16_t first;
    uint16_t last;
    int cls;
};

// First matching range wins.
constexpr Range kEventRanges[] = {
    {48, 138, 3},
    {300, 357, 3},
    {234, 237, 3},
    {140, 184, 2},
    {449, 499, 2},
    {190, 195, 0},
    {188, 189, 1},
    {200, 211, 4},
    {243, 245, 5},
    {233, 233, 5},
    {15, 45, 6},
    {400, 411, 6},
    {1, 13, 7},
    {220, 247, 8},
};

// Result for codes that no range covers, such as 0 or 500.
constexpr int kOtherClass = 9;

// Selected codes of class 6.
constexpr uint16_t kSelectedClass6[] = {19, 20, 21, 24, 25, 42, 408, 409};
// The one selected code of class 8.
constexpr uint16_t kSelectedClass8 = 238;

} // namespace

int event_class(uint16_t code)
{
    for (const Range &r : kEventRanges)
        if (code >= r.first && code <= r.last)
            return r.cls;
    return kOtherClass;
}

bool event_is_selected(uint16_t code)
{
    switch (event_class(code)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return true;
    case 6:
        for (uint16_t c : kSelectedClass6)
            if (c == code)
                return true;
        return false;
    case 8:
        return code == kSelectedClass8;
    // Classes 5, 7 and 9 end here.
    default:
        return false;
    }
}

int event_always()
{
    return 1;
}
