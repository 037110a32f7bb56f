#include "ui/pad_keys.h"

#include "ui/edit.h"

#include <algorithm>
#include <string>

namespace ui {

PadKeys::PadKeys(Form& form, const PadKeyMap& keys, KeyRepeat repeat, std::function<void()> start)
    : form_(form),
      keys_(keys),
      start_(std::move(start)),
      repeats_(form.scheduler().clock())
{
    for (int player = 0; player < Players; ++player) {
        Pad& pad = pads_[player];
        const std::string name = "pad" + std::to_string(player + 1);
        pad.delay = &repeats_.add(name + " delay", repeat.delay);
        pad.rate = &repeats_.add(name + " rate", repeat.interval);
        pad.delay->OnTimer = [this, &pad] {
            pad.delay->SetEnabled(false);
            pad.rate->SetEnabled(true);
            sendKey(*pad.repeating);
        };
        pad.rate->OnTimer = [this, &pad] { sendKey(*pad.repeating); };
    }
}

std::optional<int> PadKeys::keyOf(int player, PadInput input)
{
    if (dynamic_cast<const Edit*>(form_.focused())) {
        if (input == PadInput::South)
            return keys_.confirm;
        if (input == PadInput::Back)
            return keys_.back;
        return std::nullopt;
    }
    const PlayerKeys& own = keys_.players[player];
    switch (input) {
    case PadInput::DPadUp:
    case PadInput::StickUp:
        return own.up;
    case PadInput::DPadDown:
    case PadInput::StickDown:
        return own.down;
    case PadInput::South:
    case PadInput::East:
    case PadInput::West:
    case PadInput::North:
    case PadInput::LeftShoulder:
        return own.brake;
    case PadInput::Back:
        return keys_.back;
    case PadInput::Start:
        break;
    }
    return std::nullopt;
}

bool PadKeys::keyHeld(const Pad& pad, int key) const
{
    return std::ranges::any_of(pad.held, [key](const auto& held) { return held.second == key; });
}

void PadKeys::press(int player, PadInput input)
{
    if (input == PadInput::Start) {
        if (start_ && takesKeys())
            start_();
        return;
    }
    Pad& pad = pads_[player];
    if (pad.held.contains(input))
        return;
    const auto key = keyOf(player, input);
    if (!key)
        return;
    // The d-pad and the stick held the same way are one key, which is already down.
    const bool alreadyDown = keyHeld(pad, *key);
    pad.held.emplace(input, *key);
    if (alreadyDown)
        return;
    // The state is settled before the key acts: its handler may open a modal box, whose event
    // loop brings further pad events here.
    startRepeat(pad, *key);
    sendKey(*key);
}

void PadKeys::release(int player, PadInput input)
{
    Pad& pad = pads_[player];
    const auto held = pad.held.find(input);
    if (held == pad.held.end())
        return;
    const int key = held->second;
    pad.held.erase(held);
    // As on a keyboard, letting go of the repeating key ends the repeat, even if others are held.
    if (pad.repeating == key && !keyHeld(pad, key))
        stopRepeat(pad);
}

void PadKeys::releaseAll(int player)
{
    pads_[player].held.clear();
    stopRepeat(pads_[player]);
}

void PadKeys::startRepeat(Pad& pad, int key)
{
    pad.repeating = key;
    pad.rate->SetEnabled(false);
    pad.delay->SetEnabled(false); // restarts the delay for the new key
    pad.delay->SetEnabled(true);
}

void PadKeys::stopRepeat(Pad& pad)
{
    pad.repeating.reset();
    pad.delay->SetEnabled(false);
    pad.rate->SetEnabled(false);
}

void PadKeys::sendKey(int key)
{
    if (takesKeys())
        form_.keyDown(key);
}

} // namespace ui
