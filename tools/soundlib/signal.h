#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundlib {

// All sounds are made at the rate they are stored at.
inline constexpr double Rate = 11025.0;
inline constexpr double TwoPi = 2.0 * std::numbers::pi;

// A sound while it is being made: one value a sample, silence at 0, full scale at +-1.
using Signal = std::vector<double>;

inline double secondsAt(std::size_t sample) { return static_cast<double>(sample) / Rate; }

// White noise from a fixed seed, so that every run makes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass: rounds noise into rumble and softens edges.
class LowPass {
public:
    explicit LowPass(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double cutoffHz) { coefficient_ = 1.0 - std::exp(-TwoPi * cutoffHz / Rate); }
    double next(double input) { return state_ += coefficient_ * (input - state_); }

private:
    double coefficient_ = 0.0;
    double state_ = 0.0;
};

} // namespace soundlib
