/*
 * Builds the settings form and keeps a working copy of the settings behind it. A choice in a field
 * goes through change(), which edits the copy, hands it to the editing callback, speaks the
 * failure if there is one and fills the fields again from the copy. A key press is first turned
 * into a code and put to the refusal callback, and only then takes the same path. Settings from
 * outside come in through showSettings() and showChanged(). While the dialog is on the screen it
 * holds the race paused, if it was the one to pause it.
 */
#include "ui/qt/settings_dialog.h"

#include "ui/key_places.h"
#include "ui/qt/key_map.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace ui::qt {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

QString playerName(int player) { return "Player " + QString::number(player + 1); }

// Each choice with the value it stands for, in the order the box lists them.
template <typename Value> struct Choice {
    const char* text;
    Value value;
};

// A row's place here is its index in the box: the handlers look the value up by that index and
// indexOf() goes the other way, so a reordered table needs no other change.
constexpr std::array<Choice<KeysBy>, 2> KeysByChoices{{
    {"The letter on the key", KeysBy::Letter},
    {"The key's place, as on a US keyboard", KeysBy::Place},
}};

constexpr std::array<Choice<WindowMode>, 3> StartChoices{{
    {"The game's own window, without a frame, maximised", WindowMode::Frameless},
    {"A window with a title bar", WindowMode::Framed},
    {"The full screen", WindowMode::FullScreen},
}};

// The box is filled before the caller connects to it, since the first item added becomes the
// current one and signals that as a change.
template <typename Value, std::size_t N>
QComboBox* choiceBox(const std::array<Choice<Value>, N>& choices, const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const auto& choice : choices)
        box->addItem(choice.text);
    box->setAccessibleName(name);
    return box;
}

template <typename Value, std::size_t N> int indexOf(const std::array<Choice<Value>, N>& choices, Value value)
{
    for (std::size_t index = 0; index < N; ++index)
        if (choices[index].value == value)
            return static_cast<int>(index);
    // A value that is not in the table shows as the first choice.
    return 0;
}

// The key the player pressed, by the rule their keys go by: by letter its code on this layout,
// by place the code of the key a US keyboard has there. None: a key that can't be bound in
// itself, such as one held with Ctrl or Alt.
std::optional<int> codeOfPress(const QKeyEvent& event, KeysBy by)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    // On a French keyboard, the key right of Tab counts as A by letter and as Q by place.
    if (by == KeysBy::Letter)
        return virtualKey(event.key(), event.modifiers());
    const auto key = keyAtPlace(static_cast<int>(event.nativeScanCode()));
    return key ? std::optional(key->code) : std::nullopt;
}

} // namespace

// The editing callbacks are stored before any box is built, as playerBox() reads the list of keys
// from them. The fields hold no settings until showSettings() fills them.
SettingsDialog::SettingsDialog(Form& form, QWidget* parent, SettingsEditing editing)
    : QDialog(parent),
      form_(form),
      editing_(std::move(editing))
{
    setWindowTitle("Settings");
    setAccessibleName("Settings");
    auto* layout = new QVBoxLayout(this);
    auto* players = new QHBoxLayout;
    for (int player = 0; player < PlayerCount; ++player)
        players->addWidget(playerBox(player));
    layout->addLayout(players);
    layout->addWidget(soundBox());
    layout->addWidget(startBox());
    message_ = new SpokenMessage(this);
    layout->addWidget(message_);
    layout->addWidget(buttonRow());
}

QWidget* SettingsDialog::playerBox(int player)
{
    auto* box = new QGroupBox(playerName(player) + "'s keys", this);
    auto* form = new QFormLayout(box);
    PlayerControls& controls = players_[static_cast<std::size_t>(player)];
    // The buttons are added in the order of editing_.keys, and showValues() pairs the two lists by
    // index. Each handler also keeps a reference to its choice, so the list must not change while
    // the dialog lives.
    for (const KeyChoice& choice : editing_.keys) {
        const QString what = qText(choice.what);
        auto* button = new KeyButton(playerName(player) + "'s " + what, box);
        button->keyChosen = [this, player, &choice](const QKeyEvent& event) { keyChosen(player, choice, event); };
        // Only the first letter is raised: "steer left" is labelled "Steer left", while the
        // button's own name keeps it small after the player's.
        form->addRow(what.left(1).toUpper() + what.mid(1), button);
        controls.keys.push_back(button);
    }
    controls.keysBy = choiceBox(KeysByChoices, playerName(player) + "'s keys go by", box);
    connect(controls.keysBy, &QComboBox::currentIndexChanged, this, [this, player](int index) {
        change([player, index](Settings& settings) {
            settings.keys[static_cast<std::size_t>(player)].by = KeysByChoices[static_cast<std::size_t>(index)].value;
        });
    });
    form->addRow("Keys go by", controls.keysBy);
    return box;
}

QWidget* SettingsDialog::soundBox()
{
    auto* box = new QGroupBox("Sound", this);
    auto* form = new QFormLayout(box);
    volume_ = new QSpinBox(box);
    volume_->setRange(0, MaxVolume);
    volume_->setSuffix(" %");
    volume_->setKeyboardTracking(false); // a typed number counts once it is complete
    volume_->setAccessibleName("Volume");
    connect(volume_, &QSpinBox::valueChanged, this,
            [this](int volume) { change([volume](Settings& settings) { settings.volume = volume; }); });
    form->addRow("Volume", volume_);
    muted_ = new QCheckBox("Mute", box);
    connect(muted_, &QCheckBox::toggled, this,
            [this](bool muted) { change([muted](Settings& settings) { settings.muted = muted; }); });
    form->addRow(muted_);
    inBackground_ = new QCheckBox("Play on while another program has the focus", box);
    connect(inBackground_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& settings) { settings.soundInBackground = on; }); });
    form->addRow(inBackground_);
    return box;
}

QWidget* SettingsDialog::startBox()
{
    auto* box = new QGroupBox("Start", this);
    auto* form = new QFormLayout(box);
    start_ = choiceBox(StartChoices, "The game starts in", box);
    connect(start_, &QComboBox::currentIndexChanged, this, [this](int index) {
        change(
            [index](Settings& settings) { settings.windowMode = StartChoices[static_cast<std::size_t>(index)].value; });
    });
    form->addRow("The game starts in", start_);
    form->addRow(new QLabel("(from its next start on)", box));
    return box;
}

QWidget* SettingsDialog::buttonRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* defaults = new QPushButton("Restore defaults", row);
    // Goes through change() like a single edit, so the defaults are handed on at once and all
    // fields follow.
    connect(defaults, &QPushButton::clicked, this, [this] { change([](Settings& settings) { settings = {}; }); });
    auto* close = new QPushButton("Close", row);
    // Closing hides the dialog, so hideEvent() lets a race it paused go on.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(defaults);
    layout->addStretch();
    layout->addWidget(close);
    return row;
}

void SettingsDialog::showSettings(const Settings& settings)
{
    settings_ = settings;
    // Clears what was said the last time the dialog was open.
    message_->say({});
    showValues();
    show();
    raise();
    activateWindow();
}

void SettingsDialog::showChanged(const Settings& settings)
{
    // A hidden dialog can skip this, as showSettings() brings the settings along when it opens.
    if (!isVisible())
        return;
    settings_ = settings;
    showValues();
}

void SettingsDialog::showValues()
{
    for (std::size_t player = 0; player < PlayerCount; ++player) {
        const PlayerKeySettings& keys = settings_.keys[player];
        for (std::size_t index = 0; index < editing_.keys.size(); ++index) {
            // The choice holds a pointer to a member of PlayerKeySettings, so one loop reads every
            // key of either player; a code of 0 means no key is bound.
            const int code = keys.*editing_.keys[index].key;
            players_[player].keys[index]->showKey(code == 0 ? "(none)" : qText(editing_.keyName(code)));
        }
        // Without the blockers, setting a field from here would signal like a choice of the
        // player's and run change() again from inside the refresh. Each blocker lasts to the end
        // of its scope, so it has to be made before the values are set.
        const QSignalBlocker quiet(players_[player].keysBy);
        players_[player].keysBy->setCurrentIndex(indexOf(KeysByChoices, keys.by));
    }
    const QSignalBlocker quietVolume(volume_);
    const QSignalBlocker quietMute(muted_);
    const QSignalBlocker quietBackground(inBackground_);
    const QSignalBlocker quietStart(start_);
    volume_->setValue(settings_.volume);
    muted_->setChecked(settings_.muted);
    inBackground_->setChecked(settings_.soundInBackground);
    start_->setCurrentIndex(indexOf(StartChoices, settings_.windowMode));
}

void SettingsDialog::change(const std::function<void(Settings&)>& edit)
{
    edit(settings_);
    const auto failure = editing_.change(settings_);
    // Success says an empty text, which takes away the message of an earlier failure or refusal.
    message_->say(failure ? qText(*failure) : QString());
    // All fields are filled again, not just the edited one, as an edit may touch several.
    showValues();
}

void SettingsDialog::keyChosen(int player, const KeyChoice& choice, const QKeyEvent& event)
{
    // The rule is the one this player has chosen now, so the same press can give the two players
    // different codes.
    const auto code = codeOfPress(event, settings_.keys[static_cast<std::size_t>(player)].by);
    // An empty code is passed on too, and refusal() has to turn it down with a message: once it
    // returns nothing, *code is read.
    if (const auto refusal = editing_.refusal(settings_, player, choice.key, code)) {
        message_->say(qText(*refusal));
        return;
    }
    change([&](Settings& settings) { settings.keys[static_cast<std::size_t>(player)].*choice.key = *code; });
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A race that was paused before the dialog opened is left alone and the flag stays false, so
    // closing the dialog does not set it going against the player's wish.
    if (!form_.paused() && form_.pauseKeysAct()) {
        form_.pause();
        pausedRace_ = true;
    }
}

void SettingsDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (pausedRace_)
        form_.resume();
    // Cleared after each hide, so a later one does not resume a pause the dialog did not make.
    pausedRace_ = false;
}

} // namespace ui::qt
