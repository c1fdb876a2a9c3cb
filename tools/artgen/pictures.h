#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace art {

enum class Folder { Data, Resource };

struct Picture {
    QString name;                  // file name; its extension decides the format
    Folder folder;
    std::function<QImage()> draw;  // gives an image of exactly the final size
};

// Every picture the program needs, in a fixed order.
std::vector<Picture> allPictures();

} // namespace art
