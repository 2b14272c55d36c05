// The developer's fill of the open plant with random devices (theApp.dbgTestMakeAll); no page or
// menu calls it.
#pragma once

class Plant;

// PlantTestFiller::fillAll on the plant under the busy cursor; nothing without a plant.
void fillPlantForTest(Plant *plant);
