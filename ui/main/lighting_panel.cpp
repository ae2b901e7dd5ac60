/*
 * Keeps the lighting panel in step with context_.lighting, the settings shared with the rest of
 * the window. Reads from the keyboard update those settings, and RefreshLightingPanel then redraws
 * the list, the report rate, the effect controls and the per-key part from them. User choices go
 * the other way: a click or a list choice writes to the keyboard and adjusts what is visible. The
 * lighting view's flag, perKeyModeSwitch, decides whether the controls that depend on the mode may
 * show at all.
 */
#include "ui/main/lighting_panel.hpp"

#include <QComboBox>
#include <QKeyEvent>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/main_messages.hpp"
#include "device/consumer_codes.hpp"
#include "device/result_codes.hpp"
#include "model/light_settings.hpp"
#include "model/lighting_changes.hpp"
#include "store/key_colour_switch.hpp"
#include "store/user_folder.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/key_frames.hpp"
#include "ui/main/lighting_layout.hpp"
#include "ui/main/lighting_pictures.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

using model::kPerKeyColourMode;

struct Label {
  int id;
  const char* key;
};

// Pairs a label control with its text key for Relabel. Several controls share a key, since the
// side, main and paint colour groups have labels of their own with the same text.
constexpr Label kLabels[] = {
    {control::kLightingLabel, "Deng"},     {control::kBrightnessLabel, "Light"},
    {control::kSpeedLabel, "Speed"},       {control::kDirectionLabel, "FX"},
    {control::kSideColourLabel, "Color"},  {control::kColourLabel, "Color"},
    {control::kPaintColourLabel, "Color"}, {control::kSideMulticolourLabel, "DC"},
    {control::kMulticolourLabel, "DC"},    {control::kBaseColourLabel, "JColor"},
    {control::kToolLabel, "Tool"},
};

// RestoreDefaultLighting selects this mode before it restores the settings.
constexpr int kDefaultMode = 1;

// The lighting caption and the lighting-view switch show in both views.
bool ShownInBothViews(int id) {
  return id == control::kLightingLabel || id == control::kLightingSwitch;
}

// Visits the ids that the view and the mode may hide. The caption and the switch are left out, so
// that the user can still get back into the lighting view.
template <class Visit>
void ForEachModeControl(Visit visit) {
  for (const MainControl& c : MainControls()) {
    if (c.owner == ControlOwner::LightingPanel && !ShownInBothViews(c.id)) visit(c.id);
  }
}

// The language index is read at each call, so Relabel gets the new language simply by asking
// again.
QString ModeText(int mode) {
  return QString::fromStdString(app::LangMode(mode, app::CurrentLanguageIndex()));
}

// The window drops the arrow keys while the mode list has the focus: they would change the mode.
// Alt with an arrow opens the list, as Space does.
class ArrowKeyFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Both event types let through here are QKeyEvents, which the cast below depends on.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
      return QObject::eventFilter(watched, event);
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->modifiers() & Qt::AltModifier) return false;
    const int key = press->key();
    // True swallows the event before the list sees it; false lets other keys work as usual.
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  }
};

}  // namespace

// Members are initialised in the order the class declares them, so context_ must stay first:
// WithControls creates the controls that effects_ and perKey_ then look up. The callback given to
// perKey_ reads context_, which is set by then.
LightingPanel::LightingPanel(const MainContext& context)
    : context_(WithControls(context)),
      effects_(context),
      perKey_(context, [this] { return ShowsKeyColours(); }),
      files_(context),
      windowNotices_(context.notices.Listen([this](const WindowNotice& notice) {
        if (notice.event != WindowEvent::LightingChangedElsewhere) return;
        // The read comes first, because the next line loads the user modes of whichever lighting
        // profile it leaves in the settings.
        ReadAndShow();
        ShowUserModesOf(context_.lighting.lightingProfile);  // zelvorctl import may write them
      })) {
  ForEachModeControl([&](int id) {
    if (QWidget* control = context.controls.Control(id)) control->hide();
  });
  ShowPanelPicture(context, control::kLightingSwitch, kLightingViewOff, false);
  if (auto* list = context.controls.ControlAs<QComboBox>(control::kModeList)) {
    // The list is the filter's parent and deletes it.
    list->installEventFilter(new ArrowKeyFilter(list));
    // QComboBox sends activated for a user's choice, not for setCurrentIndex. Code that selects an
    // entry itself must call SelectLightMode too, as RestoreDefaultLighting does.
    QObject::connect(list, &QComboBox::activated, list, [this] { SelectLightMode(); });
  }
  // Registered during construction, because handlers have to be in place before the link opens.
  context.events.OnConsumer(device::kConsumerLightingChanged,
                            [this] { LightingChangedOnKeyboard(); });
}

const MainContext& LightingPanel::WithControls(const MainContext& context) {
  CreateMainControls(context.controls, context.skin,
                     {.owner = ControlOwner::LightingPanel,
                      .onClick = [this](int id) { OnClick(id); },
                      .flipped = false});
  return context;
}

void LightingPanel::Relabel() {
  for (const Label& l : kLabels) {
    if (auto* label = context_.controls.ControlAs<ColorStatic>(l.id))
      label->setText(LightText(l.key));
  }
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kModeList)) {
    const model::ModeList modes(context_.lighting.offeredModes);
    // Entries are renamed in place, so the selection survives a change of language. Entry i is the
    // mode FillModeList put there.
    for (int i = 0; i < list->count(); ++i) list->setItemText(i, ModeText(modes.ModeNumberAt(i)));
  }
}

void LightingPanel::ShowAttached(const model::KeyboardArrival& arrival, KeyboardColours when) {
  // -1 leaves the panel without offered modes, which is all the panel can show of a keyboard
  // whose information cannot be read.
  model::TakeLightingRead(context_.lighting, arrival.lighting, /*attachLoad=*/true);
  // The offered modes and the lighting profile used here come from the read just taken in, so this
  // block has to stay after it.
  if (OffersPerKeyMode()) {
    const int profile = context_.lighting.lightingProfile;
    // The arrival read them unless the keyboard's active profile was unknown.
    if (arrival.userModes && arrival.userModes->profile == profile) {
      perKey_.ShowUserModes(*arrival.userModes, when);
    } else {
      perKey_.ShowUserModesOf(profile);
    }
  }
  // Comes after the user modes are loaded, so that the keys are drawn with the colours of the
  // keyboard that arrived.
  RefreshLightingPanel();
  if (OffersPerKeyMode()) perKey_.RecomputeBaseColourFlags();
}

void LightingPanel::ReadAndShow() {
  // The result code is dropped: the panel shows whatever the settings hold afterwards.
  ReadLightingSettings();
  RefreshLightingPanel();
}

void LightingPanel::SelectLightMode() {
  // A mode number, not a list index: the list holds just the modes this keyboard offers.
  const int mode = SelectedMode();
  ClearKeyColors(context_.controls);
  effects_.ShowDirection(mode);
  // Not checked, as every lighting write: the panel shows the mode chosen. A number the program
  // does not know is never written.
  model::ChangeLightMode(context_.lighting, context_.link.Commands(), mode);
  // Runs in either view. The test is needed because calling an empty std::function throws.
  if (modeSelected_) modeSelected_();
  // RestoreDefaultLighting can get here with the lighting view off; the mode is changed, but its
  // controls are not brought up.
  if (!LightingViewOn()) return;
  if (mode == kPerKeyColourMode) {
    ShowProfileKeyColors(context_.controls, KeyColours(), context_.lighting.lightingProfile);
  }
  ShowControlsFor(mode);
}

void LightingPanel::ToggleLightingView() {
  if (LightingViewOn()) {
    LeaveLightingView();
  } else {
    EnterLightingView();
  }
}

void LightingPanel::LeaveLightingView() {
  // A switch that cannot be stored only makes the next start open in the lighting view.
  SaveSwitch(false);
  // Cleared before the notice goes out, so a listener that asks LightingViewOn already gets false.
  context_.lighting.perKeyModeSwitch = false;
  ShowPanelPicture(context_, control::kLightingSwitch, kLightingViewOff, false);
  ClearKeyColors(context_.controls);
  context_.notices.Tell({WindowEvent::LightingViewClosed});
  HideModeControls();
}

int LightingPanel::ReadLightingSettings() {
  return model::ReadLightingSettings(context_.lighting, context_.link.Commands(),
                                     /*attachLoad=*/false);
}

void LightingPanel::RefreshLightingPanel() {
  // Has to precede SelectModeEntry: refilling the list loses its selection.
  FillModeList();
  ShowReportRate();
  effects_.Refresh();
  perKey_.Refresh();
  const int mode = context_.lighting.mode;
  SelectModeEntry(mode);
  if (!LightingViewOn()) {
    // The hiding comes after the parts are refreshed, so their values are current when the view is
    // next opened.
    HideModeControls();
    ShowPanelPicture(context_, control::kLightingSwitch, kLightingViewOff, false);
    return;
  }
  ShowPanelPicture(context_, control::kLightingSwitch, kLightingViewOn, true);
  ShowControlsFor(mode);
  if (mode == kPerKeyColourMode) {
    ShowProfileKeyColors(context_.controls, KeyColours(), context_.lighting.lightingProfile);
  }
}

void LightingPanel::ShowUserModesOf(int profile) {
  // A keyboard without the per-key colour mode has no use for user modes, so the call does
  // nothing.
  if (OffersPerKeyMode()) perKey_.ShowUserModesOf(profile);
}

void LightingPanel::RestoreDefaultLighting() {
  // Selecting the entry sends no signal, so the mode change is made by the explicit call that
  // follows.
  SelectModeEntry(kDefaultMode);
  SelectLightMode();
  // Not checked, as every lighting write: the panel shows the defaults anyway.
  model::RestoreDefaultLighting(context_.lighting, context_.link.Commands());
  // The controls are filled again from the settings, since the restore comes after SelectLightMode
  // has drawn them.
  effects_.Refresh();
  ShowReportRate();
  const int profile = context_.lighting.lightingProfile;
  if (OffersPerKeyMode()) perKey_.ResetUserModes(profile);
}

void LightingPanel::ChangeReportRate(int index) {
  // The button shows what was asked; a keyboard that did not take it says so.
  if (model::ChangeReportRate(context_.lighting, context_.link.Commands(), index) != device::kOk) {
    context_.prompts.Message(&context_.controls.Surface(),
                             context_.language.Text("KEYBOARD_NOT_ANSWERING"), QString(),
                             platform::PromptButtons::Ok, platform::PromptIcon::Warning);
  }
  ShowReportRate();
}

void LightingPanel::PaintKeyColor(int controlId) {
  // A key click paints only while the list has the per-key colour mode selected; in other modes it
  // is ignored.
  if (SelectedMode() == kPerKeyColourMode) perKey_.PaintKeyColor(controlId);
}

void LightingPanel::OnClick(int controlId) {
  if (controlId == control::kLightingSwitch) {
    ToggleLightingView();
  } else if (controlId == control::kTool0) {
    perKey_.SelectTool(store::kToolPaint);
  } else if (controlId == control::kTool1) {
    perKey_.SelectTool(store::kToolBase);
  } else {
    // Whatever is left goes to the effect controls, which return false for an id that is not
    // theirs; the answer is not needed here.
    effects_.OnClick(controlId);
  }
}

void LightingPanel::EnterLightingView() {
  // Told while the flag is still off, unlike the closing notice: listeners can finish with the old
  // view before the keys change their look.
  context_.notices.Tell({WindowEvent::LightingViewOpening});
  // A switch that cannot be stored only makes the next start open in the assignment view.
  SaveSwitch(true);
  context_.lighting.perKeyModeSwitch = true;
  ShowPanelPicture(context_, control::kLightingSwitch, kLightingViewOn, true);
  // Clears the keys in every mode; the per-key colour mode then draws its stored colours on the
  // cleared keys.
  ClearKeyColors(context_.controls);
  const int mode = context_.lighting.mode;
  if (mode == kPerKeyColourMode) {
    ShowProfileKeyColors(context_.controls, KeyColours(), context_.lighting.lightingProfile);
  }
  effects_.ShowDirection(mode);
  ShowControlsFor(mode);
}

// Runs on the library's callback thread: the read itself waits for the window's thread.
void LightingPanel::LightingChangedOnKeyboard() {
  platform::WindowMessages& messages = context_.controls.Messages();
  messages.SetTimer(app::kTimerLightingReread, 0, [this, &messages] {
    // The timer repeats until it is killed, so killing it first makes this a single read.
    messages.KillTimer(app::kTimerLightingReread);
    ReadAndShow();
  });
}

void LightingPanel::FillModeList() {
  auto* list = context_.controls.ControlAs<QComboBox>(control::kModeList);
  if (list == nullptr) return;
  // Clearing and filling a QComboBox moves its current entry, and the first entry added becomes
  // current. The blocker keeps those changes silent until the function returns.
  const QSignalBlocker quiet(list);
  list->clear();
  const model::ModeList modes(context_.lighting.offeredModes);
  for (int i = 0; i < modes.Size(); ++i) list->addItem(ModeText(modes.ModeNumberAt(i)));
}

// A mode the keyboard does not offer leaves the list without a selection.
void LightingPanel::SelectModeEntry(int mode) {
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kModeList)) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(
        model::ModeList(context_.lighting.offeredModes).ModeIndexOf(mode).value_or(-1));
  }
}

int LightingPanel::SelectedMode() const {
  const auto* list = context_.controls.ControlAs<QComboBox>(control::kModeList);
  // Without a list the mode number is 0.
  if (list == nullptr) return 0;
  return model::ModeList(context_.lighting.offeredModes).ModeNumberAt(list->currentIndex());
}

bool LightingPanel::OffersPerKeyMode() const {
  return model::OffersPerKeyColourMode(context_.lighting.offeredModes);
}

bool LightingPanel::ShowsKeyColours() const {
  // Both parts are needed: the mode can be the per-key one while the keys show their assignments.
  // The per-key part asks this through its callback, so it gets the state of the moment.
  return LightingViewOn() && context_.lighting.mode == kPerKeyColourMode;
}

void LightingPanel::ShowControlsFor(int mode) {
  // Sets visibility both ways, so controls of the previous mode disappear without a call to
  // HideModeControls first.
  ForEachModeControl([&](int id) {
    if (QWidget* control = context_.controls.Control(id))
      control->setVisible(ShownInMode(id, mode));
  });
}

void LightingPanel::HideModeControls() {
  // The mode list goes too, since ShownInBothViews spares just the caption and the switch.
  ForEachModeControl([&](int id) {
    if (QWidget* control = context_.controls.Control(id)) control->hide();
  });
}

void LightingPanel::SaveSwitch(bool on) {
  // The switch is written while the arguments are evaluated; the path serves to name the file in a
  // warning.
  files_.Written(store::WriteKeyColourSwitch(on), store::CurrentUserPaths().switchesFile);
}

// The report rate belongs to the lighting profile's settings: its button shows it.
void LightingPanel::ShowReportRate() {
  for (std::size_t r = 0; r < control::kReportButtons.size(); ++r) {
    if (auto* button = context_.controls.ControlAs<CPngButton>(control::kReportButtons[r])) {
      // The rate is a position in kReportButtons: 2 checks kReport3 and unchecks the others. A
      // value outside 0 to 3 leaves none checked.
      button->SetChecked(static_cast<int>(r) == context_.lighting.reportRate, true);
    }
  }
}

}  // namespace ui
