/*
 * Keeps the key colours in step between the colour table, the frames on screen, the user mode's
 * file and the keyboard. A stroke or a new base colour is first recorded in the ledger, then put
 * into the table and flags, and then sent to file and keyboard. Loading a user mode replaces
 * table, flags and tools together before the upload. Saved keeps in memory what a colour or tool
 * write could not store, and UserModeOf and PutKeptInto prefer those copies later. KeyboardTook
 * retries refused writes and remembers that colours are still owed.
 */
#include "ui/main/per_key_colouring.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "device/result_codes.hpp"
#include "model/key_positions.hpp"
#include "model/notice.hpp"
#include "model/preview/preview_keys.hpp"
#include "model/user_mode_colours.hpp"
#include "ui/controls/after_first_paint.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/main/colour_values.hpp"
#include "ui/main/key_frames.hpp"
#include "ui/main/lighting_pictures.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

// The buttons that carry a light of their own or a shared one: the key buttons, Fn and the G
// buttons.
template <class Visit>
void ForEachLitButton(Visit visit) {
  for (int slot = 0; slot < model::kPreviewButtonCount; ++slot) {
    visit(static_cast<int>(model::PreviewButtonControl(slot)),
          static_cast<int>(model::PreviewButtonLed(slot)));
  }
}

void SetSwatch(ControlHost& controls, int id, uint32_t colour) {
  if (auto* swatch = controls.ControlAs<CSkinColorBtn>(id)) swatch->SetColor(ToQColor(colour));
}

void OnPicked(ControlHost& controls, int id, std::function<void(uint32_t)> picked) {
  if (auto* swatch = controls.ControlAs<CSkinColorBtn>(id)) {
    swatch->SetOnPicked(
        [picked = std::move(picked)](const QColor& colour) { picked(ColourValue(colour)); });
  }
}

}  // namespace

// The ledger subscription is the last member, so it is made when everything its handler uses
// exists, and is destroyed before the rest.
PerKeyColouring::PerKeyColouring(const MainContext& context, std::function<bool()> showsColours)
    : context_(context),
      showsColours_(std::move(showsColours)),
      files_(context),
      ledgerNotices_(context.models.Changes().Listen(
          [this](const model::LedgerNotice& notice) { ReplayColourChange(notice); })) {
  OnPicked(context.controls, control::kPaintColour, [this](uint32_t c) { PickPaintColour(c); });
  OnPicked(context.controls, control::kBaseColour, [this](uint32_t c) { PickBaseColour(c); });
  if (auto* list = context.controls.ControlAs<QComboBox>(control::kUserModes)) {
    list->setInsertPolicy(QComboBox::NoInsert);  // Enter keeps the ten modes as they are
    list->setCompleter(nullptr);                 // the name is what is typed, never another mode's
    // Qt emits activated for a choice by the user and textEdited for typing, not for changes made
    // by code, so Refresh and setItemText do not run these handlers.
    QObject::connect(list, &QComboBox::activated, list, [this] { SelectUserMode(); });
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list,
                     [this](const QString& text) { RenameUserMode(text); });
  }
}

void PerKeyColouring::PaintKeyColor(int controlId) {
  const int profile = Profile();
  const bool followsBase = tools_.tool == store::kToolBase;
  const uint32_t colour = followsBase ? tools_.baseColour : tools_.paintColour;
  // A control without a light of its own (the D keys) paints the first light.
  const int led = model::LedOfControl(controlId);
  // Recorded before PaintKey, because the entry takes the key's old colour and flag from the table
  // and flags; afterwards both would already be the new ones.
  RecordColourChange(model::EditKind::Paint,
                     {profile, userMode_, controlId, led, colours_.KeyColor(profile, led), colour,
                      flags_.Follows(profile, controlId), followsBase});
  PaintKey(profile, controlId, led, colour, followsBase);
}

// Used by a stroke and by its undo or redo, so it records nothing itself. The file write goes to
// userMode_, which is why a replay first checks that its entry belongs to the mode shown.
void PerKeyColouring::PaintKey(int profile, int controlId, int led, uint32_t colour,
                               bool followsBase) {
  flags_.Set(profile, controlId, followsBase);
  SetKeyFrame(context_.controls, controlId, colour);
  // Set before the keyboard write, which is handed the table and the light's number rather than
  // the colour.
  colours_.SetKeyColor(profile, led, colour);
  KeyboardTook([&] {
    return model::WriteKeyColorToKeyboard(context_.link.Commands(), colours_, profile, led);
  });
  Saved(store::WriteKeyColour(profile, userMode_, led, colour, followsBase), profile);
}

void PerKeyColouring::ApplyBaseColor(uint32_t colour) {
  const std::vector<store::LedColour> saved = RecolourFollowers(colour);
  Saved(store::WriteKeyColours(Profile(), userMode_, saved), Profile());
  UploadKeyColors();
}

void PerKeyColouring::UploadKeyColors() {
  UploadKeyColorsOf(Profile());
}

void PerKeyColouring::ShowUserModesOf(int profile) {
  ShowUserModes(model::ReadProfileUserModes(profile), KeyboardColours::Now);
}

void PerKeyColouring::ShowUserModes(const model::ProfileUserModes& read, KeyboardColours when) {
  // A copy, since the kept names, choice and colours are laid over what was read.
  model::ProfileUserModes modes = read;
  PutKeptInto(modes);
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes)) {
    // Clearing and filling move the list's current index; the blocker keeps those steps from being
    // announced.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& name : modes.names) list->addItem(QString::fromStdString(name));
  }
  // The list has to be filled by now, because TakeUserMode calls Refresh, which selects entry
  // userMode_ in it.
  TakeUserMode(modes.profile, modes.current);
  // The postponed upload captures only the profile's number, so it sends the colours the table
  // holds when it runs, including strokes made in between.
  if (when == KeyboardColours::Now) {
    UploadKeyColorsOf(modes.profile);
    return;
  }
  // The colours' exchange holds the window's thread up for its end pause: the window that opens
  // now draws itself first.
  AfterFirstPaint(context_.controls.Surface(),
                  [this, profile = modes.profile] { UploadKeyColorsOf(profile); });
}

void PerKeyColouring::ResetUserModes(int profile) {
  // A copy that fails leaves the old user modes, which are then shown again.
  if (files_.UserModesWritten(store::ResetUserModes(profile), profile)) {
    // The keys are {profile, mode}: a reset of profile 1 drops {1, 0} and {1, 7} but leaves {2,
    // 0}. The kept values must go before ShowUserModesOf, or PutKeptInto would lay them over the
    // modes just reset.
    std::erase_if(keptModes_, [profile](const auto& kept) { return kept.first.first == profile; });
    std::erase_if(keptNames_, [profile](const auto& kept) { return kept.first.first == profile; });
    keptCurrent_.erase(profile);
  }
  ShowUserModesOf(profile);
}

void PerKeyColouring::RecomputeBaseColourFlags() {
  for (int profile = 0; profile < device::kProfileCount; ++profile) {
    ForEachLitButton([&](int id, int led) {
      // Only the colour counts: a key painted by hand in exactly the base colour follows it from
      // here on. Every profile is measured against the one base colour now in tools_.
      flags_.Set(profile, id, colours_.KeyColor(profile, led) == tools_.baseColour);
    });
  }
}

void PerKeyColouring::SelectTool(int tool) {
  tools_.tool = tool;
  Refresh();
  SaveTools();
}

void PerKeyColouring::Refresh() {
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes)) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(userMode_);
  }
  SetSwatch(context_.controls, control::kPaintColour, tools_.paintColour);
  SetSwatch(context_.controls, control::kBaseColour, tools_.baseColour);
  const bool baseTool = tools_.tool == store::kToolBase;
  // The two pictures work as a pair, one down and the other up; a tool value other than kToolBase
  // shows the first as chosen.
  ShowPanelPicture(context_, control::kTool0, baseTool ? "user1up.bmp" : "user1down.bmp",
                   !baseTool);
  ShowPanelPicture(context_, control::kTool1, baseTool ? "user2down.bmp" : "user2up.bmp",
                   baseTool);
}

void PerKeyColouring::SelectUserMode() {
  auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes);
  // The index is -1 when no entry is selected, and must not reach the file as a mode.
  if (list == nullptr || list->currentIndex() < 0) return;
  const int profile = Profile();
  // The write comes first in the condition, so it is tried each time. Once a choice is kept, later
  // ones replace it even when they are saved: if mode 3 failed and mode 5 was written, PutKeptInto
  // would otherwise bring back 3.
  if (!files_.UserModesWritten(store::WriteCurrentUserMode(profile, list->currentIndex()),
                               profile) ||
      keptCurrent_.contains(profile)) {
    keptCurrent_[profile] = list->currentIndex();
  }
  LoadUserMode(profile, list->currentIndex());
}

void PerKeyColouring::RenameUserMode(const QString& text) {
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes)) {
    // Setting the entry's text puts it into the field again: the cursor stays where it was.
    const int cursor = list->lineEdit()->cursorPosition();
    list->setItemText(userMode_, text);
    list->lineEdit()->setCursorPosition(cursor);
  }
  const int profile = Profile();
  const std::string name = text.toStdString();
  const std::pair<int, int> mode{profile, userMode_};
  // Runs at each edit of the field, so the name is written as it is typed. As with the chosen
  // mode, a name kept once must follow every later edit, or the older one would cover the file's.
  if (!files_.UserModesWritten(store::WriteUserModeName(profile, userMode_, name), profile) ||
      keptNames_.contains(mode)) {
    keptNames_[mode] = name;
  }
}

void PerKeyColouring::PickPaintColour(uint32_t colour) {
  // Only later strokes use the paint colour, so no key changes and the ledger gets no entry.
  tools_.paintColour = colour;
  SaveTools();
}

// The new base colour and the keys that follow it go to the file together.
void PerKeyColouring::PickBaseColour(uint32_t colour) {
  if (colour == tools_.baseColour) return;
  // Control id 0 marks a base colour change for ReplayColourChange, which then uses neither the
  // light nor the flags. It is recorded while tools_ still holds the old colour.
  RecordColourChange(model::EditKind::BaseColour,
                     {Profile(), userMode_, 0, 0, tools_.baseColour, colour, false, false});
  tools_.baseColour = colour;
  const std::vector<store::LedColour> saved = RecolourFollowers(colour);
  Saved(store::WriteToolsAndKeyColours(Profile(), userMode_, tools_, saved), Profile());
  UploadKeyColors();
}

// The keys that follow the base colour take it in the table and, when shown, on screen; the
// result is what the user mode's file is to hold for them.
std::vector<store::LedColour> PerKeyColouring::RecolourFollowers(uint32_t colour) {
  const int profile = Profile();
  const bool shown = showsColours_();
  std::vector<store::LedColour> saved;
  ForEachLitButton([&](int id, int led) {
    // Keys painted on their own keep their colour; the flags themselves are not changed here.
    if (!flags_.Follows(profile, id)) return;
    colours_.SetKeyColor(profile, led, colour);
    if (shown) SetKeyFrame(context_.controls, id, colour);
    saved.push_back({led, {colour, true}});
  });
  return saved;
}

void PerKeyColouring::LoadUserMode(int profile, int mode) {
  TakeUserMode(profile, UserModeOf(profile, mode));
  UploadKeyColorsOf(profile);
}

void PerKeyColouring::TakeUserMode(int profile, const model::UserModeColours& loaded) {
  // Set before Refresh, which selects this mode in the list.
  userMode_ = loaded.mode;
  model::PutUserModeColours(loaded, profile, colours_);
  tools_ = loaded.tools;
  // The loaded flags are indexed by light but kept here by control, so the key table translates
  // between them; Fn is set separately with its own light.
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    flags_.Set(profile, key.ControlId, loaded.followsBase[key.Led]);
  }
  flags_.Set(profile, model::kFnButtonControl, loaded.followsBase[model::kFnLed]);
  Refresh();
  if (showsColours_()) ShowProfileKeyColors(context_.controls, colours_, profile);
}

void PerKeyColouring::UploadKeyColorsOf(int profile) {
  KeyboardTook([&] { return model::UploadKeyColors(context_.link.Commands(), colours_, profile); });
}

void PerKeyColouring::SaveTools() {
  Saved(store::WriteUserModeTools(Profile(), userMode_, tools_), Profile());
}

int PerKeyColouring::Profile() const {
  return context_.lighting.lightingProfile;
}

void PerKeyColouring::Saved(bool written, int profile) {
  const std::pair<int, int> mode{profile, userMode_};
  // Call this once table, flags and tools hold the change, since the kept copy is taken from them.
  // After one failure each later change renews the copy, even when its own write succeeds.
  if (!files_.UserModesWritten(written, profile) || keptModes_.contains(mode)) {
    keptModes_[mode] = ShownUserMode(profile);
  }
}

model::UserModeColours PerKeyColouring::ShownUserMode(int profile) const {
  model::UserModeColours shown;
  shown.mode = userMode_;
  shown.tools = tools_;
  // The reverse of TakeUserMode: what is kept by control goes back to its light's index.
  const auto take = [&](int controlId, int led) {
    shown.colours[static_cast<std::size_t>(led)] = colours_.KeyColor(profile, led);
    shown.followsBase[static_cast<std::size_t>(led)] = flags_.Follows(profile, controlId);
  };
  for (const model::KeyPosition& key : model::KeyPositionTable) take(key.ControlId, key.Led);
  take(model::kFnButtonControl, model::kFnLed);
  return shown;
}

model::UserModeColours PerKeyColouring::UserModeOf(int profile, int mode) const {
  const auto kept = keptModes_.find({profile, mode});
  // The file is read only when no copy is kept, because a kept mode's file lacks at least one
  // change.
  return kept != keptModes_.end() ? kept->second : model::ReadUserModeColours(profile, mode);
}

void PerKeyColouring::PutKeptInto(model::ProfileUserModes& modes) const {
  for (const auto& [mode, name] : keptNames_) {
    if (mode.first == modes.profile) modes.names[static_cast<std::size_t>(mode.second)] = name;
  }
  const auto current = keptCurrent_.find(modes.profile);
  const int mode = current != keptCurrent_.end() ? current->second : modes.current.mode;
  // What was read already holds the colours of the file's current mode, so it is replaced only for
  // another mode or one with a kept copy. If the file names mode 2 and the choice of 4 could not
  // be saved, mode 4 is loaded.
  if (mode != modes.current.mode || keptModes_.contains({modes.profile, mode})) {
    modes.current = UserModeOf(modes.profile, mode);
  }
}

// Strokes and base colours are undone as they were made: at once, on the keyboard too.
void PerKeyColouring::RecordColourChange(model::EditKind kind, const model::ColourChange& change) {
  // A replay passes through PickBaseColour, which would otherwise record the undo as a new change.
  if (replaying_) return;
  model::LedgerEntry entry;
  entry.kind = kind;
  entry.profile = change.profile;
  entry.colours = change;
  // Held until the entry is made, as Make is given the working model.
  const auto lock = context_.models.LockModel();
  context_.models.Changes().Make(context_.models.Working(), std::move(entry));
}

// A change of a user mode no longer shown is left as it is: the mode's file and colours are not
// the ones on the keys.
void PerKeyColouring::ReplayColourChange(const model::LedgerNotice& notice) {
  const bool undone = notice.event == model::LedgerEvent::Undone;
  if ((!undone && notice.event != model::LedgerEvent::Redone) || notice.entry == nullptr ||
      !notice.entry->colours) {
    return;
  }
  const model::ColourChange change = *notice.entry->colours;
  if (change.profile != Profile() || change.userMode != userMode_) return;
  // A key that followed a white base and was painted red goes back to white and following on undo,
  // and to red and not following on redo.
  const uint32_t colour = undone ? change.before : change.after;
  replaying_ = true;
  if (change.controlId == 0) {
    PickBaseColour(colour);
    // PickBaseColour does not touch the swatch, so Refresh brings it to the restored colour.
    Refresh();
  } else {
    PaintKey(change.profile, change.controlId, change.led, colour,
             undone ? change.followedBefore : change.followsAfter);
  }
  replaying_ = false;
}

// Without a keyboard there is nothing to tell: its arrival gives it the colours again.
void PerKeyColouring::KeyboardTook(const std::function<int()>& write) {
  if (write() == device::kOk || write() == device::kOk) {
    refusalTold_ = false;
    // The flag is cleared before the upload, which comes back through this method: left set, each
    // successful upload would start another without end. A refused upload sets it again.
    if (std::exchange(coloursOwed_, false)) UploadKeyColors();
    return;
  }
  // Set before the return below, so the colours stay owed even when the user is not told.
  coloursOwed_ = true;
  if (refusalTold_ || context_.link.DeviceCount() == 0) return;
  refusalTold_ = true;
  context_.prompts.Message(&context_.controls.Surface(),
                           QString::fromStdString(model::NoticeText({"KEY_COLOURS_NOT_TAKEN", {}},
                                                                    context_.language.Index())),
                           QString(), platform::PromptButtons::Ok, platform::PromptIcon::Warning);
}

}  // namespace ui
