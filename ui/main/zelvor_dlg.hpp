// The main window: the program's only top-level window and the hub of its messages. It lives from
// start-up to exit, starts hidden in the notification area and keeps the window's life: the
// order of its initialisation, its messages and timers, the About box, help, the firmware check
// and the orderly exit. Everything else is the work of its parts, which it forwards to.
#pragma once

#include <atomic>
#include <future>
#include <memory>

#include "model/keyboard_facts.hpp"
#include "model/light_settings.hpp"
#include "model/models.hpp"
#include "platform/named_events.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/main/focus_following.hpp"
#include "ui/main/focus_rules_window.hpp"
#include "ui/main/help_and_about.hpp"
#include "ui/main/key_captions.hpp"
#include "ui/main/keyboard_events.hpp"
#include "ui/main/keyboard_presence.hpp"
#include "ui/main/keyboard_view.hpp"
#include "ui/main/launch_listener.hpp"
#include "ui/main/lighting_panel.hpp"
#include "ui/main/lighting_preview_painter.hpp"
#include "ui/main/main_context.hpp"
#include "ui/main/main_window_services.hpp"
#include "ui/main/outside_changes.hpp"
#include "ui/main/profile_bar.hpp"
#include "ui/main/profile_manager.hpp"
#include "ui/main/qt_texts.hpp"
#include "ui/main/session_bus.hpp"
#include "ui/main/tray_state.hpp"
#include "ui/main/undo_redo.hpp"
#include "ui/main/window_parking.hpp"

namespace ui {

inline constexpr int kNamedEventCount = 212;
inline constexpr int kCommandExitAlso = 32779;

class CZelvorDlg final : public CBaseDialog {
 public:
  explicit CZelvorDlg(MainWindowServices services);
  ~CZelvorDlg() override;

  // Reaches the keyboard, then runs the initialisation; the window stays hidden.
  void Start() {
    ReachKeyboard();
    InitDialog();
  }
  // The menu and button commands of the window.
  void OnCommand(int command);

  // The window's state, for tests.
  bool InitDone() const { return initDone_; }
  bool ChangesPending() const { return profiles_->ChangesPending(); }
  int LanguageIndex() const { return language_.Index(); }
  KeyboardPresence& Presence() { return *presence_; }
  ProfileBar& Profiles() { return *profiles_; }
  UndoRedo& Undoing() { return *undoRedo_; }
  FocusFollowing& Focus() { return *focus_; }
  SessionBus* Bus() { return bus_.get(); }
  FocusRulesWindow& RulesWindow() { return *rulesWindow_; }
  model::Models& Models() { return models_; }
  KeyCaptions& Captions() { return *captions_; }
  LightingPanel& LightingControls() { return *lightingPanel_; }
  LightingPreviewPainter& PreviewPainter() { return *previewPainter_; }
  device::KeyboardLink& Link() { return *link_; }
  const model::LightSettings& Lighting() const { return lighting_; }
  CAboutDlg* AboutBox() const { return helpAndAbout_->AboutBox(); }
  const StatusLine& Status() const { return *status_; }

 protected:
  void OnInitDialog() override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void accept() override;

 private:
  void ReachKeyboard();
  void CreateParts();
  std::unique_ptr<AssignmentOpener> MakeAssignmentDialog();
  void HandleMessages();

  void DeferredInit();
  void OpenMainWindow();
  void KeyboardWentAway();
  void CloseSecondaryWindows();
  void Relabel(int languageIndex);
  void ExitCommand();
  void ExitSteps();

  MainWindowServices services_;
  std::atomic<bool> suppressAutoOpen_;
  std::atomic<bool> initDone_{false};
  MainLanguage language_;
  QtTexts qtTexts_;
  model::Models models_;
  WindowNotices notices_;  // outlives the parts that listen
  model::KeyboardFacts facts_;
  model::LightSettings lighting_;
  KeyboardEvents keyboardEvents_;
  std::unique_ptr<device::KeyboardLink> link_;
  MainSkin skin_;
  std::unique_ptr<StatusLine> status_;
  std::unique_ptr<MainContext> context_;

  std::unique_ptr<TrayState> tray_;
  std::unique_ptr<HelpAndAbout> helpAndAbout_;
  std::unique_ptr<WindowParking> parking_;
  std::unique_ptr<KeyboardPresence> presence_;
  std::unique_ptr<LightingPanel> lightingPanel_;
  std::unique_ptr<KeyboardView> view_;
  std::unique_ptr<KeyCaptions> captions_;
  std::unique_ptr<UndoRedo> undoRedo_;
  std::unique_ptr<ProfileBar> profiles_;
  std::unique_ptr<FocusFollowing> focus_;
  std::unique_ptr<SessionBus> bus_;
  std::unique_ptr<FocusRulesWindow> rulesWindow_;
  std::unique_ptr<ProfileManager> profileManager_;
  std::unique_ptr<OutsideChanges> outsideChanges_;
  std::unique_ptr<LightingPreviewPainter> previewPainter_;
  std::unique_ptr<LaunchListener> launches_;
  std::future<std::unique_ptr<platform::NamedEvents>> namedEvents_;
};

}  // namespace ui
