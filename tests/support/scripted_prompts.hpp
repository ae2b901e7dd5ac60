// A prompt service for tests: records every question and answers from a script. A message box
// with no scripted answer gets its first button (Ok or Yes); a file or colour dialog with no
// scripted answer is cancelled.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt/prompt_service.hpp"

namespace zelvor_test {

class ScriptedPrompts final : public platform::PromptService {
 public:
  struct Asked {
    std::string kind;  // "message", "open", "save", "colour"
    std::string text;
    std::string caption;
    platform::PromptButtons buttons = platform::PromptButtons::Ok;
  };

  // scope_ is declared last, so by the time it takes a reference to this object the mutex and
  // queues exist, and it is the first member destroyed.
  ScriptedPrompts() : scope_(*this) {}

  void AnswerNext(platform::PromptAnswer answer) {
    auto lock = Lock();
    answers_.push_back(answer);
  }
  // Open and save dialogs draw from this one queue, so paths must be queued in the order the
  // dialogs will appear, whichever kind they are.
  void ChooseFileNext(const QString& path) {
    auto lock = Lock();
    files_.push_back(path);
  }
  // Runs while each question (message box, file or colour dialog) is up, before it is answered:
  // what the user, the keyboard or another program does meanwhile.
  void WhileAsking(std::function<void()> action) {
    // The action is not used up by a message: it runs again for each later one until it is
    // replaced, and an empty function switches it off.
    auto lock = Lock();
    whileAsking_ = std::move(action);
  }
  void ChooseColourNext(const QColor& colour) {
    auto lock = Lock();
    colours_.push_back(colour);
  }

  // Returns a copy made under the lock, so the caller can walk it while further prompts are being
  // recorded.
  std::vector<Asked> AskedSoFar() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }
  std::vector<std::string> MessagesSoFar() const {
    std::vector<std::string> texts;
    for (const Asked& a : AskedSoFar()) {
      if (a.kind == "message") texts.push_back(a.text);
    }
    return texts;
  }

  platform::PromptAnswer Message(QWidget*, const QString& text, const QString& caption,
                                 platform::PromptButtons buttons, platform::PromptIcon) override {
    RunWhileAsking();
    std::lock_guard lock(mutex_);
    asked_.push_back({"message", text.toStdString(), caption.toStdString(), buttons});
    if (!answers_.empty()) {
      const platform::PromptAnswer answer = answers_.front();
      answers_.pop_front();
      return answer;
    }
    return buttons == platform::PromptButtons::Ok || buttons == platform::PromptButtons::OkCancel
               ? platform::PromptAnswer::Ok
               : platform::PromptAnswer::Yes;
  }
  std::optional<QString> OpenFile(QWidget*, const QString& caption, const QString&,
                                  const QString&) override {
    return NextFile("open", caption);
  }
  std::optional<QString> SaveFile(QWidget*, const QString& caption, const QString&,
                                  const QString&) override {
    return NextFile("save", caption);
  }
  std::optional<QColor> ChooseColour(QWidget*, const QColor&) override {
    RunWhileAsking();
    std::lock_guard lock(mutex_);
    asked_.push_back({"colour", "", "", platform::PromptButtons::Ok});
    if (colours_.empty()) return std::nullopt;
    const QColor colour = colours_.front();
    colours_.pop_front();
    return colour;
  }

 private:
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }
  void RunWhileAsking() {
    std::function<void()> whileAsking;
    {
      std::lock_guard lock(mutex_);
      whileAsking = whileAsking_;
    }
    if (whileAsking) whileAsking();
  }
  std::optional<QString> NextFile(const char* kind, const QString& caption) {
    RunWhileAsking();
    std::lock_guard lock(mutex_);
    asked_.push_back({kind, "", caption.toStdString(), platform::PromptButtons::Ok});
    if (files_.empty()) return std::nullopt;
    const QString file = files_.front();
    files_.pop_front();
    return file;
  }

  mutable std::mutex mutex_;
  std::deque<platform::PromptAnswer> answers_;
  std::function<void()> whileAsking_;
  std::deque<QString> files_;
  std::deque<QColor> colours_;
  std::vector<Asked> asked_;
  platform::ScopedPromptService scope_;
};

}  // namespace zelvor_test
