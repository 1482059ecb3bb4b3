#pragma once

#include <QString>

// One language the user can choose: its name (shown as it stands, in every
// language), its code and its flag pictures.
struct LocalisationModel {
    QString language;
    QString code;
    QString image;
    QString shadedImage;
};
