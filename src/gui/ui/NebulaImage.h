#pragma once

#include <QImage>

// The picture of the About box: a glowing nebula with dark dust lanes in a field of stars,
// drawn from fractal noise with a fixed seed, so every run draws the same picture.
QImage NebulaImage(QSize size = QSize(276, 199));
