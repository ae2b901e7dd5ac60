#include "ui/dialogs/page_frame.hpp"

#include "model/key_assignment.hpp"
#include "platform/launcher.hpp"
#include "store/app_settings.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {
namespace {

// Ties a tab button to the kind it assigns, the page it opens and the pictures of that page's
// backdrop.
struct Tab {
  int id;
  uint16_t kind;
  Page page;
  PictureSet pictures;
};

// Kinds, ids and pages each occur once, which lets the searches stop at the first match and leaves
// one tab checked.
constexpr Tab kTabs[] = {
    {composite::kSingleKeyTab, model::kKindKey, Page::SingleKey, PictureSet::Key},
    {composite::kMacroTab, model::kKindMacro, Page::Macro, PictureSet::Macro},
    {composite::kMediaTab, model::kKindMedia, Page::Media, PictureSet::Media},
    {composite::kFunctionTab, model::kKindFunction, Page::Function, PictureSet::Function},
};

// The controls the macro-edit mode disables and draws from the second macro pictures.
constexpr int kMacroEditDisabled[] = {composite::kSingleKeyTab, composite::kMediaTab,
                                      composite::kFunctionTab, composite::kClear,
                                      composite::kDisable};

struct Caption {
  int id;
  app::TextKey key;
};

// The tabs the macro-edit mode disables carry no caption then.
constexpr Caption kOtherTabs[] = {{composite::kSingleKeyTab, "SINGLE_KEY"},
                                  {composite::kMediaTab, "MULTI_MEDIA"},
                                  {composite::kFunctionTab, "FUNCTION_KEY"}};

constexpr Caption kCommands[] = {{composite::kOk, "MACRO_OK"},
                                 {composite::kCancel, "MACRO_CANCLE"},
                                 {composite::kApply, "PROFILE_APPLY"}};

}  // namespace

// Opening a record relies on the fallback: whatever kind it holds, there is a page to show.
Page PageOfKind(uint16_t kind) {
  for (const Tab& tab : kTabs) {
    if (tab.kind == kind) return tab.page;
  }
  return Page::SingleKey;
}

// The empty result lets a caller tell a tab from the other buttons by id alone.
std::optional<uint16_t> TabKind(int id) {
  for (const Tab& tab : kTabs) {
    if (tab.id == id) return tab.kind;
  }
  return std::nullopt;
}

PageFrame::PageFrame(const CompositeContext& context) : context_(context) {
  CreateCompositeControls(context.controls,
                          {CompositeOwner::Dialog, context.services.paths.compositeSkin,
                           context.pictures, context.onCommand});
}

void PageFrame::Relabel(bool macroEditMode) {
  const DialogLanguage& l = context_.language;
  ControlHost& c = context_.controls;
  // The heading names the window too, for the desktop's lists of windows.
  const QString heading = macroEditMode ? l.Text("MACRO_EDIT_TISHI") : l.Text("KEY_SETTING_TISHI");
  SetLabelText(c, composite::kHeading, heading);
  c.Surface().setWindowTitle(heading);
  for (const Caption& tab : kOtherTabs) {
    SetDialogCaption(c, tab.id, macroEditMode ? QString() : l.Text(tab.key),
                     macroEditMode ? kCaptionPoints : kTabCaptionPoints);
  }
  const QString macro = l.Text("MACRO_SETTING");
  SetDialogCaption(c, composite::kMacroTab, macro, kCaptionPoints, macro);
  for (const Caption& command : kCommands) {
    SetDialogCaption(c, command.id, l.Text(command.key), kCaptionPoints);
  }
  SetDialogTooltip(c, composite::kClear, l.Text("COMPOSITE_PROMPT_CLEAR"));
  SetDialogTooltip(c, composite::kDisable, l.Text("COMPOSITE_PROMPT_DISABLE"));
  SetDialogTooltip(c, composite::kOnScreenKeyboard, l.Text("COMPOSITE_PROMPT_OSK"));
}

// Both directions are written out in full, pictures and enabled state, so leaving the mode
// restores what entering it changed. The macro tab is not touched here.
void PageFrame::SetMacroEditMode(bool on) {
  const ButtonPictures look =
      context_.pictures.ButtonLook(on ? PictureSet::Macro2 : PictureSet::Key);
  for (int id : kMacroEditDisabled) {
    if (auto* button = context_.controls.ControlAs<CPngButton>(id)) {
      button->setEnabled(!on);
      button->SetStateImages(look);
    }
  }
  // The title shares the pictures but is never disabled.
  if (auto* title = context_.controls.ControlAs<CPngButton>(composite::kTitle)) {
    title->SetStateImages(look);
  }
}

// Changes only what is seen; choosing the page's content is left to the caller.
void PageFrame::Show(Page page) {
  for (const Tab& tab : kTabs) {
    if (tab.page != page) continue;
    if (auto* backdrop = context_.controls.ControlAs<CPngButton>(composite::kBackdrop)) {
      backdrop->SetStateImages(context_.pictures.ButtonLook(tab.pictures));
    }
  }
  ShowPageControls(context_.controls, page);
  // Visits all the tabs, not just the new one, so that the tab checked before loses its checked
  // look.
  for (const Tab& tab : kTabs) {
    if (auto* button = context_.controls.ControlAs<CPngButton>(tab.id)) {
      button->SetChecked(tab.page == page, true);
    }
  }
}

void PageFrame::EnableApply(bool on) {
  if (QWidget* apply = context_.controls.Control(composite::kApply)) apply->setEnabled(on);
}

void PageFrame::StartOnScreenKeyboard() {
  // Without an on-screen keyboard the user types on the real one; there is nothing to report.
  platform::CurrentLauncher().Start(store::ReadOnScreenKeyboard(), {});
}

}  // namespace ui
