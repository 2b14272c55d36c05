// A prompt that answers from a script and records every box it was asked to show.
#pragma once

#include "zdprompt.h"

#include <QList>
#include <QStringList>

namespace testutil {

class ScriptedPrompt : public ZDPrompt
{
public:
    explicit ScriptedPrompt(QList<int> answers = {}) : m_answers(std::move(answers))
    {
        m_previous = ZDPrompt::install(this);
    }
    ~ScriptedPrompt() override { ZDPrompt::install(m_previous); }
    ScriptedPrompt(const ScriptedPrompt &) = delete;
    ScriptedPrompt &operator=(const ScriptedPrompt &) = delete;

    // The next answers, used in order; when they run out the box answers PromptClosed.
    void script(const QList<int> &answers) { m_answers += answers; }

    int ask(const PromptRequest &request) override
    {
        asked << request.describe();
        if (journal)
            *journal << asked.constLast();
        return m_answers.isEmpty() ? int(PromptClosed) : m_answers.takeFirst();
    }

    QStringList asked; // one describe() line per box, in order
    QStringList *journal = nullptr; // when set, each line also goes here

private:
    QList<int> m_answers;
    ZDPrompt *m_previous = nullptr;
};

} // namespace testutil
