// The assignment dialog's multimedia and function-key pages: one drop-down list each, of the 18
// media functions by their key names and of the 11 keyboard functions by their texts.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/dialogs/composite_context.hpp"

namespace ui {

class ChoicePages {
 public:
  // Creates the pages' controls.
  explicit ChoicePages(const CompositeContext& context);

  void Relabel();
  // A new opening: both lists filled in the dialog's language, at their first entries.
  void Reset();
  // Opening on the page of a media (7) or function (8) record: its value is selected; a value the
  // list does not hold selects nothing.
  void Select(uint16_t pageKind, uint32_t value);
  void Focus(uint16_t pageKind);

  // The selected entry of the page's list; none when nothing is selected.
  std::optional<int> Selected(uint16_t pageKind) const;

 private:
  const CompositeContext& context_;
};

}  // namespace ui
