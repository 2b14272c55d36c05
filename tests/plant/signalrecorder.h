// Every signal an object emits, in emission order, as one text: "a() b(2) c(x y)".
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "modeltext.h"

namespace testutil {

// The class has no Q_OBJECT and receives signals through a hand-written qt_metacall. Each signal
// is connected to a method index just past QObject's own; once QObject::qt_metacall has taken off
// its share, the rest is the position in m_signals.
class SignalRecorder : public QObject
{
public:
    // Listens to the signals the target's classes declare (not those of QObject itself).
    explicit SignalRecorder(QObject *target)
    {
        const QMetaObject *meta = target->metaObject();
        const int own = QObject::staticMetaObject.methodCount();
        for (int i = own; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The size before the append is this signal's position in m_signals, so the connect
            // has to come first. The direct connection records during the emission, while args
            // still points at live values.
            QMetaObject::connect(target, i, this, own + m_signals.size(), Qt::DirectConnection);
            m_signals << method;
        }
    }

    QString text() const { return m_calls.join(QLatin1Char(' ')); }
    void clear() { m_calls.clear(); }

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < m_signals.size())
            record(m_signals.at(id), args);
        return -1;
    }

private:
    void record(const QMetaMethod &method, void **args)
    {
        QStringList parts;
        // args[0] is the place of the return value, so parameter i sits at args[i + 1]. A type
        // unknown to the meta-type system prints as "?".
        for (int i = 0; i < method.parameterCount(); ++i) {
            const int type = method.parameterType(i);
            parts << (type == QMetaType::UnknownType ? QStringLiteral("?")
                                                     : valueText(QVariant(type, args[i + 1])));
        }
        m_calls << QString::fromLatin1(method.name()) + QLatin1Char('(') + parts.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }

    QVector<QMetaMethod> m_signals;
    QStringList m_calls;
};

} // namespace testutil
