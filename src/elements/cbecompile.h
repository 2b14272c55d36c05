// The one compile of a CBE formula for its owner, a group or a point, against an image.
#pragma once

#include <QString>

#include <cstdint>

#include "KRData/deviceprog.h"
#include "cbe/cbeexpr.h"

class KRConf;

// Who owns a formula: a group by its number, or a detector or module point by its PointRef.
struct CBEFormulaOwner {
    uint8_t kind = CBE_OWNER_GROUP;
    uint16_t group = 0;          // zero-based group index
    KRData::PointRef point;

    static CBEFormulaOwner ofGroup(int number);
    static CBEFormulaOwner ofPoint(bool detector, const KRData::PointRef &ref);
};

struct CBECompiled {
    int length = -1;             // 1..32: the significant bytes of `stored`; below 1: in error
    uint8_t stored[CBE_STORED_SIZE] = {};
    int parserCode = 0;          // in error: the parser's code
    int appError = 0;            // in error: the application's error code for it
    bool textOnly = false;       // the result follows from the text, owner and check context alone

    bool ok() const { return length >= 1; }
};

// Compiles `formula` (direct or logic form) for `owner` against `image` (null: the global one).
// An error is logged with the parser's text and position.
CBECompiled compileCBEFormula(const QString &formula, const CBEFormulaOwner &owner, bool direct, KRConf *image);
