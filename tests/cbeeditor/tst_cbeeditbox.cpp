// The QtQuickTest cases of quick/: the CBE editing box and its table cell driven by real clicks
// and keys on a real keypad object, in English, with the program's context objects; the box is
// also rendered into <build>/gallery/cbe (PNGs to be looked at).
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "cbeeditor/zdcbeeditor.h"
#include "englishtranslation.h"
#include "qmltestcontext.h"

class CbeBoxSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        m_english.install();
        m_editor = std::make_unique<ZDQ7::ZDCBEEditor>();
        QDir().mkpath(QStringLiteral(TESSIVO_GALLERY_DIR "/cbe"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_context.install(engine);
        QQmlEngine::setObjectOwnership(m_editor.get(), QQmlEngine::CppOwnership);
        engine->rootContext()->setContextProperty(QStringLiteral("cbeEditor"), m_editor.get());
        engine->rootContext()->setContextProperty(QStringLiteral("galleryDir"),
                                                  QStringLiteral(TESSIVO_GALLERY_DIR "/cbe"));
    }

private:
    testutil::EnglishTranslation m_english;
    QmlTestContext m_context;
    std::unique_ptr<ZDQ7::ZDCBEEditor> m_editor;
};

QUICK_TEST_MAIN_WITH_SETUP(tessivo_cbeeditbox, CbeBoxSetup)
#include "tst_cbeeditbox.moc"
