// The assignment dialog as the main window uses it: one dialog, made with the window and reused
// for every opening. Its changes reach the window's parts through the ledger.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/dialogs/assignment_dlg.hpp"
#include "ui/main/assignment_opener.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

class DialogAssignments final : public AssignmentOpener {
 public:
  // The clock times macro recording.
  DialogAssignments(const MainContext& context, std::function<uint64_t()> clock);

  void OpenAssignment(const AssignmentTarget& target) override;
  bool ConfigurationDialogOpen() const override { return dialog_->IsOpen(); }
  void CloseDialog() override { dialog_->CloseIfOpen(); }
  void Relabel(int languageIndex) override;

 private:
  AssignmentContext dialogContext_;
  std::unique_ptr<Zelvor_DlgComposite> dialog_;
};

}  // namespace ui
