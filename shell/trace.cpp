/*
 * Writes one event and the form's current state as a single JSON object. traceLine passes one
 * JsonLine through the helpers, which append their keys and values to the same open object, so the
 * order of the calls is the order of the keys. Many arrays hold unnamed values known only by their
 * place, so inserting or reordering one changes its meaning for a reader while the keys stay the
 * same.
 */
#include "shell/trace.h"

#include "shell/json_line.h"

#include <array>

namespace shell {

namespace {

// Calls write once per item, and write itself must append the item to json; an empty range gives
// an empty array.
template <class Range, class Write> void array(JsonLine& json, const Range& items, Write write)
{
    json.beginArray();
    for (const auto& item : items)
        write(item);
    json.endArray();
}

template <class Range> void values(JsonLine& json, const Range& items)
{
    array(json, items, [&](const auto& item) { json.value(item); });
}

// A pair of left and top, so a control at Left 40 and Top 12 becomes [40,12].
void position(JsonLine& json, const ui::Control& control)
{
    json.beginArray().value(control.Left).value(control.Top).endArray();
}

// Takes a range of pointers and follows each without a check, so none may be null.
template <class Range> void positions(JsonLine& json, const Range& controls)
{
    array(json, controls, [&](const ui::Control* control) { position(json, *control); });
}

// The name of the picture holder whose picture `image` shows, or null for a picture of its own.
void holderName(JsonLine& json, const ui::Image& image, std::initializer_list<const ui::Image*> holders)
{
    for (const ui::Image* holder : holders) {
        // An image without a picture is ruled out first, or it would match a holder that has none
        // either. The first match in the order of the list wins.
        if (image.Picture() && image.Picture() == holder->Picture()) {
            json.value(holder->Name);
            return;
        }
    }
    // Also reached when the image has no picture at all.
    json.null();
}

void argument(JsonLine& json, const TracedEvent& event)
{
    // get_if asks which alternative is held, not what its value is: key code 0 is written as 0 and
    // an empty text as a string, and only the empty alternative becomes null.
    if (const int* key = std::get_if<int>(&event.arg))
        json.value(*key);
    else if (const std::string* text = std::get_if<std::string>(&event.arg))
        json.value(*text);
    else
        json.null();
}

void optionalText(JsonLine& json, const std::optional<std::string>& text)
{
    // A text that is present but empty is still written as a string.
    if (text)
        json.value(*text);
    else
        json.null();
}

void raceValues(JsonLine& json, const race::Race& race)
{
    json.key("speed");
    values(json, race.CarSpeed);
    json.key("dir");
    values(json, race.CarDir);
    json.key("damage");
    values(json, race.CarDamage);
    json.key("cars");
    positions(json, race.Car);
    json.key("carsy");
    positions(json, race.CarY);
}

void trackSprites(JsonLine& json, const race::Race& race)
{
    json.key("lines").beginArray();
    // The array is flat, with six values: left and visibility for Start and for Goal, then left
    // alone for starty and goaly.
    json.value(race.Start.Left).value(race.Start.Visible).value(race.Goal.Left).value(race.Goal.Visible);
    json.value(race.starty.Left).value(race.goaly.Left);
    json.endArray();
    json.key("sand");
    positions(json, race.Sand);
    json.key("sandy");
    positions(json, race.SandY);
    json.key("flash");
    positions(json, std::array<const ui::Image*, 4>{&race.BilT, &race.BilT2, &race.bilty, &race.bilt2y});
}

void hud(JsonLine& json, const race::Race& race)
{
    json.key("markers");
    array(json, race.Marker, [&](const ui::Image* marker) {
        json.beginArray().value(marker->Left).value(marker->Top);
        // The third value of each marker, after left and top, is the name of its picture's holder,
        // or null.
        holderName(json, *marker, {&race.bg, &race.br, &race.BGul, &race.bb});
        json.endArray();
    });
    json.key("lights");
    array(json, race.Lights, [&](const ui::Image* light) { holderName(json, *light, {&race.LG, &race.LV}); });
    json.key("gauges");
    array(json, std::array{&race.Gauge1, &race.Gauge2, &race.Gauge3, &race.Gauge4, &race.Gauge5, &race.Gauge6},
          [&](const ui::Gauge* gauge) { json.value(gauge->Progress()); });
    json.key("captions").beginArray();
    json.value(race.Place.Caption.get()).value(race.Placey.Caption.get()).value(race.KlockT.Caption.get());
    json.value(race.KlockTy.Caption.get()).value(race.PanelSpel.Caption.get()).value(race.PanelSpely.Caption.get());
    json.endArray();
}

void phase(JsonLine& json, const shell::TForm1& form)
{
    const race::Race& race = form.race();
    json.key("timers");
    // Tells only whether each timer is enabled, not how far it has run.
    array(json,
          std::array<const ui::Timer*, 5>{race.TimerCars, race.TimerBana, race.TimerStart, race.TimerClock,
                                          race.TimerDemo},
          [&](const ui::Timer* timer) { json.value(timer->Enabled()); });
    json.key("flags").beginArray();
    // KeyPreview comes from the form, the next three values from the race and the last from the
    // high scores.
    json.value(form.KeyPreview).value(race.DemoMode).value(race.Player2Cpu).value(race.StartTick);
    json.value(form.highScores().HighForPlayer1);
    json.endArray();
    json.key("shown");
    array(json,
          std::array<const ui::Control*, 6>{race.PanelStart, race.Panelval, race.New, &form.PanelHelp,
                                            form.highScores().PanelHigh, form.highScores().Save},
          [&](const ui::Control* control) { json.value(control->Visible); });
}

void highScores(JsonLine& json, const highscore::HighScores& scores)
{
    json.key("high").beginArray();
    // The times and the list lines each get an array of their own inside this one, so a change in
    // their number doesn't shift the three values after them.
    values(json, scores.High.times);
    array(json, scores.HighList->Items, [&](const std::string& line) { json.value(line); });
    json.value(scores.HighText->Text.get()).value(scores.HighText->Enabled).value(scores.Game1->Enabled);
    json.endArray();
}

} // namespace

std::string traceLine(const shell::TForm1& form, const TracedEvent& event)
{
    JsonLine json;
    json.beginObject();
    json.key("t").value(event.t);
    json.key("event").value(event.event);
    json.key("arg");
    argument(json, event);
    json.key("seed").value(form.race().RandSeed);
    raceValues(json, form.race());
    trackSprites(json, form.race());
    hud(json, form.race());
    phase(json, form);
    highScores(json, form.highScores());
    json.key("focus");
    const ui::Control* focused = form.focused();
    // No focused control is a normal state and gives null.
    if (focused)
        json.value(focused->Name);
    else
        json.null();
    json.key("sounds");
    // An event without sounds gives an empty array, unlike a missing error, which gives null.
    array(json, event.sounds, [&](const std::string& sound) { json.value(sound); });
    json.key("error");
    optionalText(json, event.error);
    json.endObject();
    return json.text();
}

} // namespace shell
