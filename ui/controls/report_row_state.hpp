// The states of a report list row, as one set of bits used both to ask which rows are meant
// (CountRows, FindNextRow, DeleteRows) and to change a row (SetRowState).
//
// A row's state always holds one bit of each pair: selected or not, checked or not (a row without
// a check box counts as not checked), focused or not.
#pragma once

#include <cstdint>

namespace ui {

using RowStates = uint32_t;

// As a question only: every row.
inline constexpr RowStates kRowAny = 0x01;
inline constexpr RowStates kRowSelected = 0x02;
inline constexpr RowStates kRowUnselected = 0x04;
inline constexpr RowStates kRowChecked = 0x08;
inline constexpr RowStates kRowUnchecked = 0x10;
inline constexpr RowStates kRowFocused = 0x20;
inline constexpr RowStates kRowUnfocused = 0x40;

// The state of one row from its three facts.
constexpr RowStates RowStateOf(bool selected, bool checked, bool focused) {
  return (selected ? kRowSelected : kRowUnselected) | (checked ? kRowChecked : kRowUnchecked) |
         (focused ? kRowFocused : kRowUnfocused);
}

// A row matches a question that holds kRowAny, or whose bits are all set in the row's state.
constexpr bool RowMatches(RowStates state, RowStates question) {
  return (question & kRowAny) != 0 || (state & question) == question;
}

}  // namespace ui
