// Program entry of Tessivo and TessivoXE.
#include <QFileInfo>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "zdlog.h"
#include "zdqkapp.h"

int main(int argc, char **argv)
{
    // The marker file in the working folder asks for software rendering.
    if (QFileInfo::exists(QStringLiteral("swgl.par"))) {
        QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }
    applyDefaultLogRules(QStringLiteral("qt.qml.connections.warning=false"));

    // Owns the window, the engine, the models and the plant, and takes them down in that order
    // before main returns: nothing the window binds to is left for the exit handlers.
    ZDQkApp app(argc, argv);
    return app.run();
}
