// The context of the plant pages for tests: the program's context objects over one real plant on
// the program's image and configuration (with the preset's board types, plant types and LIB
// counts), the relays the application object makes between the plant and the CPU table, the
// walk-test tree "wtModel" and the helper "pageTest" for the QML cases.
#pragma once

#include <QObject>

#include <memory>

#include "qmltestcontext.h"
#include "zdprompt.h"

class Plant;
class QQmlEngine;
class WalkTestModel;
class ZDLibModel;
class ZDPlantTypeModel;
class cpuTypeModel;

// Agrees to every question of the plant (Yes, else OK) and counts them.
class AnswerPrompt : public ZDPrompt
{
public:
    int asked = 0;

    int ask(const PromptRequest &request) override
    {
        ++asked;
        return (request.buttons & PromptRequest::Yes) ? PromptRequest::Yes : PromptRequest::Ok;
    }
};

class PlantPageSetup : public QObject
{
    Q_OBJECT

public:
    PlantPageSetup();
    ~PlantPageSetup() override;

    // Creates the plant and the models on first use, then publishes everything in the engine.
    void install(QQmlEngine *engine);
    Plant *plant();
    QmlTestContext &context() { return m_context; }

public slots:
    // QtQuickTest setup: each test file's engine gets the context.
    void qmlEngineAvailable(QQmlEngine *engine) { install(engine); }

    // A new plant in place, stand-alone or networked, the models rebuilt, then the application's
    // newPlant signal.
    void newPlant(bool networked);
    // Applies an allowed preset with a new plant (networked when the preset can be), the
    // preset's models filled again; false for a preset that is not allowed.
    bool usePreset(int configNumber);
    // Types text into the item's window as key events carrying the characters (any Latin-1
    // character, which the test keys do not reach).
    void typeText(QObject *item, const QString &text);
    // The questions the plant asked so far; each is agreed to.
    int questionsAsked() const { return m_prompt.asked; }
    // An output module with that description at the address of CPU 1's first loop (the CPU given
    // a LIB where it has none), or the module there removed (an empty description); stored
    // through the plant as a page stores a loop. False when the loop refuses it.
    bool setOutput(int address, const QString &description);

private:
    void create();

    QmlTestContext m_context;
    AnswerPrompt m_prompt;
    ZDPrompt *m_previousPrompt = nullptr;
    std::unique_ptr<Plant> m_plant;
    std::unique_ptr<WalkTestModel> m_walkTest;
    // The preset's lists on the program's configuration, in place of the context's own.
    std::unique_ptr<cpuTypeModel> m_cpuTypes;
    std::unique_ptr<ZDPlantTypeModel> m_plantTypes;
    std::unique_ptr<ZDLibModel> m_libs;
};
