#pragma once

// The race's own: only the files of race/ include this header.

namespace race {

// What the gauges and the distance strip show, computed in the order the game has always
// computed them, so that a value at an exact half rounds the same way.

// Speed gauges: the share of the top speed in percent.
int speedGaugeValue(double speed, double maxSpeed);
// Condition gauges: what is left of the damage limit; below 0 for a wrecked car.
int conditionGaugeValue(int damage);
// Distance gauges: 3 while the goal line is 8000 pixels ahead, 100 and more once it is passed.
int distanceGaugeValue(int goalLeft);
// Distance strip, across: the frame's car (car 0) is measured from 8000, every other car from
// 7900 plus its Left.
int frameMarkerLeft(int goalLeft);
int markerLeft(int goalLeft, int carLeft);
// Distance strip, down: the track height shrunk to about 36 strip pixels.
int markerTop(int carTop, int trackHeight);

} // namespace race
