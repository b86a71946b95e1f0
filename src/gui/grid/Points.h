#pragma once

// Points (1/72 inch), in which fonts and pages are measured, against the dots of a device.
inline constexpr double kPointsPerInch = 72;
// The dots per inch of a standard screen, the unit of the grid's lengths and font sizes.
inline constexpr double kScreenDotsPerInch = 96;

// The device's dots that make one point.
constexpr double DotsPerPoint(double dotsPerInch)
{
    return dotsPerInch / kPointsPerInch;
}

// The points that a length in dots makes on a device of dotsPerInch: on a standard screen 12
// dots are 9 points.
constexpr double PointsFromDots(double dots, double dotsPerInch = kScreenDotsPerInch)
{
    return dots / DotsPerPoint(dotsPerInch);
}
