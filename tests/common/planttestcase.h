// A test case whose test functions each get a new plant: the English texts installed once, then
// before every function the image and preset of the case's model and a new plant that `fill` fills.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "englishtranslation.h"
#include "plant.h"

namespace testutil {

class PlantTestCase : public QObject
{
    Q_OBJECT

protected:
    using Fill = std::function<void(Plant &)>;

    explicit PlantTestCase(int model, Fill fill = {});
    ~PlantTestCase() override;

    std::unique_ptr<Plant> m_plant;

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    EnglishTranslation m_english;
    int m_model;
    Fill m_fill;
};

} // namespace testutil
