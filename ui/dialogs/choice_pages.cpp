/*
 * Fills and reads two drop-down lists, one of media keys and one of keyboard functions, through a
 * single set of methods that take the page kind. The constructor creates the widgets; the other
 * methods look them up by id on each call and skip one that is absent. Reset fills the lists, and
 * Select and Selected then speak in row numbers, so the order in which Reset adds entries decides
 * what a value means.
 */
#include "ui/dialogs/choice_pages.hpp"

#include <QComboBox>

#include "model/key_assignment.hpp"
#include "model/key_name.hpp"
#include "model/media_table.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {
namespace {

constexpr double kListPoints = 12;

// Any kind other than media, even an unexpected one, leads to the function list.
int ListOf(uint16_t pageKind) {
  return pageKind == model::kKindMedia ? composite::kMediaList : composite::kFunctionList;
}

}  // namespace

// The context is kept by reference and must outlive this object.
ChoicePages::ChoicePages(const CompositeContext& context) : context_(context) {
  CreateCompositeControls(context.controls,
                          {CompositeOwner::Choices, context.services.paths.compositeSkin,
                           context.pictures, context.onCommand});
  for (int id : {composite::kMediaList, composite::kFunctionList}) {
    if (QWidget* list = context.controls.Control(id)) list->setFont(DialogFont(kListPoints));
  }
}

void ChoicePages::Relabel() {
  SetLabelFor(context_.controls, composite::kMediaLabel, composite::kMediaList,
              context_.language.Text("MEDIA_EDIT_TISHI"));
  SetLabelFor(context_.controls, composite::kFunctionLabel, composite::kFunctionList,
              context_.language.Text("FUNCTION_TISHI"));
}

void ChoicePages::Reset() {
  const int language = context_.language.Index();
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMediaList)) {
    // The dialog is reused for every opening, so old rows must go first or the entries would pile
    // up.
    list->clear();
    for (const model::MediaEntry& media : model::MediaTable) {
      list->addItem(QString::fromStdU16String(model::KeyName(media.Code, language)));
    }
    list->setCurrentIndex(0);
  }
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kFunctionList)) {
    list->clear();
    // The text keys count from 1 but the rows from 0: FUNC_KEY_DESC1 is row 0, the row that value
    // 0 selects.
    for (int n = 1; n <= model::kKeyboardFunctionCount; ++n) {
      list->addItem(
          context_.language.Text(app::TextKey::Formed("FUNC_KEY_DESC" + std::to_string(n))));
    }
    list->setCurrentIndex(0);
  }
}

void ChoicePages::Select(uint16_t pageKind, uint32_t value) {
  if (auto* list = context_.controls.ControlAs<QComboBox>(ListOf(pageKind))) {
    // The comparison is unsigned and comes before the cast, so a huge value cannot turn into a
    // negative row. With 18 entries, 17 selects the last and 18 gives -1, which Selected reports
    // as none.
    list->setCurrentIndex(value < static_cast<uint32_t>(list->count()) ? static_cast<int>(value)
                                                                       : -1);
  }
}

void ChoicePages::Focus(uint16_t pageKind) {
  if (QWidget* list = context_.controls.Control(ListOf(pageKind))) list->setFocus();
}

std::optional<int> ChoicePages::Selected(uint16_t pageKind) const {
  const auto* list = context_.controls.ControlAs<QComboBox>(ListOf(pageKind));
  if (list == nullptr || list->currentIndex() < 0) return std::nullopt;
  return list->currentIndex();
}

}  // namespace ui
