// The application's prompt: modal message boxes without a parent window.
#pragma once

#include <QPointer>

#include "zdprompt.h"
#include "zdthememdl.h"

class ZDMessageBoxPrompt : public ZDPrompt
{
public:
    int ask(const PromptRequest &request) override;
    // The boxes take the colours of the theme's active theme; without one, the framework's.
    void setTheme(ZDThemeMdl *theme) { m_theme = theme; }

private:
    QPointer<ZDThemeMdl> m_theme;
};
