#include "shell/trace.h"

#include "shell/json_line.h"

#include <array>

namespace shell {

namespace {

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

void position(JsonLine& json, const ui::Control& control)
{
    json.beginArray().value(control.Left).value(control.Top).endArray();
}

template <class Range> void positions(JsonLine& json, const Range& controls)
{
    array(json, controls, [&](const ui::Control* control) { position(json, *control); });
}

// The name of the picture holder whose picture `image` shows, or null for a picture of its own.
void holderName(JsonLine& json, const ui::Image& image, std::initializer_list<const ui::Image*> holders)
{
    for (const ui::Image* holder : holders) {
        if (image.Picture() && image.Picture() == holder->Picture()) {
            json.value(holder->Name);
            return;
        }
    }
    json.null();
}

void argument(JsonLine& json, const TracedEvent& event)
{
    if (const int* key = std::get_if<int>(&event.arg))
        json.value(*key);
    else if (const std::string* text = std::get_if<std::string>(&event.arg))
        json.value(*text);
    else
        json.null();
}

void optionalText(JsonLine& json, const std::optional<std::string>& text)
{
    if (text)
        json.value(*text);
    else
        json.null();
}

void raceValues(JsonLine& json, const shell::TForm1& form)
{
    json.key("speed");
    values(json, form.race().CarSpeed);
    json.key("dir");
    values(json, form.race().CarDir);
    json.key("damage");
    values(json, form.race().CarDamage);
    json.key("cars");
    positions(json, form.race().Car);
    json.key("carsy");
    positions(json, form.race().CarY);
}

void trackSprites(JsonLine& json, const shell::TForm1& form)
{
    json.key("lines").beginArray();
    json.value(form.race().Start.Left)
        .value(form.race().Start.Visible)
        .value(form.race().Goal.Left)
        .value(form.race().Goal.Visible);
    json.value(form.race().starty.Left).value(form.race().goaly.Left);
    json.endArray();
    json.key("sand");
    positions(json, form.race().Sand);
    json.key("sandy");
    positions(json, form.race().SandY);
    json.key("flash");
    positions(json, std::array<const ui::Image*, 4>{&form.race().BilT, &form.race().BilT2, &form.race().bilty,
                                                    &form.race().bilt2y});
}

void hud(JsonLine& json, const shell::TForm1& form)
{
    json.key("markers");
    array(json, form.race().Marker, [&](const ui::Image* marker) {
        json.beginArray().value(marker->Left).value(marker->Top);
        holderName(json, *marker, {&form.race().bg, &form.race().br, &form.race().BGul, &form.race().bb});
        json.endArray();
    });
    json.key("lights");
    array(json, form.race().Lights, [&](const ui::Image* light) {
        holderName(json, *light, {&form.race().LG, &form.race().LV});
    });
    json.key("gauges");
    array(json,
          std::array{&form.race().Gauge1, &form.race().Gauge2, &form.race().Gauge3, &form.race().Gauge4,
                     &form.race().Gauge5, &form.race().Gauge6},
          [&](const ui::Gauge* gauge) { json.value(gauge->Progress()); });
    json.key("captions").beginArray();
    json.value(form.race().Place.Caption).value(form.race().Placey.Caption).value(form.race().KlockT.Caption);
    json.value(form.race().KlockTy.Caption).value(form.race().PanelSpel.Caption).value(form.race().PanelSpely.Caption);
    json.endArray();
}

void phase(JsonLine& json, const shell::TForm1& form)
{
    json.key("timers");
    array(
        json,
        std::array{&form.TimerCars, &form.TimerBana, &form.TimerStart, &form.race().TimerClock, &form.race().TimerDemo},
        [&](const ui::Timer* timer) { json.value(timer->Enabled()); });
    json.key("flags").beginArray();
    json.value(form.KeyPreview).value(form.race().DemoMode).value(form.race().Player2Cpu).value(form.race().StartTick);
    json.value(form.highScores().HighForPlayer1);
    json.endArray();
    json.key("shown");
    array(json,
          std::array<const ui::Control*, 6>{&form.race().PanelStart, &form.Panelval, &form.New, &form.PanelHelp,
                                            &form.highScores().PanelHigh, &form.Save},
          [&](const ui::Control* control) { json.value(control->Visible); });
}

void highScores(JsonLine& json, const shell::TForm1& form)
{
    json.key("high").beginArray();
    values(json, form.highScores().High.times);
    array(json, form.highScores().HighList.Items, [&](const std::string& line) { json.value(line); });
    json.value(form.highScores().HighText.Text)
        .value(form.highScores().HighText.Enabled)
        .value(form.highScores().Game1.Enabled);
    json.endArray();
}

} // namespace

std::string traceLine(shell::TForm1& form, const TracedEvent& event)
{
    JsonLine json;
    json.beginObject();
    json.key("t").value(event.t);
    json.key("event").value(event.event);
    json.key("arg");
    argument(json, event);
    json.key("seed").value(form.race().RandSeed);
    raceValues(json, form);
    trackSprites(json, form);
    hud(json, form);
    phase(json, form);
    highScores(json, form);
    json.key("focus");
    const ui::Control* focused = form.focused();
    if (focused)
        json.value(focused->Name);
    else
        json.null();
    json.key("sounds");
    array(json, event.sounds, [&](const std::string& sound) { json.value(sound); });
    json.key("error");
    optionalText(json, event.error);
    json.endObject();
    return json.text();
}

} // namespace shell
