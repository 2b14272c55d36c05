/*
 * Answers queries for a parameter's default and limits from a constant table, by exact field name.
 * The three queries share one lookup that logs a miss and returns null, which they turn into an
 * invalid QVariant. No state is kept between calls.
 */
#include "generalparameters.h"

#include <QDebug>
#include <QQmlEngine>

namespace GenParam {

const Parameter *find(const QString &name)
{
    for (const Parameter &p : kParameters)
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

} // namespace GenParam


GeneralParameterTable::GeneralParameterTable(QObject *parent) : QObject(parent) {}

const GenParam::Parameter *GeneralParameterTable::lookUp(const QString &name, bool needsRange) const
{
    const GenParam::Parameter *p = GenParam::find(name);
    // rangeOf follows sameAs: evacSoundType has NO_RANGE in its own row but passes with the 1 to
    // 33 of sirenSoundType, while walkTest fails.
    if (!p || (needsRange && !GenParam::rangeOf(p->id).valid)) {
        qWarning().noquote() << "GeneralParameters: no" << (needsRange ? "range of" : "parameter") << name;
        return nullptr;
    }
    return p;
}

QVariant GeneralParameterTable::defaultValue(const QString &name) const
{
    const GenParam::Parameter *p = lookUp(name, false);
    if (!p)
        return QVariant();
    const int value = GenParam::defaultValue(p->id);
    // Flags are held as int in the table, so sirenInstantActivation's 1 becomes true for QML.
    return p->isBool ? QVariant(value != 0) : QVariant(value);
}

QVariant GeneralParameterTable::minimum(const QString &name) const
{
    const GenParam::Parameter *p = lookUp(name, true);
    return p ? QVariant(GenParam::rangeOf(p->id).minimum) : QVariant();
}

QVariant GeneralParameterTable::maximum(const QString &name) const
{
    const GenParam::Parameter *p = lookUp(name, true);
    return p ? QVariant(GenParam::rangeOf(p->id).maximum) : QVariant();
}

void GeneralParameterTable::registerQmlType()
{
    qmlRegisterSingletonType<GeneralParameterTable>("com.config", 0, 1, "GeneralParameters",
                                                    [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                        // The QML engine owns the returned object and
                                                        // deletes it.
                                                        return new GeneralParameterTable;
                                                    });
}
