/*
 * Turns the active profile's key records into the checked look and tooltip of the buttons. Ledger
 * notices, window notices and the bank message start the work, which ends in one of the two
 * compose methods, reached by a refresh of many buttons or, for a small ledger entry, by a search
 * for the one button showing a row. The active table and the macros are read under the model lock.
 * A G button's row depends on the view's bank, so the same button stands for another record after
 * a switch.
 */
#include "ui/main/key_captions.hpp"

#include <vector>

#include "app/main_messages.hpp"
#include "model/key_caption.hpp"
#include "model/key_positions.hpp"
#include "model/utf16_text.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {
namespace {

QString ToQString(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The references are set before the two subscriptions, whose handlers use them.
KeyCaptions::KeyCaptions(const MainContext& context, KeyboardView& view)
    : context_(context),
      view_(view),
      ledgerNotices_(context.models.Changes().Listen(
          [this](const model::LedgerNotice& notice) { ShowLedgerChange(notice); })),
      windowNotices_(context.notices.Listen(
          [this](const WindowNotice& notice) { ShowWindowChange(notice); })) {
  // The G keys' captions and labels follow the bank the keyboard switched to.
  context.controls.Messages().HandleTagged(app::kMessageBankChanged, app::kTagLed,
                                           [this](platform::LParam) {
                                             RefreshGKeyLooks();
                                             view_.ShowBankLabels();
                                           });
}

void KeyCaptions::ComposeKeyCaption(CPngButton& button, model::KeyCode code,
                                    const model::KeyAssignment& record) {
  button.SetChecked(record.kind != model::kKindDefault, true);
  // Covers the macros read for the caption text. The refresh methods already hold this lock when
  // they come here, so it has to allow a second taking by the same thread.
  const auto lock = context_.models.LockModel();
  button.SetTooltipText(ToQString(model::KeyCaptionText(
      code, record, context_.models.Working().macros, context_.language.Index())));
}

void KeyCaptions::ComposeGKeyCaption(CPngButton& button, int gIndex,
                                     const model::KeyAssignment& record) {
  button.SetChecked(record.kind != model::kKindDefault, true);
  const auto lock = context_.models.LockModel();
  button.SetTooltipText(ToQString(model::GKeyCaptionText(
      gIndex, record, context_.models.Working().macros, context_.language.Index())));
}

void KeyCaptions::RefreshKeyButtons() {
  RefreshKeyCaptions();
  // The flip belongs to this path alone; ledger and bank changes renew captions without it.
  view_.ApplyFlip();
}

void KeyCaptions::RefreshKeyCaptions() {
  // Held over both refreshes, since the table pointer leads into the working image that the lock
  // guards.
  const auto lock = context_.models.LockModel();
  if (const model::KeyMatrix* table = ActiveTable()) {
    RefreshGKeys(*table);
    RefreshKeys(*table);
  }
}

void KeyCaptions::RefreshGKeyLooks() {
  const auto lock = context_.models.LockModel();
  if (const model::KeyMatrix* table = ActiveTable()) RefreshGKeys(*table);
}

// Told under the model lock, which is taken again here on the same thread. An entry of a few keys
// without macros refreshes only those keys' buttons; one that changes the macros may have freed
// keys anywhere. What Apply took changes no key.
void KeyCaptions::ShowLedgerChange(const model::LedgerNotice& notice) {
  if (notice.event == model::LedgerEvent::Applied) return;
  constexpr std::size_t kFewRecords = 16;
  const model::LedgerEntry* entry = notice.entry;
  // With no entry to go by, or a large one, everything is refreshed: 16 records still go button by
  // button, 17 do not.
  if (entry == nullptr || entry->macros || entry->records.size() > kFewRecords) {
    RefreshKeyCaptions();
    return;
  }
  const auto lock = context_.models.LockModel();
  const model::KeyMatrix* table = ActiveTable();
  if (table == nullptr) return;
  const int profile = context_.link.Commands().GetActiveProfile();
  for (const model::RecordChange& change : entry->records) {
    // Changes to other profiles are skipped because no button shows them. The record comes from
    // the working table, not from the notice, so the button shows the present state.
    if (change.table == profile) ShowRecord(change.record, (*table)[change.record]);
  }
}

void KeyCaptions::ShowWindowChange(const WindowNotice& notice) {
  if (notice.event == WindowEvent::ProfileShown ||
      notice.event == WindowEvent::LightingViewClosed) {
    RefreshKeyButtons();
  }
}

void KeyCaptions::ShowRecord(int row, const model::KeyAssignment& record) {
  for (std::size_t g = 0; g < model::GKeyButtonControls.size(); ++g) {
    // Rows are compared in the bank shown, so a G record of the other bank matches no G button
    // here.
    if (GKeyRow(static_cast<int>(g)) != row) continue;
    if (auto* button = context_.controls.ControlAs<CPngButton>(model::GKeyButtonControls[g])) {
      ComposeGKeyCaption(*button, static_cast<int>(g), record);
    }
    // The row has been found, so the search ends even when its control does not exist.
    return;
  }
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    if (model::KeyCodeToRow(key.Code) != row) continue;
    if (auto* button = context_.controls.ControlAs<CPngButton>(key.ControlId)) {
      ComposeKeyCaption(*button, key.Code, record);
    }
    return;
  }
}

// Collects the rows behind the buttons and hands them over in one call, so the reset is a single
// ledger entry. GKeyRow follows the bank shown, which leaves the G records of the other bank as
// they are.
bool KeyCaptions::ResetProfileKeys() {
  const int profile = context_.link.Commands().GetActiveProfile();
  if (profile < 0 || profile >= device::kProfileCount) return false;
  std::vector<int> records;
  for (std::size_t g = 0; g < model::GKeyButtonControls.size(); ++g) {
    records.push_back(GKeyRow(static_cast<int>(g)));
  }
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    records.push_back(model::KeyCodeToRow(key.Code));
  }
  return model::ResetRecords(context_.models, profile, records);
}

model::KeyMatrix* KeyCaptions::ActiveTable() {
  const int profile = context_.link.Commands().GetActiveProfile();
  auto& tables = context_.models.Working().image.tables;
  // An active profile outside the tables, such as -1, gives null, and the callers then leave the
  // buttons unchanged.
  if (profile < 0 || profile >= static_cast<int>(tables.size())) return nullptr;
  return &tables[profile];
}

void KeyCaptions::RefreshGKeys(const model::KeyMatrix& table) {
  for (std::size_t g = 0; g < model::GKeyButtonControls.size(); ++g) {
    const int gIndex = static_cast<int>(g);
    if (auto* button = context_.controls.ControlAs<CPngButton>(model::GKeyButtonControls[g])) {
      ComposeGKeyCaption(*button, gIndex, table[GKeyRow(gIndex)]);
    }
  }
}

void KeyCaptions::RefreshKeys(const model::KeyMatrix& table) {
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    if (auto* button = context_.controls.ControlAs<CPngButton>(key.ControlId)) {
      ComposeKeyCaption(*button, key.Code, table[model::KeyCodeToRow(key.Code)]);
    }
  }
}

// G records lie bank after bank from kFirstGKeyRecord: gIndex 2 is row kFirstGKeyRecord + 2 in
// bank 0, and kGKeysPerBank rows further on in bank 1.
int KeyCaptions::GKeyRow(int gIndex) const {
  return model::kFirstGKeyRecord + gIndex + kGKeysPerBank * view_.Bank();
}

}  // namespace ui
