// The one way parts of the program hear of a change: whoever owns the change keeps its listeners
// and tells each, in the order they listened, a typed notice of what happened. A listener holds a
// subscription, and is not told once it has given it up. Not for crossing threads: listeners are
// told on the thread that made the change, and a change from another thread or process reaches
// the listeners' thread as a message first.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace model {

template <typename Notice>
class Listeners {
  struct Table;

 public:
  using Listener = std::function<void(const Notice&)>;

  // A listener's place, given up when it goes. It may outlive the listeners (a part that goes
  // after the owner of the change), and then gives up nothing.
  class [[nodiscard]] Subscription {
   public:
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&&) = delete;
    ~Subscription() {
      if (const std::shared_ptr<Table> table = table_.lock()) table->Unlisten(id_);
    }

   private:
    friend class Listeners;
    Subscription(std::weak_ptr<Table> table, int id) : table_(std::move(table)), id_(id) {}

    std::weak_ptr<Table> table_;
    int id_;
  };

  Listeners() = default;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;
  // A notice under way (its owner went during a question a listener asked) tells no one more.
  ~Listeners() { table_->entries.clear(); }

  Subscription Listen(Listener listener) {
    const int id = table_->nextId++;
    table_->entries.emplace_back(id, std::move(listener));
    return Subscription(table_, id);
  }

  // A listener may listen or leave while it is told (or while a question it asks is up): one that
  // listened meanwhile hears the next notice, one that left hears nothing more. The list itself
  // may go meanwhile.
  void Tell(const Notice& notice) const {
    const std::shared_ptr<Table> table = table_;
    const auto entries = table->entries;
    for (const auto& [id, listener] : entries) {
      if (table->Listening(id)) listener(notice);
    }
  }

 private:
  // Shared with the subscriptions and with every notice under way, so that either may outlast
  // the list.
  struct Table {
    bool Listening(int id) const {
      return std::any_of(entries.begin(), entries.end(),
                         [id](const auto& entry) { return entry.first == id; });
    }
    void Unlisten(int id) {
      std::erase_if(entries, [id](const auto& entry) { return entry.first == id; });
    }

    std::vector<std::pair<int, Listener>> entries;
    int nextId = 0;
  };

  std::shared_ptr<Table> table_ = std::make_shared<Table>();
};

}  // namespace model
