// The one way to ask the user a question or show a message box.
#include "zdprompt.h"

#include <QAtomicPointer>
#include <QDebug>

namespace {

// Null until install() is called. The atomic covers the pointer only: whoever installs a prompt
// must keep it alive while it may be used.
QAtomicPointer<ZDPrompt> g_prompt;

// An empty id gives an empty text, so optional parts can be left out. qtTrId() returns the id
// itself when no translation is loaded.
QString translated(const QString &id)
{
    return id.isEmpty() ? QString() : qtTrId(id.toUtf8().constData());
}

// Indexed by the enum value, so the names must stay in the order of PromptRequest::Icon.
const char *iconName(PromptRequest::Icon icon)
{
    static const char *const names[] = {"None", "Information", "Warning", "Critical", "Question"};
    return names[icon];
}

// Lists the set flags in table order: Yes | No gives "Yes,No", and 0 gives an empty string.
QString buttonNames(int buttons)
{
    static const struct { int flag; const char *name; } table[] = {
        {PromptRequest::Ok, "Ok"},         {PromptRequest::Save, "Save"},
        {PromptRequest::Discard, "Discard"}, {PromptRequest::Cancel, "Cancel"},
        {PromptRequest::Yes, "Yes"},       {PromptRequest::No, "No"},
    };
    QStringList names;
    for (const auto &b : table)
        if (buttons & b.flag)
            names << QLatin1String(b.name);
    return names.join(QLatin1Char(','));
}

} // namespace

// The question mark belongs at the end of the last part shown, so it goes here only when there is
// no info to carry it.
QString PromptRequest::text() const
{
    QString t = translated(textId);
    return questionMark && infoId.isEmpty() && infoText.isEmpty() ? t + QLatin1Char('?') : t;
}

QString PromptRequest::info() const
{
    QString t = translated(infoId);
    if (!infoText.isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral("\n")) + infoText;
    return questionMark && !t.isEmpty() ? t + QLatin1Char('?') : t;
}

QString PromptRequest::title() const
{
    return translated(titleId);
}

QString PromptRequest::describe() const
{
    QStringList own;
    for (const QString &c : choices)
        own << QLatin1Char('[') + c + QLatin1Char(']');
    // One arg() call fills all five places in a single pass, so a "%1" inside a translated text is
    // not replaced.
    QString line = QStringLiteral("%1|%2|%3|%4|%5").arg(QLatin1String(iconName(icon)), title(), text(),
                                                        info(), (own + QStringList(buttonNames(buttons))).join(QLatin1Char(',')));
    if (!checkBoxId.isEmpty())
        line += QStringLiteral("|[ ] ") + translated(checkBoxId);
    // Answers from PromptChoice upwards index the choices: PromptChoice + 1 names choices[1]. A
    // negative value means no default.
    if (defaultAnswer >= 0)
        line += QStringLiteral("|default %1").arg(defaultAnswer >= PromptChoice
                                                      ? QLatin1Char('[') + choices.value(defaultAnswer - PromptChoice) + QLatin1Char(']')
                                                      : buttonNames(defaultAnswer));
    return line;
}

ZDPrompt *ZDPrompt::current()
{
    return g_prompt.loadAcquire();
}

// Returns the previous prompt, so that a caller can put it back later.
ZDPrompt *ZDPrompt::install(ZDPrompt *prompt)
{
    return g_prompt.fetchAndStoreOrdered(prompt);
}

int promptAsk(const PromptRequest &request)
{
    ZDPrompt *prompt = ZDPrompt::current();
    if (!prompt) {
        qWarning() << "no prompt installed, box not shown:" << request.describe();
        return PromptClosed;
    }
    return prompt->ask(request);
}

// Drops the answer, as a plain message has nothing to decide.
static void message(PromptRequest::Icon icon, const QString &titleId, const QString &textId, const QString &infoId)
{
    PromptRequest r;
    r.icon = icon;
    r.titleId = titleId;
    r.textId = textId;
    r.infoId = infoId;
    promptAsk(r);
}

void promptInform(const QString &titleId, const QString &textId, const QString &infoId)
{
    message(PromptRequest::Information, titleId, textId, infoId);
}

void promptWarn(const QString &titleId, const QString &textId, const QString &infoId)
{
    message(PromptRequest::Warning, titleId, textId, infoId);
}

void promptCritical(const QString &titleId, const QString &textId, const QString &infoId)
{
    message(PromptRequest::Critical, titleId, textId, infoId);
}

// Anything but Yes counts as no, including a closed box.
bool promptYesNo(const QString &titleId, const QString &textId, const QString &infoId, int defaultAnswer)
{
    PromptRequest r;
    r.icon = PromptRequest::Question;
    r.titleId = titleId;
    r.textId = textId;
    r.infoId = infoId;
    r.questionMark = true;
    r.buttons = PromptRequest::Yes | PromptRequest::No;
    r.defaultAnswer = defaultAnswer;
    return promptAsk(r) == PromptRequest::Yes;
}
