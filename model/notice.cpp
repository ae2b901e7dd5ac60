#include "model/notice.hpp"

#include "app/lang_text.hpp"
#include "app/text_format.hpp"

namespace model {

std::string NoticeText(const Notice& notice, int languageIndex) {
  const std::string text = app::LangText(app::TextKey::Formed(notice.textKey), languageIndex);
  if (notice.number) return app::FormatText(text, {*notice.number});
  if (notice.path.empty()) return text;
  return app::FormatText(text, {std::string_view(notice.path)});
}

}  // namespace model
