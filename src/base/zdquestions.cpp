#include "zdquestions.h"

#include "zdprompt.h"

bool askChangeLoopType(bool silent)
{
    if (silent)
        return false;
    return promptYesNo(QString(), QString::fromLatin1(QT_TRID_NOOP("USR_MSG_CHANGE_LOOP_TYPE_RQST")),
                       QString::fromLatin1(QT_TRID_NOOP("USR_MSG_CHANGE_LOOP_TYPE_RQST_INFO")), PromptRequest::No);
}

bool askConfirmPlantDataLoss(const QStringList &what)
{
    constexpr int kNamed = 10;
    // Only the first sentence of the message: the rest asks about the plant type.
    // A text that is no id reaches the box as it is.
    PromptRequest box;
    box.icon = PromptRequest::Warning;
    box.textId = qtTrId("USR_MSG_CONFIRM_PLANT_CHANGE_TYPE").section(QLatin1Char('.'), 0, 0) + QLatin1Char('.');
    QStringList named = what.mid(0, kNamed);
    if (what.size() > kNamed)
        named << qtTrId("USR_MSG_FORMULAS_MORE").arg(what.size() - kNamed);
    box.infoText = named.join(QLatin1Char('\n'));
    box.buttons = PromptRequest::Ok | PromptRequest::Cancel;
    box.defaultAnswer = PromptRequest::Cancel;
    return promptAsk(box) == PromptRequest::Ok;
}

bool askRemoveRows(int rows)
{
    if (rows <= 1)
        return true;
    PromptRequest box;
    box.icon = PromptRequest::Warning;
    // The count in the text: a translated text reaches the box as it is.
    box.textId = qtTrId("USR_MSG_REMOVE_ROWS").arg(rows);
    box.questionMark = true;
    box.buttons = PromptRequest::Ok | PromptRequest::Cancel;
    box.defaultAnswer = PromptRequest::Cancel;
    return promptAsk(box) == PromptRequest::Ok;
}

void showTooManyLoops(int limit)
{
    PromptRequest box;
    box.icon = PromptRequest::Critical;
    box.textId = QString::fromLatin1(QT_TRID_NOOP("USR_ERR_TOO_MANY_LOOPS"));
    const QString detail = qtTrId("USR_ERR_TOO_MANY_LOOPS_DTL");
    if (!detail.isEmpty())
        box.infoId = detail + QStringLiteral(": ") + QString::number(limit);
    box.buttons = PromptRequest::Ok;
    box.defaultAnswer = PromptRequest::Ok;
    promptAsk(box);
}
