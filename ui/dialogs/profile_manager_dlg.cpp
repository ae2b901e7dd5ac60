#include "ui/dialogs/profile_manager_dlg.hpp"

#include <QKeyEvent>
#include <array>
#include <optional>

#include "app/skin_layout.hpp"
#include "model/model.hpp"
#include "model/notice.hpp"
#include "model/profile_file.hpp"
#include "platform/launcher.hpp"
#include "store/app_settings.hpp"
#include "store/user_folder.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/dialogs/dialog_state_pictures.hpp"

namespace ui {
namespace {

namespace c = profile_manager;

constexpr const char* kProfileFilter = "(*.zvp) (*.zvp);;(*.*) (*)";
constexpr std::string_view kTextNewNotWritten = "PROFILE_NEW_NOT_WRITTEN";

// The four state pictures every button of the dialog draws from; the pressed one is also the
// disabled look.
constexpr DialogPictureFiles kPictureFiles = {"Profile_normal.jpg", "Profile_over.jpg",
                                              "Profile_down.jpg"};

struct Button {
  int id;
  const char* skinKey;
  std::optional<app::TextKey> captionKey;  // none: the picture says what the button does, and
  std::optional<app::TextKey> tooltipKey;  // the tooltip
};

const Button kButtons[] = {
    {c::kNew, "FUNC_ADD", std::nullopt, app::TextKey("FILE_TITLE_NEW_PROFILE")},
    {c::kLoad, "FUNC_LOAD", std::nullopt, app::TextKey("FILE_TITLE_ADD_PROFILE")},
    {c::kDelete, "FUNC_DELETE", std::nullopt, app::TextKey("PROFILE_REMOVE")},
    {c::kApply, "CONTROL2_APPLY", app::TextKey("PROFILE_APPLY"), std::nullopt},
    {c::kOk, "CONTROL_OK", app::TextKey("PROFILE_OK"), std::nullopt},
    {c::kCancel, "CONTROL_CANCEL", app::TextKey("PROFILE_CANCLE"), std::nullopt},
};

// A new profile file: the keyboard's factory assignments, no macros, no texts.
bool WriteNewProfileFile(const std::filesystem::path& path) {
  model::Model fresh = model::NewModel();
  const std::optional<std::vector<uint8_t>> bytes = model::EncodeProfileFile(fresh);
  return bytes && model::WriteProfileFile(path, *bytes);
}

}  // namespace

CZelvor_DlgProfile::CZelvor_DlgProfile(const ProfileManagerContext& context, QWidget* parent)
    : CBaseDialog(parent, context.paths.profileSkin, context.paths.skinsDir,
                  MissingPicture::Refuse),
      context_(context) {}

CZelvor_DlgProfile::~CZelvor_DlgProfile() = default;

int CZelvor_DlgProfile::Open() {
  if (IsOpen()) return Rejected;
  return exec();
}

// While the dialog asks a question, that question is closed and Cancel runs once it has returned.
void CZelvor_DlgProfile::CloseIfOpen() {
  platform::CloseAfterQuestions(*this, platform::WhoseQuestions::OfTheWindow, [this] {
    if (IsOpen()) reject();
  });
}

std::optional<std::filesystem::path> CZelvor_DlgProfile::LoadPictures() {
  if (auto missing = CBaseDialog::LoadPictures()) return missing;
  return LoadDialogStatePictures(context_.paths.skinsDir, kPictureFiles, pictures_);
}

// The opening. The controls are made at the first opening and kept; the list is filled afresh at
// each.
void CZelvor_DlgProfile::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  ++openCount_;
  if (!list_) CreateControls();
  language_.SetIndex(context_.languageIndex());
  Relabel();
  FillProfileList();
}

void CZelvor_DlgProfile::CreateControls() {
  setPalette(DialogPalette());
  for (const Button& b : kButtons) {
    auto& button = AddControl<CPngButton>(b.id);
    PlaceSkinned(button, SkinFile(), app::kSkinButtons, b.skinKey,
                 pictures_.With(pictures_.normal));
    QObject::connect(&button, &QAbstractButton::clicked, this,
                     [this, id = b.id] { OnCommand(id); });
  }
  list_ = std::make_unique<ProfileList>(*this, SkinFile(), [this] { EnableApply(true); });
}

void CZelvor_DlgProfile::Relabel() {
  for (const Button& b : kButtons) {
    if (b.captionKey) SetDialogCaption(*this, b.id, language_.Text(*b.captionKey), kCaptionPoints);
    if (b.tooltipKey) SetDialogTooltip(*this, b.id, language_.Text(*b.tooltipKey));
  }
  setWindowTitle(language_.Text("PROFILE_MANAGER_TITLE"));
  list_->Relabel(language_);
}

void CZelvor_DlgProfile::FillProfileList() {
  list_->Fill(context_.commands.GetActiveProfile(), language_);
  EnableApply(false);
}

void CZelvor_DlgProfile::OnCommand(int id) {
  switch (id) {
    case c::kNew:
      return NewProfile();
    case c::kLoad:
      return LoadProfile();
    case c::kDelete:
      return DeleteProfile();
    case c::kApply:
      Apply();
      return;
    case c::kOk:
      return accept();
    case c::kCancel:
      return reject();
    default:
      return;
  }
}

// A file that cannot be written is named to the user and gets no row: a row would stand for a
// profile file that is not there.
void CZelvor_DlgProfile::NewProfile() {
  const std::filesystem::path initial =
      store::CurrentUserPaths().userDir / language_.Text("PROFILE_NEW").toStdString();
  const std::optional<QString> chosen = context_.prompts.SaveFile(
      this, language_.Text("FILE_TITLE_NEW_PROFILE"), QString::fromStdString(initial.string()),
      kProfileFilter);
  if (!chosen) return;
  const std::filesystem::path file = model::WithProfileExtension(chosen->toStdString());
  if (!WriteNewProfileFile(file)) {
    context_.prompts.Message(this,
                             QString::fromStdString(model::NoticeText(
                                 {kTextNewNotWritten, file.string()}, language_.Index())),
                             QString(), platform::PromptButtons::Ok, platform::PromptIcon::Warning);
    return;
  }
  list_->Append(file);
  EnableApply(true);
}

// The file is neither read nor checked: the row only names it.
void CZelvor_DlgProfile::LoadProfile() {
  const std::optional<QString> chosen = context_.prompts.OpenFile(
      this, language_.Text("FILE_TITLE_ADD_PROFILE"),
      QString::fromStdString(store::CurrentUserPaths().userDir.string()), kProfileFilter);
  if (!chosen) return;
  list_->Append(chosen->toStdString());
  EnableApply(true);
}

void CZelvor_DlgProfile::DeleteProfile() {
  if (list_->DeleteSelected()) EnableApply(true);
}

// The list goes to the settings, the marked row's profile becomes active (with no mark the main
// window is still asked about its pending changes, which the reload would otherwise drop
// unasked), and the working model is read from the keyboard again. False when the main window
// refused the switch: the list stays unapplied.
bool CZelvor_DlgProfile::Apply() {
  // The settings only record the list for the user; a list that cannot be stored does not keep
  // the profile from switching.
  static_cast<void>(store::WriteProfileList(list_->RowPaths()));
  if (!context_.selectProfile(list_->MarkedRow()) || platform::ClosingAfterQuestions(*this)) {
    return false;
  }
  context_.reloadProfileFromKeyboard();
  context_.updateProfileButton();
  EnableApply(false);
  return true;
}

void CZelvor_DlgProfile::accept() {
  if (!IsOpen()) return CBaseDialog::accept();
  if (!Apply() || platform::ClosingAfterQuestions(*this)) return;
  CloseSteps();
  CBaseDialog::accept();
}

void CZelvor_DlgProfile::reject() {
  if (IsOpen()) CloseSteps();
  CBaseDialog::reject();
}

void CZelvor_DlgProfile::CloseSteps() {
  unapplied_ = false;
  --openCount_;
}

void CZelvor_DlgProfile::EnableApply(bool on) {
  unapplied_ = on;
  if (QWidget* apply = Control(c::kApply)) apply->setEnabled(on);
}

// F1 is help; Enter does not close the dialog.
void CZelvor_DlgProfile::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    case Qt::Key_F1:
      OpenHelp();
      event->accept();
      return;
    default:
      CBaseDialog::keyPressEvent(event);
  }
}

void CZelvor_DlgProfile::OpenHelp() {
  // A help page that cannot be opened leaves nothing to tell: the desktop says so itself.
  platform::CurrentLauncher().Open((context_.paths.helpDir / app::kHelpPage).string(),
                                   context_.paths.helpDir);
}

}  // namespace ui
