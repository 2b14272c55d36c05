// The application's prompt: modal message boxes without a parent window.
#include "zdmessageboxprompt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

struct StandardPair {
    int flag;
    QMessageBox::StandardButton button;
};

const StandardPair kStandard[] = {
    {PromptRequest::Ok, QMessageBox::Ok},         {PromptRequest::Save, QMessageBox::Save},
    {PromptRequest::Discard, QMessageBox::Discard}, {PromptRequest::Cancel, QMessageBox::Cancel},
    {PromptRequest::Yes, QMessageBox::Yes},       {PromptRequest::No, QMessageBox::No},
};

QMessageBox::Icon boxIcon(PromptRequest::Icon icon)
{
    switch (icon) {
    case PromptRequest::Information: return QMessageBox::Information;
    case PromptRequest::Warning: return QMessageBox::Warning;
    case PromptRequest::Critical: return QMessageBox::Critical;
    case PromptRequest::Question: return QMessageBox::Question;
    case PromptRequest::NoIcon: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int ZDMessageBoxPrompt::ask(const PromptRequest &request)
{
    QMessageBox box(boxIcon(request.icon), request.title(), request.text());
    box.setWindowModality(Qt::ApplicationModal);
    if (m_theme)
        box.setPalette(m_theme->boxPalette());
    const QString info = request.info();
    if (!info.isEmpty())
        box.setInformativeText(info);

    std::vector<std::pair<QAbstractButton *, int>> answers;
    for (int k = 0; k < request.choices.size(); ++k) {
        QPushButton *b = box.addButton(request.choices.at(k), QMessageBox::ActionRole);
        answers.emplace_back(b, PromptChoice + k);
    }
    for (const StandardPair &s : kStandard)
        if (request.buttons & s.flag)
            answers.emplace_back(box.addButton(s.button), s.flag);
    // Qt lays a button's text beside its icon out from the left even in a right-to-left layout,
    // where the text then runs into the button's left edge and is cut: there the buttons show
    // their texts alone.
    if (box.layoutDirection() == Qt::RightToLeft)
        for (const auto &a : answers)
            a.first->setIcon(QIcon());
    for (const auto &a : answers)
        if (a.second == request.defaultAnswer)
            box.setDefaultButton(qobject_cast<QPushButton *>(a.first));

    if (!request.checkBoxId.isEmpty())
        box.setCheckBox(new QCheckBox(qtTrId(request.checkBoxId.toUtf8().constData())));

    box.exec();
    const int ticked = box.checkBox() && box.checkBox()->isChecked() ? PromptChecked : 0;
    for (const auto &a : answers)
        if (box.clickedButton() == a.first)
            return a.second | ticked;
    return PromptClosed | ticked;
}
