// The application's prompt: modal message boxes without a parent window.
#pragma once

#include "zdprompt.h"

class ZDMessageBoxPrompt : public ZDPrompt
{
public:
    int ask(const PromptRequest &request) override;
};
