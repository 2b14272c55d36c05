// What the walks over the real window's pages share: the window made ready for a walk, the files of
// the walk's plant (opened anew from the fixture before a case), and the program that surveys alone
// unless a test function is named.
#pragma once

#include <QtTest>

#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include "configuration.h"
#include "plant.h"
#include "programloop.h"
#include "programwindow.h"
#include "scriptedprompt.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

namespace testutil {

// The networked VT preset that both programs offer: two loops a LIB, boosters on the repeaters
// page, viewers (with the mimic panel type in Tessivo) on the annunciator page.
constexpr int kWalkPreset = ConfigurationCommon::VTJ2_02;

// The plant tree of the window; null until a plant shows.
inline QQuickItem *plantTree()
{
    return shownItem(QStringLiteral("plantTree"));
}

// The page the window shows: its working-area state.
inline QString pageShown()
{
    return window()->property("workingAreaStat").toString();
}

// A new networked plant with that description, the start of a walk's fixture; false when the
// plant refuses the type.
inline bool networkedPlant(Plant &plant, const QString &description)
{
    plant.newPlant();
    const bool networked = plant.setPlantType(ZDPlantType::NETWORKED, false) == 1;
    plant.setDescription(description);
    return networked;
}

// The plant files of a walk, in a folder of its own with the programs' file extension: the
// fixture, written once, and the work file that each opening of the plant copies from it anew.
class WalkFiles
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString fixture() const { return file(QStringLiteral("fixture")); }
    QString work() const { return file(QStringLiteral("walk")); }

    // The work file copied anew from the fixture (writable, as a saved file is) and opened, the
    // question about the plant before answered Discard; the plant tree shown, the information bar
    // cleared.
    void reopen() const
    {
        const QString copy = work();
        QFile::remove(copy);
        QVERIFY(QFile::copy(fixture(), copy));
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ScriptedPrompt prompt({PromptRequest::Discard});
        app()->openFile(copy);
        QCOMPARE(app()->plantFileName(), copy);
        QVERIFY(QTest::qWaitFor([] { return plantTree() != nullptr; }));
        QMetaObject::invokeMethod(window(), "clearInfoMsg");
    }

private:
    QString file(const QString &name) const
    {
        return m_dir.filePath(name + ZDParametersReference().getDefaultFileExtensione());
    }

    QTemporaryDir m_dir;
};

// The start of a walk: the folder of its files made, the window of the walks' preset at a size
// that shows each page's items without scrolling, its quits counted, made active.
inline void startWalk(const WalkFiles &files)
{
    QVERIFY(files.isValid());
    QVERIFY(window());
    QVERIFY(Configuration::instance()->setConfig(kWalkPreset, true));
    countQuits();
    window()->resize(1600, 1000);
    QVERIFY(activate(window()));
}

// The program of a walk, run in the program's loop. Without a test function named, the survey
// alone: the walk of each part is a ctest entry of its own. No limit on the lines logged, as the
// table of cases has a line a case, and the program's own log kept out of it.
template <class Walk>
int walkMain(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    Walk tc;
    QTEST_SET_MAIN_SOURCE_PATH
    bool named = false;
    for (int i = 1; i < argc; ++i)
        named = named || argv[i][0] != '-';
    QVector<char *> args(argv, argv + argc);
    char survey[] = "survey";
    if (!named)
        args << survey;
    char maxWarnings[] = "-maxwarnings";
    char unlimited[] = "0";
    args << maxWarnings << unlimited;
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // The parts listed (-datatags) come from the walk's own plan: no window is needed for them.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-datatags") == 0)
            return QTest::qExec(&tc, args.size(), args.data());
    return execInProgramLoop(application, tc, args.size(), args.data());
}

} // namespace testutil
