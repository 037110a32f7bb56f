#include "race/hud_values.h"

#include "race/race_state.h"
#include "ui/numbers.h"

namespace race {

namespace {

constexpr double DistanceScale = 0.000125; // one 8000th: the goal line starts 8000 pixels ahead
constexpr int StripWidthFactor = 500;
constexpr double StripHeightFactor = 0.35714285714285715;
// Car 0 is measured from the goal line's start; the others from 7900 plus their own Left, which
// puts car 0 0.75 strip pixels right of where that rule would put a car at the anchor column.
constexpr int FrameStripReference = 8000;
constexpr int OtherStripReference = 7900;

double toStrip(int trackPixels)
{
    // The product with 500 stays an integer; only the scale is floating point.
    return (trackPixels * StripWidthFactor) * DistanceScale;
}

} // namespace

int speedGaugeValue(double speed, double maxSpeed) { return ui::rounded(speed / maxSpeed * 100); }

int conditionGaugeValue(int damage) { return DamageLimit - damage; }

int distanceGaugeValue(int goalLeft) { return ui::rounded(100 - (goalLeft * DistanceScale * 100 - 3)); }

int frameMarkerLeft(int goalLeft) { return ui::rounded(toStrip(FrameStripReference - goalLeft)); }

int markerLeft(int goalLeft, int carLeft) { return ui::rounded(toStrip(OtherStripReference - goalLeft + carLeft)); }

int markerTop(int carTop, int trackHeight)
{
    return ui::rounded(static_cast<double>(carTop) / trackHeight * StripHeightFactor * 100);
}

} // namespace race
