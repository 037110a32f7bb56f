/*
 * Connects the settings dialog with the kept settings and the running game. The settings key leads
 * to open, which makes the dialog once and fills it; a change made there comes back through apply,
 * which stores it and then updates the sound and the window's keys. Changes to the kept settings
 * also flow back into the dialog.
 */
#include "shell/settings_entry.h"

#include "shell/key_names.h"
#include "ui/qt/main_window.h"
#include "ui/qt/settings_dialog.h"

#include <vector>

namespace shell {

namespace {

ui::qt::SettingsEditing editingOf(const std::function<std::optional<std::string>(const Settings&)>& change)
{
    std::vector<ui::qt::KeyChoice> keys;
    for (const KeySlot& slot : keySlots())
        keys.push_back({slot.member, std::string(slot.what)});
    return {
        .keys = std::move(keys),
        .keyName = keyName,
        .refusal =
            [](const Settings& settings, int player, int PlayerKeys::*key, std::optional<int> code) {
                return keyRefusal(settings, static_cast<std::size_t>(player), key, code);
            },
        .change = change,
    };
}

} // namespace

SettingsEntry::SettingsEntry(KeptSettings& kept, SoundControl& sound, PlayerKeyBindings& keys, ui::Form& form,
                             ui::qt::MainWindow& window)
    : kept_(kept),
      sound_(sound),
      keys_(keys),
      form_(form),
      window_(window)
{
    window.onSettingsKey([this] { open(); });
    kept.onChange([this](const Settings& settings) {
        // A dialog not made yet has nothing to refresh, as open fills it with the current
        // settings.
        if (dialog_)
            dialog_->showChanged(settings);
    });
}

// The callback holds this, so it must be gone before the entry is.
SettingsEntry::~SettingsEntry() { kept_.onChange(nullptr); }

void SettingsEntry::open()
{
    if (!dialog_)
        dialog_ = std::make_unique<ui::qt::SettingsDialog>(
            form_, &window_, editingOf([this](const Settings& settings) { return apply(settings); }));
    dialog_->showSettings(kept_.settings());
}

std::optional<std::string> SettingsEntry::apply(const Settings& settings)
{
    const auto failure = kept_.change([&settings](Settings& kept) {
        // Where the player last left the framed window is the window's to say, not the dialog's.
        const auto size = kept.framedSize;
        const auto place = kept.framedPlace;
        kept = settings;
        kept.framedSize = size;
        kept.framedPlace = place;
    });
    // Sound and keys follow the kept settings whether or not the change gave a failure, which is
    // only handed back at the end.
    sound_.useSettings(kept_.settings());
    window_.useKeyBindings(nullptr); // while the bindings it reads are replaced
    keys_ = playerKeyBindings(kept_.settings());
    // With no bindings the window stays at the null pointer set above.
    if (keys_.bindings)
        window_.useKeyBindings(&*keys_.bindings);
    return failure;
}

} // namespace shell
