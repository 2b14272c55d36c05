// The open plant as the plant-facing models read it at the moment they need it.
#pragma once

class Plant;

// The application object installs its one plant when it creates it; null before. Not owned.
Plant *openPlant();
void setOpenPlant(Plant *plant);
