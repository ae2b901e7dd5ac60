/*
 * Lets the user edit the focus rules entirely inside the controls: an opening fills them from the
 * context, the handlers change rows, and accept() reads them back through Shown() and hands them
 * over. Each list row is one rule, with the application as text in column 0 and the profile in
 * column 1, as a translated name and as a number under kRuleProfileRole. The controls survive
 * between openings, so each opening sets the language, relabels and refills them, in that order.
 */
#include "ui/dialogs/focus_rules_dlg.hpp"

#include <QHeaderView>
#include <QLineEdit>
#include <array>
#include <optional>

#include "app/skin_layout.hpp"
#include "platform/qt/prompt_service.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/dialogs/dialog_state_pictures.hpp"

namespace ui {
namespace {

namespace c = focus_rules;

constexpr DialogPictureFiles kPictureFiles = {"Rules_normal.jpg", "Rules_over.jpg",
                                              "Rules_down.jpg"};
// Profiles are counted from 0 in the rules, so the valid numbers are 0 to 2.
constexpr int kProfileCount = 3;
// The number is kept as data beside the shown name, so reading a rule back does not depend on the
// language.
constexpr int kRuleProfileRole = Qt::UserRole;
constexpr int kTitlePoints = 12;

struct Button {
  int id;
  const char* skinKey;
  std::optional<app::TextKey> captionKey;  // none: the picture says what the button does
};

const Button kButtons[] = {
    {c::kAdd, "FUNC_ADD", std::nullopt},
    {c::kRemove, "FUNC_DELETE", std::nullopt},
    {c::kOk, "CONTROL_OK", app::TextKey("PROFILE_OK")},
    {c::kCancel, "CONTROL_CANCEL", app::TextKey("PROFILE_CANCLE")},
};

}  // namespace

// The context is held by reference and must outlive the dialog.
CFocusRulesDlg::CFocusRulesDlg(const FocusRulesContext& context, QWidget* parent)
    : CBaseDialog(parent, context.paths.skinsDir / "Rules.ini", context.paths.skinsDir,
                  MissingPicture::Refuse),
      context_(context) {}

CFocusRulesDlg::~CFocusRulesDlg() = default;

int CFocusRulesDlg::Open() {
  if (IsOpen()) return Rejected;
  return exec();
}

// The open state is tested when the callback runs, so a window that has closed by then is not
// rejected a second time.
void CFocusRulesDlg::CloseIfOpen() {
  platform::CloseAfterQuestions(*this, platform::WhoseQuestions::OfTheWindow, [this] {
    if (IsOpen()) reject();
  });
}

// The base's pictures come first, and the first missing path of either set is passed on. pictures_
// is what CreateControls() draws the buttons from.
std::optional<std::filesystem::path> CFocusRulesDlg::LoadPictures() {
  if (auto missing = CBaseDialog::LoadPictures()) return missing;
  return LoadDialogStatePictures(context_.paths.skinsDir, kPictureFiles, pictures_);
}

// The controls are made at the first opening and kept; they show the rules afresh at each.
void CFocusRulesDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  open_ = true;
  // list_ is null only until CreateControls() has run, so it marks the first opening.
  if (!list_) CreateControls();
  language_.SetIndex(context_.languageIndex());
  // Relabel() must run before Fill(): it makes the entries of the no-match box, and Fill() can
  // only select an entry that exists.
  Relabel();
  Fill(context_.rules());
  FillApplications();
  application_->setFocus();
}

void CFocusRulesDlg::CreateControls() {
  setPalette(DialogPalette());
  for (const Button& b : kButtons) {
    auto& button = AddControl<CPngButton>(b.id);
    PlaceSkinned(button, SkinFile(), app::kSkinButtons, b.skinKey,
                 pictures_.With(pictures_.normal));
    QObject::connect(&button, &QAbstractButton::clicked, this,
                     [this, id = b.id] { OnCommand(id); });
  }
  const struct {
    int id;
    const char* skinKey;
    double points;
  } labels[] = {{c::kTitle, "RULE_TITLE", kTitlePoints},
                {c::kNoMatchLabel, "RULE_NO_MATCH_STATIC", kLabelPoints},
                {c::kPauseLabel, "RULE_PAUSE_STATIC", kLabelPoints}};
  for (const auto& l : labels) {
    auto& label = AddControl<ColorStatic>(l.id);
    label.SetTextColor(QColor(0xe8, 0xe8, 0xe8));
    label.setFont(DialogFont(l.points));
    PlaceControl(label, SkinFile(), app::kSkinButtons, l.skinKey);
  }
  list_ = &AddControl<QTreeWidget>(c::kList);
  list_->setColumnCount(2);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  PlaceControl(*list_, SkinFile(), app::kSkinButtons, "RULE_LIST");
  QObject::connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { RuleSelected(); });

  application_ = &AddControl<QComboBox>(c::kApplication);
  application_->setEditable(true);
  // Without this, Enter in the field would add the typed text to the list of open applications.
  application_->setInsertPolicy(QComboBox::NoInsert);
  PlaceControl(*application_, SkinFile(), app::kSkinButtons, "RULE_APPLICATION");
  profile_ = &AddControl<QComboBox>(c::kProfile);
  PlaceControl(*profile_, SkinFile(), app::kSkinButtons, "RULE_PROFILE");
  // activated comes only from the user's own picks, so RuleSelected() can set this box without
  // ProfileChosen() writing back to a row.
  QObject::connect(profile_, &QComboBox::activated, this, [this] { ProfileChosen(); });
  noMatch_ = &AddControl<QComboBox>(c::kNoMatch);
  PlaceControl(*noMatch_, SkinFile(), app::kSkinButtons, "RULE_NO_MATCH");
  pause_ = &AddControl<QCheckBox>(c::kPause);
  PlaceControl(*pause_, SkinFile(), app::kSkinButtons, "RULE_PAUSE");
  for (QWidget* field : {static_cast<QWidget*>(list_), static_cast<QWidget*>(application_),
                         static_cast<QWidget*>(profile_), static_cast<QWidget*>(noMatch_)}) {
    field->setFont(DialogFont(kLabelPoints));
  }
}

void CFocusRulesDlg::Relabel() {
  for (const Button& b : kButtons) {
    if (b.captionKey) SetDialogCaption(*this, b.id, language_.Text(*b.captionKey), kCaptionPoints);
  }
  SetDialogTooltip(*this, c::kAdd, language_.Text("RULE_ADD"));
  SetDialogTooltip(*this, c::kRemove, language_.Text("RULE_REMOVE"));
  SetLabelText(*this, c::kTitle, language_.Text("RULE_TITLE"));
  SetLabelText(*this, c::kNoMatchLabel, language_.Text("RULE_NO_MATCH"));
  SetLabelText(*this, c::kPauseLabel, language_.Text("RULE_PAUSE"));
  setWindowTitle(language_.Text("RULE_TITLE"));
  list_->setHeaderLabels({language_.Text("RULE_APPLICATION"), language_.Text("RULE_PROFILE")});
  application_->lineEdit()->setPlaceholderText(language_.Text("RULE_APPLICATION_HINT"));
  // Clearing the box loses its choice, so the index is carried across the new names. At the first
  // opening the box is empty and its index is -1, which becomes 0, the first profile.
  const int chosen = std::max(profile_->currentIndex(), 0);
  profile_->clear();
  for (int p = 0; p < kProfileCount; ++p) profile_->addItem(ProfileName(p));
  profile_->setCurrentIndex(chosen);
  // Entry 0 keeps the active profile and entry p + 1 stands for profile p. The choice is not
  // carried over here because Fill() sets it.
  noMatch_->clear();
  noMatch_->addItem(language_.Text("RULE_KEEP"));
  for (int p = 0; p < kProfileCount; ++p) noMatch_->addItem(ProfileName(p));
}

// The text keys count from 1: profile 0 is named by PROFILE_1 and profile 2 by PROFILE_3.
QString CFocusRulesDlg::ProfileName(int profile) const {
  return language_.Text(app::TextKey::Formed("PROFILE_" + std::to_string(profile + 1)));
}

void CFocusRulesDlg::Fill(const store::FocusRules& rules) {
  list_->clear();
  for (const store::FocusRule& rule : rules.rules) AppendRow(rule);
  // A no-match profile of 2 selects entry 3, and Shown() takes the 1 off again; no profile selects
  // entry 0.
  noMatch_->setCurrentIndex(rules.noMatch ? *rules.noMatch + 1 : 0);
  pause_->setChecked(rules.paused);
  application_->setCurrentText(QString());
}

// The open windows' applications, each once, in the order the desktop lists them.
void CFocusRulesDlg::FillApplications() {
  application_->clear();
  for (const std::string& name : context_.openApplications()) {
    const QString text = QString::fromStdString(name);
    // MatchFixedString ignores case, so "Editor" and "editor" give one entry, in the spelling that
    // came first.
    if (!text.isEmpty() && application_->findText(text, Qt::MatchFixedString) < 0) {
      application_->addItem(text);
    }
  }
  // The first item added to an empty box becomes its current one; the field is emptied so that no
  // application seems to have been typed.
  application_->setCurrentText(QString());
}

void CFocusRulesDlg::AppendRow(const store::FocusRule& rule) {
  // Building the item with the list as its parent appends it at the end and gives the list
  // ownership.
  auto* row = new QTreeWidgetItem(list_);
  row->setText(0, QString::fromStdString(rule.application));
  row->setText(1, ProfileName(rule.profile));
  row->setData(1, kRuleProfileRole, rule.profile);
}

// The rules come out in row order. A no-match profile is left unset when entry 0 is chosen, or
// when the box has no entry at all.
store::FocusRules CFocusRulesDlg::Shown() const {
  store::FocusRules rules;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = list_->topLevelItem(i);
    rules.rules.push_back({row->text(0).toStdString(), row->data(1, kRuleProfileRole).toInt()});
  }
  if (noMatch_->currentIndex() > 0) rules.noMatch = noMatch_->currentIndex() - 1;
  rules.paused = pause_->isChecked();
  return rules;
}

void CFocusRulesDlg::OnCommand(int id) {
  switch (id) {
    case c::kAdd:
      return AddRule();
    case c::kRemove:
      return RemoveRule();
    case c::kOk:
      return accept();
    case c::kCancel:
      return reject();
    default:
      return;
  }
}

// An application already named gets the chosen profile instead of a second rule, which could
// never hold.
void CFocusRulesDlg::AddRule() {
  // Spaces around the name are dropped, and a blank name adds nothing.
  const QString name = application_->currentText().trimmed();
  if (name.isEmpty()) return;
  const int profile = std::max(profile_->currentIndex(), 0);
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list_->topLevelItem(i);
    if (row->text(0).compare(name, Qt::CaseInsensitive) == 0) {
      // The existing row keeps its own spelling of the name. Its data is set before it is made
      // current, because selecting it can run RuleSelected(), which copies that data into the
      // profile box.
      row->setText(1, ProfileName(profile));
      row->setData(1, kRuleProfileRole, profile);
      list_->setCurrentItem(row);
      return;
    }
  }
  AppendRow({name.toStdString(), profile});
  list_->setCurrentItem(list_->topLevelItem(list_->topLevelItemCount() - 1));
  application_->setCurrentText(QString());
}

void CFocusRulesDlg::RemoveRule() {
  // Deleting an item also takes it out of the list, and with no current row the pointer is null
  // and nothing happens.
  delete list_->currentItem();
}

void CFocusRulesDlg::RuleSelected() {
  const QTreeWidgetItem* row = list_->currentItem();
  if (row) profile_->setCurrentIndex(row->data(1, kRuleProfileRole).toInt());
}

void CFocusRulesDlg::ProfileChosen() {
  QTreeWidgetItem* row = list_->currentItem();
  // A row can be current without being selected; the choice then only serves the next Add.
  if (!row || !row->isSelected()) return;
  const int profile = profile_->currentIndex();
  row->setText(1, ProfileName(profile));
  row->setData(1, kRuleProfileRole, profile);
}

// Rules that cannot be stored are still followed for this run.
void CFocusRulesDlg::accept() {
  static_cast<void>(context_.setRules(Shown()));
  // Cleared before the base closes the window, so IsOpen() is already false during the closing.
  open_ = false;
  CBaseDialog::accept();
}

void CFocusRulesDlg::reject() {
  open_ = false;
  CBaseDialog::reject();
}

}  // namespace ui
