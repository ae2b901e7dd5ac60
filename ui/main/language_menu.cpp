#include "ui/main/language_menu.hpp"

#include <QActionGroup>
#include <QMenu>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/main_messages.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

void AddLanguageMenu(QMenu& menu, const MainContext& context) {
  QMenu* languages = menu.addMenu(context.language.Text("MENU_LANGUAGE"));
  auto* group = new QActionGroup(languages);
  for (int index = 0; index < static_cast<int>(app::kLanguageIds.size()); ++index) {
    // Each language is named in itself, so that a user lost in a foreign one finds their own.
    QAction* action =
        languages->addAction(QString::fromStdString(app::LangText("LANGUAGE_NAME", index)));
    action->setCheckable(true);
    action->setChecked(index == context.language.Index());
    action->setData(index);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, languages, [&context, index] {
      if (!app::ChooseLanguage(index)) {
        context.status.Show(context.language.Text("LANGUAGE_NOT_STORED"));
        return;
      }
      // Queued: the menu closes first, then the window and its dialogs relabel.
      context.controls.Messages().Post(app::kMessageLanguage, app::kLanguageTag, index);
    });
  }
}

}  // namespace ui
