#include "gui/ui/NebulaImage.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 0x4B454C56; // "KELV"

// A pseudo-random value in [0, 1) for each lattice point.
double latticeValue(int x, int y, std::uint32_t salt)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ salt;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h = (h ^ (h >> 12)) * 0x297A2D39u;
    h ^= h >> 15;
    return h / 4294967296.0;
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Value noise: the lattice values blended smoothly between the points.
double valueNoise(double x, double y, std::uint32_t salt)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double tx = smooth(x - x0);
    const double ty = smooth(y - y0);
    const double top = latticeValue(x0, y0, salt) + (latticeValue(x0 + 1, y0, salt) - latticeValue(x0, y0, salt)) * tx;
    const double bottom =
        latticeValue(x0, y0 + 1, salt) + (latticeValue(x0 + 1, y0 + 1, salt) - latticeValue(x0, y0 + 1, salt)) * tx;
    return top + (bottom - top) * ty;
}

// Fractal noise: octaves of value noise, each twice as fine and half as strong; in [0, 1).
double fractalNoise(double x, double y, std::uint32_t salt, int octaves = 6)
{
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * valueNoise(x, y, salt + octave * 0x9E37u);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

struct Light
{
    double r = 0;
    double g = 0;
    double b = 0;

    void add(double red, double green, double blue, double weight)
    {
        r += red * weight;
        g += green * weight;
        b += blue * weight;
    }
};

// The glowing gas: density from warped fractal noise inside an elliptic halo, red hydrogen
// light at its rim, blue-green oxygen light and a white core where it is dense, cut by dust.
Light gasAt(double u, double v)
{
    const double warpX = fractalNoise(u * 3 + 11.3, v * 3 + 2.1, 0x51u, 4) - 0.5;
    const double warpY = fractalNoise(u * 3 + 4.7, v * 3 + 9.2, 0x73u, 4) - 0.5;
    const double wu = u + 0.35 * warpX;
    const double wv = v + 0.35 * warpY;

    const double dx = (wu - 0.47) / 0.42;
    const double dy = (wv - 0.52) / 0.36;
    const double halo = std::exp(-(dx * dx + dy * dy) * 1.6);
    const double cloud = fractalNoise(wu * 4.5, wv * 4.5, 0x1234u);
    const double density = std::clamp((cloud - 0.32) * 2.2, 0.0, 1.0) * halo;

    const double cx = (u - 0.5) / 0.10;
    const double cy = (v - 0.5) / 0.09;
    const double core = std::exp(-(cx * cx + cy * cy));

    const double lanes = fractalNoise(u * 6 + 3.3, v * 6 + 7.7, 0x2468u);
    const double dust = 1.0 - 0.7 * std::clamp((lanes - 0.52) * 4.0, 0.0, 1.0);

    Light light;
    light.add(1.00, 0.16, 0.30, density * 1.2);
    light.add(0.10, 0.65, 0.80, std::pow(density, 1.6) * 1.4);
    light.add(1.00, 0.85, 0.65, core * (0.8 + density));
    light.r *= dust;
    light.g *= dust;
    light.b *= dust;
    return light;
}

int channel(double value)
{
    return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255);
}

// Adds one star: a soft spot whose brightness falls off with the distance from its centre,
// with faint cross spikes for the brightest.
void addStar(std::vector<Light> &sky, QSize size, double x, double y, double brightness, const Light &tint)
{
    const int reach = brightness > 0.8 ? 6 : 2;
    const double spread = 0.35 + brightness * 0.9;
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            if (px < 0 || py < 0 || px >= size.width() || py >= size.height())
                continue;
            const double ddx = px + 0.5 - x;
            const double ddy = py + 0.5 - y;
            double weight = brightness * std::exp(-(ddx * ddx + ddy * ddy) / (2 * spread * spread));
            if (brightness > 0.8 && (std::abs(ddx) < 0.6 || std::abs(ddy) < 0.6))
                weight += 0.25 * brightness * std::exp(-std::hypot(ddx, ddy) / 2.0);
            sky[py * size.width() + px].add(tint.r, tint.g, tint.b, weight);
        }
    }
}

} // namespace

QImage NebulaImage(QSize size)
{
    const int width = size.width();
    const int height = size.height();
    std::vector<Light> sky(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Square noise cells whatever the picture's proportions.
            const double u = (x + 0.5) / width;
            const double v = 0.5 + (y + 0.5 - height / 2.0) / width;
            Light &light = sky[y * width + x];
            light = gasAt(u, v);
            light.add(0.02, 0.025, 0.06, 1.0);
        }
    }

    // The raw draws of the Mersenne Twister are the same with every standard library.
    std::mt19937 random(kSeed);
    const auto unit = [&random] { return random() / 4294967296.0; };
    const int stars = width * height / 160;
    for (int star = 0; star < stars; ++star) {
        const double x = unit() * width;
        const double y = unit() * height;
        // Many faint stars, few bright ones.
        const double brightness = std::pow(unit(), 6.0) * 1.2 + 0.08;
        const double warmth = unit();
        const Light tint{0.85 + 0.15 * warmth, 0.85 + 0.05 * warmth, 1.0 - 0.2 * warmth};
        addStar(sky, size, x, y, brightness, tint);
    }

    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Light &light = sky[y * width + x];
            // A soft roll-off keeps the bright core from burning out to flat white.
            const auto tone = [](double value) { return 1.0 - std::exp(-value * 1.6); };
            line[x] = qRgb(channel(tone(light.r)), channel(tone(light.g)), channel(tone(light.b)));
        }
    }
    return image;
}
