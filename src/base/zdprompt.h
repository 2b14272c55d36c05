// The one way to ask the user a question or show a message box.
#pragma once

#include <QString>
#include <QStringList>

// One modal box: texts are translation ids, translated when shown, but for infoText. With
// questionMark a "?" follows the informative text, or the text when there is no informative text.
struct PromptRequest {
    enum Icon { NoIcon, Information, Warning, Critical, Question };
    enum Button { Ok = 0x1, Save = 0x2, Discard = 0x4, Cancel = 0x8, Yes = 0x10, No = 0x20 };

    Icon icon = Information;
    QString titleId;
    QString textId;
    QString infoId;
    QString infoText;          // shown as it stands after the infoId's text (file names, reasons)
    bool questionMark = false;
    int buttons = Ok;          // Button flags
    QStringList choices;       // own buttons, placed before the standard ones
    int defaultAnswer = -1;    // an answer value below, -1 for none
    QString checkBoxId;        // a check box under the text ("do not show again"), none when empty

    QString text() const;      // translated, with the question mark
    QString info() const;
    QString title() const;
    // One line naming everything the box shows, for logs and tests.
    QString describe() const;
};

// What the user did: a Button flag, Choice + k for own button k, or Closed when the box was
// closed another way; with PromptChecked added when the box's check box was ticked.
enum PromptAnswer { PromptClosed = 0, PromptChoice = 0x1000, PromptChecked = 0x10000 };

class ZDPrompt
{
public:
    virtual ~ZDPrompt() = default;
    virtual int ask(const PromptRequest &request) = 0;

    // The prompt in use; without one every box answers PromptClosed and is logged.
    static ZDPrompt *current();
    // Installs a prompt (not owned; null removes it) and returns the previous one.
    static ZDPrompt *install(ZDPrompt *prompt);
};

// Shorthands over ZDPrompt::current().
int promptAsk(const PromptRequest &request);
void promptInform(const QString &titleId, const QString &textId, const QString &infoId = QString());
void promptWarn(const QString &titleId, const QString &textId, const QString &infoId = QString());
void promptCritical(const QString &titleId, const QString &textId, const QString &infoId = QString());
// Yes/No question: true only for Yes.
bool promptYesNo(const QString &titleId, const QString &textId, const QString &infoId = QString(),
                 int defaultAnswer = -1);
