/*
 * Ties each ZDParametersReference to one acquire() and release() pair; the static calls go through
 * a local reference, whose destructor releases it once the result has been built.
 */
#include "zdparametersreference.h"

ZDParametersReference::ZDParametersReference(QObject *parent) : QObject(parent), m_params(ZDParameters::acquire())
{
}

ZDParametersReference::~ZDParametersReference()
{
    ZDParameters::release();
}

QString ZDParametersReference::GetActualLanguage()
{
    const ZDParametersReference ref;
    return ref.getActualLanguage();
}

QStringList ZDParametersReference::RecentFilesName()
{
    const ZDParametersReference ref;
    return ref.recentFilesName();
}

void ZDParametersReference::ClearRecentOpenFile()
{
    ZDParametersReference ref;
    ref.clearRecentOpenFile();
}
