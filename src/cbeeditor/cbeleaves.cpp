/*
 * Gives token and digit leaves their text and their refusal of input, and builds a leaf from a
 * token code. A leaf has no children, so whatever it refuses is left to the node that holds it.
 * createTokenNode checks the code, then calls the function stored at that index.
 */
#include "cbeleaves.h"

namespace ZDQ7 {

QString CBETk::getString() const
{
    return getName();
}

QString CBETk::getStringBeforeCursor() const
{
    return getString();
}

int CBETk::stringSize() const
{
    return getString().size();
}

int CBETk::stringSizeBeforeCursor() const
{
    return stringSize();
}

QString CBETk::getGhostString() const
{
    return QString();
}

bool CBETk::isEnabled(int) const
{
    return false;
}

bool CBETk::canRemove() const
{
    return true;
}

bool CBETk::add(int)
{
    return false;
}

// The digit's value doubles as its token code, so 7 looks up the text of token 7.
QString CBEDecDigit::getName() const
{
    return editorTokenText(getValue());
}

int CBEDecDigit::getType() const
{
    return CBE_NODE_DIGIT;
}

QString CBEDecDigit::getString() const
{
    return getName();
}

int CBEDecDigit::stringSize() const
{
    return getString().size();
}

bool CBEDecDigit::isComplete() const
{
    return true;
}

bool CBEDecDigit::isEnabled(int) const
{
    return false;
}

bool CBEDecDigit::canRemove() const
{
    return true;
}

bool CBEDecDigit::add(int)
{
    return false;
}

namespace {

template <class T>
std::unique_ptr<CBEOperator> make()
{
    return std::make_unique<T>();
}

using Factory = std::unique_ptr<CBEOperator> (*)();

// Indexed by token code: entry 10 must build the leaf of code 10, CTk. Moving or inserting an
// entry shifts the leaves of the codes after it.
const Factory kFactories[CBE_TK_COUNT] = {
    make<CBEN0>,  make<CBEN1>,   make<CBEN2>,    make<CBEN3>,   make<CBEN4>,    make<CBEN5>,
    make<CBEN6>,  make<CBEN7>,   make<CBEN8>,    make<CBEN9>,   make<CTk>,      make<GTk>,
    make<SYSTk>,  make<MOTk>,    make<TUTk>,     make<WETk>,    make<THTk>,     make<FRTk>,
    make<SATk>,   make<SUTk>,    make<DOTTk>,    make<DBLDOTTk>, make<MINUSTk>, make<LINETk>,
    make<DTk>,    make<MTk>,     make<ZTk>,      make<SPACETk>, make<OpenTk>,   make<CloseTk>,
    make<ORTk>,   make<ANDTk>,   make<NOTTk>,    make<XGRPTk>,  make<DELTk>,    make<TIMTk>,
    make<SDELTk>, make<PRETk>,   make<FLTTk>,    make<DISTk>,   make<TACTk>,    make<SUB1Tk>,
    make<TONETk>, make<EVACTk>,
};

} // namespace

// The check comes first because the code is used directly as an array index.
std::unique_ptr<CBEOperator> createTokenNode(int token)
{
    return checkTokenCode(token) == CBE_TK_NONE ? nullptr : kFactories[token]();
}

} // namespace ZDQ7
