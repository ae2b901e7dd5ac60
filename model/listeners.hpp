// The one way parts of the program hear of a change: whoever owns the change keeps its listeners
// and tells each, in the order they listened, a typed notice of what happened. A listener holds a
// subscription, and is not told once it has given it up. Not for crossing threads: listeners are
// told on the thread that made the change, and a change from another thread or process reaches
// the listeners' thread as a message first.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace model {

template <typename Notice>
class Listeners {
 public:
  using Listener = std::function<void(const Notice&)>;

  // A listener's place, given up when it goes. The listeners outlive every subscription.
  class [[nodiscard]] Subscription {
   public:
    Subscription(Listeners& listeners, int id) : listeners_(&listeners), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : listeners_(std::exchange(other.listeners_, nullptr)), id_(other.id_) {}
    Subscription& operator=(Subscription&&) = delete;
    ~Subscription() {
      if (listeners_) listeners_->Unlisten(id_);
    }

   private:
    Listeners* listeners_;
    int id_;
  };

  Listeners() = default;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;

  Subscription Listen(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return Subscription(*this, id);
  }

  // A listener may listen or leave while it is told (or while a question it asks is up): one that
  // listened meanwhile hears the next notice, one that left hears nothing more.
  void Tell(const Notice& notice) const {
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
      if (Listening(id)) listener(notice);
    }
  }

 private:
  bool Listening(int id) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [id](const auto& l) { return l.first == id; });
  }
  void Unlisten(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }

  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

}  // namespace model
