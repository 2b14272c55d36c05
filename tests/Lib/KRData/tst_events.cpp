/*
 * Checks how event codes map to a class and to a selected flag, using a table of codes with
 * expected results. Qt Test runs classes_data() first, then calls classes() once per row, so a new
 * case needs only a new row. The constant result of event_always() is checked apart from the
 * table.
 */
#include <QtTest>

#include "KRData/events.h"

class TstEvents : public QObject
{
    Q_OBJECT

private slots:
    void classes_data();
    void classes();
    void always();
};

// Every range edge of the class rules, the codes just outside them, and the selected codes of
// classes 6 and 8 with their neighbours.
void TstEvents::classes_data()
{
    // Names and types here must match the QFETCH lines in classes(), and the order must match the
    // values streamed into newRow().
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("cls");
    QTest::addColumn<bool>("selected");

    struct Row {
        uint code;
        int cls;
        bool selected;
    };
    // Class 9 is expected for codes in the gaps between ranges. The row 0x8000 + 19 expects 9
    // although 19 alone gives 6, so the top bit must not be masked off.
    const Row rows[] = {
        {0, 9, false},     {1, 7, false},     {13, 7, false},    {14, 9, false},
        {15, 6, false},    {18, 6, false},    {19, 6, true},     {20, 6, true},
        {21, 6, true},     {22, 6, false},    {23, 6, false},    {24, 6, true},
        {25, 6, true},     {26, 6, false},    {41, 6, false},    {42, 6, true},
        {43, 6, false},    {45, 6, false},    {46, 9, false},    {47, 9, false},
        {48, 3, true},     {138, 3, true},    {139, 9, false},   {140, 2, true},
        {184, 2, true},    {185, 9, false},   {187, 9, false},   {188, 1, true},
        {189, 1, true},    {190, 0, true},    {195, 0, true},    {196, 9, false},
        {199, 9, false},   {200, 4, true},    {211, 4, true},    {212, 9, false},
        {219, 9, false},   {220, 8, false},   {232, 8, false},   {233, 5, false},
        {234, 3, true},    {237, 3, true},    {238, 8, true},    {239, 8, false},
        {242, 8, false},   {243, 5, false},   {245, 5, false},   {246, 8, false},
        {247, 8, false},   {248, 9, false},   {299, 9, false},   {300, 3, true},
        {357, 3, true},    {358, 9, false},   {399, 9, false},   {400, 6, false},
        {407, 6, false},   {408, 6, true},    {409, 6, true},    {410, 6, false},
        {411, 6, false},   {412, 9, false},   {448, 9, false},   {449, 2, true},
        {499, 2, true},    {500, 9, false},   {0x8000 + 19, 9, false}, {65535, 9, false},
    };
    // The decimal code is the row's tag, so a failure at 0x8000 + 19 is reported as "32787".
    for (const Row &r : rows)
        QTest::newRow(QByteArray::number(r.code).constData()) << r.code << r.cls << r.selected;
}

void TstEvents::classes()
{
    QFETCH(uint, code);
    QFETCH(int, cls);
    QFETCH(bool, selected);
    // The cast loses nothing, since the largest code in the table is 65535. A mismatch here ends
    // the row before the flag is compared.
    QCOMPARE(event_class(uint16_t(code)), cls);
    QCOMPARE(event_is_selected(uint16_t(code)), selected);
}

void TstEvents::always()
{
    QCOMPARE(event_always(), 1);
}

QTEST_APPLESS_MAIN(TstEvents)
#include "tst_events.moc"
