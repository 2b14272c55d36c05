/*
 * Maps the first token of an expression to its root node, with a quick test for the tokens that
 * have one.
 */
#include "cbeelements.h"

#include "cbedelay.h"
#include "cbedirect.h"
#include "cbelogic.h"
#include "cbetim.h"
#include "cbetokens.h"
#include "cbetone.h"

namespace ZDQ7 {

std::unique_ptr<CBEOperator> createTopLevelElement(int token)
{
    std::unique_ptr<CBEOperator> element;
    switch (token) {
    case CBE_TK_OPEN:
        // The direct expression has no constructor flag for this, unlike most operators below, so
        // it is marked top-level afterwards.
        element = std::make_unique<CBEDirectOp>();
        element->setTopLevel(true);
        return element;
    case CBE_TK_OR: return std::make_unique<CBEOR>(true);
    case CBE_TK_AND: return std::make_unique<CBEAND>(true);
    case CBE_TK_NOT: return std::make_unique<CBENOT>(true);
    case CBE_TK_XGRP: return std::make_unique<CBEXGRP>(true);
    case CBE_TK_PRE: return std::make_unique<CBEPRE>(true);
    case CBE_TK_FLT: return std::make_unique<CBEFLT>(true);
    case CBE_TK_DIS: return std::make_unique<CBEDIS>(true, false);
    case CBE_TK_TAC: return std::make_unique<CBETAC>(true);
    case CBE_TK_DEL: return std::make_unique<CBEDEL>(true);
    case CBE_TK_SDEL: return std::make_unique<CBESDEL>(true);
    case CBE_TK_TIM: return std::make_unique<CBETIM>(true);
    case CBE_TK_TONE: return std::make_unique<CBETONE>();
    default: return nullptr;
    }
}

bool startsTopLevelElement(int token)
{
    // Rests on the numeric order of the tokens: the range from OR to TAC has to match the keyword
    // cases of createTopLevelElement, so a new keyword must be placed with both in mind.
    return token == CBE_TK_OPEN || token == CBE_TK_TONE || (token >= CBE_TK_OR && token <= CBE_TK_TAC);
}

} // namespace ZDQ7
