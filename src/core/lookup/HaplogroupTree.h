#pragma once

#include <QList>
#include <QStringView>

// The tree read from haplogroup names. Letters are A to Z and a to z, digits 0 to 9; every
// other character, letters beyond ASCII included, is neither.

// The levels of a haplogroup name, root first: its beginnings that end where a run of letters
// meets a run of digits or the reverse, up to the first character that is neither a letter
// nor a digit, then the whole name when it is longer ("R1b1a2": R, R1, R1b, R1b1, R1b1a,
// R1b1a2; "T (Investigation)": T, T (Investigation)). The views point into `name`.
QList<QStringView> HaplogroupLevels(QStringView name);

// Whether `lower` lies at or below `upper` in the tree: it equals `upper`, or `upper` is
// empty, or it begins with `upper` (code unit by code unit) and either `upper` ends in a
// character that is neither a letter nor a digit or the character that follows starts the
// next level: a digit after a letter, a lower-case letter after a digit, or a space, "~" or
// "*". So J2a10 is not below J2a1, nor BT below B, nor A0-T below A0.
bool LiesAtOrBelow(QStringView lower, QStringView upper);

// The haplogroup that an annotated name belongs to: "R1b (Investigation)", "R1b~" and
// "R1b*" belong to R1b. The annotation begins at the first blank, "~" or "*"; what comes
// before it is a haplogroup when it begins with a capital letter and its first run of
// letters holds capitals only ("Removed from C" and "Tree Trunk (Investigation)" are
// names of their own). Returns the name itself when it carries no annotation.
QStringView AnnotationBase(QStringView name);
