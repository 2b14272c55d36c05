// What QML sees of the application object ("theApp"): its base class and every signal, slot,
// invokable, property and enumerator it declares itself, with types and parameter names. The
// pages bind these by name; none may go, change or appear unnoticed.
#include <QtTest>

#include "qmltestcontext.h"
#include "zdqkapp.h"

namespace {

// Joins type and name pairs, as in "int cpuAddress, int lineIdx". value(i) gives an empty name
// where at(i) would fail on a shorter list, and a parameter declared without a name leaves its
// type followed by a space.
QString parameters(const QMetaMethod &method)
{
    QStringList list;
    const QList<QByteArray> names = method.parameterNames();
    const QList<QByteArray> types = method.parameterTypes();
    for (int i = 0; i < types.size(); ++i)
        list << QString::fromLatin1(types.at(i) + ' ' + names.value(i));
    return list.join(QStringLiteral(", "));
}

QString memberText(const QMetaMethod &method)
{
    // Both arrays are indexed by Qt's enum values, so their order must stay that of
    // QMetaMethod::MethodType (Method, Signal, Slot, Constructor) and QMetaMethod::Access
    // (Private, Protected, Public). A reordering would mislabel the lines.
    static const char *const kinds[] = {"method", "signal", "slot", "constructor"};
    static const char *const access[] = {"private", "protected", "public"};
    // The five texts go in with one arg() call, which does not search inserted text for place
    // markers again. A result reads "signal public void selectAreaIndex(int areaIndex)".
    return QStringLiteral("%1 %2 %3 %4(%5)")
        .arg(QLatin1String(kinds[method.methodType()]), QLatin1String(access[method.access()]),
             QLatin1String(method.typeName()), QLatin1String(method.name()), parameters(method));
}

// One line a member, sorted.
QStringList interfaceText(const QMetaObject &meta)
{
    QStringList lines;
    // Only the direct base class is named. The class passed in must have one, since superClass()
    // is null for QObject itself.
    lines << QStringLiteral("base ") + QLatin1String(meta.superClass()->className());
    // Starting at the offset skips what the base classes declare. Overloads get a line each, and
    // moc lists a method with a default argument once more without that argument, so adding a
    // default changes the text too.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        lines << memberText(meta.method(i));
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        // The optional parts carry their own leading space, so a read-only property without a
        // notify signal ends right after its name. A full line would look like "property int size
        // writable notify sizeChanged".
        lines << QStringLiteral("property %1 %2%3%4")
                     .arg(QLatin1String(p.typeName()), QLatin1String(p.name()),
                          p.isWritable() ? QStringLiteral(" writable") : QString(),
                          p.hasNotifySignal() ? QStringLiteral(" notify ") + QLatin1String(p.notifySignal().name())
                                              : QString());
    }
    // kExpected holds no property, enum or classinfo line, so the first one the class declares is
    // reported as added.
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i)
        lines << QStringLiteral("enum ") + QLatin1String(meta.enumerator(i).name());
    for (int i = meta.classInfoOffset(); i < meta.classInfoCount(); ++i)
        lines << QStringLiteral("classinfo ") + QLatin1String(meta.classInfo(i).name());
    // Sorting makes the result independent of the declaration order in the class.
    lines.sort();
    return lines;
}

// The members as the pages were written against them, and lendFirstLoop, with which the loop page
// makes its rows while a plant waits for its first click.
const char *const kExpected[] = {
    "base QApplication",
    "signal public void applicationLanguageChanged()",
    "signal public void fileDropped(QString fileUrl)",
    "signal public void fileNameChanged()",
    "signal public void filterOnPointErrorFlipped()",
    "signal public void newPlant()",
    "signal public void plantFileSaved()",
    "signal public void selectAreaIndex(int areaIndex)",
    "signal public void selectGroupIndex(int groupIndex)",
    "signal public void selectModule(int cpuAddress, int lineIdx, int address)",
    "signal public void selectSensor(int cpuAddress, int lineIdx, int address)",
    "signal public void urlsSelected(QUrl url)",
    "signal public void voidAddressesFilterFlipped()",
    "slot public QString getApplicationFileName()",
    "slot public QString getApplicationVersionLabel()",
    "slot public QString getCopyRightInfo()",
    "slot public QString getPanelDataVersionLabel()",
    "slot public QString getUpdatedTimeStr()",
    "slot public bool doSearch(int targetType, int cpuAddress, int loopIndex, int address)",
    "slot public bool isDragValid(QString fileUrl)",
    "slot public bool isWndMaximized()",
    "slot public bool lendFirstLoop(bool lend)",
    "slot public bool onQuitRequest()",
    "slot public int getLastSearchTargetType()",
    "slot public int getMouseXPosition()",
    "slot public int getMouseYPosition()",
    "slot public int getRecentFileListSize()",
    "slot public int getWndHeight()",
    "slot public int getWndWidth()",
    "slot public void checkCBE()",
    "slot public void dbgTestMakeAll()",
    "slot public void checkProgrammingErrors()",
    "slot public void fileDrop(QString fileUrl)",
    "slot public void flipFilterOnPointError(bool emitSignal)",
    "slot public void flipFilterOnVoidAddresses(bool emitSignal)",
    "slot public void onAnnunciatorPageSelected(int cpuIndex)",
    "slot public void onAnnunciatorsChanged(ZDAnnunciatorsSystem sys)",
    "slot public void onAnnunciatorsRemoved(ZDAnnunciatorsSystem sys)",
    "slot public void onAppNameChanged()",
    "slot public void onApplicationLanguageChanged()",
    "slot public void onCPUDataChangedFromCPUModel(CPUDevice dev, QVector<int> roles)",
    "slot public void onCPUDataChangedFromPlantData(CPUDevice dev)",
    "slot public void onCPULibCountChanged(CPUDevice dev)",
    "slot public void onClearRecentFileListSizeRqst()",
    "slot public void onCompileBtnClicked()",
    "slot public void onCpuPageSelected(int cpuIndex)",
    "slot public void onCurrentBrandChanged(int newBrand)",
    "slot public void onFileNewMenu()",
    "slot public void onFileSaveAs()",
    "slot public void onGeneralAreasPageSelected()",
    "slot public void onGeneralCPUsPageSelected()",
    "slot public void onGeneralGroupsPageSelected()",
    "slot public void onGeneralParametersPageSelected()",
    "slot public void onImportBtnClicked()",
    "slot public void onLoopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal)",
    "slot public void onLoopPageSelected(int cpuIndex, int loopIndex)",
    "slot public void onLoopTypeChanged(uint cpuIndex, uint loopIndex, int newVal)",
    "slot public void onNewPointActivated(QList<const ZDGenericPoint*> pts)",
    "slot public void onOpenFileMenu()",
    "slot public void onOpenFileMenu(QString fileName)",
    "slot public void onPdfExportBtnClicked()",
    "slot public void onPlantChangeTypeRqst(int typeIndex)",
    "slot public void onPlantDescriptionChange()",
    "slot public void onPlantFileNameChanged()",
    "slot public void onPlantInfoPageSelected()",
    "slot public void onPlantTypeChanged()",
    "slot public void onPointPageSelected(const ZDGenericPoint* pt)",
    "slot public void onPointsChanged(QList<const ZDGenericPoint*> pts)",
    "slot public void onPwdMngPageSelected()",
    "slot public void onRepeatersPageSelected()",
    "slot public void onSaveFileMenu()",
    "slot public void onSelectLanguage(QString lang)",
    "slot public void onSensorChanged(ZDGenericPoint pt)",
    "slot public void onViewersChanged(ZDAnnunciatorsSystem sys)",
    "slot public void onViewersRemoved(ZDAnnunciatorsSystem sys)",
    "slot public void onXlsExportBtnClicked()",
    "slot public void onfileDropped(QString fileUrl)",
    "slot public void setEditPending(bool pending)",
    "slot public void setWndHeight(int val)",
    "slot public void setWndMaximized(bool val)",
    "slot public void setWndWidth(int val)",
    "slot public void updateCpuTypeMdl()",
};

// The signals a class declares itself, or its other methods, as "return name(types)", sorted.
QStringList ownMethods(const QMetaObject &meta, bool signalsOnly)
{
    // Parameter names, access and the difference between slot and invokable are left out, unlike
    // in memberText: an entry reads "bool doSearch(int,int,int,int)". Renaming a parameter changes
    // interfaceText but not this list.
    QStringList lines;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // Comparing the two bools selects either way: with signalsOnly true the signals pass, with
        // false everything that is not a signal.
        if ((method.methodType() == QMetaMethod::Signal) == signalsOnly)
            lines << QLatin1String(method.typeName()) + QLatin1Char(' ') + QLatin1String(method.methodSignature());
    }
    lines.sort();
    return lines;
}

} // namespace

class TstAppInterface : public QObject
{
    Q_OBJECT

private slots:
    void qmlVisibleMembersUnchanged();
    void qmlTestStandInMatchesTheApplication();
};

void TstAppInterface::qmlVisibleMembersUnchanged()
{
    const QStringList actual = interfaceText(ZDQkApp::staticMetaObject);
    QStringList expected;
    for (const char *line : kExpected)
        expected << QString::fromLatin1(line);
    // Both lists must be sorted the same way for the last comparison. kExpected itself is not in
    // order: dbgTestMakeAll stands between checkCBE and checkProgrammingErrors.
    expected.sort();
    // A changed member appears on both sides: were lineIdx in selectModule renamed, the old line
    // would be missing and the new one added.
    QStringList missing;
    for (const QString &line : expected)
        if (!actual.contains(line))
            missing << line;
    QStringList added;
    for (const QString &line : actual)
        if (!expected.contains(line))
            added << line;
    // One line each: a long message would be cut.
    for (const QString &line : qAsConst(missing))
        qWarning("missing: %s", qPrintable(line));
    for (const QString &line : qAsConst(added))
        qWarning("added: %s", qPrintable(line));
    // QVERIFY leaves the function on failure, so the warnings have to be written before it.
    QVERIFY(missing.isEmpty() && added.isEmpty());
    // contains() ignores how often a line occurs, so a line that is twice in one list and once in
    // the other passes the check above. The full comparison catches it.
    QCOMPARE(actual, expected);
}

// The QML tests give the pages a stand-in for the application object: it must send every signal
// the application sends (pages connect to them without ignoring unknown signals), and each of its
// methods must be one the application has, with the same types.
void TstAppInterface::qmlTestStandInMatchesTheApplication()
{
    QCOMPARE(ownMethods(AppStandIn::staticMetaObject, true), ownMethods(ZDQkApp::staticMetaObject, true));
    const QStringList application = ownMethods(ZDQkApp::staticMetaObject, false);
    QStringList unknown;
    for (const QString &method : ownMethods(AppStandIn::staticMetaObject, false))
        if (!application.contains(method))
            unknown << method;
    // Joining puts the offending signatures into the failure message. An empty list joins to an
    // empty string, which equals QString().
    QCOMPARE(unknown.join(QLatin1Char('\n')), QString());
}

// No application object is needed, since the static meta-objects exist without an instance of
// either class.
QTEST_APPLESS_MAIN(TstAppInterface)

#include "tst_appinterface.moc"
