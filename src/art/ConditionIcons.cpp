// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ConditionIcons.h"

#include "art/Canvas.h"
#include "art/WeatherElements.h"

#include <array>
#include <vector>

namespace art {
namespace {

using namespace weather;

// Day and Night add a suffix to the title and set the night flag in Compose; Any does neither.
enum class Period { Any, Day, Night };

struct Condition {
    const char* title;
    Period period;
};

// The position in this table is the icon number. Compose's cases and ConditionIconTitle both index
// by it, so moving an entry here means moving its case there too. A day/night pair shares one
// drawing, and the second entry gets the night flag.
constexpr std::array<Condition, ConditionIconCount> conditions = {{
    {"Sunny", Period::Day},
    {"Clear", Period::Night},
    {"Mostly Sunny", Period::Day},
    {"Mostly Clear", Period::Night},
    {"Partly Cloudy", Period::Day},
    {"Partly Cloudy", Period::Night},
    {"Mostly Cloudy", Period::Day},
    {"Mostly Cloudy", Period::Night},
    {"Overcast", Period::Day},
    {"Overcast", Period::Night},
    {"Fog", Period::Day},
    {"Fog", Period::Night},
    {"Haze", Period::Any},
    {"Smoke", Period::Any},
    {"Dust", Period::Any},
    {"Windy", Period::Day},
    {"Windy", Period::Night},
    {"Hot", Period::Any},
    {"Cold", Period::Any},
    {"Drizzle", Period::Any},
    {"Showers", Period::Day},
    {"Showers", Period::Night},
    {"Thunderstorms", Period::Day},
    {"Thunderstorms", Period::Night},
    {"Scattered Thunderstorms", Period::Day},
    {"Scattered Thunderstorms", Period::Night},
    {"Severe Thunderstorms", Period::Any},
    {"Freezing Drizzle", Period::Any},
    {"Freezing Rain", Period::Any},
    {"Sleet", Period::Any},
    {"Rain and Sleet", Period::Any},
    {"Rain and Snow", Period::Any},
    {"Snow and Sleet", Period::Any},
    {"Flurries", Period::Any},
    {"Snow", Period::Day},
    {"Snow", Period::Night},
    {"Rain", Period::Day},
    {"Rain", Period::Night},
    {"Cloudy", Period::Day},
    {"Cloudy", Period::Night},
    {"Fair", Period::Day},
    {"Fair", Period::Night},
    {"Snow Showers", Period::Day},
    {"Snow Showers", Period::Night},
    {"Heavy Snow", Period::Any},
    {"Blowing Snow", Period::Any},
    {"Blizzard", Period::Any},
    {"Hail", Period::Any},
    {"Tornado", Period::Any},
    {"Tropical Storm", Period::Any},
    {"Hurricane", Period::Any},
    {"Ice", Period::Any},
    {"Heavy Rain", Period::Any},
    {"Freezing Rain and Snow", Period::Any},
    {"Not Available", Period::Any},
}};

// What falls from a cloud.
enum class Fall {
    Drizzle,
    FreezingDrizzle,
    Showers,
    Rain,
    HeavyRain,
    FreezingRain,
    Sleet,
    RainAndSleet,
    RainAndSnow,
    SnowAndSleet,
    Flurries,
    Snow,
    HeavySnow,
    Hail,
    FreezingRainAndSnow,
    // Storm and SevereStorm also get a lightning bolt in FallLayer.
    Storm,
    SevereStorm,
};

// One falling thing at a place in the zone below the cloud.
enum class Piece { Drop, IcyDrop, Droplet, IcyDroplet, Streak, Flake, SmallFlake, Pellet, Hailstone };

// A piece and its centre, in the same unit space the layers paint in.
struct Placed {
    Piece piece;
    qreal x;
    qreal y;
};

// body decides whether a sun or moon is drawn. night picks the moon instead of the sun and sets
// the cloud's night flag.
struct Sky {
    bool body;
    bool night;
};

// The sun or moon gets its own layer, added before any cloud, so a cloud's shadow falls on it. The
// moon is drawn at 1.2 times the radius.
void Body(Layers& layers, Sky sky, QPointF centre, qreal radius) {
    if (!sky.body)
        return;
    layers.Add([=](QPainter& p) {
        if (sky.night)
            Moon(p, centre, radius * 1.2);
        else
            Sun(p, centre, radius);
    });
}

// Every cloud is a separate shadowed layer, so a later cloud shades an earlier one.
void CloudLayer(Layers& layers, const QRectF& box, Tone tone, bool night) {
    layers.Add([=](QPainter& p) { Cloud(p, box, tone, night); });
}

// Each piece's size is fixed here, so every icon with drops shows the same drop.
void PaintPiece(QPainter& p, const Placed& at) {
    const QPointF c(at.x, at.y);
    switch (at.piece) {
    case Piece::Drop:
        return Drop(p, c, 24, false);
    case Piece::IcyDrop:
        return Drop(p, c, 24, true);
    case Piece::Droplet:
        return Droplet(p, c, 5, false);
    case Piece::IcyDroplet:
        return Droplet(p, c, 5, true);
    case Piece::Streak:
        return Streak(p, c, 26);
    case Piece::Flake:
        return Flake(p, c, 11.5);
    case Piece::SmallFlake:
        return Flake(p, c, 10);
    case Piece::Pellet:
        return Pellet(p, c, 6.2);
    case Piece::Hailstone:
        return Hailstone(p, c, 7.5);
    }
}

// Three places in a row below the cloud, the middle one lower: the common rhythm of the set.
std::vector<Placed> Three(Piece left, Piece middle, Piece right, qreal top) {
    // With top 80, the pieces sit at (37, 92), (64, 100) and (91, 92).
    return {{left, 37, top + 12}, {middle, 64, top + 20}, {right, 91, top + 12}};
}

// Positions are offsets from top, the y where the fall begins below its cloud. The final return {}
// only matters for a value outside the enum.
std::vector<Placed> PiecesOf(Fall fall, qreal top) {
    switch (fall) {
    case Fall::Drizzle:
        return {{Piece::Droplet, 42, top + 8},
                {Piece::Droplet, 64, top + 12},
                {Piece::Droplet, 86, top + 8},
                {Piece::Droplet, 53, top + 24},
                {Piece::Droplet, 75, top + 28}};
    case Fall::FreezingDrizzle:
        return {{Piece::IcyDroplet, 44, top + 8},
                {Piece::IcyDroplet, 64, top + 13},
                {Piece::IcyDroplet, 84, top + 8},
                {Piece::IcyDroplet, 54, top + 23},
                {Piece::IcyDroplet, 74, top + 25}};
    case Fall::Showers:
    // Showers and Rain share the three-drop layout; they differ in where the cloud sits (the
    // Showers or Precipitation scene).
    case Fall::Rain:
        return Three(Piece::Drop, Piece::Drop, Piece::Drop, top);
    case Fall::HeavyRain:
    case Fall::SevereStorm:
        return {{Piece::Streak, 34, top + 14},
                {Piece::Streak, 54, top + 20},
                {Piece::Streak, 74, top + 14},
                {Piece::Streak, 94, top + 20}};
    case Fall::FreezingRain:
        return {
            {Piece::IcyDrop, 44, top + 10}, {Piece::IcyDrop, 64, top + 14}, {Piece::IcyDrop, 84, top + 10}};
    case Fall::Sleet:
        return {{Piece::Pellet, 40, top + 9},
                {Piece::Pellet, 64, top + 12},
                {Piece::Pellet, 88, top + 9},
                {Piece::Pellet, 52, top + 26},
                {Piece::Pellet, 76, top + 28}};
    case Fall::RainAndSleet:
        return {{Piece::Drop, 38, top + 12},
                {Piece::Pellet, 56, top + 24},
                {Piece::Drop, 72, top + 12},
                {Piece::Pellet, 90, top + 24}};
    case Fall::RainAndSnow:
        return Three(Piece::Drop, Piece::Flake, Piece::Drop, top);
    case Fall::SnowAndSleet:
        return {{Piece::Flake, 40, top + 14},
                {Piece::Pellet, 60, top + 26},
                {Piece::Flake, 78, top + 14},
                {Piece::Pellet, 96, top + 26}};
    case Fall::Flurries:
        return {{Piece::SmallFlake, 50, top + 12}, {Piece::SmallFlake, 78, top + 22}};
    case Fall::Snow:
        return Three(Piece::Flake, Piece::Flake, Piece::Flake, top);
    case Fall::HeavySnow:
        return {{Piece::SmallFlake, 32, top + 10},
                {Piece::SmallFlake, 64, top + 10},
                {Piece::SmallFlake, 96, top + 10},
                {Piece::SmallFlake, 48, top + 33},
                {Piece::SmallFlake, 80, top + 33}};
    case Fall::Hail:
        return {{Piece::Hailstone, 40, top + 10},
                {Piece::Hailstone, 64, top + 14},
                {Piece::Hailstone, 88, top + 10},
                {Piece::Hailstone, 52, top + 28},
                {Piece::Hailstone, 76, top + 30}};
    case Fall::FreezingRainAndSnow:
        return {{Piece::IcyDrop, 44, top + 10}, {Piece::Flake, 64, top + 14}, {Piece::IcyDrop, 84, top + 10}};
    case Fall::Storm:
        return {{Piece::Drop, 36, top + 14}, {Piece::Drop, 92, top + 14}};
    }
    return {};
}

// These are the freezing falls, and each gets the glaze layer as well.
bool Glazed(Fall fall) {
    return fall == Fall::FreezingDrizzle || fall == Fall::FreezingRain || fall == Fall::FreezingRainAndSnow;
}

void FallLayer(Layers& layers, Fall fall, qreal top) {
    const std::vector<Placed> pieces = PiecesOf(fall, top);
    // All the pieces go into one layer, so they cast a single shadow together instead of shadowing
    // one another.
    layers.Add([pieces](QPainter& p) {
        for (const Placed& at : pieces)
            PaintPiece(p, at);
    });
    if (Glazed(fall))
        layers.Add([](QPainter& p) { Glaze(p, QRectF(24, 110, 80, 16)); });
    if (fall == Fall::Storm || fall == Fall::SevereStorm) {
        // The bolt starts above top, so it overlaps the cloud's lower edge. With a sun or moon,
        // the cloud ends at 80, top is 82, and a Storm bolt spans y 70 to 116. The SevereStorm
        // bolt is wider and taller.
        const QRectF bolt = fall == Fall::Storm ? QRectF(50, top - 12, 28, 46) : QRectF(46, top - 16, 34, 56);
        layers.Add([bolt](QPainter& p) { Bolt(p, bolt); });
    }
}

// A cloud with its fall below; a sun or moon peeks out from behind it when `sky` has one.
void Precipitation(Layers& layers, Sky sky, Tone tone, Fall fall) {
    // The sun or moon goes first, so the cloud covers part of it. With a body, the cloud moves
    // right and down: its bottom is at 80 instead of 74, and the fall starts 2 units lower.
    Body(layers, sky, QPointF(36, 36), 17);
    const QRectF cloud = sky.body ? QRectF(24, 22, 96, 58) : QRectF(14, 14, 100, 60);
    CloudLayer(layers, cloud, tone, sky.night);
    FallLayer(layers, fall, cloud.bottom() + 2);
}

// Showers: the sun or moon stays in view, a single lighter cloud passes in front.
void Showers(Layers& layers, Sky sky, Fall fall) {
    Body(layers, sky, QPointF(40, 42), 21);
    const QRectF cloud(34, 42, 86, 52);
    // At night the passing cloud is grey instead of light.
    CloudLayer(layers, cloud, sky.night ? Tone::Grey : Tone::Light, sky.night);
    // The fall begins 6 units above the cloud's bottom (at 88), so the pieces start within its
    // lower edge.
    FallLayer(layers, fall, cloud.bottom() - 6);
}

void ClearSky(Layers& layers, Sky sky) {
    if (sky.night) {
        // The stars and moon share one layer, so the moon casts no shadow on the stars.
        layers.Add([](QPainter& p) {
            Stars(p, {QPointF(96, 30), QPointF(104, 62), QPointF(84, 96)}, 6.5);
            Moon(p, QPointF(58, 64), 38);
        });
    } else {
        layers.Add([](QPainter& p) { Sun(p, QPointF(64, 64), 28); });
    }
}

void FewClouds(Layers& layers, Sky sky) {
    // In FewClouds, the stars are a separate layer added before the moon, so the moon's and the
    // cloud's shadows can fall on them. By day there are no stars.
    if (sky.night)
        layers.Add([](QPainter& p) { Stars(p, {QPointF(100, 26), QPointF(22, 100)}, 6); });
    Body(layers, sky, QPointF(50, 50), 24);
    CloudLayer(layers, QRectF(58, 74, 62, 37), Tone::Light, sky.night);
}

void PartlyCloudy(Layers& layers, Sky sky) {
    Body(layers, sky, QPointF(46, 47), 23);
    CloudLayer(layers, QRectF(32, 58, 88, 53), Tone::Light, sky.night);
}

// From FewClouds through PartlyCloudy to MostlyCloudy, the body shrinks (radius 24, 23, 19) and
// the cloud in front widens (62, 88, 106).
void MostlyCloudy(Layers& layers, Sky sky) {
    Body(layers, sky, QPointF(40, 40), 19);
    CloudLayer(layers, QRectF(14, 50, 106, 64), Tone::Light, sky.night);
}

void Cloudy(Layers& layers, Sky sky) {
    Body(layers, sky, QPointF(32, 36), 15);
    // There are two clouds: the grey one behind and the light one in front, which casts its shadow
    // on it.
    CloudLayer(layers, QRectF(50, 28, 70, 42), Tone::Grey, sky.night);
    CloudLayer(layers, QRectF(10, 54, 98, 59), Tone::Light, sky.night);
}

void Overcast(Layers& layers, Sky sky) {
    Body(layers, sky, QPointF(28, 32), 13);
    // Overcast darkens both clouds (dark behind, grey in front) and has the smallest body.
    CloudLayer(layers, QRectF(40, 22, 82, 49), Tone::Dark, sky.night);
    CloudLayer(layers, QRectF(6, 50, 104, 62), Tone::Grey, sky.night);
}

void Fair(Layers& layers, Sky sky) {
    if (sky.night) {
        layers.Add([](QPainter& p) {
            Stars(p, {QPointF(100, 28), QPointF(96, 58)}, 6);
            Moon(p, QPointF(58, 52), 32);
        });
    } else {
        layers.Add([](QPainter& p) { Sun(p, QPointF(60, 52), 25); });
    }
    // The two wisps share one layer over the sun or moon.
    layers.Add([](QPainter& p) {
        Wisp(p, QRectF(18, 88, 70, 11));
        Wisp(p, QRectF(46, 104, 66, 11));
    });
}

void Foggy(Layers& layers, Sky sky) {
    Body(layers, sky, QPointF(64, 46), 22);
    // Fog covers the lower half of the sun or moon as a shadowed layer.
    layers.Add([](QPainter& p) { FogBars(p, QRectF(14, 66, 100, 56), 4, QColor(0xD6, 0xDD, 0xE6)); });
}

void Hazy(Layers& layers) {
    layers.Add([](QPainter& p) { Sun(p, QPointF(64, 50), 24); });
    // The haze is added flat, without a shadow, over the sun, and the sun appears day or night.
    layers.AddFlat([](QPainter& p) { FogBars(p, QRectF(10, 66, 108, 50), 3, QColor(0xE8, 0xD2, 0xA8)); });
}

void Windy(Layers& layers, Sky sky) {
    Body(layers, sky, QPointF(36, 38), 18);
    layers.Add([](QPainter& p) {
        WindLines(p, QRectF(12, 58, 106, 54), QColor(0xF6, 0xFA, 0xFE), QColor(0x6A, 0x86, 0xA8));
    });
}

void Temperature(Layers& layers, bool hot) {
    if (hot)
        layers.Add([](QPainter& p) { Sun(p, QPointF(86, 44), 21); });
    else
        layers.Add([](QPainter& p) { Flake(p, QPointF(86, 40), 24); });
    layers.Add([hot](QPainter& p) {
        // The thermometer gets 0.9 and red when hot, 0.15 and blue when cold, over the sun or
        // flake beside it.
        Thermometer(p, QRectF(30, 12, 34, 106), hot ? 0.9 : 0.15,
                    hot ? QColor(0xE5, 0x39, 0x2B) : QColor(0x2B, 0x7B, 0xE5));
    });
}

void BlowingSnow(Layers& layers, bool blizzard) {
    // A blizzard adds a dark cloud at the top and lowers the wind lines beneath it. Blowing snow
    // has its wind higher up and four larger flakes instead of three.
    if (blizzard)
        CloudLayer(layers, QRectF(14, 6, 100, 60), Tone::Dark, false);
    const QRectF wind = blizzard ? QRectF(8, 64, 112, 44) : QRectF(10, 44, 108, 54);
    layers.Add([wind, blizzard](QPainter& p) {
        WindLines(p, wind, QColor(0xF6, 0xFA, 0xFE), QColor(0x6A, 0x86, 0xA8));
        if (blizzard) {
            Flake(p, QPointF(26, 80), 9);
            Flake(p, QPointF(104, 112), 9);
            Flake(p, QPointF(58, 118), 8);
        } else {
            Flake(p, QPointF(30, 28), 11);
            Flake(p, QPointF(92, 24), 9);
            Flake(p, QPointF(100, 110), 10);
            Flake(p, QPointF(40, 112), 8.5);
        }
    });
}

void TornadoScene(Layers& layers) {
    // The funnel is painted before the cloud, so the cloud covers its top and shadows it.
    layers.Add([](QPainter& p) { Tornado(p, QRectF(30, 52, 66, 70)); });
    CloudLayer(layers, QRectF(10, 8, 108, 56), Tone::Storm, false);
}

void NotAvailable(Layers& layers) {
    CloudLayer(layers, QRectF(12, 30, 104, 62), Tone::Grey, false);
    // The question mark lies flat over the grey cloud.
    layers.AddFlat([](QPainter& p) { Question(p, QRectF(24, 42, 80, 52), QColor(0x4A, 0x5A, 0x70)); });
}

void Compose(Layers& layers, int number) {
    // number must already be in range, since conditions is indexed directly; ConditionIcon makes
    // sure of that. body and none differ only in whether a sun or moon is drawn.
    const bool night = conditions[number].period == Period::Night;
    const Sky body{true, night};
    const Sky none{false, night};
    switch (number) {
    case 0:
    case 1:
        return ClearSky(layers, body);
    case 2:
    case 3:
        return FewClouds(layers, body);
    case 4:
    case 5:
        return PartlyCloudy(layers, body);
    case 6:
    case 7:
        return MostlyCloudy(layers, body);
    case 8:
    case 9:
        return Overcast(layers, body);
    case 10:
    case 11:
        return Foggy(layers, body);
    case 12:
        return Hazy(layers);
    case 13:
        // Smoke and Dust are single layers with no sky or cloud.
        return layers.Add([](QPainter& p) { Smoke(p, QRectF(12, 10, 106, 110)); });
    case 14:
        return layers.Add([](QPainter& p) { Dust(p, QRectF(12, 22, 106, 84)); });
    case 15:
    case 16:
        return Windy(layers, body);
    case 17:
    case 18:
        // 17 is Hot and 18 is Cold.
        return Temperature(layers, number == 17);
    case 19:
        return Precipitation(layers, none, Tone::Grey, Fall::Drizzle);
    case 20:
    case 21:
        return Showers(layers, body, Fall::Showers);
    case 22:
    case 23:
        // Thunderstorms (22, 23) put a dark cloud over the body. Scattered thunderstorms (24, 25)
        // use the Showers layout with the same Storm fall.
        return Precipitation(layers, body, Tone::Dark, Fall::Storm);
    case 24:
    case 25:
        return Showers(layers, body, Fall::Storm);
    case 26:
        return Precipitation(layers, none, Tone::Storm, Fall::SevereStorm);
    case 27:
        return Precipitation(layers, none, Tone::Grey, Fall::FreezingDrizzle);
    case 28:
        return Precipitation(layers, none, Tone::Grey, Fall::FreezingRain);
    case 29:
        return Precipitation(layers, none, Tone::Grey, Fall::Sleet);
    case 30:
        return Precipitation(layers, none, Tone::Grey, Fall::RainAndSleet);
    case 31:
        return Precipitation(layers, none, Tone::Grey, Fall::RainAndSnow);
    case 32:
        return Precipitation(layers, none, Tone::Grey, Fall::SnowAndSleet);
    case 33:
        return Precipitation(layers, none, Tone::Light, Fall::Flurries);
    case 34:
    case 35:
        return Precipitation(layers, body, Tone::Grey, Fall::Snow);
    case 36:
    case 37:
        return Precipitation(layers, body, Tone::Grey, Fall::Rain);
    case 38:
    case 39:
        return Cloudy(layers, body);
    case 40:
    case 41:
        return Fair(layers, body);
    case 42:
    case 43:
        return Showers(layers, body, Fall::Snow);
    case 44:
        // Heavy snow, hail and heavy rain leave out the sun or moon and use the dark cloud.
        return Precipitation(layers, none, Tone::Dark, Fall::HeavySnow);
    case 45:
    case 46:
        // 46 is Blizzard and 45 is Blowing Snow.
        return BlowingSnow(layers, number == 46);
    case 47:
        return Precipitation(layers, none, Tone::Dark, Fall::Hail);
    case 48:
        return TornadoScene(layers);
    case 49:
    case 50:
        // The last argument is true only for 50, Hurricane; 49 is Tropical Storm.
        return layers.Add([number](QPainter& p) { StormSymbol(p, QPointF(64, 64), 34, number == 50); });
    case 51:
        return layers.Add([](QPainter& p) { Icicles(p, QRectF(14, 22, 100, 90)); });
    case 52:
        return Precipitation(layers, none, Tone::Dark, Fall::HeavyRain);
    case 53:
        return Precipitation(layers, none, Tone::Grey, Fall::FreezingRainAndSnow);
    // This covers 54, Not Available, and any other number without a case.
    default:
        return NotAvailable(layers);
    }
}

} // namespace

QImage ConditionIcon(int number, int side, qreal devicePixelRatio) {
    // An out-of-range number draws the NotAvailableIcon entry instead.
    if (number < 0 || number >= ConditionIconCount)
        number = NotAvailableIcon;
    // The layers paint in a square of Units on each side, scaled to side × devicePixelRatio
    // pixels.
    Layers layers(Units, side, devicePixelRatio);
    Compose(layers, number);
    return layers.Result();
}

// Number 5 gives "Partly Cloudy (night)" and 12 gives "Haze". An out-of-range number gives the
// NotAvailableIcon entry's title.
QString ConditionIconTitle(int number) {
    if (number < 0 || number >= ConditionIconCount)
        number = NotAvailableIcon;
    const Condition& c = conditions[number];
    const QString title = QString::fromLatin1(c.title);
    switch (c.period) {
    case Period::Day:
        return title + QStringLiteral(" (day)");
    case Period::Night:
        return title + QStringLiteral(" (night)");
    case Period::Any:
        break;
    }
    return title;
}

} // namespace art
