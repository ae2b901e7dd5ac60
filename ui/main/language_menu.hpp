// The button menu's Language entry: the six languages, each by its own name, the one in use
// checked. Choosing one stores it and makes every open window relabel itself in it.
#pragma once

class QMenu;

namespace ui {

struct MainContext;

void AddLanguageMenu(QMenu& menu, const MainContext& context);

}  // namespace ui
