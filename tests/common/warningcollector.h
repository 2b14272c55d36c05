// The warnings and errors a test reads back: those logged while a collector lives (QML warnings
// included), each message passed on to the handler the collector replaced. Which of them are QML's.
#pragma once

#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

// Whether a logged message is QML's: a warning or error of the engine (a binding, a script, a
// component; each names its file, "qrc:/...qml:N: ...", or "<Unknown File>: ..."), a line of the
// console of its JavaScript (categories "qml" and "js"), or a line of the engine's account of a
// call from JavaScript that the C++ side could not take ("Could not convert argument 0 at", the
// script's frames, "Passing incompatible arguments ...", "This will throw a JavaScript TypeError
// ..."). The messages of the program's own C++ and of Qt's other modules are not.
inline bool isQmlMessage(const QMessageLogContext &context, const QString &msg)
{
    const QLatin1String category(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js"))
        return true;
    static const QRegularExpression source(QStringLiteral("(qrc|file):\\S*\\.(qml|js|mjs)\\b|^<Unknown File>:"));
    if (source.match(msg).hasMatch())
        return true;
    for (const char *engineText : {"Could not convert argument", "Passing incompatible arguments to C++ functions",
                                   "This will throw a JavaScript TypeError", "QQmlComponent:", "QQmlExpression:"})
        if (msg.contains(QLatin1String(engineText)))
            return true;
    return false;
}

// Collects the warnings and errors logged while it lives (QML warnings included) and passes every
// message on to the handler it replaced. Collectors may be made one inside the other (the inner one
// made and gone first): each collects, and the message goes once to the handler below them all.
class WarningCollector
{
public:
    // Told of each warning or error it collects, after the handler below has had it.
    using Listener = std::function<void(const QMessageLogContext &context, const QString &msg)>;

    explicit WarningCollector(Listener listener = nullptr)
        : m_listener(std::move(listener)), m_below(top())
    {
        top() = this;
        m_previous = qInstallMessageHandler(&WarningCollector::handler);
    }
    ~WarningCollector()
    {
        qInstallMessageHandler(m_previous);
        top() = m_below;
    }
    WarningCollector(const WarningCollector &) = delete;
    WarningCollector &operator=(const WarningCollector &) = delete;

    QString text() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return m_warnings.join(QLatin1Char('\n'));
    }
    // Those of QML (isQmlMessage), in the order logged.
    QStringList qmlWarnings() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return m_qml;
    }

private:
    static WarningCollector *&top()
    {
        static WarningCollector *collector = nullptr;
        return collector;
    }
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }

    // Qt's animation timer says this when a queued stop finds its driver already stopped by a
    // pause: a race inside Qt that a loaded machine shows now and then, not a fault of the page.
    static bool isQtTimerRace(const QString &msg)
    {
        return msg == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running");
    }

    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
    {
        // Down to the first collector whose handler before it is none of the collectors'.
        WarningCollector *bottom = top();
        while (bottom && bottom->m_previous == &WarningCollector::handler && bottom->m_below)
            bottom = bottom->m_below;
        if (bottom && bottom->m_previous && bottom->m_previous != &WarningCollector::handler)
            bottom->m_previous(type, context, msg);
        if (type == QtDebugMsg || type == QtInfoMsg || isQtTimerRace(msg))
            return;
        const bool qml = isQmlMessage(context, msg);
        for (WarningCollector *c = top(); c; c = c == bottom ? nullptr : c->m_below) {
            {
                std::lock_guard<std::mutex> lock(mutex());
                c->m_warnings << msg;
                if (qml)
                    c->m_qml << msg;
            }
            if (c->m_listener)
                c->m_listener(context, msg);
        }
    }

    Listener m_listener;
    WarningCollector *m_below = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_warnings;
    QStringList m_qml;
};

// A collector started and stopped by a test frame, giving the warnings logged since it last asked.
class WarningWatch
{
public:
    void start()
    {
        m_collector.reset();
        m_collector = std::make_unique<WarningCollector>();
        m_seen = 0;
    }
    void stop() { m_collector.reset(); }
    QString takeNew()
    {
        const QString all = m_collector ? m_collector->text() : QString();
        const QString fresh = all.mid(m_seen);
        m_seen = all.size();
        return fresh.trimmed();
    }

private:
    std::unique_ptr<WarningCollector> m_collector;
    int m_seen = 0;
};
