#pragma once

#include <QString>

// One index file to measure, with the number of timed runs each measure makes on it.
struct Dataset
{
    QString name;
    QString path;
    int runs = 0;
};
